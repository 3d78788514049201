/*
 * Sets the axis titles of a map in layers: the defaults, then the user's chosen lines, then the
 * relative forms. Later layers overwrite earlier ones, so their order decides the result.
 */
#include "model/AxisTexts.h"

#include "model/AxisTextMemo.h"

namespace cambrel {

namespace {
const char* const SquaredSign = "\xB2";  // "²" in Windows-1252
}

void SetDefaultAxisTexts(TAxisTexts& texts, const MapModel& m) {
  texts.FlowAxisText = m.PropellerMap ? "Advance Ratio" : "Corrected Flow";
  texts.PressureRatioAxisText = "Press Ratio";
  texts.EfficiencyAxisText = "Efficiency";
  texts.WorkAxisBaseText = "Spec. Work";
  texts.SpeedAxisText = "Speed";
  texts.ExitFlowAxisText = "Exit Corr Flow";
  texts.RelFlowAxisText = "Rel. Corr. Flow";
  texts.RelPressureRatioAxisText = "(P/P - 1)/(P/P,ref - 1)";
  texts.RelEfficiencyAxisText = "Rel. Efficiency";
  texts.SpeedSquaredAxisText = texts.SpeedAxisText + SquaredSign;
}

void SetAxisTextsForMap(TAxisTexts& texts, const MapModel& m, bool relativized) {
  // Starting from the defaults also undoes the relative forms that an earlier call copied over the
  // absolute texts.
  SetDefaultAxisTexts(texts, m);
  if (!texts.ChosenLines.empty()) ParseAxisTextMemo(texts.ChosenLines, texts, m);
  if (relativized) {
    texts.FlowAxisText = texts.RelFlowAxisText;
    texts.PressureRatioAxisText = texts.RelPressureRatioAxisText;
    texts.EfficiencyAxisText = texts.RelEfficiencyAxisText;
  }
  // Built from the base text, which holds no unit of its own making, so repeated calls do not add
  // the unit twice.
  texts.WorkAxisText = texts.WorkAxisBaseText + (m.UnitsSI ? " [J/(kg*K)]" : " [BTU/(lbm*R)]");
}

}  // namespace cambrel
