/*
 * Checks the Fortran DATA tables made from a map's grid. FortranTablesText is the outer step: it
 * checks the limit lines, computes their intersection, reports errors through the prompts and
 * fills the lines. WriteFortranMap is the inner step, which is handed the slopes and the
 * intersection and leaves the caller's lines alone when it fails. Most tests build a grid with
 * FortranGrid, change one thing, and pick rows out of the text with DataLines.
 */
#include "model/FortranMapWriter.h"

#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <string>
#include <vector>

#include "model/MapModel.h"
#include "model/Prompts.h"
#include "model/TextFile.h"

using namespace cambrel;

namespace {

// ns speed lines of speed 0.5, 0.75, ... and nb beta lines; flows and works
// exact in binary. Straight limit lines that meet at W = -0.25, PR = 0.575.
std::unique_ptr<MapModel> FortranGrid(int ns, int nb) {
  auto m = NewMapModel();
  m->MapTitle = "Golden test map";
  m->NumSpeedLines = static_cast<std::uint8_t>(ns);
  m->NumBetaLines = static_cast<std::uint8_t>(nb);
  m->BetaLineParabola = {0, 0.1, 0.6, 0, 0.3, 0.65};
  for (int i = 1; i <= ns; ++i) {
    m->SpeedValues[i] = 0.25f + 0.25f * i;
    m->GridPointsPerLine[i] = static_cast<std::uint8_t>(nb);
    for (int k = 1; k <= nb; ++k) {
      m->GridMassFlow[i][k] = 4.0f + 2.0f * i - 0.25f * (k - 1);
      m->GridSpecificWork[i][k] = 100.0f * i + 12.5f * k;
    }
  }
  return m;
}

// For runs that must succeed without a message; a case that expects an error has to call
// FortranTablesText itself.
std::vector<std::string> Tables(MapModel& m) {
  ScriptedPrompts prompts;
  std::vector<std::string> lines;
  EXPECT_EQ(FortranTablesText(m, prompts, lines), FortranTablesResult::Written);
  EXPECT_TRUE(prompts.Texts().empty());
  return lines;
}

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The continuation lines that follow the statement `head`, up to the next "C".
std::vector<std::string> DataLines(const std::vector<std::string>& lines, const std::string& head) {
  // The head must match a whole line, leading blanks included. Without a match the result is
  // empty, which looks the same as a statement with no rows.
  auto it = std::find(lines.begin(), lines.end(), head);
  std::vector<std::string> out;
  if (it == lines.end()) return out;
  for (++it; it != lines.end() && *it != "C"; ++it) out.push_back(*it);
  return out;
}

}  // namespace

TEST(WriteFortranMap, ThreeByFiveGridMatchesTheGoldenFile) {
  std::vector<std::string> golden;
  ASSERT_TRUE(ReadTextLines(CAMBREL_TEST_DATA "/fortran/grid-3x5.TPW", golden));
  // The text must have decimal points whatever separator the model carries, and the model's own
  // separator must be back in place afterwards.
  for (char separator : {'.', ','}) {
    SCOPED_TRACE(separator);
    auto m = FortranGrid(3, 5);
    m->DecimalSeparator = separator;
    EXPECT_EQ(Tables(*m), golden);
    EXPECT_EQ(m->DecimalSeparator, separator);
    EXPECT_DOUBLE_EQ(m->BetaIntersectionFlow, -0.25);
    EXPECT_DOUBLE_EQ(m->BetaIntersectionPressureRatio, 0.575);
  }
}

TEST(WriteFortranMap, SevenBetaLinesTakeTwoContinuationLinesPerSpeedLine) {
  auto m = FortranGrid(2, 7);
  const std::vector<std::string> flows = DataLines(Tables(*m), "      DATA ZWA1 /");
  // Five values fit on a row, so 7 beta lines need two rows and two speed lines need four. The
  // size is asserted first because the rows are then indexed. A speed line starts on a new row,
  // and the last value ends with a slash instead of a comma.
  ASSERT_EQ(flows.size(), 4u);
  EXPECT_EQ(flows[0], "     $         6,      5.75,       5.5,      5.25,         5,");
  EXPECT_EQ(flows[1], "     $      4.75,       4.5,");
  EXPECT_EQ(flows[3], "     $      6.75,       6.5/");
}

TEST(WriteFortranMap, LargeFlowsUseFourDigits) {
  auto m = FortranGrid(3, 5);
  m->GridMassFlow[3][1] = 12.3f;
  m->GridMassFlow[1][1] = 3.14159f;
  const std::vector<std::string> flows = DataLines(Tables(*m), "      DATA ZWA1 /");
  EXPECT_EQ(flows[0].substr(0, 16), "     $     3.142");
  EXPECT_EQ(flows[2].substr(0, 16), "     $      12.3");
}

TEST(WriteFortranMap, RelativizedTemperatureRiseIsMadeAbsoluteWithTheReferenceWork) {
  auto m = FortranGrid(2, 5);
  m->RelativizedOutput = true;
  m->RefWork = 2009;  // 2 x 1004.5
  const std::vector<std::string> rises = DataLines(Tables(*m), "      DATA ZDT1 /");
  EXPECT_EQ(rises[0], "     $       225,       250,       275,       300,       325,");
}

TEST(WriteFortranMap, SpeedLinesAreSplitIntoBlocksWithoutAStartLimit) {
  {
    auto m = FortranGrid(25, 10);  // two continuation lines per speed line: 11, 11 and 3 lines
    const std::vector<std::string> lines = Tables(*m);
    // 11 speed lines of 10 values fill 110 places, so the second block starts at 111 and the third
    // at 221. The last block has 3 lines, hence 30 values on 6 rows.
    EXPECT_TRUE(Contains(lines, "     $,  ZWA1(110),  ZWA2(110),  ZWA3( 30)"));
    EXPECT_TRUE(Contains(lines, "     $,           (  ZDT (111),  ZDT2(1) )"));
    EXPECT_TRUE(Contains(lines, "     $,           (  ZDT (221),  ZDT3(1) )"));
    EXPECT_EQ(DataLines(lines, "      DATA ZWA3 /").size(), 6u);
  }
  {
    auto m = FortranGrid(25, 20);  // four lines per block, the seventh starts at 481
    const std::vector<std::string> lines = Tables(*m);
    // Six blocks of 4 x 20 values take up 480 places. The one speed line left over fills four
    // rows.
    EXPECT_TRUE(Contains(lines, "     $,           (  ZWA (481),  ZWA7(1) )"));
    EXPECT_EQ(DataLines(lines, "      DATA ZWA7 /").size(), 4u);
  }
}

TEST(WriteFortranMap, MoreThanTenBlocksWritesNothing) {
  auto m = FortranGrid(60, 60);
  std::vector<std::string> lines = {"kept"};
  const BetaParabolas& p = m->BetaLineParabola;
  EXPECT_FALSE(WriteFortranMap(*m, false, lines, p.b0, p.b1, -0.25, 0.575));
  EXPECT_EQ(lines, std::vector<std::string>{"kept"});

  ScriptedPrompts prompts;
  // Unlike the inner call above, this one empties the lines it was given.
  EXPECT_EQ(FortranTablesText(*m, prompts, lines), FortranTablesResult::NotWritten);
  EXPECT_TRUE(lines.empty());
}

TEST(FortranTablesText, NeedsStraightNonParallelLimitLines) {
  struct Case {
    BetaParabolas limits;
    const char* message;
  };
  // A curvature of 1e-20 already counts as a parabola, so the check is for exact zero. The last
  // case has equal slopes of 0.1 with different offsets, which never intersect.
  for (const Case& c : {Case{{0.01, 0.1, 0.6, 0, 0.3, 0.65}, "Error:\rPW tables use straight beta lines\rYou have used parabolas."},
                        Case{{0, 0.1, 0.6, 1e-20, 0.3, 0.65}, "Error:\rPW tables use straight beta lines\rYou have used parabolas."},
                        Case{{0, 0.1, 0.6, 0, 0.1, 0.65}, "Error:\rYour beta lines are parallel\rThis is not allowed"}}) {
    auto m = FortranGrid(3, 5);
    m->BetaLineParabola = c.limits;
    ScriptedPrompts prompts;
    std::vector<std::string> lines = {"old"};
    EXPECT_EQ(FortranTablesText(*m, prompts, lines), FortranTablesResult::Error);
    EXPECT_EQ(lines, std::vector<std::string>{"Error"});
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{c.message});
  }
}

TEST(WriteFortranMap, ValuesThatAreNotFiniteWriteNothing) {
  auto m = FortranGrid(3, 5);
  // One bad node is enough to reject the whole table.
  m->GridSpecificWork[2][4] = INFINITY;
  std::vector<std::string> lines = {"kept"};
  const BetaParabolas& p = m->BetaLineParabola;
  EXPECT_FALSE(WriteFortranMap(*m, false, lines, p.b0, p.b1, -0.25, 0.575));
  EXPECT_EQ(lines, std::vector<std::string>{"kept"});
}
