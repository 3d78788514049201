// maptool smooth-line --quantity pr2|eff2|work2|torque2|bpr: one speed line of
// a fan's smooth-line file smoothed in a secondary quantity as the secondary
// map window does, from its activation on, and the grid written back. No
// primary value changes.
//
//   maptool smooth-line IN.MEA IN.SMO OUT.SMO --line K --order N --quantity pr2|eff2|work2|torque2|bpr [--undo]
#include <cstdio>
#include <string>
#include <vector>

#include "shaping/core/SecMapDefinitionLogic.h"
#include "tools/maptool/Commands.h"
#include "tools/maptool/LineArgs.h"
#include "tools/maptool/MapSteps.h"
#include "tools/maptool/SmoothMapLoad.h"
#include "tools/maptool/WindowSession.h"

namespace maptool {

using namespace cambrel;

namespace {

using Session = WindowSession<SecMapDefinitionLogic>;

// Pairs the word given after --quantity with the window task it selects.
struct Quantity {
  const char* Name;
  SecMapTask Task;
};
constexpr Quantity Quantities[] = {{"pr2", SecMapTask::PressureRatio},
                                   {"eff2", SecMapTask::Efficiency},
                                   {"work2", SecMapTask::SpecificWork},
                                   {"torque2", SecMapTask::Torque},
                                   {"bpr", SecMapTask::BypassRatio}};

constexpr const char* UsageText = "IN.MEA IN.SMO OUT.SMO --line K --order N --quantity pr2|eff2|work2|torque2|bpr [--undo]";

int Refuse(const std::string& why) {
  std::fprintf(stderr, "maptool smooth-line: %s\nusage: maptool smooth-line %s\n", why.c_str(), UsageText);
  return 2;
}

// Gives null for an unknown word. The result points into the constant table, so Run can keep it
// after parsing ends.
const Quantity* QuantityNamed(const std::string& name) {
  for (const Quantity& q : Quantities)
    if (name == q.Name) return &q;
  return nullptr;
}

}  // namespace

// Chooses the parser for smooth-line. Just the first --quantity with a word after it counts: pr2
// gives true, torque gives false and leaves the line to another parser.
bool SmoothsSecondary(const std::vector<std::string>& args) {
  for (std::size_t k = 0; k + 1 < args.size(); ++k)
    if (args[k] == "--quantity") return QuantityNamed(args[k + 1]) != nullptr;
  return false;
}

ParsedStep ParseSmoothSecondaryLine(const std::vector<std::string>& args) {
  ParsedStep p("smooth-line", UsageText);
  LineArgs a;
  if ((p.Code = ParseFor("smooth-line", UsageText, args, OrderFlag | QuantityFlag, UndoFlag, a)) != 0) return p;
  const Quantity* quantity = QuantityNamed(a.Quantity);
  if (!quantity) {
    p.Code = Refuse("");
    return p;
  }
  p.Files = a.Files;
  p.Run = [a, quantity](std::unique_ptr<MapModel>& map) {
    Session s(map);
    if (!s.m.SecondaryDataPresent) return Refuse("the map has no secondary data");
    if (quantity->Task == SecMapTask::BypassRatio && !s.m.BypassRatioGiven)
      return Refuse("the map gives no bypass ratio");
    // The line number arrives as a floating value, so 2.5 is refused because its cast gives 2. The
    // range is tested before the casts here and below.
    if (a.Line < 1 || a.Line > s.m.NumSpeedLines || a.Line != static_cast<int>(a.Line)) {
      std::fprintf(stderr, "maptool smooth-line: no speed line %g\n", a.Line);
      return 2;
    }
    // The line is set between creation and activation, so the window activates on it. The quantity
    // is chosen next, and the order is checked against the editor's limit after that.
    s.logic.FormCreate();
    s.logic.nl = static_cast<std::uint8_t>(a.Line);
    s.logic.FormActivate();
    s.logic.TaskClick(static_cast<int>(quantity->Task));
    SpeedLineEditor& e = s.logic.Editor;
    if (a.Order < MinimumFitOrder || a.Order > e.OrderMax || a.Order != static_cast<int>(a.Order)) {
      std::fprintf(stderr, "maptool smooth-line: the order is %d to %d with %d beta lines\n", MinimumFitOrder,
                   e.OrderMax, s.m.NumBetaLines);
      return 2;
    }
    e.SpinEdit1Change(static_cast<int>(a.Order));
    e.EnterWorkingMode();
    e.SmoothBtnClick();
    // Printed before the messages are looked at, so the status appears for a refused smoothing
    // too.
    std::printf("status %d\n", s.m.LastErrorCode);
    if (!s.prompts.Texts().empty()) {
      PrintMessages(s.prompts);
      return 2;
    }
    // Reached after a smoothing without messages; the map is then written as the undo leaves it.
    if (a.Undo) e.UndoBtnClick();
    return 0;
  };
  return p;
}

// Run alone, the command needs its three files; as a session step the same parsed work runs on the
// map already in memory.
int SmoothSecondaryLine(const std::vector<std::string>& args) { return RunOnFiles(ParseSmoothSecondaryLine(args)); }

}  // namespace maptool
