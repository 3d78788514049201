#pragma once
// Helpers shared by the file readers (MEA, SMO, CYC, MAP/SYN).

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "model/MapModel.h"

namespace cambrel {

// Thrown inside a reader for a failure that has no message of its own (a line
// that is not there, a division by zero); the reader turns it into its
// general "Error while reading" failure with code 99.
struct ReadFailure {};

// Reads the lines of a data file into ErrorFileLines, where the readers scan
// them and the text editor finds them, with every tab a blank (tabs count as
// blanks in every data file). Sets LastFileName. False, with ErrorFileLines
// empty (the editor never shows an earlier file's lines), when the file
// cannot be read.
bool ReadFileLines(const std::string& FileName, MapModel& m);

// Key words of the files are ASCII; other bytes stay as they are.
inline std::string UpperAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

inline void TrimTrailingBlanks(std::string& text) {
  std::size_t end = text.find_last_not_of(' ');
  text.erase(end == std::string::npos ? 0 : end + 1);
}

inline void TrimTrailingBlanks(std::string_view& text) {
  std::size_t end = text.find_last_not_of(' ');
  text = text.substr(0, end == std::string_view::npos ? 0 : end + 1);
}

// A title follows its type code and exactly one blank, so that writing
// "code title" and reading it back gives the same title.
inline std::string TitleAfterCode(std::string_view rest) {
  if (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  return std::string(rest);
}

}  // namespace cambrel
