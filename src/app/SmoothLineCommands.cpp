// The commands that bring a smooth-line file into the program, alone or with
// the measured-data file of the same name (from the File menu, the recent
// files, or the command line at start), and LoadSmoothData, which installs a
// grid that was just read.

#include <algorithm>
#include <cmath>

#include "app/CambrelWinLogic.h"
#include "app/DataFileCommands.h"
#include "model/SpeedLineReview.h"
#include "model/BetaGrid.h"
#include "model/DerivedValues.h"
#include "model/EfficiencyPeaks.h"
#include "model/MapDataReader.h"
#include "model/MapFilesLoad.h"
#include "model/MapModel.h"
#include "model/MeasuredDataPreparation.h"
#include "model/Numerics.h"
#include "model/Prompts.h"
#include "model/ReaderText.h"

namespace cambrel {

namespace {

const char* const MeasuredDataFilter = "Measured Data|*.MEA|All Files|*.*";
const char* const SmoothDataFilter = "Smooth Data|*.SMO|All Files|*.*";

// Speed lines are numbered from 1, so loops run up to and including this number. The cap keeps
// them within MaxLines if the model's count is larger.
int GridLines(const MapModel& m) { return std::min<int>(m.NumSpeedLines, MaxLines); }

// Trims the title in the model itself, so the shortened title is also what later code finds there.
void ShowTitleAndFile(CambrelWinLogic& w, const std::string& fileName) {
  TrimTrailingBlanks(w.model->MapTitle);
  w.status.SetText(1, w.model->MapTitle);
  w.status.SetText(2, CaptionFileName(fileName, ""));
  LayoutStatusBar(w.status);
}

// A surge line found in the file is used as it stands there; without one the grid gets the
// Crossing kind.
GridSurgeLine SurgeLineOf(const MapFileReadResult& read) {
  return read.SurgeBlockRead ? GridSurgeLine::SmoothFile : GridSurgeLine::Crossing;
}

void ReadError(CambrelWinLogic& w, const std::string& fileName) {
  w.prompts.Message("Error while reading\r" + fileName + "\r");
}

}  // namespace

// Expects a grid already read into the model, and SmoothFileName already set, since the status bar
// takes the name from there. On failure it drops the grid and returns false with the commands for
// reading smooth lines enabled; on success the caller enables the commands that work on a grid.
bool LoadSmoothData(CambrelWinLogic& w, GridSurgeLine surge) {
  MapModel& m = w.model;
  InstallSmoothGrid(m, surge, w.prompts, w.ShowReviewTable);
  if (m.LastErrorCode > 0) {
    w.prompts.Message("Error while reading smooth data");
    ClearGridData(m);
    DisableDataCommands(w);
    w.commands.Enable(Cmd::ReadSmoothLines);
    w.commands.Enable(Cmd::ReadSmoBtn);
    return false;
  }
  m.ModifiedMarker.clear();
  // A grid built from a table map has no smooth-line file yet: the file read
  // stays in the status bar.
  if (m.SmoothFileName != " ") w.status.SetText(2, CaptionFileName(m.SmoothFileName, ""));
  LayoutStatusBar(w.status);
  m.SmoothDataPresent = true;
  m.GridChanged = true;
  m.SurgeLineChecked = true;
  return true;
}

void CambrelWinLogic::ReadSmoothLinesClick() {
  MapModel& m = model;
  if (m.SmoothDataPresent && !prompts.Confirm("This will erase all of your smooth data. Continue?")) return;
  bool interpolated = false;
  // One interpolated line is enough to ask for the removal; the lines must be back to the measured
  // ones before a new grid is read.
  for (int i = 1; i <= GridLines(m); ++i) interpolated |= m.SpeedLineInterpolated[i];
  if (interpolated) {
    prompts.Message("This will overwrite your interpolation input.");
    RemoveInterpolatedLines(m);
  }
  // The old grid goes before a file is chosen, so leaving the file dialog without a choice does
  // not bring it back.
  ClearGridData(m);
  // The grid goes, and with it the name of its smooth-line file.
  m.SmoothFileName = ' ';
  m.ModifiedMarker.clear();
  for (Cmd c : {Cmd::Efficiency1, Cmd::DrawEffBtn, Cmd::Pictures1, Cmd::PlotBtn, Cmd::Output1, Cmd::OutPutBtn,
                Cmd::Secondary1, Cmd::SecondaryBtn})
    commands.Disable(c);

  m.SmoothDataMode = true;
  std::string fileName;
  if (!ChooseFileToOpen(*this, SmoothDataFilter, "SMO", fileName)) return;
  // The target makes the reader fill the grid; the measured lines stay for the new grid to be
  // matched with.
  const MapFileReadResult read = ReadMapDataFileGuarded(fileName, m, prompts, MapDataTarget::Grid);
  if (m.LastErrorCode == 0) {
    m.SmoothFileName = fileName;
    m.ModifiedMarker.clear();
    ShowTitleAndFile(*this, fileName);
    // The measured map and the smooth file must agree on being relativized. A mismatch is turned
    // into an error code, so the check below drops the grid just read.
    if (const std::string mismatch = RelativizedMismatchMessage(m.RelativizedMap, read.Relativized);
        !mismatch.empty()) {
      m.LastErrorCode = 1;
      prompts.Message(mismatch);
    }
  }
  if (m.LastErrorCode > 0) {
    ClearGridData(m);
    return;
  }

  // Taken before the steps that may insert or change lines, so that a failure in them can put the
  // measured lines back. The returns above come before those steps and need no copy.
  const MeasuredLinesKept kept(m);
  std::optional<ValueRefusal> refused;
  // From here a step runs when LastErrorCode is still 0, so the first failure skips the rest and
  // ends in the common exit below.
  if (!FinishBetaLineData(m)) m.LastErrorCode = 1;
  if (m.LastErrorCode == 0) {
    ComputeBetaLimitParabolas(m);
    if (!GridIsEquidistant(m)) {
      m.LastErrorCode = 111;
      prompts.Message(
          "The data points are not consistent with an equidistant beta line grid.\rCreate a new beta line grid.");
    }
    // This call takes the line count of the file; the one after the review takes NumSpeedLines,
    // which the review may have changed.
    MeasuredBetas(m, m.FileLineCount);
  }
  if (m.LastErrorCode == 0) ReviewLineValues(m, m.NumSpeedLines, prompts, ShowReviewTable);
  if (m.LastErrorCode == 0) {
    // Lines may have been inserted: the lines are paired with the measured
    // ones now, by their speeds.
    MeasuredBetas(m, m.NumSpeedLines);
    RecomputeSpecificWork(m);
    // With a surge block in the file, the surge indices and axis texts are left as they are.
    // Without one, a propeller map takes over the grid's surge indices and its own axis names.
    if (!read.SurgeBlockRead) {
      if (m.PropellerMap) {
        m.SurgePointIndex = m.GridSurgePointIndex;
        axisTexts->FlowAxisText = "Advance Ratio";
        axisTexts->PressureRatioAxisText = "Power Coefficient";
      } else {
        axisTexts->FlowAxisText = "Corrected Mass Flow";
        axisTexts->PressureRatioAxisText = "Pressure Ratio";
      }
    }
    refused = PlaceSurgeLineOnGrid(m, SurgeLineOf(read), m.LastErrorCode);
    CountConstantFlowPoints(m, m.GridMassFlow, m.GridPressureRatio, m.ConstFlowPoints);
  }
  // Looked for last, because the derived values depend on the specific work and the surge line set
  // above.
  if (!refused && m.LastErrorCode == 0) refused = FirstDerivedValueNotFinite(m);
  // A refusal first gives its own reason, then becomes an error code so that it shares the
  // clean-up with the other failures.
  if (refused) {
    prompts.Message(SmoothLinesRefusal(*refused, m), MessageKind::Error);
    m.LastErrorCode = 1;
  }
  if (m.LastErrorCode > 0) {
    prompts.Message("Error while reading smooth data");
    kept.PutBack(m);
    ClearGridData(m);
    DisableDataCommands(*this);
    // Enabled after the general disabling, which could otherwise undo it. The measured lines are
    // back, so another file can be read or a new grid defined.
    for (Cmd c : {Cmd::ReadSmoothLines, Cmd::ReadSmoBtn, Cmd::Grid1, Cmd::DefineGridBtn}) commands.Enable(c);
    return;
  }
  status.SetText(2, CaptionFileName(fileName, ""));
  LayoutStatusBar(status);
  m.SmoothDataPresent = true;
  m.GridChanged = true;
  for (Cmd c : {Cmd::Reference1, Cmd::ReferenceBtn, Cmd::Smooth1, Cmd::Speed1, Cmd::DrawSpdBtn, Cmd::WriteBtn,
                Cmd::SmoothData1, Cmd::DrawEffBtn, Cmd::Efficiency1, Cmd::Interpolate1, Cmd::InterpolateBtn,
                Cmd::PlotBtn, Cmd::Pictures1, Cmd::OutPutBtn, Cmd::Output1, Cmd::SurgeLnBtn, Cmd::SurgeLine1,
                Cmd::SecondaryBtn, Cmd::Secondary1})
    commands.Enable(c);
}

// Reads a measured-data file chosen by the user, then the smooth-line file that belongs to it. The
// old map is dropped after the question but before the file dialog, so cancelling the dialog
// leaves no map loaded.
void CambrelWinLogic::MeasuredSmoothData1Click() {
  MapModel& m = model;
  AutoStartMode autoStart(m);
  if (m.MeasuredDataPresent && !prompts.Confirm("This will erase all your data. Continue?")) return;
  DropMeasuredMap(m);
  ClearGridData(m);
  ClearStatusBar(status, ToolPanelWidth);
  DisableDataCommands(*this);
  std::string fileName;
  if (!ChooseFileToOpen(*this, MeasuredDataFilter, "MEA", fileName)) return;

  m.PropellerMap = false;
  m.SmoothDataMode = false;
  ReadMapDataFileGuarded(fileName, m, prompts, MapDataTarget::Measured);
  // Shown before the error check, so the status bar names the file even when reading it failed.
  ShowTitleAndFile(*this, fileName);
  // A file that failed to read is neither remembered nor checked.
  if (m.LastErrorCode != 0) return ReadError(*this, fileName);
  m.MeasuredFileName = fileName;
  if (!CheckMeasuredLines(*this)) return;
  // Comes before the smooth file is read: a measured file whose smooth lines fail is still
  // remembered.
  AddToHistory(m.MeasuredFileName);

  const std::string smoothFile = SmoothFileOf(fileName);
  openDialogFileName = smoothFile;
  // Set before the read, which gets the same model and this time fills the grid.
  m.SmoothDataMode = true;
  const MapFileReadResult read = ReadMapDataFileGuarded(smoothFile, m, prompts, MapDataTarget::Grid);
  if (m.LastErrorCode != 0) return ReadError(*this, smoothFile);
  m.SmoothFileName = smoothFile;

  ShowSmoothPicture();
  if (LoadSmoothData(*this, SurgeLineOf(read)))
    for (Cmd c : {Cmd::Reference1, Cmd::ReferenceBtn, Cmd::ReadSmoothLines, Cmd::ReadSmoBtn, Cmd::Smooth1,
                  Cmd::Speed1, Cmd::DrawSpdBtn, Cmd::DrawEffBtn, Cmd::Efficiency1, Cmd::PlotBtn, Cmd::Pictures1,
                  Cmd::OutPutBtn, Cmd::Output1, Cmd::Interpolate1, Cmd::InterpolateBtn, Cmd::WriteBtn,
                  Cmd::SmoothData1, Cmd::SecondaryBtn, Cmd::SurgeLnBtn, Cmd::SurgeLine1})
      commands.Enable(c);
  // A reference speed of zero or less leaves both flags as they were.
  if (m.RefSpeed > 0) {
    m.ShowReferencePoint = true;
    m.ReferenceFrozen = false;
  }
}

void CambrelWinLogic::OpenHistoryFile(std::size_t historyIndex) {
  MapModel& m = model;
  // The index counts in the whole history, not in the menu, where entries without .MEA are
  // skipped. One past the end is ignored without a message.
  if (historyIndex >= history.History().size()) return;
  if (m.MeasuredDataPresent && !prompts.Confirm("This will erase all your data. Continue?")) return;
  const std::string fileName = history.History()[historyIndex];

  // As the combined read: the map that was loaded goes entirely.
  m.SmoothDataMode = false;
  DropMeasuredMap(m);
  ClearGridData(m);
  ClearStatusBar(status, ToolPanelWidth);
  DisableDataCommands(*this);
  ReadMapDataFileGuarded(fileName, m, prompts, MapDataTarget::Measured);
  if (m.LastErrorCode != 0) return ReadError(*this, fileName);
  m.MeasuredFileName = fileName;
  ShowTitleAndFile(*this, fileName);
  if (!CheckMeasuredLines(*this)) return;

  // For x.MEA this gives x.SMO in the same directory.
  const std::string smoothFile = ChangeFileExt(fileName, ".SMO");
  m.SmoothDataMode = true;
  const MapFileReadResult read = ReadMapDataFileGuarded(smoothFile, m, prompts, MapDataTarget::Grid);
  if (m.LastErrorCode != 0) {
    // The measured lines have been read and checked by now; just the grid is dropped before the
    // message.
    ClearGridData(m);
    DisableDataCommands(*this);
    return ReadError(*this, smoothFile);
  }
  m.SmoothFileName = smoothFile;
  LoadSmoothData(*this, SurgeLineOf(read));
  // Enabled whatever LoadSmoothData returned, and after it, because its failure path disables
  // commands.
  for (Cmd c : {Cmd::EditMeasuredData, Cmd::EditBtn, Cmd::Grid1, Cmd::DefineGridBtn, Cmd::Reference1,
                Cmd::ReferenceBtn})
    commands.Enable(c);
}

// Loads the file the program was started with, without asking before the present data is replaced.
// Unlike the menu commands, a failed read or check ends the program.
void CambrelWinLogic::AutomaticLoad() {
  MapModel& m = model;
  // The destructor clears AutoStartFile on each way out, the early returns included.
  struct EndOfLoad {
    MapModel& m;
    ~EndOfLoad() { m.AutoStartFile = false; }
  } end{m};
  const std::string file = StartFileName();
  std::string extension = ExtractFileExt(file);
  // Raises ASCII letters, so .mea and .Smo pass the test below.
  for (char& c : extension)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (extension != ".MEA" && extension != ".SMO") {
    prompts.Message(
        "Error:\rYou can start Cambrel automatically only with a file\rwhich has the extension .MEA or .SMO");
    return;
  }
  // Callers return right after it, so nothing more is loaded if TerminateApplication comes back.
  auto halt = [this](const std::string& name) {
    prompts.Message("Error while reading\r" + name + "\rProgram halted");
    TerminateApplication();
  };

  m.SmoothDataMode = extension == ".SMO";
  // A start file of either extension goes to the measured lines first; SmoothDataMode tells the
  // two apart. The grid is read afterwards from the name SmoothFileOf gives.
  ReadMapDataFileGuarded(file, m, prompts, MapDataTarget::Measured);
  ShowTitleAndFile(*this, file);
  if (m.LastErrorCode != 0) return halt(file);

  m.MeasuredFileName = file;
  if (!CheckMeasuredLines(*this)) return halt(file);
  const std::string smoothFile = SmoothFileOf(file);
  m.SmoothDataMode = true;
  const MapFileReadResult read = ReadMapDataFileGuarded(smoothFile, m, prompts, MapDataTarget::Grid);
  // Checked before the grid is installed; an error code set here halts the program as a failed
  // read does.
  if (m.LastErrorCode == 0) CheckSmoothGrid(m, prompts);
  if (m.LastErrorCode != 0) return halt(smoothFile);

  // Named before it is installed, so that the status bar shows it.
  m.SmoothFileName = smoothFile;
  LoadSmoothData(*this, SurgeLineOf(read));
}

}  // namespace cambrel
