#pragma once
// The picture collection "Picture Collection": the catalogue of the map's
// pictures on the left with the options that act on every picture, the
// picture on the right, and over it the readout of pick mode. PlotFormLogic
// decides what every event does; the form wires the widgets to it and shows
// its state.

#include "drawing/qt/PictureOutput.h"
#include "output/core/PlotFormLogic.h"
#include "ui/WorkWindow.h"

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;

namespace cambrel {

class PicturePane;

class TPlotForm : public LogicWindow<PlotFormLogic> {
  Q_OBJECT

 public:
  explicit TPlotForm(const WindowContext& context, QWidget* parent = nullptr);

  QTreeWidget* TreeView1;
  // The picture with its tools.
  PicturePane* Pane;
  PaintBox* PaintBox1;
  QPushButton *CloseBtn, *RefPointBtn, *reArrangeBtn, *SecMapBtn, *ScalesBtn;
  QPushButton *NoGridBtn, *CoarseGridBtn, *FineGridBtn, *PolytropicBtn, *StoreCharacteristica, *PrintBtn;
  QCheckBox *CheckBox1, *RelativizeCheckBox;
  QSpinBox *SpinEdit1, *SpinEdit2, *RefCircleSpinEdit;
  QLabel *RefCircleLbl, *MapKindLbl;
  QAction *Reference1, *PlotItBtn, *MoveNumbers1, *SecondMap1, *CycleData1, *TextonAxes1, *Relativized1, *Special1;
  QAction *ReadBtn, *Scales1, *NoGrid1, *Coarse1, *Fine1, *StoreWMF1, *Print1;
  // The readout of pick mode: caption and number of x, y, speed, beta and the
  // contour value.
  QFrame* ReadPanel;
  QLabel *xLbl, *xnumLbl, *yLbl, *ynumLbl, *nlbl, *nnumLbl, *bLbl, *bnumLbl, *cLbl, *cnumLbl;
  // Print, Save and what they print with (tests print into a PDF file).
  PictureOutput Output;

 protected:
  void FormActivate() override;
  bool FormCloseQuery() override;
  void Resized() override;
  void ShowState() override;

 private:
  QPushButton* PanelButton(const char* name, const QString& caption, void (PlotFormLogic::*handler)());
  QAction* MenuItem(QMenu* menu, const char* name, const QString& caption, void (PlotFormLogic::*handler)());
  void FillTree();
  void TreeClicked(QTreeWidgetItem* item);
  void TreeExpanded(QTreeWidgetItem* item);
  void Scales1Click();
  PictureForOutput Picture();
  void PrintBtnClick();
  void StoreWMFClick();

  // The tool the picture's mouse goes to.
};

}  // namespace cambrel
