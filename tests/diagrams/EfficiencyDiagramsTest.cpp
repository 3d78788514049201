/*
 * Checks the ranges, single points and finished pictures of the efficiency diagrams, with a fresh
 * test map for each case so that altered cells never carry over. The first tests plant extreme
 * values in single grid cells and see whether the range and peak functions take or ignore them.
 * The others draw a whole diagram on a RecordedPage and judge it by counted pen, brush and text
 * entries, or by axis limits worked back from the plot state. There, Page prepares the arguments
 * first, and the lines and switches are set after it.
 */
#include "diagrams/EfficiencyDiagrams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "diagrams/EfficiencyPoints.h"
#include "diagrams/ValueRanges.h"
#include "drawing/core/PlotScale.h"
#include "model/Thermodynamics.h"
#include "tests/diagrams/RecordedPage.h"
#include "tests/model/MapTestMaps.h"

namespace cambrel {
namespace {

using recordedpage::RecordedPage;

TEST(LinesValueRange, OneLineKeepsItsLowestSeveralStartAtLeastAtPointFour) {
  auto m = testmaps::CompressorTestMap();
  m->GridEfficiency[2][1] = 0.3f;
  // A point that is no compressor point counts for the minimum only.
  m->GridPressureRatio[2][5] = 0.9f;
  m->GridEfficiency[2][5] = 0.95f;
  struct Case {
    std::uint8_t first, last;
    double min;
  };
  for (const Case c : {Case{2, 2, 0.3}, Case{2, 3, 0.4}, Case{1, 7, 0.4}}) {
    double min = 0, max = 0;
    LinesValueRange(*m, false, c.first, c.last, min, max);
    EXPECT_NEAR(min, c.min, 1e-7) << int(c.first) << int(c.last);
    EXPECT_LT(max, 0.95);
  }
}

TEST(PressureRatioAndWorkRange, ReadOnlyTheLinesNamed) {
  auto m = testmaps::CompressorTestMap();
  m->GridPressureRatio[4][3] = 100;
  m->GridSpecificWork[4][3] = 1e7f;
  double min = 0, max = 0;
  PressureRatioRange(*m, 2, 6, min, max);
  EXPECT_FLOAT_EQ(min, *std::min_element(&m->GridPressureRatio[2][1], &m->GridPressureRatio[2][12]));
  EXPECT_FLOAT_EQ(max, *std::max_element(&m->GridPressureRatio[6][1], &m->GridPressureRatio[6][12]));
  WorkRange(*m, 2, 6, min, max);
  EXPECT_LT(max, 1e7);
  WorkRange(*m, 4, 4, min, max);
  EXPECT_EQ(max, 1e7f);
}

TEST(EfficiencyPoints, ShownEfficiencyAxisValuesAndLinePeaks) {
  auto m = testmaps::CompressorTestMap();
  // With the flag false, a pressure ratio of 0.99 gives 0 while exactly 1.0 keeps the 0.8. With
  // the flag true, even a ratio of 0 leaves the efficiency as it is.
  EXPECT_EQ(ShownEfficiency(*m, false, 0.8, 0.99), 0.0);
  EXPECT_EQ(ShownEfficiency(*m, false, 0.8, 1.0), 0.8);
  EXPECT_EQ(ShownEfficiency(*m, true, 0.8, 0.0), 0.8);
  EXPECT_EQ(EfficiencyAxisValue(*m, EfficiencyAxis::Mach, 12, 0, 0.8, 1), MachFromCorrectedFlow(*m, 12));
  EXPECT_EQ(EfficiencyAxisValue(*m, EfficiencyAxis::FlowCoefficient, 12, 0, 0.8, 1),
            AxialVelocityFromFlow(*m, 12) / 0.8);
  // The expected 100 is 32 / 0.8² = 50, times the 2 passed last.
  EXPECT_NEAR(EfficiencyAxisValue(*m, EfficiencyAxis::WorkCoefficient, 0, 32, 0.8, 2), 100, 1e-12);

  // Beta line 1 is not scanned; of equal maxima the first wins; a point of
  // invalid pressure ratio never is the peak.
  for (int j = 1; j <= 11; ++j) m->GridEfficiency[3][j] = 0.5f;
  m->GridEfficiency[3][1] = 0.99f;
  m->GridEfficiency[3][4] = m->GridEfficiency[3][6] = 0.9f;
  m->GridEfficiency[3][2] = 0.95f;
  m->GridPressureRatio[3][2] = 0.95f;
  const LineEfficiencyPeak peak = EfficiencyPeakOfLine(*m, false, m->GridEfficiency, m->GridPressureRatio, 3);
  EXPECT_EQ(peak.Beta, 4);
  EXPECT_FLOAT_EQ(peak.Efficiency, 0.9f);
  // With no valid point left on the line, the peak's beta line is 0, so callers can tell that
  // there is none.
  for (int j = 1; j <= 11; ++j) m->GridPressureRatio[3][j] = 0.9f;
  EXPECT_EQ(EfficiencyPeakOfLine(*m, false, m->GridEfficiency, m->GridPressureRatio, 3).Beta, 0);
}

TEST(EfficiencyDiagrams, MarkerAndPeakLineOnlyOverAbsoluteIsentropicFlowWorkOrPressureRatio) {
  using Picture = void (*)(DrawingSurface&, TPlotState&, const MapModel&, const TAxisTexts&, const EfficiencyArgs&);
  struct Case {
    Picture picture;
    bool coefficient, polytropic, fan;
    long markers;
    bool peakLine;
  };
  // The coefficient switch removes both the marker and the peak line. Polytropic input or a fan
  // map removes the marker only.
  for (const Case c : {Case{EfficiencyOverFlowDiagram, false, false, false, 1, true},
                       Case{EfficiencyOverFlowDiagram, true, false, false, 0, false},
                       Case{EfficiencyOverFlowDiagram, false, true, false, 0, true},
                       Case{EfficiencyOverFlowDiagram, false, false, true, 0, true},
                       Case{EfficiencyOverWorkCoefficientDiagram, false, false, false, 1, true},
                       Case{EfficiencyOverWorkCoefficientDiagram, true, false, false, 0, false},
                       Case{EfficiencyOverPressureRatioDiagram, false, false, false, 1, true},
                       Case{EfficiencyOverPressureRatioDiagram, false, true, false, 0, true}}) {
    auto m = c.fan ? testmaps::FanTestMap(false) : testmaps::CompressorTestMap();
    m->ShowReferencePoint = true;
    m->PolytropicInput = c.polytropic;
    m->ReferenceMarkerColor = recordedpage::MarkerColour;
    m->RefWorkCoeff = 0.5;
    RecordedPage r;
    EfficiencyArgs a;
    r.Page(a);
    a.FirstLine = 1, a.LastLine = 7;
    a.InitializePic = true;
    a.OverCoefficient = c.coefficient;
    c.picture(r.canvas, r.ps, *m, r.texts, a);
    EXPECT_EQ(r.Markers(), c.markers) << c.coefficient << c.polytropic << c.fan;
    // Colour 255 is red, and one such pen entry is enough to count as a drawn peak line.
    EXPECT_EQ(r.Count("PC:255") > 0, c.peakLine) << c.coefficient << c.polytropic << c.fan;
  }
}

TEST(EfficiencyOverFlowDiagram, OverMachTheAxisIsTheMachNumberOfTheFlow) {
  auto m = testmaps::CompressorTestMap();
  RecordedPage r;
  r.ps.PlotOverMachNumber = true;
  EfficiencyArgs a;
  r.Page(a);
  a.FirstLine = 2, a.LastLine = 6;
  EfficiencyOverFlowDiagram(r.canvas, r.ps, *m, r.texts, a);
  EXPECT_EQ(r.Count(";Mach No"), 1);
  // The automatic range runs from the Mach number of line 2's last beta line
  // to that of line 6's first.
  double left = 0, right = 0;
  // Converting the left and right pixel edges back to axis values tests the scale that was really
  // set, not just the axis title.
  FromPixelX(r.ps, r.ps.Xorigin, left);
  FromPixelX(r.ps, r.ps.Xorigin + r.ps.Xpixels, right);
  EXPECT_LE(left, MachFromCorrectedFlow(*m, m->GridMassFlow[2][11]));
  EXPECT_GE(right, MachFromCorrectedFlow(*m, m->GridMassFlow[6][1]));
  EXPECT_LT(right, 1.0);
}

TEST(EfficiencyOverFlowDiagram, CurrentLineBetweenItsNeighbours) {
  // The last line current: its neighbours are the first line drawn and the
  // line below it, white-filled; the current line's points yellow; the grid
  // line blue with its speed.
  struct Case {
    std::uint8_t first, current;
    int whitePoints;
  };
  for (const Case c : {Case{1, 7, 22}, Case{1, 1, 22}, Case{1, 0, 0}}) {
    auto m = testmaps::CompressorTestMap();
    RecordedPage r;
    EfficiencyArgs a;
    r.Page(a);
    a.FirstLine = c.first, a.LastLine = 7;
    a.OverCoefficient = true;
    a.MarkedLine = c.current;
    EfficiencyOverFlowDiagram(r.canvas, r.ps, *m, r.texts, a);
    EXPECT_EQ(r.Count("BC:16777215"), c.whitePoints) << int(c.current);
    EXPECT_EQ(r.Count(";speed = "), c.current > 0 ? 1 : 0) << int(c.current);
    // 65535 is yellow. With a current line only its own 11 points have this fill; with none, all 7
    // · 11 = 77 points do.
    EXPECT_EQ(r.Count("BC:65535"), c.current > 0 ? 11 : 77) << int(c.current);
  }
}

}  // namespace
}  // namespace cambrel
