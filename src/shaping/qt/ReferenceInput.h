#pragma once
// The map reference point window "Map Reference Point": the settings and
// readouts on the left, the map to pick from on the right. The form is thin:
// ReferenceInputLogic decides what every event does; the form copies the
// edits into it before and its texts onto the widgets after.

#include <QCursor>

#include "shaping/core/ReferenceInputLogic.h"
#include "ui/WorkWindow.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace cambrel {

class TReferenceInput : public LogicWindow<ReferenceInputLogic> {
  Q_OBJECT

 public:
  explicit TReferenceInput(const WindowContext& context, QWidget* parent = nullptr);

  QPushButton *AutomaticBtn, *ReadBtn, *SpeedButton1;
  QLineEdit *RefPressEdit, *RefMassEdit, *RefFlowCoeffEdit, *RefWorkCoeffEdit, *RefMachEdit;
  QLabel *MaxMachValueLbl, *RefSpdValueLbl, *RefBetaValueLbl, *EffLbl, *RefEffValueLbl;
  QCheckBox* FreezeRefPoint;
  PaintBox* PaintBox1;

 protected:
  void FormActivate() override;
  // The edits as typed go into the logic first.
  bool FormCloseQuery() override;
  // The edits' texts into the logic before a command; after it, the map
  // redrawn and the logic's texts shown.
  void ReadWidgets() override;
  void ShowResult() override;
  void ShowState() override;

 private:
  bool MapMouse(QEvent* event);
  // The cross-hair over the map while reading, else the usual cursor; set
  // only when that changes (a pick sees this on every move).
  void ShowReadingCursor(bool reading);

  QCursor hairCross_;  // drawn when first shown
  bool hairCrossShown_ = false;
};

}  // namespace cambrel
