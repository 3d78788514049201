#include "model/NumberText.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace cambrel {

namespace {

std::string_view TrimBlanks(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  return t;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

namespace {

// Grammar: [sign] digits [sep digits] | [sign] sep digits, then [e [sign] digits],
// the separator a point or a comma. asIs tells whether from_chars reads the
// text as it stands: no leading '+', no comma.
bool MatchesNumberGrammar(std::string_view text, bool& asIs) {
  asIs = true;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) asIs = text[i++] == '-';
  std::size_t mantissaDigits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++mantissaDigits;
  if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
    // The separator is passed whatever asIs was before.
    if (text[i++] != '.') asIs = false;
    while (i < text.size() && IsDigit(text[i])) ++i, ++mantissaDigits;
  }
  if (mantissaDigits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t expDigits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  return i == text.size();
}

}  // namespace

bool ParseNumber(std::string_view text, double& value) {
  text = TrimBlanks(text);
  // The usual token is read by from_chars alone: what it takes whole as a
  // finite number is a number of the grammar (it reads no '+', no comma and
  // no hexadecimal form; "inf" and "nan" are not finite). Anything else goes
  // the long way, where the grammar decides.
  {
    double v = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec == std::errc() && ptr == text.data() + text.size() && std::isfinite(v)) {
      value = v;
      return true;
    }
  }
  bool asIs = true;
  if (text.empty() || !MatchesNumberGrammar(text, asIs)) return false;
  // from_chars reads the usual token as it stands; one with a leading '+' or a
  // decimal comma goes to it through a copy, a map file's on the stack.
  std::string_view number = text;
  char local[64];
  std::string large;
  if (!asIs) {
    char* buf = local;
    if (text.size() >= sizeof local) {
      large.resize(text.size());
      buf = large.data();
    }
    std::size_t n = 0;
    for (std::size_t i = text.front() == '+' ? 1 : 0; i < text.size(); ++i) buf[n++] = text[i] == ',' ? '.' : text[i];
    number = std::string_view(buf, n);
  }
  double v = 0;
  auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), v);
  if (ec != std::errc() || ptr != number.data() + number.size() || !std::isfinite(v)) return false;
  value = v;
  return true;
}

bool ParseSingle(std::string_view text, double& value) {
  double v = 0;
  if (!ParseNumber(text, v) || !std::isfinite(static_cast<float>(v))) return false;
  value = v;
  return true;
}

bool ParseInteger(std::string_view text, long long& value) {
  text = TrimBlanks(text);
  if (text.empty()) return false;
  std::size_t start = 0;
  if (text[0] == '+') start = 1;
  if (start == 1 && text.size() > 1 && text[1] == '-') return false;
  if (start == text.size()) return false;
  long long v = 0;
  auto [ptr, ec] = std::from_chars(text.data() + start, text.data() + text.size(), v);
  if (ec != std::errc() || ptr != text.data() + text.size()) return false;
  value = v;
  return true;
}

}  // namespace cambrel
