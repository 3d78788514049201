// maptool smooth-line --quantity efficiency|work|torque and peak-shift: one
// speed line of a smooth-line file worked on as the efficiency window does,
// from its activation to its close, and the grid written back. Flows and
// pressure ratios stay as they are.
//
//   maptool smooth-line IN.MEA IN.SMO OUT.SMO --line K --order N --quantity efficiency|work|torque [--undo]
//   maptool peak-shift IN.MEA IN.SMO OUT.SMO --line K --shift D
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "diagrams/PeakOverSpeed.h"
#include "shaping/core/EfficiencyDefinitionLogic.h"
#include "shaping/core/PeakEfficiencyShift.h"
#include "tools/maptool/Commands.h"
#include "tools/maptool/LineArgs.h"
#include "tools/maptool/MapFileLoad.h"
#include "tools/maptool/MapSteps.h"
#include "tools/maptool/SmoothMapLoad.h"
#include "tools/maptool/WindowSession.h"

namespace maptool {

using namespace cambrel;

namespace {

using Session = WindowSession<EfficiencyDefinitionLogic>;
using Map = std::unique_ptr<MapModel>;

struct Quantity {
  const char* Name;
  int View;
};
constexpr Quantity Quantities[] = {{"efficiency", 0}, {"work", 2}, {"torque", 4}};

const Quantity* QuantityNamed(const std::string& name) {
  for (const Quantity& q : Quantities)
    if (name == q.Name) return &q;
  return nullptr;
}

// Closes the window; a refusal of its closing is the step's.
int Close(Session& s) {
  const std::size_t shown = s.prompts.Texts().size();
  s.logic.CloseBtnClick();
  s.logic.FormCloseQuery();
  if (s.prompts.Texts().size() == shown) return 0;
  PrintMessages(s.prompts);
  return 2;
}

}  // namespace

bool SmoothsEfficiency(const std::vector<std::string>& args) {
  for (std::size_t k = 0; k + 1 < args.size(); ++k)
    if (args[k] == "--quantity") return QuantityNamed(args[k + 1]) != nullptr;
  return false;
}

ParsedStep ParseSmoothEfficiencyLine(const std::vector<std::string>& args) {
  constexpr const char* usage = "IN.MEA IN.SMO OUT.SMO --line K --order N --quantity efficiency|work|torque [--undo]";
  ParsedStep p("smooth-line", usage);
  LineArgs a;
  if ((p.Code = ParseFor("smooth-line", usage, args, OrderFlag | QuantityFlag, UndoFlag, a)) != 0) return p;
  const Quantity* quantity = QuantityNamed(a.Quantity);
  if (!quantity) {
    p.Code = Usage("smooth-line", usage, "");
    return p;
  }
  p.Files = a.Files;
  p.Run = [a, quantity](Map& map) {
    Session s(map);
    if (const int code = OpenOnLine("smooth-line", a, s)) return code;
    SpeedLineEditor& editor = s.logic.Editor;
    if (a.Order < MinimumFitOrder || a.Order > editor.OrderMax || a.Order != static_cast<int>(a.Order)) {
      std::fprintf(stderr, "maptool smooth-line: the order is %d to %d with %d beta lines\n", MinimumFitOrder,
                   editor.OrderMax, s.m.NumBetaLines);
      return 2;
    }
    s.logic.SpeedBtnClick(quantity->View);
    editor.SpinEdit1Change(static_cast<int>(a.Order));
    editor.EnterWorkingMode();
    editor.SmoothBtnClick();
    std::printf("status %d\n", s.m.LastErrorCode);
    // The efficiency window says nothing of a failed fit: the status tells.
    if (s.m.LastErrorCode != 0) return 2;
    if (!s.prompts.Texts().empty()) {
      PrintMessages(s.prompts);
      return 2;
    }
    if (a.Undo) editor.UndoBtnClick();
    return Close(s);
  };
  return p;
}

ParsedStep ParsePeakShift(const std::vector<std::string>& args) {
  constexpr const char* usage = "IN.MEA IN.SMO OUT.SMO --line K --shift D";
  ParsedStep p("peak-shift", usage);
  LineArgs a;
  if ((p.Code = ParseFor("peak-shift", usage, args, ShiftFlag, 0, a)) != 0) return p;
  if (!(std::abs(a.Shift) <= MaxPeakShift)) {
    p.Code = Usage("peak-shift", usage, "the shift is at most 0.05 either way");
    return p;
  }
  p.Files = a.Files;
  p.Run = [a](Map& map) {
    Session s(map);
    if (const int code = OpenOnLine("peak-shift", a, s)) return code;
    s.logic.ActivePage = EfficiencyDefinitionLogic::PeakPage;
    s.logic.PageControl1Change();
    s.logic.PeakEffShift = a.Shift;
    s.logic.ApplyBtnClick();
    if (!s.prompts.Texts().empty()) {
      PrintMessages(s.prompts);
      return 2;
    }
    std::printf("peak %.9g\n", GridPeakEfficiencies(s.m).Value[s.m.CurrentSpeedLine]);
    return Close(s);
  };
  return p;
}

int SmoothEfficiencyLine(const std::vector<std::string>& args) { return RunOnFiles(ParseSmoothEfficiencyLine(args)); }
int PeakShift(const std::vector<std::string>& args) { return RunOnFiles(ParsePeakShift(args)); }

}  // namespace maptool
