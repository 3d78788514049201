#include "model/AxisTextMemo.h"

#include <array>

namespace cambrel {

namespace {

const char* const SquaredSign = "\xB2";  // "²" in Windows-1252

void TrimTrailingBlanks(std::string& text) {
  const std::size_t end = text.find_last_not_of(" \r\n");
  // A text of blanks alone gives npos and is erased whole; otherwise the character at end is kept.
  text.erase(end == std::string::npos ? 0 : end + 1);
}

// The text of a memo line from its fourth character on.
std::string TextOf(const std::string& line) {
  // The line must have at least three characters, which NumberOf has checked, or substr would
  // throw. A second blank stays: "1:  Flow" gives " Flow".
  std::string text = line.substr(3);
  TrimTrailingBlanks(text);
  return text;
}

// The memo number of a line beginning "n: ", 0 for any other line.
int NumberOf(const std::string& line) {
  if (line.size() < 3 || line[1] != ':' || line[2] != ' ' || line[0] < '1' || line[0] > '9') return 0;
  return line[0] - '0';
}

}  // namespace

std::vector<std::string> FillAxisTextMemo(const TAxisTexts& t) {
  return {"1: " + t.FlowAxisText,    "2: " + t.PressureRatioAxisText, "3: " + t.EfficiencyAxisText,
          "4: " + t.WorkAxisBaseText, "5: " + t.SpeedAxisText,         "6: " + t.ExitFlowAxisText,
          " ",                        "7: " + t.RelFlowAxisText,       "8: " + t.RelPressureRatioAxisText,
          "9: " + t.RelEfficiencyAxisText};
}

void ParseAxisTextMemo(const std::vector<std::string>& memo, TAxisTexts& t, const MapModel& m) {
  // Indexed by memo number. Entries 0, 1 and 5 are null because number 0 is skipped and 1 and 5
  // have their own branches, so the last branch never dereferences a null.
  const std::array<std::string*, 10> plain = {nullptr,
                                              nullptr,
                                              &t.PressureRatioAxisText,
                                              &t.EfficiencyAxisText,
                                              &t.WorkAxisBaseText,
                                              nullptr,
                                              &t.ExitFlowAxisText,
                                              &t.RelFlowAxisText,
                                              &t.RelPressureRatioAxisText,
                                              &t.RelEfficiencyAxisText};
  for (const std::string& original : memo) {
    const int number = NumberOf(original);
    if (number == 0) continue;
    std::string line = original;
    if (number == 1) {
      if (line == "1:  Advance Ratio") line = "1:  Flow";
      // Comes after the fallback to "Flow", so on a propeller map it replaces whatever the line
      // said.
      if (m.PropellerMap) line = "1:  Advance Ratio";
      t.FlowAxisText = TextOf(line);
    } else if (number == 5) {
      if (line == "5:  Pitch") line = "5:  Speed";
      if (m.PropellerMap) line = m.AdvanceRatioLines ? "5:  Advance Ratio" : "5:  Pitch";
      t.SpeedAxisText = TextOf(line);
      t.SpeedSquaredAxisText = t.SpeedAxisText + SquaredSign;
    } else {
      *plain[number] = TextOf(line);
    }
  }
}

}  // namespace cambrel
