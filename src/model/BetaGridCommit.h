#pragma once
// What closing the grid window does to the map: the beta values are stored
// and the smoothed grid is built, or rebuilt from the smooth lines as they
// were when the window opened.

#include <cstdint>
#include <functional>

#include "model/MapModel.h"
#include "model/Prompts.h"

namespace cambrel {

// The smoothed grid's flow, efficiency, specific work and pressure ratio and
// the interpolated flags, taken when the window opens with smooth data, and
// the limit lines the grid lies on.
struct SmoothGridCopy {
  TMapMatrix SaveSmoothMass{}, saveSmoothEff{}, saveSmoothdH{}, saveSmoothPress{};
  std::uint8_t SaveSmoothPoints = 0;  // beta lines of the copies
  True_or_false SaveInterpolated_Line{};
  BetaParabolas SaveLimits{};
};
void SaveSmoothArrays(const MapModel& m, SmoothGridCopy& copy);

// While it lives, every speed line is a measured line made of the copied
// smooth line (none flagged interpolated). The measured data, their point
// betas and the interpolated flags of the copy come back however the scope is
// left.
class SmoothLinesAsMeasured {
 public:
  SmoothLinesAsMeasured(MapModel& m, const SmoothGridCopy& copy);
  ~SmoothLinesAsMeasured();
  SmoothLinesAsMeasured(const SmoothLinesAsMeasured&) = delete;
  SmoothLinesAsMeasured& operator=(const SmoothLinesAsMeasured&) = delete;

 private:
  MapModel& m_;
  const SmoothGridCopy& copy_;
  NumberofPoints SaveMeasrdPoints{};
  TMapMatrix SaveMeasrdMass{}, saveMeasrdEff{}, saveMeasrddH{}, saveMeasrdPress{}, saveMeasrdBeta{};
};

enum class BetaGridClose {
  KeepOpen,     // more than 30 beta lines and the user did not ignore it
  Built,        // the grid exists
  BuildFailed,  // the grid could not be built, or not read again once saved: the map as it was found
  Refused,      // the grid would make a possible value impossible: the map as it was found
};

inline constexpr const char* GridRefusal = "The grid cannot be built on these beta lines.";

inline constexpr int CyclanBetaLineLimit = 30;

// Every road that builds a grid: `build` builds it from the map as it is now
// (true when built; a failure shows its own message) and the result is held,
// with the map back as it was before `build` ran, bit for bit, where
// - the build fails (BuildFailed),
// - a possible value of the map before becomes impossible (Refused, with
//   GridRefusal and the value),
// - its smooth-line file would not give the grid back (BuildFailed, with
//   GridNotReadAgainMessage).
// Built sets SmoothDataPresent and GridChanged.
BetaGridClose BuildGridUnderGuard(MapModel& m, Prompter& prompts, const std::function<bool()>& build);

// Stores betaLines beta lines and builds the grid; smooth is the copy taken at
// opening while smooth data still exist (nullptr otherwise): the grid is then
// rebuilt from those smooth lines, unless its beta lines are those it has
// (their number and limit lines): that grid is kept as it is. The build is
// held as BuildGridUnderGuard holds it, to the map as the window found it:
// on the beta lines of its grid, or the measured points without one. A grid
// refused or not built leaves that map: the grid the window found, with its
// number of beta lines and its limit lines (without a grid, the limit lines
// asked for).
BetaGridClose CommitBetaGrid(MapModel& m, Prompter& prompts, int betaLines, const SmoothGridCopy* smooth);

// What the Grid command does once its window has closed, however it closed:
// every measured point's beta between the limit lines the window left, and
// the surge line's values on every grid line.
void MeasuredBetasAndSurgeLineOnGrid(MapModel& m);

}  // namespace cambrel
