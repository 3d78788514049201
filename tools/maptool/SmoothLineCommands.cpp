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
#include "tools/maptool/SmoothMapLoad.h"
#include "tools/maptool/WindowSession.h"

namespace maptool {

using namespace cambrel;

namespace {

using Session = WindowSession<MassFlowDefLogic>;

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

int Close(Session& s, const std::string& out) {
  s.logic.FormCloseQuery();
  return WriteSmoothLineFile(s.m, out) ? 0 : 2;
}

}  // namespace

int SmoothLine(const std::vector<std::string>& args) {
  constexpr const char* usage = "IN.MEA IN.SMO OUT.SMO --line K --order N [--quantity flow] [--undo]";
  LineArgs a;
  if (const int code = ParseFor("smooth-line", usage, args, OrderFlag, UndoFlag | QuantityFlag, a)) return code;
  if (a.Quantity != "flow") return Usage("smooth-line", usage, "the mass-flow window smooths the quantity flow");
  Session s;
  if (const int code = Open("smooth-line", a, s)) return code;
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
  return Close(s, a.Files[2]);
}

int SpeedShift(const std::vector<std::string>& args) {
  constexpr const char* usage = "IN.MEA IN.SMO OUT.SMO --line K --track P";
  LineArgs a;
  if (const int code = ParseFor("speed-shift", usage, args, TrackFlag, 0, a)) return code;
  if (a.Track < -SpeedTrackMax || a.Track > SpeedTrackMax || a.Track != static_cast<int>(a.Track))
    return Usage("speed-shift", usage, "the track position is a whole number from -100 to 100");
  Session s;
  if (const int code = Open("speed-shift", a, s)) return code;
  s.logic.ActivePage = 2;
  s.logic.TabSetClick();
  s.logic.SpeedTrackBarChange(static_cast<int>(a.Track));
  std::printf("shift %.9g\n", s.logic.SpeedShift);
  s.logic.ApplyBtnClick();
  std::printf("speed %.9g\n", s.m.SpeedValues[s.m.CurrentSpeedLine]);
  return Close(s, a.Files[2]);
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

int MovePoint(const std::vector<std::string>& args) {
  constexpr const char* usage = "IN.MEA IN.SMO OUT.SMO --line K --beta J --to W PR [--steep]";
  LineArgs a;
  if (const int code = ParseFor("move-point", usage, args, BetaFlag | ToFlag, SteepFlag, a)) return code;
  Session s;
  if (const int code = Open("move-point", a, s)) return code;
  const int beta = BetaPoint("move-point", a, s);
  if (beta == 0 || Locked("move-point", s, beta)) return 2;
  // Over flat beta lines the flow places the point, over steep ones the
  // pressure ratio; the efficiency comes from the snapshot of the activation.
  const MapPoint p = PointOnBetaLine(s.m, beta, !a.Steep, a.To[0], a.To[1]);
  if (const MapMove move = MovePointOnMap(s.m, s.m.CurrentSpeedLine, beta, p, s.m.SnapshotEfficiency); !move)
    return Refused("move-point", s, move, MapMoveKind::Point, "the point would not have finite values there");
  PrintPoint(s, beta);
  return Close(s, a.Files[2]);
}

int ConstantFlow(const std::vector<std::string>& args) {
  constexpr const char* usage = "IN.MEA IN.SMO OUT.SMO --line K --beta J --flow W";
  LineArgs a;
  if (const int code = ParseFor("constant-flow", usage, args, BetaFlag | FlowFlag, 0, a)) return code;
  Session s;
  if (const int code = Open("constant-flow", a, s)) return code;
  const int beta = BetaPoint("constant-flow", a, s);
  if (beta == 0 || Locked("constant-flow", s, beta)) return 2;
  const MapPoint p{a.Flow, BetaLinePressureRatio(s.m, beta, a.Flow)};
  if (const MapMove move = ApplyConstantFlow(s.m, s.m.CurrentSpeedLine, beta, p); !move)
    return Refused("constant-flow", s, move, MapMoveKind::ConstantFlow,
                   "the points would not have finite values at that flow");
  for (int j = 1; j <= beta; ++j) PrintPoint(s, j);
  return Close(s, a.Files[2]);
}

int Reshape(const std::vector<std::string>& args) {
  constexpr const char* usage = "IN.MEA IN.SMO OUT.SMO --line K --flow W";
  LineArgs a;
  if (const int code = ParseFor("reshape", usage, args, FlowFlag, 0, a)) return code;
  Session s;
  if (const int code = Open("reshape", a, s)) return code;
  const int k = s.m.CurrentSpeedLine;
  if (!CanReshape(s.m, k)) return Refused("reshape", "the line's last flow is above 99 % of its first");
  if (const MapMove move = ApplyLineShape(s.m, k, ReshapeLine(s.m, k, a.Flow)); !move)
    return Refused("reshape", s, move, MapMoveKind::Reshape, "the points would not have finite values there");
  std::printf("last-flow %.9g\n", s.m.GridMassFlow[k][s.m.NumBetaLines]);
  return Close(s, a.Files[2]);
}

}  // namespace maptool
