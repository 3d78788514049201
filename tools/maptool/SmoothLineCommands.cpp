// maptool smooth-line and speed-shift: one speed line of a smooth-line file
// worked on as the mass-flow window does, from its activation to its close,
// and the grid written back.
//
//   maptool smooth-line IN.MEA IN.SMO OUT.SMO --line K --order N [--quantity flow] [--undo]
//   maptool speed-shift IN.MEA IN.SMO OUT.SMO --line K --track P
#include <cstdio>
#include <string>
#include <vector>

#include "model/NumberText.h"
#include "shaping/core/MassFlowDefLogic.h"
#include "shaping/core/SpeedShift.h"
#include "tools/maptool/Commands.h"
#include "tools/maptool/GridSetup.h"
#include "tools/maptool/MapFileLoad.h"
#include "tools/maptool/SmoothMapLoad.h"
#include "ui/core/ScriptedWindowContext.h"

namespace maptool {

using namespace cambrel;

namespace {

// The windows the mass-flow window opens are not there: each is left at once
// with tag 0.
struct Session : ScriptedWindowContext<> {
  MassFlowDefLogic logic{m, prompts, windows, plot, axisTexts};
  MassFlowDefLogic::PageDrawer draw = [](int) {};
};

int Usage(const char* command, const char* arguments, const std::string& why) {
  if (!why.empty()) std::fprintf(stderr, "maptool %s: %s\n", command, why.c_str());
  std::fprintf(stderr, "usage: maptool %s %s\n", command, arguments);
  return 2;
}

// The files and the options of both commands; false with the reason.
struct LineArgs {
  std::vector<std::string> Files;
  double Line = 0, Order = 6, Track = 0;
  bool OrderGiven = false, TrackGiven = false, LineGiven = false, Undo = false;
  std::string Quantity = "flow";
};

bool Parse(const std::vector<std::string>& args, LineArgs& a, std::string& why) {
  for (std::size_t k = 0; k < args.size(); ++k) {
    const std::string& arg = args[k];
    const auto number = [&](double& into, bool& given) {
      given = ++k < args.size() && ParseNumber(args[k], into);
      if (!given) why = arg + " needs a number";
      return given;
    };
    if (arg == "--line") {
      if (!number(a.Line, a.LineGiven)) return false;
    } else if (arg == "--order") {
      if (!number(a.Order, a.OrderGiven)) return false;
    } else if (arg == "--track") {
      if (!number(a.Track, a.TrackGiven)) return false;
    } else if (arg == "--quantity") {
      if (++k >= args.size()) return why = "--quantity needs a quantity", false;
      a.Quantity = args[k];
    } else if (arg == "--undo") {
      a.Undo = true;
    } else if (arg.rfind("--", 0) == 0) {
      return why = "unknown option " + arg, false;
    } else {
      a.Files.push_back(arg);
    }
  }
  return true;
}

// Loads the files and opens the window on line K; 0 or the exit code.
int Open(const char* command, const LineArgs& a, Session& s) {
  if (!LoadMeasuredAndSmoothLines(a.Files[0], a.Files[1], s.m, command)) return 2;
  if (a.Line < 1 || a.Line > s.m.NumSpeedLines || a.Line != static_cast<int>(a.Line)) {
    std::fprintf(stderr, "maptool %s: no speed line %g\n", command, a.Line);
    return 2;
  }
  s.logic.FormCreate();
  s.m.CurrentSpeedLine = static_cast<std::uint8_t>(a.Line);
  s.m.SwitchingSmoothWindows = true;
  s.logic.FormActivate(s.draw);
  if (s.logic.Tag != 0) {
    PrintMessages(s.prompts);
    return 2;
  }
  return 0;
}

int Close(Session& s, const std::string& out) {
  s.logic.FormCloseQuery();
  return WriteSmoothLineFile(s.m, out) ? 0 : 2;
}

}  // namespace

int SmoothLine(const std::vector<std::string>& args) {
  constexpr const char* usage = "IN.MEA IN.SMO OUT.SMO --line K --order N [--quantity flow] [--undo]";
  LineArgs a;
  std::string why;
  if (!Parse(args, a, why)) return Usage("smooth-line", usage, why);
  if (a.Files.size() != 3 || !a.LineGiven || !a.OrderGiven || a.TrackGiven) return Usage("smooth-line", usage, "");
  if (a.Quantity != "flow") return Usage("smooth-line", usage, "the mass-flow window smooths the quantity flow");
  Session s;
  if (const int code = Open("smooth-line", a, s)) return code;
  if (a.Order < MinimumFitOrder || a.Order > s.logic.Editor.OrderMax || a.Order != static_cast<int>(a.Order)) {
    std::fprintf(stderr, "maptool smooth-line: the order is %d to %d with %d beta lines\n", MinimumFitOrder,
                 s.logic.Editor.OrderMax, s.m.NumBetaLines);
    return 2;
  }
  s.logic.Editor.SpinEdit1Change(static_cast<int>(a.Order), s.draw);
  s.logic.Editor.EnterWorkingMode();
  s.logic.Editor.SmoothBtnClick(s.draw);
  std::printf("status %d\n", s.m.LastErrorCode);
  if (!s.prompts.Texts().empty()) {
    PrintMessages(s.prompts);
    return 2;
  }
  if (a.Undo) s.logic.Editor.UndoBtnClick(s.draw);
  return Close(s, a.Files[2]);
}

int SpeedShift(const std::vector<std::string>& args) {
  constexpr const char* usage = "IN.MEA IN.SMO OUT.SMO --line K --track P";
  LineArgs a;
  std::string why;
  if (!Parse(args, a, why)) return Usage("speed-shift", usage, why);
  if (a.Files.size() != 3 || !a.LineGiven || !a.TrackGiven || a.OrderGiven || a.Undo)
    return Usage("speed-shift", usage, "");
  if (a.Track < -SpeedTrackMax || a.Track > SpeedTrackMax || a.Track != static_cast<int>(a.Track))
    return Usage("speed-shift", usage, "the track position is a whole number from -100 to 100");
  Session s;
  if (const int code = Open("speed-shift", a, s)) return code;
  s.logic.ActivePage = 2;
  s.logic.TabSetClick(s.draw);
  s.logic.SpeedTrackBarChange(static_cast<int>(a.Track), s.draw);
  std::printf("shift %.9g\n", s.logic.SpeedShift);
  s.logic.ApplyBtnClick(s.draw);
  std::printf("speed %.9g\n", s.m.SpeedValues[s.m.CurrentSpeedLine]);
  return Close(s, a.Files[2]);
}

}  // namespace maptool
