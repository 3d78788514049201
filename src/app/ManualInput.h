#pragma once
// The data editor "Input of Measured Data" / "Edit Cycle Data": one speed line
// (or the cycle points) in a grid, the line commands beside it and two plots
// of the data on the right. The form is thin: ManualInputLogic decides what
// every event does to the map, and the form copies the logic's grid, status
// panels and command switches onto its widgets afterwards.

#include <QDialog>
#include <array>

#include "app/ManualInputLogic.h"
#include "app/ManualInputPictures.h"
#include "drawing/core/PictureBoxes.h"
#include "drawing/core/PlotState.h"
#include "drawing/core/RubberBand.h"
#include "model/AxisTexts.h"
#include "ui/core/WindowContext.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QSplitter;
class QTableWidget;

namespace cambrel {

class NumericKeyFilter;
class PaintBox;

class TManualInput : public QDialog {
  Q_OBJECT

 public:
  // The context's plot settings are the data-plot settings, which the editor
  // keeps and other windows read.
  explicit TManualInput(const WindowContext& context, QWidget* parent = nullptr);
  ~TManualInput() override;

  // What the main window reads back: 1 when the data were changed.
  int Tag = 0;

  ManualInputLogic& Logic() { return logic_; }

  QTableWidget* StringGrid1;
  QPushButton *NextBtn, *PrevBtn, *NewLineBtn, *EditSpdBtn, *ClearSurgeBtn, *ClearLineBtn, *AbortBtn;
  QPushButton *PlotThisLine, *ShowRefBtn, *NoGridBtn, *CoarseGridBtn, *FineGridBtn, *CloseBtn;
  QMenuBar* MainMenu;
  QAction *Close1, *OneLine1, *AllLines1, *Incr1, *Decr1, *ClearSurgeMark1, *EditSpeedValue1, *New1, *Help1;
  QMenu* Speed1;
  std::array<QLabel*, 3> StatusPanels;
  QComboBox *ComboBox1, *ComboBox2;
  QPushButton *ResetBtn1, *ResetBtn2;
  PaintBox *PaintBox1, *PaintBox2;
  QSplitter* Splitter1;

  // The texts of the grid as shown, in Windows-1252 (row 0: titles).
  std::string CellText(int row, int col) const;
  // The requested range of plot slot 0 (upper) or 1 (lower); all 0 is
  // automatic.
  PlotRange RequestedRange(int slot) const { return boxes_.Requested(slot); }
  const EditorPlotSettings& PlotSettings() const { return settings_; }
  const TPlotState& Plot() const { return plot_; }

 public slots:
  void done(int result) override;
  void setVisible(bool visible) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormActivate();
  void LayOut();
  // Copies the logic's state onto the widgets.
  void Sync();
  void SyncGrid();
  void SetColumns();
  // A column width of the layout in pixels of this window's font.
  int ColumnWidth(int width) const;
  // Runs a command of the logic on what the user sees, then shows the result.
  void Run(const std::function<void()>& command);
  void CellChanged(int row, int column);
  void SelectCell(int row, int column);

  // Plot slot s (0 upper, 1 lower).
  void RedrawPlots();
  void RedrawPlot(int slot);
  void ResetScale(int slot);
  void SetGridStyle(int style);
  void DrawPlot(int slot, DrawingSurface& surface, int width, int height);
  bool PlotMouse(int slot, QEvent* event);
  PaintBox* Box(int slot) const { return slot == 0 ? PaintBox1 : PaintBox2; }
  QComboBox* Selector(int slot) const { return slot == 0 ? ComboBox1 : ComboBox2; }

  MapModel& model_;
  WindowRunner& windows_;
  ManualInputLogic logic_;
  NumericKeyFilter* keyFilter_ = nullptr;
  bool syncing_ = false;

  // Per plot: the scaling of the last drawing, for the mouse, and the range
  // it is drawn with (the last one drawn, or a band's); and whether it was
  // drawn at all since opening.
  PictureBoxes boxes_{0, 1};
  std::array<bool, 2> shown_{};
  TPlotState& plot_;
  TAxisTexts& axisTexts_;
  EditorPlotSettings& settings_;
  // The zoom rectangle being dragged over plot dragSlot_, in paint-box pixels.
  RubberBand band_{ClickWithinEitherWay};
  int dragSlot_ = 0;
};

}  // namespace cambrel
