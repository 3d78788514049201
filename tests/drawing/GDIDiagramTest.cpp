#include "drawing/core/GDIDiagram.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "GDITestContext.h"
#include "drawing/core/GDIPageLayout.h"

using namespace cambrel;
using K = RecordingSurface::Kind;
using Texts = std::vector<std::string>;

namespace {

// Three speed lines of five points, fanning out towards their last points.
struct Diagram {
  test::GDITestContext t;
  TMapMatrix x{}, y{};
  NumberofPoints n{};
  Parameter_Values values{};
  TextArray labels;
  std::uint8_t first = 1, last = 3;
  double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
  std::string title1 = "Map", xTitle = "Flow", yTitle = "Pressure Ratio";
  double left = 0, top = 0, right = 800, bottom = 500;
  std::int32_t lineColor = 0xFF0000;
  std::uint16_t symbolKind = 0, labelMode = 2, gridMode = 1, drawMode = 0;
  bool straight = false, numberPoints = false, curves = true;

  Diagram() {
    for (int i = 1; i <= 3; ++i) {
      n[i] = 5;
      values[i] = static_cast<float>(0.5 + 0.25 * i);
      for (int k = 1; k <= 5; ++k) {
        x[i][k] = static_cast<float>(i + k);
        y[i][k] = static_cast<float>(1 + i * 0.5 + 0.25 * k * i);
      }
    }
  }
  void Draw(DrawingSurface* surface) {
    GDIGraphics g{surface, t.ps, t.gs, t.pictures};
    GDIDiagram(g, &x, &y, n, values, labels, first, last, false, 1, 0.02, 0.02, xMin, xMax, yMin, yMax, title1, "",
               "", xTitle, yTitle, left, top, right, bottom, lineColor, symbolKind, labelMode, gridMode, drawMode,
               straight, numberPoints, curves);
  }
  void Draw() { Draw(&t.surface); }
  std::size_t Count(K kind) const {
    const auto& c = t.surface.Calls();
    return static_cast<std::size_t>(std::count_if(c.begin(), c.end(), [&](const auto& call) { return call.kind == kind; }));
  }
  bool HasText(const std::string& s) const {
    const Texts texts = t.Texts();
    return std::find(texts.begin(), texts.end(), s) != texts.end();
  }
};

}  // namespace

TEST(GDIDiagram, EmptyPageDrawsNothingAndKeepsTheRanges) {
  Diagram d;
  d.right = d.left;
  d.xMin = 1, d.xMax = 2;
  d.Draw();
  EXPECT_EQ(d.t.surface.Size(), 0u);
  EXPECT_EQ(d.xMin, 1);
  EXPECT_EQ(d.yMax, 0);
}

TEST(GDIDiagram, CompleteDiagramWritesBackItsRangesAndLeavesTheClip) {
  Diagram d;
  d.Draw();
  // x 2 .. 8 and y 1.75 .. 6.25 with 2 % margins.
  EXPECT_DOUBLE_EQ(d.xMin, 2 - 0.12);
  EXPECT_DOUBLE_EQ(d.xMax, 8 + 0.12);
  EXPECT_DOUBLE_EQ(d.yMin, 1.75 - 0.09);
  EXPECT_DOUBLE_EQ(d.yMax, 6.25 + 0.09);
  EXPECT_EQ(d.Count(K::PolyBezierF), 3u);
  EXPECT_TRUE(d.HasText("Map"));
  // The clip of the plot area, its left and bottom edges half an axis pen in,
  // is still set for the caller's further drawing.
  EXPECT_TRUE(d.t.surface.HasClip());
  EXPECT_EQ(d.Count(K::ResetClip), 0u);
  const TRectF area = GDIPlotAreaRegion(d.t.ps, d.t.gs);
  EXPECT_DOUBLE_EQ(area.Left, d.t.ps.Xorigin + 1.5);
  EXPECT_DOUBLE_EQ(area.Bottom, d.t.ps.Yorigin - 1.5);
  EXPECT_EQ(d.t.Lines({K::ClipRectF}).size(), 1u);
}

TEST(GDIDiagram, FrameOnlyAndOverlay) {
  Diagram d;
  d.drawMode = 2;
  d.Draw();
  EXPECT_EQ(d.Count(K::PolyBezierF), 0u);
  EXPECT_FALSE(d.t.surface.HasClip());
  EXPECT_TRUE(d.HasText("Map"));
  EXPECT_TRUE(d.HasText("Flow"));

  // An overlay draws lines and labels into that frame, nothing else, and
  // leaves the ranges alone.
  const double yMax = d.yMax;
  const std::int32_t xOrigin = d.t.ps.Xorigin;
  d.t.surface.Clear();
  d.drawMode = 1;
  d.xMin = 123;
  d.Draw();
  EXPECT_EQ(d.Count(K::PolyBezierF), 3u);
  EXPECT_FALSE(d.HasText("Map"));
  EXPECT_FALSE(d.HasText("Flow"));
  EXPECT_TRUE(d.HasText("1.25"));  // a line label
  EXPECT_EQ(d.xMin, 123);
  EXPECT_EQ(d.yMax, yMax);
  EXPECT_EQ(d.t.ps.Xorigin, xOrigin);
}

TEST(GDIDiagram, NoNumbersInTheXTitle) {
  Diagram d;
  d.xTitle = "#NoNumbers#Flow";
  d.labelMode = 0;
  d.Draw();
  EXPECT_TRUE(d.HasText("Flow"));
  EXPECT_FALSE(d.HasText("#NoNumbers#Flow"));
  // y numbers only: 1.5 .. 6 in steps of 0.5 or 1.
  for (const std::string& s : d.t.Texts()) EXPECT_TRUE(s.find('E') == std::string::npos) << s;
  EXPECT_FALSE(d.HasText("8"));
}

TEST(GDIDiagram, FailureEndsTheDrawingQuietlyWithTheRangesWrittenBack) {
  Diagram d;
  d.Draw(nullptr);
  EXPECT_DOUBLE_EQ(d.xMin, 2 - 0.12);
  EXPECT_DOUBLE_EQ(d.yMax, 6.25 + 0.09);
}

TEST(GDIDiagram, ShiftedLabelGetsAGreyLeaderUntilAutomaticRangingClearsIt) {
  Diagram d;
  d.Draw();
  EXPECT_EQ(d.t.gs.MovableTextCount, 3);
  EXPECT_EQ(d.Count(K::EllipseF), 0u);  // no markers, no leaders

  // The same ranges again, the first label moved by a tenth of the plot.
  d.t.gs.TextPositions[1].xPxlShift = 0.1;
  d.t.surface.Clear();
  d.Draw();
  EXPECT_EQ(d.Count(K::EllipseF), 1u);  // the round end of one leader
  const TTextPosition& e = d.t.gs.TextPositions[1];
  // At the last point the text reads on from the line's end.
  EXPECT_EQ(e.l_o, 12);
  EXPECT_EQ(e.text, "0.75");
  const Texts greyLines = d.t.Lines({K::PenColor, K::LineF});
  const auto grey = std::find(greyLines.begin(), greyLines.end(), "PenColor 8421504");
  ASSERT_NE(grey, greyLines.end());

  // An automatic ranging puts the labels back: no leader.
  d.xMin = d.xMax = 0;
  d.t.surface.Clear();
  d.Draw();
  EXPECT_EQ(d.t.gs.TextPositions[1].xPxlShift, 0);
  EXPECT_EQ(d.Count(K::EllipseF), 0u);
}

TEST(GDIDiagram, LabelEntriesBeyond120AreLeftOut) {
  Diagram d;
  for (int i = 1; i <= 60; ++i) {
    d.n[i] = 2;
    d.x[i][1] = 1, d.x[i][2] = 2;
    d.y[i][1] = static_cast<float>(i), d.y[i][2] = static_cast<float>(i + 1);
    d.labels[i] = "L" + std::to_string(i);
  }
  d.first = 1, d.last = 60;
  d.Draw();
  d.drawMode = 1;
  d.Draw();
  d.Draw();
  EXPECT_EQ(d.t.gs.MovableTextCount, 120);
  EXPECT_EQ(d.t.gs.TextPositions.size(), 121u);
  EXPECT_EQ(d.t.gs.TextPositions[120].text, " L60 ");
}

TEST(GDIDiagram, MarkerColoursAndKinds) {
  {
    // Markers only, line colour -3: red markers.
    Diagram d;
    d.curves = false;
    d.symbolKind = 1;
    d.lineColor = -3;
    d.Draw();
    EXPECT_EQ(d.Count(K::PolygonF), 15u);
    const Texts brushes = d.t.Lines({K::BrushColor});
    EXPECT_NE(std::find(brushes.begin(), brushes.end(), "BrushColor 255"), brushes.end());
  }
  {
    // A line of one point gets a circle; kind 0 gets none.
    Diagram d;
    d.n[2] = 1;
    d.first = d.last = 2;
    d.symbolKind = 3;
    d.Draw();
    EXPECT_EQ(d.Count(K::EllipseF), 1u);
    Diagram e;
    e.n[2] = 1;
    e.first = e.last = 2;
    e.Draw();
    EXPECT_EQ(e.Count(K::EllipseF), 0u);
  }
  {
    // Kinds from 105, one further per line; the line where they wrap to 1 is
    // filled green, the lines after it in the symbol fill colour again.
    Diagram d;
    for (int i = 4; i <= 8; ++i) {
      d.n[i] = 1;
      d.x[i][1] = static_cast<float>(i), d.y[i][1] = 2;
    }
    d.n[1] = d.n[2] = d.n[3] = 2;
    for (int i = 4; i <= 8; ++i) d.n[i] = 2, d.x[i][2] = static_cast<float>(i + 1), d.y[i][2] = 3;
    d.first = 1, d.last = 8;
    d.symbolKind = 105;
    d.labelMode = 0;
    d.t.pictures.SymbolFillColor = 0x00FFFF;
    d.Draw();
    // Polygons per line: 5 circle (ellipses), 6, 7, 8, 9, 10, 1, 2.
    EXPECT_EQ(d.Count(K::EllipseF), 2u);
    EXPECT_EQ(d.Count(K::PolygonF), 14u);
    Texts fills;
    for (const std::string& l : d.t.Lines({K::BrushColor})) fills.push_back(l);
    EXPECT_EQ(fills, (Texts{"BrushColor 65535", "BrushColor 65280", "BrushColor 65535"}));
  }
}

TEST(GDIDiagram, AutomaticLabelPlaceByTheSpacingOfTheLines) {
  // The lines fan out towards their last points: labels at the first points.
  Diagram d;
  d.labelMode = 3;
  d.Draw();
  const TTextPosition& e = d.t.gs.TextPositions[1];
  EXPECT_LT(e.x_, 2.5);  // near the first point of line 1 (x = 2), not its last (x = 6)
}
