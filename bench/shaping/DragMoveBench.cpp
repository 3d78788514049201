// One mouse move of a drag, end to end, in the grid, surge-line, reference
// and mass-flow windows on the 60-line benchmark map, each window's map box
// 1600 x 1000: the move sent to the box (so it goes through the window's
// event filter: the logic, the feedback drawn over the picture, the readouts)
// and the paint it asks for, until finished. Counters: median_us (the goal is
// at most 1 ms) and painted_px, the pixels of the box the paint covered.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "SixtyLines.h"
#include "drawing/qt/PaintBox.h"
#include "model/BetaLimits.h"
#include "shaping/qt/BetaDefinition.h"
#include "shaping/qt/MassFlowDef.h"
#include "shaping/qt/ReferenceInput.h"
#include "shaping/qt/SurgeLineForm.h"
#include "ui/core/ScriptedWindowContext.h"

using namespace cambrel;

namespace {

constexpr int Width = 1600, Height = 1000;

// Counts what the box paints.
class PaintCounter : public QObject {
 public:
  long long pixels = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) pixels += 1LL * r.width() * r.height();
    return false;
  }
};

template <class Form>
struct Opened : ScriptedWindowContext<> {
  explicit Opened(std::unique_ptr<MapModel> model) : ScriptedWindowContext(std::move(model)) {}
  Form form{Context()};
  void Open() {
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) std::abort();
    // A box that takes a share of the window (the mass-flow map) comes
    // nearer with every step.
    for (int step = 0; step < 12 && form.PaintBox1->size() != QSize(Width, Height); ++step) {
      form.resize(form.size() + QSize(Width, Height) - form.PaintBox1->size());
      QApplication::processEvents();
    }
    form.PaintBox1->installEventFilter(&counter);
  }
  QWidget* Box() { return form.PaintBox1; }
  void Press(TPoint at) { QTest::mousePress(Box(), Qt::LeftButton, {}, QPoint(at.x, at.y)); }
  // The move and the paint it asks for.
  void Move(TPoint to, Qt::MouseButtons held) {
    const QPoint at(to.x, to.y);
    QMouseEvent move(QEvent::MouseMove, at, Box()->mapToGlobal(at), Qt::NoButton, held, {});
    QApplication::sendEvent(Box(), &move);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
  }
  PaintCounter counter;
};

// Moves to and fro between `at` and `at + step`, and reports the median.
template <class Window>
void MeasureMoves(benchmark::State& state, Window& w, TPoint at, TPoint step, Qt::MouseButtons held) {
  const QSize box = w.Box()->size();
  if (std::abs(box.width() - Width) > 2 || std::abs(box.height() - Height) > 2) {
    state.SkipWithError("the box is not 1600 x 1000");
    return;
  }
  w.Move(at, held);
  w.counter.pixels = 0;
  std::vector<double> times;
  bool there = false;
  for (auto _ : state) {
    there = !there;
    const TPoint to = there ? TPoint{at.x + step.x, at.y + step.y} : at;
    const auto start = std::chrono::steady_clock::now();
    w.Move(to, held);
    const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(t);
    times.push_back(t);
  }
  std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
  state.counters["median_us"] = 1e6 * times[times.size() / 2];
  state.counters["painted_px"] = static_cast<double>(w.counter.pixels) / static_cast<double>(state.iterations());
}

// A handle of the grid (its upper right one) dragged on a map showing all
// 60 beta lines.
void BM_GridHandleMove(benchmark::State& state) {
  Opened<TBetaDefinition> w(benchmaps::SixtyLines());
  w.Open();
  w.form.Logic().SetShown(BetaLinesShown::All);
  w.form.Logic().SpinValue = 60;
  w.form.PaintBox1->Redraw();
  const TPoint h = w.form.Logic().Handles[5];
  w.Press(h);
  MeasureMoves(state, w, h, {0, -1}, Qt::LeftButton);
}
BENCHMARK(BM_GridHandleMove)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The surge point of line 30 dragged along its line, the readout following.
void BM_SurgePointMove(benchmark::State& state) {
  Opened<TSurgeLineForm> w(benchmaps::SixtyLinesOnAGrid());
  w.Open();
  const TPoint p = w.form.Logic().p[30];
  w.Press(p);
  MeasureMoves(state, w, {p.x - 3, p.y - 2}, {3, 2}, Qt::LeftButton);
}
BENCHMARK(BM_SurgePointMove)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Reading the reference point: the mouse over the map picks the nearest
// grid point and shows its values.
void BM_ReferencePickMove(benchmark::State& state) {
  Opened<TReferenceInput> w(benchmaps::SixtyLinesOnAGrid());
  w.Open();
  w.form.ReadBtn->click();
  const GridScreenPositions& screen = w.form.Logic().GridOnScreen();
  const TPoint middle{screen.X[30][30], screen.Y[30][30]};
  MeasureMoves(state, w, middle, {3, -2}, Qt::NoButton);
}
BENCHMARK(BM_ReferencePickMove)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A point of line 30 dragged in point working mode on the mass-flow map.
void BM_MassFlowPointMove(benchmark::State& state) {
  auto map = benchmaps::SixtyLines();
  map->BetaLineParabola = SetDefaultBetaLines(*map, false);
  map->SwitchingSmoothWindows = true;
  Opened<TMassFlowDef> w(std::move(map));
  w.Open();
  for (int k = 1; k < 30; ++k) w.form.NextBtn->click();
  w.form.PointWorkingBtn->click();
  const LineDrag& d = w.form.Logic().Editor.Drag;
  const TPoint at{d.ScreenX[30], d.ScreenY[30]};
  w.Press(at);
  MeasureMoves(state, w, {at.x + 2, at.y - 2}, {2, -2}, Qt::LeftButton);
}
BENCHMARK(BM_MassFlowPointMove)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

// Windows need a widget application.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
