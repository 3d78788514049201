/*
 * Lets the user drag surge points along their grid lines and zoom the same picture. A paint
 * records the pixel positions of the points in p and the scale in Pictures; presses, moves and
 * drops are interpreted with these, so a paint has to come first. A press that hits a point sets
 * ns and Drawing, and the release turns the drop position into a beta for MoveSurgePoint. A press
 * that misses goes to Zoom. FormActivate saves the map's symbol fill colour and Close1Click puts
 * it back, so the two calls belong in pairs.
 */
#include "shaping/core/SurgeLineFormLogic.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "drawing/core/Lines.h"
#include "drawing/core/PlotScale.h"
#include "model/BetaGrid.h"
#include "model/NumberFormat.h"
#include "model/Prompts.h"
#include "model/SurgeLineOnGrid.h"

namespace cambrel {

namespace {
// TColor keeps red in the lowest byte and blue in the third.
constexpr TColor Blue = 0xFF0000;
}  // namespace

// Projects the map point onto the grid line by way of its beta, then interpolates flow and
// pressure ratio with the same fraction. Each early return leaves ok false.
PointOnLine PositionOnLine(const MapModel& m, int line, double flow, double pressureRatio) {
  PointOnLine r;
  const int nb = std::clamp<int>(m.NumBetaLines, 0, MaxPoints);
  if (line < 1 || line > MaxLines || nb < 2) return r;
  r.beta = BetaBetweenLimitParabolas(m, flow, pressureRatio);
  if (!std::isfinite(r.beta)) return r;
  // The search takes the betas as evenly spaced from 0 to 1. With nb = 5 and beta 0.6 it stops at
  // k = 4, as 0.75 > 0.6, and the interval becomes 3 to 4. A beta of 1.2 runs past the end and is
  // brought back to the last interval, 4 to 5; a negative one stops at once and uses 1 to 2.
  int k = 2;
  while (k <= nb && !((k - 1) / double(nb - 1) > r.beta)) ++k;
  k = std::min(k, nb) - 1;
  // Outside the grid f falls below 0 or rises above 1, which extends the end interval in a
  // straight line.
  const double f = (r.beta - m.BetaValues[k]) / (static_cast<double>(m.BetaValues[k + 1]) - m.BetaValues[k]);
  r.flow = m.GridMassFlow[line][k] + f * (static_cast<double>(m.GridMassFlow[line][k + 1]) - m.GridMassFlow[line][k]);
  r.pressureRatio = m.GridPressureRatio[line][k] +
                    f * (static_cast<double>(m.GridPressureRatio[line][k + 1]) - m.GridPressureRatio[line][k]);
  // Two equal neighbouring betas make f infinite or NaN; that carries through to both results and
  // is caught here.
  r.ok = std::isfinite(r.flow) && std::isfinite(r.pressureRatio);
  return r;
}

// Squared distances are enough for the comparison, and the start value of 1e30 is larger than any
// that int pixels can give.
int NearestSurgePoint(const SurgePointPositions& p, int lines, int x, int y) {
  int best = 0;
  double distance = 1e30;
  for (int i = 1; i <= std::min(lines, MaxLines); ++i) {
    const double dx = double(x) - p[static_cast<std::size_t>(i)].x, dy = double(y) - p[static_cast<std::size_t>(i)].y;
    if (dx * dx + dy * dy < distance) distance = dx * dx + dy * dy, best = i;
  }
  return best;
}

SurgeLineFormLogic::SurgeLineFormLogic(MapModel& m, Prompter& prompts, TPlotState& ps, TAxisTexts& texts,
                                       EditorPlotSettings& settings)
    : m_(m), prompts_(prompts), ps_(ps), texts_(texts), settings_(settings) {
  // The tool and the handler below both refer to this object, so it must stay at its address while
  // they are in use.
  Pictures.UseTool(MapBox, surgePointTool_);
  // Here a click, too, returns to automatic ranges.
  Zoom.Released = [this](BandRelease::Kind kind) {
    if (kind != BandRelease::Kind::Click) return;
    Pictures.Reset(MapBox);
    Pictures.MarkDue(MapBox);
  };
}

void SurgeLineFormLogic::FormActivate() {
  // The titles of this map, whichever window set the texts last.
  SetAxisTextsForMap(texts_, m_, false);
  Pictures.Reset(MapBox);
  Zoom.Band().Cancel();
  Drawing = PanelVisible = false;
  // The colour has to be saved before blue replaces it, or Close1Click would restore blue.
  sWL_symbol_color = m_->SymbolFillColor;
  m_->SymbolFillColor = Blue;
  Pictures.MarkDue(MapBox);
}

void SurgeLineFormLogic::Close1Click() { m_->SymbolFillColor = sWL_symbol_color; }

void SurgeLineFormLogic::PaintSurgeLinePlot(DrawingSurface& canvas, int width, int height) const {
  settings_.DataPlotTitle1 = m_->MapTitle;
  settings_.DataPlotTitle2 = "measured surge points are red";
  Pictures.PrepareDrawing(MapBox, ps_);
  DrawSurgeLinePlot(canvas, ps_, m_, settings_, texts_, width, height, p);
  // Keeps the scale this drawing ended with, which PointUnder later uses to read pixels back.
  Pictures.Store(MapBox, ps_);
  // The panel sits 20 pixels right of the plot's left edge, level with its top edge, since pixel
  // rows count downwards.
  PanelPlace = {ps_.Xorigin + 20, ps_.Yorigin - ps_.Ypixels};
}

void SurgeLineFormLogic::ScaleDone() {
  Pictures.Request(MapBox, {ps_.min_x, ps_.max_x, ps_.min_y, ps_.max_y});
  Pictures.MarkDue(MapBox);
}

// Reads the stored scale and not ps_, which is shared by reference and may have changed since the
// map was painted.
PointOnLine SurgeLineFormLogic::PointUnder(int x, int y) const {
  TPlotScale s;
  Pictures.Restore(MapBox, s);
  double w = 0, pr = 0;
  FromPixelX(s, x, w);
  FromPixelY(s, y, pr);
  return PositionOnLine(m_, ns, w, pr);
}

void SurgeLineFormLogic::Readout(int x, int y, const char* massCaption, const char* pressCaption) {
  const PointOnLine at = PointUnder(x, y);
  MassLabel = massCaption + FormatGeneral(at.flow, 5, ps_.DecimalSeparator);
  PressLabel = pressCaption + FormatGeneral(at.pressureRatio, 5, ps_.DecimalSeparator);
}

bool SurgeLineFormLogic::MouseDown(int x, int y) {
  ns = static_cast<std::uint8_t>(NearestSurgePoint(p, m_->NumSpeedLines, x, y));
  const TPoint at = p[ns];
  // The tolerance equals the half width of the drawn handle: for a point at (100, 50) a press at
  // (104, 46) hits and one at (105, 50) misses. ns is 0 without speed lines, and then p[0] must
  // not count as a hit.
  if (ns != 0 && std::abs(x - at.x) <= 4 && std::abs(y - at.y) <= 4) {
    Drawing = true;
    Zoom.Band().Cancel();
    OldPoint = at;
    Readout(at.x, at.y, "Mass flow      = ", "Pressure Ratio = ");
    PanelVisible = true;
    return true;
  }
  Drawing = false;
  return false;
}

void SurgeLineFormLogic::DrawPicked(DrawingSurface& canvas) {
  PlotPenColor(canvas, ps_, Blue);
  canvas.SetBrushStyle(BrushStyle::Clear);
  canvas.Rectangle(OldPoint.x - 4, OldPoint.y - 4, OldPoint.x + 4, OldPoint.y + 4);
}

void SurgeLineFormLogic::MouseMoveFeedback(DrawingSurface& canvas, int x, int y) {
  if (!Drawing) {
    Zoom.Drag({x, y}, canvas);
    return;
  }
  canvas.SetPenMode(PenMode::NotXor);
  canvas.SetBrushStyle(BrushStyle::Clear);
  // In not-XOR mode drawing the same square twice restores the pixels, so the old square goes
  // first and OldPoint moves on only afterwards.
  canvas.Rectangle(OldPoint.x - 4, OldPoint.y - 4, OldPoint.x + 4, OldPoint.y + 4);
  canvas.Rectangle(x - 4, y - 4, x + 4, y + 4);
  OldPoint = {x, y};
  Readout(x, y, "Surge Mass Flow   = ", "Surge Press Ratio = ");
  canvas.SetPenMode(PenMode::Copy);
}

void SurgeLineFormLogic::MouseUp(int x, int y, bool leftButton) {
  if (Drawing && ns != 0) {
    // A provisional position; the next paint fills p again from the map.
    p[ns] = {x, y};
    const PointOnLine at = PointUnder(x, y);
    // Coinciding limit lines give no beta, a drop far off the line no
    // physical point: the line keeps its surge point.
    if (at.ok)
      if (const GuardedEdit move = MoveSurgePoint(m_, ns, at.beta); move.Refusal)
        prompts_.Message(RefusalText("The surge point cannot be moved there.", *move.Refusal, m_));
    // Also needed when the point did not move, to clear the dragged square and put the handle back
    // on the line.
    Pictures.MarkDue(MapBox);
  } else if (Zoom.Dragging()) {
    Zoom.Release({{x, y}, leftButton ? MouseButton::Left : MouseButton::Right});
  }
  // Comes after Zoom.Release, which still needs the band.
  Zoom.Band().Cancel();
  Drawing = PanelVisible = false;
}

// MouseDown sets the OldPoint that DrawPicked draws around, so it has to run first.
void SurgeLineFormLogic::SurgePointTool::Press(const PictureMouse& mouse, DrawingSurface& over) {
  if (logic_.MouseDown(mouse.At.x, mouse.At.y))
    logic_.DrawPicked(over);
  else
    logic_.Zoom.Press(mouse, over);
}

void SurgeLineFormLogic::SurgePointTool::Release(const PictureMouse& mouse) {
  logic_.MouseUp(mouse.At.x, mouse.At.y, mouse.Button == MouseButton::Left);
}

}  // namespace cambrel
