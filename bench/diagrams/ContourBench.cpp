// The contour families over a 60 x 60 grid on the interactive path, into a
// 1600 x 1000 image: the efficiency family with its labels, the work
// coefficient and exit flow on the canvas layer, and the anti-aliased
// families; then the whole compressor map on both layers (efficiency
// contours with labels, surge, peak-efficiency and choke lines). Each
// reports its time as a ratio to the floor of its own picture measured in
// the same run, and as a share of a 16.7 ms display frame. The anti-aliased
// layer draws on the surface the paint boxes and picture files use.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <functional>
#include <memory>

#include "../FrameTiming.h"
#include "diagrams/ContourLines.h"
#include "diagrams/ContourMapDiagram.h"
#include "diagrams/GDIContourLines.h"
#include "diagrams/GDIContourMap.h"
#include "drawing/core/LabelEngine.h"
#include "drawing/qt/QtSurface.h"
#include "model/GasModel.h"
#include "model/Thermodynamics.h"

using namespace cambrel;

namespace {

using benchframe::Height;
using benchframe::Width;

// 60 speed lines of 60 points between straight limit lines, an efficiency
// island and the surge line on beta 0.95.
struct Scene {
  std::unique_ptr<MapModel> m = NewMapModel();
  Parameter_Values surgeX{}, surgeY{};
  ContourArgs args;
  TPlotState ps;
  Scene() {
    SetDefaultGasModel(*m);
    m->NumSpeedLines = 60;
    m->NumBetaLines = 60;
    m->SurgeLineGiven = true;
    for (int i = 1; i <= 60; ++i) {
      const double n = 0.4 + 0.7 * i / 60;
      m->GridSpeedValues[i] = static_cast<float>(n);
      m->GridPointsPerLine[i] = 60;
      for (int k = 1; k <= 60; ++k) {
        const double beta = (k - 1) / 59.0, w = 20 * n * (1 - 0.12 * beta);
        const double pr = 0.1 * w + 0.5 + beta * (0.06 * w + 0.1);
        const double eff = 0.876 - 0.0015 * (w - 15) * (w - 15) - 0.08 * (pr - 2.5) * (pr - 2.5);
        m->GridMassFlow[i][k] = static_cast<float>(w);
        m->GridPressureRatio[i][k] = static_cast<float>(pr);
        m->GridEfficiency[i][k] = static_cast<float>(eff);
        m->GridSpecificWork[i][k] = static_cast<float>(WorkFromPressureRatio(*m, pr, eff));
      }
      const double w = 20 * n * (1 - 0.12 * 0.95);
      surgeX[i] = static_cast<float>(w);
      surgeY[i] = static_cast<float>(0.1 * w + 0.5 + 0.95 * (0.06 * w + 0.1));
      m->SpeedValues[i] = m->GridSpeedValues[i];
      m->ConstFlowPoints[i] = 2;
    }
    m->SurgeFlow = surgeX;
    m->SurgePressureRatio = surgeY;
    m->ShowReferencePoint = true;
    m->RefMassFlow = m->GridMassFlow[40][30];
    m->RefPressureRatio = m->GridPressureRatio[40][30];
    args.X = &m->GridMassFlow, args.Y = &m->GridPressureRatio;
    args.PointCount = m->GridPointsPerLine;
    args.NumLines = 60, args.NumPoints = 60;
    args.Speed = &m->GridSpeedValues;
    args.CurveX = &surgeX, args.CurveY = &surgeY, args.CurvePointCount = 60;
    ps.Xorigin = 176, ps.Xpixels = 1354, ps.Yorigin = 900, ps.Ypixels = 800;
    ps.LowestX = 4, ps.ScaleX = 1354 / 24.0;
    ps.LowestY = 1, ps.ScaleY = 800 / 3.5;
    ps.DashLength = 0.015 * ps.Xpixels, ps.DashGap = ps.DashLength / 2;
    ps.FontHeightSmallest = 16;
  }
};

// A family alone starts its frame with no labels written, as after the axes.
void Measure(benchmark::State& state, const std::function<void(DrawingSurface&, Scene&)>& draw) {
  Scene scene;
  benchframe::MeasureFrames(state, false, [&](DrawingSurface& s) {
    scene.ps.TextBoxes.clear();
    draw(s, scene);
  });
}

void BM_EfficiencyContours(benchmark::State& state) {
  Measure(state, [](DrawingSurface& s, Scene& c) {
    c.args.S = &c.m->GridEfficiency;
    DrawEfficiencyContours(s, c.ps, *c.m, c.args);
  });
}
BENCHMARK(BM_EfficiencyContours)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_WorkCoefficientContours(benchmark::State& state) {
  Measure(state, [](DrawingSurface& s, Scene& c) {
    c.args.S = &c.m->GridSpecificWork;
    DrawWorkCoefficientContours(s, c.ps, *c.m, c.args);
  });
}
BENCHMARK(BM_WorkCoefficientContours)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ExitFlowContours(benchmark::State& state) {
  Measure(state, [](DrawingSurface& s, Scene& c) {
    c.args.S = &c.m->GridSpecificWork;
    DrawExitFlowContours(s, c.ps, *c.m, c.args);
  });
}
BENCHMARK(BM_ExitFlowContours)->UseManualTime()->Unit(benchmark::kMillisecond);

// The anti-aliased families with the layer's state of a screen picture.
template <ContourLevelList (*Family)(GDIGraphics&, const MapModel&, const ContourArgs&)>
void GDIFamily(benchmark::State& state, bool efficiency) {
  Measure(state, [&](DrawingSurface& s, Scene& c) {
    c.args.S = efficiency ? &c.m->GridEfficiency : &c.m->GridSpecificWork;
    GDIState gs;
    GDIGraphics g{&s, c.ps, gs, *c.m};
    // (The labels are placed while the layer's state lives.)
    const PictureLabelScope labels(s);
    Family(g, *c.m, c.args);
  });
}

void BM_GDIEfficiencyContours(benchmark::State& state) { GDIFamily<GDIDrawEfficiencyContours>(state, true); }
BENCHMARK(BM_GDIEfficiencyContours)->UseManualTime()->Unit(benchmark::kMillisecond);
void BM_GDIWorkCoefficientContours(benchmark::State& state) {
  GDIFamily<GDIDrawWorkCoefficientContours>(state, false);
}
BENCHMARK(BM_GDIWorkCoefficientContours)->UseManualTime()->Unit(benchmark::kMillisecond);
void BM_GDIExitFlowContours(benchmark::State& state) { GDIFamily<GDIDrawExitFlowContours>(state, false); }
BENCHMARK(BM_GDIExitFlowContours)->UseManualTime()->Unit(benchmark::kMillisecond);

// The map as a window draws it afresh (opened, or at a new size).
ContourMapArgs MapArgs(Scene& c) {
  ContourMapArgs a;
  a.ContourKind = 1;
  SetContourMapGrid(a, *c.m);
  a.Right = Width, a.Bottom = Height;
  a.ShowPeakEfficiencyLine = a.ShowChokeLine = true;
  a.GridMode = 1;
  a.Title1 = "Bench map";
  a.XTitle = "Corrected Flow";
  a.YTitle = "Pressure Ratio";
  a.XMin = 4, a.XMax = 28, a.YMin = 1, a.YMax = 4.5;
  return a;
}

void DrawMap(DrawingSurface& s, Scene& c) {
  ContourMapArgs a = MapArgs(c);
  InfoBoxPlacement box;
  ContourMapDiagram(s, c.ps, *c.m, box, a);
}

// (Its labels placed, with `memory` where given, while the layer's state
// lives.)
void DrawGDIMap(DrawingSurface& s, Scene& c, LabelMemory* memory) {
  GDIState gs;
  GDIGraphics g{&s, c.ps, gs, *c.m};
  const PictureLabelScope labels(s, memory);
  c.ps.ContourKind = 1;
  GDIContourMapArgs a;
  SetGDIContourMapGrid(a, *c.m, 1);
  a.Right = Width, a.Bottom = Height;
  a.GridMode = 1;
  a.Title1 = "Bench map";
  a.XTitle = "Corrected Flow";
  a.YTitle = "Pressure Ratio";
  a.XMin = 4, a.XMax = 28, a.YMin = 1, a.YMax = 4.5;
  GDIContourMap(g, *c.m, a);
}

void BM_ContourMapDiagram(benchmark::State& state) { Measure(state, DrawMap); }
BENCHMARK(BM_ContourMapDiagram)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_GDIContourMap(benchmark::State& state) {
  Measure(state, [](DrawingSurface& s, Scene& c) { DrawGDIMap(s, c, nullptr); });
}
BENCHMARK(BM_GDIContourMap)->UseManualTime()->Unit(benchmark::kMillisecond);

// The map drawn again after each step of an edit that moves a point in the
// middle of a speed line up and down (up to 0.02 in pressure ratio, about 5
// pixels), as a window redraws it: the contours move with it, and the
// labels stay where they still may stand.
void MeasureSteps(benchmark::State& state, bool antialias,
                 const std::function<void(DrawingSurface&, LabelMemory&, Scene&)>& draw) {
  Scene scene;
  float& moved = scene.m->GridPressureRatio[30][30];
  const float start = moved;
  benchframe::MeasureStepFrames(
      state, antialias, [&](int step) { moved = start + 0.01F * static_cast<float>(benchframe::StepOffset(step)); },
      [&](DrawingSurface& s, LabelMemory& memory) {
        scene.ps.TextBoxes.clear();
        draw(s, memory, scene);
      });
}

void BM_ContourMapDiagramStepByStep(benchmark::State& state) {
  MeasureSteps(state, false, [](DrawingSurface& s, LabelMemory& memory, Scene& c) {
    const PictureLabelScope labels(s, &memory);
    DrawMap(s, c);
  });
}
BENCHMARK(BM_ContourMapDiagramStepByStep)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_GDIContourMapStepByStep(benchmark::State& state) {
  MeasureSteps(state, false,
              [](DrawingSurface& s, LabelMemory& memory, Scene& c) { DrawGDIMap(s, c, &memory); });
}
BENCHMARK(BM_GDIContourMapStepByStep)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
