// The contour lines of the core-stream efficiency window over a 60 x 60 grid
// into a 1600 x 1000 image, as its Contours page draws them at every
// curvature-bar step and backbone drop: the overall efficiency dashed with
// its labels on the second eligible segment, the core efficiency solid with
// its labels on the fifteenth (which takes up to three passes a level).
#include <benchmark/benchmark.h>

#include <cmath>

#include "../FrameTiming.h"
#include "diagrams/CoreContours.h"

using namespace cambrel;

namespace {

// An overall-efficiency island over speed and beta, and a core efficiency
// that is a parabola in beta on every line.
struct Scene {
  TMapMatrix overall{}, core{};
  Parameter_Values speeds{};
  TPlotState ps;
  Scene() {
    for (int i = 1; i <= 60; ++i) {
      const double n = 0.4 + 0.7 * i / 60;
      speeds[i] = static_cast<float>(n);
      const double apex = 0.88 - 0.4 * (n - 0.95) * (n - 0.95);
      for (int j = 1; j <= 60; ++j) {
        const double beta = (j - 1) / 59.0;
        overall[i][j] = static_cast<float>(apex - 0.5 * (beta - 0.4 - 0.2 * n) * (beta - 0.4 - 0.2 * n));
        const double b = 0.5 + 0.1 * n;
        core[i][j] = static_cast<float>(apex + 0.3 * (1 - apex) * n * n - 0.25 * (beta - b) * (beta - b));
      }
    }
    ps.Xorigin = 176, ps.Xpixels = 1354, ps.Yorigin = 900, ps.Ypixels = 800;
    ps.LowestX = 0.4, ps.ScaleX = 1354 / 0.7;
    ps.LowestY = 0, ps.ScaleY = 800;
    ps.DashLength = 0.015 * ps.Xpixels, ps.DashGap = ps.DashLength / 2;
    ps.FontHeightSmallest = 16;
  }
};

void BM_CoreContourPage(benchmark::State& state) {
  Scene c;
  // Each frame starts with no labels written, as after the page's frame.
  benchframe::MeasureFrames(state, false, [&](DrawingSurface& s) {
    c.ps.TextBoxes.clear();
    DrawCoreContours(s, c.ps, TLogFont(), 0x008000, 2, 60, 60, true, true, c.overall, c.speeds);
    DrawCoreContours(s, c.ps, TLogFont(), 0xFF00FF, 15, 60, 60, false, true, c.core, c.speeds);
  });
}
BENCHMARK(BM_CoreContourPage)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
