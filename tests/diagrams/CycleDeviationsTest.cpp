#include "diagrams/CycleDeviations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "drawing/core/PlotScale.h"
#include "drawing/core/RecordingSurface.h"

namespace cambrel {
namespace {

// Four speed lines 0.5 .. 1.25 on five beta lines, every value exact in
// binary: flow 10 N (1 - beta/8) between the limit lines
// P0 = W/8 + 1/2 and P1 = W/4 + 3/4; efficiency 0.5 + N/4 + beta/8, linear in
// speed and beta, so that the map's value at any operating point is known.
constexpr int Lines = 4, Betas = 5;
double Speed(int i) { return 0.25 + 0.25 * i; }
double Flow(double n, double beta) { return 10 * n * (1 - beta / 8); }
double PressureRatio(double w, double beta) {
  const double p0 = w / 8 + 0.5, p1 = w / 4 + 0.75;
  return p0 + beta * (p1 - p0);
}
double Efficiency(double n, double beta) { return 0.5 + n / 4 + beta / 8; }

std::unique_ptr<MapModel> LinearMap() {
  auto m = NewMapModel();
  m->NumSpeedLines = Lines;
  m->NumBetaLines = Betas;
  m->BetaLineParabola = {0, 0.125, 0.5, 0, 0.25, 0.75};
  for (int i = 1; i <= Lines; ++i) {
    m->SpeedValues[i] = static_cast<float>(Speed(i));
    m->GridPointsPerLine[i] = Betas;
    for (int k = 1; k <= Betas; ++k) {
      const double beta = (k - 1) / 4.0;
      m->GridMassFlow[i][k] = static_cast<float>(Flow(Speed(i), beta));
      m->GridEfficiency[i][k] = static_cast<float>(Efficiency(Speed(i), beta));
    }
  }
  return m;
}

TEST(CycleDeviations, PointsTakenFromTheMapDeviateByNothingWhereverTheyLie) {
  auto m = LinearMap();
  struct Case { double n, beta, effOffset; bool computed; double effDev, speedDev; };
  for (auto [n, beta, offset, computed, effDev, speedDev] : {
           Case{0.875, 0.375, 0, true, 0, 0},      // inside
           Case{0.875, 0.375, 0.01, true, 0.01, 0},
           Case{0.25, 0.5, 0, true, 0, 0},         // flow below every line: the lowest pair extrapolated
           Case{1.5, 0.5, 0, true, 0, 0},          // above the highest line
           Case{0.7, -0.2, 0, true, 0, 0},         // less than a beta interval below beta = 0
           Case{0.7, 1.1, 0, true, 0, 0},          // beyond beta = 1
           Case{0.7, -0.3, 0, false, 1, 1},        // a beta interval or more below beta = 0
       }) {
    SCOPED_TRACE(testing::Message() << n << " " << beta);
    const double w = Flow(n, beta);
    double e = 0, s = 0;
    EXPECT_EQ(CycleDeviations(*m, e, s, w, PressureRatio(w, beta), Efficiency(n, beta) + offset, n), computed);
    EXPECT_NEAR(e, effDev, 1e-9);
    EXPECT_NEAR(s, speedDev, 1e-9);
  }
}

TEST(CycleDeviations, EqualFlowsTakeTheLowerLineAndTooSmallGridsAreRefused) {
  auto m = LinearMap();
  m->GridMassFlow[2] = m->GridMassFlow[1];
  const double w = Flow(0.4, 0.5);  // below both equal lines
  double e = 0, s = 0;
  ASSERT_TRUE(CycleDeviations(*m, e, s, w, PressureRatio(w, 0.5), 0.875, 0.625));
  EXPECT_NEAR(e, 0.875 - Efficiency(0.5, 0.5), 1e-9);
  EXPECT_NEAR(s, 0.625 - 0.5, 1e-9);

  for (auto [lines, betas] : {std::pair{1, 5}, std::pair{4, 1}}) {
    auto small = LinearMap();
    small->NumSpeedLines = static_cast<std::uint8_t>(lines);
    small->NumBetaLines = static_cast<std::uint8_t>(betas);
    EXPECT_FALSE(CycleDeviations(*small, e, s, w, PressureRatio(w, 0.5), 0.875, 0.625));
    EXPECT_EQ(e, 1.0);
    EXPECT_EQ(s, 1.0);
  }
}

struct Drawn {
  TPlotState ps;
  RecordingSurface canvas;
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const auto& c : canvas.Calls())
      if (c.kind == RecordingSurface::Kind::TextOut) out.emplace_back(canvas.TextOf(c));
    return out;
  }
  int Squares() const {
    return static_cast<int>(canvas.Lines({RecordingSurface::Kind::Rectangle}).size());
  }
  bool Has(const std::string& text) const {
    const auto t = Texts();
    return std::find(t.begin(), t.end(), text) != t.end();
  }
};

void AddCyclePoint(MapModel& m, double n, double beta, double effOffset, const std::string& name) {
  const int c = ++m.CyclePointCount;
  const double w = Flow(n, beta);
  m.CycleSpeed[c] = static_cast<float>(n);
  m.CycleMassFlow[c] = static_cast<float>(w);
  m.CyclePressureRatio[c] = static_cast<float>(PressureRatio(w, beta));
  m.CycleEfficiency[c] = static_cast<float>(Efficiency(n, beta) + effOffset);
  m.CyclePointNames[c] = name;
  m.CycleDataPresent = true;
}

TEST(CycleDeviationsDiagram, PointsNamesRangesAndSpeedMarks) {
  auto m = LinearMap();
  m->SpeedLineInterpolated[1] = m->SpeedLineInterpolated[2] = true;
  AddCyclePoint(*m, 0.3, 0.5, 0.02, "Idle");
  AddCyclePoint(*m, 0.875, 0.25, -0.01, "");
  AddCyclePoint(*m, 1.4, 0.5, 0, "Take-off");
  AddCyclePoint(*m, 0.9, -1.0, 0, "Far below");  // cannot be computed: left out
  const True_or_false flags = m->SpeedLineInterpolated;

  Drawn d;
  CycleDeviationsDiagram(d.canvas, d.ps, *m, {.Left = 0, .Top = 0, .Right = 1600, .Bottom = 1000, .Kind = 1, .CurrentLine = 3});
  EXPECT_EQ(m->SpeedLineInterpolated, flags);
  EXPECT_EQ(d.Squares(), 3);  // also on the lines flagged as interpolated
  EXPECT_TRUE(d.Has("Idle"));
  EXPECT_TRUE(d.Has("Take-off"));
  EXPECT_FALSE(d.Has("Far below"));
  EXPECT_FALSE(d.Has("2"));  // an unnamed point stays unlabelled
  EXPECT_TRUE(d.Has("Cycle Speed"));
  EXPECT_TRUE(d.Has("Cycle Eff - Map Eff"));
  // The x range reaches out to the cycle speeds beyond the lines, the y range
  // holds the deviations but not the 1.0 of the point left out.
  double left = 0, right = 0, bottom = 0, top = 0;
  FromPixelX(d.ps, d.ps.Xorigin, left);
  FromPixelX(d.ps, d.ps.Xorigin + d.ps.Xpixels, right);
  FromPixelY(d.ps, d.ps.Yorigin, bottom);
  FromPixelY(d.ps, d.ps.Yorigin - d.ps.Ypixels, top);
  EXPECT_LE(left, 0.3);
  EXPECT_GE(right, 1.4);
  EXPECT_LE(bottom, -0.01);
  EXPECT_GE(top, 0.02);
  EXPECT_LT(top, 0.5);

  // Speed marks from the bottom edge: short ones, the current line's over the full height.
  const int x3 = d.ps.Xorigin + RoundPosition(ToPixelX(d.ps, Speed(3)));
  const auto lines = d.canvas.Lines({RecordingSurface::Kind::MoveTo, RecordingSurface::Kind::LineTo});
  const std::vector<std::string> tail(lines.end() - 2 * Lines, lines.end());
  EXPECT_EQ(tail[4], "MoveTo " + std::to_string(x3) + "," + std::to_string(d.ps.Yorigin));
  EXPECT_EQ(tail[5], "LineTo " + std::to_string(x3) + "," + std::to_string(d.ps.Yorigin - d.ps.Ypixels));
  const int x1 = d.ps.Xorigin + RoundPosition(ToPixelX(d.ps, Speed(1)));
  EXPECT_EQ(tail[1], "LineTo " + std::to_string(x1) + "," +
                         std::to_string(d.ps.Yorigin - RoundPosition(0.02 * d.ps.Ypixels)));
}

TEST(CycleDeviationsDiagram, PropellerTitlesAndFrameOnlyWithoutBetaLines) {
  auto m = LinearMap();
  m->PropellerMap = true;
  AddCyclePoint(*m, 0.875, 0.25, 0, "A");
  Drawn d;
  CycleDeviationsDiagram(d.canvas, d.ps, *m, {.Left = 0, .Top = 0, .Right = 1600, .Bottom = 1000, .Kind = 2});
  EXPECT_TRUE(d.Has("Cycle Pitch"));
  EXPECT_TRUE(d.Has("Cycle Pitch - Map Pitch"));
  EXPECT_EQ(d.Squares(), 1);

  m->NumBetaLines = 1;
  Drawn frame;
  CycleDeviationsDiagram(frame.canvas, frame.ps, *m, {.Left = 0, .Top = 0, .Right = 1600, .Bottom = 1000, .Kind = 2});
  EXPECT_EQ(frame.Squares(), 0);
  EXPECT_FALSE(frame.Has("A"));
}

}  // namespace
}  // namespace cambrel
