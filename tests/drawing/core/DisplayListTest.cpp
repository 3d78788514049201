/*
 * Checks the recorded plot list from both ends: drawing calls that write its text lines, and the
 * parser and replay that turn those lines back into surface calls. Most tests hand a list to one
 * helper, which replays it on a recording surface and returns the calls of chosen kinds as text to
 * compare. The last two tests replay into a metafile kept in the plot state, once with an
 * unreadable number and once with an empty list. Coordinates and text positions are compared as
 * exact strings, so a change in rounding shows up here.
 */
#include "drawing/core/DisplayList.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "drawing/core/Lines.h"
#include "drawing/core/MarkedText.h"
#include "drawing/core/PlotReplay.h"
#include "drawing/core/RecordingSurface.h"
#include "drawing/core/Symbols.h"
#include "drawing/core/WmfWriter.h"

using namespace cambrel;

namespace {

using Texts = std::vector<std::string>;
using K = RecordingSurface::Kind;

// Replayed text positions rest on this measurer: a character is half the font height wide, so at
// height 20 "ab" measures 20.
const FixedAdvanceMeasurer HalfEm(0.5);

// Gives back only the calls of the given kinds, in the order they were made. The replay itself
// must succeed, so a list with an unreadable number fails the calling test even where the returned
// lines match.
Texts Replayed(const Texts& list, std::initializer_list<K> kinds) {
  RecordingSurface surface(HalfEm);
  EXPECT_TRUE(ReplayPlotCommands(list, surface));
  return surface.Lines(kinds);
}

}  // namespace

TEST(DisplayList, ParseLines) {
  struct Case {
    const char* line;
    int count;
    // -12345 stands for a coordinate the line did not give: "PW:5" fills X[1] and leaves Y[1] at
    // that mark.
    std::vector<int> values;  // x1, y1, x2, y2, ...
    const char* text;         // the line afterwards
  };
  for (const Case& c : {
           Case{"MT:10;20", 1, {10, 20}, "MT:10;20"},
           Case{"PW:5", 1, {5, -12345}, "PW:5"},
           Case{"PG:1;2;3;4;5;6", 3, {1, 2, 3, 4, 5, 6}, "PG:1;2;3;4;5;6"},
           Case{"EL:1;2;3;4;", 2, {1, 2, 3, 4}, "EL:1;2;3;4;"},
           Case{"MT:-5;+7", 1, {-5, 7}, "MT:-5;+7"},
           Case{"TX:10;20;90;Flow #$F#", 2, {10, 20, 90, -12345}, "Flow #$F#"},
           Case{"TX:10;20;0;a;b", 2, {10, 20, 0, -12345}, "a;b"},
           Case{"TX:1;2;0;", 2, {1, 2, 0, -12345}, ""},
           Case{"MT:", 0, {-12345, -12345}, "MT:"},
       }) {
    std::string line = c.line;
    PlotCoords coords;
    // Starts at a value no case expects, so the count of 0 for "MT:" has to come from the parser.
    std::uint8_t count = 99;
    // The count is of points, and a lone last number counts as one: "TX:10;20;90;" holds three
    // numbers and gives 2. For TX the parser also cuts the line down to its text, which may itself
    // hold semicolons; the other keys leave the line as it was.
    ASSERT_TRUE(ParsePlotCommand(line, coords, count)) << c.line;
    EXPECT_EQ(count, c.count) << c.line;
    // The values alternate x and y while the arrays are used from index 1, so value 3 is Y[2].
    for (std::size_t i = 0; i < c.values.size(); ++i)
      EXPECT_EQ(i % 2 ? coords.Y[i / 2 + 1] : coords.X[i / 2 + 1], c.values[i]) << c.line << " " << i;
    // No case here has more than three points, so the tenth must still carry the unset mark.
    EXPECT_EQ(coords.X[10], -12345);
    EXPECT_EQ(line, c.text);
  }

  // Eleven well-formed points, refused for their number alone, since a closing semicolon is
  // accepted in the EL case above.
  std::string eleven = "PG:";
  for (int i = 0; i < 11; ++i) eleven += "1;2;";
  for (std::string bad : {std::string("MT:1;x"), std::string("LT:1;;2"), std::string("PW:1.5"), eleven}) {
    PlotCoords coords;
    std::uint8_t count = 0;
    EXPECT_FALSE(ParsePlotCommand(bad, coords, count)) << bad;
  }
}

TEST(DisplayList, ReplayPensBrushesAndFigures) {
  EXPECT_EQ(Replayed({"PS:psDash", "PS:psSolid"}, {K::PenStyle}), (Texts{"PenStyle Dash", "PenStyle Solid"}));
  // With two style names on one line the replay ends up with Solid.
  EXPECT_EQ(Replayed({"PS:psDot", "PS:psDash psSolid"}, {K::PenStyle}), (Texts{"PenStyle Dot", "PenStyle Solid"}));
  EXPECT_EQ(Replayed({"BS:bsClear", "BC:255", "BS:bsSolid"}, {K::BrushStyle, K::BrushColor}),
            (Texts{"BrushStyle Clear", "BrushColor 255", "BrushStyle Solid"}));
  EXPECT_EQ(Replayed({"PW:30", "PC:16711680", "MT:1;2", "LT:3;4"}, {K::PenWidth, K::PenColor, K::MoveTo, K::LineTo}),
            (Texts{"PenWidth 30", "PenColor 16711680", "MoveTo 1,2", "LineTo 3,4"}));
  EXPECT_EQ(Replayed({"RT:1;2;3;4", "RR:1;2;3;4;5;6", "EL:1;2;3;4;", "PI:1;2;3;4;5;6;7;8"},
                     {K::Rectangle, K::RoundRect, K::Ellipse, K::Pie}),
            (Texts{"Rectangle 1,2,3,4", "RoundRect 1,2,3,4,5,6", "Ellipse 1,2,3,4", "Pie 1,2,3,4,5,6,7,8"}));
}

// Two corners and seven corners give no polygon, yet the replay goes on and still reports success.
TEST(DisplayList, PolygonsOfThreeToSixCornersOnly) {
  EXPECT_EQ(Replayed({"PG:1;1;2;2", "PG:1;1;2;2;3;1", "PG:1;1;2;2;3;3;4;4;5;5;6;6",
                      "PG:1;1;2;2;3;3;4;4;5;5;6;6;7;7"},
                     {K::Polygon}),
            (Texts{"Polygon 1,1 2,2 3,1", "Polygon 1,1 2,2 3,3 4,4 5,5 6,6"}));
}

// The key is looked at before the numbers: "XX:not a number" does not stop the replay, whereas a
// known key with a bad number would. An empty line and a line without a colon are passed over too.
TEST(DisplayList, UnknownKeysAreSkipped) {
  EXPECT_EQ(Replayed({"ZZ:1;2", "XX:not a number", "MT:5;6", "", "Q"}, {K::MoveTo}), (Texts{"MoveTo 5,6"}));
}

TEST(DisplayList, ReplayedText) {
  // Height 100 becomes 120; the psi is a Symbol run at the recorded origin.
  EXPECT_EQ(Replayed({"FH:100", "TX:100;200;0;#$Y#"}, {K::Font, K::TextOut, K::BackgroundMode}),
            (Texts{"Font Arial 120 0 400", "BackgroundMode Opaque", "Font Symbol 120 0 400", "TextOut 100,200 \"Y\"",
                   "Font Arial 120 0 400"}));
  // The text is the rest of the line.
  EXPECT_EQ(Replayed({"TX:10;20;0;a;b"}, {K::TextOut}), (Texts{"TextOut 10,20 \"a;b\""}));
  // Runs advance by a quarter character more than measured; an index sits
  // half its height lower (height 20, index 15).
  EXPECT_EQ(Replayed({"FH:17", "TX:0;0;0;ab#\xA7i#c"}, {K::TextOut}),
            (Texts{"TextOut 0,0 \"ab\"", "TextOut 22,7 \"i\"", "TextOut 32,0 \"c\""}));
  // Upwards: runs advance up the page and an index moves right.
  EXPECT_EQ(Replayed({"FH:17", "TX:100;500;90;ab#\xA7i#c"}, {K::TextOut}),
            (Texts{"TextOut 100,500 \"ab\"", "TextOut 107,480 \"i\"", "TextOut 100,472 \"c\""}));
  // Turned: one run as it stands.
  EXPECT_EQ(Replayed({"TX:0;0;45;a#$b#"}, {K::TextOut}), (Texts{"TextOut 0,0 \"a#$b#\""}));
}

TEST(DisplayList, GoldenPicture) {
  TPlotState ps;
  ps.RecordPlotCommands = true;
  // Set before the first drawing call, because the pen widths in the list are recorded already
  // scaled.
  ps.PenScale = 10;
  RecordingSurface canvas;
  TLogFont font;
  DrawLine(canvas, ps, 1000, 2000, 3000.5, 2000);
  DrawSymbol(canvas, ps, 0x0000FF, 105, 20, 5000, 6000);
  // The recorded y is the given 8000 less the height of 400, hence 7600.
  WriteString(canvas, ps, font, 14, 400, 10000, 8000, 0, 0, "Flow #\xA7" "ref#");
  // Each step of 3000 carries a dash from 500 to 2500, which leaves gaps of 1000 between dashes.
  // The closing MT takes the position on to the end of the line at 9000.
  DashLine(canvas, ps, 3000, 0, 1500, 0, 0, 9000, 0);
  // The whole list is compared, so the order of the pen and brush lines around the ellipse counts
  // as well as their values. The end at 3000.5 is recorded as 3000.
  const Texts golden = {
      "MT:1000;2000", "LT:3000;2000",
      "BS:bsSolid", "BC:255", "PS:psSolid", "PW:10", "PC:0", "EL:4880;5880;5120;6120", "BS:bsClear", "PW:20",
      "FH:400", "BS:bsClear", "TX:8614;7600;0;Flow #\xA7ref#",
      "MT:500;0", "LT:2500;0", "MT:3500;0", "LT:5500;0", "MT:6500;0", "LT:8500;0", "MT:9000;0",
  };
  EXPECT_EQ(ps.PlotCommandList, golden);
}

TEST(DisplayList, BadNumberEndsTheExportWithoutAFile) {
  TPlotState ps;
  ps.RecordPlotCommands = true;
  ps.PlotCommandList = {"MT:1;2", "LT:x;3", "LT:5;6"};
  std::string error;
  // The replay stops at the second line and hands that line back as the error. Recording is
  // switched off on this path too, and no part of the picture drawn before the bad line is kept.
  EXPECT_FALSE(ReplayPlotToMetafile(ps, DefaultTextMeasurer(), &error));
  EXPECT_EQ(error, "LT:x;3");
  EXPECT_FALSE(ps.RecordPlotCommands);
  EXPECT_TRUE(ps.PlotMetafile.empty());
  EXPECT_EQ(ps.PlotCommandList.size(), 3u);  // the list is the caller's

  const auto path = std::filesystem::temp_directory_path() / "cambrel-bad-number.wmf";
  // A file left by an earlier run would make the last check fail, so it goes first. Saving an
  // empty metafile must report failure without creating the file.
  std::filesystem::remove(path);
  EXPECT_FALSE(SaveMetafile(ps.PlotMetafile, path.string()));
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(DisplayList, EmptyListGivesAnEmptyPageOfTheDefaultSize) {
  TPlotState ps;
  ps.RecordPlotCommands = true;
  ASSERT_TRUE(ReplayPlotToMetafile(ps));
  EXPECT_FALSE(ps.RecordPlotCommands);
  // The placeable header takes 22 bytes, so a larger size means that metafile records follow it.
  ASSERT_GT(ps.PlotMetafile.size(), 22u);
  // Words are stored low byte first. Words 5 and 6 of the placeable header are the right and
  // bottom of its bounding box, which is where the page size shows.
  auto word = [&](int i) { return ps.PlotMetafile[2 * i] | (ps.PlotMetafile[2 * i + 1] << 8); };
  EXPECT_EQ(word(5), DefaultMetafilePageWidth);
  EXPECT_EQ(word(6), DefaultMetafilePageHeight);
}
