#include "shaping/core/SpeedLineEditor.h"

#include <algorithm>
#include <utility>

#include "drawing/core/RubberBand.h"
#include "model/NeighbourLines.h"

namespace cambrel {

SpeedLineEditor::SpeedLineEditor(MapModel& m, Prompter& prompts, std::uint8_t& line, SmoothedQuantity quantity,
                                 std::function<void(const PageDrawer&)> redrawWindow)
    : Quantity(quantity), m_(m), prompts_(prompts), line_(line), redrawWindow_(std::move(redrawWindow)) {}

void SpeedLineEditor::Activate() {
  ZoomingBtnClick();
  AutoScaling = true;
  ApplySmoothingEvent(Smoothing, SmoothingEvent::WindowActivated);
  OrderMax = MaximumFitOrder(m_.NumBetaLines);
  Order = std::clamp(Order, std::min(MinimumFitOrder, OrderMax), OrderMax);
}

void SpeedLineEditor::FindNeighbours() {
  NeighbourSpeedLines(m_, Line(), nl1, nl2);
  nl2 = static_cast<std::uint8_t>(std::min<int>(nl2, m_.NumSpeedLines));
}

void SpeedLineEditor::StepLine(int delta, const PageDrawer& drawPage) {
  AutoScaling = true;
  ApplySmoothingEvent(Smoothing, SmoothingEvent::LineChanged, Modifying);
  SetFitControls(Modifying);
  OfferPendingChange(drawPage);
  const int ns = std::max<int>(m_.NumSpeedLines, 1);
  line_ = static_cast<std::uint8_t>(std::clamp(Line() + delta, 1, ns));
}

void SpeedLineEditor::ZoomingBtnClick() {
  Modifying = false;
  SetFitControls(false);
  ApplySmoothingEvent(Smoothing, SmoothingEvent::ZoomModeEntered);
}

void SpeedLineEditor::EnterWorkingMode() {
  Modifying = true;
  SetFitControls(true);
  ApplySmoothingEvent(Smoothing, SmoothingEvent::WorkingModeEntered);
}

void SpeedLineEditor::ZoomInBtnClick(const PageDrawer& drawPage) {
  AutoScaling = true;
  zoom -= 0.3;
  if (zoom < RubberBandZoom) {
    ZoomingBtnClick();
    prompts_.Message("to zoom in draw a rubber rectangle!");
    redrawWindow_(drawPage);
  } else {
    EnterWorkingMode();
    drawPage(EditingPage);
  }
}

void SpeedLineEditor::ZoomOutBtnClick() {
  ZoomingBtnClick();
  zoom = std::max(zoom + 0.3, 1.0);
}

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

void SpeedLineEditor::SmoothBtnClick(const PageDrawer& drawPage) {
  ApplySmoothingEvent(Smoothing, SmoothingEvent::SmoothingStarted);
  switch (SmoothSpeedLine(m_, Line(), Quantity, Order)) {
    case SmoothingStatus::FitFailed:
      if (ReportFailedFit) prompts_.Message(NoPolynomialMessage(Order));
      return;
    case SmoothingStatus::ApplyFailed:
      prompts_.Message("The smoothed line could not be computed. The line is unchanged.");
      return;
    case SmoothingStatus::Done: break;
  }
  // The table is refreshed first and shown with the redraw that follows.
  RefreshDeviationsIfShown();
  if (LineValuesChanged) LineValuesChanged();
  redrawWindow_(drawPage);
  ApplySmoothingEvent(Smoothing, SmoothingEvent::SmoothingCompleted);
}

void SpeedLineEditor::UndoBtnClick(const PageDrawer& drawPage) {
  UndoSmoothing(m_, Line(), Quantity);
  ApplySmoothingEvent(Smoothing, SmoothingEvent::Undone);
  RefreshDeviationsIfShown();
  if (LineValuesChanged) LineValuesChanged();
  redrawWindow_(drawPage);
}

void SpeedLineEditor::SpinEdit1Change(int order, const PageDrawer& drawPage) {
  Order = std::clamp(order, std::min(MinimumFitOrder, OrderMax), OrderMax);
  if (Smoothing.Undo) UndoBtnClick(drawPage);
  ApplySmoothingEvent(Smoothing, SmoothingEvent::OrderChanged);
}

void SpeedLineEditor::DeviationsBtnClick(const PageDrawer& drawPage) {
  if (!Deviations) return;
  Deviations->Refresh();
  redrawWindow_(drawPage);
}

void SpeedLineEditor::HidePanelBtnClick(const PageDrawer& drawPage) {
  if (!Deviations) return;
  Deviations->Shown = false;
  redrawWindow_(drawPage);
}

void SpeedLineEditor::SetThreshold(int index, const PageDrawer& drawPage) {
  if (!Deviations) return;
  Deviations->ThresholdIndex = index;
  DeviationsBtnClick(drawPage);
}

void SpeedLineEditor::RefreshDeviationsIfShown() {
  if (Deviations) Deviations->RefreshIfShown();
}

void SpeedLineEditor::OfferPendingChange(const PageDrawer& drawPage) {
  if (Pending) cambrel::OfferPendingChange(*Pending, prompts_, drawPage);
}

}  // namespace cambrel
