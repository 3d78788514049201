/*
 * Commits beta grids to maps and checks the nodes, the restoring of the measured data and the
 * acceptance of a whole set of map files. Each map needs its measured data and its limit lines in
 * BetaLineParabola before CommitBetaGrid runs. ScriptedPrompts supplies the user's answers and
 * keeps the texts shown, so a test can demand silence or print the last message when a commit is
 * turned down.
 */
#include "shaping/core/BetaGridCommit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "ShapingTestMaps.h"
#include "model/BetaGrid.h"
#include "model/GasModel.h"
#include "model/MapDataReader.h"
#include "model/MapFilesLoad.h"
#include "model/MeasuredDataPreparation.h"
#include "shaping/core/BetaLimits.h"

namespace cambrel {
namespace {

TEST(CommitBetaGrid, TheExampleMapFromTheDefaultLinesPutsEveryNodeOnItsBetaLine) {
  auto map = NewMapModel();
  MapModel& m = *map;
  SetDefaultGasModel(m);
  ScriptedPrompts prompts;
  ASSERT_EQ(ReadMapDataFile(CAMBREL_TEST_DATA "/../../examples/axi5.MEA", m, prompts, MapDataTarget::Measured).ErrorCode, 0);
  // The line count and speeds read from the file are handed to the model's working fields before
  // the preparation runs.
  m.NumSpeedLines = m.FileLineCount;
  m.SpeedValues = m.FileSpeedValues;
  ASSERT_EQ(PrepareMeasuredData(m), PrepareStatus::Done);
  for (bool straight : {false, true}) {
    // Both passes share one map, so the grid of the curved pass is cleared before the straight
    // limit lines are set.
    ClearGridData(m);
    m.BetaLineParabola = SetDefaultBetaLines(m, straight);
    ASSERT_EQ(CommitBetaGrid(m, prompts, 20, nullptr), BetaGridClose::Built);
    EXPECT_TRUE(prompts.Texts().empty());
    for (int s = 1; s <= m.NumSpeedLines; ++s) {
      ASSERT_EQ(m.GridPointsPerLine[s], 20);
      for (int j = 1; j <= 20; ++j) {
        const double w = m.GridMassFlow[s][j];
        EXPECT_NEAR(m.GridPressureRatio[s][j], BetaLineAt(m.BetaLineParabola, (j - 1) / 19.0).PressureRatio(w),
                    2e-6 * m.GridPressureRatio[s][j])
            << "line " << s << " beta line " << j << " straight " << straight;
      }
    }
  }
}

TEST(SmoothLinesAsMeasured, MeasuredDataComeBackOnEveryWayOut) {
  auto map = shapingmaps::ThreeLines(5);
  MapModel& m = *map;
  ScriptedPrompts prompts;
  ASSERT_EQ(CommitBetaGrid(m, prompts, 12, nullptr), BetaGridClose::Built);
  // Set after the commit and before the snapshot, so that the guard has a flag to clear and the
  // test can see it come back.
  m.SpeedLineInterpolated[2] = true;
  SmoothGridCopy copy;
  SaveSmoothArrays(m, copy);
  EXPECT_EQ(copy.SaveSmoothPoints, 12);
  const auto before = std::make_unique<MapModel>(m);
  try {
    SmoothLinesAsMeasured asMeasured(m, copy);
    EXPECT_EQ(m.PointsPerSpeedLine[1], 12);
    EXPECT_FALSE(m.SpeedLineInterpolated[2]);
    EXPECT_EQ(m.MeasuredMassFlow[3][7], m.GridMassFlow[3][7]);
    // A write made while the guard is alive must be undone too, not just the guard's own changes.
    m.MeasuredBeta[1][1] = 42;
    // Unwinding destroys asMeasured before the handler is entered, so the comparisons below see
    // the model after its restore.
    throw std::runtime_error("build failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(m.MeasuredMassFlow, before->MeasuredMassFlow);
  EXPECT_EQ(m.MeasuredPressureRatio, before->MeasuredPressureRatio);
  EXPECT_EQ(m.MeasuredEfficiency, before->MeasuredEfficiency);
  EXPECT_EQ(m.MeasuredSpecificWork, before->MeasuredSpecificWork);
  EXPECT_EQ(m.MeasuredBeta, before->MeasuredBeta);
  EXPECT_EQ(m.PointsPerSpeedLine, before->PointsPerSpeedLine);
  EXPECT_TRUE(m.SpeedLineInterpolated[2]);
}

// Every map the project ships or tests with that reads as measured data grids
// at the grid window's default limit lines, curved and straight, on 11, 15,
// 21 and 31 beta lines: below a pressure ratio of 1 (a fan measured down to
// 1.000 at efficiency 0, the nodes a limit line reaches there) the grid holds
// what the physics allows, and every grid reads back. The few fixtures made
// to be refused say why.
TEST(CommitBetaGrid, EveryMapGridsAtTheDefaultLimitLines) {
  const std::map<std::string, std::string> refused = {
      {"degenerate-flow-floor.MEA", "one flow raises every other to its floor: nodes leave their beta lines"},
      {"line-without-points.MEA", "a line without points"},
      {"zero-speed-line.MEA", "a speed of 0"},
  };
  int maps = 0;
  for (const char* folder : {CAMBREL_TEST_DATA, CAMBREL_TEST_DATA "/../../examples"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
      // The refused names are compared without their folder, so an entry applies wherever the file
      // lies.
      if (entry.path().extension() != ".MEA" || refused.count(entry.path().filename().string())) continue;
      const std::string file = entry.path().string();
      auto measured = NewMapModel();
      ScriptedPrompts reading;
      // A file that does not load as measured data is passed over and not counted in maps.
      if (LoadMeasuredFile(*measured, file, reading).ErrorCode != 0) continue;
      ++maps;
      for (bool straight : {false, true})
        for (int betaLines : {11, 15, 21, 31}) {
          SCOPED_TRACE(file + (straight ? " straight, " : " curved, ") + std::to_string(betaLines));
          // Each combination grids its own copy, so no limit lines or nodes carry over from the
          // one before.
          auto m = std::make_unique<MapModel>(*measured);
          m->BetaLineParabola = SetDefaultBetaLines(*m, straight);
          ScriptedPrompts prompts;
          // The answer has to be queued before the commit asks for it, and only counts above the
          // limit get one.
          if (betaLines > CyclanBetaLineLimit) prompts.AnswerNext(Answer::Yes);
          EXPECT_EQ(CommitBetaGrid(*m, prompts, betaLines, nullptr), BetaGridClose::Built)
              << (prompts.Texts().empty() ? "" : prompts.Texts().back());
        }
    }
  }
  // Guards against a pass with nothing tested, for instance when a folder holds few maps or most
  // fail to load.
  EXPECT_GT(maps, 40);
}

}  // namespace
}  // namespace cambrel
