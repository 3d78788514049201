// maptool core-efficiency: the core-stream efficiency of a map without
// secondary data as the core-stream efficiency window derives and shapes it,
// written as a smooth-line file of map type 33. maptool core-levels: the
// contour levels its Contours picture chooses for a smooth-line file.
//
//   maptool core-efficiency IN.MEA IN.SMO OUT.SMO [--backbone SPEED BETA1 BETA2] [--bars UPPER LOWER] [--apex K D]
//   maptool core-levels IN.SMO [--core]
//
// The steps run as the window's events: the backbone drop, the bars (each
// stops at its last step that keeps the core efficiency possible; the
// positions reached are printed, and where a bar stopped short why, as the
// window says it, on stderr), the apex shift. A refused step prints the
// window's message and exits with 2.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "diagrams/CoreContours.h"
#include "model/NumberText.h"
#include "shaping/core/InnerEffMapLogic.h"
#include "tools/maptool/Commands.h"
#include "tools/maptool/MapFileLoad.h"
#include "tools/maptool/SmoothMapLoad.h"
#include "ui/core/ScriptedWindowContext.h"

namespace maptool {

using namespace cambrel;

namespace {

constexpr const char* CoreUsage =
    "maptool core-efficiency IN.MEA IN.SMO OUT.SMO [--backbone SPEED BETA1 BETA2] [--bars UPPER LOWER] [--apex K D]";

int Refuse(const std::string& why) {
  std::fprintf(stderr, "maptool core-efficiency: %s\nusage: %s\n", why.c_str(), CoreUsage);
  return 2;
}

struct Session : ScriptedWindowContext<> {
  InnerEffMapLogic logic{m, prompts, plot, axisTexts, plotSettings};
};

// `count` numbers after args[k]; false when they are not there.
bool Numbers(const std::vector<std::string>& args, std::size_t& k, int count, std::vector<double>& out) {
  out.assign(static_cast<std::size_t>(count), 0.0);
  for (double& v : out)
    if (++k >= args.size() || !ParseNumber(args[k], v)) return false;
  return true;
}

}  // namespace

int CoreEfficiency(const std::vector<std::string>& args) {
  std::vector<std::string> files;
  std::optional<std::vector<double>> backbone, bars, apex;
  for (std::size_t k = 0; k < args.size(); ++k) {
    const std::string& arg = args[k];
    std::vector<double> v;
    if (arg == "--backbone") {
      if (!Numbers(args, k, 3, v)) return Refuse("--backbone needs a speed and two betas");
      backbone = v;
    } else if (arg == "--bars") {
      if (!Numbers(args, k, 2, v)) return Refuse("--bars needs two positions");
      bars = v;
    } else if (arg == "--apex") {
      if (!Numbers(args, k, 2, v)) return Refuse("--apex needs a line and a shift");
      apex = v;
    } else if (arg.rfind("--", 0) == 0) {
      return Refuse("unknown option " + arg);
    } else {
      files.push_back(arg);
    }
  }
  if (files.size() != 3) return Refuse("");
  if (bars)
    for (double p : *bars)
      if (p < 0 || p > CurvatureBarMax || p != static_cast<int>(p)) return Refuse("the bar positions are 0 to 200");
  if (apex && !(std::abs((*apex)[1]) <= 0.05)) return Refuse("the apex shift is at most 0.05 either way");

  Session s;
  if (LoadMeasuredAndSmooth(s.m, files[0], &files[1]) != 0) return 2;
  if (s.m.SecondaryDataPresent) return Refuse("the map has secondary data");
  const int ns = s.m.NumSpeedLines;
  if (apex && ((*apex)[0] < 1 || (*apex)[0] > ns || (*apex)[0] != static_cast<int>((*apex)[0])))
    return Refuse("--apex needs a speed line from 1 to " + std::to_string(ns));

  // The first activation: a fresh core efficiency, the modification mode.
  s.logic.FormCreate();
  s.logic.FormActivate();
  InnerEffMapLogic& l = s.logic;
  if (backbone && !l.DropBackboneHandles((*backbone)[0], (*backbone)[1], (*backbone)[2])) {
    PrintMessages(s.prompts);
    return 2;
  }
  if (bars) {
    l.CurvatureBarChange(static_cast<int>((*bars)[0]), static_cast<int>((*bars)[1]));
    std::printf("bars %d %d\n", l.UpperBar, l.LowerBar);
    // Where a bar stopped short, why, as the window says it.
    std::fflush(stdout);
    if (!l.CurvatureStop.empty()) PrintRefusal(l.CurvatureStop);
  }
  if (apex) {
    const int k = static_cast<int>((*apex)[0]);
    if (const auto impossible = ApplyCoreApex(s.m, l.Shape, l.ModifyMap, k, s.m.CorePeakEfficiency[k] + (*apex)[1])) {
      PrintRefusal(ApexRefusalText(s.m, *impossible));
      return 2;
    }
  }
  // Left by Exit: the map carries its core efficiency table (map type 33).
  l.ExitClick();
  return WriteSmoothLineFile(s.m, files[2]) ? 0 : 2;
}

int CoreLevels(const std::vector<std::string>& args) {
  const bool core = std::find(args.begin(), args.end(), "--core") != args.end();
  std::vector<std::string> files;
  for (const std::string& a : args)
    if (a != "--core") files.push_back(a);
  if (files.size() != 1 || KindOfFile(files[0]) != FileKind::Smooth) {
    std::fprintf(stderr, "usage: maptool core-levels IN.SMO [--core]\n");
    return 2;
  }
  auto model = NewMapModel();
  MapModel& m = *model;
  ScriptedPrompts prompts;
  MapFileReadResult result;
  if (ReportRead(prompts, LoadFile(files[0], FileKind::Smooth, m, prompts, result)) != 0) return 2;
  // A smooth-line file alone gives its beta lines as the points of its lines.
  const int ns = std::clamp<int>(m.NumSpeedLines, 0, MaxLines);
  const int nb = std::clamp<int>(m.NumBetaLines > 0 ? m.NumBetaLines : m.GridPointsPerLine[1], 0, MaxPoints);
  const ContourLevelList levels =
      CoreContourLevels(CoreContourRange(core ? m.GridEfficiency2 : m.GridEfficiency, ns, nb));
  for (int n = 1; n <= levels.Count; ++n) std::printf("level %.2f\n", levels.Value[n]);
  return 0;
}

}  // namespace maptool
