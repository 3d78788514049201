/*
 * Turns the axis limits into four texts for editing and reads such texts back into a scale. Both
 * directions rely on one order: x minimum, x maximum, y minimum, y maximum. An unreadable text or
 * a refused range gives a message and ModalResultCancel.
 */
#include "drawing/core/ModifyScaleLogic.h"

#include "drawing/core/PlotScale.h"
#include "model/NumberFormat.h"
#include "model/NumberText.h"

namespace cambrel {

namespace {

const char* const InvalidInput = "Invalid Input Format";

// Equal limits are refused except 0 and 0, the pair StandardModifyScale enters for both axes.
bool ValidRange(double min, double max) { return min < max || (min == 0 && max == 0); }

}  // namespace

ScaleTexts ActivateModifyScale(TPlotState& ps) {
  // The delta is added after scaling: exponent 2, lowest 3 and delta 0.5 give 300.5.
  ps.min_x = PowerOfTen(ps.ExponentX) * ps.LowestX + ps.ScaleDeltaX;
  ps.max_x = PowerOfTen(ps.ExponentX) * ps.HighestX + ps.ScaleDeltaX;
  ps.min_y = PowerOfTen(ps.ExponentY) * ps.LowestY + ps.ScaleDeltaY;
  ps.max_y = PowerOfTen(ps.ExponentY) * ps.HighestY + ps.ScaleDeltaY;
  const char sep = ps.DecimalSeparator;
  return {FormatGeneral(ps.min_x, 5, sep), FormatGeneral(ps.max_x, 5, sep), FormatGeneral(ps.min_y, 5, sep),
          FormatGeneral(ps.max_y, 5, sep)};
}

int AcceptModifyScale(const ScaleTexts& texts, TPlotScale& s, Prompter& prompter) {
  double* const targets[4] = {&s.min_x, &s.max_x, &s.min_y, &s.max_y};
  for (int i = 0; i < 4; ++i) {
    double value = 0;
    if (!ParseNumber(texts[i], value)) {
      prompter.Message(InvalidInput);
      return ModalResultCancel;
    }
    *targets[i] = value;
  }
  // A range the wrong way round would be shown turned over or as nothing.
  if (!ValidRange(s.min_x, s.max_x) || !ValidRange(s.min_y, s.max_y)) {
    prompter.Message(InvalidInput);
    return ModalResultCancel;
  }
  return ModalResultOk;
}

int StandardModifyScale(ScaleTexts& texts, TPlotScale& s, Prompter& prompter) {
  texts.fill("0");
  return AcceptModifyScale(texts, s, prompter);
}

// Judges single keys only, so "--" can be typed; ParseNumber decides about the whole text on
// accepting.
bool ModifyScaleKeyAllowed(char32_t key, char decimalSeparator) {
  return key == U'\b' || key == U'-' || (key >= U'0' && key <= U'9') ||
         key == static_cast<char32_t>(static_cast<unsigned char>(decimalSeparator));
}

}  // namespace cambrel
