#include "drawing/core/InkLog.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ReadableTexts.h"
#include "drawing/core/Axes.h"
#include "drawing/core/GDIText.h"
#include "drawing/core/Lines.h"
#include "drawing/core/Symbols.h"
#include "drawing/core/MarkedText.h"
#include "drawing/core/RecordingSurface.h"
#include "model/MapModel.h"

using namespace cambrel;

namespace {

void ExpectBox(const TextBox& b, double left, double top, double right, double bottom) {
  EXPECT_DOUBLE_EQ(b.Left, left);
  EXPECT_DOUBLE_EQ(b.Top, top);
  EXPECT_DOUBLE_EQ(b.Right, right);
  EXPECT_DOUBLE_EQ(b.Bottom, bottom);
}

}  // namespace

TEST(InkLog, EachTextIsNotedWithTheBoxOfItsCharactersOnTheDevice) {
  // Every character 10 wide and 20 high.
  const FixedAdvanceMeasurer measurer(0.5);
  RecordingSurface s(measurer);
  TLogFont font;
  font.Height = 20;
  s.SetFont(font);
  s.TextOut(0, 0, "not logged");
  InkLog log;
  s.LogInk(&log);
  s.SetTransform(SurfaceTransform::ScaleAndMove(1, 1, 100, 50));
  s.TextOut(10, 20, " ab ");  // the blanks at either end are no ink
  font.Escapement = 900;      // reads upwards: the box grows up from the corner
  s.SetFont(font);
  s.TextOut(10, 200, "abc");
  s.SetClipRect(0, 0, 30, 30);
  s.TextOutF(5, 5, 0, 10, "abc");
  s.LogInk(nullptr);
  s.TextOut(0, 0, "not logged");

  ASSERT_EQ(log.Texts.size(), 3u);
  EXPECT_EQ(log.Texts[0].Text, " ab ");
  ExpectBox(log.Texts[0].Box, 120, 70, 140, 90);
  EXPECT_FALSE(log.Texts[0].AntiAliased);
  EXPECT_TRUE(log.Texts[0].Clip.IsEmpty());
  ExpectBox(log.Texts[1].Box, 110, 220, 130, 250);
  ExpectBox(log.Texts[2].Box, 105, 55, 120, 65);
  EXPECT_TRUE(log.Texts[2].AntiAliased);
  ExpectBox(log.Texts[2].Clip, 100, 50, 130, 80);
  EXPECT_FALSE(log.Texts[2].IsLineLabel());
  EXPECT_EQ(log.Axes, 0);
}

TEST(InkLog, TheRunsOfOneStringAreOneText) {
  RecordingSurface s;
  InkLog log;
  s.LogInk(&log);
  TPlotState ps;
  WriteString(s, ps, TLogFont(), 13, 20, 100, 100, 0, 0, "P#\xA7" "2#/P#\xA7" "1");
  WriteString(s, ps, TLogFont(), 13, 20, 100, 200, 0, 0, "second");
  {
    // A label's own scope holds the string routine's.
    const WholeText label(s, 1.025);
    WriteString(s, ps, TLogFont(), 13, 20, 100, 300, 0, 0, "1.025");
  }
  ASSERT_EQ(log.Texts.size(), 3u);
  EXPECT_EQ(log.Texts[0].Text, "P2/P1");
  EXPECT_EQ(log.Texts[1].Text, "second");
  EXPECT_EQ(log.Texts[2].Text, "1.025");
  EXPECT_DOUBLE_EQ(log.Texts[2].LineValue, 1.025);
  EXPECT_FALSE(log.Texts[0].IsLineLabel());
  // The index runs hang lower than the main runs: the text's box takes them in.
  const TextBox main = MarkedTextBox(s, ps, TLogFont(), 13, 20, 100, 100, 0, 0, "P");
  EXPECT_DOUBLE_EQ(log.Texts[0].Box.Top, main.Top);
  EXPECT_GT(log.Texts[0].Box.Bottom, main.Bottom);
  EXPECT_GT(log.Texts[0].Box.Right, main.Right);
}

TEST(InkLog, TheAntiAliasedLayerWritesOneTextWordByWord) {
  RecordingSurface s;
  InkLog log;
  s.LogInk(&log);
  TPlotState ps;
  GDIState gs;
  PictureSettings pictures;
  GDIGraphics g{&s, ps, gs, pictures};
  double h = 0, w = 0;
  GDIWriteString(g, 11, "Isentropic Efficiency Contours", 12, 10, 100, 0, 0, 0, h, w);
  ASSERT_EQ(log.Texts.size(), 1u);
  EXPECT_EQ(log.Texts[0].Text, "Isentropic Efficiency Contours");
  EXPECT_NEAR(log.Texts[0].Box.Right - log.Texts[0].Box.Left, w, 1e-9);
}

TEST(InkLog, TickNumbersBelongToTheirAxis) {
  RecordingSurface s;
  InkLog log;
  s.LogInk(&log);
  TPlotState ps;
  ps.PageWidth = 1000, ps.PageHeight = 700;
  ps.Xorigin = 100, ps.Xpixels = 400, ps.Yorigin = 600, ps.Ypixels = 500;
  YAxis(s, ps, TLogFont(), false, 0, 1000, 100, 600, 500, 0, 1, "Up");
  XAxis(s, ps, TLogFont(), false, 0, 700, 100, 400, 600, 0, 1, "Flow");
  EXPECT_EQ(log.Axes, 2);
  std::vector<std::string> x, y, other;
  for (const LoggedText& t : log.Texts) (t.Axis == 1 ? y : t.Axis == 2 ? x : other).push_back(t.Text);
  EXPECT_EQ(x, (std::vector<std::string>{"0", ".2", ".4", ".6", ".8", "1"}));
  EXPECT_EQ(y.size(), 6u);
  EXPECT_EQ(other, (std::vector<std::string>{"Up", "Flow"}));
}

TEST(InkLog, LinesAreNotedByKindAsTheyLieOnTheDeviceWithinTheClip) {
  RecordingSurface s;
  TPlotState ps;
  s.MoveTo(0, 0);
  s.LineTo(10, 10);  // before the log: not noted
  InkLog log;
  s.LogInk(&log);
  s.MoveTo(0, 0);
  s.LineTo(10, 0);  // a curve, by default
  {
    const InkLines axis(s, LineInk::Axis);
    const TPoint frame[] = {{0, 0}, {0, 20}, {30, 20}};
    s.Polyline(frame);
    {
      const InkLines grid(s, LineInk::Grid);  // the inner scope wins
      s.LineF(5, 0, 5, 20);
    }
    s.LineF(0, 5, 30, 5);
  }
  s.SetClipRect(0, 0, 20, 100);
  s.LineF(10, 50, 40, 50);  // cut at the clip
  s.LineF(30, 60, 40, 60);  // outside it
  s.ResetClip();
  s.SetTransform(SurfaceTransform::ScaleAndMove(2, 2, 100, 0));
  s.LineF(0, 0, 1, 1);  // on the device
  s.SetTransform({});
  // A dashed line is its whole segment, the circles in its gaps nothing.
  ps.DashLength = 4, ps.DashGap = 2;
  DashLine(s, ps, 4, 1, 2, 0, 70, 30, 70);
  const std::vector<std::string> expected = {"curve 0 0 10 0",  "axis 0 0 0 20",   "axis 0 20 30 20",
                                             "grid 5 0 5 20",   "axis 0 5 30 5",   "curve 10 50 20 50",
                                             "curve 100 0 102 2", "curve 0 70 30 70"};
  std::vector<std::string> noted;
  for (const LoggedLine& l : log.Lines) {
    char line[100];
    std::snprintf(line, sizeof line, "%s %g %g %g %g", InkName(l.Kind), l.X0, l.Y0, l.X1, l.Y1);
    noted.push_back(line);
  }
  EXPECT_EQ(noted, expected);
  EXPECT_TRUE(log.Symbols.empty());
}

TEST(InkLog, ASymbolIsItsBoxAMarkerItsLinesBesideAndAFilledBoxHidesWhatLiesBelow) {
  RecordingSurface s;
  InkLog log;
  s.LogInk(&log);
  TPlotState ps;
  DrawSymbol(s, ps, 0xFFFF, 3, 1, 50, 50);  // a diamond 6 from its centre
  {
    const InkSymbol marker(s, InkSymbol::Marker);
    s.MoveTo(0, 0);
    s.LineTo(4, 4);
    s.MoveTo(0, 4);
    s.LineTo(4, 0);
  }
  ASSERT_EQ(log.Symbols.size(), 2u);
  EXPECT_EQ(log.Symbols[0].Left, 44);
  EXPECT_EQ(log.Symbols[0].Bottom, 56);
  EXPECT_EQ(log.Symbols[1].Right, 4);
  ASSERT_EQ(log.Lines.size(), 2u);
  EXPECT_EQ(log.Lines[0].Kind, LineInk::Marker);
  // A curve through the symbol, then an opaque box over part of both: what
  // shows of them is what lies beside it.
  s.MoveTo(30, 50);
  s.LineTo(70, 50);
  s.SetBrushStyle(BrushStyle::Solid);
  {
    const InkLines frame(s, LineInk::Frame);
    s.Rectangle(40, 40, 60, 52);
  }
  const LoggedLine& left = log.Lines[2];
  EXPECT_EQ(left.X1, 40);
  EXPECT_EQ(log.Lines[3].X0, 60);
  EXPECT_EQ(log.Symbols[0].Top, 52);  // the diamond's lower part
  EXPECT_EQ(log.Lines.back().Kind, LineInk::Frame);
}

TEST(InkLog, ThePageKeepsWhatIsDrawnForItsLayoutWithoutALog) {
  RecordingSurface s;
  s.MoveTo(0, 0);
  s.LineTo(10, 0);
  EXPECT_TRUE(s.PageInk().Lines.empty());
  s.StartPageInk();
  s.MoveTo(0, 0);
  s.LineTo(10, 0);
  {
    const InkTexts heading(s, TextInk::Heading);
    s.TextOut(0, 0, "not kept");
  }
  ASSERT_EQ(s.PageInk().Lines.size(), 1u);
  EXPECT_TRUE(s.PageInk().Texts.empty());
  s.StartPageInk();
  EXPECT_TRUE(s.PageInk().Lines.empty());
}

TEST(ReadableTexts, FindsEveryKindOfFault) {
  const TextBox picture{0, 0, 200, 100};
  auto text = [](std::string t, TextBox box, TextInk kind = TextInk::Heading) {
    LoggedText l;
    l.Text = std::move(t), l.Box = box, l.Kind = kind;
    return l;
  };
  auto label = [&](std::string t, TextBox box, double value) {
    LoggedText l = text(std::move(t), box, TextInk::Label);
    l.LineValue = value;
    return l;
  };
  auto number = [&](std::string t, TextBox box, int axis) {
    LoggedText l = text(std::move(t), box, TextInk::YNumber);
    l.Axis = axis;
    return l;
  };
  auto clipped = [&](std::string t, TextBox box, TextBox clip) {
    LoggedText l = text(std::move(t), box);
    l.Clip = clip;
    return l;
  };
  struct Case {
    const char* what;
    std::vector<LoggedText> texts;
    int axes;
    std::vector<std::string> faults;
  };
  const Case cases[] = {
      {"apart", {text("a", {10, 10, 30, 20}), text("b", {30, 10, 50, 20}), text("c", {10, 20.5, 30, 30})}, 0, {}},
      {"over one another",
       {text("a", {10, 10, 30, 20}), text(" b ", {25, 15, 45, 25})},
       0,
       {"\"a\" and \"b\" overlap"}},
      {"blanks overlap nothing", {text("a", {10, 10, 30, 20}), text("  ", {10, 10, 30, 20})}, 0, {}},
      {"across the edge", {text("cut", {190, 10, 210, 20}), text("below", {10, 100, 40, 110})}, 0,
       {"\"cut\" crosses the edge of the picture"}},
      {"cut by the clip",
       {clipped("in", {10, 10, 20, 20}, {0, 0, 50, 50}), clipped("cut", {45, 10, 60, 20}, {0, 0, 50, 50}),
        clipped("hidden", {60, 10, 70, 20}, {0, 0, 50, 50})},
       0,
       {"\"cut\" is cut by the clip"}},
      {"axes", {number("0", {10, 90, 20, 100}, 1), number("1", {50, 90, 60, 100}, 1), number("0", {0, 80, 5, 90}, 2)},
       3, {"an axis shows 1 number", "an axis shows 0 numbers"}},
      {"labels that take the digits they need",
       {label("1", {10, 10, 20, 20}, 1.0), label(" 1.025 ", {30, 10, 50, 20}, 1.0249999761581421),
        label("1.05", {60, 10, 70, 20}, 1.05), label("speed = 0,9", {80, 10, 120, 20}, 0.9)}, 0, {}},
      {"a label that names a line in between", {label("1", {10, 10, 20, 20}, 1.0),
        label("1.02", {30, 10, 50, 20}, 1.0249999761581421), label("1.05", {60, 10, 70, 20}, 1.05)}, 0,
       {"\"1.02\" labels the line of 1.025000"}},
      {"a text of no kind", {text("what", {10, 10, 30, 20}, TextInk::None)}, 0, {"\"what\" is a text of no kind"}},
  };
  for (const Case& c : cases) {
    InkLog log;
    log.Texts = c.texts;
    log.Axes = c.axes;
    EXPECT_EQ(readable::UnreadableTexts(log, picture), c.faults) << c.what;
  }
}

// The texts of a small plot (frame from 40 to 180 across, 10 to 80 down)
// against what crosses them: every kind of text but a label against every
// line but the grid's and every symbol; a label against the frame and the
// axes and the band of an axis's numbers only.
TEST(ReadableTexts, TextsAgainstLinesSymbolsAndTheNumbersBands) {
  const TextBox picture{0, 0, 200, 100};
  auto text = [](std::string t, TextBox box, TextInk kind) {
    LoggedText l;
    l.Text = std::move(t), l.Box = box, l.Kind = kind;
    return l;
  };
  auto numbered = [&](std::string t, TextBox box, TextInk kind, int axis) {
    LoggedText l = text(std::move(t), box, kind);
    l.Axis = axis;
    return l;
  };
  const LoggedLine yAxis{LineInk::Axis, 40, 80, 40, 10}, xAxis{LineInk::Axis, 40, 80, 180, 80};
  const std::vector<LoggedText> numbers = {numbered("0", {28, 75, 35, 85}, TextInk::YNumber, 1),
                                           numbered("5", {28, 5, 35, 15}, TextInk::YNumber, 1),
                                           numbered("0", {37, 82, 43, 92}, TextInk::XNumber, 2),
                                           numbered("9", {177, 82, 183, 92}, TextInk::XNumber, 2)};
  struct Case {
    const char* what;
    LoggedText text;
    std::vector<LoggedLine> lines;
    std::vector<TextBox> symbols;
    std::vector<std::string> faults;
  };
  const Case cases[] = {
      {"a heading over a curve", text("Head", {60, 20, 100, 30}, TextInk::Heading),
       {{LineInk::Curve, 50, 25, 120, 26}}, {}, {"\"Head\" is crossed by a curve line"}},
      {"a legend over the grid", text("Legend", {60, 20, 100, 30}, TextInk::Legend),
       {{LineInk::Grid, 50, 25, 120, 25}}, {}, {}},
      {"a line ending a unit inside the box is the pen's width", text("Info", {60, 20, 100, 30}, TextInk::Info),
       {{LineInk::Marker, 50, 20.5, 120, 20.5}}, {}, {}},
      {"a y title over the frame", text("Title", {44, 30, 54, 70}, TextInk::YTitle),
       {{LineInk::Frame, 50, 10, 50, 80}}, {}, {"\"Title\" is crossed by a frame line"}},
      {"an info text on a symbol", text("Info", {60, 20, 100, 30}, TextInk::Info), {},
       {{95, 25, 105, 35}}, {"\"Info\" lies on a symbol"}},
      {"a label over curves", text("0.5", {60, 20, 80, 30}, TextInk::Label),
       {{LineInk::Curve, 50, 25, 120, 25}, {LineInk::Marker, 70, 0, 70, 100}}, {},
       {"\"0.5\" is crossed by a curve line", "\"0.5\" is crossed by a marker line"}},
      {"a label over the grid", text("0.5", {60, 20, 80, 30}, TextInk::Label), {{LineInk::Grid, 50, 25, 120, 25}},
       {}, {}},
      {"a label under a symbol", text("0.5", {60, 20, 80, 30}, TextInk::Label), {}, {{75, 25, 85, 35}},
       {"\"0.5\" lies on a symbol"}},
      {"a label across the x axis", text("0.5", {60, 75, 80, 85}, TextInk::Label), {}, {},
       {"\"0.5\" is crossed by an axis line", "\"0.5\" stands among the x numbers"}},
      {"a label left of the y axis", text("1.2", {20, 40, 36, 50}, TextInk::Label), {}, {},
       {"\"1.2\" stands among the y numbers"}},
      {"a label between the numbers and the axis", text("1", {36, 40, 39, 50}, TextInk::Label), {}, {},
       {"\"1\" stands among the y numbers"}},
      {"a label in the plot's corner", text("0.4", {42, 70, 60, 78}, TextInk::Label), {}, {}, {}},
  };
  for (const Case& c : cases) {
    InkLog log;
    log.Texts = numbers;
    log.Texts.push_back(c.text);
    log.Axes = 2;
    log.Lines = {yAxis, xAxis};
    log.Lines.insert(log.Lines.end(), c.lines.begin(), c.lines.end());
    log.Symbols = c.symbols;
    EXPECT_EQ(readable::UnreadableTexts(log, picture), c.faults) << c.what;
  }
}

// A label turned along a line is checked by the box of its characters, not
// by the upright box around it.
TEST(ReadableTexts, ATurnedLabelCoversOnlyItsCharacters) {
  RecordingSurface s;
  InkLog log;
  s.LogInk(&log);
  TPlotState ps;
  {
    const InkTexts label(s, TextInk::Label);
    // 45 degrees up to the right, its left end at (50, 50).
    WriteString(s, ps, TLogFont(), 12, 12, 50, 50, 1, 1, "0.95");
  }
  ASSERT_EQ(log.Texts.size(), 1u);
  const LoggedText& t = log.Texts[0];
  EXPECT_NEAR(t.Angle, 1.01 * 3.14159265 / 4, 0.02);
  // A line through the upright box's lower right corner, clear of the text.
  log.Lines = {{LineInk::Axis, t.Box.Right - 3, t.Box.Bottom + 5, t.Box.Right + 5, t.Box.Bottom - 3}};
  EXPECT_EQ(readable::UnreadableTexts(log, {0, 0, 200, 200}), std::vector<std::string>{});
  // One through its middle.
  const double mx = (t.Box.Left + t.Box.Right) / 2, my = (t.Box.Top + t.Box.Bottom) / 2;
  log.Lines = {{LineInk::Axis, mx - 20, my, mx + 20, my}};
  EXPECT_EQ(readable::UnreadableTexts(log, {0, 0, 200, 200}),
            std::vector<std::string>{"\"0.95\" is crossed by an axis line"});
}
