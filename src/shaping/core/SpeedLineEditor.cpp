/*
 * Carries the state and commands for editing one speed line: mode, zoom, line stepping, point
 * dragging, smoothing with undo, and the deviations table. Mode follows from the Modifying and
 * LineWorking flags and selects the mouse tool. A drag runs from PickSmoothPoint through
 * DrawDragFeedback to ModifyLineByDrag, sharing the Drag state. Some commands mark pictures due or
 * redraw the window, while others leave the redraw to the caller. Which smoothing controls are
 * available is tracked by reporting events to the Smoothing state.
 */
#include "shaping/core/SpeedLineEditor.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "drawing/core/PlotScale.h"
#include "model/NeighbourLines.h"
#include "model/NumberFormat.h"
#include "shaping/core/MapPointMoves.h"
#include "shaping/core/PointValueDrop.h"

namespace cambrel {

// The line index is kept by reference, so stepping changes the window's own variable. That
// variable, the prompter and the pictures must outlive the editor.
SpeedLineEditor::SpeedLineEditor(MapModel& m, Prompter& prompts, std::uint8_t& line, SmoothedQuantity quantity,
                                 WindowPictures& pictures, EditorPages pages)
    : Quantity(quantity), m_(m), prompts_(prompts), line_(line), pictures_(pictures), pages_(std::move(pages)) {}

void SpeedLineEditor::Activate() {
  ZoomingBtnClick();
  AutoScaling = true;
  ApplySmoothingEvent(Smoothing, SmoothingEvent::WindowActivated);
  OrderMax = MaximumFitOrder(m_->NumBetaLines);
  // The lower limit is capped by OrderMax because std::clamp needs its bounds in order, and a grid
  // with few beta lines can push OrderMax below MinimumFitOrder.
  Order = std::clamp(Order, std::min(MinimumFitOrder, OrderMax), OrderMax);
}

void SpeedLineEditor::ShowLine(EditingLineArgs& a, std::uint8_t line, const TLogFont& font, int width,
                               int height) const {
  const ShownLines shown = Neighbours();
  a.Line = line;
  a.First = shown.nl1;
  a.Last = shown.nl2;
  a.Zoom = zoom;
  a.ShowInterpolatedLine = ShowInterpolatedLine;
  a.Font = font;
  a.Width = width;
  a.Height = height;
}

SpeedLineEditor::ShownLines SpeedLineEditor::Neighbours() const {
  ShownLines shown;
  NeighbourSpeedLines(m_, Line(), shown.nl1, shown.nl2);
  shown.nl2 = static_cast<std::uint8_t>(std::min<int>(shown.nl2, m_->NumSpeedLines));
  return shown;
}

// The pending change belongs to the line being left, so it is offered before line_ moves;
// afterwards it would meet the wrong line.
void SpeedLineEditor::StepLine(int delta) {
  AutoScaling = true;
  ApplySmoothingEvent(Smoothing, SmoothingEvent::LineChanged, Modifying);
  SetFitControls(Modifying);
  OfferPendingChange();
  const int ns = std::max<int>(m_->NumSpeedLines, 1);
  line_ = static_cast<std::uint8_t>(std::clamp(Line() + delta, 1, ns));
}

// Leaves the zoom factor alone: this switches the mouse to the rubber band and turns the fit
// controls off.
void SpeedLineEditor::ZoomingBtnClick() {
  Modifying = LineWorking = false;
  Cursor = EditorCursor::Default;
  SetFitControls(false);
  ApplySmoothingEvent(Smoothing, SmoothingEvent::ZoomModeEntered);
}

void SpeedLineEditor::EnterWorkingMode() {
  Modifying = true;
  LineWorking = false;
  Cursor = EditorCursor::Modify;
  SetFitControls(true);
  ApplySmoothingEvent(Smoothing, SmoothingEvent::WorkingModeEntered);
}

void SpeedLineEditor::PointWorkingBtnClick() { EnterWorkingMode(); }

void SpeedLineEditor::LineWorkingBtnClick() {
  EnterWorkingMode();
  // Has to come after EnterWorkingMode, which clears the flag.
  LineWorking = true;
}

EditingMode SpeedLineEditor::Mode() const {
  if (!Modifying) return EditingMode::Zoom;
  return LineWorking ? EditingMode::LineWorking : EditingMode::PointWorking;
}

void SpeedLineEditor::InterPolateBtnClick() {
  ShowInterpolatedLine = !ShowInterpolatedLine;
  EditingPictureDue();
}

void SpeedLineEditor::BeginZoomRect(TPoint at) {
  // A band and a point drag must not run together, since Drawing() reports either of them.
  Drag.Drawing = false;
  Band.Begin(at);
}

void SpeedLineEditor::DragZoomRect(DrawingSurface& canvas, TPoint at) { Band.Drag(canvas, at); }

BandRelease SpeedLineEditor::ApplyZoomRect(RubberBand& band, int box, TPoint at, MouseButton button,
                                           double& zoomFactor) {
  AutoScaling = false;
  TPlotScale scale;
  // The band ends in pixels, so the scale that box was drawn with is needed to turn it into
  // ranges. A click matches neither case below and requests nothing.
  pictures_.Restore(box, scale);
  const BandRelease r = band.Release(scale, at, button == MouseButton::Left);
  if (r.Result == BandRelease::Kind::OtherButton) zoomFactor = 1.0;
  if (r.Result == BandRelease::Kind::Zoom) pictures_.Request(box, r.Ranges);
  return r;
}

// Picks by horizontal distance alone; the height of the click does not matter. Of two equally near
// points the lower index wins, and if no distance compares as smaller, picked stays 0 and no drag
// starts.
void SpeedLineEditor::PickSmoothPoint(const TPlotScale& scale, TPoint at) {
  const int count = m_->NumBetaLines;
  if (!Abscissa || count < 1) return;
  double x = 0;
  FromPixelX(scale, at.x, x);
  int picked = 0;
  double nearest = 1e30;
  for (int j = 1; j <= count; ++j)
    if (const double d = std::abs(Abscissa(j) - x); d < nearest) nearest = d, picked = j;
  if (picked == 0) return;
  Drag.Pick(picked, count);
  double y = 0;
  // The value shown comes from the drag's own position and not from the mouse, so Pick must run
  // first.
  FromPixelY(scale, Drag.MovePt.y, y);
  Drag.Status = {Description + FormatGeneral(y, 5, DecimalSeparator), ""};
}

void SpeedLineEditor::DrawDragFeedback(DrawingSurface& canvas, const TPlotScale& scale, TPoint at) {
  if (!Drag.Drawing) return;
  // The point keeps its abscissa: it moves in the value alone.
  const TPoint to{scale.Xorigin + RoundPosition(ToPixelX(scale, Abscissa(Drag.nb))), at.y};
  Drag.MoveNeighbourSegments(canvas, to);
  double y = 0;
  FromPixelY(scale, at.y, y);
  Drag.Status = {Description + FormatGeneral(y, 5, DecimalSeparator), ""};
}

// Ends the drag before any check, so a refused or ignored release cannot leave it running. The
// picked flag is read beforehand because it would be lost.
bool SpeedLineEditor::ModifyLineByDrag(const TPlotScale& scale, MouseButton button) {
  const bool picked = Drag.Drawing;
  Drag.End();
  const int nb = Drag.nb;
  if (!picked || button != MouseButton::Left || NodeLocked(m_, Line(), nb)) return false;
  // A click without a move changes nothing: the pixel it stands on would
  // round the point's value.
  if (Drag.MovePt.y == Drag.ScreenY[static_cast<std::size_t>(nb)]) return false;
  Drag.ScreenX[static_cast<std::size_t>(nb)] = Drag.MovePt.x;
  Drag.ScreenY[static_cast<std::size_t>(nb)] = Drag.MovePt.y;
  double y = 0;
  FromPixelY(scale, Drag.MovePt.y, y);
  // A pixel may convert to infinity or not-a-number; such a value must not reach the model.
  if (!std::isfinite(y)) return false;
  // With LineWorking set the other points of the line move along; otherwise the dropped point
  // alone is set. A refusal is reported and counts as no change.
  const GuardedEdit drop = DropPointValue(m_, Line(), nb, Quantity, y, LineWorking, DropDependents);
  if (drop.Refusal) {
    prompts_.Message(MapMoveRefusalText(MapMoveKind::Point, m_, *drop.Refusal));
    return false;
  }
  if (LineValuesChanged) LineValuesChanged();
  return true;
}

PictureTool& SpeedLineEditor::Tool() {
  switch (Mode()) {
    case EditingMode::PointWorking: return pointTool_;
    case EditingMode::LineWorking: return lineTool_;
    case EditingMode::Zoom: break;
  }
  return zoomTool_;
}

TPlotScale SpeedLineEditor::EditingScale() const {
  TPlotScale s;
  pictures_.Restore(EditingBox, s);
  return s;
}

void SpeedLineEditor::MarkModified() { m_->ModifiedMarker = "(modified)"; }

// One step takes zoom from 1.0 to 0.7. Below RubberBandZoom the reduced factor is kept, but the
// editor goes to zoom mode and asks for a rectangle.
void SpeedLineEditor::ZoomInBtnClick() {
  AutoScaling = true;
  zoom -= 0.3;
  if (zoom < RubberBandZoom) {
    ZoomingBtnClick();
    prompts_.Message("to zoom in draw a rubber rectangle!");
  } else {
    EnterWorkingMode();
  }
  EditingPictureDue();
}

void SpeedLineEditor::ZoomOutBtnClick() {
  ZoomingBtnClick();
  // From 0.4 the sum is 0.7, so the lower bound brings it straight back to 1.0; from 1.0 it goes
  // to 1.3.
  zoom = std::max(zoom + 0.3, 1.0);
  // Back from a band's ranges to the ranges the zoom gives.
  AutoScaling = true;
  pictures_.Reset(EditingBox);
}

// Undo is left out here: its availability changes through smoothing events, not with the mode.
void SpeedLineEditor::SetFitControls(bool enabled) {
  Smoothing.SmoothButton = Smoothing.SmoothMenuItem = enabled;
  Smoothing.OrderBox = enabled;
  if (FitControlsChanged) FitControlsChanged(enabled);
}

void SpeedLineEditor::SetViewControls(bool enabled, bool fitFollowsMode) {
  ViewControls = enabled;
  SetFitControls(fitFollowsMode && Modifying);
}

void SpeedLineEditor::SetQuantity(SmoothedQuantity quantity) {
  Quantity = quantity;
  ApplySmoothingEvent(Smoothing, SmoothingEvent::QuantityChanged);
}

void SpeedLineEditor::SmoothBtnClick() {
  // Taken before the start event alters the state, so an attempt that changed no values can put
  // the earlier availability back.
  const SmoothingAvailability before = Smoothing;
  ApplySmoothingEvent(Smoothing, SmoothingEvent::SmoothingStarted);
  std::optional<ValueRefusal> refusal;
  switch (SmoothSpeedLine(m_, Line(), Quantity, Order, &refusal)) {
    case SmoothingStatus::FitFailed:
      if (ReportFailedFit) prompts_.Message(NoPolynomialMessage(Order));
      return;
    case SmoothingStatus::ApplyFailed:
      // Nothing was smoothed: Undo still undoes the last smoothing.
      Smoothing = before;
      prompts_.Message("The smoothed line could not be computed. The line is unchanged.");
      return;
    case SmoothingStatus::Refused:
      // Nothing was smoothed: Undo still undoes the last smoothing.
      Smoothing = before;
      prompts_.Message(SmoothingRefusalText(Order, *refusal, m_), MessageKind::Error);
      return;
    case SmoothingStatus::Done: break;
  }
  // The table is refreshed first and shown with the redraw that follows.
  RefreshDeviationsIfShown();
  if (LineValuesChanged) LineValuesChanged();
  RedrawWindow();
  // Reported last, after the hook and the redraw, so whatever those do to the controls comes
  // before the completed state.
  ApplySmoothingEvent(Smoothing, SmoothingEvent::SmoothingCompleted);
}

void SpeedLineEditor::UndoBtnClick() {
  // A refused undo returns before the event, so Undo stays on offer and nothing is redrawn.
  if (const auto refusal = UndoSmoothing(m_, Line(), Quantity)) {
    prompts_.Message(RefusalText("The smoothing cannot be undone.", *refusal, m_), MessageKind::Error);
    return;
  }
  ApplySmoothingEvent(Smoothing, SmoothingEvent::Undone);
  RefreshDeviationsIfShown();
  if (LineValuesChanged) LineValuesChanged();
  RedrawWindow();
}

void SpeedLineEditor::SpinEdit1Change(int order) {
  Order = std::clamp(order, std::min(MinimumFitOrder, OrderMax), OrderMax);
  // Undoes a smoothing made with the previous order, so the line does not keep a fit that no
  // longer matches the order shown.
  if (Smoothing.Undo) UndoBtnClick();
  ApplySmoothingEvent(Smoothing, SmoothingEvent::OrderChanged);
}

// The table stands beside the pictures: no picture changes with it.
void SpeedLineEditor::DeviationsBtnClick() {
  if (Deviations) Deviations->Refresh();
}

void SpeedLineEditor::HidePanelBtnClick() {
  if (Deviations) Deviations->Shown = false;
}

// Refreshes at once, because the listed deviations depend on the chosen threshold.
void SpeedLineEditor::SetThreshold(int index) {
  if (!Deviations) return;
  Deviations->ThresholdIndex = index;
  DeviationsBtnClick();
}

// Unlike DeviationsBtnClick this leaves a hidden table alone, so smoothing and undo do not bring
// it up.
void SpeedLineEditor::RefreshDeviationsIfShown() {
  if (Deviations) Deviations->RefreshIfShown();
}

void SpeedLineEditor::OfferPendingChange() {
  // The qualifier is needed: inside the class the member of the same name hides the free function.
  if (Pending) cambrel::OfferPendingChange(*Pending, prompts_, pictures_);
}

}  // namespace cambrel
