#pragma once
// The display list: while TPlotState::RecordPlotCommands is set, every
// primitive appends text lines to PlotCommandList instead of drawing. A line is
// a two-letter key, ":", and values separated by ";":
//   MT:x;y  LT:x;y  PW:w  PC:colour  PS:psSolid|psDash|psDot
//   BS:bsClear|bsSolid  BC:colour  FH:h  TX:x;y;angle;text
//   RT:x1;y1;x2;y2  RR:x1;y1;x2;y2;w;h  EL:x1;y1;x2;y2
//   PI:x1;y1;x2;y2;x3;y3;x4;y4  PG:x1;y1;...;xn;yn
// Coordinates are 0.01 mm of the metafile page, y growing downwards; colours
// are the decimal value of $BBGGRR.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "drawing/core/PlotState.h"

namespace cambrel {

// Appends "KEY:v1;v2;..." (a trailing ";" after every value with
// trailingSeparators, as the circles of dashed lines are written).
void RecordCommand(TPlotState& ps, std::string_view key, std::initializer_list<long long> values,
                   bool trailingSeparators = false);
// Appends "KEY:word", e.g. "PS:psSolid".
void RecordWord(TPlotState& ps, std::string_view key, std::string_view word);
// Appends "TX:x;y;angle;text".
void RecordText(TPlotState& ps, long long x, long long y, long long degrees, std::string_view text);

// Up to ten (x, y) pairs of one display-list line, unused slots -12345.
struct PlotCoords {
  static constexpr int Unused = -12345;
  std::array<std::int32_t, 11> X{};  // used at 1..10
  std::array<std::int32_t, 11> Y{};
};

// Splits the values of one line into pairs; count is the number of pairs
// begun. For "TX" the first pair is the origin, X[2] the angle, and line is
// replaced by the text: everything after the angle, so a text may hold ";".
// False when a value is not a whole number or the line holds more than ten
// pairs.
bool ParsePlotCommand(std::string& line, PlotCoords& coords, std::uint8_t& count);

}  // namespace cambrel
