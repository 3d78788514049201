#pragma once
// A picture that fills its label, decoded at the size it is shown at: a JPEG
// decoded at full size and scaled at every paint costs start-up time and the
// memory of the full image. A new size decodes the picture anew.

#include <QLabel>
#include <QString>

namespace cambrel {

class PictureLabel : public QLabel {
 public:
  explicit PictureLabel(QWidget* parent = nullptr);

  // Reads the picture at the label's size; throws std::runtime_error as
  // ReadPicture does, keeping the picture shown before.
  void ShowPicture(const QString& path);

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  QString path_;
};

}  // namespace cambrel
