#pragma once
// The movable info box of the map pictures: a white rounded box with text
// lines in the plot area's top-left corner, and the six-line reference box
// built on it. The box's place is kept by the calling window (which drags
// it), as fractions of the plot area, so it stays put when the window is
// resized.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "drawing/core/DrawingSurface.h"
#include "drawing/core/PlotState.h"
#include "model/MapModel.h"

namespace cambrel {

// Edges as fractions of the plot area from its top-left corner: x of
// Xpixels from Xorigin, y of Ypixels from the top edge Yorigin - Ypixels.
struct InfoBoxArea {
  double TopRel = 0, LeftRel = 0, BottomRel = 0, RightRel = 0;
};

// Owned by the window that shows the picture. InfoBoxShown is set whenever a
// box is drawn; the window clears it before a drawing and lets the box be
// dragged only while it is set.
struct InfoBoxPlacement {
  InfoBoxArea InfoBoxRect;
  std::uint8_t InfoBoxShown = 0;
  // How the box drawn last writes its lines: their character height (0: the
  // small text height) and how many of them (from the first) fit in it (-1:
  // all).
  double LineHeight = 0;
  int ShownLines = -1;
};

// The box for these lines, solid white with the current pen. Reposition puts
// it at its default place (and keeps that place in box.InfoBoxRect), else it
// is drawn where box.InfoBoxRect says. It stays inside the plot area, clear
// of the frame and the axes: a box that would reach beyond it moves back
// (and keeps that place); where its lines do not fit, they are written
// smaller, and at the smallest size the last ones are left out. Nothing
// while the plot area has no width. The brush is clear afterwards.
void DrawInfoBox(DrawingSurface& canvas, TPlotState& ps, InfoBoxPlacement& box, bool reposition,
                 std::span<const std::string> lines);

// Line `index` (1..lines.size()) into the box, left-aligned, in the small
// text height; an empty line writes nothing.
void WriteInfoBoxLine(DrawingSurface& canvas, TPlotState& ps, const InfoBoxPlacement& box, const TLogFont& logFont,
                      std::span<const std::string> lines, int index);

// "Reference:", then pressure ratio, specific work, flow, efficiency and
// speed of the reference point, each with 4 significant digits.
std::vector<std::string> ReferenceBoxLines(const MapModel& m, char decimalSeparator);

// The reference box: the lines above in an info box, pen black.
void DrawReferenceBox(DrawingSurface& canvas, TPlotState& ps, InfoBoxPlacement& box, const MapModel& m,
                      const TLogFont& logFont, bool reposition);

}  // namespace cambrel
