#pragma once
// How a command opens one of the program's windows modally and learns how it
// was left. The real runner (QtWindowRunner) hides the main window while a work
// window runs; ScriptedWindowRunner stands in for it in tests and records the
// order of the windows. Plain C++.

#include <deque>
#include <functional>
#include <map>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace cambrel {

// Every window created at start, in the order of creation.
enum class FormId {
  ManualInput,
  EditFileForm,
  ModifyScale,
  ReferenceInput,
  BetaDefinition,
  MassFlowDef,
  EfficiencyDefinition,
  PlotForm,
  SynOut,
  SurgeLineForm,
  SecMapDefinition,
  Reynolds,
  TabNumSynOut,
  BitMapForm,
  MapTitleForm,
  InterpolateForm,
  EditTextOnAxes,
  SpecialPlotForm,
  OptionsForm,
  DsPtInput,
  InnerEffMap,
};

// The form variable's name, which is also the window's object name.
std::string_view FormName(FormId id);

enum class Placement {
  HideMainWindow,  // a work window: the main window is hidden while it runs
  OverMainWindow,  // a small dialog over the visible main window
};

class WindowRunner {
 public:
  virtual ~WindowRunner() = default;
  // Runs the window modally and returns its Tag as the window left it.
  virtual int ShowModal(FormId form, Placement placement) = 0;
  // Whether the window is showing now (a window beneath the current one).
  virtual bool IsShowing(FormId form) const = 0;
};

// Thrown by ScriptedWindowRunner when a command keeps opening windows
// that no script answers: the command would open them forever.
class UnscriptedWindows : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class ScriptedWindowRunner : public WindowRunner {
 public:
  // Unscripted openings in a row after which the next one throws
  // UnscriptedWindows.
  static constexpr int UnscriptedLimit = 100;

  struct Shown {
    FormId form;
    Placement placement;
  };

  // The next opening of `form` runs `effect` (what the window does to the
  // shared model) and leaves `tag`. Unscripted openings leave tag 0.
  void Script(FormId form, int tag, std::function<void()> effect = {});

  int ShowModal(FormId form, Placement placement) override;
  // Opened and not yet returned: the script's effect runs while it shows.
  bool IsShowing(FormId form) const override;

  const std::vector<Shown>& Log() const { return log_; }
  std::vector<FormId> Order() const;
  void ClearLog() { log_.clear(); }

 private:
  struct Result {
    int tag;
    std::function<void()> effect;
  };
  std::map<FormId, std::deque<Result>> scripts_;
  std::vector<Shown> log_;
  std::map<FormId, int> showing_;
  int unscriptedInARow_ = 0;
};

}  // namespace cambrel
