/*
 * Checks two pictures made from the smoothed grid, the preview of an interpolated line and the
 * zero-speed line, by the calls they leave in a RecordingSurface. Scene prepares a three-line map
 * with smooth data, a fixed plot scale and a pen colour, then clears the record so that it holds
 * only the picture under test. The tests draw, filter the record by kind and count what is left.
 * They also look at what must survive the drawing: the grid flows, the pen colour and the pen
 * mode.
 */
#include "shaping/core/SmoothGridPictures.h"

#include <gtest/gtest.h>

#include "ShapingTestMaps.h"
#include "drawing/core/RecordingSurface.h"
#include "model/SmoothGrid.h"

namespace cambrel {
namespace {

struct Scene {
  std::unique_ptr<MapModel> map = shapingmaps::ThreeLines(5);
  MapModel& m = *map;
  TPlotState ps;
  RecordingSurface surface;
  Scene() {
    ScriptedPrompts prompts;
    InitializeSmoothData(m, prompts);
    // Flow 0..12 and pressure ratio 0.5..3.5 over a 1200 x 600 plot.
    ps.Xorigin = 100, ps.Xpixels = 1200, ps.LowestX = 0, ps.ScaleX = 100;
    ps.Yorigin = 700, ps.Ypixels = 600, ps.LowestY = 0.5, ps.ScaleY = 200;
    // A colour unlike the pictures' own, 1193046 in decimal, so that a pen put back after drawing
    // can be recognised.
    surface.SetPenColor(0x123456);
    surface.Clear();  // only what the pictures draw
  }
};

TEST(SmoothGridPictures, PreviewInSilverChangesNothing) {
  Scene s;
  s.m.SpeedLineInterpolated[2] = true;
  const TMapMatrix flow = s.m.GridMassFlow;
  DrawInterpolationPreview(s.surface, s.ps, s.m, 2, DefaultZeroLineShape);
  EXPECT_EQ(s.m.GridMassFlow, flow);
  const auto lines = s.surface.Lines({RecordingSurface::Kind::PenColor, RecordingSurface::Kind::LineTo});
  // One change to silver (0xC0C0C0), four segments through the five beta points, and one change
  // back.
  ASSERT_EQ(lines.size(), 1u + 4u + 1u);
  EXPECT_EQ(lines.front(), "PenColor 12632256");
  EXPECT_EQ(lines.back(), "PenColor 1193046");
  // No neighbours: nothing drawn.
  s.surface.Clear();
  s.m.SpeedLineInterpolated[1] = s.m.SpeedLineInterpolated[3] = true;
  DrawInterpolationPreview(s.surface, s.ps, s.m, 2, DefaultZeroLineShape);
  EXPECT_TRUE(s.surface.Lines({RecordingSurface::Kind::LineTo}).empty());
}

TEST(SmoothGridPictures, ZeroSpeedLineInRedLabelledZero) {
  Scene s;
  // Set before the drawing so that the check at the end shows the mode being put back.
  s.surface.SetPenMode(PenMode::NotXor);
  DrawZeroSpeedLine(s.surface, s.ps, s.m, TLogFont{}, DefaultZeroLineShape);
  const auto lines = s.surface.Lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "PenColor 255"), lines.end());
  EXPECT_EQ(s.surface.Lines({RecordingSurface::Kind::LineTo}).size(), 4u);
  bool label = false;
  for (const std::string& l : s.surface.Lines({RecordingSurface::Kind::TextOut})) label |= l.ends_with("\"0\"");
  EXPECT_TRUE(label);
  EXPECT_EQ(s.surface.CurrentPenMode(), PenMode::NotXor);
  EXPECT_EQ(s.surface.PenColor(), 0x123456u);
}

TEST(SmoothGridPictures, ZeroSpeedLineBelowThePlotHasNoLabel) {
  Scene s;
  s.ps.LowestY = 50;  // the plot starts far above every pressure ratio of the map
  DrawZeroSpeedLine(s.surface, s.ps, s.m, TLogFont{}, DefaultZeroLineShape);
  EXPECT_TRUE(s.surface.Lines({RecordingSurface::Kind::LineTo}).empty());
  EXPECT_TRUE(s.surface.Lines({RecordingSurface::Kind::TextOut}).empty());
}

}  // namespace
}  // namespace cambrel
