#pragma once
// What the main window's commands do: start-up and exit, the dispatch of every
// menu item and tool button to its window or routine, the enabling of the
// commands step by step along the work road, and the gates that force an
// earlier step first. Plain C++: the window (TCambrelWin) forwards its events
// here and copies the command switches, the status bar and the history back
// onto its widgets; tests drive it through ScriptedPrompts and
// ScriptedWindowRunner.

#include <functional>
#include <string>
#include <vector>

#include "app/Commands.h"
#include "app/RecentFiles.h"
#include "app/StatusPanels.h"
#include "ui/core/WindowRunner.h"
#include "model/MapAccess.h"
#include "model/TextFile.h"
#include "model/AxisTexts.h"

namespace cambrel {

struct MapModel;
class Prompter;
struct SpeedReviewTable;

class CambrelWinLogic {
 public:
  static constexpr int ToolPanelWidth = 217;
  static constexpr const char* RoughPicture = "CambrelRoughText.jpg";
  static constexpr const char* SmoothPicture = "CambrelSmoothText.jpg";
  static constexpr const char* HistoryFile = "HISTORY.HST";
  static constexpr double Version = 8.3;
  // A command line that halts the start ends the process with this code.
  static constexpr int HaltExitCode = 1;

  CambrelWinLogic(MapModel& model, Prompter& prompts, WindowRunner& windows);

  // What the logic asks of the window. LoadPicture throws when the picture
  // cannot be read (the application's handler shows the message).
  std::function<void(const std::string& path)> LoadPicture;
  std::function<void(int topic)> ShowHelp;  // 0: the contents
  std::function<void()> CloseMainWindow;
  // Shows the speed values of a smooth-line read beside the question about
  // them; nullptr hides the table again.
  std::function<void(const SpeedReviewTable* table)> ShowReviewTable;

  // Form events. params: the command-line parameters (Windows-1252).
  void FormCreate(const std::vector<std::string>& params, const std::string& programDir);
  void FormActivate();
  void FormResize(int statusBarWidth);
  // Asks "Exit Cambrel ?"; true when the program may end (the history is then
  // written).
  bool FormCloseQuery();

  // Runs the command of a menu item or tool button.
  void Dispatch(Cmd command);

  // Commands of the work road.
  // The window's tag: 0 with a reference fixed, 1 when it was cancelled.
  int Reference1Click();
  void DefineGridBtnClick();
  void DrawSpdBtnClick();
  void DrawEffBtnClick();
  void SecondaryBtnClick();
  void Interpolate1Click();
  void SurgeLnBtnClick();
  void PlotBtnClick();
  void OutPutBtnClick();
  void EditFileClick();
  void DeleteCycleDataClick();
  void MapTitle1Click();
  void Bitmap1Click();
  void Options1Click();
  void Help2Click();
  void About1Click();
  void Exit1Click();

  // The data-file commands (reading, saving, data entry, units, the recent
  // files and the automatic load at start).
  void isentropicEfficiency1Click();
  void polytropicEfficiency1Click();
  void MeasuredSmoothData1Click();
  void CyclanAsmeasureddataClick();
  void SynAsMeasuredDataClick();
  void ReadSmoothLinesClick();
  void MeasuredPropDataClick();
  void CycleData1Click();
  void Measured1Click();
  void SmoothData1Click();
  void NewMeasuredDataClick();
  void NewCycleDataClick();
  void EditMeasuredDataClick();
  void EditCycleDataClick();
  void SI1Click();
  void US1Click();
  void ConvertToUSBtnClick();
  void ConvertToSIBtnClick();
  void OpenHistoryFile(std::size_t historyIndex);
  void AutomaticLoad();
  void SaveMeasuredData(const std::string& presetName);

  // History: the name moves to the top; the menu is rebuilt.
  void AddToHistory(const std::string& fileName);

  // The smooth-state picture, unless it is already shown.
  void ShowSmoothPicture();

  // The program ends: ProgramClosing is set, and the window ends the message
  // loop (or the start does not enter it) with HaltExitCode.
  void TerminateApplication();
  bool TerminateRequested() const { return terminateRequested_; }
  // The file named on the command line, made absolute against the directory
  // the program was started in (the start-up changes the current directory).
  const std::string& StartFileName() const { return startFileName_; }

  MapAccess model;
  Prompter& prompts;
  WindowRunner& windows;
  CommandSwitches commands;
  StatusPanels status;
  RecentFiles history;
  bool smoothLoaded = false;
  // The axis titles of the pictures: the program's shared ones once it hands
  // them over, the logic's own until then.
  TAxisTexts* axisTexts = &ownAxisTexts_;
  // The file boxes start from the name they last held.
  std::string openDialogFileName;
  std::string saveDialogFileName;
  // Asked before a save replaces a file; tests stand in for the file system.
  const WritePermission* writePermission = &SystemWritePermission();

 private:
  void ReferencePointGate();
  void SurgeLineGate();
  // Status panel 2: the files of the map in memory: its smooth-line file with
  // the modified marker, or, while it has none, its measured-data file.
  void ShowLoadedFiles();
  std::string PicturePath(const char* file) const;

  TAxisTexts ownAxisTexts_;
  bool terminateRequested_ = false;
  bool firstActivation_ = true;
  std::string startFileName_;
};

void EnableDataCommands(CambrelWinLogic& w);
void DisableDataCommands(CambrelWinLogic& w);

// A file name with a suffix for a caption or the status bar, shortened to 100
// characters by dropping leading directories.
std::string CaptionFileName(const std::string& path, const std::string& suffix);

}  // namespace cambrel
