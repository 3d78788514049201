#include "app/PictureLabel.h"

#include <QPixmap>
#include <QResizeEvent>
#include <QThreadPool>
#include <memory>
#include <stdexcept>

#include "app/Pictures.h"

namespace cambrel {

PictureLabel::PictureLabel(QWidget* parent) : QLabel(parent) {
  setMinimumSize(1, 1);
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

void PictureLabel::ShowPicture(const QString& path) {
  setPixmap(QPixmap::fromImage(ReadPicture(path, size())));
  path_ = path;
  reading_ = {};  // a picture still being read is replaced
}

void PictureLabel::ShowPictureSoon(const QString& path) {
  auto promise = std::make_shared<std::promise<QImage>>();
  reading_ = promise->get_future();
  readingPath_ = path;
  // A thread of the global pool: Qt's smooth scaling then runs on it alone
  // instead of starting a thread per processor.
  QThreadPool::globalInstance()->start([promise, path, size = size()] {
    try {
      promise->set_value(ReadPicture(path, size));
    } catch (...) {
      promise->set_exception(std::current_exception());
    }
  });
}

void PictureLabel::WaitForPicture() {
  if (!reading_.valid()) return;
  try {
    setPixmap(QPixmap::fromImage(reading_.get()));
    path_ = readingPath_;
  } catch (const std::runtime_error&) {
    // Unreadable: the picture stays as it was.
  }
  reading_ = {};
}

void PictureLabel::resizeEvent(QResizeEvent* e) {
  QLabel::resizeEvent(e);
  WaitForPicture();
  if (path_.isEmpty() || pixmap().size() == e->size()) return;
  try {
    setPixmap(QPixmap::fromImage(ReadPicture(path_, e->size())));
  } catch (const std::runtime_error&) {
    // The file went away since it was shown: the picture stays as it was.
  }
}

void PictureLabel::paintEvent(QPaintEvent* e) {
  WaitForPicture();
  QLabel::paintEvent(e);
}

}  // namespace cambrel
