#pragma once
// Reading points and lines off a digitized chart: one table of up to 24 points
// per line, filled by clicks and stored into the measured map when the line is
// left or the window closes. Plain C++; the window shows the table and draws.
//
// The table: rows 1..24, columns 0 surge mark ("*"), 1 pressure ratio (power
// coefficient), 2 flow (advance ratio), 3 efficiency; numbers with 6
// significant digits. A row holds a point when any of columns 1..3 holds text;
// the points of a line are its rows in order, stored without gaps.

#include <array>
#include <functional>
#include <string>

#include "app/BitMapScale.h"
#include "app/LineEntry.h"
#include "model/MapAccess.h"
#include "model/MapModel.h"

namespace cambrel {

class Prompter;

inline constexpr int PointTableRows = 24;
// [row][column]; row 0 is the window's title row and stays empty here.
using PointTable = std::array<std::array<std::string, 4>, PointTableRows + 1>;

// Stored for an efficiency not yet read when a line is left, so that it shows
// as an empty cell when the line comes back; shown empty from 998 on.
inline constexpr float EfficiencyNotRead = 999.0f;
inline constexpr double EfficiencyNotReadFrom = 998.0;
// What an efficiency never read becomes when the window closes.
inline constexpr float EfficiencyNeverRead = 0.9f;

std::string NewLineCaption(LineWord w);    // "Speed Value"
std::string EditLineCaption(LineWord w);   // "Edit Speed Value"
std::string LineValuePrefix(LineWord w);   // "Speed = "

// The line-value dialog: asks for the value of line `line` under `caption`
// until the user confirms a usable one, which it stores in SpeedValues[line];
// false when the user cancelled.
using LineValueDialog = std::function<bool(const std::string& caption, int line)>;

class BitMapReading {
 public:
  BitMapReading(MapModel& m, Prompter& prompts);

  LineValueDialog InputLineValue;
  ChartKind Kind = ChartKind::PressureRatioFlow;
  PointTable Table{};
  int rc = 0;           // rows filled by clicks on the current line
  int SelectedRow = 0;  // 0: none
  int LastCrossRow = 0; // the row the last cross wrote into; 0 once erased

  // A new reading: no table, no lines.
  void Reset();
  bool HasLine() const { return m_->EditLine >= 1 && m_->EditLine <= m_->NumSpeedLines; }

  // Reads the point at chart values (x, y) into the table; true when it was
  // read (a cross belongs to it). A pressure-ratio chart fills the next row
  // (the last row again once 24 are full); an efficiency chart fills the
  // efficiency of the selected row, and without one tells the user.
  bool ReadPoint(double x, double y);
  // Takes back what the last cross read; once per cross.
  void ErasePoint();
  void MarkSurge();

  // The number of the first point whose cells cannot be read; 0 when all can.
  int FirstFaultyPoint() const;
  // Why the lines read are not yet a map the main window takes (fewer than
  // 3 lines, a line without points; the shown line counts its table); empty
  // when they are.
  std::string MissingLines() const;
  // Stores the table into the current line; a cell that cannot be read is
  // reported and nothing is stored (false).
  bool StoreTable();
  // Shows stored line `line` in the table: row 1 selected, rc its point count.
  void ShowLine(int line);

  // The line commands; false when nothing changed (refused or cancelled).
  bool NewLine();
  bool NextLine();
  bool PrevLine();
  bool EditValue();

  // Closing: true when the window may close, with the tag it leaves (0 with
  // the lines stored, 1 when the user leaves anyway a table that cannot be
  // read or lines that are no map yet (MissingLines), and the lines are to be
  // discarded). Asked "Exit anyway?" and answered No, the window stays with
  // its points. Without a line the tag stays as it is.
  bool CloseQuery(int& tag);

  // Status panel 0: "Speed = 1.5".
  std::string LineValueText() const;
  // The number in a cell; false when it holds none.
  bool CellValue(int row, int column, double& value) const;

 private:
  void ClearTable();
  void StoreRows(int line, float emptyEfficiency);
  std::string Number(double v) const;

  MapAccess m_;
  Prompter& prompts_;
};

}  // namespace cambrel
