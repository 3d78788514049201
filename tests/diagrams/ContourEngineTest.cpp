#include "diagrams/ContourEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "diagrams/ContourFamilies.h"
#include "tests/model/MapTestMaps.h"

namespace cambrel {
namespace {

// World 0..8 onto device x 100..900 and y 900..100.
TPlotScale Scale(double unit = 100) {
  TPlotScale s;
  s.Xorigin = 100, s.Xpixels = 800, s.ScaleX = unit;
  s.Yorigin = 900, s.Ypixels = 800, s.ScaleY = unit;
  return s;
}

struct Recorder : ContourSink {
  std::vector<ContourSegment> segments;
  std::vector<ContourLabelPlace> labels;
  std::vector<std::size_t> segmentsBeforeLabel;  // segments emitted when each label came
  void Segment(const ContourSegment& s) override { segments.push_back(s); }
  int refusals = 0;  // places refused first, as over another label
  std::vector<ContourLabelPlace> refused;
  bool Label(const ContourLabelPlace& p) override {
    if (refusals > 0) {
      --refusals;
      refused.push_back(p);
      return false;
    }
    labels.push_back(p);
    segmentsBeforeLabel.push_back(segments.size());
    return true;
  }
};

// lines x points nodes at (x(i, j), y(i, j)) with z = value(x, y).
std::unique_ptr<ContourField> Field(int lines, int points, const std::function<double(int, int)>& x,
                                    const std::function<double(int, int)>& y,
                                    const std::function<double(double, double)>& value) {
  auto f = std::make_unique<ContourField>();
  f->NumLines = lines;
  for (int i = 1; i <= lines; ++i) {
    f->PointCount[i] = static_cast<std::uint8_t>(points);
    for (int j = 1; j <= points; ++j) {
      f->X[i][j] = static_cast<float>(x(i, j));
      f->Y[i][j] = static_cast<float>(y(i, j));
      f->Z[i][j] = static_cast<float>(value(f->X[i][j], f->Y[i][j]));
    }
  }
  return f;
}

ContourLevelList Levels(std::initializer_list<double> values) {
  ContourLevelList list;
  for (double v : values) list.Add(v);
  return list;
}

Recorder Sweep(const TPlotScale& s, const ContourField& f, const ContourLevelList& levels, ContourSweep sweep = {}) {
  Recorder r;
  SweepContours(s, f, levels, sweep, r);
  return r;
}

TEST(CellSegments, CornerCases) {
  using Pairs = std::vector<std::pair<int, int>>;
  struct Case {
    const char* name;
    double a, b, c, d;
    Pairs pairs;  // edges from 1
  };
  for (const auto& c : {
           Case{"A above", 2, 0, 0, 0, {{1, 2}}},
           Case{"A and B above", 2, 2, 0, 0, {{2, 4}}},
           Case{"A at the level crosses neither of its edges", 1, 2, 2, 0, {{3, 4}}},
           Case{"A at the level, one crossing left", 1, 2, 0, 0, {}},
           Case{"saddle, B and C above", 0, 2, 2, 0, {{1, 4}, {2, 3}}},
           Case{"saddle, A and D above", 2, 0, 0, 2, {{1, 2}, {3, 4}}},
           Case{"all above", 2, 2, 2, 2, {}},
       }) {
    SCOPED_TRACE(c.name);
    const CellEdges e = CellSegments(c.a, c.b, c.c, c.d, 1.0);
    Pairs got;
    for (int n = 0; n < e.Count; ++n) got.emplace_back(e.Pairs[n][0] + 1, e.Pairs[n][1] + 1);
    EXPECT_EQ(got, c.pairs);
  }
}

TEST(SweepContours, CrossingsOfAPlaneLieOnItsLevelLines) {
  // A sheared grid.
  // A sheared grid; nodes and plane exact in single precision.
  auto f = Field(
      6, 7, [](int i, int j) { return 0.5 + i + 0.25 * j; }, [](int i, int j) { return 0.375 * j + 0.125 * i; },
      [](double x, double y) { return 0.5 * x + 0.25 * y + 1; });
  ContourSweep sweep;
  sweep.Family = ContourFamily::WorkCoefficient;
  const Recorder r = Sweep(Scale(), *f, Levels({2.3, 3.1, 4.05}), sweep);
  ASSERT_GT(r.segments.size(), 10u);
  for (const auto& s : r.segments) {
    const double level = std::array<double, 3>{2.3, 3.1, 4.05}[s.Level - 1];
    EXPECT_NEAR(0.5 * s.WorldX1 + 0.25 * s.WorldY1 + 1, level, 1e-9);
    EXPECT_NEAR(0.5 * s.WorldX2 + 0.25 * s.WorldY2 + 1, level, 1e-9);
    EXPECT_NEAR(s.X1, 100 + 100 * s.WorldX1, 1e-9);
    EXPECT_NEAR(s.Y2, 900 - 100 * s.WorldY2, 1e-9);
  }
}

TEST(SweepContours, AnInnerLevelOfAnIslandIsAClosedPolygon) {
  auto f = Field(
      12, 12, [](int i, int j) { return 0.5 * i + 0.1 * j; }, [](int i, int j) { return 0.5 * j - 0.05 * i; },
      [](double x, double y) { return 1 - (x - 3.5) * (x - 3.5) - (y - 3) * (y - 3); });
  ContourSweep sweep;
  sweep.Family = ContourFamily::ExitFlow;
  const Recorder r = Sweep(Scale(), *f, Levels({0.2}), sweep);
  ASSERT_GE(r.segments.size(), 8u);
  // Walk from the first segment's end to the next segment sharing it.
  using Point = std::pair<double, double>;
  std::multimap<Point, std::size_t> ends;
  for (std::size_t k = 0; k < r.segments.size(); ++k) {
    ends.emplace(Point{r.segments[k].WorldX1, r.segments[k].WorldY1}, k);
    ends.emplace(Point{r.segments[k].WorldX2, r.segments[k].WorldY2}, k);
  }
  for (const auto& [p, k] : ends) EXPECT_EQ(ends.count(p), 2u) << p.first << " " << p.second;
  std::vector<bool> used(r.segments.size());
  std::size_t k = 0, walked = 0;
  Point at{r.segments[0].WorldX2, r.segments[0].WorldY2};
  used[0] = true;
  for (;;) {
    ++walked;
    auto [lo, hi] = ends.equal_range(at);
    std::size_t next = r.segments.size();
    for (auto it = lo; it != hi; ++it)
      if (it->second != k && !used[it->second]) next = it->second;
    if (next == r.segments.size()) break;
    used[next] = true;
    const ContourSegment& s = r.segments[next];
    at = at == Point{s.WorldX1, s.WorldY1} ? Point{s.WorldX2, s.WorldY2} : Point{s.WorldX1, s.WorldY1};
    k = next;
  }
  EXPECT_EQ(walked, r.segments.size());
  EXPECT_EQ(at, (Point{r.segments[0].WorldX1, r.segments[0].WorldY1}));
}

// Efficiency where the pressure ratio is not valid (below 1): extrapolated
// from the lowest valid point and the one above it, or that point's value
// when the line has none above it; points above every valid one keep their
// own values.
TEST(PlanEfficiencyContours, RepairWherePressureRatiosAreInvalid) {
  auto m = NewMapModel();
  TMapMatrix s{}, x{}, y{};
  struct Case {
    std::vector<double> pr, eff, z;
  };
  const std::vector<Case> cases = {
      {{0.9, 0.95, 1.2, 1.4}, {0.5, 0.5, 0.8, 0.85}, {0.7, 0.75, 0.8, 0.85}},
      // Invalid points above the only valid one keep their values; below it
      // the line goes on through the source value above.
      {{0.9, 1.2, 0.95, 0.9}, {0.5, 0.8, 0.6, 0.4}, {1.0, 0.8, 0.6, 0.4}},
      {{0.9, 0.9, 0.9, 1.5}, {0.5, 0.6, 0.7, 0.8}, {0.8, 0.8, 0.8, 0.8}},   // only the top point valid
  };
  ContourArgs a;
  a.S = &s, a.X = &x, a.Y = &y;
  a.NumLines = static_cast<std::uint8_t>(cases.size());
  for (std::size_t c = 0; c < cases.size(); ++c) {
    const int i = static_cast<int>(c) + 1;
    a.PointCount[i] = 4;
    for (int j = 1; j <= 4; ++j) {
      x[i][j] = static_cast<float>(j);
      y[i][j] = static_cast<float>(cases[c].pr[j - 1]);
      s[i][j] = static_cast<float>(cases[c].eff[j - 1]);
    }
  }
  auto plan = std::make_unique<ContourPlan>();
  ASSERT_TRUE(PlanEfficiencyContours(*m, a, false, *plan));
  for (std::size_t c = 0; c < cases.size(); ++c)
    for (int j = 1; j <= 4; ++j)
      EXPECT_NEAR(plan->Field.Z[c + 1][j], cases[c].z[j - 1], 1e-6) << "line " << c + 1 << " point " << j;
}

TEST(SweepContours, ANonFiniteCrossingDropsItsSegment) {
  auto f = Field(
      2, 2, [](int i, int) { return i; }, [](int, int j) { return j; }, [](double x, double) { return x; });
  f->X[1][2] = NAN;  // a corner without a position
  ContourSweep sweep;
  sweep.Family = ContourFamily::WorkCoefficient;
  EXPECT_TRUE(Sweep(Scale(), *f, Levels({1.5}), sweep).segments.empty());
}

TEST(SweepContours, ACellSpansOnlyThePointsBothItsLinesHave) {
  auto f = Field(
      2, 4, [](int i, int) { return i; }, [](int, int j) { return j; }, [](double, double y) { return y; });
  // Line 2's unused points keep finite values that the levels cross: a cell
  // over them would give segments.
  f->PointCount[2] = 2;
  ContourSweep sweep;
  sweep.Family = ContourFamily::WorkCoefficient;
  const Recorder r = Sweep(Scale(), *f, Levels({1.5, 2.5, 3.5}), sweep);
  ASSERT_EQ(r.segments.size(), 1u);
  EXPECT_EQ(r.segments[0].Level, 1);
}

// The compressor test map's efficiency over a straight boundary through its
// island.
struct IslandWithBoundary {
  std::unique_ptr<MapModel> m = testmaps::CompressorTestMap();
  std::unique_ptr<ContourPlan> plan = std::make_unique<ContourPlan>();
  TPlotScale s;
  ContourBoundary boundary;
  IslandWithBoundary() {
    s.Xorigin = 100, s.Xpixels = 1000, s.ScaleX = 40, s.LowestX = 5;
    s.Yorigin = 900, s.Ypixels = 800, s.ScaleY = 250, s.LowestY = 1;
    ContourArgs a;
    a.S = &m->GridEfficiency, a.X = &m->GridMassFlow, a.Y = &m->GridPressureRatio;
    a.PointCount = m->GridPointsPerLine;
    a.NumLines = m->NumSpeedLines;
    EXPECT_TRUE(PlanEfficiencyContours(*m, a, false, *plan));
    Parameter_Values x{}, y{};
    x[1] = 5, y[1] = 1.8, x[2] = 15, y[2] = 2.55, x[3] = 25, y[3] = 3.3;  // PR = 0.075 W + 1.425
    BoundaryToDevice(s, x, y, 3, false, boundary);
  }
  double ChordY(double deviceX) const {
    const double w = (deviceX - 100) / 40 + 5;
    return 900 - (0.075 * w + 1.425 - 1) * 250;
  }
  Recorder Sweep(const ContourBoundary* b) const {
    ContourSweep sweep;
    sweep.Boundary = b;
    sweep.Labels = true;
    sweep.PeakLine = plan->PeakLine;
    Recorder r;
    SweepContours(s, plan->Field, plan->Levels, sweep, r);
    return r;
  }
};

// The cells of each level are those whose corners' range holds it strictly,
// in the order of lines and points, by either rule for corners that are not
// numbers: checked against the rule itself on fields with gaps, infinities,
// corners equal to a level, and levels repeated, unordered or not numbers.
TEST(ContourCrossedCells, EachLevelHasTheCellsItsValueLiesStrictlyInside) {
  const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
  const double pool[] = {0.25, 0.5, 0.75, 1, 1.25, 2, -inf, inf, nan, 0.5, 1.5, 3};
  ContourLevelList levels;
  for (const double v : {1.0, 0.5, nan, 1.25, 1.0, 3.0, 0.125, inf}) levels.Add(v);
  const auto field = std::make_unique<TMapMatrix>();
  std::uint32_t seed = 12345;
  const auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
  for (int i = 1; i <= 12; ++i)
    for (int j = 1; j <= 14; ++j) (*field)[i][j] = static_cast<float>(pool[(next() >> 8) % std::size(pool)]);
  std::array<int, MaxLines + 1> cells{};
  for (int i = 1; i <= 11; ++i) cells[static_cast<std::size_t>(i)] = 9 + i % 5;  // lines of unequal length
  for (const auto corners : {ContourCrossedCells::Corners::FirstDecides, ContourCrossedCells::Corners::NumbersOnly}) {
    ContourCrossedCells crossed;
    crossed.Find(*field, 12, cells, levels, corners);
    for (int n = 1; n <= levels.Count; ++n) {
      std::vector<std::uint16_t> expected;
      for (int i = 1; i <= 11; ++i)
        for (int j = 1; j <= cells[static_cast<std::size_t>(i)]; ++j) {
          const double a = (*field)[i][j], b = (*field)[i][j + 1], c = (*field)[i + 1][j], d = (*field)[i + 1][j + 1];
          const bool numbersOnly = corners == ContourCrossedCells::Corners::NumbersOnly;
          const double lo = numbersOnly ? std::fmin(std::fmin(a, b), std::fmin(c, d)) : std::min({a, b, c, d});
          const double hi = numbersOnly ? std::fmax(std::fmax(a, b), std::fmax(c, d)) : std::max({a, b, c, d});
          if (lo < levels.Value[n] && levels.Value[n] < hi) expected.push_back(ContourCrossedCells::CellOf(i, j));
        }
      const std::span<const std::uint16_t> found = crossed.Of(n);
      EXPECT_EQ(std::vector<std::uint16_t>(found.begin(), found.end()), expected) << "level " << n;
    }
  }
}

TEST(ClipSegmentToBoundary, AStraightSurgeLineThroughTheIsland) {
  IslandWithBoundary t;
  const Recorder all = t.Sweep(nullptr), kept = t.Sweep(&t.boundary);
  int cut = 0, above = 0;
  for (const auto& s : kept.segments) {
    for (auto [x, y] : {std::pair{s.X1, s.Y1}, std::pair{s.X2, s.Y2}}) {
      // Cut ends are whole device units: on the chord to within rounding.
      EXPECT_GE(y, t.ChordY(x) - 0.75) << "an end above the boundary";
      if (x == std::round(x) && y == std::round(y) && std::fabs(y - t.ChordY(x)) < 1) ++cut;
    }
  }
  for (const auto& s : all.segments) {
    if (s.Y1 >= t.ChordY(s.X1) || s.Y2 >= t.ChordY(s.X2)) continue;
    ++above;
    for (const auto& k : kept.segments)
      EXPECT_FALSE(k.WorldX1 == s.WorldX1 && k.WorldY1 == s.WorldY1 && k.Level == s.Level) << "kept above";
  }
  EXPECT_GT(cut, 0);
  EXPECT_GT(above, 0);
  EXPECT_LT(kept.segments.size(), all.segments.size());
}

// A boundary of device points (x, y).
ContourBoundary DeviceBoundary(std::initializer_list<std::pair<double, double>> points) {
  TPlotScale s;
  s.ScaleX = s.ScaleY = 1;
  Parameter_Values x{}, y{};
  int k = 0;
  for (auto [px, py] : points) {
    ++k;
    x[k] = static_cast<float>(px);
    y[k] = static_cast<float>(-py);  // device y grows downwards
  }
  ContourBoundary b;
  BoundaryToDevice(s, x, y, k, false, b);
  return b;
}

TEST(ClipSegmentToBoundary, ASegmentParallelToTheChordIsCutAtAMiddle) {
  // The chord from (100, 500) to (300, 300) and the segment from (200, 450)
  // to (400, 250) have the same slope; the segment's ends lie below the first
  // and above the second piece of the curve.
  const ContourBoundary b = DeviceBoundary({{100, 500}, {300, 300}, {500, 500}});
  struct Case {
    const char* name;
    bool parallelAtMiddle;
    double x, y;  // where the end above is moved
  };
  for (const auto& c : {Case{"efficiency: the middle of the segment", true, 300, 300},
                        Case{"the others: the middle of the chord's points", false, 200, 400}}) {
    SCOPED_TRACE(c.name);
    double x1 = 200, y1 = 450, x2 = 400, y2 = 250;
    ASSERT_TRUE(ClipSegmentToBoundary(b, c.parallelAtMiddle, x1, y1, x2, y2));
    EXPECT_EQ(x1, 200);
    EXPECT_EQ(y1, 450);
    EXPECT_EQ(x2, c.x);
    EXPECT_EQ(y2, c.y);
  }
}

TEST(ClipSegmentToBoundary, ACrossingBeyondTheLastChordDropsTheSegment) {
  // The curve ends in a vertical piece: beyond it the segment's ends are
  // told apart by the height of its first point (300), but the chord of the
  // last piece lies at 200, where the segment's line meets it only at x 500,
  // beyond both its ends. There is no further chord to cut at.
  const ContourBoundary b = DeviceBoundary({{100, 500}, {300, 300}, {300, 200}});
  double x1 = 350, y1 = 350, x2 = 450, y2 = 250;
  EXPECT_FALSE(ClipSegmentToBoundary(b, false, x1, y1, x2, y2));
  EXPECT_FALSE(ClipSegmentToBoundary(b, true, x1, y1, x2, y2));
}

TEST(ClipSegmentToBoundary, AnAscendingCurveCutsAsTheWalkAlongItDoes) {
  // Found by halving where x never falls, by walking otherwise: the same cut
  // for segments all over, with ends on the curve's points and beyond its ends.
  struct Case {
    const char* name;
    ContourBoundary b;
    bool ascending;
  };
  const Case cases[] = {
      {"rising", DeviceBoundary({{100, 500}, {300, 300}, {500, 500}, {500, 450}, {700, 100}}), true},
      {"ending in a vertical piece", DeviceBoundary({{100, 500}, {300, 300}, {300, 200}}), true},
      {"falling back", DeviceBoundary({{100, 500}, {300, 300}, {250, 250}, {600, 100}}), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(c.b.Ascending, c.ascending);
    ContourBoundary walked = c.b;
    walked.Ascending = false;
    for (int n = 0; n < 4000; ++n) {
      const double x1 = 50 + (n * 37) % 700, y1 = 50 + (n * 53) % 500;
      const double x2 = (n % 7 == 0) ? x1 : 50 + (n * 91) % 700, y2 = 50 + (n * 29) % 500;
      for (bool middle : {false, true}) {
        double a[4] = {x1, y1, x2, y2}, w[4] = {x1, y1, x2, y2};
        const bool kept = ClipSegmentToBoundary(c.b, middle, a[0], a[1], a[2], a[3]);
        ASSERT_EQ(kept, ClipSegmentToBoundary(walked, middle, w[0], w[1], w[2], w[3])) << n;
        for (int k = 0; k < 4; ++k) ASSERT_EQ(a[k], w[k]) << n;
      }
    }
  }
}

TEST(SweepContours, EfficiencySegmentsWithAnEndAtDeviceXZeroAreLeftOut) {
  // Line 1 lies at device x 0; the level crosses both lines.
  auto f = Field(
      2, 2, [](int i, int) { return i - 1.0; }, [](int, int j) { return j; }, [](double, double y) { return y; });
  TPlotScale s = Scale();
  s.Xorigin = 0;
  struct Case {
    ContourFamily family;
    std::size_t segments;
  };
  for (const auto& c : {Case{ContourFamily::Efficiency, 0}, Case{ContourFamily::WorkCoefficient, 1}}) {
    ContourSweep sweep;
    sweep.Family = c.family;
    const Recorder r = Sweep(s, *f, Levels({1.5}), sweep);
    ASSERT_EQ(r.segments.size(), c.segments) << static_cast<int>(c.family);
    if (c.segments > 0) {
      EXPECT_TRUE(r.segments[0].X1 == 0 || r.segments[0].X2 == 0);
    }
  }
}

TEST(ClipSegmentToBoundary, ABoundaryOfFewerThanTwoPointsCutsNothing) {
  IslandWithBoundary t;
  t.boundary.Count = 1;
  EXPECT_EQ(t.Sweep(&t.boundary).segments.size(), t.Sweep(nullptr).segments.size());
  double x1 = 0, y1 = 0, x2 = 1, y2 = 1;
  EXPECT_TRUE(ClipSegmentToBoundary(t.boundary, true, x1, y1, x2, y2));
}

TEST(ContourLabels, OnePerLevelWithItsText) {
  IslandWithBoundary t;
  const Recorder r = t.Sweep(nullptr);
  ASSERT_GT(r.labels.size(), 3u);
  std::vector<int> levels;
  for (const auto& l : r.labels) levels.push_back(l.Level);
  for (std::size_t n = 1; n < levels.size(); ++n) EXPECT_LT(levels[n - 1], levels[n]);
  EXPECT_EQ(ContourLabelText(0.87), " 0.87");
  EXPECT_EQ(ContourLabelText(0.5), " 0.50");
  EXPECT_EQ(ContourLabelText(-0.001), " 0.00");
}

// A place the sink refuses (a label already written lies there) is not the
// level's label: the next eligible segment of the level may take it.
TEST(ContourLabels, APlaceTheSinkRefusesGoesToTheLevelsNextSegment) {
  IslandWithBoundary t;
  const Recorder all = t.Sweep(nullptr);
  ContourSweep sweep;
  sweep.Labels = true;
  sweep.PeakLine = t.plan->PeakLine;
  Recorder r;
  r.refusals = 1;
  SweepContours(t.s, t.plan->Field, t.plan->Levels, sweep, r);
  ASSERT_EQ(r.refused.size(), 1u);
  ASSERT_EQ(r.labels.size(), all.labels.size());
  EXPECT_EQ(r.labels[0].Level, r.refused[0].Level);
  EXPECT_TRUE(r.labels[0].X != r.refused[0].X || r.labels[0].Y != r.refused[0].Y);
}

TEST(ContourLabels, AnchorsByTheSegmentsDirectionAndPlace) {
  struct Case {
    const char* name;
    double shear;  // x of point j+1 beyond point j's
    bool vertical;
    int anchor;
  };
  for (const auto& c : {Case{"vertical", 0, true, 16}, Case{"right of the middle", 0.6, false, 19},
                        Case{"left of the middle", -0.6, false, 13}}) {
    SCOPED_TRACE(c.name);
    // Lines at x = i; z = y (horizontal levels) or z = x along the points.
    auto f = c.vertical ? Field(
                              2, 2, [](int, int j) { return 1.0 + j; }, [](int i, int) { return 1.0 + i; },
                              [](double x, double) { return x; })
                        : Field(
                              2, 2, [&](int i, int j) { return 1.0 + i + c.shear * j; },
                              [](int, int j) { return 1.0 + j; }, [](double, double y) { return y; });
    ContourSweep sweep;
    sweep.Labels = true;
    const Recorder r = Sweep(Scale(), *f, Levels({2.5}), sweep);
    ASSERT_EQ(r.labels.size(), 1u);
    EXPECT_EQ(r.labels[0].Anchor, c.anchor);
    // A vertical segment is steeper than 2: labelled only in repetition 2,
    // after its segment went out.
    EXPECT_EQ(r.segmentsBeforeLabel[0], 1u);
  }
}

TEST(ContourLabels, TheFirstRepetitionRefusesSegmentsSteeperThanTwo) {
  // Two lines at device x 120 and 140; the sweep meets the cell of points 2-3
  // first, where the level runs up at a slope of 2.5, then the flat one of
  // points 1-2. The first repetition labels the flat segment.
  auto f = Field(
      2, 3, [](int i, int) { return 0.2 * i; }, [](int, int j) { return j; }, [](double, double) { return 0; });
  const double z[3][4] = {{}, {0, 1, 0, 2}, {0, 1, 0, 0.5 / 0.75}};
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 3; ++j) f->Z[i][j] = static_cast<float>(z[i][j]);
  ContourSweep sweep;
  sweep.Labels = true;
  const Recorder r = Sweep(Scale(), *f, Levels({0.5}), sweep);
  ASSERT_EQ(r.segments.size(), 2u);
  EXPECT_NEAR(r.segments[0].Y2 - r.segments[0].Y1, -50, 1e-3);  // the steep one, 20 across
  ASSERT_EQ(r.labels.size(), 1u);
  EXPECT_NEAR(r.labels[0].Y, 900 - 150, 1e-3);  // the flat one at y 1.5
}

TEST(ContourLabels, NoLabelOnSegmentsShorterThanRootFive) {
  auto f = Field(
      2, 2, [](int i, int) { return i; }, [](int, int j) { return j; }, [](double, double y) { return y; });
  ContourSweep sweep;
  sweep.Labels = true;
  // One world unit is 2 device units: the segment is 2 long.
  const Recorder r = Sweep(Scale(2), *f, Levels({1.5}), sweep);
  EXPECT_EQ(r.segments.size(), 1u);
  EXPECT_TRUE(r.labels.empty());
}

TEST(ContourLabels, DistanceToEarlierLabelsShrinksWithTheRepetition) {
  // MinLabelDistance is 0.03 of 800 = 24: d = 12, 6, 4 in repetitions 1..3.
  struct Case {
    double second;  // the second level; labels lie 100 x (second - 1.5) apart
    bool labelled;
  };
  for (const auto& c : {Case{1.63, true}, Case{1.57, true}, Case{1.545, true}, Case{1.535, false}}) {
    SCOPED_TRACE(c.second);
    auto f = Field(
        2, 2, [](int i, int) { return i; }, [](int, int j) { return j; }, [](double, double y) { return y; });
    ContourSweep sweep;
    sweep.Labels = true;
    const Recorder r = Sweep(Scale(), *f, Levels({1.5, c.second}), sweep);
    EXPECT_EQ(r.labels.size(), c.labelled ? 2u : 1u);
  }
}

}  // namespace
}  // namespace cambrel
