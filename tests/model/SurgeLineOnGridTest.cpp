#include "model/SurgeLineOnGrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include "GridTestMaps.h"
#include "model/NumberFormat.h"
#include "model/Thermodynamics.h"

using namespace cambrel;
using namespace cambrel::testmaps;

namespace {

// Three grid lines of speed 0.5, 0.75 and 1 on nb beta lines; node (i, k)
// has flow 2 + 2i - 2 (k - 1) / (nb - 1) and lies on its beta line. Every
// line has a measured surge point (index 1) at the middle of its grid segment
// `segment`.
std::unique_ptr<MapModel> SurgeGrid(int nb = 5, int segment = 3) {
  auto m = StraightLimits(nb);
  m->NumSpeedLines = 3;
  m->RefMassFlow = 6;
  m->RefMach = 0.5;
  for (int i = 1; i <= 3; ++i) {
    m->SpeedValues[i] = m->GridSpeedValues[i] = 0.25f + 0.25f * i;
    m->GridPointsPerLine[i] = static_cast<std::uint8_t>(nb);
    for (int k = 1; k <= nb; ++k) {
      const double beta = (k - 1) / static_cast<double>(nb - 1);
      const double w = 2 + 2 * i - 2 * beta;
      m->GridMassFlow[i][k] = static_cast<float>(w);
      m->GridPressureRatio[i][k] = static_cast<float>(BetaLineAt(m->BetaLineParabola, beta).PressureRatio(w));
      m->GridPressureRatio2[i][k] = static_cast<float>(k);
      m->GridEfficiency[i][k] = static_cast<float>(0.75 + 0.0625 * k);
    }
    m->SurgePointIndex[i] = 1;
    m->SurgePointFlow[i] = (m->GridMassFlow[i][segment] + m->GridMassFlow[i][segment + 1]) / 2;
    m->SurgePointPressureRatio[i] = (m->GridPressureRatio[i][segment] + m->GridPressureRatio[i][segment + 1]) / 2;
  }
  return m;
}

}  // namespace

TEST(SegmentIntersection, CrossingVerticalAndParallelLines) {
  struct Case {
    const char* what;
    double x1, y1, x2, y2, x3, y3, x4, y4;
    std::uint8_t status;
    double x, y;
  };
  const Case cases[] = {
      {"crossing", 0, 0, 2, 2, 0, 2, 2, 0, SegmentsMeet, 1, 1},
      {"unbounded", 0, 0, 1, 1, 3, 0, 4, -1, SegmentsMeet, 1.5, 1.5},
      {"A vertical", 1, 0, 1, 5, 0, 0, 2, 4, SegmentsMeet, 1, 2},
      {"B vertical", 0, 0, 2, 4, 1, 0, 1, 5, SegmentsMeet, 1, 2},
      {"A vertical within tolerance", 1, 0, 1.0000001, 5, 0, 0, 2, 4, SegmentsMeet, 1, 2},
      {"both vertical", 1, 0, 1, 5, 2, 0, 2, 5, BothVertical, -7, -7},
      {"parallel", 0, 0, 1, 1, 0, 1, 1, 2, Parallel, -7, -7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    double x = -7, y = -7;
    std::uint8_t status = 99;
    SegmentIntersection(x, y, status, c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, 1e-6);
    EXPECT_EQ(status, c.status);
    EXPECT_NEAR(x, c.x, 1e-12);
    EXPECT_NEAR(y, c.y, 1e-12);
  }
}

TEST(SurgeLineFromGrid, ValuesAtTheSurgeBeta) {
  struct Case {
    double beta;
    int k;     // lower node of the pair used
    double t;  // position between node k and k + 1
  };
  for (auto [beta, k, t] : {Case{0.5, 3, 0.0}, Case{1.0, 4, 1.0}, Case{0.625, 3, 0.5}, Case{0.0, 1, 0.0},
                            Case{1.25, 4, 2.0}, Case{-0.25, 1, -1.0}}) {
    SCOPED_TRACE(beta);
    auto m = SurgeGrid();
    m->SecondaryDataPresent = true;
    for (int k2 = 1; k2 <= 5; ++k2) m->GridEfficiency2[2][k2] = 0.5f;
    m->SurgeBeta[2] = static_cast<float>(beta);
    SurgeLineFromGrid(*m, 2, 2);
    auto at = [&](const TMapMatrix& g) { return g[2][k] + (g[2][k + 1] - g[2][k]) * t; };
    EXPECT_NEAR(m->SurgeFlow[2], at(m->GridMassFlow), 1e-6);
    EXPECT_NEAR(m->SurgePressureRatio[2], at(m->GridPressureRatio), 1e-6);
    EXPECT_NEAR(m->SurgeEfficiency[2], at(m->GridEfficiency), 1e-6);
    EXPECT_NEAR(m->SurgePressureRatio2[2], at(m->GridPressureRatio2), 1e-6);
    EXPECT_NEAR(m->SurgeMach[2], MachFromCorrectedFlow(*m, m->SurgeFlow[2]), 1e-6);
    EXPECT_NEAR(m->SurgeWork[2], WorkFromPressureRatio(*m, m->SurgePressureRatio[2], m->SurgeEfficiency[2]), 1e-3);
    EXPECT_NEAR(m->SurgeWork2[2], WorkFromPressureRatio(*m, m->SurgePressureRatio2[2], 0.5), 1e-3);
    EXPECT_EQ(m->SurgeFlow[1], 0.0f);  // outside the range
  }
}

// A surge point moved beyond the ends of its line is extrapolated without
// limit; it is taken only while every value is finite and no value that was
// possible becomes impossible (flow and pressure ratio above 0, efficiency
// above 0 and at most 1 above a pressure ratio of 1, below 0 or at least 1
// below it). Line 2 runs from flow 6 (beta 0) to 4 (beta 1), its
// efficiency from 0.8125 to 1 at beta 0.75 and then to `lastEfficiency`; the
// surge point starts at beta `from`.
TEST(MoveSurgePoint, APointBeyondItsLineIsTakenOnlyWhileItsValuesStayPossible) {
  struct Case {
    const char* what;
    float from;
    double beta;
    float lastEfficiency;  // at beta 1
    bool moves;
  };
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  for (const Case& c : {Case{"on the line", 0.75f, 0.6, 1, true}, Case{"beyond the surge end", 0.75f, 1.5, 1, true},
                        Case{"beyond the choke end", 0.75f, -0.1, 1, true},
                        Case{"beyond the choke end, below a pressure ratio of 1 at an efficiency below 1", 0.75f, -0.5,
                             1, false},
                        Case{"flow 0", 0.75f, 3.0, 1, false},
                        Case{"flow below 0", 0.75f, 4.0, 1, false},
                        Case{"pressure ratio below 0", 0.75f, -1.5, 1, false},
                        Case{"efficiency below 0", 0.75f, 1.5, 0.25f, false},
                        Case{"efficiency above 1", 0.75f, 1.5, 1.0625f, false},
                        Case{"efficiency above 1 already", 1, 1.5, 1.0625f, true},
                        Case{"beta not finite", 0.75f, inf, 1, false}, Case{"beta no number", 0.75f, nan, 1, false}}) {
    SCOPED_TRACE(c.what);
    auto m = SurgeGrid();
    m->GridEfficiency[2][5] = c.lastEfficiency;
    m->SurgeBeta[2] = c.from;
    SurgeLineFromGrid(*m, 1, 3);
    const auto before = std::make_unique<MapModel>(*m);
    EXPECT_EQ(MoveSurgePoint(*m, 2, c.beta).Done, c.moves);
    if (c.moves) {
      auto expected = std::make_unique<MapModel>(*before);
      expected->SurgeBeta[2] = static_cast<float>(c.beta);
      SurgeLineFromGrid(*expected, 2, 2);
      // Where reading the map's smooth lines puts the point: within the
      // last digits of the beta dropped.
      EXPECT_FLOAT_EQ(m->SurgeFlow[2], expected->SurgeFlow[2]);
      EXPECT_FLOAT_EQ(m->SurgePressureRatio[2], expected->SurgePressureRatio[2]);
      EXPECT_FLOAT_EQ(m->SurgeEfficiency[2], expected->SurgeEfficiency[2]);
      EXPECT_NEAR(m->SurgeBeta[2], c.beta, 1e-6);
      EXPECT_TRUE(m->SurgeLineGiven);
    } else {
      const TSurgeLine &now = *m, &was = *before;
      EXPECT_EQ(std::memcmp(&now, &was, sizeof now), 0);
    }
  }
}

// The surge beta of a surge point read back: where SurgeLineFromGrid put it,
// also beyond the grid; halfway between two nodes lies halfway between their
// betas.
TEST(SurgeBetaOnGridLine, FindsTheBetaSurgeLineFromGridUsed) {
  for (double beta : {0.0, 0.3, 0.5, 0.625, 0.9, 1.25, -0.25}) {
    SCOPED_TRACE(beta);
    auto m = SurgeGrid();
    m->SurgeBeta[2] = static_cast<float>(beta);
    SurgeLineFromGrid(*m, 2, 2);
    EXPECT_NEAR(SurgeBetaOnGridLine(*m, 2, m->SurgeFlow[2], m->SurgePressureRatio[2]), beta, 1e-6);
  }
  auto m = SurgeGrid();
  const double flow = 0.5 * (m->GridMassFlow[2][3] + m->GridMassFlow[2][4]);
  const double pr = 0.5 * (m->GridPressureRatio[2][3] + m->GridPressureRatio[2][4]);
  EXPECT_NEAR(SurgeBetaOnGridLine(*m, 2, flow, pr), 0.625, 1e-6);
  m->NumBetaLines = 1;
  EXPECT_TRUE(std::isnan(SurgeBetaOnGridLine(*m, 2, flow, pr)));
}

// A surge point written to a file and read back gives the surge beta that
// gives it back: its values come back to the last digit, also where a field
// keeps fewer digits than the float.
TEST(SurgeBetaReadingBackAs, TheBetaThatGivesBackTheSurgeValuesRead) {
  for (float beta : {0.3f, 0.61803399f, 0.9f, 1.1f, -0.2f}) {
    SCOPED_TRACE(beta);
    auto m = SurgeGrid();
    m->GridEfficiency[2][4] = 0.0123456789f;  // a field of fewer digits than the float
    const SurgePointOnGrid at = SurgePointAtBeta(*m, 2, beta);
    SurgePointOnGrid read;
    read.Flow = static_cast<float>(NumberOfField(at.Flow));
    read.PressureRatio = static_cast<float>(NumberOfField(at.PressureRatio));
    read.Efficiency = static_cast<float>(NumberOfField(at.Efficiency));
    const double projected = SurgeBetaOnGridLine(*m, 2, read.Flow, read.PressureRatio);
    const float found = SurgeBetaReadingBackAs(*m, 2, projected, read, true,
                                               [](SurgeValue, float v) { return NumberOfField(v); });
    const SurgePointOnGrid back = SurgePointAtBeta(*m, 2, found);
    EXPECT_EQ(NumberOfField(back.Flow), NumberOfField(read.Flow));
    EXPECT_EQ(NumberOfField(back.PressureRatio), NumberOfField(read.PressureRatio));
    EXPECT_EQ(NumberOfField(back.Efficiency), NumberOfField(read.Efficiency));
  }
}

TEST(MeasuredSurgePoints, OneIndexedLineWithoutTableUsesTheGridEnds) {
  auto m = SurgeGrid();
  m->SurgePointIndex = {};
  m->SurgePointIndex[2] = 1;
  std::int32_t error = 7;
  MeasuredSurgePoints(*m, error);
  EXPECT_EQ(error, 0);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(m->SurgeBeta[i], 1.0f);
    EXPECT_EQ(m->SurgePointFlow[i], m->GridMassFlow[i][5]);
    EXPECT_EQ(m->SurgePointPressureRatio[i], m->GridPressureRatio[i][5]);
    EXPECT_EQ(m->SurgePointPressureRatio2[i], m->GridPressureRatio2[i][5]);
  }

  // With a surge table nothing changes.
  m = SurgeGrid();
  m->SurgePointIndex = {};
  m->SurgePointIndex[2] = 1;
  m->SurgeTableGiven = true;
  const float before = m->SurgePointFlow[1];
  MeasuredSurgePoints(*m, error);
  EXPECT_EQ(m->SurgePointFlow[1], before);
  EXPECT_EQ(m->SurgeBeta[1], 0.0f);
}

TEST(MeasuredSurgePoints, LineWithoutIndexIsInterpolatedInSpeed) {
  auto m = SurgeGrid();
  m->SurgePointIndex[2] = 0;
  // Line 2's measured points all lie on the choke side of the interpolated point.
  SetPoint(*m, 2, 1, 7.0, 1.4, 300);
  SetPoint(*m, 2, 2, 6.0, 1.5, 300);
  std::int32_t error = 7;
  MeasuredSurgePoints(*m, error);
  EXPECT_EQ(error, 0);
  EXPECT_NEAR(m->SurgePointFlow[2], (m->SurgePointFlow[1] + m->SurgePointFlow[3]) / 2, 1e-6);
  EXPECT_NEAR(m->SurgePointPressureRatio[2], (m->SurgePointPressureRatio[1] + m->SurgePointPressureRatio[3]) / 2,
              1e-6);

  // A measured point further to the surge side becomes the surge point.
  SetPoint(*m, 2, 3, 4.0, 1.8, 300);
  MeasuredSurgePoints(*m, error);
  EXPECT_EQ(m->SurgePointFlow[2], 4.0f);
  EXPECT_EQ(m->SurgePointPressureRatio[2], 1.8f);
}

TEST(MeasuredSurgePoints, BelowTheFirstIndexedLineTheGridGivesThePoint) {
  // Extrapolated from lines 2 and 3 to line 1, the surge point (beta 0.25)
  // falls below the beta of line 2's last point: line 1 takes its grid node on
  // beta line round(4 beta + 1) of that beta, never beyond the last beta line.
  struct Case {
    float lastBetaOfLine2;
    int node;
  };
  for (auto [lastBetaOfLine2, node] : {Case{0.75f, 4}, Case{0.625f, 4}, Case{1.5f, 5}}) {
    SCOPED_TRACE(lastBetaOfLine2);
    auto m = SurgeGrid();
    m->SurgePointIndex[1] = 0;
    SetPoint(*m, 1, 1, 4.0, 1.0, 300);  // beta 0
    SetPoint(*m, 2, 1, 6.0, 1.2, 300);
    m->MeasuredBeta[2][1] = lastBetaOfLine2;
    m->SurgePointFlow[2] = 6.0f;
    m->SurgePointPressureRatio[2] = 1.4f;
    m->SurgePointFlow[3] = 8.0f;
    m->SurgePointPressureRatio[3] = 1.6f;
    std::int32_t error = 7;
    MeasuredSurgePoints(*m, error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(m->SurgePointFlow[1], m->GridMassFlow[1][node]);
    EXPECT_EQ(m->SurgePointPressureRatio[1], m->GridPressureRatio[1][node]);
  }
}

TEST(MeasuredSurgePoints, EqualNeighbourSpeedsReportAnError) {
  auto m = SurgeGrid();
  m->SurgePointIndex[2] = 0;
  m->SpeedValues[3] = m->SpeedValues[1];
  const float before = m->SurgePointFlow[2];
  std::int32_t error = 0;
  MeasuredSurgePoints(*m, error);
  EXPECT_EQ(error, 1);
  EXPECT_EQ(m->SurgePointFlow[2], before);
}

TEST(IntersectSurgeLine, CrossingOfTheSurgePolylineWithEachGridLine) {
  auto m = SurgeGrid();
  m->SpeedLineInterpolated[2] = true;
  EXPECT_TRUE(IntersectSurgeLine(*m));
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    const double w = (m->GridMassFlow[i][3] + m->GridMassFlow[i][4]) / 2.0;
    const double pr = (m->GridPressureRatio[i][3] + m->GridPressureRatio[i][4]) / 2.0;
    EXPECT_NEAR(m->SurgeFlow[i], w, 1e-5);
    EXPECT_NEAR(m->SurgePressureRatio[i], pr, 1e-5);
    EXPECT_NEAR(m->SurgeBeta[i], BetaBetweenLimitParabolas(*m, w, pr), 1e-5);
    EXPECT_NEAR(m->SurgeMach[i], MachFromCorrectedFlow(*m, m->SurgeFlow[i]), 1e-6);
    // Second pressure ratio k at beta (k-1)/4, linear between beta lines.
    EXPECT_NEAR(m->SurgePressureRatio2[i], 1 + 4 * m->SurgeBeta[i], 1e-5);
  }
  // The interpolated line takes the crossing as its measured surge point.
  EXPECT_EQ(m->SurgePointFlow[2], m->SurgeFlow[2]);
  EXPECT_EQ(m->SurgePointPressureRatio[2], m->SurgePressureRatio[2]);
  EXPECT_NE(m->SurgePointPressureRatio[2], 0.0f);
}

TEST(IntersectSurgeLine, AGridLineThatComesBackDownFindsItsCrossing) {
  // Line 2 starts far above every surge point, then comes down across the
  // surge line between its nodes 2 and 3.
  auto m = SurgeGrid();
  m->GridPressureRatio[2][1] = m->GridPressureRatio[2][2] = 10;
  EXPECT_TRUE(IntersectSurgeLine(*m));
  const double x2 = m->GridMassFlow[2][2], x3 = m->GridMassFlow[2][3], y3 = m->GridPressureRatio[2][3];
  const double xc = m->SurgeFlow[2], yc = m->SurgePressureRatio[2];
  EXPECT_GT(xc, x3);
  EXPECT_LT(xc, x2);
  EXPECT_NEAR(yc, y3 + (10 - y3) * (xc - x3) / (x2 - x3), 1e-4);
  // On the surge line through the measured surge points of lines 1 and 2.
  const double x1s = m->SurgePointFlow[1], y1s = m->SurgePointPressureRatio[1];
  const double x2s = m->SurgePointFlow[2], y2s = m->SurgePointPressureRatio[2];
  EXPECT_NEAR(yc, y1s + (y2s - y1s) * (xc - x1s) / (x2s - x1s), 1e-4);
}

// Sixty beta lines: the search passes runs of grid segments far from the
// surge line at once. The crossing is found wherever it lies along the lines,
// at the first and last segment of a run or between runs, also behind a node
// that is no number.
TEST(IntersectSurgeLine, TheCrossingIsFoundAnywhereAlongALongLine) {
  struct Case {
    int segment;  // the crossing lies at its middle
    bool nanBefore;
  };
  for (const Case c : {Case{1, false}, Case{7, false}, Case{8, false}, Case{9, false}, Case{16, false},
                       Case{17, false}, Case{30, false}, Case{58, false}, Case{59, false}, Case{30, true}}) {
    SCOPED_TRACE(c.segment);
    auto m = SurgeGrid(60, c.segment);
    // A little above the grid lines, so that the surge line crosses each of
    // them inside the segment, not at one of its own corners.
    for (int i = 1; i <= 3; ++i) m->SurgePointPressureRatio[i] += 0.002f;
    if (c.nanBefore) m->GridMassFlow[2][3] = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(IntersectSurgeLine(*m));
    for (int i = 1; i <= 3; ++i) {
      EXPECT_LT(m->SurgeFlow[i], m->GridMassFlow[i][c.segment]) << i;
      EXPECT_GT(m->SurgeFlow[i], m->GridMassFlow[i][c.segment + 1]) << i;
    }
  }
}

TEST(IntersectSurgeLine, FallingSurgePressureRatioIsRaisedForTheSearchOnly) {
  auto m = SurgeGrid();
  m->SurgePointPressureRatio[2] = m->SurgePointPressureRatio[1] - 0.5f;
  const float stored = m->SurgePointPressureRatio[2];
  EXPECT_TRUE(IntersectSurgeLine(*m));
  EXPECT_EQ(m->SurgePointPressureRatio[2], stored);
  EXPECT_GT(m->SurgePressureRatio[2], m->SurgePressureRatio[1]);
}

TEST(IntersectSurgeLine, LinesThatMissThePolylineEndOnTheirLastPoint) {
  auto m = SurgeGrid();
  for (int i = 1; i <= 3; ++i) m->SurgePointFlow[i] = 100;  // far to the choke side
  EXPECT_TRUE(IntersectSurgeLine(*m));
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(m->SurgeBeta[i], 1.0f);
    EXPECT_EQ(m->SurgeFlow[i], m->GridMassFlow[i][5]);
    EXPECT_EQ(m->SurgePressureRatio[i], m->GridPressureRatio[i][5]);
    EXPECT_EQ(m->SurgePressureRatio2[i], m->GridPressureRatio2[i][5]);
  }
}

TEST(IntersectSurgeLine, FailureGivesTheFallbackToEveryRemainingLine) {
  struct Case {
    const char* what;
    void (*spoil)(MapModel&);
  };
  const Case cases[] = {
      {"one line", [](MapModel& m) { m.NumSpeedLines = 1; }},
      {"equal lowest speeds", [](MapModel& m) { m.SpeedValues[2] = m.SpeedValues[1]; }},
      {"coinciding limit lines", [](MapModel& m) { m.BetaLineParabola = {0, 0.1, 0.6, 0, 0.1, 0.6}; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto m = SurgeGrid();
    for (int i = 1; i <= 3; ++i) m->SurgeFlow[i] = m->SurgeBeta[i] = 999;  // an earlier map
    c.spoil(*m);
    EXPECT_FALSE(IntersectSurgeLine(*m));
    for (int i = 1; i <= m->NumSpeedLines; ++i) {
      EXPECT_EQ(m->SurgeBeta[i], 1.0f);
      EXPECT_EQ(m->SurgeFlow[i], m->GridMassFlow[i][5]);
    }
  }
}

TEST(CommitGridSpeedsAndSurgeLine, TheSurgeLineIsBuiltAgainOnlyWhileUnchecked) {
  for (bool checked : {true, false}) {
    auto m = SurgeGrid();
    m->SurgeLineChecked = checked;
    // Line 2's surge point cannot be interpolated between neighbours of one speed.
    m->SurgePointIndex[2] = 0;
    m->SpeedValues[2] = 0.625f;
    m->SpeedValues[3] = m->SpeedValues[1];
    std::int32_t surgeError = 42;
    CommitGridSpeedsAndSurgeLine(*m, surgeError);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(m->GridSpeedValues[i], m->SpeedValues[i]) << i;
    EXPECT_EQ(surgeError, checked ? 42 : 1);
  }
}
