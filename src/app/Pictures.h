#pragma once
// The JPEG pictures of the program: the splash picture and the main window's
// first picture are built in; the rough and smooth backgrounds are read from
// the program directory when the state changes.

#include <QImage>
#include <QString>
#include <future>

namespace cambrel {

inline constexpr const char* SplashPictureResource = ":/pictures/CambrelSplash.jpg";
inline constexpr const char* DesignTimePictureResource = ":/pictures/CambrelRoughText.jpg";

// Reads a picture through Qt's image reader, at the given size when it is
// not empty (a JPEG is decoded at full size, or reduced where that size is a
// half or less, and smoothly scaled to it); throws std::runtime_error with
// the file name and the reader's reason when it cannot.
QImage ReadPicture(const QString& path, QSize size = {});

// ReadPicture on a thread of Qt's global pool, so the program goes on while
// the picture is decoded (and Qt's smooth scaling runs on that one thread
// instead of starting one per processor); the future holds the picture or
// ReadPicture's exception.
std::shared_future<QImage> ReadPictureSoon(const QString& path, QSize size = {});

}  // namespace cambrel
