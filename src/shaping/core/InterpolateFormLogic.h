#pragma once
// What the interpolation dialog does to the map: its list of the speed lines,
// the addition and deletion of interpolated lines, and the close step that
// puts the measured lines back into speed order. Plain functions over the
// model and the list, which stands for the dialog's list box.

#include <string>
#include <vector>

#include "model/MapModel.h"

namespace cambrel {

class Prompter;

// One entry of the list: a line's speed value exactly as the model holds it
// (the duplicate test, the order and the deletion go by it, not by the five
// digits shown) and whether the line was interpolated.
struct SpeedListEntry {
  float Speed = 0;
  bool Interpolated = false;
};
using SpeedList = std::vector<SpeedListEntry>;

// The entry as shown: 5 significant digits, "+" in front of an interpolated
// line ("+0.85", "1.2346E05").
std::string SpeedEntryText(const SpeedListEntry& entry, char separator);
// "total number of speed lines = " and the number of entries.
std::string SpeedLineCountText(const SpeedList& list);

// Lines 1..NumSpeedLines in their order, marked by SpeedLineInterpolated.
SpeedList SpeedListOf(const MapModel& m);

// The list in ascending order of speed (entries of equal speed keep their
// order); SpeedLineInterpolated of lines 1..entries := the marks. Flags above
// the entries keep their values.
void RefreshSpeedList(MapModel& m, SpeedList& list);

// Adds an interpolated line at the speed typed in `text`: refused with a
// message when the text is no number, the speed is not above 0 or within 1e-5
// of a listed one (the list is then sorted), 58 lines exist already, fewer
// than two lines exist, or the grid line would get an impossible value or
// leave its neighbours (the message names the line and the value; see
// InsertInterpolatedGridLine). With the smoothed grid the grid line is built
// and inserted at its place; in every case the line's one-point measured line is
// appended after the last measured line, and the list gets the entry and is
// sorted. True when the line was added.
bool AddInterpolatedLine(MapModel& m, SpeedList& list, const std::string& text, Prompter& prompts);

// Deletes the line of entry `selected` (0-based; -1 when none is selected).
// Only interpolated lines can be deleted. The line's grid line (with the
// smoothed grid) and its one-point measured line are found by the entry's
// speed within 1e-5; unless both are found ("Error") nothing changes. The
// list is sorted afterwards. True when the line was deleted.
bool DeleteInterpolatedLine(MapModel& m, SpeedList& list, int selected, Prompter& prompts);

// The close step: the measured lines put back into speed order (measured line
// i and grid line i then share their speed value), their Mach numbers from
// their flows, and the surge line to be checked again when any line is
// interpolated; under the guard, which has what derives from the lines
// follow them. When the measured data cannot be put in order the user is
// told, nothing changes and the result is false: the dialog stays open.
bool CloseSpeedLineInterpolation(MapModel& m, Prompter& prompts);

}  // namespace cambrel
