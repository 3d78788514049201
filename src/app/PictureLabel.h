#pragma once
// A picture that fills its label, decoded at the size it is shown at: a JPEG
// decoded at full size and scaled at every paint costs start-up time and the
// memory of the full image. A new size decodes the picture anew.

#include <QLabel>
#include <QString>
#include <future>

namespace cambrel {

class PictureLabel : public QLabel {
 public:
  explicit PictureLabel(QWidget* parent = nullptr);

  // Reads the picture at the label's size; throws std::runtime_error as
  // ReadPicture does, keeping the picture shown before.
  void ShowPicture(const QString& path);
  // For a window not shown yet: reads the picture at the label's size on a
  // worker thread while the program goes on, and puts it in place when it is
  // first needed (a resize, a paint, WaitForPicture). A picture that cannot
  // be read leaves the one shown before, as a resize does.
  void ShowPictureSoon(const QString& path);
  // Puts a picture still being read in place, waiting for it if need be.
  void WaitForPicture();

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  QString path_;
  std::shared_future<QImage> reading_;
  QString readingPath_;
};

}  // namespace cambrel
