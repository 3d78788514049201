#include "app/PictureDecoding.h"

#include <QImageReader>
#include <stdexcept>

namespace cambrel {

QImage DecodePicture(const QString& path, QSize size) {
  QImageReader reader(path);
  if (!size.isEmpty()) reader.setScaledSize(size);
  QImage image = reader.read();
  if (image.isNull())
    // The message names the file as the file system spells it.
    throw std::runtime_error(
        QStringLiteral("Cannot read the picture %1\r%2").arg(path, reader.errorString()).toStdString());
  return image;
}

}  // namespace cambrel
