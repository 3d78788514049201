/*
 * Turns a grid of values into contour segments and label places, which a sink receives.
 * SweepContours runs a Sweeper: ContourCrossedCells first lists the cells each level crosses, then
 * only those cells are interpolated in world units, converted to device units, cut at the
 * boundary, clipped and passed on. Label places are chosen last, on what the cuts left of a
 * segment. BoundaryToDevice must have filled the boundary before a sweep, because the cut reads
 * its slopes and order flag. The cell functions and label rules keep no link to the Sweeper and
 * can be called alone.
 */
#include "diagrams/ContourEngine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>
#include <vector>

#include "drawing/core/LineValueText.h"
#include "drawing/core/Lines.h"
#include "drawing/core/PlotScale.h"
#include "model/Rounding.h"

namespace cambrel {

namespace {

// Corners of a cell: A = (i, j), B = (i, j+1), C = (i+1, j), D = (i+1, j+1).
enum Corner { A, B, C, D };
// The edges e1..e4 as corner pairs, first named corner first.
constexpr std::array<std::array<int, 2>, 4> EdgeCorners = {{{A, B}, {A, C}, {C, D}, {B, D}}};

// The boundary index of a device x: the segment whose extension gives the
// curve's height there.
int BoundaryIndex(const ContourBoundary& b, double x) {
  // Halving and walking must agree on the index. With BX = 10, 20, 30, an x of 15 finds point 2
  // and gives segment 1, x = 5 also gives 1, and x = 35 gives 2, the last segment.
  if (b.Ascending) {
    // The first point right of x, as the walk below finds it.
    const auto k = static_cast<int>(std::upper_bound(b.BX.begin() + 1, b.BX.begin() + b.Count + 1, x) - b.BX.begin());
    if (k <= b.Count) return k > 1 ? k - 1 : k;
    return b.Count - 1;
  }
  // A curve that turns back in x has no order to halve, so the first point right of x in curve
  // order decides.
  for (int k = 1; k <= b.Count; ++k)
    if (b.BX[k] > x) return k > 1 ? k - 1 : k;
  return b.Count - 1;
}

// A point exactly on the line is not below it, and neither is one whose y is not a number.
bool BelowBoundary(const ContourBoundary& b, int k, double x, double y) {
  return b.BY[k] + (x - b.BX[k]) * b.Slope[k] < y;
}

// The intersection of the segment's line with the chord through curve points
// k1 and k2.
void CutAtChord(const ContourBoundary& b, bool parallelAtMiddle, int k1, int k2, double x1, double y1, double x2,
                double y2, double& x, double& y) {
  const double chordRun = b.BX[k1] - b.BX[k2];
  // A chord without run counts as horizontal, which avoids a division by zero.
  const double c = chordRun != 0 ? (b.BY[k1] - b.BY[k2]) / chordRun : 0;
  if (x1 == x2) {
    x = x1;
  } else {
    // For a chord through (0, 0) and (10, 10) and a segment from (0, 8) to (8, 0), c = 1 and m =
    // -1, so x = -8 / -2 = 4 and y = 4.
    const double m = (y2 - y1) / (x2 - x1);
    if (m == c)
      x = parallelAtMiddle ? (x1 + x2) / 2 : (b.BX[k1] + b.BX[k2]) / 2;
    else
      x = (b.BY[k2] - y1 - c * b.BX[k2] + m * x1) / (m - c);
  }
  y = (x - b.BX[k2]) * c + b.BY[k2];
}

// Run and Pass set level_, value_, repetition_ and placed_; Cell, Segment and TryLabel read them
// instead of taking arguments, so they work only inside a running sweep.
class Sweeper {
 public:
  Sweeper(const TPlotScale& s, const ContourField& f, const ContourLevelList& levels, const ContourSweep& sweep,
          ContourSink& sink)
      : s_(s), f_(f), levels_(levels), sweep_(sweep), sink_(sink), labels_(ContourLabelSpacing(s)) {
    cut_ = sweep.Boundary && sweep.Boundary->Count >= 2;
  }

  void Run() {
    const int lines = std::clamp(f_.NumLines, 0, MaxLines);
    std::array<int, MaxLines + 1> cells{};
    for (int i = 1; i <= lines - 1; ++i) cells[static_cast<std::size_t>(i)] = Cells(i);
    // One search serves all levels and must come before the first call of Of.
    crossed_.Find(f_.Z, lines, cells, levels_, ContourCrossedCells::Corners::FirstDecides);
    if (sweep_.Family != ContourFamily::Efficiency) {
      for (level_ = 1; level_ <= levels_.Count; ++level_) {
        value_ = levels_.Value[level_];
        for (const std::uint16_t c : crossed_.Of(level_)) Cell(c);
      }
      return;
    }
    // The inner max keeps the upper bound at 1 or more, as std::clamp needs bounds in order.
    const int k = std::clamp(sweep_.PeakLine, 1, std::max(lines, 1));
    for (level_ = 1; level_ <= levels_.Count; ++level_) {
      value_ = levels_.Value[level_];
      placed_ = false;
      Pass(k - 1, 1);
      Pass(lines - 1, k);
    }
  }

 private:
  static int LineOf(std::uint16_t c) { return ContourCrossedCells::LineOf(c); }
  static int PointOf(std::uint16_t c) { return ContourCrossedCells::PointOf(c); }

  // The shorter line sets the count: 12 and 9 points give 8 cells. An empty line gives -1, for
  // which Find's loop does not run.
  int Cells(int i) const {
    return std::min({static_cast<int>(f_.PointCount[i]), static_cast<int>(f_.PointCount[i + 1]), MaxPoints}) - 1;
  }

  // Lines `from` down to `to`, repeated with relaxed label rules while no
  // label place was found; segments go out in the first repetition only.
  void Pass(int from, int to) {
    const std::span<const std::uint16_t> cells = crossed_.Of(level_);
    for (repetition_ = 1; repetition_ <= 3; ++repetition_) {
      // Find stores cells ascending, so walking backwards visits lines and points in descending
      // order.
      for (auto c = cells.rbegin(); c != cells.rend(); ++c)
        if (LineOf(*c) <= from && LineOf(*c) >= to) Cell(*c);
      if (placed_ || !sweep_.Labels) return;
    }
  }

  void Cell(std::uint16_t c) {
    const int i = LineOf(c), j = PointOf(c);
    std::array<ContourWorldSegment, 2> segments;
    const int count = ContourCellSegments(f_, i, j, value_, segments);
    for (int n = 0; n < count; ++n) Segment(i, j, segments[n]);
  }

  double DeviceX(double x) const { return s_.Xorigin + ToPixelX(s_, x); }
  double DeviceY(double y) const { return s_.Yorigin - ToPixelY(s_, y); }

  void Segment(int i, int j, const ContourWorldSegment& w) {
    // The world ends are stored here and stay uncut; the steps below change only the device ends.
    ContourSegment seg{level_, w.X1, w.Y1, w.X2, w.Y2, DeviceX(w.X1), DeviceY(w.Y1), DeviceX(w.X2), DeviceY(w.Y2)};
    const bool efficiency = sweep_.Family == ContourFamily::Efficiency;
    if (efficiency && (seg.X1 == 0 || seg.X2 == 0)) return;
    if (cut_ && !ClipSegmentToBoundary(*sweep_.Boundary, efficiency, seg.X1, seg.Y1, seg.X2, seg.Y2)) return;
    if (sweep_.ClipToPlotArea && !ClipToPlotArea(s_, seg.X1, seg.Y1, seg.X2, seg.Y2)) return;
    // Later repetitions find the same segments again just to look for a label, and sending them
    // would draw them twice.
    if (repetition_ == 1) sink_.Segment(seg);
    if (sweep_.Labels && !placed_) TryLabel(i, j, seg);
  }

  void TryLabel(int i, int j, const ContourSegment& seg) {
    const double middle = ContourCellMiddle(s_, f_.X[i][j], f_.X[i + 1][j]);
    const auto place = labels_.Candidate(level_, repetition_, seg.X1, seg.Y1, seg.X2, seg.Y2, middle);
    if (!place) return;
    // A place the sink refuses must not be recorded, or it would keep later levels away from an
    // empty spot. placed_ stays false, so the search goes on.
    if (!sink_.Label(*place)) return;
    labels_.Placed(*place);
    placed_ = true;
  }

  // The arguments are held by reference and must outlive the Sweeper.
  const TPlotScale& s_;
  const ContourField& f_;
  const ContourLevelList& levels_;
  const ContourSweep& sweep_;
  ContourSink& sink_;
  ContourLabelRules labels_;
  bool cut_ = false;
  int level_ = 0;
  double value_ = 0;
  // Families without passes leave this at 1, so their segments are all sent.
  int repetition_ = 1;
  bool placed_ = false;
  ContourCrossedCells crossed_;
};

}  // namespace

void BoundaryToDevice(const TPlotScale& s, const Parameter_Values& curveX, const Parameter_Values& curveY, int count,
                      bool rounded, ContourBoundary& b) {
  b.Count = std::clamp(count, 0, MaxLines);
  for (int k = 1; k <= b.Count; ++k) {
    b.BX[k] = s.Xorigin + ToPixelX(s, curveX[k]);
    b.BY[k] = s.Yorigin - ToPixelY(s, curveY[k]);
    // Rounding comes before the slopes are taken, so that they fit the points actually stored.
    if (rounded) {
      b.BX[k] = static_cast<double>(Round(b.BX[k]));
      b.BY[k] = static_cast<double>(Round(b.BY[k]));
    }
  }
  // The comparisons below fail on a value that is not a number, but a single point is never
  // compared, hence the test of the first one.
  b.Ascending = b.Count < 1 || !std::isnan(b.BX[1]);
  for (int k = 1; k < b.Count; ++k) b.Ascending = b.Ascending && b.BX[k] <= b.BX[k + 1];
  // Slopes exist for 1 .. Count - 1, and BoundaryIndex stays within that range on a curve of two
  // or more points.
  for (int k = 1; k < b.Count; ++k) {
    const double run = b.BX[k + 1] - b.BX[k], rise = b.BY[k + 1] - b.BY[k];
    // A vertical piece gets a tiny slope of the rise's sign.
    b.Slope[k] = std::fabs(run) <= 1e-30 ? (rise < 0 ? -1e-30 : 1e-30) : rise / run;
  }
}

bool ClipSegmentToBoundary(const ContourBoundary& b, bool parallelAtMiddle, double& x1, double& y1, double& x2,
                           double& y2) {
  if (b.Count < 2) return true;
  int k1 = BoundaryIndex(b, x1), k2 = BoundaryIndex(b, x2);
  const bool in1 = BelowBoundary(b, k1, x1, y1), in2 = BelowBoundary(b, k2, x2, y2);
  if (in1 && in2) return true;
  if (!in1 && !in2) return false;
  // A chord needs two different points: when both ends lie over segment 3, it runs from point 3 to
  // point 4. Ends over segments 3 and 5 use the straight chord between those points, passing over
  // point 4.
  if (k1 == k2) {
    if (k2 < b.Count)
      ++k2;
    else
      --k1;
  }
  double x = 0, y = 0;
  CutAtChord(b, parallelAtMiddle, k1, k2, x1, y1, x2, y2, x, y);
  if ((x < x1 && x < x2) || (x > x1 && x > x2)) {
    // The crossing lies on the next chord; there is none beyond the curve.
    if (std::max(k1, k2) + 1 > b.Count) return false;
    CutAtChord(b, parallelAtMiddle, k1 + 1, k2 + 1, x1, y1, x2, y2, x, y);
  }
  // The later conversion to whole units needs a finite number; parallel or overflowing cases may
  // not give one.
  if (!std::isfinite(x) || !std::isfinite(y)) return false;
  const double rx = static_cast<double>(Round(x)), ry = static_cast<double>(Round(y));
  // The end below the curve stays as it is, and only the other one moves to the crossing.
  if (in1) {
    x2 = rx;
    y2 = ry;
  } else {
    x1 = rx;
    y1 = ry;
  }
  return true;
}

void ContourCrossedCells::Find(const TMapMatrix& z, int lines, const std::array<int, MaxLines + 1>& cells,
                               const ContourLevelList& levels, Corners corners) {
  // The levels in ascending order of value; a level that is not a number
  // crosses no cell.
  std::array<int, MaxContourLevels + 1> order{};
  int count = 0;
  for (int n = 1; n <= levels.Count; ++n)
    if (!std::isnan(levels.Value[n])) order[count++] = n;
  // std::sort needs a strict order, which values that are not numbers would break, so they were
  // left out above. order[r] leads from a sorted rank back to the level's own number.
  std::sort(order.begin(), order.begin() + count, [&](int a, int b) { return levels.Value[a] < levels.Value[b]; });
  std::array<double, MaxContourLevels + 1> sorted{};
  for (int r = 0; r < count; ++r) sorted[r] = levels.Value[order[r]];

  // The cells with the range of sorted levels each crosses, then the
  // cells of each level gathered in one list.
  struct Crossing {
    std::uint16_t cell;
    std::uint8_t first, last;  // sorted ranks first .. last - 1
  };
  std::vector<Crossing> crossings;
  crossings.reserve(static_cast<std::size_t>(MaxLines * MaxPoints));
  std::array<int, MaxContourLevels + 2> starts{};
  for (int i = 1; i <= lines - 1; ++i) {
    for (int j = 1; j <= cells[static_cast<std::size_t>(i)]; ++j) {
      const double a = z[i][j], b = z[i][j + 1], c = z[i + 1][j], d = z[i + 1][j + 1];
      const bool numbersOnly = corners == Corners::NumbersOnly;
      const double lo = numbersOnly ? std::fmin(std::fmin(a, b), std::fmin(c, d)) : std::min({a, b, c, d});
      const double hi = numbersOnly ? std::fmax(std::fmax(a, b), std::fmax(c, d)) : std::max({a, b, c, d});
      // Written as a negation so that it skips a flat cell and also a range that is not a number.
      if (!(lo < hi)) continue;
      // The two searches leave out levels equal to either end of the range. For sorted levels 1,
      // 2, 3, 4 and a cell from 1 to 3, first = 1 and last = 2, which is level 2 alone.
      const auto first = std::upper_bound(sorted.begin(), sorted.begin() + count, lo) - sorted.begin();
      const auto last = std::lower_bound(sorted.begin() + first, sorted.begin() + count, hi) - sorted.begin();
      if (first >= last) continue;
      crossings.push_back({CellOf(i, j), static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(last)});
      // Counted one slot further on, so that the running sum below turns counts into start
      // positions.
      for (auto r = first; r < last; ++r) ++starts[order[r] + 1];
    }
  }
  // Counts of 2, 0 and 3 for levels 1 to 3 give starts 0, 2, 2 and an end of 5: level 2 is empty
  // and level 3 owns entries 2 to 4.
  for (int n = 1; n <= MaxContourLevels; ++n) starts[n + 1] += starts[n];
  starts_ = starts;
  cells_.resize(static_cast<std::size_t>(starts[MaxContourLevels + 1]));
  // A working copy moves forward as cells are filled in, while starts_ keeps the bounds Of needs.
  // Crossings are in grid order, so each level's list is too.
  std::array<int, MaxContourLevels + 2> next = starts;
  for (const Crossing& x : crossings)
    for (int r = x.first; r < x.last; ++r) cells_[static_cast<std::size_t>(next[order[r]]++)] = x.cell;
}

// The span looks into cells_ and is valid only until the next Find. A level without cells has
// equal starts and gives an empty span.
std::span<const std::uint16_t> ContourCrossedCells::Of(int level) const {
  return std::span<const std::uint16_t>(cells_).subspan(static_cast<std::size_t>(starts_[level]),
                                                        static_cast<std::size_t>(starts_[level + 1] - starts_[level]));
}

CellEdges CellSegments(double a, double b, double c, double d, double level) {
  const double z[4] = {a, b, c, d};
  CellEdges out;
  for (int e = 0; e < 4; ++e) {
    const double z1 = z[EdgeCorners[e][0]], z2 = z[EdgeCorners[e][1]];
    // Strict on both sides: a corner exactly at the level, or not a number, leaves its edges
    // uncrossed.
    if ((z1 > level && z2 < level) || (z1 < level && z2 > level)) out.Crossed |= static_cast<std::uint8_t>(1u << e);
  }
  auto add = [&out](int e1, int e2) { out.Pairs[out.Count++] = {static_cast<std::uint8_t>(e1), static_cast<std::uint8_t>(e2)}; };
  if (out.Crossed == 0xF) {
    // A saddle: one segment around each corner above the level.
    constexpr int around[4][2] = {{0, 1}, {0, 3}, {1, 2}, {2, 3}};
    // With all four edges crossed, opposite corners lie on the same side, so exactly two pairs are
    // added. A = D = 3 and B = C = 1 at level 2 give e1-e2 around A and e3-e4 around D.
    for (int k = 0; k < 4; ++k)
      if (z[k] > level) add(around[k][0], around[k][1]);
    return out;
  }
  // Here at most two edges are crossed, giving one pair at most. A = 2, B = 1, C = D = 3 at level
  // 2 crosses only e4 and gives no segment.
  constexpr int pairs[6][2] = {{0, 1}, {0, 3}, {0, 2}, {1, 2}, {1, 3}, {2, 3}};
  for (const auto& p : pairs)
    if ((out.Crossed & (1u << p[0])) && (out.Crossed & (1u << p[1]))) add(p[0], p[1]);
  return out;
}

TRealPoint ContourEdgePoint(const ContourField& f, int i, int j, int edge, double level) {
  const int p = EdgeCorners[edge][0], q = EdgeCorners[edge][1];
  // The corner number holds both offsets: C = 2 means the next line and the same point.
  auto at = [&](const TMapMatrix& m, int corner) -> float { return m[i + corner / 2][j + corner % 2]; };
  const double zp = at(f.Z, p), zq = at(f.Z, q);
  // The edge must be crossed, which guarantees different corner values. From 0.80 to 0.90, level
  // 0.84 gives t = 0.4.
  const double t = (level - zp) / (zq - zp);
  // The differences of the corners' positions stay single precision.
  const float xp = at(f.X, p), xq = at(f.X, q), yp = at(f.Y, p), yq = at(f.Y, q);
  return {xp + t * (xq - xp), yp + t * (yq - yp)};
}

int ContourCellSegments(const ContourField& f, int i, int j, double level,
                        std::array<ContourWorldSegment, 2>& segments) {
  const CellEdges edges = CellSegments(f.Z[i][j], f.Z[i][j + 1], f.Z[i + 1][j], f.Z[i + 1][j + 1], level);
  if (edges.Count == 0) return 0;
  std::array<TRealPoint, 4> cross{};
  for (int e = 0; e < 4; ++e)
    if (edges.Crossed & (1u << e)) cross[e] = ContourEdgePoint(f, i, j, e, level);
  int count = 0;
  for (int n = 0; n < edges.Count && count < 2; ++n) {
    const TRealPoint a = cross[edges.Pairs[n][0]], b = cross[edges.Pairs[n][1]];
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) continue;
    segments[count++] = {a.x, a.y, b.x, b.y};
  }
  return count;
}

int ContourLabelSpacing(const TPlotScale& s) { return static_cast<int>(Round(0.03 * s.Xpixels)); }

double ContourCellMiddle(const TPlotScale& s, double worldX1, double worldX2) {
  const double x1 = static_cast<double>(Round(ToPixelX(s, worldX1)) + s.Xorigin);
  const double x2 = static_cast<double>(Round(ToPixelX(s, worldX2)) + s.Xorigin);
  return (x1 + x2) / 2;
}

std::optional<ContourLabelPlace> ContourLabelRules::Candidate(int level, int pass, double x1, double y1, double x2,
                                                              double y2, double cellMiddle) const {
  const double dx = x2 - x1, dy = y2 - y1;
  if (dx * dx + dy * dy < 5) return std::nullopt;
  const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
  // Whole division: a spacing of 18 gives 9, 4 and 3 in passes 1 to 3.
  const int d = spacing_ / (2 * pass);
  // Only lower level numbers are checked, so levels have to be labelled in ascending order.
  for (int n = 1; n < level && n <= MaxContourLevels; ++n)
    if (placed_[n] && std::fabs(x_[n] - mx) < d && std::fabs(y_[n] - my) < d) return std::nullopt;
  const double run = std::fabs(dx);
  // The sign follows the left-to-right direction, so swapping the segment's ends gives the same
  // rise and the text never runs backwards.
  const double rise = x2 > x1 ? y1 - y2 : y2 - y1;
  // A vertical segment counts as very steep and is therefore refused in pass 1.
  const double slope = run == 0 ? 1000.0 : rise / run;
  if (pass == 1 && std::fabs(slope) > 2.0) return std::nullopt;

  ContourLabelPlace place{level, mx, my, run, rise, 13};
  if (x1 == x2 && y1 != y2)
    place.Anchor = 16;
  else if (mx > cellMiddle)
    place.Anchor = 19;
  return place;
}

void ContourLabelRules::Placed(const ContourLabelPlace& place) {
  if (place.Level < 1 || place.Level > MaxContourLevels) return;
  x_[place.Level] = static_cast<double>(Round(place.X));
  y_[place.Level] = static_cast<double>(Round(place.Y));
  placed_[place.Level] = true;
}

// For example, -0.004 is written as zero, while -0.006 rounds to -0.01 and keeps its sign.
std::string ContourLabelText(double level, std::span<const double> levels) {
  // A level that rounds to zero is written without its sign.
  return LineValueFixed(std::round(level * 100) == 0 ? 0.0 : level, levels, 2, 5, '.');
}

// A new Sweeper for each call means that label positions from one drawing never affect the next.
void SweepContours(const TPlotScale& s, const ContourField& f, const ContourLevelList& levels,
                   const ContourSweep& sweep, ContourSink& sink) {
  Sweeper(s, f, levels, sweep, sink).Run();
}

}  // namespace cambrel
