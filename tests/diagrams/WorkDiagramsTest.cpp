/*
 * Tests the specific-work and coefficient pictures through the text commands that drawing leaves
 * in PlotCommandList. Each picture test builds a map, draws it on a Recorded page and then filters
 * the list by prefix or turns the plot edges back into world values with Edges. Expected positions
 * are computed from the same plot state that the drawing filled, so they have to be read after the
 * draw call. The point formulas are checked on their own first, and the coefficient picture test
 * then uses them to find the range its axes must cover.
 */
#include "diagrams/WorkDiagrams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "drawing/core/PlotScale.h"
#include "drawing/core/RecordingSurface.h"
#include "model/Thermodynamics.h"
#include "tests/diagrams/RecordedPage.h"
#include "tests/diagrams/RedrawAfterFlowChange.h"
#include "tests/model/MapTestMaps.h"

namespace cambrel {
namespace {

using testmaps::CompressorTestMap;
using testmaps::FanTestMap;

using recordedpage::MarkerColour;
using Recorded = recordedpage::RecordedPage;

// Collects the commands that begin with the prefix, in drawing order. rfind with position 0 can
// match at the start only, so the same letters later in a command do not count.
std::vector<std::string> With(const Recorded& r, const std::string& prefix) {
  std::vector<std::string> out;
  for (const std::string& l : r.ps.PlotCommandList)
    if (l.rfind(prefix, 0) == 0) out.push_back(l);
  return out;
}

// World edges of the plot area.
void Edges(const Recorded& r, double& left, double& right, double& bottom, double& top) {
  // Needs a page that has been drawn, since the conversion uses its origin and scales. The top
  // lies at Yorigin minus Ypixels because device y runs downwards.
  FromPixelX(r.ps, r.ps.Xorigin, left);
  FromPixelX(r.ps, r.ps.Xorigin + r.ps.Xpixels, right);
  FromPixelY(r.ps, r.ps.Yorigin, bottom);
  FromPixelY(r.ps, r.ps.Yorigin - r.ps.Ypixels, top);
}

MapPictureArgs Args(bool initialize) {
  MapPictureArgs a;
  Recorded{}.Page(a);
  a.FirstLine = 1, a.LastLine = 7;
  a.InitializePic = initialize;
  a.LabelMode = 1;
  return a;
}

// Skips three prefix characters, so it reads "LT:" commands as well. "MT:1200;340" has its
// semicolon at index 7 and gives {1200, 340}.
std::pair<int, int> Point(const std::string& line) {  // "MT:x;y"
  const auto semi = line.find(';');
  return {std::stoi(line.substr(3, semi - 3)), std::stoi(line.substr(semi + 1))};
}

TEST(CoefficientPoints, FormulasAndThePointsLeftOut) {
  auto m = CompressorTestMap();
  const double w = 12.5, pr = 2.25, h = 80, n = 0.75, vax = AxialVelocityFromFlow(*m, w);
  double x = 0, y = 0;
  ASSERT_TRUE(PressureRiseCoefficientPoint(*m, w, pr, n, x, y));
  EXPECT_DOUBLE_EQ(x, n / vax);
  // 1.25 is the pressure ratio 2.25 less 1, so a ratio of 1 gives a coefficient of 0.
  EXPECT_DOUBLE_EQ(y, 1.25 / (w * w));
  ASSERT_TRUE(TorqueCoefficientPoint(*m, w, h, n, x, y));
  EXPECT_DOUBLE_EQ(x, n / vax);
  EXPECT_DOUBLE_EQ(y, h / (n * w));
  // Flow and speed stand in the denominators, so a zero there must be reported as no point rather
  // than give an infinite coordinate.
  EXPECT_FALSE(PressureRiseCoefficientPoint(*m, 0, pr, n, x, y));
  EXPECT_FALSE(TorqueCoefficientPoint(*m, 0, h, n, x, y));
  EXPECT_FALSE(TorqueCoefficientPoint(*m, w, h, 0, x, y));
  // The flag true asks for the Mach number on the x axis in place of the flow.
  ASSERT_TRUE(WorkOverFlowPoint(*m, true, w, h, x, y));
  EXPECT_DOUBLE_EQ(x, MachFromCorrectedFlow(*m, w));
}

TEST(IsentropicWorkLine, TwentyPointsAcrossThePlotClippedWithItsLegend) {
  auto m = CompressorTestMap();
  Recorded r;
  TPlotState& ps = r.ps;
  // The scale is 5000 units per unit of pressure ratio, so ratio 3 lies at 1000 + 2 * 5000 =
  // 11000, the middle of the plot.
  ps.Xorigin = 1000, ps.Xpixels = 20000, ps.LowestX = 1, ps.ScaleX = 20000 / 4.0;  // PR 1 .. 5
  const double top = WorkFromPressureRatio(*m, 3.0, 1.0);                         // left through the top at PR 3
  ps.Yorigin = 18000, ps.Ypixels = 16000, ps.LowestY = 0, ps.ScaleY = 16000 / top;
  ps.DashLength = 200, ps.DashGap = 100;
  DrawIsentropicWorkLine(r.canvas, ps, *m, TLogFont{});

  // The 20 device points of the line, for the distance of every drawn point from it.
  std::vector<std::pair<double, double>> line;
  // k = 1 gives ratio 1 and k = 20 gives ratio 5, with steps of 4/19. The points must match the
  // drawn ones in number and spacing, as the chords between them are what the drawing is measured
  // against.
  for (int k = 1; k <= 20; ++k) {
    const double p = 1 + 4.0 * (k - 1) / 19;
    line.emplace_back(ps.Xorigin + RoundPosition(ToPixelX(ps, p)),
                      ps.Yorigin - RoundPosition(ToPixelY(ps, WorkFromPressureRatio(*m, p, 1.0))));
  }
  auto distance = [&](double x, double y) {
    double best = 1e30;
    for (std::size_t k = 1; k < line.size(); ++k) {
      const auto [x1, y1] = line[k - 1];
      const auto [x2, y2] = line[k];
      const double dx = x2 - x1, dy = y2 - y1;
      // t is the foot of the perpendicular as a fraction of the chord. Clamping it to 0..1
      // measures to the nearer end when the foot falls outside, so a point beyond the line does
      // not pass as lying on it.
      const double t = std::clamp(((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
      best = std::min(best, std::hypot(x - x1 - t * dx, y - y1 - t * dy));
    }
    return best;
  };
  std::vector<std::string> ends = With(r, "MT:");
  const std::vector<std::string> draws = With(r, "LT:");
  ends.insert(ends.end(), draws.begin(), draws.end());
  // 18000 - 16320 = 1680, above the plot top at 2000. The loop passes over ends at this height
  // because they belong to the legend sample and not to the curve.
  const int legendY = RoundPosition(18000 - 1.02 * 16000);
  int minX = 1 << 30, maxX = 0, minY = 1 << 30;
  for (const std::string& e : ends) {
    const auto [x, y] = Point(e);
    if (y == legendY) continue;
    // Dash ends are rounded to whole device units, as are the points of the line, so a small
    // distance has to be allowed.
    EXPECT_LE(distance(x, y), 1.5) << e;
    minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y);
  }
  EXPECT_LT(minX, ps.Xorigin + 150);  // from the left edge
  EXPECT_GE(minY, ps.Yorigin - ps.Ypixels);  // nothing above the plot area
  EXPECT_NEAR(maxX, ps.Xorigin + ps.Xpixels / 2, 150);  // up to where it leaves through the top (PR 3)
  EXPECT_NE(std::find(ends.begin(), ends.end(), "MT:1200;" + std::to_string(legendY)), ends.end());
  EXPECT_NE(std::find(ends.begin(), ends.end(), "LT:2800;" + std::to_string(legendY)), ends.end());
  const auto texts = With(r, "TX:");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_NE(texts[0].find(";isentropic specific work"), std::string::npos);
  // The dashed style must not carry over to whatever is drawn next.
  EXPECT_EQ(r.ps.PlotCommandList.back(), "PS:psSolid");
}

TEST(WorkPictures, RangesOfTheFirstDrawingAndTheReferenceMarker) {
  auto m = CompressorTestMap();
  m->ShowReferencePoint = true;
  m->ReferenceMarkerColor = MarkerColour;
  Recorded r;
  WorkOverFlowDiagram(r.canvas, r.ps, *m, r.texts, Args(true), {});
  double left = 0, right = 0, bottom = 0, top = 0;
  Edges(r, left, right, bottom, top);
  EXPECT_LE(left, m->GridMassFlow[1][11]);
  EXPECT_GE(right, m->GridMassFlow[7][1]);
  // Together with the check above, this puts the left edge within one flow unit below the smallest
  // grid flow, so the axis does not start at zero.
  EXPECT_LT(left, m->GridMassFlow[1][11] + 1);
  // The circle after the marker colour's fill.
  const auto& list = r.ps.PlotCommandList;
  const auto fill = std::find(list.begin(), list.end(), "BC:" + std::to_string(MarkerColour));
  ASSERT_NE(fill, list.end());
  // The search starts at the marker's fill command, so circles drawn earlier with another fill are
  // not mistaken for the marker.
  const auto circle = std::find_if(fill, list.end(), [](const std::string& l) { return l.rfind("EL:", 0) == 0; });
  ASSERT_NE(circle, list.end());
  const std::vector<std::string> circles{*circle};
  const int cx = r.ps.Xorigin + RoundPosition(ToPixelX(r.ps, m->RefMassFlow));
  const int cy = r.ps.Yorigin - RoundPosition(ToPixelY(r.ps, m->RefWork));
  // Centred on the reference point's device position.
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  // The four numbers are opposite corners of the box around the circle, so their means give its
  // centre.
  ASSERT_EQ(std::sscanf(circles[0].c_str(), "EL:%d;%d;%d;%d", &x1, &y1, &x2, &y2), 4);
  EXPECT_EQ((x1 + x2) / 2, cx);
  EXPECT_EQ((y1 + y2) / 2, cy);

  Recorded pr;
  WorkOverPressureRatioDiagram(pr.canvas, pr.ps, *m, pr.texts, Args(true), {});
  Edges(pr, left, right, bottom, top);
  EXPECT_LE(left, m->GridPressureRatio[1][1]);
  EXPECT_GE(right, m->GridPressureRatio[7][11]);
  const auto texts = With(pr, "TX:");
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                          [](const std::string& t) { return t.find("isentropic specific work") != std::string::npos; }));
}

TEST(CoefficientPictures, SecondaryGridInTheRangeNoSurgeLineNoMarkerAndGivenRanges) {
  auto m = FanTestMap(false);
  m->ShowReferencePoint = true;
  m->ReferenceMarkerColor = MarkerColour;
  m->GridMassFlow[2][3] = 0;  // a point the pictures leave out
  for (auto draw : {&PressureRiseCoefficientDiagram, &TorqueCoefficientDiagram}) {
    Recorded r;
    draw(r.canvas, r.ps, *m, r.texts, Args(true), {});
    double left = 0, right = 0, bottom = 0, top = 0;
    Edges(r, left, right, bottom, top);
    double yMin = 1e30, yMax = -1e30;
    for (int i = 1; i <= 7; ++i)
      for (int k = 1; k <= 11; ++k) {
        // This point has zero flow and therefore no coefficients. Counting it would put a
        // meaningless value into the expected range.
        if (i == 2 && k == 3) continue;
        double x = 0, y = 0, y2 = 0;
        if (draw == &PressureRiseCoefficientDiagram) {
          PressureRiseCoefficientPoint(*m, m->GridMassFlow[i][k], m->GridPressureRatio[i][k], m->SpeedValues[i], x, y);
          PressureRiseCoefficientPoint(*m, m->GridMassFlow[i][k], m->GridPressureRatio2[i][k], m->SpeedValues[i], x, y2);
        } else {
          TorqueCoefficientPoint(*m, m->GridMassFlow[i][k], m->GridSpecificWork[i][k], m->SpeedValues[i], x, y);
          TorqueCoefficientPoint(*m, m->GridMassFlow[i][k], m->GridSpecificWork2[i][k], m->SpeedValues[i], x, y2);
        }
        // Both streams share flow and speed, and so x, but differ in y. The axis must hold the
        // extremes of the two together.
        yMin = std::min({yMin, y, y2}), yMax = std::max({yMax, y, y2});
      }
    EXPECT_LE(bottom, yMin);
    EXPECT_GE(top, yMax);
    EXPECT_EQ(r.Markers(), 0);  // no marker
    EXPECT_TRUE(With(r, "PC:255").empty());       // no red surge line
    // A point computed by dividing zero by zero would show up as "nan" in the text of a command.
    for (const std::string& l : r.ps.PlotCommandList) EXPECT_EQ(l.find("nan"), std::string::npos) << l;

    // Not the first drawing, all ranges 0: the diagram chooses them from the points.
    Recorded chosen;
    draw(chosen.canvas, chosen.ps, *m, chosen.texts, Args(false), {});
    Edges(chosen, left, right, bottom, top);
    EXPECT_LT(bottom, top);
    EXPECT_LT(left, right);
  }
}

TEST(CoefficientPictures, ARedrawAfterAChangeDrawsWhatAFirstDrawingDoes) {
  for (auto picture : {&PressureRiseCoefficientDiagram, &TorqueCoefficientDiagram}) {
    auto draw = [&](const testpictures::FlowChange* change) {
      auto m = FanTestMap(false);
      // The change is applied to a new map before its first drawing. A null pointer draws the
      // unchanged map.
      if (change) change->apply(*m);
      Recorded r;
      picture(r.canvas, r.ps, *m, r.texts, Args(true), {});
      return r.ps.PlotCommandList;
    };
    testpictures::ExpectRedrawsAfterFlowChangesLikeFirstDrawings(
        draw, picture == &PressureRiseCoefficientDiagram ? "pressure rise" : "torque");
  }
}

TEST(WorkPictures, AFanShowsBothStreamsTheSecondaryInWhiteFilledSymbolsOfTheNextKind) {
  for (bool fan : {false, true}) {
    auto m = fan ? FanTestMap(false) : CompressorTestMap();
    m->MeasuredSpecificWork2 = m->GridSpecificWork2;  // the test fan's measured points lie on its grid
    m->SymbolFillColor = 0x00FFFF;
    Recorded r;
    WorkOverPressureRatioDiagram(r.canvas, r.ps, *m, r.texts, Args(true), {});
    // Squares (kind 1) for the primary points of a fan, one kind per line
    // otherwise; white triangles (kind 2) for its secondary points.
    const long white = r.Count("BC:" + std::to_string(0xFFFFFF));
    // The fill is set anew for each secondary point, hence 77 commands for 7 lines of 11 points.
    // The compressor must give none, which is why its own fill is set to a colour other than
    // white.
    EXPECT_EQ(white, fan ? 7 * 11 : 0) << fan;
    if (fan) {
      EXPECT_EQ(r.Count("RT:"), 7 * 11);
    }
  }
}

}  // namespace
}  // namespace cambrel
