#pragma once
// What the data editor and the bitmap digitizer share: the word a window uses
// for a speed line, the number text of their cells, the dialog that asks for
// the value of a line, and how the points typed or read for one line are
// stored in the measured map. Plain C++, no widgets.

#include <optional>
#include <string>
#include <vector>

#include "model/MapModel.h"

namespace cambrel {

class Prompter;

// Compressor and fan maps have speed lines; a propeller map has lines of
// constant advance ratio (AdvanceRatioLines) or of constant pitch.
enum class LineWord { Speed, AdvanceRatio, Pitch };

LineWord LineWordOf(const MapModel& m);
// "Speed", "Advance Ratio", "Pitch".
std::string LineWordText(LineWord word);

// A number in a cell or an input box: at most 5 significant digits, exponent
// form only where needed (with at least two exponent digits), the given
// decimal separator.
std::string EditorNumberText(double value, char separator);

// Asks for the value of line `line` (1..60) with an input box of the given
// caption until the user gives a usable one or cancels; the value goes into
// SpeedValues[line]. The box starts with the line's value when the line exists
// (line <= NumSpeedLines). A text that is no number is answered with the
// separator hint and asked again; 0 is refused and asked again (and stays
// stored until a usable value replaces it); a negative value of a propeller
// map is refused and its magnitude stored. "." and "," are both read as the
// decimal separator.
void InputLineValue(MapModel& m, Prompter& prompts, const std::string& caption, int line, bool& cancelled);

// One point of a line as the user typed or read it. A value left empty
// (nullopt) keeps what the map holds for that point: the window passes it for
// a cell that still shows the stored value, so that a line shown and stored
// again does not lose the digits the cell does not show.
struct EnteredPoint {
  bool Surge = false;
  std::optional<double> PressureRatio;  // propeller: power coefficient
  std::optional<double> MassFlow;       // propeller: advance ratio
  std::optional<double> Efficiency;
  std::optional<double> PressureRatio2;
  std::optional<double> Efficiency2;
  std::optional<double> BypassRatio;
};

// Stores `points` as the points 1..n of measured line `line` (1..60; at most
// 60 points are taken). No points: only the point count becomes 0; the surge
// point and the interpolation flag stay. Otherwise the values given replace the
// stored ones, every Mach number follows its flow, the last point marked as
// surge becomes the surge point (none marked: no surge point) and the line is a
// measured line from then on. bypassColumn: the points carry bypass ratios, and
// a stored bypass ratio above 0 sets BypassRatioGiven; without the column
// BypassRatioGiven is cleared.
void StoreMeasuredLine(MapModel& m, int line, const std::vector<EnteredPoint>& points, bool bypassColumn);

}  // namespace cambrel
