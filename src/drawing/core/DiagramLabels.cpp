#include "drawing/core/DiagramLabels.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "drawing/core/FreePlace.h"
#include "drawing/core/LabelEngine.h"
#include "drawing/core/PictureLabels.h"
#include "drawing/core/LineValueText.h"
#include "drawing/core/Lines.h"
#include "drawing/core/MarkedText.h"
#include "drawing/core/PlotScale.h"
#include "model/NumberFormat.h"
#include "model/Rounding.h"

namespace cambrel {

namespace {

struct Device {
  double x = 0, y = 0;
};

Device PointOf(const TPlotState& ps, const DiagramArgs& a, int line, int k) {
  return {ps.Xorigin + static_cast<double>(Round(ToPixelX(ps, (*a.XValues)[line][k]))),
          ps.Yorigin - static_cast<double>(Round(ToPixelY(ps, (*a.YValues)[line][k])))};
}

double Distance(Device a, Device b) { return std::hypot(a.x - b.x, a.y - b.y); }

int CountOf(const DiagramArgs& a, int line) { return std::min<int>(a.PointCount[line], MaxPoints); }

// A label text with a blank at each end (where it has none).
std::string Padded(const std::string& text) {
  const bool front = text.starts_with(' '), back = text.ends_with(' ');
  return (front ? "" : " ") + text + (back ? "" : " ");
}

// How far a symbol of the diagram reaches from its point.
double SymbolReach(const TPlotState& ps) { return static_cast<double>(Round(6 * std::max(ps.SymbolSize, 0.5))); }

// The colour of the page under a picture ($BBGGRR).
constexpr TColor PageColour = 0xFFFFFF;

// Air between a label beside its line and the line.
constexpr double BesideGap = 2;

// A label beside its line stands within this many of its heights of one of
// the line's ends.
constexpr double EndReach = 4;

// A place of a label at an end: turned along the line, anchored at the end
// until the engine moves it out beyond the symbols drawn there, by at least
// `reach`, along (ux, uy) on the page.
LabelSpot AtEnd(int code, double h, double x, double y, double dx, double dy, double ux, double uy, double reach) {
  return {code, h, x, y, dx, dy, x, y, ux, uy, reach};
}

// The label of line i at its end `from`, turned along the line towards `to`,
// so that it reads left to right and extends beyond the end; none when that
// piece of the line lies outside the plot.
std::optional<LabelSpot> EndSpot(const TPlotState& ps, const DiagramArgs& a, int i, int from, int to, double h,
                                 double reach) {
  Device pa = PointOf(ps, a, i, from), pb = PointOf(ps, a, i, to);
  if (!ClipToPlotArea(ps, pa.x, pa.y, pb.x, pb.y)) return std::nullopt;
  const double dx = pb.x - pa.x, dy = pa.y - pb.y;  // y upwards
  const double length = std::hypot(dx, dy);
  // (A line of one point has its label left of it.)
  const double ux = length > 0 ? -dx / length : -1, uy = length > 0 ? dy / length : 0;
  if (dx >= 0) return AtEnd(18, h, pa.x, pa.y, dx, dy, ux, uy, reach);
  return AtEnd(12, h, pa.x, pa.y, -dx, -dy, ux, uy, reach);
}

// The same label level, beyond the end on the side the line leaves it:
// centred on the end's height (row 1), or above it (row 0) or below it
// (row 2).
LabelSpot Level(const LabelSpot& p, int row) {
  const bool left = p.Code == 18;
  return AtEnd((left ? 17 : 11) + row, p.Height, p.AtX, p.AtY, 0, 0, left ? -1.0 : 1.0, 0, p.Reach);
}

// The same label level and centred over the end, or under it.
LabelSpot Over(const LabelSpot& p, bool over) {
  return AtEnd(over ? 14 : 16, p.Height, p.AtX, p.AtY, 0, 0, 0, over ? -1.0 : 1.0, p.Reach);
}

// The label beside the piece from pa to pb of a line, centred on the
// piece's middle, turned along it, above it or below it, `gap` away (clear
// of the line's symbols); then level over or under the middle. None where
// the piece lies outside the plot.
void BesideSpots(const TPlotScale& scale, Device pa, Device pb, bool above, double gap, double h,
                 std::vector<LabelSpot>& spots) {
  if (!ClipToPlotArea(scale, pa.x, pa.y, pb.x, pb.y)) return;
  double dx = pb.x - pa.x, dy = pa.y - pb.y;
  const double length = std::hypot(dx, dy);
  if (length < 1) return;
  if (dx < 0) dx = -dx, dy = -dy;
  // Down the glyphs of a text along (dx, dy): (dy, dx) on the page.
  const double side = above ? -gap : gap;
  const double mx = (pa.x + pb.x) / 2, my = (pa.y + pb.y) / 2;
  spots.push_back({above ? 14 : 16, h, mx + side * dy / length, my + side * dx / length, dx, dy});
  spots.push_back({above ? 14 : 16, h, mx, my + side, 0, 0});
}

}  // namespace

std::uint16_t AutomaticLabelMode(const TPlotState& ps, const DiagramArgs& a) {
  double s1 = 0, s2 = 0;
  int prev = -1;
  for (int i = a.FirstLine; i <= std::min<int>(a.LastLine, MaxLines); ++i) {
    const int n = CountOf(a, i);
    if (n < 1) continue;
    if (prev >= 0) {
      s1 += Distance(PointOf(ps, a, i, 1), PointOf(ps, a, prev, 1));
      // A shorter neighbour is compared at its own last point, not at a
      // point it does not have.
      s2 += Distance(PointOf(ps, a, i, n), PointOf(ps, a, prev, std::min(n, CountOf(a, prev))));
    }
    prev = i;
  }
  return s1 < s2 ? LabelsFirst : LabelsLast;
}

void DrawLineLabels(DrawingSurface& canvas, TPlotState& ps, const DiagramArgs& a) {
  if (a.LabelMode == LabelsNone || !a.XValues || !a.YValues || (a.FirstLine == 0 && a.LastLine == 0)) return;
  const int first = a.FirstLine, last = std::min<int>(a.LastLine, MaxLines);
  const std::uint16_t mode = a.LabelMode == LabelsAuto ? AutomaticLabelMode(ps, a) : a.LabelMode;

  bool anyText = false;
  for (int i = first; i <= last; ++i) anyText = anyText || !a.LineLabels[i].empty();
  const bool many = last - first >= 11;
  const int step = many && !anyText ? 2 : 1;

  std::vector<double> lines;
  for (int i = first; i <= last; ++i) lines.push_back(a.LineValues[i]);
  // Beyond the symbol at a line's end.
  const double reach = a.SymbolKind == 0 ? 0 : SymbolReach(ps);
  const double h = ps.FontHeightSmall;
  // Written when the picture is drawn, with the others; where there is no
  // picture, the labels of this diagram together.
  std::optional<PictureLabelScope> alone;
  if (!canvas.Labels()) alone.emplace(canvas);
  for (int i = first; i <= last; i += step) {
    // The points drawn: a point without efficiency is left out of its line.
    std::vector<int> ks;
    for (int k = 1; k <= CountOf(a, i); ++k)
      if (!IsMissingEfficiency((*a.XValues)[i][k]) && !IsMissingEfficiency((*a.YValues)[i][k])) ks.push_back(k);
    const int n = static_cast<int>(ks.size());
    if (n < 1) continue;
    auto K = [&ks](int point) { return ks[static_cast<std::size_t>(point - 1)]; };
    LabelToPlace label;
    label.Font = a.LogFont;
    label.Text = a.LineLabels[i];
    label.DataLine = a.DataLines[static_cast<std::size_t>(i)];
    label.Ground = true;
    label.MoveInside = true;
    label.Page = PageColour;
    if (label.Text.empty()) {
      label.Text = ' ' + LineValueText(a.LineValues[i], lines, 4, ps.DecimalSeparator) + ' ';
      label.Value = a.LineValues[i];
    } else if (many) {
      label.Text = Padded(label.Text);
    }
    std::vector<LabelSpot>& spots = label.Spots;
    // Owed where the place asked for shows.
    bool owed = false;
    if (n == 1) {
      // Left of the point, or else right of it.
      if (const auto p = EndSpot(ps, a, i, K(1), K(1), h, reach)) {
        spots.push_back(*p);
        LabelSpot right = *p;
        right.Code = 12;
        right.Ux = 1;
        spots.push_back(right);
        owed = true;
      }
    } else {
      // The end asked for (or the middle), then the other end; then beside
      // the pieces, from the end asked for on.
      const bool fromLast = mode == LabelsLast;
      if (mode == LabelsMiddle && n >= 3) {
        const Device pa = PointOf(ps, a, i, K(n / 2 + 2)), pb = PointOf(ps, a, i, K(n / 2));
        double x0 = pa.x, y0 = pa.y, x1 = pb.x, y1 = pb.y;
        if (ClipToPlotArea(ps, x0, y0, x1, y1)) {
          double dx = x1 - x0, dy = y0 - y1;
          if (dx < 0) dx = -dx, dy = -dy;
          const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
          spots.push_back({16, h, mx, my, dx, dy});
          owed = true;
        }
      }
      // Each end turned along the line, then level: on the end's height,
      // above it, below it, over it, under it.
      auto end = [&](std::optional<LabelSpot> p) {
        if (!p) return false;
        spots.push_back(*p);
        for (int row : {1, 0, 2})
          if (row != 1 || p->Dy != 0) spots.push_back(Level(*p, row));
        for (bool over : {true, false}) spots.push_back(Over(*p, over));
        return true;
      };
      const auto asked = fromLast ? EndSpot(ps, a, i, K(n), K(n - 1), h, reach) : EndSpot(ps, a, i, K(1), K(2), h, reach);
      if (end(asked) && (mode != LabelsMiddle || n < 3)) owed = true;
      const auto other = fromLast ? EndSpot(ps, a, i, K(1), K(2), h, reach) : EndSpot(ps, a, i, K(n), K(n - 1), h, reach);
      end(other);
      // A leader to the end asked for, or else to the other; else, where both
      // lie between longer neighbours, to a point of the line on the way
      // from the end asked for (near it).
      for (const auto& e : {asked, other})
        if (e) label.LeaderFrom.push_back({e->AtX, e->AtY});
      const Device start = PointOf(ps, a, i, K(fromLast ? n : 1));
      for (int j = 2; j < n; ++j) {
        Device p = PointOf(ps, a, i, K(fromLast ? n + 1 - j : j));
        if (Distance(p, start) > EndReach * h) break;
        if (InPlotArea(ps, p.x, p.y)) label.LeaderFrom.push_back({p.x, p.y});
      }
      // Beside each piece of a line drawn as a curve: turned along it, then
      // level over or under its middle; clear of the symbols, then a little
      // further off; then close to the line, where no symbol is near
      // (between lines that close in on it); then clear of the symbols of
      // the page's other diagrams, which may stand along this line
      // (measured points along a smooth line). Last, level at each end on
      // the side the line leaves it, above or below its first piece (an end
      // crowded against the frame or another line's symbols). Made only
      // where the ends are taken.
      const double gap = std::max(BesideGap, reach + 1), pageGap = SymbolReach(ps) + 1;
      std::vector<double> offsets;
      if (a.DrawCurves)
        for (double off : {gap, 2 * gap, BesideGap, pageGap, 2 * pageGap})
          if (std::find(offsets.begin(), offsets.end(), off) == offsets.end()) offsets.push_back(off);
      std::vector<LabelSpot> ends;
      for (const auto& e : {EndSpot(ps, a, i, K(1), K(2), h, reach), EndSpot(ps, a, i, K(n), K(n - 1), h, reach)})
        if (e)
          for (int row : {2, 0}) {
            const bool left = e->Code == 18;
            ends.push_back(AtEnd((left ? 11 : 17) + row, h, e->AtX, e->AtY, 0, 0, left ? 1.0 : -1.0, 0, reach));
          }
      // (The plot's scale and the line's points as now: the places are made
      // when the picture is drawn.)
      std::vector<Device> points;
      for (int k = 1; k <= n; ++k) points.push_back(PointOf(ps, a, i, K(k)));
      if (fromLast) std::reverse(points.begin(), points.end());
      // Beside the pieces near one of its ends: a label farther along its
      // line no longer names it where a reader looks for it.
      std::vector<std::pair<Device, Device>> pieces;
      auto nearAnEnd = [&](const Device& p) {
        return Distance(p, points.front()) <= EndReach * h || Distance(p, points.back()) <= EndReach * h;
      };
      // (A label's height along the line at least: a line of many points
      // close together would give as many places a unit or two apart.)
      std::vector<Device> apart{points.front()};
      for (std::size_t k = 1; k < points.size(); ++k)
        if (k + 1 == points.size() || Distance(points[k], apart.back()) >= h) apart.push_back(points[k]);
      for (std::size_t k = 0; k + 1 < apart.size(); ++k)
        if (nearAnEnd(apart[k]) || nearAnEnd(apart[k + 1])) pieces.emplace_back(apart[k], apart[k + 1]);
      label.MoreSpots = [scale = TPlotScale(ps), pieces = std::move(pieces), h, offsets = std::move(offsets),
                         ends = std::move(ends), next = std::size_t{0}](
                            std::vector<LabelSpot>& more) mutable {
        if (next < offsets.size()) {
          // (Room for all the places to come, at once.)
          if (next == 0) more.reserve(more.size() + 4 * pieces.size() * offsets.size() + ends.size());
          const double off = offsets[next++];
          for (const auto& [from, to] : pieces)
            for (bool above : {true, false}) BesideSpots(scale, from, to, above, off, h, more);
          return true;
        }
        if (next++ == offsets.size()) {
          more.insert(more.end(), ends.begin(), ends.end());
          return true;
        }
        return false;
      };
    }
    // (A label text of blanks names a line with no label.)
    const bool blank = label.Text.find_first_not_of(' ') == std::string::npos;
    label.Owed = owed && !blank && label.DataLine > 0;
    PlaceLabel(canvas, ps, std::move(label));
  }
}

}  // namespace cambrel
