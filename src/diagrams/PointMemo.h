#pragma once
// Results of many points of a picture, remembered point by point with the
// exact arguments they were found from: a picture that redraws a whole map
// while one line is dragged finds the values of all other points unchanged
// and reads them in order instead of through the thermodynamics again. A
// remembered result is the very result computed; new settings (what the
// computation reads of the model besides its arguments) forget them all.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/MapTypes.h"

namespace cambrel {

// The slot of point j of line i among the points of one map matrix, and the
// number of such slots: a memo of several matrices' points puts them one
// after another.
inline constexpr std::size_t MatrixSlots = std::size_t{MaxLines + 1} * (MaxPoints + 1);
constexpr std::size_t MatrixSlot(int i, int j) { return static_cast<std::size_t>(i) * (MaxPoints + 1) + j; }

template <class Settings, std::size_t Arguments, std::size_t Results>
class PointMemo {
 public:
  using ArgumentList = std::array<double, Arguments>;
  using ResultList = std::array<double, Results>;

  explicit PointMemo(std::size_t slots) : entries_(slots) {}

  // To be called before the points of a drawing.
  void Begin(const Settings& now) {
    if (now == settings_) return;
    settings_ = now;
    entries_.assign(entries_.size(), Entry{});
  }

  // The results of the point in `slot` (below the number of slots) for these
  // arguments: remembered, or compute(arguments) remembered from now on.
  template <class Compute>
  const ResultList& Of(std::size_t slot, const ArgumentList& arguments, Compute&& compute) {
    Entry& e = entries_[slot];
    std::array<std::uint64_t, Arguments> bits;
    for (std::size_t i = 0; i < Arguments; ++i) bits[i] = std::bit_cast<std::uint64_t>(arguments[i]);
    if (!e.known || e.arguments != bits) {
      e.results = compute(arguments);
      e.arguments = bits;
      e.known = true;
    }
    return e.results;
  }

 private:
  struct Entry {
    bool known = false;
    std::array<std::uint64_t, Arguments> arguments{};
    ResultList results{};
  };
  std::vector<Entry> entries_;
  Settings settings_{};
};

}  // namespace cambrel
