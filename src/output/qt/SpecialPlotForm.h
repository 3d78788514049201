#pragma once
// The special plots window "Special Plots": a formula for each axis over the
// map's quantities, entered in the definition panel beside the list of
// variables, and the plot of one over the other with the commands on the
// left. SpecialPlotFormLogic decides what every event does; the form wires
// the widgets to it and shows its state.

#include "drawing/qt/PictureOutput.h"
#include "output/core/SpecialPlotFormLogic.h"
#include "ui/WorkWindow.h"

class QAction;
class QFrame;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace cambrel {

class PicturePane;

class TSpecialPlotForm : public LogicWindow<SpecialPlotFormLogic> {
  Q_OBJECT

 public:
  explicit TSpecialPlotForm(const WindowContext& context, QWidget* parent = nullptr);

  // The plot with its zoom.
  PicturePane* Plot;
  PaintBox* PaintBox1;
  QPushButton *EditBtn, *PosBtn, *ScaleBtn, *NoGridBtn, *CoarseGridBtn, *FineGridBtn, *PrintBtn, *StoreWMF, *CloseBtn;
  QSpinBox *SpinEdit1, *SpinEdit2;
  QFrame* DefinitionPanel;
  QLineEdit *xEdit, *yEdit;
  QPushButton *OKBtn, *CancelBtn;
  QListWidget* ListBox1;
  QAction *EditFormula1, *Print1, *CopytoClipboard1, *Exit1, *NoGrid1, *Coarse1, *Fine1, *Scale1;
  // Print and Copy to Clipboard, and what they print with (tests print into
  // a PDF file).
  PictureOutput Output;

 protected:
  void FormActivate() override;
  void ReadWidgets() override;
  void ShowState() override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QPushButton* PanelButton(QWidget* panel, const char* name, const QString& caption, const QString& hint,
                           void (SpecialPlotFormLogic::*handler)());
  QAction* MenuItem(QMenu* menu, const char* name, const QString& caption, void (SpecialPlotFormLogic::*handler)());
  void ScaleBtnClick();
  PictureForOutput Picture(bool onPrinter);
  void PrintBtnClick();
  void StoreWMFClick();
};

}  // namespace cambrel
