// maptool smooth-line, speed-shift, move-point, constant-flow and reshape:
// one speed line of a smooth-line file worked on as the mass-flow window
// does, from its activation to its close, and the grid written back. The
// mouse's moves on the map are given in map values.
//
//   maptool smooth-line IN.MEA IN.SMO OUT.SMO --line K --order N [--quantity flow] [--undo]
//   maptool speed-shift IN.MEA IN.SMO OUT.SMO --line K --track P
//   maptool move-point IN.MEA IN.SMO OUT.SMO --line K --beta J --to W PR [--steep]
//   maptool constant-flow IN.MEA IN.SMO OUT.SMO --line K --beta J --flow W
//   maptool reshape IN.MEA IN.SMO OUT.SMO --line K --flow W
#include <cstdio>
#include <string>
#include <vector>

#include "model/NumberText.h"
#include "shaping/core/LineDrag.h"
#include "shaping/core/MapPointMoves.h"
#include "shaping/core/MassFlowDefLogic.h"
#include "shaping/core/SpeedShift.h"
#include "tools/maptool/Commands.h"
#include "tools/maptool/LineArgs.h"
#include "tools/maptool/MapFileLoad.h"
#include "tools/maptool/MapSteps.h"
#include "tools/maptool/SmoothMapLoad.h"
#include "tools/maptool/WindowSession.h"

namespace maptool {

using namespace cambrel;

namespace {

using Session = WindowSession<MassFlowDefLogic>;
using Map = std::unique_ptr<MapModel>;

// Opens the window on line K; 0 or the exit code. A window that cannot build
// its grid is left at once.
int Open(const char* command, const LineArgs& a, Session& s) {
  if (const int code = OpenOnLine(command, a, s)) return code;
  if (s.logic.Tag != 0) {
    PrintMessages(s.prompts);
    return 2;
  }
  return 0;
}

// Closes the window; a refusal of its closing commit is the step's.
int Close(Session& s) {
  const std::size_t shown = s.prompts.Texts().size();
  s.logic.FormCloseQuery();
  if (s.prompts.Texts().size() == shown) return 0;
  PrintMessages(s.prompts);
  return 2;
}

// The arguments of a mass-flow window command: its step on the map, run on a
// window opened on the line and closed afterwards, once parsed.
template <class Run>
ParsedStep Parsed(const char* command, const char* usage, const std::vector<std::string>& args, unsigned needed,
                  unsigned optional, Run run) {
  ParsedStep p(command, usage);
  LineArgs a;
  if ((p.Code = ParseFor(command, usage, args, needed, optional, a)) != 0) return p;
  p.Files = a.Files;
  p.Run = [command, a, run](Map& map) {
    Session s(map);
    if (const int code = Open(command, a, s)) return code;
    if (const int code = run(a, s)) return code;
    return Close(s);
  };
  return p;
}

}  // namespace

ParsedStep ParseSmoothLine(const std::vector<std::string>& args) {
  constexpr const char* usage = "IN.MEA IN.SMO OUT.SMO --line K --order N [--quantity flow] [--undo]";
  LineArgs check;
  std::string why;
  if (Parse(args, check, why) && check.Quantity != "flow") {
    ParsedStep refused("smooth-line", usage);
    refused.Code = Usage("smooth-line", usage, "the mass-flow window smooths the quantity flow");
    return refused;
  }
  return Parsed("smooth-line", usage, args, OrderFlag, UndoFlag | QuantityFlag, [](const LineArgs& a, Session& s) {
    if (a.Order < MinimumFitOrder || a.Order > s.logic.Editor.OrderMax || a.Order != static_cast<int>(a.Order)) {
      std::fprintf(stderr, "maptool smooth-line: the order is %d to %d with %d beta lines\n", MinimumFitOrder,
                   s.logic.Editor.OrderMax, s.m.NumBetaLines);
      return 2;
    }
    s.logic.Editor.SpinEdit1Change(static_cast<int>(a.Order));
    s.logic.Editor.EnterWorkingMode();
    s.logic.Editor.SmoothBtnClick();
    std::printf("status %d\n", s.m.LastErrorCode);
    if (!s.prompts.Texts().empty()) {
      PrintMessages(s.prompts);
      return 2;
    }
    if (a.Undo) s.logic.Editor.UndoBtnClick();
    return 0;
  });
}

ParsedStep ParseSpeedShift(const std::vector<std::string>& args) {
  constexpr const char* usage = "IN.MEA IN.SMO OUT.SMO --line K --track P";
  return Parsed("speed-shift", usage, args, TrackFlag, 0, [](const LineArgs& a, Session& s) {
    if (a.Track < -SpeedTrackMax || a.Track > SpeedTrackMax || a.Track != static_cast<int>(a.Track))
      return Usage("speed-shift", usage, "the track position is a whole number from -100 to 100");
    s.logic.ActivePage = 2;
    s.logic.TabSetClick();
    s.logic.SpeedTrackBarChange(static_cast<int>(a.Track));
    std::printf("shift %.9g\n", s.logic.SpeedShift);
    s.logic.ApplyBtnClick();
    std::printf("speed %.9g\n", s.m.SpeedValues[s.m.CurrentSpeedLine]);
    return 0;
  });
}

namespace {

// The beta point of --beta on the grid of the opened line; 0 after the message.
int BetaPoint(const char* command, const LineArgs& a, const Session& s) {
  if (a.Beta < 1 || a.Beta > s.m.NumBetaLines || a.Beta != static_cast<int>(a.Beta)) {
    std::fprintf(stderr, "maptool %s: no beta point %g\n", command, a.Beta);
    return 0;
  }
  return static_cast<int>(a.Beta);
}

// A drop on a node of the frozen reference point changes nothing: refused.
bool Locked(const char* command, const Session& s, int beta) {
  if (!NodeLocked(s.m, s.m.CurrentSpeedLine, beta)) return false;
  std::fprintf(stderr, "maptool %s: beta point %d of line %d is locked by the reference point\n", command, beta,
               s.m.CurrentSpeedLine);
  return true;
}

void PrintPoint(const Session& s, int beta) {
  const int k = s.m.CurrentSpeedLine;
  std::printf("flow %.9g pressure-ratio %.9g efficiency %.9g\n", s.m.GridMassFlow[k][beta],
              s.m.GridPressureRatio[k][beta], s.m.GridEfficiency[k][beta]);
}

int Refused(const char* command, const char* why) {
  std::fprintf(stderr, "maptool %s: %s\n", command, why);
  return 2;
}

// A refused move: the window's message where a value would have become
// impossible, otherwise `why`.
int Refused(const char* command, const Session& s, const MapMove& move, MapMoveKind kind, const char* why) {
  if (!move.Refusal) return Refused(command, why);
  PrintRefusal(MapMoveRefusalText(kind, s.m, *move.Refusal));
  return 2;
}

}  // namespace

ParsedStep ParseMovePoint(const std::vector<std::string>& args) {
  constexpr const char* usage = "IN.MEA IN.SMO OUT.SMO --line K --beta J --to W PR [--steep]";
  return Parsed("move-point", usage, args, BetaFlag | ToFlag, SteepFlag, [](const LineArgs& a, Session& s) {
    const int beta = BetaPoint("move-point", a, s);
    if (beta == 0 || Locked("move-point", s, beta)) return 2;
    // Over flat beta lines the flow places the point, over steep ones the
    // pressure ratio; the efficiency comes from the snapshot of the activation.
    const MapPoint p = PointOnBetaLine(s.m, beta, !a.Steep, a.To[0], a.To[1]);
    if (const MapMove move = MovePointOnMap(s.m, s.m.CurrentSpeedLine, beta, p, s.m.SnapshotEfficiency); !move)
      return Refused("move-point", s, move, MapMoveKind::Point, "the point would not have finite values there");
    PrintPoint(s, beta);
    return 0;
  });
}

ParsedStep ParseConstantFlow(const std::vector<std::string>& args) {
  constexpr const char* usage = "IN.MEA IN.SMO OUT.SMO --line K --beta J --flow W";
  return Parsed("constant-flow", usage, args, BetaFlag | FlowFlag, 0, [](const LineArgs& a, Session& s) {
    const int beta = BetaPoint("constant-flow", a, s);
    if (beta == 0 || Locked("constant-flow", s, beta)) return 2;
    const MapPoint p{a.Flow, BetaLinePressureRatio(s.m, beta, a.Flow)};
    if (const MapMove move = ApplyConstantFlow(s.m, s.m.CurrentSpeedLine, beta, p); !move)
      return Refused("constant-flow", s, move, MapMoveKind::ConstantFlow,
                     "the points would not have finite values at that flow");
    for (int j = 1; j <= beta; ++j) PrintPoint(s, j);
    return 0;
  });
}

ParsedStep ParseReshape(const std::vector<std::string>& args) {
  constexpr const char* usage = "IN.MEA IN.SMO OUT.SMO --line K --flow W";
  return Parsed("reshape", usage, args, FlowFlag, 0, [](const LineArgs& a, Session& s) {
    const int k = s.m.CurrentSpeedLine;
    if (!CanReshape(s.m, k)) return Refused("reshape", "the line's last flow is above 99 % of its first");
    if (const MapMove move = ApplyLineShape(s.m, k, ReshapeLine(s.m, k, a.Flow)); !move)
      return Refused("reshape", s, move, MapMoveKind::Reshape, "the points would not have finite values there");
    std::printf("last-flow %.9g\n", s.m.GridMassFlow[k][s.m.NumBetaLines]);
    return 0;
  });
}

int SmoothLine(const std::vector<std::string>& args) { return RunOnFiles(ParseSmoothLine(args)); }
int SpeedShift(const std::vector<std::string>& args) { return RunOnFiles(ParseSpeedShift(args)); }
int MovePoint(const std::vector<std::string>& args) { return RunOnFiles(ParseMovePoint(args)); }
int ConstantFlow(const std::vector<std::string>& args) { return RunOnFiles(ParseConstantFlow(args)); }
int Reshape(const std::vector<std::string>& args) { return RunOnFiles(ParseReshape(args)); }

}  // namespace maptool
