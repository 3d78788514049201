#pragma once
// What the data editor's events do to the map: the grid of one speed line (or
// of the cycle points) as texts, showing and storing a line, the line
// commands, the surge mark, clearing, and the checks on closing. Plain C++:
// the form (TManualInput) mirrors Cells, Panels, Columns, Buttons and Texts
// onto its widgets after every event, and draws the plots that Pictures marks
// due. Tests drive it through ScriptedPrompts.
//
// Texts are Windows-1252 bytes.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/LineEntry.h"
#include "drawing/core/DrawingSurface.h"
#include "drawing/core/EditorPlotSettings.h"
#include "drawing/core/PlotState.h"
#include "drawing/core/WindowPictures.h"
#include "drawing/core/ZoomTool.h"
#include "model/AxisTexts.h"
#include "model/MapAccess.h"
#include "model/MapModel.h"
#include "drawing/core/CloseRequest.h"

namespace cambrel {

class Prompter;

struct GridColumn {
  std::string Title;
  int Width = 0;  // pixels; 0 hides the column
};

// Row 0 holds the column titles, rows 1..60 the points (row r = point r);
// column 0 the point numbers. At most 8 columns.
inline constexpr int GridRowCount = 61;
inline constexpr int GridColumnLimit = 8;
using GridCells = std::array<std::array<std::string, GridColumnLimit>, GridRowCount>;

// The columns of the grid for the mode and the map type.
std::vector<GridColumn> EditorColumns(const MapModel& m, bool cycleMode);

// Which commands the window offers.
struct ManualInputButtons {
  bool LineCommandsVisible = true;  // measured mode: next, previous, new, clear line, surge, edit value, one/all
  bool NextEnabled = false;
  bool PrevEnabled = false;
  bool NewLineEnabled = true;
  bool ClearLineEnabled = true;
  bool ClearSurgeEnabled = false;
  bool ShowOneAllEnabled = true;
  bool ShowRefVisible = false;
};

// Captions that follow the line word.
struct ManualInputTexts {
  std::string Caption;      // the window
  std::string SpeedMenu;    // "Speed", "Advance Ratio", "Pitch"
  std::string NextBtn, PrevBtn, NewLineBtn, EditSpdBtn, ClearLineBtn;
};

class ManualInputLogic {
 public:
  ManualInputLogic(MapModel& model, Prompter& prompts, TPlotState& ps, TAxisTexts& texts,
                   EditorPlotSettings& settings);

  // The window is created (once, at program start).
  void FormCreate();
  // The window is shown: lays it out for the mode and the map and shows the
  // first line; a new map insists on the value of its first line.
  void FormActivate();
  // The window is asked to close. False keeps it open; Tag tells the caller
  // whether the data were changed (1) or not (0).
  bool FormCloseQuery();

  void ShowGridLine(int line);
  // Stores the grid of the current line (or the cycle points) in the map.
  // A cell that cannot be read is reported with "Input error for " and the
  // field, and nothing is stored (false).
  bool StoreGridLine();
  // The same without reports, for drawing the plots: only the rows before the
  // first empty row or row with a cell that cannot be read are stored.
  void StoreGridLineQuietly();
  bool GridRowEmpty(int row) const;
  void ClearGrid();

  // Commands.
  void NextBtnClick();
  void PrevBtnClick();
  void NewLineBtnClick();
  void EditSpdBtnClick();
  void ClearLineBtnClick();
  void ClearSurgeBtnClick();
  // "Clear All Data": the window closes as with Cancel once the data are
  // erased.
  void AbortBtnClick();
  // "Exit" and "Close": the window closes, and the close validates and
  // stores.
  void CloseBtn1Click();
  void PlotThisLineClick();
  void OneLineClick();
  void AllLinesClick();

  // Grid events. row and col are grid positions (row 0 and column 0 are the
  // titles and point numbers).
  void StringGrid1DblClick(int row, int col);
  void StringGrid1Click() { Modified = true; }
  void StringGrid1SelectCell(int col, int row);
  // The user typed text into a cell.
  void CellEdited(int row, int col, const std::string& text);

  // The current line cannot be plotted: an interpolated line in measured mode.
  bool PlotsBlocked() const;
  LineWord Word() const { return word_; }

  MapAccess model;
  Prompter& prompts;

  int Tag = 0;
  bool ShowAll = false;
  bool Modified = false;
  bool Canceled = false;
  bool onPrinter = false;

  std::vector<GridColumn> Columns;
  GridCells Cells;
  std::array<std::string, 3> Panels;
  ManualInputButtons Buttons;
  ManualInputTexts Texts;

  // The plots, 0 the upper, 1 the lower: a command draws them anew with
  // automatic ranges; a band zooms a plot once it was drawn, and not while
  // the grid holds a line that cannot be plotted; the reset (and a plot
  // resized) returns it to automatic ranges.
  WindowPictures Pictures{0, 1};
  // Whether the plot was drawn since the window opened.
  std::array<bool, 2> PlotShown{};
  // The kind of each plot (its selector's item; -1: none), the first two at
  // each opening.
  std::array<int, 2> PlotKind{0, 1};
  // Plot `plot` (0 or 1) into a paint box of width x height, once it was
  // drawn afresh since the window opened; it keeps the ranges it drew.
  void DrawPlot(int plot, DrawingSurface& canvas, int width, int height) const;
  // A plot drawn afresh from the grid's line: automatic ranges, and the plot
  // due; nothing while the line cannot be plotted. Redraw: both.
  void ResetPlot(int plot);
  void Redraw();
  CloseRequest Close;
  // On opening, once the line word is known and before the first line is
  // shown: the form lays out its grid and plot selectors.
  std::function<void()> LayoutReady;
  // The form shows the state as it stands (before a question over it).
  std::function<void()> Refresh;

 private:
  bool CycleMode() const { return model->CycleDataMode; }
  // Reads the grid's rows into points (measured) or the cycle arrays. report:
  // a cell that cannot be read is shown and nothing is stored.
  bool StoreRows(bool report);
  bool StoreMeasuredRows(bool report);
  bool StoreCycleRows(bool report);
  // One cell: true with value (nullopt: keep the stored value) or false when
  // the text is no number.
  bool ReadCell(int row, int col, std::optional<double>& value) const;
  void ReportCell(int row, int col);
  void ShowLineNumber(int line);
  void ShowLineStatus();
  // Lines line+1.. move down by one; NumSpeedLines decreases.
  void RemoveLine(int line);
  // Lines with neither points nor interpolation flag are removed; the rest
  // are counted.
  void CountLines();
  // A value of the map as the editor's cells show it.
  std::string Value(float v) const;

  LineWord word_ = LineWord::Speed;
  std::array<ZoomTool, 2> zoom_{ZoomTool{Pictures, 0, RubberBand(ClickWithinEitherWay), PictureCursor::Cross},
                                ZoomTool{Pictures, 1, RubberBand(ClickWithinEitherWay), PictureCursor::Cross}};
  // The texts the cells were given by the window, to tell an edited cell.
  GridCells shown_;
  TPlotState& ps_;
  TAxisTexts& texts_;
  EditorPlotSettings& settings_;
};

}  // namespace cambrel
