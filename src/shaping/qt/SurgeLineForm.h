#pragma once
// The surge-line window "Surge Line": the grid speed lines with the measured
// lines over them and the surge line through one point per line, which the
// user drags along its speed line. SurgeLineLogic decides what every event
// does.

#include "shaping/core/SurgeLineLogic.h"
#include "ui/WorkWindow.h"

class QAction;
class QFrame;
class QLabel;
class QPushButton;

namespace cambrel {

class TSurgeLineForm : public LogicWindow<SurgeLineLogic> {
  Q_OBJECT

 public:
  explicit TSurgeLineForm(const WindowContext& context, QWidget* parent = nullptr);

  QFrame *Panel1, *Panel2;
  QLabel *Label1, *MassLabel, *PressLabel;
  QPushButton *CloseBtn, *ScaleBtn;
  PaintBox* PaintBox1;

 protected:
  void BeforeShowing() override;
  void FormActivate() override;
  bool FormCloseQuery() override;
  void Resized() override;
  // The readout panel.
  void ShowState() override;

 private:
  void Repaint();
  void ScaleBtnClick();
  bool MapMouse(QEvent* event);
};

}  // namespace cambrel
