#include "model/AxisTexts.h"

#include <gtest/gtest.h>

#include "SmallMaps.h"

using namespace cambrel;
using namespace cambrel::test;

TEST(AxisTexts, DefaultsAndRelativeForms) {
  auto m = NewTestModel();
  TAxisTexts t;
  SetAxisTextsForMap(t, *m, false);
  EXPECT_EQ(t.FlowAxisText, "Corrected Flow");
  EXPECT_EQ(t.PressureRatioAxisText, "Press Ratio");
  EXPECT_EQ(t.EfficiencyAxisText, "Efficiency");
  EXPECT_EQ(t.WorkAxisBaseText, "Spec. Work");
  EXPECT_EQ(t.SpeedAxisText, "Speed");
  EXPECT_EQ(t.ExitFlowAxisText, "Exit Corr Flow");
  EXPECT_EQ(t.RelFlowAxisText, "Rel. Corr. Flow");
  EXPECT_EQ(t.RelPressureRatioAxisText, "(P/P - 1)/(P/P,ref - 1)");
  EXPECT_EQ(t.RelEfficiencyAxisText, "Rel. Efficiency");
  EXPECT_EQ(t.SpeedSquaredAxisText, "Speed\xB2");
  EXPECT_EQ(t.WorkAxisText, "Spec. Work [J/(kg*K)]");

  SetAxisTextsForMap(t, *m, true);
  EXPECT_EQ(t.FlowAxisText, "Rel. Corr. Flow");
  EXPECT_EQ(t.PressureRatioAxisText, "(P/P - 1)/(P/P,ref - 1)");
  EXPECT_EQ(t.EfficiencyAxisText, "Rel. Efficiency");
  EXPECT_EQ(t.SpeedAxisText, "Speed");
}

TEST(AxisTexts, PropellerFlowAndUnitSuffix) {
  auto m = NewTestModel();
  m->PropellerMap = true;
  m->UnitsSI = false;
  TAxisTexts t;
  t.WorkAxisText = "kept";
  SetDefaultAxisTexts(t, *m);
  EXPECT_EQ(t.FlowAxisText, "Advance Ratio");
  EXPECT_EQ(t.WorkAxisText, "kept");
  SetAxisTextsForMap(t, *m, false);
  EXPECT_EQ(t.WorkAxisText, "Spec. Work [BTU/(lbm*R)]");
}
