#pragma once
// The surge-line window "Surge Line": the grid speed lines with the measured
// lines over them and the surge line through one point per line, which the
// user drags along its speed line. SurgeLineLogic decides what every event
// does.

#include <QDialog>

#include "drawing/core/EditorPlotSettings.h"
#include "drawing/core/PlotState.h"
#include "model/AxisTexts.h"
#include "model/MapModel.h"
#include "shaping/core/SurgeLineLogic.h"

class QAction;
class QFrame;
class QLabel;
class QMenuBar;
class QPushButton;

namespace cambrel {

class PaintBox;
class WindowRunner;

class TSurgeLineForm : public QDialog {
  Q_OBJECT

 public:
  TSurgeLineForm(MapModel& model, WindowRunner& windows, TPlotState& plot, TAxisTexts& axisTexts,
                 EditorPlotSettings& plotSettings, QWidget* parent = nullptr);

  int Tag = 0;
  SurgeLineLogic& Logic() { return logic_; }

  QFrame *Panel1, *Panel2;
  QLabel *Label1, *MassLabel, *PressLabel;
  QPushButton *CloseBtn, *ScaleBtn;
  PaintBox* PaintBox1;
  QMenuBar* MainMenu;
  QAction *Close1, *Help1;

 public slots:
  void done(int result) override;
  void setVisible(bool visible) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Repaint();
  void ShowPanel();
  void ScaleBtnClick();
  bool MapMouse(QEvent* event);

  MapModel& model_;
  WindowRunner& windows_;
  TPlotState& plot_;
  SurgeLineLogic logic_;
};

}  // namespace cambrel
