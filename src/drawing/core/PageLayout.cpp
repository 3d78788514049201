#include "drawing/core/PageLayout.h"

#include <algorithm>
#include <cmath>

#include "drawing/core/Axes.h"
#include "drawing/core/DisplayList.h"
#include "drawing/core/Lines.h"
#include "drawing/core/MarkedText.h"
#include "drawing/core/PlotReplay.h"
#include "drawing/core/PlotScale.h"
#include "model/Rounding.h"

namespace cambrel {

namespace {

std::int32_t Rounded(double v) { return static_cast<std::int32_t>(Round(v)); }

}  // namespace

void MetafilePageSize(TPlotState& ps) {
  ps.MetafilePageWidth = DefaultMetafilePageWidth;
  ps.MetafilePageHeight = DefaultMetafilePageHeight;
}

void PageLayout(DrawingSurface& canvas, TPlotState& ps, const TLogFont& logFont, int axesCount, double factor,
                std::int32_t& left, std::int32_t& top, std::int32_t& right, std::int32_t& bottom) {
  if (ps.RecordPlotCommands) {
    MetafilePageSize(ps);
    left = 0;
    top = 0;
    right = ps.MetafilePageWidth;
    bottom = ps.MetafilePageHeight;
  }
  const double width = static_cast<double>(right) - left;
  const double height = static_cast<double>(bottom) - top;
  const std::int32_t vertical = Rounded(0.1 * height);
  const std::int32_t base = std::max<std::int32_t>(12, Rounded(0.027 * height));
  // Below the plot the x axis needs its ticks, a row of numbers and the
  // title, each a text cell (1.2 character heights) high; in a low box a
  // tenth of the height leaves them no room and the title falls out of it.
  // (The numbers keep below the ticks, or below a symbol at the plot's
  // edge, as large as the diagrams draw them on this page, where that
  // reaches further.)
  const std::int32_t below = std::max(TickLength(bottom - top), Rounded(6 * std::max(width / 1200, 0.5)));
  const std::int32_t xAxisRoom = below + 1 + static_cast<std::int32_t>(std::ceil(1.2 * (base + Rounded(1.2 * base))));
  const std::int32_t bottomMargin = std::max(vertical, xAxisRoom);
  const std::int32_t leftMargin = axesCount == 1 ? Rounded(width * factor) : Rounded(0.065 * width) * axesCount;
  const std::int32_t rightMargin = Rounded(0.4 * factor * width);

  SetPenScale(ps, right, left);
  const int penWidth = ps.CurveLineWidth * ps.PenScale;
  if (ps.RecordPlotCommands) {
    RecordWord(ps, "BS", "bsClear");
    RecordCommand(ps, "PC", {0});
    RecordCommand(ps, "PW", {penWidth});
  } else {
    canvas.SetPenColor(0);
    canvas.SetPenWidth(penWidth);
    canvas.SetBrushStyle(BrushStyle::Clear);
  }

  ps.Xpixels = right - left - leftMargin - rightMargin;
  ps.Xorigin = left + leftMargin;
  ps.Ypixels = bottom - top - vertical - bottomMargin;
  ps.Yorigin = bottom - bottomMargin;
  ps.DashLength = 0.015 * ps.Xpixels;
  ps.DashGap = ps.DashLength / 2;

  ps.FontHeightBase = base;
  ps.FontHeightLarge = Rounded(1.2 * base);
  ps.FontHeightNormal = base;
  ps.FontHeightSmall = Rounded(base / 1.2);
  ps.FontHeightSmaller = Rounded(base / 1.4);
  ps.FontHeightSmallest = Rounded(base / 1.6);
  ps.PageHeight = bottom - top;
  ps.PageWidth = right - left;
  ps.PageArea = {static_cast<double>(left), static_cast<double>(top), static_cast<double>(right),
                 static_cast<double>(bottom)};
  ps.TextBoxes.clear();
  if (!ps.RecordPlotCommands) canvas.StartPageInk();

  const InkTexts stamp(canvas, TextInk::Stamp);
  WriteString(canvas, ps, logFont, 13, ps.FontHeightSmallest, left, bottom, 0, 0, ps.PageStampDate);
  WriteString(canvas, ps, logFont, 19, ps.FontHeightSmallest, right, bottom, 0, 0, "Cambrel");
}

}  // namespace cambrel
