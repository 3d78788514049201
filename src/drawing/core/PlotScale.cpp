#include "drawing/core/PlotScale.h"

#include <array>
#include <cmath>

#include "model/Rounding.h"

namespace cambrel {

namespace {

// Positive powers up to 1e22 are exact doubles; a negative power is formed
// by one division so that 10^-3 is the double nearest 0.001.
double ComputedPowerOfTen(int e) {
  if (e >= 0) return std::pow(10.0, e);
  return 1.0 / std::pow(10.0, -e);
}

constexpr int TabledExponent = 64;

}  // namespace

double PowerOfTen(int e) {
  // The powers that axis scales use, computed once: every drawn coordinate
  // needs one.
  static const auto powers = [] {
    std::array<double, 2 * TabledExponent + 1> p{};
    for (int k = -TabledExponent; k <= TabledExponent; ++k) p[k + TabledExponent] = ComputedPowerOfTen(k);
    return p;
  }();
  if (e >= -TabledExponent && e <= TabledExponent) return powers[e + TabledExponent];
  return ComputedPowerOfTen(e);
}

std::int32_t RoundPosition(double v) {
  const std::int64_t r = Round(v);
  if (r > INT32_MAX) return INT32_MAX;
  if (r < INT32_MIN) return INT32_MIN;
  return static_cast<std::int32_t>(r);
}

double SignOf(double x) { return x == 0 ? 1.0 : x / std::fabs(x); }

namespace {

double ClampOffset(double r) {
  if (std::isnan(r)) return 0;
  if (std::fabs(r) >= PixelOffsetLimit) return SignOf(r) * PixelOffsetLimit;
  return r;
}

// Scaled value of a world value on one axis.
double Scaled(double v, double delta, int exponent) {
  if (exponent == 0) return v - delta;
  return (v - delta) / PowerOfTen(exponent);
}

}  // namespace

double ToPixelX(const TPlotScale& s, double x) {
  return ClampOffset((Scaled(x, s.ScaleDeltaX, s.ExponentX) - s.LowestX) * s.ScaleX);
}

double ToPixelY(const TPlotScale& s, double y) {
  return ClampOffset((Scaled(y, s.ScaleDeltaY, s.ExponentY) - s.LowestY) * s.ScaleY);
}

void FromPixelX(const TPlotScale& s, std::int32_t px, double& x) {
  // The difference is formed in 64 bits: device positions near the integer
  // limits must not overflow.
  const double d = static_cast<double>(static_cast<std::int64_t>(px) - s.Xorigin);
  x = PowerOfTen(s.ExponentX) * (d / s.ScaleX + s.LowestX) + s.ScaleDeltaX;
}

void FromPixelY(const TPlotScale& s, std::int32_t py, double& y) {
  const double d = static_cast<double>(static_cast<std::int64_t>(py) - s.Yorigin);
  y = s.ScaleDeltaY - PowerOfTen(s.ExponentY) * (d / s.ScaleY - s.LowestY);
}

void SetPenScale(TPlotState& ps, std::int32_t right, std::int32_t left) {
  const std::int64_t width = static_cast<std::int64_t>(right) - left;
  std::int64_t scale = Round(static_cast<double>(width) * 0.001);
  if (scale < 1) scale = 1;
  if (scale > 255) scale = 255;  // a byte; wider devices keep the widest pens
  ps.PenScale = static_cast<std::uint8_t>(scale);
}

void StoreScaleSlot(const TPlotScale& s, PictureScaleSlot& slot) {
  slot.ScaleDeltaX_ = s.ScaleDeltaX;
  slot.Xorigin_ = s.Xorigin;
  slot.Xpixels_ = s.Xpixels;
  slot.ScaleX_ = s.ScaleX;
  slot.LowestX_ = s.LowestX;
  slot.ExponentX_ = s.ExponentX;
  slot.ScaleDeltaY_ = s.ScaleDeltaY;
  slot.Yorigin_ = s.Yorigin;
  slot.Ypixels_ = s.Ypixels;
  slot.ScaleY_ = s.ScaleY;
  slot.LowestY_ = s.LowestY;
  slot.ExponentY_ = s.ExponentY;
  slot.min_x_ = s.min_x;
  slot.max_x_ = s.max_x;
  slot.min_y_ = s.min_y;
  slot.max_y_ = s.max_y;
}

void LoadScaleSlot(const PictureScaleSlot& slot, TPlotScale& s) {
  s.ScaleDeltaX = slot.ScaleDeltaX_;
  s.Xorigin = slot.Xorigin_;
  s.Xpixels = slot.Xpixels_;
  s.ScaleX = slot.ScaleX_;
  s.LowestX = slot.LowestX_;
  s.ExponentX = slot.ExponentX_;
  s.ScaleDeltaY = slot.ScaleDeltaY_;
  s.Yorigin = slot.Yorigin_;
  s.Ypixels = slot.Ypixels_;
  s.ScaleY = slot.ScaleY_;
  s.LowestY = slot.LowestY_;
  s.ExponentY = slot.ExponentY_;
  s.min_x = slot.min_x_;
  s.max_x = slot.max_x_;
  s.min_y = slot.min_y_;
  s.max_y = slot.max_y_;
}

}  // namespace cambrel
