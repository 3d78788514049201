/*
 * Checks the Tecplot export at three depths: single numbers turned into text, a whole file
 * compared with a stored golden file, and selected lines of a fan map written as two data sets.
 * The map tests start from a demo map reduced to two beta lines, which keeps the output at 30
 * lines per set. Both writers append to a vector of lines that the caller owns, so the primary map
 * has to be written before the secondary one for the line indices to hold.
 */
#include "output/core/TecplotWriter.h"

#include <gtest/gtest.h>

#include "DemoMap.h"
#include "model/TextFile.h"

using namespace cambrel;

namespace {

// The demo grid cut to its beta lines 0 and 1.
std::unique_ptr<MapModel> DemoBeta01(std::unique_ptr<MapModel> m) {
  // Indices start at 1, and column 5 holds beta 1, so copying it into column 2 leaves columns 1
  // and 2 as beta 0 and 1.
  m->NumBetaLines = 2;
  m->BetaValues[2] = 1.0f;
  for (int i = 1; i <= 3; ++i) {
    m->GridMassFlow[i][2] = m->GridMassFlow[i][5];
    m->GridPressureRatio[i][2] = m->GridPressureRatio[i][5];
    m->GridEfficiency[i][2] = m->GridEfficiency[i][5];
    m->GridPressureRatio2[i][2] = m->GridPressureRatio2[i][5];
    m->GridEfficiency2[i][2] = m->GridEfficiency2[i][5];
  }
  return m;
}

}  // namespace

TEST(TecplotWriter, NumberForms) {
  struct Case {
    double x;
    const char* text;
  };
  // Exponents have three digits, and negative zero loses its sign. 1.23456789e-5 rounds to
  // 1.234568E-005.
  for (auto [x, text] : {Case{1.0, "1.000000E+000"}, Case{0.0, "0.000000E+000"}, Case{-0.0, "0.000000E+000"},
                         Case{-2.5, "-2.500000E+000"}, Case{1.23456789e-5, "1.234568E-005"},
                         Case{6.02e23, "6.020000E+023"}, Case{1e-300, "1.000000E-300"}}) {
    EXPECT_EQ(TecplotExponent(x), text) << x;
  }
  EXPECT_EQ(TecplotFixed(0.85), "0.850");
  EXPECT_EQ(TecplotFixed(0.75), "0.750");
  EXPECT_EQ(TecplotFixed(-12.3456), "-12.346");
  // Rounds to zero at three decimals, so the minus sign has to go as well.
  EXPECT_EQ(TecplotFixed(-0.0004), "0.000");
}

TEST(TecplotWriter, DemoGoldenFile) {
  auto m = DemoBeta01(test::DemoMap());
  std::vector<std::string> lines;
  WriteTecplotMap(*m, m->MapTitle, "", lines);
  std::vector<std::string> golden;
  // Stops here if the file can't be read, instead of reporting a difference from an empty list.
  ASSERT_TRUE(ReadTextLines(CAMBREL_TEST_DATA "/output/demo-beta0-1.TCP", golden));
  EXPECT_EQ(lines, golden);
}

TEST(TecplotWriter, FanMapGivesTwoSets) {
  auto m = DemoBeta01(test::DemoFanMap());
  std::vector<std::string> lines;
  WriteTecplotMap(*m, "Fan", " - Primary Map", lines);
  ASSERT_EQ(lines.size(), 30u);
  // Appends to the same vector, so line k of the secondary set is at index 30 + k.
  WriteTecplotSecondaryMap(*m, "Fan", lines);
  ASSERT_EQ(lines.size(), 60u);
  EXPECT_EQ(lines[0], "TITLE     = \"Fan - Primary Map\"");
  EXPECT_EQ(lines[29].substr(0, 17), "TEXT T=\"Fan\", CS=");  // no suffix on the primary's last line
  EXPECT_EQ(lines[30], "TITLE     = \"Fan - Secondary Map\"");
  EXPECT_EQ(lines[59].substr(0, 34), "TEXT T=\"Fan - Secondary Map\", CS=F");
  // Secondary efficiency and pressure ratio in the grid and surge zones.
  EXPECT_EQ(lines[34], "5.000000E-001 0.000000E+000 6.000000E+000 6.875000E-001 1.062500E+000");
  EXPECT_EQ(lines[42], "1.111111E+000 1.111111E+000 5.250000E+000 6.875000E-001 1.250000E+000");
}
