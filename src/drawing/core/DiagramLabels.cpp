#include "drawing/core/DiagramLabels.h"

#include <algorithm>
#include <cmath>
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

// Writes a label where it lies inside the plot area, clear of its frame and
// axes, over no other text: as asked, or else smaller, down to the smallest
// font, or else moved inside the plot area by the overlap. False when none
// of these is free; nothing is written then.
bool WriteLabel(DrawingSurface& canvas, TPlotState& ps, const DiagramArgs& a, int code, double x, double y,
                double dx, double dy, const std::string& text) {
  for (double h = ps.FontHeightSmall; h >= ps.FontHeightSmallest; --h)
    if (IsFreePlace(canvas, ps, MarkedTextBox(canvas, ps, a.LogFont, code, h, x, y, dx, dy, text))) {
      WriteString(canvas, ps, a.LogFont, code, h, x, y, dx, dy, text);
      return true;
    }
  return WriteLabelInside(canvas, ps, a.LogFont, code, ps.FontHeightSmall, x, y, dx, dy, text);
}

// The label of line i at its points `from` and `to` (the label ends at
// `from`, turned along the line towards `to`), or centred on the middle of
// the two; false when that piece of the line lies outside the plot or the
// place is taken by a label already written.
bool WriteLabelAt(DrawingSurface& canvas, TPlotState& ps, const DiagramArgs& a, int i, int from, int to, bool middle,
                  const std::string& text) {
  Device pa = PointOf(ps, a, i, from), pb = PointOf(ps, a, i, to);
  if (!ClipToPlotArea(ps, pa.x, pa.y, pb.x, pb.y)) return false;
  double dx = pb.x - pa.x, dy = pa.y - pb.y;  // y upwards
  if (middle) {
    if (dx < 0) dx = -dx, dy = -dy;
    return WriteLabel(canvas, ps, a, 16, (pa.x + pb.x) / 2, (pa.y + pb.y) / 2, dx, dy, text);
  }
  if (dx >= 0) return WriteLabel(canvas, ps, a, 18, pa.x, pa.y, dx, dy, text);
  return WriteLabel(canvas, ps, a, 12, pa.x, pa.y, -dx, -dy, text);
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
  for (int i = first; i <= last; i += step) {
    const int n = CountOf(a, i);
    if (n < 1) continue;
    std::string text = a.LineLabels[i];
    const bool ofValue = text.empty();
    if (ofValue)
      text = " " + LineValueText(a.LineValues[i], lines, 4, ps.DecimalSeparator) + " ";
    else if (many)
      text = Padded(text);
    const WholeText label(canvas, ofValue ? static_cast<double>(a.LineValues[i]) : NAN);
    const InkTexts kind(canvas, TextInk::Label);

    if (n == 1) {
      WriteLabelAt(canvas, ps, a, i, 1, 1, false, text);
    } else if (mode == LabelsMiddle && n >= 3) {
      if (!WriteLabelAt(canvas, ps, a, i, n / 2 + 2, n / 2, true, text)) WriteLabelAt(canvas, ps, a, i, 1, 2, false, text);
    } else if (mode == LabelsLast) {
      // Where another label lies already, the other end of the line.
      if (!WriteLabelAt(canvas, ps, a, i, n, n - 1, false, text)) WriteLabelAt(canvas, ps, a, i, 1, 2, false, text);
    } else {
      if (!WriteLabelAt(canvas, ps, a, i, 1, 2, false, text)) WriteLabelAt(canvas, ps, a, i, n, n - 1, false, text);
    }
  }
}

}  // namespace cambrel
