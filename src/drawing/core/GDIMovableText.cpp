/*
 * Places a label beside a point as a turned rectangle and draws it from there. The text's box is
 * measured first, then the entry's corners, plot coordinates and leader are worked out from it,
 * and the writing step reads only the corners. A caller may therefore shift the corners between
 * filling and writing, as GDILabelLines does.
 */
#include "drawing/core/GDIMovableText.h"

#include <cmath>

#include "drawing/core/GDIText.h"
#include "drawing/core/GDITransforms.h"
#include "model/Rounding.h"

namespace cambrel {

namespace {

// The round dot at the line end of a leader, in pen widths.
constexpr double LeaderDotRadius = 2.0;

}  // namespace

// GDIWriteString hands back height before width, while the returned size takes width first.
TextSizeF GDIMovableNumberBox(GDIGraphics& g, std::string_view text, double height) {
  double hb = 0, wb = 0;
  GDIWriteString(g, 0, text, height, 0, 0, 0, 0, GDIBlack, hb, wb);
  return {wb, hb};
}

// Measures on each call; code trying many places at one height measures once and calls
// GDIMovableNumberIn itself.
void GDIMovableNumber(GDIGraphics& g, TTextPosition& entry, int anchor, double x, double y, double dx, double dy,
                      double height, bool direction, bool offset, std::string_view text, bool leader) {
  if (text.empty()) return;
  GDIMovableNumberIn(g, entry, anchor, x, y, dx, dy, GDIMovableNumberBox(g, text, height), direction, offset, text,
                     leader);
}

void GDIMovableNumberIn(GDIGraphics& g, TTextPosition& entry, int anchor, double x, double y, double dx, double dy,
                        const TextSizeF& box, bool direction, bool offset, std::string_view text, bool leader) {
  if (text.empty()) return;
  const TPlotState& ps = g.Plot;
  const double h = offset ? 0.02 * ps.Xpixels : 0;

  double offX = 0, offY = 0;
  if (direction) {
    if (dx != 0) {
      // dy points up but device y grows down, hence the minus: with h 10 and dx = dy = 1000, phi
      // is -45 degrees and the offset about (7.1, -7.1), right and up.
      const double phi = std::atan(-dy / dx);
      offX = h * std::cos(phi), offY = h * std::sin(phi);
    } else {
      offY = dy >= 0 ? -h : h;
    }
    if (anchor == 18) offX = -offX, offY = -offY;
  }

  const double hb = box.cy, wb = box.cx;

  double x0 = x + offX, y0 = y + offY, theta = 0;
  AnchorRotatedText(anchor, text, x0, theta, y0, hb, wb, dx, dy);
  // Without an offset the given point itself is the first corner, whatever the anchor.
  if (!offset) x0 = x, y0 = y;

  GDIFromPixelX(ps, x0, entry.x_);
  GDIFromPixelY(ps, y0, entry.y_);

  const double s = std::sin(theta), c = std::cos(theta);
  // The user's shift is a fraction of the plot's size, so it scales with the plot. It moves the
  // corners only; x_ and y_ stay unshifted.
  const double shiftX = entry.xPxlShift * ps.Xpixels, shiftY = entry.yPxlShift * ps.Ypixels;
  TRealPoint corners[4];
  corners[0] = {x0, y0};
  corners[1] = {x0 + hb * s, y0 + hb * c};
  corners[2] = {corners[1].x + wb * c, corners[1].y - wb * s};
  corners[3] = {x0 + wb * c, y0 - wb * s};
  for (int i = 0; i < 4; ++i) entry.Corners[i] = {corners[i].x + shiftX, corners[i].y + shiftY};

  double wx = 0, wy = 0;
  // The shift cancels in these differences, leaving the vector along the text's width.
  GDIFromPixelX(ps, x0 + entry.Corners[3].x - entry.Corners[0].x, wx);
  GDIFromPixelY(ps, y0 + entry.Corners[3].y - entry.Corners[0].y, wy);
  entry.d_x = wx - entry.x_;
  entry.d_y = wy - entry.y_;

  if (!offset) return;
  entry.l_o = anchor;
  entry.text = std::string(text);

  // The leader meets the middle of the label's edge nearest the line. Other anchors keep the end
  // at the start, so their distance is 0 and no leader is drawn.
  TRealPoint end{x, y};
  if (anchor == 12)
    end = {(entry.Corners[0].x + entry.Corners[1].x) / 2, (entry.Corners[0].y + entry.Corners[1].y) / 2};
  else if (anchor == 18)
    end = {(entry.Corners[2].x + entry.Corners[3].x) / 2, (entry.Corners[2].y + entry.Corners[3].y) / 2};
  const double distance = std::hypot(end.x - x, end.y - y);
  // With h 10, a rounded distance of 12 gets no leader and 13 does.
  if (leader && static_cast<double>(Round(distance)) > 1.2 * h) GDILeader(g, x, y, end.x, end.y);
}

void GDILeader(GDIGraphics& g, double x, double y, double endX, double endY) {
  DrawingSurface* surface = g.Graphics;
  if (!surface) return;
  const double width = g.Plot.LineWidth * g.State.LineWidthUnit;
  surface->SetPenStyle(PenStyle::Solid);
  surface->SetPenColor(GDIGrey);
  surface->SetPenWidthF(width);
  surface->LineF(x, y, endX, endY);
  // The round anchor at the line's end.
  const double r = LeaderDotRadius * width;
  surface->SetBrushStyle(BrushStyle::Solid);
  surface->SetBrushColor(GDIGrey);
  const InkSymbol dot(*surface);
  surface->EllipseF(x - r, y - r, x + r, y + r);
}

void GDIWriteMovableText(GDIGraphics& g, const TTextPosition& entry, std::string_view text, TColor color) {
  const TRealPoint& c1 = entry.Corners[0];
  const TRealPoint& c2 = entry.Corners[1];
  const TRealPoint& c3 = entry.Corners[2];
  double h = 0, w = 0;
  // Anchored at the middle of the starting edge and directed along the bottom one, so shifted
  // corners carry the text with them.
  GDIWriteString(g, 12, text, g.State.GDISmallTextSize, (c1.x + c2.x) / 2, (c1.y + c2.y) / 2,
                 static_cast<double>(Round(c3.x - c2.x)), static_cast<double>(Round(c3.y - c2.y)), color, h, w);
}

}  // namespace cambrel
