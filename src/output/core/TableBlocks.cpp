/*
 * Builds the text blocks of the map tables: a name line, then numbers with a field width of 13,
 * five to a line. SpeedLineRows and BetaColumns describe the rows and columns, and the two Write
 * functions append a block to the caller's lines. A value that cannot be written is noted in the
 * returned WriteFault while the block is still completed, so the caller has to check the result.
 * Work for relativized tables is divided by the work at the reference point, so TableWorkDivisors
 * comes before TableSpecificWork.
 */
#include "output/core/TableBlocks.h"

#include <algorithm>

#include "model/NumberFormat.h"
#include "model/Thermodynamics.h"

namespace cambrel {

namespace {

constexpr int FieldWidth = 13;
constexpr int NumbersPerLine = 5;

// No lower bound is needed, because the loops start at 1 and a count of 0 or less runs none of
// them.
int LineCount(const MapModel& m) { return std::min<int>(m.NumSpeedLines, MaxLines); }

std::string Relativized(const std::string& name, bool relativized) {
  return relativized ? name + " (Relativized)" : name;
}

}  // namespace

TableRows SpeedLineRows(const MapModel& m, const True_or_false& selected) {
  TableRows rows;
  for (int i = 1; i <= LineCount(m); ++i)
    if (selected[i]) {
      rows.Index.push_back(i);
      rows.Values.push_back(ShortestDecimal(m.SpeedValues[i]));
    }
  return rows;
}

True_or_false AllSpeedLines(const MapModel& m) {
  True_or_false all{};
  for (int i = 1; i <= LineCount(m); ++i) all[i] = true;
  return all;
}

// Twelve numbers give lines of 5, 5 and 2; an empty list adds no line.
void AppendNumberLines(std::vector<std::string>& lines, const std::vector<double>& numbers, char separator) {
  for (std::size_t k = 0; k < numbers.size(); k += NumbersPerLine) {
    std::string line;
    line.reserve(NumbersPerLine * FieldWidth);
    for (std::size_t n = k; n < std::min(numbers.size(), k + NumbersPerLine); ++n)
      line += FormatNumber12(FieldWidth, separator, numbers[n]);
    lines.push_back(std::move(line));
  }
}

// The result points at the model's beta values, so the model must outlive it.
TableColumns BetaColumns(const MapModel& m, char systemSeparator, const DecimalMarks& marks) {
  return {std::min<int>(m.NumBetaLines, MaxPoints), &m.BetaValues, marks.Of(systemSeparator), marks};
}

WriteFault WriteMapTable(std::vector<std::string>& lines, bool relativized, const std::string& name,
                         const TableRows& rows, const TMapMatrix& values, const TableColumns& columns) {
  WriteFault fault;
  lines.push_back(columns.Marks.Text(Relativized(name, relativized)));
  // The key packs the table's size into one number, counting the heading row and column: 10 speed
  // lines and 20 beta lines give 11 + 21/1000 = 11.021.
  const double key = static_cast<double>(rows.Index.size() + 1) + (columns.Count + 1) / 1000.0;
  std::vector<double> numbers = {key};
  for (int j = 1; j <= columns.Count; ++j) numbers.push_back(ShortestDecimal((*columns.Values)[j]));
  AppendNumberLines(lines, numbers, columns.Separator);
  for (std::size_t r = 0; r < rows.Index.size(); ++r) {
    numbers = {rows.Values[r]};
    const auto& row = values[static_cast<std::size_t>(rows.Index[r])];
    for (int j = 1; j <= columns.Count; ++j) {
      // The number is still added after a fault, so the row keeps the length that the key
      // announces.
      if (!IsWritableValue(row[j])) NoteFault(fault, UnwritableFault(row[j], name, rows.Index[r], j));
      numbers.push_back(ShortestDecimal(row[j]));
    }
    AppendNumberLines(lines, numbers, columns.Separator);
  }
  lines.push_back(" ");
  return fault;
}

// Writes two rows over the selected lines, the surge flows and then either the pressure ratios or
// the specific works. Both lists grow in the same loop, so entry n of each belongs to the same
// speed line.
WriteFault WriteSurgeLineTable(const MapModel& m, std::vector<std::string>& lines, bool relativized,
                               const std::string& name, bool pressureRatio, bool secondary,
                               const True_or_false& selected, char systemSeparator, const DecimalMarks& marks) {
  WriteFault fault;
  const Parameter_Values& pr = secondary ? m.SurgePressureRatio2 : m.SurgePressureRatio;
  const Parameter_Values& eff = secondary ? m.SurgeEfficiency2 : m.SurgeEfficiency;
  const WorkDivisors divisors = TableWorkDivisors(m, relativized);
  std::vector<double> flows, values;
  for (int i = 1; i <= LineCount(m); ++i) {
    if (!selected[i]) continue;
    flows.push_back(ShortestDecimal(m.SurgeFlow[i]));
    // The works pass through single precision like the work tables.
    values.push_back(ShortestDecimal(pressureRatio ? pr[i]
                                                   : static_cast<float>(TableSpecificWork(m, pr[i], eff[i], relativized,
                                                                                          false, divisors))));
    for (double v : {flows.back(), values.back()})
      if (!IsWritableValue(v)) NoteFault(fault, UnwritableFault(v, name, i, 0));
  }
  lines.push_back(marks.Text(Relativized(name, relativized)));
  const char separator = marks.Of(systemSeparator);
  // The size is taken before the insertion, so the + 1 stands for the leading entry itself. Ten
  // selected lines give 2 + 11/1000 = 2.011, the 2 being the two rows.
  flows.insert(flows.begin(), 2.0 + static_cast<double>(flows.size() + 1) / 1000.0);
  values.insert(values.begin(), 1.0);
  AppendNumberLines(lines, flows, separator);
  AppendNumberLines(lines, values, separator);
  return fault;
}

// Absolute output gets default divisors, which TableSpecificWork does not use because it returns
// before dividing.
WorkDivisors TableWorkDivisors(const MapModel& m, bool relativized) {
  if (!relativized) return {};
  return {WorkFromPressureRatio(m, m.RefPressureRatio, m.RefEfficiency),
          WorkFromPressureRatio(m, m.RefPressureRatio, 1.0)};
}

double TableSpecificWork(const MapModel& m, double pressureRatio, double efficiency, bool relativized,
                         bool isentropic, const WorkDivisors& divisors) {
  if (relativized) {
    // Turns the relative value back into a real pressure ratio before the work is computed. With a
    // reference of 3, a stored 0.5 becomes (3 - 1) * 0.5 + 1 = 2.
    pressureRatio = (m.RefPressureRatio - 1.0) * pressureRatio + 1.0;
    // The marker for a missing efficiency must pass through unscaled, or it would no longer be
    // recognised as one.
    if (!IsMissingEfficiency(efficiency)) efficiency *= m.RefEfficiency;
  }
  // Keeps zero and negative ratios out of the work formula; with a reference of 3, a stored -0.6
  // gives -0.2 and is raised to 0.01.
  if (pressureRatio < 0.01) pressureRatio = 0.01;
  const double work = WorkFromPressureRatio(m, pressureRatio, isentropic ? 1.0 : efficiency);
  if (!relativized) return work;
  return work / (isentropic ? divisors.IsentropicWork : divisors.Work);
}

// Fills only the cells of existing speed and beta lines; the rest of the three matrices keeps what
// the caller had in it.
void TableWorkMatrices(const MapModel& m, bool relativized, bool secondary, WorkTables& out) {
  const TMapMatrix& pr = secondary ? m.GridPressureRatio2 : m.GridPressureRatio;
  const TMapMatrix& eff = secondary ? m.GridEfficiency2 : m.GridEfficiency;
  const WorkDivisors divisors = TableWorkDivisors(m, relativized);
  const int nb = std::min<int>(m.NumBetaLines, MaxPoints);
  for (int i = 1; i <= LineCount(m); ++i) {
    const double speed = m.SpeedValues[i];
    for (int j = 1; j <= nb; ++j) {
      // Kept in double so that the torque is divided from the unrounded work: work 2 at speed 0.5
      // gives 4. A speed of 0 gives torque 0 instead of a division by zero.
      const double work = TableSpecificWork(m, pr[i][j], eff[i][j], relativized, false, divisors);
      (*out.Work)[i][j] = static_cast<float>(work);
      (*out.IsentropicWork)[i][j] =
          static_cast<float>(TableSpecificWork(m, pr[i][j], eff[i][j], relativized, true, divisors));
      (*out.Torque)[i][j] = static_cast<float>(speed != 0 ? work / speed : 0.0);
    }
  }
}

}  // namespace cambrel
