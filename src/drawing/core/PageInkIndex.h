#pragma once
// What a page drew, indexed by where it lies, so that a label's place is
// judged against the ink near it instead of all of it: the lines (the grid's
// left out, a label may stand on the grid) and the symbols in the cells of a
// grid over the page, the texts in a list, and the data lines by their Id.
// Built once per picture, in the coordinates of the drawing calls.

#include <cstdint>
#include <utility>
#include <vector>

#include "drawing/core/DrawingSurface.h"
#include "drawing/core/GridCell.h"
#include "drawing/core/InkLog.h"
#include "drawing/core/TextBox.h"

namespace cambrel {

class PageInkIndex {
 public:
  // The data line of an Id: its family, value and ends.
  struct Line {
    LineFamily Family = LineFamily::Diagram;
    double Value = 0;
    double X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
    bool Pieces = false;  // some piece of it was drawn, not only its symbols
    bool Known = false;
  };

  // The page's ink as the surface noted it on the device, taken back
  // through `transform` (one that scales and moves) into the coordinates of
  // the calls; `texts` the texts written on it.
  PageInkIndex(const InkLog& page, std::vector<TextCover> texts, const SurfaceTransform& transform = {});

  const std::vector<TextCover>& Texts() const { return texts_; }
  const Line* DataLine(int id) const;
  // The data lines shown by their symbols alone.
  const std::vector<int>& PiecelessLines() const { return pieceless_; }
  // The data line of an Id is one line with `line`: of its family and value
  // (a contour level drawn in several runs).
  bool Alike(int id, const Line& line) const;
  // The points of the data line of an Id as drawn: the ends of its pieces
  // (and of the pieces of the lines alike to it), and points along the
  // pieces longer than `step` (0: none).
  std::vector<TRealPoint> PointsOf(int id, double step = 0) const;
  // The point of the data line of an Id nearest p, within a few units of
  // it; p where none is.
  TRealPoint NearestOn(int id, const TRealPoint& p) const;
  // The data line of an Id passes within `near` (a few units at most) of p.
  bool Passes(int id, const TRealPoint& p, double near) const;

  // Calls visit for each line (symbol box) whose cells meet the box, once
  // each, until it returns true; whether one did.
  template <class Visit>
  bool AnyLine(const TextBox& box, Visit visit) const {
    return Any(box, lineStart_, lineItems_, lineSeen_, [&](std::uint32_t k) { return visit(lines_[k]); });
  }
  // The same for the frames and axes alone.
  template <class Visit>
  bool AnyFrameOrAxis(const TextBox& box, Visit visit) const {
    return Any(box, edgeStart_, edgeItems_, lineSeen_, [&](std::uint32_t k) { return visit(lines_[k]); });
  }
  template <class Visit>
  bool AnySymbol(const TextBox& box, Visit visit) const {
    return Any(box, symbolStart_, symbolItems_, symbolSeen_, [&](std::uint32_t k) { return visit(symbols_[k]); });
  }

  // The box of the page's lines and symbols (empty where none is).
  TextBox Extent() const {
    if (cols_ == 0) return {};
    return {left_, top_, left_ + cols_ * cell_, top_ + rows_ * cell_};
  }

  // How far from (x, y) along the unit direction (ux, uy) the symbols drawn
  // at that point reach: 0 where none holds it.
  double Beyond(double x, double y, double ux, double uy) const;

 private:
  // The point of the data line of an Id nearest p within a few units, and
  // how near; (p, infinity) where none is.
  std::pair<TRealPoint, double> Nearest(int id, const TRealPoint& p) const;
  template <class Visit>
  bool Any(const TextBox& box, const std::vector<std::uint32_t>& start, const std::vector<std::uint32_t>& items,
           std::vector<std::uint32_t>& seen, Visit visit) const {
    if (cols_ == 0 || box.IsEmpty() || items.empty()) return false;
    if (++stamp_ == 0) {
      std::fill(lineSeen_.begin(), lineSeen_.end(), 0);
      std::fill(symbolSeen_.begin(), symbolSeen_.end(), 0);
      stamp_ = 1;
    }
    int c0 = 0, r0 = 0, c1 = 0, r1 = 0;
    if (!Cells(box, c0, r0, c1, r1)) return false;
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c) {
        const std::size_t cell = static_cast<std::size_t>(r) * static_cast<std::size_t>(cols_) + c;
        for (std::uint32_t n = start[cell]; n < start[cell + 1]; ++n) {
          const std::uint32_t k = items[n];
          if (seen[k] == stamp_) continue;
          seen[k] = stamp_;
          if (visit(k)) return true;
        }
      }
    return false;
  }
  // The cells the box meets; false where it lies beyond all of them.
  bool Cells(const TextBox& box, int& c0, int& r0, int& c1, int& r1) const {
    const double right = left_ + cols_ * cell_, bottom = top_ + rows_ * cell_;
    if (box.Right < left_ || box.Left > right || box.Bottom < top_ || box.Top > bottom) return false;
    auto col = [&](double v) { return GridCell((v - left_) / cell_, cols_ - 1); };
    auto row = [&](double v) { return GridCell((v - top_) / cell_, rows_ - 1); };
    c0 = col(box.Left), c1 = col(box.Right), r0 = row(box.Top), r1 = row(box.Bottom);
    return true;
  }

  std::vector<LoggedLine> lines_;
  std::vector<TextBox> symbols_;
  std::vector<TextCover> texts_;
  std::vector<Line> dataLines_;  // by Id
  // The lines that are pieces of each data line (leaders left out): those
  // of Id d are pieces_[piecesStart_[d]] up to pieces_[piecesStart_[d + 1]].
  std::vector<std::uint32_t> piecesStart_, pieces_;
  std::vector<int> pieceless_;
  double left_ = 0, top_ = 0, cell_ = 32;
  int cols_ = 0, rows_ = 0;
  std::vector<std::uint32_t> lineStart_, lineItems_, edgeStart_, edgeItems_, symbolStart_, symbolItems_;
  mutable std::vector<std::uint32_t> lineSeen_, symbolSeen_;
  mutable std::uint32_t stamp_ = 0;
};

}  // namespace cambrel
