/*
 * Checks texts whose markup switches fonts inside a line: splitting into runs, placing them by
 * anchor code and direction, and measuring the room they cover. WriteString takes a text through
 * all these steps. On a canvas it writes the runs one after another, each starting where the
 * measured width of the previous one ends; while recording it writes the whole text, markup
 * included, as one command. The expected positions depend on a measurer with fixed advances, so
 * they can be worked out by hand.
 */
#include "drawing/core/MarkedText.h"

#include <gtest/gtest.h>

#include <cmath>

#include "drawing/core/RecordingSurface.h"

using namespace cambrel;

namespace {

using Texts = std::vector<std::string>;
using K = RecordingSurface::Kind;

// "§" in Windows-1252.
#define IDX "\xA7"

// Lists the runs as "face:text". Runs are numbered from 1, so the loop includes NumRuns and does
// not look at entry 0.
Texts RunsOf(std::string_view text) {
  TextRuns runs;
  WriteRuns(text, runs);
  Texts out;
  for (int i = 1; i <= runs.NumRuns; ++i)
    out.push_back(std::string(RunFaceName(runs.Runs[i].Face)) + ":" + runs.Runs[i].Text);
  return out;
}

// Characters half an em wide, so positions are easy to follow.
const FixedAdvanceMeasurer HalfEm(0.5);

// Holds everything one write needs, so each instance starts with an empty command list, canvas and
// error list. The canvas measures with HalfEm: at height 20 a character advances 10 units.
struct Writer {
  TPlotState ps;
  RecordingSurface canvas{HalfEm};
  TLogFont logFont;

  // The code picks the anchor, (x, y) is the anchor point and (dx, dy) the writing direction. A
  // positive dy points up the screen, and (0, 0) means level text.
  void Write(int code, double height, double x, double y, double dx, double dy, std::string_view text) {
    WriteString(canvas, ps, logFont, code, height, x, y, dx, dy, text);
  }
  Texts TextsDrawn() const { return canvas.Lines({K::TextOut}); }
  Texts FontsAndTexts() const { return canvas.Lines({K::Font, K::TextOut}); }
};

}  // namespace

// A '#' ends the current run, and the character straight after it picks the face: '$' for Symbol,
// the section sign for ArialIndex, anything else for Arial. Without a preceding '#' those two
// characters are ordinary text. Runs that would be empty are dropped, so "a#$#b" gives two Arial
// runs and no Symbol run between them.
TEST(MarkedText, SplitIntoRuns) {
  struct Case {
    const char* text;
    Texts runs;
  };
  for (const Case& c : {
           Case{"Flow #" IDX "ref# [kg/s]", {"Arial:Flow ", "ArialIndex:ref", "Arial: [kg/s]"}},
           Case{"Work Coefficient #$Y", {"Arial:Work Coefficient ", "Symbol:Y"}},
           Case{"A#" IDX "1#B", {"Arial:A", "ArialIndex:1", "Arial:B"}},
           Case{"#$F##" IDX "2#", {"Symbol:F", "ArialIndex:2"}},
           Case{"no markup $Y " IDX "x", {"Arial:no markup $Y " IDX "x"}},
           Case{"a##b", {"Arial:a", "Arial:b"}},
           Case{"a#$#b", {"Arial:a", "Arial:b"}},
           Case{"trailing#", {"Arial:trailing"}},
       })
    EXPECT_EQ(RunsOf(c.text), c.runs) << c.text;
}

// The empty runs between neighbouring '#' are not counted, so the 70 digits would need 70 runs.
// Run 59 holds the digit of i = 58. Run 60 starts with the 9 of i = 59 and takes the remaining ten
// digits with their '#' removed, so no text is lost at the limit.
TEST(MarkedText, RunsBeyondTheLimitJoinTheLast) {
  std::string text;
  for (int i = 0; i < 70; ++i) text += '#' + std::to_string(i % 10) + '#';
  TextRuns runs;
  WriteRuns(text, runs);
  ASSERT_EQ(runs.NumRuns, 60);
  EXPECT_EQ(runs.Runs[59].Text, "8");
  EXPECT_EQ(runs.Runs[60].Text, "90123456789");
}

TEST(MarkedText, StripMarkup) {
  EXPECT_EQ(StripMarkup("Flow #" IDX "ref# [kg/s] #$Y#"), "Flow ref [kg/s] Y");
}

// Each run selects its font and then puts the previous one back, which explains the height 16
// entry after each TextOut. The Symbol run starts at 100 + 17 x 10 = 270.
TEST(MarkedText, SymbolRunFollowsTheArialRun) {
  Writer w;
  w.Write(13, 20, 100, 50, 0, 0, "Work Coefficient #$Y");
  // 17 characters of 10 units.
  EXPECT_EQ(w.FontsAndTexts(), (Texts{"Font Arial 20 0 400",
                                      "TextOut 100,50 \"Work Coefficient \"", "Font Arial 16 0 400",
                                      "Font Symbol 20 0 400", "TextOut 270,50 \"Y\"", "Font Arial 16 0 400"}));
  EXPECT_EQ(w.canvas.PenPos().x, 100);  // the pen ends at the anchor point
  EXPECT_EQ(w.canvas.CurrentBrushStyle(), BrushStyle::Clear);
  EXPECT_EQ(w.canvas.Font(), w.logFont);
}

TEST(MarkedText, IndexIsSmallerAndLowered) {
  Writer w;
  w.Write(13, 20, 100, 100, 0, 0, "A#" IDX "1#B");
  // Index height 15, lowered by 7; "A" is 10 wide, "1" 7.5 -> 8.
  EXPECT_EQ(w.TextsDrawn(), (Texts{"TextOut 100,100 \"A\"", "TextOut 110,107 \"1\"", "TextOut 118,100 \"B\""}));
  // Entry 0 is the font of "A", entry 1 the restored font, entry 2 the index.
  EXPECT_EQ(w.canvas.Lines({K::Font})[2], "Font Arial 15 0 400");

  // An index that opens the text keeps the full height and the base line.
  Writer first;
  first.Write(13, 20, 100, 100, 0, 0, "#" IDX "1#A");
  EXPECT_EQ(first.TextsDrawn(), (Texts{"TextOut 100,100 \"1\"", "TextOut 110,100 \"A\""}));
  EXPECT_EQ(first.canvas.Lines({K::Font})[0], "Font Arial 20 0 400");
}

// Turned text is written in one piece, without splitting into runs. The direction slopes by 30 /
// 1.01 = 29.70 degrees, and the font is expected at 300 tenths of a degree, so the writer's angle
// includes a factor of 1.01.
TEST(MarkedText, TurnedTextShowsItsMarkup) {
  Writer w;
  w.Write(11, 20, 100, 100, 1, std::tan(30.0 / 1.01 * 3.14159265358979 / 180), "A#" IDX "1#B");
  const Texts texts = w.TextsDrawn();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_NE(texts[0].find("\"A#" IDX "1#B\""), std::string::npos);
  EXPECT_EQ(w.canvas.Lines({K::Font})[0], "Font Arial 20 300 400");
}

// Codes 11 to 13 put the box's left side on the anchor, 14 to 16 its centre and 17 to 19 its right
// side; within each three the anchor is at the bottom, the middle and the top. The shift uses the
// estimated width, not the measurer's 40: 200 - 21.2 gives 179 and 200 - 42.4 gives 158. One-digit
// codes act like the same code plus ten, so 5 equals 15.
TEST(MarkedText, AnchorsPlaceTheBox) {
  // "abcd" at height 20 is estimated 0.53 x 20 x 4 = 42.4 wide.
  struct Case {
    int code;
    int x, y;
  };
  for (auto [code, x, y] : {Case{11, 200, 80}, Case{12, 200, 90}, Case{13, 200, 100}, Case{14, 179, 80},
                            Case{15, 179, 90}, Case{16, 179, 100}, Case{17, 158, 80}, Case{18, 158, 90},
                            Case{19, 158, 100}, Case{5, 179, 90}, Case{1, 200, 80}}) {
    Writer w;
    w.Write(code, 20, 200, 100, 0, 0, "abcd");
    EXPECT_EQ(w.TextsDrawn(), Texts{"TextOut " + std::to_string(x) + "," + std::to_string(y) + " \"abcd\""})
        << code;
  }
}

// Upward text has its height along x and its length along y, so the origin is 200 - 20 = 180 and
// 300 + 21.2, rounded to 321. Font angles are tenths of a degree, counted anticlockwise: up is
// 900, down 2700.
TEST(MarkedText, UpwardTextWithBottomCentreAnchor) {
  Writer w;
  w.Write(14, 20, 200, 300, 0, 1, "abcd");
  // The box's bottom edge faces right and its middle lies at (200, 300).
  EXPECT_EQ(w.TextsDrawn(), Texts{"TextOut 180,321 \"abcd\""});
  EXPECT_EQ(w.canvas.Lines({K::Font})[0], "Font Arial 20 900 400");

  Writer down;
  down.Write(13, 20, 200, 300, 0, -1, "ab");
  EXPECT_EQ(down.canvas.Lines({K::Font})[0], "Font Arial 20 2700 400");
}

// The advance is subtracted from y: 300 - 20 = 280, then the index's 7.5 counts as 8 and gives
// 272.
TEST(MarkedText, UpwardTextAdvancesUpTheScreen) {
  Writer w;
  w.Write(13, 20, 200, 300, 0, 1, "AB#" IDX "i#C");
  // "AB" is 20 long; the index moves right by 7 and comes back.
  EXPECT_EQ(w.TextsDrawn(), (Texts{"TextOut 200,300 \"AB\"", "TextOut 207,280 \"i\"", "TextOut 200,272 \"C\""}));
}

// While recording, the width is estimated as 0.63 of the height per character, with markup
// characters counted: 10 x 6.3 = 63, so x is 500 - 63 = 437.
TEST(MarkedText, RecordingEstimatesTheWidthWithTheMarkup) {
  Writer w;
  w.ps.RecordPlotCommands = true;
  w.Write(17, 10, 500, 100, 0, 0, "ab#" IDX "cdef#g");  // 10 characters
  EXPECT_EQ(w.ps.PlotCommandList, (Texts{"FH:10", "BS:bsClear", "TX:437;90;0;ab#" IDX "cdef#g"}));
  EXPECT_EQ(w.canvas.Size(), 0u);

  w.ps.PlotCommandList.clear();
  // Height 12.5 is recorded as 12, but the shift uses the unrounded value: 3 x 0.63 x 12.5 / 2 =
  // 11.8, so y becomes 112. The angle is in whole degrees here, and the text comes last in the
  // command, so its own semicolon does no harm.
  w.Write(16, 12.5, 100, 100, 0, 1, "T;x");
  EXPECT_EQ(w.ps.PlotCommandList, (Texts{"FH:12", "BS:bsClear", "TX:100;112;90;T;x"}));
}

// An unusable anchor code draws nothing and adds one entry to DrawingErrors, so the rest of a
// paint can go on. An empty text returns before the code is looked at and therefore reports
// nothing.
TEST(MarkedText, BadAnchorIsReportedAfterThePaint) {
  for (int code : {20, 10, 0, -3, 25}) {
    Writer w;
    w.Write(code, 20, 0, 0, 0, 0, "x");
    EXPECT_TRUE(w.TextsDrawn().empty()) << code;
    EXPECT_EQ(w.ps.DrawingErrors, Texts{"Label Origin Error"}) << code;
  }
  Writer empty;
  empty.Write(20, 20, 0, 0, 0, 0, "");
  EXPECT_TRUE(empty.ps.DrawingErrors.empty());
  EXPECT_EQ(empty.canvas.Size(), 0u);
}

// What a text is measured to cover is the box it is written in, whatever
// its runs: plain or marked, level, upward, downward or turned along a
// line, at every anchor, from whole and half units.
TEST(MarkedText, TheCoverMeasuredIsTheBoxWritten) {
  const std::string alphabet = "0123456789.-ab #$" IDX;
  unsigned seed = 11;
  // A fixed seed makes a failing text come up again on the next run. The upper bits are used
  // because the low bits of such a generator repeat after short periods; the result lies in
  // 0..n-1.
  auto next = [&seed](unsigned n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  const double directions[][2] = {{0, 0}, {0, 1}, {0, -1}, {1, 0.3}, {-1, 0.7}, {1, -2}};
  for (int k = 0; k < 3000; ++k) {
    std::string text;
    for (unsigned n = 1 + next(9); n > 0; --n) text.push_back(alphabet[next(static_cast<unsigned>(alphabet.size()))]);
    const int code = 11 + static_cast<int>(next(9));
    const double height = 8 + next(16) + 0.25 * next(4);
    // Steps of an eighth include exact halves, where rounding in the writer and in the measurement
    // could part.
    const double x = 100 + next(500) + 0.125 * next(8), y = 100 + next(500) + 0.125 * next(8);
    const auto& d = directions[next(6)];
    Writer w;
    // Writing comes first because it leaves the covered box in TextBoxes, against which the
    // separate measurement is compared.
    w.Write(code, height, x, y, d[0], d[1], text);
    const TextBox measured =
        MarkedTextCover(w.canvas, w.ps, w.logFont, code, height, x, y, d[0], d[1], text).Box;
    // (A text of markup alone writes nothing and covers no room.)
    if (w.ps.TextBoxes.empty()) {
      EXPECT_TRUE(measured.Right <= measured.Left || measured.Bottom <= measured.Top) << text;
      continue;
    }
    const TextBox& written = w.ps.TextBoxes.back();
    EXPECT_NEAR(measured.Left, written.Left, 1e-9) << text << " " << code;
    EXPECT_NEAR(measured.Top, written.Top, 1e-9) << text << " " << code;
    EXPECT_NEAR(measured.Right, written.Right, 1e-9) << text << " " << code;
    EXPECT_NEAR(measured.Bottom, written.Bottom, 1e-9) << text << " " << code;
  }
}
