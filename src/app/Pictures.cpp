#include "app/Pictures.h"

#include <QImageReader>
#include <stdexcept>

#include "model/TextCodec.h"

namespace cambrel {

QImage ReadPicture(const QString& path, QSize size) {
  QImageReader reader(path);
  if (!size.isEmpty()) reader.setScaledSize(size);
  QImage image = reader.read();
  if (image.isNull())
    throw std::runtime_error(Utf8ToCp1252(
        QStringLiteral("Cannot read the picture %1\r%2").arg(path, reader.errorString()).toStdString()));
  return image;
}

}  // namespace cambrel
