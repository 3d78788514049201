#include "shaping/core/MapPointMoves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "SameModel.h"
#include "ShapingTestMaps.h"
#include "model/SmoothGrid.h"
#include "model/Thermodynamics.h"

namespace cambrel {
namespace {

// Three lines on five beta lines P = 0.6 + (0.1 + 0.2 b) W (grid flows 5, 7.5
// and 10 at beta 0, one less at beta 1); efficiencies 0.7, 0.8 and 0.85 in
// the snapshot, 0.75 below those in the grid.
std::unique_ptr<MapModel> FiveBetaLines() {
  auto m = shapingmaps::ThreeLinesOnFiveBetaLines();
  const float eff[4] = {0, 0.7f, 0.8f, 0.85f};
  for (int s = 1; s <= 3; ++s)
    for (int j = 1; j <= 5; ++j) {
      m->GridEfficiency[s][j] = eff[s];
      m->GridSpecificWork[s][j] = static_cast<float>(WorkFromPressureRatio(*m, m->GridPressureRatio[s][j], eff[s]));
    }
  TakeFlowEffSnapshot(*m);
  for (int s = 1; s <= 3; ++s)
    for (int j = 1; j <= 5; ++j) m->GridEfficiency[s][j] -= 0.0625f;
  return m;
}

TEST(MapPointMoves, TheNearestBetaLineOfAMapPoint) {
  auto m = FiveBetaLines();
  struct Case {
    double w, pr;
    int beta;
  };
  // At W = 6 the limit lines give 1.2 and 2.4: a beta of b is PR = 1.2 + 1.2 b.
  for (const Case& c : {Case{6, 1.2, 1}, Case{6, 1.2 + 1.2 * 0.125, 1}, Case{6, 1.2 + 1.2 * 0.13, 2},
                        Case{6, 2.4, 5}, Case{6, 3.6, 5}, Case{6, 0.5, 1}, Case{6, 1.2 + 1.2 * 0.6, 3}})
    EXPECT_EQ(NearestBetaLine(*m, c.w, c.pr), c.beta) << c.pr;
  m->BetaLineParabola = {0, 0.1, 0.6, 0, 0.1, 0.6};
  EXPECT_EQ(NearestBetaLine(*m, 6, 1.5), 0);
}

TEST(MapPointMoves, APointHalfWayBetweenTwoBetaLinesTakesTheLower) {
  auto m = FiveBetaLines();
  // At W = 4 the limit lines give 1 and 2: a point of pressure ratio 1 + b
  // lies at beta b, exactly half-way between two of the lines at 0, 0.25 ...
  m->BetaLineParabola = {0, 0.125, 0.5, 0, 0.375, 0.5};
  struct Case {
    double pr;
    int beta;
  };
  for (const Case& c : {Case{1.125, 1}, Case{1.375, 2}, Case{1.625, 3}, Case{1.875, 4}, Case{1.8751, 5}})
    EXPECT_EQ(NearestBetaLine(*m, 4, c.pr), c.beta) << c.pr;
}

TEST(MapPointMoves, APlaceOnTheBetaLineByTheMouseFlowOrItsPressureRatio) {
  auto m = FiveBetaLines();
  struct Case {
    BetaParabolas limits;
    bool flat;
    double w, pr;
    MapPoint place;
  };
  // Beta line 1 of the bent limits is -0.0125 W² + 0.2 W + 0.6, its top at
  // W = 8: PR 1.3875 lies at W = 7 and W = 9; above its top at PR 1.4 a
  // pressure ratio keeps the point there, on its beta line.
  const BetaParabolas bent{-0.0125, 0.2, 0.6, -0.0125, 0.4, 0.6};
  const BetaParabolas straight{0, 0.1, 0.6, 0, 0.3, 0.6}, level{0, 0, 1.25, 0, 0, 1.75};
  for (const Case& c : {
           Case{straight, true, 6, 5, {6, 1.2}},      Case{bent, true, 7, 9, {7, 1.3875}},
           Case{bent, false, 7.2, 1.3875, {7, 1.3875}}, Case{bent, false, 8.8, 1.3875, {9, 1.3875}},
           Case{bent, false, 8, 1.3875, {7, 1.3875}},  Case{straight, false, 100, 1.2, {6, 1.2}},
           Case{bent, false, 6, 1.5, {8, 1.4}},
           Case{level, false, 3.5, 9, {3.5, 1.25}},    Case{level, true, 3.5, 9, {3.5, 1.25}},
       }) {
    m->BetaLineParabola = c.limits;
    const MapPoint p = PointOnBetaLine(*m, 1, c.flat, c.w, c.pr);
    EXPECT_NEAR(p.W, c.place.W, 1e-12) << c.w << " " << c.pr;
    EXPECT_NEAR(p.PR, c.place.PR, 1e-12) << c.w << " " << c.pr;
  }
}

TEST(MapPointMoves, TheEfficiencyAtAFlowBetweenTheBracketingLines) {
  auto m = FiveBetaLines();
  struct Case {
    double w;
    double snapshot;  // from the snapshot's efficiencies; the grid's are 0.0625 lower
  };
  // Beta line 1: snapshot flows 5, 7.5, 10.
  for (const Case& c : {Case{6.25, 0.75}, Case{7.5, 0.8}, Case{8.75, 0.825}, Case{12.5, 0.9}, Case{2.5, 0.6}}) {
    EXPECT_NEAR(EfficiencyAtFlow(*m, m->SnapshotEfficiency, 1, c.w), c.snapshot, 1e-6) << c.w;
    EXPECT_NEAR(EfficiencyAtFlow(*m, m->GridEfficiency, 1, c.w), c.snapshot - 0.0625, 1e-6) << c.w;
  }
  // Two bracketing lines of one flow: the lower line's efficiency.
  m->SnapshotFlow[2][1] = 5;
  EXPECT_NEAR(EfficiencyAtFlow(*m, m->SnapshotEfficiency, 1, 4), 0.7, 1e-6);
}

TEST(MapPointMoves, AMovedPointTakesItsValuesAtTheNewPlace) {
  auto m = FiveBetaLines();
  ASSERT_TRUE(MovePointOnMap(*m, 2, 1, {6.25, 1.000001}, m->SnapshotEfficiency));
  EXPECT_EQ(m->GridMassFlow[2][1], 6.25f);
  EXPECT_EQ(m->GridPressureRatio[2][1], 1.00001f);
  EXPECT_NEAR(m->GridEfficiency[2][1], 0.75, 1e-6);
  EXPECT_FLOAT_EQ(m->GridMach[2][1], static_cast<float>(MachFromCorrectedFlow(*m, 6.25)));
  // Within 0.0001 of a pressure ratio of 1 the work is its neighbours'
  // extension, as everywhere.
  const float work = 2 * m->GridSpecificWork[2][2] - m->GridSpecificWork[2][3];
  EXPECT_EQ(m->GridSpecificWork[2][1], work);
  EXPECT_FLOAT_EQ(m->GridTorque[2][1], static_cast<float>(work / 0.75));
  // A speed of 0 leaves the torque; values that are not finite leave everything.
  m->SpeedValues[2] = 0;
  m->GridTorque[2][1] = 7;
  ASSERT_TRUE(MovePointOnMap(*m, 2, 1, {6.5, 1.5}, m->SnapshotEfficiency));
  EXPECT_EQ(m->GridTorque[2][1], 7.0f);
  const auto flow = m->GridMassFlow;
  EXPECT_FALSE(MovePointOnMap(*m, 2, 1, {NAN, 1.5}, m->SnapshotEfficiency));
  EXPECT_EQ(m->GridMassFlow, flow);
  EXPECT_THROW(MovePointOnMap(*m, 2, 0, {6.5, 1.5}, m->SnapshotEfficiency), std::out_of_range);
}

TEST(MapPointMoves, TheConstantFlowPartSharesOneFlowOnItsBetaLines) {
  auto m = FiveBetaLines();
  const auto before = std::make_unique<MapModel>(*m);
  ASSERT_TRUE(ApplyConstantFlow(*m, 2, 1, {6.75, BetaLinePressureRatio(*m, 1, 6.75)}));
  for (int j = 2; j <= 5; ++j) EXPECT_EQ(m->GridMassFlow[2][j], before->GridMassFlow[2][j]) << j;
  EXPECT_EQ(m->GridMassFlow[2][1], 6.75f);

  m = FiveBetaLines();
  ASSERT_TRUE(ApplyConstantFlow(*m, 2, 4, {6.25, BetaLinePressureRatio(*m, 4, 6.25)}));
  for (int j = 1; j <= 4; ++j) {
    EXPECT_EQ(m->GridMassFlow[2][j], 6.25f) << j;
    EXPECT_FLOAT_EQ(m->GridPressureRatio[2][j], static_cast<float>(BetaLinePressureRatio(*m, j, 6.25))) << j;
    // Between the grid's lines 1 and 2 of beta line j, as they stood.
    EXPECT_NEAR(m->GridEfficiency[2][j],
                EfficiencyAtFlow(*before, before->GridEfficiency, j, 6.25), 1e-6) << j;
  }
  EXPECT_NE(m->GridPressureRatio[2][1], m->GridPressureRatio[2][2]);
  EXPECT_EQ(m->GridMassFlow[2][5], before->GridMassFlow[2][5]);
}

TEST(MapPointMoves, AConstantFlowPartReleasedAtPressureRatioOneStaysAboveIt) {
  for (double pr : {1.0, 1.000009, 0.999991}) {
    auto m = FiveBetaLines();
    ASSERT_TRUE(ApplyConstantFlow(*m, 2, 3, {6.25, pr}));
    EXPECT_EQ(m->GridPressureRatio[2][3], 1.00001f) << pr;
    // The points below keep the pressure ratios of their own beta lines.
    EXPECT_FLOAT_EQ(m->GridPressureRatio[2][1], static_cast<float>(BetaLinePressureRatio(*m, 1, 6.25)));
  }
  auto m = FiveBetaLines();
  ASSERT_TRUE(ApplyConstantFlow(*m, 2, 3, {6.25, 1.00002}));
  EXPECT_EQ(m->GridPressureRatio[2][3], 1.00002f);
}

TEST(MapPointMoves, AReshapeStretchesTheLineWithinItsLimits) {
  auto m = FiveBetaLines();
  // Line 2 runs from 7.5 to 6.5; line 3 ends at 9, line 1 at 4.
  struct Case {
    int line;
    double w, last;
  };
  for (const Case& c : {Case{2, 7, 7}, Case{2, 100, 0.99 * 7.5}, Case{2, 0, 1.001 * 4}, Case{1, -100, 0.01},
                        Case{3, 100, 0.99 * 10}}) {
    const ReshapedLine r = ReshapeLine(*m, c.line, c.w);
    const double first = m->GridMassFlow[c.line][1], last = m->GridMassFlow[c.line][5];
    EXPECT_EQ(r.MassBeta0, first);
    EXPECT_EQ(r.MassBeta1, last);
    const double expectedLast = c.line == 1 && c.w < 0 ? c.w : c.last;
    EXPECT_NEAR(r.ModifiedMass[5], expectedLast, 1e-9) << c.line << " " << c.w;
    EXPECT_DOUBLE_EQ(r.ModifiedMass[1], first);
    const double s = (r.ModifiedMass[5] - last) / (first - last);
    for (int j = 2; j <= 4; ++j) {
      const double w = m->GridMassFlow[c.line][j];
      EXPECT_NEAR(r.ModifiedMass[j], std::min(w + s * (first - w), first), 1e-9);
      EXPECT_DOUBLE_EQ(r.ModifiedPress[j], BetaLinePressureRatio(*m, j, r.ModifiedMass[j]));
    }
  }
  // The following line's last flow is the tighter limit.
  m->GridMassFlow[3][5] = 7.2f;
  EXPECT_NEAR(ReshapeLine(*m, 2, 100).ModifiedMass[5], 0.999 * 7.2f, 1e-6);
  const auto efficiency = m->GridEfficiency;
  ApplyLineShape(*m, 2, ReshapeLine(*m, 2, 7));
  EXPECT_EQ(m->GridMassFlow[2][5], 7.0f);
  EXPECT_EQ(m->GridEfficiency, efficiency);
  EXPECT_FLOAT_EQ(m->GridSpecificWork[2][5],
                  static_cast<float>(WorkFromPressureRatio(*m, m->GridPressureRatio[2][5], efficiency[2][5])));
  // A line whose last flow is above 99 % of its first has nothing to stretch;
  // one a little below still has.
  for (auto [ratio, reshapes] : {std::pair{0.93, true}, std::pair{0.982, true}, std::pair{0.9895, true},
                                 std::pair{0.9905, false}, std::pair{0.995, false}}) {
    m->GridMassFlow[2][5] = static_cast<float>(ratio * m->GridMassFlow[2][1]);
    EXPECT_EQ(CanReshape(*m, 2), reshapes) << ratio;
  }
}

TEST(MapPointMoves, AReshapedPointNeverPassesTheFirstPointsFlow) {
  // Line 2 runs from 7.5 to 6.5; its second point lies beyond the first.
  for (double w : {7.0, 6.0}) {
    auto m = FiveBetaLines();
    m->GridMassFlow[2][2] = 7.75f;
    const ReshapedLine r = ReshapeLine(*m, 2, w);
    EXPECT_NEAR(r.ModifiedMass[5], w, 1e-9);
    EXPECT_EQ(r.ModifiedMass[2], 7.5) << w;
    EXPECT_DOUBLE_EQ(r.ModifiedPress[2], BetaLinePressureRatio(*m, 2, 7.5));
    // The points that lie within the line's flow range are not held.
    EXPECT_LT(r.ModifiedMass[3], 7.5);
  }
}

// A move that would make a possible flow, pressure ratio or efficiency of the
// grid impossible is refused with the first such node named, and the map
// stays as it was: a point beyond flow 0, a point or constant-flow part whose
// efficiency the lines extrapolate beyond 1 (snapshot 0.05, grid 0.0625 below
// that, more per 2.5 of flow), a reshape past flow 0.
TEST(MapPointMoves, AMoveThatWouldMakeAValueImpossibleIsRefusedWithTheNodeNamed) {
  struct Case {
    const char* what;
    MapMove (*move)(MapModel&);
    int line, betaLine;
    MapQuantity quantity;
    double value;
  };
  for (const Case& c : {
           Case{"point to flow -1",
                [](MapModel& m) { return MovePointOnMap(m, 2, 1, {-1, 0.5}, m.SnapshotEfficiency); }, 2, 1,
                MapQuantity::Flow, -1},
           Case{"point to flow 30",
                [](MapModel& m) { return MovePointOnMap(m, 2, 1, {30, 3.6}, m.SnapshotEfficiency); }, 2, 1,
                MapQuantity::Efficiency, 1.25},
           Case{"constant flow 30",
                [](MapModel& m) { return ApplyConstantFlow(m, 2, 3, {30, BetaLinePressureRatio(m, 3, 30)}); }, 2, 1,
                MapQuantity::Efficiency, 1.1875},
           Case{"reshape to flow -100", [](MapModel& m) { return ApplyLineShape(m, 1, ReshapeLine(m, 1, -100)); },
                1, 2, MapQuantity::Flow, -21.25},
       }) {
    SCOPED_TRACE(c.what);
    auto m = FiveBetaLines();
    const auto before = std::make_unique<MapModel>(*m);
    const MapMove move = c.move(*m);
    EXPECT_FALSE(move);
    ASSERT_TRUE(move.Refusal);
    EXPECT_EQ(move.Refusal->Speed, m->SpeedValues[c.line]);
    EXPECT_EQ(move.Refusal->BetaLine, c.betaLine);
    EXPECT_EQ(move.Refusal->Quantity, c.quantity);
    EXPECT_NEAR(move.Refusal->After, c.value, 1e-5);
    EXPECT_TRUE(shapingmaps::SameModelBesidesFitArea(*m, *before));
  }
  // A node that was impossible already is carried.
  auto m = FiveBetaLines();
  m->GridEfficiency[2][1] = 0;
  EXPECT_TRUE(MovePointOnMap(*m, 2, 1, {30, 3.6}, m->SnapshotEfficiency));
  EXPECT_NEAR(m->GridEfficiency[2][1], 1.25, 1e-5);
}

TEST(MapPointMoves, TheRefusalsMessageNamesWhatWasRefusedAndTheNode) {
  auto m = FiveBetaLines();
  ValueRefusal v;
  v.BetaLine = 4, v.Quantity = MapQuantity::Efficiency, v.Before = 0.875, v.After = 1.04, v.Speed = 0.75;
  EXPECT_EQ(MapMoveRefusalText(MapMoveKind::Point, *m, v),
            "The point cannot be moved there.\rSpeed line 0.75, beta line 4: the efficiency would be 1.04 instead of "
            "0.875");
  EXPECT_EQ(MapMoveRefusalText(MapMoveKind::ConstantFlow, *m, v),
            "The line cannot be made vertical at this flow.\r"
            "Speed line 0.75, beta line 4: the efficiency would be 1.04 instead of 0.875");
  v.BetaLine = 2, v.Quantity = MapQuantity::Flow, v.Before = 5, v.After = -21.25, v.Speed = 0.5;
  EXPECT_EQ(MapMoveRefusalText(MapMoveKind::Reshape, *m, v),
            "The line cannot be reshaped that far.\rSpeed line 0.5, beta line 2: the flow would be -21.25 instead of 5");
}

}  // namespace
}  // namespace cambrel
