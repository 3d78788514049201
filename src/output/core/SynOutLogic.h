#pragma once
// What the output window's commands do, without the window: the relativized
// indicator, which menu items are shown, enabled and checked, the file box of
// each kind of file, the save of the table files, the cycle program's map
// files, the smooth lines and the mean map. The form shows this state after
// every command; tests drive the commands through scripted prompts.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "model/MapAccess.h"
#include "model/MapModel.h"
#include "model/Prompts.h"
#include "output/core/ManualScaling.h"
#include "output/core/TableOutputOptions.h"
#include "drawing/core/CloseRequest.h"
#include "ui/core/WindowRunner.h"

namespace cambrel {

// The label, the lock glyph and the hint of the Relativize button.
struct RelativizedIndicator {
  std::string Caption = "Data are Stored Non-Relativized";
  bool LabelVisible = false;
  std::string Glyph;  // a picture file in the program directory
  std::string Hint = "Data are Stored Non-Relativized";
};

// The menu items whose state changes at run time.
struct SynOutMenus {
  bool TecplotVisible = true;
  bool PWTablesVisible = true;
  bool MeanMapEnabled = true;
  bool RelativizedSmoEnabled = true;  // Save Smooth Lines > Relativized
  bool Relativized2Enabled = true;    // Save as Synthesis Map > Relativized
  bool PWRelativizedEnabled = true;   // Output PW Tables > Relativized
  DecimalChoice Decimal = DecimalChoice::Default;
};

// The manual scaling controls over the picture: the factor table, the four
// factor edits, what the last column scales and the two stream choices. The
// form shows this state and hands back what the user typed before every
// command.
struct ScalingControls {
  // The table, the edits with their labels and copy buttons, the choice of
  // quantity and "S&cale it".
  bool Shown = false;
  // The two stream choices, shown apart from the rest.
  bool StreamChoicesShown = false;
  std::array<std::string, 4> Header{};
  // Per speed line: its speed, then the flow, efficiency and pressure-rise or
  // work factor texts.
  std::vector<std::array<std::string, 4>> Rows;
  // Speed, flow, efficiency and pressure-rise or work factor.
  std::array<std::string, 4> Edits{"1", "1", "1", "1"};
  std::string Label4 = "Factor on press ratio - 1";
  ScaledQuantity Quantity = ScaledQuantity::PressureRatio;
  ScaledStreams EfficiencyStreams = ScaledStreams::Both;
  ScaledStreams PressureStreams = ScaledStreams::Both;
};

inline constexpr const char* OutputPicture = "RoVavavor183.jpg";
inline constexpr const char* LockOpenGlyph = "LOCKOPEN.BMP";
inline constexpr const char* LockShutGlyph = "LOCKSHUT.BMP";

class SynOutLogic {
 public:
  // The reference-point window and the Reynolds correction dialog open
  // through the runner, over the output window.
  SynOutLogic(MapModel& m, Prompter& prompts, WindowRunner& windows);

  // How the window was left: 0, or 1 after an automatic scaling.
  int Tag = 0;
  // The kind of file the next Save writes: the cycle program's map file,
  // Tecplot, FORTRAN tables, else synthesis tables.
  bool for_Cyclan = true;
  bool for_TecPlot = false;
  bool for_PW = false;
  // The file being written is the secondary file of a fan's pair.
  bool SecondTable = false;
  SynOutMenus Menus;
  RelativizedIndicator Indicator;
  ScalingControls Scaling;
  // The last answer to the automatic scaling's question for the kind of
  // compressor.
  bool axial = false;

  // The picture beside the program that the window shows.
  std::string PicturePath(const char* file) const;

  // Every showing of the window.
  void FormActivate();

  void Default1Click() { Menus.Decimal = DecimalChoice::Default; }
  void Point1Click() { Menus.Decimal = DecimalChoice::Point; }
  void Comma1Click() { Menus.Decimal = DecimalChoice::Comma; }

  void NonRelativizedSmoClick();
  void RelativizedSmoClick();
  void SaveSmoothBtnClick() { SaveSmoothLines1Click(); }
  void Saveasmeasureddata1Click();
  void NonRelativized2Click();
  void Relativized2Click();
  void SaveSynBtnClick();
  void SaveAsCyclanClick();
  void PWNonRelativizedClick();
  void PWRelativizedClick();
  void Tecplot1Click();
  void EditTitleBtnClick();
  void Reference1Click();
  void RelativizedBtnClick();
  // Closing by the window's own command hides the stream choices too.
  void Exit1Click();
  // Exit closes the window.
  CloseRequest Close;

  // Manual scaling: the save questions and the table of ones; the choice of
  // quantity; the three copy buttons; "S&cale it".
  void Scale1Click();
  void RadioGroup1Click();
  void FlowBtnClick() { CopyFactorToColumn(1); }
  void EffBtnClick() { CopyFactorToColumn(2); }
  void PqPBtnClick() { CopyFactorToColumn(3); }
  void Manually1Click();
  void ShowScalingControls();
  void HideScalingControls();
  // Automatic scaling to a new design pressure ratio, written as measured
  // data; Tag becomes 1 once the map in memory has been transformed.
  void Automatic1Click();

  // The file box of the next Save: extension and filter of its kind, the
  // smooth-line file's name (the measured-data file's while there is none)
  // with that extension, or proposedName when given.
  FileBoxRequest SaveRequest(const std::string& proposedName = {}) const;
  // Writes the file of the current kind under the title: FORTRAN tables check
  // their limit lines first, then the file box, the tables, the save. True
  // when the file was written.
  bool Save1Click(const std::string& title, const std::string& proposedName = {});

  // The smooth lines with the current RelativizedOutput: the map's own, or
  // relative to the reference point; output is absolute again afterwards.
  // True when written.
  bool SaveSmoothLines1Click();
  // The map's own smooth lines before a scaling changes them, without a
  // decimal pass. True when written.
  bool SaveSmoothDataBeforeScaling();

 private:
  int ShowReferenceWindow();
  void OfferSaveBeforeScaling();
  void FillScalingTable();
  void CopyFactorToColumn(int column);
  double AskTargetPressureRatio();
  void SaveScaledMap(const MapModel& scaled, const NumberofPoints& surgeNode);
  // The lines of a measured-data file, or the writer's refusal in error.
  using MeasuredDataWriter = std::function<std::vector<std::string>(std::string& error)>;
  // A measured-data file through the file box: the input file's own name is
  // refused, a writer's refusal shown; the file written becomes the last and
  // the measured-data file. True when written.
  bool SaveAsMeasuredData(const FileBoxRequest& request, const MeasuredDataWriter& write);
  void ShowRelativized();
  void ShowAbsolute();
  void SaveTablesAs(bool relativized);
  std::string ProposedTableName(const std::string& extension) const;
  TableOutputOptions Options(const std::string& title) const;

  MapAccess m_;
  Prompter& prompts_;
  WindowRunner& windows_;
  True_or_false outputLine_{};
  std::string beforeScalingName_;
};

}  // namespace cambrel
