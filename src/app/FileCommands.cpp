// The read commands of the main window that bring measured data into the
// program: measured-data files with isentropic or polytropic efficiency,
// propeller maps, cycle data, and the cycle program's table-format maps and
// synthesis tables read back as measured data.

#include <algorithm>

#include "app/CambrelWinLogic.h"
#include "app/DataFileCommands.h"
#include "model/CycleDataFile.h"
#include "model/EfficiencyConversion.h"
#include "model/MapDataReader.h"
#include "model/MapFilesLoad.h"
#include "model/MapModel.h"
#include "model/MeasuredDataPreparation.h"
#include "model/MeasuredReadRules.h"
#include "model/Prompts.h"
#include "model/ReaderText.h"
#include "model/RelativeValues.h"
#include "model/TableMapReader.h"
#include "model/TextFile.h"
#include "model/Thermodynamics.h"

namespace cambrel {

namespace {

// Pairs of caption and pattern, divided by bars. The extension is passed to ChooseFileToOpen
// separately and without its dot, which is added there.
const char* const MeasuredDataFilter = "Measured Data|*.MEA|All Files|*.*";
const char* const CycleDataFilter = "Cycle Data|*.CYC|All Files|*.*";
const char* const CyclanMapFilter = "Cyclan Maps|*.MAP|All Files|*.*";
const char* const SynthesisFilter = "Synthesis Tables|*.SYN|All Files|*.*";

// Both counts are capped at the model's limits, because the loops below use them as the last
// index, counting from 1.
int LineCount(const MapModel& m) { return std::min<int>(m.NumSpeedLines, MaxLines); }
int PointCount(const MapModel& m, int line) { return std::min<int>(m.PointsPerSpeedLine[line], MaxPoints); }

// Everything the program knows about the map goes, before a new one is read.
void DropMapData(CambrelWinLogic& w) {
  DropMeasuredMap(w.model);
  ClearGridData(w.model);
  ClearStatusBar(w.status, CambrelWinLogic::ToolPanelWidth);
  DisableDataCommands(w);
}

// Tables given relative to the reference point made absolute with it.
void AbsoluteFromReferencePoint(MapModel& m) {
  // Raised as every pressure ratio read is, once absolute.
  auto pressureRatio = [&m](float& p) {
    // Relative pressure ratios are fractions of the rise above 1: with a reference of 4, a value
    // of 0.5 becomes 3 * 0.5 + 1 = 2.5, 0 becomes 1 and 1 becomes the reference itself.
    p = static_cast<float>(RaisedPressureRatio((m.RefPressureRatio - 1) * p + 1));
  };
  auto scale = [](float& v, double factor) { v = static_cast<float>(v * factor); };
  auto efficiency = [&m](float& e) {
    // A missing efficiency is a marker value; scaled, it might no longer be recognized as missing.
    if (!IsMissingEfficiency(e)) e = static_cast<float>(e * m.RefEfficiency);
  };
  // To be run once for a map just read: a second pass would multiply by the reference values
  // again.
  for (int i = 1; i <= LineCount(m); ++i) {
    scale(m.SpeedValues[i], m.RefSpeed);
    scale(m.FileSpeedValues[i], m.RefSpeed);
    scale(m.SurgePointFlow[i], m.RefMassFlow);
    pressureRatio(m.SurgePointPressureRatio[i]);
    pressureRatio(m.SurgePointPressureRatio2[i]);
    for (int j = 1; j <= PointCount(m, i); ++j) {
      scale(m.MeasuredMassFlow[i][j], m.RefMassFlow);
      // Calculated from the mass flow, so it has to follow the scaling in the line before.
      m.MeasuredMach[i][j] = static_cast<float>(MachFromCorrectedFlow(m, m.MeasuredMassFlow[i][j]));
      pressureRatio(m.MeasuredPressureRatio[i][j]);
      pressureRatio(m.MeasuredPressureRatio2[i][j]);
      efficiency(m.MeasuredEfficiency[i][j]);
      efficiency(m.MeasuredEfficiency2[i][j]);
      scale(m.MeasuredSpecificWork[i][j], m.RefWork);
      scale(m.MeasuredSpecificWork2[i][j], m.RefWork);
      scale(m.MeasuredTorque[i][j], m.RefWorkPerSpeed);
      scale(m.MeasuredTorque2[i][j], m.RefWorkPerSpeed);
    }
  }
}

}  // namespace

void DropMeasuredMap(MapModel& m) {
  // The cycle data are a base part of the model. They are copied out, and written back after the
  // clearing, so that dropping a map does not lose them.
  const TCycleData cycles = m;
  ClearMeasuredData(m);
  static_cast<TCycleData&>(m) = cycles;
  // One blank, not an empty string, stands for no file; ChooseFileToSave turns such a name into an
  // empty one for the file box.
  m.MeasuredFileName = ' ';
  m.SmoothFileName = ' ';
  m.ModifiedMarker.clear();
}

bool ChooseFileToOpen(CambrelWinLogic& w, const std::string& filter, const std::string& extension,
                      std::string& fileName) {
  // The file opened last is offered again with the extension now wanted: after "fan.MEA", reading
  // cycle data offers "fan.CYC". An empty name is left empty instead of becoming a bare ".CYC".
  if (!w.openDialogFileName.empty()) w.openDialogFileName = ChangeFileExt(w.openDialogFileName, "." + extension);
  FileBoxRequest request;
  request.Title = "Open";
  request.Filter = filter;
  request.DefaultExtension = extension;
  request.FileName = w.openDialogFileName;
  // On a cancel the name remembered from the last opening stays, with its new extension. Callers
  // may use fileName only after true.
  if (!w.prompts.OpenFileName(request, fileName)) return false;
  w.openDialogFileName = fileName;
  return true;
}

bool ChooseFileToSave(CambrelWinLogic& w, const std::string& filter, const std::string& extension,
                      const std::string& presetName, std::string& fileName) {
  // Only the name part of the preset is offered, without its folder: "C:\data\fan.mea" with the
  // extension MAP gives "fan.MAP". Unlike opening, the offer comes from the caller's preset and
  // not from the file saved last.
  std::string name = ExtractFileName(presetName);
  // " " is the program's "no file".
  if (name.find_first_not_of(' ') == std::string::npos) name.clear();
  w.saveDialogFileName = name.empty() ? name : ChangeFileExt(name, "." + extension);
  FileBoxRequest request;
  request.Title = "Save As";
  request.Filter = filter;
  request.DefaultExtension = extension;
  request.FileName = w.saveDialogFileName;
  if (!w.prompts.SaveFileName(request, fileName)) return false;
  w.saveDialogFileName = fileName;
  return true;
}

// Takes back what the callers have set by the time preparation fails: the measured data flag, the
// file name and the map kind in the status bar. It shows the reason but does not open the editor;
// that is left to the caller.
void PreparationRefused(CambrelWinLogic& w, PrepareStatus status) {
  MapModel& m = w.model;
  w.prompts.Message(PrepareRefusalMessage(status), MessageKind::Error);
  m.MeasuredDataPresent = false;
  m.MeasuredFileName = ' ';
  // No line of the file is marked when the editor shows it.
  m.LastErrorCode = -1;
  w.status.SetText(0, "");
  LayoutStatusBar(w.status);
  DisableDataCommands(w);
}

bool CheckMeasuredLines(CambrelWinLogic& w) {
  MapModel& m = w.model;
  const MeasuredLinesCheck check =
      CheckReadMeasuredLines(m, w.prompts, [&w] { w.windows.ShowModal(FormId::DsPtInput, Placement::OverMainWindow); });
  // Lines that were not accepted are no refusal: true is returned, but the grid and smooth data
  // commands are not switched on. Only a failed preparation gives false.
  if (!check.Accepted) return true;
  for (Cmd c : {Cmd::ReadSmoothLines, Cmd::ReadSmoBtn, Cmd::Grid1, Cmd::DefineGridBtn}) w.commands.Enable(c);
  w.status.SetText(0, GetMapKindText(m));
  SetAxisTextsForMap(*w.axisTexts, m, false);
  if (check.Status != PrepareStatus::Done) {
    PreparationRefused(w, check.Status);
    return false;
  }
  return true;
}

void ReadMeasuredDataClick(CambrelWinLogic& w, const MeasuredDataKind& kind) {
  MapModel& m = w.model;
  // Asked before anything is changed; a No leaves the map and the kind flags as they were.
  if (m.MeasuredDataPresent && !w.prompts.Confirm("This will erase all your data. Continue?")) return;
  m.PolytropicInput = kind.polytropicInput;
  m.PropellerMap = kind.propellerMap;
  // For the other kinds the setting keeps its last value.
  if (kind.propellerMap) m.AdvanceRatioLines = kind.advanceRatioLines;
  DropMapData(w);
  m.MapTitle.clear();
  m.CoreEffTablePresent = false;
  m.SmoothDataMode = false;
  std::string fileName;
  // The old map is already gone here, so cancelling the file box leaves the program without one.
  if (!ChooseFileToOpen(w, MeasuredDataFilter, "MEA", fileName)) return;

  // The result comes back in m.LastErrorCode, tested below. Title and file name go to the status
  // bar before that test, so a file that failed is named there too.
  ReadMapDataFile(fileName, m, w.prompts, MapDataTarget::Measured);
  TrimTrailingBlanks(m.MapTitle);
  w.status.SetText(1, m.MapTitle);
  w.status.SetText(2, CaptionFileName(fileName, ""));
  LayoutStatusBar(w.status);
  if (m.LastErrorCode != 0) {
    // The editor takes the file's lines and the faulty line's number from the model, so neither
    // may be cleared before it opens.
    w.windows.ShowModal(FormId::EditFileForm, Placement::HideMainWindow);
    return;
  }
  // Set only after a read without error, and before the check, which may reset it.
  m.MeasuredFileName = fileName;
  // The reason for a refusal has been shown by then. LastErrorCode is -1, so the editor opens the
  // file without a marked line, and the edit commands below stay off.
  if (!CheckMeasuredLines(w)) {
    w.windows.ShowModal(FormId::EditFileForm, Placement::HideMainWindow);
    return;
  }
  // Also with too few lines: lines can be added in the data editor.
  w.commands.Enable(Cmd::EditMeasuredData);
  w.commands.Enable(Cmd::EditBtn);
}

void CambrelWinLogic::isentropicEfficiency1Click() { ReadMeasuredDataClick(*this, {}); }

void CambrelWinLogic::polytropicEfficiency1Click() {
  MeasuredDataKind kind;
  kind.polytropicInput = true;
  ReadMeasuredDataClick(*this, kind);
}

void CambrelWinLogic::MeasuredPropDataClick() {
  MeasuredDataKind kind;
  kind.propellerMap = true;
  // Asked even before the question about erasing the present data; the answer ends up in
  // AdvanceRatioLines.
  kind.advanceRatioLines = prompts.Confirm("Is this propeller map to be used with Cyclan ?");
  ReadMeasuredDataClick(*this, kind);
}

void CambrelWinLogic::CycleData1Click() {
  MapModel& m = model;
  // This command does not call DropMapData: cycle data are kept apart from the measured map, and
  // only their own presence leads to the question.
  if (m.CycleDataPresent && !prompts.Confirm("This will erase your cycle data. Continue?")) return;
  std::string fileName;
  if (!ChooseFileToOpen(*this, CycleDataFilter, "CYC", fileName)) return;
  // Any result but 0 opens the editor; the commands and the presence flag are set only after a
  // clean read.
  if (ReadCycleData(fileName, m, prompts) != 0) {
    windows.ShowModal(FormId::EditFileForm, Placement::HideMainWindow);
    return;
  }
  commands.Enable(Cmd::EditCycleData);
  commands.Enable(Cmd::DeleteCycleData);
  m.CycleDataPresent = true;
}

// The common part of reading a Cyclan map and a synthesis table. True means that the table is now
// prepared measured data; after false the callers stop. What differs is left to them: a surge line
// from the last points for synthesis tables, a grid and smooth data for Cyclan maps.
bool AsMeasuredData1Click(CambrelWinLogic& w, bool readingCyclanMap) {
  MapModel& m = w.model;
  if (m.MeasuredDataPresent && !w.prompts.Confirm("This will erase all data. Continue?")) return false;
  DropMapData(w);
  m.SmoothDataMode = false;
  std::string fileName;
  if (readingCyclanMap ? !ChooseFileToOpen(w, CyclanMapFilter, "MAP", fileName)
                       : !ChooseFileToOpen(w, SynthesisFilter, "SYN", fileName))
    return false;

  if (!ReadFileLines(fileName, m)) {
    w.prompts.Message("Can not open\r" + fileName);
    return false;
  }
  if (readingCyclanMap) {
    m.RelativizedMap = false;
  } else {
    m.RelativizedMap = w.prompts.Confirm("Is this a relativized map?");
    // The tables are relative to a reference point the user fixes first.
    if (m.RelativizedMap && w.Reference1Click() != 0) {
      // Relative tables mean nothing without their reference point.
      DropMapData(w);
      return false;
    }
  }

  // Parsed from m.ErrorFileLines, the same list the editor opens with, so after a failure the user
  // sees exactly the text that was read.
  ReadTableFormatMap(m.ErrorFileLines, m, w.prompts);
  m.FileLineCount = m.NumSpeedLines;
  // This failure belongs to no single line. It gets its own message, and the code becomes -1,
  // which still enters the error branch below but marks nothing in the editor.
  if (m.LastErrorCode == ReadTableMissing) {
    w.prompts.Message(
        "Error: At least one table is missing or there are\rno keywords (i.e. Mass Flow, Efficiency,\r"
        "Pressure Ratio etc.) in this file");
    m.LastErrorCode = -1;
  }
  if (m.LastErrorCode != 0) {
    w.windows.ShowModal(FormId::EditFileForm, Placement::HideMainWindow);
    DisableDataCommands(w);
    return false;
  }

  m.MeasuredDataPresent = true;
  m.MeasuredFileName = fileName;
  if (readingCyclanMap) m.RelativizedMap = false;
  w.status.SetText(0, GetMapKindText(m));
  w.status.SetText(1, m.MapTitle);
  w.status.SetText(2, CaptionFileName(fileName, ""));
  LayoutStatusBar(w.status);
  // Comes before the scaling and the preparation, so that both work on absolute values.
  if (m.RelativizedMap) AbsoluteFromReferencePoint(m);
  ScaleUpSmallMassFlows(m);
  if (const PrepareStatus status = PrepareMeasuredData(m); status != PrepareStatus::Done) {
    // Also takes back the presence flag and the file name set above.
    PreparationRefused(w, status);
    w.windows.ShowModal(FormId::EditFileForm, Placement::HideMainWindow);
    return false;
  }
  return true;
}

void CambrelWinLogic::SynAsMeasuredDataClick() {
  MapModel& m = model;
  if (!AsMeasuredData1Click(*this, false)) return;
  // Asked only when the table brought no title; a cancelled box leaves it empty.
  if (m.MapTitle.empty()) {
    std::string title;
    if (prompts.Input("Map Title", "Title", title)) m.MapTitle = title;
  }
  if (!m.SurgeLineGiven) {
    // Each line's last point is its surge point.
    for (int i = 1; i <= LineCount(m); ++i) {
      // A line with 7 points gets surge index 7 and takes its surge flow and pressure ratio from
      // point 7. The Mach number is calculated from that flow, so the flow is stored first.
      const int last = PointCount(m, i);
      m.SurgePointIndex[i] = static_cast<std::uint8_t>(last);
      m.SurgePointFlow[i] = m.MeasuredMassFlow[i][last];
      m.SurgePointMach[i] = static_cast<float>(MachFromCorrectedFlow(m, m.SurgePointFlow[i]));
      m.SurgePointPressureRatio[i] = m.MeasuredPressureRatio[i][last];
      if (m.SecondaryDataPresent) m.SurgePointPressureRatio2[i] = m.MeasuredPressureRatio2[i][last];
    }
    m.SurgeLineGiven = true;
  }
  // No grid is taken from a synthesis table, so the commands to define one are switched on.
  commands.Enable(Cmd::Grid1);
  commands.Enable(Cmd::DefineGridBtn);
}

void CambrelWinLogic::CyclanAsmeasureddataClick() {
  MapModel& m = model;
  if (!AsMeasuredData1Click(*this, true)) return;
  // From here on the measured data are in place. The two failures below keep them and switch on
  // only the grid commands, so that the user can go on by hand.
  GridFromTableMap(m);
  // An empty text means that no problem was found.
  if (const std::string problem = GridReadAgainProblem(m); !problem.empty()) {
    // Its smooth lines could not be read: a grid is to be defined instead.
    prompts.Message(GridNotReadAgainMessage(problem), MessageKind::Error);
    ClearGridData(m);
    for (Cmd c : {Cmd::Grid1, Cmd::DefineGridBtn}) commands.Enable(c);
    return;
  }
  // The surge line comes from the file's surge table where it has one, otherwise from the
  // crossing.
  if (!LoadSmoothData(*this, m.SurgeTableGiven ? GridSurgeLine::SurgeTable : GridSurgeLine::Crossing)) {
    // Its grid refused, the table's measured data stay: a grid is to be
    // defined instead.
    for (Cmd c : {Cmd::Grid1, Cmd::DefineGridBtn}) commands.Enable(c);
    return;
  }
  // Set only after the grid has been read again and the smooth data loaded.
  m.SmoothDataPresent = true;
  prompts.Message("Smooth data have been created automatically.\rSet the Reference Point next or Read Smooth Data.",
                  MessageKind::Information);
  for (Cmd c : {Cmd::Reference1, Cmd::ReferenceBtn, Cmd::ReadSmoothLines, Cmd::ReadSmoBtn, Cmd::Grid1,
                Cmd::DefineGridBtn})
    commands.Enable(c);
  // The core-stream efficiency window keeps the table's values.
  if (m.CoreEffTablePresent) m.CoreEffFirstActivation = false;
}

}  // namespace cambrel
