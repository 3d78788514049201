#include "drawing/core/Axes.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "drawing/core/AxisNumbers.h"
#include "drawing/core/FreePlace.h"
#include "drawing/core/Lines.h"
#include "drawing/core/MarkedText.h"
#include "drawing/core/TitleFit.h"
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

// The device x of the x axis's ticks, up to the first at or beyond its end.
std::vector<double> XTickPositions(const TPlotState& ps, std::int32_t x0, std::int32_t length) {
  std::vector<double> ticks;
  for (int i = 0; i < MaxTicks; ++i) {
    ticks.push_back(x0 + static_cast<double>(Round(i * ps.ScaleX * ps.TickStepX)));
    if (ticks.back() >= static_cast<double>(x0) + length) break;
  }
  return ticks;
}

void PrepareXAxis(TPlotState& ps, bool keepScale, std::int32_t length, double min, double span) {
  if (!keepScale)
    PrepareAxisNumbers(length, false, min, span, ps.PageWidth, ps.LowestX, ps.HighestX, ps.TickStepX, ps.ScaleDeltaX,
                       ps.ExponentX, ps.XTickLabels, ps.TickLabelCount, ps.XBaseText, ps.XAxisExponentText);
  ps.ScaleX = DeviceScale(length, ps.LowestX, ps.HighestX);
}

// How far a symbol drawn at the plot area's edge reaches beyond it: the
// numbers keep further off.
double SymbolReach(const TPlotState& ps) { return static_cast<double>(Round(6 * std::max(ps.SymbolSize, 0.5))); }

double XNumberTop(const TPlotState& ps, std::int32_t axisY, std::int32_t pageTop, std::int32_t pageBottom) {
  return static_cast<double>(axisY) + std::max<double>(TickLength(pageBottom - pageTop), SymbolReach(ps)) + 1;
}

// The x numbers prepared, none on its neighbour (a printed copy keeps the
// screen's).
void PrepareXNumbers(DrawingSurface& canvas, TPlotState& ps, const TLogFont& logFont, bool keepScale,
                     std::int32_t pageTop, std::int32_t pageBottom, std::int32_t x0, std::int32_t length,
                     std::int32_t axisY, double min, double span) {
  PrepareXAxis(ps, keepScale, length, min, span);
  if (keepScale) return;
  const std::vector<double> ticks = XTickPositions(ps, x0, length);
  const double y = XNumberTop(ps, axisY, pageTop, pageBottom);
  ThinOverlappingNumbers(ps.XTickLabels, static_cast<int>(ticks.size()), [&](int i) {
    return MarkedTextBox(canvas, ps, logFont, 16, ps.FontHeightNormal, ticks[i - 1], y, 0, 0, ps.XTickLabels[i]);
  });
}

}  // namespace

std::vector<TextBox> PlannedXNumberBoxes(DrawingSurface& canvas, TPlotState& ps, const TLogFont& logFont,
                                         bool keepScale, std::int32_t pageTop, std::int32_t pageBottom,
                                         std::int32_t x0, std::int32_t length, std::int32_t axisY, double min,
                                         double span) {
  PrepareXNumbers(canvas, ps, logFont, keepScale, pageTop, pageBottom, x0, length, axisY, min, span);
  const std::vector<double> ticks = XTickPositions(ps, x0, length);
  const double y = XNumberTop(ps, axisY, pageTop, pageBottom);
  std::vector<TextBox> boxes;
  for (std::size_t i = 0; i < ticks.size(); ++i)
    if (ps.XTickLabels[i + 1] != "*")
      boxes.push_back(MarkedTextBox(canvas, ps, logFont, 16, ps.FontHeightNormal, ticks[i], y, 0, 0,
                                    ps.XTickLabels[i + 1]));
  return boxes;
}

void XAxis(DrawingSurface& canvas, TPlotState& ps, const TLogFont& logFont, bool keepScale, std::int32_t pageTop,
           std::int32_t pageBottom, std::int32_t x0, std::int32_t length, std::int32_t axisY, double min, double span,
           std::string_view title) {
  const std::int32_t tl = TickLength(pageBottom - pageTop);
  PrepareXNumbers(canvas, ps, logFont, keepScale, pageTop, pageBottom, x0, length, axisY, min, span);

  const InkLines axisLines(canvas, LineInk::Axis);
  std::optional<InkTexts> kind(std::in_place, canvas, TextInk::XNumber);
  PlotPenWidth(canvas, ps, ps.AxisLineWidth * ps.PenScale);
  DrawLine(canvas, ps, x0, axisY, static_cast<double>(x0) + length, axisY);
  PlotPenWidth(canvas, ps, ps.LineWidth * ps.PenScale);

  ps.XNumberBoxes.clear();
  auto number = [&](int code, double height, double x, double y, std::string_view text) {
    ps.XNumberBoxes.push_back(MarkedTextBox(canvas, ps, logFont, code, height, x, y, 0, 0, text));
    WriteString(canvas, ps, logFont, code, height, x, y, 0, 0, text);
  };
  {
    const std::vector<double> ticks = XTickPositions(ps, x0, length);
    int numbers = ShownNumbers(ps.XTickLabels, static_cast<int>(ticks.size()));
    const double numberY = XNumberTop(ps, axisY, pageTop, pageBottom);
    const AxisNumberTexts texts(canvas);
    for (std::size_t i = 0; i < ticks.size(); ++i) {
      const double tick = ticks[i];
      DrawLine(canvas, ps, tick, static_cast<double>(axisY) + tl, tick, axisY);
      const std::string& text = ps.XTickLabels[i + 1];
      if (text == "*") continue;
      double x = tick;
      const TextBox box = MarkedTextBox(canvas, ps, logFont, 16, ps.FontHeightNormal, x, numberY, 0, 0, text);
      // In the corner where the axes meet, a number that would lie on one of
      // the y axis gives way to it while two others remain, and else steps
      // aside; a number at the end of a narrow page keeps on it.
      if (MeetsAny(box, ps.YNumberBoxes)) {
        if (numbers > 2) {
          --numbers;
          continue;
        }
        x += std::ceil(ClearingShift(box, ps.YNumberBoxes, 1, 0));
      }
      double dx = 0, dy = 0;
      MoveInside(ps.PageArea, MarkedTextBox(canvas, ps, logFont, 16, ps.FontHeightNormal, x, numberY, 0, 0, text), dx,
                 dy);
      x += WholeOutward(dx);
      number(16, ps.FontHeightNormal, x, numberY, text);
    }
  }

  const double textY = static_cast<double>(axisY) + static_cast<double>(Round(0.03 * ps.PageHeight)) + tl;
  number(16, ps.FontHeightNormal, x0, textY, ps.XBaseText);
  if (!ps.XAxisExponentText.empty()) {
    const double right = static_cast<double>(x0) + length;
    number(19, ps.FontHeightNormal, right, textY, "*10");
    number(13, ps.FontHeightSmaller, right, textY, ExponentDigits(ps.XAxisExponentText));
  }
  kind.emplace(canvas, TextInk::XTitle);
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
  // Wider than a narrow page: smaller, and at last cut short.
  const TitleBoxOf boxOf = [&](const TitlePlace& p) {
    return MarkedTextBox(canvas, ps, logFont, 14, p.Size, p.X, p.Y, 0, 0, p.Text);
  };
  const TitlePlace placed =
      FitAcross(boxOf, {titleX, titleY, double(ps.FontHeightLarge), std::string(title)}, ps.PageArea.Left,
                ps.PageArea.Right, {double(ps.FontHeightSmallest), 1, true});
  WriteString(canvas, ps, logFont, 14, placed.Size, placed.X, placed.Y, 0, 0, placed.Text);
}

void YAxis(DrawingSurface& canvas, TPlotState& ps, const TLogFont& logFont, bool keepScale, std::int32_t pageLeft,
           std::int32_t pageRight, std::int32_t x0, std::int32_t y0, std::int32_t length, double min, double span,
           std::string_view title, std::span<const TextBox> keepClearOf) {
  const std::int32_t tl = TickLength(pageRight - pageLeft);
  if (!keepScale)
    PrepareAxisNumbers(length, true, min, span, ps.PageWidth, ps.LowestY, ps.HighestY, ps.TickStepY, ps.ScaleDeltaY,
                       ps.ExponentY, ps.YTickLabels, ps.TickLabelCount, ps.YBaseText, ps.YAxisExponentText);
  ps.ScaleY = DeviceScale(length, ps.LowestY, ps.HighestY);

  const InkLines axisLines(canvas, LineInk::Axis);
  std::optional<InkTexts> kind(std::in_place, canvas, TextInk::YNumber);
  PlotPenWidth(canvas, ps, ps.AxisLineWidth * ps.PenScale);
  DrawLine(canvas, ps, x0, y0, x0, static_cast<double>(y0) - length);
  PlotPenWidth(canvas, ps, ps.LineWidth * ps.PenScale);

  ps.YNumberBoxes.clear();
  auto number = [&](int code, double height, double x, double y, std::string_view text) {
    ps.YNumberBoxes.push_back(MarkedTextBox(canvas, ps, logFont, code, height, x, y, 0, 0, text));
    WriteString(canvas, ps, logFont, code, height, x, y, 0, 0, text);
  };
  const double numberX = x0 - std::max(static_cast<double>(Round(1.5 * tl)), SymbolReach(ps) + 1);
  {
    std::vector<double> ticks;
    for (int i = 0; i < MaxTicks; ++i) {
      ticks.push_back(y0 - static_cast<double>(Round(i * ps.ScaleY * ps.TickStepY)));
      if (ticks.back() <= static_cast<double>(y0) - length) break;
    }
    // Numbers wider than the page's margin leaves them are written smaller.
    int height = ps.FontHeightNormal;
    auto tooWide = [&] {
      for (std::size_t i = 0; i < ticks.size(); ++i)
        if (ps.YTickLabels[i + 1] != "*" &&
            MarkedTextBox(canvas, ps, logFont, 18, height, numberX, ticks[i], 0, 0, ps.YTickLabels[i + 1]).Left <
                pageLeft)
          return true;
      return false;
    };
    while (height > ps.FontHeightSmallest && tooWide()) --height;
    if (!keepScale)
      ThinOverlappingNumbers(ps.YTickLabels, static_cast<int>(ticks.size()), [&](int i) {
        return MarkedTextBox(canvas, ps, logFont, 18, height, numberX, ticks[i - 1], 0, 0, ps.YTickLabels[i]);
      });
    int numbers = ShownNumbers(ps.YTickLabels, static_cast<int>(ticks.size()));
    const AxisNumberTexts texts(canvas);
    for (std::size_t i = 0; i < ticks.size(); ++i) {
      const double y = ticks[i];
      DrawLine(canvas, ps, static_cast<double>(x0) - tl, y, x0, y);
      const std::string& text = ps.YTickLabels[i + 1];
      if (text == "*") continue;
      // In the corner where the axes meet, a number that would lie on one of
      // the x axis gives way to it while two others remain, and else rises
      // clear of it.
      const TextBox box = MarkedTextBox(canvas, ps, logFont, 18, height, numberX, y, 0, 0, text);
      // Still too wide at the smallest size: left out while two remain, and
      // else on the page, over its tick.
      if (box.Left < pageLeft) {
        if (numbers > 2) {
          --numbers;
          continue;
        }
        number(18, height, numberX + std::ceil(pageLeft - box.Left), y, text);
        continue;
      }
      if (MeetsAny(box, keepClearOf)) {
        if (numbers > 2) {
          --numbers;
          continue;
        }
        number(18, height, numberX, y - std::ceil(ClearingShift(box, keepClearOf, 0, -1)), text);
        continue;
      }
      number(18, height, numberX, y, text);
    }
  }

  number(18, ps.FontHeightNormal, numberX - ps.FontHeightLarge, y0 - static_cast<double>(Round(0.03 * length)),
         ps.YBaseText);
  if (!ps.YAxisExponentText.empty()) {
    double ex = x0 - tl - static_cast<double>(Round(0.045 * ps.PageWidth));
    double ey = y0 - static_cast<double>(Round(0.955 * length));
    const std::string digits = ExponentDigits(ps.YAxisExponentText);
    // On a narrow page the offset of the digits would put them on "*10":
    // they follow it.
    const TextBox times = MarkedTextBox(canvas, ps, logFont, 12, ps.FontHeightNormal, ex, ey, 0, 0, "*10");
    const double after = std::max(static_cast<double>(Round(0.03 * ps.PageWidth)), std::ceil(times.Right - ex));
    // Where the power of ten would lie on the numbers, it moves left of
    // them, or, with no room left on the page, above them, or, with no room
    // there either, into the plot's corner beside them.
    const TextBox power = Enclosing(
        times, MarkedTextBox(canvas, ps, logFont, 11, ps.FontHeightSmaller, ex + after, ey, 0, 0, digits));
    const double left = ClearingShift(power, ps.YNumberBoxes, -1, 0);
    const double up = ClearingShift(power, ps.YNumberBoxes, 0, -1);
    const double top = ps.PageArea.IsEmpty() ? -HUGE_VAL : ps.PageArea.Top;
    const double ex0 = ex, ey0 = ey;
    if (power.Left - left >= pageLeft)
      ex -= left;
    else if (power.Top - up >= top)
      ey -= up;
    else
      ex += std::ceil(x0 + tl - power.Left);
    // Not across the axis line: left of it where the page and the numbers
    // leave room, else above the axis's top.
    const TextBox placed = power.Moved(ex - ex0, ey - ey0);
    const double axis = x0 - std::ceil(ps.AxisLineWidth * ps.PenScale / 2.0) - 1;
    const double axisTop = y0 - length - std::ceil(ps.AxisLineWidth * ps.PenScale / 2.0) - 1;
    if (placed.Left < x0 && placed.Right > axis && placed.Bottom > axisTop) {
      const double back = std::ceil(placed.Right - axis);
      const double rise = std::ceil(placed.Bottom - axisTop);
      if (placed.Left - back >= pageLeft && !MeetsAny(placed.Moved(-back, 0), ps.YNumberBoxes))
        ex -= back;
      else if (placed.Top - rise >= top)
        ey -= rise;
    }
    number(12, ps.FontHeightNormal, ex, ey, "*10");
    number(11, ps.FontHeightSmaller, ex + after, ey, digits);
  }

  kind.emplace(canvas, TextInk::YTitle);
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
  const TitleBoxOf boxOf = [&](const TitlePlace& p) {
    return MarkedTextBox(canvas, ps, logFont, 16, p.Size, p.X, p.Y, 0, 1, p.Text);
  };
  const TextBox plot{double(x0), double(y0 - length), double(ps.Xorigin + ps.Xpixels), double(y0)};
  std::vector<TextBox> clearOf = ps.YNumberBoxes;
  clearOf.insert(clearOf.end(), keepClearOf.begin(), keepClearOf.end());
  // Beside the numbers the title may run from the page's top down to the
  // row of the x numbers, where it meets no other text.
  TextBox reach;
  if (!ps.PageArea.IsEmpty()) {
    reach = {ps.PageArea.Left, ps.PageArea.Top, double(x0), double(y0)};
    for (const TextBox& b : keepClearOf) reach.Bottom = std::max(reach.Bottom, b.Bottom);
  }
  const TitlePlace placed = FitUpwardTitle(boxOf, {titleX, titleY, double(ps.FontHeightLarge), std::string(trimmed)},
                                           ps.PageArea, clearOf, plot, reach, {double(ps.FontHeightSmallest), 1, true});
  WriteString(canvas, ps, logFont, 16, placed.Size, placed.X, placed.Y, 0, 1, placed.Text);
}

}  // namespace cambrel
