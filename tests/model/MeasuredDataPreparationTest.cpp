#include "model/MeasuredDataPreparation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <vector>

#include "RandomMapFiles.h"
#include "SmallMaps.h"
#include "model/MapFilesLoad.h"
#include "model/Thermodynamics.h"

using namespace cambrel;
using namespace cambrel::test;

namespace {

// Three lines of a fan map in canonical order (ascending speed, choke to
// surge), with secondary data, a point without efficiency, a torque sentinel
// on that point and a beta on every point. Values are exact in binary.
struct Line {
  float speed;
  std::uint8_t surgeIndex;
  std::vector<MeasuredPoint> points;
};
const std::vector<Line> CanonicalLines = {
    {0.5f, 0, {{1.0f, 1.125f, 0.75f}, {0.875f, 1.25f, 0.8125f}, {0.75f, 1.3125f, 0.78125f}, {0.625f, 1.34375f, 0.6875f}}},
    {0.75f,
     4,
     {{1.5f, 1.25f, 0.78125f}, {1.375f, 1.5f, 0.84375f}, {1.25f, 1.625f, MissingEfficiency}, {1.125f, 1.6875f, 0.75f}}},
    {1.0f,
     0,
     {{2.0f, 1.5f, 0.75f},
      {1.875f, 1.875f, 0.84375f},
      {1.75f, 2.125f, 0.875f},
      {1.625f, 2.25f, 0.84375f},
      {1.5f, 2.3125f, 0.75f}}},
};

// The lines into the model at positions `order` (canonical line order[p] at
// position p), each line's points reversed when `reversed`.
std::unique_ptr<MapModel> FanMap(const std::vector<int>& order, bool reversed) {
  auto m = NewTestModel();
  m->SecondaryDataPresent = true;
  m->NumSpeedLines = static_cast<std::uint8_t>(order.size());
  for (int p = 1; p <= static_cast<int>(order.size()); ++p) {
    const Line& line = CanonicalLines[order[p - 1]];
    const int count = static_cast<int>(line.points.size());
    m->SpeedValues[p] = line.speed;
    m->PointsPerSpeedLine[p] = static_cast<std::uint8_t>(count);
    m->SurgePointIndex[p] = (reversed && line.surgeIndex) ? static_cast<std::uint8_t>(count + 1 - line.surgeIndex)
                                                          : line.surgeIndex;
    for (int k = 1; k <= count; ++k) {
      const int j = reversed ? count + 1 - k : k;
      const MeasuredPoint& pt = line.points[k - 1];
      m->MeasuredMassFlow[p][j] = pt.flow;
      m->MeasuredPressureRatio[p][j] = pt.pressureRatio;
      m->MeasuredEfficiency[p][j] = pt.efficiency;
      m->MeasuredPressureRatio2[p][j] = 0.5f * pt.pressureRatio + 0.5f;
      m->MeasuredEfficiency2[p][j] = pt.efficiency == MissingEfficiency ? 0.5f : pt.efficiency - 0.0625f;
      m->MeasuredBypassRatio[p][j] = 4.0f + 0.25f * static_cast<float>(k);
      m->MeasuredBeta[p][j] = 0.125f * static_cast<float>(k);
      if (pt.efficiency == MissingEfficiency) m->MeasuredTorque[p][j] = 7.5f;
    }
  }
  return m;
}

void ExpectSamePreparedMaps(const MapModel& a, const MapModel& b) {
  ASSERT_EQ(a.NumSpeedLines, b.NumSpeedLines);
  for (int i = 1; i <= a.NumSpeedLines; ++i) {
    SCOPED_TRACE(testing::Message() << "line " << i);
    EXPECT_EQ(a.SpeedValues[i], b.SpeedValues[i]);
    ASSERT_EQ(a.PointsPerSpeedLine[i], b.PointsPerSpeedLine[i]);
    EXPECT_EQ(a.SurgePointIndex[i], b.SurgePointIndex[i]);
    EXPECT_EQ(a.SurgePointFlow[i], b.SurgePointFlow[i]);
    EXPECT_EQ(a.SurgePointPressureRatio[i], b.SurgePointPressureRatio[i]);
    EXPECT_EQ(a.SurgePointPressureRatio2[i], b.SurgePointPressureRatio2[i]);
    for (int j = 1; j <= a.PointsPerSpeedLine[i]; ++j) {
      SCOPED_TRACE(testing::Message() << "point " << j);
      for (const TMapMatrix MapModel::*x :
           {&MapModel::MeasuredMassFlow, &MapModel::MeasuredPressureRatio, &MapModel::MeasuredEfficiency,
            &MapModel::MeasuredSpecificWork, &MapModel::MeasuredTorque, &MapModel::MeasuredBeta,
            &MapModel::MeasuredPressureRatio2, &MapModel::MeasuredEfficiency2, &MapModel::MeasuredSpecificWork2,
            &MapModel::MeasuredTorque2, &MapModel::MeasuredBypassRatio})
        EXPECT_EQ((a.*x)[i][j], (b.*x)[i][j]);
    }
  }
  EXPECT_EQ(a.SurgeLineGiven, b.SurgeLineGiven);
}

// Everything the preparation may write, for "nothing changed" checks.
struct PreparedState {
  NumberofPoints counts, surgeIndex;
  Parameter_Values speeds, surgeFlow, surgePR, surgePR2;
  std::vector<TMapMatrix> matrices;
  bool surgeLineGiven;
  explicit PreparedState(const MapModel& m)
      : counts(m.PointsPerSpeedLine),
        surgeIndex(m.SurgePointIndex),
        speeds(m.SpeedValues),
        surgeFlow(m.SurgePointFlow),
        surgePR(m.SurgePointPressureRatio),
        surgePR2(m.SurgePointPressureRatio2),
        matrices{m.MeasuredMassFlow, m.MeasuredPressureRatio, m.MeasuredEfficiency, m.MeasuredSpecificWork,
                 m.MeasuredTorque,   m.MeasuredBeta,          m.MeasuredPressureRatio2, m.MeasuredEfficiency2,
                 m.MeasuredSpecificWork2, m.MeasuredTorque2,  m.MeasuredBypassRatio},
        surgeLineGiven(m.SurgeLineGiven) {}
  bool operator==(const PreparedState& o) const {
    if (!SameBits(counts, o.counts) || !SameBits(surgeIndex, o.surgeIndex) || !SameBits(speeds, o.speeds) ||
        !SameBits(surgeFlow, o.surgeFlow) || !SameBits(surgePR, o.surgePR) || !SameBits(surgePR2, o.surgePR2))
      return false;
    for (std::size_t k = 0; k < matrices.size(); ++k)
      if (!SameBits(matrices[k], o.matrices[k])) return false;
    return surgeLineGiven == o.surgeLineGiven;
  }
};

}  // namespace

TEST(PrepareMeasuredData, ShuffledInputPreparesExactlyLikeCanonicalInput) {
  auto canonical = FanMap({0, 1, 2}, false);
  ASSERT_EQ(PrepareMeasuredData(*canonical), PrepareStatus::Done);
  for (auto [order, reversed] : {std::pair{std::vector{2, 1, 0}, true}, std::pair{std::vector{2, 1, 0}, false},
                                 std::pair{std::vector{1, 2, 0}, true}}) {
    auto shuffled = FanMap(order, reversed);
    ASSERT_EQ(PrepareMeasuredData(*shuffled), PrepareStatus::Done);
    ExpectSamePreparedMaps(*canonical, *shuffled);
  }

  // The canonical input keeps its order; the surge index stays on its point.
  const MapModel& m = *canonical;
  EXPECT_EQ(m.MeasuredMassFlow[3][1], 2.0f);
  EXPECT_EQ(m.MeasuredPressureRatio[3][5], 2.3125f);
  EXPECT_EQ(m.MeasuredBeta[3][5], 0.625f);
  EXPECT_EQ(m.SurgePointIndex[2], 4);
  EXPECT_EQ(m.SurgePointFlow[2], 1.125f);
  EXPECT_EQ(m.SurgePointPressureRatio[2], 1.6875f);
  // Lines without an index take their surge end.
  EXPECT_EQ(m.SurgePointIndex[1], 0);
  EXPECT_EQ(m.SurgePointFlow[1], 0.625f);
  EXPECT_EQ(m.SurgePointPressureRatio[1], 1.34375f);
  EXPECT_EQ(m.SurgePointPressureRatio2[3], 0.5f * 2.3125f + 0.5f);
  EXPECT_TRUE(m.SurgeLineGiven);

  // Work and torque derived; the point without efficiency has neither.
  EXPECT_EQ(m.MeasuredSpecificWork[3][2], static_cast<float>(WorkFromPressureRatio(m, 1.875, 0.84375)));
  EXPECT_EQ(m.MeasuredTorque[3][2], m.MeasuredSpecificWork[3][2]);  // speed 1
  EXPECT_FLOAT_EQ(m.MeasuredTorque[1][1], m.MeasuredSpecificWork[1][1] / 0.5f);
  EXPECT_EQ(m.MeasuredEfficiency[2][3], MissingEfficiency);
  EXPECT_EQ(m.MeasuredSpecificWork[2][3], MissingEfficiency);
  EXPECT_EQ(m.MeasuredTorque[2][3], MissingEfficiency);
  EXPECT_EQ(m.MeasuredSpecificWork2[1][1], static_cast<float>(WorkFromPressureRatio(m, 1.0625, 0.6875)));
}

TEST(PrepareMeasuredData, EqualSpeedsKeepTheirOrderAndEveryRowMovesAlong) {
  auto m = NewTestModel();
  m->NumSpeedLines = 3;
  SetMeasuredLine(*m, 1, 1.0f, {{2.0f, 1.5f, 0.75f}, {1.5f, 2.0f, 0.75f}});
  SetMeasuredLine(*m, 2, 0.5f, {{1.0f, 1.125f, 0.75f}, {0.75f, 1.25f, 0.75f}});
  SetMeasuredLine(*m, 3, 0.5f, {{1.25f, 1.0625f, 0.75f}, {0.875f, 1.1875f, 0.75f}, {0.625f, 1.25f, 0.75f}});
  m->SurgePointIndex[1] = 2;
  ASSERT_EQ(PrepareMeasuredData(*m), PrepareStatus::Done);
  EXPECT_EQ(m->SpeedValues[1], 0.5f);
  EXPECT_EQ(m->MeasuredMassFlow[1][1], 1.0f);  // the first of the two 0.5 lines stays first
  EXPECT_EQ(m->PointsPerSpeedLine[2], 3);
  EXPECT_EQ(m->MeasuredMassFlow[2][1], 1.25f);
  EXPECT_EQ(m->SpeedValues[3], 1.0f);
  EXPECT_EQ(m->SurgePointIndex[3], 2);
  EXPECT_EQ(m->SurgePointFlow[3], 1.5f);
}

TEST(PrepareMeasuredData, ConstantFlowLineIsOrderedByPressureRatio) {
  auto m = NewTestModel();
  m->NumSpeedLines = 2;
  SetMeasuredLine(*m, 1, 0.5f, {{1.0f, 1.5f, 0.75f}, {1.0f, 1.25f, 0.8125f}, {1.0f, 1.75f, 0.875f}});
  SetMeasuredLine(*m, 2, 1.0f, {{2.0f, 1.5f, 0.75f}, {1.5f, 2.0f, 0.75f}});
  ASSERT_EQ(PrepareMeasuredData(*m), PrepareStatus::Done);
  EXPECT_EQ(m->MeasuredPressureRatio[1][1], 1.25f);
  EXPECT_EQ(m->MeasuredPressureRatio[1][2], 1.5f);
  EXPECT_EQ(m->MeasuredPressureRatio[1][3], 1.75f);
  EXPECT_EQ(m->MeasuredEfficiency[1][1], 0.8125f);  // efficiencies moved with their points
}

TEST(PrepareMeasuredData, LineBendingBackNearSurgeKeepsItsOrderAlongTheLine) {
  // A steep line whose pressure ratio falls again near surge (as real maps
  // do): ordered by the chord key its last points would interleave. Given
  // from surge to choke it is only turned round; given shuffled, the key
  // orders it.
  auto m = NewTestModel();
  m->NumSpeedLines = 2;
  SetMeasuredLine(*m, 1, 0.5f, {{1.0f, 1.25f, 0.75f}, {1.5f, 1.125f, 0.75f}});
  SetMeasuredLine(*m, 2, 1.0f,
                  {{23.25f, 4.875f, 0.71875f}, {24.5f, 5.0f, 0.75f}, {25.375f, 5.0625f, 0.8125f},
                   {26.125f, 5.0f, 0.84375f}, {27.125f, 4.375f, 0.875f}, {27.375f, 2.75f, 0.6875f}});
  m->SurgePointIndex[2] = 1;
  ASSERT_EQ(PrepareMeasuredData(*m), PrepareStatus::Done);
  const float flows[] = {27.375f, 27.125f, 26.125f, 25.375f, 24.5f, 23.25f};
  for (int j = 1; j <= 6; ++j) EXPECT_EQ(m->MeasuredMassFlow[2][j], flows[j - 1]) << j;
  EXPECT_EQ(m->MeasuredEfficiency[2][6], 0.71875f);
  EXPECT_EQ(m->SurgePointIndex[2], 6);
  // Prepared data stay as they are.
  auto again = NewTestModel();
  *again = *m;
  ASSERT_EQ(PrepareMeasuredData(*again), PrepareStatus::Done);
  EXPECT_TRUE(SameBits(again->MeasuredMassFlow, m->MeasuredMassFlow));
}

TEST(PrepareMeasuredData, LineOutOfOrderIsSortedByTheChordKeyNeverSteeperThanSixtyDegrees) {
  // Largest flow 2 and pressure ratio 3 (line 3): a point's key is
  // y - x tan(theta) with x = flow / 2, y = (pressure ratio - 1) / 2. Each
  // line is given shuffled; the expected order differs both from the order
  // by pressure ratio alone and from the order with the other slope.
  struct Case {
    const char* what;
    std::vector<MeasuredPoint> given;
    std::vector<float> flows;  // prepared, choke to surge
  };
  for (const Case& c : {
           // Chord slope -2: tan(theta) = 0.5, below the cap. By pressure
           // ratio alone 0.75 would come before 0.875.
           Case{"steep", {{0.75f, 2.0f, 0.75f}, {0.5f, 2.75f, 0.75f}, {0.875f, 2.03125f, 0.75f}, {1.0f, 1.75f, 0.75f}},
                {1.0f, 0.875f, 0.75f, 0.5f}},
           // Chord slope -0.25: theta would be 76 degrees (tan 4); capped at
           // 60 (tan 1.732) 1.0 comes before 1.125, with tan 4 after it.
           Case{"flat", {{1.0f, 2.0f, 0.75f}, {0.5f, 2.0f, 0.75f}, {1.5f, 1.75f, 0.75f}, {1.125f, 2.375f, 0.75f}},
                {1.5f, 1.0f, 1.125f, 0.5f}},
       }) {
    SCOPED_TRACE(c.what);
    auto m = NewTestModel();
    m->NumSpeedLines = 2;
    SetMeasuredLine(*m, 1, 0.5f, c.given);
    SetMeasuredLine(*m, 2, 1.0f, {{2.0f, 2.0f, 0.75f}, {1.0f, 3.0f, 0.75f}});
    ASSERT_EQ(PrepareMeasuredData(*m), PrepareStatus::Done);
    for (int j = 1; j <= 4; ++j) EXPECT_EQ(m->MeasuredMassFlow[1][j], c.flows[j - 1]) << j;
  }
}

TEST(PrepareMeasuredData, EfficienciesNearZeroAreClampedAndStored) {
  struct Case {
    float given, stored;
  };
  // Only values strictly inside -0.05 .. 0.05 are clamped.
  const Case cases[] = {{0.03f, 0.05f},       {0.0f, -0.05f},  {-0.02f, -0.05f},  {0.05f, 0.05f},
                        {-0.5f, -0.5f},       {-0.05f, -0.05f}, {0.0499f, 0.05f}, {-0.0499f, -0.05f},
                        {MissingEfficiency, MissingEfficiency}};
  constexpr int n = static_cast<int>(std::size(cases));
  auto m = NewTestModel();
  m->NumSpeedLines = 1;
  m->SecondaryDataPresent = true;
  m->SpeedValues[1] = 1.0f;
  m->PointsPerSpeedLine[1] = n;
  for (int j = 1; j <= n; ++j) {
    m->MeasuredMassFlow[1][j] = 2.0f - 0.125f * static_cast<float>(j);
    m->MeasuredPressureRatio[1][j] = m->MeasuredPressureRatio2[1][j] = 1.0f + 0.125f * static_cast<float>(j);
    m->MeasuredEfficiency[1][j] = m->MeasuredEfficiency2[1][j] = cases[j - 1].given;
    m->MeasuredTorque[1][j] = m->MeasuredTorque2[1][j] = 9.0f;
  }
  ASSERT_EQ(PrepareMeasuredData(*m), PrepareStatus::Done);
  for (int j = 1; j <= n; ++j) {
    SCOPED_TRACE(testing::Message() << "efficiency " << cases[j - 1].given);
    EXPECT_EQ(m->MeasuredEfficiency[1][j], cases[j - 1].stored);
    EXPECT_EQ(m->MeasuredEfficiency2[1][j], cases[j - 1].stored);
    if (cases[j - 1].stored == MissingEfficiency) {
      EXPECT_EQ(m->MeasuredSpecificWork[1][j], MissingEfficiency);
      EXPECT_EQ(m->MeasuredSpecificWork2[1][j], MissingEfficiency);
      EXPECT_EQ(m->MeasuredTorque[1][j], MissingEfficiency);
      EXPECT_EQ(m->MeasuredTorque2[1][j], MissingEfficiency);
    } else {
      const float work = static_cast<float>(WorkFromPressureRatio(*m, m->MeasuredPressureRatio[1][j], cases[j - 1].stored));
      EXPECT_EQ(m->MeasuredSpecificWork[1][j], work);
      EXPECT_EQ(m->MeasuredTorque[1][j], work);
    }
  }
}

TEST(PrepareMeasuredData, SurgeTableAndZeroSpeedAndEmptyMap) {
  auto m = NewTestModel();
  m->NumSpeedLines = 2;
  SetMeasuredLine(*m, 1, 0.0f, {{1.0f, 1.125f, 0.75f}, {0.75f, 1.25f, 0.75f}});
  SetMeasuredLine(*m, 2, 1.0f, {{2.0f, 1.5f, 0.75f}, {1.5f, 2.0f, 0.75f}});
  m->MeasuredTorque[1][1] = m->MeasuredTorque[1][2] = 3.0f;
  m->SurgeTableGiven = true;
  m->SurgePointFlow[2] = 1.75f;
  m->SurgePointPressureRatio[2] = 1.875f;
  ASSERT_EQ(PrepareMeasuredData(*m), PrepareStatus::Done);
  EXPECT_EQ(m->SurgePointFlow[2], 1.75f);  // the surge table's point stays
  EXPECT_EQ(m->SurgePointPressureRatio[2], 1.875f);
  EXPECT_TRUE(m->SurgeLineGiven);
  EXPECT_EQ(m->MeasuredTorque[1][1], 3.0f);  // speed 0: torque untouched
  EXPECT_EQ(m->MeasuredTorque[1][2], 3.0f);

  auto empty = FanMap({2, 1, 0}, true);
  empty->NumSpeedLines = 0;
  empty->SurgeLineGiven = true;
  const PreparedState before(*empty);
  EXPECT_EQ(PrepareMeasuredData(*empty), PrepareStatus::Done);
  EXPECT_TRUE(PreparedState(*empty) == before);
}

TEST(PrepareMeasuredData, InterpolatedLineGetsItsPointAndSurgePointFromItsNeighbours) {
  auto m = NewTestModel();
  m->NumSpeedLines = 3;
  // Given out of order: the interpolated line (speed 0.75) ends up in the
  // middle, and its flag is taken by that final position.
  SetMeasuredLine(*m, 1, 1.0f, {{2.0f, 1.5f, 0.75f}, {1.5f, 2.0f, 0.875f}});
  SetMeasuredLine(*m, 2, 0.75f, {{9.0f, 9.0f, 0.5f}});
  SetMeasuredLine(*m, 3, 0.5f, {{1.0f, 1.25f, 0.75f}, {0.5f, 1.5f, MissingEfficiency}});
  m->SpeedLineInterpolated[2] = true;
  ASSERT_EQ(PrepareMeasuredData(*m), PrepareStatus::Done);
  // Means: low line flow 0.75, PR 1.375, efficiency 0.75 (the mark left out);
  // high line flow 1.75, PR 1.75, efficiency 0.8125; halfway in speed.
  EXPECT_EQ(m->MeasuredMassFlow[2][1], 1.25f);
  EXPECT_EQ(m->MeasuredPressureRatio[2][1], 1.5625f);
  EXPECT_EQ(m->MeasuredEfficiency[2][1], 0.78125f);
  // Surge points: the measured lines' surge ends, and halfway between them.
  EXPECT_EQ(m->SurgePointFlow[1], 0.5f);
  EXPECT_EQ(m->SurgePointFlow[3], 1.5f);
  EXPECT_EQ(m->SurgePointFlow[2], 1.0f);
  EXPECT_EQ(m->SurgePointPressureRatio[2], 1.75f);
}

TEST(PrepareMeasuredData, InterpolatedLineBelowTheMeasuredOnesIsScaledBySimilarity) {
  auto m = NewTestModel();
  m->NumSpeedLines = 3;
  SetMeasuredLine(*m, 1, 0.75f, {{9.0f, 9.0f, 0.5f}});
  SetMeasuredLine(*m, 2, 1.0f, {{2.0f, 1.5f, 0.75f}, {1.0f, 2.0f, 0.875f}});
  SetMeasuredLine(*m, 3, 2.0f, {{4.0f, 3.0f, 0.75f}, {3.0f, 4.0f, 0.875f}});
  m->SpeedLineInterpolated[1] = true;
  ASSERT_EQ(PrepareMeasuredData(*m), PrepareStatus::Done);
  // (0.75/1)^2 = 0.5625 times the mean flow 1.5 and the mean pressure rise 0.75.
  EXPECT_EQ(m->MeasuredMassFlow[1][1], 0.84375f);
  EXPECT_EQ(m->MeasuredPressureRatio[1][1], 1.421875f);
  EXPECT_EQ(m->MeasuredEfficiency[1][1], 0.8125f);
  // Its surge point is extrapolated from the surge points above it, which are
  // complete by then: 1 + (3 - 1)(0.75 - 1)/(2 - 1), 2 + (4 - 2)(-0.25).
  EXPECT_EQ(m->SurgePointFlow[1], 0.5f);
  EXPECT_EQ(m->SurgePointPressureRatio[1], 1.5f);
}

TEST(PrepareMeasuredData, BrokenPreconditionsRefuseWithTheDataUnchanged) {
  struct Case {
    const char* name;
    void (*spoil)(MapModel&);
    PrepareStatus status;
  };
  const Case cases[] = {
      {"one measured line for an interpolated one",
       [](MapModel& m) {
         m.SpeedLineInterpolated[1] = true;
         m.SpeedLineInterpolated[2] = true;
       },
       PrepareStatus::TooFewMeasuredLines},
      {"scaling by speed 0",
       [](MapModel& m) {
         m.SpeedValues[1] = -0.25f;
         m.SpeedValues[2] = 0.0f;
         m.SpeedLineInterpolated[1] = true;  // lowest after sorting, below a line of speed 0
       },
       PrepareStatus::ZeroSpeed},
      {"neighbours of equal speed",
       [](MapModel& m) {
         m.SpeedValues[1] = m.SpeedValues[2] = 0.75f;
         m.SpeedLineInterpolated[3] = true;
       },
       PrepareStatus::EqualSpeeds},
      {"every pressure ratio 1",
       [](MapModel& m) {
         for (auto& row : m.MeasuredPressureRatio) row.fill(1.0f);
       },
       PrepareStatus::UnitPressureRatio},
      {"a flow that is not a number",
       [](MapModel& m) { m.MeasuredMassFlow[2][2] = std::numeric_limits<float>::quiet_NaN(); },
       PrepareStatus::NotFinite},
      {"a speed that is not a number", [](MapModel& m) { m.SpeedValues[3] = std::numeric_limits<float>::quiet_NaN(); },
       PrepareStatus::NotFinite},
      {"a point count above 60", [](MapModel& m) { m.PointsPerSpeedLine[2] = 61; }, PrepareStatus::CountOutOfRange},
      {"no positive flow",
       [](MapModel& m) {
         for (auto& row : m.MeasuredMassFlow)
           for (float& w : row) w = -w;
       },
       PrepareStatus::ZeroFlow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = FanMap({2, 0, 1}, true);
    c.spoil(*m);
    const PreparedState before(*m);
    EXPECT_EQ(PrepareMeasuredData(*m), c.status);
    EXPECT_TRUE(PreparedState(*m) == before);
  }
}

TEST(MatrixRangePair, SkipsTheMarkAndWidensOrResets) {
  TMapMatrix a{}, b{};
  NumberofPoints counts{};
  counts[1] = 2;
  counts[2] = 3;
  a[1][1] = 0.5f, a[1][2] = MissingEfficiency, a[2][1] = -0.25f, a[2][2] = 4.0f, a[2][3] = 1.0f;
  b[1][1] = 2.0f, b[1][2] = 3.0f, b[2][1] = 1.5f, b[2][2] = 1.75f, b[2][3] = MissingEfficiency;
  a[2][4] = 99.0f;  // beyond the point count
  double minA = 0, maxA = 0, minB = 0, maxB = 0;
  MatrixRangePair(true, a, b, counts, 1, 2, minA, maxA, minB, maxB);
  EXPECT_EQ(minA, -0.25);
  EXPECT_EQ(maxA, 4.0);
  EXPECT_EQ(minB, 1.5);
  EXPECT_EQ(maxB, 3.0);
  MatrixRangePair(false, a, b, counts, 1, 1, minA, maxA, minB, maxB);  // only widens
  EXPECT_EQ(minA, -0.25);
  EXPECT_EQ(maxA, 4.0);
  MatrixRangePair(true, a, b, counts, 2, 1, minA, maxA, minB, maxB);  // no lines
  EXPECT_EQ(minA, 1e30);
  EXPECT_EQ(maxB, -1e30);
}

TEST(CountConstantFlowPoints, CountsTheChokedPointsAfterTheFirst) {
  auto m = NewTestModel();
  m->NumSpeedLines = 3;
  m->NumBetaLines = 5;
  // The tolerance is 0.001 times the top line's first flow (4.0): 0.004.
  const float rows[3][5] = {{1.0f, 0.5f, 0.5f, 0.5f, 0.5f},
                            {2.0f, 1.998f, 1.997f, 1.5f, 1.0f},
                            {4.0f, 4.0f, 4.0f, 4.0f, 4.0f}};
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 5; ++j) m->GridMassFlow[i][j] = rows[i - 1][j - 1];
  NumberofPoints counts{};
  counts.fill(9);
  CountConstantFlowPoints(*m, m->GridMassFlow, m->GridPressureRatio, counts);
  EXPECT_EQ(counts[1], 0);  // drops at its second point
  EXPECT_EQ(counts[2], 2);
  EXPECT_EQ(counts[3], 3);  // never drops: NumBetaLines - 2
  EXPECT_EQ(counts[4], 0);
  EXPECT_EQ(counts[60], 0);
}

// Prepared data are a fixed point: a second run changes nothing, also for a
// steep line whose flow rises a little with its pressure ratio.
TEST(PrepareMeasuredData, ASecondRunChangesNothing) {
  struct Case {
    const char* name;
    std::unique_ptr<MapModel> (*map)();
  };
  const Case cases[] = {
      {"shuffled fan map", [] { return FanMap({2, 0, 1}, true); }},
      {"steep line, shuffled",
       [] {
         auto m = NewTestModel();
         m->NumSpeedLines = 2;
         SetMeasuredLine(*m, 1, 0.5f, {{1.0f, 1.25f, 0.75f}, {1.5f, 1.125f, 0.75f}});
         SetMeasuredLine(*m, 2, 1.0f,
                         {{2.0078125f, 1.75f, 0.8125f}, {2.0f, 1.25f, 0.75f}, {2.015625f, 2.0f, 0.78125f},
                          {2.00390625f, 1.5f, 0.8125f}});
         return m;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto once = c.map();
    ASSERT_EQ(PrepareMeasuredData(*once), PrepareStatus::Done);
    auto twice = NewTestModel();
    *twice = *once;
    ASSERT_EQ(PrepareMeasuredData(*twice), PrepareStatus::Done);
    EXPECT_TRUE(SameBits(twice->MeasuredMassFlow, once->MeasuredMassFlow));
    EXPECT_TRUE(SameBits(twice->MeasuredPressureRatio, once->MeasuredPressureRatio));
    EXPECT_TRUE(SameBits(twice->MeasuredEfficiency, once->MeasuredEfficiency));
    EXPECT_TRUE(SameBits(twice->MeasuredSpecificWork, once->MeasuredSpecificWork));
    EXPECT_EQ(twice->SurgePointIndex, once->SurgePointIndex);
    EXPECT_EQ(twice->SurgePointFlow, once->SurgePointFlow);
  }
}

namespace {

// Every array and matrix the preparation writes.
bool SamePrepared(const MapModel& a, const MapModel& b) {
  auto same = [](const auto& x, const auto& y) { return std::memcmp(&x, &y, sizeof x) == 0; };
  return same(a.PointsPerSpeedLine, b.PointsPerSpeedLine) && same(a.SurgePointIndex, b.SurgePointIndex) &&
         same(a.SpeedValues, b.SpeedValues) && same(a.SurgePointFlow, b.SurgePointFlow) &&
         same(a.SurgePointPressureRatio, b.SurgePointPressureRatio) &&
         same(a.SurgePointPressureRatio2, b.SurgePointPressureRatio2) && same(a.MeasuredMassFlow, b.MeasuredMassFlow) &&
         same(a.MeasuredPressureRatio, b.MeasuredPressureRatio) && same(a.MeasuredEfficiency, b.MeasuredEfficiency) &&
         same(a.MeasuredSpecificWork, b.MeasuredSpecificWork) && same(a.MeasuredTorque, b.MeasuredTorque) &&
         same(a.MeasuredPressureRatio2, b.MeasuredPressureRatio2) &&
         same(a.MeasuredEfficiency2, b.MeasuredEfficiency2) && same(a.MeasuredBypassRatio, b.MeasuredBypassRatio);
}

}  // namespace

TEST(PrepareMeasuredData, TwiceIsOnceWithASurgePointsNearTwinAndEqualFlowsOutOfOrder) {
  // Line 2 comes from surge to choke with its two largest flows equal and out
  // of order, and its surge point (point 2) has a near twin (point 1).
  auto m = NewMapModel();
  ScriptedPrompts prompts;
  ASSERT_EQ(LoadMeasuredFile(*m, std::string(CAMBREL_TEST_DATA) + "/roundtrip/surge-point-twin.MEA", prompts).ErrorCode,
            0);
  // The surge point itself, wherever it went: flow 6.50005.
  EXPECT_EQ(m->MeasuredMassFlow[2][m->SurgePointIndex[2]], 6.50005f);
  auto once = std::make_unique<MapModel>(*m);
  ASSERT_EQ(PrepareMeasuredData(*m), PrepareStatus::Done);
  EXPECT_TRUE(SamePrepared(*m, *once));
}

TEST(PrepareMeasuredData, TwiceIsOnceForRandomFilesTheReaderAccepts) {
  // Lines out of order, points of equal flow, near twins of a surge point.
  const std::string file = ::testing::TempDir() + "prepare-twice.MEA";
  int prepared = 0;
  for (std::uint64_t seed = 1; seed <= 2000; ++seed) {
    randomfiles::Random r(seed);
    {
      std::ofstream out(file, std::ios::binary | std::ios::trunc);
      for (const std::string& line : randomfiles::MeasuredFile(r)) out << line << "\r\n";
    }
    auto m = NewMapModel();
    ScriptedPrompts prompts;
    if (LoadMeasuredFile(*m, file, prompts).ErrorCode != 0) continue;
    ++prepared;
    auto once = std::make_unique<MapModel>(*m);
    ASSERT_EQ(PrepareMeasuredData(*m), PrepareStatus::Done) << seed;
    EXPECT_TRUE(SamePrepared(*m, *once)) << "seed " << seed;
  }
  EXPECT_GT(prepared, 1500);
}
