/*
 * Condenses a compressor map into curves along its speed lines and four numbers relative to a
 * reference point. ComputeMapCharacteristics settles the reference, takes flow and pressure ratio
 * at each line's efficiency peak, interpolates the numbers over all lines and fills the curves for
 * the requested lines only. MapCharacteristicaDiagram hands those curves to Diagram as if they
 * were speed lines, then adds the reference circle over relative flow, the box and, last, the
 * labels.
 */
#include "diagrams/MapCharacteristica.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "drawing/core/Diagram.h"
#include "drawing/core/DiagramLabels.h"
#include "drawing/core/Lines.h"
#include "drawing/core/PlotScale.h"
#include "model/AutoReference.h"
#include "model/EfficiencyPeaks.h"
#include "model/NumberFormat.h"
#include "model/Rounding.h"
#include "model/Thermodynamics.h"

namespace cambrel {

namespace {

bool Usable(double v) { return std::isfinite(v) && v != 0; }

// The model's reference, with the flow per speed of the line where it stops
// growing towards lower speeds at the middle beta line; without a reference
// point the automatic choice.
bool ReferenceOf(const MapModel& m, CharacteristicaReference& ref) {
  const int ns = m.NumSpeedLines;
  // Written as a negation so that a NaN speed also leads to the automatic choice.
  if (!(m.RefSpeed > 0)) {
    AutoReferenceChoice c;
    if (!ChooseAutoReferencePoint(m, m.AutoReferenceSelection, 0, c)) return false;
    ref = {c.Speed, c.MassFlow, c.PressureRatio, c.IsentropicWork, c.FlowPerSpeed};
    return true;
  }
  ref = {m.RefSpeed, m.RefMassFlow, m.RefPressureRatio, m.RefIsentropicWork, -1e30};
  const int k = std::max(1, m.NumBetaLines / 2);
  for (int s = ns; s >= 2; --s) {
    const double v = m.GridMassFlow[s][k] / static_cast<double>(m.SpeedValues[s]);
    if (v > ref.FlowPerSpeed) ref.FlowPerSpeed = v;
    if (m.GridMassFlow[s - 1][k] / static_cast<double>(m.SpeedValues[s - 1]) < ref.FlowPerSpeed) break;
    if (0.95 * m.GridMassFlow[ns][k] > m.GridMassFlow[s][k]) break;
  }
  return true;
}

// A grid value at the line's efficiency peak, linear between beta lines.
double AtPeak(const MapModel& m, const TMapMatrix& g, int s, double peakBeta) {
  const int nb = m.NumBetaLines;
  const double b = (nb - 1) * peakBeta;
  const int k = static_cast<int>(std::clamp<std::int64_t>(Trunc(b) + 1, 1, nb));
  const int k1 = std::min(k + 1, nb);
  const double f = b - static_cast<double>(Trunc(b));
  return g[s][k] + f * (static_cast<double>(g[s][k1]) - g[s][k]);
}

// The value at `at` of a quantity given per line over an abscissa per line:
// between the first line beyond `at` and the one below it, or extrapolated
// from the last two lines. Equal abscissae take the lower line's value.
double AtRelative(int ns, double at, const DoubleArray61& abscissa, const DoubleArray61& value) {
  int next = 2;
  while (next != ns && abscissa[next] <= at) ++next;
  const int s = next - 1;
  // Abscissae 0.7 and 0.9 around 0.8 give t = 0.5. Below the first line t is negative and the
  // first two lines are extended. Needs ns of at least 2.
  const double t = (at - abscissa[s]) / (abscissa[s + 1] - abscissa[s]);
  if (!std::isfinite(t)) return value[s];
  return value[s] + t * (value[s + 1] - value[s]);
}

void AddPoint(CharacteristicaCurves& c, int curve, double x, double y) {
  // A rejected point leaves no gap: the next accepted one takes its index.
  if (!std::isfinite(x) || !std::isfinite(y) || c.Count[curve] >= MaxPoints) return;
  const int k = ++c.Count[curve];
  c.X[curve][k] = static_cast<float>(x);
  c.Y[curve][k] = static_cast<float>(y);
}

// The surge line's pressure ratio at flow w, linear in flow between the
// surge points that bracket it.
double SurgePressureRatioAt(int ns, const Parameter_Values& flow, const Parameter_Values& pr, double w) {
  int i = 1;
  while (i <= ns && !(flow[i] > w)) ++i;
  // Flows 10, 20 and 30 with w = 24 stop the search at 3, and the step back to 2 gives t = 0.4. A
  // w outside the flows extends the first or last pair.
  if (i > ns) i = ns;
  if (i != 1) --i;
  const int j = std::min(i + 1, ns);
  const double t = (w - flow[i]) / (static_cast<double>(flow[j]) - flow[i]);
  if (!std::isfinite(t)) return pr[i];
  return pr[i] + t * (static_cast<double>(pr[j]) - pr[i]);
}

void DrawCharacteristicaBox(DrawingSurface& canvas, TPlotState& ps, const CharacteristicaArgs& a, InfoBoxPlacement& box,
                            const std::array<std::string, 6>& lines) {
  PlotPenColor(canvas, ps, 0);
  DrawInfoBox(canvas, ps, box, a.InitializePic, lines);
  for (int k = 1; k <= 6; ++k) WriteInfoBoxLine(canvas, ps, box, a.LogFont, lines, k);
}

}  // namespace

bool ComputeMapCharacteristics(const MapModel& m, const CharacteristicaArgs& a, CharacteristicaReference& ref,
                               TMapCharacteristics& values, CharacteristicaCurves& curves) {
  const int ns = m.NumSpeedLines;
  if (ns < 2 || ns > MaxLines || m.NumBetaLines < 2 || m.NumBetaLines > MaxPoints || !a.SurgeFlowLine ||
      !a.SurgePressureRatioLine)
    return false;
  for (int s = 1; s <= ns; ++s)
    if (!Usable(m.SpeedValues[s])) return false;
  if (!ReferenceOf(m, ref)) return false;
  // These are later divisors; a pressure ratio of 1 would make the reference pressure rise 0. On
  // failure values and curves are still untouched, though ref may already be filled.
  if (!Usable(ref.Speed) || !Usable(ref.MassFlow) || !Usable(ref.PressureRatio - 1) || !Usable(ref.IsentropicWork) ||
      !Usable(ref.FlowPerSpeed))
    return false;

  const LinePeakEfficiencies peaks = FindPeakEfficiencyPerLine(m, a.Relativized);
  const Parameter_Values& surgeFlow = *a.SurgeFlowLine;
  const double workScale = ref.IsentropicWork / (ref.Speed * ref.Speed);
  DoubleArray61 relSpeed{}, relPeakFlow{}, range{}, flowPerSpeed{}, pressureRise{}, isentropicWork{}, peakPR{};
  for (int s = 1; s <= ns; ++s) {
    const double n = m.SpeedValues[s];
    const double wpk = AtPeak(m, m.GridMassFlow, s, peaks.Beta[s]);
    peakPR[s] = AtPeak(m, m.GridPressureRatio, s, peaks.Beta[s]);
    relSpeed[s] = n / ref.Speed;
    relPeakFlow[s] = wpk / ref.MassFlow;
    range[s] = (m.GridMassFlow[s][1] - surgeFlow[s]) / ref.MassFlow;
    flowPerSpeed[s] = wpk / n / ref.FlowPerSpeed;
    pressureRise[s] = (peakPR[s] - 1) / (ref.PressureRatio - 1);
    // Work over speed squared, divided by the same quantity at the reference, so a line that
    // matches the reference gets 1.
    isentropicWork[s] = WorkFromPressureRatio(m, peakPR[s], 1.0) / (n * n) / workScale;
  }

  values.FlowRangeAt80N = AtRelative(ns, 0.8, relSpeed, range);
  values.RelIsentropicWorkAt80N = AtRelative(ns, 0.8, relSpeed, isentropicWork);
  values.RelFlowPerSpeedAt50W = AtRelative(ns, 0.5, relPeakFlow, flowPerSpeed);
  values.RelPressureRiseAt50W = AtRelative(ns, 0.5, relPeakFlow, pressureRise);
  values.ReferenceFlowPerSpeed = ref.FlowPerSpeed;
  values.ReferencePressureRatio = ref.PressureRatio;
  values.RefCircleFactor = a.RefCircleFactor;

  curves = CharacteristicaCurves{};
  curves.Curves = m.SurgeLineGiven ? 5 : 4;
  const bool overFlow = a.Variant == 1;
  const int last = std::min<int>(a.LastLine, ns);
  for (int s = std::max<int>(a.FirstLine, 1); s <= last; ++s) {
    const double x = overFlow ? relPeakFlow[s] : relSpeed[s];
    AddPoint(curves, 1, overFlow ? m.GridMassFlow[s][1] / ref.MassFlow : relSpeed[s], range[s]);
    if (flowPerSpeed[s] > 0 && flowPerSpeed[s] < 1.5 && relPeakFlow[s] > 0) AddPoint(curves, 2, x, flowPerSpeed[s]);
    AddPoint(curves, 3, x, pressureRise[s]);
    AddPoint(curves, 4, x, isentropicWork[s]);
    if (m.SurgeLineGiven) {
      const double wpk = relPeakFlow[s] * ref.MassFlow;
      const double surgePR = SurgePressureRatioAt(ns, surgeFlow, *a.SurgePressureRatioLine, wpk);
      // Pressure rise on the surge line against that at the peak, at equal flow: ratios of 3.5 and
      // 3 give 2.5 / 2 - 1 = 0.25. A peak ratio of 1 gives no finite value, and AddPoint drops it.
      AddPoint(curves, 5, x, (surgePR - 1) / (peakPR[s] - 1) - 1);
    }
  }
  return true;
}

std::array<std::string, 6> CharacteristicaBoxLines(double refPressureRatio, const TMapCharacteristics& v,
                                                   char separator) {
  auto g = [separator](double x) { return FormatGeneral(x, 4, separator); };
  return {"Reference:",
          "P/P  = " + g(refPressureRatio),
          "rel W/N @50%W = " + g(v.RelFlowPerSpeedAt50W),
          "rel P/P @50%W = " + g(v.RefCircleFactor * v.RelPressureRiseAt50W),
          "W Range @80%N = " + g(v.FlowRangeAt80N),
          "H/N\xB2    @80%N = " + g(v.RelIsentropicWorkAt80N)};
}

ReferenceCircle ReferenceCircleOf(double q) {
  ReferenceCircle c;
  if (std::fabs(1 - 2 * q) < 1e-12) {
    c.Straight = true;
    return c;
  }
  // Solves for the centre at equal distance from (0, 0) and (0.5, q). For q = 0.3 this gives -0.26
  // / 0.4 = -0.65; for q = 0.6 it gives 2.95, which is cut to 0.
  c.C = std::min(0.0, (q * q - 2 * q + 0.25) / (1 - 2 * q));
  c.D = 1 - c.C;
  c.R = std::sqrt(c.C * c.C + c.D * c.D);
  return c;
}

double ReferenceCircle::YAt(double x) const {
  if (Straight) return x;
  // Takes the lower arc. The absolute value keeps a radicand that rounds to just below 0, as can
  // happen near x = 1 with C = 0, from giving NaN.
  return D - std::sqrt(std::fabs(R * R - (x - C) * (x - C)));
}

void DrawReferenceCircle(DrawingSurface& canvas, TPlotState& ps, const ReferenceCircle& circle) {
  PlotPenStyle(canvas, ps, PenStyle::Dot);
  PlotPenWidth(canvas, ps, ps.LineWidth * ps.PenScale);
  auto device = [&ps](double x, double y) {
    return TRealPoint{static_cast<double>(RoundPosition(ps.Xorigin + ToPixelX(ps, x))),
                      static_cast<double>(RoundPosition(ps.Yorigin - ToPixelY(ps, y)))};
  };
  TRealPoint from = device(0, 0);
  for (int k = 1; k <= 50; ++k) {
    const double x = 0.02 * k;
    const TRealPoint to = device(x, circle.YAt(x));
    // Clipping works on copies, because the next segment must start at the unclipped point.
    double x1 = from.x, y1 = from.y, x2 = to.x, y2 = to.y;
    if (ClipToPlotArea(ps, x1, y1, x2, y2)) DrawLine(canvas, ps, x1, y1, x2, y2);
    from = to;
  }
  PlotPenStyle(canvas, ps, PenStyle::Solid);
}

void MapCharacteristicaDiagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TAxisTexts&,
                               const CharacteristicaArgs& a, InfoBoxPlacement& box, TMapCharacteristics& values) {
  DiagramArgs d = PictureDiagramArgs(a, a.Ranges);
  d.Title1 = m.MapTitle;
  d.XTitle = a.Variant == 1 ? "rel Flow" : "rel Speed";
  d.YTitle = ' ';
  // Set before the computation, so a map without results still returns default values with the
  // caller's factor.
  values = TMapCharacteristics{};
  values.RefCircleFactor = a.RefCircleFactor;
  CharacteristicaReference ref;
  const auto curves = std::make_unique<CharacteristicaCurves>();
  if (!ComputeMapCharacteristics(m, a, ref, values, *curves)) {
    d.FirstLine = d.LastLine = 0;
    Diagram(canvas, ps, m, d);
    return;
  }
  static const char* const names[] = {"", "W range ", "rel W/N ", "rel (P/P-1) ", "His/N\xB2  ", "surge margin"};
  for (int c = 1; c <= 5; ++c) d.LineLabels[c] = names[c];
  d.XValues = &curves->X;
  d.YValues = &curves->Y;
  d.PointCount = curves->Count;
  d.FirstLine = 1;
  d.LastLine = curves->Curves;
  d.LineColor = PictureGrey;
  d.SymbolKind = 101;
  d.LabelMode = LabelsNone;
  Diagram(canvas, ps, m, d);

  if (a.Variant == 1) DrawReferenceCircle(canvas, ps, ReferenceCircleOf(a.RefCircleFactor * values.RelPressureRiseAt50W));
  // The box over what it hides, before the curves' labels, which keep off
  // it.
  DrawCharacteristicaBox(canvas, ps, a, box, CharacteristicaBoxLines(ref.PressureRatio, values, ps.DecimalSeparator));
  d.LabelMode = LabelsFirst;
  DrawLineLabels(canvas, ps, d);
}

}  // namespace cambrel
