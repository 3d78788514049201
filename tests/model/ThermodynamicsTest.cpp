/*
 * Checks the conversions between pressure ratio, work and efficiency, and from corrected flow to
 * Mach number and axial velocity, against fixed figures, closed formulas and each other. ModelFor
 * builds a new model for a mode, whose flags select real air, ideal gas or propeller formulas and
 * the unit system. Tests that loop over modes hold one rule against each branch, and Name labels
 * the failing one. The flow tests must also set RefMach and RefMassFlow, without which the results
 * are 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <thread>
#include <vector>

#include "model/AirProperties.h"
#include "model/GasModel.h"
#include "model/Thermodynamics.h"

using namespace cambrel;

namespace {

enum class Mode { RealAir, Ideal, Propeller, RealAirUS, IdealUS };

const char* Name(Mode mode) {
  switch (mode) {
    case Mode::RealAir:
      return "real air";
    case Mode::Ideal:
      return "ideal gas";
    case Mode::Propeller:
      return "propeller";
    case Mode::RealAirUS:
      return "real air, US units";
    case Mode::IdealUS:
      return "ideal gas, US units";
  }
  return "";
}

// The list is kept by hand: a new mode is not covered by the loops below until it is added here.
constexpr Mode AllModes[] = {Mode::RealAir, Mode::Ideal, Mode::Propeller, Mode::RealAirUS, Mode::IdealUS};

std::unique_ptr<MapModel> ModelFor(Mode mode) {
  auto m = NewMapModel();
  SetDefaultGasModel(*m);
  m->IdealGasMode = mode == Mode::Ideal || mode == Mode::IdealUS;
  m->PropellerMap = mode == Mode::Propeller;
  if (mode == Mode::RealAirUS || mode == Mode::IdealUS) {
    // The two settings belong together: the factor divides the work, while UnitsSI decides whether
    // velocities come out in metres or feet.
    m->UnitsSI = false;
    m->WorkUnitFactor = 4184.0;
  }
  return m;
}

}  // namespace

TEST(Thermodynamics, WorkAtPressureRatio2) {
  // The ideal-gas figure equals 3.5 x 287 x (2^(0.4/1.4) - 1) / 0.85, that is 1004.5 x 0.2190137 /
  // 0.85. The propeller form below leaves out the factor 1004.5.
  EXPECT_NEAR(WorkFromPressureRatio(*ModelFor(Mode::Ideal), 2.0, 0.85), 258.8226, 1e-3);
  EXPECT_NEAR(WorkFromPressureRatio(*ModelFor(Mode::RealAir), 2.0, 0.85), 258.9106, 1e-3);
  EXPECT_NEAR(WorkFromPressureRatio(*ModelFor(Mode::Propeller), 2.0, 0.85), (std::pow(2.0, 0.4 / 1.4) - 1) / 0.85,
              1e-12);
}

TEST(Thermodynamics, BothWorksOfOnePressureRatioAsSeparateCalls) {
  for (Mode mode : {Mode::Ideal, Mode::RealAir, Mode::Propeller, Mode::RealAirUS}) {
    const auto m = ModelFor(mode);
    for (double pr : {0.7, 2.0, 3.5})
      for (double eff : {0.8, 0.0, static_cast<double>(MissingEfficiency), -0.5}) {
        double work = 0, isentropic = 0;
        WorksFromPressureRatio(*m, pr, eff, work, isentropic);
        EXPECT_EQ(work, WorkFromPressureRatio(*m, pr, eff)) << Name(mode) << " " << pr << " " << eff;
        // The isentropic work must not depend on the efficiency passed in, even when that is zero,
        // negative or the missing mark.
        EXPECT_EQ(isentropic, WorkFromPressureRatio(*m, pr, 1.0)) << Name(mode) << " " << pr;
      }
  }
}

TEST(Thermodynamics, USUnitsDivideTheWorkBy4184) {
  for (auto [si, us] : {std::pair{Mode::RealAir, Mode::RealAirUS}, std::pair{Mode::Ideal, Mode::IdealUS}}) {
    for (double pr : {0.7, 1.6, 3.0}) {
      const double workSI = WorkFromPressureRatio(*ModelFor(si), pr, 0.8);
      // Below a ratio of 1 the work is negative, so the tolerance needs the absolute value.
      EXPECT_NEAR(WorkFromPressureRatio(*ModelFor(us), pr, 0.8), workSI / 4184.0, 1e-12 * std::abs(workSI))
          << Name(us) << " PR " << pr;
    }
  }
}

// Pressure ratio -> work -> pressure ratio and efficiency, in every mode. The
// efficiency comes back exactly because it uses the same isentropic work.
TEST(Thermodynamics, WorkRoundTrips) {
  for (Mode mode : AllModes) {
    const auto m = ModelFor(mode);
    // A ratio of 1 is left out, because both works vanish there and the efficiency would be 0/0.
    for (double pr : {0.6, 1.01, 1.5, 2.0, 4.0, 12.0}) {
      for (double eff : {0.85, 0.55, 1.0}) {
        const double work = WorkFromPressureRatio(*m, pr, eff);
        EXPECT_NEAR(PressureRatioFromWork(*m, eff, work), pr, 2e-5 * pr)
            << Name(mode) << " PR " << pr << " eff " << eff;
        EXPECT_NEAR(EfficiencyFromWork(*m, pr, work), eff, 1e-9) << Name(mode) << " PR " << pr << " eff " << eff;
      }
    }
  }
}

TEST(Thermodynamics, UnitPressureRatioMeansNoWork) {
  for (Mode mode : AllModes) {
    const auto m = ModelFor(mode);
    // The closed formulas get a tolerance of zero, since 1 raised to a power is exactly 1.
    const bool realAir = mode == Mode::RealAir || mode == Mode::RealAirUS;
    // The real-air inverse stops within 1e-6 of the entropy function.
    EXPECT_NEAR(WorkFromPressureRatio(*m, 1.0, 0.85), 0.0, realAir ? 1e-3 : 0.0) << Name(mode);
    EXPECT_NEAR(PressureRatioFromWork(*m, 0.85, 0.0), 1.0, realAir ? 2e-5 : 0.0) << Name(mode);
  }
}

// Both directions must fill in the same 0.85, or a ratio turned into work without an efficiency
// would not come back.
TEST(Thermodynamics, MissingEfficiencyCountsAs085) {
  const double mark = MissingEfficiency;
  for (Mode mode : AllModes) {
    const auto m = ModelFor(mode);
    EXPECT_EQ(WorkFromPressureRatio(*m, 2.5, mark), WorkFromPressureRatio(*m, 2.5, 0.85)) << Name(mode);
    EXPECT_EQ(PressureRatioFromWork(*m, mark, 0.3), PressureRatioFromWork(*m, 0.85, 0.3)) << Name(mode);
  }
}

TEST(Thermodynamics, RealAirPressureRatioBelow0001IsTakenAs0001) {
  const auto m = ModelFor(Mode::RealAir);
  EXPECT_EQ(WorkFromPressureRatio(*m, 0.0, 0.9), WorkFromPressureRatio(*m, 0.001, 0.9));
  EXPECT_EQ(EfficiencyFromWork(*m, -3.0, 0.5), EfficiencyFromWork(*m, 0.001, 0.5));
}

// Failures neither throw nor return NaN but give fixed numbers: 0.001 for work and efficiency,
// 1.001 for the pressure ratio. A caller gets no other sign of them.
TEST(Thermodynamics, FailuresGiveFallbacks) {
  constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
  for (Mode mode : AllModes) {
    const auto m = ModelFor(mode);
    EXPECT_EQ(WorkFromPressureRatio(*m, NaN, 0.85), 0.001) << Name(mode);
    EXPECT_EQ(EfficiencyFromWork(*m, NaN, 1.0), 0.001) << Name(mode);
    EXPECT_EQ(PressureRatioFromWork(*m, 0.85, NaN), 1.001) << Name(mode);
  }
  // A gas model never set up divides by a zero work unit factor.
  auto blank = NewMapModel();
  blank->IdealGasMode = true;
  EXPECT_EQ(WorkFromPressureRatio(*blank, 2.0, 0.85), 0.001);
  // A negative pressure ratio has no non-integral power.
  EXPECT_EQ(WorkFromPressureRatio(*ModelFor(Mode::Propeller), -2.0, 0.85), 0.001);
}

TEST(Thermodynamics, MachNumberOfCorrectedFlow) {
  auto m = ModelFor(Mode::RealAir);
  m->RefMach = 0.5;
  m->RefMassFlow = 10;
  struct Case {
    double flow, mach, tolerance;
  };
  // Near choking the flow hardly changes with Mach number, so a tiny error in flow moves the
  // result far; hence the wider tolerance at 13.39, just below the limit of 13.3984.
  for (auto [flow, mach, tolerance] :
       {Case{10, 0.5, 1e-6}, Case{5, 0.2224341, 1e-6}, Case{-5, -0.2224341, 1e-6}, Case{0, 0, 0},
        // Above the reference flow the subsonic root, not the supersonic one.
        Case{12.5, 0.7337677, 1e-6}, Case{12.75, 0.7720708, 1e-5}, Case{13.39, 0.97272, 1e-3},
        // Beyond choking (1.33984 x RefMassFlow) the sign stays.
        Case{13.4, 1, 0}, Case{40, 1, 0}, Case{-40, -1, 0}}) {
    EXPECT_NEAR(MachFromCorrectedFlow(*m, flow), mach, tolerance) << flow;
  }

  // With either reference at zero there is nothing to scale by, and the result is 0.
  for (auto [refMach, refFlow] : {std::pair{0.0, 10.0}, std::pair{0.5, 0.0}}) {
    m->RefMach = refMach;
    m->RefMassFlow = refFlow;
    EXPECT_EQ(MachFromCorrectedFlow(*m, 5), 0);
    EXPECT_EQ(AxialVelocityFromFlow(*m, 5), 0);
  }
}

// Mach numbers are remembered between calls; a remembered value must be the
// very value a first computation gives, also after the gas or the reference
// Mach number changed in between and with far more flows than fit at once.
TEST(Thermodynamics, RememberedMachNumbersEqualFreshOnes) {
  auto compute = [](double refMach, double gamma, int count) {
    auto m = ModelFor(Mode::RealAir);
    m->RefMach = refMach, m->RefMassFlow = 10, m->GasGamma = gamma;
    std::vector<double> values;
    for (int k = 0; k < count; ++k) values.push_back(MachFromCorrectedFlow(*m, 0.001 + 13.0 * k / count));
    return values;
  };
  // A new thread serves as the first computation. This relies on the remembered values being kept
  // per thread, so that it starts with none.
  auto fresh = [&](double refMach, double gamma, int count) {
    std::vector<double> values;
    std::thread([&] { values = compute(refMach, gamma, count); }).join();
    return values;
  };
  const int many = 40000;
  const auto first = fresh(0.5, 1.4, many);
  EXPECT_EQ(compute(0.5, 1.4, many), first);
  EXPECT_EQ(compute(0.6, 1.4, 100), fresh(0.6, 1.4, 100));
  EXPECT_EQ(compute(0.5, 1.3, 100), fresh(0.5, 1.3, 100));
  // Back to the first gas and reference after both were changed on this same thread: values left
  // from the other settings must not be returned.
  EXPECT_EQ(compute(0.5, 1.4, many), first);
}

TEST(Thermodynamics, AxialVelocityOfCorrectedFlow) {
  auto m = ModelFor(Mode::RealAir);
  m->RefMach = 0.5;
  m->RefMassFlow = 10;
  // M = 0.5 at T1 = 288.15 K: the static temperature is 288.15/1.05.
  const double atReference = 0.5 * std::sqrt(1.4 * 287 * 288.15 / 1.05);
  // At Mach 1 the factor 1 + 0.2 M² is 1.2, which gives about 310.6 m/s. The Mach number is
  // exactly 1 here, so the check below can be much tighter than at the reference flow.
  const double choked = std::sqrt(1.4 * 287 * 288.15 / 1.2);
  EXPECT_NEAR(AxialVelocityFromFlow(*m, 10), atReference, 1e-3);
  EXPECT_NEAR(AxialVelocityFromFlow(*m, -10), -atReference, 1e-3);
  EXPECT_NEAR(AxialVelocityFromFlow(*m, -40), -choked, 1e-9);

  m->UnitsSI = false;
  EXPECT_NEAR(AxialVelocityFromFlow(*m, 10), atReference / 0.3048, 1e-3);
}

TEST(Thermodynamics, AvoidUnityPressureRatio) {
  struct Case {
    double in, out;
  };
  // Ratios closer to 1 than a millionth are moved to that distance on their own side, and exactly
  // 1 goes down. This keeps them off the point where the work is zero.
  for (auto [in, out] : {Case{1.0, 0.999999}, Case{1.0000005, 1.000001}, Case{0.9999995, 0.999999}, Case{1.1, 1.1},
                         Case{1.000002, 1.000002}}) {
    double pr = in;
    AvoidUnityPressureRatio(pr);
    EXPECT_EQ(pr, out) << in;
  }
}

TEST(Thermodynamics, PolytropicAndIsentropicEfficiencyConvertBothWays) {
  for (double pr : {0.8, 1.5, 4.0, 20.0}) {
    double T2, DH, effIs, effPoly;
    // The flag tells which efficiency is given: false for isentropic, true for polytropic. The
    // given one comes back unchanged, and the second call feeds in the first call's result to
    // recover 0.82.
    ASSERT_TRUE(PolytropicIsentropic(false, T2, DH, 300.0, pr, 0.82, effIs, effPoly));
    EXPECT_EQ(effIs, 0.82);
    EXPECT_NEAR(AirEnthalpy(T2) - AirEnthalpy(300.0), DH, 1.0) << pr;
    // Compressing, the polytropic efficiency is the higher one; expanding, the lower.
    EXPECT_EQ(effPoly > effIs, pr > 1) << pr;

    double T2back, DHback, effIsBack, effPolyBack;
    ASSERT_TRUE(PolytropicIsentropic(true, T2back, DHback, 300.0, pr, effPoly, effIsBack, effPolyBack));
    EXPECT_EQ(effPolyBack, effPoly);
    EXPECT_NEAR(effIsBack, 0.82, 1e-4) << pr;
    EXPECT_NEAR(T2back, T2, 0.01) << pr;
  }
}

// Propeller data files hold 200 (PR^GE - 1) in place of the pressure ratio.
TEST(Thermodynamics, ConvertPropellerMatrixToWorkAndBack) {
  auto m = ModelFor(Mode::Propeller);
  m->NumSpeedLines = 2;
  NumberofPoints counts{};
  counts[1] = 2;
  counts[2] = 1;
  counts[3] = 2;  // beyond NumSpeedLines
  TMapMatrix matrix{};
  // Every cell starts at 2, so a conversion outside the counted points shows up, including in row
  // 0 and column 0, which hold no points.
  for (auto& row : matrix) row.fill(2.0f);

  ConvertPressureRatioToWork(*m, counts, matrix);
  // For a ratio of 2 this is 200 x 0.2190137, about 43.80; the way back is (1 + 43.80/200)^3.5 =
  // 2.
  const float work = static_cast<float>(200 * (std::pow(2.0, 0.4 / 1.4) - 1));
  EXPECT_FLOAT_EQ(matrix[1][1], work);
  EXPECT_FLOAT_EQ(matrix[1][2], work);
  EXPECT_FLOAT_EQ(matrix[2][1], work);
  for (auto [i, j] : {std::pair{1, 3}, std::pair{2, 2}, std::pair{3, 1}, std::pair{0, 1}, std::pair{1, 0}})
    EXPECT_EQ(matrix[i][j], 2.0f) << i << "," << j;

  ConvertWorkToPressureRatio(*m, counts, matrix);
  for (auto [i, j] : {std::pair{1, 1}, std::pair{1, 2}, std::pair{2, 1}}) EXPECT_FLOAT_EQ(matrix[i][j], 2.0f);
}
