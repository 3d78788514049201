// maptool dump FILE: what the program's readers make of a MEA, SMO, CYC, MAP
// or SYN file, one item a line.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/maptool/Commands.h"
#include "tools/maptool/MapFileLoad.h"

namespace maptool {

using namespace cambrel;

namespace {

std::string Num(double v) {
  char buf[64];
  // Nine significant digits keep any two different floats apart, and %g drops trailing zeros: 0.1f
  // prints as 0.100000001, 0.5 as 0.5.
  std::snprintf(buf, sizeof buf, "%.9g", v);
  return buf;
}

std::string Eff(float v) { return IsMissingEfficiency(v) ? "*" : Num(v); }

// The arrays a reader filled, measured or grid.
struct Lines {
  // Refers to arrays inside the model instead of copying them, so it must not outlive the model.
  // It is filled by position: the six matrices share one type, so a swapped pair would compile and
  // print in the wrong column.
  int count;
  const Parameter_Values& speeds;
  const NumberofPoints& points;
  const NumberofPoints& surge;
  const TMapMatrix &pr, &flow, &eff, &pr2, &eff2, &bpr;
};

// core: a smooth-line file of map type 33, whose points carry the core
// efficiency last.
void PrintLines(const MapModel& m, const Lines& x, bool interpolatedFlags, bool core = false) {
  std::printf("lines %d\n", x.count);
  for (int i = 1; i <= x.count; ++i) {
    std::printf("line %d speed %s points %d surge %d%s\n", i, Num(x.speeds[i]).c_str(), x.points[i], x.surge[i],
                interpolatedFlags && m.FileLineInterpolated[i] ? " interpolated" : "");
    // Lines and points count from 1. The second bound keeps the index within MaxPoints when the
    // point count is larger; the line's heading still prints the count as it stands.
    for (int j = 1; j <= x.points[i] && j <= MaxPoints; ++j) {
      std::string row = std::to_string(j) + " " + Num(x.pr[i][j]) + " " + Num(x.flow[i][j]) + " " + Eff(x.eff[i][j]);
      // A plain row has four columns; secondary data adds three, and a core file puts eff2 last.
      if (m.SecondaryDataPresent) row += ' ' + Num(x.pr2[i][j]) + ' ' + Eff(x.eff2[i][j]) + ' ' + Num(x.bpr[i][j]);
      if (core) row += ' ' + Num(x.eff2[i][j]);
      std::printf("%s\n", row.c_str());
    }
  }
}

}  // namespace

int Dump(const std::vector<std::string>& args) {
  if (args.size() != 1) {
    std::fprintf(stderr, "usage: maptool dump FILE   (MEA, SMO, CYC, MAP or SYN)\n");
    return 2;
  }
  const FileKind kind = KindOfFile(args[0]);
  if (kind == FileKind::Unknown) {
    std::fprintf(stderr, "maptool dump: the extension must be MEA, SMO, CYC, MAP or SYN\n");
    return 2;
  }
  auto model = NewMapModel();
  MapModel& m = *model;
  ScriptedPrompts prompts;
  MapFileReadResult result;
  const int error = LoadFile(args[0], kind, m, prompts, result);
  if (ReportRead(prompts, error) != 0) return 2;

  // A cycle file is printed as points, not speed lines, so it returns before the line and surge
  // output.
  if (kind == FileKind::Cycle) {
    std::printf("type 20\ntitle %s\n", m.CycleTitle.c_str());
    for (int k = 1; k <= m.CyclePointCount; ++k)
      std::printf("point %d %s %s %s %s %s\n", k, Num(m.CycleMassFlow[k]).c_str(), Num(m.CyclePressureRatio[k]).c_str(),
                  Eff(m.CycleEfficiency[k]).c_str(), Num(m.CycleSpeed[k]).c_str(), m.CyclePointNames[k].c_str());
    return 0;
  }

  if (kind == FileKind::Smooth) {
    // For a smooth file the type and the relativized flag come from the read result; the other
    // kinds below take them from the model.
    std::printf("type %d\ntitle %s\nrelativized %d\n", result.MapType, m.MapTitle.c_str(), result.Relativized ? 1 : 0);
    PrintLines(m,
               {m.NumSpeedLines, m.GridSpeedValues, m.GridPointsPerLine, m.GridSurgePointIndex, m.GridPressureRatio,
                m.GridMassFlow, m.GridEfficiency, m.GridPressureRatio2, m.GridEfficiency2, m.GridBypassRatio},
               true, result.MapType == 33);
  } else {
    // A measured file is printed with FileLineCount and FileSpeedValues, MAP and SYN files with
    // NumSpeedLines and SpeedValues. The interpolated mark is likewise left out for MAP and SYN.
    const bool measured = kind == FileKind::Measured;
    std::printf("type %d\ntitle %s\nrelativized %d\n", m.MapTypeIndicator, m.MapTitle.c_str(), m.RelativizedMap ? 1 : 0);
    PrintLines(m,
               {measured ? m.FileLineCount : m.NumSpeedLines, measured ? m.FileSpeedValues : m.SpeedValues,
                m.PointsPerSpeedLine, m.SurgePointIndex, m.MeasuredPressureRatio, m.MeasuredMassFlow,
                m.MeasuredEfficiency, m.MeasuredPressureRatio2, m.MeasuredEfficiency2, m.MeasuredBypassRatio},
               measured);
  }

  // Chosen as for the lines above, so there is one surge row per printed line. MEA and SMO files
  // print them when the reader met a surge block, MAP and SYN files when SurgeLineGiven is set.
  const int count = kind == FileKind::Measured ? m.FileLineCount : m.NumSpeedLines;
  if (kind == FileKind::Measured || kind == FileKind::Smooth) {
    if (result.SurgeBlockRead)
      for (int i = 1; i <= count; ++i)
        std::printf("surge %d %s %s %s\n", i, Num(m.SurgePressureRatio[i]).c_str(), Num(m.SurgeFlow[i]).c_str(),
                    Eff(m.SurgeEfficiency[i]).c_str());
  } else if (m.SurgeLineGiven) {
    // A surge table gives no efficiency.
    for (int i = 1; i <= count; ++i)
      std::printf("surge %d %s %s *\n", i, Num(m.SurgePointPressureRatio[i]).c_str(), Num(m.SurgePointFlow[i]).c_str());
  }
  return 0;
}

}  // namespace maptool
