// The movable line labels of GDIDiagram.
#include <algorithm>
#include <cmath>
#include <vector>

#include "drawing/core/FreePlace.h"
#include "drawing/core/GDIDiagramFrame.h"
#include "drawing/core/GDIMovableText.h"
#include "drawing/core/GDIPageLayout.h"
#include "drawing/core/GDIText.h"
#include "drawing/core/PictureLabels.h"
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

namespace {

// The places of a label at its end A (turned along the line to B, then
// level: on the end's height, above it, below it, over it, under it), a
// little beyond the end. The first is offset along the line
// (GDIMovableNumber's direction: Tag 1).
void EndSpots(const GDIDiagramCall& d, const TRealPoint& pa, const TRealPoint& pb, double size,
              std::vector<LabelSpot>& spots) {
  int anchor = 0;
  double dx = 0, dy = 0;
  LabelDirection(true, pa, pb, anchor, dx, dy);
  LabelSpot turned{anchor, size, pa.x, pa.y, dx, dy};
  turned.Tag = 1;
  spots.push_back(turned);
  const double h = 0.02 * d.g.Plot.Xpixels;
  const bool left = anchor == 18;
  for (int row : {1, 0, 2}) spots.push_back({(left ? 17 : 11) + row, size, pa.x + (left ? -h : h), pa.y, 0, 0});
  spots.push_back({14, size, pa.x, pa.y - h, 0, 0});
  spots.push_back({16, size, pa.x, pa.y + h, 0, 0});
}

// What a filled entry covers on the page: its four corners, turned.
TextCover CoverOf(const TTextPosition& entry) {
  const TRealPoint* c = entry.Corners.data();
  const double angle = std::atan2(-(c[3].y - c[0].y), c[3].x - c[0].x);
  TextCover cover{BoxOf(entry), angle, {}};
  for (int k = 0; k < 4; ++k) {
    double u = 0, v = 0;
    TurnedFrame(c[k].x, c[k].y, angle, u, v);
    cover.Along = Enclosing(cover.Along, {u, v, u, v});
  }
  return cover;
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
  const double size = gs.GDISmallTextSize;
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

    LabelToPlace label;
    label.Text = text;
    label.Value = ofValue || d.a.LabelsAreValues ? static_cast<double>(d.a.LineValues[i]) : NAN;
    label.DataLine = d.DataLines[static_cast<std::size_t>(i)];
    label.MoveInside = true;
    label.Ground = true;
    label.Page = GDIPictureBackground;
    label.Inset = GDILabelInset(g.Plot, gs);

    // The place asked for; then the line's other end (each turned along the
    // line, then level); then the middles of its pieces, along them.
    const LabelPlace asked = PlaceOnLine(d, i, n, mode);
    const TRealPoint pa = GDIDevicePoint(d, i, asked.A), pb = GDIDevicePoint(d, i, asked.B);
    std::vector<LabelSpot>& spots = label.Spots;
    if (asked.AtEnd) {
      EndSpots(d, pa, pb, size, spots);
    } else {
      int anchor = 0;
      double dx = 0, dy = 0;
      LabelDirection(false, pa, pb, anchor, dx, dy);
      const double mx = (pa.x + pb.x) / 2, my = (pa.y + pb.y) / 2;
      spots.push_back({13, size, mx, my, dx, dy});
    }
    label.LeaderFrom = {pa};
    if (n > 1) {
      const LabelPlace other = PlaceOnLine(d, i, n, asked.A == 1 ? 2 : 1);
      label.LeaderFrom.push_back(GDIDevicePoint(d, i, other.A));
      EndSpots(d, GDIDevicePoint(d, i, other.A), GDIDevicePoint(d, i, other.B), size, spots);
      for (int k = 1; k < n; ++k) {
        const TRealPoint a = GDIDevicePoint(d, i, k), b = GDIDevicePoint(d, i, k + 1);
        int anchor = 0;
        double dx = 0, dy = 0;
        LabelDirection(false, a, b, anchor, dx, dy);
        const double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
        spots.push_back({13, size, mx, my, dx, dy});
        spots.push_back({11, size, mx, my, dx, dy});
      }
    }
    // Owed where the place asked for shows. (A label text of blanks names a
    // line with no label.)
    const bool blank = text.find_first_not_of(' ') == std::string::npos;
    label.Owed = label.DataLine > 0 && !blank && Visible(d, i, asked.A);

    // A label the user has moved stays where it was moved to.
    TTextPosition& entry = gs.TextPositions[static_cast<std::size_t>(m)];
    if (entry.xPxlShift != 0 || entry.yPxlShift != 0) {
      label.Fixed = true;
      spots.resize(1);
    }
    const std::string shown = ofValue ? text : d.LineLabels[i];
    const TColor colour = static_cast<TColor>(d.a.LineColor) & 0xFFFFFF;
    auto fill = [g, text](const LabelSpot& p, const TextSizeF& box, TTextPosition& e, bool leader) mutable {
      GDIMovableNumberIn(g, e, p.Code, p.X, p.Y, p.Dx, p.Dy, box, p.Tag == 1, true, text, leader);
      KeepClearOfNumbers(g.Plot, e);
    };
    // (Tried at many places: its box at a height is measured once.)
    label.CoverAt = [fill, g, m, text, height = -1.0, box = TextSizeF{}](const LabelSpot& p) mutable {
      if (p.Height != height) box = GDIMovableNumberBox(g, text, p.Height), height = p.Height;
      TTextPosition trial = g.State.TextPositions[static_cast<std::size_t>(m)];
      fill(p, box, trial, false);
      return CoverOf(trial);
    };
    // The runs as drawn reach less far than the box that measures the text
    // whole: the distances are the runs'.
    // (Less the blanks at its ends, which show no ink.)
    const std::size_t first = std::min(shown.find_first_not_of(' '), shown.size());
    const std::size_t last = shown.find_last_not_of(' ');
    const std::string characters = first < shown.size() ? shown.substr(first, last - first + 1) : std::string();
    const double lead = first > 0 ? GDIInkWidth(g, std::string(first, ' '), size) : 0;
    const double inkWidth = GDIInkWidth(g, characters, size);
    label.InkAt = [lead, inkWidth](const LabelSpot&, const TextCover& c) {
      return c.Narrowed(lead, std::max(0.0, c.Along.Right - c.Along.Left - lead - inkWidth));
    };
    label.WriteAt = [fill, g, m, text, shown, colour, dataLine = label.DataLine](const LabelSpot& p) mutable {
      TTextPosition& e = g.State.TextPositions[static_cast<std::size_t>(m)];
      {
        // A label moved away from its line has its leader.
        const InkLeader leader(*g.Graphics, dataLine);
        fill(p, GDIMovableNumberBox(g, text, p.Height), e, true);
      }
      GDIWriteMovableText(g, e, shown, colour);
    };
    label.DrawLeader = [g](double x0, double y0, double x1, double y1) mutable { GDILeader(g, x0, y0, x1, y1); };
    PlaceLabel(*g.Graphics, g.Plot, std::move(label));
  }
}

}  // namespace cambrel
