// maptool write-smo IN.SMO OUT.SMO [--relativized [--ref SPEED BETA]]
//                  [--separator default|point|comma] [--system-separator C]:
// the smooth lines of a smooth-line file as the output window saves them:
// type code 13, 23 or 3, the surge-line section, the decimal choice on every
// line but the first; relativized values against the file's reference point or
// the one at --ref.
// maptool write-mean IN.SMO OUT.MEA --title T: a fan's mean map as measured
// data under the title T (may be empty).
#include <cstdio>

#include "model/FileNames.h"
#include "output/core/SmoothLineOutput.h"
#include "tools/maptool/Commands.h"
#include "tools/maptool/SmoothMapLoad.h"

namespace maptool {

using namespace cambrel;

int WriteSmo(const std::vector<std::string>& args) {
  const char* usage =
      "maptool write-smo IN.SMO OUT.SMO [--relativized [--ref SPEED BETA]] [--separator default|point|comma] "
      "[--system-separator C]";
  TableCommandArgs a;
  std::string error;
  if (!ParseTableCommandArgs(args, {"--relativized", "--ref", "--separator", "--system-separator"}, a, error))
    return UsageFailure("write-smo", error, usage);
  if (a.Files.size() != 2) return UsageFailure("write-smo", "give the smooth-line file and the file to write", usage);

  auto model = NewMapModel();
  MapModel& m = *model;
  ScriptedPrompts prompts;
  if (LoadSmoothMap(a.Files[0], m, prompts) != 0) return 2;
  PrintMessages(prompts);
  if (a.Relativized && !SeatReference(m, a.Reference, error)) return UsageFailure("write-smo", error, usage);
  // The reference lines carry the system's separator, as in the window.
  m.DecimalSeparator = a.SystemSeparator;

  SmoothLinesOptions o;
  o.Relativized = a.Relativized;
  o.Choice = a.Choice;
  o.SystemSeparator = a.SystemSeparator;
  const std::vector<std::string> lines = SmoothLinesText(m, o, error);
  return SaveUnlessRefused(a.Files[1], lines, error);
}

int WriteMean(const std::vector<std::string>& args) {
  const char* usage = "maptool write-mean IN.SMO OUT.MEA --title T";
  TableCommandArgs a;
  std::string error;
  if (!ParseTableCommandArgs(args, {"--title"}, a, error)) return UsageFailure("write-mean", error, usage);
  if (a.Files.size() != 2) return UsageFailure("write-mean", "give the smooth-line file and the file to write", usage);
  if (!a.Title) return UsageFailure("write-mean", "give the mean map's title with --title", usage);

  auto model = NewMapModel();
  MapModel& m = *model;
  ScriptedPrompts prompts;
  if (LoadSmoothMap(a.Files[0], m, prompts) != 0) return 2;
  PrintMessages(prompts);
  if (!m.SecondaryDataPresent || !m.BypassRatioGiven)
    return UsageFailure("write-mean", "the mean map needs a fan map with bypass ratios", usage);
  if (SameFile(a.Files[1], m.MeasuredFileName)) {
    PrintRefusal("Error:\rWith this filename you would overwrite your input data");
    return 2;
  }
  const std::vector<std::string> lines = MeanMapText(m, *a.Title, DecimalChoice::Default, m.DecimalSeparator, error);
  return SaveUnlessRefused(a.Files[1], lines, error);
}

}  // namespace maptool
