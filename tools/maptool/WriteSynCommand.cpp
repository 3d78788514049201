// maptool write-syn IN.SMO OUT.SYN [--relativized [--ref SPEED BETA]]
//                  [--separator default|point|comma] [--system-separator C]:
// the synthesis tables of a smooth-line file as the output window saves them
// (propeller maps: the propeller tables). Relativized tables take the
// reference point of the file, or the one at --ref, seated on the grid.
#include <cstdio>

#include "model/FortranMapWriter.h"
#include "output/core/TableOutput.h"
#include "tools/maptool/Commands.h"
#include "tools/maptool/SmoothMapLoad.h"

namespace maptool {

using namespace cambrel;

int WriteTableFile(const std::vector<std::string>& args, TableOutputKind kind, const char* name,
                   const std::vector<std::string>& allowed, const char* usage) {
  TableCommandArgs a;
  std::string error;
  auto fail = [&](const std::string& text) {
    std::fprintf(stderr, "maptool %s: %s\nusage: %s\n", name, text.c_str(), usage);
    return 2;
  };
  if (!ParseTableCommandArgs(args, allowed, a, error)) return fail(error);
  if (a.Files.size() != 2) return fail("give the smooth-line file and the file to write");

  auto model = NewMapModel();
  MapModel& m = *model;
  ScriptedPrompts prompts;
  if (LoadSmoothMap(a.Files[0], m, prompts) != 0) return 2;
  PrintMessages(prompts);
  if (a.Relativized && !SeatReference(m, a.Reference, error)) return fail(error);
  if (kind == TableOutputKind::FortranTables) {
    // The window's check of the limit lines, before anything is written.
    ScriptedPrompts gate;
    const bool straight = CheckFortranLimitLines(m, gate);
    PrintMessages(gate);
    if (!straight) return 2;
  }

  TableOutputOptions o;
  o.Kind = kind;
  o.Title = m.MapTitle;
  o.Relativized = a.Relativized;
  o.Choice = a.Choice;
  o.SystemSeparator = a.SystemSeparator;
  const TableOutputResult result = BuildTableOutput(m, o);
  if (!result.Ok) {
    ScriptedPrompts refusal;
    refusal.Message(result.Error);
    PrintMessages(refusal);
    return 2;
  }
  return SaveLines(a.Files[1], result.File.Lines) ? 0 : 2;
}

int WriteSyn(const std::vector<std::string>& args) {
  return WriteTableFile(args, TableOutputKind::Synthesis, "write-syn",
                        {"--relativized", "--ref", "--separator", "--system-separator"},
                        "maptool write-syn IN.SMO OUT.SYN [--relativized [--ref SPEED BETA]] "
                        "[--separator default|point|comma] [--system-separator C]");
}

}  // namespace maptool
