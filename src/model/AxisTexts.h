#pragma once
// The axis titles that every picture takes its labels from, so that the user
// can rename a quantity once for all pictures. Plain data and the rules that
// switch them between absolute and relative form; the dialog that edits them
// and the axis-text file live with the drawing layer.
//
// Texts are Windows-1252 bytes.

#include <string>
#include <vector>

#include "model/MapModel.h"

namespace cambrel {

struct TAxisTexts {
  // The nine texts the user edits, numbered 1 to 9 in the dialog and the file.
  std::string FlowAxisText;              // 1
  std::string PressureRatioAxisText;     // 2
  std::string EfficiencyAxisText;        // 3
  std::string WorkAxisBaseText;          // 4
  std::string SpeedAxisText;             // 5
  std::string ExitFlowAxisText;          // 6
  std::string RelFlowAxisText;           // 7
  std::string RelPressureRatioAxisText;  // 8
  std::string RelEfficiencyAxisText;     // 9
  // Derived: the speed text with "²", and the work text with its unit.
  std::string SpeedSquaredAxisText;
  std::string WorkAxisText;
  // The axis-text file last read or written.
  std::string AxisTextFileName;
  // The dialog's lines as the user last confirmed them, which stand for the
  // defaults wherever the texts are set for a map; none: the defaults.
  std::vector<std::string> ChosenLines;
};

// The nine texts and SpeedSquaredAxisText to their defaults; WorkAxisText
// stays as it is.
void SetDefaultAxisTexts(TAxisTexts& texts, const MapModel& m);

// The texts of this map: the defaults with the user's chosen lines over them
// (read as for this map's kind), with flow, pressure ratio and efficiency in
// their relative forms when relativized, and WorkAxisText rebuilt with the
// unit of the model's unit system. A window sets them so before it draws:
// what other windows set for their own pictures does not reach its titles.
void SetAxisTextsForMap(TAxisTexts& texts, const MapModel& m, bool relativized);

}  // namespace cambrel
