// maptool deviations IN.MEA IN.SMO [--threshold P]: how far every measured
// point lies from the smooth grid, as the smoothing windows list it: the rows
// of the mass-flow and of the efficiency deviation list (points beyond P per
// cent, default 0).
#include <cstdio>
#include <string>
#include <vector>

#include "model/BetaGrid.h"
#include "model/Deviations.h"
#include "model/EfficiencyConversion.h"
#include "model/MapDataReader.h"
#include "model/NumberText.h"
#include "tools/maptool/Commands.h"
#include "tools/maptool/MapFileLoad.h"
#include "tools/maptool/SmoothMapLoad.h"

namespace maptool {

using namespace cambrel;

namespace {

int Usage(const std::string& why) {
  if (!why.empty()) std::fprintf(stderr, "maptool deviations: %s\n", why.c_str());
  std::fprintf(stderr, "usage: maptool deviations IN.MEA IN.SMO [--threshold PERCENT]\n");
  return 2;
}

void PrintTable(const DeviationTable& table) {
  std::printf("%-12s %-14s %s\n", table.Header[0].c_str(), table.Header[1].c_str(), table.Header[2].c_str());
  for (const auto& row : table.Rows) std::printf("%-12s %-14s %s\n", row[0].c_str(), row[1].c_str(), row[2].c_str());
}

}  // namespace

int Deviations(const std::vector<std::string>& args) {
  std::vector<std::string> files;
  double threshold = 0;
  for (std::size_t k = 0; k < args.size(); ++k) {
    if (args[k] == "--threshold") {
      if (++k >= args.size() || !ParseNumber(args[k], threshold)) return Usage("--threshold needs a number");
    } else {
      files.push_back(args[k]);
    }
  }
  if (files.size() != 2 || KindOfFile(files[0]) != FileKind::Measured || KindOfFile(files[1]) != FileKind::Smooth)
    return Usage("");

  auto model = NewMapModel();
  MapModel& m = *model;
  if (LoadMeasuredAndSmooth(m, files[0], &files[1]) != 0) return 2;

  ComputeDeviations(m, 1, m.NumSpeedLines);
  PrintTable(PlotDeviations(m, "Mass Flow", m.MeasuredMassFlow, m.FlowDeviation, threshold));
  std::printf("\n");
  PrintTable(PlotDeviations(m, "Efficiency", m.MeasuredEfficiency, m.EfficiencyDeviation, threshold));
  return 0;
}

}  // namespace maptool
