// A recording replayed onto another surface makes the same calls: every kind
// of call, with the attributes in force, and whole pictures of both layers.
#include <gtest/gtest.h>

#include "drawing/core/Diagram.h"
#include "drawing/core/GDIDiagram.h"
#include "drawing/core/GDIPageLayout.h"
#include "drawing/core/RecordingSurface.h"
#include "model/MapModel.h"

using namespace cambrel;

namespace {

// The argument values are mostly distinct within a call, so a replay that swaps or drops one
// yields a different recorded line. The attributes are set before the figures, and two of them
// change again later.
void EveryCall(DrawingSurface& s) {
  s.SetPenColor(0x123456);
  s.SetPenWidth(3);
  s.SetPenStyle(PenStyle::Dash);
  s.SetPenMode(PenMode::NotXor);
  s.SetBrushStyle(BrushStyle::Clear);
  s.SetBrushColor(0x00FF00);
  s.SetFont(TLogFont{"Symbol", 17, 900, 700, true, true, false});
  s.SetTextColor(0x0000FF);
  s.SetBackgroundMode(BackgroundMode::Opaque);
  s.SetBackgroundColor(0x808080);
  s.SetTransform(SurfaceTransform::ScaleAndMove(2, 3, 4, 5));
  s.MoveTo(1, 2);
  s.LineTo(3, 4);
  s.Rectangle(1, 2, 3, 4);
  s.RoundRect(1, 2, 30, 40, 5, 6);
  s.Ellipse(5, 6, 7, 8);
  s.Pie(1, 2, 30, 40, 5, 6, 7, 8);
  const TPoint points[3] = {{1, 2}, {3, 4}, {5, 0}};
  s.Polygon(points);
  s.Polyline(points);
  s.TextOut(5, 6, "abc");
  s.SetClipRect(0, 0, 100, 50);
  s.ResetClip();
  s.SetPenWidthF(1.25);
  s.LineF(0.5, 1.25, 10.75, 3);
  const TRealPoint real[4] = {{0.5, 1}, {2, 3.25}, {4, 5}, {6.5, 7}};
  s.PolylineF(real);
  s.PolygonF(real);
  s.EllipseF(1.5, 2.5, 3.5, 4.5);
  s.PolyBezierF(real);
  s.TextOutF(1.5, 2.5, 30, 12.5, "xyz");
  s.SetClipRectF(0.5, 0.5, 99.5, 49.5);
  s.Clear(0xF0F0F0);
  // An integer width after the fractional 1.25, so the state compared at the end of the replay is
  // that of the later call.
  s.SetPenWidth(2);
}

std::unique_ptr<MapModel> ThreeLines() {
  auto m = NewMapModel();
  m->NumSpeedLines = 3;
  for (int i = 1; i <= 3; ++i) {
    m->SpeedValues[i] = static_cast<float>(0.5 + 0.25 * i);
    m->PointsPerSpeedLine[i] = 5;
    for (int k = 1; k <= 5; ++k) {
      m->MeasuredMassFlow[i][k] = static_cast<float>(10 * i + k);
      m->MeasuredPressureRatio[i][k] = static_cast<float>(1 + 0.5 * i + 0.125 * k);
    }
  }
  return m;
}

}  // namespace

TEST(RecordingSurfaceReplay, MakesTheSameCalls) {
  const auto m = ThreeLines();
  // Each entry draws one whole picture on the surface it is given. The plot state is local to each
  // lambda, so no picture depends on one drawn before it.
  const std::function<void(DrawingSurface&)> pictures[] = {
      EveryCall,
      [&](DrawingSurface& s) {
        TPlotState ps;
        DiagramArgs a;
        // XValues and YValues point into the model, which therefore has to outlive the call.
        a.XValues = &m->MeasuredMassFlow, a.YValues = &m->MeasuredPressureRatio;
        a.PointCount = m->PointsPerSpeedLine, a.LineValues = m->SpeedValues;
        a.FirstLine = 1, a.LastLine = 3, a.Right = 800, a.Bottom = 600;
        a.SymbolKind = 101, a.GridMode = 2, a.XTitle = 'x', a.YTitle = 'y';
        Diagram(s, ps, *m, a);
      },
      [&](DrawingSurface& s) {
        TPlotState ps;
        GDIState gs;
        PictureSettings settings;
        GDIGraphics g{&s, ps, gs, settings};
        GDIClearPicture(g);
        GDIDiagramArgs a;
        a.XValues = &m->MeasuredMassFlow, a.YValues = &m->MeasuredPressureRatio;
        a.PointCount = m->PointsPerSpeedLine, a.LineValues = m->SpeedValues;
        a.FirstLine = 1, a.LastLine = 3, a.Right = 800, a.Bottom = 600;
        a.SymbolKind = 101, a.GridMode = 2, a.LabelMode = 2, a.XTitle = 'x', a.YTitle = 'y';
        GDIDiagram(g, a);
      },
  };
  for (const auto& draw : pictures) {
    // A fresh pair for each picture keeps calls and attributes of the last one out of the
    // comparison.
    RecordingSurface recorded, replayed;
    draw(recorded);
    // Two empty recordings would also compare equal, so the picture must first prove to have drawn
    // something. EveryCall makes 32 calls, just above the bound.
    ASSERT_GT(recorded.Size(), 30u);
    recorded.Replay(replayed);
    EXPECT_EQ(replayed.Lines(), recorded.Lines());
    // Replaying has to set the state of the target as well as add lines to it, so the width and
    // font left in force are compared too.
    EXPECT_EQ(replayed.PenWidthF(), recorded.PenWidthF());
    EXPECT_EQ(replayed.Font(), recorded.Font());
  }
}
