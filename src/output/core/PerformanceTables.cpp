/*
 * Builds the text lines of a cycle map or synthesis file in a TableFile and returns it; saving is
 * left to the caller. An optional reference header and the title line come first, then one of two
 * writers adds its tables in a fixed order. Both writers work through a TableWriter, which holds
 * the rows, columns and separator its tables share. A fault is passed to NoteFault with the file's
 * Fault and does not stop the writing, so the caller has to look at it in the result.
 */
#include "output/core/PerformanceTables.h"

#include <algorithm>

#include "model/NumberFormat.h"
#include "model/TableMapReader.h"
#include "output/core/DecimalPasses.h"
#include "output/core/TableBlocks.h"

namespace cambrel {

namespace {

// The Reynolds line and the relativized header: 3 decimals of at most 7
// significant digits.
std::string Fixed3(double x, char separator) { return FormatFixed(x, 7, 3, separator); }

// Appends tables to the Lines of the file it was given. It keeps references to the model, the file
// and the line selection, so these must outlive it.
class TableWriter {
 public:
  TableWriter(const MapModel& m, const TableOutputOptions& o, const DecimalMarks& marks, TableFile& file,
              bool relativized, const True_or_false& selected)
      : m_(m),
        file_(file),
        lines_(file.Lines),
        relativized_(relativized),
        selected_(selected),
        rows_(SpeedLineRows(m, selected)),
        columns_(BetaColumns(m, o.SystemSeparator, marks)),
        systemSeparator_(o.SystemSeparator) {}

  void Table(const char* name, const TMapMatrix& values) {
    NoteFault(file_.Fault, WriteMapTable(lines_, relativized_, name, rows_, values, columns_));
  }
  // The work, isentropic work and torque tables of one stream.
  void WorkAndTorque(const char* work, const char* isentropic, const char* torque, bool secondary) {
    // Both streams compute into the same scratch_, so the three tables have to be written before
    // the next call.
    TableWorkMatrices(m_, relativized_, secondary, scratch_);
    Table(work, *scratch_.Work);
    Table(isentropic, *scratch_.IsentropicWork);
    Table(torque, *scratch_.Torque);
  }
  void Surge(const char* name, bool pressureRatio, bool secondary) {
    // Without a given surge line the whole table is left out, its name included; blank lines the
    // caller adds around it still appear.
    if (m_.SurgeLineGiven)
      NoteFault(file_.Fault,
                WriteSurgeLineTable(m_, lines_, relativized_, name, pressureRatio, secondary, selected_,
                                    systemSeparator_, columns_.Marks));
  }
  void Blank() { lines_.push_back(" "); }

 private:
  const MapModel& m_;
  TableFile& file_;
  std::vector<std::string>& lines_;
  bool relativized_;
  const True_or_false& selected_;
  TableRows rows_;
  TableColumns columns_;
  char systemSeparator_;
  WorkTables scratch_;
};

// The first point whose specific work, as the reader derives it from the
// map file's pressure ratio and efficiency, is no single-precision number.
WriteFault DerivedWorkFault(const MapModel& m, const True_or_false& selected) {
  // Grid indexes start at 1, and the counts are cut to the limits of the arrays.
  const int lines = std::min<int>(m.NumSpeedLines, MaxLines), betas = std::min<int>(m.NumBetaLines, MaxPoints);
  for (int i = 1; i <= lines; ++i) {
    // A speed line that is not selected does not get into the map file, so its values cannot spoil
    // it.
    if (!selected[i]) continue;
    for (int j = 1; j <= betas; ++j)
      if (!DerivedWorkReadable(m, NumberOfField(m.GridPressureRatio[i][j]), NumberOfField(m.GridEfficiency[i][j]),
                               NumberOfField(m.SpeedValues[i]))) {
        WriteFault fault{"Efficiency", i, j};
        fault.Reason = "with its pressure ratio it gives a specific work beyond single precision";
        return fault;
      }
  }
  return {};
}

void WriteCycleMap(const MapModel& m, const TableOutputOptions& o, const DecimalMarks& marks, TableFile& f) {
  f.Lines.push_back(ReynoldsLine(o.Reynolds, marks.Of(o.SystemSeparator)));
  // The cycle map is written with absolute values whatever o.Relativized says, and with the
  // selected speed lines only.
  TableWriter w(m, o, marks, f, false, o.OutputLine);
  w.Table("Mass Flow", m.GridMassFlow);
  // The secondary file repeats the mass flow and then ends early: the derived-work check below
  // reads the primary pressure ratio and efficiency, which this file does not hold.
  if (o.SecondTable) {
    w.Table("Sec Efficiency", m.GridEfficiency2);
    w.Table("Sec Press Ratio", m.GridPressureRatio2);
    w.Surge("Sec Surge Line", true, true);
    return;
  }
  w.Table("Efficiency", m.GridEfficiency);
  // GridEfficiency2 goes out under two names: as core efficiency here, and as secondary efficiency
  // in the tables of the second stream.
  if (m.CoreEffTablePresent) w.Table("Core Efficiency", m.GridEfficiency2);
  w.Table("Pressure Ratio", m.GridPressureRatio);
  w.Surge("Surge Line", true, false);
  NoteFault(f.Fault, DerivedWorkFault(m, o.OutputLine));
}

void WriteSynthesisTables(const MapModel& m, const TableOutputOptions& o, const DecimalMarks& marks, TableFile& f) {
  // This needs a name of its own: the writer keeps a reference to the selection, and a temporary
  // passed to its constructor would be gone before the first table.
  const True_or_false all = AllSpeedLines(m);
  TableWriter w(m, o, marks, f, o.Relativized, all);
  w.Table("Mass Flow", m.GridMassFlow);
  w.Table("Efficiency", m.GridEfficiency);
  if (m.CoreEffTablePresent) w.Table("Core Efficiency", m.GridEfficiency2);
  w.Table("Pressure Ratio", m.GridPressureRatio);
  w.WorkAndTorque("Spec. Work dH/T", "Isentr. Spec. Work dHis/T", "Torque/(W1*sqrt(T1))", false);
  w.Surge("Surge Line", true, false);
  w.Blank();
  w.Surge("Surge Line Specific Work", false, false);
  w.Blank();
  // What follows is the second stream; without its data the file ends after the primary surge
  // lines.
  if (!m.SecondaryDataPresent) return;
  w.Table("Sec Efficiency", m.GridEfficiency2);
  w.Table("Sec Press Ratio", m.GridPressureRatio2);
  w.WorkAndTorque("sec Spec. Work dH/T", "sec Isentr. Spec. Work dHis/T", "sec Torque/(W1*sqrt(T1))", true);
  if (m.BypassRatioGiven) w.Table("Bypass Ratio", m.GridBypassRatio);
  w.Surge("Sec Surge Line", true, true);
  w.Blank();
  w.Surge("Sec Surge Line H/T", false, true);
}

}  // namespace

std::string ReynoldsLine(const TReynoldsCorrection& r, char separator) {
  return "Reynolds: RNI=" + Fixed3(r.ReynoldsLowRNI, separator) + " f=" + Fixed3(r.ReynoldsLowFactor, separator) +
         " RNI=" + Fixed3(r.ReynoldsHighRNI, separator) + " f=" + Fixed3(r.ReynoldsHighFactor, separator);
}

TableFile WritePerformanceTables(const MapModel& m, const TableOutputOptions& o) {
  return WritePerformanceTables(m, o, WriterDecimalMarks(o.Choice, o.Kind == TableOutputKind::CycleMap));
}

TableFile WritePerformanceTables(const MapModel& m, const TableOutputOptions& o, const DecimalMarks& marks) {
  TableFile f;
  const bool cycleMap = o.Kind == TableOutputKind::CycleMap;
  // The header stands before the title line and is written for synthesis tables only.
  if (!cycleMap && o.Relativized) {
    const char s = marks.Of(o.SystemSeparator);
    f.Lines = {"Map is relativized with:",
               "Mass Flow      = " + Fixed3(m.RefMassFlow, s),
               "Pressure Ratio = " + Fixed3(m.RefPressureRatio, s),
               "Efficiency     = " + Fixed3(m.RefEfficiency, s),
               "Specific Work  = " + Fixed3(m.RefWork, s),
               "Speed          = " + Fixed3(m.RefSpeed, s),
               " "};
  }
  // Up to 17 tables of one key and one row per line, each of ceil((NB+1)/5)
  // text lines: reserved at once, the lines are not moved while written.
  const std::size_t textLines = static_cast<std::size_t>((std::min<int>(m.NumBetaLines, MaxPoints) + 5) / 5);
  // For 9 beta lines textLines is (9 + 5) / 5 = 2, the ceiling of 10 / 5. With 4 speed lines this
  // reserves 20 + 17 * (2 + 5 * 2) = 224 lines beyond the header.
  f.Lines.reserve(f.Lines.size() + 20 + 17 * (2 + (std::min<std::size_t>(m.NumSpeedLines, MaxLines) + 1) * textLines));
  // Taken before the title is added, so it is the title's own index: 0 without the header, 7 after
  // its seven lines.
  f.TitleLine = f.Lines.size();
  f.Lines.push_back("99 " + o.Title);
  if (cycleMap)
    WriteCycleMap(m, o, marks, f);
  else
    WriteSynthesisTables(m, o, marks, f);
  return f;
}

}  // namespace cambrel
