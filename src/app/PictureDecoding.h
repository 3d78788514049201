#pragma once
// Decoding a picture file through Qt's image reader: the one way the program
// turns a JPEG into pixels, whether at run time or when the built-in pictures
// are stored at their display size as the program is built.

#include <QImage>
#include <QSize>
#include <QString>

namespace cambrel {

// At the given size when it is not empty (a JPEG is decoded at full size, or
// reduced where that size is a half or less, and smoothly scaled to it);
// throws std::runtime_error with the file name and the reader's reason when
// it cannot.
QImage DecodePicture(const QString& path, QSize size = {});

}  // namespace cambrel
