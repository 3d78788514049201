#pragma once
// The axis texts as numbered lines: the memo of the axis-text dialog and,
// line for line, the axis-text file (XYA, Windows-1252, CR LF).

#include <string>
#include <vector>

#include "model/AxisTexts.h"
#include "model/MapModel.h"

namespace cambrel {

// Ten lines: "1: " and text 1 up to "6: " and text 6, a line of one blank,
// then "7: " to "9: ".
std::vector<std::string> FillAxisTextMemo(const TAxisTexts& texts);

// Takes the text after "n: " of every line that begins "1: " to "9: " (the
// last line of a number wins; other lines are ignored), trimmed of trailing
// blanks and line breaks. A propeller map always gets " Advance Ratio" as its
// flow text and " Advance Ratio" or " Pitch" as its speed text. The speed
// text also sets SpeedSquaredAxisText; WorkAxisText follows at the next
// SetAxisTextsForMap.
void ParseAxisTextMemo(const std::vector<std::string>& memo, TAxisTexts& texts, const MapModel& m);

}  // namespace cambrel
