#pragma once
// Helpers shared by the file readers (MEA, SMO, CYC, MAP/SYN).

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace cambrel {

// Thrown inside a reader for a failure that has no message of its own (a line
// that is not there, a division by zero); the reader turns it into its
// general "Error while reading" failure with code 99.
struct ReadFailure {};

// Tabs count as blanks in every data file.
inline void ReplaceTabsByBlanks(std::vector<std::string>& lines) {
  // Most lines hold no tab; a search finds that faster than a replacing pass.
  for (auto& line : lines)
    for (std::size_t i = line.find('\t'); i != std::string::npos; i = line.find('\t', i + 1)) line[i] = ' ';
}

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
