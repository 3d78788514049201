// maptool smooth-line --quantity pr2|eff2|work2|torque2|bpr: one speed line of
// a fan's smooth-line file smoothed in a secondary quantity as the secondary
// map window does, from its activation on, and the grid written back. No
// primary value changes.
//
//   maptool smooth-line IN.MEA IN.SMO OUT.SMO --line K --order N --quantity pr2|eff2|work2|torque2|bpr [--undo]
#include <cstdio>
#include <string>
#include <vector>

#include "model/NumberText.h"
#include "shaping/core/SecMapDefinitionLogic.h"
#include "tools/maptool/Commands.h"
#include "tools/maptool/SmoothMapLoad.h"
#include "tools/maptool/WindowSession.h"

namespace maptool {

using namespace cambrel;

namespace {

using Session = WindowSession<SecMapDefinitionLogic>;

struct Quantity {
  const char* Name;
  SecMapTask Task;
};
constexpr Quantity Quantities[] = {{"pr2", SecMapTask::PressureRatio},
                                   {"eff2", SecMapTask::Efficiency},
                                   {"work2", SecMapTask::SpecificWork},
                                   {"torque2", SecMapTask::Torque},
                                   {"bpr", SecMapTask::BypassRatio}};

constexpr const char* Usage = "IN.MEA IN.SMO OUT.SMO --line K --order N --quantity pr2|eff2|work2|torque2|bpr [--undo]";

int Refuse(const std::string& why) {
  std::fprintf(stderr, "maptool smooth-line: %s\nusage: maptool smooth-line %s\n", why.c_str(), Usage);
  return 2;
}

// The secondary quantity of --quantity, or null.
const Quantity* SecondaryQuantity(const std::vector<std::string>& args) {
  for (std::size_t k = 0; k + 1 < args.size(); ++k)
    if (args[k] == "--quantity")
      for (const Quantity& q : Quantities)
        if (args[k + 1] == q.Name) return &q;
  return nullptr;
}

}  // namespace

bool SmoothsSecondary(const std::vector<std::string>& args) { return SecondaryQuantity(args) != nullptr; }

int SmoothSecondaryLine(const std::vector<std::string>& args) {
  const Quantity* quantity = SecondaryQuantity(args);
  std::vector<std::string> files;
  double line = 0, order = 0;
  bool lineGiven = false, orderGiven = false, undo = false;
  for (std::size_t k = 0; k < args.size(); ++k) {
    const std::string& arg = args[k];
    if (arg == "--line" || arg == "--order") {
      bool& given = arg == "--line" ? lineGiven : orderGiven;
      given = ++k < args.size() && ParseNumber(args[k], arg == "--line" ? line : order);
      if (!given) return Refuse(arg + " needs a number");
    } else if (arg == "--quantity") {
      ++k;
    } else if (arg == "--undo") {
      undo = true;
    } else if (arg.rfind("--", 0) == 0) {
      return Refuse("unknown option " + arg);
    } else {
      files.push_back(arg);
    }
  }
  if (!quantity || files.size() != 3 || !lineGiven || !orderGiven) return Refuse("");
  Session s;
  if (LoadMeasuredAndSmooth(s.m, files[0], &files[1]) != 0) return 2;
  if (!s.m.SecondaryDataPresent) return Refuse("the map has no secondary data");
  if (quantity->Task == SecMapTask::BypassRatio && !s.m.BypassRatioGiven)
    return Refuse("the map gives no bypass ratio");
  if (line < 1 || line > s.m.NumSpeedLines || line != static_cast<int>(line)) {
    std::fprintf(stderr, "maptool smooth-line: no speed line %g\n", line);
    return 2;
  }
  s.logic.FormCreate();
  s.logic.nl = static_cast<std::uint8_t>(line);
  s.logic.FormActivate();
  s.logic.TaskClick(static_cast<int>(quantity->Task));
  SpeedLineEditor& e = s.logic.Editor;
  if (order < MinimumFitOrder || order > e.OrderMax || order != static_cast<int>(order)) {
    std::fprintf(stderr, "maptool smooth-line: the order is %d to %d with %d beta lines\n", MinimumFitOrder,
                 e.OrderMax, s.m.NumBetaLines);
    return 2;
  }
  e.SpinEdit1Change(static_cast<int>(order));
  e.EnterWorkingMode();
  e.SmoothBtnClick();
  std::printf("status %d\n", s.m.LastErrorCode);
  if (!s.prompts.Texts().empty()) {
    PrintMessages(s.prompts);
    return 2;
  }
  if (undo) e.UndoBtnClick();
  return WriteSmoothLineFile(s.m, files[2]) ? 0 : 2;
}

}  // namespace maptool
