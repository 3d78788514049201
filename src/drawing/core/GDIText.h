#pragma once
// Texts of the anti-aliased layer: marked-up, turned and anchored.
//
// Markup (Windows-1252 bytes): the text between "«" and "»" is set in the
// Symbol font ("«Y»" is psi); within either font the characters between two
// "¬" form a small run, set smaller and lowered. The markup characters are not
// drawn. Anchors 11-19 as on the canvas (left, centre, right; each bottom,
// middle, top); 0 only measures.

#include <string>
#include <string_view>
#include <vector>

#include "drawing/core/GDIState.h"
#include "drawing/core/PictureLabels.h"
#include "drawing/core/TextBox.h"

namespace cambrel {

enum class GDIRunFont : std::uint8_t { Main, Symbol, Small };

struct GDITextRun {
  std::string Text;
  GDIRunFont Font = GDIRunFont::Main;
};

// Cuts a text into runs of one font; a run also ends after every blank, so a
// text is drawn word by word. As many runs as the text needs.
std::vector<GDITextRun> GDIWriteRuns(std::string_view text);

// The angle of a text along (dx, dy): 0 for (0, 0), pi/2 or 3pi/2 for dx = 0,
// otherwise 1.01 * atan(dy/dx), plus pi for dx < 0. Radians.
double GDITextAngle(double dx, double dy);

// Writes the text with its anchor point at (x, y), em height `height` (the
// Symbol font at 0.95 of it, small runs at 0.8), in `color`. The text is
// turned by GDITextAngle(dx, dy) clockwise on the page: (dx, dy) is a device
// direction, y growing downwards, so (0, -1) reads upwards. The whole text,
// markup included, is measured in the main font; its box is returned and
// placed by the anchor. A height not above 0 throws GDIAssertionFailure
// "Assertion in GDIWriteString failed: Font size = 0".
void GDIWriteString(GDIGraphics& g, int anchor, std::string_view text, double height, double x, double y, double dx,
                    double dy, TColor color, double& textHeight, double& textWidth);

// The page box GDIWriteString's text with these arguments covers (measured
// as it measures it); empty without a surface, a height or an anchor 11-19.
TextBox GDITextBox(GDIGraphics& g, int anchor, std::string_view text, double height, double x, double y, double dx,
                   double dy);

// How far GDIWriteString's runs of the text reach along it (the box above
// measures the text whole, its markup as characters).
double GDIInkWidth(GDIGraphics& g, std::string_view text, double height);

// The same with the angle the text is written at and the box of its
// characters in the frame turned by it.
TextCover GDITextCover(GDIGraphics& g, int anchor, std::string_view text, double height, double x, double y,
                       double dx, double dy);

// A label of this layer, to be given its places (LabelToPlace): measured,
// written and kept within the frame as the layer does, in `color`.
LabelToPlace GDILabel(GDIGraphics& g, std::string text, TColor color);

// A label of one place (the kind and the value the ink scopes say): written
// there when it is free (PlaceLabel). True when it was written, or is kept to
// be written when the picture writes its labels.
bool GDIWriteLabelClear(GDIGraphics& g, int anchor, std::string_view text, double height, double x, double y,
                        double dx, double dy, TColor color);

// The angle of a turned text box and the top-left corner of the box for an
// anchor at (x, y): (dx, dy) points with y upwards and the angle turns
// counter-clockwise; codes below 10 count as code + 10, other codes leave x
// and y as they are.
void AnchorRotatedText(int anchor, std::string_view text, double& x, double& angle, double& y, double height,
                       double width, double dx, double dy);

}  // namespace cambrel
