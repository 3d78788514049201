#include "drawing/core/GDIDiagramFrame.h"

#include <algorithm>
#include <array>
#include <string>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "drawing/core/CardinalSpline.h"
#include "drawing/core/GDIAxes.h"
#include "drawing/core/GDIAxisNumbers.h"
#include "drawing/core/GDIPageLayout.h"
#include "drawing/core/GDISymbols.h"
#include "drawing/core/GDIText.h"
#include "drawing/core/GDITransforms.h"
#include "drawing/core/TitleFit.h"
#include "model/MapModel.h"
#include "model/NumberFormat.h"
#include "model/Rounding.h"

namespace cambrel {

namespace {

// Kinds of the markers-only mode that are no symbol.
constexpr int SmallPlus = 50;
constexpr int SmallPlusOrSquare = 51;
// The decade offset of advancing kinds stays within a byte.
constexpr int MaxKindOffset = 240;

int Points(const GDIDiagramCall& d, int line) { return std::min<int>(d.a.PointCount[line], MaxPoints); }

TColor CurveColour(const GDIDiagramCall& d) { return static_cast<TColor>(std::abs(d.a.LineColor)) & 0xFFFFFF; }

void CurvePen(const GDIDiagramCall& d) {
  DrawingSurface& s = *d.g.Graphics;
  s.SetPenStyle(PenStyle::Solid);
  s.SetPenColor(CurveColour(d));
  s.SetPenWidthF(d.g.Plot.CurveLineWidth * d.g.State.LineWidthUnit);
}

// A heading as it will be written (empty text: left out).
struct Heading {
  std::string text;
  double size = 0, x = 0, y = 0;  // y: its bottom edge (anchor 11)
};
using Headings = std::array<Heading, 3>;

// The three heading lines above the plot, each on its line at its offset
// above the plot (fractions of its height) and above the one below it, the
// lowest a gap above the plot's top (and above the top y number where a
// heading reaches over the numbers' column); each fitted to the page's
// width. `sizes` 0: left out. Returns the top edge of the highest.
double PlanHeadings(GDIGraphics& g, const GDIDiagramArgs& a, const std::array<double, 3>& sizes, Headings& h) {
  const TPlotState& ps = g.Plot;
  const GDIState& gs = g.State;
  const std::string* texts[3] = {&a.Title1, &a.Title2, &a.Title3};
  const double offsets[3] = {1.07, 1.035, 1.005};
  const TitleBoxOf boxOf = [&g](const TitlePlace& p) { return GDITextBox(g, 11, p.Text, p.Size, p.X, p.Y, 0, 0); };
  const double gap = std::max(2.0, gs.GDITickLength / 2);
  const double number = GDITextBox(g, 18, "0", gs.GDINumberTextSize, 0, 0, 0, 0).Bottom -
                        GDITextBox(g, 18, "0", gs.GDINumberTextSize, 0, 0, 0, 0).Top;
  double above = ps.Yorigin - ps.Ypixels - gap;  // the top edge of the headings below
  double top = HUGE_VAL;
  for (int k = 2; k >= 0; --k) {
    Heading& t = h[static_cast<std::size_t>(k)];
    t = Heading{};
    if (texts[k]->empty() || !(sizes[static_cast<std::size_t>(k)] > 0)) continue;
    TitlePlace place{double(ps.Xorigin), ps.Yorigin - offsets[k] * ps.Ypixels, sizes[static_cast<std::size_t>(k)],
                     *texts[k]};
    // Too wide for the page: smaller, from the page's left edge, cut short.
    if (!ps.PageArea.IsEmpty())
      place = FitHeading(boxOf, place, ps.PageArea.Left + gs.GDITickLength, ps.PageArea.Right,
                         {0.6 * place.Size, 0.05 * place.Size, false});
    const double limit = place.X < ps.Xorigin && k == 2 ? above - number / 2 : above;
    TextBox box = boxOf(place);
    if (box.IsEmpty()) continue;
    if (box.Bottom > limit) place.Y -= box.Bottom - limit, box = boxOf(place);
    t.text = place.Text, t.size = place.Size, t.x = place.X, t.y = place.Y;
    above = box.Top;
    top = std::min(top, box.Top);
  }
  return top;
}

// Room for the headings above the plot and for the y numbers and title
// left of it, before anything is drawn, as a tight layout makes it: the
// plot's top comes down and its left edge moves right, while it keeps most
// of its size; where that is not enough, the headings are written smaller
// and the last ones left out (never onto the data).
Headings MakeRoomForTexts(GDIGraphics& g, const GDIDiagramArgs& a, double ySpan) {
  constexpr double KeptShare = 0.6;  // of the height and width the page layout gave the plot
  TPlotState& ps = g.Plot;
  GDIState& gs = g.State;
  Headings h;
  if (ps.PageArea.IsEmpty()) return h;
  const double pageTop = ps.PageArea.Top + 1;
  const int lowestTop = ps.Yorigin - static_cast<int>(std::ceil(KeptShare * ps.Ypixels));
  std::array<double, 3> sizes = {gs.GDISmallTextSize, gs.GDISmallTextSize, gs.GDICharHeight};
  const std::array<double, 3> asked = sizes;
  for (int round = 0; round < 40; ++round) {
    const double top = PlanHeadings(g, a, sizes, h);
    if (!(top < pageTop)) break;
    const int down = static_cast<int>(std::ceil(pageTop - top));
    if (ps.Yorigin - ps.Ypixels + down <= lowestTop) {
      ps.Ypixels -= down;
      continue;
    }
    bool smaller = false;
    for (std::size_t k = 0; k < 3; ++k)
      if (sizes[k] > 0.6 * asked[k] + 1e-9) sizes[k] = std::max(0.6 * asked[k], sizes[k] - 0.05 * asked[k]), smaller = true;
    if (smaller) continue;
    std::size_t last = 3;
    while (last > 0 && !(sizes[last - 1] > 0)) --last;
    if (last == 0) break;
    sizes[last - 1] = 0;
  }
  gs.SavedYpixels = ps.Ypixels;

  // The y numbers as GDIYAxis will write them on this height, and the
  // title beside them.
  if (!gs.Printing && !a.YTitle.empty()) {
    TPlotState plan = ps;
    std::uint8_t labels = 0, intervals = 0;
    GDIPrepareAxisNumbers(ps.Ypixels, true, a.YMin, ySpan, ps.PageWidth, ps.DecimalSeparator, plan.LowestY,
                          plan.HighestY, plan.TickStepY, plan.ScaleDeltaY, plan.ExponentY, plan.YTickLabels, labels,
                          plan.YBaseText, plan.YAxisExponentText, intervals);
    double widest = 0;
    for (const std::string& label : plan.YTickLabels)
      if (!label.empty() && label != "*") {
        const TextBox b = GDITextBox(g, 18, label, gs.GDINumberTextSize, 0, 0, 0, 0);
        if (!b.IsEmpty()) widest = std::max(widest, b.Right - b.Left);
      }
    const TextBox title = GDITextBox(g, 14, "Ag", gs.GDITitleTextSize, 0, 0, 0, -1);
    const double gap = std::max(2.0, gs.GDITickLength / 2);
    // A power of ten goes left of the numbers.
    double power = 0;
    if (!plan.YAxisExponentText.empty()) {
      const TextBox times = GDITextBox(g, 19, "*10", gs.GDISmallTextSize, 0, 0, 0, 0);
      const TextBox digits = GDITextBox(g, 13, plan.YAxisExponentText, gs.GDICharWidth, 0, 0, 0, 0);
      power = (times.Right - times.Left) + (digits.Right - digits.Left) + gap;
    }
    const double need = GDINumberGap(gs) + widest + power + 2 * gap + (title.Right - title.Left);
    const double left = ps.Xorigin - ps.PageArea.Left;
    const double wanted = std::min((1 - KeptShare) * (ps.PageArea.Right - ps.PageArea.Left), std::ceil(need));
    if (wanted > left) {
      const int more = static_cast<int>(std::ceil(wanted - left));
      ps.Xorigin += more;
      ps.Xpixels -= more;
      PlanHeadings(g, a, sizes, h);
    }
  }
  return h;
}

void Titles(GDIGraphics& g, const Headings& headings) {
  const InkTexts kind(*g.Graphics, TextInk::Heading);
  for (const Heading& k : headings) {
    if (k.text.empty()) continue;
    double th = 0, tw = 0;
    GDIWriteString(g, 11, k.text, k.size, k.x, k.y, 0, 0, GDIBlack, th, tw);
  }
}

void GDIPointNumber(const GDIDiagramCall& d, const TRealPoint& p, int k) {
  std::string text = FormatGeneral(k, 6, d.g.Plot.DecimalSeparator);
  int anchor = 15;
  if (d.a.DrawCurves || d.a.SymbolKind != 0) {
    text = " " + text;
    anchor = 12;
  }
  double h = 0, w = 0;
  const InkTexts label(*d.g.Graphics, TextInk::Label);
  GDIWriteString(d.g, anchor, text, d.g.State.GDISmallTextSize, static_cast<double>(Round(p.x)),
                 static_cast<double>(Round(p.y)), 0, 0, static_cast<TColor>(d.a.LineColor) & 0xFFFFFF, h, w);
}

void SmallPlusSign(const GDIDiagramCall& d, const TRealPoint& p, bool horizontal = true) {
  CurvePen(d);
  DrawingSurface& s = *d.g.Graphics;
  const InkSymbol symbol(s);
  if (horizontal) s.LineF(p.x - 1, p.y, p.x + 1, p.y);
  s.LineF(p.x, p.y - 1, p.x, p.y + 1);
}

// The running marker state over the lines of one diagram.
struct MarkerState {
  int K = 1;        // marker kind
  int G = 1;        // colour group
  int offset = 0;   // decade offset of kinds advancing per point
  bool firstPoint = false;
  int SK = 0;       // the symbol kind, reduced for 201..299
};

TColor GroupColour(int group, TColor fill) {
  switch (group) {
    case 2: return 0x00FF00;
    case 3: return 0x008000;
    case 4: return 0x000080;
    case 5: return 0x000000;
    default: return fill;
  }
}

TColor MarkersOnlyColour(std::int32_t lineColor, TColor colour) {
  switch (lineColor) {
    case -2: return 0xFF0000;
    case -3: return 0x0000FF;
    case -4: return 0x808080;
    default: return colour;
  }
}

void DrawLine(GDIDiagramCall& d, int line, bool symbolsByGroup, MarkerState& m) {
  GDIGraphics& g = d.g;
  const TColor fill = g.Pictures.SymbolFillColor;
  if (!symbolsByGroup) m.K = -1;
  TColor markerColour = fill;
  if (m.SK <= 100) {
    m.K = m.SK;
  } else if (m.SK > 200 && m.SK < 300) {
    m.SK -= 200;
    m.firstPoint = true;
  } else if (line == d.FirstLine) {
    m.K = m.SK > 300 ? m.SK - 301 : m.SK - 100;
  } else {
    if (++m.K > 10) {
      m.K = 1;
      ++m.G;
      markerColour = GroupColour(m.G, fill);
    }
  }

  const int n = Points(d, line);
  if (n == 0) return;
  InkDataLine data(*g.Graphics, d.a.LineValues[line], d.a.Family);
  d.DataLines[static_cast<std::size_t>(line)] = data.Id();
  std::vector<TRealPoint> pts(static_cast<std::size_t>(n));
  for (int k = 1; k <= n; ++k) pts[k - 1] = GDIDevicePoint(d, line, k);
  // A point without efficiency is left out and its line broken there.
  std::vector<bool> marked(static_cast<std::size_t>(n) + 1);
  for (int k = 1; k <= n; ++k) marked[k] = IsMissingEfficiency(d.X[line][k]) || IsMissingEfficiency(d.Y[line][k]);

  DrawingSurface& s = *g.Graphics;
  const double size = g.Plot.SymbolSize;
  if (d.a.DrawCurves && !d.a.StraightLines && n > 1) {
    CurvePen(d);
    for (int start = 1; start <= n;) {
      int end = start;
      while (end <= n && !marked[end]) ++end;
      if (end - start > 1)
        s.PolyBezierF(CardinalSplineBeziers(std::vector<TRealPoint>(pts.begin() + start - 1, pts.begin() + end - 1)));
      start = end + 1;
    }
  }
  for (int k = 1; k <= n; ++k) {
    if (marked[k]) continue;
    const TRealPoint& p = pts[k - 1];
    // A line shown by its symbols alone ends at them.
    if ((!d.a.DrawCurves || n == 1) && s.IsVisible(p.x, p.y)) data.Point(p.x, p.y);
    if (d.a.DrawCurves) {
      if (k == 1 || marked[k - 1]) {
        const int kind = n == 1 ? (m.K == 0 ? 0 : 5) : m.K;
        if (kind > 0) GDIDrawSymbol(g, markerColour, static_cast<std::uint8_t>(std::min(kind, 255)), size, p.x, p.y);
      } else {
        if (d.a.StraightLines) {
          CurvePen(d);
          s.LineF(pts[k - 2].x, pts[k - 2].y, p.x, p.y);
        }
        if (m.K > 0) GDIDrawSymbol(g, markerColour, static_cast<std::uint8_t>(std::min(m.K, 255)), size, p.x, p.y);
      }
    } else {
      const TColor colour = MarkersOnlyColour(d.a.LineColor, markerColour);
      if (m.K <= 10) {
        int kind = 0;
        if (m.firstPoint) {
          kind = m.SK;
          m.firstPoint = false;
        } else {
          if (m.SK > 300 && ++m.K > 10) {
            m.K = 1;
            m.offset = std::min(m.offset + 10, MaxKindOffset);
          }
          kind = m.offset + m.K;
        }
        if (kind > 0) GDIDrawSymbol(g, colour, static_cast<std::uint8_t>(std::min(kind, 255)), size, p.x, p.y);
      } else if (m.K == SmallPlus) {
        SmallPlusSign(d, p);
      } else if (m.K == SmallPlusOrSquare) {
        if (line == d.LastLine) {
          GDIDrawSymbol(g, colour, 1, 4, p.x, p.y);
          SmallPlusSign(d, p, false);
        } else {
          SmallPlusSign(d, p);
        }
      }
    }
    if (d.a.NumberPoints) GDIPointNumber(d, p, k);
  }
}

// Label mode 3: at the first points when the lines lie closer together there
// than at their last points.
std::uint16_t ChooseLabelEnd(const GDIDiagramCall& d) {
  double first = 0, last = 0;
  int previous = 0;
  for (int i = d.FirstLine; i <= d.LastLine; ++i) {
    const int n = Points(d, i);
    if (n == 0) continue;
    if (previous > 0) {
      const TRealPoint a = GDIDevicePoint(d, i, 1), b = GDIDevicePoint(d, previous, 1);
      first += std::hypot(a.x - b.x, a.y - b.y);
      const TRealPoint c = GDIDevicePoint(d, i, n), e = GDIDevicePoint(d, previous, n);
      last += std::hypot(c.x - e.x, c.y - e.y);
    }
    previous = i;
  }
  return first < last ? 1 : 2;
}

}  // namespace

TRealPoint GDIDevicePoint(const GDIDiagramCall& d, int line, int point) {
  const TPlotState& ps = d.g.Plot;
  return {ps.Xorigin + GDIToPixelX(ps, d.X[line][point]), ps.Yorigin - GDIToPixelY(ps, d.Y[line][point])};
}

void GDIDrawFrame(GDIDiagramCall& d, bool symbolsByGroup, bool overlay) {
  GDIGraphics& g = d.g;
  TPlotState& ps = g.Plot;
  GDIState& gs = g.State;
  if (!overlay) {
    gs.MovableTextCount = 0;
    ps.Ypixels = gs.SavedYpixels;
    // The headings first: the y axis's title keeps clear of them.
    Titles(g, MakeRoomForTexts(g, d.a, gs.GDIYSpan));
    GDIXAxis(g, ps.Xorigin, ps.Xpixels, ps.Yorigin, d.a.XMin, d.XSpan, d.a.XTitle);
    std::uint8_t intervals = 0;
    GDIYAxis(g, 1, 1, ps.Xorigin, ps.Yorigin, ps.Ypixels, d.a.YMin, gs.GDIYSpan, d.a.YTitle, intervals);
    GDIDrawGrid(g, d.a.GridMode);
    if (symbolsByGroup && d.GroupCount > 1)
      GDIDrawSymbol(g, g.Pictures.SymbolFillColor, 1, ps.SymbolSize, ps.Xorigin,
                    ps.Yorigin - static_cast<double>(Round(0.95 * ps.Ypixels)));
  }
  if ((d.FirstLine == 0 && d.LastLine == 0) || d.a.DrawMode == 2) return;
  if (!g.Graphics) return;

  const RectF clip = GDIPlotAreaRegion(ps, gs);
  g.Graphics->SetClipRectF(clip.Left, clip.Top, clip.Right, clip.Bottom);

  MarkerState m;
  m.SK = d.a.SymbolKind;
  for (int i = d.FirstLine; i <= d.LastLine; ++i) DrawLine(d, i, symbolsByGroup, m);

  if (d.LabelMode > 0) {
    std::uint16_t mode = d.LabelMode;
    if (mode == 3) mode = d.FirstLine < d.LastLine ? ChooseLabelEnd(d) : 1;
    GDILabelLines(d, mode);
  }
}

}  // namespace cambrel
