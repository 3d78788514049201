#pragma once
// Items that grow while a picture's labels are placed (the labels placed so
// far, their leaders and grounds), kept in the cells of a grid by the box
// each covers, so that a place is judged against those near it and not all
// of them. Cells are made as items reach them; an item too large for a few
// thousand cells is met by every question.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "drawing/core/TextBox.h"

namespace cambrel {

template <class T>
class BoxBins {
 public:
  explicit BoxBins(double cell = 32) : cell_(cell) {}

  void Add(const TextBox& box, T item) {
    const auto k = static_cast<std::uint32_t>(items_.size());
    items_.push_back(std::move(item));
    seen_.push_back(0);
    int c0 = 0, r0 = 0, c1 = 0, r1 = 0;
    if (!Cells(box, c0, r0, c1, r1) ||
        static_cast<long long>(c1 - c0 + 1) * static_cast<long long>(r1 - r0 + 1) > MostCells) {
      everywhere_.push_back(k);
      return;
    }
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c) cells_[Key(c, r)].push_back(k);
  }

  bool Empty() const { return items_.empty(); }
  const std::vector<T>& Items() const { return items_; }

  // Calls visit for each item whose cells meet the box, once each, until it
  // returns true; whether one did.
  template <class Visit>
  bool Any(const TextBox& box, Visit visit) const {
    if (items_.empty() || box.IsEmpty()) return false;
    if (++stamp_ == 0) {
      std::fill(seen_.begin(), seen_.end(), 0);
      stamp_ = 1;
    }
    auto once = [&](std::uint32_t k) {
      if (seen_[k] == stamp_) return false;
      seen_[k] = stamp_;
      return static_cast<bool>(visit(items_[k]));
    };
    for (std::uint32_t k : everywhere_)
      if (once(k)) return true;
    if (cells_.empty()) return false;
    int c0 = 0, r0 = 0, c1 = 0, r1 = 0;
    if (!Cells(box, c0, r0, c1, r1)) {
      // Beyond any page: asked of every item.
      for (std::uint32_t k = 0; k < items_.size(); ++k)
        if (once(k)) return true;
      return false;
    }
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c) {
        const auto cell = cells_.find(Key(c, r));
        if (cell == cells_.end()) continue;
        for (std::uint32_t k : cell->second)
          if (once(k)) return true;
      }
    return false;
  }

 private:
  static constexpr long long MostCells = 4096;
  static constexpr double Far = 1e6;

  bool Cells(const TextBox& box, int& c0, int& r0, int& c1, int& r1) const {
    if (!(std::fabs(box.Left) < Far && std::fabs(box.Right) < Far && std::fabs(box.Top) < Far &&
          std::fabs(box.Bottom) < Far))
      return false;
    c0 = static_cast<int>(std::floor(box.Left / cell_)), c1 = static_cast<int>(std::floor(box.Right / cell_));
    r0 = static_cast<int>(std::floor(box.Top / cell_)), r1 = static_cast<int>(std::floor(box.Bottom / cell_));
    return true;
  }
  static std::uint64_t Key(int c, int r) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(c)) << 32) | static_cast<std::uint32_t>(r);
  }

  double cell_;
  std::vector<T> items_;
  std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> cells_;
  std::vector<std::uint32_t> everywhere_;
  mutable std::vector<std::uint32_t> seen_;
  mutable std::uint32_t stamp_ = 0;
};

}  // namespace cambrel
