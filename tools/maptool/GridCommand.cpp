// maptool grid IN.MEA OUT.SMO --limits a0 b0 c0 a1 b1 c1 --betas N: builds the
// smooth grid from a measured-data file as the beta-grid dialog does when it
// closes (every grid line from its measured points, the surge line on the
// grid), chooses the reference point automatically and writes the smooth-line
// file with its reference lines and surge-line section. Prints the reference
// line and each line's surge beta.
#include <cstdio>
#include <string>
#include <vector>

#include "model/AutoReference.h"
#include "model/BetaGrid.h"
#include "model/BetaGridCommit.h"
#include "model/MapDataWriter.h"
#include "model/NumberText.h"
#include "model/Prompts.h"
#include "model/SurgeLineOnGrid.h"
#include "model/TextFile.h"
#include "tools/maptool/Commands.h"
#include "tools/maptool/MapFileLoad.h"
#include "tools/maptool/SmoothMapLoad.h"

namespace maptool {

using namespace cambrel;

namespace {

int Usage(const std::string& why) {
  if (!why.empty()) std::fprintf(stderr, "maptool grid: %s\n", why.c_str());
  std::fprintf(stderr, "usage: maptool grid IN.MEA OUT.SMO --limits a0 b0 c0 a1 b1 c1 --betas N\n");
  return 2;
}

}  // namespace

int Grid(const std::vector<std::string>& args) {
  std::vector<std::string> files;
  std::vector<double> limits;
  long long betas = 0;
  for (std::size_t k = 0; k < args.size(); ++k) {
    if (args[k] == "--limits") {
      for (int n = 0; n < 6; ++n) {
        double v = 0;
        if (++k >= args.size() || !ParseNumber(args[k], v)) return Usage("--limits needs six numbers");
        limits.push_back(v);
      }
    } else if (args[k] == "--betas") {
      if (++k >= args.size() || !ParseInteger(args[k], betas) || betas < 2 || betas > MaxPoints)
        return Usage("--betas needs a number of beta lines from 2 to 60");
    } else {
      files.push_back(args[k]);
    }
  }
  if (files.size() != 2 || limits.size() != 6 || betas == 0) return Usage("");

  auto model = NewMapModel();
  MapModel& m = *model;
  if (LoadMeasuredAndSmooth(m, files[0], nullptr) != 0) return 2;

  m.BetaLineParabola = {limits[0], limits[1], limits[2], limits[3], limits[4], limits[5]};
  ScriptedPrompts prompts;
  prompts.AnswerNext(Answer::Yes);  // more than 30 beta lines: ignored
  const BetaGridClose closed = CommitBetaGrid(m, prompts, static_cast<int>(betas), nullptr);
  PrintMessagesWithoutQuestions(prompts);
  if (closed != BetaGridClose::Built) return 2;
  MeasuredBetasAndSurgeLineOnGrid(m);
  if (m.LastErrorCode != 0) std::fprintf(stderr, "maptool grid: measured surge points: error %d\n", m.LastErrorCode);

  std::uint8_t refLine = 0;
  if (AutoReferencePoint(m, true, refLine, m.ReferenceFlowPerSpeed, m.RefSpeed, m.RefMassFlow, m.RefEfficiency,
                         m.RefPressureRatio, m.RefWork, m.RefIsentropicWork)) {
    m.RefBeta = BetaBetweenLimitParabolas(m, m.RefMassFlow, m.RefPressureRatio);
    std::printf("reference line %d speed %.9g beta %.9g\n", refLine, m.RefSpeed, m.RefBeta);
  } else {
    std::fprintf(stderr, "maptool grid: no automatic reference point (needs 3 lines and 3 beta lines)\n");
  }
  SurgeLineFromGrid(m, 1, m.NumSpeedLines);
  for (int i = 1; i <= m.NumSpeedLines; ++i) std::printf("surge %d beta %.9g\n", i, m.SurgeBeta[i]);

  return WriteSmoothLineFile(m, files[1]) ? 0 : 2;
}

}  // namespace maptool
