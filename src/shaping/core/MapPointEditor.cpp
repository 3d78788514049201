/*
 * Carries out the three mouse edits of a speed line on the map picture: moving a point along its
 * beta line, making the lower part vertical, and reshaping the line. A pick stores the starting
 * state, drags change only that state and the not-XOR feedback, and the release hands the result
 * to the model functions, whose refusals are shown as messages. The point drags share the
 * speed-line editor's drag state and the map position in moved_, while a reshape has its own flag
 * and shape, so starting one kind ends the other.
 */
#include "shaping/core/MapPointEditor.h"

#include <cmath>
#include <vector>

#include "drawing/core/PlotScale.h"
#include "model/Prompts.h"

namespace cambrel {

namespace {

constexpr TColor Blue = 0xFF0000;

// Device y grows downwards, so the pressure ratio is subtracted from the origin while the flow is
// added.
TPoint Device(const TPlotScale& s, double w, double pr) {
  return {s.Xorigin + RoundPosition(ToPixelX(s, w)), s.Yorigin - RoundPosition(ToPixelY(s, pr))};
}

void BluePen(DrawingSurface& canvas, PenMode mode) {
  canvas.SetPenMode(mode);
  canvas.SetPenColor(Blue);
  canvas.SetPenWidth(1);
}

}  // namespace

// A move can be not done without a refusal; then no message appears and the result is just false.
bool MapPointEditor::Shown(const MapMove& move, MapMoveKind kind) {
  if (move.Refusal) prompts_.Message(MapMoveRefusalText(kind, m_, *move.Refusal));
  return move.Done;
}

MapPoint MapPointEditor::MouseValues(const TPlotScale& s, TPoint at) const {
  MapPoint p;
  FromPixelX(s, at.x, p.W);
  FromPixelY(s, at.y, p.PR);
  return p;
}

// With Flat set, a mouse at pixel (120, 80) over a beta line that passes y = 95 at that flow gives
// (120, 95); otherwise y stays 80 and x comes from the line.
MapPointEditor::Place MapPointEditor::PlaceOnBetaLine(const TPlotScale& s, int j, TPoint at) const {
  const MapPoint mouse = MouseValues(s, at);
  const MapPoint p = PointOnBetaLine(m_, j, Flat, mouse.W, mouse.PR);
  const TPoint onLine = Device(s, p.W, p.PR);
  // The device keeps the mouse's coordinate that chose the place.
  return {p, Flat ? TPoint{at.x, onLine.y} : TPoint{onLine.x, at.y}};
}

void MapPointEditor::SetStatus(double pr, double w) {
  editor_.Drag.Status = {StatusValue(" P/P = ", pr, editor_.DecimalSeparator),
                         StatusValue(" Flow = ", w, editor_.DecimalSeparator)};
}

int MapPointEditor::PickOnMap(const TPlotScale& s, TPoint at) {
  ModifyingShape = false;
  LineDrag& d = editor_.Drag;
  const MapPoint mouse = MouseValues(s, at);
  const int nb = NearestBetaLine(m_, mouse.W, mouse.PR);
  if (nb == 0) return 0;
  d.Pick(nb, m_->NumBetaLines);
  // Starts from the grid values of the picked node, not from the mouse, which may be some pixels
  // away.
  moved_ = {m_->GridMassFlow[Line()][nb], m_->GridPressureRatio[Line()][nb]};
  double pr = 0;
  FromPixelY(s, d.MovePt.y, pr);
  SetStatus(pr, mouse.W);
  return nb;
}

// The drag ends whatever the button, so releasing another one cancels it. Drawing is read first
// because End clears it.
bool MapPointEditor::EndDrag(MouseButton button) {
  LineDrag& d = editor_.Drag;
  const bool picked = d.Drawing;
  d.End();
  return picked && button == MouseButton::Left && !NodeLocked(m_, Line(), d.nb);
}

void MapPointEditor::PickMapPoint(const TPlotScale& s, TPoint at) { PickOnMap(s, at); }

void MapPointEditor::DragMapPoint(DrawingSurface& canvas, const TPlotScale& s, TPoint at) {
  LineDrag& d = editor_.Drag;
  if (!d.Drawing) return;
  const Place p = PlaceOnBetaLine(s, d.nb, at);
  d.MoveNeighbourSegments(canvas, p.Device);
  moved_ = p.Map;
  SetStatus(p.Map.PR, p.Map.W);
}

bool MapPointEditor::DropMapPoint(const TPlotScale& s, MouseButton button) {
  if (!EndDrag(button)) return false;
  LineDrag& d = editor_.Drag;
  const int nb = d.nb, line = Line(), count = m_->NumBetaLines;
  // The screen arrays still hold the place from before the drag, since only a drop writes them;
  // the difference to MovePt is the whole move.
  const TPoint from = d.Screen(nb);
  const int dx = d.MovePt.x - from.x, dy = d.MovePt.y - from.y;
  // A click without a move changes nothing: the pixel it stands on would
  // round the point's values.
  if (dx == 0 && dy == 0) return false;
  d.ScreenX[static_cast<std::size_t>(nb)] = d.MovePt.x;
  d.ScreenY[static_cast<std::size_t>(nb)] = d.MovePt.y;
  std::vector<PointMove> moves = {{nb, moved_}};
  // In line working the other points are shifted in the picture by their
  // share of the move and put back on their own beta lines by the drag's
  // rule; a point of no share (the line's ends) stays where it is.
  for (int k = 1; editor_.LineWorking && k <= count; ++k) {
    // With 9 points, point 5 picked and dx = 8, point 3 has weight 0.5 and shifts by 4 pixels
    // before it is put back on its beta line.
    const double w = LineWeight(k, nb, count);
    if (k == nb || w <= 0) continue;
    const TPoint to{d.ScreenX[static_cast<std::size_t>(k)] + RoundPosition(dx * w),
                    d.ScreenY[static_cast<std::size_t>(k)] + RoundPosition(dy * w)};
    d.ScreenX[static_cast<std::size_t>(k)] = to.x;
    d.ScreenY[static_cast<std::size_t>(k)] = to.y;
    moves.push_back({k, PlaceOnBetaLine(s, k, to).Map});
  }
  // All moved points go to the model in one call, so the line gets a single result and at most one
  // message.
  return Shown(MovePointsOnMap(m_, line, moves, m_->SnapshotEfficiency), MapMoveKind::Point);
}

void MapPointEditor::DrawVertical(DrawingSurface& canvas) const {
  canvas.MoveTo(verticalTop_.x, verticalTop_.y);
  canvas.LineTo(verticalBottom_.x, verticalBottom_.y);
}

void MapPointEditor::PickConstantFlowPoint(DrawingSurface& canvas, const TPlotScale& s, TPoint at) {
  const int nb = PickOnMap(s, at);
  if (nb == 0) return;
  LineDrag& d = editor_.Drag;
  const int count = m_->NumBetaLines;
  const MapPoint mouse = MouseValues(s, at);
  // The lower neighbour is dropped because the vertical line replaces that side. At the topmost
  // point there is no upper neighbour, so the point's own starting place serves as the fixed end
  // of the segment.
  d.Origin1 = {};
  if (nb == count) d.Origin2 = d.Screen(count);
  // The part that becomes vertical, and the vertical line from the point
  // down to the lower limit line.
  BluePen(canvas, PenMode::Copy);
  canvas.MoveTo(d.ScreenX[1], d.ScreenY[1]);
  for (int j = 2; j <= nb; ++j) canvas.LineTo(d.ScreenX[static_cast<std::size_t>(j)], d.ScreenY[static_cast<std::size_t>(j)]);
  verticalTop_ = d.MovePt;
  verticalBottom_ = {d.MovePt.x, Device(s, mouse.W, BetaLinePressureRatio(m_, 1, mouse.W)).y};
  DrawVertical(canvas);
  canvas.MoveTo(d.MovePt.x, d.MovePt.y);
}

void MapPointEditor::DragConstantFlowPoint(DrawingSurface& canvas, const TPlotScale& s, TPoint at) {
  LineDrag& d = editor_.Drag;
  if (!d.Drawing) return;
  const Place p = PlaceOnBetaLine(s, d.nb, at);
  d.MoveNeighbourSegments(canvas, p.Device);
  // MoveNeighbourSegments leaves the pen in copy mode, so not-XOR is set again. The first
  // DrawVertical erases the line at its stored ends and must come before they are overwritten.
  BluePen(canvas, PenMode::NotXor);
  DrawVertical(canvas);
  const double lower = BetaLinePressureRatio(m_, 1, p.Map.W);
  verticalTop_ = p.Device;
  verticalBottom_ = {p.Device.x, Device(s, p.Map.W, lower).y};
  DrawVertical(canvas);
  canvas.SetPenMode(PenMode::Copy);
  moved_ = p.Map;
  SetStatus(lower, p.Map.W);
}

bool MapPointEditor::ApplyConstantFlow(MouseButton button) {
  if (!EndDrag(button)) return false;
  LineDrag& d = editor_.Drag;
  d.ScreenX[static_cast<std::size_t>(d.nb)] = d.MovePt.x;
  d.ScreenY[static_cast<std::size_t>(d.nb)] = d.MovePt.y;
  return Shown(cambrel::ApplyConstantFlow(m_, Line(), d.nb, moved_), MapMoveKind::ConstantFlow);
}

void MapPointEditor::DrawShape(DrawingSurface& canvas, const TPlotScale& s) const {
  std::vector<TPoint> points;
  for (int j = 1; j <= m_->NumBetaLines; ++j) points.push_back(Device(s, Shape.ModifiedMass[j], Shape.ModifiedPress[j]));
  canvas.Polyline(points);
}

void MapPointEditor::PickLineShape(DrawingSurface& canvas, const TPlotScale& s, TPoint at) {
  // Stops a point drag still under way, so that its moves and its drop do nothing during the
  // reshape.
  editor_.Drag.Drawing = false;
  ModifyingShape = CanReshape(m_, Line());
  if (!ModifyingShape) return;
  Shape = ReshapeLine(m_, Line(), MouseValues(s, at).W);
  BluePen(canvas, PenMode::Copy);
  DrawShape(canvas, s);
}

void MapPointEditor::DragLineShape(DrawingSurface& canvas, const TPlotScale& s, TPoint at) {
  if (!ModifyingShape) return;
  BluePen(canvas, PenMode::NotXor);
  // The old outline is erased from the stored shape before that is replaced. The new shape is
  // computed from the model's line, unchanged until the release, so successive moves do not add
  // up.
  DrawShape(canvas, s);
  Shape = ReshapeLine(m_, Line(), MouseValues(s, at).W);
  DrawShape(canvas, s);
  canvas.SetPenMode(PenMode::Copy);
}

void MapPointEditor::ApplyLineShape() {
  if (!ModifyingShape) return;
  // Cleared before the change is applied, so the reshape is over even when the model refuses it.
  ModifyingShape = false;
  Shown(cambrel::ApplyLineShape(m_, Line(), Shape), MapMoveKind::Reshape);
}

}  // namespace cambrel
