#include "drawing/core/InkLog.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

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

namespace {

// What a box covers, asked of every line: the pieces of each line outside
// it, in the order drawn.
std::vector<LoggedLine> UncoveredPieces(const std::vector<LoggedLine>& lines, const TextBox& box) {
  std::vector<LoggedLine> shown;
  for (const LoggedLine& l : lines) {
    double t0 = 0, t1 = 1;
    if (!SegmentCrossesBox(box, l.X0, l.Y0, l.X1, l.Y1, &t0, &t1)) {
      shown.push_back(l);
      continue;
    }
    const double dx = l.X1 - l.X0, dy = l.Y1 - l.Y0;
    if (t0 > 0) shown.push_back({l.Kind, l.X0, l.Y0, l.X0 + t0 * dx, l.Y0 + t0 * dy, l.DataLine});
    if (t1 < 1) shown.push_back({l.Kind, l.X0 + t1 * dx, l.Y0 + t1 * dy, l.X1, l.Y1, l.DataLine});
  }
  return shown;
}

// The same lines, in the same order.
void ExpectSameLines(const std::vector<LoggedLine>& got, const std::vector<LoggedLine>& expected) {
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k) {
    EXPECT_EQ(got[k].DataLine, expected[k].DataLine);
    EXPECT_DOUBLE_EQ(got[k].X0, expected[k].X0);
    EXPECT_DOUBLE_EQ(got[k].Y0, expected[k].Y0);
    EXPECT_DOUBLE_EQ(got[k].X1, expected[k].X1);
    EXPECT_DOUBLE_EQ(got[k].Y1, expected[k].Y1);
  }
}

}  // namespace

TEST(InkLog, AFilledBoxLeavesOfEachLineThePiecesBesideItInTheOrderDrawn) {
  // Random lines on a small grid of whole units, so that many end on, run
  // along or touch a box's edges; random boxes laid over them one by one.
  std::mt19937 random(20261214);
  std::uniform_int_distribution<int> unit(0, 40);
  for (int round = 0; round < 200; ++round) {
    InkLog log;
    for (int k = 0; k < 30; ++k)
      log.Lines.push_back({LineInk::Curve, static_cast<double>(unit(random)), static_cast<double>(unit(random)),
                           static_cast<double>(unit(random)), static_cast<double>(unit(random)), k + 1});
    std::vector<LoggedLine> expected = log.Lines;
    for (int b = 0; b < 3; ++b) {
      const int x = unit(random), y = unit(random);
      const TextBox box{static_cast<double>(x), static_cast<double>(y), static_cast<double>(x + unit(random) / 4),
                        static_cast<double>(y + unit(random) / 4)};
      expected = UncoveredPieces(expected, box);
      log.NoteCover(box);
      SCOPED_TRACE(testing::Message() << "round " << round << " box " << b);
      ExpectSameLines(log.Lines, expected);
      if (HasFatalFailure()) return;
    }
  }
}

TEST(InkLog, BoxesWorkedOutLaterHideWhatTheyWouldHaveHiddenAtOnce) {
  // Lines and symbols noted between random boxes: a log that works its
  // boxes out when it is read holds what one that works each out as it is
  // drawn holds, read after any box.
  std::mt19937 random(20261215);
  std::uniform_int_distribution<int> unit(0, 40);
  auto at = [&] { return static_cast<double>(unit(random)); };
  for (int round = 0; round < 200; ++round) {
    InkLog now, later;
    for (int step = 0; step < 12; ++step) {
      switch (unit(random) % 3) {
        case 0: {
          const LoggedLine l{LineInk::Curve, at(), at(), at(), at(), step + 1};
          now.Lines.push_back(l), later.Lines.push_back(l);
          break;
        }
        case 1: {
          const double x = at(), y = at();
          const TextBox s{x, y, x + unit(random) / 8, y + unit(random) / 8};
          now.Symbols.push_back(s), later.Symbols.push_back(s);
          break;
        }
        default: {
          const double x = at(), y = at();
          const TextBox box{x, y, x + unit(random) / 4, y + unit(random) / 4};
          now.NoteCover(box), later.NoteCoverLater(box);
        }
      }
      // (Read now and then, as a picture's further diagram reads it.)
      if (unit(random) % 5 != 0) continue;
      later.ApplyCovers();
      SCOPED_TRACE(testing::Message() << "round " << round << " step " << step);
      ExpectSameLines(later.Lines, now.Lines);
      if (HasFatalFailure()) return;
      ASSERT_EQ(later.Symbols.size(), now.Symbols.size());
      for (std::size_t k = 0; k < now.Symbols.size(); ++k) {
        EXPECT_EQ(later.Symbols[k].Left, now.Symbols[k].Left);
        EXPECT_EQ(later.Symbols[k].Top, now.Symbols[k].Top);
        EXPECT_EQ(later.Symbols[k].Right, now.Symbols[k].Right);
        EXPECT_EQ(later.Symbols[k].Bottom, now.Symbols[k].Bottom);
      }
    }
  }
}

// A symbol's box is the box of its figure's edges, whether the edges are
// noted too (a marker) or not: ellipses, rectangles, polygons and
// polylines, under a transform that scales and moves, with and without a
// clip.
TEST(InkLog, ASymbolsBoxIsTheBoxOfItsEdgesWhetherTheyAreNotedOrNot) {
  std::mt19937 random(5);
  std::uniform_int_distribution<int> at(-40, 140), shape(0, 3), count(1, 6), coin(0, 1);
  std::uniform_real_distribution<double> scale(0.3, 3), shift(-50, 50);
  for (int k = 0; k < 2000; ++k) {
    const int figure = shape(random);
    std::vector<TPoint> points(static_cast<std::size_t>(count(random)));
    for (TPoint& p : points) p = {at(random), at(random)};
    const SurfaceTransform t{scale(random), 0, 0, coin(random) ? scale(random) : -scale(random), shift(random),
                             shift(random)};
    const bool clipped = coin(random) == 1;
    auto boxOf = [&](InkSymbol::Kind kind) {
      RecordingSurface s;
      InkLog log;
      s.LogInk(&log);
      s.SetTransform(t);
      if (clipped) s.SetClipRect(0, 0, 100, 100);
      {
        const InkSymbol symbol(s, kind);
        const TPoint a = points.front(), b = points.back();
        if (figure == 0) s.Ellipse(a.x, a.y, b.x + 3, b.y + 5);
        if (figure == 1) s.Rectangle(a.x, a.y, b.x + 3, b.y + 5);
        if (figure == 2) s.Polygon(points);
        if (figure == 3) s.Polyline(points);
      }
      return log.Symbols.empty() ? TextBox{} : log.Symbols.front();
    };
    const TextBox alone = boxOf(InkSymbol::Symbol), marked = boxOf(InkSymbol::Marker);
    ASSERT_EQ(alone.IsEmpty(), marked.IsEmpty()) << k;
    if (alone.IsEmpty()) continue;
    // (To the last bit: the same points on the device, the same extremes.)
    EXPECT_EQ(alone.Left, marked.Left) << k;
    EXPECT_EQ(alone.Top, marked.Top) << k;
    EXPECT_EQ(alone.Right, marked.Right) << k;
    EXPECT_EQ(alone.Bottom, marked.Bottom) << k;
  }
}
