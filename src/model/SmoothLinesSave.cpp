#include "model/SmoothLinesSave.h"

#include <algorithm>
#include <memory>

#include "model/MapDataWriter.h"
#include "model/RelativeValues.h"
#include "model/SurgeLineOnGrid.h"

namespace cambrel {

std::uint8_t SmoothLinesFileType(const MapModel& m) {
  return m.SecondaryDataPresent ? 13 : m.PropellerMap ? 23 : m.CoreEffTablePresent ? 33 : 3;
}

std::uint8_t MeasuredMapType(const MapModel& m) { return m.SecondaryDataPresent ? 11 : m.PropellerMap ? 21 : 1; }

WriteFault WriteSmoothLinesFile(MapModel& m, std::vector<std::string>& lines) {
  m.MapTypeIndicator = SmoothLinesFileType(m);
  if (m.SurgeLineGiven) SurgeLineFromGrid(m, 1, static_cast<std::uint8_t>(std::min<int>(m.NumSpeedLines, MaxLines)));
  std::unique_ptr<MapModel> relative;
  if (m.RelativizedMap) {
    relative = std::make_unique<MapModel>(m);
    RelativizeGridToDesignPoint(*relative);
  }
  const MapModel& v = relative ? *relative : m;
  WriteFault fault = WriteMapFile(v, true, v.MapTypeIndicator, v.NumSpeedLines, v.GridSpeedValues,
                                  v.GridPointsPerLine, v.GridPointsPerLine, v.GridPressureRatio, v.GridMassFlow,
                                  v.GridEfficiency, v.GridPressureRatio2, v.GridEfficiency2, v.GridBypassRatio,
                                  relative != nullptr, lines);
  if (v.SurgeLineGiven) NoteFault(fault, WriteSurgeLineSection(v, lines));
  return fault;
}

void NoteSmoothLinesSaved(MapModel& m, const std::string& fileName) {
  m.LastFileName = fileName;
  m.SmoothFileName = fileName;
  m.ModifiedMarker.clear();
}

}  // namespace cambrel
