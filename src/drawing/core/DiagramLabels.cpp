#include "drawing/core/DiagramLabels.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "drawing/core/FreePlace.h"
#include "drawing/core/LabelRoom.h"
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

// Where a label of a line may go: its anchor and direction (y upwards), and
// the point of its line it names there (an end, or the piece it stands by).
// A label at an end stands beyond the end in the direction (ux, uy) on the
// page, by the reach of the symbols drawn there and a unit of air; its
// anchor is the end until then.
struct LabelPlace {
  int code = 12;
  double x = 0, y = 0, dx = 0, dy = 0;
  double atX = 0, atY = 0;
  double ux = 0, uy = 0;
};

// The colour of the page under a picture ($BBGGRR).
constexpr TColor PageColour = 0xFFFFFF;

// Air between a label beside its line and the line.
constexpr double BesideGap = 2;

// The label of line i at its end `from`, turned along the line towards `to`,
// so that it reads left to right and extends beyond the end; none when that
// piece of the line lies outside the plot.
std::optional<LabelPlace> EndPlace(const TPlotState& ps, const DiagramArgs& a, int i, int from, int to) {
  Device pa = PointOf(ps, a, i, from), pb = PointOf(ps, a, i, to);
  if (!ClipToPlotArea(ps, pa.x, pa.y, pb.x, pb.y)) return std::nullopt;
  const double dx = pb.x - pa.x, dy = pa.y - pb.y;  // y upwards
  const double length = std::hypot(dx, dy);
  // (A line of one point has its label left of it.)
  const double ux = length > 0 ? -dx / length : -1, uy = length > 0 ? dy / length : 0;
  if (dx >= 0) return LabelPlace{18, pa.x, pa.y, dx, dy, pa.x, pa.y, ux, uy};
  return LabelPlace{12, pa.x, pa.y, -dx, -dy, pa.x, pa.y, ux, uy};
}

// The same label level, beyond the end on the side the line leaves it:
// centred on the end's height (row 1), or above it (row 0) or below it
// (row 2).
LabelPlace Level(const LabelPlace& p, int row) {
  const bool left = p.code == 18;
  return LabelPlace{(left ? 17 : 11) + row, p.atX, p.atY, 0, 0, p.atX, p.atY, left ? -1.0 : 1.0, 0};
}

// The same label level and centred over the end, or under it.
LabelPlace Over(const LabelPlace& p, bool over) {
  return LabelPlace{over ? 14 : 16, p.atX, p.atY, 0, 0, p.atX, p.atY, 0, over ? -1.0 : 1.0};
}

// The place of a label at an end beyond what is drawn there: the symbols
// the page shows at the end, or at least `reach`.
LabelPlace Beyond(const LabelRoom& room, const LabelPlace& p, double reach) {
  if (p.ux == 0 && p.uy == 0) return p;
  const double r = std::max(reach, room.Beyond(p.atX, p.atY, p.ux, p.uy)) + 1;
  LabelPlace out = p;
  out.x = p.atX + r * p.ux, out.y = p.atY + r * p.uy;
  return out;
}

// The label of line i beside its piece from point k to point `next`,
// centred on the piece's middle, turned along it, above it or below it,
// `gap` away (clear of the line's symbols); none when the piece lies outside
// the plot.
std::optional<LabelPlace> BesidePlace(const TPlotState& ps, const DiagramArgs& a, int i, int k, int next, bool above,
                                      double gap) {
  Device pa = PointOf(ps, a, i, k), pb = PointOf(ps, a, i, next);
  if (!ClipToPlotArea(ps, pa.x, pa.y, pb.x, pb.y)) return std::nullopt;
  double dx = pb.x - pa.x, dy = pa.y - pb.y;
  const double length = std::hypot(dx, dy);
  if (length < 1) return std::nullopt;
  if (dx < 0) dx = -dx, dy = -dy;
  // Down the glyphs of a text along (dx, dy): (dy, dx) on the page.
  const double side = above ? -gap : gap;
  const double mx = (pa.x + pb.x) / 2, my = (pa.y + pb.y) / 2;
  return LabelPlace{above ? 14 : 16, mx + side * dy / length, my + side * dx / length, dx, dy, mx, my};
}

// A label as it will be written: its text, the value and the data line it
// names (NaN, 0: none known), and its places in the order they are tried.
struct LineLabel {
  TLogFont font;
  std::string text;
  double value = NAN;
  int dataLine = 0;
  double reach = 0;  // of the diagram's symbols
  std::vector<LabelPlace> places;
};

TextCover CoverAt(DrawingSurface& canvas, const TPlotState& ps, const LineLabel& l, const LabelPlace& p, double h) {
  return MarkedTextCover(canvas, ps, l.font, p.code, h, p.x, p.y, p.dx, p.dy, l.text);
}

// The ink of the label's cover: less the blanks at its ends.
TextCover Ink(DrawingSurface& canvas, const TPlotState& ps, const LineLabel& l, double h, const TextCover& c) {
  return InkOfText(canvas, ps, l.font, c, h, l.text);
}

// The label at the place, judged by the room: its cover, and its ink for the
// distances.
bool Taken(DrawingSurface& canvas, const TPlotState& ps, const LabelRoom& room, const LineLabel& l,
           const LabelPlace& p, double h, const TextCover& c) {
  return room.Takes(c, Ink(canvas, ps, l, h, c), l.dataLine, p.atX, p.atY);
}

void Write(DrawingSurface& canvas, TPlotState& ps, const LineLabel& l, const LabelPlace& p, double h) {
  const WholeText whole(canvas, l.value, l.dataLine);
  const InkTexts kind(canvas, TextInk::Label);
  WriteString(canvas, ps, l.font, p.code, h, p.x, p.y, p.dx, p.dy, l.text);
}

// The same on a ground of the page's colour, which hides what lies under it.
void WriteOnGround(DrawingSurface& canvas, TPlotState& ps, const LineLabel& l, const LabelPlace& p, double h,
                   const TextBox& box) {
  DrawGround(canvas, box, PageColour);
  Write(canvas, ps, l, p, h);
}

// Hands take(place, height) each place of the label that the room takes, in
// the order they are tried, until it returns true; whether it did. Each
// place is tried at the sizes from the small font down to the smallest
// before the next: the end asked for (turned along the line, then level),
// the line's other end, each moved inside the plot where it reaches beyond
// it, then beside the line's pieces from the end asked for on. Never where
// it would stand nearer another line than its own.
template <class Take>
bool EachFreePlace(DrawingSurface& canvas, const TPlotState& ps, const LabelRoom& room, const LineLabel& l,
                   Take take) {
  for (const LabelPlace& asked : l.places) {
    const LabelPlace p = Beyond(room, asked, l.reach);
    for (double h = ps.FontHeightSmall; h >= ps.FontHeightSmallest; --h) {
      TextCover c = CoverAt(canvas, ps, l, p, h);
      if (Taken(canvas, ps, room, l, p, h, c) && take(p, h)) return true;
      double dx = 0, dy = 0;
      MoveInside(room.Frame(), c.Box, dx, dy);
      if (dx == 0 && dy == 0) continue;
      LabelPlace moved = p;
      moved.x += WholeOutward(dx), moved.y += WholeOutward(dy);
      c = CoverAt(canvas, ps, l, moved, h);
      if (Taken(canvas, ps, room, l, moved, h, c) && take(moved, h)) return true;
    }
  }
  return false;
}

// The labels of one diagram's lines, alike where they can be: all at the
// largest size at which each finds its first place free (of the others
// too). Else each at the first of its places that is free, the labels with
// the fewest free places first, so that a label with room elsewhere does
// not take the one place another has; nothing where no place is free.
void WriteLineLabels(DrawingSurface& canvas, TPlotState& ps, const std::vector<LineLabel>& labels) {
  const LabelRoom room(canvas, ps);
  for (double h = ps.FontHeightSmall; h >= ps.FontHeightSmallest; --h) {
    const std::size_t before = ps.TextBoxes.size();
    bool all = true;
    for (const LineLabel& l : labels) {
      if (l.places.empty()) continue;
      const LabelPlace p = Beyond(room, l.places.front(), l.reach);
      const TextCover c = CoverAt(canvas, ps, l, p, h);
      if (!Taken(canvas, ps, room, l, p, h, c)) {
        all = false;
        break;
      }
      ps.TextBoxes.push_back(c.Box);  // taken while the others are tried
    }
    ps.TextBoxes.resize(before);
    if (!all) continue;
    for (const LineLabel& l : labels)
      if (!l.places.empty()) Write(canvas, ps, l, Beyond(room, l.places.front(), l.reach), h);
    return;
  }
  // A label with this many free places counts as one with room.
  constexpr int Roomy = 6;
  std::vector<std::pair<int, std::size_t>> order;
  for (std::size_t k = 0; k < labels.size(); ++k) {
    int free = 0;
    EachFreePlace(canvas, ps, room, labels[k], [&](const LabelPlace&, double) { return ++free >= Roomy; });
    order.emplace_back(free, k);
  }
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::size_t> left;
  for (const auto& [free, k] : order) {
    const LineLabel& l = labels[k];
    if (!EachFreePlace(canvas, ps, room, l, [&](const LabelPlace& p, double h) {
          Write(canvas, ps, l, p, h);
          return true;
        }))
      left.push_back(k);
  }
  // Where the curves of another family (contours, beta lines) leave a label
  // no place, it is written level at an end on a ground that hides them
  // there, still nearer its own line than any other of its family. (Not in a
  // display list: the page's ink is not known there.)
  if (ps.RecordPlotCommands) return;
  for (std::size_t k : left) {
    const LineLabel& l = labels[k];
    [&] {
      for (LabelPlace asked : l.places) {
        if (asked.dx != 0 || asked.dy != 0) {
          if (asked.ux != 0 || asked.uy != 0) continue;
          // Beside a piece: level over it or under it.
          const double gap = std::hypot(asked.x - asked.atX, asked.y - asked.atY);
          asked = {asked.code, asked.atX, asked.atY + (asked.code == 14 ? -gap : gap), 0, 0, asked.atX, asked.atY};
        }
        const LabelPlace p = Beyond(room, asked, l.reach);
        for (double h = ps.FontHeightSmall; h >= ps.FontHeightSmallest; --h) {
          const TextCover c = CoverAt(canvas, ps, l, p, h);
          if (room.TakesOnGround(c, Ink(canvas, ps, l, h, c), l.dataLine, p.atX, p.atY))
            return WriteOnGround(canvas, ps, l, p, h, c.Box);
        }
      }
    }();
  }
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
  std::vector<LineLabel> labels;
  for (int i = first; i <= last; i += step) {
    // The points drawn: a point without efficiency is left out of its line.
    std::vector<int> ks;
    for (int k = 1; k <= CountOf(a, i); ++k)
      if (!IsMissingEfficiency((*a.XValues)[i][k]) && !IsMissingEfficiency((*a.YValues)[i][k])) ks.push_back(k);
    const int n = static_cast<int>(ks.size());
    if (n < 1) continue;
    auto K = [&ks](int point) { return ks[static_cast<std::size_t>(point - 1)]; };
    LineLabel label;
    label.font = a.LogFont;
    label.text = a.LineLabels[i];
    label.dataLine = a.DataLines[static_cast<std::size_t>(i)];
    label.reach = reach;
    if (label.text.empty()) {
      label.text = ' ' + LineValueText(a.LineValues[i], lines, 4, ps.DecimalSeparator) + ' ';
      label.value = a.LineValues[i];
    } else if (many) {
      label.text = Padded(label.text);
    }
    auto add = [&](std::optional<LabelPlace> p) {
      if (p) label.places.push_back(*p);
    };
    // Owed where the place asked for shows.
    bool owed = false;
    if (n == 1) {
      // Left of the point, or else right of it.
      add(EndPlace(ps, a, i, K(1), K(1)));
      owed = !label.places.empty();
      if (owed) {
        LabelPlace right = label.places.front();
        right.code = 12;
        right.ux = 1;
        label.places.push_back(right);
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
          label.places.push_back({16, mx, my, dx, dy, mx, my});
          owed = true;
        }
      }
      // Each end turned along the line, then level: on the end's height,
      // above it, below it, over it, under it.
      auto end = [&](std::optional<LabelPlace> p) {
        if (!p) return false;
        label.places.push_back(*p);
        for (int row : {1, 0, 2})
          if (row != 1 || p->dy != 0) label.places.push_back(Level(*p, row));
        for (bool over : {true, false}) label.places.push_back(Over(*p, over));
        return true;
      };
      const bool asked = end(fromLast ? EndPlace(ps, a, i, K(n), K(n - 1)) : EndPlace(ps, a, i, K(1), K(2)));
      if (mode != LabelsMiddle || n < 3) owed = asked;
      end(fromLast ? EndPlace(ps, a, i, K(1), K(2)) : EndPlace(ps, a, i, K(n), K(n - 1)));
      // Beside each piece of a line drawn as a curve: turned along it, then
      // level over or under its middle; clear of the symbols, then a little
      // further off. (Points without a curve have no pieces to stand by.)
      const double gap = std::max(BesideGap, reach + 1);
      // Then close to the line, where no symbol is near (between lines that
      // close in on it); then clear of the symbols of the page's other
      // diagrams, which may stand along this line (measured points along a
      // smooth line).
      const double pageGap = SymbolReach(ps) + 1;
      std::vector<double> offsets;
      for (double off : {gap, 2 * gap, BesideGap, pageGap, 2 * pageGap})
        if (std::find(offsets.begin(), offsets.end(), off) == offsets.end()) offsets.push_back(off);
      for (double off : offsets) {
        if (!a.DrawCurves) break;
        for (int j = 0; j < n - 1; ++j) {
          const int k = fromLast ? n - j : 1 + j;
          for (bool above : {true, false})
            if (const auto p = BesidePlace(ps, a, i, K(k), K(fromLast ? k - 1 : k + 1), above, off)) {
              label.places.push_back(*p);
              label.places.push_back({p->code, p->atX, p->atY + (above ? -off : off), 0, 0, p->atX, p->atY});
            }
        }
      }
      // Last, level at each end on the side the line leaves it, above or
      // below its first piece (an end crowded against the frame or another
      // line's symbols).
      for (const auto& e : {EndPlace(ps, a, i, K(1), K(2)), EndPlace(ps, a, i, K(n), K(n - 1))})
        if (e)
          for (int row : {2, 0}) {
            const bool left = e->code == 18;
            label.places.push_back(
                LabelPlace{(left ? 11 : 17) + row, e->atX, e->atY, 0, 0, e->atX, e->atY, left ? 1.0 : -1.0, 0});
          }
    }
    // (A label text of blanks names a line with no label.)
    const bool blank = label.text.find_first_not_of(' ') == std::string::npos;
    if (owed && !blank && label.dataLine > 0) canvas.OweLabel(label.dataLine);
    labels.push_back(std::move(label));
  }
  if (ps.PendingLabels) {
    // Written when the picture is drawn, in the frame and the sizes of this
    // diagram.
    WriteWithThePictureLabels(
        ps, [&canvas, labels = std::move(labels)](TPlotState& page) { WriteLineLabels(canvas, page, labels); });
  } else {
    WriteLineLabels(canvas, ps, labels);
  }
}

LabelsOnTop::LabelsOnTop(TPlotState& ps) : ps_(ps), outer_(ps.PendingLabels == nullptr) {
  if (outer_) ps.PendingLabels = &labels_;
}

LabelsOnTop::~LabelsOnTop() {
  if (!outer_) return;
  ps_.PendingLabels = nullptr;
  for (const auto& write : labels_) write(ps_);
}

}  // namespace cambrel
