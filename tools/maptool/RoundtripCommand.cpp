// maptool roundtrip IN OUT: reads IN with the program's reader and writes OUT
// with the program's writer of the same kind (MEA, SMO or CYC).
#include <cstdio>
#include <string>
#include <vector>

#include "model/CycleDataFile.h"
#include "model/MapDataWriter.h"
#include "model/TextFile.h"
#include "tools/maptool/Commands.h"
#include "tools/maptool/MapFileLoad.h"

namespace maptool {

using namespace cambrel;

int Roundtrip(const std::vector<std::string>& args) {
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: maptool roundtrip IN OUT   (MEA, SMO or CYC)\n");
    return 2;
  }
  const FileKind kind = KindOfFile(args[0]);
  if (kind != FileKind::Measured && kind != FileKind::Smooth && kind != FileKind::Cycle) {
    std::fprintf(stderr, "maptool roundtrip: the extension of IN must be MEA, SMO or CYC\n");
    return 2;
  }
  auto model = NewMapModel();
  MapModel& m = *model;
  ScriptedPrompts prompts;
  MapFileReadResult result;
  const int error = LoadFile(args[0], kind, m, prompts, result);
  if (ReportRead(prompts, error) != 0) return 2;

  std::vector<std::string> lines;
  WriteFault fault;
  if (kind == FileKind::Cycle) {
    fault = WriteCycleData(m, lines);
  } else if (kind == FileKind::Measured) {
    // The lines as the file gave them, values as read (relative or not).
    m.NumSpeedLines = m.FileLineCount;
    m.SpeedValues = m.FileSpeedValues;
    fault = WriteMeasuredMapFile(m, m.RelativizedMap, lines);
  } else {
    m.SpeedLineInterpolated = m.FileLineInterpolated;
    fault = WriteMapFile(m, true, result.MapType, m.NumSpeedLines, m.GridSpeedValues, m.GridPointsPerLine,
                         m.GridPointsPerLine, m.GridPressureRatio, m.GridMassFlow, m.GridEfficiency,
                         m.GridPressureRatio2, m.GridEfficiency2, m.GridBypassRatio, result.Relativized, lines);
    if (result.SurgeBlockRead) {
      m.SpeedValues = m.GridSpeedValues;
      NoteFault(fault, WriteSurgeLineSection(m, lines));
    }
  }
  return SaveWrittenLines("roundtrip", args[1], lines, fault, kind == FileKind::Cycle ? "point" : "beta line") ? 0 : 2;
}

}  // namespace maptool
