// maptool reference IN.MEA [IN.SMO] [--at W PR] [--freeze]: the map reference
// point as its window fixes it: the activation (the file's reference seated,
// or the automatic choice), with smooth lines one press of "Automatic
// Selection" or W and PR typed, then the closing checks. The screen-nearest
// searches run in the map drawn on a 1024 x 768 recording surface.
// maptool surge-drop IN.MEA IN.SMO OUT.SMO --line K --at W PR: line K's surge
// point dropped at (W, PR) as the surge-line window's release does, and the
// smooth lines written with their surge-line section.
#include <cstdio>
#include <optional>

#include "drawing/core/RecordingSurface.h"
#include "model/MapFilesLoad.h"
#include "model/NumberFormat.h"
#include "model/NumberText.h"
#include "model/SurgeLineOnGrid.h"
#include "model/Thermodynamics.h"
#include "shaping/core/ReferenceInputLogic.h"
#include "shaping/core/SurgeLineFormLogic.h"
#include "tools/maptool/Commands.h"
#include "tools/maptool/MapSteps.h"
#include "tools/maptool/SmoothMapLoad.h"
#include "ui/core/ScriptedWindowContext.h"

namespace maptool {

using namespace cambrel;

namespace {

// Both commands draw at this size. It sets the scale between map values and device points, so
// another size can change which point a nearest search or a press finds.
constexpr int ScreenWidth = 1024, ScreenHeight = 768;

int Fail(const char* name, const std::string& error, const char* usage) {
  std::fprintf(stderr, "maptool %s: %s\nusage: %s\n", name, error.c_str(), usage);
  return 2;
}

// Serves both commands, and each refuses the option that belongs to the other. A line of 0 means
// --line was not given, since parsing accepts 1 and up; at holds the flow first, then the pressure
// ratio.
struct Args {
  std::vector<std::string> files;
  std::optional<std::pair<double, double>> at;
  bool freeze = false;
  int line = 0;
};

// Stops at the first bad option with error set. A repeated option replaces its earlier value, and
// the number of files is left to the callers to check.
bool ParseArgs(const std::vector<std::string>& args, Args& a, std::string& error) {
  for (std::size_t k = 0; k < args.size(); ++k) {
    const std::string& s = args[k];
    if (s == "--freeze") {
      a.freeze = true;
    } else if (s == "--at") {
      double w = 0, pr = 0;
      // Both numbers must exist before they are read: with five arguments and --at at index 2, k +
      // 2 is 4 and passes, while --at at index 3 is refused.
      if (k + 2 >= args.size() || !ParseNumber(args[k + 1], w) || !ParseNumber(args[k + 2], pr)) {
        error = "--at needs a flow and a pressure ratio";
        return false;
      }
      a.at = {w, pr};
      // Skips the two numbers, which would otherwise be taken as file names; the loop's own step
      // then moves past the second.
      k += 2;
    } else if (s == "--line") {
      long long n = 0;
      if (++k >= args.size() || !ParseInteger(args[k], n) || n < 1 || n > MaxLines) {
        error = "--line needs a line number from 1 to 60";
        return false;
      }
      a.line = static_cast<int>(n);
    } else if (s.starts_with("--")) {
      error = "unknown option " + s;
      return false;
    } else {
      a.files.push_back(s);
    }
  }
  return true;
}

void Print(const char* name, double v) { std::printf("%s %.9g\n", name, v); }

}  // namespace

int Reference(const std::vector<std::string>& args) {
  const char* usage = "maptool reference IN.MEA [IN.SMO] [--at W PR] [--freeze]";
  Args a;
  std::string error;
  // A stray --line parses well and leaves error empty, which is how the two refusals are told
  // apart.
  if (!ParseArgs(args, a, error) || a.line != 0) return Fail("reference", error.empty() ? "no --line here" : error, usage);
  if (a.files.empty() || a.files.size() > 2) return Fail("reference", "give the measured data and the smooth lines", usage);
  if (a.at && a.files.size() != 2) return Fail("reference", "--at needs the smooth lines", usage);

  ScriptedWindowContext<> w;
  MapModel& m = w.m;
  if (LoadMeasuredAndSmooth(m, a.files[0], a.files.size() == 2 ? &a.files[1] : nullptr) != 0) return 2;
  ScriptedPrompts& prompts = w.prompts;
  ReferenceInputLogic logic(m, prompts, w.plot, w.axisTexts);
  logic.Width = ScreenWidth, logic.Height = ScreenHeight;
  logic.FormActivate();
  RecordingSurface screen;
  logic.DrawMap(screen, ScreenWidth, ScreenHeight);
  if (m.SmoothDataPresent) {
    if (a.at) {
      // Seventeen significant digits carry a double through the edit text without changing its
      // value.
      logic.PressText = FormatGeneral(a.at->second, 17, '.');
      logic.RefPressEditKeyUp();
      logic.MassText = FormatGeneral(a.at->first, 17, '.');
      logic.RefMassEditKeyUp();
    } else {
      logic.AutomaticBtnClick();
    }
  }
  // Freezing follows the button press or the typed values, so it acts on the point they leave.
  if (a.freeze) logic.FreezeRefPointClick(true);
  // The messages are printed before the result is tested, so a refused close still shows its
  // reason; the reference values are then not printed.
  const bool closed = logic.FormCloseQuery();
  PrintMessages(prompts);
  if (!closed) return 2;

  Print("speed", m.RefSpeed);
  Print("beta", m.RefBeta);
  Print("flow", m.RefMassFlow);
  Print("pr", m.RefPressureRatio);
  Print("eff", m.PolytropicInput ? m.RefPolytropicEfficiency : m.RefEfficiency);
  Print("work", m.RefWork);
  Print("isentropic-work", m.RefIsentropicWork);
  Print("mach", m.RefMach);
  if (a.freeze) {
    // Two nodes lie on each of the two locked speed lines, each with its own beta index. A pair
    // with a zero index is left out below, so fewer than four may be printed.
    const std::pair<int, int> nodes[4] = {{m.RefLockLine1, m.RefLockBeta1},
                                          {m.RefLockLine1, m.RefLockBeta2},
                                          {m.RefLockLine2, m.RefLockBeta3},
                                          {m.RefLockLine2, m.RefLockBeta4}};
    for (auto [line, beta] : nodes)
      if (line != 0 && beta != 0) std::printf("lock %d %d\n", line, beta);
  }
  return 0;
}

// Checks the arguments without a map and puts the work into Run. On a refusal Run stays empty and
// Code holds the exit code, which callers return.
ParsedStep ParseSurgeDrop(const std::vector<std::string>& args) {
  constexpr const char* usage = "IN.MEA IN.SMO OUT.SMO --line K --at W PR";
  ParsedStep p("surge-drop", usage);
  Args a;
  std::string error;
  if (!ParseArgs(args, a, error) || a.freeze) {
    p.Code = Fail("surge-drop", error.empty() ? "no --freeze here" : error, usage);
    return p;
  }
  if (a.line == 0 || !a.at) {
    p.Code = Fail("surge-drop", "give three files, --line and --at", usage);
    return p;
  }
  p.Files = a.files;
  // The arguments are captured by value because Run is called after this function has returned.
  p.Run = [a, usage](std::unique_ptr<MapModel>& map) {
    ScriptedWindowContext<> w(std::move(map));
    // The map goes on to the next step however this one ends.
    struct GiveBack {
      // Declared after w and so destroyed before it: the map is moved back to the caller on every
      // return while w still exists.
      std::unique_ptr<MapModel>& owner;
      ScriptedWindowContext<>& w;
      ~GiveBack() { owner = std::move(w.map); }
    } giveBack{map, w};
    MapModel& m = w.m;
    if (!m.SmoothDataPresent || a.line > m.NumSpeedLines)
      return Fail("surge-drop", "the smooth lines have no line " + std::to_string(a.line), usage);
    InitEditorPlotSettings(w.plotSettings, w.plot);
    SetDefaultAxisTexts(w.axisTexts, m);
    SurgeLineFormLogic logic(m, w.prompts, w.plot, w.axisTexts, w.plotSettings);
    logic.FormActivate();
    RecordingSurface screen;
    logic.PaintSurgeLinePlot(screen, ScreenWidth, ScreenHeight);
    const TPoint from = logic.p[static_cast<std::size_t>(a.line)];
    if (!logic.MouseDown(from.x, from.y) || logic.ns != a.line)
      return Fail("surge-drop", "another line's surge point lies on that of line " + std::to_string(a.line), usage);
    TPlotScale s;
    LoadScaleSlot(logic.ScaleSlot(SurgeLineFormLogic::MapBox), s);
    // The target goes through the map box's scale, because the release takes device coordinates,
    // not flow and pressure ratio.
    const TPoint to = DevicePoint(s, a.at->first, a.at->second);
    logic.MouseUp(to.x, to.y, true);
    logic.Close1Click();
    // Any message counts as a refusal, and the nonzero code keeps RunOnFiles from writing the
    // output.
    if (!w.prompts.Texts().empty()) {
      PrintMessages(w.prompts);
      return 2;
    }
    return 0;
  };
  return p;
}

int SurgeDrop(const std::vector<std::string>& args) { return RunOnFiles(ParseSurgeDrop(args)); }

}  // namespace maptool
