/*
 * Fills a map model from a measured-data file, alone or together with a smooth-line file, and
 * writes its grid out again. The measured data must be read first: LoadFile clears both measured
 * and grid data, so the smooth lines are then read straight into the grid of the same model. The
 * limit parabolas, the measured betas and the surge line follow in that order. A failure stops the
 * sequence and leaves the model partly filled.
 */
#include "tools/maptool/GridSetup.h"

#include <cmath>
#include <cstdio>

#include "model/BetaGrid.h"
#include "model/EfficiencyConversion.h"
#include "model/MapDataReader.h"
#include "model/MapDataWriter.h"
#include "model/MapFilesLoad.h"
#include "model/TextFile.h"
#include "model/MeasuredDataPreparation.h"
#include "model/RelativeValues.h"
#include "model/SmoothLinesSave.h"
#include "tools/maptool/MapFileLoad.h"

namespace maptool {

using namespace cambrel;

bool LoadPreparedMeasuredData(const std::string& path, MapModel& m) {
  ScriptedPrompts prompts;
  MapFileReadResult result;
  const int error = LoadFile(path, FileKind::Measured, m, prompts, result);
  if (ReportRead(prompts, error) != 0) return false;
  m.NumSpeedLines = m.FileLineCount;
  m.SpeedValues = m.FileSpeedValues;
  m.MeasuredDataPresent = true;
  // The first point of the first line decides for the whole map: a ratio above 0 there counts as
  // bypass ratios given.
  m.BypassRatioGiven = m.MeasuredBypassRatio[1][1] > 0;
  // Relative to the design point of a new map (the design-point dialog's
  // start values).
  if (m.RelativizedMap) DeRelativizeMeasuredData(m, false);
  if (PrepareMeasuredData(m) != PrepareStatus::Done) {
    std::fprintf(stderr, "maptool: the measured data cannot be prepared (see maptool prepare)\n");
    return false;
  }
  return true;
}

// Indices start at 1, and the counts are capped at MaxLines and MaxPoints. On false, the points
// before the failing one already hold their new betas.
bool ComputeMeasuredBetas(MapModel& m) {
  for (int i = 1; i <= m.NumSpeedLines && i <= MaxLines; ++i) {
    for (int j = 1; j <= m.PointsPerSpeedLine[i] && j <= MaxPoints; ++j) {
      const double beta = BetaBetweenLimitParabolas(m, m.MeasuredMassFlow[i][j], m.MeasuredPressureRatio[i][j]);
      if (!std::isfinite(beta)) return false;
      m.MeasuredBeta[i][j] = static_cast<float>(beta);
    }
  }
  return true;
}

bool WriteSmoothLineFile(MapModel& m, const std::string& path) {
  std::vector<std::string> lines;
  const WriteFault fault = WriteSmoothLinesFile(m, lines);
  return SaveWrittenLines("grid", path, lines, fault, "beta line");
}

bool LoadMeasuredAndSmoothLines(const std::string& meaPath, const std::string& smoPath, MapModel& m,
                                const std::string& command) {
  const char* name = command.c_str();
  if (!LoadPreparedMeasuredData(meaPath, m)) return false;
  // Kept aside because the smooth lines are read into the same model, whose NumSpeedLines then
  // stands for their count.
  const int measuredLines = m.NumSpeedLines;
  ScriptedPrompts prompts;
  m.SmoothDataMode = true;
  const MapFileReadResult result = ReadMapDataFile(smoPath, m, prompts, MapDataTarget::Grid);
  if (ReportRead(prompts, result.ErrorCode) != 0) return false;
  if (m.NumSpeedLines != measuredLines) {
    std::fprintf(stderr, "maptool %s: %d measured lines but %d smooth lines\n", name, measuredLines, m.NumSpeedLines);
    return false;
  }
  if (!FinishBetaLineData(m)) {
    std::fprintf(stderr, "maptool %s: the smooth lines do not all have the same number of points\n", name);
    return false;
  }
  m.SmoothDataPresent = true;
  RecomputeSpecificWork(m);
  // The limit parabolas have to be taken from the grid before the measured betas are worked out
  // between them.
  ComputeBetaLimitParabolas(m);
  if (!ComputeMeasuredBetas(m)) {
    std::fprintf(stderr, "maptool %s: the limit lines of the grid meet at a measured flow\n", name);
    return false;
  }
  // The surge line goes on the grid as the program's read puts it there.
  // Without it a command that writes the lines again would write a surge
  // section of stale betas.
  std::int32_t surgeError = 0;
  // A surge block read from the smooth-line file makes that file the source; without one, Crossing
  // is chosen.
  PlaceSurgeLineOnGrid(m, result.SurgeBlockRead ? GridSurgeLine::SmoothFile : GridSurgeLine::Crossing, surgeError);
  if (surgeError != 0) {
    std::fprintf(stderr, "maptool %s: the surge line of the measured data could not be placed on the grid\n", name);
    return false;
  }
  return true;
}

}  // namespace maptool
