/*
 * Carries out the digitizer's commands on one shared state: scale points, the line being read,
 * marks and enabled flags. Opening asks for a picture and enters scale setting, where an accepted
 * marker drop opens the value entry and OK stores the pixel with its true values. Once all three
 * points are defined the mode switches to reading, where clicks become table points through that
 * scale. The two mode classes are friends and change the same state from the mouse. Changes to the
 * picture mark it due, and one-time actions for the window wait in the requests until taken.
 */
#include "app/BitMapFormLogic.h"

#include <algorithm>

#include "app/BitMapMarks.h"
#include "model/FileNames.h"
#include "model/MapModel.h"
#include "model/NumberText.h"
#include "model/Prompts.h"

namespace cambrel {

using Cmd = BitMapCommand;

BitMapFormLogic::BitMapFormLogic(MapModel& model, Prompter& prompts) : m_(model), prompts_(prompts), reading_(model, prompts) {
  enabled_.fill(true);
  // The callable reads mode_ whenever it is called, so switching modes is a plain assignment and
  // needs no new registration.
  Pictures.UseTool(Chart, [this]() -> PictureTool& { return Tool(); });
}

BitMapRequests BitMapFormLogic::TakeRequests() { return std::exchange(requests_, BitMapRequests{}); }

BitMapCaptions BitMapFormLogic::Captions() const {
  static constexpr const char* next[] = {"Increase Speed", "Incr Advance Ratio", "Increase Pitch"};
  static constexpr const char* prev[] = {"Decrease Speed", "Decr Advance Ratio", "Decrease Pitch"};
  static constexpr const char* newLine[] = {"New Speed Line", "New Adv Ratio", "New Pitch"};
  static constexpr const char* edit[] = {"Edit Speed Value", "Edit Adv Ratio Value", "Edit Pitch Value"};
  // The word indexes all four arrays, so each must list speed, advance ratio and pitch in the
  // order of LineWordOf's values.
  const auto w = static_cast<std::size_t>(LineWordOf(m_));
  const bool propeller = m_->PropellerMap;
  BitMapCaptions c;
  c.NextBtn = next[w];
  c.PrevBtn = prev[w];
  c.NewLineBtn = newLine[w];
  c.EditSpdBtn = edit[w];
  c.PiWBtn = propeller ? "Power Coeff - AdvRat" : "Press Ratio - Flow";
  c.EtaWBtn = propeller ? "Eff - AdvRat" : "Efficiency - Flow";
  c.PiEtaBtn = propeller ? "Power Coeff - Eff" : "Press Ratio - Efficiency";
  if (propeller) c.TableTitles = {"", "CP", "AdvRat", "Eff"};
  else c.TableTitles = {"Surge", "P/P", "Flow", "Eff"};
  return c;
}

void BitMapFormLogic::DrawMarks(DrawingSurface& s) const {
  DrawDigitizerMarks(s, {markers_, markerShown_, allPoints_, lineVisible_, guideFrom_, guideTo_});
}

// ---------------------------------------------------------------- opening

void BitMapFormLogic::FormActivate() {
  markers_ = DefaultMarkerPositions;
  scale_ = ScalePoints{};
  markerShown_ = {true, true, true, true};
  scaleSettingMode_.Reset();
  entry_.Point = 0;
  if (m_->PropellerMap) m_->AdvanceRatioLines = prompts_.Confirm("Is this propellermap to be used with Cyclan ?");
  reading_.Reset();
  requests_.CurrentRow = 1;
  requests_.CurrentColumn = 1;
  panels_ = {};
  mode_ = &scaleSettingMode_;
  for (Cmd c : {Cmd::ReadBtn, Cmd::DeleteBtn, Cmd::SurgeBtn, Cmd::NextBtn, Cmd::PrevBtn, Cmd::NewLineBtn,
                Cmd::EditSpdBtn, Cmd::EtaWBtn, Cmd::PiEtaBtn})
    Enable(c, false);
  Enable(Cmd::PiWBtn, true);
  gridEnabled_ = markEnabled_ = speedEnabled_ = false;
  reading_.Kind = ChartKind::PressureRatioFlow;
  allPoints_.clear();
  lineVisible_ = false;
  PrevNextBtnClicked_ = false;
  ReadMeaBtnClick();
  keybtnClick();
  StartBlinking();
}

// ---------------------------------------------------------------- scale setting

void BitMapFormLogic::ReadMeaBtnClick() {
  FileBoxRequest request;
  request.Filter = "Bitmaps|*.BMP|All Files|*.*";
  request.DefaultExtension = "BMP";
  request.InitialDir = m_->DataDir;
  std::string path;
  m_->BitmapFileName.clear();
  if (!prompts_.OpenFileName(request, path)) return;
  // Without a loader the result is empty, which counts as shown; calling an empty std::function
  // would throw.
  const std::string refused = LoadPicture ? LoadPicture(path) : std::string();
  if (!refused.empty()) {
    prompts_.Message(refused, MessageKind::Error);
    return;
  }
  m_->BitmapFileName = ExtractFileName(path);
  allPoints_.clear();
  lineVisible_ = false;
  if (InReadingMode()) panels_[4] = m_->BitmapFileName;
  Redraw();
}

void BitMapFormLogic::keybtnClick() {
  // The line shown is stored first; a table that cannot be read keeps the mode.
  if (reading_.HasLine() && !reading_.StoreTable()) return;
  mode_ = &scaleSettingMode_;
  gridEnabled_ = false;
  for (Cmd c : {Cmd::ReadBtn, Cmd::DeleteBtn, Cmd::SurgeBtn, Cmd::NewLineBtn, Cmd::EditSpdBtn}) Enable(c, false);
  for (Cmd c : {Cmd::PiWBtn, Cmd::EtaWBtn, Cmd::PiEtaBtn}) Enable(c, true);
  markEnabled_ = speedEnabled_ = false;
  UpdateLineCommands();
  panels_[1] = "Set Scales";
  panels_[4] = "";
  scale_.pDefined = {};
  lineVisible_ = false;
  Redraw();
}

void BitMapFormLogic::ChartKindClick(ChartKind kind) {
  reading_.Kind = kind;
  PrevNextBtnClicked_ = false;
  entry_.Labels = ScaleEntryLabels(kind, m_->PropellerMap);
}

void BitMapFormLogic::SetEntryTexts(std::string x, std::string y) { entry_.Texts = {std::move(x), std::move(y)}; }

// Takes the entry in only when every check passes: a failed one returns before scale_ is touched
// and leaves the entry open for correction. The pixel stored is the drop position
// ScaleSettingMode::Release left in xos_ and yos_.
void BitMapFormLogic::OKBtnClick() {
  const int k = entry_.Point;
  if (k < 1 || k > 3) return;
  double x = 0, y = 0;
  // A text that is no number keeps the entry open without a word.
  if (!ParseNumber(entry_.Texts[0], x) || !ParseNumber(entry_.Texts[1], y)) return;
  if (!EfficiencyTrueValueValid(reading_.Kind, x, y)) {
    prompts_.Message("Please use relative efficiency (not %)");
    return;
  }
  if (const std::string error = ScaleValueError(scale_, k, x, y); !error.empty()) {
    prompts_.Message(error);
    return;
  }
  scale_.xotrue[k] = x;
  scale_.yotrue[k] = y;
  scale_.xoScrn[k] = xos_;
  scale_.yoScrn[k] = yos_;
  scale_.pDefined[k] = true;
  panels_[4] = DefinedPointsText(scale_);
  entry_.Point = 0;
  // Set even after the third point: Timer1Timer draws nothing while all three are defined, and if
  // the flag is still set the ticks resume once keybtnClick clears pDefined.
  StartBlinking();
  if (scale_.AllDefined()) AllScalePointsDefined();
}

void BitMapFormLogic::CancelBtnClick() {
  // markerBefore_ dates from before the entry opened, so cancelling undoes later drags of the
  // marker as well. Scale values accepted earlier for this point are not touched.
  if (entry_.Point >= 1 && entry_.Point <= 3) markers_[entry_.Point] = markerBefore_;
  entry_.Point = 0;
  Redraw();
  if (!InReadingMode()) StartBlinking();
}

void BitMapFormLogic::EscapePressed() {
  if (entry_.Shown()) CancelBtnClick();
}

void BitMapFormLogic::AllScalePointsDefined() {
  gridEnabled_ = true;
  Enable(Cmd::ReadBtn, true);
  Enable(Cmd::SurgeBtn, !m_->PropellerMap);
  Enable(Cmd::NewLineBtn, true);
  Enable(Cmd::EditSpdBtn, reading_.HasLine());
  markEnabled_ = !m_->PropellerMap;
  speedEnabled_ = true;
  // The chart kind is fixed until scale setting mode comes again.
  for (Cmd c : {Cmd::PiWBtn, Cmd::EtaWBtn, Cmd::PiEtaBtn}) Enable(c, false);
  mode_ = &readingMode_;
  UpdateLineCommands();
  StringGrid1SelectCell(1);
  panels_[4] = m_->BitmapFileName;
  ReadBtnClick();
}

// A marker hidden by the blinking has been toggled off in not-XOR mode, so one more stroke in that
// mode brings it back. Without a surface the flags are set and the whole picture is redrawn. Index
// 0 is unused and left out of the check.
void BitMapFormLogic::StopBlinking(DrawingSurface* over) {
  blinking_ = false;
  if (std::all_of(markerShown_.begin() + 1, markerShown_.end(), [](bool shown) { return shown; })) return;
  if (!over) {
    markerShown_ = {true, true, true, true};
    Redraw();
    return;
  }
  MarkPen(*over);
  over->SetPenMode(PenMode::NotXor);
  for (int i = 1; i <= 3; ++i)
    if (!markerShown_[i]) {
      DrawMarker(*over, i, markers_[i]);
      markerShown_[i] = true;
    }
  over->SetPenMode(PenMode::Copy);
}

void BitMapFormLogic::Timer1Timer(DrawingSurface& over) {
  if (!blinking_ || scale_.AllDefined()) return;
  MarkPen(over);
  over.SetPenMode(PenMode::NotXor);
  for (int i = 1; i <= 3; ++i)
    if (!scale_.pDefined[i]) {
      DrawMarker(over, i, markers_[i]);
      // The flag flips with each stroke because StopBlinking relies on it to find the markers
      // hidden at that moment.
      markerShown_[i] = !markerShown_[i];
    }
  over.SetPenMode(PenMode::Copy);
}

// ---------------------------------------------------------------- reading

void BitMapFormLogic::UpdateLineCommands() {
  // With 3 lines and EditLine 3, Next is off and Prev on; at EditLine 1 it is the reverse. Outside
  // reading mode both are off, so mode_ must be set before this is called.
  const bool lines = InReadingMode() && reading_.HasLine();
  Enable(Cmd::NextBtn, lines && m_->EditLine < m_->NumSpeedLines);
  Enable(Cmd::PrevBtn, lines && m_->EditLine > 1);
  panels_[0] = reading_.LineValueText();
}

void BitMapFormLogic::ReadBtnClick() {
  if (!scale_.AllDefined()) return;
  mode_ = &readingMode_;
  panels_[1] = "Read Map";
  if (m_->PropellerMap)
    prompts_.Message(m_->AdvanceRatioLines ? "Read the map along lines of constant advance ratios!"
                                          : "Read the map along lines of constant pitch values!");
  if (!reading_.HasLine()) NewLineBtnClick();
  UpdateLineCommands();
}

void BitMapFormLogic::StringGrid1SelectCell(int row) {
  reading_.SelectedRow = row;
  lineVisible_ = false;
  double known = 0;
  // The known value is the flow (column 2) on the efficiency - flow chart and the pressure ratio
  // (column 1) on the other efficiency chart. The pressure ratio - flow chart gets no guide line.
  const int column = reading_.Kind == ChartKind::EfficiencyFlow ? 2 : 1;
  if (!PrevNextBtnClicked_ && reading_.Kind != ChartKind::PressureRatioFlow && reading_.CellValue(row, column, known))
    lineVisible_ = GuideLine(scale_, reading_.Kind, known, guideFrom_, guideTo_);
  PrevNextBtnClicked_ = false;
  requests_.CurrentRow = row;
  requests_.CurrentColumn = -1;
  Redraw();
}

void BitMapFormLogic::StringGrid1Click(int row) {
  // The row already current, clicked again: its guide line, once gone, comes back.
  if (row == reading_.SelectedRow && !lineVisible_) StringGrid1SelectCell(row);
}

void BitMapFormLogic::CellEdited(int row, int column, std::string text) {
  if (row < 1 || row > PointTableRows || column < 0 || column > 3) return;
  reading_.Table[row][column] = std::move(text);
}

void BitMapFormLogic::SurgeBtnClick() {
  if (m_->PropellerMap || !InReadingMode()) return;
  reading_.MarkSurge();
}

void BitMapFormLogic::DeleteBtnClick() {
  if (reading_.LastCrossRow < 1) return;
  reading_.ErasePoint();
  // The last cross belongs to the last point read, so both go together. The command then stays off
  // until ReadingMode::Press reads another point.
  if (!allPoints_.empty()) allPoints_.pop_back();
  Enable(Cmd::DeleteBtn, false);
  Redraw();
}

void BitMapFormLogic::NewLineBtnClick() {
  lineVisible_ = false;
  PrevNextBtnClicked_ = false;
  const bool created = reading_.NewLine();
  Redraw();
  if (created) {
    // Stays off until a point read on a pressure ratio - flow chart, a step to another line or a
    // newly completed scale brings it back.
    Enable(Cmd::NewLineBtn, false);
    Enable(Cmd::DeleteBtn, false);
    Enable(Cmd::EditSpdBtn, true);
  }
  UpdateLineCommands();
}

void BitMapFormLogic::NextBtnClick() { StepLine(+1); }

void BitMapFormLogic::PrevBtnClick() { StepLine(-1); }

void BitMapFormLogic::StepLine(int direction) {
  lineVisible_ = false;
  // Set before the selection below, which uses it up to leave out the guide line. When no step is
  // made nothing consumes it, so it is cleared by hand; otherwise the user's next row selection
  // would lose its guide line.
  PrevNextBtnClicked_ = true;
  const bool moved = direction > 0 ? reading_.NextLine() : reading_.PrevLine();
  if (moved) {
    Enable(Cmd::DeleteBtn, false);
    Enable(Cmd::NewLineBtn, true);
    StringGrid1SelectCell(1);
  } else {
    PrevNextBtnClicked_ = false;
    Redraw();
  }
  UpdateLineCommands();
}

void BitMapFormLogic::EditSpdBtnClick() {
  lineVisible_ = false;
  reading_.EditValue();
  Redraw();
  UpdateLineCommands();
}

// ---------------------------------------------------------------- closing

bool BitMapFormLogic::FormCloseQuery(int& tag) {
  blinking_ = false;
  // CloseQuery works on a copy, so the caller's tag keeps its value when closing is refused.
  int closingTag = tag;
  if (!reading_.CloseQuery(closingTag)) {
    if (!InReadingMode()) StartBlinking();
    return false;
  }
  tag = closingTag;
  return true;
}

}  // namespace cambrel
