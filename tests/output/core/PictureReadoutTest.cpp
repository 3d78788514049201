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
std::unique_ptr<MapModel> SquareCell() {
  auto m = NewMapModel();
  m->NumSpeedLines = 3;
  m->NumBetaLines = 4;
  for (int i = 1; i <= 3; ++i) {
    m->SpeedValues[i] = static_cast<float>(0.3 + 0.2 * i);
    for (int j = 1; j <= 4; ++j) {
      m->GridScreenX[i][j] = 100 * (i - 2);
      m->GridScreenY[i][j] = 100 * (4 - j);
      m->GridScratch[i][j] = 5;
    }
  }
  m->GridScratch[2][3] = 0, m->GridScratch[2][4] = 1, m->GridScratch[3][3] = 1, m->GridScratch[3][4] = 2;
  return m;
}

TEST(PictureReadout, ValuesSpeedAndBetaInTheTrianglesOfACell) {
  auto m = SquareCell();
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
    const PickedValues p = PickMapValues(*m, c.x, c.y);
    ASSERT_TRUE(p.Valid) << c.where;
    EXPECT_NEAR(p.Value, c.value, 1e-12) << c.where;
    EXPECT_NEAR(p.Speed, c.speed, 1e-6) << c.where;
    EXPECT_NEAR(p.Beta, c.beta, 1e-12) << c.where;
  }
}

TEST(PictureReadout, OutsideEveryCellOrAZeroValueGivesEmptyReadouts) {
  auto m = SquareCell();
  for (auto [x, y] : {std::pair{500, 500}, std::pair{-150, 50}, std::pair{50, 350}}) {
    EXPECT_FALSE(PickMapValues(*m, x, y).Valid) << x << "," << y;
  }
  // Node A holds 0: the lower apex.
  EXPECT_FALSE(PickMapValues(*m, 0, 100).Valid);
}

TEST(PictureReadout, ADegenerateCellGivesEmptyReadoutsNeverInfOrNaN) {
  // A-B of zero length, vertical.
  PickCell c;
  c.XA = 0, c.YA = 100, c.XB = 0, c.YB = 100, c.XC = 100, c.YC = 100, c.XD = 100, c.YD = 0;
  c.SB = 1, c.SD = 2, c.SpeedI = 0.7, c.SpeedNext = 0.9, c.J = 3, c.NumBetaLines = 4;
  PickedValues p;
  EXPECT_FALSE(PickUpperTriangle(c, 25, 25, p));
  EXPECT_FALSE(p.Valid);
  // The ray from D through P parallel to a slanted A-B.
  c.XB = 10, c.YB = 0;
  EXPECT_FALSE(PickUpperTriangle(c, 95, 50, p));
  // C-D of zero length, vertical, and the ray from A parallel to a slanted C-D.
  PickCell l;
  l.XA = 0, l.YA = 100, l.XB = 0, l.YB = 0, l.XC = 100, l.YC = 100, l.XD = 100, l.YD = 100;
  EXPECT_FALSE(PickLowerTriangle(l, 75, 75, p));
  l.XD = 110, l.YD = 0;
  EXPECT_FALSE(PickLowerTriangle(l, 5, 50, p));
  EXPECT_TRUE(std::isfinite(p.Value) && std::isfinite(p.Speed) && std::isfinite(p.Beta));
  // A grid whose nodes all lie on one pixel.
  auto m = NewMapModel();
  m->NumSpeedLines = 2, m->NumBetaLines = 2;
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j) m->GridScratch[i][j] = 1;
  const PickedValues q = PickMapValues(*m, 0, 0);
  EXPECT_TRUE(!q.Valid || (std::isfinite(q.Value) && std::isfinite(q.Speed) && std::isfinite(q.Beta)));
}

TEST(PictureReadout, NumbersInTheGeneralFormatWithTheSystemSeparator) {
  EXPECT_EQ(ReadoutNumber(1.23456789, ','), "1,2346");
  EXPECT_EQ(ReadoutNumber(0.8125, '.'), "0.8125");
  EXPECT_EQ(ReadoutNumber(1e-7, '.'), "1E-07");
}

}  // namespace
}  // namespace cambrel
