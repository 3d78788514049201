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
}

void PictureLabel::resizeEvent(QResizeEvent* e) {
  QLabel::resizeEvent(e);
  if (path_.isEmpty() || pixmap().size() == e->size()) return;
  try {
    setPixmap(QPixmap::fromImage(ReadPicture(path_, e->size())));
  } catch (const std::runtime_error&) {
    // The file went away since it was shown: the picture stays as it was.
  }
}

}  // namespace cambrel
