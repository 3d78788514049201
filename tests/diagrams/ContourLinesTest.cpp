/*
 * Draws contours of a compressor map and checks them by what the drawing leaves behind. Most tests
 * build a fresh Recording, point a.S at the matrix to contour, call one draw function and search
 * the plot state's command list by prefix or text. The last test switches that list off and reads
 * the calls made on the recording surface instead. The pen and dash settings must be back in place
 * after drawing, so several tests also look at the final state.
 */
#include "diagrams/ContourLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "diagrams/GDIContourLines.h"
#include "drawing/core/RecordingSurface.h"
#include "tests/model/MapTestMaps.h"

namespace cambrel {
namespace {

// The compressor test map in a recording plot state: flow 5..30 onto x
// 100..1100, pressure ratio 1..4.2 onto y 900..100.
struct Recording {
  // The raw pointers in a lead into this map, so it has to live as long as they are used. Declared
  // first, it is destroyed last.
  std::unique_ptr<MapModel> m = testmaps::CompressorTestMap();
  TPlotState ps;
  RecordingSurface canvas;
  ContourArgs a;
  Recording() {
    // Scales are pixels per unit: 1000 / 40 = 25 flow units above 5 end at 30, and 800 / 250 = 3.2
    // above 1 ends at 4.2.
    ps.Xorigin = 100, ps.Xpixels = 1000, ps.ScaleX = 40, ps.LowestX = 5;
    ps.Yorigin = 900, ps.Ypixels = 800, ps.ScaleY = 250, ps.LowestY = 1;
    // The tests compare DashLength with this 15 after drawing, to see that solid lines did not
    // leave it changed.
    ps.DashLength = 15, ps.DashGap = 7.5;
    ps.RecordPlotCommands = true;
    ps.MetafilePageWidth = 1200, ps.MetafilePageHeight = 1000;
    a.X = &m->GridMassFlow, a.Y = &m->GridPressureRatio;
    a.PointCount = m->GridPointsPerLine;
    a.NumLines = m->NumSpeedLines;
    a.NumPoints = m->NumBetaLines;
    a.Speed = &m->GridSpeedValues;
    // The surge curve has one point per speed line, hence the count below. S stays unset here;
    // each test picks its own matrix.
    a.CurveX = &m->SurgeFlow, a.CurveY = &m->SurgePressureRatio;
    a.CurvePointCount = m->NumSpeedLines;
  }
  long Count(const std::string& prefix) const {
    // rfind with position 0 matches only at the start of a command, so the same letters inside a
    // label do not count.
    return std::count_if(ps.PlotCommandList.begin(), ps.PlotCommandList.end(),
                         [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
  }
};

TEST(DrawEfficiencyContours, LevelsOfTheIslandAndOneLabelPerLevel) {
  Recording r;
  r.a.S = &r.m->GridEfficiency;
  const ContourLevelList levels = DrawEfficiencyContours(r.canvas, r.ps, *r.m, r.a);
  ASSERT_GE(levels.Count, 8);
  EXPECT_EQ(r.ps.ContourLevelCount, levels.Count);
  EXPECT_DOUBLE_EQ(levels.Value[1], 0.87);
  EXPECT_GT(r.Count("LT:"), 20);
  // The leading space and "0.8" pick out labels such as 0.87, 0.86 or 0.82, but not 0.75.
  const long labels = std::count_if(r.ps.PlotCommandList.begin(), r.ps.PlotCommandList.end(),
                                    [](const std::string& l) { return l.find(" 0.8") != std::string::npos; });
  EXPECT_GE(labels, 3);
}

TEST(DrawWorkCoefficientContours, SolidDarkRedAndTheDashKept) {
  Recording r;
  r.a.S = &r.m->GridSpecificWork;
  const ContourLevelList levels = DrawWorkCoefficientContours(r.canvas, r.ps, *r.m, r.a);
  ASSERT_GT(levels.Count, 2);
  ASSERT_FALSE(r.ps.PlotCommandList.empty());
  // Red is the low byte of the colour value, so 128 is a half-bright red. The list must end with
  // black, 0, again.
  EXPECT_NE(std::find(r.ps.PlotCommandList.begin(), r.ps.PlotCommandList.end(), "PC:128"),
            r.ps.PlotCommandList.end());
  EXPECT_EQ(r.ps.PlotCommandList.back(), "PC:0");
  EXPECT_EQ(r.ps.DashLength, 15);
  // Solid: every segment one line, from a move to its start (and one to its end).
  EXPECT_EQ(r.Count("MT:"), 2 * r.Count("LT:"));
}

TEST(ContourBoundary, OtherFamiliesKeepEverythingWhileNoSurgeLineIsGiven) {
  auto lines = [](bool given, bool curve) {
    Recording r;
    r.m->SurgeLineGiven = given;
    if (!curve) r.a.CurveX = r.a.CurveY = nullptr;
    r.a.S = &r.m->GridSpecificWork;
    DrawExitFlowContours(r.canvas, r.ps, *r.m, r.a);
    return r.Count("LT:");
  };
  // The boundary needs both the flag and the curve: without either one, the same number of
  // segments is drawn. With both, some segments fall away.
  EXPECT_EQ(lines(false, true), lines(true, false));
  EXPECT_LT(lines(true, true), lines(true, false));
}

TEST(DrawZeroWorkLine, TheLegendOnlyWhenSomeWorkIsNegative) {
  for (bool negative : {false, true}) {
    SCOPED_TRACE(negative);
    Recording r;
    r.a.S = &r.m->GridEfficiency;
    // Pressure ratios below 1 at the choke end give negative work.
    if (negative)
      for (int i = 1; i <= 3; ++i) r.m->GridPressureRatio[i][1] = 0.9f;
    EXPECT_EQ(DrawZeroWorkLine(r.canvas, r.ps, *r.m, r.a), negative);
    // The legend is searched by its text, since the return value alone would not show a stray
    // legend on a map without negative work.
    const bool legend = std::any_of(r.ps.PlotCommandList.begin(), r.ps.PlotCommandList.end(),
                                    [](const std::string& l) { return l.find("zero specific work") != std::string::npos; });
    EXPECT_EQ(legend, negative);
  }
}

// The fan map showed the zero-work line and the efficiency contours both as
// red dashes: the line is solid, twice as wide and green, its legend too.
TEST(DrawZeroWorkLine, SolidHeavyAndGreenUnlikeTheEfficiencyContours) {
  for (bool printer : {false, true}) {
    SCOPED_TRACE(printer);
    Recording r;
    r.a.S = &r.m->GridEfficiency;
    r.a.OnPrinter = printer;
    // These give the widths checked below: the doubled line is 2 * 1 * 3 = 6, and the normal pen
    // put back at the end is 1 * 3 = 3.
    r.ps.LineWidth = 1, r.ps.PenScale = 3;
    for (int i = 1; i <= 3; ++i) r.m->GridPressureRatio[i][1] = 0.9f;
    ASSERT_TRUE(DrawZeroWorkLine(r.canvas, r.ps, *r.m, r.a));
    const auto& list = r.ps.PlotCommandList;
    // The colour must be the first command of all. 32768 is 128 * 256, green alone; the printer
    // gets black.
    EXPECT_EQ(list.front(), printer ? "PC:0" : "PC:32768");
    EXPECT_NE(std::find(list.begin(), list.end(), "PW:6"), list.end());
    EXPECT_EQ(list.back(), "PW:3");
    // Solid: each segment a move to its start, one line and a move to its
    // end; the legend one move and one line.
    EXPECT_GT(r.Count("LT:"), 1);
    // With ten segments and the legend there are 11 lines and 2 * 10 + 1 = 21 moves.
    EXPECT_EQ(r.Count("MT:"), 2 * (r.Count("LT:") - 1) + 1);
    EXPECT_EQ(r.ps.DashLength, 15);
  }
}

TEST(ContourPreconditions, NothingWithoutMatricesOrWithOneLine) {
  Recording r;
  EXPECT_EQ(DrawEfficiencyContours(r.canvas, r.ps, *r.m, r.a).Count, 0);  // no S
  r.a.S = &r.m->GridEfficiency;
  r.a.NumLines = 1;
  EXPECT_EQ(DrawEfficiencyContours(r.canvas, r.ps, *r.m, r.a).Count, 0);
  // Neither refused call may record anything, not even a pen change.
  EXPECT_TRUE(r.ps.PlotCommandList.empty());
  GDIState gs;
  GDIGraphics g{nullptr, r.ps, gs, *r.m};
  // Restoring the line count leaves the null surface as the only unmet condition for the next
  // call.
  r.a.NumLines = r.m->NumSpeedLines;
  EXPECT_EQ(GDIDrawEfficiencyContours(g, *r.m, r.a).Count, 0);  // no surface
}

TEST(GDIDrawEfficiencyContours, DottedLinesAndTheSameLevels) {
  Recording r;
  // With recording off, the drawing reaches the canvas, whose calls are examined below.
  r.ps.RecordPlotCommands = false;
  r.a.S = &r.m->GridEfficiency;
  GDIState gs;
  GDIGraphics g{&r.canvas, r.ps, gs, *r.m};
  const ContourLevelList levels = GDIDrawEfficiencyContours(g, *r.m, r.a);
  EXPECT_EQ(levels.Count, r.ps.ContourLevelCount);
  EXPECT_DOUBLE_EQ(levels.Value[1], 0.87);
  const auto lines = std::count_if(r.canvas.Calls().begin(), r.canvas.Calls().end(),
                                   [](const auto& c) { return c.kind == RecordingSurface::Kind::LineF; });
  EXPECT_GT(lines, 20);
  // Dotted, 1.5 line widths, labels in the layer's text; the caller's pen is
  // back afterwards.
  const auto pens = r.canvas.Lines({RecordingSurface::Kind::PenStyle, RecordingSurface::Kind::PenWidth});
  ASSERT_GE(pens.size(), 2u);
  EXPECT_EQ(pens[0], "PenStyle Dot");
  EXPECT_EQ(pens[1], "PenWidth 1.5");
  const auto texts = r.canvas.Lines({RecordingSurface::Kind::TextOutF});
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                          [](const std::string& t) { return t.find("0.87") != std::string::npos; }));
  EXPECT_EQ(r.canvas.CurrentPenStyle(), PenStyle::Solid);
}

}  // namespace
}  // namespace cambrel
