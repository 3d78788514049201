#include "diagrams/GDIContourLines.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "diagrams/ContourEngine.h"
#include "drawing/core/GDIText.h"
#include "drawing/core/TextBox.h"

namespace cambrel {

namespace {

constexpr TColor DarkRed = 0x000080;  // $BBGGRR
constexpr TColor Black = 0x000000;

// Each level a data line of the contour family; its label goes to the first
// of the places the sweep found for it that the picture leaves free.
class GDISink : public ContourSink {
 public:
  GDISink(GDIGraphics& g, const ContourLevelList& levels) : g_(g), levels_(levels) {}

  void Segment(const ContourSegment& s) override {
    if (s.Level != level_) {
      line_.reset();
      level_ = s.Level;
      line_.emplace(*g_.Graphics, levels_.Value[s.Level], LineFamily::Contour);
      if (s.Level >= 1 && s.Level <= MaxContourLevels) ids_[static_cast<std::size_t>(s.Level)] = line_->Id();
    }
    // Single-precision coordinates, as the layer's line call takes them.
    g_.Graphics->LineF(static_cast<float>(s.X1), static_cast<float>(s.Y1), static_cast<float>(s.X2),
                       static_cast<float>(s.Y2));
  }
  bool Label(const ContourLabelPlace& p) override {
    if (p.Level < 1 || p.Level > MaxContourLevels) return false;
    labels_[static_cast<std::size_t>(p.Level)].push_back({p.Anchor, g_.State.GDICharHeight, p.X, p.Y, p.Dx, -p.Dy});
    return false;  // every place is kept
  }
  // After the sweep: each level's label.
  void WriteLabels() {
    line_.reset();
    for (int n = 1; n <= std::min<int>(levels_.Count, MaxContourLevels); ++n) {
      std::vector<LabelSpot>& spots = labels_[static_cast<std::size_t>(n)];
      if (spots.empty()) continue;
      PictureLabel l = GDILabel(g_, ContourLabelText(levels_.Value[n], LevelsOf(levels_)), Black);
      l.Value = levels_.Value[n];
      l.DataLine = ids_[static_cast<std::size_t>(n)];
      l.OnItsLine = true;
      l.Spots = std::move(spots);
      PlaceLabel(*g_.Graphics, g_.Plot, std::move(l));
    }
  }

 private:
  GDIGraphics& g_;
  const ContourLevelList& levels_;
  int level_ = 0;
  std::optional<InkDataLine> line_;
  std::array<int, MaxContourLevels + 1> ids_{};
  std::array<std::vector<LabelSpot>, MaxContourLevels + 1> labels_;
};

// The pen of every family, put back as it was afterwards.
class ContourPen {
 public:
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
  if (a.CurveX && a.CurveY && (efficiency || m.SurgeLineGiven))
    BoundaryToDevice(g.Plot, *a.CurveX, *a.CurveY, efficiency ? a.CurvePointCount : a.NumLines, !efficiency,
                     *boundary);
  ContourSweep sweep;
  sweep.Family = family;
  sweep.Boundary = boundary.get();
  sweep.ClipToPlotArea = false;
  sweep.Labels = efficiency && a.DrawLabels;
  sweep.PeakLine = plan.PeakLine;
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
