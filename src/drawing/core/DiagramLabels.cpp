#include "drawing/core/DiagramLabels.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "drawing/core/FreePlace.h"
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

// Where a label of a line may go: its anchor and direction (y upwards).
struct LabelPlace {
  int code = 12;
  double x = 0, y = 0, dx = 0, dy = 0;
};

// The label of line i at its points `from` and `to` (the label ends beyond
// `from`, turned along the line towards `to`), or centred on the middle of
// the two; none when that piece of the line lies outside the plot.
std::optional<LabelPlace> PlaceAt(const TPlotState& ps, const DiagramArgs& a, int i, int from, int to, bool middle) {
  Device pa = PointOf(ps, a, i, from), pb = PointOf(ps, a, i, to);
  if (!ClipToPlotArea(ps, pa.x, pa.y, pb.x, pb.y)) return std::nullopt;
  double dx = pb.x - pa.x, dy = pa.y - pb.y;  // y upwards
  if (middle) {
    if (dx < 0) dx = -dx, dy = -dy;
    return LabelPlace{16, (pa.x + pb.x) / 2, (pa.y + pb.y) / 2, dx, dy};
  }
  // Beyond the line's end by the reach of the symbol there and a unit of
  // air.
  const double length = std::hypot(dx, dy);
  const double reach = SymbolReach(ps) + 1;
  // (A line of one point has its label left of it.)
  const double ax = length > 0 ? pa.x - reach * dx / length : pa.x - reach;
  const double ay = length > 0 ? pa.y + reach * dy / length : pa.y;
  if (dx >= 0) return LabelPlace{18, ax, ay, dx, dy};
  return LabelPlace{12, ax, ay, -dx, -dy};
}

// A label as it will be written: its text, the value it names (NaN: a text
// of its own), and its places in the order they are tried.
struct LineLabel {
  TLogFont font;
  std::string text;
  double value = NAN;
  std::vector<LabelPlace> places;
};

// Writes a label where it lies inside the plot area, clear of its frame and
// axes, over no other text and no symbol: at its places in turn as asked,
// written smaller, down to the smallest font, where that makes room; then
// moved inside the plot area by the overlap. (Not beside its line: among
// close lines a label there would seem to name the next one.) Nothing where
// none is free.
void WriteLineLabel(DrawingSurface& canvas, TPlotState& ps, const LineLabel& l) {
  const WholeText whole(canvas, l.value);
  const InkTexts kind(canvas, TextInk::Label);
  for (const LabelPlace& p : l.places)
    for (double h = ps.FontHeightSmall; h >= ps.FontHeightSmallest; --h)
      if (IsFreePlace(canvas, ps, MarkedTextCover(canvas, ps, l.font, p.code, h, p.x, p.y, p.dx, p.dy, l.text))) {
        WriteString(canvas, ps, l.font, p.code, h, p.x, p.y, p.dx, p.dy, l.text);
        return;
      }
  for (const LabelPlace& p : l.places)
    if (WriteLabelInside(canvas, ps, l.font, p.code, ps.FontHeightSmall, p.x, p.y, p.dx, p.dy, l.text)) return;
}

// The labels of one diagram's lines, alike where they can be: all at the
// largest size at which each finds its first place free (of the others
// too); else each on its own as above.
void WriteLineLabels(DrawingSurface& canvas, TPlotState& ps, const std::vector<LineLabel>& labels) {
  for (double h = ps.FontHeightSmall; h >= ps.FontHeightSmallest; --h) {
    const std::size_t before = ps.TextBoxes.size();
    bool all = true;
    for (const LineLabel& l : labels) {
      if (l.places.empty()) continue;
      const LabelPlace& p = l.places.front();
      const TextCover c = MarkedTextCover(canvas, ps, l.font, p.code, h, p.x, p.y, p.dx, p.dy, l.text);
      if (!IsFreePlace(canvas, ps, c)) {
        all = false;
        break;
      }
      ps.TextBoxes.push_back(c.Box);  // taken while the others are tried
    }
    ps.TextBoxes.resize(before);
    if (!all) continue;
    for (const LineLabel& l : labels) {
      if (l.places.empty()) continue;
      const LabelPlace& p = l.places.front();
      const WholeText whole(canvas, l.value);
      const InkTexts kind(canvas, TextInk::Label);
      WriteString(canvas, ps, l.font, p.code, h, p.x, p.y, p.dx, p.dy, l.text);
    }
    return;
  }
  for (const LineLabel& l : labels) WriteLineLabel(canvas, ps, l);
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
  std::vector<LineLabel> labels;
  for (int i = first; i <= last; i += step) {
    const int n = CountOf(a, i);
    if (n < 1) continue;
    LineLabel label;
    label.font = a.LogFont;
    label.text = a.LineLabels[i];
    if (label.text.empty()) {
      label.text = " " + LineValueText(a.LineValues[i], lines, 4, ps.DecimalSeparator) + " ";
      label.value = a.LineValues[i];
    } else if (many) {
      label.text = Padded(label.text);
    }
    // The place asked for, then (where that is taken) the line's other end.
    auto add = [&](int from, int to, bool middle) {
      if (const auto p = PlaceAt(ps, a, i, from, to, middle)) label.places.push_back(*p);
    };
    if (n == 1) {
      // Left of the point, or else right of it.
      add(1, 1, false);
      if (!label.places.empty()) {
        LabelPlace right = label.places.front();
        right.code = 12;
        right.x += 2 * (SymbolReach(ps) + 1);
        label.places.push_back(right);
      }
    } else if (mode == LabelsMiddle && n >= 3) {
      add(n / 2 + 2, n / 2, true);
      add(1, 2, false);
    } else if (mode == LabelsLast) {
      add(n, n - 1, false);
      add(1, 2, false);
    } else {
      add(1, 2, false);
      add(n, n - 1, false);
    }
    labels.push_back(std::move(label));
  }
  if (ps.PendingLabels) {
    // Written when the picture is drawn, in the frame and the sizes of this
    // diagram.
    const TPlotScale scale = ps;
    const std::int32_t small = ps.FontHeightSmall, smallest = ps.FontHeightSmallest;
    ps.PendingLabels->push_back([&canvas, scale, small, smallest, labels = std::move(labels)](TPlotState& page) {
      const TPlotScale now = page;
      const std::int32_t nowSmall = page.FontHeightSmall, nowSmallest = page.FontHeightSmallest;
      static_cast<TPlotScale&>(page) = scale;
      page.FontHeightSmall = small, page.FontHeightSmallest = smallest;
      WriteLineLabels(canvas, page, labels);
      static_cast<TPlotScale&>(page) = now;
      page.FontHeightSmall = nowSmall, page.FontHeightSmallest = nowSmallest;
    });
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
