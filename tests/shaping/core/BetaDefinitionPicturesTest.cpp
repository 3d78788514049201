/*
 * Runs plot_peak_efficiency_line against a surface that records its drawing calls, then checks
 * those calls instead of pixels. Each test fills a small map with points of flow, pressure ratio
 * and efficiency, and draws it through one fixed scale. The first test holds the dash ends against
 * the polyline through the expected peaks; the second shows that a map without a qualifying peak
 * draws the same calls as a map without lines.
 */
#include "shaping/core/BetaDefinitionPictures.h"

#include <gtest/gtest.h>

#include "ShapingTestMaps.h"
#include "drawing/core/RecordingSurface.h"

namespace cambrel {
namespace {

using shapingmaps::AddLine;

// Flow 0..12, pressure ratio 0.5..3.5 over a 1200 x 600 plot; one device unit
// per dash so that a segment's dashes are countable.
TPlotState Scale() {
  TPlotState ps;
  // Device x is 100 + 100 * flow and y is 700 - 200 * (pressure ratio - 0.5), so flow 4.5 at 1.4
  // lands on (550, 520). The corners in the first test repeat these numbers and must change with
  // them.
  ps.Xorigin = 100, ps.Xpixels = 1200, ps.LowestX = 0, ps.ScaleX = 100;
  ps.Yorigin = 700, ps.Ypixels = 600, ps.LowestY = 0.5, ps.ScaleY = 200;
  return ps;
}

TEST(PeakEfficiencyLine, JoinsEachLinesBestPointAboveUnitPressureRatio) {
  auto m = shapingmaps::EmptyMap();
  AddLine(*m, 0.5, {{5, 1.2, 0.8}, {4.5, 1.4, 0.85}, {4, 1.5, 0.85}});  // the first of equal peaks
  AddLine(*m, 0.75, {{7, 0.9, 0.95}, {6.5, 1.6, 0.8}, {6, 1.8, 0.7}});  // PR 0.9 does not count
  AddLine(*m, 0.9, {{8, 1.7, MissingEfficiency}, {7.5, 1.9, 0.8}});      // nor a missing efficiency
  AddLine(*m, 1.0, {{9, 0.95, 0.9}, {8.5, 1.0, 0.9}});                    // no point at all
  struct Case {
    const char* what;
    bool interpolated;
    std::vector<std::pair<double, double>> peaks;
  };
  for (const Case& c : {Case{"measured lines", false, {{4.5, 1.4}, {6.5, 1.6}, {7.5, 1.9}}},
                        Case{"line 2 interpolated", true, {{4.5, 1.4}, {7.5, 1.9}}}}) {
    m->SpeedLineInterpolated[2] = c.interpolated;
    TPlotState ps = Scale();
    ps.DashLength = 10, ps.DashGap = 5;
    RecordingSurface surface;
    plot_peak_efficiency_line(surface, ps, *m, TLogFont{});
    // Every dash above the legend lies on the polyline through the peaks.
    std::vector<std::pair<double, double>> corners;
    for (auto [w, pr] : c.peaks) corners.push_back({100 + 100 * w, 700 - 200 * (pr - 0.5)});
    auto onPolyline = [&](double x, double y) {
      for (std::size_t k = 1; k < corners.size(); ++k) {
        const auto [x1, y1] = corners[k - 1];
        const auto [x2, y2] = corners[k];
        // t is the foot of the perpendicular from the point, 0 at the former corner and 1 at the
        // next; two equal corners would divide by zero.
        const double t = ((x - x1) * (x2 - x1) + (y - y1) * (y2 - y1)) / ((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
        const double dx = x1 + t * (x2 - x1) - x, dy = y1 + t * (y2 - y1) - y;
        // 2.25 is the square of 1.5 device units, the distance allowed from the segment.
        if (t >= -0.01 && t <= 1.01 && dx * dx + dy * dy <= 2.25) return true;
      }
      return false;
    };
    int dashes = 0;
    for (std::size_t i = 0; i < surface.Size(); ++i) {
      const RecordingSurface::Call& call = surface.Calls()[i];
      // Device y grows downwards and the plot ends at 700, so this bound leaves out the legend's
      // own strokes.
      if (call.kind != RecordingSurface::Kind::LineTo || call.v[1] >= 742) continue;
      ++dashes;
      EXPECT_TRUE(onPolyline(call.v[0], call.v[1])) << c.what << " " << call.v[0] << "," << call.v[1];
    }
    // Without a minimum count the loop above would also pass on a surface with no dashes.
    EXPECT_GT(dashes, 5) << c.what;
    const auto texts = surface.Lines({RecordingSurface::Kind::TextOut});
    ASSERT_EQ(texts.size(), 1u) << c.what;
    EXPECT_NE(texts[0].find("Peak Efficiency"), std::string::npos);
    EXPECT_EQ(surface.Lines({RecordingSurface::Kind::PenColor}).front(), "PenColor 16711935") << c.what;
  }
}

TEST(PeakEfficiencyLine, OnlyTheLegendWithoutAnyPeak) {
  auto m = shapingmaps::EmptyMap();
  // A pressure ratio of exactly 1.0 does not count as above 1, so this line has no peak.
  AddLine(*m, 0.5, {{5, 1.0, 0.8}, {4.5, 0.9, 0.85}});
  AddLine(*m, 1.0, {{9, 1.5, MissingEfficiency}});
  TPlotState ps = Scale();
  ps.DashLength = 10, ps.DashGap = 5;
  RecordingSurface legendOnly;
  plot_peak_efficiency_line(legendOnly, ps, *m, TLogFont{});
  auto empty = shapingmaps::EmptyMap();
  RecordingSurface noLines;
  ps.TextBoxes.clear();  // a page of its own, as a new layout gives it
  plot_peak_efficiency_line(noLines, ps, *empty, TLogFont{});
  EXPECT_EQ(legendOnly.Lines(), noLines.Lines());
  EXPECT_EQ(legendOnly.Lines({RecordingSurface::Kind::TextOut}).size(), 1u);
}

}  // namespace
}  // namespace cambrel
