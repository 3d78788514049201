// The commands that write the program's own files (measured data, smooth
// lines with their surge-line section, cycle data) and the data-entry
// commands that open the data editor and offer to save afterwards.

#include <algorithm>
#include <memory>

#include "app/CambrelWinLogic.h"
#include "app/DataFileCommands.h"
#include "model/CycleDataFile.h"
#include "model/MapDataWriter.h"
#include "model/MapModel.h"
#include "model/MeasuredDataPreparation.h"
#include "model/Prompts.h"
#include "model/SaveLines.h"
#include "model/SmoothLinesSave.h"
#include "model/TextFile.h"
#include "model/Thermodynamics.h"

namespace cambrel {

namespace {

const char* const MeasuredDataFilter = "Measured Data|*.MEA|All Files|*.*";
const char* const SmoothDataFilter = "Smooth Data|*.SMO|All Files|*.*";
const char* const CycleDataFilter = "Cycle Data|*.CYC|All Files|*.*";

// Writes the lines unless their writer met a value it cannot write; either
// failure is shown and leaves the file as it was.
bool SaveWritten(CambrelWinLogic& w, const std::string& fileName, const std::vector<std::string>& lines,
                 const WriteFault& fault, const std::string& pointWord) {
  return SaveWrittenLines(w.prompts, fileName, lines, fault, pointWord, *w.writePermission);
}

// The data editor shows a propeller map's power coefficients; the map holds
// pressure ratios again as soon as the editor is closed, however it is left.
class PowerCoefficientsForEditor {
 public:
  PowerCoefficientsForEditor(MapModel& m, TAxisTexts& texts) : m_(m), texts_(texts), active_(m.PropellerMap) {
    if (!active_) return;
    ConvertPressureRatioToWork(m_, m_.PointsPerSpeedLine, m_.MeasuredPressureRatio);
    texts_.FlowAxisText = "Advance Ratio";
    texts_.PressureRatioAxisText = "Power Coefficient";
  }
  ~PowerCoefficientsForEditor() {
    if (active_) ConvertWorkToPressureRatio(m_, m_.PointsPerSpeedLine, m_.MeasuredPressureRatio);
    texts_.FlowAxisText = "Corrected Mass Flow";
    texts_.PressureRatioAxisText = "Pressure Ratio";
  }
  PowerCoefficientsForEditor(const PowerCoefficientsForEditor&) = delete;
  PowerCoefficientsForEditor& operator=(const PowerCoefficientsForEditor&) = delete;

 private:
  MapModel& m_;
  TAxisTexts& texts_;
  bool active_;
};

// The data editor in cycle mode; measured mode again afterwards.
int EditCyclePoints(CambrelWinLogic& w) {
  struct CycleMode {
    MapModel& m;
    explicit CycleMode(MapModel& model) : m(model) { m.CycleDataMode = true; }
    ~CycleMode() { m.CycleDataMode = false; }
  } mode(w.model);
  return w.windows.ShowModal(FormId::ManualInput, Placement::HideMainWindow);
}

// The data editor on the measured lines, then the offer to save them. False
// when the lines left by the editor cannot be put in order: reported, and
// nothing is saved.
bool EditMeasuredLines(CambrelWinLogic& w) {
  MapModel& m = w.model;
  int tag = 0;
  {
    PowerCoefficientsForEditor powerCoefficients(m, *w.axisTexts);
    m.CycleDataMode = false;
    tag = w.windows.ShowModal(FormId::ManualInput, Placement::HideMainWindow);
  }
  if (m.NumSpeedLines < 3) {
    DisableDataCommands(w);
    return true;
  }
  if (const PrepareStatus status = PrepareMeasuredData(m); status != PrepareStatus::Done) {
    PreparationRefused(w, status);
    w.commands.Enable(Cmd::EditMeasuredData);
    w.commands.Enable(Cmd::EditBtn);
    return false;
  }
  w.status.SetText(0, GetMapKindText(m));
  // The file then holds what File > Save > Measured Data writes.
  if (tag == 1 && w.prompts.Confirm("Save the file with measured data?")) w.SaveMeasuredData("");
  return true;
}

}  // namespace

void CambrelWinLogic::Measured1Click() {
  model->MapTypeIndicator = MeasuredMapType(model);
  SaveMeasuredData("");
}

void CambrelWinLogic::SaveMeasuredData(const std::string& presetName) {
  MapModel& m = model;
  m.SmoothDataMode = false;
  std::string fileName;
  if (!ChooseFileToSave(*this, MeasuredDataFilter, "MEA", presetName.empty() ? saveDialogFileName : presetName,
                        fileName))
    return;
  // Every measured-data file says what it holds, also after a smooth-line
  // save left its own code behind.
  const std::uint8_t typeBefore = m.MapTypeIndicator;
  m.MapTypeIndicator = MeasuredMapType(m);
  std::vector<std::string> lines;
  // A propeller map's power coefficients, and a relativized map's values
  // relative to its design point, are formed in a copy.
  if (!SaveWritten(*this, fileName, lines, WriteMeasuredDataFile(m, lines), "point")) {
    m.MapTypeIndicator = typeBefore;
    return;
  }
  status.SetText(1, m.MapTitle);
  status.SetText(2, CaptionFileName(fileName, ""));
  LayoutStatusBar(status);
  m.LastFileName = fileName;
  m.MeasuredFileName = fileName;
}

void CambrelWinLogic::SmoothData1Click() { SaveSmoothData(*this); }

void SaveSmoothData(CambrelWinLogic& w) {
  MapModel& m = w.model;
  m.SmoothDataMode = true;
  std::string fileName;
  if (!ChooseFileToSave(w, SmoothDataFilter, "SMO", m.MeasuredFileName, fileName)) return;
  if (m.MapTitle.empty()) {
    std::string title;
    if (w.prompts.Input("Map Title", "Title", title)) m.MapTitle = title;
  }
  const std::uint8_t typeBefore = m.MapTypeIndicator;
  std::vector<std::string> lines;
  if (!SaveWritten(w, fileName, lines, WriteSmoothLinesFile(m, lines), "beta line")) {
    m.MapTypeIndicator = typeBefore;
    return;
  }
  NoteSmoothLinesSaved(m, fileName);
  w.status.SetText(1, m.MapTitle);
  w.status.SetText(2, CaptionFileName(fileName, ""));
  LayoutStatusBar(w.status);
}

void SaveCycleData(CambrelWinLogic& w) {
  MapModel& m = w.model;
  m.SmoothDataMode = false;
  std::string fileName;
  if (!ChooseFileToSave(w, CycleDataFilter, "CYC", w.saveDialogFileName, fileName)) return;
  if (m.CycleTitle.empty()) {
    std::string title;
    if (w.prompts.Input("Cycle Data", "Title", title)) m.CycleTitle = title;
  }
  std::vector<std::string> lines;
  if (!SaveWritten(w, fileName, lines, WriteCycleData(m, lines), "point")) return;
  m.LastFileName = fileName;
}

void CambrelWinLogic::NewMeasuredDataClick() {
  MapModel& m = model;
  if (m.MeasuredDataPresent && !prompts.Confirm("This will erase all of your measured data. Continue?")) return;
  DropMeasuredMap(m);
  ClearGridData(m);
  ClearStatusBar(status, ToolPanelWidth);
  if (windows.ShowModal(FormId::MapTitleForm, Placement::OverMainWindow) > 0) return;
  const bool prepared = EditMeasuredLines(*this);
  DisableDataCommands(*this);
  if (prepared && m.NumSpeedLines > 2) {
    m.FileLineCount = m.NumSpeedLines;
    if (CheckMeasuredLines(*this))
      for (Cmd c : {Cmd::Grid1, Cmd::DefineGridBtn}) commands.Enable(c);
  }
  // The lines entered stay open to the editor, also when they were refused.
  if (m.NumSpeedLines > 2)
    for (Cmd c : {Cmd::EditMeasuredData, Cmd::EditBtn}) commands.Enable(c);
}

void CambrelWinLogic::EditMeasuredDataClick() { EditMeasuredLines(*this); }

void CambrelWinLogic::NewCycleDataClick() {
  MapModel& m = model;
  if (m.CycleDataPresent && !prompts.Confirm("This will erase all of your cycle data. Continue?")) return;
  ClearCycleData(m);
  const int tag = EditCyclePoints(*this);
  if (!m.CycleDataPresent) return;
  if (tag == 1 && prompts.Confirm("Save the file with cycle data?")) SaveCycleData(*this);
  commands.Enable(Cmd::EditCycleData);
  commands.Enable(Cmd::DeleteCycleData);
}

void CambrelWinLogic::EditCycleDataClick() {
  if (EditCyclePoints(*this) == 1 && prompts.Confirm("Save the file with cycle data?")) SaveCycleData(*this);
}

}  // namespace cambrel
