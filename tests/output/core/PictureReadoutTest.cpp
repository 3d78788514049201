#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "output/core/PictureReadout.h"

namespace cambrel {
namespace {

// A pick grid of 3 speed lines (0.5, 0.7, 0.9) and 4 beta lines on a
// lattice of 100 pixels: node (i, j) at x = 100 (i - 2), y = 100 (4 - j). The
// cell of line 2 and beta line 3 is A(0,100), B(0,0), C(100,100), D(100,0)
// with the values 0, 1, 1, 2; every other node holds 5.
struct SquareCell {
  std::unique_ptr<MapModel> m = NewMapModel();
  PickGrid pick;
  SquareCell() {
    m->NumSpeedLines = 3;
    m->NumBetaLines = 4;
    for (int i = 1; i <= 3; ++i) {
      m->SpeedValues[i] = static_cast<float>(0.3 + 0.2 * i);
      for (int j = 1; j <= 4; ++j) {
        pick.Screen.X[i][j] = 100 * (i - 2);
        pick.Screen.Y[i][j] = 100 * (4 - j);
        pick.Values[i][j] = 5;
      }
    }
    pick.Values[2][3] = 0, pick.Values[2][4] = 1, pick.Values[3][3] = 1, pick.Values[3][4] = 2;
  }
  PickedValues At(int x, int y) const { return PickMapValues(*m, pick, x, y); }
};

TEST(PictureReadout, ValuesSpeedAndBetaInTheTrianglesOfACell) {
  const SquareCell cell;
  struct Case {
    const char* where;
    int x, y;
    double value, speed, beta;
  };
  const Case cases[] = {
      {"upper triangle", 25, 25, 1.0, 0.7 + 0.25 * 0.2, (2 + 2.0 / 3) / 3},
      {"lower triangle", 75, 75, 1.0, 0.7 + 0.75 * 0.2, (2 + 1.0 / 3) / 3},
      {"node B", 0, 0, 1.0, 0.7, 1.0},
      {"node C", 100, 100, 1.0, 0.9, 2.0 / 3},
      {"node D, the upper apex: its own speed and beta", 100, 0, 2.0, 0.9, 1.0},
      {"halfway along A-B", 0, 50, 0.5, 0.7, (3 - 0.5) / 3},
  };
  for (const Case& c : cases) {
    const PickedValues p = cell.At(c.x, c.y);
    ASSERT_TRUE(p.Valid) << c.where;
    EXPECT_NEAR(p.Value, c.value, 1e-12) << c.where;
    EXPECT_NEAR(p.Speed, c.speed, 1e-6) << c.where;
    EXPECT_NEAR(p.Beta, c.beta, 1e-12) << c.where;
  }
}

TEST(PictureReadout, OutsideEveryCellOrAZeroValueGivesEmptyReadouts) {
  const SquareCell cell;
  for (auto [x, y] : {std::pair{500, 500}, std::pair{-150, 50}, std::pair{50, 350}}) {
    EXPECT_FALSE(cell.At(x, y).Valid) << x << "," << y;
  }
  // Node A holds 0: the lower apex.
  EXPECT_FALSE(cell.At(0, 100).Valid);
}

TEST(PictureReadout, ADegenerateCellGivesEmptyReadoutsNeverInfOrNaN) {
  struct Case {
    const char* what;
    void (*spoil)(GridScreenPositions&);
    bool upper;
    int x, y;
  };
  const Case cases[] = {
      // A-B vertical and of zero length: B on A.
      {"zero-length A-B", [](GridScreenPositions& g) { g.Y[2][4] = 100; }, true, 25, 25},
      // The ray from D through (95, 50) parallel to A-B from (0,100) to (10,0).
      {"ray parallel to A-B", [](GridScreenPositions& g) { g.X[2][4] = 10; }, true, 95, 50},
      // C-D vertical and of zero length: D on C.
      {"zero-length C-D", [](GridScreenPositions& g) { g.Y[3][4] = 100; }, false, 75, 75},
      // The ray from A through (5, 50) parallel to C-D from (100,100) to (110,0).
      {"ray parallel to C-D", [](GridScreenPositions& g) { g.X[3][4] = 110; }, false, 5, 50},
  };
  for (const Case& c : cases) {
    SquareCell cell;
    c.spoil(cell.pick.Screen);
    PickedValues p;
    const bool found = c.upper ? PickUpperTriangle(*cell.m, cell.pick, 2, 3, c.x, c.y, p)
                               : PickLowerTriangle(*cell.m, cell.pick, 2, 3, c.x, c.y, p);
    EXPECT_FALSE(found) << c.what;
    EXPECT_FALSE(p.Valid) << c.what;
    const PickedValues q = cell.At(c.x, c.y);
    EXPECT_TRUE(std::isfinite(q.Value) && std::isfinite(q.Speed) && std::isfinite(q.Beta)) << c.what;
  }
  // A grid whose nodes all lie on one pixel.
  auto m = NewMapModel();
  m->NumSpeedLines = 2, m->NumBetaLines = 2;
  PickGrid onePixel;
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j) onePixel.Values[i][j] = 1;
  const PickedValues q = PickMapValues(*m, onePixel, 0, 0);
  EXPECT_TRUE(!q.Valid || (std::isfinite(q.Value) && std::isfinite(q.Speed) && std::isfinite(q.Beta)));
}

TEST(PictureReadout, NumbersInTheGeneralFormatWithTheSystemSeparator) {
  EXPECT_EQ(ReadoutNumber(1.23456789, ','), "1,2346");
  EXPECT_EQ(ReadoutNumber(0.8125, '.'), "0.8125");
  EXPECT_EQ(ReadoutNumber(1e-7, '.'), "1E-07");
}

}  // namespace
}  // namespace cambrel
