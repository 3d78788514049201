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

// Reads a picture as DecodePicture does (at the given size when it is not
// empty; std::runtime_error when it cannot), taking the stored pixels of a
// built-in picture where they were stored for that size.
QImage ReadPicture(const QString& path, QSize size = {});

// ReadPicture on a thread of Qt's global pool, so the program goes on while
// the picture is decoded (and Qt's smooth scaling runs on that one thread
// instead of starting one per processor); the future holds the picture or
// ReadPicture's exception. A stored picture is ready at once, no thread
// started.
std::shared_future<QImage> ReadPictureSoon(const QString& path, QSize size = {});

}  // namespace cambrel
