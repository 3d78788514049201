// The readability check on known-bad pictures: each finding on a small ink
// log made by hand that shows it, and the same log mended.
#include "drawing/core/ReadablePicture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/core/MarkedText.h"
#include "drawing/core/RecordingSurface.h"

namespace cambrel {
namespace {

using Faults = std::vector<std::string>;

// Builds a log entry with only text, box and kind set. As a heading by default, a text belongs to
// no axis and no data line, so a case about boxes alone brings no finding about its kind, as None
// would.
LoggedText Text(std::string t, TextBox box, TextInk kind = TextInk::Heading) {
  LoggedText l;
  l.Text = std::move(t), l.Box = box, l.Kind = kind;
  return l;
}

TEST(ReadablePicture, FindsEveryKindOfFaultOfTextsAmongThemselves) {
  const TextBox picture{0, 0, 200, 100};
  // Sets the value but no data line, so these labels are judged by the number they read and not by
  // where they stand.
  auto label = [&](std::string t, TextBox box, double value) {
    LoggedText l = Text(std::move(t), box, TextInk::Label);
    l.LineValue = value;
    return l;
  };
  auto number = [&](std::string t, TextBox box, int axis) {
    LoggedText l = Text(std::move(t), box, TextInk::YNumber);
    l.Axis = axis;
    return l;
  };
  auto clipped = [&](std::string t, TextBox box, TextBox clip) {
    LoggedText l = Text(std::move(t), box);
    l.Clip = clip;
    return l;
  };
  struct Case {
    const char* what;
    std::vector<LoggedText> texts;
    int axes;
    // Compared whole and in order, so a case also fails on an extra fault. Texts are named without
    // their outer blanks.
    Faults faults;
  };
  // Boxes that only touch are apart: a ends at x = 30, where b begins. A text is at fault when cut
  // in part, not when wholly outside: "below" starts at the picture's bottom, y = 100, and
  // "hidden" at x = 60, past the clip's right edge of 50. The label 1.02 is 0.005 off a line whose
  // neighbours are 0.025 away, a fifth of the gap. Labels side by side need a blank between them
  // too: ending and starting at 30 runs together, 30 to 33 does not.
  const Case cases[] = {
      {"apart", {Text("a", {10, 10, 30, 20}), Text("b", {30, 10, 50, 20}), Text("c", {10, 20.5, 30, 30})}, 0, {}},
      {"over one another",
       {Text("a", {10, 10, 30, 20}), Text(" b ", {25, 15, 45, 25})},
       0,
       {"\"a\" and \"b\" overlap"}},
      {"blanks overlap nothing", {Text("a", {10, 10, 30, 20}), Text("  ", {10, 10, 30, 20})}, 0, {}},
      {"across the edge", {Text("cut", {190, 10, 210, 20}), Text("below", {10, 100, 40, 110})}, 0,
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
      {"a text of no kind", {Text("what", {10, 10, 30, 20}, TextInk::None)}, 0, {"\"what\" is a text of no kind"}},
      {"labels end to end", {label("0.925", {10, 10, 30, 20}, 0.925), label("1.018", {30, 10, 50, 20}, 1.018)}, 0,
       {"\"0.925\" and \"1.018\" run together"}},
      {"labels a blank apart, or one over the other",
       {label("0.925", {10, 10, 30, 20}, 0.925), label("1.018", {33, 10, 53, 20}, 1.018),
        label("1.111", {10, 20, 30, 30}, 1.111)}, 0, {}},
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
TEST(ReadablePicture, FindsTextsCrossedByLinesOnSymbolsAndAmongTheNumbers) {
  const TextBox picture{0, 0, 200, 100};
  auto numbered = [&](std::string t, TextBox box, TextInk kind, int axis) {
    LoggedText l = Text(std::move(t), box, kind);
    l.Axis = axis;
    return l;
  };
  const LoggedLine yAxis{LineInk::Axis, 40, 80, 40, 10}, xAxis{LineInk::Axis, 40, 80, 180, 80};
  // Two numbers on each axis keep the count check quiet, so what a case reports comes from its own
  // text. The y numbers end at x = 35 and the x numbers start at y = 82, which leaves a strip
  // before each axis line.
  const std::vector<LoggedText> numbers = {numbered("0", {28, 75, 35, 85}, TextInk::YNumber, 1),
                                           numbered("5", {28, 5, 35, 15}, TextInk::YNumber, 1),
                                           numbered("0", {37, 82, 43, 92}, TextInk::XNumber, 2),
                                           numbered("9", {177, 82, 183, 92}, TextInk::XNumber, 2)};
  struct Case {
    const char* what;
    LoggedText text;
    std::vector<LoggedLine> lines;
    std::vector<TextBox> symbols;
    Faults faults;
  };
  // The label from 36 to 39 across touches no number and no axis line, yet lies in the strip
  // between them and counts as among the numbers. The one from 75 to 85 down crosses the x axis at
  // y = 80 and reaches into the x numbers, hence two faults. A leader may touch a label's edge but
  // not enter it: (62, 24) is a corner of its box, (65, 25) the middle of the other. The marker
  // line at y = 20.5 is only half a unit inside a box that starts at 20.
  const Case cases[] = {
      {"a heading over a curve", Text("Head", {60, 20, 100, 30}, TextInk::Heading),
       {{LineInk::Curve, 50, 25, 120, 26}}, {}, {"\"Head\" is crossed by a curve line"}},
      {"a legend over the grid", Text("Legend", {60, 20, 100, 30}, TextInk::Legend),
       {{LineInk::Grid, 50, 25, 120, 25}}, {}, {}},
      {"a legend over a leader", Text("Legend", {60, 20, 100, 30}, TextInk::Legend),
       {{LineInk::Leader, 50, 25, 120, 25, 3}}, {}, {"\"Legend\" is crossed by a leader line"}},
      {"a line ending a unit inside the box is the pen's width", Text("Info", {60, 20, 100, 30}, TextInk::Info),
       {{LineInk::Marker, 50, 20.5, 120, 20.5}}, {}, {}},
      {"a y title over the frame", Text("Title", {44, 30, 54, 70}, TextInk::YTitle),
       {{LineInk::Frame, 50, 10, 50, 80}}, {}, {"\"Title\" is crossed by a frame line"}},
      {"an info text on a symbol", Text("Info", {60, 20, 100, 30}, TextInk::Info), {},
       {{95, 25, 105, 35}}, {"\"Info\" lies on a symbol"}},
      {"a label over curves", Text("0.5", {60, 20, 80, 30}, TextInk::Label),
       {{LineInk::Curve, 50, 25, 120, 25}, {LineInk::Marker, 70, 0, 70, 100}}, {},
       {"\"0.5\" is crossed by a curve line", "\"0.5\" is crossed by a marker line"}},
      {"a label over the grid", Text("0.5", {60, 20, 80, 30}, TextInk::Label), {{LineInk::Grid, 50, 25, 120, 25}},
       {}, {}},
      {"a label under a symbol", Text("0.5", {60, 20, 80, 30}, TextInk::Label), {}, {{75, 25, 85, 35}},
       {"\"0.5\" lies on a symbol"}},
      {"a label across the x axis", Text("0.5", {60, 75, 80, 85}, TextInk::Label), {}, {},
       {"\"0.5\" is crossed by an axis line", "\"0.5\" stands among the x numbers"}},
      {"a label left of the y axis", Text("1.2", {20, 40, 36, 50}, TextInk::Label), {}, {},
       {"\"1.2\" stands among the y numbers"}},
      {"a label between the numbers and the axis", Text("1", {36, 40, 39, 50}, TextInk::Label), {}, {},
       {"\"1\" stands among the y numbers"}},
      {"a label in the plot's corner", Text("0.4", {42, 70, 60, 78}, TextInk::Label), {}, {}, {}},
      {"a point's tiny label and the leader that ends at its corner", Text("2", {60, 20, 62, 24}, TextInk::Label),
       {{LineInk::Leader, 70, 30, 62, 24}}, {}, {}},
      {"a leader through a label to its far edge", Text("2", {60, 20, 70, 30}, TextInk::Label),
       {{LineInk::Leader, 80, 25, 60, 25}}, {}, {"\"2\" is crossed by a leader line"}},
      {"a leader that ends on another label", Text("3", {60, 20, 70, 30}, TextInk::Label),
       {{LineInk::Leader, 65, 50, 65, 25}}, {}, {"\"3\" is crossed by a leader line"}},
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
TEST(ReadablePicture, ATurnedLabelCoversOnlyItsCharacters) {
  RecordingSurface s;
  InkLog log;
  // Has to come before the drawing, as the checks below read the text that WriteString leaves in
  // the log.
  s.LogInk(&log);
  TPlotState ps;
  {
    const InkTexts label(s, TextInk::Label);
    // 45 degrees up to the right, its left end at (50, 50).
    WriteString(s, ps, TLogFont(), 12, 12, 50, 50, 1, 1, "0.95");
  }
  // Stops the test when nothing was logged, since log.Texts[0] would then be out of range.
  ASSERT_EQ(log.Texts.size(), 1u);
  const LoggedText& t = log.Texts[0];
  // In radians: 1.01 x pi / 4 is about 0.793, and the tolerance of 0.02 lets 44.3 to 46.6 degrees
  // pass, 45 included.
  EXPECT_NEAR(t.Angle, 1.01 * 3.14159265 / 4, 0.02);
  // A line through the upright box's lower right corner, clear of the text.
  log.Lines = {{LineInk::Axis, t.Box.Right - 3, t.Box.Bottom + 5, t.Box.Right + 5, t.Box.Bottom - 3}};
  EXPECT_EQ(readable::UnreadableTexts(log, {0, 0, 200, 200}), Faults{});
  // One through its middle.
  const double mx = (t.Box.Left + t.Box.Right) / 2, my = (t.Box.Top + t.Box.Bottom) / 2;
  // The text runs along the rising diagonal of its upright box, so a level line through the middle
  // has to meet its characters.
  log.Lines = {{LineInk::Axis, mx - 20, my, mx + 20, my}};
  EXPECT_EQ(readable::UnreadableTexts(log, {0, 0, 200, 200}), Faults{"\"0.95\" is crossed by an axis line"});
}

// Two speed lines across a plot, 0.8 at y = 20 and 0.9 at y = 40, from
// x = 20 to x = 120, each owed a label; a third line of the contour family
// at y = 30, which no line label is judged against.
InkLog TwoLines() {
  InkLog log;
  // Enters a line twice under one id: as a data line with its value, family and ends, and as the
  // curve stroke that shows where it runs. A label's DataLine refers to that id.
  auto line = [&](int id, double value, double y, LineFamily family) {
    LoggedDataLine d;
    d.Id = id, d.Family = family, d.Value = value, d.LabelDue = family == LineFamily::Diagram;
    d.Extend(20, y, 120, y);
    log.DataLines.push_back(d);
    log.Lines.push_back({LineInk::Curve, 20, y, 120, y, id});
  };
  line(1, 0.8, 20, LineFamily::Diagram);
  line(2, 0.9, 40, LineFamily::Diagram);
  // Has to stay last: two tests take its stroke out again with Lines.pop_back(), which leaves its
  // data line in the log.
  line(3, 0.85, 30, LineFamily::Contour);
  return log;
}

// Knows only the two values of TwoLines: a value other than 0.8 is written as "0.9". The exact
// comparison holds because the callers pass the same literal.
LoggedText LabelOf(int line, double value, TextBox box) {
  LoggedText t = Text(value == 0.8 ? "0.8" : "0.9", box, TextInk::Label);
  t.LineValue = value, t.DataLine = line;
  return t;
}

// Takes one log through three states: the label of 0.9 missing, missing with a reason in LeftOut,
// and present. With false as the last argument a reason is accepted; without it the label is
// required all the same.
TEST(ReadablePicture, FindsAnOwedLabelMissingUnlessTheInkLogSaysWhyInASmallPicture) {
  const TextBox picture{0, 0, 200, 100};
  InkLog log = TwoLines();
  log.Texts = {LabelOf(1, 0.8, {122, 15, 140, 25})};
  EXPECT_EQ(readable::UnreadableTexts(log, picture), Faults{"the line of 0.9 has no label"});
  EXPECT_EQ(readable::UnreadableTexts(log, picture, false),
            Faults{"the line of 0.9 has no label and the ink log gives no reason"});
  log.LeftOut.push_back({" 0.9 ", 2, "the plot has no room for it"});
  EXPECT_EQ(readable::UnreadableTexts(log, picture, false), Faults{});
  // At the sizes the windows show, no reason lets a label go.
  EXPECT_EQ(readable::UnreadableTexts(log, picture), Faults{"the line of 0.9 has no label"});
  log.Texts.push_back(LabelOf(2, 0.9, {122, 35, 140, 45}));
  // With the reason gone, only the new label can settle what the line is owed.
  log.LeftOut.clear();
  EXPECT_EQ(readable::UnreadableTexts(log, picture), Faults{});
}

TEST(ReadablePicture, FindsALabelNearerAnotherLineOrAwayFromItsOwn) {
  const TextBox picture{0, 0, 200, 100};
  struct Case {
    const char* what;
    TextBox box;  // of the label of 0.9
    Faults faults;
  };
  // The lines run at y = 20 and y = 40. The box from 31 to 39 is 1 from its own line and 11 from
  // the other; the one from 22 to 28 is 12 from its own and 2 from the other. From 25.5 to 34.5
  // both are 5.5 away, and the tie goes against the label. At 80 its own line is still the nearer,
  // but 40 away, four times the label's height.
  const Case cases[] = {
      {"at its line's end", {122, 35, 140, 45}, {}},
      {"beside it", {60, 31, 78, 39}, {}},
      {"beside the other line", {60, 22, 78, 28}, {"\"0.9\" stands nearer the line of 0.8 than its own line"}},
      {"halfway between", {60, 25.5, 78, 34.5}, {"\"0.9\" stands nearer the line of 0.8 than its own line"}},
      {"far below its line", {60, 80, 78, 90}, {"\"0.9\" stands away from the line of 0.9"}},
  };
  for (const Case& c : cases) {
    InkLog log = TwoLines();
    // At y = 30 it would run through the halfway box and add a crossing to the expected faults.
    log.Lines.pop_back();  // the contour's line is not in the way here
    // The label of 0.8 stands at its line's end in every case, so a fault can only come from the
    // label of 0.9.
    log.Texts = {LabelOf(1, 0.8, {122, 15, 140, 25}), LabelOf(2, 0.9, c.box)};
    EXPECT_EQ(readable::UnreadableTexts(log, picture), c.faults) << c.what;
  }
}

// A leader joins a label to its line: from the line to the label, over
// curves where it must, never across the plot's frame or an axis.
TEST(ReadablePicture, ALabelWithALeaderStandsAtItsLineWhereTheLeaderReachesIt) {
  const TextBox picture{0, 0, 200, 100};
  struct Case {
    const char* what;
    // Ends at (150, 75), the middle of the label's left edge; the last field is the data line it
    // belongs to.
    LoggedLine leader;
    std::vector<LoggedLine> more;
    Faults faults;
  };
  // The label of 0.9 far below its line, at 150..168 across, 70..80 down.
  const Case cases[] = {
      {"from its line's end", {LineInk::Leader, 120, 40, 150, 75, 2}, {}, {}},
      {"from another line", {LineInk::Leader, 120, 20, 150, 75, 2}, {},
       {"\"0.9\" has a leader that does not reach the line of 0.9"}},
      {"across a curve", {LineInk::Leader, 60, 40, 150, 75, 2}, {}, {}},
      {"across an axis", {LineInk::Leader, 120, 40, 150, 75, 2}, {{LineInk::Axis, 100, 60, 200, 60}},
       {"the leader of \"0.9\" crosses an axis line"}},
      {"of another label", {LineInk::Leader, 120, 40, 150, 75, 1}, {}, {"\"0.9\" stands away from the line of 0.9"}},
  };
  for (const Case& c : cases) {
    InkLog log = TwoLines();
    log.Lines.pop_back();
    // A curve of no data line down the lower middle.
    log.Lines.push_back({LineInk::Curve, 110, 50, 110, 100});
    log.Lines.insert(log.Lines.end(), c.more.begin(), c.more.end());
    log.Lines.push_back(c.leader);
    log.Texts = {LabelOf(1, 0.8, {122, 15, 140, 25}), LabelOf(2, 0.9, {150, 70, 168, 80})};
    EXPECT_EQ(readable::UnreadableTexts(log, picture), c.faults) << c.what;
  }
}

TEST(ReadablePicture, TheRuleOfALabelAtItsLine) {
  struct Case {
    double own, other, height, margin;
    bool at;
  };
  // The distance to its own line plus the margin must be less than the distance to the other: 2 +
  // 8 is not below 10, and equal distances fail, even 0 and 0. The label must also stand close in
  // terms of its height: at height 10, 29 passes and 31 does not, however far off the other line
  // is.
  for (const Case c : {Case{2, 10, 10, 0, true}, Case{2, 10, 10, 8, false}, Case{10, 10, 10, 0, false},
                       Case{29, 100, 10, 0, true}, Case{31, 100, 10, 0, false}, Case{0, 0, 10, 0, false}})
    EXPECT_EQ(readable::StandsAtItsLine(c.own, c.other, c.height, c.margin), c.at)
        << c.own << " " << c.other << " " << c.height << " " << c.margin;
}

}  // namespace
}  // namespace cambrel
