/*
 * Serves a picture from the pixels stored for the asked size when there are some, and otherwise
 * decodes the file, on the caller's thread or on a pool thread.
 */
#include "app/Pictures.h"

#include <QThreadPool>
#include <memory>

#include "app/BakedPictures.h"
#include "app/PictureDecoding.h"

namespace cambrel {

QImage ReadPicture(const QString& path, QSize size) {
  QImage stored = BakedPicture(path, size);
  return stored.isNull() ? DecodePicture(path, size) : stored;
}

std::shared_future<QImage> ReadPictureSoon(const QString& path, QSize size) {
  // A std::promise cannot be copied, so the task shares ownership; the promise then outlives this
  // call.
  auto promise = std::make_shared<std::promise<QImage>>();
  std::shared_future<QImage> image = promise->get_future().share();
  if (QImage stored = BakedPicture(path, size); !stored.isNull()) {
    promise->set_value(std::move(stored));
    return image;
  }
  QThreadPool::globalInstance()->start([promise, path, size] {
    try {
      promise->set_value(DecodePicture(path, size));
    } catch (...) {
      // Carried to whoever calls get().
      promise->set_exception(std::current_exception());
    }
  });
  return image;
}

}  // namespace cambrel
