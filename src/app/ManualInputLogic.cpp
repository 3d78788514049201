/*
 * Runs a grid editor for the measured lines of a map or for its cycle points. Opening copies the
 * model into Cells; typing changes only Cells, and StoreRows parses them back before a command
 * changes line, draws or closes. shown_ mirrors what the window itself wrote, so that untouched
 * cells keep the stored value instead of being parsed again. EditLine names the line that the grid
 * stands for: store before changing it, then call ShowGridLine before Redraw, which stores the
 * grid again. Plots are only marked due here; DrawPlot later draws them from the model. Closing
 * stores, checks the data and, for measured data, runs the preparation.
 */
#include "app/ManualInputLogic.h"

#include "app/ManualInputPictures.h"

#include <algorithm>
#include <cmath>

#include "model/CycleDataCheck.h"
#include "model/MeasuredDataPreparation.h"
#include "model/NumberFormat.h"
#include "model/NumberText.h"
#include "model/Prompts.h"
#include "model/Thermodynamics.h"

namespace cambrel {

namespace {

// Measured-mode columns.
constexpr int SurgeColumn = 1;
// StoreMeasuredRows uses these numbers as indices into its table of fields, so a renumbering must
// be made there and in EditorColumns too.
constexpr int PressureRatioColumn = 2, MassFlowColumn = 3, EfficiencyColumn = 4;
constexpr int PressureRatio2Column = 5, Efficiency2Column = 6, BypassRatioColumn = 7;
// Cycle-mode columns.
constexpr int CycleFlowColumn = 1, CycleSpeedColumn = 4, CycleNameColumn = 5;

// StoreMeasuredRows looks for this text anywhere in the cell, with matching case, so "Surge x"
// still marks the point.
const char* const SurgeText = "Surge";
// The missing-efficiency mark, as the data files write it.
const char* const MissingText = "*";

std::string TrimRight(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Removes blanks only; a tab stays. "  1.5 " has its first non-blank at 2 and its last at 4,
// giving 4 - 2 + 1 = 3 characters. Text of blanks alone gives an empty string.
std::string Trim(const std::string& s) {
  std::size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Forces a line number into the array's range: -3 becomes slot 0, which is no line, and a number
// above MaxLines becomes the last line. Callers that write must check the range themselves.
std::size_t Index(int i) { return static_cast<std::size_t>(std::clamp(i, 0, MaxLines)); }

// " speed ", " advance ratio ", " pitch ": the word inside the closing texts.
std::string KindWord(LineWord w) {
  switch (w) {
    case LineWord::Speed: return " speed ";
    case LineWord::AdvanceRatio: return " advance ratio ";
    case LineWord::Pitch: return " pitch ";
  }
  // Reached only by a value outside the enumerators; it gives every path a result.
  return " speed ";
}

}  // namespace

// Other methods read the number of columns as a statement of what the grid holds: 5 for the basic
// measured layouts, 7 with the second pressure ratio and efficiency, 8 with the bypass ratio as
// well. Adding or dropping a column changes those tests.
std::vector<GridColumn> EditorColumns(const MapModel& m, bool cycleMode) {
  if (cycleMode && m.PropellerMap)
    return {{"Point", 27}, {"AdvRat", 43}, {"CP", 43}, {"Eff", 43},
            {m.AdvanceRatioLines ? "Adv Ratio" : "Pitch", 43}, {"Comment", 100}};
  if (cycleMode) return {{"Point", 27}, {"Flow", 43}, {"P/P", 43}, {"Eff", 43}, {"Speed", 43}, {"Comment", 100}};
  // The surge column stays as an entry of width 0, so the numbers keep columns 2 to 4 and the
  // column constants hold for propeller maps too.
  if (m.PropellerMap) return {{"Point", 27}, {"", 0}, {"PowCoeff", 52}, {"AdvRatio", 52}, {"Eff", 52}};
  if (m.SecondaryDataPresent) {
    std::vector<GridColumn> c = {{"Point", 27}, {"Surge", 36}, {"P/P 1", 43}, {"Flow", 43},
                                 {"Eff 1", 43}, {"P/P 2", 43}, {"Eff 2", 43}};
    // This makes the size 8, so the test columns > BypassRatioColumn (8 > 7) holds; without it 7 >
    // 7 fails and the bypass ratio is neither shown nor read.
    if (m.BypassRatioGiven) c.push_back({"BPR", 43});
    return c;
  }
  return {{"Point", 27}, {"Surge", 36}, {"P/P", 43}, {"Flow", 43}, {"Eff", 43}};
}

ManualInputLogic::ManualInputLogic(MapModel& m, Prompter& p, TPlotState& ps, TAxisTexts& texts,
                                   EditorPlotSettings& settings)
    : model(m), prompts(p), ps_(ps), texts_(texts), settings_(settings) {
  for (int plot = 0; plot < 2; ++plot) {
    ZoomTool& zoom = zoom_[static_cast<std::size_t>(plot)];
    // The function keeps a pointer to this object, which must therefore stay at its address as
    // long as the zoom tools are used.
    zoom.Allowed = [this, plot] { return !PlotsBlocked() && PlotShown[static_cast<std::size_t>(plot)]; };
    Pictures.UseTool(plot, zoom);
  }
}

void ManualInputLogic::FormCreate() {
  ShowAll = false;
  onPrinter = false;
}

std::string ManualInputLogic::Value(float v) const { return EditorNumberText(ShortestDecimal(v), model->DecimalSeparator); }

bool ManualInputLogic::PlotsBlocked() const {
  // The range test comes first because EditLine then indexes the array unchecked. An EditLine out
  // of range does not block the plots.
  return !CycleMode() && model->EditLine >= 1 && model->EditLine <= MaxLines &&
         model->SpeedLineInterpolated[model->EditLine];
}

void ManualInputLogic::DrawPlot(int plot, DrawingSurface& canvas, int width, int height) const {
  const auto n = static_cast<std::size_t>(plot);
  // at() throws for a plot other than 0 or 1, before the unchecked PlotShown[n] below is reached.
  const int kind = PlotKind.at(n);
  if (!PlotShown[n] || kind < 0) return;
  const EditorPlotView view{model->CycleDataMode, ShowAll, model->EditLine, Word()};
  PlotRange range = Pictures.Requested(plot);
  PlotLineData(canvas, ps_, texts_, settings_, model, view, kind, 0, 0, width, height, range);
  // Both plots draw through the same ps_, so its state is handed over under this plot's number
  // before the other plot's draw can change it.
  Pictures.Store(plot, ps_, range);
}

void ManualInputLogic::Redraw() {
  for (int plot = 0; plot < 2; ++plot) ResetPlot(plot);
}

void ManualInputLogic::ResetPlot(int plot) {
  // A line that cannot be plotted leaves the plot as it was.
  if (PlotsBlocked()) return;
  // DrawPlot reads the model and not Cells, so typed values must be stored first to appear. It is
  // done quietly because a half-typed row is normal while editing.
  StoreGridLineQuietly();
  PlotShown[static_cast<std::size_t>(plot)] = true;
  Pictures.Reset(plot);
  Pictures.MarkDue(plot);
}

// --- The grid --------------------------------------------------------------

bool ManualInputLogic::GridRowEmpty(int row) const {
  if (row < 1 || row >= GridRowCount) return true;
  const auto& r = Cells[static_cast<std::size_t>(row)];
  // The number columns decide; a comment alone does not make a cycle point.
  const int first = CycleMode() ? CycleFlowColumn : PressureRatioColumn;
  // With five measured columns the scan covers 2 to 4, so a row holding nothing but the surge mark
  // also counts as empty.
  const int last = CycleMode() ? CycleSpeedColumn : static_cast<int>(Columns.size()) - 1;
  for (int c = first; c <= last && c < GridColumnLimit; ++c)
    if (!r[static_cast<std::size_t>(c)].empty()) return false;
  return true;
}

// Titles and point numbers stay. shown_ is cleared together with Cells; otherwise a number typed
// later that happened to equal the old text would pass for unedited, and ReadCell would not
// deliver it.
void ManualInputLogic::ClearGrid() {
  for (std::size_t r = 1; r < GridRowCount; ++r)
    for (std::size_t c = 1; c < GridColumnLimit; ++c) {
      Cells[r][c].clear();
      shown_[r][c].clear();
    }
}

// shown_ is left alone on purpose: the difference between the two is what marks a cell as edited.
// Typing the original text again makes the cell count as untouched.
void ManualInputLogic::CellEdited(int row, int col, const std::string& text) {
  if (row < 1 || row >= GridRowCount || col < 1 || col >= GridColumnLimit) return;
  Cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = text;
  Modified = true;
}

void ManualInputLogic::ShowLineNumber(int line) {
  const std::string n = std::to_string(line);
  switch (word_) {
    case LineWord::Speed: Panels[0] = "Speed Line No. " + n; break;
    case LineWord::AdvanceRatio: Panels[0] = "Adv Ratio Line No. " + n; break;
    case LineWord::Pitch: Panels[0] = "Pitch Line No. " + n; break;
  }
  const std::string v = Value(model->SpeedValues[Index(line)]);
  switch (word_) {
    case LineWord::Speed: Panels[1] = "Speed Value = " + v; break;
    case LineWord::AdvanceRatio: Panels[1] = "Advance Ratio = " + v; break;
    case LineWord::Pitch: Panels[1] = "Pitch Value = " + v; break;
  }
}

// Overwrites the whole grid from the model without storing it or setting EditLine, so the caller
// must have stored any typed values it wants to keep.
void ManualInputLogic::ShowGridLine(int line) {
  const std::size_t L = Index(line);
  ShowLineNumber(line);
  const int points = model->PointsPerSpeedLine[L];
  const bool interpolated = model->SpeedLineInterpolated[L];
  const int columns = static_cast<int>(Columns.size());
  // Writes both grids, which makes the cell count as unedited until the user changes it.
  auto set = [this](std::size_t r, int c, const std::string& text) {
    Cells[r][static_cast<std::size_t>(c)] = text;
    shown_[r][static_cast<std::size_t>(c)] = text;
  };
  for (std::size_t r = 1; r < GridRowCount; ++r) {
    // Rows past the last point are blanked as well, so nothing of a longer line shown before
    // remains. An interpolated line leaves all rows blank.
    const bool point = static_cast<int>(r) <= points && !interpolated;
    for (int c = 1; c < GridColumnLimit; ++c) set(r, c, "");
    if (!point) continue;
    // An index of 0 means no surge point; since r starts at 1, it matches no row.
    if (!model->PropellerMap && r == model->SurgePointIndex[L]) set(r, SurgeColumn, SurgeText);
    auto efficiency = [this](float e) { return IsMissingEfficiency(e) ? std::string(MissingText) : Value(e); };
    set(r, PressureRatioColumn, Value(model->MeasuredPressureRatio[L][r]));
    set(r, MassFlowColumn, Value(model->MeasuredMassFlow[L][r]));
    set(r, EfficiencyColumn, efficiency(model->MeasuredEfficiency[L][r]));
    if (columns > PressureRatio2Column) {
      set(r, PressureRatio2Column, Value(model->MeasuredPressureRatio2[L][r]));
      set(r, Efficiency2Column, efficiency(model->MeasuredEfficiency2[L][r]));
    }
    if (columns > BypassRatioColumn) set(r, BypassRatioColumn, Value(model->MeasuredBypassRatio[L][r]));
  }
  Panels[2] = interpolated ? "This is an interpolated line and no measured data are available." : model->MapTitle;
}

// There are three outcomes: true with a value for an edited cell, true without one for an
// untouched cell, and false for unreadable text. Callers must test the optional before using it,
// or they lose the digits that the shown text left out.
bool ManualInputLogic::ReadCell(int row, int col, std::optional<double>& value) const {
  const auto r = static_cast<std::size_t>(row), c = static_cast<std::size_t>(col);
  const std::string& text = Cells[r][c];
  value.reset();
  // A cell still showing what the window wrote keeps the stored value with
  // all its digits.
  if (!text.empty() && text == shown_[r][c]) return true;
  const std::string t = Trim(text);
  // The mode matters here because column 4 is the efficiency in measured mode but the speed in
  // cycle mode, where the mark has no meaning.
  const bool efficiency = !CycleMode() && (col == EfficiencyColumn || col == Efficiency2Column);
  if (efficiency && t == MissingText) {
    value = static_cast<double>(MissingEfficiency);
    return true;
  }
  double v = 0;
  // The number must also fit a float, the type the cycle arrays are filled with: 1e39 is finite as
  // a double but becomes infinite as a float and is refused.
  if (!ParseNumber(t, v) || !std::isfinite(static_cast<float>(v))) return false;
  value = v;
  return true;
}

void ManualInputLogic::ReportCell(int row, int col) {
  prompts.Message("Input error for " + Columns[static_cast<std::size_t>(col)].Title + " of point " +
                      std::to_string(row),
                  MessageKind::Error);
}

bool ManualInputLogic::StoreGridLine() { return StoreRows(true); }

void ManualInputLogic::StoreGridLineQuietly() { StoreRows(false); }

bool ManualInputLogic::StoreRows(bool report) { return CycleMode() ? StoreCycleRows(report) : StoreMeasuredRows(report); }

bool ManualInputLogic::StoreMeasuredRows(bool report) {
  const int line = model->EditLine;
  // No valid line means there is nothing to store, which is not an error, so the calling command
  // may go on.
  if (line < 1 || line > MaxLines) return true;
  const int columns = static_cast<int>(Columns.size());
  std::vector<EnteredPoint> points;
  // The first empty row ends the line: with rows 1, 2 and 4 filled, only points 1 and 2 are
  // stored.
  for (int r = 1; r < GridRowCount && !GridRowEmpty(r); ++r) {
    EnteredPoint p;
    // Indexed by column number. The two null entries stand for the point number and the surge
    // mark, which the loop below skips by starting at column 2.
    std::optional<double>* fields[GridColumnLimit] = {nullptr,           nullptr,           &p.PressureRatio,
                                                      &p.MassFlow,       &p.Efficiency,     &p.PressureRatio2,
                                                      &p.Efficiency2,    &p.BypassRatio};
    bool readable = true;
    for (int c = PressureRatioColumn; c < columns && readable; ++c) {
      if (ReadCell(r, c, *fields[c])) continue;
      if (!report) {
        readable = false;
        break;
      }
      ReportCell(r, c);
      // Nothing has reached the model yet, because points are collected first and stored together
      // after the loop.
      return false;
    }
    // In quiet mode the unreadable row is dropped whole, and the rows above it are still stored.
    if (!readable) break;
    p.Surge = Cells[static_cast<std::size_t>(r)][SurgeColumn].find(SurgeText) != std::string::npos;
    points.push_back(p);
  }
  StoreMeasuredLine(model, line, points, columns > BypassRatioColumn);
  // Other text typed into the surge column of a stored row is wiped; cells with the mark stay as
  // they are.
  for (std::size_t r = 1; r <= points.size(); ++r) {
    std::string& mark = Cells[r][SurgeColumn];
    if (mark.find(SurgeText) == std::string::npos) mark.clear();
  }
  return true;
}

bool ManualInputLogic::StoreCycleRows(bool report) {
  struct Row {
    std::optional<double> values[4];
    std::string name;
  };
  // Rows are collected before any array is written, so an error reported in a later row leaves the
  // cycle data unchanged.
  std::vector<Row> rows;
  for (int r = 1; r < GridRowCount && !GridRowEmpty(r); ++r) {
    Row row;
    bool readable = true;
    for (int c = CycleFlowColumn; c <= CycleSpeedColumn; ++c) {
      if (ReadCell(r, c, row.values[c - CycleFlowColumn])) continue;
      if (!report) {
        readable = false;
        break;
      }
      ReportCell(r, c);
      return false;
    }
    if (!readable) break;
    row.name = TrimRight(Cells[static_cast<std::size_t>(r)][CycleNameColumn]);
    rows.push_back(row);
  }
  // The order must follow columns 1 to 4, since values[c - 1] of a row goes to arrays[c - 1].
  Parameter_Values* arrays[4] = {&model->CycleMassFlow, &model->CyclePressureRatio, &model->CycleEfficiency,
                                 &model->CycleSpeed};
  for (std::size_t k = 1; k <= rows.size(); ++k) {
    // An untouched cell has no value here, and the array keeps its entry. This works because row k
    // is always point k.
    for (int i = 0; i < 4; ++i)
      if (rows[k - 1].values[i]) (*arrays[i])[k] = static_cast<float>(*rows[k - 1].values[i]);
    model->CyclePointNames[k] = rows[k - 1].name;
  }
  // The grid has at most 60 point rows, so the count fits into the byte.
  model->CyclePointCount = static_cast<std::uint8_t>(rows.size());
  model->CycleDataPresent = !rows.empty();
  return true;
}

// --- Opening ---------------------------------------------------------------

void ManualInputLogic::FormActivate() {
  // The plots are drawn afresh once the first line is shown.
  PlotShown = {};
  Pictures.ResetAll();
  for (ZoomTool& zoom : zoom_) zoom.Deactivate();
  Canceled = false;
  Tag = 0;
  MapModel& m = model;
  // Asked before the columns are built, because EditorColumns picks a title by this flag. While
  // the answer is no, the question returns at each opening.
  if (m.PropellerMap && !m.AdvanceRatioLines) m.AdvanceRatioLines = prompts.Confirm("Is this propellermap to be used with Cyclan ?");
  word_ = LineWordOf(m);
  const std::string w = LineWordText(word_);

  Buttons = ManualInputButtons{};
  Buttons.NewLineEnabled = !m.SmoothDataPresent;
  Buttons.ClearLineEnabled = !m.SmoothDataPresent;

  Columns = EditorColumns(m, CycleMode());
  // If the map offers only one kind of plot, both plots start with it.
  PlotKind = {0, EditorPlotItems(m, CycleMode()).size() > 1 ? 1 : 0};
  // Columns and PlotKind are ready for the callback, but Cells and Texts still hold what the
  // previous opening left.
  if (LayoutReady) LayoutReady();
  for (auto& row : Cells) row.fill({});
  for (auto& row : shown_) row.fill({});
  for (std::size_t c = 0; c < Columns.size(); ++c) Cells[0][c] = Columns[c].Title;
  for (std::size_t r = 1; r < GridRowCount; ++r) Cells[r][0] = "  " + std::to_string(r);

  Texts.SpeedMenu = w;
  Texts.NextBtn = "Next " + w;
  Texts.PrevBtn = "Previous " + w;
  Texts.NewLineBtn = "New " + w + " Line";
  Texts.EditSpdBtn = "Edit " + w + " Value";
  Texts.ClearLineBtn = "Clear " + w + " Line";

  if (CycleMode()) {
    Texts.Caption = "Edit Cycle Data";
    Panels = {"", "", m.CycleTitle};
    Buttons.LineCommandsVisible = false;
    const int count = std::min<int>(m.CyclePointCount, MaxPoints);
    for (std::size_t k = 1; k <= static_cast<std::size_t>(count); ++k) {
      const std::string values[] = {Value(m.CycleMassFlow[k]), Value(m.CyclePressureRatio[k]),
                                    Value(m.CycleEfficiency[k]), Value(m.CycleSpeed[k]), m.CyclePointNames[k]};
      for (std::size_t c = 0; c < 5; ++c) Cells[k][c + 1] = shown_[k][c + 1] = values[c];
    }
    m.EditLine = 1;
  } else {
    Texts.Caption = "Input of Measured Data";
    Panels[2] = m.MapTitle;
    const int lines = std::min<int>(m.NumSpeedLines, MaxLines);
    int first = lines;
    for (int i = 1; i <= lines; ++i)
      if (!m.SpeedLineInterpolated[Index(i)]) {
        first = i;
        break;
      }
    m.EditLine = static_cast<std::uint8_t>(std::max(first, 1));
    if (lines > 0) {
      ShowGridLine(m.EditLine);
    } else {
      // The new line is counted before it has data, so that the test for a single line below asks
      // for its value. A map that already has exactly one line is asked as well.
      m.NumSpeedLines = 1;
      switch (word_) {
        case LineWord::Speed: Panels[0] = "Speed Line No. 1", Panels[1] = "Speed Value = ?"; break;
        case LineWord::AdvanceRatio: Panels[0] = "Adv Ratio Line No. 1", Panels[1] = "Advance Ratio Value = ?"; break;
        case LineWord::Pitch: Panels[0] = "Pitch Line No. 1", Panels[1] = "Pitch Value = ?"; break;
      }
    }
    Buttons.ShowOneAllEnabled = !m.SpeedLineInterpolated[m.EditLine];
    Buttons.ClearSurgeEnabled = m.SurgePointIndex[m.EditLine] > 0;
    Buttons.PrevEnabled = false;
    Buttons.NextEnabled = m.NumSpeedLines > 1;
    if (m.NumSpeedLines == 1) {
      const char* caption = word_ == LineWord::Speed           ? "First Speed Line"
                            : word_ == LineWord::AdvanceRatio ? "First Advance Ratio"
                                                               : "First Pitch Line";
      if (Refresh) Refresh();
      // Starts as true so that the question is put at least once; cancelling only repeats it, as
      // the first line must have a value.
      bool cancelled = true;
      while (cancelled) InputLineValue(m, prompts, caption, m.EditLine, cancelled);
    }
    ShowLineNumber(m.EditLine);
  }

  Buttons.ShowRefVisible = m.RelativizedMap;
  Modified = false;
  // PlotThisLineClick inverts ShowAll, so setting it to true opens the window with the single line
  // plotted.
  ShowAll = true;
  PlotThisLineClick();
}

// --- Line commands ---------------------------------------------------------

void ManualInputLogic::ShowLineStatus() {
  const std::size_t L = Index(model->EditLine);
  Buttons.ShowOneAllEnabled = true;
  Buttons.ClearSurgeEnabled = model->SurgePointIndex[L] > 0;
}

void ManualInputLogic::NextBtnClick() {
  MapModel& m = model;
  if (CycleMode() || m.EditLine < 1 || m.EditLine >= m.NumSpeedLines) return;
  if (!StoreGridLine()) return;
  Modified = true;
  do ++m.EditLine;
  while (m.EditLine < m.NumSpeedLines && m.SpeedLineInterpolated[m.EditLine]);
  Buttons.NextEnabled = m.EditLine < m.NumSpeedLines;
  Buttons.PrevEnabled = true;
  // Must come before Redraw, which stores the grid under EditLine: the rows of the line just left
  // would otherwise be written to the new one.
  ShowGridLine(m.EditLine);
  ShowLineStatus();
  Redraw();
}

void ManualInputLogic::PrevBtnClick() {
  MapModel& m = model;
  if (CycleMode() || m.EditLine < 2 || m.EditLine > MaxLines) return;
  if (!StoreGridLine()) return;
  Modified = true;
  do --m.EditLine;
  while (m.EditLine > 1 && m.SpeedLineInterpolated[m.EditLine]);
  Buttons.PrevEnabled = m.EditLine > 1;
  Buttons.NextEnabled = true;
  ShowGridLine(m.EditLine);
  ShowLineStatus();
  Redraw();
}

void ManualInputLogic::NewLineBtnClick() {
  MapModel& m = model;
  if (CycleMode()) return;
  if (!StoreGridLine()) return;
  bool anyPoint = false;
  // Only the pressure ratio column is looked at, in any row.
  for (std::size_t r = 1; r < GridRowCount; ++r) anyPoint = anyPoint || !Cells[r][PressureRatioColumn].empty();
  if (!anyPoint) {
    prompts.Message(word_ == LineWord::Speed           ? "Enter data for this speed first."
                    : word_ == LineWord::AdvanceRatio ? "Enter data for this advance ratio first."
                                                       : "Enter data for this pitch first.");
    return;
  }
  if (m.NumSpeedLines >= MaxLines) {
    prompts.Message("Sorry, the program does not allow for more lines");
    return;
  }
  ClearGrid();
  const int line = m.NumSpeedLines + 1;
  const char* caption = word_ == LineWord::Speed           ? "New Speed Line"
                        : word_ == LineWord::AdvanceRatio ? "New Advance Ratio"
                                                           : "New Pitch Line";
  bool cancelled = false;
  InputLineValue(m, prompts, caption, line, cancelled);
  if (cancelled) {
    // Brings back the line cleared from the grid above; its values are complete because they were
    // stored at the start of the command.
    ShowGridLine(m.EditLine);
    return;
  }
  Modified = true;
  const std::size_t L = Index(line);
  // Whatever an earlier map left at this position is not part of the new line.
  m.PointsPerSpeedLine[L] = 0;
  m.SurgePointIndex[L] = 0;
  m.SpeedLineInterpolated[L] = false;
  // The count rises only after the value was entered, so a cancelled question leaves the number of
  // lines as it was.
  m.NumSpeedLines = static_cast<std::uint8_t>(line);
  m.EditLine = m.NumSpeedLines;
  ShowLineNumber(m.EditLine);
  Panels[2] = m.MapTitle;
  Buttons.NextEnabled = false;
  Buttons.PrevEnabled = m.EditLine > 1;
  ShowLineStatus();
  Redraw();
}

void ManualInputLogic::EditSpdBtnClick() {
  MapModel& m = model;
  if (CycleMode() || m.EditLine < 1 || m.EditLine > MaxLines) return;
  // Kept so that cancelling ends with the old value, whatever the input has written in the
  // meantime.
  const float saved = m.SpeedValues[m.EditLine];
  const std::string kind = word_ == LineWord::Speed           ? " Speed "
                           : word_ == LineWord::AdvanceRatio ? " Advance Ratio "
                                                              : " Pitch ";
  bool cancelled = false;
  InputLineValue(m, prompts, "Edit" + kind + "Value", m.EditLine, cancelled);
  if (cancelled) {
    m.SpeedValues[m.EditLine] = saved;
    return;
  }
  Modified = true;
  Panels[1] = kind + "Value = " + Value(m.SpeedValues[m.EditLine]);
  Redraw();
}

void ManualInputLogic::RemoveLine(int line) {
  MapModel& m = model;
  const int n = std::min<int>(m.NumSpeedLines, MaxLines);
  if (line < 1 || line > n) return;
  TMapMatrix* matrices[] = {&m.MeasuredPressureRatio, &m.MeasuredMassFlow,   &m.MeasuredEfficiency,
                            &m.MeasuredPressureRatio2, &m.MeasuredEfficiency2, &m.MeasuredBypassRatio};
  for (std::size_t i = Index(line); i < static_cast<std::size_t>(n); ++i) {
    m.PointsPerSpeedLine[i] = m.PointsPerSpeedLine[i + 1];
    m.SurgePointIndex[i] = m.SurgePointIndex[i + 1];
    m.SpeedValues[i] = m.SpeedValues[i + 1];
    m.SpeedLineInterpolated[i] = m.SpeedLineInterpolated[i + 1];
    for (TMapMatrix* matrix : matrices) (*matrix)[i] = (*matrix)[i + 1];
    // Mach numbers are computed anew instead of moved, so this must follow the copying of the mass
    // flow row above.
    for (std::size_t j = 1; j <= MaxPoints; ++j)
      m.MeasuredMach[i][j] = static_cast<float>(MachFromCorrectedFlow(m, m.MeasuredMassFlow[i][j]));
  }
  // The position left free holds no line.
  const std::size_t last = Index(n);
  m.PointsPerSpeedLine[last] = 0;
  m.SurgePointIndex[last] = 0;
  m.SpeedLineInterpolated[last] = false;
  m.NumSpeedLines = static_cast<std::uint8_t>(n - 1);
}

void ManualInputLogic::ClearLineBtnClick() {
  MapModel& m = model;
  if (CycleMode()) return;
  const char* question = word_ == LineWord::Speed ? "This will erase all data for this speed line. Are you sure?"
                         : word_ == LineWord::AdvanceRatio
                             ? "This will erase all data for this advance ratio. Are you sure?"
                             : "This will erase all data for this pitch line. Are you sure?";
  if (!prompts.Confirm(question)) return;
  Modified = true;
  if (m.NumSpeedLines <= 1) {
    // The measured data go; the cycle points are not part of them.
    const TCycleData cycle = m;
    ClearMeasuredData(m);
    // Assigning through the base class reference puts back only the cycle part and leaves the rest
    // of the map cleared.
    static_cast<TCycleData&>(m) = cycle;
    ClearGrid();
    Buttons.NextEnabled = false;
    Buttons.PrevEnabled = false;
  } else {
    RemoveLine(m.EditLine);
    m.EditLine = std::min(m.EditLine, m.NumSpeedLines);
    ShowGridLine(m.EditLine);
    Buttons.NextEnabled = m.EditLine < m.NumSpeedLines;
    Buttons.PrevEnabled = m.EditLine > 1;
  }
  ShowLineNumber(m.EditLine);
  Buttons.ClearSurgeEnabled = m.SurgePointIndex[Index(m.EditLine)] > 0;
  Redraw();
}

void ManualInputLogic::StringGrid1DblClick(int row, int col) {
  MapModel& m = model;
  if (CycleMode() || col != SurgeColumn || m.PropellerMap || row < 1 || row >= GridRowCount) return;
  if (m.EditLine < 1 || m.EditLine > MaxLines) return;
  // A line has one surge point, so earlier marks go first. The cell needs the text as well as the
  // index, because the next store reads the mark from the cell.
  for (std::size_t r = 1; r < GridRowCount; ++r) Cells[r][SurgeColumn].clear();
  Cells[static_cast<std::size_t>(row)][SurgeColumn] = SurgeText;
  Buttons.ClearSurgeEnabled = true;
  m.SurgePointIndex[m.EditLine] = static_cast<std::uint8_t>(row);
  Modified = true;
}

void ManualInputLogic::ClearSurgeBtnClick() {
  MapModel& m = model;
  if (CycleMode() || m.EditLine < 1 || m.EditLine > MaxLines) return;
  // Clearing the index alone would not be enough: the next store would find the text in the cell
  // and mark the point again.
  for (std::size_t r = 1; r < GridRowCount; ++r) Cells[r][SurgeColumn].clear();
  m.SurgePointIndex[m.EditLine] = 0;
  Buttons.ClearSurgeEnabled = false;
  Modified = true;
}

void ManualInputLogic::StringGrid1SelectCell(int, int row) {
  // Entering row 2 or a later one stores what was typed so far and redraws; row 1 leaves the plots
  // as they are.
  if (row >= 2) Redraw();
}

// --- Plots -----------------------------------------------------------------

void ManualInputLogic::PlotThisLineClick() {
  // The switch happens even when the line has no stored points and nothing is redrawn, so the next
  // plot uses the new setting.
  ShowAll = !ShowAll;
  if (!CycleMode() && model->PointsPerSpeedLine[Index(model->EditLine)] == 0) return;
  Redraw();
}

void ManualInputLogic::OneLineClick() {
  // Set to the opposite of what is wanted, since PlotThisLineClick inverts it.
  ShowAll = true;
  PlotThisLineClick();
}

void ManualInputLogic::AllLinesClick() {
  ShowAll = false;
  PlotThisLineClick();
}

// --- Closing ---------------------------------------------------------------

void ManualInputLogic::AbortBtnClick() {
  const bool cycle = CycleMode();
  if (!prompts.Confirm(cycle ? "This will erase your cycle data. Continue?" : "This will erase all your data. Continue?"))
    return;
  // Must be set before the close request: FormCloseQuery then returns at once instead of storing
  // the grid's texts into the erased data.
  Canceled = true;
  if (cycle)
    ClearCycleData(model);
  else
    ClearMeasuredData(model);
  Close.Request(false);
}

void ManualInputLogic::CloseBtn1Click() {
  Canceled = false;
  Close.Request();
}

void ManualInputLogic::CountLines() {
  MapModel& m = model;
  // The loop runs from the last line down, so a removal shifts only lines already checked, and it
  // stops removing when one line is left. Point counts 4, 0, 5, 0 become 4, 5.
  int n = std::min<int>(m.NumSpeedLines, MaxLines);
  // A line left without points in the middle goes, not the lines after it.
  for (int i = n; i >= 1 && n > 1; --i)
    if (m.PointsPerSpeedLine[Index(i)] == 0 && !m.SpeedLineInterpolated[Index(i)]) {
      m.NumSpeedLines = static_cast<std::uint8_t>(n);
      RemoveLine(i);
      n = m.NumSpeedLines;
    }
  m.NumSpeedLines = static_cast<std::uint8_t>(std::max(n, 1));
}

bool ManualInputLogic::FormCloseQuery() {
  MapModel& m = model;
  Tag = 0;
  if (Canceled) return true;
  if (!StoreGridLine()) return false;

  if (CycleMode()) {
    const int fault = CheckCycleData(m);
    if (fault != CycleDataOk) {
      const std::string reason = fault == CycleFlowNotPositive        ? "Mass flow negative."
                                 : fault == CyclePressureRatioTooLow ? "Pressure ratio less than 1.0001."
                                 : fault == CycleEfficiencyOutOfRange
                                     ? "Efficiency less than 0.1 or greater than 1."
                                     : KindWord(word_) + "less or equal 0.";
      prompts.Message("Cycle data not reasonable:\r" + reason, MessageKind::Error);
      // Yes accepts the values in spite of the fault and closes; No keeps the window open.
      if (!prompts.Confirm("Ignore the error message?")) {
        // The user corrects them here; until then they are not cycle data.
        m.CycleDataPresent = false;
        return false;
      }
    }
    m.CycleDataPresent = m.CyclePointCount > 0;
    Tag = Modified ? 1 : 0;
    return true;
  }

  bool canClose = true;
  // Empty lines are dropped first, so they do not count towards the three required below.
  CountLines();
  if (m.NumSpeedLines < 3) {
    m.MeasuredDataPresent = false;
    // Yes means going on with the input, hence the negation. No closes the window with the
    // measured data marked as not present.
    canClose = !prompts.Confirm("You have entered data for less than 3" + KindWord(word_) +
                                "values.\rThis is not enough. Continue with data input?");
  } else {
    m.MeasuredDataPresent = true;
  }
  Tag = Modified ? 1 : 0;
  // The preparation also runs with fewer than three lines, but a refusal is then passed over,
  // because MeasuredDataPresent is already false.
  if (const PrepareStatus status = PrepareMeasuredData(m); status != PrepareStatus::Done && m.MeasuredDataPresent) {
    // Nothing has moved: the user mends the lines here.
    prompts.Message(PrepareRefusalMessage(status), MessageKind::Error);
    m.MeasuredDataPresent = false;
    return false;
  }
  // Taken after the preparation has sorted the lines by speed, so that each
  // line keeps its own value (a relativized map is made absolute with them).
  if (m.MeasuredDataPresent)
    for (std::size_t i = 1; i <= m.NumSpeedLines; ++i)
      if (!m.SpeedLineInterpolated[i]) m.FileSpeedValues[i] = m.SpeedValues[i];
  if (!canClose) {
    // The preparation may have put lines and points in another order: the
    // grid shows the line as it is now stored.
    m.EditLine = static_cast<std::uint8_t>(std::clamp<int>(m.EditLine, 1, m.NumSpeedLines));
    // EditLine was limited first because CountLines may have removed lines. It keeps its number,
    // not its line, so the grid can show a different line than before.
    ShowGridLine(m.EditLine);
    Buttons.NextEnabled = m.EditLine < m.NumSpeedLines;
    Buttons.PrevEnabled = m.EditLine > 1;
    ShowLineStatus();
    Redraw();
  }
  return canClose;
}

}  // namespace cambrel
