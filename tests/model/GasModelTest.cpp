/*
 * Checks the start values of the gas model and the quantities derived from gamma, R and inlet
 * temperature. UpdateGasModelDerived reports by its result whether they could be formed.
 */
#include <gtest/gtest.h>

#include "model/AirProperties.h"
#include "model/GasModel.h"

using namespace cambrel;

TEST(GasModel, StartsWithRealAirAt288KelvinInSIUnits) {
  auto m = NewMapModel();
  // These flags start out opposite to the defaults, so the checks below prove that they are really
  // written.
  m->PropellerMap = m->IdealGasMode = true;
  m->UnitsSI = false;
  SetDefaultGasModel(*m);
  EXPECT_EQ(m->InletTemperature, 288.15);
  EXPECT_EQ(m->GasGamma, 1.4);
  EXPECT_EQ(m->GasR, 287.0);
  EXPECT_NEAR(m->GasExponent, 0.4 / 1.4, 1e-15);
  EXPECT_NEAR(m->GasCp, 1004.5, 1e-9);
  EXPECT_EQ(m->InletEnthalpy, AirEnthalpy(288.15));
  EXPECT_EQ(m->InletEntropyFunction, AirEntropyFunction(288.15));
  EXPECT_FALSE(m->IdealGasMode);
  EXPECT_FALSE(m->PropellerMap);
  EXPECT_TRUE(m->UnitsSI);
  EXPECT_EQ(m->WorkUnitFactor, 1.0);
}

TEST(GasModel, DerivedValuesFollowTheInputs) {
  TGasModel gas;
  gas.GasGamma = 1.3;
  gas.GasR = 290;
  gas.InletTemperature = 250;
  EXPECT_TRUE(UpdateGasModelDerived(gas));
  EXPECT_NEAR(gas.GasExponent, 0.3 / 1.3, 1e-15);
  EXPECT_NEAR(gas.GasCp, 1.3 / 0.3 * 290, 1e-9);
  EXPECT_EQ(gas.InletEnthalpy, AirEnthalpy(250));
  EXPECT_EQ(gas.InletEntropyFunction, AirEntropyFunction(250));

  // Gamma 1 would divide by zero in gamma / (gamma - 1), gamma 0 in (gamma - 1) / gamma.
  for (double gamma : {1.0, 0.0}) {
    gas.GasGamma = gamma;
    EXPECT_FALSE(UpdateGasModelDerived(gas)) << gamma;
  }
}
