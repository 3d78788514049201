/*
 * Draws the digitizer's marks in pixel coordinates: DrawDigitizerMarks paints the whole set for a
 * redraw, while markers and crosses are also drawn singly over the standing picture by the
 * blinking, dragging and reading.
 */
#include "app/BitMapMarks.h"

namespace cambrel {

void MarkPen(DrawingSurface& s) {
  s.SetPenColor(MarkColor);
  s.SetPenWidth(1);
  s.SetPenStyle(PenStyle::Solid);
  s.SetBrushStyle(BrushStyle::Clear);
}

void DrawMarker(DrawingSurface& s, int which, TPoint p) {
  const int x = p.x, y = p.y;
  if (which == 1) {
    const TPoint square[] = {{x - 5, y - 5}, {x + 5, y - 5}, {x + 5, y + 5}, {x - 5, y + 5}};
    s.Polygon(square);
  } else if (which == 2) {
    const TPoint right[] = {{x - 4, y - 7}, {x - 4, y + 7}, {x + 7, y}};
    s.Polygon(right);
  } else {
    // y grows downwards, so the tip at y - 7 points up.
    const TPoint up[] = {{x - 7, y + 4}, {x + 7, y + 4}, {x, y - 7}};
    s.Polygon(up);
  }
  s.MoveTo(x, y);
  s.LineTo(x + 1, y);
}

void DrawCross(DrawingSurface& s, TPoint p) {
  s.MoveTo(p.x - 7, p.y);
  s.LineTo(p.x + 7, p.y);
  s.MoveTo(p.x, p.y - 7);
  s.LineTo(p.x, p.y + 7);
}

void DrawDigitizerMarks(DrawingSurface& s, const DigitizerMarks& marks) {
  MarkPen(s);
  for (int i = 1; i <= 3; ++i)
    if (marks.markerShown[i]) DrawMarker(s, i, marks.markers[i]);
  for (TPoint p : marks.points) DrawCross(s, p);
  if (marks.guideLine) {
    s.SetPenColor(GuideLineColor);
    s.MoveTo(marks.guideFrom.x, marks.guideFrom.y);
    s.LineTo(marks.guideTo.x, marks.guideTo.y);
    // Back to blue, so that a mark drawn after this one does not come out green.
    s.SetPenColor(MarkColor);
  }
}

}  // namespace cambrel
