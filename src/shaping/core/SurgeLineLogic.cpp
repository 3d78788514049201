/*
 * Moves surge points by mouse and zooms by rubber band, keeping its scale in slot_. Each paint
 * fills p and slot_, and the mouse methods read them, so a paint must come before the first press.
 * MouseDown sets either Drawing or ModifyScale, and that choice decides what a move draws and what
 * MouseUp does. A drop passes a beta to MoveSurgePoint; a band writes its ranges to ps_ and sets
 * initialize, which the next paint reads to choose between those ranges and automatic ones.
 */
#include "shaping/core/SurgeLineLogic.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "drawing/core/Lines.h"
#include "drawing/core/PlotScale.h"
#include "model/BetaGrid.h"
#include "model/NumberFormat.h"
#include "model/SurgeLineOnGrid.h"

namespace cambrel {

namespace {
constexpr TColor Blue = 0xFF0000;
}  // namespace

// Finds the beta of the map point first and then reads the grid line at that beta, so the result
// lies on the line even if the given point does not.
PointOnLine PositionOnLine(const MapModel& m, int line, double flow, double pressureRatio) {
  PointOnLine r;
  const int nb = std::clamp<int>(m.NumBetaLines, 0, MaxPoints);
  if (line < 1 || line > MaxLines || nb < 2) return r;
  r.beta = BetaBetweenLimitParabolas(m, flow, pressureRatio);
  if (!std::isfinite(r.beta)) return r;
  // For nb = 11 and beta 0.37 the loop stops at k = 5, where 0.4 > 0.37, and the step back gives
  // interval 4 to 5. With evenly stored betas f is then 0.7. A beta of -0.1 gives interval 1 to 2
  // and f = -1.
  int k = 2;
  while (k <= nb && !((k - 1) / double(nb - 1) > r.beta)) ++k;
  k = std::min(k, nb) - 1;
  const double f = (r.beta - m.BetaValues[k]) / (static_cast<double>(m.BetaValues[k + 1]) - m.BetaValues[k]);
  r.flow = m.GridMassFlow[line][k] + f * (static_cast<double>(m.GridMassFlow[line][k + 1]) - m.GridMassFlow[line][k]);
  r.pressureRatio = m.GridPressureRatio[line][k] +
                    f * (static_cast<double>(m.GridPressureRatio[line][k + 1]) - m.GridPressureRatio[line][k]);
  // Rejects overflowed or undefined results, such as those from a beta interval of zero width.
  r.ok = std::isfinite(r.flow) && std::isfinite(r.pressureRatio);
  return r;
}

// Returns the closest point however far away it is; MouseDown applies the pick tolerance.
int NearestSurgePoint(const SurgePointPositions& p, int lines, int x, int y) {
  int best = 0;
  double distance = 1e30;
  for (int i = 1; i <= std::min(lines, MaxLines); ++i) {
    const double dx = double(x) - p[static_cast<std::size_t>(i)].x, dy = double(y) - p[static_cast<std::size_t>(i)].y;
    if (dx * dx + dy * dy < distance) distance = dx * dx + dy * dy, best = i;
  }
  return best;
}

BandRanges RangesOfBand(const TPlotScale& s, TPoint from, TPoint to, bool leftButton) {
  BandRanges r;
  // One long side is enough to zoom: a band of 300 by 5 pixels counts, one of 20 by 20 does not
  // and returns zero ranges with zoom false.
  if (!leftButton || (std::abs(from.x - to.x) <= 20 && std::abs(from.y - to.y) <= 20)) return r;
  r.zoom = true;
  FromPixelX(s, from.x, r.min_x);
  FromPixelX(s, to.x, r.max_x);
  FromPixelY(s, from.y, r.min_y);
  FromPixelY(s, to.y, r.max_y);
  // The band may be pulled in any direction. Pixel rows count downwards, so on a rising axis a
  // pull from top to bottom delivers the larger y value first.
  if (r.min_x > r.max_x) std::swap(r.min_x, r.max_x);
  if (r.min_y > r.max_y) std::swap(r.min_y, r.max_y);
  return r;
}

SurgeLineLogic::SurgeLineLogic(MapModel& m, TPlotState& ps, TAxisTexts& texts, EditorPlotSettings& settings)
    : m_(m), ps_(ps), texts_(texts), settings_(settings) {}

const TScaleSlot& SurgeLineLogic::ScaleSlot(int box) const {
  if (box != MapBox) throw std::out_of_range("No paint box " + std::to_string(box));
  return slot_;
}

void SurgeLineLogic::FormActivate() {
  initialize = true;
  Drawing = ModifyScale = PanelVisible = false;
  // Has to happen before the first paint, which turns the map's colour blue.
  sWL_symbol_color = m_.SymbolFillColor;
}

void SurgeLineLogic::Close1Click() { m_.SymbolFillColor = sWL_symbol_color; }

void SurgeLineLogic::PaintSurgeLinePlot(DrawingSurface& canvas, int width, int height) {
  m_.SymbolFillColor = Blue;
  settings_.DataPlotTitle1 = m_.MapTitle;
  settings_.DataPlotTitle2 = "measured surge points are red";
  // All-zero ranges ask for automatic ones. The drawing writes the ranges it used back to ps_, so
  // without this reset they would be taken as requested on the next paint.
  if (initialize) ps_.min_x = ps_.max_x = ps_.min_y = ps_.max_y = 0;
  DrawSurgeLinePlot(canvas, ps_, m_, settings_, texts_, width, height, p);
  // Must follow the drawing, which settles the ranges; PointUnder and MouseUp convert pixels with
  // this copy.
  StoreScaleSlot(ps_, slot_);
  PanelPlace = {ps_.Xorigin + 20, ps_.Yorigin - ps_.Ypixels};
}

PointOnLine SurgeLineLogic::PointUnder(int x, int y) const {
  TPlotScale s;
  LoadScaleSlot(slot_, s);
  double w = 0, pr = 0;
  FromPixelX(s, x, w);
  FromPixelY(s, y, pr);
  // With ns = 0 the result is the default one, with ok false.
  return PositionOnLine(m_, ns, w, pr);
}

void SurgeLineLogic::Readout(int x, int y, const char* massCaption, const char* pressCaption) {
  const PointOnLine at = PointUnder(x, y);
  MassLabel = massCaption + FormatGeneral(at.flow, 5, ps_.DecimalSeparator);
  PressLabel = pressCaption + FormatGeneral(at.pressureRatio, 5, ps_.DecimalSeparator);
}

bool SurgeLineLogic::MouseDown(int x, int y) {
  // ns changes on a miss too, so it means a picked line only while Drawing is true.
  ns = static_cast<std::uint8_t>(NearestSurgePoint(p, m_.NumSpeedLines, x, y));
  const TPoint at = p[ns];
  if (ns != 0 && std::abs(x - at.x) <= 4 && std::abs(y - at.y) <= 4) {
    Drawing = true;
    ModifyScale = false;
    OldPoint = at;
    Readout(at.x, at.y, "Mass flow      = ", "Pressure Ratio = ");
    PanelVisible = true;
    return true;
  }
  ModifyScale = true;
  Drawing = false;
  // Both corners start at the press, so the first move erases a band of no size.
  Origin = MovePt = {x, y};
  return false;
}

void SurgeLineLogic::DrawPicked(DrawingSurface& canvas) {
  PlotPenColor(canvas, ps_, Blue);
  canvas.SetBrushStyle(BrushStyle::Clear);
  canvas.Rectangle(OldPoint.x - 4, OldPoint.y - 4, OldPoint.x + 4, OldPoint.y + 4);
}

void SurgeLineLogic::MouseMoveFeedback(DrawingSurface& canvas, int x, int y) {
  if (!Drawing && !ModifyScale) return;
  canvas.SetPenMode(PenMode::NotXor);
  canvas.SetBrushStyle(BrushStyle::Clear);
  if (Drawing) {
    // A second pass over the same outline in not-XOR mode removes it. OldPoint and MovePt must
    // therefore hold what was drawn last.
    canvas.Rectangle(OldPoint.x - 4, OldPoint.y - 4, OldPoint.x + 4, OldPoint.y + 4);
    canvas.Rectangle(x - 4, y - 4, x + 4, y + 4);
    OldPoint = {x, y};
    Readout(x, y, "Surge Mass Flow   = ", "Surge Press Ratio = ");
  } else {
    canvas.Rectangle(Origin.x, Origin.y, MovePt.x, MovePt.y);
    canvas.Rectangle(Origin.x, Origin.y, x, y);
    MovePt = {x, y};
  }
  // Later drawing on this surface would otherwise be combined with the pixels already there.
  canvas.SetPenMode(PenMode::Copy);
}

void SurgeLineLogic::MouseUp(int x, int y, bool leftButton) {
  if (Drawing && ns != 0) {
    // Holds until the next paint computes the positions again.
    p[ns] = {x, y};
    const PointOnLine at = PointUnder(x, y);
    // Coinciding limit lines give no beta, a drop far off the line no
    // physical point: the line keeps its surge point.
    if (at.ok) MoveSurgePoint(m_, ns, at.beta);
  } else if (ModifyScale) {
    TPlotScale s;
    LoadScaleSlot(slot_, s);
    const BandRanges r = RangesOfBand(s, Origin, {x, y}, leftButton);
    // A band that is too small or drawn with another button stores zeros here, and initialize then
    // makes the next paint choose automatic ranges.
    ps_.min_x = r.min_x, ps_.max_x = r.max_x, ps_.min_y = r.min_y, ps_.max_y = r.max_y;
    initialize = !r.zoom;
  }
  // Cleared last, because the branches above depend on these flags.
  Drawing = ModifyScale = PanelVisible = false;
}

}  // namespace cambrel
