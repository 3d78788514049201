// maptool session IN.MEA IN.SMO OUT.SMO STEP [";" STEP]...: map commands run
// one after the other on one map in memory, as the windows run them, with no
// save and read between them; each STEP is a map command with its options
// and without its files:
//
//   maptool session a.MEA a.SMO b.SMO interpolate-line --add 0.6 ";" smooth-line --line 4 --order 4 --quantity torque
//
// OUT.SMO and the measured data beside it (OUT.MEA) are written as the main
// window saves them. A refused step prints its refusal and the step and exits
// with 2; nothing is written then.
#include <cstdio>
#include <string>
#include <vector>

#include "model/SmoothLinesSave.h"
#include "tools/maptool/Commands.h"
#include "tools/maptool/LineArgs.h"
#include "tools/maptool/MapFileLoad.h"
#include "tools/maptool/MapSteps.h"
#include "tools/maptool/SmoothMapLoad.h"

namespace maptool {

using namespace cambrel;

namespace {

constexpr const char* UsageText = "maptool session IN.MEA IN.SMO OUT.SMO STEP [\";\" STEP]...";
constexpr const char* StepNames =
    "smooth-line, peak-shift, speed-shift, move-point, constant-flow, reshape, interpolate-line, surge-drop, scale";

int Fail(const std::string& why) {
  std::fprintf(stderr, "maptool session: %s\nusage: %s\n  a STEP is one of %s, with its options and no files\n",
               why.c_str(), UsageText, StepNames);
  return 2;
}

// The steps between the semicolons: a command name and its arguments each.
std::vector<std::vector<std::string>> StepsOf(const std::vector<std::string>& args) {
  std::vector<std::vector<std::string>> steps(1);
  for (const std::string& a : args) {
    if (a == ";")
      steps.emplace_back();
    else
      steps.back().push_back(a);
  }
  return steps;
}

}  // namespace

StepParser StepParserOf(const std::string& name, const std::vector<std::string>& args) {
  if (name == "smooth-line") {
    if (SmoothsEfficiency(args)) return ParseSmoothEfficiencyLine;
    return SmoothsSecondary(args) ? ParseSmoothSecondaryLine : ParseSmoothLine;
  }
  struct Named {
    const char* name;
    StepParser parser;
  };
  static constexpr Named Parsers[] = {{"peak-shift", ParsePeakShift},         {"speed-shift", ParseSpeedShift},
                                      {"move-point", ParseMovePoint},         {"constant-flow", ParseConstantFlow},
                                      {"reshape", ParseReshape},              {"interpolate-line", ParseInterpolateLine},
                                      {"surge-drop", ParseSurgeDrop},         {"scale", ParseScale}};
  for (const Named& n : Parsers)
    if (name == n.name) return n.parser;
  return nullptr;
}

int RunOnFiles(const ParsedStep& step) {
  if (!step.Run) return step.Code;
  if (step.Files.size() != 3) return Usage(step.Command.c_str(), step.Usage.c_str(), "");
  auto map = NewMapModel();
  if (LoadMeasuredAndSmooth(*map, step.Files[0], &step.Files[1]) != 0) return 2;
  if (const int code = step.Run(map)) return code;
  return WriteSmoothLineFile(*map, step.Files[2]) ? 0 : 2;
}

int RunSession(const std::vector<std::string>& args) {
  if (args.size() < 4) return Fail("give three files and a step");
  const std::vector<std::string> files(args.begin(), args.begin() + 3);
  const std::string& out = files[2];
  if (KindOfFile(out) != FileKind::Smooth) return Fail(out + " is not a .SMO file");
  // Every step is parsed before the map is loaded: a mistyped step runs none.
  std::vector<ParsedStep> steps;
  for (const std::vector<std::string>& words : StepsOf({args.begin() + 3, args.end()})) {
    if (words.empty()) return Fail("an empty step");
    const StepParser parse = StepParserOf(words[0], words);
    if (!parse) return Fail("no map step '" + words[0] + "'");
    ParsedStep step = parse({words.begin() + 1, words.end()});
    if (!step.Run) return step.Code;
    if (!step.Files.empty()) return Fail("the step " + words[0] + " takes no files in a session");
    steps.push_back(std::move(step));
  }

  auto map = NewMapModel();
  if (LoadMeasuredAndSmooth(*map, files[0], &files[1]) != 0) return 2;
  for (std::size_t k = 0; k < steps.size(); ++k)
    if (const int code = steps[k].Run(map)) {
      std::fprintf(stderr, "maptool session: step %zu (%s) refused\n", k + 1, steps[k].Command.c_str());
      return code;
    }

  // As File > Save writes them: the measured data beside the smooth lines;
  // neither when one cannot be written.
  const std::string measuredFile = out.substr(0, out.size() - 3) + "MEA";
  std::vector<std::string> measured, smooth;
  const WriteFault measuredFault = WriteMeasuredDataFile(*map, measured);
  const WriteFault smoothFault = WriteSmoothLinesFile(*map, smooth);
  if (measuredFault) {
    SaveWrittenLines("session", measuredFile, measured, measuredFault, "point");  // tells the fault
    return 2;
  }
  if (!SaveWrittenLines("session", out, smooth, smoothFault, "beta line")) return 2;
  return SaveWrittenLines("session", measuredFile, measured, {}, "point") ? 0 : 2;
}

}  // namespace maptool
