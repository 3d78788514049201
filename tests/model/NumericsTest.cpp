/*
 * Checks the numeric helpers against results that can be worked out by hand: parabolas and lines
 * through points, splines over chord length, a root search, minimax polynomial fits, powers and an
 * index sort. Results come back through reference arguments, often with a flag or status, so the
 * tests preset these to values that a missing write would leave behind. The root search is driven
 * from outside: its caller evaluates the function between calls and keeps the count and history, a
 * loop that Solve supplies here.
 */
#include "model/Numerics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace cambrel;

TEST(Parabola, ThroughThreePointsAndDegenerateCases) {
  struct Case {
    double x1, y1, x2, y2, x3, y3;
    double A, B, C;
    int flag;
  };
  // The first row is y = x^2 + 1. The flag tells how far the fit had to fall back: 0 for a
  // parabola, 1 for a line, 2 for a constant.
  for (const auto& c : {
           Case{0, 1, 1, 2, 2, 5, 1, 0, 1, 0},
           Case{1, 1, 1, 2, 3, 3, 0, 1, 0, 1},   // x1 = x2: line through points 1 and 3
           Case{1, 1, 2, 3, 1, 5, 0, 2, -1, 1},  // x1 = x3: line through points 1 and 2
           Case{0, 1, 2, 3, 2, 9, 0, 1, 1, 1},   // x2 = x3: line through points 1 and 2
           Case{4, 7, 4, 8, 4, 9, 0, 0, 7, 2},   // all equal: constant y1
       }) {
    double A = -9, B = -9, C = -9;
    std::uint8_t flag = 9;
    ParabolaThrough3Points(A, B, C, c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, flag);
    EXPECT_DOUBLE_EQ(A, c.A);
    EXPECT_DOUBLE_EQ(B, c.B);
    EXPECT_DOUBLE_EQ(C, c.C);
    EXPECT_EQ(flag, c.flag);
  }
}

TEST(Parabola, LineThroughFirstAndThirdPoint) {
  double A = 1, B = 0, C = 0;
  std::uint8_t flag = 9;
  // The middle point (100, 100) has no influence: the slope is (6 - 2) / (3 - 1) = 2. A starts at
  // 1 to show that it is cleared.
  LineThrough2Points(A, B, C, 1, 2, 100, 100, 3, 6, flag);
  EXPECT_EQ(A, 0);
  EXPECT_DOUBLE_EQ(B, 2);
  EXPECT_DOUBLE_EQ(C, 0);
  EXPECT_EQ(flag, 0);
  // With equal abscissae there is no slope, so the result is the constant y1 = 2 and the flag is
  // 1.
  LineThrough2Points(A, B, C, 1, 2, 5, 5, 1, 6, flag);
  EXPECT_EQ(B, 0);
  EXPECT_EQ(C, 2);
  EXPECT_EQ(flag, 1);
}

TEST(Parabola, RootNearestToTheGuess) {
  // y = x^2 - 1 through (-2,3), (0,-1), (2,3): roots -1 and 1.
  double x = 0.8;
  // X is the guess on entry and the root on return, so it must be set again before each call.
  ParabolaRoot(x, -2, 3, 0, -1, 2, 3);
  EXPECT_DOUBLE_EQ(x, 1);
  x = -5;
  ParabolaRoot(x, -2, 3, 0, -1, 2, 3);
  EXPECT_DOUBLE_EQ(x, -1);
  // No real root, a double root, two equal abscissae: X stays.
  for (auto pts : {std::array<double, 6>{-1, 2, 0, 1, 1, 2}, std::array<double, 6>{-1, 1, 0, 0, 1, 1},
                   std::array<double, 6>{0, 1, 0, 2, 1, 3}}) {
    x = 0.25;
    // The first two sets are y = x^2 + 1 and y = x^2. The second has its root at 0, yet X is not
    // moved there.
    ParabolaRoot(x, pts[0], pts[1], pts[2], pts[3], pts[4], pts[5]);
    EXPECT_EQ(x, 0.25);
  }
}

TEST(Spline, PassesThroughItsPointsAndFollowsASmoothCurve) {
  DoubleArray61 X{}, Y{}, T{}, KX{}, KY{};
  const int N = 8;
  for (int i = 0; i <= N; ++i) {
    X[i] = i * 0.25;
    Y[i] = std::sin(X[i]);
  }
  // The curve is parametric: X and Y each get a spline over the same chord lengths T, which must
  // therefore be computed first. N is the last index here, whereas SplineValue takes the number of
  // points, N + 1.
  SplineChordLengths(N, X, Y, T);
  EXPECT_EQ(T[0], 0);
  EXPECT_NEAR(T[1], std::hypot(0.25, std::sin(0.25)), 1e-15);
  bool failed = true;
  SplineCoefficients(N, T, X, KX, failed);
  ASSERT_FALSE(failed);
  SplineCoefficients(N, T, Y, KY, failed);
  ASSERT_FALSE(failed);
  for (int i = 0; i <= N; ++i) EXPECT_NEAR(SplineValue(N + 1, T, Y, KY, T[i]), Y[i], 1e-12);
  // Between the points the curve stays close to sin.
  double s = (T[3] + T[4]) / 2;
  // s is a chord length, not an abscissa, so the X spline has to turn it into x before the result
  // can be compared with sin(x).
  EXPECT_NEAR(SplineValue(N + 1, T, Y, KY, s), std::sin(SplineValue(N + 1, T, X, KX, s)), 1e-4);
}

TEST(Spline, DegenerateInputFails) {
  DoubleArray61 T{}, Y{}, K{};
  bool failed = false;
  T = {0, 1, 1, 2};  // a chord of length 0
  SplineCoefficients(3, T, Y, K, failed);
  EXPECT_TRUE(failed);
  // Reset, so that the next call has to report the failure itself.
  failed = false;
  SplineCoefficients(0, T, Y, K, failed);  // a single point
  EXPECT_TRUE(failed);
}

namespace {

// Runs the caller's loop around IterateFor and returns the final X. The loop
// has a bound of its own, so that an iteration that stops counting its trials
// fails its test instead of hanging it.
double Solve(const std::function<double(double)>& f, double x0, double xmin, double xmax, double step, double tol,
             int* trials = nullptr, bool* converged = nullptr) {
  IterationHistory h;
  IterationRandom rnd;
  std::uint8_t count = 1;
  bool conv = false;
  double x = x0, y = 0;
  int calls = 0;
  do {
    // The call comes before the first evaluation of f, so the y = 0 passed with count 1 is no
    // result and must not count as a root. From then on y belongs to the x of the previous call.
    IterateFor(x, count, xmin, xmax, step, tol, y, h, conv, rnd);
    ++calls;
    // Leaving before f is evaluated returns the x that the iteration ended with, not a new trial.
    if (conv || count > 30) break;
    y = f(x);
  } while (calls < 100);
  if (trials) *trials = calls;
  if (converged) *converged = conv;
  return x;
}

}  // namespace

TEST(IterateFor, FindsRootsInsideAndPinnedAtBounds) {
  bool conv = false;
  EXPECT_NEAR(Solve([](double x) { return x - 0.3; }, 0.5, 0, 1, 0.1, 1e-6, nullptr, &conv), 0.3, 1e-6);
  EXPECT_TRUE(conv);
  // A shifted range works in the caller's coordinates.
  EXPECT_NEAR(Solve([](double x) { return x + 0.7; }, 0.5, -2, 1, 0.1, 1e-6), -0.7, 1e-6);
  // Nonlinear.
  EXPECT_NEAR(Solve([](double x) { return x * x * x - 0.2; }, 0.9, 0, 1, 0.1, 1e-7), std::cbrt(0.2), 1e-5);
  // The root beyond XMax ends at XMax.
  EXPECT_NEAR(Solve([](double x) { return x - 3; }, 0.5, 0, 1, 0.1, 1e-6, nullptr, &conv), 1.0, 1e-6);
  // Converged does not mean y is near 0: at the bound x = 1 the function is still 1 - 3 = -2.
  EXPECT_TRUE(conv);
}

TEST(IterateFor, ConvergesAtOnceWhenTheFirstValueIsSmallEnough) {
  int trials = 0;
  bool conv = false;
  double x = Solve([](double) { return 1e-9; }, 0.4, 0, 1, 0.1, 1e-6, &trials, &conv);
  EXPECT_EQ(x, 0.4);
  // The first call has no value to judge yet; the second sees 1e-9, within the tolerance of 1e-6,
  // and stops without moving x.
  EXPECT_EQ(trials, 2);
  EXPECT_TRUE(conv);
}

TEST(IterateFor, GivesUpAfterThirtyTrialsWithTheBestOne) {
  // No root: |y| is smallest at x = 0.6.
  int trials = 0;
  bool conv = true;
  double x = Solve([](double x) { return 1 + (x - 0.6) * (x - 0.6); }, 0.1, 0, 1, 0.1, 1e-9, &trials, &conv);
  EXPECT_FALSE(conv);
  // The count starts at 1 and passes 30 on the thirtieth call.
  EXPECT_EQ(trials, 30);
  EXPECT_GE(x, 0);
  EXPECT_LE(x, 1);
  EXPECT_LT(std::fabs(x - 0.6), 0.2);
  // Further calls change nothing.
  IterationHistory h;
  IterationRandom rnd;
  std::uint8_t count = 31;
  double y = 5, x2 = 0.77;
  IterateFor(x2, count, 0, 1, 0.1, 1e-6, y, h, conv, rnd);
  EXPECT_EQ(x2, 0.77);
  EXPECT_EQ(count, 31);
}

TEST(IterateFor, EmptyRangeEndsAtTheBound) {
  IterationHistory h;
  IterationRandom rnd;
  // A count of 2 means that y = 1.0 is taken as the value at x. It is far above the tolerance, so
  // convergence here comes from the range alone.
  std::uint8_t count = 2;
  bool conv = false;
  double x = 0.5;
  IterateFor(x, count, 0, 0, 0.1, 1e-6, 1.0, h, conv, rnd);
  EXPECT_TRUE(conv);
  EXPECT_EQ(x, 0);
}

TEST(Minimax, LevelledErrorOfSmallFits) {
  DoubleArray61 X{}, Y{}, c{};
  std::int32_t status = -1;
  X[1] = 0, X[2] = 1, X[3] = 2;
  Y[1] = 0, Y[2] = 1, Y[3] = 0;
  // Points and coefficients are stored from index 1, and the levelled error follows the last
  // coefficient, at c[degree + 2]. The best line through 0, 1, 0 is y = 0.5, missed by 0.5 at each
  // point with alternating sign. The tests take the error's absolute value, so its sign is left
  // open.
  MinimaxPolyFit(X, Y, 3, 1, c, status);
  EXPECT_EQ(status, 0);
  EXPECT_DOUBLE_EQ(c[1], 0.5);
  EXPECT_DOUBLE_EQ(c[2], 0.0);
  EXPECT_DOUBLE_EQ(std::fabs(c[3]), 0.5);

  for (int i = 1; i <= 11; ++i) {
    X[i] = (i - 1) / 10.0;
    Y[i] = std::exp(X[i]);
  }
  MinimaxPolyFit(X, Y, 11, 2, c, status);
  EXPECT_EQ(status, 0);
  EXPECT_NEAR(std::fabs(c[4]), 0.00859, 5e-5);
  // The fit's largest error equals the levelled error.
  double worst = 0;
  for (int i = 1; i <= 11; ++i) worst = std::max(worst, std::fabs(Y[i] - PolynomialValue(2, c, X[i])));
  EXPECT_NEAR(worst, std::fabs(c[4]), 1e-9);
}

TEST(Minimax, StatusCodes) {
  DoubleArray61 X{}, Y{}, c{};
  std::int32_t status = -1;
  X[1] = 0, X[2] = 0, X[3] = 1;
  MinimaxPolyFit(X, Y, 3, 1, c, status);
  EXPECT_EQ(status, 1);
  // Degree 1 needs three points, one more than a line through them would, because the error is an
  // unknown too.
  MinimaxPolyFit(X, Y, 2, 1, c, status);  // fewer points than the degree needs
  EXPECT_EQ(status, 1);
  // These points also repeat abscissae and are too few for degree 59, both cases of status 1, so
  // the check behind status 3 has to come first.
  MinimaxPolyFit(X, Y, 60, 59, c, status);
  EXPECT_EQ(status, 3);
}

TEST(Polynomial, ValueAndDegreeLimits) {
  DoubleArray61 c{};
  c[1] = 1, c[2] = 2, c[3] = 3;
  EXPECT_DOUBLE_EQ(PolynomialValue(2, c, 2.0), 1 + 4 + 12);
  // Degree 0 gives 0, not the constant c[1] = 1. A caller cannot tell this, or the 0 for degree
  // 11, from a true value of 0.
  EXPECT_EQ(PolynomialValue(0, c, 2.0), 0);
  EXPECT_EQ(PolynomialValue(11, c, 2.0), 0);
}

TEST(SmallHelpers, SignSafePowerAndSort) {
  EXPECT_EQ(Sign(0), 1);
  EXPECT_EQ(Sign(-3), -1);
  EXPECT_EQ(Sign(2), 1);
  EXPECT_EQ(SafePower(0, 0), 1);
  EXPECT_EQ(SafePower(0, 2.5), 0);
  EXPECT_DOUBLE_EQ(SafePower(-2, 3), -8);
  // A negative base with a fractional exponent has no real power. The result is not finite, so the
  // caller has to check it.
  EXPECT_FALSE(std::isfinite(SafePower(-2, 0.5)));

  std::array<float, 61> v{};
  std::array<std::uint8_t, 61> idx{};
  v[1] = 3, v[2] = 1, v[3] = 2, v[4] = 1;
  // Sorts elements 1 to 4 in place and puts their former positions in idx. The two values of 1
  // keep their order, 2 before 4.
  SortIndexBySingle(v, idx, 4);
  EXPECT_EQ((std::array<float, 4>{v[1], v[2], v[3], v[4]}), (std::array<float, 4>{1, 1, 2, 3}));
  EXPECT_EQ((std::array<int, 4>{idx[1], idx[2], idx[3], idx[4]}), (std::array<int, 4>{2, 4, 3, 1}));
}
