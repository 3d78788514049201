// Every operation that writes map values, from one table, run on seeded
// random and edge-case grids: each is refused with the map as it was and a
// message that names the value, or no value that was possible before is
// impossible after; the smooth lines and measured data saved after it open
// again. The rule is checked here on its own, apart from the program's guard.
//
// The grids: random measured files (now and then one flow typed ten times too
// large) gridded on 2 to 30 beta lines, the example map, the demo compressor
// and fan, and maps of a line with a flow typed ten times too large, of a line
// of peak efficiency 0.995 and of a missing efficiency beside the surge
// crossing; on many of them an edge case: a line of peak efficiency 0.995, a
// surge point far off its line, a missing efficiency; on some an added line.
// An added line now and then lies 0.04 % from a line of the map.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DemoMap.h"
#include "MapOperations.h"
#include "SynOutWindow.h"
#include "model/BetaGrid.h"
#include "model/MapFilesLoad.h"
#include "model/PossibleValues.h"
#include "model/SmoothGrid.h"
#include "model/SmoothLinesSave.h"
#include "model/SurgeLineOnGrid.h"
#include "model/TextFile.h"
#include "output/core/AutoScaling.h"
#include "shaping/core/CoreEfficiency.h"

namespace cambrel {
namespace {

using namespace operations;

// ---- The rule, on its own ----------------------------------------------

std::vector<MapQuantity> GridQuantities(const MapModel& m) {
  std::vector<MapQuantity> q = {MapQuantity::Flow, MapQuantity::PressureRatio, MapQuantity::Efficiency};
  if (m.SecondaryDataPresent) {
    q.push_back(MapQuantity::PressureRatio2);
    q.push_back(MapQuantity::Efficiency2);
  }
  return q;
}

// The line of `before` that grid line i of `after` is (by its speed where
// the number of lines changed), 0 for a new line.
int LineBefore(const MapModel& before, const MapModel& after, int i) {
  if (before.NumSpeedLines == after.NumSpeedLines) return i;
  for (int k = 1; k <= before.NumSpeedLines; ++k)
    if (before.GridSpeedValues[k] == after.GridSpeedValues[i]) return k;
  return 0;
}

// The lines of `before` a new line of `speed` lies between (or the two
// nearest beyond an end).
std::vector<int> Around(const MapModel& before, double speed) {
  std::vector<int> lines;
  for (int k = 1; k <= before.NumSpeedLines; ++k) lines.push_back(k);
  std::sort(lines.begin(), lines.end(), [&](int a, int b) {
    return std::abs(before.GridSpeedValues[a] - speed) < std::abs(before.GridSpeedValues[b] - speed);
  });
  int below = 0, above = 0;
  for (int k = 1; k <= before.NumSpeedLines; ++k) {
    const double s = before.GridSpeedValues[k];
    if (s < speed && (below == 0 || s > before.GridSpeedValues[below])) below = k;
    if (s > speed && (above == 0 || s < before.GridSpeedValues[above])) above = k;
  }
  if (below != 0 && above != 0) return {below, above};
  lines.resize(std::min<std::size_t>(lines.size(), 2));
  return lines;
}

// On beta lines laid anew, whether the points of line k of `before` near
// node j of `after` in beta (the two nearest on each side; a node beyond the
// line's ends is extrapolated from its three nearest points) held a possible
// value: its grid row where it had one, else its measured points.
bool NearPointsPossible(const MapModel& before, const MapModel& after, MapQuantity q, int k, int j) {
  const bool grid = before.SmoothDataPresent;
  const int points = grid ? before.NumBetaLines : before.PointsPerSpeedLine[k];
  const TMapMatrix& w = grid ? before.GridMassFlow : before.MeasuredMassFlow;
  const TMapMatrix& pr = grid ? before.GridPressureRatio : before.MeasuredPressureRatio;
  struct Near {
    double d;
    int p;
  };
  std::vector<Near> below, above;
  const double target = after.BetaValues[j];
  for (int p = 1; p <= points; ++p) {
    const double d = BetaBetweenLimitParabolas(after, w[k][p], pr[k][p]) - target;
    (d <= 0 ? below : above).push_back({std::abs(d), p});
  }
  const auto nearest = [](std::vector<Near>& v, std::size_t n) {
    std::sort(v.begin(), v.end(), [](Near a, Near b) { return a.d < b.d; });
    v.resize(std::min(v.size(), n));
  };
  const std::size_t each = below.empty() || above.empty() ? 3 : 2;
  nearest(below, each);
  nearest(above, each);
  if (points == 0) return false;
  for (const std::vector<Near>* side : {&below, &above})
    for (Near n : *side) {
      if (grid ? !PossibleGridValue(before, q, k, n.p) : !PossibleMeasuredValue(before, q, k, n.p)) return false;
    }
  return true;
}

// What made a possible value impossible, "" when nothing did.
std::string ValueMadeImpossible(const MapModel& before, const MapModel& after) {
  const bool sameBetaLines = before.NumBetaLines == after.NumBetaLines &&
                             before.BetaLineParabola == after.BetaLineParabola && before.SmoothDataPresent;
  for (int i = 1; i <= after.NumSpeedLines; ++i) {
    const int k = LineBefore(before, after, i);
    const std::vector<int> from = k != 0 ? std::vector<int>{k} : Around(before, after.GridSpeedValues[i]);
    for (MapQuantity q : GridQuantities(after))
      for (int j = 1; j <= after.NumBetaLines; ++j) {
        if (PossibleGridValue(after, q, i, j)) continue;
        bool held = !from.empty();
        for (int n : from)
          held = held && (sameBetaLines ? PossibleGridValue(before, q, n, j) : NearPointsPossible(before, after, q, n, j));
        // Carried as it was, at the point it was.
        if (k != 0 && sameBetaLines && GridValueOf(before, q, k, j) == GridValueOf(after, q, i, j) &&
            (!IsEfficiencyQuantity(q) ||
             GridValueOf(before, PressureRatioOf(q), k, j) == GridValueOf(after, PressureRatioOf(q), i, j)))
          held = false;
        if (held)
          return std::string(MapQuantityName(q)) + " of line " + std::to_string(i) + ", beta line " +
                 std::to_string(j) + ": " + std::to_string(GridValueOf(after, q, i, j));
      }
    for (MapQuantity q : GridQuantities(after)) {
      if (PossibleSurgeValue(after, q, i)) continue;
      bool held = !from.empty();
      for (int n : from) held = held && PossibleSurgeValue(before, q, n);
      if (held)
        return std::string("surge ") + MapQuantityName(q) + " of line " + std::to_string(i) + ": " +
               std::to_string(SurgeValueOf(after, q, i));
    }
  }
  return {};
}

// Every value of a map read back is possible, the missing mark, or stands on
// a line whose value of that quantity was impossible already in `start`
// (the same line by speed, or the lines around a new one).
std::string ImpossibleValueSaved(const MapModel& start, const MapModel& read) {
  for (int i = 1; i <= read.NumSpeedLines; ++i) {
    int k = 0;
    for (int n = 1; n <= start.NumSpeedLines && k == 0; ++n)
      if (std::abs(start.GridSpeedValues[n] - read.GridSpeedValues[i]) <= 1e-5 * std::abs(start.GridSpeedValues[n]))
        k = n;
    const std::vector<int> from = k != 0 ? std::vector<int>{k} : Around(start, read.GridSpeedValues[i]);
    for (MapQuantity q : GridQuantities(read)) {
      bool impossibleBefore = false;
      for (int n : from) {
        for (int j = 1; j <= start.NumBetaLines; ++j) impossibleBefore |= !PossibleGridValue(start, q, n, j);
        impossibleBefore |= !PossibleSurgeValue(start, q, n);
      }
      if (impossibleBefore) continue;
      for (int j = 1; j <= read.NumBetaLines; ++j)
        if (!PossibleGridValue(read, q, i, j))
          return std::string(MapQuantityName(q)) + " of line " + std::to_string(i) + ", beta line " +
                 std::to_string(j) + ": " + std::to_string(GridValueOf(read, q, i, j)) + " at " +
                 std::to_string(GridValueOf(read, IsEfficiencyQuantity(q) ? PressureRatioOf(q) : q, i, j));
      if (!PossibleSurgeValue(read, q, i))
        return std::string("surge ") + MapQuantityName(q) + " of line " + std::to_string(i) + ": " +
               std::to_string(SurgeValueOf(read, q, i));
    }
  }
  return {};
}

// ---- The property ---------------------------------------------------------

class Tally {
 public:
  void Note(const char* operation, bool done) { ++(done ? done_ : refused_)[operation]; }
  int Done(const char* operation) const { return done_.count(operation) ? done_.at(operation) : 0; }
  int Refused(const char* operation) const { return refused_.count(operation) ? refused_.at(operation) : 0; }

 private:
  std::map<std::string, int> done_, refused_;
};

// The map saved as the program saves it (measured data and smooth lines under
// one name) opens again.
void ExpectItOpensAgain(const MapModel& m, const test::TempDir& dir, const std::string& name, const MapModel& start) {
  auto saved = std::make_unique<MapModel>(m);
  std::vector<std::string> measured, smooth;
  ASSERT_FALSE(WriteMeasuredDataFile(*saved, measured));
  ASSERT_FALSE(WriteSmoothLinesFile(*saved, smooth));
  ASSERT_TRUE(WriteTextLines(dir.File(name + ".MEA"), measured));
  ASSERT_TRUE(WriteTextLines(dir.File(name + ".SMO"), smooth));
  auto again = NewMapModel();
  // A relativized map is read with the design point it was written with,
  // as the user would type it in.
  static_cast<TDesignPoint&>(*again) = m;
  ScriptedPrompts prompts;
  const MapFilesLoad load = LoadMapFiles(*again, dir.File(name + ".MEA"), prompts);
  ASSERT_EQ(load.ErrorCode, 0) << (prompts.Texts().empty() ? "" : prompts.Texts()[0]);
  EXPECT_EQ(ImpossibleValueSaved(start, *again), "");
}

void RunEveryOperation(MapModel& grid, Random& r, const std::string& what, Tally& tally, const test::TempDir& dir) {
  SCOPED_TRACE(what);
  // The core efficiency as its window derives it first, and now and then a
  // line added by interpolation, for the operations on them.
  if (NotFan(grid)) {
    CoreEffShape shape;
    InitCoreEffModification(grid, shape);
  }
  if (Interpolatable(grid) && r.Chance(0.4)) AddLine(grid, r);
  {
    SCOPED_TRACE("the grid itself");
    ExpectItOpensAgain(grid, dir, "grid", grid);
  }
  for (const Operation& op : Operations()) {
    if (!op.applies(grid)) continue;
    SCOPED_TRACE(op.name);
    auto m = std::make_unique<MapModel>(grid);
    const auto before = std::make_unique<MapModel>(*m);
    const Outcome outcome = op.run(*m, r);
    tally.Note(op.name, outcome.done);
    if (!outcome.done) {
      EXPECT_TRUE(test::SameMapValues(*m, *before));
      // A refusal for a value names the line and the value.
      if (!outcome.refusal.empty()) {
        EXPECT_NE(outcome.refusal.find(" line "), std::string::npos) << outcome.refusal;
      }
      continue;
    }
    EXPECT_EQ(ValueMadeImpossible(*before, *m), "");
    if (r.Chance(0.25)) ExpectItOpensAgain(*m, dir, "saved", grid);
  }
  // The automatic scaling writes its map apart: held to the same rule.
  if (grid.RefSpeed > 0 && !grid.PropellerMap) {
    const bool axial = r.Chance(0.5);
    const double target = grid.RefPressureRatio * r.Uniform(0.6, 1.6);
    const AutoScaleResult scaled =
        AutoScaleMap(grid, AutoScaleCorrelation(axial, grid.RefPressureRatio), AutoScaleCorrelation(axial, target), target);
    tally.Note("automatic scaling", scaled.Ok);
    if (scaled.Ok) {
      EXPECT_EQ(ValueMadeImpossible(grid, *scaled.Map), "") << "automatic scaling";
    }
  }
}

TEST(EveryOperationProperty, RefusedWithTheMapAsItWasOrNoPossibleValueMadeImpossible) {
  const std::uint64_t first = randomfiles::EnvNumber("CAMBREL_POSSIBLE_SEED", 1);
  const std::uint64_t count = randomfiles::EnvNumber("CAMBREL_POSSIBLE_COUNT", 60);
  test::TempDir dir;
  Tally tally;
  for (std::uint64_t seed = first; seed < first + count; ++seed) {
    Random r(seed);
    auto m = RandomGrid(r, dir, seed);
    if (!m) continue;
    if (r.Chance(0.6)) AddEdgeCase(r, *m);
    RunEveryOperation(*m, r, "seed " + std::to_string(seed), tally, dir);
  }
  Random r(first);
  for (const std::string& file : {std::string(CAMBREL_TEST_DATA) + "/../../examples/axi5.MEA",
                                  std::string(CAMBREL_TEST_DATA) + "/output/demo.MEA",
                                  std::string(CAMBREL_TEST_DATA) + "/output/demofan.MEA",
                                  std::string(CAMBREL_TEST_DATA) + "/shaping/line-with-one-flow-typo.MEA",
                                  std::string(CAMBREL_TEST_DATA) + "/shaping/efficiency-line-near-one.MEA",
                                  std::string(CAMBREL_TEST_DATA) +
                                      "/shaping/missing-efficiency-beside-the-surge-crossing.MEA"}) {
    for (int edge = 0; edge < 5; ++edge) {
      auto m = NewMapModel();
      ScriptedPrompts prompts;
      ASSERT_EQ(LoadMapFiles(*m, file, prompts).ErrorCode, 0) << file;
      TakeFlowEffSnapshot(*m);
      if (edge > 0) AddEdgeCase(r, *m);
      RunEveryOperation(*m, r, file + ", edge case " + std::to_string(edge), tally, dir);
    }
  }
  for (const Operation& op : Operations()) {
    EXPECT_GT(tally.Done(op.name), 0) << op.name << " never done";
    if (op.refusalExpected) {
      EXPECT_GT(tally.Refused(op.name), 0) << op.name << " never refused";
    }
  }
}

}  // namespace
}  // namespace cambrel
