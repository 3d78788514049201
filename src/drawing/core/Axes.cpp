#include "drawing/core/Axes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "drawing/core/AxisNumbers.h"
#include "drawing/core/Lines.h"
#include "drawing/core/MarkedText.h"
#include "model/Rounding.h"

namespace cambrel {

std::int32_t TickLength(std::int32_t pageExtent) {
  return static_cast<std::int32_t>(std::max<std::int64_t>(2, Round(0.007 * pageExtent)));
}

namespace {

constexpr int MaxTicks = 20;

// Device units per scaled unit; an empty range keeps a finite scale.
double DeviceScale(std::int32_t length, double lowest, double highest) {
  const double range = highest - lowest;
  if (!(range > 0) || !std::isfinite(range)) return length;
  return length / range;
}

// "3" from "E+3", "-3" from "E-3".
std::string ExponentDigits(const std::string& exponentText) {
  if (exponentText.size() >= 2 && exponentText[1] == '-') return exponentText.substr(1);
  return exponentText.size() > 2 ? exponentText.substr(2) : std::string();
}

}  // namespace

void XAxis(DrawingSurface& canvas, TPlotState& ps, const TLogFont& logFont, bool keepScale, std::int32_t pageTop,
           std::int32_t pageBottom, std::int32_t x0, std::int32_t length, std::int32_t axisY, double min, double span,
           std::string_view title) {
  const std::int32_t tl = TickLength(pageBottom - pageTop);
  if (!keepScale)
    PrepareAxisNumbers(length, false, min, span, ps.PageWidth, ps.LowestX, ps.HighestX, ps.TickStepX, ps.ScaleDeltaX,
                       ps.ExponentX, ps.XTickLabels, ps.TickLabelCount, ps.XBaseText, ps.XAxisExponentText);
  ps.ScaleX = DeviceScale(length, ps.LowestX, ps.HighestX);

  PlotPenWidth(canvas, ps, ps.AxisLineWidth * ps.PenScale);
  DrawLine(canvas, ps, x0, axisY, static_cast<double>(x0) + length, axisY);
  PlotPenWidth(canvas, ps, ps.LineWidth * ps.PenScale);

  ps.XNumberBoxes.clear();
  auto number = [&](int code, double height, double x, double y, std::string_view text) {
    ps.XNumberBoxes.push_back(MarkedTextBox(canvas, ps, logFont, code, height, x, y, 0, 0, text));
    WriteString(canvas, ps, logFont, code, height, x, y, 0, 0, text);
  };
  {
    const AxisNumberTexts ticks(canvas);
    for (int i = 0; i < MaxTicks; ++i) {
      const double x = x0 + static_cast<double>(Round(i * ps.ScaleX * ps.TickStepX));
      DrawLine(canvas, ps, x, static_cast<double>(axisY) + tl, x, axisY);
      if (ps.XTickLabels[i + 1] != "*")
        number(16, ps.FontHeightNormal, x, static_cast<double>(axisY) + tl + 1, ps.XTickLabels[i + 1]);
      if (x >= static_cast<double>(x0) + length) break;
    }
  }

  const double textY = static_cast<double>(axisY) + static_cast<double>(Round(0.03 * ps.PageHeight)) + tl;
  number(16, ps.FontHeightNormal, x0, textY, ps.XBaseText);
  if (!ps.XAxisExponentText.empty()) {
    const double right = static_cast<double>(x0) + length;
    number(19, ps.FontHeightNormal, right, textY, "*10");
    number(13, ps.FontHeightSmaller, right, textY, ExponentDigits(ps.XAxisExponentText));
  }
  // Larger fonts than the offsets allow for would put the title on the
  // numbers: it then moves down by the overlap.
  const double titleX = x0 + length / 2;
  double titleY = pageBottom - ps.FontHeightLarge / 2;
  // A title's cell is taller than its character height: its descenders
  // would hang below the box, so it rises to end at the box's bottom.
  const TextBox cell = MarkedTextBox(canvas, ps, logFont, 14, ps.FontHeightLarge, titleX, titleY, 0, 0, title);
  if (!cell.IsEmpty() && cell.Bottom > pageBottom) titleY -= cell.Bottom - pageBottom;
  titleY += ClearingShift(MarkedTextBox(canvas, ps, logFont, 14, ps.FontHeightLarge, titleX, titleY, 0, 0, title),
                          ps.XNumberBoxes, 0, 1);
  WriteString(canvas, ps, logFont, 14, ps.FontHeightLarge, titleX, titleY, 0, 0, title);
}

void YAxis(DrawingSurface& canvas, TPlotState& ps, const TLogFont& logFont, bool keepScale, std::int32_t pageLeft,
           std::int32_t pageRight, std::int32_t x0, std::int32_t y0, std::int32_t length, double min, double span,
           std::string_view title) {
  const std::int32_t tl = TickLength(pageRight - pageLeft);
  if (!keepScale)
    PrepareAxisNumbers(length, true, min, span, ps.PageWidth, ps.LowestY, ps.HighestY, ps.TickStepY, ps.ScaleDeltaY,
                       ps.ExponentY, ps.YTickLabels, ps.TickLabelCount, ps.YBaseText, ps.YAxisExponentText);
  ps.ScaleY = DeviceScale(length, ps.LowestY, ps.HighestY);

  PlotPenWidth(canvas, ps, ps.AxisLineWidth * ps.PenScale);
  DrawLine(canvas, ps, x0, y0, x0, static_cast<double>(y0) - length);
  PlotPenWidth(canvas, ps, ps.LineWidth * ps.PenScale);

  ps.YNumberBoxes.clear();
  auto number = [&](int code, double height, double x, double y, std::string_view text) {
    ps.YNumberBoxes.push_back(MarkedTextBox(canvas, ps, logFont, code, height, x, y, 0, 0, text));
    WriteString(canvas, ps, logFont, code, height, x, y, 0, 0, text);
  };
  const double numberX = x0 - static_cast<double>(Round(1.5 * tl));
  {
    const AxisNumberTexts ticks(canvas);
    for (int i = 0; i < MaxTicks; ++i) {
      const double y = y0 - static_cast<double>(Round(i * ps.ScaleY * ps.TickStepY));
      DrawLine(canvas, ps, static_cast<double>(x0) - tl, y, x0, y);
      if (ps.YTickLabels[i + 1] != "*") number(18, ps.FontHeightNormal, numberX, y, ps.YTickLabels[i + 1]);
      if (y <= static_cast<double>(y0) - length) break;
    }
  }

  number(18, ps.FontHeightNormal, numberX - ps.FontHeightLarge, y0 - static_cast<double>(Round(0.03 * length)),
         ps.YBaseText);
  if (!ps.YAxisExponentText.empty()) {
    const double ex = x0 - tl - static_cast<double>(Round(0.045 * ps.PageWidth));
    const double ey = y0 - static_cast<double>(Round(0.955 * length));
    number(12, ps.FontHeightNormal, ex, ey, "*10");
    number(11, ps.FontHeightSmaller, ex + static_cast<double>(Round(0.03 * ps.PageWidth)), ey,
           ExponentDigits(ps.YAxisExponentText));
  }

  // The title moves left the longer the numbers are.
  std::string_view trimmed = title;
  while (!trimmed.empty() && trimmed.back() == ' ') trimmed.remove_suffix(1);
  std::size_t longest = 0;
  for (int i = 1; i <= MaxTicks; ++i) longest = std::max(longest, ps.YTickLabels[i].size());
  const double inner = pageLeft + tl / 2;
  double titleX = std::max(
      static_cast<double>(Round(0.5 * x0 + (static_cast<double>(longest) - 1) / 4 * (inner - 0.5 * x0))), inner);
  const double titleY = y0 - length / 2;
  // Wider numbers than the estimate allows for: the title moves left by the
  // overlap.
  titleX -= ClearingShift(MarkedTextBox(canvas, ps, logFont, 16, ps.FontHeightLarge, titleX, titleY, 0, 1, trimmed),
                          ps.YNumberBoxes, -1, 0);
  WriteString(canvas, ps, logFont, 16, ps.FontHeightLarge, titleX, titleY, 0, 1, trimmed);
}

}  // namespace cambrel
