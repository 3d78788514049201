// maptool interpolate-line: speed lines added and deleted as the interpolation
// dialog does, its close step, and both files written as the main window
// saves them (the measured lines without the interpolated ones, the smooth
// lines with them marked).
//
//   maptool interpolate-line IN.MEA IN.SMO OUT.MEA OUT.SMO [--add N | --delete N]...
//
// The steps run in the order given. --delete N deletes the line whose speed
// lies within 1e-5 of N. A refused step, or a refused close step, prints the
// dialog's message and exits with 2.
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "model/NumberText.h"
#include "model/SmoothLinesSave.h"
#include "shaping/core/InterpolateFormLogic.h"
#include "tools/maptool/Commands.h"
#include "tools/maptool/MapFileLoad.h"
#include "tools/maptool/MapSteps.h"
#include "tools/maptool/SmoothMapLoad.h"

namespace maptool {

using namespace cambrel;

namespace {

constexpr const char* UsageText = "IN.MEA IN.SMO OUT.MEA OUT.SMO [--add N | --delete N]...";

int Fail(const std::string& error) {
  std::fprintf(stderr, "maptool interpolate-line: %s\nusage: maptool interpolate-line %s\n", error.c_str(),
               UsageText);
  return 2;
}

// The entry of the line of speed `speed`; -1 when no line lies within 1e-5.
int EntryOfSpeed(const SpeedList& list, double speed) {
  for (std::size_t k = 0; k < list.size(); ++k)
    if (std::fabs(list[k].Speed - speed) < 1e-5) return static_cast<int>(k);
  return -1;
}

// The dialog opened on the map, the lines added and deleted, the dialog
// closed.
int RunDialog(MapModel& m, const std::vector<std::pair<bool, std::string>>& steps) {
  if (!m.SmoothDataPresent) return Fail("the map has no smooth lines");
  SpeedList list = SpeedListOf(m);
  ScriptedPrompts prompts;
  for (const auto& [add, text] : steps) {
    bool done = false;
    if (add) {
      done = AddInterpolatedLine(m, list, text, prompts);
    } else {
      double speed = 0;
      if (!ParseNumber(text, speed)) return Fail("--delete needs a speed value");
      const int entry = EntryOfSpeed(list, speed);
      if (entry < 0) return Fail("no speed line " + text);
      done = DeleteInterpolatedLine(m, list, entry, prompts);
    }
    if (!done) {
      PrintMessages(prompts);
      return 2;
    }
  }
  if (!CloseSpeedLineInterpolation(m, prompts)) {
    PrintMessages(prompts);
    return 2;
  }
  return 0;
}

}  // namespace

ParsedStep ParseInterpolateLine(const std::vector<std::string>& args) {
  ParsedStep p("interpolate-line", UsageText);
  std::vector<std::pair<bool, std::string>> steps;  // (add, speed text)
  for (std::size_t k = 0; k < args.size(); ++k) {
    const std::string& arg = args[k];
    if (arg == "--add" || arg == "--delete") {
      if (++k >= args.size()) {
        p.Code = Fail(arg + " needs a speed value");
        return p;
      }
      steps.emplace_back(arg == "--add", args[k]);
    } else if (arg.rfind("--", 0) == 0) {
      p.Code = Fail("unknown option " + arg);
      return p;
    } else {
      p.Files.push_back(arg);
    }
  }
  p.Run = [steps](std::unique_ptr<MapModel>& map) { return RunDialog(*map, steps); };
  return p;
}

int InterpolateLine(const std::vector<std::string>& args) {
  const ParsedStep p = ParseInterpolateLine(args);
  if (!p.Run) return p.Code;
  if (p.Files.size() != 4) return Fail("give four files");
  auto map = NewMapModel();
  if (LoadMeasuredAndSmooth(*map, p.Files[0], &p.Files[1]) != 0) return 2;
  if (const int code = p.Run(map)) return code;
  std::vector<std::string> lines;
  if (!SaveWrittenLines("interpolate-line", p.Files[2], lines, WriteMeasuredDataFile(*map, lines), "point")) return 2;
  return WriteSmoothLineFile(*map, p.Files[3]) ? 0 : 2;
}

}  // namespace maptool
