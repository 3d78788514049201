#include "drawing/core/GDIDiagram.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "GDITestContext.h"
#include "drawing/core/ReadablePicture.h"
#include "drawing/core/Diagram.h"
#include "drawing/core/GDIPageLayout.h"

using namespace cambrel;
using K = RecordingSurface::Kind;
using Texts = std::vector<std::string>;

namespace {

// Three speed lines of five points, fanning out towards their last points.
struct TestDiagram {
  test::GDITestContext t;
  TMapMatrix x{}, y{};
  GDIDiagramArgs a;

  TestDiagram() {
    for (int i = 1; i <= 3; ++i) {
      a.PointCount[i] = 5;
      a.LineValues[i] = static_cast<float>(0.5 + 0.25 * i);
      for (int k = 1; k <= 5; ++k) {
        x[i][k] = static_cast<float>(i + k);
        y[i][k] = static_cast<float>(1 + i * 0.5 + 0.25 * k * i);
      }
    }
    a.XValues = &x, a.YValues = &y;
    a.FirstLine = 1, a.LastLine = 3;
    a.XMargin = a.YMargin = 0.02;
    a.Title1 = "Map", a.XTitle = "Flow", a.YTitle = "Pressure Ratio";
    a.Right = 800, a.Bottom = 500;
    a.LineColor = 0xFF0000;
    a.LabelMode = 2, a.GridMode = 1;
  }
  void Draw(DrawingSurface* surface) {
    GDIGraphics g{surface, t.ps, t.gs, t.pictures};
    GDIDiagram(g, a);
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
  TestDiagram d;
  d.a.Right = d.a.Left;
  d.a.XMin = 1, d.a.XMax = 2;
  d.Draw();
  EXPECT_EQ(d.t.surface.Size(), 0u);
  EXPECT_EQ(d.a.XMin, 1);
  EXPECT_EQ(d.a.YMax, 0);
}

TEST(GDIDiagram, CompleteDiagramWritesBackItsRangesAndLeavesTheClip) {
  TestDiagram d;
  d.Draw();
  // x 2 .. 8 and y 1.75 .. 6.25 with 2 % margins.
  EXPECT_DOUBLE_EQ(d.a.XMin, 2 - 0.12);
  EXPECT_DOUBLE_EQ(d.a.XMax, 8 + 0.12);
  EXPECT_DOUBLE_EQ(d.a.YMin, 1.75 - 0.09);
  EXPECT_DOUBLE_EQ(d.a.YMax, 6.25 + 0.09);
  EXPECT_EQ(d.Count(K::PolyBezierF), 3u);
  EXPECT_TRUE(d.HasText("Map"));
  // The clip of the plot area, its left and bottom edges half an axis pen in,
  // is still set for the caller's further drawing.
  EXPECT_TRUE(d.t.surface.HasClip());
  EXPECT_EQ(d.Count(K::ResetClip), 0u);
  const RectF area = GDIPlotAreaRegion(d.t.ps, d.t.gs);
  EXPECT_DOUBLE_EQ(area.Left, d.t.ps.Xorigin + 1.5);
  EXPECT_DOUBLE_EQ(area.Bottom, d.t.ps.Yorigin - 1.5);
  EXPECT_EQ(d.t.Lines({K::ClipRectF}).size(), 1u);
}

// A point without efficiency is left out of the range and breaks its line:
// the curve of line 2 is drawn as two pieces around it.
TEST(GDIDiagram, APointWithoutEfficiencyBreaksItsLine) {
  TestDiagram d;
  d.y[2][3] = MissingEfficiency;
  d.Draw();
  EXPECT_DOUBLE_EQ(d.a.YMax, 6.25 + 0.09);
  EXPECT_EQ(d.Count(K::PolyBezierF), 4u);
}

TEST(GDIDiagram, FrameOnlyAndOverlay) {
  TestDiagram d;
  d.a.DrawMode = 2;
  d.Draw();
  EXPECT_EQ(d.Count(K::PolyBezierF), 0u);
  EXPECT_FALSE(d.t.surface.HasClip());
  EXPECT_TRUE(d.HasText("Map"));
  EXPECT_TRUE(d.HasText("Flow"));

  // An overlay draws lines and labels into that frame, nothing else, and
  // leaves the ranges alone.
  const double yMax = d.a.YMax;
  const std::int32_t xOrigin = d.t.ps.Xorigin;
  d.t.surface.Clear();
  d.a.DrawMode = 1;
  d.a.XMin = 123;
  d.Draw();
  EXPECT_EQ(d.Count(K::PolyBezierF), 3u);
  EXPECT_FALSE(d.HasText("Map"));
  EXPECT_FALSE(d.HasText("Flow"));
  EXPECT_TRUE(d.HasText("1.25"));  // a line label
  EXPECT_EQ(d.a.XMin, 123);
  EXPECT_EQ(d.a.YMax, yMax);
  EXPECT_EQ(d.t.ps.Xorigin, xOrigin);
}

TEST(GDIDiagram, NoNumbersInTheXTitle) {
  TestDiagram d;
  d.a.XTitle = "#NoNumbers#Flow";
  d.a.LabelMode = 0;
  d.Draw();
  EXPECT_TRUE(d.HasText("Flow"));
  EXPECT_FALSE(d.HasText("#NoNumbers#Flow"));
  // y numbers only: 1.5 .. 6 in steps of 0.5 or 1.
  for (const std::string& s : d.t.Texts()) EXPECT_TRUE(s.find('E') == std::string::npos) << s;
  EXPECT_FALSE(d.HasText("8"));
}

TEST(GDIDiagram, FailureEndsTheDrawingQuietlyWithTheRangesWrittenBack) {
  TestDiagram d;
#ifndef NDEBUG
  testing::internal::CaptureStderr();
#endif
  d.Draw(nullptr);
#ifndef NDEBUG
  // Debug builds tell the developer.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "GDIDiagram: Assertion failure\n");
#endif
  EXPECT_DOUBLE_EQ(d.a.XMin, 2 - 0.12);
  EXPECT_DOUBLE_EQ(d.a.YMax, 6.25 + 0.09);
}

TEST(GDIDiagram, ShiftedLabelGetsAGreyLeaderUntilAutomaticRangingClearsIt) {
  TestDiagram d;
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
  d.a.XMin = d.a.XMax = 0;
  d.t.surface.Clear();
  d.Draw();
  EXPECT_EQ(d.t.gs.TextPositions[1].xPxlShift, 0);
  EXPECT_EQ(d.Count(K::EllipseF), 0u);
}

TEST(GDIDiagram, LabelEntriesBeyond120AreLeftOut) {
  TestDiagram d;
  for (int i = 1; i <= 60; ++i) {
    d.a.PointCount[i] = 2;
    d.x[i][1] = 1, d.x[i][2] = 2;
    d.y[i][1] = static_cast<float>(i), d.y[i][2] = static_cast<float>(i + 1);
    d.a.LineLabels[i] = 'L' + std::to_string(i);
  }
  d.a.FirstLine = 1, d.a.LastLine = 60;
  d.Draw();
  d.a.DrawMode = 1;
  d.Draw();
  d.Draw();
  EXPECT_EQ(d.t.gs.MovableTextCount, 120);
  EXPECT_EQ(d.t.gs.TextPositions.size(), 121u);
  EXPECT_EQ(d.t.gs.TextPositions[120].text, " L60 ");
}

TEST(GDIDiagram, MarkerColoursAndKinds) {
  {
    // Markers only, line colour -3: red markers.
    TestDiagram d;
    d.a.DrawCurves = false;
    d.a.SymbolKind = 1;
    d.a.LineColor = -3;
    d.Draw();
    EXPECT_EQ(d.Count(K::PolygonF), 15u);
    const Texts brushes = d.t.Lines({K::BrushColor});
    EXPECT_NE(std::find(brushes.begin(), brushes.end(), "BrushColor 255"), brushes.end());
  }
  {
    // A line of one point gets a circle; kind 0 gets none.
    TestDiagram d;
    d.a.PointCount[2] = 1;
    d.a.FirstLine = d.a.LastLine = 2;
    d.a.SymbolKind = 3;
    d.Draw();
    EXPECT_EQ(d.Count(K::EllipseF), 1u);
    TestDiagram e;
    e.a.PointCount[2] = 1;
    e.a.FirstLine = e.a.LastLine = 2;
    e.Draw();
    EXPECT_EQ(e.Count(K::EllipseF), 0u);
  }
  {
    // Kinds from 105, one further per line; the line where they wrap to 1 is
    // filled green, the lines after it in the symbol fill colour again.
    TestDiagram d;
    for (int i = 1; i <= 8; ++i) {
      d.a.PointCount[i] = 2;
      d.x[i][1] = static_cast<float>(i), d.x[i][2] = static_cast<float>(i + 1);
      d.y[i][1] = 2, d.y[i][2] = 3;
    }
    d.a.FirstLine = 1, d.a.LastLine = 8;
    d.a.SymbolKind = 105;
    d.a.LabelMode = 0;
    d.t.pictures.SymbolFillColor = 0x00FFFF;
    d.Draw();
    // Kinds per line: 5 (circles), 6, 7, 8, 9, 10, 1, 2 (polygons).
    EXPECT_EQ(d.Count(K::EllipseF), 2u);
    EXPECT_EQ(d.Count(K::PolygonF), 14u);
    Texts fills;
    for (const std::string& l : d.t.Lines({K::BrushColor})) fills.push_back(l);
    EXPECT_EQ(fills, (Texts{"BrushColor 65535", "BrushColor 65280", "BrushColor 65535"}));
  }
}

TEST(GDIDiagram, AutomaticLabelPlaceByTheSpacingOfTheLines) {
  // The lines fan out towards their last points: labels at the first points.
  TestDiagram d;
  d.a.LabelMode = 3;
  d.Draw();
  const TTextPosition& e = d.t.gs.TextPositions[1];
  EXPECT_LT(e.x_, 2.5);  // near the first point of line 1 (x = 2), not its last (x = 6)
}

TEST(GDIDiagram, DecimalCommaOnlyInTheAntiAliasedLayer) {
  // y from 0.5 to 2: numbers with decimals on both layers.
  TestDiagram d;
  d.t.ps.DecimalSeparator = ',';
  d.a.XMin = 0, d.a.XMax = 10, d.a.YMin = 0.5, d.a.YMax = 2;
  d.Draw();
  const Texts texts = d.t.Texts();
  EXPECT_NE(std::find_if(texts.begin(), texts.end(), [](const std::string& s) { return s.rfind("0,", 0) == 0; }),
            texts.end());
  for (const std::string& s : texts) EXPECT_EQ(s.find('.'), std::string::npos) << s;

  TPlotState ps;
  ps.DecimalSeparator = ',';
  RecordingSurface canvas;
  const auto model = NewMapModel();
  DiagramArgs a;
  a.XValues = &d.x, a.YValues = &d.y, a.PointCount = d.a.PointCount;
  a.FirstLine = 1, a.LastLine = 3;
  a.XMin = 0, a.XMax = 10, a.YMin = 0.5, a.YMax = 2;
  a.Right = 800, a.Bottom = 500;
  Diagram(canvas, ps, *model, a);
  Texts canvasTexts;
  for (const auto& c : canvas.Calls())
    if (c.kind == K::TextOut) canvasTexts.emplace_back(canvas.TextOf(c));
  EXPECT_NE(std::find_if(canvasTexts.begin(), canvasTexts.end(),
                         [](const std::string& s) { return s.find('.') != std::string::npos; }),
            canvasTexts.end());
  for (const std::string& s : canvasTexts) EXPECT_EQ(s.find(','), std::string::npos) << s;
}

// The anti-aliased layer's frame in the small pictures of the windows: the
// headings stack upwards, titles and numbers keep on the page.
TEST(GDIDiagram, EveryTextWholeAndApartInSmallPictures) {
  struct Size {
    int width, height;
  };
  for (const Size size : {Size{800, 500}, Size{320, 200}, Size{250, 290}, Size{600, 170}, Size{240, 300}, Size{165, 215},
                          Size{560, 165}, Size{400, 118}}) {
    TestDiagram d;
    d.a.Title1 = "A compressor map with a title longer than a small picture is wide";
    d.a.Title2 = "Secondary Map";
    d.a.Title3 = "Isentropic Efficiency Contours";
    d.a.YTitle = "Spec. Work [J/(kg*K)]";
    d.a.Right = size.width, d.a.Bottom = size.height;
    InkLog log;
    d.t.surface.LogInk(&log);
    d.Draw(&d.t.surface);
    EXPECT_EQ(readable::UnreadableTexts(log, TextBox{0, 0, double(size.width), double(size.height)}),
              std::vector<std::string>{})
        << size.width << " x " << size.height;
    for (const char* start : {"A compressor map", "Secondary Map", "Isentropic Efficiency", "Flow", "Spec. "})
      EXPECT_TRUE(std::any_of(log.Texts.begin(), log.Texts.end(),
                              [&](const LoggedText& t) { return t.Text.rfind(start, 0) == 0; }))
          << start << " at " << size.width << " x " << size.height;
  }
}
