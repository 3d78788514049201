// The parabola root and the step-by-step root iteration.
#include <algorithm>
#include <cmath>

#include "model/Numerics.h"

namespace cambrel {

double IterationRandom::Next() {
  // xorshift64*: small, fast and the same on every platform.
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  std::uint64_t r = state_ * 0x2545F4914F6CDD1DULL;
  return static_cast<double>(r >> 11) * (1.0 / 9007199254740992.0);
}

void ParabolaRoot(double& X, double x1, double y1, double x2, double y2, double x3, double y3) {
  if (x1 == x2 || x1 == x3 || x2 == x3) return;
  double A = 0, B = 0, C = 0;
  std::uint8_t flag = 0;
  ParabolaThrough3Points(A, B, C, x1, y1, x2, y2, x3, y3, flag);
  if (A == 0) return;
  double p = B / (2 * A);
  double d = p * p - C / A;
  if (!(d > 0) || flag != 0) return;
  double r1 = -p + std::sqrt(d);
  double r2 = -p - std::sqrt(d);
  if (!std::isfinite(r1) || !std::isfinite(r2)) return;
  X = std::fabs(r1 - X) < std::fabs(r2 - X) ? r1 : r2;
}

namespace {

// Sorted view of the stored trials: order[k] is the history index of the k-th
// smallest trial argument (stable: equal arguments keep their order).
void SortTrials(const IterationHistory& h, int n, std::array<int, 31>& order) {
  for (int i = 1; i <= n; ++i) {
    float v = h.XHist[i];
    int lo = 1, hi = i - 1;
    while (lo <= hi) {
      int mid = (lo + hi) / 2;
      if (h.XHist[order[mid]] <= v)
        lo = mid + 1;
      else
        hi = mid - 1;
    }
    for (int k = i; k > lo; --k) order[k] = order[k - 1];
    order[lo] = i;
  }
}

}  // namespace

void IterateFor(double& X, std::uint8_t& Count, double XMin, double XMax, double Step, double Tol, double Y,
                IterationHistory& H, bool& Converged, IterationRandom& Random) {
  Converged = false;
  if (Count > 30) return;  // the search has already given up

  double shift = 0;
  if (XMin < 0) {
    shift = -XMin;
    XMax += shift;
    XMin = 0;
  }
  if (!(XMax > XMin)) {
    // Nothing to search in: the only answer is the bound itself.
    Converged = true;
    X = XMin - shift;
    return;
  }
  X += shift;

  auto finish = [&] { X -= shift; };

  if (Count <= 1) {
    Count = 2;
    finish();
    return;
  }
  if (std::fabs(Y) < Tol) {
    Converged = true;
    finish();
    return;
  }
  if (Count == 2) {
    H.XHist[1] = static_cast<float>(X);
    H.YHist[1] = static_cast<float>(Y);
    double step = Step;
    if (XMax - XMin < 20 * Step) step = (XMax - XMin) / 40;
    X = H.XHist[1] + step;
    if (X > XMax) X = H.XHist[1] - step;
    Count = 3;
    finish();
    return;
  }

  const double eps = (XMax - XMin) * 1e-4;
  const int n = Count - 1;
  H.XHist[n] = static_cast<float>(X);
  H.YHist[n] = static_cast<float>(Y);

  // The best trial so far, newest included, in case the search gives up.
  double best = 0, bestAbs = 1e30;
  for (int i = 1; i <= n; ++i) {
    if (std::fabs(H.YHist[i]) < bestAbs) {
      bestAbs = std::fabs(H.YHist[i]);
      best = H.XHist[i];
    }
  }

  std::array<int, 31> order{};
  SortTrials(H, n, order);
  auto xs = [&](int k) -> double { return H.XHist[order[k]]; };
  auto ys = [&](int k) -> double { return H.YHist[order[k]]; };

  // A root pinned at a bound: the bound and its neighbour one step inside were
  // both tried and the bound is better.
  if (n >= 2) {
    if (std::fabs(xs(1) - XMin) < eps && std::fabs(xs(2) - XMin - Step) < eps && std::fabs(ys(1)) < std::fabs(ys(2))) {
      Converged = true;
      X = xs(1);
      finish();
      return;
    }
    if (std::fabs(xs(n) - XMax) < eps && std::fabs(Step + xs(n - 1) - XMax) < eps &&
        std::fabs(ys(n)) < std::fabs(ys(n - 1))) {
      Converged = true;
      X = xs(n);
      finish();
      return;
    }
  }

  // A bracket: the first sign change between neighbouring trials.
  int bi = 0;
  for (int i = 1; i <= n - 1; ++i) {
    if (ys(i) * ys(i + 1) < 0) {
      bi = i;
      break;
    }
  }
  const bool bracket = bi > 0;
  double xa, ya, xb, yb, x3 = 0, y3 = 0;
  if (bracket) {
    xa = xs(bi), ya = ys(bi), xb = xs(bi + 1), yb = ys(bi + 1);
    int third = 0;
    if (n < 3)
      third = 0;
    else if (bi == 1)
      third = 3;
    else if (bi == n - 1)
      third = n - 2;
    else
      third = std::fabs(ys(bi + 2)) < std::fabs(ys(bi - 1)) ? bi + 2 : bi - 1;
    if (third > 0) x3 = xs(third), y3 = ys(third);
    if ((xb - xa) / XMax < Tol) {
      Converged = true;
      finish();
      return;
    }
  } else {
    xa = xs(1), ya = ys(1), xb = xs(n), yb = ys(n);
  }

  const double xPrev = X;
  if (std::fabs(yb - ya) > 1e-30) X = xa - ya * (xb - xa) / (yb - ya);
  if (Count >= 4 && bracket) ParabolaRoot(X, xa, ya, xb, yb, x3, y3);
  if (!bracket) {
    // Walk out of the range of the trials.
    if (X <= xs(1)) X -= Step;
    if (X >= xs(n)) X += Step;
  }
  X = std::clamp(X, xPrev - 20 * Step, xPrev + 20 * Step);
  if (X > XMax - eps) X = std::fabs(xs(n) - XMax) >= eps ? XMax : XMax - Step;
  if (X < XMin + eps) X = std::fabs(xs(1) - XMin) >= eps ? XMin : XMin + Step;
  for (int i = 1; i <= n; ++i) {
    if (static_cast<float>(X) == H.XHist[i]) X = bracket ? (xa + xb) / 2 : XMin + (XMax - XMin) * Random.Next();
  }
  if (Count >= 4 && bracket && (X < std::min(xa, xb) || X > std::max(xa, xb))) X = (xa + xb) / 2;
  if (!std::isfinite(X)) X = bracket ? (xa + xb) / 2 : best;

  ++Count;
  if (Count >= 31) X = best;
  finish();
}

}  // namespace cambrel
