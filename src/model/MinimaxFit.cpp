// Discrete minimax (Chebyshev) polynomial fit by single-point exchange.
#include <cmath>

#include "model/Numerics.h"
#include "model/Rounding.h"

namespace cambrel {

void MinimaxPolyFit(const DoubleArray61& X, const DoubleArray61& Y, std::uint8_t N, std::uint8_t D,
                    DoubleArray61& Coef, std::int32_t& Status) {
  Status = 0;
  for (int k = 1; k <= 60; ++k) Coef[k] = 0;
  if (D > 58 || N == 0 || N > 60) {
    Status = 3;
    return;
  }
  const int r = D + 2;  // reference points
  const int m = D + 1;  // coefficients

  std::array<int, 61> ref{};
  {
    double sum = 0;
    const double stride = static_cast<double>(N - 1) / (D + 1);
    for (int k = 1; k <= r - 1; ++k) {
      ref[k] = static_cast<int>(Trunc(sum)) + 1;
      sum += stride;
    }
    ref[r] = N;
  }

  double prevH = 0;
  DoubleArray61 xr{}, a{}, s{};
  for (int iteration = 1; iteration <= 1000; ++iteration) {
    for (int k = 1; k <= r; ++k) {
      xr[k] = X[ref[k]];
      a[k] = Y[ref[k]];
      s[k] = (k % 2 == 1) ? 1.0 : -1.0;
    }
    // Divided differences of the values and of the alternating signs.
    for (int l = 1; l <= m; ++l) {
      for (int j = r; j >= l + 1; --j) {
        double dx = xr[j] - xr[j - l];
        if (dx == 0) {
          Status = 1;
          return;
        }
        a[j] = (a[j] - a[j - 1]) / dx;
        s[j] = (s[j] - s[j - 1]) / dx;
      }
    }
    if (s[r] == 0) {
      Status = 2;
      return;
    }
    // The levelled error h makes the divided difference of order D+1 vanish:
    // the residual Y - p is -h at ref[1], +h at ref[2], and so on.
    const double h = -a[r] / s[r];
    for (int k = 1; k <= r; ++k) a[k] += h * s[k];
    // Newton form to power form.
    for (int l = D; l >= 1; --l)
      for (int j = l + 1; j <= m; ++j) a[j - 1] -= xr[l] * a[j];
    for (int k = 1; k <= m; ++k) Coef[k] = a[k];
    if (!std::isfinite(h)) {
      Status = 3;
      return;
    }
    for (int k = 1; k <= m; ++k) {
      if (!std::isfinite(Coef[k])) {
        Status = 3;
        return;
      }
    }

    const double absH = std::fabs(h);
    if (absH <= prevH && iteration >= 2) {
      Coef[r] = -absH;
      return;
    }
    Coef[r] = absH;
    prevH = absH;

    // The worst point outside the reference set.
    int worst = 0;
    double worstAbs = absH, worstErr = 0;
    int next = 1;  // position in ref of the next reference point to skip
    for (int j = 1; j <= N; ++j) {
      if (next <= r && ref[next] == j) {
        ++next;
        continue;
      }
      double p = Coef[m];
      for (int k = m - 1; k >= 1; --k) p = p * X[j] + Coef[k];
      double e = Y[j] - p;
      if (std::fabs(e) > worstAbs) {
        worstAbs = std::fabs(e);
        worstErr = e;
        worst = j;
      }
    }
    if (worst == 0) return;

    // Exchange it against the reference point whose residual has its sign.
    auto sigma = [&](int k) { return (k % 2 == 0) ? h : -h; };
    const int w = worst;
    if (w < ref[1]) {
      if (worstErr * sigma(1) >= 0) {
        ref[1] = w;
      } else {
        for (int k = r; k >= 2; --k) ref[k] = ref[k - 1];
        ref[1] = w;
      }
    } else if (w > ref[r]) {
      if (worstErr * sigma(r) >= 0) {
        ref[r] = w;
      } else {
        for (int k = 1; k <= r - 1; ++k) ref[k] = ref[k + 1];
        ref[r] = w;
      }
    } else {
      int k = r;
      for (int q = 1; q <= r; ++q) {
        if (ref[q] > w) {
          k = q;
          break;
        }
      }
      if (worstErr * sigma(k) >= 0)
        ref[k] = w;
      else
        ref[k - 1] = w;
    }
  }
}

}  // namespace cambrel
