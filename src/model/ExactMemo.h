#pragma once
// Remembers recent results of a pure numerical function by the exact bits of
// its argument, so that pictures which redraw the same map again and again
// (during a drag only the edited line changes) do not repeat an iteration per
// point. A remembered value is the very value the function returned; values
// that depend on settings beyond the argument name them as the context, and a
// new context forgets everything. Room for 32,768 values in sets of eight
// keeps the 7,200 of a full 60-line map (grid and measured points) from
// pushing each other out: a set that is asked for more values than it holds
// loses them all when a redraw asks for them in turn, and repeats their
// iterations every time.

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace cambrel {

template <std::size_t N>
constexpr std::array<double, N> NaNs() {
  std::array<double, N> v{};
  v.fill(std::numeric_limits<double>::quiet_NaN());
  return v;
}

class ExactMemo {
 public:
  // Makes every memo of this thread forget what it holds (benchmarks that time
  // a first computation call it).
  static void ForgetAll() { ++Generation(); }

  // The remembered result for x under the context, or NaN.
  double Find(double x, double context1 = 0, double context2 = 0) {
    Select(context1, context2);
    const std::uint64_t key = std::bit_cast<std::uint64_t>(x);
    const Set& set = sets_[SetOf(key)];
    if (set.epoch != epoch_) return std::numeric_limits<double>::quiet_NaN();
    for (std::size_t w = 0; w < Ways; ++w)
      if (set.keys[w] == key && !std::isnan(set.values[w])) return set.values[w];
    return std::numeric_limits<double>::quiet_NaN();
  }
  // Remembers value for x under the context of the last Find.
  void Store(double x, double value) {
    const std::uint64_t key = std::bit_cast<std::uint64_t>(x);
    Set& set = sets_[SetOf(key)];
    if (set.epoch != epoch_) set = Set{.epoch = epoch_};
    set.keys[set.next] = key;
    set.values[set.next] = value;
    set.next = static_cast<std::uint8_t>((set.next + 1) % Ways);
  }

 private:
  static constexpr int SetBits = 12;
  static constexpr std::size_t Sets = std::size_t{1} << SetBits, Ways = 8;
  // Keys and values apart, so that a search reads one line of keys.
  struct Set {
    std::uint64_t epoch = 0;  // the memo's epoch the entries belong to; older ones are empty
    std::array<std::uint64_t, Ways> keys{};
    std::array<double, Ways> values = NaNs<Ways>();
    std::uint8_t next = 0;
  };

  // The top bits of the product mix all bits of the key; the low ones only
  // the key's low bits, which values of single precision share.
  static std::size_t SetOf(std::uint64_t key) {
    const std::uint64_t h = (key ^ (key >> 29)) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(h >> (64 - SetBits));
  }
  static std::uint64_t& Generation() {
    thread_local std::uint64_t generation = 0;
    return generation;
  }
  // A new context starts a new epoch, which empties every set at once.
  void Select(double context1, double context2) {
    const std::uint64_t c1 = std::bit_cast<std::uint64_t>(context1), c2 = std::bit_cast<std::uint64_t>(context2);
    if (c1 == context1_ && c2 == context2_ && generation_ == Generation()) return;
    context1_ = c1, context2_ = c2, generation_ = Generation();
    ++epoch_;
  }
  std::array<Set, Sets> sets_{};
  std::uint64_t context1_ = 0, context2_ = 0, generation_ = 0;
  std::uint64_t epoch_ = 1;
};

}  // namespace cambrel
