/*
 * Holds text as one buffer plus a list of spans that mark the lines in it. Splitting a text leaves
 * its line breaks in the buffer between the spans; building from separate lines puts them end to
 * end with no breaks. Spans are offsets, not pointers, so they stay right when the buffer is
 * copied or reallocated. Comparison goes line by line and so ignores which breaks the buffers
 * hold.
 */
#include "model/TextLines.h"

#include <algorithm>
#include <cstring>

namespace cambrel {

TextLines::TextLines(std::string text) : text_(std::move(text)) {
  const std::string_view all(text_);
  // The next line feed is kept between lines, so a file of lone carriage
  // returns is still scanned once.
  std::size_t feed = all.find('\n');
  std::size_t start = 0;
  while (start < all.size()) {
    if (feed != std::string_view::npos && feed < start) feed = all.find('\n', start);
    const std::size_t lineEnd = feed == std::string_view::npos ? all.size() : feed;
    // The search stops at the next line feed; otherwise a file without carriage returns would be
    // scanned to its end for every line.
    std::size_t end = all.substr(0, lineEnd).find('\r', start);
    if (end == std::string_view::npos) end = lineEnd;
    spans_.push_back({start, end - start});
    if (end == all.size()) break;  // a last line without a break
    // CRLF is one break: in "a\r\nb" end is 1 and start becomes 3. After a final break start
    // equals the size, so the loop ends without an extra line.
    start = end + (all[end] == '\r' && end + 1 < all.size() && all[end + 1] == '\n' ? 2 : 1);
  }
}

TextLines::TextLines(std::initializer_list<std::string_view> lines) { Append(lines); }

TextLines::TextLines(const std::vector<std::string>& lines) { Append(lines); }

// Each span begins where the buffer ends before its line is added: "ab" and "c" give {0, 2} and
// {2, 1}.
template <class Lines>
void TextLines::Append(const Lines& lines) {
  std::size_t size = text_.size();
  for (std::string_view line : lines) size += line.size();
  text_.reserve(size);
  spans_.reserve(spans_.size() + lines.size());
  for (std::string_view line : lines) {
    spans_.push_back({text_.size(), line.size()});
    text_ += line;
  }
}

void TextLines::clear() {
  text_.clear();
  spans_.clear();
}

void TextLines::ReplaceTabsByBlanks() {
  // Most files hold no tab: a search finds that faster than a replacing pass.
  char* p = text_.data();
  // Stays valid throughout, and so do the spans, because a blank takes the place of a tab one for
  // one.
  char* const end = p + text_.size();
  while ((p = static_cast<char*>(std::memchr(p, '\t', static_cast<std::size_t>(end - p)))) != nullptr) *p++ = ' ';
}

std::vector<std::string> TextLines::Strings() const {
  std::vector<std::string> lines;
  lines.reserve(size());
  for (std::size_t i = 0; i < size(); ++i) lines.emplace_back((*this)[i]);
  return lines;
}

namespace {

template <class Lines>
bool SameLines(const TextLines& a, const Lines& b) {
  // Must come first: it keeps b[i] in range below.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != std::string_view(b[i])) return false;
  return true;
}

}  // namespace

bool operator==(const TextLines& a, const TextLines& b) { return SameLines(a, b); }

bool operator==(const TextLines& a, const std::vector<std::string>& b) { return SameLines(a, b); }

}  // namespace cambrel
