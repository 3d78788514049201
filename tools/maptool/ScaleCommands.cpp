// maptool scale IN.SMO OUT.SMO [--speed F] [--flow F] [--eff F] (--pr F | --work F)
//                [--eff-stream primary|secondary|both] [--pr-stream primary|secondary|both]:
// the output window's manual scaling with one factor per column for every
// line, then the smooth lines as the save before a scaling writes them. A
// refusal writes nothing.
// maptool scale-auto IN.SMO OUT.MEA --target PR (--axial|--radial) [--ref SPEED BETA]:
// the automatic scaling to pressure ratio PR and its measured-data file; the
// reference point is the file's, or the one at --ref seated on the grid. A
// refusal writes nothing.
// maptool correlation PR (--axial|--radial): s, A, B, C and F of the design
// correlation, one a line.
#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

#include "model/FileNames.h"
#include "model/NumberText.h"
#include "model/SmoothLinesSave.h"
#include "model/SurgeLineOnGrid.h"
#include "output/core/AutoScaling.h"
#include "output/core/ManualScaling.h"
#include "output/core/SmoothLineOutput.h"
#include "tools/maptool/Commands.h"
#include "tools/maptool/MapSteps.h"
#include "tools/maptool/SmoothMapLoad.h"

namespace maptool {

using namespace cambrel;

namespace {

// The flags of the scaling commands: each takes one value (--ref two), the
// others none; anything else is a file.
struct ScaleArgs {
  std::vector<std::string> Files;
  std::vector<std::pair<std::string, std::string>> Values;
  std::optional<std::pair<double, double>> Reference;
  std::optional<bool> Axial;

  const std::string* Value(const std::string& flag) const {
    for (const auto& [f, v] : Values)
      if (f == flag) return &v;
    return nullptr;
  }
};

// types: the flags --axial and --radial; reference: --ref.
bool ParseScaleArgs(const std::vector<std::string>& args, const std::vector<std::string>& valueFlags, bool types,
                    bool reference, ScaleArgs& parsed, std::string& error) {
  for (std::size_t k = 0; k < args.size(); ++k) {
    const std::string& a = args[k];
    if (a.size() < 2 || a.compare(0, 2, "--") != 0) {
      parsed.Files.push_back(a);
    } else if (types && (a == "--axial" || a == "--radial")) {
      parsed.Axial = a == "--axial";
    } else if (a == "--ref" && reference) {
      double speed = 0, beta = 0;
      if (k + 2 >= args.size() || !ParseNumber(args[k + 1], speed) || !ParseNumber(args[k + 2], beta)) {
        error = "--ref needs a speed and a beta";
        return false;
      }
      parsed.Reference = std::make_pair(speed, beta);
      k += 2;
    } else if (std::find(valueFlags.begin(), valueFlags.end(), a) != valueFlags.end()) {
      if (k + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      parsed.Values.emplace_back(a, args[++k]);
    } else {
      error = "unknown flag '" + a + "'";
      return false;
    }
  }
  return true;
}

bool StreamsOf(const std::string* text, ScaledStreams& streams, std::string& error) {
  if (!text) return true;
  if (*text == "primary")
    streams = ScaledStreams::Primary;
  else if (*text == "secondary")
    streams = ScaledStreams::Secondary;
  else if (*text == "both")
    streams = ScaledStreams::Both;
  else {
    error = "a stream is primary, secondary or both";
    return false;
  }
  return true;
}

}  // namespace

namespace {

constexpr const char* ScaleUsage =
    "maptool scale IN.SMO OUT.SMO [--speed F] [--flow F] [--eff F] (--pr F | --work F) "
    "[--eff-stream primary|secondary|both] [--pr-stream primary|secondary|both]";

}  // namespace

ParsedStep ParseScale(const std::vector<std::string>& args) {
  ParsedStep p("scale", ScaleUsage);
  ScaleArgs a;
  std::string error;
  const auto fail = [&p](const std::string& why) {
    p.Code = UsageFailure("scale", why, ScaleUsage);
    return p;
  };
  if (!ParseScaleArgs(args, {"--speed", "--flow", "--eff", "--pr", "--work", "--eff-stream", "--pr-stream"}, false,
                      false, a, error))
    return fail(error);
  const std::string* pr = a.Value("--pr");
  const std::string* work = a.Value("--work");
  if (!pr == !work) return fail("give one of --pr and --work");
  if (work && (a.Value("--eff-stream") || a.Value("--pr-stream")))
    return fail("work scaling takes both streams: no --eff-stream or --pr-stream");
  MapScaling streams;
  if (!StreamsOf(a.Value("--eff-stream"), streams.Efficiency, error) ||
      !StreamsOf(a.Value("--pr-stream"), streams.PressureRatio, error))
    return fail(error);
  p.Files = a.Files;
  // The window's table: every line gets the same three factors.
  const auto text = [&a](const char* flag) { return a.Value(flag) ? *a.Value(flag) : std::string("1"); };
  const std::string speed = text("--speed");
  const std::array<std::string, 3> row{text("--flow"), text("--eff"), pr ? *pr : *work};
  const ScaledQuantity quantity = work ? ScaledQuantity::SpecificWork : ScaledQuantity::PressureRatio;
  p.Run = [=](std::unique_ptr<MapModel>& map) {
    MapModel& m = *map;
    // The output window evaluates the surge line on the grid when it opens.
    SurgeLineFromGrid(m, 1, m.NumSpeedLines);
    MapScaling s;
    std::string refusal = ReadScalingFactors(speed, std::vector<std::array<std::string, 3>>(m.NumSpeedLines, row), s);
    if (refusal.empty()) {
      s.Quantity = quantity;
      s.Efficiency = streams.Efficiency;
      s.PressureRatio = streams.PressureRatio;
      refusal = ScaleMap(m, s);
    }
    if (refusal.empty()) return 0;
    PrintRefusal(refusal);
    return 2;
  };
  return p;
}

int Scale(const std::vector<std::string>& args) {
  const ParsedStep p = ParseScale(args);
  if (!p.Run) return p.Code;
  if (p.Files.size() != 2) return UsageFailure("scale", "give the smooth-line file and the file to write", ScaleUsage);

  auto model = NewMapModel();
  ScriptedPrompts prompts;
  if (LoadSmoothMap(p.Files[0], *model, prompts) != 0) return 2;
  PrintMessages(prompts);
  if (const int code = p.Run(model)) return code;

  // As the save before a scaling writes them: the map's own smooth lines, no
  // decimal pass.
  MapModel& m = *model;
  m.MapTypeIndicator = SmoothLinesFileType(m);
  SmoothLinesOptions o;
  o.DecimalPass = false;
  std::string error;
  const std::vector<std::string> lines = SmoothLinesText(m, o, error);
  return SaveUnlessRefused(p.Files[1], lines, error);
}

int ScaleAuto(const std::vector<std::string>& args) {
  const char* usage = "maptool scale-auto IN.SMO OUT.MEA --target PR (--axial|--radial) [--ref SPEED BETA]";
  ScaleArgs a;
  std::string error;
  if (!ParseScaleArgs(args, {"--target"}, true, true, a, error)) return UsageFailure("scale-auto", error, usage);
  if (a.Files.size() != 2) return UsageFailure("scale-auto", "give the smooth-line file and the file to write", usage);
  double target = 0;
  if (!a.Value("--target") || !ParseNumber(*a.Value("--target"), target) || !(target > 1.01))
    return UsageFailure("scale-auto", "--target needs a pressure ratio above 1.01", usage);
  if (!a.Axial) return UsageFailure("scale-auto", "give --axial or --radial", usage);

  auto model = NewMapModel();
  MapModel& m = *model;
  ScriptedPrompts prompts;
  if (LoadSmoothMap(a.Files[0], m, prompts) != 0) return 2;
  PrintMessages(prompts);
  if (!SeatReference(m, a.Reference, error)) return UsageFailure("scale-auto", error, usage);
  if (SameFile(a.Files[1], m.MeasuredFileName)) {
    PrintRefusal("Error:\rWith this filename you would overwrite your input data");
    return 2;
  }
  const AutoScaleResult r = AutoScaleMap(m, AutoScaleCorrelation(*a.Axial, m.RefPressureRatio),
                                         AutoScaleCorrelation(*a.Axial, target), target);
  if (!r.Ok) {
    PrintRefusal(AutoScaleRefusalMessage(r, m));
    return 2;
  }
  const std::vector<std::string> lines =
      ScaledMeasuredDataText(*r.Map, r.SurgeNode, DecimalChoice::Default, m.DecimalSeparator, error);
  return SaveUnlessRefused(a.Files[1], lines, error);
}

int Correlation(const std::vector<std::string>& args) {
  const char* usage = "maptool correlation PR (--axial|--radial)";
  ScaleArgs a;
  std::string error;
  if (!ParseScaleArgs(args, {}, true, false, a, error)) return UsageFailure("correlation", error, usage);
  double pr = 0;
  if (a.Files.size() != 1 || !ParseNumber(a.Files[0], pr))
    return UsageFailure("correlation", "give a pressure ratio", usage);
  if (!a.Axial) return UsageFailure("correlation", "give --axial or --radial", usage);
  const ScalingCorrelation c = AutoScaleCorrelation(*a.Axial, pr);
  for (double v : {c.s, c.A, c.B, c.C, c.F}) std::printf("%.9g\n", v);
  return 0;
}

}  // namespace maptool
