/*
 * Exercises the dialog that adds interpolated speed lines to a map, deletes them and closes. A
 * list of speeds is taken from the map, and each add or delete has to keep three things in step:
 * the list, the grid lines in speed order, and one-point placeholder lines kept after the measured
 * ones. Closing then sorts the measured lines into the order of the grid. Refused commands are
 * checked against a copy of the map taken beforehand. The last tests save and reopen a map with
 * added lines, and check the torques while the measured and grid rows are in different orders.
 */
#include "shaping/core/InterpolateFormLogic.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "FixtureMaps.h"
#include "SameModel.h"
#include "ShapingTestMaps.h"
#include "model/MapDataWriter.h"
#include "model/MeasuredDataPreparation.h"
#include "model/SmoothLinesSave.h"
#include "model/TextFile.h"
#include "shaping/core/InterpolatedSpeedLines.h"
#include "shaping/core/PointValueDrop.h"

namespace cambrel {
namespace {

using shapingmaps::AddLine;
using shapingmaps::ThreeLines;
using Texts = std::vector<std::string>;

// The three lines 0.5, 0.75 and 1.0 on the smoothed grid of 7 beta lines.
using shapingmaps::ThreeLinesOnBuiltGrid;

// Compares bytes, so whole tables are covered, including the rows beyond the current number of
// lines. It suits plain arrays of numbers; a type that points to its data would be compared by
// address.
template <class T>
bool Same(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The decimal point is fixed here, so the expected texts don't depend on the separator a user
// would see.
Texts Shown(const SpeedList& list) {
  Texts texts;
  for (const SpeedListEntry& e : list) texts.push_back(SpeedEntryText(e, '.'));
  return texts;
}

// n grid lines of speed 0.02 i on 5 beta lines of the limit lines
// P = 1 + (0.1 + 0.2 b) W, each with a one-point measured line.
std::unique_ptr<MapModel> GridOfLines(int n) {
  // Rows above n keep what the starting map had; NumSpeedLines, set at the end, is what takes them
  // out of the map.
  auto map = shapingmaps::ThreeLinesOnFiveBetaLines();
  MapModel& m = *map;
  for (int i = 1; i <= n; ++i) {
    const float speed = 0.02f * static_cast<float>(i);
    m.SpeedValues[i] = m.GridSpeedValues[i] = speed;
    m.PointsPerSpeedLine[i] = 1;
    m.GridPointsPerLine[i] = 5;
    for (int j = 1; j <= 5; ++j) {
      // Substituting beta gives W = speed * (10 - b). At speed 0.5 and beta 0.5 that is 4.75, and
      // the pressure ratio is 1 + 0.2 * 4.75 = 1.95.
      const double b = m.BetaValues[j], w = 10 * speed - b * speed;
      m.GridMassFlow[i][j] = static_cast<float>(w);
      m.GridPressureRatio[i][j] = static_cast<float>(1 + (0.1 + 0.2 * b) * w);
      m.GridEfficiency[i][j] = 0.8125f;
      // Needs the pressure ratio stored just above. The efficiency 0.8125 is 13/16 and exact in a
      // float, so the work belongs to exactly the efficiency in the grid.
      m.GridSpecificWork[i][j] = static_cast<float>(WorkFromPressureRatio(m, m.GridPressureRatio[i][j], 0.8125));
    }
    m.SurgeBeta[i] = 0.75f;
  }
  m.NumSpeedLines = static_cast<std::uint8_t>(n);
  // Two parabolas, each as square, linear and constant term: 1 + 0.1 W at beta 0 and 1 + 0.3 W at
  // beta 1. They must agree with the formula in the loop, or the grid would not lie between its
  // own limit lines.
  m.BetaLineParabola = {0, 0.1, 1, 0, 0.3, 1};
  return map;
}

TEST(SpeedEntryText, FiveSignificantDigitsAndTheMarkOfAnInterpolatedLine) {
  struct Case {
    float speed;
    bool interpolated;
    const char* text;
  };
  // The fifth digit is rounded, so 12345.6 gives 12346. A sixth digit before the point switches to
  // the exponent form, as 123456 does, and so does a very small speed.
  for (const Case c : {Case{0.85f, false, "0.85"}, Case{0.875f, true, "+0.875"}, Case{1.23456789f, true, "+1.2346"},
                       Case{12345.6f, false, "12346"}, Case{123456, false, "1.2346E05"}, Case{1e-6f, true, "+1E-06"}})
    EXPECT_EQ(SpeedEntryText({c.speed, c.interpolated}, '.'), c.text);
  EXPECT_EQ(SpeedEntryText({0.85f, true}, ','), "+0,85");
  EXPECT_EQ(SpeedLineCountText(SpeedList(3)), "total number of speed lines = 3");
}

TEST(SpeedListOf, TheLinesWithTheirMarks) {
  auto map = ThreeLinesOnBuiltGrid();
  map->SpeedLineInterpolated[2] = true;
  EXPECT_EQ(Shown(SpeedListOf(*map)), (Texts{"0.5", "+0.75", "1"}));
}

TEST(AddInterpolatedLine, RefusalsAndTheirMessages) {
  struct Case {
    const char* text;
    const char* message;
    // Tells how far the command came: the text and sign are checked before the list is sorted, the
    // search for an equal speed comes after.
    bool sorted;  // the list is sorted afterwards
  };
  for (const Case c : {
           Case{"", "Speed value format error", false},
           Case{"-", "Speed value format error", false},
           Case{"0.8.5", "Speed value format error", false},
           Case{"0", "Speed less or equal zero is not allowed", false},
           Case{"-0.5", "Speed less or equal zero is not allowed", false},
           Case{"0.75", "This speed value is already included.", true},
           Case{"0,750009", "This speed value is already included.", true},
       }) {
    SCOPED_TRACE(c.text);
    auto map = ThreeLinesOnBuiltGrid();
    MapModel& m = *map;
    const auto before = std::make_unique<MapModel>(m);
    // Out of order on purpose, so that a sort done by a refused command is visible.
    SpeedList list{{1.0f, false}, {0.5f, false}, {0.75f, false}};  // as a list box could hold it
    ScriptedPrompts prompts;
    EXPECT_FALSE(AddInterpolatedLine(m, list, c.text, prompts));
    EXPECT_EQ(prompts.Texts(), Texts{c.message});
    // A refusal for a bad or non-positive number leaves 1, 0.5, 0.75 as it was. A speed already
    // included leaves the list sorted, though nothing was added; 0,750009 counts as included
    // because it is about 0.001 % from 0.75.
    EXPECT_EQ(Shown(list), c.sorted ? (Texts{"0.5", "0.75", "1"}) : (Texts{"1", "0.5", "0.75"}));
    EXPECT_EQ(m.NumSpeedLines, 3);
    EXPECT_TRUE(Same(m.GridMassFlow, before->GridMassFlow));
    EXPECT_TRUE(Same(m.SpeedValues, before->SpeedValues));
  }
}

TEST(AddInterpolatedLine, BetweenTwoLinesBuildsTheGridLineAndThePlaceholder) {
  auto map = ThreeLinesOnBuiltGrid();
  MapModel& m = *map;
  SpeedList list = SpeedListOf(m);
  ScriptedPrompts prompts;
  ASSERT_TRUE(AddInterpolatedLine(m, list, "0,875", prompts));
  EXPECT_TRUE(prompts.Log().empty());
  EXPECT_EQ(Shown(list), (Texts{"0.5", "0.75", "+0.875", "1"}));
  EXPECT_EQ(m.NumSpeedLines, 4);
  // The grid line at its place, the placeholder after the measured lines.
  EXPECT_EQ(m.GridSpeedValues[3], 0.875f);
  EXPECT_EQ(m.GridSpeedValues[4], 1.0f);
  EXPECT_EQ(m.SpeedValues[4], 0.875f);
  EXPECT_EQ(m.PointsPerSpeedLine[4], 1);
  EXPECT_EQ(m.SurgePointIndex[4], 0);
  // The marks go by grid row. Row 3 is marked, although the added line's placeholder is row 4 of
  // the measured data until the dialog closes.
  const bool marks[] = {false, false, true, false};
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(m.SpeedLineInterpolated[i], marks[i - 1]) << i;
}

// A line that would get an impossible value where both lines it is made from
// have possible ones, or that on two beta lines would not lie between its
// neighbours, is refused with the node and its value named; the map and the
// list stay as they were.
TEST(AddInterpolatedLine, ALineThatWouldLeaveTheRangeIsRefusedWithTheNodeNamed) {
  struct Case {
    const char* what;
    // A plain function pointer; the two lambdas below convert to it because they capture nothing.
    std::unique_ptr<MapModel> (*map)();
    const char* text;
    const char* message;
  };
  const auto demo = [] { return shapingmaps::LoadedMap(std::string(CAMBREL_TEST_DATA) + "/output/demo.MEA", true); };
  const auto example = [] { return shapingmaps::LoadedMap(shapingmaps::ExampleMap(), true); };
  // Three different grounds for refusal. The first value is a negative flow and the second an
  // efficiency above 1 at the surge point. The third, 0.818646, would be possible in itself but
  // lies outside the 0.75 of both neighbours.
  for (const Case& c : {
           Case{"demo map", demo, "0,2",
                "This speed value cannot be added.\rSpeed line 0.2, beta line 3: the flow would be -0.35963"},
           Case{"example map", example, "0.15",
                "This speed value cannot be added.\rSpeed line 0.15, surge point: the efficiency would be 1.51993"},
           Case{"two beta lines", shapingmaps::TwoLinesOnTwoBetaLines, "0.75",
                "This speed value cannot be added.\rSpeed line 0.75, beta line 1: the efficiency would be 0.818646, "
                "not between its neighbours' 0.75 and 0.75"},
       }) {
    SCOPED_TRACE(c.what);
    auto map = c.map();
    MapModel& m = *map;
    const auto before = std::make_unique<MapModel>(m);
    SpeedList list = SpeedListOf(m);
    const Texts shown = Shown(list);
    ScriptedPrompts prompts;
    EXPECT_FALSE(AddInterpolatedLine(m, list, c.text, prompts));
    // One message per refusal, which names the first ground found and not a list of nodes.
    EXPECT_EQ(prompts.Texts(), Texts{c.message});
    EXPECT_EQ(Shown(list), shown);
    EXPECT_TRUE(shapingmaps::SameModelBesidesFitArea(m, *before));
  }
}

TEST(AddInterpolatedLine, FiftySevenLinesTakeOneMore) {
  auto map = GridOfLines(57);
  MapModel& m = *map;
  SpeedList list = SpeedListOf(m);
  ScriptedPrompts prompts;
  ASSERT_TRUE(AddInterpolatedLine(m, list, "0.03", prompts));
  EXPECT_EQ(m.NumSpeedLines, 58);
  EXPECT_EQ(m.GridSpeedValues[2], 0.03f);
  EXPECT_EQ(m.GridSpeedValues[58], 0.02f * 57);
  EXPECT_EQ(m.GridPointsPerLine[59], 0);  // the grid never reaches beyond the lines

  // Copied after the successful add, because the next call has to leave the map with 58 lines. Its
  // speed 0.05 is positive and lies between 0.04 and 0.06, so nothing but the number of lines can
  // refuse it.
  const auto before = std::make_unique<MapModel>(m);
  EXPECT_FALSE(AddInterpolatedLine(m, list, "0.05", prompts));
  EXPECT_EQ(prompts.Texts(), Texts{"Sorry, the program does not allow for more lines"});
  EXPECT_EQ(m.NumSpeedLines, 58);
  EXPECT_EQ(list.size(), 58u);
  EXPECT_TRUE(Same(m.GridMassFlow, before->GridMassFlow));
}

TEST(AddInterpolatedLine, OneLineIsNotEnough) {
  for (bool grid : {false, true}) {
    auto map = GridOfLines(1);
    MapModel& m = *map;
    // One line is too few with the grid and without it, so the refusal must not hang on the grid
    // being present.
    m.SmoothDataPresent = grid;
    SpeedList list = SpeedListOf(m);
    ScriptedPrompts prompts;
    EXPECT_FALSE(AddInterpolatedLine(m, list, "0.5", prompts));
    EXPECT_EQ(prompts.Texts(), Texts{"There are not enough measured data available"});
    EXPECT_EQ(m.NumSpeedLines, 1);
    EXPECT_EQ(list.size(), 1u);
  }
}

TEST(AddAndDelete, WithoutTheGridOnlyTheEntryAndThePlaceholder) {
  auto map = ThreeLines(7);
  MapModel& m = *map;
  const auto before = std::make_unique<MapModel>(m);
  SpeedList list = SpeedListOf(m);
  ScriptedPrompts prompts;
  ASSERT_TRUE(AddInterpolatedLine(m, list, "0.625", prompts));
  EXPECT_EQ(Shown(list), (Texts{"0.5", "+0.625", "0.75", "1"}));
  EXPECT_EQ(m.NumSpeedLines, 4);
  EXPECT_EQ(m.SpeedValues[4], 0.625f);
  // With no grid to extend, the command leaves the grid tables byte for byte alone and the new
  // speed lives in the list and the placeholder.
  EXPECT_TRUE(Same(m.GridMassFlow, before->GridMassFlow));
  EXPECT_TRUE(Same(m.GridSpeedValues, before->GridSpeedValues));

  // The index counts from 0 in the list as shown, so 1 is the entry +0.625.
  ASSERT_TRUE(DeleteInterpolatedLine(m, list, 1, prompts));
  EXPECT_TRUE(prompts.Log().empty());
  EXPECT_EQ(Shown(list), (Texts{"0.5", "0.75", "1"}));
  EXPECT_EQ(m.NumSpeedLines, 3);
  EXPECT_EQ(m.PointsPerSpeedLine[4], 0);
  // The comparison covers the whole table, so row 4 must hold what it held before the add and not
  // merely be left out by the line count.
  EXPECT_TRUE(Same(m.MeasuredMassFlow, before->MeasuredMassFlow));
  EXPECT_TRUE(Same(m.SpeedLineInterpolated, before->SpeedLineInterpolated));
}

TEST(DeleteInterpolatedLine, RefusalsAndTheirMessages) {
  struct Case {
    // Counts from 0; -1 stands for no selection and 3 is one past the last of the three entries.
    int selected;
    const char* message;
  };
  for (const Case c :
       {Case{-1, "Click on speed value in list box first."}, Case{3, "Click on speed value in list box first."},
        Case{0, "This speed value cannot be deleted.\rThere are measured data available for this speed."}}) {
    auto map = ThreeLinesOnBuiltGrid();
    MapModel& m = *map;
    SpeedList list{{1.0f, false}, {0.5f, false}, {0.75f, false}};
    ScriptedPrompts prompts;
    EXPECT_FALSE(DeleteInterpolatedLine(m, list, c.selected, prompts));
    EXPECT_EQ(prompts.Texts(), Texts{c.message});
    // Unlike a badly typed speed in the add, each of these refusals leaves the list sorted.
    EXPECT_EQ(Shown(list), (Texts{"0.5", "0.75", "1"}));
    EXPECT_EQ(m.NumSpeedLines, 3);
  }
}

TEST(DeleteInterpolatedLine, AddingTwoAndDeletingTheFirstRemovesTheFirstPlaceholder) {
  for (bool grid : {false, true}) {
    SCOPED_TRACE(grid);
    auto map = grid ? ThreeLinesOnBuiltGrid() : ThreeLines(7);
    MapModel& m = *map;
    SpeedList list = SpeedListOf(m);
    ScriptedPrompts prompts;
    ASSERT_TRUE(AddInterpolatedLine(m, list, "0.875", prompts));
    ASSERT_TRUE(AddInterpolatedLine(m, list, "0.625", prompts));
    EXPECT_EQ(Shown(list), (Texts{"0.5", "+0.625", "0.75", "+0.875", "1"}));
    // Entry 3 is +0.875, which was added first and so is measured row 4, with 0.625 in row 5. The
    // delete has to find its row by speed: list position and measured row follow different orders.
    ASSERT_TRUE(DeleteInterpolatedLine(m, list, 3, prompts));
    EXPECT_EQ(Shown(list), (Texts{"0.5", "+0.625", "0.75", "1"}));
    EXPECT_EQ(m.NumSpeedLines, 4);
    // The later placeholder moved down from row 5 to close the gap, so the measured rows stay
    // contiguous.
    EXPECT_EQ(m.SpeedValues[4], 0.625f);
    if (grid) {
      const float speeds[] = {0.5f, 0.625f, 0.75f, 1.0f};
      for (int i = 1; i <= 4; ++i) EXPECT_EQ(m.GridSpeedValues[i], speeds[i - 1]) << i;
    }
  }
}

TEST(DeleteInterpolatedLine, EntriesKeepTheirExactValues) {
  auto map = ThreeLinesOnBuiltGrid();
  MapModel& m = *map;
  const auto before = std::make_unique<MapModel>(m);
  SpeedList list = SpeedListOf(m);
  ScriptedPrompts prompts;
  // Shown as "+1.2346", the line keeps the speed typed; a line so near it
  // that an open would take one for the other is refused.
  ASSERT_TRUE(AddInterpolatedLine(m, list, "1.23456789", prompts));
  // 1.23461 is about 0.003 % from the stored speed, and both would be shown as +1.2346.
  EXPECT_FALSE(AddInterpolatedLine(m, list, "1.23461", prompts));
  EXPECT_EQ(prompts.Texts(), Texts{"This speed value is already included."});
  EXPECT_EQ(Shown(list), (Texts{"0.5", "0.75", "1", "+1.2346"}));
  // The entry holds the full float and not the rounded text. A search for 1.2346 would find
  // neither the grid line nor the placeholder.
  EXPECT_EQ(list[3].Speed, 1.23456789f);
  EXPECT_EQ(m.GridSpeedValues[4], 1.23456789f);
  EXPECT_EQ(m.SpeedValues[4], 1.23456789f);

  prompts.ClearLog();
  ASSERT_TRUE(DeleteInterpolatedLine(m, list, 3, prompts));
  EXPECT_TRUE(prompts.Log().empty());
  EXPECT_EQ(m.NumSpeedLines, 3);
  // The added speed lay above the top line, so it took row 4; adding and deleting it must leave
  // row 3 untouched.
  EXPECT_TRUE(Same(m.GridMassFlow[3], before->GridMassFlow[3]));
}

TEST(DeleteInterpolatedLine, NothingGoesUnlessBothLinesAreFound) {
  auto map = ThreeLinesOnBuiltGrid();
  MapModel& m = *map;
  SpeedList list = SpeedListOf(m);
  ScriptedPrompts prompts;
  ASSERT_TRUE(AddInterpolatedLine(m, list, "0.875", prompts));
  // The entry and the placeholder still say 0.875, so the measured line can be found but the grid
  // line cannot.
  m.GridSpeedValues[3] = 0.87f;  // moved in a smoothing window
  // Taken after the change above, so the comparison shows the effect of the delete alone.
  const auto before = std::make_unique<MapModel>(m);
  // Both searches have to succeed before anything is removed. Dropping the placeholder first would
  // leave a grid line without its measured partner.
  EXPECT_FALSE(DeleteInterpolatedLine(m, list, 2, prompts));
  EXPECT_EQ(prompts.Texts(), Texts{"Error"});
  EXPECT_EQ(Shown(list), (Texts{"0.5", "0.75", "+0.875", "1"}));
  EXPECT_EQ(m.NumSpeedLines, 4);
  EXPECT_TRUE(Same(m.SpeedValues, before->SpeedValues));
  EXPECT_TRUE(Same(m.GridMassFlow, before->GridMassFlow));
}

TEST(CloseSpeedLineInterpolation, MeasuredLinesBackInSpeedOrder) {
  auto map = ThreeLinesOnBuiltGrid();
  MapModel& m = *map;
  m.SurgeLineChecked = true;
  m.RefMach = 0.5;
  m.RefMassFlow = 10;
  SpeedList list = SpeedListOf(m);
  ScriptedPrompts prompts;
  ASSERT_TRUE(AddInterpolatedLine(m, list, "0.875", prompts));
  ASSERT_TRUE(AddInterpolatedLine(m, list, "0.625", prompts));
  // Before this call the measured rows read 0.5, 0.75, 1.0, 0.875, 0.625 and the grid rows 0.5,
  // 0.625, 0.75, 0.875, 1.0. Afterwards the same row number means the same speed in both.
  ASSERT_TRUE(CloseSpeedLineInterpolation(m, prompts));
  EXPECT_TRUE(prompts.Log().empty());
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(m.SpeedValues[i], m.GridSpeedValues[i]) << i;
    if (i > 1) {
      EXPECT_LT(m.SpeedValues[i - 1], m.SpeedValues[i]);
    }
    // Each point's Mach number must fit the flow now in the same row, so a row whose flows moved
    // without its Mach numbers is caught.
    for (int j = 1; j <= m.PointsPerSpeedLine[i]; ++j)
      EXPECT_EQ(m.MeasuredMach[i][j], static_cast<float>(MachFromCorrectedFlow(m, m.MeasuredMassFlow[i][j])));
  }
  EXPECT_EQ(m.PointsPerSpeedLine[2], 1);
  EXPECT_EQ(m.PointsPerSpeedLine[3], 5);
  EXPECT_FALSE(m.SurgeLineChecked);
}

TEST(CloseSpeedLineInterpolation, WithoutInterpolatedLinesTheSurgeLineStaysChecked) {
  auto map = ThreeLinesOnBuiltGrid();
  MapModel& m = *map;
  m.SurgeLineChecked = true;
  SpeedList list = SpeedListOf(m);
  ScriptedPrompts prompts;
  ASSERT_TRUE(AddInterpolatedLine(m, list, "0.875", prompts));
  // Entry 2 is the line just added. What counts at the close is whether an interpolated line is
  // left, not whether one was added in between.
  ASSERT_TRUE(DeleteInterpolatedLine(m, list, 2, prompts));
  ASSERT_TRUE(CloseSpeedLineInterpolation(m, prompts));
  EXPECT_TRUE(m.SurgeLineChecked);
}

TEST(CloseSpeedLineInterpolation, RefusedPreparationChangesNothing) {
  // One measured line: an interpolated line has nothing to be taken from.
  auto map = shapingmaps::EmptyMap();
  MapModel& m = *map;
  AddLine(m, 0.5, {{5, 1.25, 0.75}, {4.5, 1.375, 0.8125}, {4, 1.5, 0.765625}});
  AddLine(m, 1.0, {{10, 1.875, 0.75}});
  // Leaves 0.5 as the one measured line. The add below still succeeds because it finds two lines;
  // the close needs two measured ones.
  m.SpeedLineInterpolated[2] = true;
  SpeedList list = SpeedListOf(m);
  ScriptedPrompts prompts;
  ASSERT_TRUE(AddInterpolatedLine(m, list, "0.75", prompts));
  // Taken after the add, so the refused close has to keep the placeholder for 0.75 in its unsorted
  // place too.
  const auto before = std::make_unique<MapModel>(m);
  EXPECT_FALSE(CloseSpeedLineInterpolation(m, prompts));
  EXPECT_EQ(prompts.Texts(), Texts{PrepareRefusalMessage(PrepareStatus::TooFewMeasuredLines)});
  EXPECT_EQ(prompts.Texts()[0],
            "The measured data cannot be put in order:\ran interpolated line without two measured lines to take it "
            "from");
  EXPECT_TRUE(Same(m.SpeedValues, before->SpeedValues));
  EXPECT_TRUE(Same(m.MeasuredMassFlow, before->MeasuredMassFlow));
  EXPECT_TRUE(Same(m.MeasuredMach, before->MeasuredMach));
}

}  // namespace
}  // namespace cambrel

namespace cambrel {
namespace {

// A line so near another that the open would pair it with the wrong measured
// line (0.04 % below the top line, or beside a line inside the map) is
// refused as included already; one just beyond that tolerance is added, and
// the map saved with it opens again.
TEST(AddInterpolatedLine, ASpeedTheOpenCouldNotTellFromALineIsRefusedAndTheSavedMapOpensAgain) {
  // 1.0996 and 1.1004 are 0.036 % from 1.1 on either side, 0.7997 is 0.0375 % from 0.8, and 0.6003
  // is 0.05 % from 0.6.
  for (const char* speed : {"1.0996", "1.1004", "0.7997", "0.6003"}) {
    SCOPED_TRACE(speed);
    auto m = shapingmaps::LoadedMap(shapingmaps::ExampleMap(), true);
    const auto before = std::make_unique<MapModel>(*m);
    SpeedList list = SpeedListOf(*m);
    ScriptedPrompts prompts;
    EXPECT_FALSE(AddInterpolatedLine(*m, list, speed, prompts));
    EXPECT_EQ(prompts.Texts(), Texts{"This speed value is already included."});
    EXPECT_TRUE(shapingmaps::SameModelBesidesFitArea(*m, *before));
  }
  // 1.095 is about 0.45 % from 1.1, and 0.795 about 0.6 % from 0.8.
  for (const char* speed : {"1.095", "0.795"}) {
    SCOPED_TRACE(speed);
    auto m = shapingmaps::LoadedMap(shapingmaps::ExampleMap(), true);
    SpeedList list = SpeedListOf(*m);
    ScriptedPrompts prompts;
    ASSERT_TRUE(AddInterpolatedLine(*m, list, speed, prompts));
    // Comes before writing, so the files are made from measured lines in the order of the grid.
    ASSERT_TRUE(CloseSpeedLineInterpolation(*m, prompts));
    std::vector<std::string> measured, smooth;
    // The two map writers report a failure by a true result, while WriteTextLines below returns
    // true on success.
    ASSERT_FALSE(WriteMeasuredMapFile(*m, false, measured));
    ASSERT_FALSE(WriteSmoothLinesFile(*m, smooth));
    const std::string name = ::testing::TempDir() + "added-" + speed;
    ASSERT_TRUE(WriteTextLines(name + ".MEA", measured));
    // Same base name as the measured file, since the load is given the .MEA name alone and has to
    // find the smooth lines beside it.
    ASSERT_TRUE(WriteTextLines(name + ".SMO", smooth));
    auto again = NewMapModel();
    EXPECT_EQ(LoadMapFiles(*again, name + ".MEA", prompts).ErrorCode, 0)
        << (prompts.Texts().empty() ? "" : prompts.Texts().back());
    EXPECT_EQ(again->NumSpeedLines, m->NumSpeedLines);
  }
}

// The demo map's lines 0.5, 0.75 and 1.0 with lines added at 0.6 and 0.9:
// while the dialog is open the new measured lines stand last, out of the
// grid's order; every grid line's torque is its work over its own speed all
// the same, and each new line's measured point is its grid point 1; so too
// after the close, which puts the lines in order. A drag of 1 % of a point of
// line 1.0 on the torque page (line working) then moves the line's
// efficiencies by about 1 %, as it does on the map as opened.
TEST(InterpolateFormLogic, TorquesGoByEachLinesOwnSpeedWhileLinesAreAddedAndAfter) {
  const std::string demo = std::string(CAMBREL_TEST_DATA) + "/output/demo.MEA";
  auto map = shapingmaps::LoadedMap(demo, true);
  MapModel& m = *map;
  SpeedList list = SpeedListOf(m);
  ScriptedPrompts prompts;
  // Divides by the speed of the grid row. With the dialog open, grid row 4 is 0.9 but measured row
  // 4 is 0.6, so taking the measured speed would make that torque 1.5 times too large.
  const auto torquesByOwnSpeed = [&m](const char* when) {
    for (int i = 1; i <= m.NumSpeedLines; ++i)
      for (int j = 1; j <= m.NumBetaLines; ++j)
        EXPECT_EQ(m.GridTorque[i][j], static_cast<float>(m.GridSpecificWork[i][j] / double(m.GridSpeedValues[i])))
            << when << ", speed " << m.GridSpeedValues[i] << ", beta line " << j;
  };
  // Takes the two row numbers separately because they differ until the close: 0.6 is measured row
  // 4 and grid row 2, 0.9 is measured row 5 and grid row 4. Afterwards both are 2 and 4.
  const auto pointOfItsGridLine = [&m](int measured, int grid) {
    EXPECT_EQ(m.SpeedValues[measured], m.GridSpeedValues[grid]);
    EXPECT_EQ(m.MeasuredMassFlow[measured][1], m.GridMassFlow[grid][1]);
    EXPECT_EQ(m.MeasuredPressureRatio[measured][1], m.GridPressureRatio[grid][1]);
    EXPECT_EQ(m.MeasuredEfficiency[measured][1], m.GridEfficiency[grid][1]);
  };
  ASSERT_TRUE(AddInterpolatedLine(m, list, "0.6", prompts));
  ASSERT_TRUE(AddInterpolatedLine(m, list, "0.9", prompts)) << prompts.Texts().back();
  ASSERT_EQ(m.NumSpeedLines, 5);
  EXPECT_EQ(m.SpeedValues[4], 0.6f);
  EXPECT_EQ(m.SpeedValues[5], 0.9f);
  torquesByOwnSpeed("the dialog open");
  pointOfItsGridLine(4, 2);
  pointOfItsGridLine(5, 4);
  ASSERT_TRUE(CloseSpeedLineInterpolation(m, prompts));
  torquesByOwnSpeed("the dialog closed");
  pointOfItsGridLine(2, 2);
  pointOfItsGridLine(4, 4);

  // A fresh load serves as the yardstick: the same drag on the same speed must pass the same
  // limits with and without the added lines.
  auto opened = shapingmaps::LoadedMap(demo, true);
  for (MapModel* x : {opened.get(), &m}) {
    const int line = x->NumSpeedLines, j = 3;
    ASSERT_EQ(x->GridSpeedValues[line], 1.0f);
    // A copy, because the drop overwrites the efficiencies that the ratios are taken against.
    const auto before = x->GridEfficiency[line];
    ASSERT_TRUE(DropPointValue(*x, static_cast<std::uint8_t>(line), j, SmoothedQuantity::Torque,
                               x->GridTorque[line][j] * 1.01, true, DropRules));
    // More torque, more work for the same pressure rise: the efficiency
    // falls by the share of the move each point takes.
    EXPECT_NEAR(x->GridEfficiency[line][j] / before[j], 1 / 1.01, 1e-4);
    for (int k = 1; k <= x->NumBetaLines; ++k) {
      // The dragged point takes the full move, 1 / 1.01 or about 0.990. The other points may take
      // a smaller share, down to none at ratio 1, but must not rise or fall further than the
      // dragged one.
      const double ratio = x->GridEfficiency[line][k] / before[k];
      EXPECT_TRUE(ratio >= 1 / 1.01 - 1e-4 && ratio <= 1) << "beta line " << k << ": " << ratio;
    }
  }
}

}  // namespace
}  // namespace cambrel
