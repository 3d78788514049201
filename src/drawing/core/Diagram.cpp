#include "drawing/core/Diagram.h"

#include <algorithm>
#include <array>
#include <string>
#include <cmath>

#include "drawing/core/AxisNumbers.h"
#include "drawing/core/Axes.h"
#include "drawing/core/DiagramCurves.h"
#include "drawing/core/DiagramGrid.h"
#include "drawing/core/DiagramLabels.h"
#include "drawing/core/DiagramRanges.h"
#include "drawing/core/MarkedText.h"
#include "drawing/core/PageLayout.h"
#include "drawing/core/PlotScale.h"
#include "drawing/core/TitleFit.h"
#include "model/Rounding.h"

namespace cambrel {

namespace {

// Puts the pen's colour and width back on every way out.
class PenGuard {
 public:
  explicit PenGuard(DrawingSurface& canvas) : canvas_(canvas), colour_(canvas.PenColor()), width_(canvas.PenWidth()) {}
  ~PenGuard() {
    canvas_.SetPenColor(colour_);
    canvas_.SetPenWidth(width_);
  }
  PenGuard(const PenGuard&) = delete;
  PenGuard& operator=(const PenGuard&) = delete;

 private:
  DrawingSurface& canvas_;
  TColor colour_;
  int width_;
};

// A heading as it will be written: its anchor code, size, place and text
// (empty: left out).
struct Heading {
  int code = 13;
  int height = 0;
  double x = 0, y = 0;
  std::string text;
};
using Headings = std::array<Heading, 3>;

// The headings fitted to the page's width, each on its line below the one
// above it (the offsets are fractions of the bottom edge, not of the
// height; where a picture is too low for them, a heading moves down below
// the one above it instead of being written over it). `bottom` receives the
// lowest edge of them (the page's top when none is written).
Headings PlanHeadings(DrawingSurface& canvas, const TPlotState& ps, const DiagramArgs& a,
                      const std::array<int, 3>& heights, double& bottom) {
  Headings h;
  const int codes[3] = {13, 13, 11};
  const double offsets[3] = {0.007, 0.038, 0.086};
  const std::string* texts[3] = {&a.Title1, &a.Title2, &a.Title3};
  double below = a.Top;  // the lowest edge of the headings so far
  for (int k = 0; k < 3; ++k) {
    Heading& t = h[static_cast<std::size_t>(k)];
    t.code = codes[k];
    if (texts[k]->empty() || heights[static_cast<std::size_t>(k)] <= 0) continue;
    const double y = a.Top + static_cast<double>(Round(offsets[k] * a.Bottom));
    const TitleBoxOf boxOf = [&](const TitlePlace& p) {
      return MarkedTextBox(canvas, ps, a.LogFont, t.code, p.Size, p.X, p.Y, 0, 0, p.Text);
    };
    // Too wide: smaller, then from the page's left edge, and at last cut
    // short.
    const TitlePlace fitted =
        FitHeading(boxOf, {double(ps.Xorigin), y, double(heights[static_cast<std::size_t>(k)]), *texts[k]},
                   a.Left + std::max(1, TickLength(a.Right - a.Left)), a.Right,
                   {double(ps.FontHeightSmallest), 1, true});
    const TextBox box = boxOf(fitted);
    if (box.IsEmpty()) continue;
    const double down = std::max(0.0, std::ceil(below - box.Top));
    t.height = static_cast<int>(fitted.Size);
    t.x = fitted.X, t.y = y + down, t.text = fitted.Text;
    below = box.Bottom + down;
  }
  bottom = below;
  return h;
}

// Room for the texts around the plot before anything is drawn, as a tight
// layout makes it: the plot's top comes down below the headings and its
// left edge moves right of the y axis's numbers and title, while the plot
// keeps most of its size; where that is not enough, the headings are written
// smaller and the last ones left out (never onto the data).
Headings MakeRoomForTexts(DrawingSurface& canvas, TPlotState& ps, const DiagramArgs& a, double ySpan) {
  // At least this share of the height and width the page layout gave it.
  constexpr double KeptShare = 0.6;
  const int gap = std::max(2, TickLength(a.Bottom - a.Top) / 2);
  // The top number of the y axis stands half above the plot's top.
  const TextBox number = MarkedTextBox(canvas, ps, a.LogFont, 18, ps.FontHeightNormal, 0, 0, 0, 0, "0");
  const int headingGap = gap + (number.IsEmpty() ? 0 : static_cast<int>(std::ceil((number.Bottom - number.Top) / 2)));
  const int lowestTop = ps.Yorigin - static_cast<int>(std::ceil(KeptShare * ps.Ypixels));
  std::array<int, 3> heights = {ps.FontHeightBase, ps.FontHeightBase, ps.FontHeightNormal};
  double bottom = a.Top;
  Headings h;
  // Headings over the y numbers' column keep clear of the top number.
  auto need = [&] {
    const bool overNumbers = std::any_of(h.begin(), h.end(), [&](const Heading& t) {
      return !t.text.empty() && t.x < ps.Xorigin;
    });
    return overNumbers ? headingGap : gap;
  };
  auto headingsAbove = [&] {
    h = PlanHeadings(canvas, ps, a, heights, bottom);
    for (int last = 2; bottom + need() > lowestTop && last >= 0;) {
      bool smaller = false;
      for (int& height : heights)
        if (height > ps.FontHeightSmallest) --height, smaller = true;
      if (!smaller) heights[static_cast<std::size_t>(last--)] = 0;
      h = PlanHeadings(canvas, ps, a, heights, bottom);
    }
    const int top = ps.Yorigin - ps.Ypixels;
    if (bottom + need() > top) ps.Ypixels = ps.Yorigin - static_cast<int>(std::ceil(bottom)) - need();
  };
  headingsAbove();

  // The y numbers as YAxis will write them on this height, and the title
  // beside them; the headings then start further right.
  if (!a.OnPrinter && !a.YTitle.empty()) {
    const std::int32_t tl = TickLength(a.Right - a.Left);
    TPlotState plan = ps;
    PrepareAxisNumbers(ps.Ypixels, true, a.YMin, ySpan, ps.PageWidth, plan.LowestY, plan.HighestY, plan.TickStepY,
                       plan.ScaleDeltaY, plan.ExponentY, plan.YTickLabels, plan.TickLabelCount, plan.YBaseText,
                       plan.YAxisExponentText);
    double widest = 0;
    for (const std::string& label : plan.YTickLabels)
      if (!label.empty() && label != "*") {
        const TextBox b = MarkedTextBox(canvas, ps, a.LogFont, 18, ps.FontHeightNormal, 0, 0, 0, 0, label);
        if (!b.IsEmpty()) widest = std::max(widest, b.Right - b.Left);
      }
    const TextBox title = MarkedTextBox(canvas, ps, a.LogFont, 16, ps.FontHeightLarge, 0, 0, 0, 1, "Ag");
    // A power of ten goes left of the numbers.
    double power = 0;
    if (!plan.YAxisExponentText.empty()) {
      const TextBox times = MarkedTextBox(canvas, ps, a.LogFont, 12, ps.FontHeightNormal, 0, 0, 0, 0, "*10");
      const TextBox digits =
          MarkedTextBox(canvas, ps, a.LogFont, 11, ps.FontHeightSmaller, 0, 0, 0, 0, plan.YAxisExponentText);
      power = (times.Right - times.Left) + (digits.Right - digits.Left) + gap;
    }
    const double wide = std::round(1.5 * tl) + widest + power + 2 * gap + (title.Right - title.Left);
    const int most = static_cast<int>(std::floor((1 - KeptShare) * (a.Right - a.Left)));
    const int left = ps.Xorigin - a.Left;
    const int wanted = std::min(most, static_cast<int>(std::ceil(wide)));
    if (wanted > left) {
      ps.Xorigin += wanted - left;
      ps.Xpixels -= wanted - left;
      headingsAbove();
    }
  }
  return h;
}

void DrawFrame(DrawingSurface& canvas, TPlotState& ps, const DiagramArgs& a, double xSpan, double ySpan,
               const Headings& headings) {
  // The y axis keeps clear of the x numbers and the headings, written after
  // it.
  std::vector<TextBox> others = PlannedXNumberBoxes(canvas, ps, a.LogFont, a.OnPrinter, a.Top, a.Bottom, ps.Xorigin,
                                                    ps.Xpixels, ps.Yorigin, a.XMin, xSpan);
  for (const Heading& h : headings)
    if (!h.text.empty()) others.push_back(MarkedTextBox(canvas, ps, a.LogFont, h.code, h.height, h.x, h.y, 0, 0, h.text));
  YAxis(canvas, ps, a.LogFont, a.OnPrinter, a.Left, a.Right, ps.Xorigin, ps.Yorigin, ps.Ypixels, a.YMin, ySpan,
        a.YTitle, others);
  XAxis(canvas, ps, a.LogFont, a.OnPrinter, a.Top, a.Bottom, ps.Xorigin, ps.Xpixels, ps.Yorigin, a.XMin, xSpan,
        a.XTitle);
  if (a.GridMode > 0) DrawGrid(canvas, ps, a.GridMode, a.OnPrinter);
  const InkTexts kind(canvas, TextInk::Heading);
  for (const Heading& h : headings) {
    if (h.text.empty()) continue;
    double x = h.x;
    const double y = h.y;
    const TextBox box = MarkedTextBox(canvas, ps, a.LogFont, h.code, h.height, x, y, 0, 0, h.text);
    // Clear of what the axes wrote near the plot's top (the power of ten):
    // right of it where the page is wide enough (never down, onto the
    // plot).
    const double right = ClearingShift(box, ps.TextBoxes, 1, 0);
    if (box.Right + right <= a.Right) x += right;
    WriteString(canvas, ps, a.LogFont, h.code, h.height, x, y, 0, 0, h.text);
  }
}

}  // namespace

void Diagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& model, DiagramArgs& a) {
  PenGuard pen(canvas);
  SetPenScale(ps, a.Right, a.Left);

  double xSpan = 0, ySpan = 0;
  Headings headings;
  if (!a.Overlay) {
    SettleDiagramRanges(ps, a, xSpan, ySpan);
    PageLayout(canvas, ps, a.LogFont, 1, 0.11, a.Left, a.Top, a.Right, a.Bottom);
    headings = MakeRoomForTexts(canvas, ps, a, ySpan);
  }

  // Symbols grow with the device: a thousand and two hundredth of its width.
  int deviceRight = ps.RecordPlotCommands ? ps.MetafilePageWidth : canvas.ClipRight();
  if (deviceRight <= 0) deviceRight = a.Right;
  ps.SymbolSize = deviceRight / 1200.0;

  if (!a.Overlay) DrawFrame(canvas, ps, a, xSpan, ySpan, headings);
  a.DataLines = DrawDiagramCurves(canvas, ps, model, a);
  DrawLineLabels(canvas, ps, a);
}

}  // namespace cambrel
