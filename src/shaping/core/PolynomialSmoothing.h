#pragma once
// Smoothing of one grid speed line by a minimax polynomial in beta, shared by
// the mass-flow, efficiency and secondary-map windows. The fit work area of the
// model (FitX, FitY, FitCoefficients, FitOrder) is one for all three windows;
// FitUndoLine and FitUndoRows hold the one-level undo of the last smoothing.

#include <cstdint>
#include <optional>
#include <string>

#include "model/MapModel.h"
#include "model/MapValueGuard.h"
#include "model/SmoothPointValue.h"

namespace cambrel {

// The fit work area holds NB + 2 points in 1..60: a line of more beta lines
// cannot be smoothed (the fit fails with status 3).
inline constexpr int MaxFitBetaLines = 58;

// The order box's range for a grid of nb beta lines: the fit needs at least
// order + 2 points, and the NB + 2 points should keep a margin above that.
inline constexpr int MinimumFitOrder = 3;
int MaximumFitOrder(int nb);

// Fills the fit work area for the NB values q[1..NB] of a line: the abscissae
// are the beta values with one beta step added outside 0 and 1, the ordinates
// the values with the line continued straight by one step at either end.
// FitCoefficients are cleared.
void SetUpFit(MapModel& m, const DoubleArray61& q, int order);

// The ordinate of point j of `line` for `quantity` (torque: specific work / N).
double SmoothedValue(const MapModel& m, std::uint8_t line, int j, SmoothedQuantity quantity);

enum class SmoothingStatus {
  Done,
  FitFailed,       // no polynomial: the line is unchanged, LastErrorCode holds the fit's status
  ApplyFailed,     // a value or dependent came out unusable: the line is unchanged
  Refused,         // a possible value would become impossible: the map is as it was
};

// Smooths `line` of `quantity` with a polynomial of `order`: keeps the line's
// rows for Undo, sets up and runs the fit (status into LastErrorCode), then
// computes every point's new value and dependents and commits them together.
// A fitted value of exactly 0 is not stored (the point keeps its value), yet
// its dependents are recomputed. A smoothing that would make a possible value
// of the map impossible, or of an efficiency (or its work or torque) on a line
// where an efficiency is missing, is refused (`refusal`, when given, names
// the value). Refused, or with values that come out unusable, it leaves the
// undo of the last smoothing as it was; a failed fit leaves the line's rows
// as the undo.
SmoothingStatus SmoothSpeedLine(MapModel& m, std::uint8_t line, SmoothedQuantity quantity, int order,
                                std::optional<ValueRefusal>* refusal = nullptr);

// Whether the smoothing or a drop of `quantity` at point j would compute with
// (or fill in) an efficiency that is missing, and the refusal that names it
// (Before and After the missing mark).
bool MissingEfficiencyOf(const MapModel& m, std::uint8_t line, int j, SmoothedQuantity quantity);
std::optional<ValueRefusal> MissingEfficiencyRefusal(const MapModel& m, std::uint8_t line, int j,
                                                     SmoothedQuantity quantity);

// The smoothing windows' message for a refused smoothing of `order`.
std::string SmoothingRefusalText(int order, const ValueRefusal& r, const MapModel& m);

// Puts the line back as it was before the last smoothing of `line`: the
// quantity and its dependents, bit for bit (nothing when the last smoothing
// was of another line). For the efficiency views the caller also copies the
// restored efficiencies into its saved row. An undo that would make a
// possible value impossible (the line changed since in another quantity) is
// refused, the map as it was.
std::optional<ValueRefusal> UndoSmoothing(MapModel& m, std::uint8_t line, SmoothedQuantity quantity);

// The stored value of point j's quantity, as a drop measures its move from
// it: the torque as stored, every other quantity as SmoothedValue.
double PointValue(const MapModel& m, std::uint8_t line, int j, SmoothedQuantity quantity);

// The mass-flow window's failure message for a fit of `order`.
std::string NoPolynomialMessage(int order);

// Which smoothing commands are available. Smooth is the button and its menu
// entry; the order box is the spin edit together with the smoothing menu.
struct SmoothingAvailability {
  bool SmoothButton = false;
  bool SmoothMenuItem = false;
  bool OrderBox = false;
  bool Undo = false;
};

enum class SmoothingEvent {
  WindowActivated,
  ZoomModeEntered,
  WorkingModeEntered,
  SmoothingStarted,
  SmoothingCompleted,
  Undone,
  OrderChanged,
  LineChanged,  // workingMode tells the mode the window is in
  QuantityChanged,
  Drop,
};

void ApplySmoothingEvent(SmoothingAvailability& a, SmoothingEvent e, bool workingMode = false);

}  // namespace cambrel
