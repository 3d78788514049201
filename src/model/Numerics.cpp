/*
 * Fits parabolas, lines and cubic splines, evaluates polynomials and sorts with an index; the
 * functions keep no state and hand results back through their arguments or return value. A spline
 * is built in steps: SplineChordLengths gives the parameter T, SplineCoefficients the slopes K of
 * one coordinate over T, and SplineValue reads that coordinate from T, Y and K together. Spline
 * arrays start at index 0, while polynomial coefficients and sorted values start at 1.
 */
#include <cmath>

#include "model/Numerics.h"

namespace cambrel {

void ParabolaThrough3Points(double& A, double& B, double& C, double x1, double y1, double x2, double y2, double x3,
                            double y3, std::uint8_t& Flag) {
  if (x1 == x2 && x1 == x3) {
    A = 0;
    B = 0;
    C = y1;
    Flag = 2;
    return;
  }
  // The slope is taken from a pair with different abscissae, so the divisor is not 0. Of two
  // points sharing an abscissa the later one is ignored.
  if (x1 == x3 || x1 == x2 || x2 == x3) {
    A = 0;
    Flag = 1;
    if (x1 == x3) {
      B = (y1 - y2) / (x1 - x2);
      C = y1 - x1 * B;
    } else if (x1 == x2) {
      B = (y1 - y3) / (x1 - x3);
      C = y1 - x1 * B;
    } else {
      B = (y1 - y2) / (x1 - x2);
      C = y2 - x2 * B;
    }
    return;
  }
  // Two slopes from point 1, then their difference gives A. For (0,0), (1,1), (2,4): s12 = 1, s13
  // = 2, A = (1 - 2) / (1 - 2) = 1, B = 0, C = 0.
  double s12 = (y1 - y2) / (x1 - x2);
  double s13 = (y1 - y3) / (x1 - x3);
  A = (s12 - s13) / (x2 - x3);
  B = s12 - (x1 + x2) * A;
  C = y1 - x1 * (x1 * A + B);
  Flag = 0;
}

void LineThrough2Points(double& A, double& B, double& C, double x1, double y1, double /*x2*/, double /*y2*/,
                        double x3, double y3, std::uint8_t& Flag) {
  A = 0;
  if (x1 == x3) {
    B = 0;
    C = y1;
    Flag = 1;
    return;
  }
  B = (y3 - y1) / (x3 - x1);
  C = y1 - x1 * B;
  Flag = 0;
}

void SplineChordLengths(std::uint8_t N, const DoubleArray61& X, const DoubleArray61& Y, DoubleArray61& T) {
  // The arrays end at index 60. A point equal to the one before it adds no length, and
  // SplineCoefficients then reports failure.
  int n = N > 60 ? 60 : N;
  T[0] = 0;
  for (int i = 1; i <= n; ++i) T[i] = T[i - 1] + std::hypot(X[i] - X[i - 1], Y[i] - Y[i - 1]);
}

void SplineCoefficients(std::uint8_t N, const DoubleArray61& T, const DoubleArray61& Y, DoubleArray61& K,
                        bool& Failed) {
  Failed = true;
  int n = N;
  if (n < 1 || n > 60) return;  // a spline needs two points at least
  DoubleArray61 h{}, diag{}, upper{}, right{};
  for (int i = 0; i < n; ++i) {
    h[i] = T[i + 1] - T[i];
    // Leaves with Failed still true and K untouched, before h is used as a divisor.
    if (h[i] == 0) return;
  }
  Failed = false;
  // The end rows state zero curvature at the first and last point; the rows between state equal
  // curvature on both sides of a point.
  diag[0] = 2 / h[0];
  upper[0] = 1 / h[0];
  right[0] = 3 * (Y[1] - Y[0]) / (h[0] * h[0]);
  for (int i = 1; i < n; ++i) {
    diag[i] = 2 / h[i - 1] + 2 / h[i];
    upper[i] = 1 / h[i];
    right[i] = 3 * (Y[i] - Y[i - 1]) / (h[i - 1] * h[i - 1]) + 3 * (Y[i + 1] - Y[i]) / (h[i] * h[i]);
  }
  diag[n] = 2 / h[n - 1];
  right[n] = 3 * (Y[n] - Y[n - 1]) / (h[n - 1] * h[n - 1]);
  // Thomas algorithm; the lower diagonal of row i is 1/h[i-1].
  for (int i = 1; i <= n; ++i) {
    // With positive steps the diagonal outweighs its neighbours, so no row exchange is needed.
    double w = (1 / h[i - 1]) / diag[i - 1];
    diag[i] -= w * upper[i - 1];
    right[i] -= w * right[i - 1];
  }
  K[n] = right[n] / diag[n];
  // Runs downwards because each slope needs the one above it.
  for (int i = n - 1; i >= 0; --i) K[i] = (right[i] - upper[i] * K[i + 1]) / diag[i];
}

double SplineValue(std::uint8_t M, const DoubleArray61& T, const DoubleArray61& Y, const DoubleArray61& K, double S) {
  // M is the number of points, one more than the N of SplineCoefficients.
  int m = M > 61 ? 61 : M;
  if (m < 2) return Y[0];
  int i = 0;
  while (S > T[i] && i < m - 1) ++i;
  // The search stops at the upper end of the segment, so one step back gives its start: T = 0, 1,
  // 3 with S = 2 stops at index 2 and uses segment 1 to 2, u = 0.5. Outside the range, the end
  // segment's cubic is continued.
  if (i > 0) --i;
  double h = T[i + 1] - T[i];
  if (h == 0) return Y[i];
  double u = (S - T[i]) / h;
  double u2 = u * u;
  double u3 = u2 * u;
  // K is a slope per unit of T while u runs from 0 to 1, hence the factor h.
  return Y[i] * (1 - 3 * u2 + 2 * u3) + Y[i + 1] * (3 * u2 - 2 * u3) + K[i] * h * (u - 2 * u2 + u3) +
         K[i + 1] * h * (u3 - u2);
}

double PolynomialValue(std::uint8_t D, const DoubleArray61& Coef, double X) {
  if (D == 0 || D > 10) return 0;
  // Horner's scheme from the highest coefficient: D = 2 gives (c3 X + c2) X + c1.
  double v = Coef[D + 1];
  for (int k = D; k >= 1; --k) v = v * X + Coef[k];
  return std::isfinite(v) ? v : 0;
}

double Sign(double X) { return X < 0 ? -1.0 : 1.0; }

double SafePower(double X, double Y) {
  // Zero is caught before std::pow, which would give infinity for a negative Y.
  if (X == 0) return Y == 0 ? 1.0 : 0.0;
  return std::pow(X, Y);
}

void SortIndexBySingle(std::array<float, 61>& V, std::array<std::uint8_t, 61>& Index, std::uint8_t N) {
  int n = N > 60 ? 60 : N;
  for (int i = 1; i <= n; ++i) Index[i] = static_cast<std::uint8_t>(i);
  // Binary insertion: a new value goes after the values equal to it.
  for (int i = 2; i <= n; ++i) {
    float v = V[i];
    std::uint8_t idx = Index[i];
    int lo = 1, hi = i - 1;
    while (lo <= hi) {
      int mid = (lo + hi) / 2;
      // Moving right on equality keeps equal values in their former order.
      if (V[mid] <= v)
        lo = mid + 1;
      else
        hi = mid - 1;
    }
    // Shifts from the top down so that no entry is overwritten before it is moved. Values 3, 1, 2
    // end as 1, 2, 3 with Index 2, 3, 1.
    for (int k = i; k > lo; --k) {
      V[k] = V[k - 1];
      Index[k] = Index[k - 1];
    }
    V[lo] = v;
    Index[lo] = idx;
  }
}

}  // namespace cambrel
