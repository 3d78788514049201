// The movable line labels of GDIDiagram.
#include <algorithm>
#include <cmath>
#include <vector>

#include "drawing/core/FreePlace.h"
#include "drawing/core/GDIDiagramFrame.h"
#include "drawing/core/GDIMovableText.h"
#include "drawing/core/GDIPageLayout.h"
#include "drawing/core/LineValueText.h"
#include "model/NumberFormat.h"
#include "model/Rounding.h"

namespace cambrel {

namespace {

struct LabelPlace {
  int A = 1, B = 2;  // the label sits at A; B gives the direction
  bool AtEnd = false;
};

bool Visible(const GDIDiagramCall& d, int line, int k) {
  const TRealPoint p = GDIDevicePoint(d, line, k);
  return d.g.Graphics->IsVisible(static_cast<double>(Round(p.x)), static_cast<double>(Round(p.y)));
}

LabelPlace PlaceOnLine(const GDIDiagramCall& d, int line, int n, std::uint16_t mode) {
  LabelPlace p;
  if (n == 1) {
    p.A = p.B = 1;
    p.AtEnd = true;
    return p;
  }
  switch (mode) {
    case 1: {
      int a = 1;
      while (a < n && !Visible(d, line, a)) ++a;
      if (a == n) a = n - 1;
      p.A = a, p.B = a + 1, p.AtEnd = a == 1;
      break;
    }
    case 2: {
      int a = n;
      while (a > 1 && !Visible(d, line, a)) --a;
      if (a == 1) a = 2;
      p.A = a, p.B = a - 1, p.AtEnd = a == n;
      break;
    }
    case 4: {
      int a1 = 1;
      while (a1 < n && !Visible(d, line, a1)) ++a1;
      if (!Visible(d, line, a1)) {
        p.A = n, p.B = n - 1, p.AtEnd = true;
        break;
      }
      int a2 = n;
      while (a2 > 1 && !Visible(d, line, a2)) --a2;
      if (!Visible(d, line, a2)) {
        p.A = 2, p.B = 1, p.AtEnd = true;
        break;
      }
      p.A = (a1 + a2) / 2;
      p.B = p.A < n ? p.A + 1 : p.A - 1;
      p.AtEnd = false;
      break;
    }
    default:
      p.A = 1, p.B = 2;
      break;
  }
  return p;
}

// Anchor and direction (y upwards, in thousandths of a device unit) of a
// label at A along A -> B, so that the text reads left to right.
void LabelDirection(bool atEnd, const TRealPoint& a, const TRealPoint& b, int& anchor, double& dx, double& dy) {
  dx = static_cast<double>(Round((b.x - a.x) * 1000));
  dy = static_cast<double>(Round((a.y - b.y) * 1000));
  anchor = atEnd ? 18 : 12;
  if (dx <= 0) {
    dx = -dx, dy = -dy;
    if (atEnd) anchor = 12;
  }
}

}  // namespace

namespace {

TextBox BoxOf(const TTextPosition& entry) {
  TextBox box{entry.Corners[0].x, entry.Corners[0].y, entry.Corners[0].x, entry.Corners[0].y};
  for (const TRealPoint& c : entry.Corners) {
    box.Left = std::min(box.Left, c.x), box.Right = std::max(box.Right, c.x);
    box.Top = std::min(box.Top, c.y), box.Bottom = std::max(box.Bottom, c.y);
  }
  return box;
}

// A label box the offsets put on the axis numbers moves into the plot by the
// overlap: right, away from the y numbers; up, away from the x ones.
void KeepClearOfNumbers(const TPlotState& ps, TTextPosition& entry) {
  const TextBox box = BoxOf(entry);
  const double right = ClearingShift(box, ps.YNumberBoxes, 1, 0);
  const double up = ClearingShift(box.Moved(right, 0), ps.XNumberBoxes, 0, -1);
  for (TRealPoint& c : entry.Corners) c.x += right, c.y -= up;
}

}  // namespace

void GDILabelLines(GDIDiagramCall& d, std::uint16_t mode) {
  GDIGraphics& g = d.g;
  if (!g.Graphics) return;
  GDIState& gs = g.State;

  int step = 1;
  if (d.LastLine - d.FirstLine > 10) {
    step = 2;
    for (int i = d.FirstLine; i <= d.LastLine; ++i)
      if (!d.LineLabels[i].empty()) step = 1;
    if (step == 1) {
      for (int i = d.FirstLine; i <= d.LastLine; ++i) {
        std::string& l = d.LineLabels[i];
        if (l.empty()) continue;
        if (l.front() != ' ') l.insert(l.begin(), ' ');
        if (l.back() != ' ') l.push_back(' ');
      }
    }
  }

  std::vector<double> lines;
  for (int i = d.FirstLine; i <= d.LastLine; ++i) lines.push_back(d.a.LineValues[i]);
  for (int i = d.FirstLine; i <= d.LastLine; i += step) {
    const int n = std::min<int>(d.a.PointCount[i], MaxPoints);
    if (n == 0) continue;
    const bool ofValue = d.LineLabels[i].empty();
    const std::string text = ofValue ? LineValueText(d.a.LineValues[i], lines, 6, g.Plot.DecimalSeparator)
                                     : d.LineLabels[i];

    // Labels beyond the last entry are left out.
    if (gs.MovableTextCount >= MaxMovableTexts) continue;
    const int m = ++gs.MovableTextCount;
    if (static_cast<int>(gs.TextPositions.size()) <= m) gs.TextPositions.resize(static_cast<std::size_t>(m) + 1);
    TTextPosition& entry = gs.TextPositions[static_cast<std::size_t>(m)];
    // Where the place asked for is taken or cut by the plot's edge, the
    // line's other end; where that is too, the label is left out.
    auto placed = [&](const LabelPlace& place) {
      const TRealPoint pa = GDIDevicePoint(d, i, place.A), pb = GDIDevicePoint(d, i, place.B);
      int anchor = 0;
      double dx = 0, dy = 0;
      LabelDirection(place.AtEnd, pa, pb, anchor, dx, dy);
      if (place.AtEnd)
        GDIMovableNumber(g, entry, anchor, pa.x, pa.y, dx, dy, gs.GDISmallTextSize, true, true, text);
      else
        GDIMovableNumber(g, entry, 13, (pa.x + pb.x) / 2, (pa.y + pb.y) / 2, dx, dy, gs.GDISmallTextSize, false,
                         true, text);
      KeepClearOfNumbers(g.Plot, entry);
      double inX = 0, inY = 0;
      const double inset = GDILabelInset(g.Plot, gs);
      MoveInside(LabelFrame(*g.Graphics, g.Plot, inset), BoxOf(entry), inX, inY);
      for (TRealPoint& c : entry.Corners) c.x += inX, c.y += inY;
      return IsFreePlace(*g.Graphics, g.Plot, BoxOf(entry), inset);
    };
    const LabelPlace asked = PlaceOnLine(d, i, n, mode);
    if (!placed(asked) && (n == 1 || !placed(PlaceOnLine(d, i, n, asked.A == 1 && n > 1 ? 2 : 1)))) continue;
    const double value = ofValue || d.a.LabelsAreValues ? static_cast<double>(d.a.LineValues[i]) : NAN;
    const std::string shown = ofValue ? entry.text : d.LineLabels[i];
    const TColor colour = static_cast<TColor>(d.a.LineColor) & 0xFFFFFF;
    auto write = [g, entry, shown, colour, value](TPlotState&) mutable {
      const WholeText label(*g.Graphics, value);
      const InkTexts kind(*g.Graphics, TextInk::Label);
      GDIWriteMovableText(g, entry, shown, colour);
    };
    if (!g.Plot.PendingLabels) {
      write(g.Plot);
      continue;
    }
    // The picture writes its labels last: the place is kept, and the label
    // is written there then, unless a symbol drawn in the meantime covers it.
    const TextBox box = BoxOf(entry);
    g.Plot.TextBoxes.push_back(box);
    g.Plot.PendingLabels->push_back([write, box, &surface = *g.Graphics](TPlotState& page) mutable {
      if (!MeetsAny(box, surface.PageInk().Symbols)) write(page);
    });
  }
}

}  // namespace cambrel
