/*
 * Draws a test page that uses the parts of the drawing layer one after another: axes, marked text,
 * a clipped curve, dashed lines, symbols, an arrow and turned labels. It needs no map, as its
 * curve and positions are fixed numbers in axis units. The layout first fills the plot state with
 * origin, lengths and text sizes, the axes then add their ranges, and after that points are
 * converted from axis units to device units. Along the way the kind of ink is switched, so that a
 * log can tell headings, labels and the page stamp apart.
 */
#include <cmath>
#include <optional>
#include <string>

#include "drawing/core/Axes.h"
#include "drawing/core/Lines.h"
#include "drawing/core/MarkedText.h"
#include "drawing/core/PlotScale.h"
#include "drawing/core/Symbols.h"
#include "model/Rounding.h"
#include "tools/plotdump/Pictures.h"

namespace plotdump {

using namespace cambrel;

namespace {

// Margins and text sizes in proportion to the page, as the diagrams use them.
void LayOut(DrawingSurface& canvas, TPlotState& ps, const PageRect& p) {
  const std::int32_t w = p.Right - p.Left, h = p.Bottom - p.Top;
  // On a page of 1600 by 1000 the margins are 100 above and below, 176 on the left and 70 on the
  // right, which leaves a plot area of 1354 by 800.
  const auto vertical = static_cast<std::int32_t>(Round(0.1 * h));
  const auto left = static_cast<std::int32_t>(Round(0.11 * w));
  const auto right = static_cast<std::int32_t>(Round(0.4 * 0.11 * w));
  // The pen scale has to be set before the pen width below, which is multiplied by it.
  SetPenScale(ps, p.Right, p.Left);
  PlotPenColor(canvas, ps, 0);
  PlotPenWidth(canvas, ps, ps.CurveLineWidth * ps.PenScale);
  ps.Xpixels = w - left - right;
  ps.Xorigin = p.Left + left;
  ps.Ypixels = h - 2 * vertical;
  // The origin is the lower left corner of the plot area; heights are subtracted from it, as
  // device y grows downwards.
  ps.Yorigin = p.Bottom - vertical;
  ps.DashLength = 0.015 * ps.Xpixels;
  ps.DashGap = ps.DashLength / 2;
  // Never below 12 units, so small pages stay readable: a height of 1000 gives 27, while 400 would
  // give 11 and is raised to 12. The other sizes derive from this one, for instance 32 for the
  // large text at a base of 27.
  ps.FontHeightBase = static_cast<std::int32_t>(std::max<std::int64_t>(12, Round(0.027 * h)));
  ps.FontHeightLarge = static_cast<std::int32_t>(Round(1.2 * ps.FontHeightBase));
  ps.FontHeightNormal = ps.FontHeightBase;
  ps.FontHeightSmall = static_cast<std::int32_t>(Round(ps.FontHeightBase / 1.2));
  ps.FontHeightSmaller = static_cast<std::int32_t>(Round(ps.FontHeightBase / 1.4));
  ps.FontHeightSmallest = static_cast<std::int32_t>(Round(ps.FontHeightBase / 1.6));
  ps.PageWidth = w;
  ps.PageHeight = h;
  ps.SymbolSize = w / 1200.0;
}

struct Device {
  double x, y;
};

// Works only once both axes have set their ranges in ps. The offsets are rounded, so points land
// on whole device units.
Device At(const TPlotState& ps, double x, double y) {
  return {ps.Xorigin + static_cast<double>(Round(ToPixelX(ps, x))),
          ps.Yorigin - static_cast<double>(Round(ToPixelY(ps, y)))};
}

// A world polyline clipped to the plot area.
template <typename F>
void Curve(DrawingSurface& canvas, TPlotState& ps, double x0, double x1, int n, F f) {
  // n steps make n + 1 samples, and each sample serves as the end of one piece and the start of
  // the next.
  Device prev = At(ps, x0, f(x0));
  for (int i = 1; i <= n; ++i) {
    const double x = x0 + (x1 - x0) * i / n;
    const Device next = At(ps, x, f(x));
    // Clipping changes its arguments, so it gets copies. The next piece must start from the true
    // point, or a curve that leaves the frame would come back in from the wrong place.
    double ax = prev.x, ay = prev.y, bx = next.x, by = next.y;
    if (ClipToPlotArea(ps, ax, ay, bx, by)) DrawLine(canvas, ps, ax, ay, bx, by);
    prev = next;
  }
}

}  // namespace

void DrawDemoPicture(DrawingSurface& canvas, TPlotState& ps, const PageRect& page, const PictureInput&) {
  const TLogFont font;
  LayOut(canvas, ps, page);

  // Frame: y first, then x, as the diagrams draw them.
  YAxis(canvas, ps, font, false, page.Left, page.Right, ps.Xorigin, ps.Yorigin, ps.Ypixels, 0, 50000,
        "Specific Work #$D#h/T#\xA7" "1# [J/(kg*K)]");
  XAxis(canvas, ps, font, false, page.Top, page.Bottom, ps.Xorigin, ps.Xpixels, ps.Yorigin, 0, 1,
        "Corrected Flow W#\xA7red# [kg/s]");
  const std::int32_t top = ps.Yorigin - ps.Ypixels, right = ps.Xorigin + ps.Xpixels;
  {
    // The marker acts until the end of this block, so just these two lines are logged as frame.
    // They close the top and right sides, the axes having drawn the other two.
    const InkLines frame(canvas, LineInk::Frame);
    DrawLine(canvas, ps, ps.Xorigin, top, right, top);
    DrawLine(canvas, ps, right, top, right, ps.Yorigin);
  }

  // An optional, so that the kind can be exchanged in the middle of the function; emplace ends the
  // old marker before it starts the new one.
  std::optional<InkTexts> kind(std::in_place, canvas, TextInk::Heading);
  WriteString(canvas, ps, font, 13, ps.FontHeightBase, ps.Xorigin, page.Top + Round(0.02 * ps.PageHeight), 0, 0,
              "Cambrel drawing layer");
  // The string is split after \xA7 because a hex escape takes every hex digit that follows, and
  // the 2 would become part of it. Before an x or an r no split is needed.
  WriteString(canvas, ps, font, 13, ps.FontHeightNormal, ps.Xorigin, page.Top + Round(0.055 * ps.PageHeight), 0,
              0, "Work coefficient #$Y# = #$D#h / u#\xA7" "2#,  flow coefficient #$F# = c#\xA7x# / u");

  kind.emplace(canvas, TextInk::Label);
  // A curve that leaves the plot area at the top and comes back: clipped.
  PlotPenColor(canvas, ps, 0xFF0000);
  PlotPenWidth(canvas, ps, ps.CurveLineWidth * ps.PenScale);
  // The function peaks at x = 1/3 with 4000 + 380000 * 4/27, about 60296, which is above the axis
  // end of 50000, so the middle of the curve is cut off at the frame.
  Curve(canvas, ps, 0.02, 0.98, 60, [](double x) { return 4000 + 380000 * x * (1 - x) * (1 - x); });
  // Dashed lines, one with circles in its gaps.
  PlotPenColor(canvas, ps, 0x008000);
  const Device a = At(ps, 0.05, 5000), b = At(ps, 0.95, 30000);
  DashLine(canvas, ps, ps.DashLength, 0, ps.DashGap, a.x, a.y, b.x, b.y);
  const Device c = At(ps, 0.05, 12000), d = At(ps, 0.95, 12000);
  DashLine(canvas, ps, ps.DashLength, 1, ps.DashGap, c.x, c.y, d.x, d.y);
  // A label along the dashed line, turned with it.
  PlotPenColor(canvas, ps, 0);
  // A point on the first dashed line: it climbs 25000 over a width of 0.9, so at x = 0.6, which is
  // 0.55 from its start, it stands at about 20278.
  const Device m = At(ps, 0.6, 5000 + 25000 * 0.55 / 0.9);
  // The last two numbers give the text's direction. The y difference is taken as a.y - b.y, so
  // that a line rising on the page gives a positive value.
  WriteString(canvas, ps, font, 14, ps.FontHeightSmall, m.x, m.y - ps.FontHeightSmall / 2, b.x - a.x, a.y - b.y,
              "dashed line, turned label");

  // The ten symbols with their kinds.
  PlotPenWidth(canvas, ps, ps.LineWidth * ps.PenScale);
  // Within the loop kind is the symbol's number and hides the ink marker of the same name.
  for (int kind = 1; kind <= 10; ++kind) {
    // Steps of 0.088 put the ten symbols from x = 0.06 to 0.852, all inside the axis range of 0 to
    // 1.
    const Device s = At(ps, 0.06 + 0.088 * (kind - 1), 42000);
    // Odd kinds are filled yellow and even ones white, the colour bytes running blue, green, red.
    DrawSymbol(canvas, ps, kind % 2 ? 0x00FFFF : 0xFFFFFF, static_cast<std::uint8_t>(kind), ps.SymbolSize * 1.5,
               static_cast<std::int32_t>(s.x), static_cast<std::int32_t>(s.y));
    WriteString(canvas, ps, font, 16, ps.FontHeightSmall, s.x, s.y + 10 * ps.SymbolSize, 0, 0,
                std::to_string(kind));
  }

  // An arrow onto the top of the curve, with an explanation.
  const Device peak = At(ps, 1.0 / 3, 4000 + 380000 * 4.0 / 27);
  PlotPenColor(canvas, ps, 0x0000FF);
  DrawArrow(canvas, ps, static_cast<std::int32_t>(At(ps, 0.72, 20000).x),
            static_cast<std::int32_t>(At(ps, 0.72, 20000).y), ps.SymbolSize * 2);
  WriteString(canvas, ps, font, 14, ps.FontHeightSmall, At(ps, 0.72, 20000).x,
              At(ps, 0.72, 20000).y - 27 * ps.SymbolSize * 2, 0, 0, "arrow (size 2)");
  // Takes only x from the peak, whose y lies above the frame; the text is hung 1.5 text heights
  // below the upper edge instead.
  WriteString(canvas, ps, font, 11, ps.FontHeightSmall, peak.x, ps.Yorigin - ps.Ypixels + ps.FontHeightSmall * 1.5,
              0, 0, "clipped at the frame");

  // Upward text with an index and a Greek letter.
  PlotPenColor(canvas, ps, 0);
  // The direction 0, 1 turns the text upwards, and one text height of distance keeps it inside the
  // right edge.
  WriteString(canvas, ps, font, 12, ps.FontHeightNormal, right - ps.FontHeightNormal, ps.Yorigin - 10, 0, 1,
              "#$h#\xA7is# upwards");

  // The page stamp.
  kind.emplace(canvas, TextInk::Stamp);
  // Both stamps stand 2 units inside the page's lower corners.
  WriteString(canvas, ps, font, 11, ps.FontHeightSmallest, page.Left + 2, page.Bottom - 2, 0, 0, ps.PageStampDate);
  WriteString(canvas, ps, font, 17, ps.FontHeightSmallest, page.Right - 2, page.Bottom - 2, 0, 0, "Cambrel");
}

}  // namespace plotdump
