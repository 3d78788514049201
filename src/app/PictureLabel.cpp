#include "app/PictureLabel.h"

#include <QPixmap>
#include <QResizeEvent>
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
  reading_ = ReadPictureSoon(path, size());
  readingPath_ = path;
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
