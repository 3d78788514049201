#pragma once
// A value no reader would take back (not a finite number, or the mark of a
// missing efficiency where the file has no word for it) stops a save: the
// writers report the first one they meet, and nothing is written.

#include <cmath>
#include <string>
#include <utility>

#include "model/MapTypes.h"

namespace cambrel {

struct [[nodiscard]] WriteFault {
  std::string Table;  // the table or quantity, where the file has several
  int Line = 0;       // 1-based speed line; 0 when every value can be written
  int Point = 0;      // 1-based point or beta line; 0 for the line's own value
  const char* LineWord = "speed line";
  // Why the reader would not take the value back.
  const char* Reason = "it is not a number";
  explicit operator bool() const { return Line != 0; }
};

inline bool IsWritableValue(double value) { return std::isfinite(value) && !IsMissingEfficiency(value); }

// The fault of a value that cannot be written, with its reason: a missing
// efficiency is named as missing, anything else as no number.
inline WriteFault UnwritableFault(double value, std::string table, int line, int point,
                                  const char* lineWord = "speed line") {
  WriteFault fault{std::move(table), line, point, lineWord};
  if (IsMissingEfficiency(value)) fault.Reason = "it is missing";
  return fault;
}

// Keeps the first fault only.
inline void NoteFault(WriteFault& first, const WriteFault& fault) {
  if (!first && fault) first = fault;
}

// "Error:\rThe Efficiency value of speed line 3 at beta line 5 cannot be
// written: it is not a number.\rNothing has been saved." (with the fault's
// Reason); pointWord names the point ("beta line", "point").
std::string WriteFaultMessage(const WriteFault& fault, const std::string& pointWord);

}  // namespace cambrel
