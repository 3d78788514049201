/*
 * Checks a map description and writes it into the model, asking further questions on the way. The
 * title is tested first, so a refusal leaves the model untouched.
 */
#include "app/MapTitleFormLogic.h"

#include "ui/core/WindowRunner.h"
#include "model/Prompts.h"

namespace cambrel {

bool AcceptMapDescription(const MapDescription& d, MapModel& m, Prompter& prompts, WindowRunner& windows) {
  if (d.Title.empty()) {
    prompts.Message("Enter a map title");
    return false;
  }
  m.SecondaryDataPresent = false;
  m.BypassRatioGiven = false;
  m.MapTypeIndicator = 1;
  if (d.Type == MapDescription::Fan) {
    m.SecondaryDataPresent = true;
    m.MapTypeIndicator = 11;
    m.BypassRatioGiven = prompts.Confirm("Do you have bypass ratio for each mesured point?");
  }
  m.PropellerMap = false;
  if (d.Type == MapDescription::Propeller) {
    m.MapTypeIndicator = 21;
    m.PropellerMap = true;
  }
  // Before the design point is asked for: its efficiency is of this kind.
  m.PolytropicInput = d.Efficiency == MapDescription::Polytropic && !m.PropellerMap;
  m.RelativizedMap = false;
  // A propeller map drops a relativization still selected in the greyed-out group.
  if (d.Relative != MapDescription::Absolute && !m.PropellerMap) {
    m.RelativizedMap = true;
    m.PressureRatioQuotientInput = d.Relative == MapDescription::PressureRatioQuotient;
    // Runs before the title is stored; its outcome is not looked at, so the description is
    // accepted either way.
    windows.ShowModal(FormId::DsPtInput, Placement::OverMainWindow);
  }
  std::string title = d.Title;
  while (!title.empty() && title.back() == ' ') title.pop_back();
  m.MapTitle = title;
  return true;
}

}  // namespace cambrel
