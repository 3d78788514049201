#pragma once
// Numerical toolbox: parabolas and straight lines through points, a parametric
// cubic spline, a one-dimensional root iteration driven step by step by its
// caller, a discrete minimax polynomial fit, and a few small helpers. Nothing
// here allocates or shows a message; trouble is reported through flags and
// status codes.

#include <array>
#include <cstdint>

#include "model/MapTypes.h"

namespace cambrel {

// Flag: 0 a parabola through three distinct abscissae, 1 two equal abscissae
// (a straight line), 2 all equal (constant y1).
void ParabolaThrough3Points(double& A, double& B, double& C, double x1, double y1, double x2, double y2, double x3,
                            double y3, std::uint8_t& Flag);

// The straight line through the first and the third point (A = 0); the second
// point is not used. Flag 1 for a vertical line (constant y1).
void LineThrough2Points(double& A, double& B, double& C, double x1, double y1, double x2, double y2, double x3,
                        double y3, std::uint8_t& Flag);

// Cumulative chord lengths T[0..N] of the points 0..N.
void SplineChordLengths(std::uint8_t N, const DoubleArray61& X, const DoubleArray61& Y, DoubleArray61& T);

// First derivatives K[0..N] of the natural cubic spline of Y over T. Failed
// when a chord has length 0 or there are fewer than two points (N < 1).
void SplineCoefficients(std::uint8_t N, const DoubleArray61& T, const DoubleArray61& Y, DoubleArray61& K,
                        bool& Failed);

// The spline's value at parameter S; the interval search looks at T[0..M-1].
double SplineValue(std::uint8_t M, const DoubleArray61& T, const DoubleArray61& Y, const DoubleArray61& K, double S);

// X := the root, nearest to X, of the parabola through the three points, when
// there is a simple real root; otherwise X is unchanged.
void ParabolaRoot(double& X, double x1, double y1, double x2, double y2, double x3, double y3);

// History of the root iteration, owned by the caller.
struct IterationHistory {
  std::array<float, 31> XHist{};  // trials, used at 1..30
  std::array<float, 31> YHist{};
};

// Source of the uniform random numbers that IterateFor draws to break a
// repeated trial; seeded so that runs repeat.
class IterationRandom {
 public:
  explicit IterationRandom(std::uint64_t seed = 0x2545F4914F6CDD1DULL) : state_(seed ? seed : 1) {}
  double Next();  // uniform in [0, 1)

 private:
  std::uint64_t state_;
};

// One step of the root search of Y(X) = 0 in [XMin, XMax]. Before the first
// call the caller sets Count := 1 and Converged := false; it then evaluates Y
// at X, calls, and stops when Converged or Count > 30. After 30 trials X is
// the best trial (smallest |Y|). A call with Count > 30 changes nothing; an
// empty range (XMax <= XMin) ends the search at once with X clamped into it.
void IterateFor(double& X, std::uint8_t& Count, double XMin, double XMax, double Step, double Tol, double Y,
                IterationHistory& History, bool& Converged, IterationRandom& Random);

// Minimax polynomial of degree D through points X[1..N], Y[1..N] by single
// point exchange. Coef[1..D+1] hold the polynomial (constant term first) and
// Coef[D+2] the levelled error (negative when the exchange converged).
// Status: 0 done, 1 two reference points share an abscissa (also when there
// are fewer than D + 2 points), 2 the sign differences vanish, 3 a
// floating-point failure or arguments out of range (D > 58, N = 0, N > 60).
void MinimaxPolyFit(const DoubleArray61& X, const DoubleArray61& Y, std::uint8_t N, std::uint8_t D,
                    DoubleArray61& Coef, std::int32_t& Status);

// c[1] + c[2] X + ... + c[D+1] X^D for D = 1..10; 0 otherwise.
double PolynomialValue(std::uint8_t D, const DoubleArray61& Coef, double X);

// -1 or 1; Sign(0) = 1.
double Sign(double X);

// X^Y, with 0^0 = 1 and 0^Y = 0. A negative X with a non-integral Y gives NaN;
// callers check the result with std::isfinite.
double SafePower(double X, double Y);

// Sorts V[1..N] ascending (stable: a new value goes after equal ones) and
// leaves in Index[i] the former position of the i-th value.
void SortIndexBySingle(std::array<float, 61>& V, std::array<std::uint8_t, 61>& Index, std::uint8_t N);

}  // namespace cambrel
