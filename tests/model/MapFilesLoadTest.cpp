#include "model/MapFilesLoad.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>

#include "MapTestMaps.h"
#include "model/BetaGrid.h"
#include "model/MapDataReader.h"
#include "model/PossibleValues.h"
#include "model/Prompts.h"
#include "model/SmoothLinesSave.h"
#include "model/SurgeLineOnGrid.h"
#include "model/WriteFault.h"

namespace cambrel {
namespace {

const std::string Data = CAMBREL_TEST_DATA;

TEST(LoadMapFiles, MeasuredDataAndTheSmoothLinesOfTheSameName) {
  auto m = NewMapModel();
  ScriptedPrompts prompts;
  const MapFilesLoad load = LoadMapFiles(*m, Data + "/output/demo.MEA", prompts);
  ASSERT_EQ(load.ErrorCode, 0) << load.FailedFile;
  EXPECT_TRUE(prompts.Texts().empty());
  EXPECT_TRUE(m->MeasuredDataPresent);
  EXPECT_TRUE(m->SmoothDataPresent);
  EXPECT_FALSE(m->AutoStartFile);
  EXPECT_EQ(m->SmoothFileName, Data + "/output/demo.SMO");
  EXPECT_EQ(m->NumSpeedLines, 3);
  EXPECT_EQ(m->NumBetaLines, 5);
  // The main window's start values: the gas model and the reference marker.
  EXPECT_DOUBLE_EQ(m->GasGamma, 1.4);
  EXPECT_EQ(m->ReferenceMarkerColor, 0xFF00FFu);
  // The line peaks and the reference point the file carried.
  EXPECT_GT(m->MapLineArrayA[2], 0);
  EXPECT_DOUBLE_EQ(m->RefSpeed, 0.5);
}

TEST(LoadMapFiles, Refusals) {
  struct Case {
    std::string file, failed, message;
  };
  for (const auto& c : {
           Case{"/output/demo.TXT", "/output/demo.TXT",
                "Error:\rYou can start Cambrel automatically only with a file\rwhich has the extension .MEA or .SMO"},
           Case{"/mea/compressor.MEA", "/mea/compressor.SMO", ""},
           Case{"/app/refused/pressure-ratios-all-1.MEA", "/app/refused/pressure-ratios-all-1.MEA",
                "The measured data cannot be put in order:\rthe largest pressure ratio is 1"},
           Case{"/app/two-lines.MEA", "/app/two-lines.MEA", "At least 3 speed lines are required"},
       }) {
    SCOPED_TRACE(c.file);
    auto m = NewMapModel();
    ScriptedPrompts prompts;
    const MapFilesLoad load = LoadMapFiles(*m, Data + c.file, prompts);
    EXPECT_NE(load.ErrorCode, 0);
    EXPECT_EQ(load.FailedFile, Data + c.failed);
    EXPECT_FALSE(m->SmoothDataPresent);
    EXPECT_FALSE(m->AutoStartFile);
    if (c.failed == c.file) {
      EXPECT_FALSE(m->MeasuredDataPresent);
    }
    if (!c.message.empty()) {
      ASSERT_FALSE(prompts.Texts().empty());
      EXPECT_EQ(prompts.Texts().front(), c.message);
    }
  }
}

// A map whose flows are given in thousandths (tonnes per second, say) is read
// as the same map: its flows are raised, every other value stands.
TEST(LoadMeasuredFile, FlowsInThousandthsAreTheMapsFlows) {
  auto expected = NewMapModel(), read = NewMapModel();
  ScriptedPrompts prompts;
  ASSERT_EQ(LoadMeasuredFile(*expected, Data + "/../../examples/axi5.MEA", prompts).ErrorCode, 0);
  ASSERT_EQ(LoadMeasuredFile(*read, Data + "/mea/axi5-flows-in-thousandths.MEA", prompts).ErrorCode, 0);
  EXPECT_TRUE(prompts.Texts().empty());
  ASSERT_EQ(read->NumSpeedLines, expected->NumSpeedLines);
  for (int i = 1; i <= expected->NumSpeedLines; ++i) {
    ASSERT_EQ(read->PointsPerSpeedLine[i], expected->PointsPerSpeedLine[i]);
    EXPECT_EQ(read->SpeedValues[i], expected->SpeedValues[i]);
    EXPECT_EQ(read->SurgePointIndex[i], expected->SurgePointIndex[i]);
    for (int j = 1; j <= expected->PointsPerSpeedLine[i]; ++j) {
      SCOPED_TRACE(testing::Message() << "line " << i << " point " << j);
      EXPECT_FLOAT_EQ(read->MeasuredMassFlow[i][j], expected->MeasuredMassFlow[i][j]);
      EXPECT_FLOAT_EQ(read->MeasuredMach[i][j], expected->MeasuredMach[i][j]);
      EXPECT_EQ(read->MeasuredPressureRatio[i][j], expected->MeasuredPressureRatio[i][j]);
      EXPECT_EQ(read->MeasuredEfficiency[i][j], expected->MeasuredEfficiency[i][j]);
    }
  }
}

// Smooth lines that do not belong to the measured data beside them, or whose
// surge line or works come out beyond single precision: refused, the grid
// cleared, the measured data kept.
TEST(LoadMapFiles, SmoothLinesThatCannotBeInstalled) {
  struct Case {
    std::string file, message;
  };
  for (const auto& c : {
           Case{"/smo/interpolated-line-at-a-measured-speed.MEA",
                "The smooth lines do not fit the measured data:\rthe line of speed 0.75 is marked interpolated, but "
                "the measured data hold a line of that speed."},
           Case{"/smo/values-near-float-max.MEA",
                "The smooth lines do not fit the measured data:\rthe line of speed 1 has the measured line of speed "
                "0.75 in its place."},
           Case{"/smo/values-near-float-max-three-lines.MEA",
                "These smooth lines cannot be installed:\rSpeed line 0.5, surge point: the specific work would be "
                "infinite"},
           Case{"/smo/speed-typo-5.5-for-0.5.MEA",
                "The smooth lines do not fit the measured data:\rthe line of speed 5.5 stands before the line of "
                "speed 0.75."},
           Case{"/smo/interpolated-line-next-to-a-measured-speed.MEA",
                "The smooth lines do not fit the measured data:\rthe line of speed 1.0996 is marked interpolated, but "
                "the measured data hold the line of speed 1.1 next to it."},
           Case{"/smo/relativized-smooth-lines-over-absolute-data.MEA",
                "Your measured data are non-relativized.\rThis requires that the smooth data are also "
                "non-relativized.\rHowever, this file contains relativized data."},
           // Its surge point far above line 0.75 would be laid onto the line
           // extended beyond its end.
           Case{"/smo/surge-point-far-above-its-line.MEA",
                "These smooth lines cannot be installed:\rSpeed line 0.75, surge point: the flow would be -8.886"},
       }) {
    SCOPED_TRACE(c.file);
    auto m = NewMapModel();
    ScriptedPrompts prompts;
    const MapFilesLoad load = LoadMapFiles(*m, Data + c.file, prompts);
    EXPECT_NE(load.ErrorCode, 0);
    EXPECT_EQ(load.FailedFile, Data + SmoothFileOf(c.file));
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{c.message});
    EXPECT_FALSE(m->SmoothDataPresent);
    EXPECT_EQ(m->GridPointsPerLine[1], 0);
    // The measured data as read, without the lines the review inserted.
    auto measured = NewMapModel();
    ASSERT_EQ(LoadMeasuredFile(*measured, Data + c.file, prompts).ErrorCode, 0);
    EXPECT_TRUE(m->MeasuredDataPresent);
    EXPECT_EQ(m->FileLineCount, measured->FileLineCount);
    EXPECT_EQ(m->SpeedValues, measured->SpeedValues);
    EXPECT_EQ(m->PointsPerSpeedLine, measured->PointsPerSpeedLine);
    EXPECT_EQ(m->MeasuredMassFlow, measured->MeasuredMassFlow);
    EXPECT_EQ(m->SpeedLineInterpolated, measured->SpeedLineInterpolated);
    // The surge line too, as the measured data gave it.
    EXPECT_EQ(m->SurgePointFlow, measured->SurgePointFlow);
    EXPECT_EQ(m->SurgePointPressureRatio, measured->SurgePointPressureRatio);
    EXPECT_EQ(m->SurgePointIndex, measured->SurgePointIndex);
  }
}

// A grid with an efficiency missing beside the surge crossing of a line: the
// surge point takes the efficiency of the node beside it, never a number made
// of the missing mark, and the smooth lines saved open again as they were.
TEST(LoadMapFiles, TheSurgeLineIsNeverInterpolatedWithAMissingEfficiency) {
  auto m = NewMapModel();
  ScriptedPrompts prompts;
  const std::string file = std::string(CAMBREL_TEST_DATA) + "/shaping/missing-efficiency-beside-the-surge-crossing.MEA";
  ASSERT_EQ(LoadMapFiles(*m, file, prompts).ErrorCode, 0);
  for (int i = 1; i <= m->NumSpeedLines; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(PossibleSurgeValue(*m, MapQuantity::Efficiency, i));
    EXPECT_FALSE(IsMissingEfficiency(m->SurgeEfficiency[i]));
  }
  std::vector<std::string> lines;
  ASSERT_FALSE(WriteSmoothLinesFile(*m, lines));
  for (const std::string& line : lines) EXPECT_EQ(line.find("E+08"), std::string::npos) << line;
}

// The class of it: on every line of an axial map and of a fan, the efficiency
// (and the fan's secondary efficiency) missing at the node just below or just
// above the surge crossing. Saved and read again, the surge point keeps a
// possible efficiency of its own, and a second save holds no number made of
// the mark.
TEST(LoadMapFiles, AMissingEfficiencyOnEitherSideOfTheSurgeCrossingNeverEntersTheSurgeLine) {
  for (const char* map : {"/shaping/missing-efficiency-beside-the-surge-crossing.MEA", "/shaping/fan-bypass-six-lines.MEA"}) {
    auto loaded = NewMapModel();
    ScriptedPrompts load;
    ASSERT_EQ(LoadMapFiles(*loaded, std::string(CAMBREL_TEST_DATA) + map, load).ErrorCode, 0) << map;
    const int nb = loaded->NumBetaLines;
    // One node missing at a time: the one the file holds is filled between
    // its neighbours.
    for (int i = 1; i <= loaded->NumSpeedLines; ++i)
      for (int j = 2; j < nb; ++j)
        if (IsMissingEfficiency(loaded->GridEfficiency[i][j]))
          loaded->GridEfficiency[i][j] = (loaded->GridEfficiency[i][j - 1] + loaded->GridEfficiency[i][j + 1]) / 2;
    std::vector<MapQuantity> quantities{MapQuantity::Efficiency};
    if (loaded->SecondaryDataPresent) quantities.push_back(MapQuantity::Efficiency2);
    for (int i = 1; i <= loaded->NumSpeedLines; ++i) {
      const int below = std::clamp(static_cast<int>(loaded->SurgeBeta[i] * (nb - 1)) + 1, 1, nb - 1);
      for (const MapQuantity q : quantities)
        for (const int j : {below, below + 1}) {
          SCOPED_TRACE(std::string(map) + " line " + std::to_string(i) + " node " + std::to_string(j) +
                       (q == MapQuantity::Efficiency ? "" : " secondary"));
          auto m = std::make_unique<MapModel>(*loaded);
          (q == MapQuantity::Efficiency ? m->GridEfficiency : m->GridEfficiency2)[i][j] = MissingEfficiency;
          std::vector<std::string> smooth;
          const WriteFault fault = WriteSmoothLinesFile(*m, smooth);
          if (q == MapQuantity::Efficiency2) {
            // The file has no word for a missing second efficiency: the save
            // refuses, naming it, rather than write the mark as a number.
            EXPECT_EQ(WriteFaultMessage(fault, "beta line"), "Error:\rThe Second Efficiency value of speed line " +
                                                                 std::to_string(i) + " at beta line " + std::to_string(j) +
                                                                 " cannot be written: it is missing.\rNothing has been saved.");
            // The surge point the save laid on the grid line is no number
            // made of the mark either.
            EXPECT_FALSE(IsMissingEfficiency(SurgeValueOf(*m, q, i)));
            EXPECT_TRUE(PossibleSurgeValue(*m, q, i)) << SurgeValueOf(*m, q, i);
            continue;
          }
          ASSERT_FALSE(fault);
          auto again = std::make_unique<MapModel>(*loaded);
          ClearGridData(*again);
          again->SmoothDataPresent = false;
          again->SmoothDataMode = true;
          ScriptedPrompts prompts;
          const MapFileReadResult read = ReadMapDataLines(smooth, "again.SMO", *again, prompts, MapDataTarget::Grid);
          ASSERT_EQ(read.ErrorCode, 0);
          ASSERT_EQ(InstallReadSmoothLines(*again, read, prompts), 0) << ::testing::PrintToString(prompts.Texts());
          EXPECT_FALSE(IsMissingEfficiency(SurgeValueOf(*again, q, i)));
          EXPECT_TRUE(PossibleSurgeValue(*again, q, i)) << SurgeValueOf(*again, q, i);
          std::vector<std::string> saved;
          ASSERT_FALSE(WriteSmoothLinesFile(*again, saved));
          for (const std::string& line : saved) EXPECT_EQ(line.find("E+"), std::string::npos) << line;
        }
    }
  }
}

// What refuses an installed grid: a surge value that is not a number, or a
// work or torque beyond single precision made from values a compressor can
// have; made from impossible ones, it is carried.
TEST(FirstDerivedValueNotFinite, TheSurgeLineAndTheWorksOfPossibleValues) {
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    void (*spoil)(MapModel&, float inf, float nan);
    const char* refusal;  // "" when installed
  };
  const Case cases[] = {
      {"as loaded", [](MapModel&, float, float) {}, ""},
      {"surge flow", [](MapModel& m, float, float nan) { m.SurgeFlow[3] = nan; },
       "Speed line 0.7, surge point: the flow would not be a number"},
      {"surge pressure ratio", [](MapModel& m, float inf, float) { m.SurgePressureRatio[2] = inf; },
       "Speed line 0.6, surge point: the pressure ratio would be infinite"},
      {"surge work", [](MapModel& m, float inf, float) { m.SurgeWork[7] = -inf; },
       "Speed line 1.1, surge point: the specific work would be minus infinite"},
      {"work of a node", [](MapModel& m, float inf, float) { m.GridSpecificWork[4][6] = inf; },
       "Speed line 0.8, beta line 6: the specific work would be infinite"},
      {"torque of a node", [](MapModel& m, float, float nan) { m.GridTorque[5][1] = nan; },
       "Speed line 0.9, beta line 1: the torque would not be a number"},
      {"work of an efficiency 0",
       [](MapModel& m, float inf, float) {
         m.GridEfficiency[4][6] = 0;
         m.GridSpecificWork[4][6] = m.GridTorque[4][6] = inf;
       },
       ""},
      {"torque at speed 0",
       [](MapModel& m, float inf, float) {
         m.GridSpeedValues[1] = 0;
         m.GridTorque[1][2] = inf;
       },
       ""},
      {"second stream of a compressor", [](MapModel& m, float inf, float) { m.SurgePressureRatio2[1] = inf; }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = testmaps::CompressorTestMap();
    c.spoil(*m, inf, nan);
    const auto v = FirstDerivedValueNotFinite(*m);
    EXPECT_EQ(v ? DescribeRefusal(*v, *m) : "", c.refusal);
  }
  auto fan = testmaps::FanTestMap(true);
  fan->GridTorque2[2][3] = inf;
  const auto v = FirstDerivedValueNotFinite(*fan);
  ASSERT_TRUE(v);
  EXPECT_EQ(SmoothLinesRefusal(*v, *fan),
            "These smooth lines cannot be installed:\rSpeed line 0.6, beta line 3: the secondary torque would be "
            "infinite");
}

// The refit of the limits through three grid lines is straight only to
// rounding; the table writers want exactly straight lines.
TEST(InstallSmoothGrid, SnapsNearlyStraightLimitsToStraightLines) {
  auto m = testmaps::CompressorTestMap();
  m->BetaLineParabola = {1, 2, 3, 4, 5, 6};
  m->AutoStartFile = true;
  ScriptedPrompts prompts;
  ASSERT_EQ(InstallSmoothGrid(*m, GridSurgeLine::SmoothFile, prompts, nullptr), 0);
  const BetaParabolas& p = m->BetaLineParabola;
  EXPECT_EQ(p.a0, 0.0);
  EXPECT_EQ(p.a1, 0.0);
  EXPECT_NEAR(p.b0, 0.1, 1e-5);
  EXPECT_NEAR(p.c0, 0.5, 1e-4);
  EXPECT_NEAR(p.b1, 0.16, 1e-5);
  EXPECT_NEAR(p.c1, 0.6, 1e-4);
}

// A surge line taken from the file is the map's own, also a surge point that
// the surge-line window had moved off the measured surge line before the map
// was saved: it counts as checked, so that leaving a smoothing window does
// not lay the surge line anew across the grid. A crossing laid at the read
// is not checked.
TEST(PlaceSurgeLineOnGrid, ASurgeLineFromTheFileCountsAsChecked) {
  for (GridSurgeLine surge : {GridSurgeLine::SmoothFile, GridSurgeLine::SurgeTable, GridSurgeLine::Crossing}) {
    SCOPED_TRACE(static_cast<int>(surge));
    auto m = testmaps::CompressorTestMap();
    m->SurgeLineChecked = false;
    m->SurgeFlow[2] = m->GridMassFlow[2][3];
    m->SurgePressureRatio[2] = m->GridPressureRatio[2][3];
    std::int32_t error = 0;
    PlaceSurgeLineOnGrid(*m, surge, error);
    ASSERT_EQ(error, 0);
    const bool fromFile = surge != GridSurgeLine::Crossing;
    EXPECT_EQ(m->SurgeLineChecked, fromFile);
    if (!fromFile) continue;
    EXPECT_EQ(m->SurgeFlow[2], m->GridMassFlow[2][3]);
    // Laid anew, the surge point would lie elsewhere.
    auto unchecked = std::make_unique<MapModel>(*m);
    unchecked->SurgeLineChecked = false;
    CommitGridSpeedsAndSurgeLine(*unchecked, error);
    ASSERT_NE(unchecked->SurgeFlow[2], m->SurgeFlow[2]);
    const Parameter_Values flow = m->SurgeFlow, beta = m->SurgeBeta;
    CommitGridSpeedsAndSurgeLine(*m, error);
    EXPECT_EQ(m->SurgeBeta, beta);
    EXPECT_EQ(m->SurgeFlow, flow);
  }
}

// What would refuse the map read again from the files it is saved as, in the
// read's own words: speeds that the file gives back equal or out of order, or
// nodes off their beta lines.
TEST(GridReadAgainProblem, TheReasonTheOpenWouldGive) {
  EXPECT_EQ(GridReadAgainProblem(*testmaps::CompressorTestMap()), "");
  auto equalSpeeds = testmaps::CompressorTestMap();
  equalSpeeds->GridSpeedValues[3] = equalSpeeds->GridSpeedValues[2];
  EXPECT_EQ(GridReadAgainProblem(*equalSpeeds), "Error:\rThe same speed value exists at least twice");
  auto outOfOrder = testmaps::CompressorTestMap();
  outOfOrder->GridSpeedValues[3] = 5;
  EXPECT_EQ(GridReadAgainProblem(*outOfOrder),
            "The smooth lines do not fit the measured data:\rthe line of speed 5 stands before the line of speed 0.8.");
  auto offItsBetaLine = testmaps::CompressorTestMap();
  offItsBetaLine->GridPressureRatio[4][6] += 0.5f;
  EXPECT_EQ(GridReadAgainProblem(*offItsBetaLine),
            "The data points in the *.SMO file are not consistent with an equidistant beta line grid.");
  EXPECT_EQ(GridNotReadAgainMessage("Why."), "Why.\rSaved as smooth lines, this grid could not be read again.");
}

// A node whose beta lies beyond its beta step by less than the digits its
// flow loses in a smooth-line file could move it is taken; one further off
// is not.
TEST(GridIsEquidistant, TheToleranceCoversTheDigitsAFileLoses) {
  auto m = testmaps::CompressorTestMap();
  ComputeBetaLimitParabolas(*m);
  ASSERT_TRUE(GridIsEquidistant(*m));
  // Flows of more than eight digits are written with five.
  for (int i = 1; i <= m->NumSpeedLines; ++i)
    for (int j = 1; j <= m->NumBetaLines; ++j) m->GridMassFlow[i][j] *= 1e7f;
  ComputeBetaLimitParabolas(*m);
  auto beta = [&](int i, int j) {
    return BetaBetweenLimitParabolas(*m, m->GridMassFlow[i][j], m->GridPressureRatio[i][j]);
  };
  // Node (4, 6) moved in pressure ratio to the edge of its beta step, then a
  // little further.
  const double step = 1.0 / m->NumBetaLines, onEdge = beta(1, 6) + step;
  auto moveTo = [&](double b) {
    const double w = m->GridMassFlow[4][6];
    const BetaParabolas& p = m->BetaLineParabola;
    const double p0 = (p.a0 * w + p.b0) * w + p.c0, p1 = (p.a1 * w + p.b1) * w + p.c1;
    m->GridPressureRatio[4][6] = static_cast<float>(p0 + b * (p1 - p0));
  };
  moveTo(onEdge + 1e-7);
  EXPECT_TRUE(GridIsEquidistant(*m));
  moveTo(onEdge + 0.01);
  EXPECT_FALSE(GridIsEquidistant(*m));
}

TEST(ScaleUpSmallMassFlows, AFirstLineWithoutPointsScalesTheOthers) {
  auto m = NewMapModel();
  m->NumSpeedLines = 2;
  m->PointsPerSpeedLine[1] = 0;
  m->PointsPerSpeedLine[2] = 2;
  m->MeasuredMassFlow[2][1] = 0.05f;
  m->MeasuredMassFlow[2][2] = 0.04f;
  ScaleUpSmallMassFlows(*m);
  EXPECT_EQ(m->MeasuredMassFlow[2][1], 50.0f);
  EXPECT_EQ(m->MeasuredMassFlow[2][2], 40.0f);
}

TEST(MapTestMaps, KindsAndSwitches) {
  auto compressor = testmaps::CompressorTestMap();
  EXPECT_EQ(compressor->NumSpeedLines, testmaps::TestLines);
  EXPECT_EQ(compressor->NumBetaLines, testmaps::TestBetaLines);
  EXPECT_GT(compressor->RefSpeed, 0);
  EXPECT_TRUE(compressor->SurgeLineGiven);
  EXPECT_NEAR(compressor->SurgeBeta[4], 0.9, 1e-6);

  auto fan = testmaps::FanTestMap(true);
  EXPECT_TRUE(fan->SecondaryDataPresent && fan->BypassRatioGiven);
  EXPECT_GT(fan->GridBypassRatio[1][1], 0);
  EXPECT_FALSE(testmaps::FanTestMap(false)->BypassRatioGiven);

  auto propeller = testmaps::PropellerTestMap();
  EXPECT_TRUE(propeller->PropellerMap);

  testmaps::MapSwitches s;
  s.RelativeValues = s.InterpolatedLine = s.CyclePoints = true;
  auto switched = testmaps::CompressorTestMap(s);
  EXPECT_TRUE(switched->RelativizedOutput);
  EXPECT_TRUE(switched->SpeedLineInterpolated[3]);
  EXPECT_EQ(switched->PointsPerSpeedLine[3], 1);
  EXPECT_EQ(switched->CyclePointCount, 5);
}

}  // namespace
}  // namespace cambrel
