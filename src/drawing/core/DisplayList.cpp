/*
 * Writes plot commands as text lines and reads them back. Each recorder appends one line to
 * PlotCommandList, a key and a colon followed by its values, so the list keeps the order of the
 * calls. The parser skips three characters, which fits keys of two letters, and fills coordinate
 * pairs counted from 1.
 */
#include "drawing/core/DisplayList.h"

#include <charconv>

namespace cambrel {

namespace {

void AppendInteger(std::string& s, long long v) {
  // Room for any 64-bit number with its sign, so the conversion cannot fail.
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  s.append(buf, res.ptr);
}

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

bool ParseWhole(std::string_view field, std::int32_t& value) {
  field = TrimBlanks(field);
  // from_chars takes no leading plus.
  if (!field.empty() && field.front() == '+') field.remove_prefix(1);
  if (field.empty()) return false;
  auto res = std::from_chars(field.data(), field.data() + field.size(), value);
  // The whole field must be used up: "12" passes, "1.5" and numbers beyond 32 bits fail.
  return res.ec == std::errc() && res.ptr == field.data() + field.size();
}

}  // namespace

void RecordCommand(TPlotState& ps, std::string_view key, std::initializer_list<long long> values,
                   bool trailingSeparators) {
  std::string line;
  line.reserve(key.size() + 1 + values.size() * 7);
  line.append(key);
  line.push_back(':');
  bool first = true;
  for (long long v : values) {
    // Values 3 and 4 give "3;4", or "3;4;" with trailingSeparators.
    if (!first && !trailingSeparators) line.push_back(';');
    AppendInteger(line, v);
    if (trailingSeparators) line.push_back(';');
    first = false;
  }
  ps.PlotCommandList.push_back(std::move(line));
}

void RecordWord(TPlotState& ps, std::string_view key, std::string_view word) {
  std::string line;
  line.reserve(key.size() + 1 + word.size());
  line.append(key);
  line.push_back(':');
  line.append(word);
  ps.PlotCommandList.push_back(std::move(line));
}

void RecordText(TPlotState& ps, long long x, long long y, long long degrees, std::string_view text) {
  std::string line = "TX:";
  AppendInteger(line, x);
  line.push_back(';');
  AppendInteger(line, y);
  line.push_back(';');
  AppendInteger(line, degrees);
  line.push_back(';');
  // The text goes last and unescaped, so it may hold semicolons itself.
  line.append(text);
  ps.PlotCommandList.push_back(std::move(line));
}

// "TX:10;20;90;a;b" gives X[1] = 10, Y[1] = 20, X[2] = 90, a count of 2 and leaves "a;b" in line.
// On false, the pairs read so far stay in coords.
bool ParsePlotCommand(std::string& line, PlotCoords& coords, std::uint8_t& count) {
  coords.X.fill(PlotCoords::Unused);
  coords.Y.fill(PlotCoords::Unused);
  count = 0;
  if (line.size() <= 3) return true;
  const bool isText = line.compare(0, 2, "TX") == 0;
  // A view into line, which must therefore stay unchanged until the fields are read.
  std::string_view rest(line);
  rest.remove_prefix(3);

  int fields = 0;
  while (!rest.empty()) {
    if (isText && fields == 3) {
      // The text is everything after the angle.
      line = std::string(rest);
      return true;
    }
    const std::size_t end = rest.find(';');
    const std::string_view field = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    std::int32_t value = 0;
    if (!ParseWhole(field, value)) return false;
    if (fields % 2 == 0) {
      // An eleventh pair is refused.
      if (count == 10) return false;
      ++count;
      coords.X[count] = value;
    } else {
      coords.Y[count] = value;
    }
    ++fields;
  }
  if (isText) line.clear();  // a text line without text
  return true;
}

}  // namespace cambrel
