#pragma once
// The lines of a text file kept in one buffer: the file's bytes as read, and
// where each line lies in them. A file of thousands of lines costs two
// allocations rather than one per line, and copies as cheaply.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace cambrel {

class TextLines {
 public:
  TextLines() = default;
  // Splits text into lines at CRLF, LF or CR; a final line break does not
  // make an extra empty line.
  explicit TextLines(std::string text);
  TextLines(std::initializer_list<std::string_view> lines);
  explicit TextLines(const std::vector<std::string>& lines);

  std::size_t size() const { return spans_.size(); }
  bool empty() const { return spans_.empty(); }
  void clear();
  // Valid while the lines are neither changed nor destroyed.
  std::string_view operator[](std::size_t i) const { return {text_.data() + spans_[i].begin, spans_[i].size}; }

  // Every tab becomes one blank.
  void ReplaceTabsByBlanks();
  // One string per line.
  std::vector<std::string> Strings() const;

  friend bool operator==(const TextLines& a, const TextLines& b);
  friend bool operator==(const TextLines& a, const std::vector<std::string>& b);

 private:
  template <class Lines>
  void Append(const Lines& lines);

  struct Span {
    std::size_t begin = 0, size = 0;
  };
  std::string text_;  // line breaks and all
  std::vector<Span> spans_;
};

}  // namespace cambrel
