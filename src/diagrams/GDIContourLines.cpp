/*
 * Draws the three contour families of a compressor map on the anti-aliased layer. Each public
 * function first has its family planned, which gives the field and the levels, and returns an
 * empty list when there is no surface or the plan fails. Draw then sets the pen, sweeps the field
 * into a sink that draws each segment as it comes, and writes the labels once the sweep has ended.
 */
#include "diagrams/GDIContourLines.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "diagrams/ContourEngine.h"
#include "diagrams/LabelledContourSink.h"
#include "drawing/core/GDIText.h"
#include "drawing/core/TextBox.h"

namespace cambrel {

namespace {

constexpr TColor DarkRed = 0x000080;  // $BBGGRR
constexpr TColor Black = 0x000000;

// The anti-aliased layer's contour lines and its labels in its own font; its
// y runs up.
class GDISink : public LabelledContourSink {
 public:
  GDISink(GDIGraphics& g, const ContourLevelList& levels)
      : LabelledContourSink(*g.Graphics, g.Plot, levels, g.State.GDICharHeight, -1), g_(g) {}

  void Segment(const ContourSegment& s) override {
    // The level's data line has to be open before the segment is drawn, or the segment would count
    // to the level before.
    EnterLevel(s.Level);
    // Single-precision coordinates, as the layer's line call takes them.
    g_.Graphics->LineF(static_cast<float>(s.X1), static_cast<float>(s.Y1), static_cast<float>(s.X2),
                       static_cast<float>(s.Y2));
  }
  void WriteLabels() {
    LabelledContourSink::WriteLabels([this](const std::string& text) { return GDILabel(g_, text, Black); });
  }

 private:
  GDIGraphics& g_;
};

// The pen of every family, put back as it was afterwards.
class ContourPen {
 public:
  // s_ is declared first, so the surface is bound before the three old values are read from it,
  // and they are read before the body changes them. g.Graphics must not be null.
  ContourPen(GDIGraphics& g, TColor colour)
      : s_(*g.Graphics), colour_(s_.PenColor()), width_(s_.PenWidthF()), style_(s_.CurrentPenStyle()) {
    s_.SetPenColor(colour);
    s_.SetPenStyle(PenStyle::Dot);
    s_.SetPenWidthF(1.5 * g.Plot.LineWidth * g.State.LineWidthUnit);
  }
  ~ContourPen() {
    s_.SetPenColor(colour_);
    s_.SetPenStyle(style_);
    s_.SetPenWidthF(width_);
  }
  ContourPen(const ContourPen&) = delete;
  ContourPen& operator=(const ContourPen&) = delete;

 private:
  DrawingSurface& s_;
  TColor colour_;
  double width_;
  PenStyle style_;
};

ContourLevelList Draw(GDIGraphics& g, const MapModel& m, const ContourArgs& a, const ContourPlan& plan,
                      ContourFamily family, TColor colour) {
  auto boundary = std::make_unique<ContourBoundary>();
  const bool efficiency = family == ContourFamily::Efficiency;
  // The efficiency family takes the curve whenever it is passed, with the curve's own point count;
  // the other two also need a surge line in the model and take one point per speed line. Otherwise
  // the boundary stays as constructed.
  if (a.CurveX && a.CurveY && (efficiency || m.SurgeLineGiven))
    BoundaryToDevice(g.Plot, *a.CurveX, *a.CurveY, efficiency ? a.CurvePointCount : a.NumLines, !efficiency,
                     *boundary);
  ContourSweep sweep;
  sweep.Family = family;
  sweep.Boundary = boundary.get();
  sweep.ClipToPlotArea = false;
  sweep.Labels = efficiency && a.DrawLabels;
  sweep.PeakLine = plan.PeakLine;
  // Built before the sink, so it is destroyed after it: a data line left open by an exception ends
  // before the old pen comes back.
  ContourPen pen(g, colour);
  GDISink sink(g, plan.Levels);
  try {
    SweepContours(g.Plot, plan.Field, plan.Levels, sweep, sink);
    sink.WriteLabels();
  } catch (const GDIAssertionFailure&) {
    // A label without a text size: the lines drawn so far stay.
  }
  return plan.Levels;
}

}  // namespace

ContourLevelList GDIDrawEfficiencyContours(GDIGraphics& g, const MapModel& m, const ContourArgs& a) {
  auto plan = std::make_unique<ContourPlan>();
  if (!g.Graphics || !PlanEfficiencyContours(m, a, g.Plot.PlotOverMachNumber, *plan)) return {};
  g.Plot.ContourLevelCount = plan->Levels.Count;
  return Draw(g, m, a, *plan, ContourFamily::Efficiency, Black);
}

ContourLevelList GDIDrawWorkCoefficientContours(GDIGraphics& g, const MapModel& m, const ContourArgs& a) {
  auto plan = std::make_unique<ContourPlan>();
  if (!g.Graphics || !PlanWorkCoefficientContours(a, *plan)) return {};
  return Draw(g, m, a, *plan, ContourFamily::WorkCoefficient, DarkRed);
}

ContourLevelList GDIDrawExitFlowContours(GDIGraphics& g, const MapModel& m, const ContourArgs& a) {
  auto plan = std::make_unique<ContourPlan>();
  if (!g.Graphics || !PlanExitFlowContours(m, a, *plan)) return {};
  return Draw(g, m, a, *plan, ContourFamily::ExitFlow, DarkRed);
}

}  // namespace cambrel
