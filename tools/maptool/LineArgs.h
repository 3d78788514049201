#pragma once
// The arguments of maptool's commands on one speed line of a smooth-line
// file (smooth-line, speed-shift, peak-shift and the mouse's moves): the
// three files, --line and each command's own flags.

#include <string>
#include <vector>

namespace maptool {

struct LineArgs {
  std::vector<std::string> Files;
  double Line = 0, Order = 6, Track = 0, Beta = 0, Flow = 0, Shift = 0;
  double To[2] = {0, 0};
  bool OrderGiven = false, TrackGiven = false, LineGiven = false, Undo = false;
  bool BetaGiven = false, FlowGiven = false, ToGiven = false, Steep = false, ShiftGiven = false;
  std::string Quantity = "flow";
  bool QuantityGiven = false;
};

// The flags of the commands beside --line; each command takes its own.
enum Flag : unsigned {
  OrderFlag = 1,
  TrackFlag = 2,
  BetaFlag = 4,
  FlowFlag = 8,
  ToFlag = 16,
  SteepFlag = 32,
  UndoFlag = 64,
  ShiftFlag = 128,
  QuantityFlag = 256,
};

// The usage of a command with the reason it is shown; returns exit code 2.
int Usage(const char* command, const char* arguments, const std::string& why);
// The arguments as given; false with the reason.
bool Parse(const std::vector<std::string>& args, LineArgs& a, std::string& why);
// The arguments of `command`: its files (which the caller counts), --line,
// the flags `needed`, others only of `optional`. 0, or the exit code after
// the usage.
int ParseFor(const char* command, const char* usage, const std::vector<std::string>& args, unsigned needed,
             unsigned optional, LineArgs& a);

}  // namespace maptool
