#include "model/NumberText.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace cambrel {

namespace {

std::string_view TrimBlanks(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  return t;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool ParseNumber(std::string_view text, double& value) {
  text = TrimBlanks(text);
  if (text.empty()) return false;
  // Grammar: [sign] digits [sep digits] | [sign] sep digits, then [e [sign] digits].
  // The number goes to from_chars with its separator a point and no '+'; a
  // token of a map file fits the buffer on the stack.
  char local[64];
  std::string large;
  char* buf = local;
  if (text.size() >= sizeof local) {
    large.resize(text.size());
    buf = large.data();
  }
  std::size_t n = 0;
  std::size_t i = 0;
  if (text[i] == '+' || text[i] == '-') {
    if (text[i] == '-') buf[n++] = '-';
    ++i;
  }
  std::size_t mantissaDigits = 0;
  while (i < text.size() && IsDigit(text[i])) buf[n++] = text[i++], ++mantissaDigits;
  if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
    buf[n++] = '.';
    ++i;
    while (i < text.size() && IsDigit(text[i])) buf[n++] = text[i++], ++mantissaDigits;
  }
  if (mantissaDigits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    buf[n++] = 'e';
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) buf[n++] = text[i++];
    std::size_t expDigits = 0;
    while (i < text.size() && IsDigit(text[i])) buf[n++] = text[i++], ++expDigits;
    if (expDigits == 0) return false;
  }
  if (i != text.size()) return false;
  double v = 0;
  auto [ptr, ec] = std::from_chars(buf, buf + n, v);
  if (ec != std::errc() || ptr != buf + n || !std::isfinite(v)) return false;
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
