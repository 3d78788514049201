#pragma once
// The map reference point window "Map Reference Point": the settings and
// readouts on the left, the map to pick from on the right. The form is thin:
// ReferenceInputLogic decides what every event does; the form copies the
// edits into it before and its texts onto the widgets after.

#include "shaping/core/ReferenceInputLogic.h"
#include "ui/WorkWindow.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace cambrel {

class PicturePane;

class TReferenceInput : public LogicWindow<ReferenceInputLogic> {
  Q_OBJECT

 public:
  explicit TReferenceInput(const WindowContext& context, QWidget* parent = nullptr);

  QPushButton *AutomaticBtn, *ReadBtn, *SpeedButton1;
  QLineEdit *RefPressEdit, *RefMassEdit, *RefFlowCoeffEdit, *RefWorkCoeffEdit, *RefMachEdit;
  QLabel *MaxMachValueLbl, *RefSpdValueLbl, *RefBetaValueLbl, *EffLbl, *RefEffValueLbl;
  QCheckBox* FreezeRefPoint;
  PicturePane* Map;
  PaintBox* PaintBox1;  // the map's

 protected:
  void FormActivate() override;
  // The edits as typed go into the logic first.
  bool FormCloseQuery() override;
  // The edits' texts into the logic before a command.
  void ReadWidgets() override;
  void ShowState() override;
};

}  // namespace cambrel
