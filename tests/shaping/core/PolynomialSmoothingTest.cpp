/*
 * Exercises the smoothing of one quantity along one speed line, from the fit to the undo. A
 * smoothing fits the line's values over beta, writes the fitted values and recomputes what depends
 * on them; the fit's points, coefficients and error code stay in the model, where the tests read
 * them. A smoothing that fails or is refused must leave the line and the earlier undo as they
 * were. The last tests cover the order limits and the state of the window's controls.
 */
#include "shaping/core/PolynomialSmoothing.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/BetaGrid.h"
#include "model/DerivedValues.h"
#include "model/Numerics.h"
#include "model/SurgeLineOnGrid.h"
#include "model/Thermodynamics.h"
#include "FixtureMaps.h"
#include "SameModel.h"
#include "ShapingTestMaps.h"

namespace cambrel {
namespace {

// A grid of `nb` beta lines on two speed lines: flows fall linearly with beta
// (line 1 carries an outlier at beta line 4), pressure ratios on the beta
// lines, Mach numbers from the flows.
std::unique_ptr<MapModel> GridMap(int nb, bool outlier = true) {
  auto m = shapingmaps::ThreeLines(nb);
  for (int s = 1; s <= 2; ++s) {
    m->GridPointsPerLine[s] = static_cast<std::uint8_t>(nb);
    for (int j = 1; j <= nb; ++j) {
      double w = (s == 1 ? 5.0 : 7.5) - 1.0 * m->BetaValues[j];
      if (outlier && s == 1 && j == 4) w += 0.25;
      const float flow = static_cast<float>(w);
      m->GridMassFlow[s][j] = flow;
      m->GridMach[s][j] = static_cast<float>(MachFromCorrectedFlow(*m, flow));
      // The divisor needs nb of at least 2. The ratio is taken at the float flow the grid stores,
      // not at the double w.
      m->GridPressureRatio[s][j] =
          static_cast<float>(BetaLineAt(m->BetaLineParabola, (j - 1) / double(nb - 1)).PressureRatio(flow));
    }
  }
  m->SmoothDataPresent = true;
  return m;
}

TEST(PolynomialSmoothing, FitSetupAddsOneBetaStepOutsideAndContinuesTheEndsStraight) {
  auto m = GridMap(11);
  DoubleArray61 q{};
  for (int j = 1; j <= 11; ++j) q[j] = j * j;
  SetUpFit(*m, q, 5);
  EXPECT_NEAR(m->FitX[1], -0.1, 1e-7);
  EXPECT_NEAR(m->FitX[13], 1.1, 1e-7);
  // Squares tell a straight continuation from a curved one: the first point is 1 - 3 = -2 where
  // the parabola would give 0, the last 121 + 21 = 142 instead of 144. The point added in front
  // moves the indices up by one, so FitY[5] is q[4] = 16.
  EXPECT_DOUBLE_EQ(m->FitY[1], 1 - (4 - 1));
  EXPECT_DOUBLE_EQ(m->FitY[13], 121 + (121 - 100));
  EXPECT_DOUBLE_EQ(m->FitY[5], 16);
  EXPECT_EQ(m->FitOrder, 5);
}

TEST(PolynomialSmoothing, TheLargestDeviationIsTheLevelledError) {
  auto m = GridMap(11);
  DoubleArray61 before{};
  for (int j = 1; j <= 11; ++j) before[j] = m->GridMassFlow[1][j];
  ASSERT_EQ(SmoothSpeedLine(*m, 1, SmoothedQuantity::Flow, 3), SmoothingStatus::Done);
  EXPECT_EQ(m->LastErrorCode, 0);
  double largest = 0;
  // The 11 beta lines and one added point at each end make 13. The error is levelled over all of
  // them, so leaving out the ends could miss the largest deviation.
  for (int j = 1; j <= 13; ++j)
    largest = std::max(largest, std::abs(PolynomialValue(3, m->FitCoefficients, m->FitX[j]) - m->FitY[j]));
  EXPECT_NEAR(largest, std::abs(m->FitCoefficients[5]), 1e-9);
  EXPECT_GT(largest, 0.01);
  // Pressure ratios follow the flows on their beta lines, Mach numbers too.
  for (int j = 1; j <= 11; ++j) {
    const double w = m->GridMassFlow[1][j];
    EXPECT_FLOAT_EQ(m->GridPressureRatio[1][j], static_cast<float>(BetaLineAt(m->BetaLineParabola, (j - 1) / 10.0).PressureRatio(w)));
    EXPECT_FLOAT_EQ(m->GridMach[1][j], static_cast<float>(MachFromCorrectedFlow(*m, w)));
  }
  EXPECT_NE(m->GridMassFlow[1][4], static_cast<float>(before[4]));
}

TEST(PolynomialSmoothing, UndoRestoresEveryFlowBitExactly) {
  auto m = GridMap(12);
  const auto flow = m->GridMassFlow, mach = m->GridMach, pr = m->GridPressureRatio;
  ASSERT_EQ(SmoothSpeedLine(*m, 1, SmoothedQuantity::Flow, 6), SmoothingStatus::Done);
  UndoSmoothing(*m, 1, SmoothedQuantity::Flow);
  EXPECT_EQ(m->GridMassFlow, flow);
  EXPECT_EQ(m->GridMach, mach);
  EXPECT_EQ(m->GridPressureRatio, pr);
}

// GridMap with every quantity of both streams filled, the dependents not
// following from their quantities the way a smoothing recomputes them:
// pressure ratios off their beta lines, as a grid read from a file may hold
// them; works, torques and the surge line as the read derives them.
std::unique_ptr<MapModel> GridMapAsRead(int nb) {
  auto m = GridMap(nb);
  m->SecondaryDataPresent = true;
  for (int s = 1; s <= 2; ++s)
    for (int j = 1; j <= nb; ++j) {
      const auto f = [](double v) { return static_cast<float>(v); };
      const double wobble = ((j * 7) % 5) * 0.001;
      m->GridPressureRatio[s][j] = f(m->GridPressureRatio[s][j] * (1 + wobble));
      m->GridEfficiency[s][j] = f(0.8 + wobble);
      m->GridSpecificWork[s][j] = f(40000 + 1000 * j + 300 * (j % 3));
      m->GridTorque[s][j] = f(30000 + 500 * ((j * 3) % 4));
      m->GridPressureRatio2[s][j] = f(1.2 + 0.01 * j + wobble);
      m->GridEfficiency2[s][j] = f(0.85 - wobble);
      m->GridSpecificWork2[s][j] = f(20000 + 700 * ((j * 5) % 3));
      m->GridTorque2[s][j] = f(15000 + 200 * j);
      m->GridBypassRatio[s][j] = f(2 + 0.1 * (j % 2) + wobble);
    }
  RecomputeSpecificWork(*m);
  SurgeLineFromGrid(*m, 1, static_cast<std::uint8_t>(m->NumSpeedLines));
  return m;
}

constexpr SmoothedQuantity AllQuantities[] = {
    SmoothedQuantity::Flow,           SmoothedQuantity::Efficiency,  SmoothedQuantity::SpecificWork,
    SmoothedQuantity::Torque,         SmoothedQuantity::PressureRatio2, SmoothedQuantity::Efficiency2,
    SmoothedQuantity::BypassRatio,    SmoothedQuantity::Torque2,     SmoothedQuantity::SpecificWork2};

TEST(PolynomialSmoothing, UndoGivesEveryQuantityOfTheLineBackBitForBit) {
  for (const SmoothedQuantity q : AllQuantities) {
    SCOPED_TRACE(static_cast<int>(q));
    auto m = GridMapAsRead(12);
    const auto before = std::make_unique<MapModel>(*m);
    ASSERT_EQ(SmoothSpeedLine(*m, 1, q, 5), SmoothingStatus::Done);
    EXPECT_FALSE(shapingmaps::SameModelBesidesFitArea(*m, *before));
    UndoSmoothing(*m, 1, q);
    // Comparing the model beyond the smoothed quantity catches a dependent that undo recomputes
    // instead of restoring: the pressure ratios lie off their beta lines, so recomputing them
    // would give other numbers.
    EXPECT_TRUE(shapingmaps::SameModelBesidesFitArea(*m, *before));
    // A second undo changes nothing more.
    UndoSmoothing(*m, 1, q);
    EXPECT_TRUE(shapingmaps::SameModelBesidesFitArea(*m, *before));
  }
}

TEST(PolynomialSmoothing, AnOrderTriedAfterAnotherStartsFromTheUntouchedLine) {
  for (const SmoothedQuantity q : AllQuantities) {
    SCOPED_TRACE(static_cast<int>(q));
    // Map a has order 5 tried and undone before order 7, map b goes straight to order 7. Equal
    // results mean that orders tried in turn do not pile up, as long as each is undone first.
    auto a = GridMapAsRead(12), b = GridMapAsRead(12);
    ASSERT_EQ(SmoothSpeedLine(*a, 1, q, 5), SmoothingStatus::Done);
    UndoSmoothing(*a, 1, q);
    ASSERT_EQ(SmoothSpeedLine(*a, 1, q, 7), SmoothingStatus::Done);
    ASSERT_EQ(SmoothSpeedLine(*b, 1, q, 7), SmoothingStatus::Done);
    EXPECT_TRUE(shapingmaps::SameModelBesidesFitArea(*a, *b));
  }
}

TEST(PolynomialSmoothing, UndoLeavesALineThatWasNotSmoothedAlone) {
  auto m = GridMapAsRead(12);
  ASSERT_EQ(SmoothSpeedLine(*m, 1, SmoothedQuantity::Flow, 5), SmoothingStatus::Done);
  const auto smoothed = std::make_unique<MapModel>(*m);
  UndoSmoothing(*m, 2, SmoothedQuantity::Flow);
  EXPECT_TRUE(shapingmaps::SameModelBesidesFitArea(*m, *smoothed));
  // Nothing was smoothed in a fresh model.
  auto fresh = GridMapAsRead(12);
  const auto untouched = std::make_unique<MapModel>(*fresh);
  UndoSmoothing(*fresh, 1, SmoothedQuantity::Flow);
  EXPECT_TRUE(shapingmaps::SameModelBesidesFitArea(*fresh, *untouched));
}

TEST(PolynomialSmoothing, AFittedZeroKeepsFlowAndMachButNotThePressureRatio) {
  // A line of flow 0 everywhere fits to 0 exactly: nothing is stored, yet the
  // pressure ratios are recomputed on their beta lines.
  auto m = GridMap(10, false);
  for (int j = 1; j <= 10; ++j) {
    // The 0.25 and the 9 are markers: the Mach number must survive as it is, while the pressure
    // ratio must become 0.6, which every beta line of this map gives at flow 0.
    m->GridMassFlow[1][j] = 0;
    m->GridMach[1][j] = 0.25f;
    m->GridPressureRatio[1][j] = 9;
  }
  ASSERT_EQ(SmoothSpeedLine(*m, 1, SmoothedQuantity::Flow, 3), SmoothingStatus::Done);
  for (int j = 1; j <= 10; ++j) {
    EXPECT_EQ(m->GridMassFlow[1][j], 0.0f);
    EXPECT_EQ(m->GridMach[1][j], 0.25f);
    EXPECT_FLOAT_EQ(m->GridPressureRatio[1][j], 0.6f);
  }
}

TEST(PolynomialSmoothing, AFailedFitChangesNothing) {
  // Too high an order for the points the fit has.
  auto m = GridMap(4);
  const auto flow = m->GridMassFlow;
  // Four beta lines make 6 fit points, fewer than the 7 coefficients of order 6.
  EXPECT_EQ(SmoothSpeedLine(*m, 1, SmoothedQuantity::Flow, 6), SmoothingStatus::FitFailed);
  EXPECT_NE(m->LastErrorCode, 0);
  EXPECT_EQ(m->GridMassFlow, flow);
  // More beta lines than the fit's points can hold.
  auto wide = GridMap(60);
  const auto wideFlow = wide->GridMassFlow;
  // With the added ends, 60 beta lines ask for 62 points. The undo afterwards shows that a failed
  // fit leaves nothing to write back.
  EXPECT_EQ(SmoothSpeedLine(*wide, 1, SmoothedQuantity::Flow, 6), SmoothingStatus::FitFailed);
  EXPECT_EQ(wide->LastErrorCode, 3);
  UndoSmoothing(*wide, 1, SmoothedQuantity::Flow);
  EXPECT_EQ(wide->GridMassFlow, wideFlow);
  EXPECT_EQ(NoPolynomialMessage(6),
            "Sorry, no polynominal of order 6 could be found.\rTry with a different polynominal order.");
}

TEST(PolynomialSmoothing, AValueThatCannotBeUsedLeavesTheWholeLineAsItWas) {
  // A huge flow overflows the single-precision pressure ratio of the last
  // beta lines only: no point of the line may change.
  auto m = GridMap(10);
  m->GridMassFlow[1][10] = 3e18f;
  const auto flow = m->GridMassFlow, pr = m->GridPressureRatio;
  // The flow of 3e18 still fits in a float, but with a1 at 1e6 a pressure ratio recomputed from
  // such flows passes the float limit of about 3.4e38. a1 is raised after GridMap has filled the
  // grid, so the stored ratios are ordinary. The fit itself succeeds, hence ApplyFailed and not
  // FitFailed.
  m->BetaLineParabola.a1 = 1e6;
  EXPECT_EQ(SmoothSpeedLine(*m, 1, SmoothedQuantity::Flow, 3), SmoothingStatus::ApplyFailed);
  EXPECT_EQ(m->GridMassFlow, flow);
  EXPECT_EQ(m->GridPressureRatio, pr);
}

// A smoothing refused, or whose values come out unusable, leaves the undo of
// the smoothing before it: Undo still gives back the line as it was before
// that one.
TEST(PolynomialSmoothing, ASmoothingNotTakenLeavesTheUndoOfTheOneBefore) {
  {
    SCOPED_TRACE("refused: the flow typed ten times too large would give flows below 0");
    auto m = shapingmaps::LoadedMap(shapingmaps::ShapingData("line-with-one-flow-typo.MEA"), true);
    const auto before = std::make_unique<MapModel>(*m);
    ASSERT_EQ(SmoothSpeedLine(*m, 2, SmoothedQuantity::Efficiency, 3), SmoothingStatus::Done);
    ASSERT_EQ(SmoothSpeedLine(*m, 2, SmoothedQuantity::Flow, 3), SmoothingStatus::Refused);
    // The undo held must still be that of the efficiency, though a flow smoothing was asked for in
    // between. The result is false even though the line is restored, as the next check shows.
    EXPECT_FALSE(UndoSmoothing(*m, 2, SmoothedQuantity::Efficiency));
    EXPECT_TRUE(shapingmaps::SameModelBesidesFitArea(*m, *before));
  }
  {
    SCOPED_TRACE("values that cannot be used");
    auto m = GridMap(10);
    ASSERT_EQ(SmoothSpeedLine(*m, 1, SmoothedQuantity::Flow, 3), SmoothingStatus::Done);
    m->GridMassFlow[1][10] = 3e18f;
    m->BetaLineParabola.a1 = 1e6;
    const auto before = m->GridMassFlow;
    ASSERT_EQ(SmoothSpeedLine(*m, 1, SmoothedQuantity::Flow, 3), SmoothingStatus::ApplyFailed);
    UndoSmoothing(*m, 1, SmoothedQuantity::Flow);
    EXPECT_NE(m->GridMassFlow[1][4], before[1][4]);
  }
}

TEST(PolynomialSmoothing, DependentsFollowTheQuantity) {
  auto m = GridMap(10);
  for (int j = 1; j <= 10; ++j) {
    m->GridEfficiency[1][j] = static_cast<float>(0.8 + 0.01 * ((j * 7) % 3));
    m->GridSpecificWork[1][j] = static_cast<float>(WorkFromPressureRatio(*m, m->GridPressureRatio[1][j], m->GridEfficiency[1][j]));
    m->GridBypassRatio[1][j] = static_cast<float>(2 + 0.1 * (j % 2));
  }
  const double N = m->SpeedValues[1];
  {
    // Each case works on its own copy, so m stays the reference. Torque leads back to work as
    // torque * N, and work with the pressure ratio to the efficiency; the pressure ratio is only
    // an input and must not move.
    auto t = std::make_unique<MapModel>(*m);
    ASSERT_EQ(SmoothSpeedLine(*t, 1, SmoothedQuantity::Torque, 3), SmoothingStatus::Done);
    for (int j = 1; j <= 10; ++j) {
      EXPECT_FLOAT_EQ(t->GridSpecificWork[1][j], static_cast<float>(t->GridTorque[1][j] * N));
      EXPECT_FLOAT_EQ(t->GridEfficiency[1][j],
                      static_cast<float>(EfficiencyFromWork(*t, t->GridPressureRatio[1][j], t->GridSpecificWork[1][j])));
    }
    EXPECT_EQ(t->GridPressureRatio, m->GridPressureRatio);
  }
  {
    auto t = std::make_unique<MapModel>(*m);
    ASSERT_EQ(SmoothSpeedLine(*t, 1, SmoothedQuantity::BypassRatio, 3), SmoothingStatus::Done);
    EXPECT_NE(t->GridBypassRatio, m->GridBypassRatio);
    for (auto matrix : {&TBetaGrid::GridMassFlow, &TBetaGrid::GridPressureRatio2, &TBetaGrid::GridEfficiency2,
                        &TBetaGrid::GridSpecificWork2, &TBetaGrid::GridTorque2, &TBetaGrid::GridEfficiency})
      EXPECT_EQ((*t).*matrix, (*m).*matrix);
  }
}

TEST(PolynomialSmoothing, OrderLimits) {
  struct Case { int nb, max; };
  // These limits are the number of beta lines less 4, kept between 3 and 9: 10 gives 6, 4 gives 3,
  // 30 gives 9. Two beta lines give 2, since their 4 fit points are too few for order 3 with a
  // levelled error, which takes 5.
  for (auto [nb, max] : {Case{4, 3}, Case{7, 3}, Case{9, 5}, Case{10, 6}, Case{11, 7}, Case{12, 8}, Case{13, 9},
                         Case{30, 9}, Case{2, 2}})
    EXPECT_EQ(MaximumFitOrder(nb), max) << nb;
}

TEST(PolynomialSmoothing, AvailabilityFollowsTheEvents) {
  using E = SmoothingEvent;
  struct Step { E event; bool working; bool button, item, box, undo; };
  // All flags start true and each step acts on the state the one before left, so the order of the
  // rows matters. A drop after a completed smoothing keeps undo, while a change of order or
  // quantity takes it away. The last two rows differ in working: with it LineChanged enables the
  // button and the order box, without it both go off.
  SmoothingAvailability a{true, true, true, true};
  const Step steps[] = {
      {E::WindowActivated, false, true, true, true, false},
      {E::ZoomModeEntered, false, false, true, false, false},
      {E::WorkingModeEntered, false, true, true, true, false},
      {E::SmoothingStarted, false, true, true, true, true},
      {E::SmoothingCompleted, false, false, false, true, true},
      {E::Drop, false, true, true, true, true},
      {E::SmoothingCompleted, false, false, false, true, true},
      {E::Undone, false, true, true, true, false},
      {E::SmoothingCompleted, false, false, false, true, true},
      {E::OrderChanged, false, true, true, true, false},
      {E::SmoothingCompleted, false, false, false, true, true},
      {E::QuantityChanged, false, false, false, true, false},
      {E::LineChanged, true, true, false, true, false},
      {E::LineChanged, false, false, false, false, false},
  };
  int i = 0;
  for (const Step& s : steps) {
    ApplySmoothingEvent(a, s.event, s.working);
    EXPECT_EQ(a.SmoothButton, s.button) << i;
    EXPECT_EQ(a.SmoothMenuItem, s.item) << i;
    EXPECT_EQ(a.OrderBox, s.box) << i;
    EXPECT_EQ(a.Undo, s.undo) << i;
    ++i;
  }
}

}  // namespace
}  // namespace cambrel
