// The operations that write map values, in one table, and the grids the
// property tests run them on.

#include "MapOperations.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "model/BetaGrid.h"
#include "model/BetaGridCommit.h"
#include "model/BetaLimits.h"
#include "model/MapFilesLoad.h"
#include "model/SmoothGrid.h"
#include "model/SurgeLineOnGrid.h"
#include "model/TextFile.h"
#include "output/core/ManualScaling.h"
#include "shaping/core/CoreEfficiency.h"
#include "shaping/core/InterpolateFormLogic.h"
#include "shaping/core/InterpolatedSpeedLines.h"
#include "shaping/core/MapPointMoves.h"
#include "shaping/core/PeakEfficiencyShift.h"
#include "shaping/core/PointValueDrop.h"
#include "shaping/core/PolynomialSmoothing.h"
#include "shaping/core/SpeedShift.h"
#include "tests/model/RandomMapFiles.h"

namespace cambrel::operations {

// ---- The grids -----------------------------------------------------------

std::unique_ptr<MapModel> RandomGrid(Random& r, const test::TempDir& dir, std::uint64_t seed) {
  // The seed in the name keeps the files of several grids in one folder apart.
  const std::string file = dir.File("random" + std::to_string(seed) + ".MEA");
  if (!WriteTextLines(file, randomfiles::MeasuredFile(r))) return nullptr;
  auto m = NewMapModel();
  ScriptedPrompts prompts;
  if (LoadMeasuredFile(*m, file, prompts).ErrorCode != 0) return nullptr;
  // The flow is falsified before the beta lines are laid, so the grid is built on the wrong point.
  // Lines and points count from 1, and a line without points is passed over because r.Int would
  // get an empty range.
  if (r.Chance(0.3)) {
    const int i = r.Int(1, m->NumSpeedLines);
    if (m->PointsPerSpeedLine[i] > 0) m->MeasuredMassFlow[i][r.Int(1, m->PointsPerSpeedLine[i])] *= 10;
  }
  m->BetaLineParabola = SetDefaultBetaLines(*m, r.Chance(0.3));
  // The answer has to be queued before the commit, which may put a question.
  prompts.AnswerNext(Answer::Yes);
  // One grid in five has just 2 beta lines, too few for Smoothable, so the other operations also
  // meet the smallest grid; the rest have 3 to 30.
  if (CommitBetaGrid(*m, prompts, r.Chance(0.2) ? 2 : r.Int(3, 30), nullptr) != BetaGridClose::Built) return nullptr;
  MeasuredBetasAndSurgeLineOnGrid(*m);
  m->SurgeLineGiven = true;
  // Taken last, so that the snapshot holds the finished grid; the move of a point reads
  // SnapshotEfficiency.
  TakeFlowEffSnapshot(*m);
  return m;
}

namespace {

int Line(Random& r, const MapModel& m) { return r.Int(1, m.NumSpeedLines); }

}  // namespace

// One of the edge cases, on a random line.
void AddEdgeCase(Random& r, MapModel& m) {
  const int i = Line(r, m), nb = m.NumBetaLines;
  switch (r.Int(1, 3)) {
    case 1: {  // a line of peak efficiency 0.995
      float peak = 0;
      for (int j = 1; j <= nb; ++j) peak = std::max(peak, m.GridEfficiency[i][j]);
      // The whole line is scaled by one factor, which keeps its shape: with a peak of 0.8 the
      // factor is 1.24375 and a value of 0.6 becomes 0.74625. A line without a positive efficiency
      // stays as it is, which also avoids a division by zero.
      if (peak > 0)
        for (int j = 1; j <= nb; ++j) m.GridEfficiency[i][j] *= 0.995f / peak;
      break;
    }
    case 2:  // a surge point far off its line
      // Beta lands at least 0.5 outside the range 0 to 1, on either side. SurgeLineFromGrid has to
      // follow the change, and gets this line as both its first and its last.
      m.SurgeBeta[i] = static_cast<float>(r.Chance(0.5) ? r.Uniform(1.5, 3) : r.Uniform(-1.5, -0.5));
      SurgeLineFromGrid(m, static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i));
      break;
    default:  // a missing efficiency
      m.GridEfficiency[i][r.Int(1, nb)] = MissingEfficiency;
      break;
  }
  // RandomGrid took its snapshot before this edit, so it is taken again to match the changed grid.
  TakeFlowEffSnapshot(m);
}

// ---- The operations -------------------------------------------------------

namespace {

// An edit that is not done and carries no refusal gives an empty message, which tells it apart
// from a refusal for a value.
Outcome Of(const GuardedEdit& e, const std::string& what, const MapModel& m) {
  return {e.Done, e.Refusal ? RefusalText(what, *e.Refusal, m) : ""};
}

Outcome Smoothing(MapModel& m, Random& r, SmoothedQuantity q) {
  const auto line = static_cast<std::uint8_t>(Line(r, m));
  // A grid with few beta lines may allow a highest order below the minimum; std::max then keeps
  // the range of r.Int from turning over, and the minimum order is tried.
  const int order = r.Int(MinimumFitOrder, std::max(MinimumFitOrder, MaximumFitOrder(m.NumBetaLines)));
  std::optional<ValueRefusal> refusal;
  const SmoothingStatus status = SmoothSpeedLine(m, line, q, order, &refusal);
  // Only a status that comes with a refusal gets a message; other failures return an empty one.
  return {status == SmoothingStatus::Done, refusal ? SmoothingRefusalText(order, *refusal, m) : ""};
}

// A speed for a line added by interpolation: between two lines, beyond an
// end, or now and then 0.04 % from a line of the map.
std::string SpeedToAdd(const MapModel& m, Random& r) {
  const int ns = m.NumSpeedLines;
  double speed = 0;
  if (r.Chance(0.3)) {
    // For a line at 0.7 this gives about 0.69972 or 0.70028, close enough to test how near to an
    // existing line a new one may come.
    speed = m.GridSpeedValues[Line(r, m)] * (r.Chance(0.5) ? 0.9996 : 1.0004);
  } else if (r.Chance(0.5)) {
    // Needs at least two lines, which Interpolatable ensures. Between lines at 0.5 and 0.7 the
    // speed falls between 0.51 and 0.69, clear of both.
    const int k = r.Int(1, ns - 1);
    speed = m.GridSpeedValues[k] + (m.GridSpeedValues[k + 1] - m.GridSpeedValues[k]) * r.Uniform(0.05, 0.95);
  } else {
    // Counts on speeds that rise with the line number: below the first line by 1 to 70 %, or above
    // the last by 1 to 50 %.
    speed = r.Chance(0.5) ? m.GridSpeedValues[1] * r.Uniform(0.3, 0.99) : m.GridSpeedValues[ns] * r.Uniform(1.01, 1.5);
  }
  char text[32];
  // The dialog function takes the speed as text, as a user would type it, here with up to seven
  // significant digits.
  std::snprintf(text, sizeof text, "%.7g", speed);
  return text;
}

}  // namespace

// Runs the dialog's steps in order: list the speeds, add to map and list, then close. The result
// follows the first line added; a close that fails counts as not done, without a message.
Outcome AddLine(MapModel& m, Random& r) {
  SpeedList list = SpeedListOf(m);
  ScriptedPrompts prompts;
  const bool added = AddInterpolatedLine(m, list, SpeedToAdd(m, r), prompts);
  // Now and then a second line while the dialog is open, when the line added
  // first stands last among the measured lines; added or refused, the first
  // stays.
  if (added && r.Chance(0.3) && Interpolatable(m)) AddInterpolatedLine(m, list, SpeedToAdd(m, r), prompts);
  if (added && !CloseSpeedLineInterpolation(m, prompts)) return {};
  // Only a first message with this opening counts as a refusal for the value; a different one
  // leaves the refusal empty.
  const std::string message = prompts.Texts().empty() ? "" : prompts.Texts()[0];
  return {added, message.rfind("This speed value cannot be added.\r", 0) == 0 ? message : ""};
}

namespace {

Outcome RebuiltGrid(MapModel& m, Random& r) {
  SmoothGridCopy copy;
  // Saved before the beta lines change, so the copy handed to CommitBetaGrid holds the state from
  // before the operation.
  SaveSmoothArrays(m, copy);
  // In the other half of the runs the present beta lines stay and only their number changes.
  if (r.Chance(0.5)) m.BetaLineParabola = SetDefaultBetaLines(m, r.Chance(0.3));
  ScriptedPrompts prompts;
  prompts.AnswerNext(Answer::Yes);
  const BetaGridClose closed = CommitBetaGrid(m, prompts, r.Int(3, 30), &copy);
  if (closed == BetaGridClose::Built) MeasuredBetasAndSurgeLineOnGrid(m);
  const bool refused = closed == BetaGridClose::Refused;
  // The last message is the refusal, since an earlier one may be the question answered with Yes. A
  // close that is neither built nor refused returns not done and no message.
  return {closed == BetaGridClose::Built, refused ? prompts.Texts().back() : ""};
}

// Seven scalings in ten keep the speed, so the factors of flow and the other quantities are also
// tried on their own. The braces below draw their numbers from left to right, which keeps a seed
// repeatable.
MapScaling RandomScaling(Random& r, int lines) {
  MapScaling s;
  s.Quantity = r.Chance(0.5) ? ScaledQuantity::PressureRatio : ScaledQuantity::SpecificWork;
  s.Speed = r.Chance(0.7) ? 1 : r.Uniform(0.8, 1.2);
  for (int i = 1; i <= lines; ++i)
    s.Lines[static_cast<std::size_t>(i)] = {r.Uniform(0.7, 1.3), r.Uniform(0.9, 1.15), r.Uniform(0.5, 2)};
  // A negative flow factor lies outside the range drawn above and is there to provoke a refusal.
  if (r.Chance(0.1)) s.Lines[1].Flow = -1;
  return s;
}

bool Always(const MapModel&) { return true; }
bool Fan(const MapModel& m) { return m.SecondaryDataPresent; }
bool Smoothable(const MapModel& m) { return m.NumBetaLines >= 3 && m.NumBetaLines <= MaxFitBetaLines; }
bool HasInterpolatedLine(const MapModel& m) {
  // Element 0 is unused, so the search runs over elements 1 to NumSpeedLines.
  return std::any_of(m.SpeedLineInterpolated.begin() + 1, m.SpeedLineInterpolated.begin() + 1 + m.NumSpeedLines,
                     [](bool b) { return b; });
}

}  // namespace

bool NotFan(const MapModel& m) { return !m.SecondaryDataPresent && !m.PropellerMap; }
bool Interpolatable(const MapModel& m) { return m.NumSpeedLines >= 2 && m.NumSpeedLines < MaxLinesForInterpolation; }

// The table is built on the first call and lives to the end of the program, so the reference stays
// valid. The lambdas capture nothing, as they must to convert to the function pointers of
// Operation. A caller has to test applies before run, since several entries draw from ranges that
// are empty otherwise.
const std::vector<Operation>& Operations() {
  static const std::vector<Operation> operations = {
      {"smoothing of flow", Smoothable,
       [](MapModel& m, Random& r) { return Smoothing(m, r, SmoothedQuantity::Flow); }, true},
      {"smoothing of efficiency", Smoothable,
       [](MapModel& m, Random& r) { return Smoothing(m, r, SmoothedQuantity::Efficiency); }, true},
      {"smoothing of work", Smoothable,
       [](MapModel& m, Random& r) { return Smoothing(m, r, SmoothedQuantity::SpecificWork); }, true},
      {"smoothing of torque", Smoothable,
       [](MapModel& m, Random& r) { return Smoothing(m, r, SmoothedQuantity::Torque); }, true},
      {"smoothing of the secondary pressure ratio", [](const MapModel& m) { return Fan(m) && Smoothable(m); },
       [](MapModel& m, Random& r) { return Smoothing(m, r, SmoothedQuantity::PressureRatio2); }, false},
      {"smoothing of the secondary efficiency", [](const MapModel& m) { return Fan(m) && Smoothable(m); },
       [](MapModel& m, Random& r) { return Smoothing(m, r, SmoothedQuantity::Efficiency2); }, false},
      {"peak shift", Always,
       [](MapModel& m, Random& r) {
         const auto line = static_cast<std::uint8_t>(Line(r, m));
         return Of(ApplyPeakShift(m, line, LineEfficiencies(m, line), r.Uniform(-MaxPeakShift, MaxPeakShift)),
                   "The efficiency cannot be shifted that far.", m);
       },
       true},
      {"drop of a value", [](const MapModel& m) { return m.NumBetaLines >= 2; },
       [](MapModel& m, Random& r) {
         const auto line = static_cast<std::uint8_t>(Line(r, m));
         const int j = r.Int(1, m.NumBetaLines);
         constexpr SmoothedQuantity dropped[] = {SmoothedQuantity::Efficiency, SmoothedQuantity::SpecificWork,
                                                 SmoothedQuantity::Torque};
         const SmoothedQuantity q = dropped[r.Int(0, 2)];
         // An efficiency of 0.8 is sent anywhere from 0.24 to 1.28, so both possible and
         // impossible values come up.
         const double value = PointValue(m, line, j, q) * r.Uniform(0.3, 1.6);
         return Of(DropPointValue(m, line, j, q, value, r.Chance(0.5), DropRules), "The point cannot be moved there.",
                   m);
       },
       true},
      {"move of a point on the map", Always,
       [](MapModel& m, Random& r) {
         const int line = Line(r, m), j = r.Int(1, m.NumBetaLines);
         // A point at flow 10 goes to a flow between -5 and 25. The pressure ratio is then read
         // from the beta line at that flow, so the target belongs to the beta line.
         const double w = m.GridMassFlow[line][j] * r.Uniform(-0.5, 2.5);
         return Of(MovePointOnMap(m, line, j, PointOnBetaLine(m, j, r.Chance(0.5), w, BetaLinePressureRatio(m, j, w)),
                                  m.SnapshotEfficiency),
                   "The point cannot be moved there.", m);
       },
       true},
      {"constant flow", Always,
       [](MapModel& m, Random& r) {
         const int line = Line(r, m), j = r.Int(1, m.NumBetaLines);
         const double w = m.GridMassFlow[line][j] * r.Uniform(-0.5, 2.5);
         return Of(ApplyConstantFlow(m, line, j, {w, BetaLinePressureRatio(m, j, w)}),
                   "The line cannot be made vertical at this flow.", m);
       },
       true},
      {"reshape", [](const MapModel& m) { return m.NumBetaLines >= 2; },
       [](MapModel& m, Random& r) {
         const int line = Line(r, m);
         // The line is drawn inside run, so applies cannot rule this out; the empty outcome means
         // not done, without a refusal.
         if (!CanReshape(m, line)) return Outcome{};
         return Of(ApplyLineShape(m, line, ReshapeLine(m, line, m.GridMassFlow[line][1] * r.Uniform(-0.5, 1.2))),
                   "The line cannot be reshaped that far.", m);
       },
       false},
      {"speed shift", [](const MapModel& m) { return m.NumSpeedLines >= 2; },
       [](MapModel& m, Random& r) {
         const auto k = static_cast<std::uint8_t>(Line(r, m));
         // ApplySpeedShift reports only success or failure, so there is no message to pass on.
         return Outcome{ApplySpeedShift(m, k, m.SpeedValues[k], SpeedShiftForTrack(m, k, r.Int(-100, 100))), ""};
       },
       false},
      {"surge drop", [](const MapModel& m) { return m.NumBetaLines >= 2; },
       [](MapModel& m, Random& r) {
         // Targets from -2 to 3 reach well beyond the beta range 0 to 1 on both sides.
         return Of(MoveSurgePoint(m, static_cast<std::uint8_t>(Line(r, m)), r.Uniform(-2, 3)),
                   "The surge point cannot be moved there.", m);
       },
       true},
      {"core efficiency backbone", NotFan,
       [](MapModel& m, Random& r) {
         CoreEffShape shape;
         // Half of these draws lie outside 0 to 1, unlike those for the apex below, where the
         // shift of the peak is meant to cause the refusal.
         for (int i = 1; i <= m.NumSpeedLines; ++i) shape.BetaBackbone[i] = static_cast<float>(r.Uniform(-0.5, 1.5));
         shape.LowerSlope = r.Uniform(0, 4);
         shape.UpperSlope = r.Uniform(0, 4);
         const auto refusal = ReshapeCoreEfficiency(m, shape);
         return Outcome{!refusal, refusal ? RefusalText("The backbone cannot be moved there.", *refusal, m) : ""};
       },
       true},
      {"core efficiency apex", NotFan,
       [](MapModel& m, Random& r) {
         CoreEffShape shape;
         for (int i = 1; i <= m.NumSpeedLines; ++i) shape.BetaBackbone[i] = static_cast<float>(r.Uniform(0, 1));
         const int k = Line(r, m);
         // A peak of 0.85 is asked to go to between 0.45 and 1.25.
         const auto refusal = ApplyCoreApex(m, shape, r.Chance(0.5), k, m.CorePeakEfficiency[k] + r.Uniform(-0.4, 0.4));
         return Outcome{!refusal,
                        refusal ? RefusalText("The peak efficiency cannot be shifted that far.", *refusal, m) : ""};
       },
       true},
      {"added line", Interpolatable, AddLine, true},
      {"deleted line", HasInterpolatedLine,
       [](MapModel& m, Random& r) {
         SpeedList list = SpeedListOf(m);
         // Holds positions in the list, which count from 0, unlike the lines of the map.
         // HasInterpolatedLine must hold, or there would be nothing to draw from.
         std::vector<int> interpolated;
         for (std::size_t k = 0; k < list.size(); ++k)
           if (list[k].Interpolated) interpolated.push_back(static_cast<int>(k));
         ScriptedPrompts prompts;
         const bool deleted =
             DeleteInterpolatedLine(m, list, interpolated[static_cast<std::size_t>(r.Int(0, int(interpolated.size()) - 1))],
                                    prompts);
         // The dialog is closed only after a deletion that succeeded.
         return Outcome{deleted && CloseSpeedLineInterpolation(m, prompts), ""};
       },
       false},
      {"grid built again", [](const MapModel& m) { return !HasInterpolatedLine(m) || m.NumBetaLines >= 3; }, RebuiltGrid,
       false},
      {"manual scaling", Always,
       [](MapModel& m, Random& r) {
         const std::string refusal = ScaleMap(m, RandomScaling(r, m.NumSpeedLines));
         // ScaleMap returns an empty text on success. A text that does not begin with
         // ScalingRefusal still means not done, but is not reported as a refusal for a value.
         return Outcome{refusal.empty(), refusal.rfind(ScalingRefusal, 0) == 0 ? refusal : ""};
       },
       true},
  };
  return operations;
}

}  // namespace cambrel::operations
