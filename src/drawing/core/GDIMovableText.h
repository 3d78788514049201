#pragma once
// Movable line labels: each label box is placed a little beyond its line end
// and recorded in an entry of TextPositions; a shift kept in the entry moves
// the box, and a grey leader joins a box that stands away from its line back
// to the line.

#include <string_view>

#include "drawing/core/GDIState.h"

namespace cambrel {

// Places the box of `text` (em height `height`) at the device point (x, y)
// and fills the entry: corners (with the entry's shift added), reference point
// and box edge in world units, and with `offset` also anchor and text. (dx,
// dy) is the direction of the line with y upwards; with `direction` the box
// moves 0.02 x Xpixels along it, away from the line's end (offset set). Draws
// only the leader, when the box stands more than 1.2 times that distance away
// from (x, y), and `leader` is set. An empty text does nothing.
void GDIMovableNumber(GDIGraphics& g, TTextPosition& entry, int anchor, double x, double y, double dx, double dy,
                      double height, bool direction, bool offset, std::string_view text, bool leader = true);

// The box GDIMovableNumber measures `text` by at em height `height`: its
// height and width.
TextSizeF GDIMovableNumberBox(GDIGraphics& g, std::string_view text, double height);

// The same as GDIMovableNumber for a text whose box is measured already (a
// label tried at many places).
void GDIMovableNumberIn(GDIGraphics& g, TTextPosition& entry, int anchor, double x, double y, double dx, double dy,
                        const TextSizeF& box, bool direction, bool offset, std::string_view text, bool leader = true);

// A leader from the line's point (x, y), marked by a round dot, to the box
// end (endX, endY): grey, as wide as the picture's thin lines.
void GDILeader(GDIGraphics& g, double x, double y, double endX, double endY);

// Draws the text of a filled entry into its box, turned along it, at em
// height GDISmallTextSize.
void GDIWriteMovableText(GDIGraphics& g, const TTextPosition& entry, std::string_view text, TColor color);

}  // namespace cambrel
