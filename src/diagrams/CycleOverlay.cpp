/*
 * Places the cycle points in the axes of the picture drawn before and marks each with a labelled
 * cross, on either of two drawing layers. ForEachPlacedPoint walks the points, PlaceOf works out
 * the world coordinates, and a callback from the layer's own function converts them to pixels and
 * draws. Both layers therefore share one rule for which points have a place and differ in
 * clipping, pen and label placing. The scaling comes from the plot state, which must still be that
 * of the picture underneath.
 */
#include "diagrams/CycleOverlay.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "drawing/core/GDIText.h"
#include "drawing/core/GDITransforms.h"
#include "drawing/core/Lines.h"
#include "drawing/core/MarkedText.h"
#include "drawing/core/PictureLabels.h"
#include "drawing/core/PlotScale.h"
#include "model/Rounding.h"

namespace cambrel {

namespace {

constexpr TColor Blue = 0xFF0000;  // $BBGGRR
constexpr TColor Black = 0x000000;

// The world place of cycle point i in the picture of args.Code; false where
// it gets no cross.
bool PlaceOf(const MapModel& m, const CycleOverlayArgs& args, int i, double& x, double& y) {
  const int code = args.Code;
  const int s = m.CurrentSpeedLine;
  MapPointValues p = CyclePointValues(m, i, args.Relative);
  // SpeedWindowOfLine also refuses a current line outside 1..ns, so s is a valid matrix index for
  // ValueAtCycleBeta below, which does not check it.
  if (code >= 100) {
    double lo = 0, hi = 0;
    if (!SpeedWindowOfLine(m, s, lo, hi) || !(p.Speed > lo && p.Speed < hi)) return false;
    p.Line = static_cast<std::uint8_t>(s);
  } else {
    p.Line = LineOfSpeed(m, p.Speed);
  }
  // Stored before the place is worked out, so a point that gets no cross further down still hands
  // its beta back; a beta that is not finite leaves the entry as it was.
  if (code == 8 && args.Betas && std::isfinite(p.Beta)) (*args.Betas)[i] = static_cast<float>(p.Beta);

  if (args.Formula) return args.Formula->Place(p, x, y) && std::isfinite(x) && std::isfinite(y);
  if (CodeNeedsPictureFormula(code, args.Relative)) return false;
  if (code >= 100 && code <= 105) {
    // Even codes have flow along x, odd ones pressure ratio; each pair of codes shares a y
    // quantity. Code 103 is view 3: pressure ratio against work. x is read from the map on line s,
    // while y comes from the cycle point itself.
    const TMapMatrix& along = code % 2 == 0 ? m.GridMassFlow : m.GridPressureRatio;
    if (!ValueAtCycleBeta(m, i, s, along, x)) return false;
    const int view = code - 100;
    y = view < 2 ? p.Efficiency : view < 4 ? p.Work : p.Work / p.Speed;
    return std::isfinite(y);
  }
  return CycleTablePlace(m, code, p, x, y);
}

// The label of a point: its name, or its number.
std::string_view LabelOf(const MapModel& m, int i, std::array<char, 8>& digits) {
  // The view points into the model or into `digits`, so the caller's buffer must outlive its use
  // and is overwritten by the next numbered point.
  if (!m.CyclePointNames[i].empty()) return m.CyclePointNames[i];
  const auto r = std::to_chars(digits.data(), digits.data() + digits.size(), i);
  return {digits.data(), static_cast<std::size_t>(r.ptr - digits.data())};
}

template <typename Cross>
int ForEachPlacedPoint(const MapModel& m, const CycleOverlayArgs& args, Cross&& cross) {
  const int count = std::min<int>(m.CyclePointCount, MaxPoints);
  int drawn = 0;
  for (int i = 1; i <= count; ++i) {
    double x = 0, y = 0;
    // A point counts only if the callback returns true, which lets a layer reject a placed point
    // without counting it.
    if (PlaceOf(m, args, i, x, y) && cross(i, x, y)) ++drawn;
  }
  return drawn;
}

}  // namespace

int DrawCycleDataPoints(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const CycleOverlayArgs& args) {
  if (ps.PlotOverMachNumber) return 0;
  const double d = static_cast<double>(Round(0.01 * ps.Xpixels));
  const double labelShift = static_cast<double>(Round(1.2 * d));
  const TColor old = canvas.PenColor();
  PlotPenColor(canvas, ps, args.OnPrinter ? Black : Blue);
  std::array<char, 8> digits{};
  const int drawn = ForEachPlacedPoint(m, args, [&](int i, double wx, double wy) {
    const double x = ps.Xorigin + ToPixelX(ps, wx), y = ps.Yorigin - ToPixelY(ps, wy);
    // The point goes through the line clipping as a segment of zero length, whose visibility tells
    // whether the point is inside. The ends are copies, so the cross is drawn from the unclipped x
    // and y.
    double x1 = x, y1 = y, x2 = x, y2 = y;
    bool visible = true;
    ClipLineMax(ps, visible, x1, y1, x2, y2);
    if (visible) ClipLineMin(ps, visible, x1, y1, x2, y2);
    if (!visible) return false;
    {
      // The braces end `marker` before the label's InkTexts is created, so it covers the two
      // strokes only.
      const InkSymbol marker(canvas, InkSymbol::Marker);
      DrawLine(canvas, ps, x, y - d, x, y + d);
      DrawLine(canvas, ps, x - d, y, x + d, y);
    }
    const InkTexts kind(canvas, TextInk::Label);
    // The name right of the point, or left of it where another text lies.
    const std::string_view label = LabelOf(m, i, digits);
    WritePointLabel(canvas, ps, args.LogFont, ps.FontHeightSmaller, x, y, labelShift, label);
    return true;
  });
  PlotPenColor(canvas, ps, old);
  return drawn;
}

int GDIDrawCycleDataPoints(GDIGraphics& g, const MapModel& m, const CycleOverlayArgs& args) {
  TPlotState& ps = g.Plot;
  if (ps.PlotOverMachNumber || !g.Graphics) return 0;
  DrawingSurface& s = *g.Graphics;
  const TColor colour = args.OnPrinter ? Black : Blue;
  s.SetPenColor(colour);
  s.SetPenStyle(PenStyle::Solid);
  s.SetPenWidthF(ps.LineWidth * g.State.LineWidthUnit);
  const double d = static_cast<double>(Round(0.01 * ps.Xpixels));
  const double labelShift = static_cast<double>(Round(1.2 * d));
  std::array<char, 8> digits{};
  return ForEachPlacedPoint(m, args, [&](int i, double wx, double wy) {
    // Single precision, as the layer's lines are drawn.
    const float x = static_cast<float>(ps.Xorigin + GDIToPixelX(ps, wx));
    const float y = static_cast<float>(ps.Yorigin - GDIToPixelY(ps, wy));
    const float fd = static_cast<float>(d);
    {
      const InkSymbol marker(s, InkSymbol::Marker);
      s.LineF(x, y - fd, x, y + fd);
      s.LineF(x - fd, y, x + fd, y);
    }
    const InkTexts kind(s, TextInk::Label);
    // Without a positive character width no label can be laid out; the cross is already drawn, so
    // the point still counts.
    if (!(g.State.GDICharWidth > 0)) return true;
    const TColor ink = m.CyclePointNames[i].empty() ? colour : Black;
    // The name right of the point, or else left of it, over it or under it;
    // else with a leader to the point.
    LabelToPlace l = GDILabel(g, std::string(LabelOf(m, i, digits)), ink);
    const double h = g.State.GDICharWidth;
    l.Spots = {{12, h, x + labelShift, y, 0, 0},
               {18, h, x - labelShift, y, 0, 0},
               {14, h, x, y - labelShift, 0, 0},
               {16, h, x, y + labelShift, 0, 0}};
    l.MoveInside = true;
    l.LeaderFrom = {{x, y}};
    PlaceLabel(s, ps, std::move(l));
    return true;
  });
}

}  // namespace cambrel
