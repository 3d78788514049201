// The secondary map window on the interactive path, a fan map of 60 lines on
// 60 beta lines, into a 1600 x 1000 image: a working-mode drop of the second
// pressure ratio with the redraw of page 1 (the editing picture and the three
// side pictures in the window's proportions of the image), and each of
// those pictures alone. Reported as a ratio to the floors of the pictures
// drawn, measured in the same run, and as a share of a 16.7 ms display
// frame.
#include <benchmark/benchmark.h>

#include <QImage>
#include <functional>
#include <memory>

#include "../FrameTiming.h"
#include "SixtyLines.h"
#include "drawing/core/RecordingSurface.h"
#include "model/AxisTexts.h"
#include "model/Prompts.h"
#include "shaping/core/SecMapDefinitionLogic.h"

using namespace cambrel;

namespace {

using benchframe::Height;
using benchframe::Width;

// SixtyLines with its grid on the measured points and a secondary stream.
std::unique_ptr<MapModel> SixtyLineFan() {
  auto m = benchmaps::SixtyLines(60);
  m->SecondaryDataPresent = m->BypassRatioGiven = m->SmoothDataPresent = true;
  for (int i = 1; i <= 60; ++i) {
    const double n = m->SpeedValues[i];
    m->GridPointsPerLine[i] = 60;
    m->GridSpeedValues[i] = m->SpeedValues[i];
    m->SurgeBeta[i] = 1;
    for (int j = 1; j <= 60; ++j) {
      const double b = m->BetaValues[j];
      m->MeasuredBeta[i][j] = static_cast<float>(b);
      m->GridMassFlow[i][j] = m->MeasuredMassFlow[i][j];
      m->GridPressureRatio[i][j] = m->MeasuredPressureRatio[i][j];
      m->GridEfficiency[i][j] = m->MeasuredEfficiency[i][j];
      m->GridSpecificWork[i][j] = m->MeasuredSpecificWork[i][j];
      const double pr2 = 1 + 0.3 * n * n * (0.8 + 0.3 * b), eff2 = 0.8 - 0.1 * (b - 0.5) * (b - 0.5);
      m->MeasuredPressureRatio2[i][j] = m->GridPressureRatio2[i][j] = static_cast<float>(pr2);
      m->MeasuredEfficiency2[i][j] = m->GridEfficiency2[i][j] = static_cast<float>(eff2);
      m->GridSpecificWork2[i][j] = static_cast<float>(WorkFromPressureRatio(*m, pr2, eff2));
      m->MeasuredBypassRatio[i][j] = m->GridBypassRatio[i][j] = static_cast<float>(6 - 2 * n - b);
    }
  }
  return m;
}

// Page 1 as the window lays it out in 1600 x 1000: the editing picture 0.6
// wide and 0.6 high, the work-coefficient picture below it, two on its right.
struct Window {
  static constexpr int EditWidth = 960, EditHeight = 600;
  std::unique_ptr<MapModel> map = SixtyLineFan();
  MapModel& m = *map;
  ScriptedPrompts prompts;
  TPlotState ps;
  TAxisTexts texts;
  SecMapDefinitionLogic logic{m, prompts, ps, texts};
  QImage editing{EditWidth, EditHeight, QImage::Format_RGB32};
  QImage below{EditWidth, Height - EditHeight, QImage::Format_RGB32};
  QImage right[2] = {{Width - EditWidth, Height / 2, QImage::Format_RGB32},
                     {Width - EditWidth, Height / 2, QImage::Format_RGB32}};
  LabelMemory editingLabels, sideLabels[3];  // as the paint boxes keep them
  // Draws page 1 where the command left it due, as the window does.
  void DrawDue() {
    if (!logic.Pictures.TakeDue().count(1)) return;
    benchframe::Frame(
        editing, false, [&](DrawingSurface& s) { logic.DrawEditingPicture(s, EditWidth, EditHeight, TLogFont{}); },
        true, &editingLabels);
    QImage* sides[3] = {&below, &right[0], &right[1]};
    for (int n = 0; n < 3; ++n)
      benchframe::Frame(
          *sides[n], false,
          [&](DrawingSurface& s) { logic.DrawPicture(n + 2, s, sides[n]->width(), sides[n]->height(), TLogFont{}); },
          true, &sideLabels[n]);
    logic.RestoreSecMapScale();
  }
  Window() {
    logic.Pictures.DrawHook = [this] { DrawDue(); };
    SetAxisTextsForMap(texts, m, false);
    logic.FormCreate();
    logic.nl = 30;
    logic.FormActivate();
    logic.Pictures.DrawNow();
    logic.Editor.EnterWorkingMode();
  }
  // The floors of the page's four pictures.
  std::vector<PictureFloor> Floors(benchmark::State& state) {
    std::vector<PictureFloor> floors;
    floors.push_back(benchframe::FloorOfFrame(state, editing, false, [&](DrawingSurface& s) {
      logic.DrawEditingPicture(s, EditWidth, EditHeight, TLogFont{});
    }));
    QImage* sides[3] = {&below, &right[0], &right[1]};
    for (int n = 0; n < 3; ++n)
      floors.push_back(benchframe::FloorOfFrame(state, *sides[n], false, [&](DrawingSurface& s) {
        logic.DrawPicture(n + 2, s, sides[n]->width(), sides[n]->height(), TLogFont{});
      }));
    logic.RestoreSecMapScale();
    return floors;
  }
  TPoint Point(int j) const { return {logic.Editor.Drag.ScreenX[j], logic.Editor.Drag.ScreenY[j]}; }
  void OverEditing(const std::function<void(DrawingSurface&)>& d) { benchframe::Frame(editing, false, d, false); }
};

void BM_Floor(benchmark::State& state) { benchframe::MeasureFloor(state); }
BENCHMARK(BM_Floor)->UseManualTime()->Unit(benchmark::kMillisecond);

// Point 30 of line 30 dragged 10 units up and released: its second pressure
// ratio, work and torque set, page 1 redrawn. The line is put back between
// the drops.
void BM_SecondaryDropAndRedraw(benchmark::State& state) {
  Window w;
  const auto kept = std::make_unique<MapModel>(w.m);
  const std::vector<PictureFloor> floors = w.Floors(state);
  benchframe::MeasureAgainstPictureFloors(state, {&floors[0], &floors[1], &floors[2], &floors[3]}, [&] {
    const TPoint at = w.Point(30);
    PictureTool& tool = *w.logic.Pictures.Tool(1);
    RecordingSurface none;  // a press in the value draws nothing
    tool.Press({at}, none);
    w.OverEditing([&](DrawingSurface& s) { tool.Drag({at.x, at.y - 10}, s); });
    tool.Release({{at.x, at.y - 10}});
    w.logic.Pictures.DrawNow();
    for (auto matrix : {&TBetaGrid::GridPressureRatio2, &TBetaGrid::GridSpecificWork2, &TBetaGrid::GridTorque2})
      (w.m.*matrix)[30] = ((*kept).*matrix)[30];
  });
  if (!w.prompts.Texts().empty()) state.SkipWithError(w.prompts.Texts().front().c_str());
}
BENCHMARK(BM_SecondaryDropAndRedraw)->UseManualTime()->Unit(benchmark::kMillisecond);

// Each picture of page 1 alone: the editing picture (box 1) and the side
// pictures (2 work coefficient, 3 work over N², 4 contour map).
void BM_PageOnePicture(benchmark::State& state) {
  Window w;
  const int box = static_cast<int>(state.range(0));
  QImage& image = box == 1 ? w.editing : w.right[0];
  const auto draw = [&](DrawingSurface& s) {
    if (box == 1)
      w.logic.DrawEditingPicture(s, Window::EditWidth, Window::EditHeight, TLogFont{});
    else
      w.logic.DrawPicture(box, s, image.width(), image.height(), TLogFont{});
  };
  const PictureFloor floor = benchframe::FloorOfFrame(state, image, false, draw);
  benchframe::MeasureAgainstPictureFloor(state, floor, [&] { benchframe::Frame(image, false, draw); });
}
BENCHMARK(BM_PageOnePicture)->DenseRange(1, 4)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
