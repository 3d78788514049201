#pragma once
// A label a picture owes (of a line, a contour, a point, a marked line, a
// beta mark, a legend): its text, what it names and the places it may take,
// in the order it prefers them. The picture hands it to the label engine
// (PlaceLabel), which places every label of the picture together when the
// picture is drawn (LabelEngine.h).

#include <cmath>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/core/DrawingSurface.h"
#include "drawing/core/InkLog.h"
#include "drawing/core/PlotState.h"
#include "drawing/core/TextBox.h"

namespace cambrel {

// A place: the anchor, height and direction WriteString takes.
struct LabelSpot {
  int Code = 12;
  double Height = 0, X = 0, Y = 0, Dx = 0, Dy = 0;
  // A place beyond what is drawn at the point (AtX, AtY) it names, along the
  // unit direction (Ux, Uy) on the page: its anchor stands out there by the
  // reach of the symbols drawn at that point, at least Reach, and a unit of
  // air. (0, 0): it stays at (X, Y).
  double AtX = 0, AtY = 0, Ux = 0, Uy = 0, Reach = 0;
  // The drawing layer's own note of the place (the anti-aliased layer: 1
  // for a place offset along its line).
  int Tag = 0;
};

struct LabelToPlace {
  TLogFont Font;
  std::string Text;
  TextInk Kind = TextInk::Label;
  double Value = std::numeric_limits<double>::quiet_NaN();  // of the line it names
  // The data line it names and stands beside: nearer it than any other line
  // of the family. 0: none.
  int DataLine = 0;
  // The picture owes the data line this label.
  bool Owed = false;
  // Its line may pass through it (a contour's label sits on its contour).
  bool OnItsLine = false;
  // Within the plot area (a label); false: anywhere on the page (a legend, a
  // note).
  bool InPlot = true;
  // Where the user has put it: written at its first place, unjudged.
  bool Fixed = false;
  // A place that reaches beyond the label frame is tried moved back inside
  // it too, right after it.
  bool MoveInside = false;
  // Where no place is clear, a level place may take a ground of the page's
  // colour that hides the curves of other families under it.
  bool Ground = false;
  TColor Page = 0xFFFFFF;
  // Where no place is free, the label may stand at the nearest free place
  // with a leader from it to one of these points, tried in order (its line's
  // ends, its point); none: no leader.
  std::vector<TRealPoint> LeaderFrom;
  std::vector<LabelSpot> Spots;
  // Appends further places when those so far are taken (places beside a
  // long line, made only where they are needed); false when there are no
  // more.
  std::function<bool(std::vector<LabelSpot>&)> MoreSpots;
  // How the drawing layer measures the label at a place and writes it
  // there, and draws its leader; unset: the canvas layer's marked text
  // (WriteString) and line. The anti-aliased layer's frame keeps its own
  // inset. InkAt: the part of a cover the characters take (less the blanks
  // at the text's ends); unset: the canvas layer's blanks.
  std::function<TextCover(const LabelSpot&)> CoverAt;
  std::function<TextCover(const LabelSpot&, const TextCover&)> InkAt;
  std::function<void(const LabelSpot&)> WriteAt;
  std::function<void(double x0, double y0, double x1, double y1)> DrawLeader;
  double Inset = -1;
};

// A ground of `colour` a unit wider than the box: what lies under it is
// hidden. Its edge, drawn in the same colour, is no line of the picture.
void DrawGround(DrawingSurface& canvas, const TextBox& box, TColor colour);

// Hands the label to the label engine of the picture drawn on the surface,
// which places it with the others when the picture is drawn; where no
// picture is open on the surface, it is placed now, alone. False when it was
// placed nowhere now; true when it was written or is kept to be placed.
bool PlaceLabel(DrawingSurface& canvas, TPlotState& ps, LabelToPlace label);

// Runs `done` once the labels of the picture drawn on the surface are
// written (at once where no picture is open): for a picture that reads back
// the texts it wrote.
void AfterLabels(DrawingSurface& canvas, std::function<void()> done);

// A label of one place (the kind and the value the ink scopes say).
bool WriteLabelClear(DrawingSurface& canvas, TPlotState& ps, const TLogFont& logFont, int code, double height,
                     double x, double y, double dx, double dy, std::string_view text);

// The same for a label that belongs at a point near the picture's edge:
// where it would reach beyond the frame, it is tried moved back inside too.
bool WriteLabelInside(DrawingSurface& canvas, TPlotState& ps, const TLogFont& logFont, int code, double height,
                      double x, double y, double dx, double dy, std::string_view text);

// The label of a point (a cycle point's name): right of it, `shift` away, or
// else left of it, over it or under it, each moved back inside the frame
// where it reaches beyond it; else with a leader to the point.
bool WritePointLabel(DrawingSurface& canvas, TPlotState& ps, const TLogFont& logFont, double height, double x,
                     double y, double shift, std::string_view text);

// Places beside a line of device points (a polyline) for a label of height
// `height`: turned along each piece, over it and under it, `gap` away, from
// piece `first` (0-based) outwards on both sides in turn.
void AddBesideSpots(std::vector<LabelSpot>& spots, std::span<const TRealPoint> points, int first, double height,
                    double gap);

// The ink of a text at a place: its cover less the blanks at its ends.
TextCover InkOfText(DrawingSurface& canvas, const TPlotState& ps, const TLogFont& font, const TextCover& cover,
                    double height, const std::string& text);

}  // namespace cambrel
