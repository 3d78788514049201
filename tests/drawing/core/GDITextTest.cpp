/*
 * Checks how marked-up text is split into runs, and where those runs land on the device.
 * GDIWriteRuns cuts a string by font and word; GDIWriteString measures the text, places its box by
 * anchor and direction, and draws run by run, giving height and width back through its last two
 * arguments. The recording surface makes every character half an em wide, so expected positions
 * can be worked out by hand. AnchorRotatedText is tested alone, with a direction whose y points
 * upwards.
 */
#include "drawing/core/GDIText.h"

#include <gtest/gtest.h>

#include "GDITestContext.h"

using namespace cambrel;
using K = RecordingSurface::Kind;
using Texts = std::vector<std::string>;

namespace {

// Writes the runs as one string, S for Symbol, s for Small and A for any other font, each followed
// by its text in brackets.
std::string Runs(std::string_view text) {
  std::string out;
  for (const GDITextRun& r : GDIWriteRuns(text)) {
    const char* face = r.Font == GDIRunFont::Symbol ? "S" : r.Font == GDIRunFont::Small ? "s" : "A";
    out += std::string(face) + "[" + r.Text + "]";
  }
  return out;
}

}  // namespace

TEST(GDIText, RunsByFontAndWord) {
  struct Case {
    const char* text;
    const char* runs;
  };
  // \xAB starts the Symbol font and \xBB ends it, while \xAC switches small text on and off and
  // wins over Symbol in between. A blank ends a run and stays with the word before it; marks with
  // no text give no run. The literals are split because a hex escape would otherwise swallow a
  // following digit or letter such as 1 or B.
  for (auto [text, runs] : {
           Case{"Flow", "A[Flow]"},
           Case{"Work Coefficient \xABY\xBB", "A[Work ]A[Coefficient ]S[Y]"},
           Case{"A\xAC" "1\xAC" "B", "A[A]s[1]A[B]"},
           Case{"\xAB" "a\xAC" "b c\xAC" "d\xBB", "S[a]s[b ]s[c]S[d]"},
           Case{"\xAB\xBB\xAC\xAC", ""},
       })
    EXPECT_EQ(Runs(text), runs) << text;

  // A long title is drawn word by word, however many words it has.
  std::string title;
  for (int i = 0; i < 80; ++i) title += 'w' + std::to_string(i) + ' ';
  // The blank after the last word does not add an 81st, empty run.
  EXPECT_EQ(GDIWriteRuns(title).size(), 80u);
  test::GDITestContext t;
  double h = 0, w = 0;
  GDIWriteString(t.g, 13, title, 10, 0, 0, 0, 0, 0, h, w);
  EXPECT_EQ(t.Texts().size(), 80u);
}

TEST(GDIText, AnchorsPlaceTheMeasuredBox) {
  // "abcd" at em 10: 20 wide, 10 high.
  const char* expected[] = {"100,190", "100,195", "100,200", "90,190", "90,195", "90,200", "80,190", "80,195",
                            "80,200"};
  // Anchors go up in threes from left to right, and within each three from bottom to top: 11 puts
  // the bottom left corner at (100, 200), so the text starts 10 higher, at 190.
  for (int anchor = 11; anchor <= 19; ++anchor) {
    test::GDITestContext t;
    double h = 0, w = 0;
    GDIWriteString(t.g, anchor, "abcd", 10, 100, 200, 0, 0, 0x0000FF, h, w);
    EXPECT_EQ(t.Lines({K::TextOutF}), Texts{std::string("TextOutF ") + expected[anchor - 11] + " 0 10 \"abcd\""})
        << anchor;
    EXPECT_EQ(h, 10);
    EXPECT_EQ(w, 20);
    EXPECT_EQ(t.surface.TextColor(), 0x0000FFu);
  }
  // Anchors outside 11 to 19, other than 0, place the text as 13 does, with its top left corner at
  // the point.
  for (int anchor : {1, 5, 10, 20}) {
    test::GDITestContext t;
    double h = 0, w = 0;
    GDIWriteString(t.g, anchor, "abcd", 10, 100, 200, 0, 0, 0, h, w);
    EXPECT_EQ(t.Lines({K::TextOutF}), Texts{"TextOutF 100,200 0 10 \"abcd\""}) << anchor;
  }
}

TEST(GDIText, AnchorZeroOnlyMeasuresTheWholeTextWithItsMarkup) {
  test::GDITestContext t;
  double h = 0, w = 0;
  GDIWriteString(t.g, 0, "x \xABY\xBB", 12, 5, 5, 0, 0, 0, h, w);
  EXPECT_EQ(t.Texts(), Texts{});
  // All five characters count, the two marks included: 5 x 6 = 30.
  EXPECT_EQ(w, 0.5 * 12 * 5);
  EXPECT_EQ(h, 12);
}

TEST(GDIText, TurnedTextReadsUpwardsForDirectionUp) {
  // Device direction (0, -1): turned a quarter counter-clockwise; anchor 14
  // puts the middle of the bottom edge, which faces right, at (100, 200).
  test::GDITestContext t;
  double h = 0, w = 0;
  GDIWriteString(t.g, 14, "abcd", 10, 100, 200, 0, -1, 0, h, w);
  // The 20 long text is centred on y 200 and so starts at 210; its top faces left, 10 away from x
  // 100.
  EXPECT_EQ(t.Lines({K::TextOutF}), Texts{"TextOutF 90,210 90 10 \"abcd\""});
  // A direction with y downwards turns clockwise, 1.01 times the slope.
  t.surface.Clear();
  GDIWriteString(t.g, 13, "a", 10, 0, 0, 1, 1, 0, h, w);
  // The slope is 45 degrees, and 360 - 1.01 x 45 = 314.55.
  EXPECT_EQ(t.Lines({K::TextOutF}), Texts{"TextOutF 0,0 314.55 10 \"a\""});
}

TEST(GDIText, SymbolAndSmallRunsAfterTheMainText) {
  test::GDITestContext t;
  double h = 0, w = 0;
  // The small run has em 8 and 4 wide characters, so it starts at 5 - 0.45 x 4 = 3.2; B follows at
  // 3.2 + 4 - 1.8 = 5.4.
  GDIWriteString(t.g, 13, "A\xAC" "1\xAC" "B", 10, 0, 0, 0, 0, 0, h, w);
  // The small run starts 0.45 of its average character width back and half
  // the text height lower; the next run goes back by as much.
  EXPECT_EQ(t.Lines({K::TextOutF}),
            (Texts{"TextOutF 0,0 0 10 \"A\"", "TextOutF 3.2,5 0 8 \"1\"", "TextOutF 5.4,0 0 10 \"B\""}));

  t.surface.Clear();
  GDIWriteString(t.g, 13, "H \xABY\xBB", 10, 0, 0, 0, 0, 0, h, w);
  EXPECT_EQ(t.Lines({K::Font, K::TextOutF}),
            (Texts{"TextOutF 0,0 0 10 \"H \"", "Font Symbol 16 0 400", "TextOutF 10,0 0 9.5 \"Y\""}));
}

TEST(GDIText, SizeNotAboveZeroFailsItsAssertion) {
  for (double height : {0.0, -3.0}) {
    test::GDITestContext t;
    double h = 0, w = 0;
    // Caught by hand instead of with EXPECT_THROW, because the message is compared too; it is the
    // same for a negative size.
    try {
      GDIWriteString(t.g, 13, "x", height, 0, 0, 0, 0, 0, h, w);
      ADD_FAILURE() << "no assertion for " << height;
    } catch (const GDIAssertionFailure& e) {
      EXPECT_STREQ(e.what(), "Assertion in GDIWriteString failed: Font size = 0");
    }
    EXPECT_EQ(t.Texts(), Texts{});
  }
}

TEST(GDIText, AnchorRotatedTextMovesTheOriginToTheTopLeftCorner) {
  struct Case {
    int anchor;
    double x, y;
  };
  // 20 wide, 10 high, at (100, 200), horizontal.
  for (auto [anchor, x, y] : {Case{11, 100, 190}, Case{15, 90, 195}, Case{19, 80, 200}, Case{8, 80, 195},
                              Case{0, 100, 200}, Case{25, 100, 200}}) {
    // The angle starts at -1 so that the 0 expected below must have been written by the call.
    double px = 100, py = 200, angle = -1;
    AnchorRotatedText(anchor, "t", px, angle, py, 10, 20, 0, 0);
    EXPECT_DOUBLE_EQ(px, x) << anchor;
    EXPECT_DOUBLE_EQ(py, y) << anchor;
    EXPECT_EQ(angle, 0);
  }
  // Reading upwards (y upwards, (0, 1)): the top faces left.
  double px = 100, py = 200, angle = 0;
  AnchorRotatedText(11, "t", px, angle, py, 10, 20, 0, 1);
  EXPECT_NEAR(px, 90, 1e-12);
  EXPECT_NEAR(py, 200, 1e-12);
  EXPECT_NEAR(angle, 1.5707963267948966, 1e-15);
}
