// The efficiency picture of the efficiency window during a drag: 60 speed
// lines of 60 measured points and 60 beta lines, over the flow coefficient
// with a current line and its neighbours (all lines drawn, and the window's
// own range of three lines), in the window's kept ranges, into
// a 1600 x 1000 image; beside it the picture over the flow with its peak
// line. Each reports its time as a ratio to the floor of its own picture
// measured in the same run and as a share of a 16.7 ms display frame.
#include <memory>

#include "../FrameTiming.h"
#include "diagrams/EfficiencyDiagrams.h"
#include "drawing/core/PlotScale.h"
#include "model/AxisTexts.h"
#include "model/GasModel.h"
#include "model/MapFilesLoad.h"
#include "model/Thermodynamics.h"

using namespace cambrel;

namespace {

struct Scene {
  std::unique_ptr<MapModel> m = NewMapModel();
  TAxisTexts texts;
  TPlotState ps;
  EfficiencyArgs a;
  Scene() {
    SetMainWindowStartValues(*m);
    m->NumSpeedLines = 60;
    m->NumBetaLines = 60;
    for (int i = 1; i <= 60; ++i) {
      const double n = 0.4 + 0.7 * i / 60;
      m->SpeedValues[i] = m->GridSpeedValues[i] = static_cast<float>(n);
      m->GridPointsPerLine[i] = m->PointsPerSpeedLine[i] = 60;
      for (int k = 1; k <= 60; ++k) {
        const double beta = (k - 1) / 59.0, w = 20 * n * (1 - 0.12 * beta);
        const double pr = 0.1 * w + 0.5 + beta * (0.06 * w + 0.1);
        const double eff = 0.876 - 0.0015 * (w - 15) * (w - 15) - 0.08 * (pr - 2.5) * (pr - 2.5);
        m->GridMassFlow[i][k] = m->MeasuredMassFlow[i][k] = static_cast<float>(w);
        m->GridPressureRatio[i][k] = m->MeasuredPressureRatio[i][k] = static_cast<float>(pr);
        m->GridEfficiency[i][k] = m->MeasuredEfficiency[i][k] = static_cast<float>(eff);
        m->GridSpecificWork[i][k] = m->MeasuredSpecificWork[i][k] =
            static_cast<float>(WorkFromPressureRatio(*m, pr, eff));
      }
    }
    SeatReference(*m, m->SpeedValues[40], 0.5);
    SetAxisTextsForMap(texts, *m, false);
    a.Right = benchframe::Width, a.Bottom = benchframe::Height;
    a.FirstLine = 1, a.LastLine = 60;
    a.LabelMode = 1;
    a.GridMode = 1;
  }
};

// The first drawing chooses the ranges; the drag redraws in them.
void Drag(benchmark::State& state, bool overCoefficient, std::uint8_t current, std::uint8_t first = 1,
          std::uint8_t last = 60) {
  Scene c;
  c.a.FirstLine = first, c.a.LastLine = last;
  c.a.OverCoefficient = overCoefficient;
  c.a.MarkedLine = current;
  benchframe::MeasureFrames(state, false, [&](DrawingSurface& s) {
    EfficiencyOverFlowDiagram(s, c.ps, *c.m, c.texts, c.a);
    AxisRanges& r = c.a.Ranges;
    if (r.XMin != 0 || r.XMax != 0) return;
    FromPixelX(c.ps, c.ps.Xorigin, r.XMin);
    FromPixelX(c.ps, c.ps.Xorigin + c.ps.Xpixels, r.XMax);
    FromPixelY(c.ps, c.ps.Yorigin, r.YMin);
    FromPixelY(c.ps, c.ps.Yorigin - c.ps.Ypixels, r.YMax);
  });
}

void BM_EfficiencyOverFlowCoefficientCurrentLine(benchmark::State& state) { Drag(state, true, 30); }
BENCHMARK(BM_EfficiencyOverFlowCoefficientCurrentLine)->UseManualTime()->Unit(benchmark::kMillisecond);

// The window's own range: the current line between its neighbours.
void BM_EfficiencyOverFlowCoefficientNeighbours(benchmark::State& state) { Drag(state, true, 30, 29, 31); }
BENCHMARK(BM_EfficiencyOverFlowCoefficientNeighbours)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_EfficiencyOverFlow(benchmark::State& state) { Drag(state, false, 0); }
BENCHMARK(BM_EfficiencyOverFlow)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
