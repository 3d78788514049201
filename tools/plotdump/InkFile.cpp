/*
 * Turns the log of one drawing into lines of text and writes them to a file. InkFileLines builds
 * the whole list in memory, and WriteInk hands it on and reports a failure on stderr.
 */
#include "tools/plotdump/InkFile.h"

#include <cstdio>
#include <vector>

#include "model/TextFile.h"

namespace plotdump {

namespace {

// Six significant digits each: 1234.5678 becomes 1234.57. Four such numbers with their blanks stay
// far below 160 characters.
std::string Box(double x0, double y0, double x1, double y1) {
  char text[160];
  std::snprintf(text, sizeof text, "%.6g %.6g %.6g %.6g", x0, y0, x1, y1);
  return text;
}

}  // namespace

std::vector<std::string> InkFileLines(int width, int height, const cambrel::InkLog& log) {
  std::vector<std::string> lines = {"size " + std::to_string(width) + " " + std::to_string(height)};
  for (const cambrel::LoggedText& t : log.Texts) {
    const auto first = t.Text.find_first_not_of(' ');
    // Texts that are empty or all blanks, and those with an empty box, get no line.
    if (first == std::string::npos || t.Box.IsEmpty()) continue;
    // Trims both ends: in "  N=1 " the first character is at 2 and the last at 4, so 3 characters
    // are kept.
    const std::string text = t.Text.substr(first, t.Text.find_last_not_of(' ') - first + 1);
    lines.push_back(std::string("text ") + cambrel::InkName(t.Kind) + " " +
                    Box(t.Box.Left, t.Box.Top, t.Box.Right, t.Box.Bottom) + " " + text);
  }
  for (const cambrel::LoggedLine& l : log.Lines)
    lines.push_back(std::string("line ") + cambrel::InkName(l.Kind) + " " + Box(l.X0, l.Y0, l.X1, l.Y1));
  for (const cambrel::TextBox& s : log.Symbols) lines.push_back("symbol " + Box(s.Left, s.Top, s.Right, s.Bottom));
  for (const cambrel::LeftOutLabel& l : log.LeftOut) {
    const auto first = l.Text.find_first_not_of(' ');
    // An all-blank label is kept as it is, so unlike a text it still gets its line.
    const std::string text = first == std::string::npos ? l.Text : l.Text.substr(first, l.Text.find_last_not_of(' ') - first + 1);
    lines.push_back("left-out \"" + text + "\" " + l.Reason);
  }
  return lines;
}

bool WriteInk(const std::string& file, int width, int height, const cambrel::InkLog& log) {
  if (cambrel::WriteTextLines(file, InkFileLines(width, height, log))) return true;
  std::fprintf(stderr, "plotdump: cannot write %s\n", file.c_str());
  return false;
}

}  // namespace plotdump
