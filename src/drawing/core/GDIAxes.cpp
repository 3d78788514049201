/*
 * Draws the x axis, the y axis and the grid of a plot area, and computes the device scales they
 * share. On screen an axis first has its range, step and number texts prepared in the plot state;
 * then it sets its scale and, given a surface, draws line, ticks, numbers and title. The boxes of
 * the numbers written are kept in the plot state so that later texts can be placed clear of them.
 * The x axis therefore runs before the y axis, which reads its boxes, and the grid after both,
 * since it multiplies their scales by their steps.
 */
#include "drawing/core/GDIAxes.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "drawing/core/FreePlace.h"
#include "drawing/core/GDIAxisNumbers.h"
#include "drawing/core/GDIText.h"
#include "drawing/core/PlotScale.h"
#include "drawing/core/TitleFit.h"
#include "model/Rounding.h"

namespace cambrel {

namespace {

// The number preparation fills labels 1 to 20 and the loops below read label i + 1 for i up to 19,
// so a higher limit here would read past the filled labels.
constexpr int MaxTicks = 20;
constexpr TColor FineGridColor = 0xFFFF00;
// Grid loops end here whatever a printed copy's kept scale holds.
constexpr int MaxGridLines = 1000;

void Pen(DrawingSurface& s, TColor colour, double width) {
  s.SetPenStyle(PenStyle::Solid);
  s.SetPenColor(colour);
  s.SetPenWidthF(width);
}

// The height and width GDIWriteString reports are dropped here; the y numbers, whose width decides
// where the title goes, call it directly instead.
void Write(GDIGraphics& g, int anchor, std::string_view text, double size, double x, double y, double dx = 0,
           double dy = 0) {
  if (text.empty()) return;
  double h = 0, w = 0;
  GDIWriteString(g, anchor, text, size, x, y, dx, dy, GDIBlack, h, w);
}

// "E+3" gives "3", "E+-3" gives "-3", a canvas text "E-3" gives "-3".
std::string ExponentDigits(const std::string& text) {
  if (text.size() > 1 && text[1] == '-') return text.substr(1);
  // On a text of fewer than two characters substr(2) would throw, so a text with nothing after its
  // first two characters gives an empty string.
  return text.size() > 2 ? text.substr(2) : std::string();
}

// Subdivisions of a tick interval for the fine grid: 8 for steps of 2 x 10^k,
// 10 otherwise.
int FineSubdivisions(double step) {
  // A step that is zero, negative or not finite has no usable logarithm and takes 10. Otherwise
  // the leading factor decides: 0.2 is 2 x 0.1 and gives 8, 50 is 5 x 10 and gives 10.
  if (!(step > 0) || !std::isfinite(step)) return 10;
  double m = step / std::pow(10.0, std::floor(std::log10(step)));  // 1 <= m < 10
  if (m >= 10) m /= 10;
  return std::fabs(m / 2 - 1) < 1e-4 ? 8 : 10;
}

}  // namespace

// The air is a quarter of the tick length but at least one unit: a tick of 2 gives 3, a tick of 8
// gives 10.
double GDINumberGap(const GDIState& gs) { return gs.GDITickLength + std::max(1.0, 0.25 * gs.GDITickLength); }

void GDIXAxis(GDIGraphics& g, std::int32_t x0, std::int32_t length, std::int32_t axisY, double min, double span,
              std::string_view title) {
  TPlotState& ps = g.Plot;
  GDIState& gs = g.State;
  const bool numbers = title.find(NoNumbersMark) == std::string_view::npos;
  if (!numbers) title = title.size() > NoNumbersMark.size() ? title.substr(NoNumbersMark.size()) : std::string_view();

  if (!gs.Printing) {
    std::uint8_t intervals = 0;
    GDIPrepareAxisNumbers(length, false, min, span, ps.PageWidth, ps.DecimalSeparator, ps.LowestX, ps.HighestX,
                          ps.TickStepX, ps.ScaleDeltaX, ps.ExponentX, ps.XTickLabels, gs.GDITickLabelCount,
                          ps.XBaseText, ps.XAxisExponentText, intervals);
  }
  // Device units per unit of the scaled numbers: a length of 400 for 0 to 10 gives 40. It is
  // computed before the surface is looked at, so the scale is set even when nothing can be drawn.
  ps.ScaleX = length / (ps.HighestX - ps.LowestX);

  DrawingSurface* s = g.Graphics;
  if (!s) return;
  const double tl = gs.GDITickLength;
  const InkLines axisLines(*s, LineInk::Axis);
  // Held in an optional so that emplace can end this kind of text and begin the title's within the
  // same scope, while the line kind beside it lasts to the end of the function.
  std::optional<InkTexts> kind(std::in_place, *s, TextInk::XNumber);
  Pen(*s, GDIBlack, ps.AxisLineWidth * gs.LineWidthUnit);
  s->LineF(x0, axisY, x0 + length, axisY);

  // Emptied even when the title switches the numbers off, so that the y axis does not give way to
  // numbers of an earlier picture.
  ps.XNumberBoxes.clear();
  auto number = [&](int anchor, std::string_view text, double size, double x, double y) {
    ps.XNumberBoxes.push_back(GDITextBox(g, anchor, text, size, x, y, 0, 0));
    Write(g, anchor, text, size, x, y);
  };
  if (numbers) {
    Pen(*s, GDIBlack, ps.LineWidth * gs.LineWidthUnit);
    {
      // Counts the ticks the loop below draws, with the one that reaches the end: at 100 units
      // between ticks and a length of 400 it stops at 5, for the ticks at 0 to 400. The two end
      // conditions must stay alike, or numbers would be thinned for ticks that are not drawn.
      int ticks = 0;
      while (ticks < MaxTicks && (ticks == 0 || x0 + (ticks - 1) * ps.ScaleX * ps.TickStepX < x0 + length - 1)) ++ticks;
      // Thinning works on the shared labels, so a printed copy skips it and shows the selection
      // made on screen.
      if (!gs.Printing)
        ThinOverlappingNumbers(ps.XTickLabels, ticks, [&](int i) {
          // Labels count from 1 and ticks from 0, so label i stands at tick i - 1.
          return GDITextBox(g, 16, ps.XTickLabels[i], gs.GDINumberTextSize, x0 + (i - 1) * ps.ScaleX * ps.TickStepX,
                            axisY + tl + 1, 0, 0);
        });
      const AxisNumberTexts texts(*s);
      for (int i = 0; i < MaxTicks; ++i) {
        const double x = x0 + i * ps.ScaleX * ps.TickStepX;
        s->LineF(x, axisY + tl, x, axisY);
        // A number at the end of a narrow page keeps on it.
        const std::string& text = ps.XTickLabels[i + 1];
        if (text != "*") {
          double dx = 0, dy = 0;
          // The sideways move alone is used; dy is dropped, so that the numbers stay in one row.
          MoveInside(ps.PageArea, GDITextBox(g, 16, text, gs.GDINumberTextSize, x, axisY + tl + 1, 0, 0), dx, dy);
          number(16, text, gs.GDINumberTextSize, x + dx, axisY + tl + 1);
        }
        // Rounding may leave the last tick slightly short of the end; the margin of one unit keeps
        // a further tick from being drawn beyond it. Written as a negation, the test also ends the
        // loop at a position that is not a number.
        if (!(x < x0 + length - 1)) break;
      }
    }
    const double below = axisY + 0.03 * ps.PageHeight + tl;
    if (ps.XBaseText != "0+") number(16, ps.XBaseText, gs.GDITitleTextSize, x0, below);
    if (!ps.XAxisExponentText.empty()) {
      const double x = x0 + 1.02 * length;
      const TextBox times = GDITextBox(g, 16, "*10", gs.GDISmallTextSize, x, below, 0, 0);
      number(16, "*10", gs.GDISmallTextSize, x, below);
      // Half the measured width of "*10" is added to its position, so the power follows it at
      // whatever size the small text has.
      number(16, ' ' + ExponentDigits(ps.XAxisExponentText), gs.GDICharWidth, x + (times.Right - times.Left) / 2,
             below);
    }
  }
  kind.emplace(*s, TextInk::XTitle);
  // A title the offsets would put on the numbers moves down by the overlap.
  const double titleX = x0 + length / 2;
  double titleY = axisY + tl + gs.GDITitleTextSize;
  titleY += ClearingShift(GDITextBox(g, 16, title, gs.GDITitleTextSize, titleX, titleY, 0, 0), ps.XNumberBoxes, 0, 1);
  // Wider than a narrow page: smaller, and at last cut short.
  const TitleBoxOf boxOf = [&g](const TitlePlace& p) { return GDITextBox(g, 16, p.Text, p.Size, p.X, p.Y, 0, 0); };
  const TitlePlace placed =
      FitAcross(boxOf, {titleX, titleY, gs.GDITitleTextSize, std::string(title)}, ps.PageArea.Left,
                ps.PageArea.Right, {gs.GDICharHeight, 0.05 * gs.GDITitleTextSize, false});
  Write(g, 16, placed.Text, placed.Size, placed.X, placed.Y);
}

void GDIYAxis(GDIGraphics& g, std::uint8_t mode, std::uint8_t labelsHorizontal, std::int32_t x0, std::int32_t y0,
              std::int32_t length, double min, double span, std::string_view title, std::uint8_t& intervalCount) {
  TPlotState& ps = g.Plot;
  GDIState& gs = g.State;
  std::uint8_t intervals = 0;
  if (!gs.Printing) {
    GDIPrepareAxisNumbers(length, true, min, span, ps.PageWidth, ps.DecimalSeparator, ps.LowestY, ps.HighestY,
                          ps.TickStepY, ps.ScaleDeltaY, ps.ExponentY, ps.YTickLabels, gs.GDITickLabelCount,
                          ps.YBaseText, ps.YAxisExponentText, intervals);
  } else {
    // The intervals of the preparation made for the screen.
    const double n = ps.TickStepY > 0 ? (ps.HighestY - ps.LowestY) / ps.TickStepY : 0;
    // A range of 0 to 10 in steps of 2 gives 5. The clamp comes before the narrowing, where 256
    // would wrap to 0 and be taken below for no count at all.
    intervals = static_cast<std::uint8_t>(std::clamp<std::int64_t>(Round(n), 0, 255));
  }
  if (mode == 1) intervalCount = intervals;
  // A count, found above in mode 1 or handed in by the caller, spreads that many steps over the
  // length: 300 units for 5 intervals of 2 give 30 per unit. A count of 0 cannot be divided by, so
  // the axis range is used instead.
  if (intervalCount > 0)
    ps.ScaleY = length / (intervalCount * ps.TickStepY);
  else
    ps.ScaleY = length / (ps.HighestY - ps.LowestY);

  DrawingSurface* s = g.Graphics;
  if (!s) return;
  const double tl = gs.GDITickLength;
  const InkLines axisLines(*s, LineInk::Axis);
  std::optional<InkTexts> kind(std::in_place, *s, TextInk::YNumber);
  Pen(*s, GDIBlack, ps.AxisLineWidth * gs.LineWidthUnit);
  s->LineF(x0, y0, x0, y0 - length);

  const bool horizontal = labelsHorizontal == 1;
  double widest = 0;
  ps.YNumberBoxes.clear();
  // Keeps the box for the exponent and the title, which are placed clear of it later, and returns
  // the written width.
  auto number = [&](int anchor, std::string_view text, double size, double x, double y, double dy) {
    ps.YNumberBoxes.push_back(GDITextBox(g, anchor, text, size, x, y, 0, dy));
    double h = 0, w = 0;
    GDIWriteString(g, anchor, text, size, x, y, 0, dy, GDIBlack, h, w);
    return w;
  };
  Pen(*s, GDIBlack, ps.LineWidth * gs.LineWidthUnit);
  {
    // Device y grows downwards, so a tick further up the axis has the smaller y.
    auto tickY = [&](int i) { return y0 - i * ps.ScaleY * ps.TickStepY; };
    int numbers = 0;
    for (int i = 0; i < MaxTicks; ++i) {
      if (ps.YTickLabels[i + 1] != "*") ++numbers;
      if (!(tickY(i) > y0 - length + 1)) break;
    }
    double size = horizontal ? gs.GDINumberTextSize : 0.8 * gs.GDINumberTextSize;
    // Turned numbers are a fifth smaller and stand at 1.2 tick lengths: with a tick of 10 that is
    // 12 units from the axis, against 12.5 for horizontal ones.
    const double x = horizontal ? x0 - GDINumberGap(gs) : x0 - 1.2 * tl;
    const int anchor = horizontal ? 18 : 14;
    const double dy = horizontal ? 0 : -1;
    // Numbers wider than the page's margin leaves them are written smaller.
    if (!ps.PageArea.IsEmpty()) {
      // Looks at the numbers of drawn ticks alone. The loop below shrinks by 5 percent a time and
      // its last step may end just under the character height: from 10 with a height of 9 it goes
      // to 9.5, 9.03 and 8.57.
      auto tooWide = [&] {
        for (int i = 0; i < MaxTicks; ++i) {
          const std::string& text = ps.YTickLabels[i + 1];
          if (text != "*" && GDITextBox(g, anchor, text, size, x, tickY(i), 0, dy).Left < ps.PageArea.Left)
            return true;
          if (!(tickY(i) > y0 - length + 1)) break;
        }
        return false;
      };
      while (size > gs.GDICharHeight && tooWide()) size *= 0.95;
    }
    int count = 0;
    while (count < MaxTicks && (count == 0 || tickY(count - 1) > y0 - length + 1)) ++count;
    // Comes after the shrinking, because overlaps have to be measured at the size the numbers are
    // written in.
    if (!gs.Printing)
      ThinOverlappingNumbers(ps.YTickLabels, count, [&](int i) {
        return GDITextBox(g, anchor, ps.YTickLabels[i], size, x, tickY(i - 1), 0, dy);
      });
    const AxisNumberTexts ticks(*s);
    for (int i = 0; i < MaxTicks; ++i) {
      const double y = tickY(i);
      s->LineF(x0 - tl, y, x0, y);
      const std::string& text = ps.YTickLabels[i + 1];
      // In the corner where the axes meet, a number that would lie on one of
      // the x axis gives way to it while two others remain, and else rises
      // clear of it.
      const TextBox box = text == "*" ? TextBox{} : GDITextBox(g, anchor, text, size, x, y, 0, dy);
      const bool tooWide = !ps.PageArea.IsEmpty() && box.Left < ps.PageArea.Left;
      if (text != "*" && numbers > 2 && (tooWide || MeetsAny(box, ps.XNumberBoxes))) {
        // The tick line is already drawn, so a number left out here still leaves its tick.
        --numbers;
      } else if (text != "*") {
        const double w = number(anchor, text, size, x, y - ClearingShift(box, ps.XNumberBoxes, 0, -1), dy);
        // The widest number places the title of a horizontal axis; with turned numbers the title
        // starts from a fixed offset instead.
        if (horizontal) widest = std::max(widest, w);
      }
      if (!(y > y0 - length + 1)) break;
    }
  }

  const double baseY = y0 - 0.04 * length;
  if (ps.YBaseText != "0+") {
    if (horizontal)
      number(12, ps.YBaseText, gs.GDITitleTextSize, tl, baseY, 0);
    else
      number(17, ps.YBaseText, gs.GDITitleTextSize, x0 - 1.1 * tl - gs.GDITitleTextSize, baseY, 0);
  }
  if (!ps.YAxisExponentText.empty()) {
    double x = x0 - 2 * tl, y = y0 - 0.975 * length;
    const std::string digits = ExponentDigits(ps.YAxisExponentText);
    // The digits follow "*10" (written over its end they would not be
    // read); where the two would lie on the numbers, they move left of them,
    // or, with no room left on the page, above them, or else into the plot's
    // corner beside them.
    TextBox times = GDITextBox(g, 19, "*10", gs.GDISmallTextSize, x, y, 0, 0);
    // "*10" and its digits are measured as one box, so that a single move clears the numbers for
    // both.
    const TextBox power = Enclosing(times, GDITextBox(g, 13, digits, gs.GDICharWidth, times.Right, y, 0, 0));
    const double left = ClearingShift(power, ps.YNumberBoxes, -1, 0);
    const double up = ClearingShift(power, ps.YNumberBoxes, 0, -1);
    const TextBox& page = ps.PageArea;
    // Left is tried first, then up, each only if the box stays on the page. The last case sets the
    // box one tick length inside the plot: with x0 at 60, a tick of 5 and the box starting at 20,
    // x grows by 45 and the box starts at 65.
    if (page.IsEmpty() || power.Left - left >= page.Left)
      x -= left;
    else if (power.Top - up >= page.Top)
      y -= up;
    else
      x += x0 + tl - power.Left;
    // Measured again at the final place, since the digits start at its right edge and would
    // otherwise stay behind.
    times = GDITextBox(g, 19, "*10", gs.GDISmallTextSize, x, y, 0, 0);
    number(19, "*10", gs.GDISmallTextSize, x, y, 0);
    number(13, digits, gs.GDICharWidth, times.Right, y, 0);
  }

  kind.emplace(*s, TextInk::YTitle);
  std::string_view t = title;
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  const double ty = y0 - length / 2;
  const double size = horizontal ? gs.GDITitleTextSize : 0.8 * gs.GDITitleTextSize;
  // With x0 at 80, a widest number of 50 and a tick of 5 the title stands at 25. With a widest
  // number of 70 it would stand at 5, and a text size of 12 holds it at 12.
  double tx = horizontal ? std::max(x0 - widest - tl, gs.GDITitleTextSize) : x0 - 1.2 * tl - 0.8 * gs.GDITitleTextSize;
  // A title the offsets would put on the numbers moves left by the overlap.
  tx -= ClearingShift(GDITextBox(g, 14, t, size, tx, ty, 0, -1), ps.YNumberBoxes, -1, 0);
  const TitleBoxOf boxOf = [&g](const TitlePlace& p) { return GDITextBox(g, 14, p.Text, p.Size, p.X, p.Y, 0, -1); };
  const TextBox plot{double(x0), double(y0 - length), double(ps.Xorigin + ps.Xpixels), double(y0)};
  // Clear of every text written on the page so far (the x axis's, the
  // headings).
  std::vector<TextBox> clearOf = ps.YNumberBoxes;
  clearOf.insert(clearOf.end(), ps.TextBoxes.begin(), ps.TextBoxes.end());
  // Beside the numbers the title may run from the page's top down to the
  // row of the x numbers, where it meets no other text.
  TextBox reach;
  if (!ps.PageArea.IsEmpty()) {
    reach = {ps.PageArea.Left, ps.PageArea.Top, double(x0), double(y0)};
    for (const TextBox& b : ps.XNumberBoxes) reach.Bottom = std::max(reach.Bottom, b.Bottom);
  }
  const TitlePlace placed = FitUpwardTitle(boxOf, {tx, ty, size, std::string(t)}, ps.PageArea, clearOf, plot, reach,
                                           {gs.GDICharHeight, 0.05 * size, false});
  Write(g, 14, placed.Text, placed.Size, placed.X, placed.Y, 0, -1);
}

void GDIDrawGrid(GDIGraphics& g, std::uint16_t gridMode) {
  DrawingSurface* s = g.Graphics;
  if (!s) return;
  const TPlotState& ps = g.Plot;
  const GDIState& gs = g.State;
  const double unit = ps.LineWidth * gs.LineWidthUnit;
  const double left = ps.Xorigin, right = ps.Xorigin + ps.Xpixels;
  const double bottom = ps.Yorigin, top = ps.Yorigin - ps.Ypixels;

  std::optional<InkLines> kind(std::in_place, *s, LineInk::Frame);
  // Returns before the sharp lines are switched on, so there is no setting to put back.
  if (gridMode == 0) {
    Pen(*s, GDIGrey, unit);
    s->LineF(left, top, right, top);
    s->LineF(right, top, right, bottom);
    return;
  }

  kind.emplace(*s, LineInk::Grid);
  s->SetSharpAxisLines(true);
  const double xInterval = ps.ScaleX * ps.TickStepX, yInterval = ps.ScaleY * ps.TickStepY;
  // Interval lengths that are not positive would never end the loops.
  const bool xOk = xInterval > 0 && std::isfinite(xInterval), yOk = yInterval > 0 && std::isfinite(yInterval);

  if (gridMode == 2) {
    const TColor fine = gs.Printing ? GDIBlack : FineGridColor;
    if (xOk) {
      Pen(*s, fine, 0.01 * unit);
      const int sub = FineSubdivisions(ps.TickStepX);
      // Whole intervals only, with one unit allowed for rounding: at an interval of 100 and 399
      // units of width the fourth interval still counts, as 400 <= 400.
      for (int j = 0; (j + 1) * xInterval <= ps.Xpixels + 1 && j < MaxGridLines; ++j)
        for (int k = 0; k < sub; ++k) {
          const double off = xInterval * (static_cast<double>(k) / sub + j);
          if (off != 0) s->LineF(left + off, bottom, left + off, top);
        }
    }
    if (yOk) {
      Pen(*s, fine, 0.1 * unit);
      const int sub = FineSubdivisions(ps.TickStepY);
      for (int j = 0; (j + 1) * yInterval <= ps.Ypixels + 1 && j < MaxGridLines; ++j)
        for (int k = 0; k < sub; ++k) {
          const double off = yInterval * (static_cast<double>(k) / sub + j);
          if (off != 0) s->LineF(left, bottom - off, right, bottom - off);
        }
    }
  }

  const TColor coarse = gs.Printing ? GDIBlack : GDIGrey;
  Pen(*s, coarse, unit);
  if (xOk)
    for (int i = 1; i * xInterval <= ps.Xpixels + 1 && i < MaxGridLines; ++i) s->LineF(left + i * xInterval, bottom, left + i * xInterval, top);
  kind.emplace(*s, LineInk::Frame);
  s->LineF(right, top, right, bottom);
  kind.emplace(*s, LineInk::Grid);
  if (yOk)
    for (int i = 1; i * yInterval <= ps.Ypixels + 1 && i < MaxGridLines; ++i)
      s->LineF(left, bottom - i * yInterval, right, bottom - i * yInterval);
  kind.emplace(*s, LineInk::Frame);
  s->LineF(left, top, right, top);
  s->SetSharpAxisLines(false);
  kind.emplace(*s, LineInk::Axis);

  // The axis lines come last, so that they lie over the ends of the grid lines.
  Pen(*s, GDIBlack, ps.AxisLineWidth * gs.LineWidthUnit);
  s->LineF(left, bottom, right, bottom);
  s->LineF(left, bottom, left, top);
}

}  // namespace cambrel
