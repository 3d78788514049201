#include <gtest/gtest.h>

#include "model/AirProperties.h"

using namespace cambrel;

TEST(AirProperties, EnthalpyAtStandardInletTemperature) { EXPECT_NEAR(AirEnthalpy(288.15), 288370.3, 0.1); }

// cp must be the derivative of h: a wrong coefficient in either breaks this.
TEST(AirProperties, CpIsTheSlopeOfTheEnthalpy) {
  for (double T : {200.0, 288.15, 600.0, 1200.0, 2000.0})
    EXPECT_NEAR(AirCp(T), AirEnthalpy(T + 0.5) - AirEnthalpy(T - 0.5), 1e-3) << T;
}

TEST(AirProperties, CpBelow180KelvinIsTakenAt180) {
  EXPECT_EQ(AirCp(100), AirCp(180));
  EXPECT_NE(AirCp(181), AirCp(180));
}

TEST(AirProperties, InversesReturnTheTemperature) {
  for (double T : {215.0, 288.15, 450.0, 900.0, 1600.0}) {
    // 1 J/kg of enthalpy and 1e-6 of phi are both well below 1e-3 K.
    EXPECT_NEAR(TemperatureFromEnthalpy(AirEnthalpy(T)), T, 1e-3) << T;
    EXPECT_NEAR(TemperatureFromEntropyFunction(AirEntropyFunction(T)), T, 1e-3) << T;
  }
}

TEST(AirProperties, InversesNeverGoBelow200Kelvin) {
  EXPECT_EQ(TemperatureFromEnthalpy(AirEnthalpy(150)), 200);
  EXPECT_EQ(TemperatureFromEnthalpy(-5e5), 200);
  EXPECT_EQ(TemperatureFromEntropyFunction(AirEntropyFunction(150)), 200);
}
