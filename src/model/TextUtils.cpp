/*
 * Text helpers for reading lines of blank-separated tokens and key word values, for shortening
 * captions and for filtering typed keys, with the rounding of speed values and the build date
 * beside them. The token readers take a 1-based position and move it past what they read, so
 * repeated calls walk along a line; the line readers do the same with a 0-based index. Only the
 * blank separates tokens here, so a tab counts as part of a token.
 */
#include "model/TextUtils.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>

#include "model/NumberText.h"
#include "model/Prompts.h"
#include "model/Rounding.h"

namespace cambrel {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsPointOrComma(char c) { return c == '.' || c == ','; }
bool IsPathSeparator(char c) { return c == '\\' || c == '/'; }

// Key words are ASCII; letters beyond it are left as they are.
std::string UpperAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

}  // namespace

// True for an empty line as well; a tab makes a line non-blank.
bool IsBlankLine(std::string_view line) {
  return std::all_of(line.begin(), line.end(), [](char c) { return c == ' '; });
}

// On return pos is just behind the token. In "12 abc" a call at 1 gives "12" and sets pos to 3,
// the next gives "abc" and sets it to 7, and a third returns false.
bool NextTokenView(std::string_view line, int& pos, std::string_view& token) {
  token = {};
  // Positions are ints; a line they cannot address is a format error too.
  if (line.size() >= static_cast<std::size_t>(INT_MAX)) return false;
  const int length = static_cast<int>(line.size());
  if (pos < 1 || pos > length) return false;

  auto at = [&](int p) { return line[static_cast<std::size_t>(p - 1)]; };
  if (pos < length) {
    int p = pos;
    while (p < length && at(p) == ' ') ++p;
    const int first = p;
    ++p;
    // Skipping stops at the last character, so a rest of blanks ends here with an empty token, pos
    // behind the line and the result true.
    if (at(first) != ' ') {
      while (p <= length && at(p) != ' ') ++p;
      token = line.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(p - first));
    }
    pos = p;
  } else {
    // At the last character that character is the token, even a blank, and pos does not move.
    token = line.substr(static_cast<std::size_t>(pos - 1), 1);
  }
  return true;
}

// Finds and parses a number in one pass. On false, pos, token and value are untouched, so a caller
// can still read the token with NextTokenView.
bool NextUsualSingleToken(std::string_view line, int& pos, std::string_view& token, double& value) {
  // As NextTokenView with pos before the last character: blanks up to the
  // last character are skipped, the token runs to the next blank.
  if (line.size() >= static_cast<std::size_t>(INT_MAX) || pos < 1 || static_cast<std::size_t>(pos) >= line.size())
    return false;
  const char* const begin = line.data();
  const char* const last = begin + line.size() - 1;
  const char* first = begin + (pos - 1);
  while (first < last && *first == ' ') ++first;
  double v = 0;
  const auto [end, ec] = std::from_chars(first, last + 1, v);
  // The number must reach a blank or the line's end, which turns away "1,5", and must fit a float,
  // which turns away 1e39.
  if (ec != std::errc() || end == first || (end <= last && *end != ' ') || !std::isfinite(static_cast<float>(v)))
    return false;
  token = std::string_view(first, static_cast<std::size_t>(end - first));
  // The same position NextTokenView would leave: behind "12" at the start of a line, 2 + 1 = 3.
  pos = static_cast<int>(end - begin) + 1;
  value = v;
  return true;
}

// Changes points or commas throughout the token, not just between digits. When nothing is found
// the token is emptied.
bool NextToken(std::string_view line, int& pos, std::string& token, char decimalSeparator) {
  std::string_view view;
  const bool found = NextTokenView(line, pos, view);
  token.assign(view);
  if (decimalSeparator == ',')
    std::replace(token.begin(), token.end(), '.', ',');
  else if (decimalSeparator == '.')
    std::replace(token.begin(), token.end(), ',', '.');
  return found;
}

// Finds the key's first occurrence, in either case and even inside a longer word, and parses up to
// the next blank. For key "step" in "Step=2.5 mm" the value runs from index 5 to 8. A result of 0
// can also mean that the key is absent or its value unreadable.
double ReadKeywordValue(std::string_view key, std::string_view line, char decimalSeparator) {
  std::string text(line);
  NormalizeDecimalSeparator(text, decimalSeparator);
  text = UpperAscii(text);
  const std::size_t found = text.find(UpperAscii(key));
  if (found == std::string::npos) return 0;
  // One character after the key, the "=", is skipped unchecked.
  const std::size_t start = found + key.size() + 1;
  if (start >= text.size()) return 0;
  const std::size_t end = text.find(' ', start);
  double value = 0;
  if (!ParseNumber(std::string_view(text).substr(start, end == std::string::npos ? end : end - start), value))
    return 0;
  return value;
}

// Changes a point or comma only at the start of the text or between two digits, so with ',' the
// text "1.5, 2" becomes "1,5, 2" and its list comma stays.
void NormalizeDecimalSeparator(std::string& text, char decimalSeparator) {
  const std::size_t n = text.size();
  if (n < 2) return;
  if (IsPointOrComma(text[0])) text[0] = decimalSeparator;
  // The loop below needs a neighbour on both sides, so a text such as "5." is handled here.
  if (n == 2) {
    if (IsDigit(text[0]) && IsPointOrComma(text[1])) text[1] = decimalSeparator;
    return;
  }
  for (std::size_t i = 1; i + 1 < n; ++i)
    if (IsPointOrComma(text[i]) && IsDigit(text[i - 1]) && IsDigit(text[i + 1])) text[i] = decimalSeparator;
}

namespace {

// Index names the line read last, -1 before the first. From index 0 in "a", "", "b" it moves to 2.
// The last line is returned even when it is blank.
template <class Lines>
bool NextNonBlank(const Lines& lines, int& index, std::string_view& line) {
  // Signed, so that an empty list gives -1 and the test below returns false; an unsigned size
  // would wrap around.
  const long long last = static_cast<long long>(lines.size()) - 1;
  if (index < -1 || index >= last) return false;
  int i = index;
  do {
    ++i;
  } while (i < last && IsBlankLine(lines[static_cast<std::size_t>(i)]));
  index = i;
  line = lines[static_cast<std::size_t>(i)];
  return true;
}

}  // namespace

bool NextNonBlankLine(const std::vector<std::string>& lines, int& index, std::string_view& line) {
  return NextNonBlank(lines, index, line);
}

bool NextNonBlankLine(const TextLines& lines, int& index, std::string_view& line) {
  return NextNonBlank(lines, index, line);
}

// On failure line keeps its old text.
bool NextNonBlankLine(const std::vector<std::string>& lines, int& index, std::string& line) {
  std::string_view view;
  if (!NextNonBlank(lines, index, view)) return false;
  line.assign(view);
  return true;
}

void PadLeft(int width, std::string& text) {
  // The size test also keeps the unsigned subtraction from wrapping; longer text is left whole.
  if (width > 0 && text.size() < static_cast<std::size_t>(width)) text.insert(0, width - text.size(), ' ');
}

// Drops leading directories until the caption fits. With suffix "x" and room for 20,
// "C:\one\two\three\f.txt" becomes "C:\...\three\f.txt x", since dropping "one" alone still leaves
// 24 characters. maxLength is a goal, not a guarantee: the shortest form is returned even if it is
// too long.
std::string ShortenFileNameForCaption(std::string_view path, std::string_view suffix, int maxLength) {
  if (path.size() < 3) return {};
  std::string full = std::string(path) + " " + std::string(suffix);
  auto fits = [&](const std::string& s) { return static_cast<long long>(s.size()) <= maxLength; };
  if (fits(full)) return full;

  const std::size_t lastSeparator = path.find_last_of("\\/");
  if (lastSeparator == std::string_view::npos) return full;  // nothing to drop
  const char separator = path[lastSeparator];
  const std::string_view name = path.substr(lastSeparator + 1);
  std::string_view dir = path.substr(0, lastSeparator);

  // A drive ("C:") is kept and marked as shortened; a ':' further on is part of
  // a directory name.
  std::string drive;
  const std::size_t colon = path.find(':');
  if (colon != std::string_view::npos && colon < path.find_first_of("\\/")) {
    drive = std::string(path.substr(0, colon + 1)) + separator + "...";
    // Stays within dir, because the colon was found to lie before the first separator.
    dir.remove_prefix(colon + 1);
  }

  std::vector<std::string_view> dirs;
  for (std::size_t i = 0; i < dir.size();) {
    std::size_t j = i;
    while (j < dir.size() && !IsPathSeparator(dir[j])) ++j;
    // Doubled separators leave empty parts, which are passed over.
    if (j > i) dirs.push_back(dir.substr(i, j - i));
    i = j + 1;
  }

  auto compose = [&](std::size_t first) {
    std::string r = drive;
    for (std::size_t k = first; k < dirs.size(); ++k) (r += separator) += dirs[k];
    ((r += separator) += name) += ' ';
    return r += suffix;
  };
  // Each try drops one more leading directory; the last directory stays. The
  // marker alone would only lengthen the caption, so it never stands alone.
  std::string result = full;
  // With fewer than two directories the loop does not run and the full text stands.
  for (std::size_t first = 1; first < dirs.size(); ++first) {
    result = compose(first);
    if (fits(result)) break;
  }
  return result;
}

void FilterNumericKey(char32_t& key, char decimalSeparator, Prompter& prompter) {
  // Without the unsigned step a negative char would widen to a huge code and match no key.
  const char32_t separator = static_cast<unsigned char>(decimalSeparator);
  const bool allowed = key <= 255 && (key == 8 || key == 9 || key == ',' || key == '-' || key == '.' ||
                                      (key >= '0' && key <= '9') || key == separator);
  // A refused key is handed back as 0, so the caller must use the changed value; a key that came
  // in as 0 beeps too.
  if (!allowed) key = 0;
  if (key == 0) prompter.Beep();
}

void FilterNumberTextKey(char32_t& key, char decimalSeparator, Prompter& prompter) {
  // Lets an exponent such as 1e5 be typed.
  if (key == U'e' || key == U'E') return;
  FilterNumericKey(key, decimalSeparator, prompter);
}

double SmallestSpeedValue(const Parameter_Values& speeds, int n) {
  return 0.001 * speeds[static_cast<std::size_t>(std::clamp(n, 0, MaxLines))];
}

// Raises entries 1 to n to at least a thousandth of entry n, then rounds to four decimals if entry
// n lies between 0.1 and 9.9999. With 5 at n the floor is 0.005, so 0.001 becomes 0.005; with 500
// it is 0.5 and nothing is rounded.
void RoundSpeedValues(Parameter_Values& speeds, int n) {
  n = std::clamp(n, 0, MaxLines);
  if (n == 0) return;
  const double top = speeds[static_cast<std::size_t>(n)];
  const bool relativeSpeeds = top > 0.1 && top < 9.9999;
  const double smallest = SmallestSpeedValue(speeds, n);
  for (std::size_t i = 1; i <= static_cast<std::size_t>(n); ++i) {
    if (speeds[i] < smallest) speeds[i] = static_cast<float>(smallest);
    if (relativeSpeeds) speeds[i] = static_cast<float>(Round(speeds[i] * 10000.0) / 10000.0);
  }
}

void GetProgramVersion(std::string& version, std::string& compileDate) {
  version = CAMBREL_VERSION_TEXT;
  // __DATE__ is "Mmm dd yyyy", the day padded with a blank.
  constexpr std::string_view date = __DATE__;
  constexpr std::string_view months = "JanFebMarAprMayJunJulAugSepOctNovDec";
  // Each name takes three letters: "Mar" is found at 6, and 6 / 3 + 1 = 3.
  const int month = static_cast<int>(months.find(date.substr(0, 3)) / 3) + 1;
  // "Mar  5" has a blank for the tens, giving 0 * 10 + 5.
  const int day = (date[4] == ' ' ? 0 : date[4] - '0') * 10 + (date[5] - '0');
  char text[16];
  std::snprintf(text, sizeof text, "%.4s-%02d-%02d", date.data() + 7, month, day);
  compileDate = text;
}

}  // namespace cambrel
