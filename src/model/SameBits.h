#pragma once
#include <cstring>

namespace cambrel {

// Bit-for-bit equality, for values that must come back exactly: a float
// matrix compared this way tells a -0 from a 0 and sees a NaN equal to itself.
template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace cambrel
