#pragma once
// The beta-line grid window "Define Beta Line Grid": the measured map with
// the two limit lines and their handles on the right, the grid's settings on
// the left, the six coefficients in a panel over the map. The form is thin:
// BetaDefinitionLogic decides what every event does, and the form copies its
// state onto the widgets afterwards.

#include <array>
#include <string>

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

class PicturePane;

class TBetaDefinition : public LogicWindow<BetaDefinitionLogic> {
  Q_OBJECT

 public:
  explicit TBetaDefinition(const WindowContext& context, QWidget* parent = nullptr);

  QSpinBox* SpinEdit1;
  QRadioButton *TwoLinesBtn, *FiveLinesBtn, *AllLinesBtn;
  QCheckBox *StraightLinesCheckBox, *ShowHLinesCheckBox;
  QPushButton *ResetBtn, *CoeffBtn, *ZoomInBtn, *NoGridBtn, *CoarseGridBtn, *FineGridBtn, *CloseBtn;
  PicturePane* Map;
  PaintBox *PaintBox1, *PaintBox2;  // the map's and the work coefficient's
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
  void ReadWidgets() override;
  // The work-coefficient picture given its height before the pictures are
  // drawn.
  void LayOutPictures() override;
  void ShowState() override;
  // A press or a drag of a handle shows nothing on the widgets; copying the
  // state would put back coefficients typed but not yet applied.
  void SyncPictureState() override {}

 private:
  // The coefficient cells as typed.
  std::array<std::string, 6> Cells() const;
  // Applied with OK: false when refused.
  bool ApplyCoefficients();
  void ZoomInBtnClick();

  // The coefficients last shown in the cells: what is typed over them stays
  // while the panel is open.
  std::array<std::string, 6> shownCoefficients_;
};

}  // namespace cambrel
