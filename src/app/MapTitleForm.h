#pragma once
// The "Map Description" dialog: title, map type, efficiency kind and
// relativization of new measured data. It keeps the user's last choices
// between openings. Tag: 0 after OK, 1 when cancelled (Cancel, Escape or the
// close box).

#include <QDialog>

#include "app/MapTitleFormLogic.h"
#include "ui/core/WindowContext.h"

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace cambrel {

class TMapTitleForm : public QDialog {
  Q_OBJECT

 public:
  explicit TMapTitleForm(const WindowContext& context, QWidget* parent = nullptr);

  int Tag = 0;

  QLineEdit* MapTitleEdit;
  QGroupBox *RadioGroup1, *RadioGroup2, *RadioGroup3;
  QButtonGroup *MapTypes, *DataKinds, *EfficiencyKinds;
  QPushButton *OkBtn, *CancelBtn;

  // The choices as the dialog shows them.
  MapDescription Description() const;

 public slots:
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void RadioGroup1Click();
  void OkBtnClick();

  MapModel& model_;
  Prompter& prompts_;
  WindowRunner& windows_;
};

}  // namespace cambrel
