/*
 * Runs the efficiency smoothing window: which page and pictures are due, with which axis ranges,
 * and how the current line's efficiency peak is shifted. Handlers change a choice, a page or the
 * shift and mark picture slots as due; DrawPicture loads a slot's ranges into the shared ps_,
 * draws and stores them again. A peak shift is previewed from SavedEfficiencies and reaches the
 * map only through ApplyBtnClick. FormCreate has to run before the first FormActivate, which takes
 * its start values when the flag set there is up.
 */
#include "shaping/core/EfficiencyDefinitionLogic.h"

#include <algorithm>
#include <stdexcept>

#include "model/BetaGrid.h"
#include "model/SurgeLineOnGrid.h"
#include "model/Thermodynamics.h"
#include "shaping/core/EfficiencyViews.h"
#include "shaping/core/Finally.h"

namespace cambrel {

namespace {

constexpr TColor Red = 0x0000FF, Magenta = 0xFF00FF, Yellow = 0x00FFFF;

// Slot is the key under which a picture's ranges are kept, Page the page it appears on. The rows
// of the table must follow the order of EffPicture, because RowOf indexes by the enumerator's
// value; the slots do not follow it (index 8 holds slot 11).
struct PictureRow {
  int Slot, Page;
};

// Page 8 keeps a slot of its own: sharing one with the peak page's lower
// left picture would draw each in the other's ranges.
constexpr std::array<PictureRow, EffPictureCount> Pictures{{
    {1, 1},
    {2, 1},
    {3, 1},
    {4, 1},
    {5, 2},
    {6, 3},
    {7, 4},
    {8, 5},
    {11, 5},
    {12, 5},
    {9, 6},
    {10, 7},
    {13, 8},
}};

const PictureRow& RowOf(EffPicture p) { return Pictures.at(static_cast<std::size_t>(p)); }

// The fixed picture of pages 3, 4, 6, 7 and 8.
EffPicture PictureOfPage(int page) {
  switch (page) {
    case 2:
      return EffPicture::LossChar;
    case 3:
      return EffPicture::Page3;
    case 4:
      return EffPicture::Page4;
    case 6:
      return EffPicture::Page6;
    case 7:
      return EffPicture::Page7;
    case 8:
      return EffPicture::Page8;
    default:
      // Pages 1 and 5 hold several pictures, so they end here just as unknown numbers do.
      throw std::out_of_range("No single picture on page " + std::to_string(page));
  }
}

}  // namespace

int SlotOf(EffPicture picture) { return RowOf(picture).Slot; }
int PageOf(EffPicture picture) { return RowOf(picture).Page; }

// The reverse of SlotOf, by a search through the table. Slots are unique there, so the first hit
// is the only one: slot 9 is found at index 10.
EffPicture PictureOfSlot(int slot) {
  for (int p = 0; p < EffPictureCount; ++p)
    if (SlotOf(static_cast<EffPicture>(p)) == slot) return static_cast<EffPicture>(p);
  throw std::out_of_range("No picture in slot " + std::to_string(slot));
}

// Wires the editor, the pictures and the tools together. The callbacks capture this, so the object
// must stay where it was built.
EfficiencyDefinitionLogic::EfficiencyDefinitionLogic(MapModel& m, Prompter& prompts, WindowRunner& windows,
                                                     TPlotState& ps, TAxisTexts& texts)
    : Editor(m, prompts, m.CurrentSpeedLine, SmoothedQuantity::Efficiency, Pictures,
             {[this] { PageControl1Change(); }, [this](int page) { PageDue(page); }}),
      m_(m),
      prompts_(prompts),
      windows_(windows),
      ps_(ps),
      texts_(texts) {
  Editor.Deviations.emplace(m, "Efficiency", m.MeasuredEfficiency, m.EfficiencyDeviation);
  Editor.Pending = &peakChange_;
  Editor.LineValuesChanged = [this] { SaveSpeedLineEfficiencies(Line()); };
  Editor.WorkingModeImage = EfficiencyWorkingImage;
  // A point is picked by its flow or pressure ratio, as the view shows it.
  Editor.Abscissa = [this](int j) { return double(GridX(m_, plot_type)[Line()][j]); };
  for (EffPicture p : {EffPicture::Side2, EffPicture::Side3, EffPicture::Side4})
    Pictures.SetAutomaticRanges(SlotOf(p), AutomaticRanges::UntilRequested);
  Editor.PointDropped = [this] { PageControl1Change(); };
  Pictures.UseTool(SlotOf(EffPicture::SpeedLine), [this]() -> PictureTool& { return Editor.Tool(); });
  // Index 0 is left out: the speed-line picture takes its tool from the editor, where it changes
  // with the mode. The others get one zoom tool each, and all of these share Editor.Band, so one
  // band at a time can be under way.
  for (int n = 1; n < EffPictureCount; ++n) {
    const auto picture = static_cast<EffPicture>(n);
    ZoomTool& tool =
        analysisTools_.try_emplace(picture, Pictures, SlotOf(picture), Editor.Band, PictureCursor::Drag).first->second;
    Pictures.UseTool(SlotOf(picture), tool);
    tool.TakesRelease = [this, picture](RubberBand& band, const PictureMouse& mouse) {
      PictureMouseUp(picture, band, mouse.At, mouse.Button);
    };
  }
}

// Goes by the page in the table rows: page 5 marks slots 8, 11 and 12.
void EfficiencyDefinitionLogic::PageDue(int page) {
  for (int n = 0; n < EffPictureCount; ++n)
    if (PageOf(static_cast<EffPicture>(n)) == page) Pictures.MarkDue(SlotOf(static_cast<EffPicture>(n)));
}

void EfficiencyDefinitionLogic::FormCreate() {
  m_->CurrentSpeedLine = 1;
  plot_type = 0;
  Editor.Deviations->ThresholdIndex = DefaultThresholdIndex;
  Editor.ShowInterpolatedLine = false;
  Editor.Order = 6;
  m_->EffDefFirstActivation = true;
}

// This copy is the base of the peak shift. The preview and ApplyPeakShift both take it together
// with the whole shift, so successive track positions replace one another instead of adding up.
void EfficiencyDefinitionLogic::SaveSpeedLineEfficiencies(std::uint8_t line) {
  SavedEfficiencies = LineEfficiencies(m_, line);
}

void EfficiencyDefinitionLogic::EnableViewControls() { Editor.SetViewControls(true, ActivePage == 1); }

void EfficiencyDefinitionLogic::DisableViewControls() {
  Editor.SetViewControls(false, false);
  Editor.Smoothing.Undo = false;
}

// Returns whether this was the first activation; the flag is read at the start because it is
// cleared further down. Choices, page and shift start anew on every activation, the zoom and the
// stored ranges only on the first.
bool EfficiencyDefinitionLogic::FormActivate() {
  const bool first = m_->EffDefFirstActivation;
  Editor.Activate();
  // The separator of the values the drag shows, as the map was read.
  Editor.DecimalSeparator = m_->DecimalSeparator;
  if (first) {
    ps_.Xorigin = 0;
    SetAxisTextsForMap(texts_, m_, m_->RelativizedOutput);
    m_->SymbolFillColor = Yellow;
    m_->ReferenceMarkerColor = m_->ReferenceFrozen ? Red : Magenta;
    RefreshSavedEfficiencies = true;
    Editor.zoom = 1.0;
    // Four zeros mean that no ranges are known yet; DrawAnalysis then sets InitializePic.
    ps_.min_x = ps_.max_x = ps_.min_y = ps_.max_y = 0;
    Pictures.ResetAll();
    m_->EffDefFirstActivation = false;
  }
  // The mass-flow window asks for automatic ranges when it hands over.
  if (m_->EffDefAutoScaling) Editor.AutoScaling = true;
  m_->EffDefAutoScaling = false;
  // Indexed by slot, so entries 0 and 1 only pad: slot 2 starts with list item 0, slot 3 with item
  // 1 and slot 4 with item 3.
  SideIndex = {0, 0, 0, 1, 3};
  LossIndex = 0;
  PeakLeftIndex = m_->CycleDataPresent ? 9 : 0;
  PeakRightIndex = m_->CycleDataPresent ? 0 : 3;
  ActivePage = 1;
  DropShift();
  m_->ShowReferencePoint = true;
  Controls.Exit = m_->SwitchingSmoothWindows;
  if (m_->NumSpeedLines > 0) SurgeLineFromGrid(m_, 1, m_->NumSpeedLines);
  SaveSpeedLineEfficiencies(Line());
  if (m_->CycleDataPresent) CycleBetas(m_);
  const int view = ShownView(m_, 0);
  // The view has to be set before the page is marked due. SpeedBtnClick then adds what belongs to
  // it: description, smoothed quantity and automatic ranges.
  plot_type = view;
  PageControl1Change();
  SpeedBtnClick(view);
  return first;
}

// Forgets a previewed shift without touching the map. The flag makes the peak page copy the line
// again when it is next shown, since the efficiencies may have changed in the meantime.
void EfficiencyDefinitionLogic::DropShift() {
  TrackPosition = 0;
  PeakStop.clear();
  PeakEffShift = 0;
  RefreshSavedEfficiencies = true;
}

void EfficiencyDefinitionLogic::SpeedBtnClick(int plotType) {
  plot_type = ShownView(m_, plotType);
  const EfficiencyView& view = ViewOf(plot_type);
  Editor.Description = view.Description;
  Editor.AutoScaling = true;
  Editor.SetQuantity(view.Smoothed);
  // The view is the speed-line picture's alone.
  PictureDue(EffPicture::SpeedLine);
}

void EfficiencyDefinitionLogic::PictureDue(EffPicture picture) {
  Pictures.MarkDue(SlotOf(picture));
  // ps_ is shared by the pictures, and drawing another one leaves that one's ranges in it. The
  // speed-line picture's scale is therefore put back at the end of a handler.
  RestorePlotScale(1);
}

// Brings controls, shift and due pictures in line with ActivePage. Only the peak page keeps a
// previewed shift, which is why TrackBar1Change can come through here without losing it.
void EfficiencyDefinitionLogic::PageControl1Change() {
  if (m_->FormsInitializing || m_->ProgramClosing) return;
  Caption = EfficiencyCaption(m_, Line());
  switch (ActivePage) {
    case 1:
      EnableViewControls();
      DropShift();
      Controls.ResetScale = false;
      PageDue(1);
      break;
    case PeakPage:
      Controls.ResetScale = true;
      DisableViewControls();
      // True after DropShift or an applied shift. Between those the copy is left alone while the
      // track moves.
      if (RefreshSavedEfficiencies) {
        SaveSpeedLineEfficiencies(Line());
        RefreshSavedEfficiencies = false;
      }
      PageDue(PeakPage);
      break;
    default:
      DropShift();
      Controls.ResetScale = true;
      DisableViewControls();
      if (ActivePage == 4) Editor.AutoScaling = true;
      PageDue(ActivePage);
      break;
  }
  RestorePlotScale(1);
}

void EfficiencyDefinitionLogic::StepLine(int delta) {
  Editor.StepLine(delta);
  // The shift belongs to the line just left, so it goes before the new line's efficiencies are
  // saved.
  if (ActivePage == PeakPage) DropShift();
  Caption = EfficiencyCaption(m_, Line());
  SaveSpeedLineEfficiencies(Line());
  if (ActivePage == 2) {
    Pictures.Reset(SlotOf(EffPicture::LossChar));
    PageDue(2);
    RestorePlotScale(1);
  } else {
    PageControl1Change();
  }
}

void EfficiencyDefinitionLogic::NextBtnClick() { StepLine(1); }
void EfficiencyDefinitionLogic::PrevBtnClick() { StepLine(-1); }

void EfficiencyDefinitionLogic::ResetPictureOfPage(int page) {
  switch (page) {
    // Page 1 and the peak page need cases of their own, as PictureOfPage throws for them. On page
    // 1 the button is off, and the side pictures are reset singly by SideComboChange.
    case 1:
      break;
    case PeakPage:
      for (EffPicture p : {EffPicture::PeakTop, EffPicture::PeakLeft, EffPicture::PeakRight}) Pictures.Reset(SlotOf(p));
      break;
    default:
      Pictures.Reset(SlotOf(PictureOfPage(page)));
  }
}

void EfficiencyDefinitionLogic::ResetScaleBtnClick() {
  ResetPictureOfPage(ActivePage);
  PageControl1Change();
}

void EfficiencyDefinitionLogic::SideComboChange(int box, int index) {
  // box serves both as slot and as index into SideIndex, hence the check before either use.
  if (box < 2 || box > 4) throw std::out_of_range("No side picture " + std::to_string(box));
  SideIndex[static_cast<std::size_t>(box)] = index;
  Pictures.Reset(box);
  Pictures.MarkDue(box);
  RestorePlotScale(1);
}

void EfficiencyDefinitionLogic::ComboBox20Change(int index) {
  LossIndex = index;
  Pictures.Reset(SlotOf(EffPicture::LossChar));
  PictureDue(EffPicture::LossChar);
}

void EfficiencyDefinitionLogic::ComboBox50LeftChange(int index) {
  PeakLeftIndex = index;
  Pictures.Reset(SlotOf(EffPicture::PeakLeft));
  PictureDue(EffPicture::PeakLeft);
}

void EfficiencyDefinitionLogic::ComboBox50RightChange(int index) {
  PeakRightIndex = index;
  Pictures.Reset(SlotOf(EffPicture::PeakRight));
  PictureDue(EffPicture::PeakRight);
}

void EfficiencyDefinitionLogic::TrackBar1Change(int position) {
  // The track may stop short of the position asked for. The shift is computed from the position
  // reached, and the reason for the stop is kept as text in PeakStop.
  const SteppedControl track = PossiblePeakTrack(m_, Line(), SavedEfficiencies, TrackPosition, position);
  TrackPosition = track.Reached;
  PeakStop = track.Stop ? PeakShiftRefusalText(*track.Stop, m_) : "";
  PeakEffShift = PeakShiftForTrack(TrackPosition);
  Pictures.Reset(SlotOf(EffPicture::PeakTop));
  PageControl1Change();
  // The page has just been drawn: the table alone is refreshed.
  Editor.RefreshDeviationsIfShown();
}

void EfficiencyDefinitionLogic::ApplyBtnClick() {
  if (const GuardedEdit shift = ApplyPeakShift(m_, Line(), SavedEfficiencies, PeakEffShift); shift.Refusal) {
    // The shift and the track stay set after a refusal, so the user can move back from where they
    // are.
    prompts_.Message(PeakShiftRefusalText(*shift.Refusal, m_), MessageKind::Error);
    return;
  }
  Pictures.Reset(SlotOf(EffPicture::PeakTop));
  // Must be set before TrackBar1Change(0): on the peak page that call ends in PageControl1Change,
  // which then copies the shifted efficiencies as the base for the next shift.
  RefreshSavedEfficiencies = true;
  TrackBar1Change(0);
  PeakEffShift = 0;
}

void EfficiencyDefinitionLogic::CloseBtnClick() {
  Editor.OfferPendingChange();
  Close.Request();
}

void EfficiencyDefinitionLogic::FormCloseQuery() { m_->InitializeSpeedMod = true; }

void EfficiencyDefinitionLogic::MassFlowBtnClick() {
  // With the mass-flow window already open, closing this one leads back to it; showing it again
  // would open it a second time.
  if (windows_.IsShowing(FormId::MassFlowDef)) {
    Close.Request();
    return;
  }
  Editor.OfferPendingChange();
  const bool switching = m_->SwitchingSmoothWindows;
  // FormActivate copies this flag to Controls.Exit, so it is down only while the other window
  // runs. The guard restores it on leaving the block, also when ShowModal throws.
  m_->SwitchingSmoothWindows = false;
  {
    // This window keeps the way out it was opened with.
    Finally back([this, switching] { m_->SwitchingSmoothWindows = switching; });
    windows_.ShowModal(FormId::MassFlowDef, Placement::OverMainWindow);
  }
  // The map may have changed in the other window, so the old ranges are dropped and this window
  // goes through its activation again.
  ps_.min_x = ps_.max_x = ps_.min_y = ps_.max_y = 0;
  Pictures.Reset(SlotOf(EffPicture::SpeedLine));
  PageControl1Change();
  FormActivate();
}

// Ends a zoom band on an analysis picture. The right button drops the band and resets the picture;
// the others go to the editor, which works out the new ranges. Without an active band nothing
// happens.
void EfficiencyDefinitionLogic::PictureMouseUp(EffPicture picture, RubberBand& band, TPoint at, MouseButton button) {
  if (picture == EffPicture::SpeedLine || !band.Active()) return;
  if (button == MouseButton::Right) {
    band.Cancel();
    ResetPicture(picture);
    return;
  }
  const int slot = SlotOf(picture);
  // Only the pictures of pages 3 to 8 take the speed-line picture's zoom back.
  double otherZoom = Editor.zoom;
  // For pages 1 and 2 the copy otherZoom is passed, so a factor written back there is discarded
  // and the editor's own zoom stays.
  const BandRelease r = Editor.ApplyZoomRect(band, slot, at, button, PageOf(picture) >= 3 ? Editor.zoom : otherZoom);
  const bool side = picture == EffPicture::Side2 || picture == EffPicture::Side3 || picture == EffPicture::Side4;
  // The right button has returned above, so this concerns the middle one.
  if (side && button != MouseButton::Left) Pictures.Reset(slot);
  // A click keeps the ranges: nothing to draw.
  if (r.Result != BandRelease::Kind::Click) Pictures.MarkDue(slot);
  RestorePlotScale(1);
}

// Calls the picture's own change handler with the choice it already has, which resets the ranges
// and marks it due. Pictures without a list go through the Reset Scale handler, which acts on the
// active page.
void EfficiencyDefinitionLogic::ResetPicture(EffPicture picture) {
  switch (picture) {
    case EffPicture::Side2:
    case EffPicture::Side3:
    case EffPicture::Side4: {
      const int box = SlotOf(picture);
      SideComboChange(box, SideIndex[static_cast<std::size_t>(box)]);
      break;
    }
    case EffPicture::PeakLeft:
      ComboBox50LeftChange(PeakLeftIndex);
      break;
    case EffPicture::PeakRight:
      ComboBox50RightChange(PeakRightIndex);
      break;
    default:
      ResetScaleBtnClick();
      break;
  }
}

// The side and loss pictures choose from the first list, the lower peak pictures from the second.
// The result is -1 for a picture without a list and for a LossIndex at or beyond LossCharItems.
int EfficiencyDefinitionLogic::ChosenCode(EffPicture picture) const {
  const std::vector<AnalysisItem>& first = EfficiencyItems(EfficiencyList::First);
  const std::vector<AnalysisItem>& second = EfficiencyItems(EfficiencyList::Second);
  switch (picture) {
    case EffPicture::Side2:
    case EffPicture::Side3:
    case EffPicture::Side4:
      return ListCode(first, m_, SideIndex[static_cast<std::size_t>(SlotOf(picture))]);
    case EffPicture::LossChar:
      return LossIndex < LossCharItems ? ListCode(first, m_, LossIndex) : -1;
    case EffPicture::PeakLeft:
      return ListCode(second, m_, PeakLeftIndex);
    case EffPicture::PeakRight:
      return ListCode(second, m_, PeakRightIndex);
    default:
      return -1;
  }
}

void EfficiencyDefinitionLogic::DrawPicture(EffPicture picture, DrawingSurface& canvas, int width, int height,
                                            const TLogFont& font) const {
  const int slot = SlotOf(picture);
  const bool page1 = PageOf(picture) == 1;
  // Returns before any ranges are loaded or stored, so a squeezed page leaves its slot as it was.
  // A box 140 wide is skipped; one of 141 by 101 is drawn.
  if (page1 && (height <= 100 || width <= 140)) return;
  if (picture == EffPicture::SpeedLine) return DrawSpeedLinePicture(canvas, width, height, font);
  Pictures.PrepareDrawing(slot, ps_);
  if (picture == EffPicture::PeakTop) {
    // The peaks over speed with the shift previewed on the current line.
    std::optional<AnalysisDrawing> peak = EfficiencyCodeDrawing(15, m_);
    peak->OverlayCode = -1;
    DrawAnalysis(m_, peak, canvas, width, height, font);
  } else if (picture == EffPicture::PeakLeft || picture == EffPicture::PeakRight) {
    // The list entry is looked up with the real map, while the curves come from the preview's map,
    // which carries the shift.
    const PeakShiftPreview preview = PeakPreview();
    DrawAnalysis(preview.Map(), EfficiencyCodeDrawing(ChosenCode(picture), preview.Map()), canvas, width, height,
                 font);
  } else if (page1 || picture == EffPicture::LossChar) {
    DrawAuxiliaryPlot(ChosenCode(picture), canvas, width, height, font);
  } else {
    DrawAnalysis(m_, EfficiencyPageDrawing(PageOf(picture)), canvas, width, height, font);
  }
  StorePlotScale(slot);
}

PeakShiftPreview EfficiencyDefinitionLogic::PeakPreview() const {
  return PeakShiftPreview(m_, Line(), SavedEfficiencies, PeakEffShift);
}

void EfficiencyDefinitionLogic::DrawAuxiliaryPlot(int code, DrawingSurface& canvas, int width, int height,
                                                  const TLogFont& font) const {
  DrawAnalysis(m_, EfficiencyCodeDrawing(code, m_), canvas, width, height, font);
}

void EfficiencyDefinitionLogic::DrawAnalysis(const MapModel& shown, const std::optional<AnalysisDrawing>& picture,
                                             DrawingSurface& canvas, int width, int height,
                                             const TLogFont& font) const {
  // A choice without a drawing ends here, with ps_ untouched.
  if (!picture) return;
  PrepareAuxiliaryPicture(ps_, *picture);
  const SpeedLineEditor::ShownLines lines = Editor.Neighbours();
  MapPictureRequest request = AnalysisRequest(*picture, shown, {Line(), lines.nl1, lines.nl2}, ps_.PlotOverMachNumber,
                                              ps_.GridLineStyle, font, width, height);
  // All four have to be exactly zero; a single other value counts as given ranges.
  request.InitializePic = ps_.min_x == 0 && ps_.max_x == 0 && ps_.min_y == 0 && ps_.max_y == 0;
  request.Shift = PeakEffShift;
  DrawMapPicture(canvas, ps_, shown, texts_, request);
}

void EfficiencyDefinitionLogic::DrawSpeedLinePicture(DrawingSurface& canvas, int width, int height,
                                                     const TLogFont& font) const {
  Pictures.PrepareDrawing(SlotOf(EffPicture::SpeedLine), ps_);
  // Painting may write new ranges to ps_, so they are stored after it. TakeLinePoints gives the
  // editor the screen positions just drawn, which the next pick and drag rely on.
  LinePicture = PaintSpeedLinePicture(canvas, width, height, font);
  Editor.TakeLinePoints(LinePicture);
  Editor.Cursor = Editor.Modes().Cursor;
  StorePlotScale(SlotOf(EffPicture::SpeedLine));
}

EfficiencyLinePlotResult EfficiencyDefinitionLogic::PaintSpeedLinePicture(DrawingSurface& canvas, int width,
                                                                          int height, const TLogFont& font) const {
  const std::uint8_t k = Line();
  // With AutoScaling on, the ranges come from the line, its shown neighbours and the zoom factor.
  // With it off, ps_ keeps the ranges loaded for the slot, so the axes hold still from one drawing
  // to the next.
  if (Editor.AutoScaling) {
    const SpeedLineEditor::ShownLines lines = Editor.Neighbours();
    const PlotRange r = EfficiencyLineRanges(m_, plot_type, k, lines.nl1, lines.nl2, Editor.zoom);
    ps_.min_x = r.XMin, ps_.max_x = r.XMax, ps_.min_y = r.YMin, ps_.max_y = r.YMax;
  }
  EfficiencyLinePlotArgs a;
  Editor.ShowLine(a, k, font, width, height);
  a.PlotType = plot_type;
  return DrawSpeedLinePlot(canvas, ps_, m_, texts_, a);
}

}  // namespace cambrel
