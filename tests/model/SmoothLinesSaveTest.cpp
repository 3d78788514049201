#include "model/SmoothLinesSave.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/MapFilesLoad.h"
#include "model/SameBits.h"

namespace cambrel {
namespace {

const std::string Data = CAMBREL_TEST_DATA;

// A map entered relative to its design point is saved relative to it, "3
// Relativized Map": its measured data read back with the same design point
// give every line back to the last digit, for design points that make each
// value a rounding, and the file saved again is the file saved.
TEST(WriteMeasuredDataFile, AMapRelativeToItsDesignPointIsSavedRelativeToIt) {
  struct Design {
    double speed, flow, pressureRatio, efficiency;
  };
  for (const Design& d : {Design{1, 1, 2, 0.9}, Design{12000, 20, 5, 0.8}, Design{1.7, 3.7, 4.3, 0.83}}) {
    SCOPED_TRACE(d.speed);
    auto m = NewMapModel();
    m->DesignSpeed = d.speed;
    m->DesignMassFlow = d.flow;
    m->DesignPressureRatio = d.pressureRatio;
    m->DesignEfficiency = d.efficiency;
    ScriptedPrompts prompts;
    ASSERT_EQ(LoadMeasuredFile(*m, Data + "/app/relativized.MEA", prompts).ErrorCode, 0);
    ASSERT_TRUE(m->RelativizedMap);
    std::vector<std::string> lines;
    ASSERT_FALSE(WriteMeasuredDataFile(*m, lines));
    EXPECT_EQ(lines[1], "3 Relativized Map");

    std::unique_ptr<MapModel> again;
    ASSERT_EQ(ReadMeasuredLinesAgain(*m, lines, "saved.MEA", again, prompts, "unread"), "");
    EXPECT_TRUE(again->RelativizedMap);
    std::vector<std::string> savedAgain;
    ASSERT_FALSE(WriteMeasuredDataFile(*again, savedAgain));
    EXPECT_EQ(savedAgain, lines);
    EXPECT_EQ(again->NumSpeedLines, m->NumSpeedLines);
    EXPECT_TRUE(SameBits(again->SpeedValues, m->SpeedValues));
    EXPECT_TRUE(SameBits(again->PointsPerSpeedLine, m->PointsPerSpeedLine));
    for (const TMapMatrix MapModel::*matrix :
         {&MapModel::MeasuredMassFlow, &MapModel::MeasuredPressureRatio, &MapModel::MeasuredEfficiency})
      for (int i = 1; i <= m->NumSpeedLines; ++i)
        for (int j = 1; j <= m->PointsPerSpeedLine[i]; ++j)
          EXPECT_EQ(((*again).*matrix)[i][j], ((*m).*matrix)[i][j]) << "line " << i << ", point " << j;
  }
}

}  // namespace
}  // namespace cambrel
