/*
 * Draws the contour map and the beta line map into a recording GDI context and checks the recorded
 * calls, such as lines, splines, pens, brushes and texts. Two fixtures, GDIMap and BetaMap, join a
 * model, a context and the picture's arguments; a test changes switches on them, draws once and
 * then reads the calls or the plot state the drawing left behind. Smaller tests cover the line
 * labels, the thick dashed line and the beta line formula with numbers that can be worked out by
 * hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "diagrams/GDIBetaLineMap.h"
#include "diagrams/GDIContourMap.h"
#include "drawing/core/GDITransforms.h"
#include "drawing/core/TextBox.h"
#include "model/MapFilesLoad.h"
#include "model/Prompts.h"
#include "model/Thermodynamics.h"
#include "tests/drawing/core/GDITestContext.h"
#include "tests/model/MapTestMaps.h"

namespace cambrel {
namespace {

using K = RecordingSurface::Kind;

// Matches by substring and counts a line once, however often the text occurs in it.
long CountWith(const std::vector<std::string>& lines, const std::string& text) {
  return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

// Owns its model, by default a new compressor map for each fixture. The same contour kind goes
// into the plot state and into the grid set-up, so the two agree before anything is drawn.
struct GDIMap {
  std::unique_ptr<MapModel> m;
  test::GDITestContext c;
  GDIContourMapArgs a;
  explicit GDIMap(std::uint8_t kind = 1, std::unique_ptr<MapModel> model = testmaps::CompressorTestMap())
      : m(std::move(model)) {
    c.ps.ContourKind = kind;
    a.Right = 1600, a.Bottom = 1000;
    // Read through the member m, because the parameter model is empty after the move.
    a.Title1 = m->MapTitle;
    SetGDIContourMapGrid(a, *m, kind);
  }
};

TEST(ContourMapLineLabels, ThreeSignificantDigitsAndTheTopLineNamed) {
  Parameter_Values speed{};
  // Lines count from 1, so element 0 stays unused. 0.98765 rounds to 0,988, while 0.5 gets no
  // trailing zeros; the comma is the separator passed in.
  speed[1] = 0.5f, speed[2] = 0.98765f, speed[3] = 1.1f;
  const TextArray labels = ContourMapLineLabels(speed, 3, ',');
  EXPECT_EQ(labels[1], "0,5");
  EXPECT_EQ(labels[2], "0,988");
  EXPECT_EQ(labels[3], "N\xAB/\xD6Q\xBB=1,1");
}

TEST(GDIContourMap, TopLineLabelledMarkerModeRestoredAndTheMatricesKept) {
  GDIMap r;
  // A value planted before the drawing shows whether the marker mode found there is put back.
  r.c.gs.GDIMarkerMode = 5000;
  // A copy taken before the drawing, to be compared cell by cell with the model's matrix
  // afterwards.
  const TMapMatrix flow = r.m->GridMassFlow;
  const ContourLevelList levels = GDIContourMap(r.c.g, *r.m, r.a);
  EXPECT_EQ(r.c.gs.GDIMarkerMode, 5000);
  EXPECT_EQ(r.m->GridMassFlow, flow);
  EXPECT_GT(levels.Count, 3);
  EXPECT_EQ(r.c.ps.ContourLevelCount, levels.Count);
  const std::vector<std::string> texts = r.c.Texts();
  // "N", then the Symbol-font run, then "=1.1".
  EXPECT_GE(CountWith(texts, "=1.1"), 1) << ::testing::PrintToString(texts);
}

// A contour label is not written over a label already in the picture (a
// speed line's, another level's): the level's next segment takes it, or none.
TEST(GDIContourMap, NoContourLabelOverprintsAnotherLabel) {
  for (const std::string& file : {std::string(CAMBREL_TEST_DATA) + "/../../examples/axi5.MEA",
                                  std::string(CAMBREL_TEST_DATA) + "/shaping/dense-labels.MEA"}) {
    SCOPED_TRACE(file);
    auto m = NewMapModel();
    ScriptedPrompts prompts;
    // A failed load ends the whole test here, since the label checks below would have no map to
    // judge.
    ASSERT_EQ(LoadMapFiles(*m, file, prompts).ErrorCode, 0);
    GDIMap r(1, std::move(m));
    GDIContourMap(r.c.g, *r.m, r.a);
    const TPlotState& ps = r.c.ps;
    struct Label {
      TextBox box;
      bool contour;
    };
    std::vector<Label> labels;
    for (const auto& c : r.c.surface.Calls()) {
      if (c.kind != K::TextOutF) continue;
      const auto v = r.c.surface.ValuesOf(c);
      // Pixel y grows downwards, so the plot reaches from Yorigin up to Yorigin - Ypixels. Texts
      // placed outside it, such as axis numbers, are left out.
      if (v[0] < ps.Xorigin || v[0] > ps.Xorigin + ps.Xpixels || v[1] < ps.Yorigin - ps.Ypixels || v[1] > ps.Yorigin)
        continue;
      const std::string text(r.c.surface.TextOf(c));
      // Empty and blank texts leave nothing visible to overprint.
      if (text.find_first_not_of(' ') == std::string::npos) continue;
      const TextSizeF e = r.c.measurer.MeasureF(TLogFont{}, v[3], text);
      // The layer writes a label word by word: a level's label is "0.87".
      labels.push_back({TurnedBox(v[0], v[1], e.cx, e.cy, v[2] * 3.14159265358979 / 180),
                        text.size() == 4 && text[0] == '0' && text[1] == '.'});
    }
    int contours = 0;
    for (std::size_t a = 0; a < labels.size(); ++a) {
      // Only contour labels are held to the rule, each against every other label of any sort. Two
      // labels that are not contours may meet.
      if (!labels[a].contour) continue;
      ++contours;
      for (std::size_t b = 0; b < labels.size(); ++b) {
        if (b != a) {
          EXPECT_FALSE(labels[a].box.Meets(labels[b].box)) << a << " " << b;
        }
      }
    }
    // Without this the test would also pass on a picture in which no contour label was found.
    EXPECT_GT(contours, 3);
  }
}

TEST(GDIContourMap, OverMachNumbersEverywhere) {
  for (const std::uint8_t kind : {1, 2, 3}) {
    GDIMap r(kind);
    // The switch is set after the fixture has prepared its arguments, and XMax is read only after
    // the drawing.
    r.c.ps.PlotOverMachNumber = true;
    GDIContourMap(r.c.g, *r.m, r.a);
    EXPECT_LE(r.a.XMax, 1.0) << int(kind);
    EXPECT_GT(r.a.XMax, 0.5) << int(kind);
    // The surge line and the contours after it lie in the plot's Mach range.
    const TPlotState& ps = r.c.ps;
    const std::vector<std::string> calls = r.c.surface.Lines();
    // The first red pen marks the start of the surge line. Segments recorded before it are not
    // checked.
    auto it = std::find(calls.begin(), calls.end(), "PenColor 255");
    ASSERT_NE(it, calls.end());
    long segments = 0;
    for (; it != calls.end(); ++it) {
      if (it->rfind("LineF ", 0) != 0) continue;
      ++segments;
      // The number starts after the six characters of "LineF " and stod stops at the comma, so
      // only the x of the segment's start is tested, with one pixel of tolerance.
      const double x = std::stod(it->substr(6));
      EXPECT_GE(x, ps.Xorigin - 1.0) << *it;
      EXPECT_LE(x, ps.Xorigin + ps.Xpixels + 1.0) << *it;
    }
    // Makes sure the loop really had segments to check.
    EXPECT_GT(segments, 20) << int(kind);
  }
}

TEST(GDIThickLine, OneDashedLinePerSegmentTwoLineWidthsWide) {
  test::GDITestContext c;
  // Chosen for round pixels: x 10 falls on 100 + (10 - 5) · 40 = 300 and y 2 on 900 - (2 - 1) ·
  // 250 = 650.
  c.ps.Xorigin = 100, c.ps.Xpixels = 1000, c.ps.ScaleX = 40, c.ps.LowestX = 5;
  c.ps.Yorigin = 900, c.ps.Ypixels = 800, c.ps.ScaleY = 250, c.ps.LowestY = 1;
  c.ps.LineWidth = 3;
  // Two line widths of 3 at 0.5 per unit give the pen width 3 expected below.
  c.gs.LineWidthUnit = 0.5;
  Parameter_Values x{}, y{};
  x[1] = 10, x[2] = 20, x[3] = 30;
  y[1] = 2, y[2] = 3, y[3] = 4;
  GDIThickLine(c.g, 0x0000FF, 3, x, y);
  const std::vector<std::string> lines = c.Lines({K::LineF});
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].rfind("LineF 300,650,", 0), 0u) << lines[0];
  const std::vector<std::string> pens = c.Lines({K::PenColor, K::PenStyle, K::PenWidth});
  EXPECT_NE(std::find(pens.begin(), pens.end(), "PenColor 255"), pens.end());
  EXPECT_NE(std::find(pens.begin(), pens.end(), "PenStyle Dash"), pens.end());
  EXPECT_NE(std::find(pens.begin(), pens.end(), "PenWidth 3"), pens.end());
}

TEST(BetaLineY, ShareOfTheWayBetweenTheLimitParabolas) {
  const BetaParabolas p{0.001, 0.1, 0.5, 0.002, 0.16, 0.6};
  for (const double x : {5.0, 12.5, 20.0}) {
    const double lo = (0.001 * x + 0.1) * x + 0.5, hi = (0.002 * x + 0.16) * x + 0.6;
    for (const int b : {1, 4, 11}) EXPECT_NEAR(BetaLineY(p, b, 11, x), lo + (b - 1) / 10.0 * (hi - lo), 1e-12);
  }
}

// Prepares a beta line map over all speed lines with the reference marker switched on, so a test
// that expects no marker shows that the drawing itself left it out.
struct BetaMap {
  std::unique_ptr<MapModel> m;
  test::GDITestContext c;
  TAxisTexts texts;
  GDIBetaLineMapArgs a;
  explicit BetaMap(std::unique_ptr<MapModel> model) : m(std::move(model)) {
    SetDefaultAxisTexts(texts, *m);
    c.pictures.SymbolFillColor = 0x00FFFF;
    a.Right = 1600, a.Bottom = 1000;
    a.FirstLine = 1, a.LastLine = m->NumSpeedLines;
    a.FreshRange = true;
    m->ShowReferencePoint = true;
    // A colour of its own for the marker; in the recorded calls it reads 1193046, the decimal
    // form.
    m->ReferenceMarkerColor = 0x123456;
  }
  std::vector<std::string> Calls(std::initializer_list<K> kinds) const { return c.Lines(kinds); }
};

TEST(GDIBetaLineMap, FreshRangeSpansTheGridAndBetaLinesAreBlueSplines) {
  BetaMap r(testmaps::CompressorTestMap());
  GDIBetaLineMap(r.c.g, *r.m, r.texts, r.a);
  const TPlotState& ps = r.c.ps;
  double left = 0, right = 0;
  GDIFromPixelX(ps, ps.Xorigin, left);
  GDIFromPixelX(ps, ps.Xorigin + ps.Xpixels, right);
  EXPECT_LE(left, r.m->GridMassFlow[1][11] + 1e-6);
  EXPECT_GE(right, r.m->GridMassFlow[7][1] - 1e-6);
  EXPECT_LT(right - left, 1.3 * (r.m->GridMassFlow[7][1] - r.m->GridMassFlow[1][11]));
  // One spline per beta line.
  EXPECT_EQ(r.Calls({K::PolyBezierF}).size(), 11u);
  const std::vector<std::string> pens = r.Calls({K::PenColor});
  // 16711680 is 0xFF0000, which is blue because a TColor keeps blue in its highest byte.
  EXPECT_NE(std::find(pens.begin(), pens.end(), "PenColor 16711680"), pens.end());
  EXPECT_EQ(ps.CurveLineWidth, 2);
  // The marker, without relative values or secondary data.
  EXPECT_EQ(CountWith(r.Calls({K::BrushColor}), "BrushColor 1193046"), 1);

  BetaMap none(testmaps::CompressorTestMap());
  none.a.DrawBetaLines = false;
  GDIBetaLineMap(none.c.g, *none.m, none.texts, none.a);
  EXPECT_TRUE(none.Calls({K::PolyBezierF}).empty());
}

TEST(GDIBetaLineMap, SecondaryLinesWhiteFilledAndTheModelsFillKept) {
  BetaMap r(testmaps::FanTestMap(false));
  // The model and the picture settings each hold a fill colour. Both must come out unchanged
  // although the secondary markers are filled white.
  const TColor before = r.m->SymbolFillColor;
  GDIBetaLineMap(r.c.g, *r.m, r.texts, r.a);
  EXPECT_EQ(r.m->SymbolFillColor, before);
  EXPECT_EQ(r.c.pictures.SymbolFillColor, 0x00FFFFu);
  std::vector<std::string> fills = r.Calls({K::BrushColor});
  // (The grey dots where leaders join their lines aside.)
  std::erase(fills, "BrushColor 8421504");
  // Yellow primary markers, then white secondary ones; no reference marker.
  EXPECT_EQ(fills, (std::vector<std::string>{"BrushColor 65535", "BrushColor 16777215"}));

  BetaMap relative(testmaps::CompressorTestMap());
  relative.m->RelativizedOutput = true;
  GDIBetaLineMap(relative.c.g, *relative.m, relative.texts, relative.a);
  EXPECT_EQ(CountWith(relative.Calls({K::BrushColor}), "BrushColor 1193046"), 0);
}

TEST(GDIBetaLineMap, AFreshRangeWithoutAGridIsTheAutomaticOne) {
  BetaMap fresh(testmaps::CompressorTestMap());
  // Without smooth data there is no grid to span. The two maps differ only in FreshRange, so their
  // scales must be exactly equal.
  fresh.m->SmoothDataPresent = false;
  GDIBetaLineMap(fresh.c.g, *fresh.m, fresh.texts, fresh.a);
  BetaMap automatic(testmaps::CompressorTestMap());
  automatic.m->SmoothDataPresent = false;
  automatic.a.FreshRange = false;
  GDIBetaLineMap(automatic.c.g, *automatic.m, automatic.texts, automatic.a);
  EXPECT_EQ(fresh.c.ps.LowestX, automatic.c.ps.LowestX);
  EXPECT_EQ(fresh.c.ps.ScaleX, automatic.c.ps.ScaleX);
  EXPECT_EQ(fresh.c.ps.LowestY, automatic.c.ps.LowestY);
  EXPECT_TRUE(fresh.Calls({K::PolyBezierF}).empty());  // no grid, no beta lines
}

TEST(GDIBetaLineMap, FewerThanTwoBetaLinesDrawNoBetaLines) {
  BetaMap r(testmaps::CompressorTestMap());
  // The share (b - 1) / 10 tested above for 11 beta lines has no counterpart for a single one, as
  // its divisor would be 0.
  r.m->NumBetaLines = 1;
  GDIBetaLineMap(r.c.g, *r.m, r.texts, r.a);
  EXPECT_TRUE(r.Calls({K::PolyBezierF}).empty());
}

}  // namespace
}  // namespace cambrel
