/*
 * Checks both directions between a map's axis texts and the numbered lines of a memo:
 * FillAxisTextMemo turns a TAxisTexts into ten strings, and ParseAxisTextMemo writes such lines
 * back into one. The parser also takes the model, because its propeller flags can override what
 * the flow and speed lines say.
 */
#include "model/AxisTextMemo.h"

#include <gtest/gtest.h>

using namespace cambrel;

namespace {
using Texts = std::vector<std::string>;
}  // namespace

TEST(AxisTextMemo, TheTenLinesOfTheDefaults) {
  auto m = NewMapModel();
  TAxisTexts t;
  SetDefaultAxisTexts(t, *m);
  EXPECT_EQ(FillAxisTextMemo(t), (Texts{"1: Corrected Flow", "2: Press Ratio", "3: Efficiency", "4: Spec. Work",
                                        "5: Speed", "6: Exit Corr Flow", " ", "7: Rel. Corr. Flow",
                                        "8: (P/P - 1)/(P/P,ref - 1)", "9: Rel. Efficiency"}));
}

TEST(AxisTextMemo, ParsingTakesNumberedLinesOnlyAndTheLastOfANumberWins) {
  auto m = NewMapModel();
  TAxisTexts t;
  SetDefaultAxisTexts(t, *m);
  t.WorkAxisText = "Spec. Work [J/(kg*K)]";
  ParseAxisTextMemo({"2: Pressure Ratio", "", "some note", "3:Efficiency", "4: Work  \r\n", "6:  Exit Flow",
                     "2: PR", "9: Rel. \xB5"},
                    t, *m);
  EXPECT_EQ(t.PressureRatioAxisText, "PR");
  EXPECT_EQ(t.EfficiencyAxisText, "Efficiency");  // "3:" without its blank does not count
  // The blanks and line break after "4: Work" are cut off, and the text lands in the base text,
  // which carries no unit.
  EXPECT_EQ(t.WorkAxisBaseText, "Work");
  EXPECT_EQ(t.ExitFlowAxisText, " Exit Flow");  // a further leading blank stays
  EXPECT_EQ(t.RelEfficiencyAxisText, "Rel. \xB5");
  // No line 5: the speed texts stay; the work text waits for the next
  // SetAxisTextsForMap.
  EXPECT_EQ(t.SpeedAxisText, "Speed");
  EXPECT_EQ(t.SpeedSquaredAxisText, "Speed\xB2");
  EXPECT_EQ(t.WorkAxisText, "Spec. Work [J/(kg*K)]");
}

TEST(AxisTextMemo, FlowAndSpeedLinesOfCompressorAndPropellerMaps) {
  struct Case {
    bool propeller, advanceRatioLines;
    const char* line1;
    const char* line5;
    const char* flow;
    const char* speed;
  };
  for (const Case& c : {Case{false, false, "1: Mass Flow", "5: N", "Mass Flow", "N"},
                        Case{false, false, "1:  Advance Ratio", "5:  Pitch", " Flow", " Speed"},
                        Case{true, false, "1: Mass Flow", "5: N", " Advance Ratio", " Pitch"},
                        Case{true, true, "1: Mass Flow", "5: N", " Advance Ratio", " Advance Ratio"}}) {
    auto m = NewMapModel();
    m->PropellerMap = c.propeller;
    m->AdvanceRatioLines = c.advanceRatioLines;
    TAxisTexts t;
    ParseAxisTextMemo({c.line1, c.line5}, t, *m);
    EXPECT_EQ(t.FlowAxisText, c.flow) << c.line1;
    EXPECT_EQ(t.SpeedAxisText, c.speed) << c.line5;
    EXPECT_EQ(t.SpeedSquaredAxisText, std::string(c.speed) + "\xB2");
  }
}
