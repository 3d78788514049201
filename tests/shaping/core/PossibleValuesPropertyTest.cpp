// The operations of the shaping windows that write map values, run on seeded
// random and edge-case grids, keep the rule of possible values: each is
// refused with the map as it was, or no value that was possible before has
// become impossible. The grids: random measured files gridded on 2 to 30 beta
// lines between the default limit lines or limit lines widened so that nodes
// reach below pressure ratio 1, the example and the demo map; on some a grid
// efficiency of 0 or the missing-value mark.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "../../model/RandomMapFiles.h"
#include "FixtureMaps.h"
#include "model/BetaGrid.h"
#include "model/BetaLimits.h"
#include "model/MapFilesLoad.h"
#include "model/PossibleValues.h"
#include "model/SmoothGrid.h"
#include "model/SurgeLineOnGrid.h"
#include "shaping/core/InnerEffMapLogic.h"
#include "shaping/core/InterpolateFormLogic.h"
#include "shaping/core/InterpolatedSpeedLines.h"
#include "shaping/core/MapPointMoves.h"

namespace cambrel {
namespace {

using randomfiles::Random;

constexpr int RandomFiles = 120;

// A grid on the measured data of a random file, or none where the file or
// its grid is refused.
std::unique_ptr<MapModel> RandomGrid(Random& r) {
  const std::string file = ::testing::TempDir() + "possible-values.MEA";
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (const std::string& line : randomfiles::MeasuredFile(r)) out << line << "\r\n";
  }
  auto m = NewMapModel();
  ScriptedPrompts prompts;
  if (LoadMeasuredFile(*m, file, prompts).ErrorCode != 0) return nullptr;
  m->BetaLineParabola = SetDefaultBetaLines(*m, r.Chance(0.3));
  if (r.Chance(0.3)) {
    // Limit lines beyond the measured lines: the nodes near beta 0 are
    // extrapolated, below pressure ratio 1 at the choke end.
    const double wider = r.Uniform(0.2, 1);
    const BetaLineCoefficients lower = BetaLineAt(m->BetaLineParabola, -wider),
                               upper = BetaLineAt(m->BetaLineParabola, 1 + wider);
    m->BetaLineParabola = {lower.a, lower.b, lower.c, upper.a, upper.b, upper.c};
  }
  const int nb = r.Chance(0.2) ? 2 : r.Int(3, 30);
  m->NumBetaLines = static_cast<std::uint8_t>(nb);
  for (int j = 1; j <= nb; ++j) m->BetaValues[j] = static_cast<float>((j - 1) / double(nb - 1));
  if (!InitializeSmoothData(*m, prompts).Built) return nullptr;
  return m;
}

// One grid efficiency of 0, now and then one of the missing-value mark.
void AddEdgeCases(Random& r, MapModel& m) {
  const int i = r.Int(1, m.NumSpeedLines), j = r.Int(1, m.NumBetaLines);
  if (r.Chance(0.3)) m.GridEfficiency[i][j] = 0;
  if (r.Chance(0.1)) m.GridEfficiency[r.Int(1, m.NumSpeedLines)][r.Int(1, m.NumBetaLines)] = MissingEfficiency;
}

// Runs `check` on every grid: the random ones and, with the edge cases of the
// brief's examples, the example and the demo map.
void ForEachGrid(const std::function<void(MapModel&, Random&, const std::string&)>& check) {
  for (std::uint64_t seed = 1; seed <= RandomFiles; ++seed) {
    Random r(seed);
    auto m = RandomGrid(r);
    if (!m) continue;
    if (r.Chance(0.5)) AddEdgeCases(r, *m);
    check(*m, r, "seed " + std::to_string(seed));
  }
  Random r(0);
  auto example = shapingmaps::LoadedMap(shapingmaps::ExampleMap(), true);
  check(*example, r, "example map");
  example->GridEfficiency[2][1] = 0;
  check(*example, r, "example map, efficiency 0");
  check(*shapingmaps::LoadedMap(std::string(CAMBREL_TEST_DATA) + "/output/demo.MEA", true), r, "demo map");
}

// Line i of `before` is line Line(i) of `after`, or gone (0).
using LineMap = std::function<int(int)>;
int Same(int i) { return i; }

// No grid or surge value of a line that was possible in `before` is
// impossible in `after`.
void ExpectNothingMadeImpossible(const MapModel& before, const MapModel& after, const LineMap& line = Same) {
  std::vector<MapQuantity> quantities = {MapQuantity::Flow, MapQuantity::PressureRatio, MapQuantity::Efficiency};
  if (before.SecondaryDataPresent) {
    quantities.push_back(MapQuantity::PressureRatio2);
    quantities.push_back(MapQuantity::Efficiency2);
  }
  for (int i = 1; i <= before.NumSpeedLines; ++i) {
    const int k = line(i);
    if (k == 0) continue;
    for (MapQuantity q : quantities) {
      for (int j = 1; j <= before.NumBetaLines; ++j)
        EXPECT_TRUE(!PossibleGridValue(before, q, i, j) || PossibleGridValue(after, q, k, j))
            << MapQuantityName(q) << " of line " << i << ", beta line " << j << ": " << GridValueOf(before, q, i, j)
            << " became " << GridValueOf(after, q, k, j);
      EXPECT_TRUE(!PossibleSurgeValue(before, q, i) || PossibleSurgeValue(after, q, k))
          << "surge " << MapQuantityName(q) << " of line " << i << ": " << SurgeValueOf(before, q, i) << " became "
          << SurgeValueOf(after, q, k);
    }
  }
}

// The values an operation may write, field by field (two copies of a model
// need not agree in their padding): the measured lines, the grid and its
// per-line values, the surge line.
bool SameMapValues(const MapModel& a, const MapModel& b) {
  const auto same = [](const auto& x, const auto& y) { return std::memcmp(&x, &y, sizeof x) == 0; };
  using Matrix = const TMapMatrix MapModel::*;
  using Values = const Parameter_Values MapModel::*;
  using Counts = const NumberofPoints MapModel::*;
  for (Matrix matrix : std::initializer_list<Matrix>{
           &MapModel::MeasuredMassFlow, &MapModel::MeasuredEfficiency, &MapModel::MeasuredPressureRatio,
        &MapModel::MeasuredSpecificWork, &MapModel::MeasuredTorque, &MapModel::MeasuredMach,
        &MapModel::MeasuredPressureRatio2, &MapModel::MeasuredEfficiency2, &MapModel::MeasuredSpecificWork2,
        &MapModel::MeasuredTorque2, &MapModel::MeasuredBypassRatio, &MapModel::MeasuredBeta, &MapModel::GridMassFlow,
        &MapModel::GridEfficiency, &MapModel::GridPressureRatio, &MapModel::GridSpecificWork, &MapModel::GridTorque,
        &MapModel::GridMach, &MapModel::GridBypassRatio, &MapModel::GridPressureRatio2, &MapModel::GridEfficiency2,
        &MapModel::GridSpecificWork2, &MapModel::GridTorque2})
    if (!same(a.*matrix, b.*matrix)) return false;
  for (Values values : std::initializer_list<Values>{
           &MapModel::SpeedValues, &MapModel::FileSpeedValues, &MapModel::GridSpeedValues, &MapModel::BetaValues,
        &MapModel::PeakEfficiencyOfLine, &MapModel::PeakEfficiencyBeta, &MapModel::MapLineArrayA,
        &MapModel::MapLineArrayB, &MapModel::OverallPeakEfficiency, &MapModel::CorePeakEfficiency})
    if (!same(a.*values, b.*values)) return false;
  for (Counts counts : std::initializer_list<Counts>{&MapModel::PointsPerSpeedLine, &MapModel::SurgePointIndex,
                                                 &MapModel::GridPointsPerLine, &MapModel::GridSurgePointIndex,
                                                 &MapModel::ConstFlowPoints})
    if (!same(a.*counts, b.*counts)) return false;
  return a.NumSpeedLines == b.NumSpeedLines && a.NumBetaLines == b.NumBetaLines &&
         a.SpeedLineInterpolated == b.SpeedLineInterpolated && a.GridLineBuilt == b.GridLineBuilt &&
         a.SurgeLineChecked == b.SurgeLineChecked && a.CoreEffTablePresent == b.CoreEffTablePresent &&
         same(static_cast<const TSurgeLine&>(a), static_cast<const TSurgeLine&>(b));
}

// A refused operation leaves the map as it was; one that was done made no
// possible value impossible.
void ExpectRefusedOrPossible(bool done, const MapModel& before, const MapModel& after) {
  if (done) ExpectNothingMadeImpossible(before, after);
  else EXPECT_TRUE(SameMapValues(after, before));
}

// How often each operation was done and refused: both must have happened.
class Outcomes {
 public:
  void Note(const std::string& operation, bool done) { ++(done ? done_ : refused_)[operation]; }
  void ExpectBothSeen(std::initializer_list<const char*> operations) const {
    for (const char* o : operations) {
      EXPECT_GT(done_.count(o) ? done_.at(o) : 0, 0) << o << " never done";
      EXPECT_GT(refused_.count(o) ? refused_.at(o) : 0, 0) << o << " never refused";
    }
  }

 private:
  std::map<std::string, int> done_, refused_;
};

std::string SpeedText(double speed) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", speed);
  return text;
}

// A speed between two lines, below the lowest or above the highest.
double RandomSpeed(Random& r, const MapModel& m) {
  const int ns = m.NumSpeedLines;
  switch (r.Int(0, 2)) {
    case 0: {
      const int k = r.Int(1, ns - 1);
      return m.GridSpeedValues[k] + (m.GridSpeedValues[k + 1] - m.GridSpeedValues[k]) * r.Uniform(0.05, 0.95);
    }
    case 1: return m.GridSpeedValues[1] * r.Uniform(0.1, 0.99);
    default: return m.GridSpeedValues[ns] * r.Uniform(1.01, 1.6);
  }
}

TEST(PossibleValuesProperty, AnAddedLineIsPossibleWhereItsNeighboursAreAndItsDeletionKeepsTheRest) {
  Outcomes outcomes;
  ForEachGrid([&](MapModel& grid, Random& r, const std::string& what) {
    SCOPED_TRACE(what);
    const int ns = grid.NumSpeedLines, nb = grid.NumBetaLines;
    if (ns < 2 || ns >= MaxLinesForInterpolation) return;
    for (int attempt = 0; attempt < 3; ++attempt) {
      auto m = std::make_unique<MapModel>(grid);
      const auto before = std::make_unique<MapModel>(*m);
      SpeedList list = SpeedListOf(*m);
      ScriptedPrompts prompts;
      const std::string text = SpeedText(RandomSpeed(r, *m));
      SCOPED_TRACE("speed " + text);
      const bool added = AddInterpolatedLine(*m, list, text, prompts);
      if (!added && prompts.Texts().size() == 1 && prompts.Texts()[0] == "This speed value is already included.")
        continue;
      outcomes.Note("add", added);
      if (!added) {
        EXPECT_TRUE(SameMapValues(*m, *before));
        continue;
      }
      int p = 1;
      while (p <= ns && m->GridSpeedValues[p] != static_cast<float>(std::stod(text))) ++p;
      ASSERT_LE(p, ns + 1);
      ExpectNothingMadeImpossible(*before, *m, [p](int i) { return i < p ? i : i + 1; });
      // The new line's node is possible wherever both neighbours' nodes are;
      // between two lines on two beta lines it lies between them.
      const int lo = p == 1 ? 2 : p == ns + 1 ? ns - 1 : p - 1, hi = p == 1 ? 3 : p == ns + 1 ? ns : p + 1;
      for (MapQuantity q : {MapQuantity::Flow, MapQuantity::PressureRatio, MapQuantity::Efficiency})
        for (int j = 1; j <= nb; ++j) {
          const float a = GridValueOf(*m, q, lo, j), b = GridValueOf(*m, q, hi, j), v = GridValueOf(*m, q, p, j);
          EXPECT_TRUE(!PossibleGridValue(*m, q, lo, j) || !PossibleGridValue(*m, q, hi, j) ||
                      PossibleGridValue(*m, q, p, j))
              << "beta line " << j;
          if (nb == 2 && p != 1 && p != ns + 1) {
            const float rounding = 1e-6f * std::max(std::abs(a), std::abs(b));
            EXPECT_TRUE(std::min(a, b) - rounding <= v && v <= std::max(a, b) + rounding) << "beta line " << j;
          }
        }

      // Deleting it again makes nothing impossible that was possible.
      const auto added_ = std::make_unique<MapModel>(*m);
      std::size_t entry = 0;
      while (entry < list.size() && list[entry].Speed != m->GridSpeedValues[p]) ++entry;
      ASSERT_LT(entry, list.size());
      const bool deleted = DeleteInterpolatedLine(*m, list, static_cast<int>(entry), prompts);
      outcomes.Note("delete", deleted);
      if (deleted) ExpectNothingMadeImpossible(*added_, *m, [p](int i) { return i < p ? i : i == p ? 0 : i - 1; });
      else EXPECT_TRUE(SameMapValues(*m, *added_));
    }
  });
  outcomes.ExpectBothSeen({"add"});
}

// The core-stream window's backbone drops, bars and apex shifts: a core
// efficiency that was possible where the overall efficiency is possible
// stays possible.
TEST(PossibleValuesProperty, TheCoreEfficiencyStaysPossibleWhereItWasAndTheOverallIs) {
  Outcomes outcomes;
  ForEachGrid([&](MapModel& grid, Random& r, const std::string& what) {
    SCOPED_TRACE(what);
    if (grid.SecondaryDataPresent) return;
    auto m = std::make_unique<MapModel>(grid);
    ScriptedPrompts prompts;
    TPlotState ps;
    TAxisTexts texts;
    EditorPlotSettings settings;
    InnerEffMapLogic logic(*m, prompts, ps, texts, settings);
    logic.FormCreate();
    logic.FormActivate();
    const int ns = m->NumSpeedLines;
    for (int step = 0; step < 8; ++step) {
      const auto before = std::make_unique<MapModel>(*m);
      bool done = true;
      std::string operation;
      switch (r.Int(0, 2)) {
        case 0: {
          operation = "backbone";
          const double speed = r.Uniform(m->SpeedValues[1], m->SpeedValues[ns]);
          done = logic.DropBackboneHandles(speed, r.Uniform(-0.5, 1.5), r.Uniform(-0.5, 1.5));
          break;
        }
        case 1:
          operation = "bars";
          logic.CurvatureBarChange(r.Int(0, CurvatureBarMax), r.Int(0, CurvatureBarMax));
          break;
        default: {
          operation = "apex";
          const int k = r.Int(1, ns);
          done = !ApplyCoreApex(*m, logic.Shape, logic.ModifyMap, k, m->CorePeakEfficiency[k] + r.Uniform(-0.4, 0.4));
          break;
        }
      }
      SCOPED_TRACE(operation);
      outcomes.Note(operation, done);
      if (!done) {
        EXPECT_TRUE(SameMapValues(*m, *before));
        continue;
      }
      ExpectNothingMadeImpossible(*before, *m);
      for (int i = 1; i <= ns; ++i)
        for (int j = 1; j <= m->NumBetaLines; ++j) {
          const bool held = PossibleGridValue(*m, MapQuantity::Efficiency, i, j) &&
                            PossibleGridValue(*before, MapQuantity::CoreEfficiency, i, j);
          EXPECT_TRUE(!held || PossibleGridValue(*m, MapQuantity::CoreEfficiency, i, j))
              << "line " << i << ", beta line " << j << ": " << before->GridEfficiency2[i][j] << " became "
              << m->GridEfficiency2[i][j];
        }
    }
  });
  outcomes.ExpectBothSeen({"backbone", "apex"});
}

// The mass-flow window's moves of a line: a point, several points together
// (line working), the constant-flow part and the reshape.
TEST(PossibleValuesProperty, MovesOnTheMassFlowMapMakeNoPossibleValueImpossible) {
  Outcomes outcomes;
  ForEachGrid([&](MapModel& grid, Random& r, const std::string& what) {
    SCOPED_TRACE(what);
    auto m = std::make_unique<MapModel>(grid);
    TakeFlowEffSnapshot(*m);
    const int nb = m->NumBetaLines;
    for (int step = 0; step < 8; ++step) {
      const int line = r.Int(1, m->NumSpeedLines), j = r.Int(1, nb);
      const double w = m->GridMassFlow[line][j] * r.Uniform(-0.5, 2.5);
      const auto before = std::make_unique<MapModel>(*m);
      MapMove move;
      std::string operation;
      switch (r.Int(0, 3)) {
        case 0:
          operation = "point";
          move = MovePointOnMap(*m, line, j, PointOnBetaLine(*m, j, r.Chance(0.5), w, BetaLinePressureRatio(*m, j, w)),
                                m->SnapshotEfficiency);
          break;
        case 1: {
          operation = "points";
          std::vector<PointMove> moves;
          for (int k = 1; k <= nb; ++k) {
            const double wk = m->GridMassFlow[line][k] + (w - m->GridMassFlow[line][j]) * r.Uniform(0, 1);
            moves.push_back({k, {wk, BetaLinePressureRatio(*m, k, wk)}});
          }
          std::swap(moves[0], moves[static_cast<std::size_t>(j - 1)]);
          move = MovePointsOnMap(*m, line, moves, m->SnapshotEfficiency);
          break;
        }
        case 2:
          operation = "constant flow";
          move = ApplyConstantFlow(*m, line, j, {w, BetaLinePressureRatio(*m, j, w)});
          break;
        default:
          if (!CanReshape(*m, line)) continue;
          operation = "reshape";
          move = ApplyLineShape(*m, line, ReshapeLine(*m, line, w));
          break;
      }
      SCOPED_TRACE(operation);
      outcomes.Note(operation, static_cast<bool>(move));
      ExpectRefusedOrPossible(static_cast<bool>(move), *before, *m);
    }
  });
  outcomes.ExpectBothSeen({"point", "points", "constant flow", "reshape"});
}

TEST(PossibleValuesProperty, TheSurgeDropMakesNoPossibleValueImpossible) {
  Outcomes outcomes;
  ForEachGrid([&](MapModel& grid, Random& r, const std::string& what) {
    SCOPED_TRACE(what);
    auto m = std::make_unique<MapModel>(grid);
    for (int step = 0; step < 4; ++step) {
      const auto line = static_cast<std::uint8_t>(r.Int(1, m->NumSpeedLines));
      const auto before = std::make_unique<MapModel>(*m);
      const bool moved = MoveSurgePoint(*m, line, r.Uniform(-2, 3)).Done;
      outcomes.Note("surge", moved);
      ExpectRefusedOrPossible(moved, *before, *m);
    }
  });
  outcomes.ExpectBothSeen({"surge"});
}

}  // namespace
}  // namespace cambrel
