#include "shaping/core/MassFlowDefLogic.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "drawing/core/PlotScale.h"
#include "drawing/core/Symbols.h"
#include "model/BetaGrid.h"
#include "model/MeasuredDataPreparation.h"
#include "model/NeighbourLines.h"
#include "model/SurgeLineOnGrid.h"
#include "model/Thermodynamics.h"
#include "shaping/core/SpeedShift.h"

namespace cambrel {

namespace {

constexpr TColor Red = 0x0000FF, Magenta = 0xFF00FF, Yellow = 0x00FFFF;
constexpr const char* ApplyQuestion = "Apply the speed change ?";

// Runs `after` however the scope is left.
template <class F>
class Finally {
 public:
  explicit Finally(F f) : f_(std::move(f)) {}
  ~Finally() { f_(); }
  Finally(const Finally&) = delete;
  Finally& operator=(const Finally&) = delete;

 private:
  F f_;
};

}  // namespace

double ThresholdPercent(int index) {
  return index >= 0 && index < static_cast<int>(ThresholdValues.size()) ? ThresholdValues[static_cast<std::size_t>(index)]
                                                                         : 0.0;
}

MassFlowDefLogic::MassFlowDefLogic(MapModel& m, Prompter& prompts, WindowRunner& windows, TPlotState& ps,
                                   TAxisTexts& texts)
    : m_(m), prompts_(prompts), windows_(windows), ps_(ps), texts_(texts) {}

const TScaleSlot& MassFlowDefLogic::ScaleSlot(int n) const {
  if (n < 1 || n > SlotCount) throw std::out_of_range("No scale slot " + std::to_string(n));
  return slots_[static_cast<std::size_t>(n)];
}
void MassFlowDefLogic::StorePlotScale(int n) {
  ScaleSlot(n);
  StoreScaleSlot(ps_, slots_[static_cast<std::size_t>(n)]);
}
void MassFlowDefLogic::RestorePlotScale(int n) { LoadScaleSlot(ScaleSlot(n), ps_); }

void MassFlowDefLogic::FormCreate() {
  ShowInterpolatedLine = false;
  ThresholdIndex = DefaultThresholdIndex;
  m_.CurrentSpeedLine = 1;
  m_.TakeFlowSnapshot = true;
  Order = 6;
  Speed0Position = 50;
}

void MassFlowDefLogic::SetFitControls(bool enabled) {
  Controls.ConstFlow = enabled;
  Smoothing.SmoothButton = Smoothing.SmoothMenuItem = enabled;
  Smoothing.OrderBox = enabled;
  Controls.ResetScale = enabled ? false : ActivePage != 1;
}

void MassFlowDefLogic::SetViewControls(bool enabled) {
  Controls.ViewControls = enabled;
  if (enabled) Controls.Navigation = Controls.Efficiency = Controls.Pages = true;
  SetFitControls(Modifying);
}

void MassFlowDefLogic::ZoomingBtnClick() {
  Modifying = false;
  SetFitControls(false);
  ApplySmoothingEvent(Smoothing, SmoothingEvent::ZoomModeEntered);
}

void MassFlowDefLogic::EnterWorkingMode() {
  Modifying = true;
  SetFitControls(true);
  ApplySmoothingEvent(Smoothing, SmoothingEvent::WorkingModeEntered);
}

bool MassFlowDefLogic::FormActivate(const PageDrawer& drawPage) {
  ActivePage = 1;
  ZoomingBtnClick();
  m_.MassFlowDefActive = true;
  Failed = false;
  SetAxisTextsForMap(texts_, m_, m_.RelativizedOutput);
  AutoScaling = true;
  m_.SymbolFillColor = Yellow;
  ps_.GridLineStyle = 1;
  ApplySmoothingEvent(Smoothing, SmoothingEvent::WindowActivated);
  m_.ShowReferencePoint = true;
  m_.ReferenceMarkerColor = m_.ReferenceFrozen ? Red : Magenta;
  OrderMax = MaximumFitOrder(m_.NumBetaLines);
  Order = std::clamp(Order, std::min(MinimumFitOrder, OrderMax), OrderMax);
  if (!m_.SmoothDataPresent) Failed = !InitializeSmoothData(m_, prompts_, Speed0Position / 100.0).Built;
  if (m_.TakeFlowSnapshot) InvalidateFlowPictures(Flags);
  Controls.Exit = m_.SwitchingSmoothWindows;
  if (Failed) {
    Tag = 99;
    SetViewControls(false);
    Controls.Navigation = Controls.Efficiency = Controls.Pages = false;
    Controls.Exit = true;
  } else {
    Tag = 0;
    zoom = 1.0;
    const std::uint8_t k = Line();
    if (m_.SpeedLineInterpolated.at(k) && m_.GridPointsPerLine[k] > 0) {
      m_.MeasuredMassFlow[k][1] = m_.GridMassFlow[k][1];
      m_.MeasuredMach[k][1] = static_cast<float>(MachFromCorrectedFlow(m_, m_.GridMassFlow[k][1]));
      m_.MeasuredPressureRatio[k][1] = m_.GridPressureRatio[k][1];
    }
    BaseSpeed = 0;
    TabSetClick(drawPage);
  }
  FindGridFlowMaximum(m_);
  TakeFlowEffSnapshot(m_);
  SpeedTrackPosition = 0;
  SpeedShift = 0;
  InitializeSpeedMod = true;
  if (m_.CycleDataPresent) {
    const TBetaParabolas& p = m_.BetaLineParabola;
    for (int i = 1; i <= std::min<int>(m_.CyclePointCount, 60); ++i) {
      const double w = m_.CycleMassFlow[i], pr = m_.CyclePressureRatio[i];
      const double p0 = (p.a0 * w + p.b0) * w + p.c0, p1 = (p.a1 * w + p.b1) * w + p.c1;
      m_.CycleBeta[i] = static_cast<float>((pr - p0) / (p1 - p0));
    }
  }
  const bool first = m_.TakeFlowSnapshot;
  if (first) {
    if (!Failed) TabSetClick(drawPage);
    m_.TakeFlowSnapshot = false;
  }
  return first;
}

void MassFlowDefLogic::DropShift() {
  SpeedTrackPosition = 0;
  SpeedShift = 0;
  InitializeSpeedMod = true;
}

void MassFlowDefLogic::TabSetClick(const PageDrawer& drawPage) {
  if (m_.FormsInitializing || m_.ProgramClosing) return;
  const std::uint8_t k = Line();
  Caption = MassFlowCaption(m_, k);
  Controls.ResetScale = true;
  SpeedLbl.clear();
  CountConstantFlowPoints(m_, m_.GridMassFlow, m_.GridPressureRatio, m_.ConstFlowPoints);
  switch (ActivePage) {
    case 1:
      DropShift();
      SetViewControls(true);
      Controls.ResetScale = false;
      drawPage(1);
      break;
    case 2:
      SetViewControls(false);
      if (InitializeSpeedMod) {
        InitializeSpeedMod = false;
        BaseSpeed = m_.SpeedValues[k];
        drawPage(2);
      } else if (BaseSpeed != 0) {
        const SpeedShiftPreview preview(m_, k, BaseSpeed, SpeedShift);
        drawPage(2);
      } else {
        drawPage(2);
      }
      break;
    case 6:
      SetViewControls(false);
      drawPage(6);
      break;
    default:
      DropShift();
      SetViewControls(false);
      drawPage(ActivePage);
      break;
  }
}

void MassFlowDefLogic::OfferPendingShift(const PageDrawer& drawPage) {
  if (SpeedShift == 0) return;
  if (prompts_.Ask(ApplyQuestion, Buttons::YesNo) == Answer::Yes)
    ApplyBtnClick(drawPage);
  else
    DropShift();
}

void MassFlowDefLogic::StepLine(int delta, const PageDrawer& drawPage) {
  zoom = 1.0;
  AutoScaling = true;
  ApplySmoothingEvent(Smoothing, SmoothingEvent::LineChanged, Modifying);
  SetFitControls(Modifying);
  for (int n = 5; n <= 12; ++n) Flags.InitializePaintBox[static_cast<std::size_t>(n)] = true;
  OfferPendingShift(drawPage);
  if (ActivePage == 2) DropShift();
  const int ns = std::max<int>(m_.NumSpeedLines, 1);
  m_.CurrentSpeedLine = static_cast<std::uint8_t>(std::clamp(Line() + delta, 1, ns));
  BaseSpeed = m_.SpeedValues[Line()];
  TabSetClick(drawPage);
}

void MassFlowDefLogic::NextBtnClick(const PageDrawer& drawPage) { StepLine(1, drawPage); }
void MassFlowDefLogic::PrevBtnClick(const PageDrawer& drawPage) { StepLine(-1, drawPage); }

void MassFlowDefLogic::ZoomInBtnClick(const PageDrawer& drawPage) {
  AutoScaling = true;
  zoom -= 0.3;
  if (zoom < RubberBandZoom) {
    ZoomingBtnClick();
    prompts_.Message("to zoom in draw a rubber rectangle!");
    TabSetClick(drawPage);
  } else {
    EnterWorkingMode();
    drawPage(1);
  }
}

void MassFlowDefLogic::ZoomOutBtnClick() {
  ZoomingBtnClick();
  zoom = std::max(zoom + 0.3, 1.0);
}

void MassFlowDefLogic::SpeedTrackBarChange(int position, const PageDrawer& drawPage) {
  const std::uint8_t k = Line();
  SpeedTrackPosition = std::clamp(position, -SpeedTrackMax, SpeedTrackMax);
  SpeedShift = SpeedShiftForTrack(m_, k, SpeedTrackPosition);
  TabSetClick(drawPage);
  SpeedLbl = SpeedShiftLabel(m_, m_.SpeedValues[k], m_.SpeedValues[k] + SpeedShift);
  // The page has just been drawn: the table alone is refreshed.
  RefreshDeviationsIfShown();
}

void MassFlowDefLogic::ApplyBtnClick(const PageDrawer& drawPage) {
  const std::uint8_t k = Line();
  ApplySpeedShift(m_, k, BaseSpeed != 0 ? BaseSpeed : double(m_.SpeedValues[k]), SpeedShift);
  InitializeSpeedMod = true;
  SpeedTrackBarChange(0, drawPage);
  SpeedLbl.clear();
}

void MassFlowDefLogic::CommitGridOnLeaving() {
  for (int s = 1; s <= std::min<int>(m_.NumSpeedLines, 60); ++s) m_.GridSpeedValues[s] = m_.SpeedValues[s];
  if (!m_.SurgeLineChecked) {
    std::int32_t error = 0;
    MeasuredSurgePoints(m_, error);
    m_.LastErrorCode = error;
    IntersectSurgeLine(m_);
  }
}

void MassFlowDefLogic::CloseBtnClick(const PageDrawer& drawPage) { OfferPendingShift(drawPage); }

void MassFlowDefLogic::FormCloseQuery() {
  InitializeSpeedMod = true;
  for (int s = 1; s <= std::min<int>(m_.NumSpeedLines, 60); ++s) {
    m_.GridSpeedValues[s] = m_.SpeedValues[s];
    for (int j = 1; j <= std::min<int>(m_.NumBetaLines, 60); ++j)
      if (std::abs(m_.GridMassFlow[s][j]) < 1e-20f) {
        m_.GridMassFlow[s][j] = 1e-20f;
        m_.GridMach[s][j] = 0;
      }
  }
  CommitGridOnLeaving();
  m_.MassFlowDefActive = false;
}

bool MassFlowDefLogic::EfficiencyBtnClick(const PageDrawer& drawPage) {
  if (windows_.IsShowing(FormId::EfficiencyDefinition)) return true;
  OfferPendingShift(drawPage);
  CommitGridOnLeaving();
  m_.SwitchingSmoothWindows = false;
  m_.MassFlowDefActive = false;
  {
    // Back in this window however the efficiency window is left.
    Finally back([this] { m_.MassFlowDefActive = true; });
    windows_.ShowModal(FormId::EfficiencyDefinition, Placement::OverMainWindow);
  }
  TakeFlowEffSnapshot(m_);
  BaseSpeed = m_.SpeedValues[Line()];
  AutoScaling = true;
  TabSetClick(drawPage);
  return false;
}

void MassFlowDefLogic::ReferenceBtnClick(const std::function<void()>& hide, const std::function<void()>& show,
                                         const PageDrawer& drawPage) {
  hide();
  {
    Finally shown(show);
    windows_.ShowModal(FormId::ReferenceInput, Placement::OverMainWindow);
  }
  TabSetClick(drawPage);
}

void MassFlowDefLogic::RefreshDeviations() {
  ComputeDeviations(m_, 1, m_.NumSpeedLines);
  Deviations = PlotDeviations(m_, "Mass Flow", m_.MeasuredMassFlow, m_.FlowDeviation, ThresholdPercent(ThresholdIndex));
  DeviationsShown = true;
}

void MassFlowDefLogic::RefreshDeviationsIfShown() {
  if (DeviationsShown) RefreshDeviations();
}

void MassFlowDefLogic::SmoothBtnClick(const PageDrawer& drawPage) {
  ApplySmoothingEvent(Smoothing, SmoothingEvent::SmoothingStarted);
  switch (SmoothSpeedLine(m_, Line(), SmoothedQuantity::Flow, Order)) {
    case SmoothingStatus::FitFailed: prompts_.Message(NoPolynomialMessage(Order)); return;
    case SmoothingStatus::ApplyFailed:
      prompts_.Message("The smoothed line could not be computed. The line is unchanged.");
      return;
    case SmoothingStatus::Done: break;
  }
  // The table is refreshed first and shown with the redraw that follows.
  RefreshDeviationsIfShown();
  TabSetClick(drawPage);
  ApplySmoothingEvent(Smoothing, SmoothingEvent::SmoothingCompleted);
}

void MassFlowDefLogic::UndoBtnClick(const PageDrawer& drawPage) {
  UndoSmoothing(m_, Line(), SmoothedQuantity::Flow);
  ApplySmoothingEvent(Smoothing, SmoothingEvent::Undone);
  RefreshDeviationsIfShown();
  TabSetClick(drawPage);
}

void MassFlowDefLogic::SpinEdit1Change(int order, const PageDrawer& drawPage) {
  Order = std::clamp(order, std::min(MinimumFitOrder, OrderMax), OrderMax);
  if (Smoothing.Undo) UndoBtnClick(drawPage);
  ApplySmoothingEvent(Smoothing, SmoothingEvent::OrderChanged);
}

void MassFlowDefLogic::DeviationsBtnClick(const PageDrawer& drawPage) {
  RefreshDeviations();
  TabSetClick(drawPage);
}

void MassFlowDefLogic::HidePanelBtnClick(const PageDrawer& drawPage) {
  DeviationsShown = false;
  TabSetClick(drawPage);
}

void MassFlowDefLogic::SetThreshold(int index, const PageDrawer& drawPage) {
  ThresholdIndex = index;
  DeviationsBtnClick(drawPage);
}

void MassFlowDefLogic::PrepareMapPicture() {
  NeighbourSpeedLines(m_, Line(), nl1, nl2);
  nl2 = static_cast<std::uint8_t>(std::min<int>(nl2, m_.NumSpeedLines));
  for (int s = nl1; s <= nl2; ++s)
    if (m_.SpeedLineInterpolated[s] && m_.GridPointsPerLine[s] == m_.NumBetaLines) {
      m_.MeasuredMassFlow[s][1] = m_.GridMassFlow[s][1];
      m_.MeasuredMach[s][1] = m_.GridMach[s][1];
      m_.MeasuredPressureRatio[s][1] = m_.GridPressureRatio[s][1];
      m_.MeasuredBeta[s][1] = 0;
    }
  BuildZeroSpeedLine(m_, Speed0Position / 100.0);
}

void MassFlowDefLogic::DrawMapPicture(DrawingSurface& canvas, int width, int height, const TLogFont& font) {
  if (height <= 100 || width <= 140) return;
  PrepareMapPicture();
  if (Flags.InitializePaintBox[1]) {
    ps_.min_x = ps_.max_x = ps_.min_y = ps_.max_y = 0;
    Flags.InitializePaintBox[1] = false;
  } else {
    RestorePlotScale(1);
  }
  if (AutoScaling) {
    MapRanges r;
    if (MapPictureRanges(m_, Line(), nl1, nl2, zoom, r)) {
      ps_.min_x = r.XMin, ps_.max_x = r.XMax, ps_.min_y = r.YMin, ps_.max_y = r.YMax;
      mean_Press = r.MeanPress;
    }
  }
  SpeedLinePlotArgs a;
  a.Line = Line();
  a.First = nl1;
  a.Last = nl2;
  a.Zoom = zoom;
  a.ShowInterpolatedLine = ShowInterpolatedLine;
  a.ZeroLineShape = Speed0Position / 100.0;
  a.Font = font;
  a.Width = width;
  a.Height = height;
  MapPicture = DrawSpeedLinePlot(canvas, ps_, m_, texts_, a);
  StorePlotScale(1);
}

void MassFlowDefLogic::DrawFlowPicture(DrawingSurface& canvas, int width, int height, const TLogFont& font) {
  const std::uint8_t k = Line();
  ps_.min_x = ps_.max_x = ps_.min_y = ps_.max_y = 0;
  Flags.InitializePaintBox[5] = false;
  DrawFlowOverSpeed(canvas, ps_, m_, texts_, k, BaseSpeed != 0 ? BaseSpeed : double(m_.SpeedValues[k]), SpeedShift,
                    font, width, height);
  DrawPlotArrow(canvas, ps_, ps_.Xorigin + RoundPosition(ToPixelX(ps_, m_.SpeedValues[k])),
            ps_.Yorigin - RoundPosition(ToPixelY(ps_, m_.GridMassFlow[k][1])) - 5, 1.0);
  StorePlotScale(5);
}

}  // namespace cambrel
