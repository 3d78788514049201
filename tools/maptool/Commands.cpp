/*
 * Maps the first word of a command line to the function that carries it out and hands that
 * function the remaining words. What the function returns passes back unchanged as the exit code.
 * Names are compared whole, so a new subcommand needs a line here as well as its declaration.
 */
#include "tools/maptool/Commands.h"

#include <cstdio>

namespace maptool {

int Version(const std::vector<std::string>&) {
  std::printf("maptool 8.3\n");
  return 0;
}

// args must hold at least the command's name, as args[0] is read without a check. The handlers
// don't see the name: their args[0] is the first word after it.
int Run(const std::vector<std::string>& args) {
  const std::string& cmd = args[0];
  std::vector<std::string> rest(args.begin() + 1, args.end());
  if (cmd == "version") return Version(rest);
  if (cmd == "thermo") return Thermo(rest);
  if (cmd == "dump") return Dump(rest);
  if (cmd == "roundtrip") return Roundtrip(rest);
  if (cmd == "prepare") return Prepare(rest);
  if (cmd == "grid") return Grid(rest);
  if (cmd == "default-limits") return DefaultLimits(rest);
  if (cmd == "smooth-grid") return SmoothGrid(rest);
  if (cmd == "deviations") return Deviations(rest);
  if (cmd == "reference") return Reference(rest);
  if (cmd == "surge-drop") return SurgeDrop(rest);
  if (cmd == "smooth-line") {
    // One command serves three kinds of smoothing; the remaining words decide, efficiency being
    // asked first, then the secondary quantities, with SmoothLine when neither claims them.
    if (SmoothsEfficiency(rest)) return SmoothEfficiencyLine(rest);
    return SmoothsSecondary(rest) ? SmoothSecondaryLine(rest) : SmoothLine(rest);
  }
  if (cmd == "peak-shift") return PeakShift(rest);
  if (cmd == "speed-shift") return SpeedShift(rest);
  if (cmd == "move-point") return MovePoint(rest);
  if (cmd == "constant-flow") return ConstantFlow(rest);
  if (cmd == "reshape") return Reshape(rest);
  if (cmd == "interpolate-line") return InterpolateLine(rest);
  if (cmd == "session") return RunSession(rest);
  if (cmd == "write-map") return WriteMap(rest);
  if (cmd == "write-syn") return WriteSyn(rest);
  if (cmd == "write-tpw") return WriteTpw(rest);
  if (cmd == "write-smo") return WriteSmo(rest);
  if (cmd == "write-mean") return WriteMean(rest);
  if (cmd == "write-tcp") return WriteTcp(rest);
  if (cmd == "scale") return Scale(rest);
  if (cmd == "scale-auto") return ScaleAuto(rest);
  if (cmd == "correlation") return Correlation(rest);
  if (cmd == "formula") return Formula(rest);
  if (cmd == "characteristics") return Characteristics(rest);
  if (cmd == "core-efficiency") return CoreEfficiency(rest);
  if (cmd == "core-levels") return CoreLevels(rest);
  std::fprintf(stderr, "maptool: unknown command '%s'\n", cmd.c_str());
  return 2;
}

}  // namespace maptool
