#include "drawing/core/InkLineIndex.h"

#include <algorithm>
#include <cmath>

namespace cambrel {

namespace {

// Cells of at least this many device units (about a short label's length),
// and no more than this many along either side.
constexpr double SmallestCell = 32;
constexpr int MostCells = 256;
// Far beyond any page: a line that reaches there is taken only where it
// lies within this.
constexpr double Far = 1e5;

}  // namespace

InkLineIndex::InkLineIndex(const InkLog& ink) {
  lines_.reserve(ink.Lines.size());
  TextBox all;
  for (const LoggedLine& l : ink.Lines) {
    if (l.Kind == LineInk::Grid) continue;
    if (!(std::fabs(l.X0) < Far && std::fabs(l.Y0) < Far && std::fabs(l.X1) < Far && std::fabs(l.Y1) < Far)) continue;
    lines_.push_back(l);
    all = Enclosing(all, {std::min(l.X0, l.X1), std::min(l.Y0, l.Y1), std::max(l.X0, l.X1), std::max(l.Y0, l.Y1)});
  }
  if (lines_.empty()) return;
  left_ = all.Left, top_ = all.Top;
  cell_ = std::max({SmallestCell, (all.Right - all.Left) / MostCells, (all.Bottom - all.Top) / MostCells});
  cols_ = std::max(1, static_cast<int>(std::ceil((all.Right - all.Left) / cell_)) + 1);
  rows_ = std::max(1, static_cast<int>(std::ceil((all.Bottom - all.Top) / cell_)) + 1);
  cells_.resize(static_cast<std::size_t>(cols_) * rows_);
  for (std::size_t k = 0; k < lines_.size(); ++k) {
    const LoggedLine& l = lines_[k];
    int c0 = 0, r0 = 0, c1 = 0, r1 = 0;
    CellRange({std::min(l.X0, l.X1), std::min(l.Y0, l.Y1), std::max(l.X0, l.X1), std::max(l.Y0, l.Y1)}, c0, r0, c1, r1);
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c) {
        // A long slanted line goes into the cells it passes only.
        if (c1 > c0 && r1 > r0) {
          const TextBox cell{left_ + c * cell_ - 1, top_ + r * cell_ - 1, left_ + (c + 1) * cell_ + 1,
                             top_ + (r + 1) * cell_ + 1};
          if (!SegmentCrossesBox(cell, l.X0, l.Y0, l.X1, l.Y1)) continue;
        }
        cells_[static_cast<std::size_t>(r) * cols_ + c].push_back(static_cast<std::uint32_t>(k));
      }
  }
  seen_.assign(lines_.size(), 0);
}

void InkLineIndex::CellRange(const TextBox& box, int& c0, int& r0, int& c1, int& r1) const {
  auto col = [&](double x) {
    return static_cast<int>(std::clamp(std::floor((x - left_) / cell_), 0.0, static_cast<double>(cols_ - 1)));
  };
  auto row = [&](double y) {
    return static_cast<int>(std::clamp(std::floor((y - top_) / cell_), 0.0, static_cast<double>(rows_ - 1)));
  };
  c0 = col(box.Left), c1 = col(box.Right), r0 = row(box.Top), r1 = row(box.Bottom);
}

}  // namespace cambrel
