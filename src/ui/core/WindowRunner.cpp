/*
 * Turns form ids into names and plays scripted answers in place of real windows. An opening is
 * logged first, then takes the oldest script queued for its form, runs its effect and returns its
 * tag.
 */
#include "ui/core/WindowRunner.h"

#include <array>
#include <string>

namespace cambrel {

// The names stand in the order of FormId, since the enum value is the index: ManualInput is 0,
// InnerEffMap 20. A new form needs its name at the same position and a larger array size.
std::string_view FormName(FormId id) {
  static constexpr std::array<std::string_view, 21> names = {
      "ManualInput",   "EditFileForm",    "ModifyScale",     "ReferenceInput", "BetaDefinition",
      "MassFlowDef",   "EfficiencyDefinition", "PlotForm",   "SynOut",         "SurgeLineForm",
      "SecMapDefinition", "Reynolds",     "TabNumSynOut",    "BitMapForm",     "MapTitleForm",
      "InterpolateForm", "EditTextOnAxes", "SpecialPlotForm", "OptionsForm",   "DsPtInput",
      "InnerEffMap",
  };
  return names[static_cast<std::size_t>(id)];
}

void ScriptedWindowRunner::Script(FormId form, int tag, std::function<void()> effect) {
  scripts_[form].push_back({tag, std::move(effect)});
}

int ScriptedWindowRunner::ShowModal(FormId form, Placement placement) {
  log_.push_back({form, placement});
  auto it = scripts_.find(form);
  if (it == scripts_.end() || it->second.empty()) {
    // The count spans all forms and restarts at a scripted opening; the 100th unscripted one still
    // returns 0, the 101st throws.
    if (++unscriptedInARow_ > UnscriptedLimit)
      throw UnscriptedWindows("ScriptedWindowRunner: " + std::string(FormName(form)) + " opened " +
                              std::to_string(unscriptedInARow_) + " times in a row without a script");
    return 0;
  }
  unscriptedInARow_ = 0;
  Result r = std::move(it->second.front());
  // Taken off the queue before the effect runs, so an effect that opens the same form again gets
  // the next script.
  it->second.pop_front();
  if (r.effect) {
    ++showing_[form];
    // Lowers the count even when the effect throws. It is a count because the same form can be
    // open within itself.
    struct Returned {
      int& count;
      ~Returned() { --count; }
    } returned{showing_[form]};
    r.effect();
  }
  return r.tag;
}

bool ScriptedWindowRunner::IsShowing(FormId form) const {
  auto it = showing_.find(form);
  return it != showing_.end() && it->second > 0;
}

std::vector<FormId> ScriptedWindowRunner::Order() const {
  std::vector<FormId> out;
  for (const auto& s : log_) out.push_back(s.form);
  return out;
}

}  // namespace cambrel
