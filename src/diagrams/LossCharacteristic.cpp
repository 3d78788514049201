/*
 * Turns the points of a compressor map into one of five loss or torque pictures and draws them. A
 * LossFrame carries what the points share: LossFrameOf fills the scales and reference divisors,
 * and for variants 1 and 5 the min-loss values of a speed line must follow before a point of that
 * line is computed. LossPointOfWorks holds the formulas for grid, measured and surge points alike.
 * The drawing looks up computed works in a per-thread memo, draws the grid curves first and then
 * refills the same coordinate matrices with the measured points.
 */
#include "diagrams/LossCharacteristic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "diagrams/InfoBox.h"
#include "diagrams/MarkedLine.h"
#include "diagrams/PictureLines.h"
#include "diagrams/PointMemo.h"
#include "diagrams/RedCurve.h"
#include "drawing/core/Diagram.h"
#include "model/Thermodynamics.h"

namespace cambrel {

namespace {

constexpr double Nan = std::numeric_limits<double>::quiet_NaN();

// isentropic: the isentropic works of the line's grid points when the caller
// has them already.
MinLossValues MinLossOn(const MapModel& m, int line, const TMapMatrix& pressureRatio, const TMapMatrix& work,
                        const DoubleArray61* isentropic = nullptr) {
  // Compares raw losses and divides by N² only at the end, as the speed is the same along the
  // line. With N = 400, a work of 20000 and an isentropic work of 16000, the loss is 4000, giving
  // MinLoss 0.025 and WorkCoeff 0.125.
  MinLossValues p;
  const double n = m.SpeedValues[line];
  float minLoss = 1e30f;
  for (int j = 1; j <= std::min<int>(m.NumBetaLines, MaxPoints); ++j) {
    const double pr = pressureRatio[line][j];
    if (pr <= 1.0001) continue;
    const double loss = work[line][j] - (isentropic ? (*isentropic)[j] : WorkFromPressureRatio(m, pr, 1.0));
    // A NaN loss fails this comparison, so such a grid point cannot become the minimum or set
    // Found.
    if (loss < minLoss) {
      minLoss = static_cast<float>(loss);
      p.WorkCoeff = static_cast<float>(work[line][j] / (n * n));
      p.FlowCoeff = static_cast<float>(AxialVelocityFromFlow(m, m.GridMassFlow[line][j]) / n);
      p.Found = true;
    }
  }
  p.MinLoss = static_cast<float>(minLoss / (n * n));
  return p;
}

struct Titles {
  std::string x, y;
};

// Literals are split after \xA7 where a digit follows: a hex escape takes every hex digit after
// it, so \xA72 would be read as one oversized character. Letters such as m and i are not hex
// digits and need no split.
Titles TitlesOf(int variant) {
  switch (variant) {
    case 1:
      return {"(#$Y# - #$Y#\xA7min Loss#)*|#$Y# - #$Y#\xA7min Loss#|",
              "(#$Y# - #$Y#\xA7is#) - (#$Y# - #$Y#\xA7is#)#\xA7min Loss"};
    case 2: return {"Beta", "1 - P#\xA7" "2#/P#\xA7" "2,is"};
    case 3: return {"W#\xA7" "1#*#$\xD6#T#\xA7" "1# / P#\xA7" "1", "Torque / (W#\xA7" "1#*#$\xD6#T#\xA7" "1#)"};
    case 4: return {"W#\xA7" "1#*#$\xD6#T#\xA7" "1# / P#\xA7" "1", "Torque / P#\xA7" "1"};
    case 5: return {"#$F# - #$F#\xA7min Loss", "|#$Y# - #$Y#\xA7min Loss#|"};
    default: return {};
  }
}

// The matrices of the map drawn; flows, betas and speeds serve both maps.
struct LossSources {
  const TMapMatrix *gridPR, *gridEff, *gridWork, *measPR, *measEff, *measWork;
  const Parameter_Values *surgePR, *surgeEff, *surgeWork;
};

// The initialisers go by position and neighbouring members share a type, so a swapped pair would
// compile and draw the wrong quantity. The pointers refer into m, which must outlive the result.
LossSources SourcesOf(const MapModel& m, bool primary) {
  if (primary)
    return {&m.GridPressureRatio,     &m.GridEfficiency,     &m.GridSpecificWork,
            &m.MeasuredPressureRatio, &m.MeasuredEfficiency, &m.MeasuredSpecificWork,
            &m.SurgePressureRatio,    &m.SurgeEfficiency,    &m.SurgeWork};
  return {&m.GridPressureRatio2,     &m.GridEfficiency2,     &m.GridSpecificWork2,
          &m.MeasuredPressureRatio2, &m.MeasuredEfficiency2, &m.MeasuredSpecificWork2,
          &m.SurgePressureRatio2,    &m.SurgeEfficiency2,    &m.SurgeWork2};
}

// The title of a value relative to the reference point.
void Relative(std::string& title) {
  title.insert(0, "Rel {");
  title += '}';
}

bool UsesMinLoss(int variant) { return variant == 1 || variant == 5; }

// Whether the scales and reference values the variant divides by exist.
bool FrameDefined(const MapModel& m, const LossFrame& f, bool relativize) {
  switch (f.Variant) {
    case 1: return f.Scales.WorkDefined;
    case 5: return f.Scales.WorkDefined && f.Scales.FlowDefined;
    case 2:
    case 3:
    case 4:
      // Without relativize the divisors keep their value of 1 and nothing can be missing. The
      // finite tests are needed beside the comparisons with 0 because NaN != 0 is true.
      return !relativize || (f.XRef != 0 && f.YRef != 0 && std::isfinite(f.XRef) && std::isfinite(f.YRef) &&
                             (f.Variant == 2 || m.RefSpeed != 0));
    default: return false;
  }
}

// A measured point whose efficiency is missing (or exactly 1.0, what a "*"
// is read as) is not drawn where the variant needs its efficiency.
bool MissingEfficiencyHidden(const LossFrame& f, double eff) {
  // Variants 2 to 4 hide such points on both maps, variant 1 only on the primary map, and variant
  // 5 on neither.
  const bool rule = f.Variant >= 2 ? f.Variant <= 4 : f.Primary;
  return rule && (IsMissingEfficiency(eff) || eff == 1.0);
}

}  // namespace

MinLossValues MinLossPoint(const MapModel& m, int line) {
  return MinLossOn(m, line, m.GridPressureRatio, m.GridSpecificWork);
}

MinLossValues SecondaryMinLossPoint(const MapModel& m, int line) {
  return MinLossOn(m, line, m.GridPressureRatio2, m.GridSpecificWork2);
}

bool LossFrameOf(const MapModel& m, int variant, bool primary, bool relativize, LossFrame& f) {
  // Starting from a fresh frame drops any min-loss values of an earlier line, so LossFrameOfLine
  // has to run after this, not before.
  f = LossFrame{};
  f.Variant = variant;
  f.Primary = primary;
  f.Scales = CoefficientScales(m);
  if (relativize && variant == 2) {
    // The reference point's own loss becomes the divisor. If its work could isentropically reach a
    // pressure ratio of 5 and its own is 4, YRef is 1 - 4 / 5 = 0.2, and a point with a loss of
    // 0.15 is plotted at 0.75.
    f.YRef = 1 - m.RefPressureRatio / PressureRatioFromWork(m, 1.0, m.RefWork);
  } else if (relativize && (variant == 3 || variant == 4)) {
    f.XRef = m.RefMassFlow;
    // Work over speed is torque per unit of flow, which variant 3 plots; variant 4 multiplies it
    // by the flow. A work of 200, a speed of 100 and a flow of 5 give 2 and 10.
    f.YRef = m.RefWork / m.RefSpeed * (variant == 4 ? m.RefMassFlow : 1.0);
  }
  return FrameDefined(m, f, relativize);
}

bool LossFrameOfLine(const MapModel& m, LossFrame& f, int line) {
  if (!UsesMinLoss(f.Variant)) return true;
  const int ns = std::min<int>(m.NumSpeedLines, MaxLines);
  if (line < 1 || line > ns) return false;
  const MinLossValues p = f.Primary ? MinLossPoint(m, line) : SecondaryMinLossPoint(m, line);
  // The line's coefficients are scaled here as LossPointOfWorks scales those of the point, so the
  // two can be subtracted. They are written even when no point was found, so the caller has to
  // heed the result.
  f.MinLoss = p.MinLoss * f.Scales.Work;
  f.PsiMin = p.WorkCoeff * f.Scales.Work;
  f.PhiMin = p.FlowCoeff * f.Scales.Flow;
  return p.Found;
}

LossInput LossGridInput(const MapModel& m, bool primary, int line, int beta) {
  const LossSources src = SourcesOf(m, primary);
  LossInput p{m.GridMassFlow[line][beta], (*src.gridPR)[line][beta], (*src.gridEff)[line][beta],
               (*src.gridWork)[line][beta], m.BetaValues[beta]};
  // Variant 2 is the one that reads Beta, as its x, so the shift shows only there.
  if (beta == 1 && primary) p.Beta = -0.000001;
  return p;
}

namespace {

// The efficiency a variant computes the work with: variant 1 of the primary
// map takes at least 0.01.
double WorkEfficiency(const LossFrame& f, double eff) {
  // An efficiency of 0 becomes 0.01 here, while a NaN passes through, since std::max returns its
  // first argument when the comparison fails.
  return f.Variant == 1 && f.Primary ? std::max(eff, 0.01) : eff;
}

// LossPoint with the work at that efficiency and the isentropic work of the
// point's pressure ratio given (variants 1 and 5 read them).
bool LossPointOfWorks(const MapModel& m, const LossFrame& f, double speed, const LossInput& p, double work,
                      double isentropicWork, double& x, double& y) {
  const double n2 = speed * speed;
  const double workScale = f.Scales.Work;
  switch (f.Variant) {
    case 1: {
      const double psi = work / n2 * workScale;
      const double d = psi - f.PsiMin;
      // Squares the distance but keeps its sign: -0.1 gives -0.01 and 0.1 gives 0.01, so the two
      // sides of the min-loss point stay apart.
      x = d * std::fabs(d);
      y = (psi - isentropicWork / n2 * workScale) - f.MinLoss;
      break;
    }
    case 2:
      x = p.Beta;
      y = (1 - p.PressureRatio / PressureRatioFromWork(m, 1.0, p.Work)) / f.YRef;
      break;
    case 3:
      x = p.Flow / f.XRef;
      y = p.Work / speed / f.YRef;
      break;
    case 4:
      x = p.Flow / f.XRef;
      y = p.Work / speed * p.Flow / f.YRef;
      break;
    case 5:
      x = FlowCoefficient(m, p.Flow, speed, f.Scales) - f.PhiMin;
      y = std::fabs(work / n2 * workScale - f.PsiMin);
      break;
    default: return false;
  }
  // Catches, for instance, a division by a zero speed or reference value. On false the coordinates
  // may hold NaN or infinity and must not be used.
  return std::isfinite(x) && std::isfinite(y);
}

// The places of the remembered works: the grid points, the measured points
// and the surge points of every line.
constexpr std::size_t GridSlot(int s, int j) { return MatrixSlot(s, j); }
// The measured block starts where the grid block ends and the surge block follows both, so that
// the three kinds of point do not share a slot.
constexpr std::size_t MeasuredSlot(int s, int p) { return MatrixSlots + MatrixSlot(s, p); }
constexpr std::size_t SurgeSlot(int s) { return 2 * MatrixSlots + static_cast<std::size_t>(s); }

// Both works (at the efficiency and isentropic) of the points of the
// variants measured against the min-loss point, by pressure ratio and
// efficiency, kept from one drawing to the next on the thread that draws.
using PointWorks = PointMemo<WorkSettings, 2, 2>;

PointWorks& RememberedWorks(const MapModel& m) {
  thread_local PointWorks works(SurgeSlot(MaxLines + 1));
  // The works depend on the model as well as on pressure ratio and efficiency, so its settings are
  // handed over before any lookup.
  works.Begin(WorkSettingsOf(m));
  return works;
}

void Works(PointWorks& works, const MapModel& m, std::size_t slot, double pressureRatio, double eff, double& work,
           double& isentropicWork) {
  // The efficiency in the key must be the one after WorkEfficiency, as the callers pass it,
  // because the lambda computes both works from the key's values.
  const auto& found = works.Of(slot, {pressureRatio, eff}, [&](const PointWorks::ArgumentList& a) {
    PointWorks::ResultList r;
    WorksFromPressureRatio(m, a[0], a[1], r[0], r[1]);
    return r;
  });
  work = found[0], isentropicWork = found[1];
}

// LossPoint with the works of the point looked up where the variant reads them.
bool RememberedLossPoint(PointWorks& works, std::size_t slot, const MapModel& m, const LossFrame& f, double speed,
                         const LossInput& p, double& x, double& y) {
  double work = 0, isentropicWork = 0;
  if (UsesMinLoss(f.Variant))
    Works(works, m, slot, p.PressureRatio, WorkEfficiency(f, p.Efficiency), work, isentropicWork);
  return LossPointOfWorks(m, f, speed, p, work, isentropicWork, x, y);
}

}  // namespace

bool LossPoint(const MapModel& m, const LossFrame& f, double speed, const LossInput& p, double& x, double& y) {
  double work = 0, isentropicWork = 0;
  // Computes a single point without the memo; variant 5 has no use for the isentropic work, so
  // only the one work is found. For variants 1 and 5 the frame must already hold the line's
  // min-loss values.
  if (f.Variant == 1)
    WorksFromPressureRatio(m, p.PressureRatio, WorkEfficiency(f, p.Efficiency), work, isentropicWork);
  else if (f.Variant == 5)
    work = WorkFromPressureRatio(m, p.PressureRatio, p.Efficiency);
  return LossPointOfWorks(m, f, speed, p, work, isentropicWork, x, y);
}

void LossCharacteristicDiagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TAxisTexts& texts,
                               const MapPictureArgs& args, RangeRefs ranges, InfoBoxPlacement& box) {
  (void)texts;  // the titles of these pictures are their own
  const int ns = std::min<int>(m.NumSpeedLines, MaxLines);
  const int nb = std::min<int>(m.NumBetaLines, MaxPoints);
  const int first = std::max<int>(args.FirstLine, 1), last = std::min<int>(args.LastLine, ns);
  LossFrame f;
  const bool defined = LossFrameOf(m, args.Variant, args.Map == 1, args.Relativize, f);
  const LossSources src = SourcesOf(m, f.Primary);
  Titles titles = TitlesOf(f.Variant);

  if (args.Relativize && f.Variant >= 2 && f.Variant <= 4) {
    Relative(titles.y);
    if (f.Variant != 2) Relative(titles.x);
    if (args.InitializePic) {
      if (f.Variant == 2)
        ranges.XMin = -0.1, ranges.XMax = 1.1, ranges.YMin = 0, ranges.YMax = 2.0;
      else
        ranges.XMin = 0.4, ranges.XMax = 2.0, ranges.YMin = 0, ranges.YMax = 1.2;
    }
  }

  DiagramArgs a = GreySpeedLinesArgs(m, args);
  a.XMin = ranges.XMin, a.XMax = ranges.XMax, a.YMin = ranges.YMin, a.YMax = ranges.YMax;
  a.Title3 = ' ';
  a.XTitle = titles.x;
  a.YTitle = titles.y;
  a.FirstLine = static_cast<std::uint8_t>(first);
  a.LastLine = static_cast<std::uint8_t>(last);
  if (!defined || first > last) {
    a.FirstLine = a.LastLine = 0;
    Diagram(canvas, ps, m, a);
    ranges.XMin = a.XMin, ranges.XMax = a.XMax, ranges.YMin = a.YMin, ranges.YMax = a.YMax;
    return;
  }

  const True_or_false needed = LinesWithMarkedLine(m, a.FirstLine, a.LastLine, args.MarkedLine);

  // Per line its min-loss values (scaled); a line without a min-loss point
  // is left out of the variants measured against it. Both works of each
  // grid point are found once, for the min-loss point and the curve.
  const TMapMatrix& gridPR = f.Primary ? m.GridPressureRatio : m.GridPressureRatio2;
  const TMapMatrix& gridEff = f.Primary ? m.GridEfficiency : m.GridEfficiency2;
  const TMapMatrix& gridWork = f.Primary ? m.GridSpecificWork : m.GridSpecificWork2;
  auto works = std::make_unique<std::array<DoubleArray61, 61>>();
  auto isentropicWorks = std::make_unique<std::array<DoubleArray61, 61>>();
  PointWorks& remembered = RememberedWorks(m);
  std::array<LossFrame, 61> frames;
  True_or_false shown{};
  for (int s = 1; s <= ns; ++s) {
    if (!needed[s]) continue;
    frames[s] = f;
    shown[s] = true;
    if (!UsesMinLoss(f.Variant)) continue;
    for (int j = 1; j <= nb; ++j)
      Works(remembered, m, GridSlot(s, j), gridPR[s][j], WorkEfficiency(f, gridEff[s][j]), (*works)[s][j],
            (*isentropicWorks)[s][j]);
    // Passing the isentropic works spares MinLossOn a second computation. The results are scaled
    // as in LossFrameOfLine, and the two places have to agree.
    const MinLossValues p = MinLossOn(m, s, gridPR, gridWork, &(*isentropicWorks)[s]);
    shown[s] = p.Found;
    frames[s].MinLoss = p.MinLoss * f.Scales.Work;
    frames[s].PsiMin = p.WorkCoeff * f.Scales.Work;
    frames[s].PhiMin = p.FlowCoeff * f.Scales.Flow;
  }

  auto x = std::make_unique<TMapMatrix>();
  auto y = std::make_unique<TMapMatrix>();
  NumberofPoints gridCounts{}, pointCounts{};
  for (int s = 1; s <= ns; ++s) {
    if (!shown[s]) continue;
    const int points = std::min<int>(m.GridPointsPerLine[s], nb);
    FillPictureLine(*x, *y, gridCounts, s, points, [&](int j, double& px, double& py) {
      const LossInput in = LossGridInput(m, f.Primary, s, j);
      if (!UsesMinLoss(f.Variant)) return LossPoint(m, frames[s], m.SpeedValues[s], in, px, py);
      return LossPointOfWorks(m, frames[s], m.SpeedValues[s], in, (*works)[s][j], (*isentropicWorks)[s][j], px, py);
    });
  }

  auto measured = [&](int s, int p) {
    return LossInput{m.MeasuredMassFlow[s][p], (*src.measPR)[s][p], (*src.measEff)[s][p], (*src.measWork)[s][p],
                      m.MeasuredBeta[s][p]};
  };
  if (f.Variant == 1 && f.Primary && a.XMin == 0 && a.XMax == 0 && a.YMin == 0 && a.YMax == 0) {
    // Twice the extent of the measured points, always including 0.
    for (int s = first; s <= last; ++s) {
      if (!shown[s]) continue;
      for (int p = 1; p <= std::min<int>(m.PointsPerSpeedLine[s], MaxPoints); ++p) {
        double px = 0, py = 0;
        if (!RememberedLossPoint(remembered, MeasuredSlot(s, p), m, frames[s], m.SpeedValues[s], measured(s, p), px,
                                 py))
          continue;
        a.XMin = std::min(a.XMin, px), a.XMax = std::max(a.XMax, px);
        a.YMin = std::min(a.YMin, py), a.YMax = std::max(a.YMax, py);
      }
    }
    // The extents started at 0, so the minima are not positive and the maxima not negative, and
    // doubling moves them outwards: -0.01 to 0.03 becomes -0.02 to 0.06.
    a.XMin *= 2, a.XMax *= 2, a.YMin *= 2, a.YMax *= 2;
  }

  // The surge point of each line in the picture's coordinates.
  Parameter_Values surgeX{}, surgeY{};
  for (int s = first; s <= last; ++s) {
    double px = Nan, py = Nan;
    const LossInput p{m.SurgeFlow[s], (*src.surgePR)[s], (*src.surgeEff)[s], (*src.surgeWork)[s], m.SurgeBeta[s]};
    // A failed computation can leave one coordinate finite, so both are set to NaN.
    if (!shown[s] || !RememberedLossPoint(remembered, SurgeSlot(s), m, frames[s], m.SpeedValues[s], p, px, py))
      px = py = Nan;
    surgeX[s] = static_cast<float>(px);
    surgeY[s] = static_cast<float>(py);
  }

  a.XValues = x.get();
  a.YValues = y.get();
  a.PointCount = gridCounts;
  Diagram(canvas, ps, m, a);
  ranges.XMin = a.XMin, ranges.XMax = a.XMax, ranges.YMin = a.YMin, ranges.YMax = a.YMax;
  DrawMarkedLine(canvas, ps, m, a, args.MarkedLine, "speed = ", true);

  for (int s = 1; s <= ns; ++s) {
    if (!shown[s]) continue;
    // Overwrites the grid coordinates that a.XValues and a.YValues still point at, so this may
    // happen only after the curves and the marked line are drawn.
    FillPictureLine(*x, *y, pointCounts, s, m.PointsPerSpeedLine[s], [&](int p, double& px, double& py) {
      const LossInput in = measured(s, p);
      // f can stand in for frames[s] here because the test reads only the variant and the map,
      // which are the same for every line.
      return !MissingEfficiencyHidden(f, in.Efficiency) &&
             RememberedLossPoint(remembered, MeasuredSlot(s, p), m, frames[s], m.SpeedValues[s], in, px, py);
    });
  }
  a.PointCount = pointCounts;
  DrawMeasuredPointSymbols(canvas, ps, m, a, a.FirstLine, a.LastLine, args.MarkedLine);

  if (args.DrawSurgeLine) DrawRedCurve(canvas, ps, first, last, surgeX, surgeY);
  if (args.Relativize) DrawReferenceBox(canvas, ps, box, m, args.LogFont, args.InitializePic);
}

}  // namespace cambrel
