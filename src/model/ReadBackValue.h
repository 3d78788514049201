#pragma once
// Some files hold a value in another form than the model keeps it (a
// propeller's pressure ratio as work, a relativized map relative to its design
// point), and their reader turns it back by a rounding conversion. The writer
// then puts down, among the floats around its own conversion of the value,
// the one that the reader turns back into the value: a value read from such a
// file is written again as it was read, and any other is written so that the
// next save writes the same again.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace cambrel {

// Floats in their order as integers (-0 and 0 are the same), so that a range
// of floats can be bisected.
inline std::int64_t FloatOrder(float f) {
  const auto bits = std::bit_cast<std::int32_t>(f);
  return bits < 0 ? -static_cast<std::int64_t>(bits & 0x7fffffff) : bits;
}
inline float FloatOfOrder(std::int64_t order) {
  if (order >= 0) return std::bit_cast<float>(static_cast<std::int32_t>(order));
  return std::bit_cast<float>(static_cast<std::int32_t>(static_cast<std::uint32_t>(-order) | 0x80000000u));
}

// reading(f): the float the reader makes of the written float f, rising (or
// falling) with f. The least float whose reading reaches value (is at least
// value; at most value for a falling reading), searched outwards from
// `estimate` and then bisected: one that reads back as value where there is
// one, and otherwise the one whose reading the same search then finds again.
// estimate itself when value or estimate is not finite or no finite float
// reaches value.
template <class Reading>
float ValueReadingBackAs(float value, float estimate, bool rising, Reading reading) {
  if (!std::isfinite(value) || !std::isfinite(estimate)) return estimate;
  auto reaches = [&](std::int64_t order) {
    const float r = reading(FloatOfOrder(order));
    return rising ? r >= value : r <= value;
  };
  constexpr std::int64_t Largest = 0x7f7fffff;  // the largest finite float
  // A pair of floats lo < hi that does not and does reach value.
  std::int64_t lo = FloatOrder(estimate), hi = lo;
  std::int64_t step = 1;
  if (reaches(hi)) {
    do {
      if (lo == -Largest) return FloatOfOrder(lo);  // every float reaches it
      hi = lo;
      lo = std::max(hi - step, -Largest);
      step *= 2;
    } while (reaches(lo));
  } else {
    do {
      if (hi == Largest) return estimate;
      lo = hi;
      hi = std::min(lo + step, Largest);
      step *= 2;
    } while (!reaches(hi));
  }
  while (hi - lo > 1) {
    const std::int64_t mid = lo + (hi - lo) / 2;
    if (reaches(mid))
      hi = mid;
    else
      lo = mid;
  }
  return FloatOfOrder(hi);
}

}  // namespace cambrel
