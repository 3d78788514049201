#include "drawing/core/PageInkIndex.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "drawing/core/GridCell.h"
#include "drawing/core/ReadablePicture.h"

namespace cambrel {

namespace {

// Cells of at least this many device units (a little more than a short
// label's height: a place asks the few lines near it, in a handful of
// cells), and no more than this many along either side.
constexpr double SmallestCell = 16;
constexpr int MostCells = 128;
// Far beyond any page: what reaches there is left out.
constexpr double Far = 1e5;

bool Near(double v) { return std::fabs(v) < Far; }

}  // namespace

PageInkIndex::PageInkIndex(const InkLog& page, std::vector<TextCover> texts, const SurfaceTransform& t)
    : texts_(std::move(texts)) {
  // Back into the coordinates of the calls.
  const bool moved = !t.IsIdentity() && t.M12 == 0 && t.M21 == 0 && t.M11 != 0 && t.M22 != 0;
  auto x = [&](double v) { return moved ? (v - t.Dx) / t.M11 : v; };
  auto y = [&](double v) { return moved ? (v - t.Dy) / t.M22 : v; };
  auto box = [&](const TextBox& b) {
    const double l = x(b.Left), r = x(b.Right), u = y(b.Top), d = y(b.Bottom);
    return TextBox{std::min(l, r), std::min(u, d), std::max(l, r), std::max(u, d)};
  };

  int most = 0;
  for (const LoggedDataLine& l : page.DataLines) most = std::max(most, l.Id);
  dataLines_.resize(static_cast<std::size_t>(most) + 1);
  for (const LoggedDataLine& l : page.DataLines)
    if (l.Shows) dataLines_[static_cast<std::size_t>(l.Id)] = {l.Family, l.Value, x(l.X0), y(l.Y0), x(l.X1), y(l.Y1), false, true};

  TextBox all;
  lines_.reserve(page.Lines.size());
  piecesStart_.assign(dataLines_.size() + 1, 0);
  // A line drawn as a piece of a data line (its leader is none).
  auto pieceOf = [&](const LoggedLine& m) {
    return m.DataLine > 0 && static_cast<std::size_t>(m.DataLine) < dataLines_.size() && m.Kind != LineInk::Leader;
  };
  for (const LoggedLine& l : page.Lines) {
    if (l.Kind == LineInk::Grid || !(Near(l.X0) && Near(l.Y0) && Near(l.X1) && Near(l.Y1))) continue;
    LoggedLine m = l;
    m.X0 = x(l.X0), m.Y0 = y(l.Y0), m.X1 = x(l.X1), m.Y1 = y(l.Y1);
    lines_.push_back(m);
    all = Enclosing(all, {std::min(m.X0, m.X1), std::min(m.Y0, m.Y1), std::max(m.X0, m.X1), std::max(m.Y0, m.Y1)});
    if (m.DataLine > 0 && static_cast<std::size_t>(m.DataLine) < dataLines_.size())
      dataLines_[static_cast<std::size_t>(m.DataLine)].Pieces = true;
    if (pieceOf(m)) ++piecesStart_[static_cast<std::size_t>(m.DataLine) + 1];
  }
  // The pieces of each data line, in the order they were drawn.
  for (std::size_t id = 0; id < dataLines_.size(); ++id) piecesStart_[id + 1] += piecesStart_[id];
  pieces_.resize(piecesStart_.back());
  {
    std::vector<std::uint32_t> next(piecesStart_.begin(), piecesStart_.end() - 1);
    for (std::size_t k = 0; k < lines_.size(); ++k)
      if (pieceOf(lines_[k]))
        pieces_[next[static_cast<std::size_t>(lines_[k].DataLine)]++] = static_cast<std::uint32_t>(k);
  }
  symbols_.reserve(page.Symbols.size());
  for (const TextBox& s : page.Symbols) {
    if (!(Near(s.Left) && Near(s.Top) && Near(s.Right) && Near(s.Bottom))) continue;
    symbols_.push_back(box(s));
    all = Enclosing(all, symbols_.back());
  }
  for (const LoggedDataLine& l : page.DataLines)
    if (l.Shows && !dataLines_[static_cast<std::size_t>(l.Id)].Pieces) pieceless_.push_back(l.Id);
  if (all.IsEmpty()) return;

  left_ = all.Left, top_ = all.Top;
  cell_ = std::max({SmallestCell, (all.Right - all.Left) / MostCells, (all.Bottom - all.Top) / MostCells});
  cols_ = std::max(1, static_cast<int>(std::floor((all.Right - all.Left) / cell_)) + 1);
  rows_ = std::max(1, static_cast<int>(std::floor((all.Bottom - all.Top) / cell_)) + 1);
  const std::size_t cells = static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_);

  // The cells of each item, then the items of each cell in one array.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> pairs;
  auto fill = [&](std::vector<std::uint32_t>& start, std::vector<std::uint32_t>& items) {
    start.assign(cells + 1, 0);
    for (const auto& [cell, item] : pairs) ++start[cell + 1];
    for (std::size_t c = 0; c < cells; ++c) start[c + 1] += start[c];
    items.resize(pairs.size());
    std::vector<std::uint32_t> next(start.begin(), start.end() - 1);
    for (const auto& [cell, item] : pairs) items[next[cell]++] = item;
    pairs.clear();
  };
  pairs.reserve(lines_.size() * 2);
  std::vector<std::pair<std::uint32_t, std::uint32_t>> edges;
  // (Every line lies inside the cells: its column and row are whole parts.)
  auto col = [&](double v) { return std::min(cols_ - 1, static_cast<int>((v - left_) / cell_)); };
  auto row = [&](double v) { return std::min(rows_ - 1, static_cast<int>((v - top_) / cell_)); };
  for (std::size_t k = 0; k < lines_.size(); ++k) {
    const LoggedLine& l = lines_[k];
    const bool edge = l.Kind == LineInk::Frame || l.Kind == LineInk::Axis;
    const int c0 = col(std::min(l.X0, l.X1)), c1 = col(std::max(l.X0, l.X1));
    const int r0 = row(std::min(l.Y0, l.Y1)), r1 = row(std::max(l.Y0, l.Y1));
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c) {
        // A long slanted line goes into the cells it passes only.
        if (c1 > c0 && r1 > r0) {
          const TextBox cell{left_ + c * cell_ - 1, top_ + r * cell_ - 1, left_ + (c + 1) * cell_ + 1,
                             top_ + (r + 1) * cell_ + 1};
          if (!SegmentCrossesBox(cell, l.X0, l.Y0, l.X1, l.Y1)) continue;
        }
        pairs.emplace_back(static_cast<std::uint32_t>(r * cols_ + c), static_cast<std::uint32_t>(k));
        if (edge) edges.emplace_back(pairs.back());
      }
  }
  fill(lineStart_, lineItems_);
  pairs = std::move(edges);
  fill(edgeStart_, edgeItems_);
  pairs.reserve(symbols_.size() * 2);
  for (std::size_t k = 0; k < symbols_.size(); ++k) {
    int c0 = 0, r0 = 0, c1 = 0, r1 = 0;
    Cells(symbols_[k], c0, r0, c1, r1);
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c)
        pairs.emplace_back(static_cast<std::uint32_t>(r * cols_ + c), static_cast<std::uint32_t>(k));
  }
  fill(symbolStart_, symbolItems_);
  lineSeen_.assign(lines_.size(), 0);
  symbolSeen_.assign(symbols_.size(), 0);
}

const PageInkIndex::Line* PageInkIndex::DataLine(int id) const {
  if (id <= 0 || static_cast<std::size_t>(id) >= dataLines_.size()) return nullptr;
  const Line& l = dataLines_[static_cast<std::size_t>(id)];
  return l.Known ? &l : nullptr;
}

bool PageInkIndex::Alike(int id, const Line& line) const {
  const Line* d = DataLine(id);
  return d && d->Family == line.Family && readable::Alike(d->Value, line.Value);
}

std::vector<TRealPoint> PageInkIndex::PointsOf(int id, double step) const {
  std::vector<TRealPoint> points;
  const Line* own = DataLine(id);
  if (!own) return points;
  // (A line drawn in several pieces, a contour level, is one line: its
  // pieces and those of the lines alike to it, in the order drawn.)
  std::vector<std::uint32_t> drawn;
  for (std::size_t d = 1; d < dataLines_.size(); ++d)
    if (static_cast<int>(d) == id || Alike(static_cast<int>(d), *own))
      drawn.insert(drawn.end(), pieces_.begin() + piecesStart_[d], pieces_.begin() + piecesStart_[d + 1]);
  std::sort(drawn.begin(), drawn.end());
  for (const std::uint32_t k : drawn) {
    const LoggedLine& l = lines_[k];
    // (Along a long piece too, `step` apart.)
    const double length = std::hypot(l.X1 - l.X0, l.Y1 - l.Y0);
    const int parts = step > 0 ? static_cast<int>(std::min(1000.0, std::floor(length / step))) : 0;
    points.push_back({l.X0, l.Y0});
    for (int k = 1; k < parts; ++k) {
      const double t = static_cast<double>(k) / parts;
      points.push_back({l.X0 + t * (l.X1 - l.X0), l.Y0 + t * (l.Y1 - l.Y0)});
    }
    points.push_back({l.X1, l.Y1});
  }
  return points;
}

TRealPoint PageInkIndex::NearestOn(int id, const TRealPoint& p) const { return Nearest(id, p).first; }

bool PageInkIndex::Passes(int id, const TRealPoint& p, double near) const { return Nearest(id, p).second < near; }

std::pair<TRealPoint, double> PageInkIndex::Nearest(int id, const TRealPoint& p) const {
  constexpr double Near = 6;
  TRealPoint best = p;
  double nearest = Near;
  const Line* own = DataLine(id);
  if (!own) return {p, HUGE_VAL};
  // (A line drawn in several pieces, a contour level, is one line.)
  auto alike = [&](int other) { return other == id || Alike(other, *own); };
  AnyLine({p.x - Near, p.y - Near, p.x + Near, p.y + Near}, [&](const LoggedLine& l) {
    if (l.DataLine <= 0 || l.Kind == LineInk::Leader || !alike(l.DataLine)) return false;
    const double dx = l.X1 - l.X0, dy = l.Y1 - l.Y0, length2 = dx * dx + dy * dy;
    const double t = length2 > 0 ? std::clamp(((p.x - l.X0) * dx + (p.y - l.Y0) * dy) / length2, 0.0, 1.0) : 0.0;
    const TRealPoint q{l.X0 + t * dx, l.Y0 + t * dy};
    const double d = std::hypot(q.x - p.x, q.y - p.y);
    if (d < nearest) nearest = d, best = q;
    return false;
  });
  return {best, nearest < Near ? nearest : HUGE_VAL};
}

double PageInkIndex::Beyond(double x, double y, double ux, double uy) const {
  double reach = 0;
  AnySymbol({x, y, x, y}, [&](const TextBox& b) {
    if (x < b.Left || x > b.Right || y < b.Top || y > b.Bottom) return false;
    // Where the ray from the point leaves the box.
    double t = HUGE_VAL;
    if (ux > 0) t = std::min(t, (b.Right - x) / ux);
    if (ux < 0) t = std::min(t, (b.Left - x) / ux);
    if (uy > 0) t = std::min(t, (b.Bottom - y) / uy);
    if (uy < 0) t = std::min(t, (b.Top - y) / uy);
    if (std::isfinite(t)) reach = std::max(reach, t);
    return false;
  });
  return reach;
}

}  // namespace cambrel
