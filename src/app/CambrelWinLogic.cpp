/*
 * Carries out the main window's commands without touching a widget: it works on the shared map
 * model, asks through the prompter, opens windows through the window runner and keeps the
 * switches, status texts and history for the window to show. Dispatch picks the handler for a
 * command. A typical handler opens a modal window, looks at the tag it returns or at the model,
 * and then switches commands to match. FormCreate must run first, then FormActivate, which starts
 * the automatic load once. A failed start sets a flag that the caller reads through
 * TerminateRequested.
 */
#include "app/CambrelWinLogic.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "app/CommandLine.h"
#include "app/DataFileCommands.h"
#include "model/BetaGrid.h"
#include "model/BetaGridCommit.h"
#include "model/EfficiencyConversion.h"
#include "model/GasModel.h"
#include "model/MapFilesLoad.h"
#include "model/MapModel.h"
#include "model/MeasuredDataPreparation.h"
#include "model/Prompts.h"
#include "model/RelativeValues.h"
#include "model/SurgeLineOnGrid.h"
#include "model/TextUtils.h"

namespace cambrel {

namespace {

// New interpolated lines are offered only below this count.
constexpr int MaxLinesForInterpolation = 58;

// Cuts blanks and control characters, that is codes up to 32, from the end. The cast matters where
// char is signed: a Windows-1252 letter such as ü is negative there and would be cut as well.
std::string TrimRight(std::string s) {
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.pop_back();
  return s;
}

// Ends the directory with a slash, so /tmp becomes /tmp/ and a file name can be appended directly.
// An empty result means that no directory could be found.
std::string GetTempDir() {
  std::error_code ec;
  auto dir = std::filesystem::temp_directory_path(ec);
  if (ec) return {};
  std::string s = dir.string();
  if (s.empty() || s.back() != '/') s += '/';
  return s;
}

}  // namespace

std::string CaptionFileName(const std::string& path, const std::string& suffix) {
  return ShortenFileNameForCaption(path, suffix, 100);
}

CambrelWinLogic::CambrelWinLogic(MapModel& m, Prompter& p, WindowRunner& w)
    : model(m), prompts(p), windows(w) {}

std::string CambrelWinLogic::PicturePath(const char* file) const { return model->ProgramDir + "/" + file; }

// The order counts: the program directory goes into parsing the command line, the parsed data
// directory becomes the current one, and the history is read from there. A missing data directory
// is reported and flagged, but the method still runs to its end, so the switches and start values
// are set in either case.
void CambrelWinLogic::FormCreate(const std::vector<std::string>& params, const std::string& programDir) {
  MapModel& m = model;
  m.FormsInitializing = true;
  m.ProgramVersion = Version;
  std::string versionText;
  GetProgramVersion(versionText, m.CompileDate);
  smoothLoaded = false;

  m.ProgramDir = programDir;
  while (m.ProgramDir.size() > 1 && m.ProgramDir.back() == '/') m.ProgramDir.pop_back();

  CommandLine cl = ParseCommandLine(params, m.ProgramDir);
  m.AutoStartFile = cl.AutoStartFile;
  m.DataDir = cl.DataDir;
  if (cl.AutoStartFile) {
    std::error_code ec;
    // Resolved before the change of directory below, because a relative name refers to the
    // directory the program was started in. If that fails, the argument is kept as given.
    auto absolute = std::filesystem::absolute(cl.Argument, ec);
    startFileName_ = ec ? cl.Argument : absolute.string();
  }

  std::error_code ec;
  std::filesystem::current_path(m.DataDir, ec);
  if (ec) {
    prompts.Message("Stop: Path to map files " + m.DataDir + " not found\r" +
                    "Enclose the maps path name with < and > when your path name\r" +
                    "contains blanks. Example : <C:\\Cambrel\\my maps>");
    TerminateApplication();
  } else {
    // The history file is found by this name after the directory changed, so
    // a relative data directory becomes absolute here.
    auto current = std::filesystem::current_path(ec);
    if (!ec) m.DataDir = current.string();
  }

  if (history.Load(m.DataDir + "/" + HistoryFile)) history.UpdateHistoryMenu();

  ClearStatusBar(status, ToolPanelWidth);

  // DisableDataCommands leaves the two cycle-data commands alone, so they are switched off
  // separately here.
  commands.Disable(Cmd::EditCycleData);
  commands.Disable(Cmd::DeleteCycleData);
  DisableDataCommands(*this);
  commands.Disable(Cmd::Interpolate1);
  commands.Disable(Cmd::InterpolateBtn);

  SetMainWindowStartValues(m);
  ClearStatusBar(status, ToolPanelWidth);
}

// Nothing ends here: the call returns and the caller goes on. The main window tests the flag after
// its activation and then leaves the message loop.
void CambrelWinLogic::TerminateApplication() {
  model->ProgramClosing = true;
  terminateRequested_ = true;
}

void CambrelWinLogic::FormActivate() {
  model->FormsInitializing = false;
  model->TempPath = GetTempDir();
  if (!firstActivation_) return;
  // Cleared before the load, since a message or window that closes during the load can activate
  // the main window again; a flag cleared afterwards would let a second load start.
  firstActivation_ = false;
  if (model->AutoStartFile && !terminateRequested_) AutomaticLoad();
}

void CambrelWinLogic::FormResize(int statusBarWidth) {
  status.statusBarWidth = statusBarWidth;
  LayoutStatusBar(status);
}

// An answer other than Yes keeps the program open with nothing changed. After Yes the current
// measured file joins the history before the save, otherwise the written file would lack it.
bool CambrelWinLogic::FormCloseQuery() {
  if (prompts.Ask("Exit Cambrel ?", Buttons::YesNo, MessageKind::Confirmation) != Answer::Yes) return false;
  model->ProgramClosing = true;
  AddToHistory(model->MeasuredFileName);
  history.Save(model->DataDir + "/" + HistoryFile);  // a failed write is ignored
  return true;
}

void CambrelWinLogic::AddToHistory(const std::string& fileName) { history.AddToHistory(fileName); }

// smoothLoaded records which of the two pictures is up, so repeated calls do not load it again.
// DisableDataCommands resets it when the rough picture returns.
void CambrelWinLogic::ShowSmoothPicture() {
  if (smoothLoaded) return;
  if (LoadPicture) LoadPicture(PicturePath(SmoothPicture));
  smoothLoaded = true;
}

// The editing and grid commands are enabled outright, while the output and interpolation commands
// follow SmoothDataPresent. The secondary-map commands are enabled with smooth data and otherwise
// left as they are, and so is the picture.
void EnableDataCommands(CambrelWinLogic& w) {
  for (Cmd c : {Cmd::EditBtn, Cmd::EditMeasuredData, Cmd::Grid1, Cmd::DefineGridBtn, Cmd::MapTitle1})
    w.commands.Enable(c);
  const bool smooth = w.model->SmoothDataPresent;
  if (smooth) w.ShowSmoothPicture();
  for (Cmd c : {Cmd::Output1, Cmd::WriteBtn, Cmd::SmoothData1, Cmd::Interpolate1, Cmd::InterpolateBtn})
    w.commands.Enable(c, smooth);
  if (smooth) {
    w.commands.Enable(Cmd::SecondaryBtn);
    w.commands.Enable(Cmd::Secondary1);
  }
}

// The commands that read measured data are not in the list, so a new map can still be brought in
// after the old one is dropped. The rough picture is loaded only if the smooth one was up.
void DisableDataCommands(CambrelWinLogic& w) {
  if (w.smoothLoaded) {
    w.smoothLoaded = false;
    if (w.LoadPicture) w.LoadPicture(w.model->ProgramDir + "/" + CambrelWinLogic::RoughPicture);
  }
  // SecondaryBtn goes too: once the data are dropped it would open the
  // secondary-map window on an empty map.
  for (Cmd c : {Cmd::EditBtn,      Cmd::EditMeasuredData, Cmd::Grid1,          Cmd::DefineGridBtn,
                Cmd::MapTitle1,    Cmd::Reference1,       Cmd::ReferenceBtn,   Cmd::SurgeLine1,
                Cmd::SurgeLnBtn,   Cmd::Output1,          Cmd::OutPutBtn,      Cmd::ReadSmoBtn,
                Cmd::ReadSmoothLines, Cmd::Smooth1,       Cmd::WriteBtn,       Cmd::SmoothData1,
                Cmd::Interpolate1, Cmd::InterpolateBtn,   Cmd::DrawSpdBtn,     Cmd::Speed1,
                Cmd::DrawEffBtn,   Cmd::Efficiency1,      Cmd::PlotBtn,        Cmd::Pictures1,
                Cmd::SecondaryBtn})
    w.commands.Disable(c);
}

void CambrelWinLogic::ShowLoadedFiles() {
  // A single blank, not an empty string, stands for no smooth file. Code that resets the name must
  // write the blank, as OutPutBtnClick does.
  const bool smoothFile = model->SmoothDataPresent && model->SmoothFileName != " ";
  status.SetText(2, smoothFile ? CaptionFileName(model->SmoothFileName, model->ModifiedMarker)
                               : CaptionFileName(model->MeasuredFileName, ""));
  LayoutStatusBar(status);
}

// A reference speed of exactly 0 counts as undefined. The gate returns nothing, so its callers go
// on however the dialog was closed.
void CambrelWinLogic::ReferencePointGate() {
  if (model->RefSpeed != 0.0) return;
  prompts.Message("Map reference point not yet defined", MessageKind::Information);
  windows.ShowModal(FormId::ReferenceInput, Placement::HideMainWindow);
  commands.Enable(Cmd::Reference1);
  commands.Enable(Cmd::ReferenceBtn);
}

// Steps in only when at least one speed line is interpolated and the surge line is not marked as
// checked. Lines count from 1. Closing the window counts as the check, whatever was done in it.
void CambrelWinLogic::SurgeLineGate() {
  bool interpolated = false;
  for (int i = 1; i <= model->NumSpeedLines && i <= MaxLines; ++i) interpolated |= model->SpeedLineInterpolated[i];
  if (!interpolated || model->SurgeLineChecked) return;
  prompts.Message("Check the surge line first");
  windows.ShowModal(FormId::SurgeLineForm, Placement::HideMainWindow);
  model->SurgeLineChecked = true;
}

int CambrelWinLogic::Reference1Click() {
  // The reference dialog fixes a point of this map, not of relativized input.
  model->RelativizedInput = false;
  const int tag = windows.ShowModal(FormId::ReferenceInput, Placement::HideMainWindow);
  EnableDataCommands(*this);
  for (Cmd c : {Cmd::Smooth1, Cmd::Speed1, Cmd::DrawSpdBtn, Cmd::DrawEffBtn}) commands.Enable(c);
  return tag;
}

// SmoothDataPresent decides the outcome here, not the window's tag. With smooth data present the
// reference commands become available; otherwise the grid data are cleared and the mass flow
// button is switched off.
void CambrelWinLogic::DefineGridBtnClick() {
  windows.ShowModal(FormId::BetaDefinition, Placement::HideMainWindow);
  MeasuredBetasAndSurgeLineOnGrid(model);
  for (Cmd c : {Cmd::ReadSmoothLines, Cmd::ReadSmoBtn, Cmd::Grid1, Cmd::DefineGridBtn}) commands.Enable(c);
  if (!model->SmoothDataPresent) {
    // The grid could not be built: back to editing the measured data.
    commands.Enable(Cmd::EditBtn);
    commands.Enable(Cmd::EditMeasuredData);
    commands.Disable(Cmd::DrawSpdBtn);
    ClearGridData(model);
    return;
  }
  for (Cmd c : {Cmd::Reference1, Cmd::ReferenceBtn}) commands.Enable(c);
}

// Goes by the window's tag, unlike the grid command: 0 marks the smooth data as present and opens
// the commands that need them, while another value clears the grid data.
void CambrelWinLogic::DrawSpdBtnClick() {
  model->SwitchingSmoothWindows = true;
  ReferencePointGate();
  int tag = windows.ShowModal(FormId::MassFlowDef, Placement::HideMainWindow);
  ShowLoadedFiles();
  if (tag == 0) {
    model->SmoothDataPresent = true;
    for (Cmd c : {Cmd::DrawEffBtn, Cmd::Efficiency1, Cmd::PlotBtn, Cmd::Pictures1, Cmd::OutPutBtn, Cmd::Output1,
                  Cmd::WriteBtn, Cmd::SmoothData1, Cmd::Interpolate1, Cmd::InterpolateBtn})
      commands.Enable(c);
    ShowSmoothPicture();
    for (Cmd c : {Cmd::SurgeLnBtn, Cmd::SurgeLine1, Cmd::SecondaryBtn, Cmd::Secondary1}) commands.Enable(c);
  } else {
    // The grid could not be built: back to editing the measured data.
    commands.Enable(Cmd::EditBtn);
    commands.Enable(Cmd::EditMeasuredData);
    commands.Disable(Cmd::DrawSpdBtn);
    ClearGridData(model);
  }
}

void CambrelWinLogic::DrawEffBtnClick() {
  model->SwitchingSmoothWindows = true;
  ReferencePointGate();
  windows.ShowModal(FormId::EfficiencyDefinition, Placement::HideMainWindow);
  ShowLoadedFiles();
  ShowSmoothPicture();
}

// The grid speeds and the surge line are committed before the window opens on them. A refusal is
// reported, but the window opens all the same.
void CambrelWinLogic::SecondaryBtnClick() {
  ReferencePointGate();
  std::int32_t surgeError = 0;  // not evaluated: the window opens on the surge line as it comes out
  const GuardedEdit committed = GuardMapValues(model, [&] { CommitGridSpeedsAndSurgeLine(model, surgeError); });
  if (committed.Refusal)
    prompts.Message(RefusalText(GridCommitRefusal, *committed.Refusal, model), MessageKind::Error);
  windows.ShowModal(model->SecondaryDataPresent ? FormId::SecMapDefinition : FormId::InnerEffMap,
                    Placement::HideMainWindow);
  ShowLoadedFiles();
}

// With 57 lines the window still opens; with 58 the command stops at the message.
void CambrelWinLogic::Interpolate1Click() {
  if (model->NumSpeedLines >= MaxLinesForInterpolation) {
    prompts.Message("Sorry, the program does not allow for more lines");
    return;
  }
  const int linesBefore = model->NumSpeedLines;
  windows.ShowModal(FormId::InterpolateForm, Placement::OverMainWindow);
  // Added or deleted lines are a change of the smooth map not yet saved.
  if (model->NumSpeedLines != linesBefore) model->ModifiedMarker = "(modified)";
  ShowLoadedFiles();
  if (model->CurrentSpeedLine > model->NumSpeedLines) model->CurrentSpeedLine = model->NumSpeedLines;
}

// Opening the window by hand counts as the check, so SurgeLineGate no longer interrupts the
// picture and output commands.
void CambrelWinLogic::SurgeLnBtnClick() {
  windows.ShowModal(FormId::SurgeLineForm, Placement::HideMainWindow);
  model->SurgeLineChecked = true;
}

void CambrelWinLogic::PlotBtnClick() {
  SurgeLineGate();
  ReferencePointGate();
  windows.ShowModal(FormId::PlotForm, Placement::HideMainWindow);
}

// The message about unsaved smooth data is a reminder and does not stop the command. Propeller
// maps skip the surge-line gate. With a tag of 0 or below the map stays loaded.
void CambrelWinLogic::OutPutBtnClick() {
  if (model->SmoothFileName == " ") prompts.Message("Store smooth data first!");
  if (!model->PropellerMap) SurgeLineGate();
  int tag = windows.ShowModal(FormId::SynOut, Placement::HideMainWindow);
  // The window may have saved the map's files.
  ShowLoadedFiles();
  if (tag > 0) {
    // The map was scaled and written as new measured data; the data in memory
    // are no longer the user's map. The measured file written stays named,
    // for the recent files.
    ClearMeasuredData(model);
    ClearGridData(model);
    model->SmoothFileName = ' ';
    model->ModifiedMarker.clear();
    ClearStatusBar(status, ToolPanelWidth);
    DisableDataCommands(*this);
  }
}

void CambrelWinLogic::EditFileClick() {
  model->ErrorFileLines.clear();
  windows.ShowModal(FormId::EditFileForm, Placement::HideMainWindow);
}

void CambrelWinLogic::DeleteCycleDataClick() {
  if (model->CycleDataPresent && !prompts.Confirm("This will erase your cycle data. Continue?")) return;
  ClearCycleData(model);
  commands.Disable(Cmd::EditCycleData);
  commands.Disable(Cmd::DeleteCycleData);
}

void CambrelWinLogic::MapTitle1Click() {
  // Edited as a copy, so the model keeps its title when Input returns false. A new title is in
  // memory only until the data are saved, hence the message.
  std::string title = model->MapTitle;
  if (prompts.Input("Edit MapTitle", "New:", title)) {
    model->MapTitle = TrimRight(title);
    prompts.Message("Save measured and smooth data to overwrite the map title in the files");
  }
  status.SetText(1, model->MapTitle);
  LayoutStatusBar(status);
}

// The old map is dropped before the first window opens, so backing out later does not bring it
// back. The digitized values then pass through the conversions, the line count and the
// preparation, and only data that get through all of these are saved and switch on the data
// commands.
void CambrelWinLogic::Bitmap1Click() {
  MapModel& m = model;
  if (m.MeasuredDataPresent && !prompts.Confirm("This will erase all your data. Continue?")) return;
  DropMeasuredMap(m);
  ClearGridData(m);
  ClearStatusBar(status, ToolPanelWidth);
  DisableDataCommands(*this);
  if (windows.ShowModal(FormId::MapTitleForm, Placement::OverMainWindow) > 0) return;
  if (m.SecondaryDataPresent) {
    prompts.Message("Sorry, fan maps cannot be read from a bitmap", MessageKind::Information);
    return;
  }
  if (windows.ShowModal(FormId::BitMapForm, Placement::HideMainWindow) == 1) {
    DropMeasuredMap(m);
    return;
  }
  // Relative values are turned back first, because the polytropic conversion below takes the
  // pressure ratios and efficiencies as input. Each flag is reset after its step so that the same
  // values are not converted twice.
  if (m.RelativizedMap) {
    DeRelativizeMeasuredData(m, m.PressureRatioQuotientInput);
    m.RelativizedMap = false;
  }
  if (m.PolytropicInput) {
    ConvertPolytropicInput(m, prompts, true, m.PointsPerSpeedLine, m.MeasuredPressureRatio, m.MeasuredPressureRatio2,
                           m.MeasuredEfficiency, m.MeasuredEfficiency2);
    m.PolytropicInput = false;
  }
  // Point counts of 5, 0 and 7 make three lines, which meets the minimum, but the empty one sets
  // emptyLine, and the command then ends without preparing or saving anything.
  const int lines = std::min<int>(m.NumSpeedLines, MaxLines);
  bool emptyLine = false;
  for (int i = 1; i <= lines; ++i) emptyLine |= m.PointsPerSpeedLine[i] == 0;
  if (lines < 3) {
    m.MeasuredDataPresent = false;
    prompts.Message("Error\rYou need at least 3 lines.");
    // As after reading a file of too few lines: lines can be added in the
    // data editor.
    commands.Enable(Cmd::EditMeasuredData);
    commands.Enable(Cmd::EditBtn);
    return;
  }
  m.MeasuredDataPresent = !emptyLine;
  if (!m.MeasuredDataPresent) return;
  if (const PrepareStatus status = PrepareMeasuredData(m); status != PrepareStatus::Done) {
    // Nothing is saved; the digitized lines can still be mended in the editor.
    PreparationRefused(*this, status);
    commands.Enable(Cmd::EditMeasuredData);
    commands.Enable(Cmd::EditBtn);
    return;
  }
  SaveMeasuredData(m.BitmapFileName);
  EnableDataCommands(*this);
  m.EditLine = 1;
}

void CambrelWinLogic::Options1Click() { windows.ShowModal(FormId::OptionsForm, Placement::OverMainWindow); }

void CambrelWinLogic::Help2Click() {
  // Callbacks that are not set are skipped, as with LoadPicture and CloseMainWindow, so the logic
  // can run without a window.
  if (ShowHelp) ShowHelp(0);
}

void CambrelWinLogic::About1Click() {
  char version[32];
  // Gives up to five significant digits without trailing zeros, so 8.30 reads 8.3. The decimal
  // mark can follow the locale, which is why commas are replaced below, in the whole text
  // including the compile date.
  std::snprintf(version, sizeof version, "%.5g", model->ProgramVersion);
  std::string text = std::string("Cambrel") + version + " - Compiled " + model->CompileDate + "\r" +
                     "Compressor maps for performance calculation programs";
  // The version reads with a point under every locale.
  for (char& c : text)
    if (c == ',') c = '.';
  prompts.Message(text);
}

// Closes through the window, so the question and the saving of the history in FormCloseQuery take
// place on this way out too.
void CambrelWinLogic::Exit1Click() {
  if (CloseMainWindow) CloseMainWindow();
}

// A menu entry and its tool button share one handler, as Grid1 and DefineGridBtn do. The switches
// are not consulted here: disabled widgets hold a command back, so a caller without widgets has to
// look at commands itself. A command without a case would do nothing.
void CambrelWinLogic::Dispatch(Cmd command) {
  switch (command) {
    case Cmd::NewMeasuredData: return NewMeasuredDataClick();
    case Cmd::NewCycleData: return NewCycleDataClick();
    case Cmd::isentropicEfficiency1:
    case Cmd::ReadMeaBtn: return isentropicEfficiency1Click();
    case Cmd::polytropicEfficiency1: return polytropicEfficiency1Click();
    case Cmd::MeasuredSmoothData1:
    case Cmd::ReadMeaSmoothBtn: return MeasuredSmoothData1Click();
    case Cmd::Bitmap1: return Bitmap1Click();
    case Cmd::ReadCyclanMap: return CyclanAsmeasureddataClick();
    case Cmd::ReadSynthesisTables: return SynAsMeasuredDataClick();
    // The propeller entry reads smooth lines like the general one.
    case Cmd::ReadSmoothLines:
    case Cmd::SmoothPropData:
    case Cmd::ReadSmoBtn: return ReadSmoothLinesClick();
    case Cmd::MeasuredPropData: return MeasuredPropDataClick();
    case Cmd::CycleData1: return CycleData1Click();
    case Cmd::Measured1: return Measured1Click();
    case Cmd::SmoothData1:
    case Cmd::WriteBtn: return SmoothData1Click();
    case Cmd::Exit1:
    case Cmd::CloseBtn: return Exit1Click();
    case Cmd::MapTitle1: return MapTitle1Click();
    case Cmd::EditMeasuredData:
    case Cmd::EditBtn: return EditMeasuredDataClick();
    case Cmd::EditCycleData: return EditCycleDataClick();
    case Cmd::EditFile: return EditFileClick();
    case Cmd::DeleteCycleData: return DeleteCycleDataClick();
    case Cmd::SI1: return SI1Click();
    case Cmd::US1: return US1Click();
    case Cmd::ConvertToUSBtn: return ConvertToUSBtnClick();
    case Cmd::ConvertToSIBtn: return ConvertToSIBtnClick();
    case Cmd::Reference1:
    case Cmd::ReferenceBtn: Reference1Click(); return;
    case Cmd::Grid1:
    case Cmd::DefineGridBtn: return DefineGridBtnClick();
    case Cmd::Interpolate1:
    case Cmd::InterpolateBtn: return Interpolate1Click();
    case Cmd::Smooth1: return;  // a submenu
    case Cmd::Speed1:
    case Cmd::DrawSpdBtn: return DrawSpdBtnClick();
    case Cmd::Efficiency1:
    case Cmd::DrawEffBtn: return DrawEffBtnClick();
    case Cmd::Secondary1:
    case Cmd::SecondaryBtn: return SecondaryBtnClick();
    case Cmd::SurgeLine1:
    case Cmd::SurgeLnBtn: return SurgeLnBtnClick();
    case Cmd::Pictures1:
    case Cmd::PlotBtn: return PlotBtnClick();
    case Cmd::Output1:
    case Cmd::OutPutBtn: return OutPutBtnClick();
    case Cmd::Options1: return Options1Click();
    case Cmd::Help2: return Help2Click();
    case Cmd::About1: return About1Click();
  }
}

}  // namespace cambrel
