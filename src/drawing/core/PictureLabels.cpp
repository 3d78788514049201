/*
 * Builds labels with the places they may take and passes them on to be placed. The three Write
 * functions fill a label from the open ink scopes, add its places and end in PlaceLabel, which
 * gives it to the engine of the open picture or, where there is none, places it at once with an
 * engine of its own. AfterLabels makes the same choice for work that must wait for the written
 * texts. The remaining functions find places along a polyline, paint a ground and measure a text
 * without its outer blanks.
 */
#include "drawing/core/PictureLabels.h"

#include <algorithm>
#include <cmath>

#include "drawing/core/LabelEngine.h"
#include "drawing/core/MarkedText.h"

namespace cambrel {

void AddBesideSpots(std::vector<LabelSpot>& spots, std::span<const TRealPoint> points, int first, double height,
                    double gap) {
  const int pieces = static_cast<int>(points.size()) - 1;
  if (pieces < 1) return;
  first = std::clamp(first, 0, pieces - 1);
  // Twice as many steps as pieces reach every piece from any start, and a k off either end is
  // skipped. With 4 pieces and first = 1, k runs 1, 0, 2, -1, 3, -2, 4, -3, so the pieces are
  // taken in the order 1, 0, 2, 3.
  for (int step = 0; step < 2 * pieces; ++step) {
    // first, first + 1, first - 1, first + 2, ...
    const int k = first + (step % 2 == 0 ? step / 2 : -(step + 1) / 2);
    if (k < 0 || k >= pieces) continue;
    const TRealPoint a = points[static_cast<std::size_t>(k)], b = points[static_cast<std::size_t>(k) + 1];
    double dx = b.x - a.x, dy = a.y - b.y;  // y upwards
    const double length = std::hypot(dx, dy);
    // The negated test drops a NaN length as well as a piece shorter than one unit, so the
    // divisions by length below stay finite.
    if (!(length >= 1)) continue;
    // Turned to run rightwards, so the text does not stand on its head when the line is drawn from
    // right to left.
    if (dx < 0) dx = -dx, dy = -dy;
    const double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
    // Down the glyphs of a text along (dx, dy): (dy, dx) on the page.
    for (const double side : {-gap, gap})
      spots.push_back({side < 0 ? 14 : 16, height, mx + side * dy / length, my + side * dx / length, dx, dy});
  }
}

void DrawGround(DrawingSurface& canvas, const TextBox& box, TColor colour) {
  const InkLines edge(canvas, LineInk::Grid);
  const TColor pen = canvas.PenColor(), brush = canvas.BrushColor();
  const int width = canvas.PenWidth();
  const BrushStyle style = canvas.CurrentBrushStyle();
  canvas.SetPenColor(colour);
  canvas.SetPenWidth(1);
  canvas.SetBrushColor(colour);
  canvas.SetBrushStyle(BrushStyle::Solid);
  canvas.Rectangle(static_cast<int>(std::floor(box.Left)) - 1, static_cast<int>(std::floor(box.Top)) - 1,
                   static_cast<int>(std::ceil(box.Right)) + 1, static_cast<int>(std::ceil(box.Bottom)) + 1);
  canvas.SetPenColor(pen);
  canvas.SetPenWidth(width);
  canvas.SetBrushColor(brush);
  canvas.SetBrushStyle(style);
}

TextCover InkOfText(DrawingSurface& canvas, const TPlotState& ps, const TLogFont& font, const TextCover& cover,
                    double height, const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  // A text of blanks alone keeps its whole cover; this must come before the count of trailing
  // blanks, which needs a character that is not blank.
  if (first == std::string::npos) return cover;
  const std::size_t back = text.size() - 1 - text.find_last_not_of(' ');
  if (first == 0 && back == 0) return cover;
  const TextCover blank = MarkedTextCover(canvas, ps, font, 11, height, 0, 0, 0, 0, " ");
  const double w = blank.Along.Right - blank.Along.Left;
  // "  ab " has first = 2 and back = 1, so with a blank 4 units wide the cover loses 8 units at
  // its start and 4 at its end.
  return cover.Narrowed(static_cast<double>(first) * w, static_cast<double>(back) * w);
}

bool PlaceLabel(DrawingSurface& canvas, TPlotState& ps, LabelToPlace label) {
  if (label.Spots.empty() && !label.MoreSpots) return false;
  if (label.Text.empty()) return false;
  if (LabelEngine* engine = canvas.Labels()) {
    engine->Submit(ps, std::move(label));
    return true;
  }
  // No picture open on the surface: the label is placed now, alone.
  LabelEngine alone(canvas);
  alone.Submit(ps, std::move(label));
  // Place returns no result here, so a label counts as written when the list of text boxes has
  // grown.
  const std::size_t before = ps.TextBoxes.size();
  alone.Place();
  return ps.TextBoxes.size() > before;
}

void AfterLabels(DrawingSurface& canvas, std::function<void()> done) {
  if (LabelEngine* engine = canvas.Labels())
    engine->AfterPlacing(std::move(done));
  else
    done();
}

namespace {

// A label of the kind and value the open ink scopes say.
LabelToPlace ScopedLabel(const DrawingSurface& canvas, const TLogFont& font, std::string_view text) {
  LabelToPlace l;
  l.Font = font;
  l.Text.assign(text);
  // Without an ink log the label keeps its defaults, the kind Label and a NaN value.
  if (const InkLog* log = canvas.Ink()) l.Kind = log->TextKind(), l.Value = log->LabelValue();
  return l;
}

}  // namespace

bool WriteLabelClear(DrawingSurface& canvas, TPlotState& ps, const TLogFont& logFont, int code, double height,
                     double x, double y, double dx, double dy, std::string_view text) {
  LabelToPlace l = ScopedLabel(canvas, logFont, text);
  l.Spots.push_back({code, height, x, y, dx, dy});
  return PlaceLabel(canvas, ps, std::move(l));
}

bool WriteLabelInside(DrawingSurface& canvas, TPlotState& ps, const TLogFont& logFont, int code, double height,
                      double x, double y, double dx, double dy, std::string_view text) {
  LabelToPlace l = ScopedLabel(canvas, logFont, text);
  l.MoveInside = true;
  l.Spots.push_back({code, height, x, y, dx, dy});
  return PlaceLabel(canvas, ps, std::move(l));
}

bool WritePointLabel(DrawingSurface& canvas, TPlotState& ps, const TLogFont& logFont, double height, double x,
                     double y, double shift, std::string_view text) {
  LabelToPlace l = ScopedLabel(canvas, logFont, text);
  l.MoveInside = true;
  l.Spots = {{12, height, x + shift, y, 0, 0},
             {18, height, x - shift, y, 0, 0},
             {14, height, x, y - shift, 0, 0},
             {16, height, x, y + shift, 0, 0}};
  // The leader runs to the point itself, not to the shifted anchors above.
  l.LeaderFrom = {{x, y}};
  return PlaceLabel(canvas, ps, std::move(l));
}

}  // namespace cambrel
