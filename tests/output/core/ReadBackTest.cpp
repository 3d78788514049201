// The written tables read back with the program's own table-format reader.
#include <gtest/gtest.h>

#include "DemoMap.h"
#include "model/TableMapReader.h"
#include "output/core/CyclanOutput.h"
#include "output/core/PerformanceTables.h"
#include "output/core/TableBlocks.h"

using namespace cambrel;

namespace {

// A fresh model with the demo map's gas, reading the lines.
std::unique_ptr<MapModel> ReadBack(const std::vector<std::string>& lines, ScriptedPrompts& prompts) {
  auto read = test::DemoMap();
  // Both clears come before the read, so that demo values left in the model cannot pass for values
  // the reader brought in.
  ClearMeasuredData(*read);
  ClearGridData(*read);
  EXPECT_EQ(ReadTableFormatMap(lines, *read, prompts), 0);
  return read;
}

// The reader stores the tables as measured data, so each grid array is compared with its measured
// counterpart and each beta line with a point of the speed line. Equality is exact: it holds only
// for grid values that survive being written as text. A failed ASSERT leaves this helper alone,
// and the calling test goes on.
void ExpectGridReadBack(const MapModel& grid, const MapModel& read) {
  ASSERT_EQ(read.NumSpeedLines, grid.NumSpeedLines);
  for (int i = 1; i <= grid.NumSpeedLines; ++i) {
    EXPECT_EQ(read.SpeedValues[i], grid.SpeedValues[i]);
    ASSERT_EQ(read.PointsPerSpeedLine[i], grid.NumBetaLines);
    for (int j = 1; j <= grid.NumBetaLines; ++j) {
      EXPECT_EQ(read.MeasuredMassFlow[i][j], grid.GridMassFlow[i][j]) << i << " " << j;
      EXPECT_EQ(read.MeasuredPressureRatio[i][j], grid.GridPressureRatio[i][j]) << i << " " << j;
      EXPECT_EQ(read.MeasuredEfficiency[i][j], grid.GridEfficiency[i][j]) << i << " " << j;
    }
    EXPECT_EQ(read.SurgePointFlow[i], grid.SurgeFlow[i]);
    EXPECT_EQ(read.SurgePointPressureRatio[i], grid.SurgePressureRatio[i]);
  }
  EXPECT_TRUE(read.SurgeLineGiven);
}

}  // namespace

TEST(ReadBack, CycleMapFileGivesTheGrid) {
  auto m = test::DemoMap();
  TableOutputOptions o;
  o.Kind = TableOutputKind::CycleMap;
  o.Title = "Demo";
  o.Reynolds = DefaultReynoldsCorrection();
  o.OutputLine = AllSpeedLines(*m);
  ScriptedPrompts prompts;
  auto read = ReadBack(WritePerformanceTables(*m, o).Lines, prompts);
  ExpectGridReadBack(*m, *read);
  EXPECT_EQ(read->MapTitle, "Demo");
  // No message at all means the reader took every table of the file, the surge line included,
  // without complaint.
  EXPECT_TRUE(prompts.Texts().empty());
}

TEST(ReadBack, FanSynthesisTablesKeepTheSecondarySurgePressureRatios) {
  auto m = test::DemoFanMap();
  TableOutputOptions o;
  o.Title = "Fan";
  ScriptedPrompts prompts;
  auto read = ReadBack(WritePerformanceTables(*m, o).Lines, prompts);
  ExpectGridReadBack(*m, *read);
  // The reader has to recognise the second stream from the tables themselves, as the model handed
  // to it comes from the plain demo map and not from the fan.
  EXPECT_TRUE(read->SecondaryDataPresent);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(read->SurgePointPressureRatio2[i], m->SurgePressureRatio2[i]) << i;
    for (int j = 1; j <= 5; ++j) {
      EXPECT_EQ(read->MeasuredPressureRatio2[i][j], m->GridPressureRatio2[i][j]);
      EXPECT_EQ(read->MeasuredEfficiency2[i][j], m->GridEfficiency2[i][j]);
      EXPECT_EQ(read->MeasuredBypassRatio[i][j], m->GridBypassRatio[i][j]);
    }
  }
  // Both surge-work tables are refused with the reader's message.
  const std::string refused = "Sorry, surge line input with specific work is not possible.\rData will be ignored.";
  // The whole list is compared, so a third message, or only one, fails the test too. The refusals
  // do not stop the read: it still returns 0 and the surge pressure ratios are kept.
  EXPECT_EQ(prompts.Texts(), (std::vector<std::string>{refused, refused}));
}
