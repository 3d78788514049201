/*
 * Checks the log of texts a surface keeps while a TextLog is attached, and the check for readable
 * pictures that works on such a log. Each entry holds a text with its device box and clip, and
 * where they apply its axis or the value of the line it labels. Texts written in several runs must
 * arrive as one entry, whichever layer writes them. The last test fills logs by hand, without
 * drawing, to reach each fault.
 */
#include "drawing/core/TextLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReadableTexts.h"
#include "drawing/core/Axes.h"
#include "drawing/core/GDIText.h"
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

TEST(TextLog, EachTextIsNotedWithTheBoxOfItsCharactersOnTheDevice) {
  // Every character 10 wide and 20 high.
  const FixedAdvanceMeasurer measurer(0.5);
  RecordingSurface s(measurer);
  TLogFont font;
  font.Height = 20;
  s.SetFont(font);
  s.TextOut(0, 0, "not logged");
  TextLog log;
  s.LogTexts(&log);
  // Set after the log is attached, so the boxes below show that entries are noted in device
  // coordinates, moved by (100, 50).
  s.SetTransform(SurfaceTransform::ScaleAndMove(1, 1, 100, 50));
  s.TextOut(10, 20, " ab ");  // the blanks at either end are no ink
  font.Escapement = 900;      // reads upwards: the box grows up from the corner
  s.SetFont(font);
  s.TextOut(10, 200, "abc");
  s.SetClipRect(0, 0, 30, 30);
  s.TextOutF(5, 5, 0, 10, "abc");
  s.LogTexts(nullptr);
  s.TextOut(0, 0, "not logged");

  ASSERT_EQ(log.Texts.size(), 3u);
  EXPECT_EQ(log.Texts[0].Text, " ab ");
  // The text starts at 10 + 100 = 110. The leading blank takes 10, so the ink runs from 120 to
  // 140, though the entry's text keeps its blanks.
  ExpectBox(log.Texts[0].Box, 120, 70, 140, 90);
  EXPECT_FALSE(log.Texts[0].AntiAliased);
  // An empty clip stands for no clipping, as no clip rectangle was set yet.
  EXPECT_TRUE(log.Texts[0].Clip.IsEmpty());
  // Turned by 90 degrees, the three characters take 30 upwards from y 250 to 220, and their height
  // of 20 runs to the right from x 110.
  ExpectBox(log.Texts[1].Box, 110, 220, 130, 250);
  // At size 10 each character is 5 wide, so three take 15.
  ExpectBox(log.Texts[2].Box, 105, 55, 120, 65);
  EXPECT_TRUE(log.Texts[2].AntiAliased);
  // The clip is moved to the device like the boxes, so the two can be compared directly.
  ExpectBox(log.Texts[2].Clip, 100, 50, 130, 80);
  EXPECT_FALSE(log.Texts[2].IsLineLabel());
  EXPECT_EQ(log.Axes, 0);
}

TEST(TextLog, TheRunsOfOneStringAreOneText) {
  RecordingSurface s;
  TextLog log;
  s.LogTexts(&log);
  TPlotState ps;
  // The literals are split after \xA7 because a hex escape would take the following digit as part
  // of itself. The marks steer the index runs and do not reach the logged text.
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
  // The value comes from the outer scope, although the inner routine wrote the text.
  EXPECT_DOUBLE_EQ(log.Texts[2].LineValue, 1.025);
  EXPECT_FALSE(log.Texts[0].IsLineLabel());
  // The index runs hang lower than the main runs: the text's box takes them in.
  const TextBox main = MarkedTextBox(s, ps, TLogFont(), 13, 20, 100, 100, 0, 0, "P");
  // The same P alone, at the same place, gives the box to compare with: equal at the top, but
  // exceeded below and to the right.
  EXPECT_DOUBLE_EQ(log.Texts[0].Box.Top, main.Top);
  EXPECT_GT(log.Texts[0].Box.Bottom, main.Bottom);
  EXPECT_GT(log.Texts[0].Box.Right, main.Right);
}

TEST(TextLog, TheAntiAliasedLayerWritesOneTextWordByWord) {
  RecordingSurface s;
  TextLog log;
  s.LogTexts(&log);
  TPlotState ps;
  GDIState gs;
  PictureSettings pictures;
  GDIGraphics g{&s, ps, gs, pictures};
  double h = 0, w = 0;
  GDIWriteString(g, 11, "Isentropic Efficiency Contours", 12, 10, 100, 0, 0, 0, h, w);
  ASSERT_EQ(log.Texts.size(), 1u);
  EXPECT_EQ(log.Texts[0].Text, "Isentropic Efficiency Contours");
  // The joined box spans the gaps between the words too, so it is as wide as the width the routine
  // hands back in w.
  EXPECT_NEAR(log.Texts[0].Box.Right - log.Texts[0].Box.Left, w, 1e-9);
}

TEST(TextLog, TickNumbersBelongToTheirAxis) {
  RecordingSurface s;
  TextLog log;
  s.LogTexts(&log);
  TPlotState ps;
  ps.PageWidth = 1000, ps.PageHeight = 700;
  ps.Xorigin = 100, ps.Xpixels = 400, ps.Yorigin = 600, ps.Ypixels = 500;
  // The y axis is drawn first and so becomes axis 1; the x axis becomes axis 2.
  YAxis(s, ps, TLogFont(), false, 0, 1000, 100, 600, 500, 0, 1, "Up");
  XAxis(s, ps, TLogFont(), false, 0, 700, 100, 400, 600, 0, 1, "Flow");
  EXPECT_EQ(log.Axes, 2);
  std::vector<std::string> x, y, other;
  // Sorts the texts by axis number; what belongs to neither axis, here the titles, lands in other.
  for (const LoggedText& t : log.Texts) (t.Axis == 1 ? y : t.Axis == 2 ? x : other).push_back(t.Text);
  EXPECT_EQ(x, (std::vector<std::string>{"0", ".2", ".4", ".6", ".8", "1"}));
  EXPECT_EQ(y.size(), 6u);
  EXPECT_EQ(other, (std::vector<std::string>{"Up", "Flow"}));
}

TEST(ReadableTexts, FindsEveryKindOfFault) {
  const TextBox picture{0, 0, 200, 100};
  // The helpers below start from this one and set a single field more, so each case shows only
  // what matters to it.
  auto text = [](std::string t, TextBox box) {
    LoggedText l;
    l.Text = std::move(t), l.Box = box;
    return l;
  };
  auto label = [&](std::string t, TextBox box, double value) {
    LoggedText l = text(std::move(t), box);
    l.LineValue = value;
    return l;
  };
  auto number = [&](std::string t, TextBox box, int axis) {
    LoggedText l = text(std::move(t), box);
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
  // Several entries sit right at a limit and are no fault. Boxes that merely touch, as at x 30, do
  // not overlap. A text wholly outside the picture or its clip is not cut, only one that straddles
  // the edge. With three axes counted, axis 2 has one number and axis 3 none, which makes two
  // faults. The value 1.0249999761581421 is 1.025 stored as a float: the label 1.025 fits it, but
  // 1.02 does not.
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
  };
  for (const Case& c : cases) {
    TextLog log;
    log.Texts = c.texts;
    log.Axes = c.axes;
    // The whole list is compared, so an extra fault, a missing one or another order fails the
    // case.
    EXPECT_EQ(readable::UnreadableTexts(log, picture), c.faults) << c.what;
  }
}
