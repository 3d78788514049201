#pragma once
// The beta-line grid window "Define Beta Line Grid": the measured map with
// the two limit lines and their handles on the right, the grid's settings on
// the left, the six coefficients in a panel over the map. The form is thin:
// BetaDefinitionLogic decides what every event does, and the form copies its
// state onto the widgets afterwards.

#include <QDialog>

#include "drawing/core/EditorPlotSettings.h"
#include "drawing/core/PlotState.h"
#include "model/AxisTexts.h"
#include "model/MapModel.h"
#include "shaping/core/BetaDefinitionLogic.h"

class QAction;
class QCheckBox;
class QFrame;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QSplitter;
class QTableWidget;

namespace cambrel {

class PaintBox;
class Prompter;
class WindowRunner;

class TBetaDefinition : public QDialog {
  Q_OBJECT

 public:
  TBetaDefinition(MapModel& model, Prompter& prompts, WindowRunner& windows, TPlotState& plot, TAxisTexts& axisTexts,
                  EditorPlotSettings& plotSettings, QWidget* parent = nullptr);

  int Tag = 0;
  BetaDefinitionLogic& Logic() { return logic_; }

  QSpinBox* SpinEdit1;
  QRadioButton *TwoLinesBtn, *FiveLinesBtn, *AllLinesBtn;
  QCheckBox *StraightLinesCheckBox, *ShowHLinesCheckBox;
  QPushButton *ResetBtn, *CoeffBtn, *ZoomInBtn, *NoGridBtn, *CoarseGridBtn, *FineGridBtn, *CloseBtn;
  PaintBox *PaintBox1, *PaintBox2;
  QSplitter* Splitter1;
  QFrame* CoeffPanel;
  QTableWidget* StringGrid1;
  QPushButton* OKBtn;
  QMenuBar* MainMenu;
  QAction *Close1, *linear1, *Parabolas1, *Zoom1, *Coefficients1, *Reset1, *Help1;

  // Draws the peak-efficiency line of the measured data over another
  // window's map, in its current scale.
  void plot_peak_efficiency_line(DrawingSurface& canvas);

 public slots:
  void done(int result) override;
  void setVisible(bool visible) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FormActivate();
  // Redraws both paint boxes and copies the logic's state onto the widgets.
  void DrawBetaGrid();
  void Sync();
  // Runs a command of the logic, then redraws; closes when the logic asks.
  void Run(const std::function<void()>& command);
  void ShowDrawingErrors();
  void ZoomInBtnClick();
  bool MapMouse(QEvent* event);

  MapModel& model_;
  Prompter& prompts_;
  WindowRunner& windows_;
  TPlotState& plot_;
  BetaDefinitionLogic logic_;
  bool syncing_ = false;
};

}  // namespace cambrel
