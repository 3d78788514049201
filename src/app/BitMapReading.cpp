/*
 * Collects the points of a digitized chart line by line and hands them to the map model. ReadPoint
 * writes chart values as text into Table, StoreRows parses that text into the model's measured
 * arrays, and ShowLine brings a stored line back. The model's EditLine and NumSpeedLines, both
 * counted from 1, say which line the table belongs to. Moving to another line stores the shown one
 * first, so a faulty cell keeps the user where he is. CloseQuery checks all lines, stores the last
 * table and replaces the placeholders for unread efficiencies.
 */
#include "app/BitMapReading.h"

#include <cmath>

#include "model/NumberFormat.h"
#include "model/NumberText.h"
#include "model/Prompts.h"
#include "model/Thermodynamics.h"

namespace cambrel {

namespace {

// An empty string is blank too; a tab is not, as only spaces are skipped.
bool IsBlank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

bool RowHasPoint(const PointTable& t, int r) { return !IsBlank(t[r][1]) || !IsBlank(t[r][2]) || !IsBlank(t[r][3]); }

// The model keeps floats, so a number too large for one is refused: 1e39 is finite as a double but
// not as a float.
bool Parse(const std::string& s, double& v) {
  return ParseNumber(s, v) && std::isfinite(static_cast<float>(v));
}

}  // namespace

std::string NewLineCaption(LineWord w) {
  switch (w) {
    case LineWord::Speed: return "Speed Value";
    case LineWord::AdvanceRatio: return "Advance Ratio Value";
    case LineWord::Pitch: return "Pitch Value";
  }
  return {};
}

std::string EditLineCaption(LineWord w) { return "Edit " + NewLineCaption(w); }

std::string LineValuePrefix(LineWord w) {
  switch (w) {
    case LineWord::Speed: return "Speed = ";
    case LineWord::AdvanceRatio: return "Advance Ratio = ";
    case LineWord::Pitch: return "Pitch = ";
  }
  return {};
}

BitMapReading::BitMapReading(MapModel& m, Prompter& prompts) : m_(m), prompts_(prompts) {
  // The lambda captures this, so the object must stay at its address while the dialog can be
  // called. It also turns the cancelled flag round: true means a value was confirmed.
  InputLineValue = [this](const std::string& caption, int line) {
    bool cancelled = false;
    cambrel::InputLineValue(m_, prompts_, caption, line, cancelled);
    return !cancelled;
  };
}

std::string BitMapReading::Number(double v) const { return FormatGeneral(v, 6, m_->DecimalSeparator); }

void BitMapReading::ClearTable() {
  for (auto& row : Table)
    for (auto& cell : row) cell.clear();
}

void BitMapReading::Reset() {
  ClearTable();
  rc = 0;
  SelectedRow = 0;
  LastCrossRow = 0;
  m_->EditLine = 0;
  m_->NumSpeedLines = 0;
}

bool BitMapReading::ReadPoint(double x, double y) {
  if (Kind == ChartKind::PressureRatioFlow) {
    // With 24 rows full, rc steps back to 23 and up again to 24, so a further click overwrites the
    // last row.
    if (rc >= PointTableRows) rc = PointTableRows - 1;
    ++rc;
    Table[rc][1] = Number(y);
    Table[rc][2] = Number(x);
    LastCrossRow = rc;
    return true;
  }
  if (SelectedRow < 1 || SelectedRow > PointTableRows) {
    prompts_.Message("Click in a table row first!");
    return false;
  }
  Table[SelectedRow][3] = Number(Kind == ChartKind::EfficiencyFlow ? y : x);
  LastCrossRow = SelectedRow;
  return true;
}

void BitMapReading::ErasePoint() {
  if (LastCrossRow < 1) return;
  if (Kind == ChartKind::PressureRatioFlow) {
    Table[LastCrossRow][1].clear();
    Table[LastCrossRow][2].clear();
    // The freed row is the next to be filled: after erasing row 5, rc is 4 and the next click
    // writes row 5.
    rc = LastCrossRow - 1;
  } else {
    Table[LastCrossRow][3].clear();
  }
  LastCrossRow = 0;
}

void BitMapReading::MarkSurge() {
  if (SelectedRow < 1 || SelectedRow > PointTableRows) return;
  // A line has one surge point, so an earlier mark goes before the new one is set.
  for (auto& row : Table) row[0].clear();
  Table[SelectedRow][0] = '*';
}

bool BitMapReading::CellValue(int row, int column, double& value) const {
  if (row < 1 || row > PointTableRows || column < 0 || column > 3) return false;
  return Parse(Table[row][column], value);
}

// The result counts points, not rows: with rows 1 and 3 filled, a fault in row 3 is reported as
// point 2. Pressure ratio and flow are required, while a blank efficiency passes.
int BitMapReading::FirstFaultyPoint() const {
  int k = 0;
  double v = 0;
  for (int r = 1; r <= PointTableRows; ++r) {
    if (!RowHasPoint(Table, r)) continue;
    ++k;
    if (!CellValue(r, 1, v) || !CellValue(r, 2, v) || (!IsBlank(Table[r][3]) && !CellValue(r, 3, v))) return k;
  }
  return 0;
}

// Run FirstFaultyPoint first: a pressure ratio or flow that does not parse is skipped here and
// leaves the model's old value at that index. Rows without a point are squeezed out, so rows 1, 2
// and 5 become points 1, 2 and 3, and a surge mark in row 5 is stored as 3. A mark on a row
// without a point is not stored.
void BitMapReading::StoreRows(int line, float emptyEfficiency) {
  int k = 0, surge = 0;
  double v = 0;
  for (int r = 1; r <= PointTableRows; ++r) {
    if (!RowHasPoint(Table, r)) continue;
    ++k;
    if (CellValue(r, 1, v)) m_->MeasuredPressureRatio[line][k] = static_cast<float>(v);
    if (CellValue(r, 2, v)) m_->MeasuredMassFlow[line][k] = static_cast<float>(v);
    m_->MeasuredEfficiency[line][k] = CellValue(r, 3, v) ? static_cast<float>(v) : emptyEfficiency;
    if (Table[r][0].find('*') != std::string::npos) surge = k;
  }
  m_->PointsPerSpeedLine[line] = static_cast<std::uint8_t>(k);
  m_->SurgePointIndex[line] = static_cast<std::uint8_t>(surge);
}

bool BitMapReading::StoreTable() {
  if (!HasLine()) return true;
  if (int k = FirstFaultyPoint()) {
    prompts_.Message("Missing or erroneous input for point number " + std::to_string(k));
    return false;
  }
  StoreRows(m_->EditLine, EfficiencyNotRead);
  return true;
}

// Overwrites the table without storing it, so NextLine and PrevLine call StoreTable first.
void BitMapReading::ShowLine(int line) {
  if (line < 1 || line > m_->NumSpeedLines) return;
  ClearTable();
  m_->EditLine = static_cast<std::uint8_t>(line);
  const int n = std::min<int>(m_->PointsPerSpeedLine[line], PointTableRows);
  for (int k = 1; k <= n; ++k) {
    if (k == m_->SurgePointIndex[line]) Table[k][0] = '*';
    Table[k][1] = Number(m_->MeasuredPressureRatio[line][k]);
    Table[k][2] = Number(m_->MeasuredMassFlow[line][k]);
    const double eff = m_->MeasuredEfficiency[line][k];
    if (eff < EfficiencyNotReadFrom) Table[k][3] = Number(eff);
  }
  rc = n;
  // The last cross belongs to the line just left; zero keeps ErasePoint from clearing a cell of
  // this one.
  LastCrossRow = 0;
  SelectedRow = 1;
}

bool BitMapReading::NewLine() {
  if (HasLine() && !StoreTable()) return false;
  if (m_->NumSpeedLines >= MaxLines) {
    prompts_.Message("Sorry, the program does not allow for more lines");
    return false;
  }
  const int line = m_->NumSpeedLines + 1;
  // The count is raised only after the value is confirmed, so cancelling leaves the shown line and
  // its table in place.
  if (!InputLineValue(NewLineCaption(LineWordOf(m_)), line)) return false;
  m_->NumSpeedLines = static_cast<std::uint8_t>(line);
  m_->EditLine = static_cast<std::uint8_t>(line);
  m_->PointsPerSpeedLine[line] = 0;
  m_->SurgePointIndex[line] = 0;
  m_->SpeedLineInterpolated[line] = false;
  ClearTable();
  rc = 0;
  LastCrossRow = 0;
  return true;
}

bool BitMapReading::NextLine() {
  // StoreTable is tested last, so on the last line nothing is stored and no message appears.
  if (!HasLine() || m_->EditLine >= m_->NumSpeedLines || !StoreTable()) return false;
  ShowLine(m_->EditLine + 1);
  return true;
}

bool BitMapReading::PrevLine() {
  if (!HasLine() || m_->EditLine <= 1 || !StoreTable()) return false;
  ShowLine(m_->EditLine - 1);
  return true;
}

bool BitMapReading::EditValue() {
  if (!HasLine()) return false;
  const float saved = m_->SpeedValues[m_->EditLine];
  if (InputLineValue(EditLineCaption(LineWordOf(m_)), m_->EditLine)) return true;
  // Restores the old value whatever the dialog wrote before it was cancelled.
  m_->SpeedValues[m_->EditLine] = saved;
  return false;
}

std::string BitMapReading::MissingLines() const {
  if (m_->NumSpeedLines < 3) return "Error\rYou need at least 3 lines.";
  bool tableHasPoints = false;
  for (int r = 1; r <= PointTableRows; ++r) tableHasPoints |= RowHasPoint(Table, r);
  for (int i = 1; i <= m_->NumSpeedLines; ++i) {
    // Points read since the shown line was last stored are only in the table, not yet in
    // PointsPerSpeedLine.
    const bool points = i == m_->EditLine ? tableHasPoints : m_->PointsPerSpeedLine[i] > 0;
    if (!points) return "Error\r" + LineWordText(LineWordOf(m_)) + " line " + std::to_string(i) + " has no points.";
  }
  return {};
}

bool BitMapReading::CloseQuery(int& tag) {
  if (!HasLine()) return true;
  tag = 0;
  // What the main window cannot take is said while the window and its points
  // are still there; leaving anyway drops the points.
  std::string problem;
  if (int k = FirstFaultyPoint())
    problem = "Missing or erroneous input for point number " + std::to_string(k);
  else
    problem = MissingLines();
  if (!problem.empty()) {
    prompts_.Message(problem);
    if (!prompts_.Confirm("Exit anyway?")) return false;
    tag = 1;
    return true;
  }
  // The shown line gets 0.9 for its blank efficiencies directly; the loop below does the same for
  // lines stored earlier with 999.
  StoreRows(m_->EditLine, EfficiencyNeverRead);
  const int lines = m_->NumSpeedLines;
  for (int i = 1; i <= lines; ++i)
    for (int j = 1; j <= m_->PointsPerSpeedLine[i]; ++j)
      if (m_->MeasuredEfficiency[i][j] >= EfficiencyNotReadFrom) m_->MeasuredEfficiency[i][j] = EfficiencyNeverRead;
  m_->FileLineCount = m_->NumSpeedLines;
  for (int i = 1; i <= lines; ++i) m_->FileSpeedValues[i] = m_->SpeedValues[i];
  // Must follow StoreRows, so that the shown line's points are in the array when it is converted.
  if (m_->PropellerMap) ConvertWorkToPressureRatio(m_, m_->PointsPerSpeedLine, m_->MeasuredPressureRatio);
  return true;
}

std::string BitMapReading::LineValueText() const {
  if (!HasLine()) return {};
  return LineValuePrefix(LineWordOf(m_)) + Number(m_->SpeedValues[m_->EditLine]);
}

}  // namespace cambrel
