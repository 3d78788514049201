#include <gtest/gtest.h>

#include <cmath>

#include "AxialMap.h"
#include "DemoMap.h"
#include "TableTestHelpers.h"
#include "model/MapFilesLoad.h"
#include "model/PossibleValues.h"
#include "model/Thermodynamics.h"
#include "output/core/AutoScaling.h"

using namespace cambrel;
using test::AxialFan;
using test::AxialMap;
using test::NB;
using test::NS;

namespace {

AutoScaleResult Scale(const MapModel& m, bool axial, double target) {
  return AutoScaleMap(m, AutoScaleCorrelation(axial, m.RefPressureRatio), AutoScaleCorrelation(axial, target), target);
}

double Polytropic(const MapModel& m, double pr, double eff) {
  const double k = m.GasExponent;
  return k * std::log(pr) / std::log((std::pow(pr, k) - 1) / eff + 1);
}

}  // namespace

TEST(AutoScaling, Correlations) {
  struct Case {
    const char* name;
    bool axial;
    double pr, s, A, B, C, F;
  };
  for (const Case c : {Case{"axial 2", true, 2, 0.251552, -0.382022, 1.382022, 1.433850, 0.142161},
                       Case{"axial 4", true, 4, 0.307004, -0.698862, 1.698862, 1.836993, 0.115418},
                       Case{"radial", false, 3, 0.33, -0.885588, 1.885588, 2.083197, 0.14},
                       Case{"radial, any ratio", false, 9, 0.33, -0.885588, 1.885588, 2.083197, 0.14}}) {
    SCOPED_TRACE(c.name);
    const ScalingCorrelation k = AutoScaleCorrelation(c.axial, c.pr);
    EXPECT_NEAR(k.s, c.s, 5e-7);
    EXPECT_NEAR(k.A, c.A, 5e-7);
    EXPECT_NEAR(k.B, c.B, 5e-7);
    EXPECT_NEAR(k.C, c.C, 5e-7);
    EXPECT_NEAR(k.F, c.F, 5e-7);
    // The circle passes through (0, 0), (0.5, s) and (1, 1).
    for (auto [x, y] : {std::pair{0.0, 0.0}, std::pair{0.5, k.s}, std::pair{1.0, 1.0}})
      EXPECT_NEAR(std::hypot(x - k.A, y - k.B), k.C, 1e-12) << x;
  }
}

TEST(AutoScaling, ToItsOwnPressureRatioAnAxialMapKeepsItsLinesBelowTheReferenceFlow) {
  const auto m = AxialMap();
  const auto before = std::make_unique<MapModel>(*m);
  const AutoScaleResult r = Scale(*m, true, m->RefPressureRatio);
  ASSERT_TRUE(r.Ok);
  EXPECT_TRUE(test::SameMapValues(*m, *before));
  const MapModel& s = *r.Map;
  for (int i = 1; i <= 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(s.SpeedValues[i], m->SpeedValues[i], 1e-6);
    // The surge margin cuts the line at its old surge point, the last node.
    EXPECT_EQ(r.SurgeNode[i], NB - 1);
    for (int j = 1; j < r.SurgeNode[i]; ++j) {
      EXPECT_EQ(s.GridMassFlow[i][j], m->GridMassFlow[i][j]) << j;
      EXPECT_NEAR(s.GridPressureRatio[i][j], m->GridPressureRatio[i][j], 2e-6) << j;
      EXPECT_NEAR(s.GridEfficiency[i][j], m->GridEfficiency[i][j], 2e-6) << j;
    }
    EXPECT_NEAR(s.SurgePointFlow[i], m->GridMassFlow[i][NB], 1e-4);
    EXPECT_NEAR(s.SurgePointPressureRatio[i], m->GridPressureRatio[i][NB], 1e-5);
    EXPECT_EQ(s.GridMassFlow[i][NB - 1], s.SurgePointFlow[i]);
  }
}

TEST(AutoScaling, RadialMapKeepsTheFlowsOfLinesBelowTheReferenceFlow) {
  auto m = AxialMap();
  const AutoScaleResult r = Scale(*m, false, 3.5);
  ASSERT_TRUE(r.Ok);
  for (int i = 1; i <= 4; ++i) {
    for (int j = 1; j < r.SurgeNode[i]; ++j) EXPECT_EQ(r.Map->GridMassFlow[i][j], m->GridMassFlow[i][j]) << i << j;
    EXPECT_GT(r.Map->SpeedValues[i], m->SpeedValues[i]);
    EXPECT_GT(r.Map->GridPressureRatio[i][3], m->GridPressureRatio[i][3]);
  }
}

TEST(AutoScaling, ReferenceLineTakesTheTargetAtItsPeakAndKeepsItsSpeed) {
  const auto m = AxialFan();
  const double target = 1.5 * m->RefPressureRatio;
  const AutoScaleResult r = Scale(*m, true, target);
  ASSERT_TRUE(r.Ok);
  const MapModel& s = *r.Map;
  EXPECT_NEAR(s.SpeedValues[5], 1.0, 1e-6);
  EXPECT_NEAR(s.GridPressureRatio[5][5], target, 1e-5);
  // The speeds of the other lines follow their work coefficients.
  for (int i = 1; i < 5; ++i) EXPECT_GT(s.SpeedValues[i], m->SpeedValues[i]) << i;
  // The flow width shrinks by the correlations' ratio, measured from beta
  // line 1.
  const double width = AutoScaleCorrelation(true, target).F / AutoScaleCorrelation(true, 2).F;
  EXPECT_NEAR((s.GridMassFlow[3][1] - s.GridMassFlow[3][4]) / s.GridMassFlow[3][1],
              width * (m->GridMassFlow[3][1] - m->GridMassFlow[3][4]) / m->GridMassFlow[3][1], 1e-6);
  for (int i = 1; i <= NS; ++i)
    for (int j = 1; j < r.SurgeNode[i]; ++j) {
      SCOPED_TRACE(testing::Message() << i << " " << j);
      // Polytropic efficiencies stay; the secondary stream keeps its ratios.
      EXPECT_NEAR(Polytropic(s, s.GridPressureRatio[i][j], s.GridEfficiency[i][j]),
                  Polytropic(*m, m->GridPressureRatio[i][j], m->GridEfficiency[i][j]), 1e-5);
      EXPECT_NEAR(s.GridPressureRatio2[i][j] / s.GridPressureRatio[i][j],
                  m->GridPressureRatio2[i][j] / m->GridPressureRatio[i][j], 1e-6);
      EXPECT_NEAR(s.GridEfficiency2[i][j] / s.GridEfficiency[i][j], m->GridEfficiency2[i][j] / m->GridEfficiency[i][j],
                  1e-6);
    }
}

TEST(AutoScaling, AnAxialMapScaledUpKeepsEachLinesSurgeMarginAboveThePeakLine) {
  // The axial map with its reference flow raised so that the top line's peak
  // lies at 0.97 of it (below 0.99: on the arc, not on its straight
  // continuation), each surge point half-way between beta lines 7 and 8,
  // line 1's below its first node.
  auto m = AxialMap();
  m->RefMassFlow = m->GridMassFlow[5][5] / 0.97;
  for (int i = 2; i <= NS; ++i) {
    m->SurgeFlow[i] = (m->GridMassFlow[i][6] + m->GridMassFlow[i][7]) / 2;
    m->SurgePressureRatio[i] = (m->GridPressureRatio[i][6] + m->GridPressureRatio[i][7]) / 2;
  }
  m->SurgeFlow[1] = m->GridMassFlow[1][1];
  m->SurgePressureRatio[1] = static_cast<float>(1 + 0.9 * (m->GridPressureRatio[1][1] - 1));
  const AutoScaleResult r = Scale(*m, true, 3);
  ASSERT_TRUE(r.Ok);
  const MapModel& s = *r.Map;

  // Worked by hand from the correlations of pressure ratios 2 and 3. The
  // surge margins above the peak line: -0.36748 for line 1, 0.12501,
  // 0.12551, 0.12591 and 0.12622 for lines 2 to 5. Line 1's first node
  // already lies above its margin (-0.29171), so its surge point lies on
  // from node 1 by 0.36748 / 0.29171 of the way to node 2; the others cross
  // their margins between nodes 6 and 7.
  struct Line {
    double speed;
    int surgeNode;
    double surgeFlow, surgePressureRatio;
  };
  const Line expected[NS] = {{0.624709, 1, 6.598994, 1.614474},
                             {0.720939, 6, 7.361192, 2.061165},
                             {0.815359, 6, 8.536363, 2.386778},
                             {0.908286, 6, 9.747308, 2.756325},
                             {1.0, 6, 11.023980, 3.170823}};
  for (int i = 1; i <= NS; ++i) {
    SCOPED_TRACE(i);
    const Line& e = expected[i - 1];
    EXPECT_NEAR(s.SpeedValues[i], e.speed, 1e-6);
    EXPECT_EQ(r.SurgeNode[i], e.surgeNode);
    EXPECT_NEAR(s.SurgePointFlow[i], e.surgeFlow, 2e-5);
    EXPECT_NEAR(s.SurgePointPressureRatio[i], e.surgePressureRatio, 2e-6);
  }
  // The top line: its flow width shrunk by the correlations' ratio and its
  // peak moved along the target arc.
  const double flows[] = {11.910644, 11.749662, 11.588682, 11.427702, 11.266721};
  for (int j = 1; j <= 5; ++j) EXPECT_NEAR(s.GridMassFlow[5][j], flows[j - 1], 2e-5) << j;
}

TEST(AutoScaling, NodeAtPressureRatioOneKeepsItsEfficiency) {
  auto m = AxialMap();
  m->GridPressureRatio[1][1] = 1.00005f;
  m->GridEfficiency[1][1] = 0.5f;
  const AutoScaleResult r = Scale(*m, true, 3);
  ASSERT_TRUE(r.Ok);
  EXPECT_EQ(r.Map->GridEfficiency[1][1], 0.5f);
  std::string error;
  const auto lines = ScaledMeasuredDataText(*r.Map, r.SurgeNode, DecimalChoice::Default, '.', error);
  // The first point of the first line: pressure ratio, flow, efficiency.
  const auto point = test::NumbersOf(lines, 3, 1);
  ASSERT_EQ(point.size(), 3u);
  EXPECT_EQ(point[2], 0.5);
}

// An extrapolated grid reaching below pressure ratio 1 at its choke end, with
// efficiencies there so low that the nodes have no polytropic efficiency:
// they keep theirs, and the rest of the map scales.
TEST(AutoScaling, NodesWithoutAPolytropicEfficiencyKeepTheirs) {
  auto m = NewMapModel();
  ScriptedPrompts prompts;
  ASSERT_EQ(LoadMapFiles(*m, CAMBREL_TEST_DATA "/output/choke-end-below-pressure-ratio-1.MEA", prompts).ErrorCode, 0);
  ASSERT_TRUE(SeatReference(*m, m->RefSpeed, m->RefBeta));
  ASSERT_LT(m->GridPressureRatio[1][1], 1.0f);
  ASSERT_LT(m->GridPressureRatio[2][1], 1.0f);
  ASSERT_TRUE(std::isnan(Polytropic(*m, m->GridPressureRatio[1][1], m->GridEfficiency[1][1])));
  ASSERT_TRUE(std::isnan(Polytropic(*m, m->GridPressureRatio[2][1], m->GridEfficiency[2][1])));
  for (const bool axial : {true, false}) {
    SCOPED_TRACE(axial ? "axial" : "radial");
    const AutoScaleResult r = Scale(*m, axial, 3);
    ASSERT_TRUE(r.Ok) << AutoScaleRefusalMessage(r, *m);
    const MapModel& s = *r.Map;
    EXPECT_EQ(s.GridEfficiency[1][1], m->GridEfficiency[1][1]);
    EXPECT_EQ(s.GridEfficiency[2][1], m->GridEfficiency[2][1]);
    EXPECT_NE(s.GridPressureRatio[1][1], m->GridPressureRatio[1][1]);
    // The nodes that have one keep their polytropic efficiency.
    for (int i = 1; i <= 3; ++i)
      for (int j = 2; j < r.SurgeNode[i]; ++j)
        EXPECT_NEAR(Polytropic(s, s.GridPressureRatio[i][j], s.GridEfficiency[i][j]),
                    Polytropic(*m, m->GridPressureRatio[i][j], m->GridEfficiency[i][j]), 1e-5)
            << i << " " << j;
    EXPECT_FALSE(FirstValueMadeImpossible(*m, s));
  }
}

// The demo pair scaled as a radial compressor: nodes beyond the possible.
TEST(AutoScaling, AResultThatMakesAValueImpossibleIsRefusedNamingIt) {
  auto m = NewMapModel();
  ScriptedPrompts prompts;
  ASSERT_EQ(LoadMapFiles(*m, CAMBREL_TEST_DATA "/output/demo.MEA", prompts).ErrorCode, 0);
  ASSERT_TRUE(SeatReference(*m, m->RefSpeed, m->RefBeta));
  struct Case {
    double target;
    const char* node;
  };
  for (const Case c : {Case{20, "Speed line 1, beta line 4: the pressure ratio would be -202.273 instead of 2.75"},
                       Case{1.5, "Speed line 1, beta line 4: the flow would be -1.20236 instead of 11.5"},
                       Case{1.1, "Speed line 1, beta line 4: the efficiency would be -0.412396 instead of 0.8125"}}) {
    SCOPED_TRACE(c.target);
    const AutoScaleResult r = Scale(*m, false, c.target);
    EXPECT_FALSE(r.Ok);
    EXPECT_FALSE(r.Map);
    ASSERT_TRUE(r.Refusal);
    EXPECT_EQ(AutoScaleRefusalMessage(r, *m), std::string(AutoScaleRefusal) + "\r" + c.node);
  }
  // Refusals of another kind name no node.
  m->RefPressureRatio = 1;
  EXPECT_EQ(AutoScaleRefusalMessage(Scale(*m, true, 2), *m), AutoScaleRefusal);
}

TEST(AutoScaling, Refusals) {
  struct Case {
    const char* name;
    void (*change)(MapModel&, ScalingCorrelation& reference, ScalingCorrelation& target);
  };
  const Case cases[] = {
      {"s = 0.5", [](MapModel&, ScalingCorrelation&, ScalingCorrelation& t) { t = CorrelationOfArc(0.5, 0.14); }},
      {"top line's peak at 2.5 times the reference flow",
       [](MapModel& m, ScalingCorrelation&, ScalingCorrelation&) { m.RefMassFlow = m.GridMassFlow[5][5] / 2.5; }},
      {"equal peak flows of two lines",
       [](MapModel& m, ScalingCorrelation&, ScalingCorrelation&) { m.GridMassFlow[2] = m.GridMassFlow[1]; }},
      {"no reference point",
       [](MapModel& m, ScalingCorrelation&, ScalingCorrelation&) { m.RefSpeed = m.RefMassFlow = 0; }},
      {"reference pressure ratio 1",
       [](MapModel& m, ScalingCorrelation&, ScalingCorrelation&) { m.RefPressureRatio = 1; }},
      {"one speed line", [](MapModel& m, ScalingCorrelation&, ScalingCorrelation&) { m.NumSpeedLines = 1; }},
      {"a peak at pressure ratio 1",
       [](MapModel& m, ScalingCorrelation&, ScalingCorrelation&) {
         for (int j = 1; j <= NB; ++j) m.GridPressureRatio[1][j] = 1;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = AxialMap();
    ScalingCorrelation reference = AutoScaleCorrelation(true, 2), target = AutoScaleCorrelation(true, 2);
    c.change(*m, reference, target);
    const auto before = std::make_unique<MapModel>(*m);
    const AutoScaleResult r = AutoScaleMap(*m, reference, target, 2);
    EXPECT_FALSE(r.Ok);
    EXPECT_FALSE(r.Map);
    EXPECT_TRUE(test::SameMapValues(*m, *before));
  }
}

TEST(AutoScaling, MeasuredDataFile) {
  struct Case {
    const char* name;
    std::unique_ptr<MapModel> m;
    const char* typeLine;
    std::size_t numbersPerPoint;
  };
  Case cases[] = {{"compressor", AxialMap(), "1 Axial (scaled)", 3}, {"fan", AxialFan(), "11 Axial (scaled)", 6}};
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.m->SpeedLineInterpolated[2] = true;
    const AutoScaleResult r = Scale(*c.m, true, 3);
    ASSERT_TRUE(r.Ok);
    std::string error;
    const auto lines = ScaledMeasuredDataText(*r.Map, r.SurgeNode, DecimalChoice::Comma, '.', error);
    EXPECT_EQ(error, "");
    ASSERT_GT(lines.size(), 4u);
    EXPECT_EQ(lines[0], c.typeLine);
    EXPECT_EQ(r.Map->MapTitle, "Axial");
    // The interpolated line is left out; every other line ends at its surge
    // node, flagged as the surge point.
    EXPECT_EQ(lines[1], "4 Non-Relativized Map");
    const auto header = test::NumbersOf(lines, 2, 1);
    ASSERT_EQ(header.size(), 3u);
    EXPECT_NEAR(header[0], r.Map->SpeedValues[1], 1e-6);
    EXPECT_EQ(header[1], r.SurgeNode[1]);
    EXPECT_EQ(header[2], r.SurgeNode[1]);
    EXPECT_EQ(test::NumbersOf(lines, 3, 1).size(), c.numbersPerPoint);
    EXPECT_NE(lines[3].find(','), std::string::npos);
    EXPECT_EQ(lines.size(), 2 + 4 * (1 + std::size_t{NB - 1}));
  }
}
