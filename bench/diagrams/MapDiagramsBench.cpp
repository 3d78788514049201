// The pictures that stand beside the smoothing windows and redraw while the
// user drags: loss characteristic 1, the work coefficient over the flow
// coefficient and the lines of constant work coefficient, each of a 60 x 60
// grid with 15 measured points per line (a dense measurement) and the line
// being edited highlighted, into a 1600 x 1000 image. Each reports
// its time as a ratio to the floor of its own picture measured in the same
// run and as a share of a 16.7 ms display frame.
#include <benchmark/benchmark.h>

#include <QImage>
#include <functional>
#include <memory>

#include "../FrameTiming.h"
#include "diagrams/ConstantWorkCoefficientLines.h"
#include "diagrams/LossCharacteristic.h"
#include "diagrams/WorkFlowCoefficientDiagrams.h"
#include "model/GasModel.h"
#include "model/MapFilesLoad.h"
#include "model/Thermodynamics.h"

using namespace cambrel;

namespace {

constexpr int MeasuredPoints = 15;

// 60 speed lines of 60 grid points (15 of them measured) between straight limit
// lines, an efficiency island, the surge line on the last beta line and the
// reference point on line 40.
struct Scene {
  std::unique_ptr<MapModel> m = NewMapModel();
  TAxisTexts texts;
  TPlotState ps;
  MapPictureArgs args;
  InfoBoxPlacement box;
  Scene() {
    SetDefaultGasModel(*m);
    m->MapTitle = "Bench map";
    m->NumSpeedLines = 60;
    m->NumBetaLines = 60;
    for (int k = 1; k <= 60; ++k) m->BetaValues[k] = static_cast<float>((k - 1) / 59.0);
    for (int i = 1; i <= 60; ++i) {
      const double n = 0.4 + 0.7 * i / 60;
      m->SpeedValues[i] = m->GridSpeedValues[i] = static_cast<float>(n);
      m->GridPointsPerLine[i] = 60;
      m->PointsPerSpeedLine[i] = MeasuredPoints;
      for (int k = 1; k <= 60; ++k) {
        const double beta = (k - 1) / 59.0, w = 20 * n * (1 - 0.12 * beta);
        const double pr = 0.1 * w + 0.5 + beta * (0.06 * w + 0.1);
        const double eff = 0.876 - 0.0015 * (w - 15) * (w - 15) - 0.08 * (pr - 2.5) * (pr - 2.5);
        m->GridMassFlow[i][k] = static_cast<float>(w);
        m->GridPressureRatio[i][k] = static_cast<float>(pr);
        m->GridEfficiency[i][k] = static_cast<float>(eff);
        m->GridSpecificWork[i][k] = static_cast<float>(WorkFromPressureRatio(*m, pr, eff));
      }
      for (int p = 1; p <= MeasuredPoints; ++p) {
        const int k = 4 * p - 2;
        m->MeasuredMassFlow[i][p] = m->GridMassFlow[i][k];
        m->MeasuredPressureRatio[i][p] = m->GridPressureRatio[i][k];
        m->MeasuredEfficiency[i][p] = m->GridEfficiency[i][k];
        m->MeasuredSpecificWork[i][p] = m->GridSpecificWork[i][k];
        m->MeasuredBeta[i][p] = m->BetaValues[k];
      }
      m->SurgeFlow[i] = m->GridMassFlow[i][60];
      m->SurgePressureRatio[i] = m->GridPressureRatio[i][60];
      m->SurgeEfficiency[i] = m->GridEfficiency[i][60];
      m->SurgeWork[i] = m->GridSpecificWork[i][60];
    }
    m->SmoothDataPresent = true;
    SeatReference(*m, m->SpeedValues[40], 0.5);
    m->RefFlowCoeff = 0.5, m->RefWorkCoeff = 0.25;
    args.Right = benchframe::Width, args.Bottom = benchframe::Height;
    args.FirstLine = 1, args.LastLine = 60, args.MarkedLine = 30;
    args.LabelMode = 2, args.GridMode = 1;
    args.DrawSurgeLine = true;
    ps.PageStampDate = "2001-02-03";
  }
};

// Redraws in the kept axes, as during a drag: the first drawing finds the
// ranges, the measured ones reuse them.
void Measure(benchmark::State& state, const std::function<void(DrawingSurface&, Scene&)>& draw) {
  Scene scene;
  benchframe::MeasureFrames(state, false, [&](DrawingSurface& s) { draw(s, scene); });
}

void BM_LossCharacteristic1(benchmark::State& state) {
  Measure(state, [](DrawingSurface& s, Scene& c) {
    LossCharacteristicDiagram(s, c.ps, *c.m, c.texts, c.args, RequestedRanges(c.ps), c.box);
  });
}
BENCHMARK(BM_LossCharacteristic1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_WorkFlowCoefficient(benchmark::State& state) {
  Measure(state, [](DrawingSurface& s, Scene& c) {
    WorkFlowCoefficientDiagram(s, c.ps, *c.m, c.texts, c.args, {});
  });
}
BENCHMARK(BM_WorkFlowCoefficient)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ConstantWorkCoefficientLines(benchmark::State& state) {
  Measure(state, [](DrawingSurface& s, Scene& c) {
    WorkCoefficientLinesArgs a;
    static_cast<MapPictureArgs&>(a) = c.args;
    a.W = &c.m->GridMassFlow, a.PR = &c.m->GridPressureRatio, a.H = &c.m->GridSpecificWork;
    a.Speed = &c.m->SpeedValues;
    ConstantWorkCoefficientLinesDiagram(s, c.ps, *c.m, c.texts, a, RequestedRanges(c.ps));
  });
}
BENCHMARK(BM_ConstantWorkCoefficientLines)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
