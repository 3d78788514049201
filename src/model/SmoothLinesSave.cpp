/*
 * Writes a map as a smooth-line or a measured-data file, and brings values in memory to what such
 * a file would give back. Both writers hand their own set of matrices to WriteMapFile, after
 * converting a copy if the map is relative to its design point. The second half applies the
 * reading rules to single lines: each value goes through its field form and back, and Mach numbers
 * follow from the rounded flows. Maps relative to their design point take separate conversions
 * there, since their files hold other numbers.
 */
#include "model/SmoothLinesSave.h"

#include <algorithm>
#include <memory>

#include "model/MapDataWriter.h"
#include "model/MeasuredReadRules.h"
#include "model/NumberFormat.h"
#include "model/RelativeValues.h"
#include "model/SurgeLineOnGrid.h"
#include "model/Thermodynamics.h"

namespace cambrel {

std::uint8_t SmoothLinesFileType(const MapModel& m) {
  // The order decides when several flags are set: secondary data goes before the propeller flag,
  // and that before the core table. A map with secondary data and a core table is thus 13, not 33.
  return m.SecondaryDataPresent ? 13 : m.PropellerMap ? 23 : m.CoreEffTablePresent ? 33 : 3;
}

std::uint8_t MeasuredMapType(const MapModel& m) { return m.SecondaryDataPresent ? 11 : m.PropellerMap ? 21 : 1; }

WriteFault WriteSmoothLinesFile(MapModel& m, std::vector<std::string>& lines) {
  m.MapTypeIndicator = SmoothLinesFileType(m);
  if (m.SurgeLineGiven) SurgeLineFromGrid(m, 1, static_cast<std::uint8_t>(std::min<int>(m.NumSpeedLines, MaxLines)));
  return WriteMapSmoothLines(m, lines);
}

WriteFault WriteMapSmoothLines(const MapModel& m, std::vector<std::string>& lines, const DecimalMarks& marks) {
  std::unique_ptr<MapModel> relative;
  if (m.RelativizedMap) {
    relative = std::make_unique<MapModel>(m);
    RelativizeGridToDesignPoint(*relative);
  }
  // The copy is made only for a relative map, and v then refers to it; the caller's map keeps its
  // absolute values.
  const MapModel& v = relative ? *relative : m;
  // The point counts are passed twice: the second time they fill the place where the measured-data
  // file passes its surge point indices, so each line's last grid point takes that role.
  WriteFault fault = WriteMapFile(v, true, SmoothLinesFileType(v), v.NumSpeedLines, v.GridSpeedValues,
                                  v.GridPointsPerLine, v.GridPointsPerLine, v.GridPressureRatio, v.GridMassFlow,
                                  v.GridEfficiency, v.GridPressureRatio2, v.GridEfficiency2, v.GridBypassRatio,
                                  relative != nullptr, lines, marks);
  // The section is appended even if the grid had a fault, and both results are merged into one.
  if (v.SurgeLineGiven) NoteFault(fault, WriteSurgeLineSection(v, lines, marks));
  return fault;
}

WriteFault WriteMeasuredDataFile(const MapModel& m, std::vector<std::string>& lines) {
  std::unique_ptr<MapModel> relative;
  if (m.RelativizedMap) {
    relative = std::make_unique<MapModel>(m);
    RelativizeMeasuredToDesignPoint(*relative);
  }
  const MapModel& v = relative ? *relative : m;
  return WriteMapFile(v, false, MeasuredMapType(v), v.NumSpeedLines, v.SpeedValues, v.PointsPerSpeedLine,
                      v.SurgePointIndex, v.MeasuredPressureRatio, v.MeasuredMassFlow, v.MeasuredEfficiency,
                      v.MeasuredPressureRatio2, v.MeasuredEfficiency2, v.MeasuredBypassRatio, m.RelativizedMap, lines);
}

namespace {

float AsField(float v) { return static_cast<float>(NumberOfField(v)); }
// A missing efficiency is passed through unrounded, so that it is still recognised as missing.
float AsEfficiencyField(float v) { return IsMissingEfficiency(v) ? v : AsField(v); }
// A pressure ratio too near 0 is raised when it is read; one of 0 or below,
// which no compressor has, is left as it is for the guard to judge.
float AsPressureRatioField(float v) {
  return v > 0 ? static_cast<float>(RaisedPressureRatio(NumberOfField(v))) : AsField(v);
}

}  // namespace

void GridLineAsFileGivesIt(MapModel& m, int line) {
  // Row 0 and rows beyond the speed lines are left alone, as the file does not hold them.
  if (line < 1 || line > std::min<int>(m.NumSpeedLines, MaxLines)) return;
  if (m.RelativizedMap) {
    GridLineAsRelativizedFileGivesIt(m, line);
    return;
  }
  m.GridSpeedValues[line] = AsField(m.GridSpeedValues[line]);
  const int count = std::min<int>(m.GridPointsPerLine[line], MaxPoints);
  for (int j = 1; j <= count; ++j) {
    float& flow = m.GridMassFlow[line][j];
    const float read = AsField(flow);
    // Compared before the flow is overwritten: a point whose flow the file keeps exactly retains
    // its stored Mach number bit for bit, and the others get one that fits the rounded flow.
    if (read != flow) m.GridMach[line][j] = static_cast<float>(MachFromCorrectedFlow(m, read));
    flow = read;
    m.GridPressureRatio[line][j] = AsPressureRatioField(m.GridPressureRatio[line][j]);
    m.GridEfficiency[line][j] = AsEfficiencyField(m.GridEfficiency[line][j]);
    if (m.SecondaryDataPresent) {
      m.GridPressureRatio2[line][j] = AsPressureRatioField(m.GridPressureRatio2[line][j]);
      m.GridEfficiency2[line][j] = AsEfficiencyField(m.GridEfficiency2[line][j]);
      m.GridBypassRatio[line][j] = AsField(m.GridBypassRatio[line][j]);
    } else if (m.CoreEffTablePresent) {
      // The core table uses the second efficiency matrix alone, so no second pressure ratio or
      // bypass ratio is rounded for it.
      m.GridEfficiency2[line][j] = AsEfficiencyField(m.GridEfficiency2[line][j]);
    }
  }
}

void SurgeValuesAsFileGivesThem(MapModel& m, int line) {
  if (line < 1 || line > std::min<int>(m.NumSpeedLines, MaxLines)) return;
  if (m.RelativizedMap) {
    GridLineAsRelativizedFileGivesIt(m, line);
    return;
  }
  m.SurgeFlow[line] = AsField(m.SurgeFlow[line]);
  // Taken from the flow just rounded, so this line has to follow the one above.
  m.SurgeMach[line] = static_cast<float>(MachFromCorrectedFlow(m, m.SurgeFlow[line]));
  m.SurgePressureRatio[line] = AsPressureRatioField(m.SurgePressureRatio[line]);
  m.SurgeEfficiency[line] = AsEfficiencyField(m.SurgeEfficiency[line]);
  if (!m.SecondaryDataPresent) return;
  m.SurgePressureRatio2[line] = AsPressureRatioField(m.SurgePressureRatio2[line]);
  m.SurgeEfficiency2[line] = AsEfficiencyField(m.SurgeEfficiency2[line]);
}

void MeasuredSpeedAsFileGivesIt(MapModel& m, int line) {
  if (line < 1 || line > std::min<int>(m.NumSpeedLines, MaxLines)) return;
  if (m.RelativizedMap)
    MeasuredSpeedAsRelativizedFileGivesIt(m, line);
  else
    m.SpeedValues[line] = AsField(m.SpeedValues[line]);
}

void NoteSmoothLinesSaved(MapModel& m, const std::string& fileName) {
  m.LastFileName = fileName;
  m.SmoothFileName = fileName;
  m.ModifiedMarker.clear();
}

}  // namespace cambrel
