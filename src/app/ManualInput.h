#pragma once
// The data editor "Input of Measured Data" / "Edit Cycle Data": one speed line
// (or the cycle points) in a grid, the line commands beside it and two plots
// of the data on the right. The form is thin: ManualInputLogic decides what
// every event does to the map, and the form copies the logic's grid, status
// panels and command switches onto its widgets afterwards.

#include <array>

#include "app/ManualInputLogic.h"
#include "app/ManualInputPictures.h"
#include "drawing/core/PlotState.h"
#include "model/AxisTexts.h"
#include "ui/PicturePane.h"
#include "ui/WorkWindow.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QSplitter;
class QTableWidget;

namespace cambrel {

class NumericKeyFilter;

class TManualInput : public LogicWindow<ManualInputLogic> {
  Q_OBJECT

 public:
  // The context's plot settings are the data-plot settings, which the editor
  // keeps and other windows read. Tag: 1 when the data were changed.
  explicit TManualInput(const WindowContext& context, QWidget* parent = nullptr);
  ~TManualInput() override;

  QTableWidget* StringGrid1;
  QPushButton *NextBtn, *PrevBtn, *NewLineBtn, *EditSpdBtn, *ClearSurgeBtn, *ClearLineBtn, *AbortBtn;
  QPushButton *PlotThisLine, *ShowRefBtn, *NoGridBtn, *CoarseGridBtn, *FineGridBtn, *CloseBtn;
  QAction *OneLine1, *AllLines1, *Incr1, *Decr1, *ClearSurgeMark1, *EditSpeedValue1, *New1;
  QMenu* Speed1;
  std::array<QLabel*, 3> StatusPanels;
  // The plots: slot 0 upper, 1 lower.
  std::array<PicturePane*, 2> Plots;
  QComboBox *ComboBox1, *ComboBox2;
  QPushButton *ResetBtn1, *ResetBtn2;
  PaintBox *PaintBox1, *PaintBox2;
  QSplitter* Splitter1;

  // The texts of the grid as shown, in Windows-1252 (row 0: titles).
  std::string CellText(int row, int col) const;
  // The requested range of plot slot 0 (upper) or 1 (lower); all 0 is
  // automatic.
  PlotRange RequestedRange(int slot) const { return logic_.Pictures.Requested(slot); }
  // The scaling of the plot's last drawing.
  const PictureScaleSlot& ScaleSlot(int slot) const { return logic_.Pictures.Slot(slot); }
  const EditorPlotSettings& PlotSettings() const { return settings_; }
  const TPlotState& Plot() const { return plot_; }

 protected:
  void FormActivate() override;
  bool FormCloseQuery() override;
  // An open cell editor's text into the grid before a command.
  void ReadWidgets() override;
  // Copies the logic's state onto the widgets.
  void ShowState() override;

 private:
  void LayOut();
  void SyncGrid();
  void SetColumns();
  // A column width of the layout in pixels of this window's font.
  int ColumnWidth(int width) const;
  void CellChanged(int row, int column);
  void SelectCell(int row, int column);

  void SetGridStyle(int style);

  NumericKeyFilter* keyFilter_ = nullptr;
  // The grid is being filled: its own signals are not the user's edits.
  bool fillingGrid_ = false;

  EditorPlotSettings& settings_;
};

}  // namespace cambrel
