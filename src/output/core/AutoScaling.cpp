#include "output/core/AutoScaling.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/BetaGrid.h"
#include "model/BetaGridCommit.h"
#include "model/BetaLimits.h"
#include "model/EfficiencyPeaks.h"
#include "model/MapFilesLoad.h"
#include "model/MapDataWriter.h"
#include "model/Numerics.h"
#include "model/Rounding.h"
#include "model/NumberFormat.h"
#include "model/SmoothGrid.h"
#include "model/Thermodynamics.h"
#include "output/core/DecimalPasses.h"

namespace cambrel {

namespace {

int Lines(const MapModel& m) { return std::clamp<int>(m.NumSpeedLines, 0, MaxLines); }
int BetaLines(const MapModel& m) { return std::clamp<int>(m.NumBetaLines, 0, MaxPoints); }

double Lerp(double a, double b, double t) { return a + (b - a) * t; }
float Single(double v) { return static_cast<float>(v); }

// The arithmetic of the transformation, which notes its first division by
// zero or square root of a negative number and goes on with 0: the result is
// then refused as a whole.
struct Checked {
  bool ok = true;
  double Div(double a, double b) {
    if (b != 0) return a / b;
    ok = false;
    return 0;
  }
  double Sqrt(double v) {
    if (v >= 0) return std::sqrt(v);
    ok = false;
    return 0;
  }
};

// The lower branch of the arc, y(x), and its right branch, x(y).
double ArcY(const ScalingCorrelation& c, double x, Checked& ck) {
  return c.B - ck.Sqrt(c.C * c.C - (x - c.A) * (x - c.A));
}
double ArcX(const ScalingCorrelation& c, double y, Checked& ck) {
  return c.A + ck.Sqrt(c.C * c.C - (y - c.B) * (y - c.B));
}

// A line's arc value at relative peak flow x: the arc below 0.99, its
// straight continuation through the values at 0.99 and 1 from there on.
double ArcValue(const ScalingCorrelation& c, double x, Checked& ck) {
  if (x < 0.99) return ArcY(c, x, ck);
  const double y99 = ArcY(c, 0.99, ck);
  return y99 + (ArcY(c, 1.0, ck) - y99) * (x - 0.99) / 0.01;
}

bool HasCircle(const ScalingCorrelation& c) {
  return 1 - 2 * c.s != 0 && std::isfinite(c.A) && std::isfinite(c.B) && std::isfinite(c.C) && std::isfinite(c.F);
}

// The grid cell holding relative beta b, and the position in it.
struct BetaCell {
  int k = 1;
  double u = 0;
};
BetaCell CellOf(double b, int nb) {
  BetaCell cell;
  cell.k = std::clamp(static_cast<int>(Trunc((nb - 1) * b)) + 1, 1, nb - 1);
  cell.u = (b - (cell.k - 1.0) / (nb - 1)) * (nb - 1);
  return cell;
}

// Relative flow at each line's efficiency peak.
void PeakFlows(const MapModel& m, double refFlow, DoubleArray61& x) {
  const LinePeakEfficiencies peaks = FindPeakEfficiencyPerLine(m, false);
  for (int i = 1; i <= Lines(m); ++i) {
    const BetaCell c = CellOf(peaks.Beta[i], BetaLines(m));
    x[i] = Lerp(m.GridMassFlow[i][c.k] / refFlow, m.GridMassFlow[i][c.k + 1] / refFlow, c.u);
  }
}

// The peak line's pressure ratio at flow W: between the two lines whose peak
// flows bracket it (the first one whose peak flow exceeds W, and the one
// before; the last two beyond the last line).
double PeakLinePressureRatio(int ns, const DoubleArray61& peakFlow, const DoubleArray61& peakPressureRatio, double W,
                             Checked& ck) {
  int l = ns;
  for (int k = 1; k <= ns; ++k)
    if (peakFlow[k] > W) {
      l = k;
      break;
    }
  if (l > 1) --l;
  const double t = ck.Div(W - peakFlow[l], peakFlow[l + 1] - peakFlow[l]);
  return Lerp(peakPressureRatio[l], peakPressureRatio[l + 1], t);
}

// The polytropic efficiency of a node of pressure ratio pr and efficiency
// eff with the exponent k, which the scaling keeps; not a number where the
// node has none: a pressure ratio not above 0, an efficiency of 0, or one so
// low below pressure ratio 1 that the logarithm's argument is not above 0.
double PolytropicEfficiency(double pr, double eff, double k) {
  if (!(pr > 0) || eff == 0) return std::nan("");
  const double x = (SafePower(pr, k) - 1) / eff + 1;
  if (!(x > 0) || x == 1) return std::nan("");
  return k * std::log(pr) / std::log(x);
}

bool AllFinite(const MapModel& s, const NumberofPoints& surgeNode) {
  const auto finite = [](double v) { return std::isfinite(v); };
  for (int i = 1; i <= Lines(s); ++i) {
    if (!finite(s.SpeedValues[i]) || !finite(s.SurgePointFlow[i]) || !finite(s.SurgePointPressureRatio[i]))
      return false;
    for (int j = 1; j <= surgeNode[i]; ++j)
      if (!finite(s.GridMassFlow[i][j]) || !finite(s.GridPressureRatio[i][j]) || !finite(s.GridEfficiency[i][j]) ||
          !finite(s.GridPressureRatio2[i][j]) || !finite(s.GridEfficiency2[i][j]))
        return false;
  }
  return true;
}

}  // namespace

ScalingCorrelation CorrelationOfArc(double s, double F) {
  ScalingCorrelation c;
  c.s = s;
  c.F = F;
  c.A = ((s - 2) * s + 0.25) / (1 - 2 * s);
  c.B = 1 - c.A;
  c.C = std::sqrt(c.A * c.A + c.B * c.B);
  return c;
}

ScalingCorrelation AutoScaleCorrelation(bool axial, double PR) {
  if (!axial) return CorrelationOfArc(0.33, 0.14);
  return CorrelationOfArc(0.08 * std::log(PR) + 0.1961, 0.1751 * SafePower(2.71828, -0.1042 * PR));
}

namespace {

// The first measured line of m (its beta lines set) that has no grid row of
// its own at these limit lines, 0 when every one has.
int FirstLineWithoutGridRow(const MapModel& limits, int betaLines) {
  auto m = std::make_unique<MapModel>(limits);
  m->NumBetaLines = static_cast<std::uint8_t>(betaLines);
  for (int s = 1; s <= std::min<int>(m->NumSpeedLines, MaxLines); ++s) {
    if (m->SpeedLineInterpolated[s]) continue;
    const auto line = static_cast<std::uint8_t>(s);
    bool failed = true;
    if (ComputePointBetas(*m, line)) GridLineFromMeasuredPoints(*m, line, m->MeasuredBeta[s], failed);
    if (failed) return s;
  }
  return 0;
}

// What the grid window would say of the scaled map's measured data, read
// back as its file, gridded at its default limit lines (curved, then
// straight) on the map's beta lines; "" when both grids are built.
std::string DefaultGridProblem(const MapModel& scaled, const NumberofPoints& surgeNode) {
  std::string error;
  const std::vector<std::string> lines = ScaledMeasuredDataText(scaled, surgeNode, DecimalChoice::Point, '.', error);
  if (!error.empty()) return error;
  const std::string unread = "The scaled lines cannot be read as measured data.";
  ScriptedPrompts prompts;
  std::unique_ptr<MapModel> measured;
  if (std::string problem = ReadMeasuredLinesAgain(scaled, lines, "scaled.MEA", measured, prompts, unread);
      !problem.empty())
    return problem;
  // The grid's own message: the last one shown.
  const auto shown = [&prompts, &unread] {
    const std::vector<std::string> texts = prompts.Texts();
    return texts.empty() ? unread : texts.back();
  };
  for (bool straight : {false, true}) {
    auto m = std::make_unique<MapModel>(*measured);
    m->BetaLineParabola = SetDefaultBetaLines(*m, straight);
    const int betaLines = std::max<int>(scaled.NumBetaLines, 2);
    // More beta lines than the cycle program takes were asked for before.
    if (betaLines > CyclanBetaLineLimit) prompts.AnswerNext(Answer::Yes);
    if (CommitBetaGrid(*m, prompts, betaLines, nullptr) != BetaGridClose::Built) {
      const int line = FirstLineWithoutGridRow(*m, betaLines);
      if (line == 0) return shown();
      return shown() + "\rSpeed line " + FormatGeneral(m->SpeedValues[line], 6, '.') + " (" +
             std::to_string(m->PointsPerSpeedLine[line]) + (m->PointsPerSpeedLine[line] == 1 ? " point" : " points") +
             ") has no grid row at the " + (straight ? "straight" : "curved") + " default limit lines.";
    }
  }
  return {};
}

}  // namespace

AutoScaleResult AutoScaleMap(const MapModel& m, const ScalingCorrelation& reference, const ScalingCorrelation& target,
                             double targetPR) {
  AutoScaleResult result;
  const int ns = Lines(m), nb = BetaLines(m);
  const double RMF = m.RefMassFlow, RPR = m.RefPressureRatio, refSpeed = m.RefSpeed, k = m.GasExponent;
  if (ns < 2 || nb < 2 || !HasCircle(reference) || !HasCircle(target) || reference.F == 0 || RMF == 0 ||
      refSpeed == 0 || RPR == 1 || !std::isfinite(targetPR))
    return result;

  auto copy = std::make_unique<MapModel>(m);
  MapModel& s = *copy;
  auto& G = s.GridMassFlow;
  auto& P = s.GridPressureRatio;
  auto& E = s.GridEfficiency;
  auto& P2 = s.GridPressureRatio2;
  auto& E2 = s.GridEfficiency2;
  const auto Wis = [&s](double pressureRatio) { return WorkFromPressureRatio(s, pressureRatio, 1.0); };
  Checked ck;

  // The present map's peak line: relative flow x, relative pressure rise p,
  // isentropic work coefficient psi and arc value y of each line's peak.
  DoubleArray61 x{}, p{}, psi{}, y{};
  const LinePeakEfficiencies peaks = FindPeakEfficiencyPerLine(s, false);
  for (int i = 1; i <= ns; ++i) {
    const BetaCell c = CellOf(peaks.Beta[i], nb);
    x[i] = Lerp(G[i][c.k] / RMF, G[i][c.k + 1] / RMF, c.u);
    p[i] = Lerp((P[i][c.k] - 1) / (RPR - 1), (P[i][c.k + 1] - 1) / (RPR - 1), c.u);
    const double N = s.SpeedValues[i];
    psi[i] = ck.Div(Wis((RPR - 1) * p[i] + 1), N * N);
    y[i] = ArcValue(reference, x[i], ck);
  }

  // Each line's surge margin above the peak line.
  DoubleArray61 peakFlow{}, peakPressureRatio{}, margin{};
  for (int i = 1; i <= ns; ++i) {
    peakFlow[i] = x[i] * RMF;
    peakPressureRatio[i] = (RPR - 1) * p[i] + 1;
  }
  for (int i = 1; i <= ns; ++i) {
    const double Ppk = PeakLinePressureRatio(ns, peakFlow, peakPressureRatio, s.SurgeFlow[i], ck);
    margin[i] = ck.Div(s.SurgePressureRatio[i] - 1, Ppk - 1) - 1;
  }

  // Relative speeds; per node the polytropic efficiency (none within 1e-4 of
  // pressure ratio 1, where the efficiency is missing or where the node has
  // none: such nodes keep their efficiency) and the isentropic work
  // coefficient.
  DoubleArray61 N{};
  for (int i = 1; i <= ns; ++i) N[i] = s.SpeedValues[i] / refSpeed;
  std::vector<double> ep(61 * 61, std::nan("")), q(61 * 61);
  std::vector<bool> keep(61 * 61);
  const auto node = [](int i, int j) { return static_cast<std::size_t>(i * 61 + j); };
  for (int i = 1; i <= ns; ++i)
    for (int j = 1; j <= nb; ++j) {
      const double pr = P[i][j];
      if (std::abs(pr - 1) > 0.0001 && !IsMissingEfficiency(E[i][j]))
        ep[node(i, j)] = PolytropicEfficiency(pr, E[i][j], k);
      keep[node(i, j)] = !std::isfinite(ep[node(i, j)]);
      q[node(i, j)] = ck.Div(Wis(pr), N[i] * N[i]);
    }

  // Flow width from each line's first beta line, then the peak flow moved
  // along the target arc.
  const double widthRatio = target.F / reference.F;
  for (int i = 1; i <= ns; ++i) {
    const double first = G[i][1];
    for (int j = 1; j <= nb; ++j) G[i][j] = Single(first - widthRatio * (first - G[i][j]));
    const double factor = ck.Div(ArcX(target, y[i], ck), x[i]);
    for (int j = 1; j <= nb; ++j) G[i][j] = Single(G[i][j] * factor);
  }

  // Speeds from the peak's work coefficient, pressure ratios from every
  // node's, efficiencies at unchanged polytropic efficiency.
  const double WR = ck.Div(Wis(targetPR), Wis(RPR));
  DoubleArray61 Pn{};
  for (int i = 1; i <= ns; ++i) {
    Pn[i] = (targetPR - 1) * p[i] + 1;
    N[i] = std::sqrt(std::abs(ck.Div(Wis(Pn[i]), WR * psi[i]))) / refSpeed;
    for (int j = 1; j <= nb; ++j) {
      const double r = std::abs(P[i][j]) > 1e-10 ? P2[i][j] / static_cast<double>(P[i][j]) : 1;
      P[i][j] = Single(PressureRatioFromWork(s, 1.0, N[i] * N[i] * WR * q[node(i, j)]));
      P2[i][j] = Single(r * P[i][j]);
    }
    for (int j = 1; j <= nb; ++j) {
      const double r = std::abs(E[i][j]) > 1e-10 ? E2[i][j] / static_cast<double>(E[i][j]) : 1;
      const double e = ep[node(i, j)];
      if (!keep[node(i, j)])
        E[i][j] = Single(std::abs(e) < 10 ? ck.Div(SafePower(P[i][j], k) - 1, SafePower(P[i][j], k / e) - 1) : e);
      E2[i][j] = Single(r * E[i][j]);
    }
  }

  // The new peak line, and each line cut where its margin above it reaches
  // the line's old surge margin.
  DoubleArray61 xn{};
  PeakFlows(s, RMF, xn);
  for (int i = 1; i <= ns; ++i) {
    DoubleArray61 w{};
    int j = 1;
    for (;; ++j) {
      const double flow = G[i][j] / RMF;
      const double Ppk = PeakLinePressureRatio(ns, xn, Pn, flow, ck);
      w[j] = ck.Div(P[i][j] - 1, Ppk - 1) - 1;
      if (w[j] > margin[i] || j == nb) break;
    }
    const int c = j > 1 ? j - 1 : 1;
    // Before the first node the margin counts as 0.
    const double t = j > 1 ? ck.Div(margin[i] - w[c], w[c + 1] - w[c]) : ck.Div(margin[i], w[1]);
    s.SurgePointFlow[i] = Single(Lerp(G[i][c], G[i][c + 1], t));
    s.SurgePointPressureRatio[i] = Single(Lerp(P[i][c], P[i][c + 1], t));
    G[i][c] = s.SurgePointFlow[i];
    P[i][c] = s.SurgePointPressureRatio[i];
    E[i][c] = Single(Lerp(E[i][c], E[i][c + 1], t));
    E2[i][c] = Single(Lerp(E2[i][c], E2[i][c + 1], t));
    P2[i][c] = Single(Lerp(P2[i][c], P2[i][c + 1], t));
    result.SurgeNode[i] = static_cast<std::uint8_t>(c);
  }

  for (int i = 1; i <= ns; ++i) s.SpeedValues[i] = Single(N[i] * refSpeed);
  // Every node of the scaled map counts, those beyond a line's cut too: the
  // map replaces the one in memory, which the other outputs write whole. A
  // failed step went on with 0, so its values are no node's to name.
  if (ck.ok) result.Refusal = FirstValueMadeImpossible(m, s);
  if (!ck.ok || result.Refusal || !AllFinite(s, result.SurgeNode)) {
    result.SurgeNode = {};
    return result;
  }
  result.GridProblem = DefaultGridProblem(s, result.SurgeNode);
  if (!result.GridProblem.empty()) {
    result.SurgeNode = {};
    return result;
  }
  result.Ok = true;
  result.Map = std::move(copy);
  return result;
}

std::string AutoScaleRefusalMessage(const AutoScaleResult& refused, const MapModel& m) {
  if (refused.Refusal) return RefusalText(AutoScaleRefusal, *refused.Refusal, m);
  if (!refused.GridProblem.empty()) return std::string(AutoScaleRefusal) + "\r" + refused.GridProblem;
  return AutoScaleRefusal;
}

std::vector<std::string> ScaledMeasuredDataText(const MapModel& scaled, const NumberofPoints& surgeNode,
                                                DecimalChoice choice, char systemSeparator, std::string& error) {
  error.clear();
  auto titled = std::make_unique<MapModel>(scaled);
  titled->MapTitle += " (scaled)";
  const MapModel& v = *titled;
  std::vector<std::string> lines;
  const WriteFault fault =
      WriteMapFile(v, false, v.SecondaryDataPresent ? 11 : 1, v.NumSpeedLines, v.SpeedValues, surgeNode, surgeNode,
                   v.GridPressureRatio, v.GridMassFlow, v.GridEfficiency, v.GridPressureRatio2, v.GridEfficiency2,
                   v.GridBypassRatio, false, lines, GeneralDecimalMarks(choice, systemSeparator));
  if (fault) {
    error = WriteFaultMessage(fault, "point");
    lines.clear();
  }
  return lines;
}

}  // namespace cambrel
