#pragma once
// The surge-line window "Surge Line": the grid speed lines with the measured
// lines over them and the surge line through one point per line, which the
// user drags along its speed line. SurgeLineFormLogic decides what every event
// does.

#include "shaping/core/SurgeLineFormLogic.h"
#include "ui/WorkWindow.h"

class QAction;
class QFrame;
class QLabel;
class QPushButton;

namespace cambrel {

class PicturePane;

class TSurgeLineForm : public LogicWindow<SurgeLineFormLogic> {
  Q_OBJECT

 public:
  explicit TSurgeLineForm(const WindowContext& context, QWidget* parent = nullptr);

  QFrame *Panel1, *Panel2;
  QLabel *Label1, *MassLabel, *PressLabel;
  QPushButton *CloseBtn, *ScaleBtn;
  PicturePane* Map;
  PaintBox* PaintBox1;  // the map's

 protected:
  void BeforeShowing() override;
  void FormActivate() override;
  bool FormCloseQuery() override;
  // The readout panel.
  void ShowState() override;

 private:
  void ScaleBtnClick();
};

}  // namespace cambrel
