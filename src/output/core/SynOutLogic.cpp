/*
 * Turns the output window's save commands into a file box, a block of text lines and a write, and
 * keeps the indicator and menu state beside them. A table command sets the kind flags, and where
 * needed RelativizedOutput, then calls Save1Click, which reads them back through SaveRequest and
 * Options. The smooth lines and the measured-data files have save paths of their own. FormActivate
 * has to run before the table commands, because it fills the line selection that Options hands to
 * the writer. A save gives up as soon as its box is declined or its writer reports an error, and
 * LastFileName changes only after a successful write.
 */
#include "output/core/SynOutLogic.h"

#include <algorithm>
#include <utility>

#include "model/FileNames.h"
#include "model/FortranMapWriter.h"
#include "model/SaveLines.h"
#include "model/SmoothLinesSave.h"
#include "model/SurgeLineOnGrid.h"
#include "output/core/CyclanOutput.h"
#include "output/core/SmoothLineOutput.h"
#include "output/core/TableOutput.h"

namespace cambrel {

namespace {

const char* const SaveTitle = "Save As";

// The lower bound matters as much as the upper one: a negative count cast to size_t for the
// scaling rows would ask for a huge table. With 0 the loops from 1 simply do not run.
int GridLines(const MapModel& m) { return std::clamp<int>(m.NumSpeedLines, 0, MaxLines); }

// A file name the model has not set yet is empty or a single blank.
bool HasName(const std::string& name) { return !name.empty() && name != " "; }

FileBoxRequest SaveBox(const char* extension, const char* filter, const std::string& name) {
  FileBoxRequest request;
  request.Title = SaveTitle;
  request.DefaultExtension = extension;
  request.Filter = filter;
  request.FileName = name;
  return request;
}

}  // namespace

// Only the indicator is prepared here; the line selection stays empty until FormActivate.
SynOutLogic::SynOutLogic(MapModel& m, Prompter& prompts, WindowRunner& windows)
    : m_(m), prompts_(prompts), windows_(windows) {
  ShowAbsolute();
}

std::string SynOutLogic::PicturePath(const char* file) const { return m_->ProgramDir + "/" + file; }

// Puts the window back to cycle-map output, absolute values and all speed lines selected, whatever
// the last showing left behind. Menus.Decimal is not touched, so the decimal choice outlasts a
// showing.
void SynOutLogic::FormActivate() {
  // No command of the window reaches these two writers.
  Menus.TecplotVisible = false;
  Menus.PWTablesVisible = false;
  Tag = 0;
  Close = {};
  Menus.MeanMapEnabled = m_->SecondaryDataPresent && m_->BypassRatioGiven;
  m_->RelativizedOutput = false;
  ShowAbsolute();
  // Relative output divides by the reference point, so a RefSpeed of 0 or less keeps all three
  // relativized items disabled.
  const bool reference = m_->RefSpeed > 0;
  Menus.RelativizedSmoEnabled = Menus.Relativized2Enabled = Menus.PWRelativizedEnabled = reference;
  for_Cyclan = true;
  for_TecPlot = false;
  for_PW = false;
  outputLine_ = {};
  for (int i = 1; i <= GridLines(m_); ++i) outputLine_[i] = true;
  // The scaling controls wait for their command; the stream choices keep
  // their state.
  Scaling.Shown = false;
  SurgeLineFromGrid(m_, 1, static_cast<std::uint8_t>(GridLines(m_)));
  // One row of empty texts per speed line, dropping what was typed before; FillScalingTable puts
  // in the speeds and ones when scaling starts.
  Scaling.Rows.assign(static_cast<std::size_t>(GridLines(m_)), {});
}

// LabelVisible is raised here and ShowAbsolute leaves it alone, so after the first switch the
// label stays and only its caption changes.
void SynOutLogic::ShowRelativized() {
  Indicator.Caption = "Data are Stored Relativized";
  Indicator.LabelVisible = true;
  Indicator.Glyph = LockShutGlyph;
  Indicator.Hint = "Switch to Non-Relativized Table Output";
}

void SynOutLogic::ShowAbsolute() {
  Indicator.Caption = "Data are Stored Non-Relativized";
  Indicator.Glyph = LockOpenGlyph;
  Indicator.Hint = "Switch to Relativized Table Output";
}

void SynOutLogic::NonRelativizedSmoClick() {
  for_Cyclan = false;
  m_->RelativizedOutput = false;
  ShowAbsolute();
  SaveSmoothLines1Click();
}

// RelativizedOutput must be set before the call, because SaveSmoothLines1Click takes both the map
// type and the writer's options from it.
void SynOutLogic::RelativizedSmoClick() {
  for_Cyclan = false;
  m_->RelativizedOutput = true;
  ShowRelativized();
  SaveSmoothLines1Click();
}

// With for_Cyclan cleared, and for_PW and for_TecPlot down between commands, Options falls through
// to the synthesis kind.
void SynOutLogic::SaveTablesAs(bool relativized) {
  for_Cyclan = false;
  m_->RelativizedOutput = relativized;
  if (relativized)
    ShowRelativized();
  else
    ShowAbsolute();
  Save1Click(m_->MapTitle);
}

void SynOutLogic::NonRelativized2Click() { SaveTablesAs(false); }
void SynOutLogic::Relativized2Click() { SaveTablesAs(true); }

// Unlike SaveTablesAs this keeps RelativizedOutput as it stands, so the Relativize button decides
// what is written.
void SynOutLogic::SaveSynBtnClick() {
  for_Cyclan = false;
  Save1Click(m_->MapTitle);
}

// for_PW is raised only for the duration of the call. It outranks for_Cyclan in both SaveRequest
// and Options, so for_Cyclan can keep its value: with both set the extension becomes MAP first and
// then TPW.
void SynOutLogic::PWNonRelativizedClick() {
  m_->RelativizedOutput = false;
  for_PW = true;
  Save1Click(m_->MapTitle);
  for_PW = false;
}

void SynOutLogic::PWRelativizedClick() {
  m_->RelativizedOutput = true;
  for_PW = true;
  Save1Click(m_->MapTitle);
  for_PW = false;
}

void SynOutLogic::Tecplot1Click() {
  for_TecPlot = true;
  Save1Click(m_->MapTitle);
  for_TecPlot = false;
}

// The box edits a copy, so declining it leaves the map title unchanged.
void SynOutLogic::EditTitleBtnClick() {
  std::string title = m_->MapTitle;
  if (prompts_.Input("Map Title", "New Title:", title)) m_->MapTitle = title;
}

// Tag 0 means the window was left with a usable reference point and enables the items;
// Automatic1Click stops on a tag above 0.
int SynOutLogic::ShowReferenceWindow() {
  const int tag = windows_.ShowModal(FormId::ReferenceInput, Placement::OverMainWindow);
  Menus.RelativizedSmoEnabled = Menus.Relativized2Enabled = tag == 0;
  return tag;
}

void SynOutLogic::Reference1Click() { ShowReferenceWindow(); }

void SynOutLogic::Exit1Click() {
  Scaling.StreamChoicesShown = false;
  Close.Request();
}

// The flag is flipped first and taken back if no reference point turns up. With RefSpeed 0 the
// reference window opens; if it returns 1, RelativizedSmoEnabled goes false and the output is
// absolute again.
void SynOutLogic::RelativizedBtnClick() {
  m_->RelativizedOutput = !m_->RelativizedOutput;
  if (m_->RelativizedOutput) {
    // Written as a negation so that a NaN speed also counts as no reference point.
    if (!(m_->RefSpeed > 0)) Reference1Click();
    if (Menus.RelativizedSmoEnabled) {
      ShowRelativized();
    } else {
      m_->RelativizedOutput = false;
      ShowAbsolute();
    }
    return;
  }
  Indicator.Glyph = LockOpenGlyph;
  Indicator.Hint = "Data are Stored Non-Relativized";
  Indicator.Caption = "Data are Stored Non-Relativized";
}

// The smooth-line file's name goes before the measured-data file's, and with neither the result is
// empty. A smooth file fan.SMO and the extension TPW give fan.TPW.
std::string SynOutLogic::ProposedTableName(const std::string& extension) const {
  const std::string& base = HasName(m_->SmoothFileName) ? m_->SmoothFileName : m_->MeasuredFileName;
  return HasName(base) ? ChangeFileExt(base, "." + extension) : std::string();
}

// The blocks run from weakest to strongest, each replacing the extension and filter set before it.
// The name is filled in last because ProposedTableName needs the final extension.
FileBoxRequest SynOutLogic::SaveRequest(const std::string& proposedName) const {
  FileBoxRequest request = SaveBox("SYN", "Synthesis Maps|*.SYN|All Files (*.*)|*.*", "");
  if (for_Cyclan) {
    request.DefaultExtension = "MAP";
    request.Filter = "Cyclan Maps|*.MAP|All Files (*.*)|*.*";
  }
  if (for_TecPlot) {
    request.DefaultExtension = "TCP";
    request.Filter = "Tecplot Input Files|*.TCP|All Files (*.*)|*.*";
  }
  if (for_PW) {
    request.DefaultExtension = "TPW";
    request.Filter = "Pratt Tables|*.TPW|All Files (*.*)|*.*";
  }
  request.FileName = proposedName.empty() ? ProposedTableName(request.DefaultExtension) : proposedName;
  return request;
}

// Here for_TecPlot wins over for_PW, while in SaveRequest for_PW wins, so the two must not be set
// together or the box and the contents would disagree. The commands raise one at a time.
TableOutputOptions SynOutLogic::Options(const std::string& title) const {
  TableOutputOptions o;
  o.Kind = for_TecPlot ? TableOutputKind::Tecplot
           : for_PW    ? TableOutputKind::FortranTables
           : for_Cyclan ? TableOutputKind::CycleMap
                        : TableOutputKind::Synthesis;
  o.SecondTable = SecondTable;
  o.Relativized = m_->RelativizedOutput;
  o.Title = title;
  o.Reynolds = static_cast<const TReynoldsCorrection&>(m_);
  o.OutputLine = outputLine_;
  o.TableNumbers = static_cast<const TTableNumbers&>(m_);
  o.SystemSeparator = m_->DecimalSeparator;
  o.Choice = Menus.Decimal;
  return o;
}

bool SynOutLogic::Save1Click(const std::string& title, const std::string& proposedName) {
  // FORTRAN tables need straight limit lines that meet: no file box, and no
  // file, when they cannot be written.
  if (for_PW && !CheckFortranLimitLines(m_, prompts_)) return false;
  std::string fileName;
  if (!prompts_.SaveFileName(SaveRequest(proposedName), fileName)) return false;
  // Tecplot numbers carry points; the menu says so from now on.
  if (for_TecPlot) Menus.Decimal = DecimalChoice::Point;
  // Options must be called after the Tecplot line above, since it passes Menus.Decimal on. The
  // tables are built only once a name is chosen, and an error here leaves no file written.
  const TableOutputResult result = BuildTableOutput(m_, Options(title));
  if (!result.Ok) {
    prompts_.Message(result.Error, MessageKind::Error);
    return false;
  }
  if (!SaveLines(prompts_, fileName, result.File.Lines)) return false;
  m_->LastFileName = fileName;
  return true;
}

// A propeller map takes the ordinary table save with for_Cyclan raised for that call only. Other
// maps are saved file by file from a plan, and for_Cyclan stays set.
void SynOutLogic::SaveAsCyclanClick() {
  if (m_->PropellerMap) {
    // The resampled map file, with its own reminder.
    const bool cyclan = for_Cyclan;
    for_Cyclan = true;
    const bool saved = Save1Click(m_->MapTitle);
    for_Cyclan = cyclan;
    if (saved) prompts_.Message("Do not forget to add the Static Performance table!", MessageKind::Information);
    return;
  }
  CyclanPlan plan;
  // Nothing has been changed yet, so a refused plan leaves flags, indicator and line selection as
  // they were.
  if (!PlanCyclanOutput(m_, prompts_, plan)) return;
  for_Cyclan = true;
  m_->RelativizedOutput = false;
  ShowAbsolute();
  SecondTable = false;
  // The plan's selection replaces the full one and stays in force until FormActivate selects all
  // lines again.
  outputLine_ = plan.OutputLine;
  // The dialog's values are read from the model.
  windows_.ShowModal(FormId::Reynolds, Placement::OverMainWindow);
  // A fan's two files are proposed under their own names in the smooth-line
  // file's folder, so that confirming both boxes never writes one over the
  // other.
  const bool pair = plan.Files.size() > 1;
  const std::string folder = ExtractFilePath(HasName(m_->SmoothFileName) ? m_->SmoothFileName : m_->MeasuredFileName);
  for (const CyclanFile& file : plan.Files) {
    SecondTable = file.SecondTable;
    // The result is not looked at, so declining the first box still brings up the second. A single
    // file passes an empty name, which makes SaveRequest propose one.
    Save1Click(file.Title, pair ? folder + file.MeasuredFileName : std::string());
  }
}

bool SynOutLogic::SaveSmoothLines1Click() {
  m_->SmoothDataMode = true;
  const std::string proposed = HasName(m_->MeasuredFileName) ? ChangeFileExt(m_->MeasuredFileName, ".SMO") : "";
  std::string fileName;
  if (!prompts_.SaveFileName(SaveBox("SMO", "Smooth Data|*.SMO|All Files|*.*", proposed), fileName)) return false;
  // Forces the extension whatever was typed: fan.txt is written as fan.SMO.
  fileName = ChangeFileExt(fileName, ".SMO");
  m_->MapTypeIndicator = m_->RelativizedOutput ? SmoothLinesMapType(m_) : SmoothLinesFileType(m_);

  SmoothLinesOptions o;
  o.Relativized = m_->RelativizedOutput;
  o.Choice = Menus.Decimal;
  o.SystemSeparator = m_->DecimalSeparator;
  std::string error;
  const std::vector<std::string> lines = SmoothLinesText(m_, o, error);
  bool saved = false;
  if (!error.empty())
    prompts_.Message(error, MessageKind::Error);
  else
    saved = SaveLines(prompts_, fileName, lines);
  // A file of relative values is an export; the map's own file holds the
  // values as they stand.
  if (saved && m_->RelativizedOutput)
    m_->LastFileName = fileName;
  else if (saved)
    NoteSmoothLinesSaved(m_, fileName);
  // Errors and failed writes come through here too, so a relativized export does not carry over
  // into the next save.
  m_->RelativizedOutput = false;
  ShowAbsolute();
  return saved;
}

bool SynOutLogic::SaveSmoothDataBeforeScaling() {
  m_->SmoothDataMode = true;
  std::string fileName;
  if (!prompts_.SaveFileName(SaveBox("SMO", "Smooth Data|*.SMO|All Files (*.*)|*.*", beforeScalingName_), fileName))
    return false;
  fileName = ChangeFileExt(fileName, ".SMO");
  // Remembered before the text is built and written, so a retry after a failure proposes the same
  // name.
  beforeScalingName_ = fileName;
  // The map's own smooth lines, as they open again with its measured data.
  m_->MapTypeIndicator = SmoothLinesFileType(m_);
  SmoothLinesOptions o;
  o.DecimalPass = false;
  std::string error;
  const std::vector<std::string> lines = SmoothLinesText(m_, o, error);
  if (!error.empty()) {
    prompts_.Message(error, MessageKind::Error);
    return false;
  }
  if (!SaveLines(prompts_, fileName, lines)) return false;
  m_->LastFileName = fileName;
  return true;
}

void SynOutLogic::Saveasmeasureddata1Click() {
  // The mean map is written as a one-stream map under its own title; the map
  // in memory stays the fan's, however the command ends.
  struct Restore {
    MapModel& m;
    std::string title;
    bool secondary;
    // Only these two fields are put back. SmoothDataMode stays false, and the file names stay as
    // SaveAsMeasuredData sets them.
    ~Restore() {
      m.SecondaryDataPresent = secondary;
      m.MapTitle = title;
    }
  } restore{m_, m_->MapTitle, m_->SecondaryDataPresent};

  std::string title;
  if (!prompts_.Input("Enter a title for the mean map:", "", title)) title = m_->MapTitle;
  // Must be off before SaveAsMeasuredData runs the writer, which works on the same model.
  m_->SecondaryDataPresent = false;
  m_->SmoothDataMode = false;
  FileBoxRequest request = SaveBox("MEA", "Measured Data|*.MEA|All Files|*.*", "");
  request.InitialDir = ExtractFilePath(m_->MeasuredFileName);
  // The lambda holds references to locals, which is fine because it runs before this call returns.
  SaveAsMeasuredData(request, [&](std::string& error) {
    return MeanMapText(m_, title, Menus.Decimal, m_->DecimalSeparator, error);
  });
}

bool SynOutLogic::SaveAsMeasuredData(const FileBoxRequest& request, const MeasuredDataWriter& write) {
  std::string fileName;
  if (!prompts_.SaveFileName(request, fileName)) return false;
  // Without a measured-data name there is no input file to protect, so the comparison is skipped.
  if (HasName(m_->MeasuredFileName) && SameFile(fileName, m_->MeasuredFileName)) {
    prompts_.Message("Error:\rWith this filename you would overwrite your input data", MessageKind::Error);
    return false;
  }
  std::string error;
  const std::vector<std::string> lines = write(error);
  if (!error.empty()) {
    prompts_.Message(error, MessageKind::Error);
    return false;
  }
  if (!SaveLines(prompts_, fileName, lines)) return false;
  m_->LastFileName = fileName;
  // From now on this file counts as the input: a second export to the same name is refused, and
  // later file boxes derive their proposals from it.
  m_->MeasuredFileName = fileName;
  return true;
}

}  // namespace cambrel
