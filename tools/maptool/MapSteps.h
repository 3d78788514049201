#pragma once
// The map commands of maptool as steps on a map in memory, run as their
// windows run them (opened on the line, the command, closed), so that a
// session runs several on one map with no save and read between them. A
// command reads its files, runs its step and writes its files; in a session
// the step's arguments are the command's without the files.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/MapModel.h"

namespace maptool {

// A command's arguments parsed: the files among them, and the step, which
// gives 0, or the exit code 2 once the refusal or the error is printed. A
// usage error leaves Run empty and the exit code, after the usage, in Code.
struct ParsedStep {
  ParsedStep(std::string command, std::string usage) : Command(std::move(command)), Usage(std::move(usage)) {}
  std::string Command, Usage;  // "smooth-line", and the command's arguments as its usage shows them
  std::vector<std::string> Files;
  std::function<int(std::unique_ptr<cambrel::MapModel>& map)> Run;
  int Code = 0;
};
using StepParser = ParsedStep (*)(const std::vector<std::string>& args);

// The parser of the map command `name` (smooth-line goes to the window of
// its --quantity), or null for a command that is no map step.
StepParser StepParserOf(const std::string& name, const std::vector<std::string>& args);

// Each in the file of its command.
ParsedStep ParseSmoothLine(const std::vector<std::string>& args);
ParsedStep ParseSmoothEfficiencyLine(const std::vector<std::string>& args);
ParsedStep ParseSmoothSecondaryLine(const std::vector<std::string>& args);
ParsedStep ParsePeakShift(const std::vector<std::string>& args);
ParsedStep ParseSpeedShift(const std::vector<std::string>& args);
ParsedStep ParseMovePoint(const std::vector<std::string>& args);
ParsedStep ParseConstantFlow(const std::vector<std::string>& args);
ParsedStep ParseReshape(const std::vector<std::string>& args);
ParsedStep ParseInterpolateLine(const std::vector<std::string>& args);
ParsedStep ParseSurgeDrop(const std::vector<std::string>& args);
ParsedStep ParseScale(const std::vector<std::string>& args);

// The command on the files IN.MEA IN.SMO OUT.SMO: the map loaded as the
// program loads a pair, the step, and OUT.SMO written as the program writes
// smooth lines. 0 or the exit code.
int RunOnFiles(const ParsedStep& step);

}  // namespace maptool
