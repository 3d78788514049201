#include "drawing/core/Diagram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "drawing/core/ReadablePicture.h"
#include "drawing/core/RecordingSurface.h"
#include "drawing/core/TextMeasurer.h"
#include "model/TextFile.h"

using namespace cambrel;

namespace {

using Texts = std::vector<std::string>;
using K = RecordingSurface::Kind;

// Three speed lines of four points, values exact in binary.
struct SmallMap {
  std::unique_ptr<MapModel> model = NewMapModel();
  DiagramArgs args;
  SmallMap() {
    MapModel& m = *model;
    const float flows[3][4] = {{4.75f, 4.5f, 4.25f, 4.0f}, {6.75f, 6.5f, 6.25f, 6.0f}, {8.75f, 8.5f, 8.25f, 8.0f}};
    const float ratios[3][4] = {{1.1875f, 1.25f, 1.3125f, 1.375f},
                                {1.3125f, 1.4375f, 1.5f, 1.5f},
                                {1.4375f, 1.5625f, 1.625f, 1.6875f}};
    for (int i = 1; i <= 3; ++i) {
      m.PointsPerSpeedLine[i] = 4;
      m.SpeedValues[i] = 0.25f * (i + 1);
      for (int k = 1; k <= 4; ++k) {
        m.MeasuredMassFlow[i][k] = flows[i - 1][k - 1];
        m.MeasuredPressureRatio[i][k] = ratios[i - 1][k - 1];
      }
    }
    m.NumSpeedLines = 3;
    m.SymbolFillColor = 0x00FFFF;
    args.XValues = &m.MeasuredMassFlow;
    args.YValues = &m.MeasuredPressureRatio;
    args.PointCount = m.PointsPerSpeedLine;
    args.LineValues = m.SpeedValues;
    args.FirstLine = 1, args.LastLine = 3;
    args.Title1 = "Small compressor map";
    args.Title2 = "second heading";
    args.Title3 = "third heading";
    args.XTitle = "Corrected Flow";
    args.YTitle = "Press Ratio";
    args.Right = 1000, args.Bottom = 800;
    args.SymbolKind = 101;
    args.LabelMode = LabelsAuto;
    args.GridMode = 2;
  }
};

long CountOf(const RecordingSurface& canvas, K kind) {
  return std::count_if(canvas.Calls().begin(), canvas.Calls().end(), [&](const auto& c) { return c.kind == kind; });
}

Texts TextsOf(const RecordingSurface& canvas) {
  Texts out;
  for (const auto& c : canvas.Calls())
    if (c.kind == K::TextOut) out.emplace_back(canvas.TextOf(c));
  return out;
}

bool Has(const Texts& texts, const std::string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); }

}  // namespace

// The whole diagram as a display list, against a list looked at and kept.
// CAMBREL_UPDATE_GOLDEN=1 writes the list anew.
TEST(Diagram, GoldenDisplayListOfASmallMap) {
  SmallMap map;
  TPlotState ps;
  ps.RecordPlotCommands = true;
  ps.PageStampDate = "2001-02-03";
  RecordingSurface canvas;
  Diagram(canvas, ps, *map.model, map.args);
  EXPECT_EQ(canvas.Size(), 0u);

  const std::string golden = std::string(CAMBREL_TEST_DATA) + "/drawing/small-map-diagram.txt";
  if (std::getenv("CAMBREL_UPDATE_GOLDEN")) {
    ASSERT_TRUE(WriteTextLines(golden, ps.PlotCommandList));
  }
  Texts expected;
  ASSERT_TRUE(ReadTextLines(golden, expected));
  ASSERT_EQ(ps.PlotCommandList.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(ps.PlotCommandList[i], expected[i]) << "line " << i + 1;

  // What the list must show, whatever it was regenerated from. The page is
  // A4 landscape in 0.01 mm: margins 0.11 x 29700 left, 0.4 x that right,
  // 0.1 x 21000 top and bottom, so the plot area runs 3267 .. 28393 and
  // 2100 .. 18900; but the three headings, played back 1.2 times as high as
  // they are drawn, take the top down to 2500, a gap below the third.
  const Texts& list = ps.PlotCommandList;
  auto hasLine = [&](const std::string& a, const std::string& b) {
    for (std::size_t i = 0; i + 1 < list.size(); ++i)
      if ((list[i] == "MT:" + a && list[i + 1] == "LT:" + b) || (list[i] == "MT:" + b && list[i + 1] == "LT:" + a))
        return true;
    return false;
  };
  EXPECT_TRUE(hasLine("3267;18900", "3267;2500"));    // y axis
  EXPECT_TRUE(hasLine("3267;18900", "28393;18900"));  // x axis
  EXPECT_TRUE(hasLine("3267;2500", "28393;2500"));    // top border
  EXPECT_TRUE(hasLine("28393;2500", "28393;18900"));  // right border
  // Three curves of four points: one marker shape per line (squares, then
  // triangles and diamonds as polygons of 4 and 5 corners), four of each.
  auto count = [&](const std::string& prefix, std::size_t fields) {
    return std::count_if(list.begin(), list.end(), [&](const std::string& l) {
      return l.starts_with(prefix) && static_cast<std::size_t>(std::count(l.begin(), l.end(), ';')) == fields - 1;
    });
  };
  EXPECT_EQ(count("RT:", 4), 4);
  EXPECT_EQ(count("PG:", 8), 4);
  EXPECT_EQ(count("PG:", 10), 4);
  // The line labels: each line's speed, blank-padded, along its line.
  Texts labels;
  for (const std::string& l : list)
    if (l.starts_with("TX:") && l.ends_with(" ")) labels.push_back(l.substr(l.rfind(';') + 1));
  EXPECT_EQ(labels, (Texts{" 0.5 ", " 0.75 ", " 1 "}));
  for (const char* title : {"Small compressor map", "Corrected Flow", "Press Ratio"})
    EXPECT_TRUE(std::any_of(list.begin(), list.end(), [&](const std::string& l) { return l.ends_with(title); }))
        << title;
}

TEST(Diagram, RangesAndPageAreWrittenBackAndThePenIsRestored) {
  SmallMap map;
  TPlotState ps;
  ps.RecordPlotCommands = true;
  RecordingSurface canvas;
  canvas.SetPenColor(0x123456);
  canvas.SetPenWidth(7);
  Diagram(canvas, ps, *map.model, map.args);
  EXPECT_EQ((std::vector<int>{map.args.Left, map.args.Top, map.args.Right, map.args.Bottom}),
            (std::vector<int>{0, 0, 29700, 21000}));
  EXPECT_DOUBLE_EQ(map.args.XMin, 4.0 - 0.0475);
  EXPECT_DOUBLE_EQ(map.args.XMax, 8.75 + 0.0475);
  EXPECT_DOUBLE_EQ(map.args.YMax, 1.6875 + 0.005);
  EXPECT_DOUBLE_EQ(ps.SymbolSize, 29700 / 1200.0);
  EXPECT_EQ(canvas.PenColor(), 0x123456u);
  EXPECT_EQ(canvas.PenWidth(), 7);

  // On a canvas: symbols in proportion to the surface's width.
  TPlotState screen;
  SmallMap again;
  RecordingSurface paint;
  paint.SetClipRect(0, 0, 600, 400);
  Diagram(paint, screen, *again.model, again.args);
  EXPECT_DOUBLE_EQ(screen.SymbolSize, 0.5);
  EXPECT_EQ(paint.PenWidth(), 1);
}

TEST(Diagram, FrameOnlyThenAnOverlayIntoTheSameScale) {
  SmallMap map;
  map.args.FirstLine = map.args.LastLine = 0;
  map.args.XMin = 4, map.args.XMax = 9, map.args.YMin = 1, map.args.YMax = 2;
  map.args.LabelMode = LabelsFirst;
  TPlotState ps;
  RecordingSurface frame;
  Diagram(frame, ps, *map.model, map.args);
  EXPECT_EQ(CountOf(frame, K::Polygon) + CountOf(frame, K::Rectangle) + CountOf(frame, K::Ellipse), 0);
  const Texts texts = TextsOf(frame);
  EXPECT_TRUE(Has(texts, "Small compressor map"));
  EXPECT_TRUE(Has(texts, "Corrected Flow"));
  EXPECT_FALSE(Has(texts, " 0.5 "));
  const TPlotScale scale = ps;

  // The overlay adds the lines and nothing else.
  map.args.FirstLine = 1, map.args.LastLine = 3;
  map.args.Overlay = true;
  map.args.XMin = map.args.XMax = 0;
  RecordingSurface overlay;
  Diagram(overlay, ps, *map.model, map.args);
  EXPECT_EQ(ps.ScaleX, scale.ScaleX);
  EXPECT_EQ(ps.LowestY, scale.LowestY);
  EXPECT_EQ(map.args.XMax, 0);
  EXPECT_EQ(TextsOf(overlay), (Texts{" 0.5 ", " 0.75 ", " 1 "}));
  EXPECT_EQ(CountOf(overlay, K::Rectangle), 4);  // line 1: squares
}

TEST(Diagram, PrintedCopyIsBlackAndKeepsTheNumbersOfTheScreen) {
  SmallMap map;
  map.args.LineColor = 0x0000FF;
  map.args.SymbolKind = 0;
  map.args.LabelMode = LabelsNone;
  map.args.GridMode = 0;
  TPlotState ps;
  RecordingSurface screen;
  Diagram(screen, ps, *map.model, map.args);
  const Texts screenColours = screen.Lines({K::PenColor});
  EXPECT_EQ(std::count(screenColours.begin(), screenColours.end(), "PenColor 255"), 1);
  const Texts numbers = TextsOf(screen);

  SmallMap printed;
  printed.args = map.args;
  printed.args.OnPrinter = true;
  printed.args.XMin = printed.args.XMax = printed.args.YMin = printed.args.YMax = 0;
  printed.args.Right = 10000, printed.args.Bottom = 7000;
  RecordingSurface printer;
  Diagram(printer, ps, *printed.model, printed.args);
  EXPECT_EQ(TextsOf(printer), numbers);
  const Texts colours = printer.Lines({K::PenColor});
  EXPECT_EQ(std::count(colours.begin(), colours.end(), "PenColor 255"), 0);
  EXPECT_EQ(ps.PenScale, 10);
}

// In a low, wide box the x title keeps inside the box and off the numbers.
TEST(Diagram, XTitleFitsALowWideBox) {
  for (const int height : {180, 250, 320}) {
    SCOPED_TRACE(height);
    SmallMap map;
    map.args.XTitle = "Speed";
    map.args.Right = 1600, map.args.Bottom = height;
    TPlotState ps;
    RecordingSurface canvas;
    Diagram(canvas, ps, *map.model, map.args);
    const auto title = std::find_if(canvas.Calls().begin(), canvas.Calls().end(),
                                    [&](const auto& c) { return c.kind == K::TextOut && canvas.TextOf(c) == "Speed"; });
    ASSERT_NE(title, canvas.Calls().end());
    TLogFont font;
    font.Height = ps.FontHeightLarge;
    const int cell = DefaultTextMeasurer().Measure(font, "Speed").cy;
    EXPECT_LE(title->v[1] + cell, height);
    double numbersBottom = 0;
    for (const TextBox& b : ps.XNumberBoxes) numbersBottom = std::max(numbersBottom, b.Bottom);
    EXPECT_GE(title->v[1], numbersBottom);
  }
}

// As a tight layout does, the plot makes room for the texts around it before
// it is drawn: the headings above its top, the y numbers and title left of
// its left edge, never on it; the headings are written smaller where that
// makes room, and a picture too low for three even so leaves out the last.
TEST(Diagram, ThePlotMakesRoomForItsTextsBeforeItIsDrawn) {
  struct Size {
    int width, height;
    bool third;  // the third heading is written
  };
  for (const Size size : {Size{1000, 800, true}, Size{240, 300, true}, Size{165, 215, true}, Size{560, 165, true},
                          Size{400, 118, true}, Size{400, 90, false}}) {
    SmallMap map;
    map.args.YTitle = "Spec. Work [J/(kg*K)]";
    map.args.Right = size.width, map.args.Bottom = size.height;
    TPlotState ps;
    RecordingSurface canvas;
    InkLog log;
    canvas.LogInk(&log);
    Diagram(canvas, ps, *map.model, map.args);
    const std::string at = std::to_string(size.width) + " x " + std::to_string(size.height);
    EXPECT_EQ(readable::UnreadableTexts(log, TextBox{0, 0, double(size.width), double(size.height)}),
              std::vector<std::string>{})
        << at;
    const double top = ps.Yorigin - ps.Ypixels;
    bool third = false, title = false;
    for (const LoggedText& t : log.Texts) {
      if (t.Kind == TextInk::Heading) {
        EXPECT_LE(t.Box.Bottom, top) << t.Text << " at " << at;
      }
      if (t.Kind == TextInk::YTitle) {
        EXPECT_LE(t.Box.Right, ps.Xorigin) << at;
        title = true;
      }
      third = third || t.Text == "third heading";
    }
    EXPECT_TRUE(title) << at;
    EXPECT_EQ(third, size.third) << at;
  }
}

// In the small pictures of the windows every text stays whole and apart: the
// headings stack, titles and numbers keep on the page, the corner where the
// axes meet holds no two numbers, labels find a free place or none.
TEST(Diagram, EveryTextWholeAndApartInSmallPictures) {
  struct Size {
    int width, height;
  };
  for (const Size size : {Size{1000, 800}, Size{320, 200}, Size{250, 290}, Size{600, 170}, Size{240, 300}, Size{165, 215},
                          Size{560, 165}, Size{400, 118}}) {
    SmallMap map;
    map.args.Title1 = "A compressor map with a title longer than a small picture is wide";
    map.args.YTitle = "Spec. Work [J/(kg*K)]";
    map.args.Right = size.width, map.args.Bottom = size.height;
    TPlotState ps;
    RecordingSurface canvas;
    InkLog log;
    canvas.LogInk(&log);
    Diagram(canvas, ps, *map.model, map.args);
    EXPECT_EQ(readable::UnreadableTexts(log, TextBox{0, 0, double(size.width), double(size.height)}),
              std::vector<std::string>{})
        << size.width << " x " << size.height;
    // Every heading and title is there, if shortened.
    for (const char* start : {"A compressor map", "second heading", "third heading", "Corrected Flow", "Spec. "})
      EXPECT_TRUE(std::any_of(log.Texts.begin(), log.Texts.end(),
                              [&](const LoggedText& t) { return t.Text.rfind(start, 0) == 0; }))
          << start << " at " << size.width << " x " << size.height;
  }
}
