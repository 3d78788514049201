// maptool default-limits IN.MEA [--straight]: the default limit lines of the
// grid window, printed as "limits a0 b0 c0 a1 b1 c1".
// maptool smooth-grid IN.MEA OUT.SMO --betas N (--limits a0 b0 c0 a1 b1 c1 |
// --default [--straight]) [--from OLD.SMO] [--zero SHARE]: the grid committed
// as the grid window does on closing (with --from: rebuilt from those smooth
// lines, the measured data from IN.MEA; more than 30 beta lines accepted),
// written as a smooth-line file; --zero prints the zero-speed line.
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "model/BetaGrid.h"
#include "model/BetaGridCommit.h"
#include "model/BetaLimits.h"
#include "model/NumberText.h"
#include "model/SmoothGrid.h"
#include "model/SurgeLineOnGrid.h"
#include "tools/maptool/Commands.h"
#include "tools/maptool/SmoothMapLoad.h"

namespace maptool {

using namespace cambrel;

namespace {

int Usage(const char* command, const char* usage, const std::string& why) {
  if (!why.empty()) std::fprintf(stderr, "maptool %s: %s\n", command, why.c_str());
  std::fprintf(stderr, "usage: maptool %s %s\n", command, usage);
  return 2;
}

constexpr const char* SmoothGridUsage =
    "IN.MEA OUT.SMO --betas N (--limits a0 b0 c0 a1 b1 c1 | --default [--straight]) [--from OLD.SMO] [--zero SHARE]";

void PrintLimits(const BetaParabolas& p) {
  std::printf("limits %.9g %.9g %.9g %.9g %.9g %.9g\n", p.a0, p.b0, p.c0, p.a1, p.b1, p.c1);
}

}  // namespace

int DefaultLimits(const std::vector<std::string>& args) {
  std::vector<std::string> files;
  bool straight = false;
  for (const std::string& a : args) {
    if (a == "--straight")
      straight = true;
    else
      files.push_back(a);
  }
  if (files.size() != 1) return Usage("default-limits", "IN.MEA [--straight]", "");
  auto model = NewMapModel();
  if (LoadMeasuredAndSmooth(*model, files[0], nullptr) != 0) return 2;
  PrintLimits(SetDefaultBetaLines(*model, straight));
  return 0;
}

int SmoothGrid(const std::vector<std::string>& args) {
  std::vector<std::string> files;
  std::vector<double> limits;
  long long betas = 0;
  bool useDefault = false, straight = false;
  std::optional<std::string> from;
  std::optional<double> zero;
  for (std::size_t k = 0; k < args.size(); ++k) {
    const std::string& a = args[k];
    if (a == "--limits") {
      for (int n = 0; n < 6; ++n) {
        double v = 0;
        if (++k >= args.size() || !ParseNumber(args[k], v)) return Usage("smooth-grid", SmoothGridUsage, "--limits needs six numbers");
        limits.push_back(v);
      }
    } else if (a == "--betas") {
      if (++k >= args.size() || !ParseInteger(args[k], betas) || betas < 10 || betas > MaxPoints)
        return Usage("smooth-grid", SmoothGridUsage, "--betas needs a number of beta lines from 10 to 60");
    } else if (a == "--default") {
      useDefault = true;
    } else if (a == "--straight") {
      straight = true;
    } else if (a == "--from") {
      if (++k >= args.size()) return Usage("smooth-grid", SmoothGridUsage, "--from needs a smooth-line file");
      from = args[k];
    } else if (a == "--zero") {
      double share = 0;
      if (++k >= args.size() || !ParseNumber(args[k], share)) return Usage("smooth-grid", SmoothGridUsage, "--zero needs a share");
      zero = share;
    } else {
      files.push_back(a);
    }
  }
  if (files.size() != 2 || betas == 0 || useDefault == !limits.empty() || (straight && !useDefault))
    return Usage("smooth-grid", SmoothGridUsage, "");

  auto model = NewMapModel();
  MapModel& m = *model;
  if (LoadMeasuredAndSmooth(m, files[0], from ? &*from : nullptr) != 0) return 2;
  std::optional<SmoothGridCopy> smooth;
  if (from) {
    smooth.emplace();
    SaveSmoothArrays(m, *smooth);
  }
  m.BetaLineParabola = useDefault ? SetDefaultBetaLines(m, straight)
                                  : BetaParabolas{limits[0], limits[1], limits[2], limits[3], limits[4], limits[5]};
  ScriptedPrompts prompts;
  prompts.AnswerNext(Answer::Yes);  // more than 30 beta lines: ignored
  const BetaGridClose closed = CommitBetaGrid(m, prompts, static_cast<int>(betas), smooth ? &*smooth : nullptr);
  if (closed != BetaGridClose::Built) {
    PrintMessagesWithoutQuestions(prompts);
    return 2;
  }
  MeasuredBetasAndSurgeLineOnGrid(m);
  if (zero) {
    if (!BuildZeroSpeedLine(m, *zero)) {
      std::fprintf(stderr, "maptool smooth-grid: no zero-speed line (the top line's first flow is 0)\n");
      return 2;
    }
    for (int j = 1; j <= m.NumBetaLines; ++j)
      std::printf("zero %d %.9g %.9g\n", j, m.GridMassFlow[0][j], m.GridPressureRatio[0][j]);
  }
  return WriteSmoothLineFile(m, files[1]) ? 0 : 2;
}

}  // namespace maptool
