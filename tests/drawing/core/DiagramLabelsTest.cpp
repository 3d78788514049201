#include "drawing/core/DiagramLabels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "drawing/core/DiagramCurves.h"
#include "drawing/core/FreePlace.h"
#include "drawing/core/MarkedText.h"
#include "drawing/core/LabelEngine.h"
#include "drawing/core/ReadablePicture.h"
#include "drawing/core/RecordingSurface.h"

using namespace cambrel;

namespace {

using Texts = std::vector<std::string>;

// World 0..1 on both axes onto the plot area x 100..500, y 100..500; labels
// recorded, 10 units high.
TPlotState UnitScale() {
  TPlotState ps;
  ps.Xorigin = 100, ps.Xpixels = 400, ps.Yorigin = 500, ps.Ypixels = 400;
  ps.ScaleX = 400, ps.ScaleY = 400;
  ps.FontHeightSmall = 10;
  ps.RecordPlotCommands = true;
  return ps;
}

struct Fixture {
  std::unique_ptr<TMapMatrix> x = std::make_unique<TMapMatrix>(), y = std::make_unique<TMapMatrix>();
  DiagramArgs args;
  Fixture() {
    args.XValues = x.get();
    args.YValues = y.get();
  }
  void Line(int line, float value, std::initializer_list<std::pair<float, float>> points) {
    int k = 0;
    for (auto [px, py] : points) {
      ++k;
      (*x)[line][k] = px;
      (*y)[line][k] = py;
    }
    args.PointCount[line] = static_cast<std::uint8_t>(k);
    args.LineValues[line] = value;
  }
  // The labels of a picture of their own.
  Texts Labels(TPlotState& ps) {
    RecordingSurface canvas;
    ps.PlotCommandList.clear();
    ps.TextBoxes.clear();
    DrawLineLabels(canvas, ps, args);
    Texts out;
    for (const std::string& line : ps.PlotCommandList)
      if (line.rfind("TX:", 0) == 0) out.push_back(line.substr(3));
    return out;
  }
};

// The text of a recorded "x;y;angle;text".
std::string TextOf(const std::string& tx) {
  std::size_t p = 0;
  for (int i = 0; i < 3; ++i) p = tx.find(';', p) + 1;
  return tx.substr(p);
}

}  // namespace

TEST(DiagramLabels, TwelveLinesGetEverySecondLabelUnlessOneHasText) {
  Fixture f;
  for (int i = 1; i <= 12; ++i) f.Line(i, 0.25f * i, {{0.1f, 0.05f * i}, {0.5f, 0.05f * i}});
  f.args.FirstLine = 1, f.args.LastLine = 12;
  f.args.LabelMode = LabelsFirst;
  TPlotState ps = UnitScale();
  Texts texts;
  for (const std::string& tx : f.Labels(ps)) texts.push_back(TextOf(tx));
  EXPECT_EQ(texts, (Texts{" 0.25 ", " 0.75 ", " 1.25 ", " 1.75 ", " 2.25 ", " 2.75 "}));

  f.args.LineLabels[4] = "A";
  f.args.LineLabels[5] = " B ";
  texts.clear();
  for (const std::string& tx : f.Labels(ps)) texts.push_back(TextOf(tx));
  ASSERT_EQ(texts.size(), 12u);
  EXPECT_EQ(texts[3], " A ");
  EXPECT_EQ(texts[4], " B ");

  // Eleven lines or fewer: every line, texts as given.
  f.args.LastLine = 11;
  texts.clear();
  for (const std::string& tx : f.Labels(ps)) texts.push_back(TextOf(tx));
  ASSERT_EQ(texts.size(), 11u);
  EXPECT_EQ(texts[3], "A");
}

TEST(DiagramLabels, ValuesWithFourDigitsAndTheSystemSeparator) {
  Fixture f;
  f.Line(1, 0.123456f, {{0.5f, 0.5f}});
  f.args.FirstLine = f.args.LastLine = 1;
  f.args.LabelMode = LabelsLast;
  TPlotState ps = UnitScale();
  ps.DecimalSeparator = ',';
  // A single point without a symbol: written left of the point by a unit of
  // air, right-aligned, horizontal.
  EXPECT_EQ(f.Labels(ps), (Texts{"249;295;0; 0,1235 "}));
}

TEST(DiagramLabels, PlacesAlongTheLine) {
  Fixture f;
  // Rising to the right: points 1..5 at x 0.1 .. 0.5, y 0.1 .. 0.3.
  f.Line(1, 1, {{0.1f, 0.1f}, {0.2f, 0.15f}, {0.3f, 0.2f}, {0.4f, 0.25f}, {0.5f, 0.3f}});
  f.args.FirstLine = f.args.LastLine = 1;
  TPlotState ps = UnitScale();
  struct Case {
    std::uint16_t mode;
    const char* label;
  };
  // Mode 1: right-aligned beyond the first point (140, 460) by a unit of air
  // (the lines have no symbols), turned along the line, so the text ends
  // there.
  // Mode 2: from beyond the last point (300, 380) on, turned the same way.
  // Mode 4: centred below the middle of points 2 and 4. Any other mode: as
  // 1. (The recorded origin is the text's top-left corner.)
  for (const Case& c : {Case{LabelsFirst, "120;465;27; 1 "}, Case{LabelsLast, "299;375;27; 1 "},
                        Case{LabelsMiddle, "212;424;27; 1 "}, Case{7, "120;465;27; 1 "}}) {
    f.args.LabelMode = c.mode;
    EXPECT_EQ(f.Labels(ps), (Texts{c.label})) << c.mode;
  }
}

TEST(DiagramLabels, AWrittenLabelIsNotWrittenOverButTheLinesOtherEndTakesIt) {
  // Two lines that start at the same point and part slowly towards their
  // ends: at their start their labels meet, and a label there would stand
  // as near the other line as its own.
  Fixture f;
  f.Line(1, 1, {{0.1f, 0.1f}, {0.5f, 0.1f}});
  f.Line(2, 2, {{0.1f, 0.1f}, {0.5f, 0.15f}});
  f.args.FirstLine = 1, f.args.LastLine = 2;
  f.args.LabelMode = LabelsFirst;
  f.args.DrawCurves = true;
  f.args.StraightLines = true;
  {
    TPlotState ps = UnitScale();
    ps.RecordPlotCommands = false;
    ps.PageArea = {0, 0, 600, 600};
    RecordingSurface canvas;
    InkLog log;
    canvas.LogInk(&log);
    canvas.StartPageInk();
    {
      const PictureLabelScope labels(canvas);
      const auto model = NewMapModel();
      f.args.DataLines = DrawDiagramCurves(canvas, ps, *model, f.args);
      DrawLineLabels(canvas, ps, f.args);
    }
    std::vector<const LoggedText*> labels;
    for (const LoggedText& t : log.Texts)
      if (t.Kind == TextInk::Label) labels.push_back(&t);
    ASSERT_EQ(labels.size(), 2u);
    // Both from their last points (300, 460 and 440) on, where the lines
    // have parted.
    EXPECT_GT(labels[0]->Box.Left, 290);
    EXPECT_GT(labels[1]->Box.Left, 290);
    EXPECT_EQ(readable::UnreadableTexts(log, {0, 0, 600, 600}), std::vector<std::string>{});
  }
  f.args.DataLines = {};
  TPlotState ps = UnitScale();
  // A line of one point at the same place has two places only, left of the
  // point and right of it: it takes the left one first, and the other line's
  // label, which has more, another.
  f.Line(2, 2, {{0.1f, 0.1f}});
  f.args.LabelMode = LabelsLast;
  f.Line(1, 1, {{0.5f, 0.1f}, {0.1f, 0.1f}});
  const Texts one = f.Labels(ps);
  ASSERT_EQ(one.size(), 2u);
  EXPECT_EQ(TextOf(one[0]), " 2 ");
  EXPECT_LT(std::stoi(one[0]), 140);
  EXPECT_EQ(TextOf(one[1]), " 1 ");
  // (Over or under the end, its characters clear of the other's.)
  auto y = [](const std::string& tx) { return std::stoi(tx.substr(tx.find(';') + 1)); };
  EXPECT_GE(std::abs(y(one[1]) - y(one[0])), 5);
  // A label already in the picture (a contour's, say) keeps its place too.
  f.args.FirstLine = f.args.LastLine = 2;
  RecordingSurface canvas;
  ps.TextBoxes = {{0, 0, 1000, 1000}};
  ps.PlotCommandList.clear();
  DrawLineLabels(canvas, ps, f.args);
  EXPECT_TRUE(ps.PlotCommandList.empty() ||
              std::none_of(ps.PlotCommandList.begin(), ps.PlotCommandList.end(),
                           [](const std::string& l) { return l.rfind("TX:", 0) == 0; }));
}

TEST(DiagramLabels, AutomaticModeLabelsWhereTheLinesLieCloser) {
  Fixture f;
  // Fanning out towards their last points.
  f.Line(1, 1, {{0.1f, 0.1f}, {0.9f, 0.1f}});
  f.Line(2, 2, {{0.1f, 0.2f}, {0.9f, 0.5f}});
  f.Line(3, 3, {});
  f.Line(4, 4, {{0.1f, 0.3f}, {0.9f, 0.9f}});
  f.args.FirstLine = 1, f.args.LastLine = 4;
  TPlotState ps = UnitScale();
  EXPECT_EQ(AutomaticLabelMode(ps, f.args), LabelsFirst);
  // Closing in: the last points.
  f.Line(4, 4, {{0.1f, 0.9f}, {0.9f, 0.6f}});
  EXPECT_EQ(AutomaticLabelMode(ps, f.args), LabelsLast);
  // A shorter neighbour is compared at its own last point.
  f.Line(4, 4, {{0.1f, 0.3f}, {0.5f, 0.5f}, {0.9f, 0.9f}});
  EXPECT_EQ(AutomaticLabelMode(ps, f.args), LabelsFirst);
}

TEST(DiagramLabels, NothingForInvisibleSegmentsOrModeZero) {
  Fixture f;
  f.Line(1, 1, {{1.5f, 0.1f}, {1.6f, 0.2f}});
  f.Line(2, 2, {{0.5f, 0.1f}, {0.6f, 0.2f}});
  f.args.FirstLine = 1, f.args.LastLine = 2;
  f.args.LabelMode = LabelsFirst;
  TPlotState ps = UnitScale();
  EXPECT_EQ(f.Labels(ps).size(), 1u);
  f.args.LabelMode = LabelsNone;
  EXPECT_TRUE(f.Labels(ps).empty());
}

// Kept back while a picture is drawn, the labels go over all it drew: one
// whose place a symbol takes afterwards goes to its line's other end.
TEST(DiagramLabels, OnTopOfThePictureTheyKeepOffWhatWasDrawnAfterTheirLines) {
  Fixture f;
  f.Line(1, 1, {{0.1f, 0.5f}, {0.5f, 0.5f}});
  f.args.FirstLine = f.args.LastLine = 1;
  f.args.LabelMode = LabelsFirst;
  TPlotState ps = UnitScale();
  ps.RecordPlotCommands = false;
  ps.PageArea = {0, 0, 600, 600};
  ps.FontHeightSmallest = 8;
  RecordingSurface canvas;
  canvas.StartPageInk();
  auto labelX = [&] {
    for (const auto& c : canvas.Calls())
      if (c.kind == RecordingSurface::Kind::TextOut) return c.v[0];
    return -1;
  };
  {
    const PictureLabelScope labels(canvas);
    DrawLineLabels(canvas, ps, f.args);
    EXPECT_EQ(labelX(), -1);  // not yet
    // A symbol drawn after the line, where its first point's label goes.
    const InkSymbol symbol(canvas);
    canvas.Rectangle(110, 290, 135, 310);
  }
  EXPECT_GT(labelX(), 300);  // beyond the last point (300, 300)
}

TEST(PointLabels, RightOfThePointElseLeftOfIt) {
  struct Case {
    const char* what;
    TextBox taken;  // a text already written
    double x, y;    // the point
    bool right;     // the label's right of the point
  };
  const Case cases[] = {{"right", {}, 300, 300, true},
                        {"left where the right is taken", {310, 280, 400, 320}, 300, 300, false},
                        {"left at the plot's right edge", {}, 495, 300, false}};
  for (const Case& c : cases) {
    TPlotState ps = UnitScale();
    ps.RecordPlotCommands = false;
    ps.PageArea = {0, 0, 600, 600};
    ps.FontHeightSmallest = 8;
    if (!c.taken.IsEmpty()) ps.TextBoxes.push_back(c.taken);
    RecordingSurface canvas;
    ASSERT_TRUE(WritePointLabel(canvas, ps, TLogFont(), 10, c.x, c.y, 5, "Take-off")) << c.what;
    const TextBox& written = ps.TextBoxes.back();
    EXPECT_EQ(written.Left > c.x, c.right) << c.what;
    EXPECT_TRUE(Holds(LabelFrame(canvas, ps), written)) << c.what;
  }
}
