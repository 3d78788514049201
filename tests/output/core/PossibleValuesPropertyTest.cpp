// The rule every operation that writes map values keeps, on seeded random
// maps: the grid the grid window builds on a random measured-data file, now
// and then with edge cases laid on it (a choke end reaching below pressure
// ratio 1 at low efficiencies, a missing efficiency, a flow near 0). Manual
// scaling with random factors, automatic scaling to random targets, and the
// install of the grid's smooth lines (now and then with values near the
// largest single-precision number, an efficiency near 0, or a line marked
// interpolated) either
// refuse and leave the map as it was, or make no possible value impossible.
// CAMBREL_POSSIBLE_SEED and CAMBREL_POSSIBLE_COUNT run other or more maps.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

#include "../../model/RandomMapFiles.h"
#include "SynOutWindow.h"
#include "model/BetaGridCommit.h"
#include "model/BetaLimits.h"
#include "model/EfficiencyConversion.h"
#include "model/MapFilesLoad.h"
#include "model/PossibleValues.h"
#include "model/SurgeLineOnGrid.h"
#include "output/core/AutoScaling.h"
#include "output/core/ManualScaling.h"
#include "output/core/SmoothLineOutput.h"

using namespace cambrel;
using namespace cambrel::randomfiles;

namespace {

int Lines(const MapModel& m) { return std::clamp<int>(m.NumSpeedLines, 0, MaxLines); }
int BetaLines(const MapModel& m) { return std::clamp<int>(m.NumBetaLines, 0, MaxPoints); }

// The first value of `after` that is impossible where `before` held a
// possible one, as "what line beta"; "" when there is none. Written out here
// rather than taken from the operations' own check.
std::string ValueMadeImpossible(const MapModel& before, const MapModel& after) {
  struct Grid {
    const char* name;
    MapQuantity q;
    bool second;
  };
  const Grid grids[] = {{"flow", MapQuantity::Flow, false},
                        {"pressure ratio", MapQuantity::PressureRatio, false},
                        {"efficiency", MapQuantity::Efficiency, false},
                        {"pressure ratio 2", MapQuantity::PressureRatio2, true},
                        {"efficiency 2", MapQuantity::Efficiency2, true}};
  for (const Grid& g : grids) {
    if (g.second && !before.SecondaryDataPresent) continue;
    for (int i = 1; i <= Lines(after); ++i)
      for (int j = 1; j <= BetaLines(after); ++j)
        if (PossibleGridValue(before, g.q, i, j) && !PossibleGridValue(after, g.q, i, j))
          return std::string(g.name) + " " + std::to_string(i) + " " + std::to_string(j);
  }
  return {};
}

std::string SurgeValueMadeImpossible(const MapModel& before, const MapModel& after) {
  for (int i = 1; i <= Lines(after); ++i) {
    for (auto [q, name] : {std::pair{MapQuantity::Flow, "surge flow"},
                           std::pair{MapQuantity::PressureRatio, "surge pressure ratio"},
                           std::pair{MapQuantity::Efficiency, "surge efficiency"}})
      if (PossibleSurgeValue(before, q, i) && !PossibleSurgeValue(after, q, i)) return name;
    if (before.SpeedValues[i] > 0 && !(std::isfinite(after.SpeedValues[i]) && after.SpeedValues[i] > 0))
      return "speed";
  }
  return {};
}

// What went wrong, by kind, with the first seed that showed it; and how
// often each branch was taken, so that the test shows it took them all.
struct Findings {
  std::map<std::string, std::uint64_t> first;
  std::map<std::string, int> taken;
  void Fail(const std::string& what, std::uint64_t seed) { first.try_emplace(what, seed); }
  std::string Report() const {
    std::string text;
    for (const auto& [what, seed] : first) text += what + " (seed " + std::to_string(seed) + ")\n";
    return text;
  }
};

struct Property {
  Random r;
  std::uint64_t seed;
  const test::TempDir& dir;
  Findings& findings;

  double Factor() {
    if (r.Chance(0.7)) return r.Uniform(0.5, 2);
    switch (r.Int(0, 4)) {
      case 0: return r.Uniform(10, 1e4);
      case 1: return -r.Uniform(0.1, 3);
      case 2: return r.Uniform(1e-6, 0.1);
      case 3: return 1e30;
      default: return 3e38;
    }
  }

  // The grid window's grid on a random measured-data file; nullptr when the
  // read or the build refuses it.
  std::unique_ptr<MapModel> Grid(const std::string& measured) {
    auto m = NewMapModel();
    ScriptedPrompts prompts;
    if (LoadMeasuredFile(*m, measured, prompts).ErrorCode != 0) return nullptr;
    m->BetaLineParabola = SetDefaultBetaLines(*m, r.Chance(0.3));
    // A choke limit far below the lines: the grid extrapolates beyond them.
    if (r.Chance(0.2)) m->BetaLineParabola.c0 -= r.Uniform(0.2, 1);
    if (CommitBetaGrid(*m, prompts, r.Int(10, 30), nullptr) != BetaGridClose::Built) return nullptr;
    SurgeLineFromGrid(*m, 1, static_cast<std::uint8_t>(Lines(*m)));
    return m;
  }

  // Edge cases laid on the grid, the works following.
  void EdgeCases(MapModel& m) {
    const auto line = [&] { return r.Int(1, Lines(m)); };
    if (r.Chance(0.4)) {
      const int i = line();
      m.GridPressureRatio[i][1] = static_cast<float>(r.Uniform(0.24, 0.95));
      m.GridEfficiency[i][1] = static_cast<float>(r.Uniform(0.01, 0.4));
    }
    if (r.Chance(0.3)) m.GridEfficiency[line()][r.Int(1, BetaLines(m))] = MissingEfficiency;
    if (r.Chance(0.3)) {
      float& w = m.GridMassFlow[line()][r.Int(1, BetaLines(m))];
      w = static_cast<float>(w * 1e-7);
    }
    RecomputeSpecificWork(m);
  }

  void ManualScaling(const MapModel& m) {
    MapScaling s;
    s.Speed = r.Chance(0.5) ? 1 : r.Chance(0.9) ? r.Uniform(0.5, 2) : 1e30;
    s.Quantity = r.Chance(0.5) ? ScaledQuantity::PressureRatio : ScaledQuantity::SpecificWork;
    s.Efficiency = static_cast<ScaledStreams>(r.Int(0, 2));
    s.PressureRatio = static_cast<ScaledStreams>(r.Int(0, 2));
    const bool same = r.Chance(0.5);
    const LineScaling one{Factor(), Factor(), Factor()};
    for (int i = 1; i <= Lines(m); ++i)
      s.Lines[static_cast<std::size_t>(i)] = same ? one : LineScaling{Factor(), Factor(), Factor()};
    auto scaled = std::make_unique<MapModel>(m);
    const std::string refusal = ScaleMap(*scaled, s);
    if (!refusal.empty()) {
      ++findings.taken["manual scaling refused"];
      if (!test::SameMapValues(m, *scaled)) findings.Fail("manual scaling: refused, the map changed", seed);
      if (refusal != SpeedFactorError && refusal.rfind(ScalingRefusal, 0) != 0)
        findings.Fail("manual scaling: refused with " + refusal, seed);
      return;
    }
    ++findings.taken["manual scaling done"];
    if (const std::string v = ValueMadeImpossible(m, *scaled); !v.empty())
      findings.Fail("manual scaling: impossible " + v.substr(0, v.find(' ')), seed);
    if (const std::string v = SurgeValueMadeImpossible(m, *scaled); !v.empty())
      findings.Fail("manual scaling: impossible " + v, seed);
  }

  void AutomaticScaling(MapModel& m) {
    const int line = r.Int(1, Lines(m));
    if (!SeatReference(m, m.SpeedValues[line], r.Uniform(0.3, 0.7))) return;
    const bool axial = r.Chance(0.5);
    const double target = r.Chance(0.8) ? r.Uniform(1.02, 8) : r.Uniform(8, 40);
    const auto before = std::make_unique<MapModel>(m);
    const AutoScaleResult result =
        AutoScaleMap(m, AutoScaleCorrelation(axial, m.RefPressureRatio), AutoScaleCorrelation(axial, target), target);
    if (!test::SameMapValues(m, *before)) findings.Fail("automatic scaling: the map in memory changed", seed);
    if (!result.Ok) {
      ++findings.taken["automatic scaling refused"];
      if (result.Map) findings.Fail("automatic scaling: refused with a map", seed);
      // Named, the node held a possible value.
      if (const auto& v = result.Refusal)
        if (!PossibleValue(v->Quantity, v->Before, {v->PressureRatioBefore, m.PropellerMap}))
          findings.Fail("automatic scaling: refused for a value impossible already", seed);
      return;
    }
    ++findings.taken["automatic scaling done"];
    if (const std::string v = ValueMadeImpossible(m, *result.Map); !v.empty())
      findings.Fail("automatic scaling: impossible " + v.substr(0, v.find(' ')), seed);
    std::string error;
    ScaledMeasuredDataText(*result.Map, result.SurgeNode, DecimalChoice::Default, '.', error);
    if (!error.empty()) findings.Fail("automatic scaling: its file refused", seed);
  }

  // The grid's smooth lines beside its measured data, now and then with a
  // node near the largest single-precision number, an efficiency near 0 or a
  // line marked interpolated, opened as the program opens a file named at
  // start.
  void Install(MapModel& m, const std::string& measured) {
    const int i = r.Int(1, Lines(m)), j = r.Int(1, BetaLines(m));
    if (r.Chance(0.15)) m.GridPressureRatio[i][j] = static_cast<float>(m.GridPressureRatio[i][j] * 1e37);
    // A possible efficiency whose work is beyond single precision.
    if (r.Chance(0.15)) m.GridEfficiency[i][j] = 1e-37f;
    SmoothLinesOptions o;
    o.Relativized = false;
    std::string error;
    m.MapTypeIndicator = SmoothLinesMapType(m);
    std::vector<std::string> lines = SmoothLinesText(m, o, error);
    if (!error.empty()) return;
    // The header of a line: after the title, two reference lines and the
    // count, each line's header and its points.
    const auto header = [&m](int i) { return static_cast<std::size_t>(4 + (i - 1) * (BetaLines(m) + 1)); };
    if (r.Chance(0.3)) lines[header(r.Int(1, Lines(m)))] += "   interpolated";
    ASSERT_TRUE(WriteTextLines(SmoothFileOf(measured), lines));

    auto alone = NewMapModel();
    ScriptedPrompts prompts;
    ASSERT_EQ(LoadMeasuredFile(*alone, measured, prompts).ErrorCode, 0);
    auto installed = NewMapModel();
    const MapFilesLoad load = LoadMapFiles(*installed, measured, prompts);
    if (load.ErrorCode != 0) {
      ++findings.taken["install refused"];
      if (installed->SmoothDataPresent) findings.Fail("install: refused with a grid", seed);
      const MapModel& i = *installed;
      const MapModel& a = *alone;
      if (!i.MeasuredDataPresent || i.FileLineCount != a.FileLineCount || i.SpeedValues != a.SpeedValues ||
          i.PointsPerSpeedLine != a.PointsPerSpeedLine || i.SurgePointIndex != a.SurgePointIndex ||
          i.MeasuredMassFlow != a.MeasuredMassFlow || i.MeasuredPressureRatio != a.MeasuredPressureRatio ||
          i.MeasuredEfficiency != a.MeasuredEfficiency || i.SpeedLineInterpolated != a.SpeedLineInterpolated)
        findings.Fail("install: refused, the measured data changed", seed);
      return;
    }
    ++findings.taken["install done"];
    const MapModel& g = *installed;
    if (FirstDerivedValueNotFinite(g)) findings.Fail("install: a derived value not finite", seed);
    const double top = std::abs(g.GridSpeedValues[Lines(g)]);
    for (int i = 1; i <= Lines(g); ++i)
      if (!(std::abs(g.SpeedValues[i] - g.GridSpeedValues[i]) <= 1e-3 * top))
        findings.Fail("install: a grid line under another line's speed", seed);
  }

  void Run() {
    const std::string measured = dir.File("map" + std::to_string(seed) + ".MEA");
    ASSERT_TRUE(WriteTextLines(measured, MeasuredFile(r)));
    auto m = Grid(measured);
    if (!m) return;
    ++findings.taken["grid built"];
    if (r.Chance(0.5)) EdgeCases(*m);
    ManualScaling(*m);
    AutomaticScaling(*m);
    Install(*m, measured);
  }
};

}  // namespace

TEST(PossibleValuesProperty, ScalingAndInstallRefuseOrKeepPossibleValuesPossible) {
  const std::uint64_t first = EnvNumber("CAMBREL_POSSIBLE_SEED", 1);
  const std::uint64_t count = EnvNumber("CAMBREL_POSSIBLE_COUNT", 150);
  test::TempDir dir;
  Findings findings;
  for (std::uint64_t seed = first; seed < first + count; ++seed) {
    Property p{Random(seed), seed, dir, findings};
    p.Run();
  }
  EXPECT_TRUE(findings.first.empty()) << findings.Report();
  // Each branch was taken: the property is not held vacuously.
  for (const char* branch : {"grid built", "manual scaling refused", "manual scaling done", "automatic scaling refused",
                             "automatic scaling done", "install refused", "install done"})
    EXPECT_GT(findings.taken[branch], 0) << branch;
}
