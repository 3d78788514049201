/*
 * Checks how a compressor map is thinned out and split up for Cyclan tables. The reduction works
 * on a speed array and a selection mask, both counted from 1, and drops lines until 30 remain.
 * Planning first runs the refusal checks, which propeller maps bypass, then settles the lines to
 * leave out and the files to create. A scripted prompt object collects the messages raised on the
 * way, so each test can compare them as a list.
 */
#include "output/core/CyclanOutput.h"

#include <gtest/gtest.h>

#include "DemoMap.h"

using namespace cambrel;

namespace {

// Every i / 32 is exact in a float, so equal gaps compare as exactly equal and the tie rules
// decide, not rounding. Slot 0 stays zero and is no speed line.
Parameter_Values Thirtyseconds(int n) {
  Parameter_Values speeds{};
  for (int i = 1; i <= n; ++i) speeds[i] = static_cast<float>(i) / 32.0f;
  return speeds;
}

std::vector<int> Reduce(const Parameter_Values& speeds, int n, True_or_false* keep = nullptr) {
  True_or_false selected{};
  for (int i = 1; i <= n; ++i) selected[i] = true;
  auto dropped = ReduceSpeedLines(speeds, n, selected);
  if (keep) *keep = selected;
  return dropped;
}

// Only the speeds are extended: the grid rows beyond the demo map's three lines stay unfilled, so
// these maps suit planning alone. Up to n = 48 the top speed keeps within the limit, as 48 / 32 =
// 1.5.
std::unique_ptr<MapModel> ManyLines(int n) {
  auto m = test::DemoMap();
  m->NumSpeedLines = static_cast<std::uint8_t>(n);
  m->SpeedValues = Thirtyseconds(n);
  return m;
}

}  // namespace

TEST(ReduceSpeedLines, DropsOneLineOfTheClosestPair) {
  EXPECT_TRUE(Reduce(Thirtyseconds(30), 30).empty());
  // Equal gaps everywhere: the lowest pair (1, 2); line 1 has no lower
  // neighbour, so the upper line of the pair goes.
  EXPECT_EQ(Reduce(Thirtyseconds(31), 31), (std::vector<int>{2}));
  // Then (1, 3) is wider than (3, 4), whose neighbour gaps 2/32 and 1/32 drop 4.
  EXPECT_EQ(Reduce(Thirtyseconds(32), 32), (std::vector<int>{2, 4}));
  // Line 16 at 31/64: (15, 16) is the closest pair; 15's lower gap (2/64) is
  // smaller than 16's upper gap (3/64), so the lower line 15 goes.
  auto speeds = Thirtyseconds(31);
  speeds[16] = 31.0f / 64.0f;
  EXPECT_EQ(Reduce(speeds, 31), (std::vector<int>{15}));
  // Lines 16 and 17 moved towards each other: the closest pair, with equal
  // gaps (5/128) below 16 and above 17. The upper line goes.
  speeds = Thirtyseconds(31);
  speeds[16] = 16.0f / 32.0f + 1.0f / 128.0f;
  speeds[17] = 17.0f / 32.0f - 1.0f / 128.0f;
  EXPECT_EQ(Reduce(speeds, 31), (std::vector<int>{17}));
}

TEST(ReduceSpeedLines, KeepsBothEndsOfSixtyLines) {
  True_or_false selected{};
  auto speeds = Thirtyseconds(60);
  speeds[2] = speeds[1] + 1.0f / 1024.0f;  // the closest pair touches line 1
  speeds[59] = speeds[60] - 1.0f / 1024.0f;  // and line 60
  auto dropped = Reduce(speeds, 60, &selected);
  EXPECT_EQ(dropped.size(), 30u);
  EXPECT_TRUE(selected[1]);
  EXPECT_TRUE(selected[60]);
  EXPECT_FALSE(selected[2]);
  EXPECT_FALSE(selected[59]);
  EXPECT_EQ(std::count(selected.begin() + 1, selected.begin() + 61, true), 30);
}

TEST(PlanCyclanOutput, RefusesTooHighSpeedsAndMissingSurgeLine) {
  auto m = test::DemoMap();
  ScriptedPrompts prompts;
  CyclanPlan plan;

  // This rounds to the next float above 1.5, so together with the accepted 1.5 below it pins the
  // limit as inclusive.
  m->SpeedValues[3] = 1.5000001f;
  EXPECT_FALSE(PlanCyclanOutput(*m, prompts, plan));
  m->SpeedValues[3] = 1.5f;
  EXPECT_TRUE(PlanCyclanOutput(*m, prompts, plan));
  // The speed is acceptable again, so this refusal comes from the surge line alone. The plan
  // object is reused after a success, and a refusal must leave its file list empty.
  m->SurgeLineGiven = false;
  EXPECT_FALSE(PlanCyclanOutput(*m, prompts, plan));
  EXPECT_TRUE(plan.Files.empty());

  EXPECT_EQ(prompts.Texts(),
            (std::vector<std::string>{
                "Cyclan uses maps with relative speed.\rScale your speed values such that the highest\rspeed value "
                "is lower that 1.5",
                "Cyclan needs maps with surge line.\rThis map, however, has no surge line information.\rEdit your "
                "measured data and mark the surge points."}));
}

TEST(PlanCyclanOutput, HintsAtTheReductionOnlyBeyondThirtyLines) {
  ScriptedPrompts prompts;
  CyclanPlan plan;
  ASSERT_TRUE(PlanCyclanOutput(*ManyLines(30), prompts, plan));
  EXPECT_TRUE(prompts.Texts().empty());
  EXPECT_TRUE(plan.DroppedLines.empty());

  ASSERT_TRUE(PlanCyclanOutput(*ManyLines(32), prompts, plan));
  EXPECT_EQ(prompts.Texts(), (std::vector<std::string>{
                                 "Hint: Cyclan allows only for a maximum of 30 speed lines.\rTherefore, 2 carefully "
                                 "selected speed lines are not included in the Cyclan table output."}));
  EXPECT_EQ(plan.DroppedLines, (std::vector<int>{2, 4}));
  EXPECT_FALSE(plan.OutputLine[2]);
  EXPECT_TRUE(plan.OutputLine[3]);
}

TEST(PlanCyclanOutput, FanMapGivesTwoFiles) {
  auto m = test::DemoFanMap();
  m->MeasuredFileName = "demo.MEA";
  ScriptedPrompts prompts;
  CyclanPlan plan;
  ASSERT_TRUE(PlanCyclanOutput(*m, prompts, plan));
  ASSERT_EQ(plan.Files.size(), 2u);
  EXPECT_EQ(plan.Files[0].Title, "Demo (Primary)");
  EXPECT_FALSE(plan.Files[0].SecondTable);
  EXPECT_EQ(plan.Files[0].MeasuredFileName, "1stMap.map");
  EXPECT_EQ(plan.Files[1].Title, "Demo (Secondary)");
  EXPECT_TRUE(plan.Files[1].SecondTable);
  EXPECT_EQ(plan.Files[1].MeasuredFileName, "2ndMap.map");
  // The suffixes belong to the plan's titles only; the map keeps its own.
  EXPECT_EQ(m->MapTitle, "Demo");
  EXPECT_EQ(prompts.Texts(), (std::vector<std::string>{
                                 "Two files will be created. The first file contains the primary\rmap and the second "
                                 "file contains the secondary map.\rSelect reasonable names for the files."}));
}

TEST(PlanCyclanOutput, PropellerMapSkipsTheChecks) {
  auto m = test::DemoMap();
  // The missing surge line and the speed of 2.0 would each refuse an ordinary map.
  m->PropellerMap = true;
  m->SurgeLineGiven = false;
  m->SpeedValues[3] = 2.0f;
  ScriptedPrompts prompts;
  CyclanPlan plan;
  ASSERT_TRUE(PlanCyclanOutput(*m, prompts, plan));
  EXPECT_EQ(plan.Files.size(), 1u);
  EXPECT_TRUE(prompts.Texts().empty());
}
