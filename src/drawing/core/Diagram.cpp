#include "drawing/core/Diagram.h"

#include <algorithm>
#include <cmath>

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

void DrawFrame(DrawingSurface& canvas, TPlotState& ps, const DiagramArgs& a, double xSpan, double ySpan) {
  const std::vector<TextBox> xNumbers = PlannedXNumberBoxes(canvas, ps, a.LogFont, a.OnPrinter, a.Top, a.Bottom,
                                                            ps.Xorigin, ps.Xpixels, ps.Yorigin, a.XMin, xSpan);
  YAxis(canvas, ps, a.LogFont, a.OnPrinter, a.Left, a.Right, ps.Xorigin, ps.Yorigin, ps.Ypixels, a.YMin, ySpan,
        a.YTitle, xNumbers);
  XAxis(canvas, ps, a.LogFont, a.OnPrinter, a.Top, a.Bottom, ps.Xorigin, ps.Xpixels, ps.Yorigin, a.XMin, xSpan,
        a.XTitle);
  if (a.GridMode > 0) DrawGrid(canvas, ps, a.GridMode, a.OnPrinter);
  // The heading offsets are fractions of the bottom edge, not of the height.
  // Where a picture is too low for them, a heading moves down below the one
  // above it instead of being written over it; where it is too narrow, a
  // heading is written smaller, then from the page's left edge, and at last
  // cut short.
  const double bottom = a.Bottom;
  double below = a.Top;  // the lowest edge of the headings written so far
  auto heading = [&](int code, int height, double offset, std::string text) {
    const double y = a.Top + static_cast<double>(Round(offset * bottom));
    const TitleBoxOf boxOf = [&](const TitlePlace& p) {
      return MarkedTextBox(canvas, ps, a.LogFont, code, p.Size, p.X, p.Y, 0, 0, p.Text);
    };
    const TitlePlace fitted = FitHeading(boxOf, {double(ps.Xorigin), y, double(height), text},
                                         a.Left + std::max(1, TickLength(a.Right - a.Left)), a.Right,
                                         {double(ps.FontHeightSmallest), 1, true});
    double x = fitted.X;
    text = fitted.Text;
    height = static_cast<int>(fitted.Size);
    const TextBox box = boxOf(fitted);
    if (box.IsEmpty()) return;
    double down = std::max(0.0, std::ceil(below - box.Top));
    // Clear of what the axes wrote near the plot's top (the power of ten):
    // right of it where the page is wide enough, else below it.
    const double right = ClearingShift(box.Moved(0, down), ps.TextBoxes, 1, 0);
    if (box.Right + right <= a.Right)
      x += right;
    else
      down += ClearingShift(box.Moved(0, down), ps.TextBoxes, 0, 1);
    WriteString(canvas, ps, a.LogFont, code, height, x, y + down, 0, 0, text);
    below = box.Bottom + down;
  };
  heading(13, ps.FontHeightBase, 0.007, a.Title1);
  heading(13, ps.FontHeightBase, 0.038, a.Title2);
  heading(11, ps.FontHeightNormal, 0.086, a.Title3);
}

}  // namespace

void Diagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& model, DiagramArgs& a) {
  PenGuard pen(canvas);
  SetPenScale(ps, a.Right, a.Left);

  double xSpan = 0, ySpan = 0;
  if (!a.Overlay) {
    SettleDiagramRanges(ps, a, xSpan, ySpan);
    PageLayout(canvas, ps, a.LogFont, 1, 0.11, a.Left, a.Top, a.Right, a.Bottom);
  }

  // Symbols grow with the device: a thousand and two hundredth of its width.
  int deviceRight = ps.RecordPlotCommands ? ps.MetafilePageWidth : canvas.ClipRight();
  if (deviceRight <= 0) deviceRight = a.Right;
  ps.SymbolSize = deviceRight / 1200.0;

  if (!a.Overlay) DrawFrame(canvas, ps, a, xSpan, ySpan);
  DrawDiagramCurves(canvas, ps, model, a);
  DrawLineLabels(canvas, ps, a);
}

}  // namespace cambrel
