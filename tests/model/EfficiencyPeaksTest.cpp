#include "model/EfficiencyPeaks.h"

#include <gtest/gtest.h>

#include "SmallMaps.h"

using namespace cambrel;
using namespace cambrel::test;

TEST(PeakEfficiencyPerLine, EndPeakStaysInteriorPeakIsRefinedAndLinesWithoutPeakGetZero) {
  auto m = NewTestModel();
  m->NumSpeedLines = 4;
  SetBetaLines(*m, 5);
  SetGridLine(*m, 1, 0.5f, {{2, 1.5f, 0.5f}, {2, 1.5f, 0.6f}, {2, 1.5f, 0.7f}, {2, 1.5f, 0.75f}, {2, 1.5f, 0.8f}});
  SetGridLine(*m, 2, 0.75f, {{2, 1.5f, 0.6f}, {2, 1.5f, 0.75f}, {2, 1.5f, 0.8f}, {2, 1.5f, 0.7f}, {2, 1.5f, 0.5f}});
  // Pressure ratios that do not count: no peak at all.
  SetGridLine(*m, 3, 1.0f, {{2, 1.0f, 0.6f}, {2, 1.0f, 0.9f}, {2, 0.5f, 0.8f}, {2, 1.0f, 0.7f}, {2, 1.0f, 0.5f}});
  // Relative pressure ratios: count only when the grid is relative.
  SetGridLine(*m, 4, 1.25f, {{2, 0.25f, 0.6f}, {2, 0.5f, 0.75f}, {2, 0.75f, 0.8f}, {2, 1.0f, 0.7f}, {2, 0.875f, 0.5f}});
  Parameter_Values peakBeta{};
  peakBeta.fill(0.7f);  // stale values from an earlier call
  double overall = -1;
  m->LastErrorCode = 5;
  PeakEfficiencyPerLine(*m, peakBeta, overall, false);

  // Rising to the last beta line: the triple is shifted inward and its middle
  // is no maximum, so the node itself is the peak.
  EXPECT_EQ(peakBeta[1], 1.0f);
  EXPECT_EQ(m->PeakEfficiencyOfLine[1], 0.8f);
  // Interior maximum: the vertex of the parabola through nodes 2, 3, 4.
  EXPECT_NEAR(peakBeta[2], 0.458333, 1e-5);
  EXPECT_NEAR(m->PeakEfficiencyOfLine[2], 0.802083, 1e-5);
  EXPECT_EQ(m->LastErrorCode, 0);
  EXPECT_EQ(peakBeta[3], 0.0f);
  EXPECT_EQ(m->PeakEfficiencyOfLine[3], 0.0f);
  EXPECT_EQ(m->PeakEfficiencyOfLine[4], 0.0f);
  EXPECT_FLOAT_EQ(overall, 0.8f);  // unrefined

  PeakEfficiencyPerLine(*m, peakBeta, overall, true);
  EXPECT_NEAR(peakBeta[4], 0.458333, 1e-5);
  EXPECT_EQ(m->PeakEfficiencyOfLine[1], 0.8f);  // any pressure ratio above 0.001 counts
  EXPECT_GT(m->PeakEfficiencyOfLine[4], 0.8f);
}

namespace {

// Five beta lines; flows 2.0 down to 1.0, pressure ratios as given.
void PeakLine(MapModel& m, int line, const float (&pr)[5], const float (&eff)[5]) {
  m.SpeedValues[line] = static_cast<float>(line);
  for (int j = 1; j <= 5; ++j) {
    m.GridMassFlow[line][j] = 2.25f - 0.25f * static_cast<float>(j);
    m.GridPressureRatio[line][j] = pr[j - 1];
    m.GridEfficiency[line][j] = eff[j - 1];
  }
  m.GridPointsPerLine[line] = 5;
}

}  // namespace

TEST(LinePeaks, PeakFlowAndPressureRatioOfEveryLine) {
  auto m = NewTestModel();
  m->NumSpeedLines = 5;
  SetBetaLines(*m, 5);
  const float rising[5] = {1.25f, 1.5f, 1.75f, 2.0f, 2.25f};
  // A linear trend: the peak goes to the largest of the three betas.
  PeakLine(*m, 1, rising, {0.5f, 0.5625f, 0.625f, 0.6875f, 0.75f});
  // The best efficiency sits at pressure ratio 1 and does not count.
  PeakLine(*m, 2, {1.0f, 1.25f, 1.5f, 1.75f, 2.0f}, {0.9f, 0.7f, 0.8f, 0.75f, 0.6f});
  // Two qualifying nodes: the better one.
  PeakLine(*m, 3, {0.75f, 0.875f, 1.0f, 1.5f, 1.75f}, {0.9f, 0.9f, 0.9f, 0.75f, 0.8f});
  // None qualifies: 0, although node 1 has an efficiency.
  PeakLine(*m, 4, {1.0f, 0.875f, 0.75f, 0.5f, 0.25f}, {0.9f, 0.75f, 0.5f, 0.25f, 0.125f});
  // Relative pressure ratios.
  PeakLine(*m, 5, {0.25f, 0.5f, 0.75f, 1.0f, 1.25f}, {0.5f, 0.5625f, 0.625f, 0.6875f, 0.75f});

  LinePeakValues peaks = LinePeaks(*m, m->GridMassFlow, m->GridEfficiency, m->GridPressureRatio, false);
  EXPECT_EQ(peaks.Flow[1], 1.0f);
  EXPECT_EQ(peaks.PressureRatio[1], 2.25f);
  // Vertex at beta 0.541667 between nodes 3 and 4.
  EXPECT_NEAR(peaks.Flow[2], 1.458333, 1e-5);
  EXPECT_NEAR(peaks.PressureRatio[2], 1.541667, 1e-5);
  EXPECT_EQ(peaks.Flow[3], 1.0f);
  EXPECT_EQ(peaks.PressureRatio[3], 1.75f);
  EXPECT_EQ(peaks.Flow[4], 0.0f);
  EXPECT_EQ(peaks.PressureRatio[4], 0.0f);
  EXPECT_EQ(peaks.Flow[5], 1.0f);  // its last node's pressure ratio 1.25 counts in absolute form
  EXPECT_EQ(peaks.PressureRatio[5], 1.25f);

  peaks = LinePeaks(*m, m->GridMassFlow, m->GridEfficiency, m->GridPressureRatio, true);
  EXPECT_EQ(peaks.Flow[5], 1.0f);
  EXPECT_EQ(peaks.PressureRatio[5], 1.25f);
  // Relative: every positive pressure ratio counts; the vertex lies before
  // beta 0 and is held at node 1.
  EXPECT_EQ(peaks.Flow[4], 2.0f);
  EXPECT_EQ(peaks.PressureRatio[4], 1.0f);
}

TEST(LinePeaks, ParabolaThatCannotBeFormedFallsBackToTheBestNode) {
  auto m = NewTestModel();
  m->NumSpeedLines = 1;
  SetBetaLines(*m, 5);
  m->BetaValues[3] = m->BetaValues[2];  // two of the three best nodes share a beta
  PeakLine(*m, 1, {1.25f, 1.5f, 1.75f, 2.0f, 2.25f}, {0.5f, 0.75f, 0.8f, 0.7f, 0.4f});
  const LinePeakValues peaks = LinePeaks(*m, m->GridMassFlow, m->GridEfficiency, m->GridPressureRatio, false);
  EXPECT_EQ(peaks.Flow[1], m->GridMassFlow[1][3]);
  EXPECT_EQ(peaks.PressureRatio[1], 1.75f);
}
