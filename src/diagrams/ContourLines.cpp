/*
 * Draws the contour families through one common path: a plan supplies field and levels, Boundary
 * converts the curve to cut at, and Sweep runs SweepContours into a CanvasSink that dashes each
 * segment and then writes the labels. The families differ in pen, boundary rule and dash length.
 * All of them work in the scaling already held in the plot state, so the map has to be drawn
 * first. A plan that fails ends the call before anything is drawn or any state is changed.
 */
#include "diagrams/ContourLines.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "diagrams/ContourEngine.h"
#include "diagrams/LabelledContourSink.h"
#include "drawing/core/Lines.h"
#include "drawing/core/MarkedText.h"
#include "drawing/core/PictureLabels.h"

namespace cambrel {

namespace {

constexpr TColor DarkRed = 0x000080;  // $BBGGRR
constexpr TColor DarkGreen = 0x008000;
constexpr TColor Black = 0x000000;

// The canvas layer's dashed contour lines and its labels in the pictures' font.
class CanvasSink : public LabelledContourSink {
 public:
  // Canvas, plot state and arguments are held by reference, so the sink must not outlive the call
  // that made it.
  CanvasSink(DrawingSurface& canvas, TPlotState& ps, const ContourArgs& a, const ContourLevelList& levels)
      : LabelledContourSink(canvas, ps, levels, ps.FontHeightSmallest, 1), canvas_(canvas), ps_(ps), a_(a) {}

  void Segment(const ContourSegment& s) override {
    EnterLevel(s.Level);
    // DashLength is read again for each segment; that is why a caller can turn a whole sweep solid
    // by changing it beforehand.
    DashLine(canvas_, ps_, ps_.DashLength, 0, ps_.DashGap, s.X1, s.Y1, s.X2, s.Y2);
  }
  void WriteLabels() {
    // The base class supplies the text; only the font is added here.
    LabelledContourSink::WriteLabels([this](const std::string& text) {
      LabelToPlace l;
      l.Font = a_.LogFont;
      l.Text = text;
      return l;
    });
  }

 private:
  DrawingSurface& canvas_;
  TPlotState& ps_;
  const ContourArgs& a_;
};

// The boundary of a family; none to cut at while cut is false.
void Boundary(const TPlotState& ps, const ContourArgs& a, int count, bool rounded, bool cut, ContourBoundary& b) {
  if (cut && a.CurveX && a.CurveY)
    BoundaryToDevice(ps, *a.CurveX, *a.CurveY, count, rounded, b);
  else
    b.Count = 0;
}

void Sweep(DrawingSurface& canvas, TPlotState& ps, const ContourArgs& a, const ContourPlan& plan,
           const ContourBoundary& boundary, ContourFamily family) {
  ContourSweep sweep;
  sweep.Family = family;
  sweep.Boundary = &boundary;
  sweep.ClipToPlotArea = true;
  // Only the efficiency family can carry labels, and only when the caller asks for them.
  sweep.Labels = family == ContourFamily::Efficiency && a.DrawLabels;
  sweep.PeakLine = plan.PeakLine;
  CanvasSink sink(canvas, ps, a, plan.Levels);
  SweepContours(ps, plan.Field, plan.Levels, sweep, sink);
  // Has to follow the sweep, which is what feeds the sink its segments.
  sink.WriteLabels();
}

// Restores a plot-state value at the end of a call, also on an early return.
template <typename T>
class Restore {
 public:
  explicit Restore(T& cell) : cell_(cell), value_(cell) {}
  ~Restore() { cell_ = value_; }
  Restore(const Restore&) = delete;
  Restore& operator=(const Restore&) = delete;

 private:
  T& cell_;
  T value_;
};

}  // namespace

ContourLevelList DrawEfficiencyContours(DrawingSurface& canvas, TPlotState& ps, const MapModel& m,
                                        const ContourArgs& a) {
  auto plan = std::make_unique<ContourPlan>();
  if (!PlanEfficiencyContours(m, a, false, *plan)) return {};
  // Set only once the plan has succeeded; after a failed plan the count of an earlier drawing
  // remains.
  ps.ContourLevelCount = plan->Levels.Count;
  auto boundary = std::make_unique<ContourBoundary>();
  Boundary(ps, a, a.CurvePointCount, false, true, *boundary);
  // The colour is left alone here, so the caller has to choose it before the call.
  PlotPenWidth(canvas, ps, ps.LineWidth * ps.PenScale);
  Sweep(canvas, ps, a, *plan, *boundary, ContourFamily::Efficiency);
  return plan->Levels;
}

ContourLevelList DrawWorkCoefficientContours(DrawingSurface& canvas, TPlotState& ps, const MapModel& m,
                                             const ContourArgs& a) {
  auto plan = std::make_unique<ContourPlan>();
  if (!PlanWorkCoefficientContours(a, *plan)) return {};
  auto boundary = std::make_unique<ContourBoundary>();
  Boundary(ps, a, a.NumLines, true, m.SurgeLineGiven, *boundary);
  PlotPenColor(canvas, ps, DarkRed);
  PlotPenWidth(canvas, ps, ps.LineWidth * ps.PenScale);
  {
    // Solid: one dash as long as any segment.
    Restore<double> dash(ps.DashLength);
    ps.DashLength = 1e10;
    Sweep(canvas, ps, a, *plan, *boundary, ContourFamily::WorkCoefficient);
  }
  PlotPenColor(canvas, ps, Black);
  return plan->Levels;
}

ContourLevelList DrawExitFlowContours(DrawingSurface& canvas, TPlotState& ps, const MapModel& m,
                                      const ContourArgs& a) {
  auto plan = std::make_unique<ContourPlan>();
  if (!PlanExitFlowContours(m, a, *plan)) return {};
  auto boundary = std::make_unique<ContourBoundary>();
  Boundary(ps, a, a.NumLines, true, m.SurgeLineGiven, *boundary);
  PlotPenColor(canvas, ps, Black);
  PlotPenWidth(canvas, ps, ps.LineWidth * ps.PenScale);
  Sweep(canvas, ps, a, *plan, *boundary, ContourFamily::ExitFlow);
  PlotPenColor(canvas, ps, Black);
  return plan->Levels;
}

bool DrawZeroWorkLine(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const ContourArgs& a) {
  auto plan = std::make_unique<ContourPlan>();
  if (!PlanZeroWorkLine(m, a, *plan)) return false;
  auto boundary = std::make_unique<ContourBoundary>();
  Boundary(ps, a, a.NumLines, true, m.SurgeLineGiven, *boundary);
  // Solid, twice as wide and green (on the printer black): told apart at a
  // glance from the efficiency contours, which are dashed and red.
  PlotPenColor(canvas, ps, a.OnPrinter ? Black : DarkGreen);
  PlotPenWidth(canvas, ps, 2 * ps.LineWidth * ps.PenScale);
  {
    Restore<double> dash(ps.DashLength);
    ps.DashLength = 1e10;
    Sweep(canvas, ps, a, *plan, *boundary, ContourFamily::ZeroWork);
  }
  // The sample and its text sit near the top left of the plot area, as device y grows downwards.
  // With Xpixels = 500 the sample runs from 10 to 40 right of the origin and the text starts at
  // 45. The sample is drawn before the pen width is reset and so looks like the line itself.
  if (plan->NegativeWork) {
    const double y = ps.Yorigin - 0.96 * ps.Ypixels;
    const InkTexts legend(canvas, TextInk::Legend);
    DrawLine(canvas, ps, ps.Xorigin + 0.02 * ps.Xpixels, y, ps.Xorigin + 0.08 * ps.Xpixels, y);
    WriteString(canvas, ps, a.LogFont, 12, ps.FontHeightSmall, ps.Xorigin + 0.09 * ps.Xpixels, y, 0, 0,
                "zero specific work");
  }
  // Only the width goes back to the ordinary one; the colour stays the one chosen above.
  PlotPenWidth(canvas, ps, ps.LineWidth * ps.PenScale);
  return plan->NegativeWork;
}

}  // namespace cambrel
