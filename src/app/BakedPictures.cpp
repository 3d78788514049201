#include "app/BakedPictures.h"

namespace cambrel {

QImage BakedPicture(const QString& path, QSize size) {
  const QSize requested = size.isEmpty() ? QSize() : size;
  for (int i = 0; i < BakedPictureCount; ++i) {
    const BakedPictureData& p = BakedPictureTable[i];
    const QSize stored = p.requestedWidth > 0 ? QSize(p.requestedWidth, p.requestedHeight) : QSize();
    if (stored != requested || path != QLatin1String(p.path)) continue;
    // Read-only pixels: the image and every pixmap made from it share them.
    return QImage(reinterpret_cast<const uchar*>(p.pixels), p.width, p.height, p.width * 4, QImage::Format_RGB32);
  }
  return {};
}

}  // namespace cambrel
