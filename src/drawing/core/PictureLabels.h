#pragma once
// A label of a picture (of a contour, a point, a marked line) with the
// places it may take, tried in order: it is written at the first place the
// page leaves free (LabelRoom), judged over all the picture drew when the
// picture writes its labels last (LabelsOnTop), else at once over what was
// drawn so far; nowhere when none is free.

#include <cmath>
#include <functional>
#include <span>
#include <limits>
#include <string_view>
#include <string>
#include <vector>

#include "drawing/core/DrawingSurface.h"
#include "drawing/core/InkLog.h"
#include "drawing/core/PlotState.h"
#include "drawing/core/TextBox.h"

namespace cambrel {

class LabelRoom;

// A place: the anchor, height and direction WriteString takes.
struct LabelSpot {
  int Code = 12;
  double Height = 0, X = 0, Y = 0, Dx = 0, Dy = 0;
};

struct PictureLabel {
  TLogFont Font;
  std::string Text;
  TextInk Kind = TextInk::Label;
  double Value = std::numeric_limits<double>::quiet_NaN();  // of the line it names
  // The data line it names and stands beside (within a few units): nearer it
  // than any other line of the family. 0: none.
  int DataLine = 0;
  // Its line may pass through it (a contour's label sits on its contour).
  bool OnItsLine = false;
  // A place that reaches beyond the label frame is tried moved back inside
  // it too, right after it.
  bool MoveInside = false;
  std::vector<LabelSpot> Spots;
  // How the drawing layer measures the label at a place and writes it
  // there; unset: the canvas layer's marked text (WriteString). The
  // anti-aliased layer's frame keeps its own inset.
  std::function<TextCover(const LabelSpot&)> CoverAt;
  std::function<void(const LabelSpot&)> WriteAt;
  double Inset = -1;
  // The colour of the page: where no place is clear, a level place is taken
  // on a ground of it that hides the curves a ground may hide
  // (LabelRoom::ClearOnGround).
  TColor Page = 0xFFFFFF;
};

// A ground of `colour` a unit wider than the box: what lies under it is
// hidden. Its edge, drawn in the same colour, is no line of the picture.
void DrawGround(DrawingSurface& canvas, const TextBox& box, TColor colour);

// Keeps `write` back until the picture writes its labels (ps.PendingLabels
// set), to run then in the frame and the font sizes of now.
void WriteWithThePictureLabels(TPlotState& ps, std::function<void(TPlotState&)> write);

// Writes the label at its first free place, now or when the picture writes
// its labels. False when it is written nowhere now; true when it was written
// or is kept to be written then.
bool PlaceLabel(DrawingSurface& canvas, TPlotState& ps, PictureLabel label);

// A label of one place (the kind and the value the ink scopes say):
// written there when it is free. True when it was written, or is kept to be
// written when the picture writes its labels.
bool WriteLabelClear(DrawingSurface& canvas, TPlotState& ps, const TLogFont& logFont, int code, double height,
                     double x, double y, double dx, double dy, std::string_view text);

// The same for a label that belongs at a point near the picture's edge:
// where it would reach beyond the frame, it is tried moved back inside too.
bool WriteLabelInside(DrawingSurface& canvas, TPlotState& ps, const TLogFont& logFont, int code, double height,
                      double x, double y, double dx, double dy, std::string_view text);

// The label of a point (a cycle point's name): right of it, `shift` away,
// or else left of it; written smaller, down to the smallest font, where that
// makes room; each moved back inside the frame where it reaches beyond it.
bool WritePointLabel(DrawingSurface& canvas, TPlotState& ps, const TLogFont& logFont, double height, double x,
                     double y, double shift, std::string_view text);

// Places beside a line of device points (a polyline) for a label of height
// `height`: turned along each piece, over it and under it, `gap` away, from
// piece `first` (0-based) outwards on both sides in turn.
void AddBesideSpots(PictureLabel& label, std::span<const TRealPoint> points, int first, double height, double gap);

// The ink of a text at a place: its cover less the blanks at its ends.
TextCover InkOfText(DrawingSurface& canvas, const TPlotState& ps, const TLogFont& font, const TextCover& cover,
                    double height, const std::string& text);

}  // namespace cambrel
