/*
 * Decides which speed lines and files go into the output for the cycle program, without writing
 * anything. PlanCyclanOutput resets the plan, selects every line, checks the map and tells the
 * user through the prompter; a refusal returns false with no files planned. Maps with too many
 * lines then pass through ReduceSpeedLines, which clears entries in the plan's own selection.
 */
#include "output/core/CyclanOutput.h"

#include <algorithm>
#include <string>

namespace cambrel {

namespace {

// Stands for the gap on a side without a neighbour, so it must exceed every real speed gap.
constexpr double Far = 1e30;

int NextSelectedAbove(const True_or_false& selected, int line, int lineCount) {
  for (int k = line + 1; k <= lineCount; ++k)
    if (selected[k]) return k;
  return lineCount;
}

int NextSelectedBelow(const True_or_false& selected, int line) {
  for (int k = line - 1; k >= 1; --k)
    if (selected[k]) return k;
  return 1;
}

}  // namespace

std::vector<int> ReduceSpeedLines(const Parameter_Values& speeds, int lineCount, True_or_false& selected,
                                  int maxLines) {
  lineCount = std::clamp(lineCount, 0, MaxLines);
  std::vector<int> dropped;
  int count = static_cast<int>(std::count(selected.begin() + 1, selected.begin() + 1 + lineCount, true));
  while (count > maxLines) {
    double gap = Far;
    int lo = 1, hi = 1;
    for (int i = 1; i <= lineCount - 1; ++i) {
      const int j = NextSelectedAbove(selected, i, lineCount);
      const double d = static_cast<double>(speeds[j]) - speeds[i];
      // The strict comparison keeps the lowest pair on ties.
      if (selected[i] && d < gap) {
        gap = d;
        lo = i;
        hi = j;
      }
    }
    // An end line gets Far as its outer gap, so its inner partner is dropped instead. Once only
    // the two end lines remain, the check below stops the loop, even if maxLines is under 2.
    const double below = lo == 1 ? Far : static_cast<double>(speeds[lo]) - speeds[NextSelectedBelow(selected, lo)];
    const double above =
        hi == lineCount ? Far : static_cast<double>(speeds[NextSelectedAbove(selected, hi, lineCount)]) - speeds[hi];
    const int drop = below < above ? lo : hi;
    // Only when the loop found no pair at all (a broken selection) would this
    // hit an end line; stop rather than drop it.
    if (drop == 1 || drop == lineCount || !selected[drop]) break;
    selected[drop] = false;
    dropped.push_back(drop);
    --count;
  }
  return dropped;
}

bool PlanCyclanOutput(const MapModel& m, Prompter& prompter, CyclanPlan& plan) {
  plan = CyclanPlan{};
  const int lineCount = std::min<int>(m.NumSpeedLines, MaxLines);
  for (int i = 1; i <= lineCount; ++i) plan.OutputLine[i] = true;

  if (m.PropellerMap) {
    plan.Files.push_back({m.MapTitle, false, m.MeasuredFileName});
    return true;
  }
  // Only the last line is tested, which relies on speeds rising with the line number; exactly 1.5
  // passes.
  if (m.SpeedValues[lineCount] > 1.5f) {
    prompter.Message(
        "Cyclan uses maps with relative speed.\rScale your speed values such that the highest\rspeed value is lower "
        "that 1.5");
    return false;
  }
  if (!m.SurgeLineGiven) {
    prompter.Message(
        "Cyclan needs maps with surge line.\rThis map, however, has no surge line information.\rEdit your measured "
        "data and mark the surge points.");
    return false;
  }
  if (lineCount > CyclanMaxSpeedLines) {
    prompter.Message("Hint: Cyclan allows only for a maximum of " + std::to_string(CyclanMaxSpeedLines) +
                     " speed lines.\rTherefore, " + std::to_string(lineCount - CyclanMaxSpeedLines) +
                     " carefully selected speed lines are not included in the Cyclan table output.");
    plan.DroppedLines = ReduceSpeedLines(m.SpeedValues, lineCount, plan.OutputLine);
  }
  if (m.SecondaryDataPresent) {
    prompter.Message(
        "Two files will be created. The first file contains the primary\rmap and the second file contains the "
        "secondary map.\rSelect reasonable names for the files.");
    plan.Files.push_back({m.MapTitle + " (Primary)", false, "1stMap.map"});
    plan.Files.push_back({m.MapTitle + " (Secondary)", true, "2ndMap.map"});
  } else {
    plan.Files.push_back({m.MapTitle, false, m.MeasuredFileName});
  }
  return true;
}

TReynoldsCorrection DefaultReynoldsCorrection() { return {0.1, 0.95, 1.0, 1.0}; }

}  // namespace cambrel
