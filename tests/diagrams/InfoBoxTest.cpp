/*
 * Exercises the info box of the diagrams: a frame drawn by DrawInfoBox, then lines of text written
 * into it by WriteInfoBoxLine. The InfoBoxPlacement links the two calls, holding the box's place
 * as fractions of the plot area, so the frame has to be placed before lines are written. Results
 * are read either from the text commands collected in the plot state or, with command recording
 * off, from the calls kept by the recording surface. DrawReferenceBox is checked as the
 * combination of both steps, with its text taken from a map model.
 */
#include "diagrams/InfoBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drawing/core/FreePlace.h"
#include "drawing/core/RecordingSurface.h"

namespace cambrel {
namespace {

struct Recording {
  TPlotState ps;
  RecordingSurface canvas;
  InfoBoxPlacement box;
  TLogFont font;
  Recording() {
    // The plot area covers x 100 to 1100 and y 100 to 900 in device units, with y growing
    // downwards from Yorigin - Ypixels. The expected pixel values in the tests depend on these
    // numbers.
    ps.Xorigin = 100, ps.Xpixels = 1000, ps.ScaleX = 40, ps.LowestX = 5;
    ps.Yorigin = 900, ps.Ypixels = 800, ps.ScaleY = 250, ps.LowestY = 1;
    ps.FontHeightSmall = 20;
    ps.DashLength = 15, ps.DashGap = 7.5;
    ps.RecordPlotCommands = true;
  }
  // Keeps the commands that start with the prefix, in recorded order; rfind with position 0 can
  // match only at the start of the string.
  std::vector<std::string> With(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& l : ps.PlotCommandList)
      if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
  }
};

TEST(DrawInfoBox, RepositionPlacesTheBoxAndTheNextDrawingReusesIt) {
  Recording r;
  const std::vector<std::string> lines{"Reference:", "P/P  = 2.5"};
  DrawInfoBox(r.canvas, r.ps, r.box, true, lines);
  // top 100 + 20, left 100 + 20, bottom top + 26 * 3, right left + 20 + Round(40 + 0.53 * 10 * 20)
  const std::vector<std::string> expected{"BS:bsSolid", "BC:16777215", "RR:120;120;286;198;16;16", "BS:bsClear"};
  // Comparing the whole list also fixes the order: the brush is set before the rectangle and
  // cleared after it.
  EXPECT_EQ(r.ps.PlotCommandList, expected);
  EXPECT_EQ(r.box.InfoBoxShown, 1);
  // Fractions count from the plot's top left corner, not the page's: (120 - 100) / 800 for the
  // top, (198 - 100) / 800 for the bottom.
  EXPECT_DOUBLE_EQ(r.box.InfoBoxRect.TopRel, 20.0 / 800);
  EXPECT_DOUBLE_EQ(r.box.InfoBoxRect.LeftRel, 20.0 / 1000);
  EXPECT_DOUBLE_EQ(r.box.InfoBoxRect.BottomRel, 98.0 / 800);
  EXPECT_DOUBLE_EQ(r.box.InfoBoxRect.RightRel, 186.0 / 1000);

  // Dragged by the window, then drawn without repositioning: where it was put.
  r.box.InfoBoxRect.LeftRel += 0.5, r.box.InfoBoxRect.RightRel += 0.5;
  // Reset so that the later check for 1 can only be met by the second drawing.
  r.box.InfoBoxShown = 0;
  r.ps.PlotCommandList.clear();
  DrawInfoBox(r.canvas, r.ps, r.box, false, lines);
  // Half of the 1000 pixel width moves left and right by 500, 120 to 620 and 286 to 786, while top
  // and bottom stay.
  EXPECT_EQ(r.With("RR:"), std::vector<std::string>{"RR:620;120;786;198;16;16"});
  EXPECT_EQ(r.box.InfoBoxShown, 1);
}

TEST(DrawInfoBox, NothingWithoutAPlotArea) {
  Recording r;
  // Fractions are taken relative to the plot's width, so a width of 0 leaves no place to compute,
  // and both calls must return without output.
  r.ps.Xpixels = 0;
  const std::vector<std::string> lines{"a"};
  DrawInfoBox(r.canvas, r.ps, r.box, true, lines);
  WriteInfoBoxLine(r.canvas, r.ps, r.box, r.font, lines, 1);
  EXPECT_TRUE(r.ps.PlotCommandList.empty());
  EXPECT_EQ(r.box.InfoBoxShown, 0);
}

TEST(DrawInfoBox, OnTheCanvasARoundedWhiteBoxAndAClearBrushAfterwards) {
  Recording r;
  r.ps.RecordPlotCommands = false;
  const std::vector<std::string> lines{"x"};
  DrawInfoBox(r.canvas, r.ps, r.box, true, lines);
  const std::vector<std::string> calls = r.canvas.Lines(
      {RecordingSurface::Kind::BrushColor, RecordingSurface::Kind::RoundRect, RecordingSurface::Kind::BrushStyle});
  ASSERT_FALSE(calls.empty());
  EXPECT_NE(std::find_if(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("RoundRect", 0) == 0; }),
            calls.end());
  EXPECT_EQ(r.canvas.CurrentBrushStyle(), BrushStyle::Clear);
}

TEST(WriteInfoBoxLine, LinesStepDownTheBoxAndEmptyLinesWriteNothing) {
  Recording r;
  r.box.InfoBoxRect = {0.1, 0.2, 0.4, 0.5};
  const std::vector<std::string> lines{"one", "", "three"};
  // Line numbers start at 1, so k = 1 writes lines[0].
  for (int k = 1; k <= 3; ++k) WriteInfoBoxLine(r.canvas, r.ps, r.box, r.font, lines, k);
  const std::vector<std::string> texts = r.With("TX:");
  ASSERT_EQ(texts.size(), 2u);
  // step Round(0.3 * 800 / 4) = 60; x = 100 + Round(0.232 * 1000); y = 100 + 80 + k * 60, anchored left-middle
  EXPECT_NE(texts[0].find("one"), std::string::npos);
  EXPECT_NE(texts[1].find("three"), std::string::npos);
  // A text command reads "TX:x;y;...", so y follows the first semicolon and x the three-character
  // prefix; stoi stops at the next semicolon.
  auto yOf = [](const std::string& tx) {
    const auto a = tx.find(';');
    return std::stoi(tx.substr(a + 1));
  };
  auto xOf = [](const std::string& tx) { return std::stoi(tx.substr(3)); };
  EXPECT_EQ(xOf(texts[0]), 332);
  EXPECT_EQ(xOf(texts[1]), 332);
  // The empty second line still takes up its step: y is 240 for the first line and 360 for the
  // third, two steps of 60.
  EXPECT_EQ(yOf(texts[1]) - yOf(texts[0]), 120);
}

TEST(DrawReferenceBox, SixLinesWithFourSignificantDigits) {
  auto m = NewMapModel();
  // The values show rounding as well as dropped trailing zeros: 2.345678 becomes 2.346, and
  // 19.99999 becomes 20 rather than 20.00.
  m->RefPressureRatio = 2.345678, m->RefWork = 123.456, m->RefMassFlow = 19.99999, m->RefEfficiency = 0.87654,
  m->RefSpeed = 1.0;
  const std::vector<std::string> expected{"Reference:",  "P/P  = 2.346", "dH/T = 123.5",
                                          "Flow = 20",   "Eff  = 0.8765", "Spd  = 1"};
  EXPECT_EQ(ReferenceBoxLines(*m, '.'), expected);

  Recording r;
  DrawReferenceBox(r.canvas, r.ps, r.box, *m, r.font, true);
  EXPECT_EQ(r.box.InfoBoxShown, 1);
  EXPECT_EQ(r.ps.PlotCommandList.front(), "PC:0");
  EXPECT_EQ(r.With("RR:").size(), 1u);
  const std::vector<std::string> texts = r.With("TX:");
  ASSERT_EQ(texts.size(), 6u);
  for (std::size_t k = 0; k < 6; ++k) EXPECT_NE(texts[k].find(expected[k]), std::string::npos) << texts[k];
}

// In a plot too low for its lines the box stays inside the plot area, clear
// of the frame, and writes its lines smaller, and at the smallest size only
// as many as fit; dragged beyond the plot it comes back.
TEST(DrawInfoBox, InALowPlotSmallerAndFewerLinesInsideThePlot) {
  const std::vector<std::string> lines{"Reference:", "P/P  = 2.5", "dH/T = 12.5", "Flow = 3.25",
                                       "Eff  = 0.8125", "Spd  = 1"};
  struct Case {
    int plotHeight;
    bool smaller, fewer;
  };
  // Six lines take seven steps. At height 12 that is 84, too much for a plot of 80; at the
  // smallest height 8 it is 56, which fits 80 but not 40, so there lines must be dropped too.
  for (const Case c : {Case{800, false, false}, Case{80, true, false}, Case{40, true, true}}) {
    Recording r;
    r.ps.RecordPlotCommands = false;
    r.ps.PageArea = {0, 0, 1200, 1000};
    // Yorigin stays at 900, so a smaller height moves the plot's top edge down, to 820 for a
    // height of 80.
    r.ps.Ypixels = c.plotHeight;
    r.ps.FontHeightSmall = 12, r.ps.FontHeightSmallest = 8;
    DrawInfoBox(r.canvas, r.ps, r.box, true, lines);
    // Asks for all six lines even where fewer are shown; the writer itself has to skip those
    // beyond ShownLines.
    for (int k = 1; k <= 6; ++k) WriteInfoBoxLine(r.canvas, r.ps, r.box, r.font, lines, k);
    const TextBox frame = LabelFrame(r.canvas, r.ps);
    // The frame is drawn before its lines, so its entry comes first and the line entries start at
    // index 1.
    const TextBox& box = r.ps.TextBoxes.front();
    EXPECT_GE(box.Top, frame.Top) << c.plotHeight;
    EXPECT_LE(box.Bottom, frame.Bottom) << c.plotHeight;
    EXPECT_EQ(r.box.LineHeight < 12, c.smaller) << c.plotHeight;
    EXPECT_EQ(r.box.ShownLines < 6, c.fewer) << c.plotHeight;
    const std::size_t written = r.canvas.Lines({RecordingSurface::Kind::TextOut}).size();
    EXPECT_EQ(written, static_cast<std::size_t>(r.box.ShownLines)) << c.plotHeight;
    for (std::size_t k = 1; k < r.ps.TextBoxes.size(); ++k) {  // the lines, in the box
      EXPECT_GE(r.ps.TextBoxes[k].Top, box.Top) << c.plotHeight;
      EXPECT_LE(r.ps.TextBoxes[k].Bottom, box.Bottom) << c.plotHeight;
    }
  }
  Recording r;
  r.ps.RecordPlotCommands = false;
  r.ps.PageArea = {0, 0, 1200, 1000};
  r.box.InfoBoxRect = {0.9, 0.95, 1.1, 1.2};  // dragged beyond the plot's corner
  DrawInfoBox(r.canvas, r.ps, r.box, false, lines);
  // The corrected place is written back to the placement, where 1 is the plot's right or bottom
  // edge, even though no repositioning was requested.
  EXPECT_LE(r.box.InfoBoxRect.RightRel, 1);
  EXPECT_LE(r.box.InfoBoxRect.BottomRel, 1);
}

}  // namespace
}  // namespace cambrel
