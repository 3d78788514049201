/*
 * Covers the conversion between polytropic and isentropic efficiency, the pressure ratio check and
 * the specific work and torque derived from efficiency. ConvertPolytropicInput and
 * ConvertToPolytropic change the efficiency arrays in place and are tested as a pair: the second
 * must bring back what the first was given. Points that cannot be converted, and those with the
 * MissingEfficiency mark, must pass through unchanged. Both ideal gas and real air are run.
 */
#include "model/EfficiencyConversion.h"

#include <gtest/gtest.h>

#include "SmallMaps.h"
#include "model/Thermodynamics.h"

using namespace cambrel;
using namespace cambrel::test;

TEST(IsValidPressureRatio, CompressorPointsAbsoluteRelativeAndPropeller) {
  struct Case {
    bool propeller, relativized;
    double x;
    bool valid;
  };
  // The lower limit is 1 for absolute ratios and 0 for relative ones, each included; on a
  // propeller map even -3 is valid.
  for (auto c : {Case{false, false, 0.99, false}, Case{false, false, 1.0, true}, Case{false, true, 0.0, true},
                 Case{false, true, -0.1, false}, Case{true, false, 0.5, true}, Case{true, true, -3.0, true}}) {
    auto m = NewTestModel();
    m->PropellerMap = c.propeller;
    EXPECT_EQ(IsValidPressureRatio(*m, c.relativized, c.x), c.valid)
        << c.propeller << " " << c.relativized << " " << c.x;
  }
}

namespace {

// One line of three points: pressure ratios 2, 1 (no conversion possible) and
// 2 with efficiency 0 (no conversion possible) or the mark.
std::unique_ptr<MapModel> ConversionMap(bool ideal) {
  auto m = NewTestModel();
  m->IdealGasMode = ideal;
  m->SecondaryDataPresent = true;
  m->NumSpeedLines = 1;
  // Each triple is flow, pressure ratio, efficiency. Only point 1 can be converted; the fourth
  // point carries the mark.
  SetMeasuredLine(*m, 1, 1.0f, {{1.0f, 2.0f, 0.9f}, {1.0f, 1.0f, 0.9f}, {1.0f, 2.0f, 0.0f}, {1.0f, 2.0f, MissingEfficiency}});
  for (int j = 1; j <= 4; ++j) {
    m->MeasuredPressureRatio2[1][j] = 1.5f;
    m->MeasuredEfficiency2[1][j] = 0.9f;
  }
  return m;
}

}  // namespace

TEST(ConvertPolytropicInput, IdealGasPolytropicToIsentropicAndBack) {
  auto m = ConversionMap(true);
  ScriptedPrompts prompts;
  ConvertPolytropicInput(*m, prompts, true, m->PointsPerSpeedLine, m->MeasuredPressureRatio, m->MeasuredPressureRatio2,
                         m->MeasuredEfficiency, m->MeasuredEfficiency2);
  ASSERT_EQ(prompts.Texts(),
            std::vector<std::string>{"Polytropic efficiency input will now be converted to isentropic efficiency."});
  // For an ideal gas with isentropic exponent 1.4 the value is (2^(2/7) - 1) / (2^(2/7/0.9) - 1) =
  // 0.219014 / 0.246135, about 0.8898.
  EXPECT_NEAR(m->MeasuredEfficiency[1][1], 0.889811, 1e-6);
  EXPECT_EQ(m->MeasuredEfficiency[1][2], 0.9f);  // pressure ratio 1: left as it was
  EXPECT_EQ(m->MeasuredEfficiency[1][3], 0.0f);  // efficiency 0: left as it was
  EXPECT_EQ(m->MeasuredEfficiency[1][4], MissingEfficiency);
  // The gap between the two efficiencies grows with pressure ratio, so the second stream at 1.5
  // ends between 0.9 and the first stream's value at 2.
  EXPECT_LT(m->MeasuredEfficiency2[1][1], 0.9f);  // the second stream with its own pressure ratio
  EXPECT_GT(m->MeasuredEfficiency2[1][1], m->MeasuredEfficiency[1][1]);

  // Works on the isentropic values left by the call above, so the order of the two calls matters.
  ConvertToPolytropic(*m, m->PointsPerSpeedLine, m->MeasuredPressureRatio, m->MeasuredPressureRatio2,
                      m->MeasuredEfficiency, m->MeasuredEfficiency2);
  EXPECT_NEAR(m->MeasuredEfficiency[1][1], 0.9, 1e-6);
  EXPECT_NEAR(m->MeasuredEfficiency2[1][1], 0.9, 1e-6);
  EXPECT_EQ(m->MeasuredEfficiency[1][2], 0.9f);
  EXPECT_EQ(m->MeasuredEfficiency[1][3], 0.0f);
  EXPECT_EQ(m->MeasuredEfficiency[1][4], MissingEfficiency);
}

TEST(ConvertPolytropicInput, RealAirRoundTripAndNoNoteWhenNotAsked) {
  auto m = ConversionMap(false);
  ScriptedPrompts prompts;
  ConvertPolytropicInput(*m, prompts, false, m->PointsPerSpeedLine, m->MeasuredPressureRatio,
                         m->MeasuredPressureRatio2, m->MeasuredEfficiency, m->MeasuredEfficiency2);
  EXPECT_TRUE(prompts.Log().empty());
  EXPECT_LT(m->MeasuredEfficiency[1][1], 0.9f);
  // The tolerance is wider than for the ideal gas because real air, with properties that vary with
  // temperature, gives a slightly different value.
  EXPECT_NEAR(m->MeasuredEfficiency[1][1], 0.8898, 1e-3);
  ConvertToPolytropic(*m, m->PointsPerSpeedLine, m->MeasuredPressureRatio, m->MeasuredPressureRatio2,
                      m->MeasuredEfficiency, m->MeasuredEfficiency2);
  EXPECT_NEAR(m->MeasuredEfficiency[1][1], 0.9, 1e-5);
  EXPECT_EQ(m->MeasuredEfficiency[1][4], MissingEfficiency);
}

TEST(SetReferenceEfficiency, IsentropicAlwaysPolytropicForAPolytropicMap) {
  struct Case {
    bool polytropic;
    double isentropic, pr;
    double expectedPolytropic;  // the value left in RefPolytropicEfficiency (-1 when untouched)
  };
  // No efficiency is negative, so -1 shows that a map without polytropic input leaves
  // RefPolytropicEfficiency alone.
  const double untouched = -1;
  // At pressure ratio 1 no conversion is possible and 0.9 is taken over as it is; the mark is
  // passed on likewise.
  for (const Case& c : {Case{false, 0.889811, 2, untouched}, Case{true, 0.889811, 2, 0.9},
                        Case{true, 0.9, 1, 0.9}, Case{true, MissingEfficiency, 2, MissingEfficiency}}) {
    auto m = ConversionMap(true);
    m->PolytropicInput = c.polytropic;
    m->RefPolytropicEfficiency = untouched;
    SetReferenceEfficiency(*m, c.isentropic, c.pr);
    EXPECT_EQ(m->RefEfficiency, c.isentropic);
    EXPECT_NEAR(m->RefPolytropicEfficiency, c.expectedPolytropic, 1e-6) << c.isentropic << " " << c.pr;
  }
}

TEST(RecomputeSpecificWork, MeasuredGridAndSurgeWorkFromPressureRatioAndEfficiency) {
  auto m = NewTestModel();
  m->IdealGasMode = true;
  m->NumSpeedLines = 2;
  SetBetaLines(*m, 2);
  SetMeasuredLine(*m, 1, 0.0f, {{1.0f, 1.5f, 0.75f}});
  SetMeasuredLine(*m, 2, 2.0f, {{2.0f, 2.0f, 0.875f}, {1.5f, 2.5f, MissingEfficiency}});
  // Both start at 5 but must end differently: at speed 0 the torque is kept, while the point
  // without efficiency at speed 2 gets the mark.
  m->MeasuredTorque[1][1] = m->MeasuredTorque[2][2] = 5.0f;
  SetGridLine(*m, 1, 0.0f, {{1.0f, 1.5f, 0.75f}, {0.5f, 1.75f, 0.75f}});
  SetGridLine(*m, 2, 2.0f, {{2.0f, 2.0f, 0.875f}, {1.5f, 2.5f, 0.8125f}});
  m->SurgePressureRatio[2] = 2.5f;
  m->SurgeEfficiency[2] = 0.8125f;
  m->SurgeWork2[2] = 6.0f;
  m->GridTorque[1][1] = 5.0f;

  RecomputeSpecificWork(*m);
  // Torque is work divided by speed, here 2. The expected work comes from the same function, and
  // 2.0 and 0.875 are exact as float, so the checks can ask for equality.
  const float work = static_cast<float>(WorkFromPressureRatio(*m, 2.0, 0.875));
  EXPECT_EQ(m->MeasuredSpecificWork[2][1], work);
  EXPECT_EQ(m->MeasuredTorque[2][1], work / 2.0f);
  // No efficiency, no work and no torque: nothing is made from the mark.
  EXPECT_EQ(m->MeasuredSpecificWork[2][2], MissingEfficiency);
  EXPECT_EQ(m->MeasuredTorque[2][2], MissingEfficiency);
  EXPECT_EQ(m->MeasuredTorque[1][1], 5.0f);  // speed 0
  EXPECT_EQ(m->GridSpecificWork[2][1], work);
  EXPECT_EQ(m->GridTorque[2][1], work / 2.0f);
  EXPECT_EQ(m->GridTorque[1][1], 5.0f);
  // Surge work uses the surge point's own pressure ratio and efficiency, not those of a grid node.
  EXPECT_EQ(m->SurgeWork[2], static_cast<float>(WorkFromPressureRatio(*m, 2.5, 0.8125)));
  EXPECT_EQ(m->SurgeWork2[2], 6.0f);  // left to the surge-line evaluation
}
