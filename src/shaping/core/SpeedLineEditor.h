#pragma once
// What every smoothing window (mass flow, efficiency, secondary map) does to
// the speed line it edits, composed by each window: the line, named by the
// window (the shared CurrentSpeedLine, or a line index of its own) and stepped
// within the speed lines; the zoom factor of the editing picture with the
// zoom and working modes; the fit and view controls; smoothing, undo and
// order for one quantity; the deviations table where the window lists them;
// and the pending change offered before the line is left. A window adds its
// own around these calls: its pages, pictures and controls.

#include <cstdint>
#include <functional>
#include <optional>

#include "model/MapModel.h"
#include "model/Prompts.h"
#include "shaping/core/LineDeviations.h"
#include "shaping/core/PendingChange.h"
#include "shaping/core/PolynomialSmoothing.h"

namespace cambrel {

class SpeedLineEditor {
 public:
  // line: the window's line index; redrawWindow: the window's redraw of its
  // active page, which the commands end with.
  SpeedLineEditor(MapModel& m, Prompter& prompts, std::uint8_t& line, SmoothedQuantity quantity,
                  std::function<void(const PageDrawer&)> redrawWindow);

  // The page of the editing picture, which zooming redraws alone.
  static constexpr int EditingPage = 1;

  // Activation: zoom mode, automatic ranges, Undo withdrawn, the order box's
  // limits for the grid's beta lines.
  void Activate();

  // The line and the lines shown with it (its two neighbours, or the first or
  // last three).
  std::uint8_t Line() const { return line_; }
  void FindNeighbours();
  std::uint8_t nl1 = 1, nl2 = 1;
  // A step by delta within 1..NS: automatic ranges, Undo withdrawn, the fit
  // controls as the mode, and a pending change offered before the line
  // changes. The window redraws afterwards.
  void StepLine(int delta, const PageDrawer& drawPage);

  // Zoom of the editing picture and the modes.
  void ZoomingBtnClick();
  void EnterWorkingMode();
  // zoom - 0.3: working mode and the editing picture redrawn, or below
  // RubberBandZoom "to zoom in draw a rubber rectangle!", zoom mode and the
  // window redrawn.
  void ZoomInBtnClick(const PageDrawer& drawPage);
  // Zoom mode; zoom + 0.3, at least 1.0. The caller redraws.
  void ZoomOutBtnClick();
  // The popup menu of the editing picture opens: the fit controls follow the mode.
  void PopupMenu1Popup() { SetFitControls(Modifying); }
  double zoom = 1.0;
  bool AutoScaling = true;
  bool Modifying = false;
  // The editing picture also shows the line as its neighbours would give it.
  bool ShowInterpolatedLine = false;

  // Fit and view controls. A window whose own controls follow the fit
  // controls hooks FitControlsChanged.
  void SetFitControls(bool enabled);
  // fitFollowsMode false: the fit controls go off whatever the mode.
  void SetViewControls(bool enabled, bool fitFollowsMode = true);
  bool ViewControls = true;  // interpolated line, modes, zoom
  SmoothingAvailability Smoothing;
  std::function<void(bool enabled)> FitControlsChanged;

  // Smoothing of Quantity on the line.
  void SetQuantity(SmoothedQuantity quantity);
  void SmoothBtnClick(const PageDrawer& drawPage);
  void UndoBtnClick(const PageDrawer& drawPage);
  void SpinEdit1Change(int order, const PageDrawer& drawPage);
  SmoothedQuantity Quantity;
  int Order = 6;
  int OrderMax = 9;
  // A fit that finds no polynomial says so (NoPolynomialMessage); otherwise
  // it is silent.
  bool ReportFailedFit = false;
  // After smoothing or undo changed the line, before the redraw.
  std::function<void()> LineValuesChanged;

  // The deviations table, in the windows that list deviations.
  void DeviationsBtnClick(const PageDrawer& drawPage);
  void HidePanelBtnClick(const PageDrawer& drawPage);
  void SetThreshold(int index, const PageDrawer& drawPage);
  void RefreshDeviationsIfShown();
  std::optional<LineDeviations> Deviations;

  // The window's previewed change, offered before the line is left.
  void OfferPendingChange(const PageDrawer& drawPage);
  PendingChange* Pending = nullptr;

 private:
  MapModel& m_;
  Prompter& prompts_;
  std::uint8_t& line_;
  std::function<void(const PageDrawer&)> redrawWindow_;
};

}  // namespace cambrel
