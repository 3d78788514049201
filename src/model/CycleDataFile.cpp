/*
 * Turns cycle-point files into map data and back. ReadCycleData loads the lines into the map, lets
 * ParseCycleLines fill a separate copy of the cycle data, and takes the copy over when the result
 * is 0. A format fault shows its own message and returns its line number, whereas a file that
 * breaks off or holds too many points throws ReadFailure, which becomes one general message and
 * code. WriteCycleData appends lines in the column order the parser expects.
 */
#include "model/CycleDataFile.h"

#include <algorithm>

#include "model/NumberFormat.h"
#include "model/NumberText.h"
#include "model/ReaderText.h"
#include "model/TextFile.h"
#include "model/TextUtils.h"

namespace cambrel {

namespace {

std::int32_t Fail(Prompter& prompts, const std::string& message, std::int32_t code) {
  prompts.Message(message);
  return code;
}

std::int32_t ParseCycleLines(const TextLines& lines, TCycleData& c, char separator, Prompter& prompts) {
  const int last = static_cast<int>(lines.size()) - 1;
  int index = -1;
  std::string_view line;
  if (!NextNonBlankLine(lines, index, line)) throw ReadFailure{};
  // A first line with nothing after it counts as empty, whereas a file without a non-blank line
  // ends in ReadFailure.
  if (index == last) return Fail(prompts, "File is empty", ReadEmptyFile);

  int pos = 1;
  std::string token;
  long long value = 0;
  NextToken(line, pos, token, separator);
  if (!ParseInteger(token, value))
    return Fail(prompts, token + " is not a valid Map Type Indicator for cycle data\rCheck the first line of your file.",
                index + 1);
  if (value != 20)
    return Fail(prompts, "The Map Type indicator is " + std::to_string(value) + "\rFor cycle data it must be 20",
                index + 1);
  c.CycleTitle = TitleAfterCode(line.substr(std::min<std::size_t>(pos - 1, line.size())));

  if (!NextNonBlankLine(lines, index, line)) throw ReadFailure{};
  pos = 1;
  NextToken(line, pos, token, separator);
  // The count is stored in one byte, hence the limit of 255.
  if (!ParseInteger(token, value) || value < 0 || value > 255)
    return Fail(prompts, "Number of cycle points format error", index + 1);
  const long long count = value;
  c.CyclePointCount = static_cast<std::uint8_t>(count);

  static const char* const messages[] = {"Pressure Ratio format error for Point number ",
                                         "Mass flow format error for Point number ",
                                         "Efficiency format error for Point number ",
                                         "Speed value format error for Point number "};
  // Reading ends at the stated count or at the file's last line. A count of 5 with a third point
  // on the last line gives 3 points; a count of 0 is never met, so points are read up to the last
  // line.
  for (int k = 1;; ++k) {
    if (!NextNonBlankLine(lines, index, line)) throw ReadFailure{};
    if (k > MaxLines) throw ReadFailure{};  // the model holds 60 cycle points
    pos = 1;
    Parameter_Values* columns[] = {&c.CyclePressureRatio, &c.CycleMassFlow, &c.CycleEfficiency, &c.CycleSpeed};
    for (int col = 0; col < 4; ++col) {
      double number = 0;
      if (!NextToken(line, pos, token, separator) || !ParseSingle(token, number))
        return Fail(prompts, messages[col] + std::to_string(k), index + 1);
      (*columns[col])[k] = static_cast<float>(number);
    }
    // What follows the fourth number is the name, inner blanks included; a point without one is
    // named by its number.
    const int length = static_cast<int>(line.size());
    while (pos <= length && line[pos - 1] == ' ') ++pos;
    c.CyclePointNames[k] = pos > length ? std::to_string(k) : std::string(line.substr(pos - 1));
    if (index == last || k == count) {
      c.CyclePointCount = static_cast<std::uint8_t>(k);
      return 0;
    }
  }
}

}  // namespace

std::int32_t ReadCycleData(const std::string& FileName, MapModel& m, Prompter& prompts) {
  std::int32_t code = 0;
  try {
    if (!ReadFileLines(FileName, m)) throw ReadFailure{};
    // The copy starts from the present points, so entries beyond those read keep their values, and
    // a fault halfway leaves the map's points untouched.
    TCycleData temp = m;
    code = ParseCycleLines(m.ErrorFileLines, temp, m.DecimalSeparator, prompts);
    if (code == 0) static_cast<TCycleData&>(m) = temp;
  } catch (const ReadFailure&) {
    prompts.Message("Error while reading " + FileName);
    code = ReadUnexpectedFailure;
  }
  m.LastErrorCode = code;
  return code;
}

WriteFault WriteCycleData(const MapModel& m, std::vector<std::string>& Lines) {
  Lines.push_back("20 " + m.CycleTitle);
  Lines.push_back(std::to_string(m.CyclePointCount));
  const int count = std::min<int>(m.CyclePointCount, MaxLines);
  auto field = [&](float value) {
    std::string text = FormatGeneral(value, 5, m.DecimalSeparator);
    PadLeft(12, text);
    return text;
  };
  WriteFault fault;
  for (int k = 1; k <= count; ++k) {
    // A faulty row is still appended, so the caller must look at the returned fault before saving.
    for (float value : {m.CyclePressureRatio[k], m.CycleMassFlow[k], m.CycleEfficiency[k], m.CycleSpeed[k]})
      if (!IsWritableValue(value)) NoteFault(fault, UnwritableFault(value, "", k, 0, "cycle point"));
    Lines.push_back(field(m.CyclePressureRatio[k]) + " " + field(m.CycleMassFlow[k]) + " " + field(m.CycleEfficiency[k]) +
                    " " + field(m.CycleSpeed[k]) + "  " + m.CyclePointNames[k]);
  }
  return fault;
}

}  // namespace cambrel
