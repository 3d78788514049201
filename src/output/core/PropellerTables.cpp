/*
 * Builds two text files from a propeller map, each a title block followed by a power coefficient
 * table and an efficiency table. One takes the speed lines as they are; the other first
 * interpolates the grid onto evenly spaced advance ratios and writes those rows. Both turn
 * pressure ratios into power coefficients through the same helper and collect writing faults in
 * the returned file, so a caller has to look at Fault before using the lines.
 */
#include "output/core/PropellerTables.h"

#include <algorithm>

#include "model/Numerics.h"
#include "model/Thermodynamics.h"
#include "output/core/TableBlocks.h"

namespace cambrel {

namespace {

constexpr double MinEfficiency = 0.0001;

double PowerCoefficient(const MapModel& m, double pressureRatio) {
  return WorkFromPressureRatio(m, pressureRatio, 1.0) / 0.005;
}

TableFile StartFile(const TableOutputOptions& o) {
  TableFile f;
  f.TitleLine = 0;
  f.Lines = {"99 " + o.Title, "   "};
  return f;
}

double ParabolaAt(double x, double x1, double y1, double x2, double y2, double x3, double y3) {
  double a = 0, b = 0, c = 0;
  std::uint8_t flag = 0;
  ParabolaThrough3Points(a, b, c, x1, y1, x2, y2, x3, y3, flag);
  return (a * x + b) * x + c;
}

}  // namespace

TableFile WritePropellerTables(const MapModel& m, const TableOutputOptions& o, const DecimalMarks& marks) {
  TableFile f = StartFile(o);
  const TableRows rows = SpeedLineRows(m, AllSpeedLines(m));
  const TableColumns columns = BetaColumns(m, o.SystemSeparator, marks);
  auto power = std::make_unique<TMapMatrix>();
  for (int i : rows.Index)
    for (int j = 1; j <= columns.Count; ++j)
      (*power)[i][j] = static_cast<float>(PowerCoefficient(m, m.GridPressureRatio[i][j]));
  NoteFault(f.Fault, WriteMapTable(f.Lines, false, "Power Coefficient = f(Advance Ratio)", rows, *power, columns));
  NoteFault(f.Fault, WriteMapTable(f.Lines, false, "Efficiency = f(Advance Ratio)", rows, m.GridEfficiency, columns));
  return f;
}

PropellerResampling ResamplePropellerMap(const MapModel& m) {
  PropellerResampling r;
  const int ns = std::min<int>(m.NumSpeedLines, MaxLines);
  const int nb = std::min<int>(m.NumBetaLines, MaxPoints);
  // Without a line the clamps below would get an upper bound under the lower one, which std::clamp
  // does not allow; the result then keeps its zero advance ratios.
  if (ns < 1) return r;
  // Every point of line i stands at the line's advance ratio.
  auto W = [&](int i) { return static_cast<double>(m.SpeedValues[std::clamp(i, 1, ns)]); };
  // Efficiencies enter the interpolation with a floor of 0.0001, so zero or negative grid values
  // are raised while the grid itself stays as it is.
  auto E = [&](int i, int j) { return std::max<double>(m.GridEfficiency[std::clamp(i, 1, ns)][j], MinEfficiency); };
  auto P = [&](int i, int j) { return static_cast<double>(m.GridPressureRatio[std::clamp(i, 1, ns)][j]); };
  const double first = W(1), last = W(ns);

  for (int k = 1; k <= PropellerMapRows; ++k) {
    // Row 1 falls on the first line and row 20 on the last: from 0.5 to 2.4 the step is 1.9 / 19 =
    // 0.1.
    const double J = first + (last - first) * (k - 1) / (PropellerMapRows - 1);
    r.AdvanceRatio[static_cast<std::size_t>(k)] = J;
    // Finds the first line above J and steps back one to get the lower neighbour. When no line
    // lies above, as in the last row, lo goes from ns to ns - 1 and t becomes 1, which gives the
    // last line's values.
    int lo = ns;
    for (int i = 1; i <= ns; ++i)
      if (W(i) > J) {
        lo = i;
        break;
      }
    if (lo != 1) --lo;
    const int hi = std::min(lo + 1, ns);
    const double span = W(hi) - W(lo);
    const double t = span != 0 ? (J - W(lo)) / span : 0.0;

    // Four neighbouring lines p..s, moved down until they fit.
    int p = lo;
    while (p + 3 > ns) --p;
    // With fewer than four lines p ends below 1, for example 0 for three lines, and the test on p
    // below then selects linear interpolation.
    const int q = p + 1, rr = p + 2, s = p + 3;

    for (int j = 1; j <= nb; ++j) {
      double eff;
      if (p >= 1 && t > 0 && t < 1) {
        const double e1 = ParabolaAt(J, W(p), E(p, j), W(q), E(q, j), W(rr), E(rr, j));
        const double e2 = ParabolaAt(J, W(q), E(q, j), W(rr), E(rr, j), W(s), E(s, j));
        eff = J < W(q) ? e1 : (J > W(rr) ? e2 : (e1 + e2) / 2.0);
      } else {
        eff = E(lo, j) + (E(hi, j) - E(lo, j)) * t;
      }
      (*r.Efficiency)[static_cast<std::size_t>(k)][j] = static_cast<float>(eff);
      // The pressure ratio is interpolated and then converted; interpolating converted
      // coefficients would give other values, as the conversion is not linear.
      const double c = P(lo, j) + (P(hi, j) - P(lo, j)) * t;
      (*r.PowerCoefficient)[static_cast<std::size_t>(k)][j] = static_cast<float>(PowerCoefficient(m, c));
    }
  }
  return r;
}

TableFile WritePropellerCyclanMap(const MapModel& m, const TableOutputOptions& o) {
  const PropellerResampling r = ResamplePropellerMap(m);
  TableFile f = StartFile(o);
  TableRows rows;
  for (int k = 1; k <= PropellerMapRows; ++k) {
    rows.Index.push_back(k);
    rows.Values.push_back(r.AdvanceRatio[static_cast<std::size_t>(k)]);
  }
  const TableColumns columns = BetaColumns(m, o.SystemSeparator, WriterDecimalMarks(o.Choice, true));
  NoteFault(f.Fault, WriteMapTable(f.Lines, false, "Efficiency = f(Advance Ratio)", rows, *r.Efficiency, columns));
  NoteFault(f.Fault, WriteMapTable(f.Lines, false, "Power Coefficient = f(Advance Ratio)", rows, *r.PowerCoefficient, columns));
  return f;
}

}  // namespace cambrel
