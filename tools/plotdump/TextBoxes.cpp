/*
 * Turns an ink log into lines of text, leaving out texts that are blank or have an empty box, and
 * writes them to the file in one go.
 */
#include "tools/plotdump/TextBoxes.h"

#include <cstdio>
#include <vector>

#include "model/TextFile.h"

namespace plotdump {

bool WriteTextBoxes(const std::string& file, int width, int height, const cambrel::InkLog& log) {
  std::vector<std::string> lines = {"size " + std::to_string(width) + " " + std::to_string(height)};
  for (const cambrel::LoggedText& t : log.Texts) {
    const auto first = t.Text.find_first_not_of(' ');
    if (first == std::string::npos || t.Box.IsEmpty()) continue;
    // Cuts the spaces at both ends: "  50 " has its first character at 2 and its last at 3, so two
    // characters are kept. The box stays as logged.
    const std::string text = t.Text.substr(first, t.Text.find_last_not_of(' ') - first + 1);
    char box[160];
    std::snprintf(box, sizeof box, "%.6g %.6g %.6g %.6g ", t.Box.Left, t.Box.Top, t.Box.Right, t.Box.Bottom);
    lines.push_back(box + text);
  }
  if (cambrel::WriteTextLines(file, lines)) return true;
  std::fprintf(stderr, "plotdump: cannot write %s\n", file.c_str());
  return false;
}

}  // namespace plotdump
