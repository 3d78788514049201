#pragma once
// Basic types of the map model. Every per-line array and every matrix is
// indexed from 1; element 0 exists and is only used where a routine says so
// (row 0 of the grid matrices holds the zero-speed line).

#include <array>
#include <cstdint>
#include <string>

namespace cambrel {

// At most 60 speed lines, 60 points per line, 60 beta lines, 60 cycle points.
inline constexpr int MaxLines = 60;
inline constexpr int MaxPoints = 60;

// An efficiency equal to this value means "no efficiency given for this point".
// It is exactly representable as a float (1234560000).
inline constexpr float MissingEfficiency = 1.23456e9f;

inline bool IsMissingEfficiency(double eff) { return eff == static_cast<double>(MissingEfficiency); }

// [speed line][measured point or beta line], single precision.
using TMapMatrix = std::array<std::array<float, 61>, 61>;
// Same shape, holding integer device positions.
using IntMatrix = std::array<std::array<std::int32_t, 61>, 61>;
// One value per speed line (or per beta line, or per cycle point).
using Parameter_Values = std::array<float, 61>;
// Per-line counts and indices.
using NumberofPoints = std::array<std::uint8_t, 61>;
// Per-line flags, used at 1..60.
using True_or_false = std::array<bool, 61>;
// One text per line or per point, used at 1..60.
using TextArray = std::array<std::string, 61>;
// Double-precision work arrays of the numerical routines (0..60).
using DoubleArray61 = std::array<double, 61>;

// Colours are Windows colour values $BBGGRR (red in the low byte).
using TColor = std::uint32_t;

// Special-plot formula records.
struct operand {
  std::string name;
  std::int8_t i_pos = 0;
  std::int8_t i_opt = 0;
  std::int8_t i_sw = 0;
  std::int8_t i_n = 0;
};
using formulas = std::array<std::string, 3>;
// Three compiled formulas of up to twenty operands each.
using all_cp_val = std::array<std::array<operand, 20>, 3>;
using all_i_values = std::array<double, 30>;

struct TRealPoint {
  double x = 0;
  double y = 0;
};
using Poly4Points = std::array<TRealPoint, 4>;

struct TPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

// Position, angle, font and text of a movable diagram label.
struct TTextPosition {
  Poly4Points Corners{};
  double xPxlShift = 0, yPxlShift = 0, x_ = 0, y_ = 0, d_x = 0, d_y = 0, ang = 0, TextSize = 0;
  std::int32_t l_o = 0;
  std::int32_t FontWeight = 0;
  std::uint8_t FontItalic = 0;
  TColor FontColor = 0;
  std::uint8_t CarpetText = 0;
  std::string xAxisName, yAxisname, text;  // Windows-1252
  TPoint EditWindowPos{};
};

// Lower (index 0) and upper (index 1) limit line of the beta grid:
// PR = a*W^2 + b*W + c over corrected flow W. a0 = a1 = 0 means straight lines.
struct BetaParabolas {
  double a0 = 0, b0 = 0, c0 = 0;
  double a1 = 0, b1 = 0, c1 = 0;
  bool operator==(const BetaParabolas&) const = default;
};

}  // namespace cambrel
