#include "model/BetaGridCommit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "../shaping/core/SameModel.h"
#include "../shaping/core/ShapingTestMaps.h"
#include "model/BetaGrid.h"
#include "model/BetaLimits.h"
#include "model/GasModel.h"
#include "model/MapDataReader.h"
#include "model/MapFilesLoad.h"
#include "model/MeasuredDataPreparation.h"

namespace cambrel {
namespace {

// The parts of the map a grid build writes, member by member.
bool SameMapParts(const MapModel& a, const MapModel& b) {
  using shapingmaps::samemodel::Same;
  return Same(static_cast<const TMeasuredMap&>(a), static_cast<const TMeasuredMap&>(b)) &&
         Same(static_cast<const TBetaGrid&>(a), static_cast<const TBetaGrid&>(b)) &&
         Same(static_cast<const TSurgeLine&>(a), static_cast<const TSurgeLine&>(b)) &&
         Same(static_cast<const TReferencePoint&>(a), static_cast<const TReferencePoint&>(b)) &&
         Same(static_cast<const TSmoothingSession&>(a), static_cast<const TSmoothingSession&>(b));
}

TEST(CommitBetaGrid, TheExampleMapFromTheDefaultLinesPutsEveryNodeOnItsBetaLine) {
  auto map = NewMapModel();
  MapModel& m = *map;
  SetDefaultGasModel(m);
  ScriptedPrompts prompts;
  ASSERT_EQ(ReadMapDataFile(CAMBREL_TEST_DATA "/../../examples/axi5.MEA", m, prompts, MapDataTarget::Measured).ErrorCode, 0);
  m.NumSpeedLines = m.FileLineCount;
  m.SpeedValues = m.FileSpeedValues;
  ASSERT_EQ(PrepareMeasuredData(m), PrepareStatus::Done);
  for (bool straight : {false, true}) {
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

// Every road that builds a grid holds it alike: a build that fails, one that
// would make a possible value impossible, and one whose smooth lines would
// not be read back leave the map as it was before the build, bit for bit,
// with one message (the failing build's own); a build that holds is kept.
TEST(BuildGridUnderGuard, AGridNotBuiltRefusedOrNotReadAgainLeavesTheMapAsItWas) {
  struct Case {
    const char* name;
    std::function<bool(MapModel&, Prompter&)> build;
    BetaGridClose result;
    std::function<bool(const std::string&)> message;  // null: none shown by the guard
  };
  const auto build = [](MapModel& m, Prompter& prompts) { return InitializeSmoothData(m, prompts).Built; };
  const auto startsWith = [](const char* start) {
    return [start](const std::string& text) { return text.rfind(start, 0) == 0; };
  };
  const Case cases[] = {
      {"built", build, BetaGridClose::Built, nullptr},
      {"failing after it wrote",
       [](MapModel& m, Prompter&) {
         m.GridMassFlow[2][3] = 42;
         m.SmoothDataPresent = true;
         return false;
       },
       BetaGridClose::BuildFailed, nullptr},
      {"a negative flow",
       [build](MapModel& m, Prompter& prompts) {
         if (!build(m, prompts)) return false;
         m.GridMassFlow[2][3] = -1;
         return true;
       },
       BetaGridClose::Refused, startsWith("The grid cannot be built on these beta lines.\rSpeed line 0.75, beta line 3")},
      // Line 0.5 laid along the upper limit line: its values stay possible,
      // and its nodes leave their beta lines.
      {"nodes off their beta lines",
       [build](MapModel& m, Prompter& prompts) {
         if (!build(m, prompts)) return false;
         const BetaLineCoefficients upper = BetaLineAt(m.BetaLineParabola, 1);
         for (int j = 1; j <= m.NumBetaLines; ++j)
           m.GridPressureRatio[1][j] = static_cast<float>(upper.PressureRatio(m.GridMassFlow[1][j]));
         return true;
       },
       BetaGridClose::BuildFailed,
       [](const std::string& text) {
         // The read-again check, or the guard where it holds the round trip.
         const std::string notReadAgain = "Saved as smooth lines, this grid could not be read again.";
         return text.rfind(GridRefusal, 0) == 0 ||
                (text.size() >= notReadAgain.size() &&
                 text.compare(text.size() - notReadAgain.size(), notReadAgain.size(), notReadAgain) == 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = shapingmaps::ThreeLines(10);
    const auto before = std::make_unique<MapModel>(*m);
    ScriptedPrompts prompts;
    const BetaGridClose result = BuildGridUnderGuard(*m, prompts, [&] { return c.build(*m, prompts); });
    if (c.result == BetaGridClose::Built) {
      EXPECT_EQ(result, BetaGridClose::Built);
      EXPECT_TRUE(prompts.Texts().empty());
      EXPECT_TRUE(m->SmoothDataPresent);
      EXPECT_TRUE(m->GridChanged);
      continue;
    }
    EXPECT_NE(result, BetaGridClose::Built);
    if (c.name != std::string("nodes off their beta lines")) {
      EXPECT_EQ(result, c.result);
    }
    EXPECT_TRUE(SameMapParts(*m, *before));
    if (!c.message) {
      EXPECT_TRUE(prompts.Texts().empty());
      continue;
    }
    ASSERT_EQ(prompts.Texts().size(), 1u);
    EXPECT_TRUE(c.message(prompts.Texts()[0])) << prompts.Texts()[0];
  }
}

TEST(SmoothLinesAsMeasured, MeasuredDataComeBackOnEveryWayOut) {
  auto map = shapingmaps::ThreeLines(5);
  MapModel& m = *map;
  ScriptedPrompts prompts;
  ASSERT_EQ(CommitBetaGrid(m, prompts, 12, nullptr), BetaGridClose::Built);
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
    m.MeasuredBeta[1][1] = 42;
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
      if (entry.path().extension() != ".MEA" || refused.count(entry.path().filename().string())) continue;
      const std::string file = entry.path().string();
      auto measured = NewMapModel();
      ScriptedPrompts reading;
      if (LoadMeasuredFile(*measured, file, reading).ErrorCode != 0) continue;
      ++maps;
      for (bool straight : {false, true})
        for (int betaLines : {11, 15, 21, 31}) {
          SCOPED_TRACE(file + (straight ? " straight, " : " curved, ") + std::to_string(betaLines));
          auto m = std::make_unique<MapModel>(*measured);
          m->BetaLineParabola = SetDefaultBetaLines(*m, straight);
          ScriptedPrompts prompts;
          if (betaLines > CyclanBetaLineLimit) prompts.AnswerNext(Answer::Yes);
          EXPECT_EQ(CommitBetaGrid(*m, prompts, betaLines, nullptr), BetaGridClose::Built)
              << (prompts.Texts().empty() ? "" : prompts.Texts().back());
        }
    }
  }
  EXPECT_GT(maps, 40);
}

}  // namespace
}  // namespace cambrel
