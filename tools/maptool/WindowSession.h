#pragma once
// A smoothing window's logic run by maptool without its window: over a
// context with scripted prompts and a runner that leaves every window it
// opens at once with tag 0, its pictures left due and drawn nowhere; and the
// window opened on a line of the map.

#include <cstdio>
#include <memory>
#include <type_traits>
#include <utility>

#include "tools/maptool/LineArgs.h"
#include "tools/maptool/SmoothMapLoad.h"
#include "ui/core/ScriptedWindowContext.h"

namespace maptool {

template <class Logic>
struct WindowSession : cambrel::ScriptedWindowContext<> {
  // The window over `map`, which goes back to `owner` when the session ends,
  // however it ends: the next step of a session goes on with it.
  explicit WindowSession(std::unique_ptr<cambrel::MapModel>& owner)
      : cambrel::ScriptedWindowContext<>(std::move(owner)), owner_(owner) {}
  ~WindowSession() { owner_ = std::move(map); }
  WindowSession(const WindowSession&) = delete;
  WindowSession& operator=(const WindowSession&) = delete;

  Logic logic = MakeLogic();

 private:
  // A window that opens no other window takes no runner.
  Logic MakeLogic() {
    if constexpr (std::is_constructible_v<Logic, cambrel::MapModel&, cambrel::Prompter&, cambrel::WindowRunner&,
                                          cambrel::TPlotState&, cambrel::TAxisTexts&>)
      return Logic(m, prompts, windows, plot, axisTexts);
    else
      return Logic(m, prompts, plot, axisTexts);
  }

  std::unique_ptr<cambrel::MapModel>& owner_;
};

// Opens the window on line K as the main window opens it; 0 or the exit code.
template <class Logic>
int OpenOnLine(const char* command, const LineArgs& a, WindowSession<Logic>& s) {
  if (a.Line < 1 || a.Line > s.m.NumSpeedLines || a.Line != static_cast<int>(a.Line)) {
    std::fprintf(stderr, "maptool %s: no speed line %g\n", command, a.Line);
    return 2;
  }
  s.logic.FormCreate();
  s.m.CurrentSpeedLine = static_cast<std::uint8_t>(a.Line);
  s.m.SwitchingSmoothWindows = true;
  s.logic.FormActivate();
  return 0;
}

}  // namespace maptool
