#pragma once
// What the decimal-separator passes over written lines make of a "." and of a
// ",". A writer that knows them gives every number and text its final marks as
// it formats it, instead of passing over its finished lines.

#include <string>
#include <string_view>

namespace cambrel {

struct DecimalMarks {
  char Point = '.';
  char Comma = ',';

  char Of(char c) const { return c == '.' ? Point : c == ',' ? Comma : c; }
  bool Identity() const { return Point == '.' && Comma == ','; }
  // These marks, then `next`'s.
  DecimalMarks Then(const DecimalMarks& next) const { return {next.Of(Point), next.Of(Comma)}; }
  // A text of the file as the passes leave it.
  std::string Text(std::string_view text) const {
    std::string out(text);
    if (!Identity())
      for (char& c : out) c = Of(c);
    return out;
  }
};

}  // namespace cambrel
