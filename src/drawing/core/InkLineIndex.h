#pragma once
// The lines an ink log holds (the grid's left out), indexed by where they
// lie on the device, so that the lines near a box are found without going
// through all of them: a label's many trial places are judged quickly.

#include <cstdint>
#include <vector>

#include "drawing/core/InkLog.h"
#include "drawing/core/TextBox.h"

namespace cambrel {

class InkLineIndex {
 public:
  explicit InkLineIndex(const InkLog& ink);

  // Calls visit(line) for each line whose cells meet the box, once each,
  // until it returns true; whether one did.
  template <class Visit>
  bool Any(const TextBox& box, Visit visit) const {
    if (cells_.empty() || box.IsEmpty()) return false;
    if (++stamp_ == 0) std::fill(seen_.begin(), seen_.end(), 0), stamp_ = 1;
    int c0 = 0, r0 = 0, c1 = 0, r1 = 0;
    CellRange(box, c0, r0, c1, r1);
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c)
        for (std::uint32_t k : cells_[static_cast<std::size_t>(r) * cols_ + c]) {
          if (seen_[k] == stamp_) continue;
          seen_[k] = stamp_;
          if (visit(lines_[k])) return true;
        }
    return false;
  }

 private:
  void CellRange(const TextBox& box, int& c0, int& r0, int& c1, int& r1) const;

  std::vector<LoggedLine> lines_;
  double left_ = 0, top_ = 0, cell_ = 32;
  int cols_ = 0, rows_ = 0;
  std::vector<std::vector<std::uint32_t>> cells_;
  mutable std::vector<std::uint32_t> seen_;
  mutable std::uint32_t stamp_ = 0;
};

}  // namespace cambrel
