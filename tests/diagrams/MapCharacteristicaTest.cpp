#include "diagrams/MapCharacteristica.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <memory>
#include <string>

#include "drawing/core/RecordingSurface.h"
#include "model/BetaGrid.h"
#include "model/Thermodynamics.h"
#include "tests/model/MapTestMaps.h"

namespace cambrel {
namespace {

// Four speed lines 0.6, 0.7, 0.9, 1.0 on five beta lines; every efficiency
// peaks exactly on beta line 3 (beta 0.5), where the flows are 2.4, 3.2,
// 4.8, 8 and the pressure ratios 1.5, 2, 2.5, 3. The flow range of line s is
// 0.8 s; the surge pressure ratio lies 0.5 above the peak's. Reference:
// speed 1, flow 8, PR 3.
constexpr double Speeds[] = {0, 0.6, 0.7, 0.9, 1.0};
constexpr double PeakFlows[] = {0, 2.4, 3.2, 4.8, 8.0};
constexpr double PeakPressureRatios[] = {0, 1.5, 2.0, 2.5, 3.0};

struct PeakMap {
  std::unique_ptr<MapModel> m = NewMapModel();
  CharacteristicaArgs a;
  PeakMap() {
    SetMainWindowStartValues(*m);
    m->NumSpeedLines = 4;
    m->NumBetaLines = 5;
    const float eff[] = {0, 0.7f, 0.8f, 0.9f, 0.8f, 0.7f};
    for (int k = 1; k <= 5; ++k) m->BetaValues[k] = static_cast<float>((k - 1) / 4.0);
    for (int s = 1; s <= 4; ++s) {
      m->SpeedValues[s] = m->GridSpeedValues[s] = static_cast<float>(Speeds[s]);
      m->GridPointsPerLine[s] = 5;
      for (int k = 1; k <= 5; ++k) {
        m->GridMassFlow[s][k] = static_cast<float>(PeakFlows[s] * (1 + 0.1 * (3 - k)));
        m->GridPressureRatio[s][k] = static_cast<float>(PeakPressureRatios[s] + 0.125 * (k - 3));
        m->GridEfficiency[s][k] = eff[k];
      }
      m->SurgeFlow[s] = static_cast<float>(m->GridMassFlow[s][1] - 0.8 * s);
      m->SurgePressureRatio[s] = static_cast<float>(PeakPressureRatios[s] + 0.5);
    }
    m->RefSpeed = 1, m->RefMassFlow = 8, m->RefPressureRatio = 3;
    m->RefIsentropicWork = WorkFromPressureRatio(*m, 3, 1);
    a.SurgeFlowLine = &m->SurgeFlow;
    a.SurgePressureRatioLine = &m->SurgePressureRatio;
    a.FirstLine = 1, a.LastLine = 4;
  }
  // The interpolation of a per-line value between lines s and s + 1.
  static double Between(double (*value)(const MapModel&, int), const MapModel& m, int s, double t) {
    return value(m, s) + t * (value(m, s + 1) - value(m, s));
  }
};

double IsentropicWork(const MapModel& m, int s) {
  return WorkFromPressureRatio(m, PeakPressureRatios[s], 1) / (Speeds[s] * Speeds[s]) /
         (m.RefIsentropicWork / (m.RefSpeed * m.RefSpeed));
}
double FlowPerSpeed(const MapModel&, int s) { return PeakFlows[s] / Speeds[s] / 8.8; }
double PressureRise(const MapModel&, int s) { return (PeakPressureRatios[s] - 1) / 2; }

TEST(ComputeMapCharacteristics, ValuesAtEightyPerCentSpeedAndFiftyPerCentPeakFlow) {
  // Each case moves the reference speed and flow so that the lines used are
  // interior, the first two (line 2 already beyond) or the last two (none
  // beyond).
  struct Case {
    double refSpeed, refFlow;
    int speedLine, flowLine;  // the lower line of the pair used
  };
  for (const Case c : {Case{1.0, 8, 2, 2}, Case{0.5, 2, 1, 1}, Case{2.0, 40, 3, 3}}) {
    PeakMap p;
    p.m->RefSpeed = c.refSpeed;
    p.m->RefMassFlow = c.refFlow;
    p.m->RefIsentropicWork = WorkFromPressureRatio(*p.m, 3, 1);
    CharacteristicaReference ref;
    TMapCharacteristics v;
    CharacteristicaCurves curves;
    ASSERT_TRUE(ComputeMapCharacteristics(*p.m, p.a, ref, v, curves));
    // The flow per speed at the middle beta line (1.1 times the peak's)
    // falls at once below the top line: that line's value.
    EXPECT_NEAR(v.ReferenceFlowPerSpeed, 8.8, 1e-5);
    const int s = c.speedLine, f = c.flowLine;
    const double tN = (0.8 * c.refSpeed - Speeds[s]) / (Speeds[s + 1] - Speeds[s]);
    const double tW = (0.5 * c.refFlow - PeakFlows[f]) / (PeakFlows[f + 1] - PeakFlows[f]);
    auto range = [&](const MapModel&, int line) { return 0.8 * line / c.refFlow; };
    EXPECT_NEAR(v.FlowRangeAt80N, range(*p.m, s) + tN * (range(*p.m, s + 1) - range(*p.m, s)), 1e-6) << c.refSpeed;
    EXPECT_NEAR(v.RelIsentropicWorkAt80N, PeakMap::Between(IsentropicWork, *p.m, s, tN), 1e-5) << c.refSpeed;
    EXPECT_NEAR(v.RelFlowPerSpeedAt50W, PeakMap::Between(FlowPerSpeed, *p.m, f, tW), 1e-6) << c.refSpeed;
    EXPECT_NEAR(v.RelPressureRiseAt50W, PeakMap::Between(PressureRise, *p.m, f, tW), 1e-6) << c.refSpeed;
  }
}

TEST(ComputeMapCharacteristics, ValuesIgnoreTheLineRangeAndCurvesKeepIt) {
  PeakMap all;
  CharacteristicaReference ref;
  TMapCharacteristics v, w;
  CharacteristicaCurves curves;
  ASSERT_TRUE(ComputeMapCharacteristics(*all.m, all.a, ref, v, curves));
  EXPECT_EQ(curves.Curves, 4);  // no surge line given
  EXPECT_EQ(curves.Count[1], 4);
  PeakMap part;
  part.a.FirstLine = part.a.LastLine = 3;
  part.m->SurgeLineGiven = true;
  ASSERT_TRUE(ComputeMapCharacteristics(*part.m, part.a, ref, w, curves));
  EXPECT_EQ(curves.Curves, 5);
  EXPECT_EQ(curves.Count[1], 1);
  EXPECT_EQ(curves.Count[5], 1);
  EXPECT_DOUBLE_EQ(v.FlowRangeAt80N, w.FlowRangeAt80N);
  EXPECT_DOUBLE_EQ(v.RelFlowPerSpeedAt50W, w.RelFlowPerSpeedAt50W);
  EXPECT_DOUBLE_EQ(v.RelPressureRiseAt50W, w.RelPressureRiseAt50W);
  EXPECT_DOUBLE_EQ(v.RelIsentropicWorkAt80N, w.RelIsentropicWorkAt80N);
  // Surge margin of line 3: its peak flow 4.8 lies between the surge flows
  // 3.36 of line 3 and 6.4 of line 4, whose surge pressure ratios are 3 and
  // 3.5; the peak's is 2.5.
  const double t = (4.8 - 3.36) / (6.4 - 3.36);
  EXPECT_NEAR(curves.Y[5][1], (3.0 + t * 0.5 - 1) / 1.5 - 1, 1e-5);
}

TEST(ComputeMapCharacteristics, TheFlowPerSpeedSearchStopsBelowNinetyFivePerCentOfTheTopLinesFlow) {
  // At the middle beta line (2 of 5) the flow per speed grows from the top
  // line down: 8 / 1.0, w3 / 0.9, 7 / 0.7, 6.6 / 0.6. Line 3's flow w3
  // decides whether the search goes on below it.
  struct Case {
    double w3, flowPerSpeed;
  };
  for (const Case c : {Case{7.5, 7.5 / static_cast<double>(0.9f)}, Case{7.8, 7.0 / static_cast<double>(0.7f)}}) {
    PeakMap p;
    const double flows[] = {0, 6.6, 7.0, c.w3, 8.0};
    for (int s = 1; s <= 4; ++s) p.m->GridMassFlow[s][2] = static_cast<float>(flows[s]);
    CharacteristicaReference ref;
    TMapCharacteristics v;
    CharacteristicaCurves curves;
    ASSERT_TRUE(ComputeMapCharacteristics(*p.m, p.a, ref, v, curves));
    EXPECT_NEAR(v.ReferenceFlowPerSpeed, c.flowPerSpeed, 1e-6) << c.w3;
  }
}

TEST(ComputeMapCharacteristics, FlowPerSpeedCurveKeepsOnlyValuesBetweenZeroAndOneAndAHalf) {
  PeakMap p;
  // Line 1's peak flow per speed 12 / 0.6 / 8.8 = 2.27: left out of curve 2 only.
  for (int k = 1; k <= 5; ++k) p.m->GridMassFlow[1][k] = static_cast<float>(12 * (1 + 0.1 * (3 - k)));
  CharacteristicaReference ref;
  TMapCharacteristics v;
  CharacteristicaCurves curves;
  ASSERT_TRUE(ComputeMapCharacteristics(*p.m, p.a, ref, v, curves));
  EXPECT_EQ(curves.Count[2], 3);
  EXPECT_EQ(curves.Count[3], 4);
  for (int k = 1; k <= curves.Count[2]; ++k) EXPECT_LT(curves.Y[2][k], 1.5);
}

TEST(ComputeMapCharacteristics, EqualSpeedsTakeTheLowerLineAndOneLineHasNoValues) {
  PeakMap p;
  // Line 2 is already beyond 80 % and line 1 has its speed: line 1's range.
  p.m->SpeedValues[1] = p.m->SpeedValues[2] = 0.9f;
  CharacteristicaReference ref;
  TMapCharacteristics v;
  CharacteristicaCurves curves;
  ASSERT_TRUE(ComputeMapCharacteristics(*p.m, p.a, ref, v, curves));
  EXPECT_NEAR(v.FlowRangeAt80N, 0.8 / 8, 1e-7);

  p.m->NumSpeedLines = 1;
  EXPECT_FALSE(ComputeMapCharacteristics(*p.m, p.a, ref, v, curves));
}

TEST(MapCharacteristicaDiagram, WithoutAReferenceChoosesOneAndLeavesTheModelAlone) {
  PeakMap p;
  p.m->RefSpeed = p.m->RefMassFlow = p.m->RefPressureRatio = p.m->RefIsentropicWork = 0;
  p.m->PeakEfficiencyBeta.fill(0.25f);
  const Parameter_Values peakBefore = p.m->PeakEfficiencyBeta;
  const Parameter_Values peakEffBefore = p.m->PeakEfficiencyOfLine;
  TPlotState ps;
  ps.RecordPlotCommands = true;
  ps.MetafilePageWidth = 28000, ps.MetafilePageHeight = 20000;
  RecordingSurface canvas;
  TAxisTexts texts;
  p.a.Right = 28000, p.a.Bottom = 20000;
  p.a.RefCircleFactor = 1.5;
  TMapCharacteristics v;
  InfoBoxPlacement box;
  p.a.InitializePic = true;
  MapCharacteristicaDiagram(canvas, ps, *p.m, texts, p.a, box, v);
  // The automatic reference is the line of speed 1.0 at its peak.
  EXPECT_NEAR(v.ReferenceFlowPerSpeed, 8.0, 1e-5);
  EXPECT_NEAR(v.RelPressureRiseAt50W, PeakMap::Between(PressureRise, *p.m, 2, 0.5), 1e-6);
  EXPECT_EQ(v.RefCircleFactor, 1.5);
  EXPECT_EQ(p.m->RefPressureRatio, 0);
  EXPECT_EQ(p.m->RefSpeed, 0);
  EXPECT_EQ(p.m->PeakEfficiencyBeta, peakBefore);
  EXPECT_EQ(p.m->PeakEfficiencyOfLine, peakEffBefore);
  EXPECT_NE(std::find(ps.PlotCommandList.begin(), ps.PlotCommandList.end(), "PS:psDot"), ps.PlotCommandList.end());
  // The box shows the pressure rise times the circle factor.
  const std::string shown = CharacteristicaBoxLines(3, v, '.')[3];
  EXPECT_EQ(std::count_if(ps.PlotCommandList.begin(), ps.PlotCommandList.end(),
                          [&](const std::string& l) { return l.find(shown) != std::string::npos; }),
            1);
  EXPECT_EQ(box.InfoBoxShown, 1);
}

// Smooth lines read without a reference point: the values are those of the
// picture's own choice of reference, and they say which pressure ratio that was.
TEST(MapCharacteristicaDiagram, AMapReadWithoutAReferenceShowsTheValuesOfTheAutomaticChoice) {
  PeakMap read, none;
  for (PeakMap* p : {&read, &none}) {
    p->m->RefSpeed = p->m->RefBeta = 0;
    ASSERT_TRUE(FinishBetaLineData(*p->m));
  }
  none.m->RefMassFlow = none.m->RefPressureRatio = none.m->RefIsentropicWork = 0;
  // What the read left besides speed 0 does not make a reference.
  EXPECT_EQ(read.m->RefPressureRatio, 3.0);

  auto values = [](PeakMap& p) {
    TPlotState ps;
    RecordingSurface canvas;
    TAxisTexts texts;
    p.a.Right = 1000, p.a.Bottom = 700;
    TMapCharacteristics v;
    InfoBoxPlacement box;
    MapCharacteristicaDiagram(canvas, ps, *p.m, texts, p.a, box, v);
    return v;
  };
  const TMapCharacteristics got = values(read), automatic = values(none);
  EXPECT_NE(got.FlowRangeAt80N, 0.0);
  EXPECT_EQ(got.FlowRangeAt80N, automatic.FlowRangeAt80N);
  EXPECT_EQ(got.RelFlowPerSpeedAt50W, automatic.RelFlowPerSpeedAt50W);
  EXPECT_EQ(got.RelPressureRiseAt50W, automatic.RelPressureRiseAt50W);
  EXPECT_EQ(got.RelIsentropicWorkAt80N, automatic.RelIsentropicWorkAt80N);
  EXPECT_NEAR(got.ReferenceFlowPerSpeed, 8.0, 1e-5);
  EXPECT_NEAR(got.ReferencePressureRatio, 3.0, 1e-6);
}

TEST(CharacteristicaBoxLines, ShowThePressureRiseTimesTheCircleFactor) {
  TMapCharacteristics v{0.61234, 0.25, 0.4, 1.0627, 8.8, 1.5};
  const auto lines = CharacteristicaBoxLines(3, v, '.');
  EXPECT_EQ(lines[0], "Reference:");
  EXPECT_EQ(lines[1], "P/P  = 3");
  EXPECT_EQ(lines[2], "rel W/N @50%W = 0.6123");
  EXPECT_EQ(lines[3], "rel P/P @50%W = 0.6");
  EXPECT_EQ(lines[4], "W Range @80%N = 0.25");
  EXPECT_EQ(lines[5], "H/N\xB2    @80%N = 1.063");
  EXPECT_EQ(v.RelPressureRiseAt50W, 0.4);
}

// World 0..1 on both axes onto 1000 device units from (100, 1100).
struct CircleRecording {
  TPlotState ps;
  RecordingSurface canvas;
  CircleRecording() {
    ps.Xorigin = 100, ps.Xpixels = 1000, ps.ScaleX = 1000;
    ps.Yorigin = 1100, ps.Ypixels = 1000, ps.ScaleY = 1000;
    ps.RecordPlotCommands = true;
  }
  // The world points of the recorded line ends, each MT/LT pair one segment.
  std::vector<TRealPoint> Ends() const {
    std::vector<TRealPoint> out;
    for (const std::string& l : ps.PlotCommandList) {
      int x = 0, y = 0;
      if (std::sscanf(l.c_str(), "LT:%d;%d", &x, &y) == 2) out.push_back({(x - 100) / 1000.0, (1100 - y) / 1000.0});
    }
    return out;
  }
};

TEST(ReferenceCircle, ThroughTheThreePointsCutOrStraight) {
  const ReferenceCircle c3 = ReferenceCircleOf(0.3);
  EXPECT_FALSE(c3.Straight);
  EXPECT_NEAR(c3.C, -0.65, 1e-12);
  EXPECT_NEAR(c3.R, std::sqrt(3.145), 1e-12);
  struct Case {
    double q, atHalf;
  };
  for (const Case c : {Case{0.3, 0.3}, Case{0.7, 1 - std::sqrt(0.75)}, Case{0.5, 0.5}}) {
    CircleRecording r;
    DrawReferenceCircle(r.canvas, r.ps, ReferenceCircleOf(c.q));
    EXPECT_EQ(r.ps.PlotCommandList.front(), "PS:psDot") << c.q;
    EXPECT_EQ(r.ps.PlotCommandList.back(), "PS:psSolid") << c.q;
    const auto ends = r.Ends();
    ASSERT_EQ(ends.size(), 50u) << c.q;
    EXPECT_EQ(r.ps.PlotCommandList[2], "MT:100;1100") << c.q;  // from (0, 0)
    EXPECT_NEAR(ends[24].x, 0.5, 1e-9);
    EXPECT_NEAR(ends[24].y, c.atHalf, 1.5e-3) << c.q;
    EXPECT_NEAR(ends[49].x, 1.0, 1e-9);
    EXPECT_NEAR(ends[49].y, 1.0, 1.5e-3) << c.q;
  }
  const ReferenceCircle c7 = ReferenceCircleOf(0.7);
  EXPECT_EQ(c7.C, 0);
  EXPECT_EQ(c7.R, 1);
  EXPECT_TRUE(ReferenceCircleOf(0.5).Straight);
}

}  // namespace
}  // namespace cambrel
