// The arguments of maptool's commands on one speed line of a smooth-line file.
#include "tools/maptool/LineArgs.h"

#include <cstdio>

#include "model/NumberText.h"

namespace maptool {

using namespace cambrel;

namespace {

// Packs the options seen into one mask that ParseFor can test at once. --line has no bit, since
// ParseFor demands it of every command.
unsigned FlagsGiven(const LineArgs& a) {
  return (a.OrderGiven ? OrderFlag : 0u) | (a.TrackGiven ? TrackFlag : 0u) | (a.BetaGiven ? BetaFlag : 0u) |
         (a.FlowGiven ? FlowFlag : 0u) | (a.ToGiven ? ToFlag : 0u) | (a.Steep ? SteepFlag : 0u) |
         (a.Undo ? UndoFlag : 0u) | (a.ShiftGiven ? ShiftFlag : 0u) | (a.QuantityGiven ? QuantityFlag : 0u);
}

}  // namespace

int Usage(const char* command, const char* arguments, const std::string& why) {
  if (!why.empty()) std::fprintf(stderr, "maptool %s: %s\n", command, why.c_str());
  std::fprintf(stderr, "usage: maptool %s %s\n", command, arguments);
  return 2;
}

bool Parse(const std::vector<std::string>& args, LineArgs& a, std::string& why) {
  for (std::size_t k = 0; k < args.size(); ++k) {
    const std::string& arg = args[k];
    // Steps k on to the value, so the loop does not take it for a file or an option. At the end of
    // the arguments it fails without reading past them.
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
    } else if (arg == "--shift") {
      if (!number(a.Shift, a.ShiftGiven)) return false;
    } else if (arg == "--quantity") {
      // The comma operator stores the reason and makes the returned value false.
      if (++k >= args.size()) return why = "--quantity needs a quantity", false;
      a.Quantity = args[k];
      a.QuantityGiven = true;
    } else if (arg == "--beta") {
      if (!number(a.Beta, a.BetaGiven)) return false;
    } else if (arg == "--flow") {
      if (!number(a.Flow, a.FlowGiven)) return false;
    } else if (arg == "--to") {
      bool pr = false;
      // Two values are taken in turn, the second only if the first was a number; either failure
      // replaces the reason the lambda wrote.
      if (!number(a.To[0], a.ToGiven) || !number(a.To[1], pr)) return why = "--to needs a flow and a pressure ratio", false;
    } else if (arg == "--steep") {
      a.Steep = true;
    } else if (arg == "--undo") {
      a.Undo = true;
    } else if (arg.rfind("--", 0) == 0) {
      return why = "unknown option " + arg, false;
    } else {
      // Whatever lacks a leading double dash lands here uncounted, so the caller has to check the
      // number of files.
      a.Files.push_back(arg);
    }
  }
  return true;
}

int ParseFor(const char* command, const char* usage, const std::vector<std::string>& args, unsigned needed,
             unsigned optional, LineArgs& a) {
  std::string why;
  if (!Parse(args, a, why)) return Usage(command, usage, why);
  const unsigned given = FlagsGiven(a);
  // With needed 128 (--shift) and optional 0, giving --shift and --order makes 129; bit 1 is
  // outside the allowed set, so the usage is shown.
  if (!a.LineGiven || (given & needed) != needed || (given & ~(needed | optional)) != 0)
    return Usage(command, usage, "");
  return 0;
}

}  // namespace maptool
