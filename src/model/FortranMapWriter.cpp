/*
 * Turns the grid of a map into FORTRAN source lines. The speed lines are first divided into
 * blocks, and this one division sets the sizes of the part arrays, the EQUIVALENCE offsets and the
 * DATA statements, so these agree. The limit-line check comes before the writing, because it
 * stores the intersection that is then printed among the constants. The text is built in a
 * separate list and reaches the caller's lines only when complete.
 */
#include "model/FortranMapWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "model/NumberFormat.h"
#include "model/Prompts.h"

namespace cambrel {

namespace {

// printf's "%<width>.<precision>g", always with "." whatever the locale.
std::string FormatG(int width, int precision, double x) {
  char buffer[64];
  // 0.123456 at width 10 and precision 5 becomes 0.12346 after three blanks; a text longer than
  // the width is kept whole.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, precision);
  std::string text(buffer, result.ptr);
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

// printf's "%<width>d".
std::string FormatD(int width, int value) {
  std::string text = std::to_string(value);
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

std::string G5(double x) { return FormatG(10, 5, x); }

// A DATA block holds whole speed lines first..last.
struct FortranBlock {
  int first = 0;
  int last = 0;
};

// Splits the speed lines into DATA blocks. A block takes lines while its
// counter of continuation lines allows; nbLines is the number of
// continuation lines that one speed line needs.
std::vector<FortranBlock> FortranBlocks(int ns, int nbLines) {
  std::vector<FortranBlock> blocks;
  int n = 1;
  int p = 0;
  int first = 1;
  for (int i = 1; i <= ns; ++i) {
    const bool ends = i == ns || n + p > 12;
    n += nbLines - 1;
    p = nbLines;
    if (ends) {
      blocks.push_back({first, i});
      first = i + 1;
      n = 1;
    }
  }
  return blocks;
}

// Continuation lines of at most five numbers, each followed by "," except the
// last, which is followed by `end`.
void WriteFortranValueLines(std::vector<std::string>& lines, const std::vector<std::string>& values,
                            const char* end) {
  std::string line = "     $";
  int onLine = 0;
  for (std::size_t v = 0; v < values.size(); ++v) {
    line += values[v];
    line += v + 1 == values.size() ? end : ",";
    // A full line goes out here only if more numbers follow, so the closing text stays with the
    // last number: 7 values give lines of 5 and 2.
    if (++onLine == 5 && v + 1 < values.size()) {
      lines.push_back(line);
      line = "     $";
      onLine = 0;
    }
  }
  if (onLine > 0) lines.push_back(line);
}

}  // namespace

std::string FortranLimitLinesProblem(const BetaParabolas& p) {
  if (p.a0 != 0.0 || p.a1 != 0.0) return "Error:\rPW tables use straight beta lines\rYou have used parabolas.";
  if (std::fabs(p.b1 - p.b0) < 1e-30) return "Error:\rYour beta lines are parallel\rThis is not allowed";
  return {};
}

int FortranDataBlockCount(int speedLines, int betaLines) {
  // Five numbers fit on a line, so the division rounds up: 21 beta lines need 5 lines.
  return static_cast<int>(FortranBlocks(speedLines, (betaLines + 4) / 5).size());
}

bool CheckFortranLimitLines(MapModel& m, Prompter& prompts) {
  const BetaParabolas& p = m.BetaLineParabola;
  const std::string problem = FortranLimitLinesProblem(p);
  if (!problem.empty()) {
    prompts.Message(problem);
    return false;
  }
  // Setting b0*x + c0 equal to b1*x + c1 gives the flow x; the check above keeps the divisor off
  // zero. With b0 = 1, c0 = 1, b1 = 3 and c1 = 0 the lines meet at flow 0.5 and pressure ratio
  // 1.5.
  m.BetaIntersectionFlow = (p.c0 - p.c1) / (p.b1 - p.b0);
  m.BetaIntersectionPressureRatio = p.b0 * m.BetaIntersectionFlow + p.c0;
  return true;
}

WriteFault FortranTablesFault(const MapModel& m) {
  // The counts are clamped to the array limits, so the scan stays within them.
  const int ns = std::clamp<int>(m.NumSpeedLines, 0, MaxLines), nb = std::clamp<int>(m.NumBetaLines, 0, MaxPoints);
  for (int i = 1; i <= ns; ++i) {
    if (!std::isfinite(m.SpeedValues[i])) return UnwritableFault(m.SpeedValues[i], "Speed", i, 0);
    for (int k = 1; k <= nb; ++k) {
      if (!std::isfinite(m.GridMassFlow[i][k])) return UnwritableFault(m.GridMassFlow[i][k], "Mass Flow", i, k);
      // Tested before the work, so a node without an efficiency is named by that and not by its
      // work.
      if (IsMissingEfficiency(m.GridEfficiency[i][k])) return UnwritableFault(m.GridEfficiency[i][k], "Efficiency", i, k);
      if (!std::isfinite(m.GridSpecificWork[i][k])) {
        WriteFault fault{"Efficiency", i, k};
        fault.Reason = "with its pressure ratio it gives a specific work beyond single precision";
        return fault;
      }
    }
  }
  return {};
}

bool WriteFortranMap(const MapModel& m, bool relativizedOutput, std::vector<std::string>& lines, double b0, double b1,
                     double flowStar, double prStar) {
  const int ns = m.NumSpeedLines;
  const int nb = m.NumBetaLines;
  // The slopes divide by nb - 1 and the constants read speed line ns - 1, so two of each are the
  // least.
  if (ns < 2 || ns > MaxLines || nb < 2 || nb > MaxPoints) return false;
  const std::vector<FortranBlock> blocks = FortranBlocks(ns, (nb + 4) / 5);
  if (static_cast<int>(blocks.size()) > FortranMaxDataBlocks) return false;
  for (int i = 1; i <= ns; ++i) {
    if (!std::isfinite(m.SpeedValues[i])) return false;
    for (int k = 1; k <= nb; ++k)
      if (!std::isfinite(m.GridMassFlow[i][k]) || !std::isfinite(m.GridSpecificWork[i][k])) return false;
  }

  std::vector<int> count, start;
  for (const FortranBlock& block : blocks) {
    // Each block starts where the one before ends: counts 80, 80 and 40 give starts 1, 81 and 161.
    start.push_back(count.empty() ? 1 : start.back() + count.back());
    count.push_back(nb * (block.last - block.first + 1));
  }
  const int nbBlocks = static_cast<int>(blocks.size());

  std::vector<std::string> out;
  out.push_back("C");
  out.push_back("C     " + m.MapTitle);
  out.push_back("C");
  // The two extra elements hold the line count and the zero written ahead of the speeds and the
  // slopes.
  out.push_back("      DIMENSION  XZN(" + FormatD(2, ns + 2) + "),  YEM(" + FormatD(3, nb + 2) + "),  ZWA(" +
                FormatD(3, ns * nb) + "),  ZDT(" + FormatD(3, ns * nb) + ")");
  for (const char* name : {"ZWA", "ZDT"}) {
    std::string line = "     $";
    for (int b = 0; b < nbBlocks; ++b)
      line += std::string(",  ") + name + FormatD(1, b + 1) + "(" + FormatD(3, count[b]) + ")";
    out.push_back(line);
  }
  for (const char* name : {"ZWA", "ZDT"}) {
    out.push_back(std::string("      EQUIVALENCE (  ") + name + " (  1),  " + name + "1(1) )");
    for (int b = 1; b < nbBlocks; ++b)
      out.push_back(std::string("     $,           (  ") + name + " (" + FormatD(3, start[b]) + "),  " + name +
                    FormatD(1, b + 1) + "(1) )");
  }
  out.push_back("C");
  out.push_back("C     ***** START OF MAP INPUT *****");

  out.push_back("C");
  out.push_back("      DATA XZN /");
  std::vector<std::string> values = {G5(ns), G5(0.0)};
  for (int i = 1; i <= ns; ++i) values.push_back(G5(ShortestDecimal(m.SpeedValues[i])));
  WriteFortranValueLines(out, values, "/");

  out.push_back("C");
  out.push_back("      DATA YEM /");
  values = {G5(nb), G5(0.0)};
  // The slopes go in even steps from b0 to b1: 1 to 3 over 5 beta lines gives 1, 1.5, 2, 2.5 and
  // 3.
  for (int k = 1; k <= nb; ++k) values.push_back(G5(b0 + (k - 1) / static_cast<double>(nb - 1) * (b1 - b0)));
  WriteFortranValueLines(out, values, "/");

  // One flow, the first node of the last speed line, sets the digits for the whole flow table: 4
  // from 10 upwards, otherwise 7.
  const int flowDigits = m.GridMassFlow[ns][1] >= 10 ? 4 : 7;
  auto writeBlocks = [&](const char* name, auto valueAt, int digits) {
    for (int b = 0; b < nbBlocks; ++b) {
      out.push_back("C");
      out.push_back(std::string("      DATA ") + name + FormatD(1, b + 1) + " /");
      for (int i = blocks[b].first; i <= blocks[b].last; ++i) {
        std::vector<std::string> row;
        for (int k = 1; k <= nb; ++k) row.push_back(FormatG(10, digits, valueAt(i, k)));
        // A comma carries the statement on to the next speed line; the slash after the block's
        // last line closes it.
        WriteFortranValueLines(out, row, i == blocks[b].last ? "/" : ",");
      }
    }
  };
  writeBlocks("ZWA", [&](int i, int k) { return ShortestDecimal(m.GridMassFlow[i][k]); }, flowDigits);
  // Temperature-rise ratio: specific work over cp of air (J/(kg K)); the work
  // of a relativized grid is relative to RefWork.
  const double workScale = relativizedOutput ? m.RefWork : 1.0;
  writeBlocks("ZDT", [&](int i, int k) { return m.GridSpecificWork[i][k] * workScale / 1004.5; }, 7);

  out.push_back("C");
  out.push_back("C     ***** END OF MAP INPUT *****");
  out.push_back("C");
  const double top = m.SpeedValues[ns], below = m.SpeedValues[ns - 1];
  // The third number is the step between the last two speed lines: 1.0 and 0.95 give 0.05.
  out.push_back("      DATA ZNMX, ZN1, DN / " + G5(top) + "," + G5(below) + "," + G5(top - below) + " /");
  out.push_back("      DATA NDEG, TOL     / 1, 0.0 /");
  out.push_back("C");
  out.push_back("C     COMPRESSOR MAP CONSTANTS");
  out.push_back("C");
  out.push_back("      DIMENSION CC(20), RCC(20)");
  out.push_back("C");
  // The comma after the flow separates it from the next constant on the
  // continuation line; FORTRAN ignores the blanks between them.
  out.push_back("      DATA CC  / 5*0.0, 2*1.0, 2*0.0," + G5(prStar) + "," + G5(flowStar) + ",");
  out.push_back("     $  0.2857, 8*0.0 /");
  out.push_back("C");
  out.push_back("      DATA RCC  / ***   please  fill in   ***  /");

  lines.insert(lines.end(), out.begin(), out.end());
  return true;
}

FortranTablesResult FortranTablesText(MapModel& m, Prompter& prompts, std::vector<std::string>& lines) {
  lines.clear();
  if (!CheckFortranLimitLines(m, prompts)) {
    lines.push_back("Error");
    return FortranTablesResult::Error;
  }
  const BetaParabolas& p = m.BetaLineParabola;
  // The list is still empty here and a refused grid leaves it so, which is what NotWritten
  // promises.
  if (!WriteFortranMap(m, m.RelativizedOutput, lines, p.b0, p.b1, m.BetaIntersectionFlow,
                       m.BetaIntersectionPressureRatio))
    return FortranTablesResult::NotWritten;
  return FortranTablesResult::Written;
}

}  // namespace cambrel
