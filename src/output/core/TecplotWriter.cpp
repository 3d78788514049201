/*
 * Formats a map as the text lines of a Tecplot file. Both public writers pass through WriteZones,
 * which appends the grid zone, the surge line zone, the mask polygon, the speed labels and the
 * title in that order. They differ in the efficiencies, pressure ratios and title suffixes they
 * hand over, while speeds, beta values and mass flows are read from the map in both cases. Numbers
 * go through TecplotExponent, apart from the speed labels, which use TecplotFixed, and the integer
 * counts.
 */
#include "output/core/TecplotWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "model/NumberFormat.h"

namespace cambrel {

namespace {

constexpr char Q = '"';

// Non-finite values are written as words; Tecplot refuses them, which tells
// the user more than a made-up number would.
std::string NonFinite(double x) { return std::isnan(x) ? "NAN" : (x > 0 ? "INF" : "-INF"); }

// A value held as float, as the file gives it: its shortest decimal.
double F(float value) { return ShortestDecimal(value); }

// One data line, its numbers parted by single blanks with none at the end.
std::string Points(std::initializer_list<double> values) {
  std::string line;
  for (double v : values) {
    if (!line.empty()) line.push_back(' ');
    line += TecplotExponent(v);
  }
  return line;
}

// The grid, the surge line and the labels of one map; eff and pr choose the
// primary or the secondary matrices.
void WriteZones(const MapModel& m, const std::string& title, const std::string& firstSuffix,
                const std::string& lastSuffix, const TMapMatrix& eff, const TMapMatrix& pr,
                const Parameter_Values& surgeEff, const Parameter_Values& surgePr, std::vector<std::string>& lines) {
  const int ns = std::min<int>(m.NumSpeedLines, MaxLines);
  const int nb = std::min<int>(m.NumBetaLines, MaxPoints);
  lines.push_back("TITLE     = " + std::string(1, Q) + title + firstSuffix + Q);
  lines.push_back("VARIABLES = \"NRT\" \"BETA\" \"WRT/P\" \"ETA\" \"P2/P1\"");
  lines.push_back("ZONE T=\"COMPRESSOR MAP DATA\"");
  lines.push_back(" I=" + std::to_string(nb) + ", J=" + std::to_string(ns) + ", K=1,F=POINT");
  for (int i = 1; i <= ns; ++i)
    for (int j = 1; j <= nb; ++j)
      lines.push_back(Points({F(m.SpeedValues[i]), F(m.BetaValues[j]), F(m.GridMassFlow[i][j]), F(eff[i][j]), F(pr[i][j])}));

  lines.push_back("ZONE T=\"SURGE LINE DATA\"");
  lines.push_back(" I=" + std::to_string(ns) + ", J=1, K=1,F=POINT");
  for (int i = 1; i <= ns; ++i) lines.push_back(Points({1.111111, 1.111111, F(m.SurgeFlow[i]), F(surgeEff[i]), F(surgePr[i])}));

  lines.push_back("GEOMETRY T=LINE, CS=GRID,X=0.0, Y=0.0, C=WHITE, FC=WHITE, S=LOCAL");
  lines.push_back("1");
  // The polygon's point count must match the lines that follow: two on the left edge, one per
  // speed line and three closing corners. With 10 speed lines that is 15.
  lines.push_back(std::to_string(ns + 5));
  lines.push_back(Points({0.0, 1.0}));
  lines.push_back(Points({0.0, F(surgePr[1])}));
  for (int i = 1; i <= ns; ++i) lines.push_back(Points({F(m.SurgeFlow[i]), F(surgePr[i])}));
  // The corners lie ten times beyond the last surge point. A flow of 30 at pressure ratio 4 gives
  // (300, 4), (300, 40) and (0, 40).
  const double lastFlow = 10.0 * F(m.SurgeFlow[ns]);
  const double lastPr = F(surgePr[ns]);
  lines.push_back(Points({lastFlow, lastPr}));
  lines.push_back(Points({lastFlow, 10.0 * lastPr}));
  lines.push_back(Points({0.0, 10.0 * lastPr}));

  // Each label stands at the line's point on the first beta line, in grid coordinates, so it moves
  // with the curve when the plot is zoomed.
  for (int i = 1; i <= ns; ++i)
    lines.push_back("TEXT T=" + std::string(1, Q) + TecplotFixed(F(m.SpeedValues[i])) + Q + ", CS=GRID, X=" +
                    TecplotExponent(F(m.GridMassFlow[i][1])) + ", Y=" + TecplotExponent(F(pr[i][1])) + ", " +
                    "S=LOCAL, AN=MIDLEFT, BX=FILLED, BXO=WHITE, BXM=0., HU=FRAME, H=1.5, A=-90, F=HELV");
  lines.push_back("TEXT T=" + std::string(1, Q) + title + lastSuffix + Q +
                  ", CS=FRAME, X=92.0, y=90.0, S=LOCAL, AN=MIDRIGHT, BX=NOBOX, BXM=0., HU=FRAME, H=2.0, F=HELV");
}

}  // namespace

std::string TecplotExponent(double x) {
  if (!std::isfinite(x)) return NonFinite(x);
  if (x == 0) x = 0;  // no "-0.000000E+000"
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 6);
  if (ec != std::errc()) return "0.000000E+000";
  std::string s(buf, end);  // "-1.234560e-05"
  const std::size_t e = s.find('e');
  // to_chars writes at least two exponent digits, so the exponent is read back and padded to
  // three: "e-05" gives -5 and then "E-005".
  const int exponent = std::atoi(s.c_str() + e + 1);
  std::string digits = std::to_string(std::abs(exponent));
  while (digits.size() < 3) digits.insert(digits.begin(), '0');
  return s.substr(0, e) + "E" + (exponent < 0 ? "-" : "+") + digits;
}

std::string TecplotFixed(double x) {
  if (!std::isfinite(x)) return NonFinite(x);
  // Room for the longest double in fixed form: a sign, 309 digits, the point and 3 decimals.
  char buf[400];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, 3);
  if (ec != std::errc()) return "0.000";
  // A small negative value such as -0.0004 rounds to "-0.000" here.
  return WithoutSignOfZero(std::string(buf, end));
}

void WriteTecplotMap(const MapModel& m, const std::string& title, const std::string& suffix,
                     std::vector<std::string>& lines) {
  WriteZones(m, title, suffix, "", m.GridEfficiency, m.GridPressureRatio, m.SurgeEfficiency, m.SurgePressureRatio,
             lines);
}

void WriteTecplotSecondaryMap(const MapModel& m, const std::string& title, std::vector<std::string>& lines) {
  const std::string suffix = " - Secondary Map";
  WriteZones(m, title, suffix, suffix, m.GridEfficiency2, m.GridPressureRatio2, m.SurgeEfficiency2,
             m.SurgePressureRatio2, lines);
}

}  // namespace cambrel
