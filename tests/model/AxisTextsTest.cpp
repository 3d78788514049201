/*
 * Checks how the axis texts of a map come about. SetDefaultAxisTexts supplies the base texts;
 * SetAxisTextsForMap arrives at the same defaults, adds the work text with its unit and, when
 * asked, puts the relative texts in place of flow, pressure ratio and efficiency. Memo lines held
 * in ChosenLines replace the defaults, yet a propeller map still dictates flow and speed.
 */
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

  // Run on the texts of the call before, so the relative forms must overwrite the plain ones; the
  // speed text stays as it was.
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
  // A marker to show that SetDefaultAxisTexts leaves the work text alone; SetAxisTextsForMap then
  // joins base text and unit, which follows UnitsSI.
  t.WorkAxisText = "kept";
  SetDefaultAxisTexts(t, *m);
  EXPECT_EQ(t.FlowAxisText, "Advance Ratio");
  EXPECT_EQ(t.WorkAxisText, "kept");
  SetAxisTextsForMap(t, *m, false);
  EXPECT_EQ(t.WorkAxisText, "Spec. Work [BTU/(lbm*R)]");
}

TEST(AxisTexts, TheUsersChosenLinesStandForTheDefaultsOfEveryMap) {
  const std::vector<std::string> chosen = {"1: Inlet Flow", "2: PR", "3: Eta", "4: dH/T", "5: N", "6: Exit Flow",
                                           " ",             "7: W/Wref", "8: Rel PR", "9: Eta/Etaref"};
  struct Case {
    bool propeller, advanceRatioLines, relativized;
    const char *flow, *pressureRatio, *efficiency, *speed;
  };
  for (const Case& c : {Case{false, false, false, "Inlet Flow", "PR", "Eta", "N"},
                        Case{false, false, true, "W/Wref", "Rel PR", "Eta/Etaref", "N"},
                        Case{true, true, false, " Advance Ratio", "PR", "Eta", " Advance Ratio"},
                        Case{true, false, false, " Advance Ratio", "PR", "Eta", " Pitch"}}) {
    auto m = NewTestModel();
    m->PropellerMap = c.propeller;
    m->AdvanceRatioLines = c.advanceRatioLines;
    TAxisTexts t;
    t.ChosenLines = chosen;
    // Whatever a window left in the texts before.
    t.FlowAxisText = "Corrected Mass Flow";
    t.PressureRatioAxisText = "Pressure Ratio";
    SetAxisTextsForMap(t, *m, c.relativized);
    EXPECT_EQ(t.FlowAxisText, c.flow);
    EXPECT_EQ(t.PressureRatioAxisText, c.pressureRatio);
    EXPECT_EQ(t.EfficiencyAxisText, c.efficiency);
    EXPECT_EQ(t.SpeedAxisText, c.speed);
    EXPECT_EQ(t.WorkAxisText, "dH/T [J/(kg*K)]");
    EXPECT_EQ(t.ExitFlowAxisText, "Exit Flow");
  }
}
