#pragma once
// The core-stream efficiency window "Core Stream Efficiency" of a map without
// secondary data: the overall and core efficiency contours with the backbone
// handles and curvature bars, the apex of every line with its shift, and the
// map with either efficiency, printed or copied to the clipboard. The form is
// thin: InnerEffMapLogic decides what every event does, and the form copies
// its state onto the widgets.

#include <functional>

#include "drawing/core/GDIState.h"
#include "drawing/qt/PictureOutput.h"
#include "shaping/core/InnerEffMapLogic.h"
#include "ui/WorkWindow.h"

class QAction;
class QButtonGroup;
class QFrame;
class QGroupBox;
class QMenu;
class QPushButton;
class QSlider;
class QTabWidget;

namespace cambrel {

class PicturePane;

class TInnerEffMap : public LogicWindow<InnerEffMapLogic> {
  Q_OBJECT

 public:
  explicit TInnerEffMap(const WindowContext& context, QWidget* parent = nullptr);

  QTabWidget *PageControl1, *PageControl2;
  QWidget *ContoursSheet, *PeakEffSheet, *MapSheet, *TabSheet1, *TabSheet2;
  PaintBox *ContourPaintBox, *PeakEffPaintbox, *MapPaintBox;
  // The panes of the pages with bars: their notes say why a bar stopped.
  PicturePane *ContoursPane, *PeakEffPane;
  QFrame *Panel1, *Panel2, *Panel3;
  QPushButton *ModifyBtn, *CloseBtn1, *CloseBtn2, *CloseBtn3, *NextBtn, *PrevBtn, *ApplyPeakEffBtn, *NoGridBtn,
      *CoarseGridBtn, *FineGridBtn, *PrintBtn, *CopyToClipboardBtn;
  QSlider *upperTrackbar, *LowerTrackBar, *PeakEffTrackBar;
  QGroupBox* RadioGroup1;
  QButtonGroup* RadioGroup1Buttons;
  QMenu* File1;
  QAction *Print1, *CopyToClipboard1, *Exit1;

 private:
  // The window's own anti-aliased layer state, declared before the output
  // helper that draws with it.

 public:
  // Print and copy of the Map picture; tests give it a print dialog that
  // prints into a PDF file.
  PictureOutput Output;

  void PrintBtnClick();
  void CopyToClipboardBtnClick();

 protected:
  void FormActivate() override;
  bool FormCloseQuery() override;
  void Resized() override;
  void ShowState() override;

 private:
  // The Map picture for the output helper; `clipboard` draws it inside the
  // margins of the clipboard's page.
  PictureForOutput MapPicture(bool clipboard);
  void LayOutBars();
};

}  // namespace cambrel
