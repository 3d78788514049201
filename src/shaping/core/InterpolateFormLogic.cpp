#include "shaping/core/InterpolateFormLogic.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/MeasuredDataPreparation.h"
#include "model/NumberFormat.h"
#include "model/NumberText.h"
#include "model/Numerics.h"
#include "model/MapValueGuard.h"
#include "model/Prompts.h"
#include "model/SpeedLineReview.h"
#include "model/Thermodynamics.h"
#include "shaping/core/InterpolatedSpeedLines.h"

namespace cambrel {

namespace {

// Speed values closer than this are the same line.
constexpr double SameSpeed = 1e-5;

constexpr const char* FormatError = "Speed value format error";
constexpr const char* NotEnoughData = "There are not enough measured data available";

// The line among 1..count whose speed lies nearest to `speed`, within
// SameSpeed; 0 when there is none.
int LineOfSpeed(const Parameter_Values& speeds, int count, double speed) {
  int found = 0;
  double nearest = SameSpeed;
  for (int i = 1; i <= count; ++i) {
    const double d = std::fabs(speeds[i] - speed);
    if (d < nearest) {
      nearest = d;
      found = i;
    }
  }
  return found;
}

constexpr const char* AddRefusal = "This speed value cannot be added.";

// Why a line was not added: the node and where it would have left its
// neighbours.
std::string NeighboursRefusalText(const MapModel& m, const GridLineFault& fault) {
  return RefusalText(AddRefusal, fault.Node, m) + ", not between its neighbours' " +
         FormatGeneral(fault.Lower, 6, '.') + " and " + FormatGeneral(fault.Upper, 6, '.');
}

// Whether a line of `speed` would stand so near a listed line that opening
// the saved files could not tell the two apart.
bool TooNearAListedLine(const SpeedList& list, float speed) {
  double smallest = speed, largest = speed;
  for (const SpeedListEntry& e : list) {
    smallest = std::min<double>(smallest, e.Speed);
    largest = std::max<double>(largest, e.Speed);
  }
  const double tolerance = std::max(SameSpeed, SpeedPairingTolerance(smallest, largest));
  return std::any_of(list.begin(), list.end(),
                     [&](const SpeedListEntry& e) { return std::fabs(e.Speed - speed) <= tolerance; });
}

// The status text and the order of the list after a deletion step, done or
// refused.
bool Refreshed(MapModel& m, SpeedList& list, bool result) {
  RefreshSpeedList(m, list);
  return result;
}

}  // namespace

std::string SpeedEntryText(const SpeedListEntry& entry, char separator) {
  std::string text = FormatGeneral(entry.Speed, 5, separator, 2);
  return entry.Interpolated ? '+' + text : text;
}

std::string SpeedLineCountText(const SpeedList& list) {
  return "total number of speed lines = " + std::to_string(list.size());
}

SpeedList SpeedListOf(const MapModel& m) {
  SpeedList list;
  for (int i = 1; i <= std::min<int>(m.NumSpeedLines, MaxLines); ++i)
    list.push_back({m.SpeedValues[i], m.SpeedLineInterpolated[i]});
  return list;
}

void RefreshSpeedList(MapModel& m, SpeedList& list) {
  const int n = static_cast<int>(std::min<std::size_t>(list.size(), MaxLines));
  std::array<float, 61> values{};
  std::array<std::uint8_t, 61> order{};
  for (int i = 1; i <= n; ++i) values[i] = list[i - 1].Speed;
  SortIndexBySingle(values, order, static_cast<std::uint8_t>(n));
  const SpeedList unsorted = list;
  for (int i = 1; i <= n; ++i) {
    list[i - 1] = unsorted[order[i] - 1];
    m.SpeedLineInterpolated[i] = list[i - 1].Interpolated;
  }
}

bool AddInterpolatedLine(MapModel& m, SpeedList& list, const std::string& text, Prompter& prompts) {
  double value = 0;
  if (!ParseSingle(text, value)) {
    prompts.Message(FormatError);
    return false;
  }
  const float speed = static_cast<float>(value);
  if (speed <= 0) {
    prompts.Message("Speed less or equal zero is not allowed");
    return false;
  }
  if (TooNearAListedLine(list, speed)) {
    prompts.Message("This speed value is already included.");
    RefreshSpeedList(m, list);
    return false;
  }
  // A further line would move the grid into the scratch row the new line is
  // built in; the main window opens the dialog only below this count.
  if (m.NumSpeedLines >= MaxLinesForInterpolation) {
    prompts.Message("Sorry, the program does not allow for more lines");
    return false;
  }
  // A new line is taken from two others.
  if (m.NumSpeedLines < 2) {
    prompts.Message(NotEnoughData);
    return false;
  }
  GridLineInsertion inserted = GridLineInsertion::Done;
  GridLineFault fault;
  const GuardedEdit added = AddSpeedLine(m, speed, inserted, &fault);
  if (!added) {
    prompts.Message(added.Refusal                                      ? RefusalText(AddRefusal, *added.Refusal, m)
                    : inserted == GridLineInsertion::LeavesNeighbours ? NeighboursRefusalText(m, fault)
                                                                       : NotEnoughData);
    return false;
  }
  list.push_back({speed, true});
  RefreshSpeedList(m, list);
  return true;
}

bool DeleteInterpolatedLine(MapModel& m, SpeedList& list, int selected, Prompter& prompts) {
  if (selected < 0 || selected >= static_cast<int>(list.size())) {
    prompts.Message("Click on speed value in list box first.");
    return Refreshed(m, list, false);
  }
  const SpeedListEntry entry = list[static_cast<std::size_t>(selected)];
  if (!entry.Interpolated) {
    prompts.Message("This speed value cannot be deleted.\rThere are measured data available for this speed.");
    return Refreshed(m, list, false);
  }
  const int ns = std::min<int>(m.NumSpeedLines, MaxLines);
  const int gridLine = m.SmoothDataPresent ? LineOfSpeed(m.GridSpeedValues, ns, entry.Speed) : 0;
  const int measuredLine = LineOfSpeed(m.SpeedValues, ns, entry.Speed);
  if ((m.SmoothDataPresent && gridLine == 0) || measuredLine == 0) {
    prompts.Message("Error");
    return Refreshed(m, list, false);
  }
  const GuardedEdit deleted = GuardMapValues(m, [&] {
    if (m.SmoothDataPresent) RemoveGridLine(m, gridLine);
    RemoveMeasuredLine(m, measuredLine);
  });
  if (deleted.Refusal) {
    prompts.Message(RefusalText("This speed value cannot be deleted.", *deleted.Refusal, m));
    return Refreshed(m, list, false);
  }
  list.erase(list.begin() + selected);
  return Refreshed(m, list, true);
}

bool CloseSpeedLineInterpolation(MapModel& m, Prompter& prompts) {
  // The lines move: what derives from them follows under the guard.
  PrepareStatus status = PrepareStatus::Done;
  const GuardedEdit closed = GuardMapValues(m, [&] {
    status = PrepareMeasuredData(m);
    if (status != PrepareStatus::Done) return false;
    const int ns = std::min<int>(m.NumSpeedLines, MaxLines);
    // The preparation moves the lines but not their Mach numbers.
    for (int i = 1; i <= ns; ++i)
      for (int j = 1; j <= std::min<int>(m.PointsPerSpeedLine[i], MaxPoints); ++j)
        m.MeasuredMach[i][j] = static_cast<float>(MachFromCorrectedFlow(m, m.MeasuredMassFlow[i][j]));
    return true;
  });
  if (status != PrepareStatus::Done) {
    prompts.Message(PrepareRefusalMessage(status));
    return false;
  }
  if (closed.Refusal) {
    prompts.Message(RefusalText("The measured data cannot be put in order:", *closed.Refusal, m));
    return false;
  }
  const int ns = std::min<int>(m.NumSpeedLines, MaxLines);
  if (std::any_of(m.SpeedLineInterpolated.begin() + 1, m.SpeedLineInterpolated.begin() + 1 + ns,
                  [](bool b) { return b; }))
    m.SurgeLineChecked = false;
  return true;
}

}  // namespace cambrel
