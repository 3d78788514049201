/*
 * Checks how a reference point is chosen, located, locked, committed and read back from texts, on
 * small models built in memory. LinesFarFromDesignSpeed supplies measured lines for the automatic
 * choice, Grid supplies a smooth grid whose speeds and betas can be worked out by hand, and
 * ScreenCell places a single grid cell on the screen. Lines and points count from 1 throughout.
 * ComputeReferenceLock, CommitReference and ReadReferenceCloseTexts write into the model, so their
 * tables of cases build a new model for each case.
 */
#include "shaping/core/ReferencePoint.h"

#include <gtest/gtest.h>

#include "ShapingTestMaps.h"
#include "model/Thermodynamics.h"

namespace cambrel {
namespace {

using shapingmaps::AddLine;
using shapingmaps::EmptyMap;

// n lines of speeds 0.2 + 0.01 i, far from 1.0; the efficiency falls with the
// line, so the best candidate is always the first candidate line.
std::unique_ptr<MapModel> LinesFarFromDesignSpeed(int n) {
  auto m = EmptyMap();
  for (int i = 1; i <= n; ++i) {
    const double eff = 0.9 - 0.01 * i;
    AddLine(*m, 0.2 + 0.01 * i, {{4, 1.25, eff - 0.1}, {3.5, 1.5, eff}, {3, 1.75, eff - 0.05}});
  }
  return m;
}

TEST(AutoSelectMeasuredReference, TakesTheBestPointOfTheLineAtDesignSpeed) {
  auto m = EmptyMap();
  for (double speed : {0.5, 0.6, 0.7, 0.75, 0.8, 0.85, 0.9, 0.95, 1.0, 1.05}) {
    const double eff = speed == 1.0 ? 0.8 : 0.9;  // other lines are better, yet not chosen
    AddLine(*m, speed, {{speed * 10, 0.9, 0.95}, {speed * 9, 1.5, eff}, {speed * 8, 2.0, eff - 0.1}});
  }
  const MeasuredPointIndex p = AutoSelectMeasuredReference(*m);
  EXPECT_EQ(p.line, 9);
  EXPECT_EQ(p.point, 2);  // the first point has a higher efficiency but no pressure rise
}

TEST(AutoSelectMeasuredReference, CandidatesFromNineTenthsOfTheLinesRoundedHalfToEven) {
  struct Case {
    int lines, first;
  };
  // Nine tenths of 5, 15 and 25 lines are 4.5, 13.5 and 22.5, which round to the even 4, 14 and
  // 22. Rounding halves up would give 5 and 23, cutting them off would give 13. Ten lines give
  // exactly 9.
  for (auto [lines, first] : {Case{5, 4}, Case{10, 9}, Case{15, 14}, Case{25, 22}}) {
    auto m = LinesFarFromDesignSpeed(lines);
    const MeasuredPointIndex p = AutoSelectMeasuredReference(*m);
    EXPECT_EQ(p.line, first) << lines << " lines";
    EXPECT_EQ(p.point, 2);
  }
}

TEST(AutoSelectMeasuredReference, SkipsMissingEfficienciesAndFallsBackToTheHighestPressureRatio) {
  auto m = LinesFarFromDesignSpeed(10);
  m->MeasuredEfficiency[9][3] = MissingEfficiency;
  EXPECT_EQ(AutoSelectMeasuredReference(*m).point, 2);

  for (int i = 9; i <= 10; ++i)
    for (int k = 1; k <= 3; ++k) m->MeasuredPressureRatio[i][k] = static_cast<float>(0.75 + 0.0625 * (k == 2));
  const MeasuredPointIndex p = AutoSelectMeasuredReference(*m);
  EXPECT_EQ(p.line, 9);
  EXPECT_EQ(p.point, 2);
}

// A grid of three speed lines (speeds 10, 20, 30) and five beta lines; flow
// 4 i + 2 - (j - 1) / 4, pressure ratio 1 + i / 2 + (j - 1) / 4.
std::unique_ptr<MapModel> Grid() {
  auto m = EmptyMap();
  m->NumSpeedLines = 3;
  m->NumBetaLines = 5;
  for (int i = 1; i <= 3; ++i) {
    m->SpeedValues[i] = static_cast<float>(10 * i);
    m->GridPointsPerLine[i] = 5;
    for (int j = 1; j <= 5; ++j) {
      m->GridMassFlow[i][j] = static_cast<float>(4 * i + 2 - 0.25 * (j - 1));
      m->GridPressureRatio[i][j] = static_cast<float>(1 + 0.5 * i + 0.25 * (j - 1));
    }
  }
  for (int j = 1; j <= 5; ++j) m->BetaValues[j] = static_cast<float>(0.25 * (j - 1));
  m->SmoothDataPresent = true;
  return m;
}

TEST(SpeedAtMapPoint, NodesGiveTheirSpeedAndBetaOutsideTheGridGivesZero) {
  auto m = Grid();
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 5; ++j)
      EXPECT_DOUBLE_EQ(SpeedAtMapPoint(*m, m->BetaValues[j], m->GridMassFlow[i][j], -1), 10 * i) << i << "," << j;
  // Inside a cell: 15.875 on beta line 3, 16.5 on beta line 4.
  EXPECT_NEAR(SpeedAtMapPoint(*m, 0.6, 7.85, -1), 16.125, 1e-5);
  EXPECT_EQ(SpeedAtMapPoint(*m, 1.0001, 8, -1), 0);
  EXPECT_EQ(SpeedAtMapPoint(*m, -0.0001, 8, -1), 0);
  for (int i = 1; i <= 3; ++i) m->GridMassFlow[i][3] = 8;
  EXPECT_EQ(SpeedAtMapPoint(*m, 0.5, 8, 17), 17);  // equal flows: the previous speed stays
}

// One cell of screen nodes (1,1) a, (1,2) b, (2,1) c, (2,2) d with an
// efficiency linear in the screen position, which both triangles reproduce.
struct ScreenCell {
  std::unique_ptr<MapModel> m = EmptyMap();
  GridScreenPositions screen;
  ScreenCell(TPoint a, TPoint b, TPoint c, TPoint d) {
    m->NumSpeedLines = 2;
    m->NumBetaLines = 2;
    const TPoint nodes[2][2] = {{a, b}, {c, d}};
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= 2; ++j) {
        // The node table counts from 0, the grid and the screen positions from 1.
        const TPoint p = nodes[i - 1][j - 1];
        screen.X[i][j] = p.x;
        screen.Y[i][j] = p.y;
        m->GridEfficiency[i][j] = static_cast<float>(0.5 + 0.001 * p.x + 0.0005 * p.y);
      }
  }
  double At(int x, int y) const { return LocatePointInGrid(*m, screen, x, y); }
};

// Zero can stand for outside because the efficiencies inside these cells are above 0.5; at (120,
// 120), for instance, 0.5 + 0.12 + 0.06 = 0.68. In the first cell two sides are vertical, so their
// slope over x is not finite. The corners are tried as well, since they must still count as
// inside.
TEST(LocatePointInGrid, InterpolatesInBothTrianglesAndIsZeroOutside) {
  struct Case {
    const char* name;
    TPoint a, b, c, d;
  };
  for (const Case& cell : {Case{"shared x", {100, 200}, {100, 100}, {200, 200}, {200, 100}},
                           Case{"skewed", {100, 200}, {80, 100}, {200, 210}, {190, 90}}}) {
    const ScreenCell grid(cell.a, cell.b, cell.c, cell.d);
    auto expected = [](int x, int y) { return 0.5 + 0.001 * x + 0.0005 * y; };
    for (TPoint p : {TPoint{120, 120}, TPoint{180, 180}, TPoint{150, 150}, cell.a, cell.d, cell.b, cell.c})
      EXPECT_NEAR(grid.At(p.x, p.y), expected(p.x, p.y), 1e-6) << cell.name << " " << p.x << "," << p.y;
    EXPECT_EQ(grid.At(10, 10), 0) << cell.name;
    EXPECT_EQ(grid.At(150, 300), 0) << cell.name;
  }
}

struct LockCase {
  const char* name;
  double speed, beta;
  // The expected lock: beta1 and beta2 belong to line1, beta3 and beta4 to line2, and 0 means
  // nothing is locked in that place.
  std::uint8_t line1, beta1, beta2, line2, beta3, beta4;
};

TEST(ComputeReferenceLock, LocksTheNodesNearTheReference) {
  for (const LockCase& c : {
           LockCase{"node", 20, 0.5, 2, 3, 0, 0, 0, 0},
           LockCase{"middle of a cell", 15, 0.375, 1, 2, 3, 2, 2, 3},
           LockCase{"t exactly 0.3", 13, 0.375, 1, 2, 3, 2, 2, 3},
           LockCase{"near the upper speed line", 18, 0.375, 0, 0, 0, 2, 2, 3},
           LockCase{"near the upper beta line", 15, 0.45, 1, 0, 3, 2, 0, 3},
           LockCase{"beyond the top line", 30.9, 0.5, 0, 0, 0, 3, 3, 0},
           LockCase{"below the lowest line", 9.9, 0, 1, 1, 0, 0, 0, 0},
       }) {
    auto m = Grid();
    m->RefSpeed = c.speed;
    m->RefBeta = c.beta;
    ComputeReferenceLock(*m);
    EXPECT_EQ((std::array<int, 6>{m->RefLockLine1, m->RefLockBeta1, m->RefLockBeta2, m->RefLockLine2, m->RefLockBeta3,
                                  m->RefLockBeta4}),
              (std::array<int, 6>{c.line1, c.beta1, c.beta2, c.line2, c.beta3, c.beta4}))
        << c.name;
  }
}

TEST(CommitReference, FreezingLocksAndColoursTheMarker) {
  auto m = Grid();
  m->RefSpeed = 15, m->RefMassFlow = 7.5, m->RefPressureRatio = 2.25, m->RefEfficiency = 0.8;
  // A leftover lock, to show that a commit without freezing clears it.
  m->RefLockBeta1 = 7;
  CommitReference(*m, false);
  EXPECT_EQ(m->ReferenceMarkerColor, 0xFF00FFu);
  EXPECT_EQ(m->RefLockBeta1 + m->RefLockBeta2 + m->RefLockBeta3 + m->RefLockBeta4, 0);
  EXPECT_TRUE(m->ShowReferencePoint);
  EXPECT_DOUBLE_EQ(m->RefWork, WorkFromPressureRatio(*m, 2.25, 0.8));
  EXPECT_DOUBLE_EQ(m->RefIsentropicWork, WorkFromPressureRatio(*m, 2.25, 1));
  EXPECT_DOUBLE_EQ(m->RefWorkPerSpeed, m->RefWork / 15);

  CommitReference(*m, true);
  EXPECT_EQ(m->ReferenceMarkerColor, 0x0000FFu);
  EXPECT_TRUE(m->ReferenceFrozen);
  EXPECT_NE(m->RefLockBeta1 + m->RefLockBeta2, 0);
}

TEST(CommitReference, CoincidingLimitLinesKeepThePreviousBeta) {
  auto m = Grid();
  // Both limit lines get the same coefficients, so there is no span between them from which a beta
  // could be worked out.
  m->BetaLineParabola = {};
  m->RefSpeed = 15, m->RefBeta = 0.625;
  CommitReference(*m, false);
  EXPECT_EQ(m->RefBeta, 0.625);
}

// The texts are, in order, pressure ratio, mass flow, speed, flow coefficient, work coefficient
// and Mach number. With an empty flow and a Mach number of 0 only the Mach number is named. For
// lines from 0.5 to 1.0 the speeds 0.495 and 1.03 are still accepted, 0.494 and 1.031 are not.
TEST(ReadReferenceCloseTexts, NamesTheLastWrongValue) {
  struct Case {
    ReferenceCloseTexts texts;
    const char* error;
  };
  const char* outside = "reference point location:\rSelected point is outside the map";
  for (const Case& c : {
           Case{{"2", "8", "1.03", "1", "1", "0.5"}, ""},
           Case{{"2", "8", "0.495", "1", "1", "0.5"}, ""},
           Case{{"2", "8", "1.031", "1", "1", "0.5"}, outside},
           Case{{"2", "8", "0.494", "1", "1", "0.5"}, outside},
           Case{{"2", "8", "0", "1", "1", "0.5"}, outside},
           Case{{"2", "8", "1", "1", "1", "0"}, "Mach @ Ref"},
           Case{{"2", "", "1", "1", "1", "0"}, "Mach @ Ref"},
           Case{{"2", "8", "1", "1", "1", ""}, "Mach @ Ref"},
           Case{{"2", "", "1", "1", "1", "0.5"}, "Mass Flow"},
           Case{{"x", "8", "1", "1", "1", "0.5"}, "Pressure Ratio"},
           Case{{"2", "8", "Value", "1", "1", "0.5"}, "Reference Speed Error"},
           Case{{"2", "8", "1", "", "1", "0.5"}, "Flow Coefficient"},
           Case{{"2", "8", "1", "1", "a", "0.5"}, "Work Coefficient"},
       }) {
    auto m = shapingmaps::ThreeLines(5);  // speeds 0.5 .. 1.0
    m->RefSpeed = 1;
    m->RefMach = 0;
    EXPECT_EQ(ReadReferenceCloseTexts(*m, c.texts), c.error) << c.texts.Speed << " " << c.texts.Mach;
  }
  auto m = shapingmaps::ThreeLines(5);
  // A decimal comma is read like a point. The results checked below all differ, so a text stored
  // in the wrong member would show.
  ReadReferenceCloseTexts(*m, {"2,5", "8", "0.9876", "1.5", "2", "0.625"});
  EXPECT_EQ(m->RefPressureRatio, 2.5);
  EXPECT_EQ(m->RefSpeed, 0.9876);
  EXPECT_EQ(m->RefFlowCoeff, 1.5);
  EXPECT_EQ(m->RefWorkCoeff, 2);
  EXPECT_EQ(m->RefMach, 0.625);
}

}  // namespace
}  // namespace cambrel
