#pragma once
// Items that grow while a picture's labels are placed (the labels placed so
// far, their leaders and grounds), kept in the cells of a grid over the page
// by the box each covers, so that a place is judged against those near it
// and not all of them. What lies beyond the page is kept in its edge cells;
// an item too large for a few thousand cells is met by every question.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "drawing/core/GridCell.h"
#include "drawing/core/TextBox.h"

namespace cambrel {

template <class T>
class BoxBins {
 public:
  BoxBins() = default;
  // Over the page `bounds`, in cells of about `cell` units.
  BoxBins(const TextBox& bounds, double cell) {
    if (bounds.IsEmpty() || !(std::fabs(bounds.Left) < Far && std::fabs(bounds.Right) < Far &&
                              std::fabs(bounds.Top) < Far && std::fabs(bounds.Bottom) < Far))
      return;
    left_ = bounds.Left, top_ = bounds.Top;
    cell_ = std::max({cell, (bounds.Right - bounds.Left) / MostSide, (bounds.Bottom - bounds.Top) / MostSide});
    cols_ = static_cast<int>(std::floor((bounds.Right - bounds.Left) / cell_)) + 1;
    rows_ = static_cast<int>(std::floor((bounds.Bottom - bounds.Top) / cell_)) + 1;
  }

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
    // (The cells are laid with the first item: most bins of a picture stay
    // empty, and are copied with the judge that holds them.)
    if (cells_.empty()) cells_.resize(static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_));
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c) cells_[Cell(c, r)].push_back(k);
  }

  bool Empty() const { return items_.empty(); }
  const std::vector<T>& Items() const { return items_; }

  // Calls visit for each item whose cells meet the box, once each, until it
  // returns true; whether one did.
  template <class Visit>
  bool Any(const TextBox& box, Visit visit) const {
    if (items_.empty() || box.IsEmpty()) return false;
    int c0 = 0, r0 = 0, c1 = 0, r1 = 0;
    const bool inCells = Cells(box, c0, r0, c1, r1);
    // (A box within one cell, most of those asked, meets each of its items
    // once.)
    if (inCells && c0 == c1 && r0 == r1 && everywhere_.empty()) {
      if (cells_.empty()) return false;
      for (std::uint32_t k : cells_[Cell(c0, r0)])
        if (visit(items_[k])) return true;
      return false;
    }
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
    if (!inCells) {
      // Beyond any page: asked of every item.
      for (std::uint32_t k = 0; k < items_.size(); ++k)
        if (once(k)) return true;
      return false;
    }
    if (cells_.empty()) return false;
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c)
        for (std::uint32_t k : cells_[Cell(c, r)])
          if (once(k)) return true;
    return false;
  }

 private:
  static constexpr long long MostCells = 4096;
  static constexpr double MostSide = 256;
  static constexpr double Far = 1e6;

  // The cells the box meets (those beyond the page at its edge); false
  // where it reaches too far for any.
  bool Cells(const TextBox& box, int& c0, int& r0, int& c1, int& r1) const {
    if (cols_ == 0 || !(std::fabs(box.Left) < Far && std::fabs(box.Right) < Far && std::fabs(box.Top) < Far &&
                        std::fabs(box.Bottom) < Far))
      return false;
    auto col = [&](double x) { return GridCell((x - left_) / cell_, cols_ - 1); };
    auto row = [&](double y) { return GridCell((y - top_) / cell_, rows_ - 1); };
    c0 = col(box.Left), c1 = col(box.Right), r0 = row(box.Top), r1 = row(box.Bottom);
    return true;
  }
  std::size_t Cell(int c, int r) const {
    return static_cast<std::size_t>(r) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(c);
  }

  double left_ = 0, top_ = 0, cell_ = 32;
  int cols_ = 0, rows_ = 0;
  std::vector<T> items_;
  std::vector<std::vector<std::uint32_t>> cells_;
  std::vector<std::uint32_t> everywhere_;
  mutable std::vector<std::uint32_t> seen_;
  mutable std::uint32_t stamp_ = 0;
};

}  // namespace cambrel
