// maptool thermo: specific work from pressure ratio and efficiency, or the
// pressure ratio from specific work and efficiency, in a gas model set by flags.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "model/GasModel.h"
#include "model/NumberText.h"
#include "model/Thermodynamics.h"
#include "tools/maptool/Commands.h"

namespace maptool {

namespace {

constexpr const char* ThermoUsage =
    "usage: maptool thermo [--ideal | --real-air] [--gamma G] [--R R] [--T1 T] [--us]\n"
    "                      (--pr X --eff Y | --work W --eff Y)\n"
    "  R in J/(kg K), T1 in K; --us gives work in US units (divided by 4184)\n";

int Fail(const std::string& message) {
  std::fprintf(stderr, "maptool thermo: %s\n%s", message.c_str(), ThermoUsage);
  return 2;
}

}  // namespace

// Collects the flags in whatever order they come, then checks the combination and prints one
// number to stdout. Complaints go to stderr with the usage text and give exit code 2.
int Thermo(const std::vector<std::string>& args) {
  auto model = cambrel::NewMapModel();
  cambrel::MapModel& m = *model;
  // Has to precede the flag loop, which overwrites single defaults; run later it would undo the
  // flags.
  cambrel::SetDefaultGasModel(m);

  // Empty until a mode flag is seen, so repeating the same flag passes and only the opposite one
  // is refused.
  std::optional<bool> ideal;
  std::optional<double> pressureRatio, eff, work;
  for (std::size_t k = 0; k < args.size(); ++k) {
    const std::string& flag = args[k];
    if (flag == "--ideal" || flag == "--real-air") {
      const bool wantIdeal = flag == "--ideal";
      if (ideal && *ideal != wantIdeal) return Fail("--ideal and --real-air exclude each other");
      ideal = wantIdeal;
      continue;
    }
    if (flag == "--us") {
      m.UnitsSI = false;
      m.WorkUnitFactor = 4184.0;
      continue;
    }
    const bool numeric =
        flag == "--gamma" || flag == "--R" || flag == "--T1" || flag == "--pr" || flag == "--eff" || flag == "--work";
    if (!numeric) return Fail("unknown flag '" + flag + "'");
    if (k + 1 >= args.size()) return Fail(flag + " needs a number");
    double value = 0;
    // Steps k onto the value, so the loop does not take it for a flag. When a flag is repeated,
    // the last value counts.
    if (!cambrel::ParseNumber(args[++k], value)) return Fail(flag + ": '" + args[k] + "' is not a number");
    if (flag == "--gamma")
      m.GasGamma = value;
    else if (flag == "--R")
      m.GasR = value;
    else if (flag == "--T1")
      m.InletTemperature = value;
    else if (flag == "--pr")
      pressureRatio = value;
    else if (flag == "--eff")
      eff = value;
    else
      work = value;
  }

  m.IdealGasMode = ideal.value_or(false);
  if (m.InletTemperature <= 0) return Fail("--T1 must be above 0 K");
  // Comes after the loop so that it works with the values the flags left in the model.
  if (!cambrel::UpdateGasModelDerived(m)) return Fail("--gamma must not be 0 or 1");
  if (!eff) return Fail("--eff is missing");
  // The two sides are equal when both values are given or neither is, so one test refuses both
  // cases.
  if (pressureRatio.has_value() == work.has_value()) return Fail("give either --pr or --work");

  // The two functions take the efficiency in different positions, second after the model here and
  // first below; as both arguments are doubles, a swap would still compile.
  if (pressureRatio)
    std::printf("%.9g\n", cambrel::WorkFromPressureRatio(m, *pressureRatio, *eff));
  else
    std::printf("%.9g\n", cambrel::PressureRatioFromWork(m, *eff, *work));
  return 0;
}

}  // namespace maptool
