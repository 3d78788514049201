// maptool prepare IN OUT [--polytropic]: reads a measured-data file, puts its
// lines into canonical order (ascending speed, each line from choke to surge)
// with the program's preparation, and writes it back as a measured-data file.
// The file format does not say whether its efficiencies are polytropic:
// --polytropic converts them to isentropic first, as reading "with polytropic
// efficiency" does, and OUT then holds isentropic efficiencies. A relativized
// file stays relativized.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "model/EfficiencyConversion.h"
#include "model/MapDataWriter.h"
#include "model/MeasuredDataPreparation.h"
#include "model/TextFile.h"
#include "tools/maptool/Commands.h"
#include "tools/maptool/MapFileLoad.h"

namespace maptool {

using namespace cambrel;

int Prepare(const std::vector<std::string>& args) {
  std::vector<std::string> files;
  bool polytropic = false;
  for (const std::string& a : args) {
    if (a == "--polytropic")
      polytropic = true;
    else
      files.push_back(a);
  }
  if (files.size() != 2 || KindOfFile(files[0]) != FileKind::Measured) {
    std::fprintf(stderr, "usage: maptool prepare IN.MEA OUT [--polytropic]\n");
    return 2;
  }
  auto model = NewMapModel();
  MapModel& m = *model;
  ScriptedPrompts prompts;
  MapFileReadResult result;
  const int error = LoadFile(files[0], FileKind::Measured, m, prompts, result);
  if (ReportRead(prompts, error) != 0) return 2;

  m.NumSpeedLines = m.FileLineCount;
  m.SpeedValues = m.FileSpeedValues;
  m.MeasuredDataPresent = true;
  m.BypassRatioGiven = m.MeasuredBypassRatio[1][1] > 0;
  if (polytropic) {
    ScriptedPrompts notes;
    ConvertPolytropicInput(m, notes, true, m.PointsPerSpeedLine, m.MeasuredPressureRatio, m.MeasuredPressureRatio2,
                           m.MeasuredEfficiency, m.MeasuredEfficiency2);
    ReportRead(notes, 0);
    m.PolytropicInput = false;
  }
  if (const PrepareStatus status = PrepareMeasuredData(m); status != PrepareStatus::Done) {
    std::fprintf(stderr, "maptool prepare: refused: %s\n", PrepareRefusalText(status));
    return 2;
  }

  std::vector<std::string> lines;
  const WriteFault fault = WriteMeasuredMapFile(m, m.RelativizedMap, lines);
  return SaveWrittenLines("prepare", files[1], lines, fault, "point") ? 0 : 2;
}

}  // namespace maptool
