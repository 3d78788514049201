#include "model/SurgeLineOnGrid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "model/BetaGrid.h"
#include "model/DerivedValues.h"
#include "model/NumberFormat.h"
#include "model/MapValueGuard.h"
#include "model/ReadBackValue.h"
#include "model/Thermodynamics.h"

namespace cambrel {

namespace {

bool Between(double x, double a, double b) { return (a <= x && x <= b) || (b <= x && x <= a); }

// The polyline through the measured surge points, points 0..ns+1.
struct SurgePolyline {
  std::array<double, MaxLines + 2> X{};
  std::array<double, MaxLines + 2> Y{};
};

// Points 1..ns are the measured surge points, their pressure ratio made to rise
// strictly with speed; points 0 and ns+1 continue the line to 0.9 times the
// lowest speed and one line spacing beyond 1.1 times the highest. False when
// the continuation cannot be formed (fewer than two lines, equal speeds).
bool BuildSurgePolyline(const MapModel& m, int ns, SurgePolyline& p) {
  for (int i = 1; i <= ns; ++i) {
    p.X[i] = m.SurgePointFlow[i];
    p.Y[i] = m.SurgePointPressureRatio[i];
    if (i > 1 && p.Y[i] <= p.Y[i - 1]) p.Y[i] = p.Y[i - 1] + 0.001;
  }
  if (ns < 2) return false;
  const double n1 = m.SpeedValues[1], n2 = m.SpeedValues[2];
  const double nTop = m.SpeedValues[ns], nBelow = m.SpeedValues[ns - 1];
  const double down = (0.9 * n1 - n1) / (n2 - n1);
  const double up = (1.1 * nTop - nBelow) / (nTop - nBelow);
  p.X[0] = m.SurgePointFlow[1] + (static_cast<double>(m.SurgePointFlow[2]) - m.SurgePointFlow[1]) * down;
  p.Y[0] = m.SurgePointPressureRatio[1] +
           (static_cast<double>(m.SurgePointPressureRatio[2]) - m.SurgePointPressureRatio[1]) * down;
  p.X[ns + 1] = m.SurgePointFlow[ns] + (static_cast<double>(m.SurgePointFlow[ns]) - m.SurgePointFlow[ns - 1]) * up;
  p.Y[ns + 1] = m.SurgePointPressureRatio[ns] +
                (static_cast<double>(m.SurgePointPressureRatio[ns]) - m.SurgePointPressureRatio[ns - 1]) * up;
  return std::isfinite(p.X[0]) && std::isfinite(p.Y[0]) && std::isfinite(p.X[ns + 1]) && std::isfinite(p.Y[ns + 1]);
}

// True when the ranges a..b and c..d (either way round) may share a value;
// a NaN leaves the question open.
bool RangesMeet(double a, double b, double c, double d) {
  return !(std::max(a, b) < std::min(c, d) || std::max(c, d) < std::min(a, b));
}

// Polyline segments first..end-1 are the only ones whose pressure-ratio range
// can meet y1..y2: the polyline rises strictly, so they follow one another.
// All of them when it does not.
struct SegmentRange {
  int first = 0, end = 0;
};

// Finds the range by walking on from the previous segment's: the segments of
// a grid line mostly move a step or two along the polyline.
SegmentRange SegmentsNear(const SurgePolyline& p, int ns, bool rising, double y1, double y2, SegmentRange& from) {
  if (!rising) return {0, ns + 1};
  const double lo = std::min(y1, y2), hi = std::max(y1, y2);
  // Segment s runs from Y[s] to Y[s + 1]; first is the first whose upper end
  // is not below lo, end the first whose lower end lies above hi.
  const auto* y = p.Y.data();
  int first = from.first, end = from.end;
  while (first > 0 && !(y[first] < lo)) --first;
  while (first <= ns && y[first + 1] < lo) ++first;
  while (end > 0 && hi < y[end - 1]) --end;
  while (end <= ns && !(hi < y[end])) ++end;
  from = {first, end};
  return {first, std::max(first, end)};
}

bool StrictlyRising(const SurgePolyline& p, int ns) {
  for (int s = 0; s <= ns; ++s)
    if (!(p.Y[s] < p.Y[s + 1])) return false;
  return true;
}

// Grid points first..last lie in a box apart from the box of every polyline
// segment (and hold no NaN): none of the grid segments between them can meet
// the polyline.
bool RunApart(const float* flow, const float* pressureRatio, int first, int last, const SurgePolyline& p, int ns,
              SegmentRange& walk) {
  double xLo = flow[first], xHi = xLo, yLo = pressureRatio[first], yHi = yLo;
  for (int k = first; k <= last; ++k) {
    if (std::isnan(flow[k]) || std::isnan(pressureRatio[k])) return false;
    xLo = std::min<double>(xLo, flow[k]), xHi = std::max<double>(xHi, flow[k]);
    yLo = std::min<double>(yLo, pressureRatio[k]), yHi = std::max<double>(yHi, pressureRatio[k]);
  }
  const SegmentRange near = SegmentsNear(p, ns, true, yLo, yHi, walk);
  for (int s = near.first; s < near.end; ++s)
    if (RangesMeet(xLo, xHi, p.X[s], p.X[s + 1]) && RangesMeet(yLo, yHi, p.Y[s], p.Y[s + 1])) return false;
  return true;
}

// The first crossing of grid line i (segments in beta order) with the
// polyline (segments in speed order). A crossing lies inside both segments'
// boxes, so pairs whose boxes are apart are passed over, on a rising polyline
// a run of grid segments at a time: most of a line lies far from the surge
// line.
bool FindCrossing(const MapModel& m, int i, int ns, int nb, const SurgePolyline& p, bool rising, double tolerance,
                  double& xc, double& yc) {
  constexpr int Run = 8;  // grid segments passed over at once
  SegmentRange walk{0, 0};
  const auto &flow = m.GridMassFlow[i], &pressureRatio = m.GridPressureRatio[i];
  double x2 = flow[1], y2 = pressureRatio[1];
  for (int k = 1; k < nb; ++k) {
    if (rising && (k - 1) % Run == 0) {
      const int last = std::min(k + Run, nb);
      if (RunApart(flow.data(), pressureRatio.data(), k, last, p, ns, walk)) {
        k = last - 1;
        x2 = flow[last], y2 = pressureRatio[last];
        continue;
      }
    }
    const double x1 = x2, y1 = y2;
    x2 = flow[k + 1], y2 = pressureRatio[k + 1];
    const SegmentRange near = SegmentsNear(p, ns, rising, y1, y2, walk);
    for (int s = near.first; s < near.end; ++s) {
      if (!RangesMeet(x1, x2, p.X[s], p.X[s + 1]) || !RangesMeet(y1, y2, p.Y[s], p.Y[s + 1])) continue;
      double x = 0, y = 0;
      std::uint8_t status = 0;
      SegmentIntersection(x, y, status, x1, y1, x2, y2, p.X[s], p.Y[s], p.X[s + 1], p.Y[s + 1], tolerance);
      if (status != SegmentsMeet) continue;
      if (!Between(x, x1, x2) || !Between(y, y1, y2)) continue;
      // The polyline rises in flow and pressure ratio.
      if (!(p.X[s] <= x && x <= p.X[s + 1] && p.Y[s] <= y && y <= p.Y[s + 1])) continue;
      xc = x;
      yc = y;
      return true;
    }
  }
  return false;
}

}  // namespace

void CommitGridSpeedsAndSurgeLine(MapModel& m, std::int32_t& surgeError) {
  for (int i = 1; i <= std::min<int>(m.NumSpeedLines, MaxLines); ++i) m.GridSpeedValues[i] = m.SpeedValues[i];
  if (m.SurgeLineChecked) return;
  MeasuredSurgePoints(m, surgeError);
  IntersectSurgeLine(m);
}

bool IntersectSurgeLine(MapModel& m) {
  const int ns = std::min<int>(m.NumSpeedLines, MaxLines);
  const int nb = std::min<int>(m.NumBetaLines, MaxPoints);
  if (ns < 1 || nb < 1) return false;

  double tolerance = 1e-6;
  for (int i = 1; i <= ns; ++i) tolerance = std::max(tolerance, 1e-6 * m.GridMassFlow[i][1]);

  SurgePolyline polyline;
  bool ok = nb >= 2 && BuildSurgePolyline(m, ns, polyline);
  const bool rising = ok && StrictlyRising(polyline, ns);
  std::array<double, MaxPoints + 1> betaOfLine{};
  for (int k = 1; k <= nb; ++k) betaOfLine[k] = (k - 1) / static_cast<double>(nb - 1);

  for (int i = 1; i <= ns; ++i) {
    double xc = 0, yc = 0;
    bool crossed = false;
    if (ok) {
      crossed = FindCrossing(m, i, ns, nb, polyline, rising, tolerance, xc, yc);
      if (crossed) {
        const double beta = BetaBetweenLimitParabolas(m, xc, yc);
        if (std::isfinite(beta)) {
          m.SurgeFlow[i] = static_cast<float>(xc);
          m.SurgePressureRatio[i] = static_cast<float>(yc);
          m.SurgeMach[i] = static_cast<float>(MachFromCorrectedFlow(m, xc));
          m.SurgeBeta[i] = static_cast<float>(beta);
        } else {
          // This line and every one after it get the fallback below.
          ok = false;
          crossed = false;
        }
      }
    }
    if (!crossed) {
      m.SurgeFlow[i] = m.GridMassFlow[i][nb];
      m.SurgePressureRatio[i] = m.GridPressureRatio[i][nb];
      m.SurgeMach[i] = static_cast<float>(MachFromCorrectedFlow(m, m.GridMassFlow[i][nb]));
      m.SurgeBeta[i] = 1.0f;
    }

    // Second pressure ratio at the surge beta, between the bracketing beta lines.
    if (nb >= 2) {
      int k = 1;
      while (k < nb && !(betaOfLine[k] >= m.SurgeBeta[i])) ++k;
      if (k > 1) --k;
      const double w = (m.SurgeBeta[i] - betaOfLine[k]) * (nb - 1);
      const double lower = m.GridPressureRatio2[i][k];
      m.SurgePressureRatio2[i] = static_cast<float>(lower + (m.GridPressureRatio2[i][k + 1] - lower) * w);
    } else {
      m.SurgePressureRatio2[i] = m.GridPressureRatio2[i][1];
    }

    // A line without a measured surge point of its own takes this one.
    if (m.SpeedLineInterpolated[i] || (m.SurgePointIndex[i] == 0 && !m.SurgeTableGiven)) {
      m.SurgePointFlow[i] = m.SurgeFlow[i];
      m.SurgePointPressureRatio[i] = m.SurgePressureRatio[i];
      m.SurgePointMach[i] = static_cast<float>(MachFromCorrectedFlow(m, m.SurgeFlow[i]));
      m.SurgePointPressureRatio2[i] = m.SurgePressureRatio2[i];
    }
  }
  return ok;
}

SurgePointOnGrid SurgePointAtBeta(const MapModel& m, std::uint8_t line, double beta) {
  const int nb = std::min<int>(m.NumBetaLines, MaxPoints);
  SurgePointOnGrid p;
  if (nb < 2 || line < 1 || line > MaxLines) return p;
  int k = 2;
  while (k < nb && !((k - 1) / static_cast<double>(nb - 1) > beta)) ++k;
  --k;
  const double t = (beta - m.BetaValues[k]) / (static_cast<double>(m.BetaValues[k + 1]) - m.BetaValues[k]);
  auto along = [&](const TMapMatrix& g) {
    const double lower = g[line][k];
    return static_cast<float>(lower + (static_cast<double>(g[line][k + 1]) - lower) * t);
  };
  // The missing-value mark is no number to interpolate with: beside a node
  // that holds it the surge point takes the efficiency of the other node, and
  // is missing only where both are.
  auto efficiencyAlong = [&](const TMapMatrix& g) {
    const float lower = g[line][k], upper = g[line][k + 1];
    if (IsMissingEfficiency(lower)) return upper;
    if (IsMissingEfficiency(upper)) return lower;
    return along(g);
  };
  p.Flow = along(m.GridMassFlow);
  p.PressureRatio = along(m.GridPressureRatio);
  p.Efficiency = efficiencyAlong(m.GridEfficiency);
  if (m.SecondaryDataPresent) {
    p.PressureRatio2 = along(m.GridPressureRatio2);
    p.Efficiency2 = efficiencyAlong(m.GridEfficiency2);
  }
  return p;
}

void SurgeLineFromGrid(MapModel& m, std::uint8_t first, std::uint8_t last) {
  const int nb = std::min<int>(m.NumBetaLines, MaxPoints);
  if (nb < 2) return;
  const int lastLine = std::min<int>(last, MaxLines);
  for (int i = std::max<int>(first, 1); i <= lastLine; ++i) {
    const SurgePointOnGrid p = SurgePointAtBeta(m, static_cast<std::uint8_t>(i), m.SurgeBeta[i]);
    m.SurgeFlow[i] = p.Flow;
    m.SurgePressureRatio[i] = p.PressureRatio;
    m.SurgeEfficiency[i] = p.Efficiency;
    m.SurgeMach[i] = static_cast<float>(MachFromCorrectedFlow(m, m.SurgeFlow[i]));
    if (m.SecondaryDataPresent) {
      m.SurgePressureRatio2[i] = p.PressureRatio2;
      m.SurgeEfficiency2[i] = p.Efficiency2;
    }
    DeriveSurgeWork(m, i);
  }
}

GuardedEdit MoveSurgePoint(MapModel& m, std::uint8_t line, double beta) {
  if (line < 1 || line > MaxLines || m.NumBetaLines < 2) return {};
  // Beyond the ends of its line the point is extrapolated without limit.
  return GuardMapValues(m, [&] {
    m.SurgeBeta[line] = static_cast<float>(beta);
    // A surge point placed by hand gives the map its surge line, which every
    // save keeps from now on.
    m.SurgeLineGiven = true;
    SurgeLineFromGrid(m, line, line);
    for (const Parameter_Values* v : {&m.SurgeBeta, &m.SurgeFlow, &m.SurgePressureRatio, &m.SurgeEfficiency,
                                      &m.SurgeMach, &m.SurgeWork, &m.SurgePressureRatio2, &m.SurgeEfficiency2,
                                      &m.SurgeWork2})
      if (!std::isfinite((*v)[line])) return false;
    return true;
  });
}

double SurgeBetaOnGridLine(const MapModel& m, std::uint8_t line, double flow, double pressureRatio) {
  const int nb = std::min<int>(m.NumBetaLines, MaxPoints);
  const double none = std::numeric_limits<double>::quiet_NaN();
  if (nb < 2 || line < 1 || line > MaxLines) return none;
  const auto& w = m.GridMassFlow[line];
  const auto& pr = m.GridPressureRatio[line];
  double wMin = w[1], wMax = w[1], prMin = pr[1], prMax = pr[1];
  for (int k = 2; k <= nb; ++k) {
    wMin = std::min<double>(wMin, w[k]);
    wMax = std::max<double>(wMax, w[k]);
    prMin = std::min<double>(prMin, pr[k]);
    prMax = std::max<double>(prMax, pr[k]);
  }
  const double wScale = wMax > wMin ? wMax - wMin : 1.0, prScale = prMax > prMin ? prMax - prMin : 1.0;
  double best = std::numeric_limits<double>::infinity(), beta = none;
  for (int k = 1; k < nb; ++k) {
    const double ax = w[k] / wScale, ay = pr[k] / prScale;
    const double dx = w[k + 1] / wScale - ax, dy = pr[k + 1] / prScale - ay;
    const double length2 = dx * dx + dy * dy;
    if (length2 == 0) continue;
    double t = ((flow / wScale - ax) * dx + (pressureRatio / prScale - ay) * dy) / length2;
    // Only the end segments reach beyond the grid, as in SurgeLineFromGrid.
    if (k > 1) t = std::max(t, 0.0);
    if (k < nb - 1) t = std::min(t, 1.0);
    const double ex = ax + t * dx - flow / wScale, ey = ay + t * dy - pressureRatio / prScale;
    const double distance = ex * ex + ey * ey;
    if (distance < best) {
      best = distance;
      beta = m.BetaValues[k] + t * (static_cast<double>(m.BetaValues[k + 1]) - m.BetaValues[k]);
    }
  }
  return beta;
}

namespace {

// The least float of lo..hi (as orders) for which `at` holds, hi + 1 when it
// holds for none; `at` holds from some float on.
template <class At>
std::int64_t FirstFrom(std::int64_t lo, std::int64_t hi, At at) {
  std::int64_t first = hi + 1;
  while (lo <= hi) {
    const std::int64_t mid = lo + (hi - lo) / 2;
    if (at(FloatOfOrder(mid))) {
      first = mid;
      hi = mid - 1;
    } else {
      lo = mid + 1;
    }
  }
  return first;
}

}  // namespace

float SurgeBetaReadingBackAs(const MapModel& m, std::uint8_t line, double beta, const SurgePointOnGrid& read,
                             bool allValues, const SurgeValueWrittenBack& writtenBack) {
  const int nb = std::min<int>(m.NumBetaLines, MaxPoints);
  const auto guess = static_cast<float>(beta);
  if (nb < 2 || line < 1 || line > MaxLines || !std::isfinite(beta)) return guess;
  // The segment SurgePointAtBeta takes for beta; it takes segment k for the
  // betas [(k-1)/(nb-1), k/(nb-1)), the end segments extended without end.
  int found = 2;
  while (found < nb && !((found - 1) / static_cast<double>(nb - 1) > beta)) ++found;
  --found;
  // Each value of a segment rises or falls with beta: the floats at which it
  // equals the value read form one range.
  struct Value {
    float (*get)(const SurgePointOnGrid&);
    SurgeValue kind;
  };
  std::vector<Value> values = {{[](const SurgePointOnGrid& p) { return p.Flow; }, SurgeValue::Flow},
                               {[](const SurgePointOnGrid& p) { return p.PressureRatio; }, SurgeValue::PressureRatio}};
  if (allValues) {
    values.push_back({[](const SurgePointOnGrid& p) { return p.Efficiency; }, SurgeValue::Efficiency});
    if (m.SecondaryDataPresent) {
      values.push_back({[](const SurgePointOnGrid& p) { return p.PressureRatio2; }, SurgeValue::PressureRatio});
      values.push_back({[](const SurgePointOnGrid& p) { return p.Efficiency2; }, SurgeValue::Efficiency});
    }
  }
  // The values as compared: the floats themselves first, then the numbers
  // that their file gives back (the floats of a grid whose own values lost
  // digits in its file may not come back at any beta).
  for (const bool exact : {true, false}) {
    // The segments from beta's outwards: on a grid of wildly different scales
    // the projection may miss the segment the values were taken on.
    for (int step = 0; step < 2 * nb; ++step) {
      const int k = step % 2 == 0 ? found - step / 2 : found + (step + 1) / 2;
      if (k < 1 || k > nb - 1) continue;
      const double start = (k - 1) / static_cast<double>(nb - 1), end = k / static_cast<double>(nb - 1);
      float lo = k == 1 ? -1e6f : static_cast<float>(start);
      if (k > 1 && lo < start) lo = std::nextafter(lo, 2.0f);
      float hi = k == nb - 1 ? 1e6f : static_cast<float>(end);
      if (k < nb - 1)
        while (hi >= end) hi = std::nextafter(hi, -1.0f);
      std::int64_t from = FloatOrder(lo), to = FloatOrder(hi);
      const SurgePointOnGrid atLo = SurgePointAtBeta(m, line, lo), atHi = SurgePointAtBeta(m, line, hi);
      bool reached = true;
      for (const Value& v : values) {
        auto key = [&](float x) { return exact ? static_cast<double>(x) : writtenBack(v.kind, x); };
        const double want = key(v.get(read)), a = key(v.get(atLo)), b = key(v.get(atHi));
        reached = reached && std::min(a, b) <= want && want <= std::max(a, b);
      }
      if (!reached) continue;
      for (const Value& v : values) {
        if (from > to) break;
        auto key = [&](float x) { return exact ? static_cast<double>(x) : writtenBack(v.kind, x); };
        const double want = key(v.get(read)), a = key(v.get(atLo)), b = key(v.get(atHi));
        if (a == b) continue;
        const bool rising = a < b;
        auto value = [&](float f) { return key(v.get(SurgePointAtBeta(m, line, f))); };
        const std::int64_t first =
            FirstFrom(from, to, [&](float f) { return rising ? value(f) >= want : value(f) <= want; });
        const std::int64_t past =
            FirstFrom(from, to, [&](float f) { return rising ? value(f) > want : value(f) < want; });
        from = first;
        to = past - 1;
      }
      if (from <= to) return FloatOfOrder(std::clamp(FloatOrder(guess), from, to));
    }
  }
  return guess;
}

}  // namespace cambrel
