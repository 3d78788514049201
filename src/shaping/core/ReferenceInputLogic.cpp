/*
 * Keeps the reference point of a map, the texts shown for it and its marker in step while the user
 * picks, types, freezes or lets it be chosen. FormActivate has to run first: it saves the
 * reference as found, then seats it on the grid or has one selected. Picking and automatic
 * selection write to the model and the texts, and end in UpdateReferenceValues, which reads flow
 * and pressure ratio back from the texts and derives the rest from the grid or from the nearest
 * measured point. Screen searches depend on the scaling kept by the last DrawMap. FormCloseQuery
 * commits the result or restores the saved reference.
 */
#include "shaping/core/ReferenceInputLogic.h"

#include <algorithm>
#include <array>

#include "drawing/core/PlotScale.h"
#include "drawing/core/RecordingSurface.h"
#include "diagrams/ReferenceMarker.h"
#include "drawing/core/Symbols.h"
#include "model/AutoReference.h"
#include "model/MeasuredDataPreparation.h"
#include "model/BetaGrid.h"
#include "model/EfficiencyConversion.h"
#include "model/NeighbourLines.h"
#include "model/NumberFormat.h"
#include "model/NumberText.h"
#include "model/SurgeLineOnGrid.h"
#include "model/Thermodynamics.h"
#include "shaping/core/ReferencePictures.h"

namespace cambrel {

namespace {


// The clamp keeps the result usable as a row index: a map with 0 speed lines gives 1, and a count
// above MaxLines gives MaxLines.
int TopLine(const MapModel& m) { return std::clamp<int>(m.NumSpeedLines, 1, MaxLines); }

}  // namespace

void ReferenceEditKey(char32_t& key, char decimalSeparator, Prompter& prompts) {
  const bool passes = (key >= U'0' && key <= U'9') || key == 8 || key == 9 || key == char32_t(decimalSeparator);
  if (passes) return;
  key = 0;
  prompts.Beep();
}

ReferenceInputLogic::ReferenceInputLogic(MapModel& m, Prompter& prompts, TPlotState& ps, TAxisTexts& texts)
    : m_(m), prompts_(prompts), ps_(ps), sharedTexts_(texts), texts_(texts) {
  Pictures.UseTool(MapBox, pickTool_);
}

std::string ReferenceInputLogic::Format4(double v) const { return FormatGeneral(v, 4, ps_.DecimalSeparator); }
std::string ReferenceInputLogic::Format5(double v) const { return FormatGeneral(v, 5, ps_.DecimalSeparator); }

// Text that is no number leaves RefMach as it was, without a message.
void ReferenceInputLogic::ReadMachEdit() {
  double v = 0;
  if (ParseNumber(MachText, v)) m_->RefMach = v;
}

void ReferenceInputLogic::FormActivate() {
  Tag = 0;
  Reading = false;
  MarkerShown = false;
  // Only the reference part of the model is copied, and before SeatOnGrid or the automatic
  // selection changes it. Ignore on closing writes this copy back.
  opened_ = static_cast<const TReferencePoint&>(*m_);
  EditsEnabled = m_->SmoothDataPresent;
  texts_ = sharedTexts_;
  texts_.FlowAxisText = m_->PropellerMap ? "Advance Ratio" : "Corrected Mass Flow";
  texts_.PressureRatioAxisText = "Pressure Ratio";
  ps_.min_x = ps_.max_x = ps_.min_y = ps_.max_y = 0;
  drawn_ = false;
  // A cleared seated_ has RefSpeed 0, which switches off all comparisons with the opened reference
  // until a new one has been seated.
  seated_ = {};
  if (m_->SmoothDataPresent && m_->RefSpeed > 0) {
    SeatOnGrid();
    seated_ = static_cast<const TReferencePoint&>(*m_);
    // Taken after SeatOnGrid, which rewrites these texts; an earlier copy would make untouched
    // edits look changed on closing.
    openedScales_ = {FlowCoeffText, WorkCoeffText, MachText};
  } else if (m_->RefSpeed == 0) {
    AutomaticBtnClick();
  }
  const bool frozen = m_->ReferenceFrozen;
  // The click handler also runs UpdateReferenceValues, so it is called only when the state
  // differs. That update can return early with the marker hidden, hence the marker is switched on
  // after it.
  if (frozen != Frozen) FreezeRefPointClick(frozen);
  MarkerShown = true;
  Pictures.MarkDue(MapBox);
}

// Beta is searched for only when the reference is not on the grid. Pressure ratio and flow are
// then read back from the grid at the reference speed and beta, so that the four values describe
// one grid location.
void ReferenceInputLogic::SeatOnGrid() {
  FindGridFlowMaximum(m_);
  if (!ReferenceOnGrid(m_)) m_->RefBeta = BetaOrPrevious(m_, m_->RefMassFlow, m_->RefPressureRatio, m_->RefBeta);
  m_->RefPressureRatio = InterpolateInGrid(m_, m_->GridPressureRatio, m_->RefSpeed, m_->RefBeta);
  m_->RefMassFlow = InterpolateInGrid(m_, m_->GridMassFlow, m_->RefSpeed, m_->RefBeta);
  // A reference read from a smooth-line file carries no Mach number and no
  // coefficient scales (0): the edits keep what they show.
  if (m_->RefMach == 0) ReadMachEdit();
  maxRef_Mach = MachFromCorrectedFlow(m_, m_->GridMassFlow[m_->MaxFlowLine][m_->MaxFlowPoint]);
  MaxMachText = Format5(maxRef_Mach);
  MachText = Format5(m_->RefMach);
  PressText = Format5(m_->RefPressureRatio);
  MassText = Format5(m_->RefMassFlow);
  if (m_->RefFlowCoeff != 0) FlowCoeffText = Format5(m_->RefFlowCoeff);
  if (m_->RefWorkCoeff != 0) WorkCoeffText = Format5(m_->RefWorkCoeff);
  SpeedText = Format5(m_->RefSpeed);
  BetaText = Format5(m_->RefBeta);
  ShowGridEfficiency();
  SurgeLineFromGrid(m_, 1, m_->NumSpeedLines);
  CountConstantFlowPoints(m_, m_->GridMassFlow, m_->GridPressureRatio, m_->ConstFlowPoints);
}

// RefSpeed and RefBeta must be set before the call. The pressure ratio passed on is interpolated
// at the same location as the efficiency, not taken from RefPressureRatio, so the pair belongs
// together.
void ReferenceInputLogic::ShowGridEfficiency() {
  // The grid holds isentropic efficiencies, also on a polytropic map.
  SetReferenceEfficiency(m_, InterpolateInGrid(m_, m_->GridEfficiency, m_->RefSpeed, m_->RefBeta),
                         InterpolateInGrid(m_, m_->GridPressureRatio, m_->RefSpeed, m_->RefBeta));
  EffCaption = m_->PolytropicInput ? "Polytropic Efficiency" : "Isentropic Efficiency";
  EffText = Format5(m_->PolytropicInput ? m_->RefPolytropicEfficiency : m_->RefEfficiency);
}

// Draws into a recording surface at the last known size, just for the scaling this leaves behind.
// Once the map has been drawn since activation, nothing is done.
void ReferenceInputLogic::EnsureScale() {
  if (drawn_) return;
  RecordingSurface surface;
  DrawMap(surface, Width, Height);
}

// The method is const but updates the mutable size, scaling and node positions. The map is drawn
// before the scaling is stored and the nodes are placed, as both use the plot state of that
// drawing.
void ReferenceInputLogic::DrawMap(DrawingSurface& canvas, int width, int height) const {
  Width = width, Height = height;
  DrawReferenceMap(canvas, ps_, m_, texts_, ALogFont, width, height);
  Pictures.Store(MapBox, ps_);
  drawn_ = true;
  if (m_->SmoothDataPresent) PlaceGridOnScreen(m_, ps_, gridScreen_);
  if (MarkerShown) DrawReferencePoint(canvas, ps_, m_, 10);
}

void ReferenceInputLogic::TakeMeasuredPoint(const MeasuredPointIndex& p) {
  if (p.line == 0) return;
  m_->RefSpeed = m_->SpeedValues[p.line];
  m_->RefBeta = m_->MeasuredBeta[p.line][p.point];
  m_->RefPressureRatio = m_->MeasuredPressureRatio[p.line][p.point];
  m_->RefMassFlow = m_->MeasuredMassFlow[p.line][p.point];
  SetReferenceEfficiency(m_, m_->MeasuredEfficiency[p.line][p.point], m_->RefPressureRatio);
}

void ReferenceInputLogic::AutomaticBtnClick() {
  m_->RefMach = 0.5;
  m_->RefFlowCoeff = 1.0;
  m_->RefWorkCoeff = 1.0;
  double flowPerSpeed = 0, speed = 0, flow = 0, eff = 0, pr = 0, work = 0, isWork = 0;
  m_->AutoReferenceSelection = true;
  // The speed test comes first, so the peak search runs only with a grid and an existing reference
  // speed. If it is skipped or fails, a measured point is taken instead.
  const bool onGrid = m_->SmoothDataPresent && m_->RefSpeed > 0 &&
                      AutoReferencePoint(m_, true, nl_ref, flowPerSpeed, speed, flow, eff, pr, work, isWork);
  if (onGrid) {
    m_->RefSpeed = speed, m_->RefMassFlow = flow, m_->RefPressureRatio = pr;
    SetReferenceEfficiency(m_, eff, pr);
    m_->RefBeta = BetaOrPrevious(m_, flow, pr, m_->RefBeta);
    maxRef_Mach = MachFromCorrectedFlow(m_, m_->GridMassFlow[TopLine(m_)][1]);
  } else {
    // No grid, no reference yet, or a grid too small for the peak search.
    TakeMeasuredPoint(AutoSelectMeasuredReference(m_));
    FindMeasuredFlowMaximum(m_);
    maxRef_Mach = MachFromCorrectedFlow(m_, m_->MeasuredMassFlow[m_->MaxFlowLine][m_->MaxFlowPoint]);
  }
  SpeedText = Format4(m_->RefSpeed);
  BetaText = Format4(m_->RefBeta);
  MachText = Format4(m_->RefMach);
  PressText = Format4(m_->RefPressureRatio);
  MassText = Format4(m_->RefMassFlow);
  EffText = Format4(m_->RefEfficiency);
  FlowCoeffText = Format4(m_->RefFlowCoeff);
  WorkCoeffText = Format4(m_->RefWorkCoeff);
  MaxMachText = Format4(maxRef_Mach);
  m_->RefWork = WorkFromPressureRatio(m_, m_->RefPressureRatio, m_->RefEfficiency);
  // An efficiency of 1.0 makes this the loss-free work for the same pressure ratio.
  m_->RefIsentropicWork = WorkFromPressureRatio(m_, m_->RefPressureRatio, 1.0);
  // Must follow the texts above, because flow and pressure ratio are parsed from them again.
  // Without a grid, the nearest-point search then takes the stored values of a measured point.
  UpdateReferenceValues();
}

void ReferenceInputLogic::ReadBtnClick() {
  Reading = !Reading;
  // The marks of the pick go, and the marker moves to the reference the pick
  // left.
  if (!Reading) Pictures.MarkDue(MapBox);
}

void ReferenceInputLogic::PickMove(DrawingSurface& canvas, int x, int y) {
  if (!Reading) return;
  ReadMachEdit();
  TPlotState& s = ps_;
  // The pixel conversions below need the scaling of the map's last drawing, so it is put back into
  // the plot state first.
  Pictures.Restore(MapBox, s);
  FromPixelX(s, x, maPt);
  FromPixelY(s, y, PrPt);
  double e = 0;
  if (m_->SmoothDataPresent) {
    e = LocatePointInGrid(m_, gridScreen_, x, y);
    m_->RefBeta = BetaOrPrevious(m_, maPt, PrPt, m_->RefBeta);
    m_->RefSpeed = SpeedAtMapPoint(m_, m_->RefBeta, maPt, m_->RefSpeed);
    m_->RefMassFlow = maPt;
    m_->RefPressureRatio = PrPt;
    maxRef_Mach = MachFromCorrectedFlow(m_, m_->GridMassFlow[TopLine(m_)][1]);
  } else {
    DrawWhitePointSquares(canvas, s, m_);
    const NearestPoint near = NearestMeasuredPoint(m_, s, x, y);
    // With no measured point found the reference keeps its values, although maPt and PrPt already
    // hold the pointer position.
    if (near.index.line != 0) {
      const int i = near.index.line, k = near.index.point;
      maPt = m_->MeasuredMassFlow[i][k];
      PrPt = m_->MeasuredPressureRatio[i][k];
      e = m_->MeasuredEfficiency[i][k];
      m_->RefSpeed = m_->SpeedValues[i];
      m_->RefBeta = m_->MeasuredBeta[i][k];
      m_->RefMassFlow = maPt;
      m_->RefPressureRatio = PrPt;
      m_->RefWorkPerSpeed = m_->MeasuredTorque[i][k];
      DrawSymbol(canvas, s, m_->ReferenceMarkerColor, 1, s.SymbolSize, near.px, near.py);
    }
    FindMeasuredFlowMaximum(m_);
    maxRef_Mach = MachFromCorrectedFlow(m_, m_->MeasuredMassFlow[m_->MaxFlowLine][m_->MaxFlowPoint]);
  }
  MaxMachText = Format4(maxRef_Mach);
  MassText = Format4(m_->RefMassFlow);
  SpeedText = Format4(m_->RefSpeed);
  BetaText = Format4(m_->RefBeta);
  PressText = Format4(m_->RefPressureRatio);
  // An efficiency of 0 stands for no value at this position, so the readout keeps the last one
  // shown.
  if (e != 0) EffText = Format4(e);
}

void ReferenceInputLogic::MouseUp() {
  Reading = false;
  UpdateReferenceValues();
}

// Text that is not yet a number, such as an edit just emptied, returns before
// UpdateReferenceValues, which would answer it with an error message at every key.
void ReferenceInputLogic::RefPressEditKeyUp() {
  double v = 0;
  if (!ParseNumber(PressText, v)) return;
  m_->RefPressureRatio = v;
  UpdateReferenceValues();
}

void ReferenceInputLogic::RefMassEditKeyUp() {
  double v = 0;
  if (!ParseNumber(MassText, v)) return;
  m_->RefMassFlow = v;
  UpdateReferenceValues();
}

// Freezing does not block later changes here: the flag selects the marker colour and is handed to
// CommitReference on closing.
void ReferenceInputLogic::FreezeRefPointClick(bool checked) {
  Frozen = checked;
  UpdateReferenceValues();
}

// The marker is hidden until the update has succeeded, so a text that is no number leaves it off.
// Both texts are parsed before either value is used, which keeps a half-valid pair out of the
// search.
void ReferenceInputLogic::UpdateReferenceValues() {
  Pictures.MarkDue(MapBox);
  m_->ReferenceMarkerColor = Frozen ? FrozenMarkerColor : FreeMarkerColor;
  MarkerShown = false;
  double flow = 0, pr = 0;
  for (const std::string* text : {&MassText, &PressText}) {
    double v = 0;
    if (!ParseNumber(*text, v)) {
      prompts_.Message("'" + *text + "' is not a valid floating point value", MessageKind::Error);
      return;
    }
    (text == &MassText ? flow : pr) = v;
  }
  maPt = flow, PrPt = pr;
  if (m_->SmoothDataPresent) {
    // Texts that still show the opened location bring back its full values; searching from the
    // rounded digits would shift speed and beta slightly.
    if (LocationAsOpened()) {
      TakeOpenedLocation();
    } else {
      // Beta goes first because the speed search takes the new beta as input.
      m_->RefBeta = BetaOrPrevious(m_, maPt, PrPt, m_->RefBeta);
      m_->RefSpeed = SpeedAtMapPoint(m_, m_->RefBeta, maPt, m_->RefSpeed);
    }
    SpeedText = Format4(m_->RefSpeed);
    BetaText = Format4(m_->RefBeta);
    ShowGridEfficiency();
  } else {
    EnsureScale();
    TPlotScale s;
    Pictures.Restore(MapBox, s);
    // The nearest point is judged in pixels, as in a mouse pick, so the typed values are converted
    // with the stored scaling.
    const TPoint at = DevicePoint(s, maPt, PrPt);
    TakeMeasuredPoint(NearestMeasuredPoint(m_, s, at.x, at.y).index);
    FindMeasuredFlowMaximum(m_);
    ReadMachEdit();
    maxRef_Mach = MachFromCorrectedFlow(m_, m_->MeasuredMassFlow[m_->MaxFlowLine][m_->MaxFlowPoint]);
    MaxMachText = Format4(maxRef_Mach);
    SpeedText = Format4(m_->RefSpeed);
    BetaText = Format4(m_->RefBeta);
    PressText = Format4(m_->RefPressureRatio);
    EffText = Format4(m_->RefEfficiency);
  }
  MarkerShown = true;
}

// SeatOnGrid shows five digits and later updates show four, so both forms count: with a decimal
// point, 1.23456 is recognised as 1.2346 or as 1.235. The comparison is by text, so 1.2350 counts
// as an edit.
bool ReferenceInputLogic::ShowsOpened(const std::string& text, double opened) const {
  return text == Format4(opened) || text == Format5(opened);
}

bool ReferenceInputLogic::LocationAsOpened() const {
  return seated_.RefSpeed > 0 && ShowsOpened(MassText, seated_.RefMassFlow) &&
         ShowsOpened(PressText, seated_.RefPressureRatio);
}

// The Mach number and the two coefficients are left out; KeepValuesShownAsOpened decides on each
// of them separately.
void ReferenceInputLogic::TakeOpenedLocation() {
  m_->RefSpeed = seated_.RefSpeed;
  m_->RefBeta = seated_.RefBeta;
  m_->RefMassFlow = seated_.RefMassFlow;
  m_->RefPressureRatio = seated_.RefPressureRatio;
  m_->RefEfficiency = seated_.RefEfficiency;
  m_->RefPolytropicEfficiency = seated_.RefPolytropicEfficiency;
}

void ReferenceInputLogic::KeepValuesShownAsOpened() {
  if (!(seated_.RefSpeed > 0)) return;
  // The speed text is tested as well, since LocationAsOpened looks only at flow and pressure
  // ratio.
  const bool location = LocationAsOpened() && ShowsOpened(SpeedText, seated_.RefSpeed);
  if (location) TakeOpenedLocation();
  const std::array<std::string, 3> scales = {FlowCoeffText, WorkCoeffText, MachText};
  const std::array<double*, 3> values = {&m_->RefFlowCoeff, &m_->RefWorkCoeff, &m_->RefMach};
  // These come from the reference before seating, with all its digits: a Mach number of 0.678912
  // shown as 0.67891 returns as 0.678912 if its text was not touched.
  const std::array<double, 3> opened = {opened_.RefFlowCoeff, opened_.RefWorkCoeff, opened_.RefMach};
  const bool edited = !location || scales != openedScales_ || Frozen != opened_.ReferenceFrozen;
  // A scale the file did not give (0) is shown with the window's default; a
  // reference confirmed by an edit takes the default, one left untouched
  // stays as it was.
  for (std::size_t k = 0; k < scales.size(); ++k)
    if (scales[k] == openedScales_[k] && (opened[k] != 0 || !edited)) *values[k] = opened[k];
}

// The texts are read first, then values that were not edited get their full digits back, and only
// then is the reference committed. Any other order would commit rounded numbers.
bool ReferenceInputLogic::FormCloseQuery() {
  const std::string error =
      ReadReferenceCloseTexts(m_, {PressText, MassText, SpeedText, FlowCoeffText, WorkCoeffText, MachText});
  if (error.empty()) {
    KeepValuesShownAsOpened();
    CommitReference(m_, Frozen);
    Tag = 0;
    return true;
  }
  if (prompts_.Ask("Input error for " + error, Buttons::OkIgnore, MessageKind::Warning) == Answer::Ok) return false;
  // Ignore leaves the reference as it was when the window opened.
  static_cast<TReferencePoint&>(*m_) = opened_;
  Tag = 1;
  return true;
}

}  // namespace cambrel
