#pragma once
// The commands of the main window: every menu item and tool button, named as
// the form's components are, and the switches (enabled, checked) that the work
// steps turn on and off. Plain C++, so that the enabling rules are tested
// without a window; the window copies the switches onto its actions and buttons,
// whose object names are these names.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace cambrel {

enum class Cmd {
  // File menu
  NewMeasuredData,
  NewCycleData,
  isentropicEfficiency1,
  polytropicEfficiency1,
  MeasuredSmoothData1,
  Bitmap1,
  ReadCyclanMap,
  ReadSynthesisTables,
  ReadSmoothLines,
  MeasuredPropData,
  SmoothPropData,
  CycleData1,
  Measured1,
  SmoothData1,
  Exit1,
  // Edit menu
  MapTitle1,
  EditMeasuredData,
  EditCycleData,
  EditFile,
  DeleteCycleData,
  // Units menu
  SI1,
  US1,
  // Items of the menu bar itself, and the Smooth submenu
  Reference1,
  Grid1,
  Interpolate1,
  Smooth1,
  Speed1,
  Efficiency1,
  Secondary1,
  SurgeLine1,
  Pictures1,
  Output1,
  Options1,
  // Help menu
  Help2,
  About1,
  // Tool panel, top to bottom
  ReadMeaBtn,
  ReadMeaSmoothBtn,
  EditBtn,
  ConvertToUSBtn,
  ConvertToSIBtn,
  DefineGridBtn,
  ReadSmoBtn,
  WriteBtn,
  ReferenceBtn,
  DrawSpdBtn,
  DrawEffBtn,
  SecondaryBtn,
  InterpolateBtn,
  SurgeLnBtn,
  PlotBtn,
  OutPutBtn,
  CloseBtn,
};

inline constexpr std::size_t CmdCount = static_cast<std::size_t>(Cmd::CloseBtn) + 1;

// The component name (also the object name of the action or button).
std::string_view CmdName(Cmd c);
std::optional<Cmd> CmdFromName(std::string_view name);

// The enabled and checked state of every command.
class CommandSwitches {
 public:
  CommandSwitches();

  bool IsEnabled(Cmd c) const { return enabled_[Index(c)]; }
  bool IsChecked(Cmd c) const { return checked_[Index(c)]; }

  // File > Read > Propeller Map > Smooth Data reads smooth data, so it follows
  // File > Read > Smooth Lines wherever that one is switched.
  void Enable(Cmd c, bool on = true);
  void Disable(Cmd c) { Enable(c, false); }
  void SetChecked(Cmd c, bool on) {
    checked_[Index(c)] = on;
    ++revision_;
  }

  // Counts every change, so that the window updates only when needed.
  unsigned Revision() const { return revision_; }

 private:
  static std::size_t Index(Cmd c) { return static_cast<std::size_t>(c); }
  std::array<bool, CmdCount> enabled_{};
  std::array<bool, CmdCount> checked_{};
  unsigned revision_ = 0;
};

}  // namespace cambrel
