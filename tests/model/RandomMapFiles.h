#pragma once
// Seeded random files of the kinds the program reads: measured data and cycle
// data, with the spread of values, layouts and odd cases that files from other
// programs and hands bring (numbers in several formats, lines out of order,
// missing efficiencies, zeros, very large and very small values).

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace cambrel::randomfiles {

// A seed or a count of the property tests, from the environment where it is
// set (to rerun a failing seed, or to run more), else `fallback`.
inline std::uint64_t EnvNumber(const char* name, std::uint64_t fallback) {
  const char* v = std::getenv(name);
  return v ? std::strtoull(v, nullptr, 10) : fallback;
}

class Random {
 public:
  explicit Random(std::uint64_t seed) : g_(seed) {}
  double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(g_); }
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(g_); }
  bool Chance(double p) { return Uniform(0, 1) < p; }

 private:
  std::mt19937_64 g_;
};

// A number as some program or hand may have written it.
inline std::string NumberText(Random& r, double v) {
  char text[64];
  switch (r.Int(0, 4)) {
    case 0: std::snprintf(text, sizeof text, "%.9f", v); break;
    case 1: std::snprintf(text, sizeof text, "%.*g", r.Int(3, 9), v); break;
    case 2: std::snprintf(text, sizeof text, "%.4e", v); break;
    case 3: std::snprintf(text, sizeof text, "%.*f", r.Int(0, 4), v); break;
    default: std::snprintf(text, sizeof text, "%.8g", v); break;
  }
  return text;
}

struct MeasuredFileOptions {
  int MapType = 1;  // 1, 11 (fan) or 21 (propeller)
};

// A measured-data file: lines of a compressor map around a random flow scale,
// now and then out of order, with a point of efficiency 0 or "*", a pressure
// ratio of 0, a line of speed 0 or of no points.
inline std::vector<std::string> MeasuredFile(Random& r) {
  const int type = r.Chance(0.7) ? 1 : r.Chance(0.5) ? 11 : 21;
  std::vector<std::string> lines;
  lines.push_back(std::to_string(type) + " Random map " + std::to_string(r.Int(0, 999)));
  const int count = r.Chance(0.05) ? r.Int(0, 2) : r.Int(3, 8);
  lines.push_back(std::to_string(count) + (r.Chance(0.15) ? " Relativized Map" : " Non-Relativized Map"));
  const double flowScale = std::pow(10.0, r.Chance(0.8) ? r.Uniform(-1, 3) : r.Uniform(-4, 8));
  const double speedScale = r.Chance(0.7) ? 1.0 : r.Chance(0.5) ? 10000.0 : 0.01;
  std::vector<double> speeds;
  for (int l = 0; l < count; ++l) speeds.push_back(speedScale * (0.4 + 0.7 * (l + r.Uniform(0, 0.9)) / count));
  if (r.Chance(0.2)) std::shuffle(speeds.begin(), speeds.end(), std::mt19937(r.Int(0, 1000)));
  if (count > 0 && r.Chance(0.03)) speeds[static_cast<std::size_t>(r.Int(0, count - 1))] = 0;
  for (int l = 0; l < count; ++l) {
    const double n = speeds[static_cast<std::size_t>(l)] / speedScale;
    const int points = r.Chance(0.03) ? r.Int(0, 1) : r.Int(2, 12);
    lines.push_back(NumberText(r, speeds[static_cast<std::size_t>(l)]) + "   " + std::to_string(points) + "   " +
                    std::to_string(r.Chance(0.3) ? 0 : r.Int(0, points)));
    const bool reversed = r.Chance(0.15);
    const double choke = flowScale * (0.2 + n) * r.Uniform(0.98, 1.02);
    const double width = choke * r.Uniform(0.02, 0.3);
    const double rise = 0.2 + 2.5 * n * n;
    for (int q = 0; q < points; ++q) {
      const int p = reversed ? points - 1 - q : q;
      const double t = points > 1 ? p / double(points - 1) : 0.5;
      double flow = choke - width * t * r.Uniform(0.9, 1.1);
      double pr = 1 + rise * (0.6 + 0.4 * t) * r.Uniform(0.97, 1.03);
      double eff = 0.6 + 0.3 * (1 - 4 * (t - 0.6) * (t - 0.6)) * r.Uniform(0.95, 1.05);
      if (type == 21) pr = 200 * (std::pow(pr, 0.2857) - 1);
      if (r.Chance(0.01)) pr = 0;
      if (r.Chance(0.01)) flow = 0;
      std::string effText = r.Chance(0.03) ? "*" : r.Chance(0.02) ? "0" : NumberText(r, eff);
      std::string line = "  " + NumberText(r, pr) + "  " + NumberText(r, flow) + "  " + effText;
      if (type == 11) {
        line += "  " + NumberText(r, 1 + (pr - 1) * 0.6) + "  " + NumberText(r, eff * 0.97);
        if (r.Chance(0.8)) line += "  " + NumberText(r, r.Uniform(0.5, 6));
      }
      lines.push_back(line);
    }
  }
  return lines;
}

// Numbers laid out as the table readers take them: five on a line.
inline void AppendNumbers(std::vector<std::string>& lines, Random& r, const std::vector<double>& numbers) {
  for (std::size_t k = 0; k < numbers.size(); k += 5) {
    std::string line;
    for (std::size_t n = k; n < std::min(numbers.size(), k + 5); ++n) line += "  " + NumberText(r, numbers[n]);
    lines.push_back(line);
  }
}

// A cycle program's map file: mass flow, efficiency and pressure ratio
// tables of 3..8 speed lines on 3..12 beta lines, now and then a pressure
// ratio of 0, and a surge table that may be short, out of order or missing.
inline std::vector<std::string> CycleMapFile(Random& r) {
  std::vector<std::string> lines = {"99 Random cycle map", "Reynolds: RNI=0.100 f=0.950 RNI=1.000 f=1.000"};
  const int rows = r.Int(3, 8), columns = r.Int(3, 12);
  const double flowScale = std::pow(10.0, r.Uniform(-1, 6));
  std::vector<double> speeds, betas;
  for (int i = 0; i < rows; ++i) speeds.push_back(0.4 + 0.8 * (i + r.Uniform(0, 0.9)) / rows);
  for (int j = 0; j < columns; ++j) betas.push_back(j / double(columns - 1));
  auto table = [&](const char* name, auto value) {
    lines.push_back(name);
    std::vector<double> head = {rows + 1 + (columns + 1) / 1000.0};
    head.insert(head.end(), betas.begin(), betas.end());
    AppendNumbers(lines, r, head);
    for (int i = 0; i < rows; ++i) {
      std::vector<double> row = {speeds[static_cast<std::size_t>(i)]};
      for (int j = 0; j < columns; ++j) row.push_back(value(i, j));
      AppendNumbers(lines, r, row);
    }
    lines.push_back(" ");
  };
  auto flow = [&](int i, int j) { return flowScale * (0.3 + speeds[static_cast<std::size_t>(i)]) * (1 - 0.2 * betas[static_cast<std::size_t>(j)]); };
  auto pressureRatio = [&](int i, int j) {
    if (r.Chance(0.01)) return 0.0;
    const double n = speeds[static_cast<std::size_t>(i)];
    return 1 + (0.3 + 2 * n * n) * (0.7 + 0.3 * betas[static_cast<std::size_t>(j)]);
  };
  table("Mass Flow", flow);
  table("Efficiency", [&](int, int j) { return 0.7 + 0.2 * betas[static_cast<std::size_t>(j)] * (1 - betas[static_cast<std::size_t>(j)]) * r.Uniform(0.9, 1.1); });
  table("Pressure Ratio", pressureRatio);
  if (r.Chance(0.8)) {
    const int count = r.Chance(0.8) ? rows : r.Int(1, rows + 2);
    std::vector<double> surgeFlows = {2 + (count + 1) / 1000.0}, surgePR = {1.0};
    for (int k = 0; k < count; ++k) {
      const int i = std::min(k, rows - 1);
      surgeFlows.push_back(flow(i, columns - 1) * r.Uniform(0.95, 1.05));
      surgePR.push_back(pressureRatio(i, columns - 1) * r.Uniform(0.95, 1.05));
    }
    if (r.Chance(0.2)) std::reverse(surgeFlows.begin() + 1, surgeFlows.end());
    lines.push_back("Surge Line");
    AppendNumbers(lines, r, surgeFlows);
    AppendNumbers(lines, r, surgePR);
  }
  return lines;
}

// A cycle-data file of 1..8 points.
inline std::vector<std::string> CycleFile(Random& r) {
  std::vector<std::string> lines = {"20 Random cycle"};
  const int count = r.Int(1, 8);
  lines.push_back(std::to_string(count));
  for (int k = 1; k <= count; ++k) {
    const double scale = std::pow(10.0, r.Uniform(-3, 6));
    lines.push_back(NumberText(r, r.Uniform(0.5, 30)) + " " + NumberText(r, scale * r.Uniform(0.1, 10)) + " " +
                    NumberText(r, r.Uniform(0.3, 0.95)) + " " + NumberText(r, r.Uniform(0.1, 1.2)) + "  Point " +
                    std::to_string(k));
  }
  return lines;
}

}  // namespace cambrel::randomfiles
