#include "shaping/core/InterpolatedSpeedLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "SameModel.h"
#include "FixtureMaps.h"
#include "ShapingTestMaps.h"
#include "model/SurgeLineOnGrid.h"
#include "model/Thermodynamics.h"

namespace cambrel {
namespace {

// The three lines 0.5, 0.75 and 1.0 on the smoothed grid of 7 beta lines.
using shapingmaps::ThreeLinesOnBuiltGrid;

// The same with surge points at betas of their own (the built grid puts all
// three at beta 1), so that a new line's surge beta shows where it came from.
std::unique_ptr<MapModel> ThreeLinesWithTheirOwnSurgeBetas() {
  auto m = ThreeLinesOnBuiltGrid();
  m->SurgeBeta[1] = 0.5f;
  m->SurgeBeta[2] = 0.75f;
  m->SurgeBeta[3] = 0.875f;
  SurgeLineFromGrid(*m, 1, 3);
  return m;
}

template <class Row>
bool SameRow(const Row& a, const Row& b) {
  return std::memcmp(&a, &b, sizeof(Row)) == 0;
}

double Lerp(double a, double b, double t) { return a + (b - a) * t; }

// The isentropic work coefficient of a pressure ratio at speed n (real air:
// the pressure ratio back from it only within the iteration's tolerance).
double WorkCoefficient(const MapModel& m, double pr, double n) { return WorkFromPressureRatio(m, pr, 1) / (n * n); }

// What every inserted line shows: the new line's points in the scratch row
// follow the similarity rules from the neighbours (rows lo and hi of `before`,
// weight t), the grid line is complete and copied from the scratch row, and
// its surge point lies at the interpolated surge beta.
void ExpectInterpolatedLine(const MapModel& before, const MapModel& m, int p, int lo, int hi, double speed) {
  const int nb = m.NumBetaLines, s = ScratchLine;
  const double nLo = before.GridSpeedValues[lo], nHi = before.GridSpeedValues[hi];
  const double t = (speed - nLo) / (nHi - nLo);
  for (int j = 1; j <= nb; ++j) {
    SCOPED_TRACE("beta line " + std::to_string(j));
    const double w = m.MeasuredMassFlow[s][j];
    const double perSpeed = Lerp(before.GridMassFlow[lo][j] / nLo, before.GridMassFlow[hi][j] / nHi, t);
    if (j > 1) {
      EXPECT_LE(w, m.MeasuredMassFlow[s][j - 1]);
    }
    if (j == 1 || perSpeed * speed <= m.MeasuredMassFlow[s][j - 1]) {
      EXPECT_NEAR(w / speed, perSpeed, 1e-5);
    }

    const double pr = m.MeasuredPressureRatio[s][j];
    const double psi = Lerp(WorkCoefficient(m, before.GridPressureRatio[lo][j], nLo),
                            WorkCoefficient(m, before.GridPressureRatio[hi][j], nHi), t);
    EXPECT_FLOAT_EQ(m.MeasuredPressureRatio[s][j],
                    static_cast<float>(PressureRatioFromWork(m, 1, psi * speed * speed)));
    const double eff = Lerp(before.GridEfficiency[lo][j], before.GridEfficiency[hi][j], t);
    const double work = m.MeasuredSpecificWork[s][j];
    if (eff < 0.5 || pr < 1.01) {
      EXPECT_NEAR(work / speed, Lerp(before.GridSpecificWork[lo][j] / nLo, before.GridSpecificWork[hi][j] / nHi, t),
                  1e-3);
      EXPECT_NEAR(m.MeasuredEfficiency[s][j], EfficiencyFromWork(m, pr, work), 1e-4);
    } else {
      EXPECT_FLOAT_EQ(m.MeasuredEfficiency[s][j], static_cast<float>(eff));
      EXPECT_NEAR(work, WorkFromPressureRatio(m, pr, eff), 1e-3);
    }

    EXPECT_TRUE(std::isfinite(m.GridMassFlow[p][j]) && std::isfinite(m.GridPressureRatio[p][j]));
    EXPECT_EQ(m.GridMassFlow[p][j], m.GridMassFlow[s][j]);
    EXPECT_EQ(m.GridPressureRatio[p][j], m.GridPressureRatio[s][j]);
    EXPECT_EQ(m.GridEfficiency[p][j], m.GridEfficiency[s][j]);
    EXPECT_EQ(m.GridSpecificWork[p][j], m.GridSpecificWork[s][j]);
    EXPECT_EQ(m.GridTorque[p][j], static_cast<float>(m.GridSpecificWork[p][j] / speed));
    EXPECT_EQ(m.GridMach[p][j], static_cast<float>(MachFromCorrectedFlow(m, m.GridMassFlow[p][j])));
  }
  EXPECT_EQ(m.GridPointsPerLine[p], nb);
  EXPECT_EQ(m.GridSpeedValues[p], static_cast<float>(speed));
  EXPECT_TRUE(m.SpeedLineInterpolated[p]);
  EXPECT_TRUE(m.GridLineBuilt[p]);

  EXPECT_FLOAT_EQ(m.SurgeBeta[p], static_cast<float>(Lerp(before.SurgeBeta[lo], before.SurgeBeta[hi], t)));
  auto surge = std::make_unique<MapModel>(m);
  surge->SurgeFlow[p] = surge->SurgePressureRatio[p] = surge->SurgeEfficiency[p] = 0;
  SurgeLineFromGrid(*surge, static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p));
  EXPECT_EQ(m.SurgeFlow[p], surge->SurgeFlow[p]);
  EXPECT_EQ(m.SurgePressureRatio[p], surge->SurgePressureRatio[p]);
  EXPECT_EQ(m.SurgeEfficiency[p], surge->SurgeEfficiency[p]);
  EXPECT_GT(m.SurgeFlow[p], 0);
}

// The other lines moved up past the new one, unchanged.
void ExpectOtherLinesKept(const MapModel& before, const MapModel& m, int p) {
  for (int x = 1; x <= before.NumSpeedLines; ++x) {
    const int now = x < p ? x : x + 1;
    SCOPED_TRACE("line " + std::to_string(x));
    EXPECT_TRUE(SameRow(m.GridMassFlow[now], before.GridMassFlow[x]));
    EXPECT_TRUE(SameRow(m.GridEfficiency[now], before.GridEfficiency[x]));
    EXPECT_TRUE(SameRow(m.GridTorque[now], before.GridTorque[x]));
    EXPECT_EQ(m.GridSpeedValues[now], before.GridSpeedValues[x]);
    EXPECT_EQ(m.SurgeBeta[now], before.SurgeBeta[x]);
    EXPECT_EQ(m.SurgeFlow[now], before.SurgeFlow[x]);
    EXPECT_EQ(m.SpeedLineInterpolated[now], before.SpeedLineInterpolated[x]);
  }
}

TEST(InsertInterpolatedGridLine, BetweenBelowAndAboveTheLines) {
  struct Case {
    float speed;
    int line, lo, hi;  // the new line, and its neighbours as numbered before
  };
  for (const Case c : {Case{0.875f, 3, 2, 3}, Case{0.375f, 1, 1, 2}, Case{1.25f, 4, 2, 3}}) {
    SCOPED_TRACE(c.speed);
    auto map = ThreeLinesWithTheirOwnSurgeBetas();
    MapModel& m = *map;
    const auto before = std::make_unique<MapModel>(m);
    std::uint8_t line = 0;
    ASSERT_EQ(InsertInterpolatedGridLine(m, c.speed, line), GridLineInsertion::Done);
    EXPECT_EQ(line, c.line);
    EXPECT_EQ(m.NumSpeedLines, 3);  // the caller counts the line
    ExpectInterpolatedLine(*before, m, line, c.lo, c.hi, c.speed);
    ExpectOtherLinesKept(*before, m, line);
    // The measured lines are the caller's.
    EXPECT_TRUE(SameRow(m.MeasuredMassFlow[3], before->MeasuredMassFlow[3]));
    EXPECT_EQ(m.PointsPerSpeedLine[4], 0);
  }
}

TEST(InsertInterpolatedGridLine, LowEfficiencyOrPressureRatioNearOneInterpolatesWorkPerSpeed) {
  auto map = ThreeLinesOnBuiltGrid();
  MapModel& m = *map;
  for (int i : {2, 3}) {
    m.GridEfficiency[i][1] = 0.375f;
    m.GridSpecificWork[i][1] = static_cast<float>(WorkFromPressureRatio(m, m.GridPressureRatio[i][1], 0.375));
    m.GridPressureRatio[i][2] = i == 2 ? 1.00390625f : 1.0078125f;
    m.GridSpecificWork[i][2] = static_cast<float>(WorkFromPressureRatio(m, m.GridPressureRatio[i][2], 0.8));
  }
  const auto before = std::make_unique<MapModel>(m);
  std::uint8_t line = 0;
  ASSERT_EQ(InsertInterpolatedGridLine(m, 0.875f, line), GridLineInsertion::Done);
  ASSERT_LT(m.MeasuredPressureRatio[ScratchLine][2], 1.01f);
  ExpectInterpolatedLine(*before, m, line, 2, 3, 0.875);
  EXPECT_LT(m.MeasuredEfficiency[ScratchLine][1], 0.5f);
}

TEST(InsertInterpolatedGridLine, FlowsThatWouldRiseAlongTheLineRepeatThePreviousBetaLine) {
  auto map = ThreeLinesOnBuiltGrid();
  MapModel& m = *map;
  for (int i : {2, 3}) m.GridMassFlow[i][3] = m.GridMassFlow[i][2] + 0.25f;
  const auto before = std::make_unique<MapModel>(m);
  std::uint8_t line = 0;
  ASSERT_EQ(InsertInterpolatedGridLine(m, 0.875f, line), GridLineInsertion::Done);
  EXPECT_EQ(m.MeasuredMassFlow[ScratchLine][3], m.MeasuredMassFlow[ScratchLine][2]);
  ExpectInterpolatedLine(*before, m, line, 2, 3, 0.875);
}

TEST(InsertInterpolatedGridLine, LineBetweenAnInterpolatedAndAMeasuredLineIsTakenFromBoth) {
  auto map = ThreeLinesWithTheirOwnSurgeBetas();
  MapModel& m = *map;
  std::uint8_t line = 0;
  ASSERT_EQ(InsertInterpolatedGridLine(m, 0.875f, line), GridLineInsertion::Done);
  m.NumSpeedLines = 4;
  const auto before = std::make_unique<MapModel>(m);
  ASSERT_EQ(InsertInterpolatedGridLine(m, 0.9375f, line), GridLineInsertion::Done);
  EXPECT_EQ(line, 4);
  ExpectInterpolatedLine(*before, m, 4, 3, 4, 0.9375);
  ExpectOtherLinesKept(*before, m, 4);
}

TEST(InsertInterpolatedGridLine, SecondaryValuesOfAFanMap) {
  auto map = ThreeLinesOnBuiltGrid();
  MapModel& m = *map;
  m.SecondaryDataPresent = true;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= m.NumBetaLines; ++j) {
      m.GridPressureRatio2[i][j] = 1 + 0.5f * (m.GridPressureRatio[i][j] - 1);
      m.GridEfficiency2[i][j] = 0.875f;
      m.GridSpecificWork2[i][j] = static_cast<float>(WorkFromPressureRatio(m, m.GridPressureRatio2[i][j], 0.875));
      m.GridBypassRatio[i][j] = static_cast<float>(i + j);
    }
  std::uint8_t line = 0;
  ASSERT_EQ(InsertInterpolatedGridLine(m, 0.875f, line), GridLineInsertion::Done);
  for (int j = 1; j <= m.NumBetaLines; ++j) {
    EXPECT_FLOAT_EQ(m.MeasuredEfficiency2[ScratchLine][j], 0.875f);
    EXPECT_FLOAT_EQ(m.MeasuredBypassRatio[ScratchLine][j], 2.5f + j);
    EXPECT_GT(m.GridPressureRatio2[line][j], 1);
    EXPECT_EQ(m.GridTorque2[line][j], static_cast<float>(m.GridSpecificWork2[line][j] / 0.875));
  }
  EXPECT_GT(m.SurgePressureRatio2[line], 1);
}

TEST(InsertInterpolatedGridLine, RefusedWithoutTwoUsableNeighbours) {
  auto map = ThreeLinesOnBuiltGrid();
  MapModel& m = *map;
  std::uint8_t line = 0;
  m.NumSpeedLines = 1;
  EXPECT_EQ(InsertInterpolatedGridLine(m, 0.75f, line), GridLineInsertion::TooFewLines);
  m.NumSpeedLines = 3;
  m.GridSpeedValues[1] = 0;  // a line of speed 0 scales nothing
  const auto before = std::make_unique<MapModel>(m);
  EXPECT_EQ(InsertInterpolatedGridLine(m, 0.0625f, line), GridLineInsertion::UnusableNeighbours);
  EXPECT_TRUE(SameRow(m.GridMassFlow, before->GridMassFlow));
  EXPECT_TRUE(SameRow(m.GridSpeedValues, before->GridSpeedValues));
  EXPECT_TRUE(SameRow(m.MeasuredMassFlow, before->MeasuredMassFlow));
}

TEST(InsertInterpolatedGridLine, RefusedWhereTheValuesLeaveSinglePrecision) {
  auto map = ThreeLinesOnBuiltGrid();
  MapModel& m = *map;
  const auto before = std::make_unique<MapModel>(m);
  std::uint8_t line = 0;
  EXPECT_EQ(InsertInterpolatedGridLine(m, 1e20f, line), GridLineInsertion::NotBuilt);
  EXPECT_TRUE(shapingmaps::SameModelBesidesFitArea(m, *before));
}

// A line's node may be impossible only where a neighbour's is: far below the
// lines the similarity laws give the surge point of a surge beta beyond the
// surge end an efficiency no compressor has, and a line extrapolated far below
// the demo map a flow below 0. The refused line leaves the map as it was, its
// scratch row included.
TEST(AddSpeedLine, AValueMadeImpossibleWhereBothNeighboursArePossibleRefusesTheLine) {
  struct Case {
    const char* what;
    std::unique_ptr<MapModel> (*map)();
    float speed, surgeBeta;  // surge beta 0: the built grid's
    int betaLine;            // 0: the surge point
    MapQuantity quantity;
    double value;
  };
  const auto demo = [] { return shapingmaps::LoadedMap(std::string(CAMBREL_TEST_DATA) + "/output/demo.MEA", true); };
  for (const Case& c : {Case{"a fifth of the lowest speed, surge beta 1.5", ThreeLinesOnBuiltGrid, 0.1f, 1.5f, 0,
                             MapQuantity::Efficiency, 32.4372},
                        Case{"the demo map at 0.2", demo, 0.2f, 0, 3, MapQuantity::Flow, -0.35963}}) {
    SCOPED_TRACE(c.what);
    auto map = c.map();
    MapModel& m = *map;
    if (c.surgeBeta != 0) {
      for (int i = 1; i <= 3; ++i) m.SurgeBeta[i] = c.surgeBeta;
      SurgeLineFromGrid(m, 1, 3);
      ASSERT_GT(m.SurgeEfficiency[1], 0);
    }
    const auto before = std::make_unique<MapModel>(m);
    GridLineInsertion status{};
    const GuardedEdit added = AddSpeedLine(m, c.speed, status);
    EXPECT_EQ(status, GridLineInsertion::Done);
    ASSERT_TRUE(added.Refusal);
    EXPECT_FLOAT_EQ(added.Refusal->Speed, c.speed);  // the line it would have added
    EXPECT_EQ(added.Refusal->BetaLine, c.betaLine);
    EXPECT_EQ(added.Refusal->Quantity, c.quantity);
    EXPECT_NEAR(added.Refusal->After, c.value, 1e-4);
    EXPECT_FLOAT_EQ(added.Refusal->Speed, c.speed);
    EXPECT_TRUE(shapingmaps::SameModelBesidesFitArea(m, *before));
  }
}

// Values that were impossible already are no reason to refuse a value: the
// demo map refuses a line at 0.2 (its flow on beta line 3 would be below 0);
// where either of the two lines it is extrapolated from holds impossible
// flows there, no value refuses the line (it may still not open again once
// saved, which is refused for that).
TEST(AddSpeedLine, ANodeWhoseNeighbourIsImpossibleAlreadyIsCarried) {
  for (int impossible : {1, 2}) {
    SCOPED_TRACE(impossible);
    auto map = shapingmaps::LoadedMap(std::string(CAMBREL_TEST_DATA) + "/output/demo.MEA", true);
    MapModel& m = *map;
    for (int j = 3; j <= 5; ++j) m.GridMassFlow[impossible][j] = -0.25f;
    SurgeLineFromGrid(m, 1, m.NumSpeedLines);  // the surge points that follow them
    GridLineInsertion status{};
    const GuardedEdit added = AddSpeedLine(m, 0.2f, status);
    EXPECT_TRUE(added.Done || (added.Refusal && !added.Refusal->ReadAgainProblem.empty()))
        << (added.Refusal ? DescribeRefusal(*added.Refusal, m) : std::string());
  }
}

// Two beta lines leave the re-gridding two points to extrapolate from: a line
// between two others is taken only where its flow, pressure ratio and
// efficiency lie between theirs at both beta lines. Beyond the lines there
// are no two values to lie between.
TEST(InsertInterpolatedGridLine, OnTwoBetaLinesALineBetweenLiesBetweenItsNeighboursOrIsRefused) {
  auto two = shapingmaps::TwoLinesOnTwoBetaLines();
  const auto before = std::make_unique<MapModel>(*two);
  std::uint8_t line = 0;
  GridLineFault fault;
  EXPECT_EQ(InsertInterpolatedGridLine(*two, 0.75f, line, &fault), GridLineInsertion::LeavesNeighbours);
  EXPECT_EQ(fault.Node.Speed, 0.75f);
  EXPECT_EQ(fault.Node.BetaLine, 1);
  EXPECT_EQ(fault.Node.Quantity, MapQuantity::Efficiency);
  EXPECT_NEAR(fault.Node.After, 0.818646, 1e-6);
  EXPECT_EQ(fault.Lower, 0.75);
  EXPECT_EQ(fault.Upper, 0.75);
  EXPECT_TRUE(shapingmaps::SameModelBesidesFitArea(*two, *before));

  for (float speed : {0.625f, 0.875f}) {
    SCOPED_TRACE(speed);
    auto map = shapingmaps::ThreeLines(2);
    MapModel& m = *map;
    ScriptedPrompts prompts;
    ASSERT_TRUE(InitializeSmoothData(m, prompts).Built);
    ASSERT_EQ(InsertInterpolatedGridLine(m, speed, line), GridLineInsertion::Done);
    for (const TMapMatrix* g : {&m.GridMassFlow, &m.GridPressureRatio, &m.GridEfficiency})
      for (int j = 1; j <= 2; ++j) {
        const float a = (*g)[line - 1][j], b = (*g)[line + 1][j], v = (*g)[line][j];
        EXPECT_TRUE(std::min(a, b) <= v && v <= std::max(a, b)) << j << ": " << a << " " << v << " " << b;
      }
  }
  EXPECT_EQ(InsertInterpolatedGridLine(*two, 1.25f, line), GridLineInsertion::Done);
}

TEST(RemoveGridAndMeasuredLine, UndoTheInsertion) {
  auto map = ThreeLinesOnBuiltGrid();
  MapModel& m = *map;
  const auto before = std::make_unique<MapModel>(m);
  std::uint8_t line = 0;
  ASSERT_EQ(InsertInterpolatedGridLine(m, 0.625f, line), GridLineInsertion::Done);
  AppendPlaceholderLine(m, 0.625f);
  EXPECT_EQ(m.NumSpeedLines, 4);
  EXPECT_EQ(m.PointsPerSpeedLine[4], 1);
  EXPECT_EQ(m.SpeedValues[4], 0.625f);
  EXPECT_EQ(m.SurgePointIndex[4], 0);
  EXPECT_EQ(m.MeasuredMassFlow[4][1], 0);

  RemoveGridLine(m, line);
  RemoveMeasuredLine(m, 4);
  EXPECT_EQ(m.NumSpeedLines, 3);
  EXPECT_EQ(m.PointsPerSpeedLine[4], 0);
  EXPECT_FALSE(m.SpeedLineInterpolated[4]);
  for (int x = 1; x <= 3; ++x) {
    EXPECT_TRUE(SameRow(m.GridMassFlow[x], before->GridMassFlow[x]));
    EXPECT_TRUE(SameRow(m.MeasuredMassFlow[x], before->MeasuredMassFlow[x]));
    EXPECT_EQ(m.SurgeBeta[x], before->SurgeBeta[x]);
    EXPECT_EQ(m.GridSpeedValues[x], before->GridSpeedValues[x]);
  }
}

TEST(RemoveMeasuredLine, TheLinesAboveMoveDownWithoutTheGridSurgeBeta) {
  auto map = ThreeLinesOnBuiltGrid();
  MapModel& m = *map;
  const auto before = std::make_unique<MapModel>(m);
  RemoveMeasuredLine(m, 1);
  EXPECT_EQ(m.NumSpeedLines, 2);
  EXPECT_EQ(m.SpeedValues[1], 0.75f);
  EXPECT_TRUE(SameRow(m.MeasuredPressureRatio[2], before->MeasuredPressureRatio[3]));
  EXPECT_EQ(m.SurgeBeta[1], before->SurgeBeta[1]);  // a grid line's value
}

}  // namespace
}  // namespace cambrel
