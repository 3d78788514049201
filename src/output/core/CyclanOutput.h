#pragma once
// The cycle-program command without its window: the two refusals, the
// reduction to the 30 speed lines the cycle program takes, and the one or two
// files (a fan map gives a primary and a secondary file). The output window and
// maptool both plan the output here and then write each file through
// BuildTableOutput.

#include <string>
#include <vector>

#include "model/MapModel.h"
#include "model/Prompts.h"

namespace cambrel {

inline constexpr int CyclanMaxSpeedLines = 30;

// Deselects lines of selected[1..lineCount] until at most maxLines stay
// selected: each round drops one line of the closest pair of neighbouring
// selected lines (the lowest pair on ties), the one whose other neighbour is
// closer (the upper one when equally close). The first and the last line stay.
// Returns the dropped lines in the order they were dropped.
std::vector<int> ReduceSpeedLines(const Parameter_Values& speeds, int lineCount, True_or_false& selected,
                                  int maxLines = CyclanMaxSpeedLines);

// One file of the cycle-program output.
struct CyclanFile {
  std::string Title;             // the map title, with " (Primary)" or " (Secondary)" for a fan map
  bool SecondTable = false;      // the secondary map's file
  std::string MeasuredFileName;  // name the save dialog may propose ("1stMap.map", "2ndMap.map")
};

struct CyclanPlan {
  True_or_false OutputLine{};
  std::vector<int> DroppedLines;
  std::vector<CyclanFile> Files;
};

// Steps of the command before the Reynolds dialog: for a propeller map one
// resampled file and nothing else; otherwise the refusals (highest speed above
// 1.5, no surge line; false, nothing planned), the line selection with its
// hint, and for a fan map the pair of files with its message.
bool PlanCyclanOutput(const MapModel& m, Prompter& prompter, CyclanPlan& plan);

// The values the Reynolds dialog stores when it is confirmed unchanged.
TReynoldsCorrection DefaultReynoldsCorrection();

}  // namespace cambrel
