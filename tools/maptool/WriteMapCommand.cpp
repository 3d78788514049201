// maptool write-map IN.SMO OUT.MAP [--secondary OUT2.MAP] [--reynolds LO FLO HI FHI]
//                  [--system-separator C]: the cycle program's map file of a
// smooth-line file, as the output window's cycle-program command writes it:
// the same refusals, at most 30 speed lines ("dropped <i>" for each line left
// out), a second file for the secondary map of a fan, the resampled file of a
// propeller map. Without --reynolds the Reynolds dialog's start values.
#include <cstdio>

#include "output/core/CyclanOutput.h"
#include "output/core/TableOutput.h"
#include "tools/maptool/Commands.h"
#include "tools/maptool/SmoothMapLoad.h"

namespace maptool {

using namespace cambrel;

namespace {

int Usage(const std::string& error) {
  std::fprintf(stderr,
               "maptool write-map: %s\nusage: maptool write-map IN.SMO OUT.MAP [--secondary OUT2.MAP] "
               "[--reynolds LO FLO HI FHI] [--system-separator C]\n",
               error.c_str());
  return 2;
}

}  // namespace

int WriteMap(const std::vector<std::string>& args) {
  TableCommandArgs a;
  std::string error;
  if (!ParseTableCommandArgs(args, {"--secondary", "--reynolds", "--system-separator"}, a, error)) return Usage(error);
  if (a.Files.size() != 2) return Usage("give IN.SMO and OUT.MAP");

  auto model = NewMapModel();
  MapModel& m = *model;
  ScriptedPrompts prompts;
  if (LoadSmoothMap(a.Files[0], m, prompts) != 0) return 2;
  PrintMessages(prompts);

  ScriptedPrompts command;
  CyclanPlan plan;
  const bool planned = PlanCyclanOutput(m, command, plan);
  PrintMessages(command);
  if (!planned) return 2;
  if (plan.Files.size() > 1 && !a.Secondary) return Usage("a fan map gives two files: add --secondary OUT2.MAP");
  for (int line : plan.DroppedLines) std::printf("dropped %d\n", line);

  TableOutputOptions o;
  o.Kind = TableOutputKind::CycleMap;
  o.Reynolds = a.Reynolds.value_or(DefaultReynoldsCorrection());
  o.OutputLine = plan.OutputLine;
  o.SystemSeparator = a.SystemSeparator;
  for (const CyclanFile& file : plan.Files) {
    o.Title = file.Title;
    o.SecondTable = file.SecondTable;
    const TableOutputResult result = BuildTableOutput(m, o);
    if (!result.Ok) {
      ScriptedPrompts refusal;
      refusal.Message(result.Error);
      PrintMessages(refusal);
      return 2;
    }
    if (!SaveLines(file.SecondTable ? *a.Secondary : a.Files[1], result.File.Lines)) return 2;
  }
  return 0;
}

}  // namespace maptool
