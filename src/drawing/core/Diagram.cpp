#include "drawing/core/Diagram.h"

#include "drawing/core/Axes.h"
#include "drawing/core/DiagramCurves.h"
#include "drawing/core/DiagramGrid.h"
#include "drawing/core/DiagramLabels.h"
#include "drawing/core/DiagramRanges.h"
#include "drawing/core/MarkedText.h"
#include "drawing/core/PageLayout.h"
#include "drawing/core/PlotScale.h"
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

void DrawFrame(DrawingSurface& canvas, TPlotState& ps, const TDiagramArgs& a, double xSpan, double ySpan) {
  YAxis(canvas, ps, a.LogFont, a.OnPrinter, a.Left, a.Right, ps.Xorigin, ps.Yorigin, ps.Ypixels, a.YMin, ySpan,
        a.YTitle);
  XAxis(canvas, ps, a.LogFont, a.OnPrinter, a.Top, a.Bottom, ps.Xorigin, ps.Xpixels, ps.Yorigin, a.XMin, xSpan,
        a.XTitle);
  if (a.GridMode > 0) DrawGrid(canvas, ps, a.GridMode, a.OnPrinter);
  // The heading offsets are fractions of the bottom edge, not of the height.
  const double bottom = a.Bottom;
  WriteString(canvas, ps, a.LogFont, 13, ps.FontHeightBase, ps.Xorigin,
              a.Top + static_cast<double>(Round(0.007 * bottom)), 0, 0, a.Title1);
  WriteString(canvas, ps, a.LogFont, 13, ps.FontHeightBase, ps.Xorigin,
              a.Top + static_cast<double>(Round(0.038 * bottom)), 0, 0, a.Title2);
  WriteString(canvas, ps, a.LogFont, 11, ps.FontHeightNormal, ps.Xorigin,
              a.Top + static_cast<double>(Round(0.086 * bottom)), 0, 0, a.Title3);
}

}  // namespace

void Diagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& model, TDiagramArgs& a) {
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
