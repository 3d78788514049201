#pragma once
// What the events of the mass-flow window do: activation, the pages, line
// navigation, zoom, the speed shift, smoothing and the deviations, the hand
// over to the efficiency window, the reference point and the close. No
// widgets: the form copies the state below onto its controls and draws each
// page through the callback it hands to TabSetClick.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "drawing/core/PlotState.h"
#include "model/AxisTexts.h"
#include "model/Deviations.h"
#include "model/MapModel.h"
#include "model/Prompts.h"
#include "drawing/core/DrawingSurface.h"
#include "shaping/core/MassFlowPictures.h"
#include "shaping/core/PolynomialSmoothing.h"
#include "shaping/core/SmoothGrid.h"
#include "ui/core/WindowRunner.h"

namespace cambrel {

// The deviation thresholds offered, in per cent, and the one selected at start.
inline constexpr std::array<const char*, 6> ThresholdItems{"0 %", "0.2 %", "0.5 %", "1 %", "2 %", "5 %"};
inline constexpr std::array<double, 6> ThresholdValues{0, 0.2, 0.5, 1, 2, 5};
inline constexpr int DefaultThresholdIndex = 3;
// Any other index (nothing selected) means 0.
double ThresholdPercent(int index);

// Which of the window's controls are enabled.
struct MassFlowControls {
  bool Exit = true;            // "Exit to Main Window" and "&Close"
  bool Navigation = true;      // "&Speed", "Increase Speed", "Decrease Speed"
  bool Efficiency = true;      // "Work on Efficiency"
  bool Pages = true;           // the page control
  bool ViewControls = true;    // interpolated line, modes, zoom
  bool ConstFlow = false;      // "Vertical Line Downwards"
  bool ResetScale = false;
};

class MassFlowDefLogic {
 public:
  MassFlowDefLogic(MapModel& m, Prompter& prompts, WindowRunner& windows, TPlotState& ps, TAxisTexts& texts);

  static constexpr int Pages = 7;
  // Scale slots of the paint boxes, 1..20; others throw std::out_of_range.
  static constexpr int SlotCount = 20;
  const TScaleSlot& ScaleSlot(int n) const;
  void StorePlotScale(int n);
  void RestorePlotScale(int n);

  // Events. `drawPage` draws the active page; the speed preview is in the
  // grid while it runs for page 2.
  using PageDrawer = std::function<void(int page)>;
  void FormCreate();
  // True when the window is to be maximized (the first activation).
  bool FormActivate(const PageDrawer& drawPage);
  void TabSetClick(const PageDrawer& drawPage);
  void NextBtnClick(const PageDrawer& drawPage);
  void PrevBtnClick(const PageDrawer& drawPage);
  void ZoomInBtnClick(const PageDrawer& drawPage);
  void ZoomOutBtnClick();
  void ZoomingBtnClick();
  // The working modes (the mouse editing itself comes with the mouse modes).
  void EnterWorkingMode();
  // The map's popup menu opens: the fit controls follow the mode.
  void PopupMenu1Popup() { SetFitControls(Modifying); }
  void SpeedTrackBarChange(int position, const PageDrawer& drawPage);
  void ApplyBtnClick(const PageDrawer& drawPage);
  // "Exit to Main Window": offers a pending shift; the window then closes.
  void CloseBtnClick(const PageDrawer& drawPage);
  void FormCloseQuery();
  // "Work on Efficiency": true when this window is to close (it was opened
  // from the efficiency window, which is showing beneath it).
  bool EfficiencyBtnClick(const PageDrawer& drawPage);
  // "Reference Point": hide and show are the form's, called around the
  // reference window on every way out.
  void ReferenceBtnClick(const std::function<void()>& hide, const std::function<void()>& show,
                         const PageDrawer& drawPage);

  // Smoothing and deviations.
  void SmoothBtnClick(const PageDrawer& drawPage);
  void UndoBtnClick(const PageDrawer& drawPage);
  void SpinEdit1Change(int order, const PageDrawer& drawPage);
  void DeviationsBtnClick(const PageDrawer& drawPage);
  void HidePanelBtnClick(const PageDrawer& drawPage);
  void SetThreshold(int index, const PageDrawer& drawPage);

  // Before the map picture is drawn: what it shows of the model (interpolated
  // lines' first measured point, the zero-speed line) is brought up to date.
  void PrepareMapPicture();
  // The pictures of page 1 (the map) and page 2 (flow over speed), each with
  // its scale slot; a map picture of 100 x 140 pixels or less is not drawn.
  void DrawMapPicture(DrawingSurface& canvas, int width, int height, const TLogFont& font);
  void DrawFlowPicture(DrawingSurface& canvas, int width, int height, const TLogFont& font);

  // The window's state.
  int Tag = 0;
  bool Failed = false;
  int ActivePage = 1;
  bool AutoScaling = true;
  double zoom = 1.0;
  double mean_Press = 0;
  bool Modifying = false;
  bool ShowInterpolatedLine = false;
  bool InitializeSpeedMod = true;
  bool DeviationsShown = false;
  int ThresholdIndex = DefaultThresholdIndex;
  DeviationTable Deviations;
  FlowPictureFlags Flags;
  int Speed0Position = 50;  // of 0..100
  int SpeedTrackPosition = 0;
  double BaseSpeed = 0;
  double SpeedShift = 0;
  std::string SpeedLbl;
  std::string Caption = "Mass Flow Definition";
  int Order = 6;
  int OrderMax = 9;
  SmoothingAvailability Smoothing;
  MassFlowControls Controls;
  std::uint8_t nl1 = 1, nl2 = 1;
  SpeedLinePlotResult MapPicture;  // flatness and grid points of the last map drawing

 private:
  std::uint8_t Line() const { return m_.CurrentSpeedLine; }
  void OfferPendingShift(const PageDrawer& drawPage);
  void DropShift();
  void StepLine(int delta, const PageDrawer& drawPage);
  void CommitGridOnLeaving();
  void SetViewControls(bool enabled);
  void SetFitControls(bool enabled);
  void RefreshDeviations();
  void RefreshDeviationsIfShown();

  MapModel& m_;
  Prompter& prompts_;
  WindowRunner& windows_;
  TPlotState& ps_;
  TAxisTexts& texts_;
  std::array<TScaleSlot, SlotCount + 1> slots_{};
};

}  // namespace cambrel
