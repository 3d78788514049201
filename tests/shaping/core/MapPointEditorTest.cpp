#include "shaping/core/MapPointEditor.h"

#include <gtest/gtest.h>

#include "LogicFixture.h"
#include "SameModel.h"
#include "ShapingTestMaps.h"
#include "model/SmoothGrid.h"

namespace cambrel {
namespace {

using Texts = std::vector<std::string>;
using Kind = RecordingSurface::Kind;

// The three lines on five beta lines, line 2 edited, the map drawn in a
// plain scale: 100 units per unit of flow, 200 per unit of pressure ratio,
// pressure ratio 1 at device y 1000.
struct Editor : test::LogicFixture {
  std::uint8_t line = 2;
  WindowPictures pictures{1, 1};
  SpeedLineEditor editor{m, prompts, line, SmoothedQuantity::Flow, pictures, {[] {}, [](int) {}}};
  MapPointEditor map{m, prompts, editor};
  TPlotScale scale;

  Editor() : LogicFixture(shapingmaps::ThreeLinesOnFiveBetaLines()) {
    TakeFlowEffSnapshot(m);
    scale.Yorigin = 1000, scale.Xpixels = scale.Ypixels = 1000;
    scale.ScaleX = 100, scale.ScaleY = 200, scale.LowestY = 1;
    for (int j = 1; j <= 5; ++j) {
      const TPoint p = DevicePoint(scale, m.GridMassFlow[2][j], m.GridPressureRatio[2][j]);
      editor.Drag.ScreenX[j] = p.x, editor.Drag.ScreenY[j] = p.y;
    }
    editor.EnterWorkingMode();
  }
  TPoint Point(int j) const { return editor.Drag.Screen(j); }
};

TEST(MapPointEditor, ADragShowsThePointOnItsBetaLineAndItsValues) {
  Editor w;
  // Point 3 of line 2 lies on P = 0.6 + 0.2 W at flow 7, pressure ratio 2:
  // device (700, 800).
  ASSERT_EQ(w.Point(3).x, 700);
  ASSERT_EQ(w.Point(3).y, 800);
  w.map.PickMapPoint(w.scale, {702, 801});
  EXPECT_EQ(w.editor.Drag.nb, 3);
  EXPECT_EQ(w.editor.Drag.Status, (std::array<std::string, 2>{" P/P = 2", " Flow = 7.02"}));
  // Over flat lines the mouse's flow: 7.25, pressure ratio 2.05.
  w.map.DragMapPoint(w.surface, w.scale, {725, 100});
  EXPECT_EQ(w.editor.Drag.MovePt.x, 725);
  EXPECT_EQ(w.editor.Drag.MovePt.y, 790);
  EXPECT_EQ(w.editor.Drag.Status, (std::array<std::string, 2>{" P/P = 2.05", " Flow = 7.25"}));
  // The segments from both neighbours to the old place are erased, those to
  // the new one drawn, in the not-XOR mode.
  const TPoint below = w.Point(2), above = w.Point(4);
  const auto at = [](TPoint p) { return std::to_string(p.x) + "," + std::to_string(p.y); };
  EXPECT_EQ(w.surface.Lines({Kind::PenMode, Kind::MoveTo, Kind::LineTo}),
            (Texts{"PenMode NotXor", "MoveTo " + at(below), "LineTo 700,800", "MoveTo " + at(below), "LineTo 725,790",
                   "MoveTo " + at(above), "LineTo 700,800", "MoveTo " + at(above), "LineTo 725,790",
                   "PenMode Copy"}));
  // Over steep lines the mouse's pressure ratio.
  w.map.Flat = false;
  w.map.DragMapPoint(w.surface, w.scale, {100, 780});
  EXPECT_EQ(w.editor.Drag.MovePt.y, 780);
  EXPECT_NEAR(w.map.Moved().W, 7.5, 1e-12);
  EXPECT_EQ(w.editor.Drag.MovePt.x, 750);
  ASSERT_TRUE(w.map.DropMapPoint(w.scale, MouseButton::Left));
  EXPECT_EQ(w.m.GridMassFlow[2][3], 7.5f);
  EXPECT_FLOAT_EQ(w.m.GridPressureRatio[2][3], 2.1f);
  EXPECT_TRUE(w.editor.Drag.Status[0].empty() && w.editor.Drag.Status[1].empty());
}

// A press and a release on the same pixel, in point and in line working,
// leave every value as it was.
TEST(MapPointEditor, AClickWithoutAMoveChangesNothing) {
  for (bool lineWorking : {false, true}) {
    Editor w;
    w.editor.LineWorking = lineWorking;
    const auto before = std::make_unique<MapModel>(w.m);
    w.map.PickMapPoint(w.scale, w.Point(3));
    EXPECT_FALSE(w.map.DropMapPoint(w.scale, MouseButton::Left));
    EXPECT_TRUE(shapingmaps::SameModelBesidesFitArea(w.m, *before)) << lineWorking;
  }
}

TEST(MapPointEditor, TheReshapeIsDrawnAndErasedAsAPolyline) {
  Editor w;
  w.map.PickLineShape(w.surface, w.scale, {800, 500});
  ASSERT_TRUE(w.map.ModifyingShape);
  w.map.DragLineShape(w.surface, w.scale, {600, 500});
  const Texts drawn = w.surface.Lines({Kind::PenMode, Kind::Polyline});
  // The line of the press drawn, erased in the not-XOR mode, the one of the
  // move drawn.
  ASSERT_EQ(drawn.size(), 5u);
  EXPECT_EQ(drawn[0], "Polyline 750,930 748,856 746,781 744,708 742,634");
  EXPECT_EQ(drawn[1], "PenMode NotXor");
  EXPECT_EQ(drawn[2], drawn[0]);
  EXPECT_EQ(drawn[3], "Polyline 750,930 712,866 675,810 638,761 600,720");
  EXPECT_EQ(drawn[4], "PenMode Copy");
  w.map.ApplyLineShape();
  EXPECT_FALSE(w.map.ModifyingShape);
  EXPECT_EQ(w.m.GridMassFlow[2][5], 6.0f);
  // Without a flow range nothing starts.
  w.m.GridMassFlow[2][5] = 0.995f * w.m.GridMassFlow[2][1];
  w.surface.Clear();
  w.map.PickLineShape(w.surface, w.scale, {800, 500});
  EXPECT_FALSE(w.map.ModifyingShape);
  EXPECT_EQ(w.surface.Size(), 0u);
}

// In line working a drop moves the line whole or not at all. Beta line 4 of
// the snapshot rises by 0.2 per 2.5 of flow from line 2 (0.8) to line 3
// (1.0): point 5 dragged from flow 6.5 to 10.5 takes point 4 three quarters
// of the way, to flow 9.75 and efficiency 1.04. Refused with the message;
// point 5 alone moves.
TEST(MapPointEditor, ALineWorkingDropThatWouldMakeAValueImpossibleMovesNothing) {
  for (bool lineWorking : {true, false}) {
    SCOPED_TRACE(lineWorking);
    Editor w;
    const float rising[4] = {0, 0.6f, 0.8f, 1.0f};
    for (int i = 1; i <= 3; ++i) w.m.SnapshotEfficiency[i][4] = rising[i];
    w.editor.LineWorking = lineWorking;
    const auto before = std::make_unique<MapModel>(w.m);
    ASSERT_EQ(w.Point(5).x, 650);
    w.map.PickMapPoint(w.scale, w.Point(5));
    w.map.DragMapPoint(w.surface, w.scale, {1050, w.Point(5).y});
    EXPECT_EQ(w.map.DropMapPoint(w.scale, MouseButton::Left), !lineWorking);
    if (lineWorking) {
      EXPECT_EQ(w.prompts.Texts(), Texts{"The point cannot be moved there.\rSpeed line 0.75, beta line 4: the "
                                         "efficiency would be 1.04 instead of 0.796875"});
      EXPECT_TRUE(shapingmaps::SameModelBesidesFitArea(w.m, *before));
    } else {
      EXPECT_TRUE(w.prompts.Texts().empty());
      EXPECT_EQ(w.m.GridMassFlow[2][5], 10.5f);
      EXPECT_EQ(w.m.GridMassFlow[2][4], before->GridMassFlow[2][4]);
    }
  }
}

}  // namespace
}  // namespace cambrel
