#pragma once
// The built-in pictures stored, as the program is built, in the pixels they
// are shown with: decoded by DecodePicture at the size they are shown at, so
// the start needs neither a JPEG decode nor a scaling pass. The JPEG stays
// built in beside them for any other size (a window resized, another screen).

#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>

namespace cambrel {

// One stored picture: what DecodePicture(path, requested) gives, as 32-bit
// RGB pixels (0xffRRGGBB), row after row. An empty requested size stands for
// the picture's own size.
struct BakedPictureData {
  const char* path;
  int requestedWidth, requestedHeight;
  int width, height;
  const std::uint32_t* pixels;
};

// Written by the build (tools/bakepictures).
extern const BakedPictureData BakedPictureTable[];
extern const int BakedPictureCount;

// The stored picture for DecodePicture(path, size), sharing the stored pixels
// (no copy); a null image when none is stored for that path and size.
QImage BakedPicture(const QString& path, QSize size);

}  // namespace cambrel
