/*
 * Judges one candidate place of a label at a time against what the page holds. The Clear tests
 * differ in which lines they let ClearBut pass over; the Takes tests add OtherWithin, which
 * measures from the text's ink to rival data lines. The frame is fixed at construction, while
 * texts, symbols and lines are looked up at each question, so an answer holds until something more
 * is drawn.
 */
#include "drawing/core/LabelRoom.h"

#include <algorithm>
#include <cmath>

#include "drawing/core/FreePlace.h"
#include "drawing/core/InkLineIndex.h"

namespace cambrel {

namespace {

// How much nearer its own line a label stands than any other: the text as
// drawn may lie a unit or so from where it was measured.
constexpr double NearerBy = 2;

}  // namespace

// The surface and the plot state are held by reference and must outlive this object.
LabelRoom::LabelRoom(const DrawingSurface& surface, const TPlotState& ps, double inset)
    : surface_(surface), ps_(ps), frame_(LabelFrame(surface, ps, inset)) {}

template <class Hidden>
bool LabelRoom::ClearBut(const TextCover& cover, Hidden hidden) const {
  // An empty cover has no room anywhere, rather than fitting everywhere.
  if (cover.Box.IsEmpty()) return false;
  if (!frame_.IsEmpty()) {
    double xs[4], ys[4];
    cover.Corners(xs, ys);
    for (int k = 0; k < 4; ++k)
      if (xs[k] < frame_.Left || xs[k] > frame_.Right || ys[k] < frame_.Top || ys[k] > frame_.Bottom) return false;
  }
  auto meets = [&](const std::vector<TextBox>& boxes) {
    return std::any_of(boxes.begin(), boxes.end(), [&](const TextBox& b) { return cover.Meets(b); });
  };
  if (meets(ps_.TextBoxes) || meets(surface_.PageInk().Symbols)) return false;
  return !surface_.PageLines().Any(
      cover.Box, [&](const LoggedLine& l) { return !hidden(l) && cover.Crossed(l.X0, l.Y0, l.X1, l.Y1); });
}

bool LabelRoom::Clear(const TextCover& cover, int own) const {
  // Without the own > 0 test, a call with own 0 would also pass over the pieces that belong to no
  // data line.
  return ClearBut(cover, [own](const LoggedLine& l) { return own > 0 && l.DataLine == own; });
}

bool LabelRoom::OtherWithin(const TextCover& ink, int own, double near) const {
  const InkLog& page = surface_.PageInk();
  const LoggedDataLine* ownLine = page.DataLine(own);
  if (!ownLine) return false;
  const double value = ownLine->Value;
  // The tolerance grows with values above 1: it is 1e-6 for 0.5 and 5e-4 for 500. Being negated,
  // the test counts a NaN value as another line.
  auto other = [&](const LoggedDataLine& l) {
    return l.Id != own && l.Family == ownLine->Family &&
           !(std::fabs(l.Value - value) <= 1e-6 * std::max(1.0, std::fabs(value)));
  };
  // One unit wider than asked, so that no piece at the very limit is missed; the exact distance
  // below decides.
  const TextBox around{ink.Box.Left - near - 1, ink.Box.Top - near - 1, ink.Box.Right + near + 1,
                       ink.Box.Bottom + near + 1};
  if (surface_.PageLines().Any(around, [&](const LoggedLine& p) {
        if (p.DataLine <= 0 || p.DataLine == own) return false;
        const LoggedDataLine* l = page.DataLine(p.DataLine);
        return l && other(*l) && ink.Distance(p.X0, p.Y0, p.X1, p.Y1) <= near;
      }))
    return true;
  // Lines shown by their symbols alone have their ends for pieces.
  return std::any_of(page.DataLines.begin(), page.DataLines.end(), [&](const LoggedDataLine& l) {
    return l.Shows && other(l) && (ink.Distance(l.X0, l.Y0) <= near || ink.Distance(l.X1, l.Y1) <= near);
  });
}

bool LabelRoom::Takes(const TextCover& cover, const TextCover& ink, int own, double x, double y) const {
  if (!Clear(cover)) return false;
  // Ink 5 units from its point is refused when another line of the family lies within 7.
  return own <= 0 || !OtherWithin(ink, own, ink.Distance(x, y) + NearerBy);
}

bool LabelRoom::ClearOnGround(const TextCover& cover, int own) const {
  const InkLog& page = surface_.PageInk();
  const LoggedDataLine* ownLine = own > 0 ? page.DataLine(own) : nullptr;
  const LineFamily kept = ownLine ? ownLine->Family : LineFamily::Diagram;
  return ClearBut(cover, [&](const LoggedLine& l) {
    // (The marks of lines too, such as the dashed beta marks: a symbol's
    // marks are refused with its box.)
    if (l.Kind != LineInk::Curve && l.Kind != LineInk::Marker) return false;
    // Its own line is not hidden by the ground, so a label it crosses is refused.
    if (own > 0 && l.DataLine == own) return false;
    const LoggedDataLine* d = l.DataLine > 0 ? page.DataLine(l.DataLine) : nullptr;
    return !d || d->Family != kept;
  });
}

bool LabelRoom::TakesOnGround(const TextCover& cover, const TextCover& ink, int own, double x, double y) const {
  // A line missing from the log has no family or value to find rivals by; Takes would let such a
  // label pass.
  if (!surface_.PageInk().DataLine(own)) return false;
  return ClearOnGround(cover, own) && !OtherWithin(ink, own, ink.Distance(x, y) + NearerBy);
}

bool LabelRoom::TakesBeside(const TextCover& cover, const TextCover& ink, int own, bool onItsLine) const {
  if (!Clear(cover, onItsLine ? own : 0)) return false;
  if (own <= 0) return true;
  // Beside: within this of it.
  constexpr double Touching = 3;
  double near = HUGE_VAL;
  const TextBox around{cover.Box.Left - Touching, cover.Box.Top - Touching, cover.Box.Right + Touching,
                       cover.Box.Bottom + Touching};
  // Used as a loop: returning false each time keeps the search going, so the nearest piece is
  // found. With no piece of its own line, near stays infinite and the place is refused.
  surface_.PageLines().Any(around, [&](const LoggedLine& l) {
    if (l.DataLine == own) near = std::min(near, ink.Distance(l.X0, l.Y0, l.X1, l.Y1));
    return false;
  });
  return near <= Touching && !OtherWithin(ink, own, near + NearerBy);
}

double LabelRoom::Beyond(double x, double y, double ux, double uy) const {
  double reach = 0;
  for (const TextBox& b : surface_.PageInk().Symbols) {
    if (x < b.Left || x > b.Right || y < b.Top || y > b.Bottom) continue;
    // Where the ray from the point leaves the box.
    double t = HUGE_VAL;
    // The nearest side ahead is the exit: from (4, 5) in a box 0 to 10 each way, along (0.6, 0.8),
    // the sides lie at 10 and 6.25, so t is 6.25.
    if (ux > 0) t = std::min(t, (b.Right - x) / ux);
    if (ux < 0) t = std::min(t, (b.Left - x) / ux);
    if (uy > 0) t = std::min(t, (b.Bottom - y) / uy);
    if (uy < 0) t = std::min(t, (b.Top - y) / uy);
    if (std::isfinite(t)) reach = std::max(reach, t);
  }
  return reach;
}

}  // namespace cambrel
