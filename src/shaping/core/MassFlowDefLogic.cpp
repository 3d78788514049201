/*
 * Runs the mass-flow window: clicks and track bars change the state, boxes are marked due, and the
 * drawing methods paint them from that state. FormCreate sets the starting values, FormActivate
 * prepares the grid and lists, and TabSetClick is the common refresh after most changes. All
 * pictures share the one plot scale ps_, so each drawing prepares it for its box and stores it
 * afterwards, and the others then put back that of box 1, the map. A speed shift is only previewed
 * on a separate map until ApplyBtnClick writes it. Leaving the window commits the grid.
 */
#include "shaping/core/MassFlowDefLogic.h"

#include <algorithm>
#include <cmath>

#include "drawing/core/PlotScale.h"
#include "drawing/core/Symbols.h"
#include "model/BetaGrid.h"
#include "model/MeasuredDataPreparation.h"
#include "model/NeighbourLines.h"
#include "model/SurgeLineOnGrid.h"
#include "model/MapValueGuard.h"
#include "model/Thermodynamics.h"
#include "model/ZeroSpeedLine.h"
#include "model/BetaGridCommit.h"
#include "shaping/core/Finally.h"
#include "shaping/core/SpeedShift.h"

namespace cambrel {

namespace {

constexpr TColor Red = 0x0000FF, Magenta = 0xFF00FF, Yellow = 0x00FFFF;

constexpr const char* ZeroLineRefusal = "The zero-speed line cannot take this shape.";

}  // namespace

// Connects the shared line editor, the map editor and the picture boxes to this window. The
// callbacks capture this and Editor.Pending points at a member, so the object must stay at one
// address for as long as they are in use.
MassFlowDefLogic::MassFlowDefLogic(MapModel& m, Prompter& prompts, WindowRunner& windows, TPlotState& ps,
                                   TAxisTexts& texts)
    : Editor(m, prompts, m.CurrentSpeedLine, SmoothedQuantity::Flow, Pictures,
             {[this] { TabSetClick(); }, [this](int page) { PageDue(page); }}),
      MapEditor(m, prompts, Editor),
      m_(m),
      prompts_(prompts),
      windows_(windows),
      ps_(ps),
      texts_(texts) {
  Editor.ReportFailedFit = true;
  Editor.Deviations.emplace(m, "Mass Flow", m.MeasuredMassFlow, m.FlowDeviation);
  Editor.Pending = &speedChange_;
  Editor.Situation.MapPlane = true;
  Editor.DecimalSeparator = ps.DecimalSeparator;
  Editor.FitControlsChanged = [this](bool enabled) {
    const FitFollowers f = FitFollowersOf(enabled, ActivePage == 1);
    Controls.ConstFlow = f.ConstFlow;
    Controls.SpeedZero = f.SpeedZero;
    Controls.ResetScale = f.ResetScale;
    // MapTool looks at ConstFlowDown alone, so a button left down while disabled would keep the
    // constant-flow tool in use.
    if (!enabled) Controls.ConstFlowDown = false;
  };
  // The map's tool is looked up through a function because it changes with the editing mode; the
  // analysis boxes below each keep one zoom tool.
  Pictures.UseTool(1, [this]() -> PictureTool& { return MapTool(); });
  for (int box = SideBox; box <= ShiftPageBox + 1; ++box) {
    ZoomTool& tool = analysisTools_.try_emplace(box, Pictures, box, Editor.Band, PictureCursor::Drag).first->second;
    Pictures.UseTool(box, tool);
    // The box number is captured by value, since the loop variable moves on before the callback
    // runs.
    tool.TakesRelease = [this, box](RubberBand& band, const PictureMouse& mouse) {
      AnalysisBandUp(box, band, mouse.At, mouse.Button);
    };
  }
}

// Marks the boxes of a page for redrawing and changes no ranges. Page 1 covers the map and the
// three side pictures, page 2 the flow over speed and the two lower pictures, and a later page its
// single box; an unknown page marks nothing.
void MassFlowDefLogic::PageDue(int page) {
  switch (page) {
    case 1:
      for (int box = 1; box < SideBox + 3; ++box) Pictures.MarkDue(box);
      break;
    case 2:
      for (int box : {FlowBox, ShiftPageBox, ShiftPageBox + 1}) Pictures.MarkDue(box);
      break;
    default:
      if (page >= 3 && page <= Pages) Pictures.MarkDue(PageBox(page));
  }
}

void MassFlowDefLogic::FormCreate() {
  Editor.ShowInterpolatedLine = false;
  Editor.Deviations->ThresholdIndex = DefaultThresholdIndex;
  m_->CurrentSpeedLine = 1;
  // Makes the next FormActivate count as the first one: it resets all pictures, refreshes the page
  // a second time and returns true.
  m_->TakeFlowSnapshot = true;
  Editor.Order = 6;
  // The track position is a percentage, so 50 passes a shape of 0.5 to the zero-speed line.
  Speed0Position = 50;
}

void MassFlowDefLogic::SetViewControls(bool enabled) {
  // These three are only switched on here. The other pages pass false for the editing controls but
  // must still let the user change line and page; FormActivate switches them off itself when no
  // grid could be built.
  if (enabled) Controls.Navigation = Controls.Efficiency = Controls.Pages = true;
  Editor.SetViewControls(enabled);
}

// Prepares the window for the current map and returns whether this was the first activation since
// FormCreate. It also runs after the efficiency and reference windows close, so it goes back to
// page 1, refills the lists with their defaults and drops a shift that was not applied.
bool MassFlowDefLogic::FormActivate() {
  ActivePage = 1;
  Editor.Activate();
  m_->MassFlowDefActive = true;
  Failed = false;
  SetAxisTextsForMap(texts_, m_, m_->RelativizedOutput);
  m_->SymbolFillColor = Yellow;
  ps_.GridLineStyle = 1;
  m_->ShowReferencePoint = true;
  m_->ReferenceMarkerColor = m_->ReferenceFrozen ? Red : Magenta;
  if (!m_->SmoothDataPresent) {
    // Held as the grid window's grid: refused, not built or not read again,
    // the map stays as it was and the window offers only its way out.
    Failed = BuildGridUnderGuard(m_, prompts_, [&] {
               return InitializeSmoothData(m_, prompts_, Speed0Position / 100.0).Built;
             }) != BetaGridClose::Built;
  }
  FillPlotComboBoxes();
  FillShiftPageComboBox();
  if (m_->TakeFlowSnapshot) Pictures.ResetAll();
  Controls.Exit = m_->SwitchingSmoothWindows;
  if (Failed) {
    Tag = 99;
    SetViewControls(false);
    Controls.Navigation = Controls.Efficiency = Controls.Pages = false;
    Controls.Exit = true;
  } else {
    Tag = 0;
    Editor.zoom = 1.0;
    // 0 stands for no base speed: ShiftPreview then gives no preview, and the users of the base
    // speed fall back on the line's own speed.
    BaseSpeed = 0;
    TabSetClick();
  }
  if (!Failed) ShapeZeroSpeedLine();
  FindGridFlowMaximum(m_);
  TakeFlowEffSnapshot(m_);
  SpeedTrackPosition = 0;
  SpeedShift = 0;
  m_->InitializeSpeedMod = true;
  if (m_->CycleDataPresent) CycleBetas(m_);
  // Kept before the flag is cleared, as it is also the return value.
  const bool first = m_->TakeFlowSnapshot;
  if (first) {
    // The first refresh above ran before the zero-speed line, the flow maximum and the cycle betas
    // were worked out; this one shows them.
    if (!Failed) TabSetClick();
    m_->TakeFlowSnapshot = false;
  }
  return first;
}

// Forgets a shift that was not applied. The grid needs no repair, since the shift was only shown
// on a preview map. InitializeSpeedMod makes page 2 take its base speed afresh on the next
// refresh.
void MassFlowDefLogic::DropShift() {
  SpeedTrackPosition = 0;
  SpeedShift = 0;
  m_->InitializeSpeedMod = true;
}

// Brings caption, controls and due boxes in line with the active page and speed line. It does
// nothing while the forms are starting up or the program is closing. Callers that show a speed
// label must set it afterwards, because it is cleared here.
void MassFlowDefLogic::TabSetClick() {
  if (m_->FormsInitializing || m_->ProgramClosing) return;
  const std::uint8_t k = Line();
  Caption = MassFlowCaption(m_, k);
  Editor.Cursor = EditorCursor::Default;
  Controls.ResetScale = true;
  // The zero-speed line is the map's.
  Controls.ZeroLineShape = ActivePage == 1;
  SpeedLbl.clear();
  // Counted again on each refresh, because moved points change how many share a flow.
  CountConstantFlowPoints(m_, m_->GridMassFlow, m_->GridPressureRatio, m_->ConstFlowPoints);
  switch (ActivePage) {
    case 1:
      DropShift();
      SetViewControls(true);
      Controls.ResetScale = false;
      PageDue(1);
      break;
    case 2:
      SetViewControls(false);
      // Every redraw of the page starts the flow over speed from automatic
      // ranges; a band on it lasts until then.
      Pictures.Reset(FlowBox);
      PageDue(2);
      // The base speed is taken once and then held, so moving the track bar measures each shift
      // from the same speed.
      if (m_->InitializeSpeedMod) {
        m_->InitializeSpeedMod = false;
        BaseSpeed = m_->SpeedValues[k];
      }
      break;
    // Unlike the default branch, page 6 leaves a shift that was not applied in place.
    case 6:
      SetViewControls(false);
      PageDue(6);
      break;
    default:
      DropShift();
      SetViewControls(false);
      PageDue(ActivePage);
      break;
  }
}

void MassFlowDefLogic::StepLine(int delta) {
  Editor.zoom = 1.0;
  // The analysis pictures start from automatic ranges on the new line; the
  // map and the side pictures of page 1 keep theirs.
  for (int n = 5; n <= 12; ++n) Pictures.Reset(n);
  Editor.StepLine(delta);
  // The shift belongs to the line just left, so it goes before the new line is drawn.
  if (ActivePage == 2) DropShift();
  BaseSpeed = m_->SpeedValues[Line()];
  TabSetClick();
}

void MassFlowDefLogic::NextBtnClick() { StepLine(1); }
void MassFlowDefLogic::PrevBtnClick() { StepLine(-1); }

// Turns the track position into a speed shift for the current line and redraws. Positions beyond
// SpeedTrackMax on either side are held at that limit.
void MassFlowDefLogic::SpeedTrackBarChange(int position) {
  const std::uint8_t k = Line();
  SpeedTrackPosition = std::clamp(position, -SpeedTrackMax, SpeedTrackMax);
  SpeedShift = SpeedShiftForTrack(m_, k, SpeedTrackPosition);
  TabSetClick();
  // Set after TabSetClick, which empties the label.
  SpeedLbl = SpeedShiftLabel(m_, m_->SpeedValues[k], m_->SpeedValues[k] + SpeedShift);
  // The page has just been drawn: the table alone is refreshed.
  Editor.RefreshDeviationsIfShown();
}

void MassFlowDefLogic::ApplyBtnClick() {
  const std::uint8_t k = Line();
  ApplySpeedShift(m_, k, BaseSpeed != 0 ? BaseSpeed : double(m_->SpeedValues[k]), SpeedShift);
  // Set before the redraw, so that page 2 takes the speed just applied as its new base. Putting
  // the track bar back to 0 writes a label again, which is why it is cleared last.
  m_->InitializeSpeedMod = true;
  SpeedTrackBarChange(0);
  SpeedLbl.clear();
}

// Commits the grid's speeds and surge line under the guard. A refusal is reported but not
// returned, so the caller goes on leaving the window.
void MassFlowDefLogic::CommitGridOnLeaving() {
  const GuardedEdit committed = GuardMapValues(m_, [&] { CommitGridSpeedsAndSurgeLine(m_, m_->LastErrorCode); });
  if (committed.Refusal) prompts_.Message(RefusalText(GridCommitRefusal, *committed.Refusal, m_), MessageKind::Error);
}

void MassFlowDefLogic::CloseBtnClick() {
  // The pending change is offered while the window is still open, before closing is requested.
  Editor.OfferPendingChange();
  Close.Request();
}

void MassFlowDefLogic::FormCloseQuery() {
  m_->InitializeSpeedMod = true;
  // Flows smaller in size than 1e-20, zero and tiny negative ones included, become 1e-20 with Mach
  // number 0. This runs before the commit, so the commit works on the replaced flows.
  for (int s = 1; s <= std::min<int>(m_->NumSpeedLines, 60); ++s) {
    for (int j = 1; j <= std::min<int>(m_->NumBetaLines, 60); ++j)
      if (std::abs(m_->GridMassFlow[s][j]) < 1e-20f) {
        m_->GridMassFlow[s][j] = 1e-20f;
        m_->GridMach[s][j] = 0;
      }
  }
  CommitGridOnLeaving();
  m_->MassFlowDefActive = false;
}

void MassFlowDefLogic::EfficiencyBtnClick() {
  // With the efficiency window already showing, closing this one leads back to it instead of
  // opening it a second time.
  if (windows_.IsShowing(FormId::EfficiencyDefinition)) {
    Close.Request();
    return;
  }
  Editor.OfferPendingChange();
  CommitGridOnLeaving();
  const bool switching = m_->SwitchingSmoothWindows;
  // Cleared while the efficiency window is open and restored afterwards from the saved copy.
  m_->SwitchingSmoothWindows = false;
  m_->MassFlowDefActive = false;
  m_->EffDefAutoScaling = true;
  {
    // Back in this window however the efficiency window is left, with the
    // way out this window was opened with.
    Finally back([this, switching] {
      m_->MassFlowDefActive = true;
      m_->SwitchingSmoothWindows = switching;
    });
    windows_.ShowModal(FormId::EfficiencyDefinition, Placement::OverMainWindow);
  }
  // The block above has ended, so SwitchingSmoothWindows is restored before FormActivate reads it
  // to decide on the Exit control. The snapshot is taken anew because efficiencies may have
  // changed.
  TakeFlowEffSnapshot(m_);
  BaseSpeed = m_->SpeedValues[Line()];
  Editor.AutoScaling = true;
  TabSetClick();
  FormActivate();
}

void MassFlowDefLogic::ReferenceBtnClick(const std::function<void()>& hide, const std::function<void()>& show) {
  hide();
  {
    // Declared before the modal call, so the window is shown again however that call ends.
    Finally shown(show);
    windows_.ShowModal(FormId::ReferenceInput, Placement::OverMainWindow);
  }
  TabSetClick();
  // Chooses the reference marker's colour again from ReferenceFrozen.
  FormActivate();
}

void MassFlowDefLogic::ShapeZeroSpeedLine() {
  // Row 0 holds the line the map picture shows; no value of the map's lines
  // follows from it.
  const GuardedEdit shaped = GuardMapValues(m_, [&] { BuildZeroSpeedLine(m_, Speed0Position / 100.0); });
  if (shaped.Refusal) prompts_.Message(RefusalText(ZeroLineRefusal, *shaped.Refusal, m_), MessageKind::Error);
}

void MassFlowDefLogic::Speed0TrackBarChange(int position) {
  Speed0Position = position;
  ShapeZeroSpeedLine();
  // In the ranges as they stand.
  const bool automatic = Editor.AutoScaling;
  // With automatic ranges the map would be rescaled at each step of the track bar. The drawing has
  // to take place before the setting is put back, hence DrawNow and not just a mark.
  Editor.AutoScaling = false;
  Pictures.MarkDue(1);
  Pictures.DrawNow();
  Editor.AutoScaling = automatic;
}

void MassFlowDefLogic::PointWorkingBtnClick() { Editor.PointWorkingBtnClick(); }

void MassFlowDefLogic::LineWorkingBtnClick() {
  Editor.LineWorkingBtnClick();
  Controls.ConstFlowDown = false;
}

void MassFlowDefLogic::ConstFlowBtnClick(bool down) {
  if (!Controls.ConstFlow) return;
  Controls.ConstFlowDown = down;
  // Pressing the button leaves line working, whereas ConstFlowClick keeps it and relies on the
  // order of tests in MapTool.
  if (down && Editor.LineWorking) Editor.PointWorkingBtnClick();
}

void MassFlowDefLogic::ConstFlowClick() {
  if (Controls.ConstFlow) Controls.ConstFlowDown = true;
}

// Widens the map to take in zero flow and a pressure ratio of 0.9, and does not narrow it: minima
// of 12 and 1.1 become 0 and 0.9, while a minimum of 0.8 stays. Automatic scaling goes off, as
// PaintMapPicture would otherwise replace the requested ranges.
void MassFlowDefLogic::SpeedZeroSpdBtnClick() {
  PlotRange r = Pictures.Requested(1);
  r.XMin = std::min(r.XMin, 0.0);
  r.YMin = std::min(r.YMin, 0.9);
  Pictures.Request(1, r);
  Editor.AutoScaling = false;
  PageDue(1);
}

PictureTool& MassFlowDefLogic::MapTool() {
  if (Editor.Mode() == EditingMode::Zoom) return Editor.Tool();
  // "&Constant Flow" puts the constant-flow part down in line working too.
  if (Controls.ConstFlowDown) return constFlowTool_;
  return Editor.LineWorking ? lineTool_ : pointTool_;
}

// Paints the map and keeps what the mouse handling needs from it: the plotted result, whether the
// beta lines are flat, and the line's points. In a box too small to draw, these stay as the last
// painting left them.
void MassFlowDefLogic::DrawMapPicture(DrawingSurface& canvas, int width, int height, const TLogFont& font) const {
  if (height <= 100 || width <= 140) return;
  Pictures.PrepareDrawing(1, ps_);
  MapPicture = PaintMapPicture(canvas, width, height, font);
  Editor.Cursor = !Editor.Modifying                                    ? EditorCursor::Default
                  : Controls.ConstFlow && Controls.ConstFlowDown ? EditorCursor::SizeNorthSouth
                                                                 : EditorCursor::Modify;
  MapEditor.Flat = MapPicture.Flat;
  Editor.TakeLinePoints(MapPicture);
  StorePlotScale(1);
}

SpeedLinePlotResult MassFlowDefLogic::PaintMapPicture(DrawingSurface& canvas, int width, int height,
                                                      const TLogFont& font) const {
  if (Editor.AutoScaling) {
    MapRanges r;
    const SpeedLineEditor::ShownLines shown = Editor.Neighbours();
    // When no ranges can be found, the limits prepared for the box stay in force.
    if (MapPictureRanges(m_, Line(), shown.nl1, shown.nl2, Editor.zoom, r)) {
      ps_.min_x = r.XMin, ps_.max_x = r.XMax, ps_.min_y = r.YMin, ps_.max_y = r.YMax;
      mean_Press = r.MeanPress;
    }
  }
  SpeedLinePlotArgs a;
  Editor.ShowLine(a, Line(), font, width, height);
  a.ZeroLineShape = Speed0Position / 100.0;
  return DrawSpeedLinePlot(canvas, ps_, m_, texts_, a);
}

void MassFlowDefLogic::FillPlotComboBoxes() {
  SideListTexts = PictureListTexts(PictureList::Side, m_);
  for (int n = 0; n < 3; ++n) SideIndex[static_cast<std::size_t>(n)] = SideDefaults[n];
}

void MassFlowDefLogic::FillShiftPageComboBox() {
  ShiftPageListTexts = PictureListTexts(PictureList::ShiftPage, m_);
  const ShiftPageDefaults shift = ShiftPageDefaultsOf(m_);
  ShiftPageIndex = {shift.Left, shift.Right};
}

// Common path of the analysis pictures. The map drawn may be a preview, but the line and its
// neighbours come from the editor. Without a drawing the box stays empty and its scale is stored
// all the same.
void MassFlowDefLogic::DrawAnalysis(DrawingSurface& canvas, const MapModel& shown, int box,
                                    const std::optional<AnalysisDrawing>& d, int width, int height,
                                    const TLogFont& font) const {
  Pictures.PrepareDrawing(box, ps_);
  if (d) {
    const SpeedLineEditor::ShownLines lines = Editor.Neighbours();
    // The namespace is spelled out because the member function of the same name would hide the
    // free one.
    cambrel::DrawMapPicture(canvas, ps_, shown, texts_,
                            AnalysisRequest(*d, shown, {Line(), lines.nl1, lines.nl2}, ps_.PlotOverMachNumber,
                                            ps_.GridLineStyle, font, width, height));
  }
  StorePlotScale(box);
}

void MassFlowDefLogic::DrawAuxiliaryPlot(DrawingSurface& canvas, const MapModel& shown, int box, int code, int width,
                                         int height, const TLogFont& font) const {
  DrawAnalysis(canvas, shown, box, CodeDrawing(code, shown), width, height, font);
}

void MassFlowDefLogic::DrawAuxiliaryPlot(DrawingSurface& canvas, int box, int code, int width, int height,
                                         const TLogFont& font) const {
  DrawAuxiliaryPlot(canvas, m_, box, code, width, height, font);
}

// Builds a map with the shift applied, or nothing when there is no shift or no base speed. The
// preview is constructed in place inside the optional; callers hold it in a local variable so that
// its map lasts until the drawing is done.
std::optional<SpeedShiftPreview> MassFlowDefLogic::ShiftPreview() const {
  if (SpeedShift == 0 || BaseSpeed == 0) return std::nullopt;
  return std::optional<SpeedShiftPreview>(std::in_place, m_, Line(), BaseSpeed, SpeedShift);
}

void MassFlowDefLogic::DrawSidePicture(DrawingSurface& canvas, int n, int width, int height,
                                       const TLogFont& font) const {
  if (height <= 100 || width <= 140) return;
  const int code = PictureCode(PictureList::Side, m_, SideIndex.at(static_cast<std::size_t>(n)));
  DrawAuxiliaryPlot(canvas, SideBox + n, code, width, height, font);
  // The side picture has left its own ranges in ps_; the map's are put back for whatever uses them
  // next.
  RestorePlotScale(1);
}

void MassFlowDefLogic::DrawShiftPagePicture(DrawingSurface& canvas, int n, int width, int height,
                                            const TLogFont& font) const {
  const int code = PictureCode(PictureList::ShiftPage, m_, ShiftPageIndex.at(static_cast<std::size_t>(n)));
  const std::optional<SpeedShiftPreview> preview = ShiftPreview();
  DrawAuxiliaryPlot(canvas, preview ? preview->Map() : *m_, ShiftPageBox + n, code, width, height, font);
  RestorePlotScale(1);
}

void MassFlowDefLogic::DrawAnalysisPage(DrawingSurface& canvas, int page, int width, int height,
                                        const TLogFont& font) const {
  if (page < 3 || page > 7) return;
  DrawAnalysis(canvas, m_, PageBox(page), PageDrawing(page), width, height, font);
  RestorePlotScale(1);
}

void MassFlowDefLogic::ComboBox2Change(int n, int index) {
  SideIndex.at(static_cast<std::size_t>(n)) = index;
  // Ranges zoomed for the old picture would not fit the axes of the new one.
  Pictures.Reset(SideBox + n);
  Pictures.MarkDue(SideBox + n);
}

void MassFlowDefLogic::ComboBox20Change(int n, int index) {
  ShiftPageIndex.at(static_cast<std::size_t>(n)) = index;
  Pictures.Reset(ShiftPageBox + n);
  Pictures.MarkDue(ShiftPageBox + n);
}

void MassFlowDefLogic::ResetScale2BtnClick(int n) {
  // Automatic ranges for this drawing and the next redraw of the page: the
  // box is drawn before it is reset once more.
  Pictures.Reset(SideBox + n);
  Pictures.MarkDue(SideBox + n);
  Pictures.DrawNow();
  Pictures.Reset(SideBox + n);
}

void MassFlowDefLogic::ResetScale20Click(int n) {
  Pictures.Reset(ShiftPageBox + n);
  Pictures.MarkDue(ShiftPageBox + n);
}

void MassFlowDefLogic::ResetScaleBtnClick() {
  // Page 2 resets all three of its boxes, pages 3 to 7 their single one.
  if (ActivePage == 2) {
    for (int box : {FlowBox, ShiftPageBox, ShiftPageBox + 1}) Pictures.Reset(box);
  } else if (ActivePage >= 3 && ActivePage <= 7) {
    Pictures.Reset(PageBox(ActivePage));
  }
  TabSetClick();
}

// Ends a rubber band on an analysis box. The right button gives the band up and returns to
// automatic ranges, by the reset that belongs to the box; otherwise the band becomes the new
// ranges and the box is redrawn.
void MassFlowDefLogic::AnalysisBandUp(int box, RubberBand& band, TPoint at, MouseButton button) {
  const bool side = box >= SideBox && box < SideBox + 3, lower = box >= ShiftPageBox && box < ShiftPageBox + 2;
  if (button == MouseButton::Right) {
    band.Cancel();
    if (side) ResetScale2BtnClick(box - SideBox);
    else if (lower) ResetScale20Click(box - ShiftPageBox);
    else ResetScaleBtnClick();
    return;
  }
  // A click keeps the ranges: nothing to draw.
  if (Editor.ApplyZoomRect(band, box, at, button, Editor.zoom).Result == BandRelease::Kind::Click) return;
  Pictures.MarkDue(box);
}

void MassFlowDefLogic::DrawFlowPicture(DrawingSurface& canvas, int width, int height, const TLogFont& font) const {
  Pictures.PrepareDrawing(FlowBox, ps_);
  const std::uint8_t k = Line();
  const std::optional<SpeedShiftPreview> preview = ShiftPreview();
  // The line's own speed is used only when BaseSpeed is 0, and then there is no preview either, so
  // speed and map belong together.
  DrawFlowOverSpeed(canvas, ps_, preview ? preview->Map() : *m_, texts_, k,
                    BaseSpeed != 0 ? BaseSpeed : double(m_->SpeedValues[k]), SpeedShift, font, width, height);
  StorePlotScale(FlowBox);
  RestorePlotScale(1);
}

}  // namespace cambrel
