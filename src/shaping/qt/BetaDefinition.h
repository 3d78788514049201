#pragma once
// The beta-line grid window "Define Beta Line Grid": the measured map with
// the two limit lines and their handles on the right, the grid's settings on
// the left, the six coefficients in a panel over the map. The form is thin:
// BetaDefinitionLogic decides what every event does, and the form copies its
// state onto the widgets afterwards.

#include "shaping/core/BetaDefinitionLogic.h"
#include "ui/WorkWindow.h"

class QAction;
class QCheckBox;
class QFrame;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QSplitter;
class QTableWidget;

namespace cambrel {

class TBetaDefinition : public LogicWindow<BetaDefinitionLogic> {
  Q_OBJECT

 public:
  explicit TBetaDefinition(const WindowContext& context, QWidget* parent = nullptr);

  QSpinBox* SpinEdit1;
  QRadioButton *TwoLinesBtn, *FiveLinesBtn, *AllLinesBtn;
  QCheckBox *StraightLinesCheckBox, *ShowHLinesCheckBox;
  QPushButton *ResetBtn, *CoeffBtn, *ZoomInBtn, *NoGridBtn, *CoarseGridBtn, *FineGridBtn, *CloseBtn;
  PaintBox *PaintBox1, *PaintBox2;
  QSplitter* Splitter1;
  QFrame* CoeffPanel;
  QTableWidget* StringGrid1;
  QPushButton* OKBtn;
  QAction *linear1, *Parabolas1, *Zoom1, *Coefficients1, *Reset1;

  // Draws the peak-efficiency line of the measured data over another
  // window's map, in its current scale.
  void plot_peak_efficiency_line(DrawingSurface& canvas);

 protected:
  void FormActivate() override;
  bool FormCloseQuery() override;
  void Resized() override;
  // After a command of the logic: redrawn; closed when the logic asks.
  void ShowResult() override;
  void ShowState() override;

 private:
  // Redraws both paint boxes and copies the logic's state onto the widgets.
  void DrawBetaGrid();
  void ZoomInBtnClick();
  bool MapMouse(QEvent* event);
};

}  // namespace cambrel
