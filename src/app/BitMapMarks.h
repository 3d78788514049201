#pragma once
// What the digitizer draws over its picture, through the drawing surface: the
// three scale markers, a cross at every point read and the green guide line of
// an efficiency chart. Marks are blue ($FF0000), one pixel wide.

#include <array>
#include <vector>

#include "drawing/core/DrawingSurface.h"

namespace cambrel {

inline constexpr TColor MarkColor = 0xFF0000;
inline constexpr TColor GuideLineColor = 0x008000;

// Blue one-pixel pen, clear brush.
void MarkPen(DrawingSurface& s);
// 1 the origin square, 2 the max-x triangle pointing right, 3 the max-y
// triangle pointing up; each with its centre pixel.
void DrawMarker(DrawingSurface& s, int which, TPoint p);
// A 14-pixel cross.
void DrawCross(DrawingSurface& s, TPoint p);

struct DigitizerMarks {
  std::array<TPoint, 4> markers{};    // at 1..3
  std::array<bool, 4> markerShown{};  // the blink phase
  std::vector<TPoint> points;
  bool guideLine = false;
  TPoint guideFrom, guideTo;
};
void DrawDigitizerMarks(DrawingSurface& s, const DigitizerMarks& marks);

}  // namespace cambrel
