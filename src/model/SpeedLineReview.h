#pragma once
// Matching the speed lines of a smooth-line file just read with the measured
// lines: the smooth file's interpolated lines are inserted into the measured
// data as one-point lines, and the user confirms speed values that differ.
// Plain C++.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/MapTypes.h"

namespace cambrel {

struct MapModel;
class Prompter;

// What the main window shows beside the question: two columns of speed
// values under a header.
struct SpeedReviewTable {
  std::array<std::string, 2> header;
  std::vector<std::array<std::string, 2>> rows;
};

// Shows the table (nullptr hides it).
using ReviewTableView = std::function<void(const SpeedReviewTable*)>;

// Reviews the grid's gridLineCount speed lines against the FileLineCount
// measured lines. Inserts the lines to be inserted (FileLineCount grows with
// each), and asks no question while AutoStartFile is set. Where the lines
// then pair up one to one but speeds differ beyond the tolerance, the smooth
// file's speeds are employed, as it gives them (not rounded): on Yes to
// "Employ the new ... values?", and without the question while AutoStartFile
// is set. Then grid line i must have measured line i in its place (within the
// tolerance of its speed): where one has not, the files do not belong together
// and the grid is refused with a message. The lines are paired by their
// speeds rounded (RoundSpeedValues); accepted, the grid keeps the speeds as
// the file gives them, a measured line within the tolerance keeps its own,
// and a line inserted or employed takes its grid line's: measured data and
// smooth lines read and saved again are saved with the same speeds. Returns, and leaves in LastErrorCode, 0 when the speed values are
// accepted and 1 when the user refused them or the lines do not pair up.
std::int32_t ReviewLineValues(MapModel& m, int gridLineCount, Prompter& prompts, const ReviewTableView& view);

// Speeds nearer than this, among lines whose speeds span smallest..largest,
// are one line to the review: a smooth line and a measured line are paired
// by it, and a saved line within it of another is taken for that one.
double SpeedPairingTolerance(double smallest, double largest);

// Copies every value of measured line `from` (speed, points, surge point and
// every measured matrix) onto line `to`.
void CopyMeasuredLine(MapModel& m, int from, int to);
// The same without SurgeBeta, which belongs to the grid line of that number:
// for moving measured lines while the grid lines stay where they are.
void CopyMeasuredLineData(MapModel& m, int from, int to);

// Removes the lines flagged SpeedLineInterpolated from the measured data: the
// others move to the front in their order, with their Mach numbers taken anew
// from the flows. FileLineCount and NumSpeedLines become their number.
void RemoveInterpolatedLines(MapModel& m);

}  // namespace cambrel
