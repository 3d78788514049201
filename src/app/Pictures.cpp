#include "app/Pictures.h"

#include <QImageReader>
#include <QThreadPool>
#include <memory>
#include <stdexcept>


namespace cambrel {

QImage ReadPicture(const QString& path, QSize size) {
  QImageReader reader(path);
  if (!size.isEmpty()) reader.setScaledSize(size);
  QImage image = reader.read();
  if (image.isNull())
    // The message names the file as the file system spells it.
    throw std::runtime_error(
        QStringLiteral("Cannot read the picture %1\r%2").arg(path, reader.errorString()).toStdString());
  return image;
}

std::shared_future<QImage> ReadPictureSoon(const QString& path, QSize size) {
  auto promise = std::make_shared<std::promise<QImage>>();
  std::shared_future<QImage> image = promise->get_future().share();
  QThreadPool::globalInstance()->start([promise, path, size] {
    try {
      promise->set_value(ReadPicture(path, size));
    } catch (...) {
      promise->set_exception(std::current_exception());
    }
  });
  return image;
}

}  // namespace cambrel
