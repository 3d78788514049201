/*
 * Draws the data editor's plot, either the cycle points or the measured speed lines, and supplies
 * the selector captions whose position in the list is the plot kind. PlotLineData sets the axis
 * texts, clears the headings and hands on to one of two routines. Each picks its matrices by kind,
 * fills a DiagramArgs from the settings and the requested range, calls Diagram and copies the
 * limits back into range. Surge markers come after the diagram because they use the scaling it
 * leaves in ps.
 */
#include "app/ManualInputPictures.h"

#include <algorithm>
#include <memory>

#include "drawing/core/Diagram.h"
#include "drawing/core/PlotScale.h"
#include "drawing/core/Symbols.h"
#include "model/MeasuredDataPreparation.h"
#include "model/Rounding.h"

namespace cambrel {

namespace {

constexpr TColor Black = 0x000000, Red = 0x0000FF, Yellow = 0x00FFFF, Blue = 0xFF0000;

std::size_t Index(int i) { return static_cast<std::size_t>(std::clamp(i, 0, MaxLines)); }

// s is handed to DataPlotArgs here, so callers finish their changes to s before they call this.
DiagramArgs CommonArgs(const TPlotState& ps, const EditorPlotSettings& s, int left, int top, int right, int bottom,
                        const PlotRange& range) {
  DiagramArgs a = DataPlotArgs(ps, s, left, top, right, bottom);
  a.XMin = range.XMin, a.XMax = range.XMax, a.YMin = range.YMin, a.YMax = range.YMax;
  return a;
}

// Reverse of the copy in CommonArgs, done after Diagram has run, so that the caller sees the
// limits really drawn in place of a requested automatic range.
void TakeRange(const DiagramArgs& a, PlotRange& range) {
  range.XMin = a.XMin, range.XMax = a.XMax, range.YMin = a.YMin, range.YMax = a.YMax;
}

// Each cycle point a line of its own with one point, named after the point.
void PlotCycleData(DrawingSurface& canvas, TPlotState& ps, EditorPlotSettings& s, const MapModel& m, int kind,
                   int left, int top, int right, int bottom, PlotRange& range) {
  const bool p = m.PropellerMap;
  const std::string flow = p ? "Adv Ratio" : "Corr Flow", speed = p ? "Pitch" : "Speed";
  const Parameter_Values* x = &m.CycleMassFlow;
  const Parameter_Values* y = &m.CycleEfficiency;
  std::string xTitle = flow, yTitle = "Efficiency";
  // Kind 0, and a kind without a case, keeps the defaults of efficiency over flow. Each case
  // replaces only what differs: kind 3 changes both axes and gives flow over speed.
  switch (kind) {
    case 1: y = &m.CyclePressureRatio, yTitle = p ? "Power Coeff" : "Press Ratio"; break;
    case 2: x = &m.CycleSpeed, xTitle = speed; break;
    case 3: x = &m.CycleSpeed, y = &m.CycleMassFlow, xTitle = speed, yTitle = flow; break;
    default: break;
  }
  const int count = std::min<int>(m.CyclePointCount, MaxPoints);
  // Each point is point 1 of a line of its own.
  const auto xs = std::make_unique<TMapMatrix>(), ys = std::make_unique<TMapMatrix>();
  DiagramArgs a;
  for (std::size_t i = 1; i <= static_cast<std::size_t>(count); ++i) {
    (*xs)[i][1] = (*x)[i];
    (*ys)[i][1] = (*y)[i];
    a.PointCount[i] = 1;
    a.LineValues[i] = static_cast<float>(i);
    a.LineLabels[i] = m.CyclePointNames[i];
  }
  s.DiagramLabelMode = LabelsFirst;
  s.DiagramOption2 = false;
  DiagramArgs common = CommonArgs(ps, s, left, top, right, bottom, range);
  common.PointCount = a.PointCount;
  common.LineValues = a.LineValues;
  common.LineLabels = a.LineLabels;
  common.SymbolFillColor = Blue;
  // The arguments hold bare pointers into xs and ys, so both matrices have to live until Diagram
  // has returned.
  common.XValues = xs.get();
  common.YValues = ys.get();
  common.FirstLine = 1;
  common.LastLine = static_cast<std::uint8_t>(count);
  common.XTitle = xTitle, common.YTitle = yTitle;
  Diagram(canvas, ps, m, common);
  TakeRange(common, range);
}

std::string LineHeading(const MapModel& m, LineWord word, int line) {
  const std::string n = std::to_string(line), v = EditorNumberText(m.SpeedValues[Index(line)], m.DecimalSeparator);
  switch (word) {
    case LineWord::AdvanceRatio: return "Advance Ratio Line No." + n + " - Advance Ratio = " + v;
    case LineWord::Pitch: return "Pitch Line No." + n + " - Pitch Value = " + v;
    case LineWord::Speed: break;
  }
  return "Speed Line No." + n + " - Speed Value = " + v;
}

// A red symbol at the surge point of every measured line, one shape per line
// number, in the scaling just drawn.
void SurgeMarkers(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TMapMatrix& x,
                  const TMapMatrix& y, int first, int last) {
  for (int i = std::max(first, 1); i <= std::min(last, MaxLines); ++i) {
    const std::size_t L = Index(i);
    const int s = m.SurgePointIndex[L];
    if (s < 1 || s > MaxPoints || m.SpeedLineInterpolated[L]) continue;
    const auto j = static_cast<std::size_t>(s);
    const auto px = static_cast<std::int32_t>(ps.Xorigin + Round(ToPixelX(ps, x[L][j])));
    // Device y grows downwards, so the scaled value is subtracted from the origin while x is
    // added: with Yorigin 400 and a scaled height of 120 pixels the symbol sits at 280.
    const auto py = static_cast<std::int32_t>(ps.Yorigin - Round(ToPixelY(ps, y[L][j])));
    DrawPlotSymbol(canvas, ps, Red, static_cast<std::uint8_t>(i), ps.SymbolSize, px, py);
  }
}

void PlotMeasuredData(DrawingSurface& canvas, TPlotState& ps, const TAxisTexts& t, EditorPlotSettings& s,
                      const MapModel& m, const EditorPlotView& view, int kind, int left, int top, int right, int bottom,
                      PlotRange& range) {
  const int lines = std::min<int>(m.NumSpeedLines, MaxLines);
  s.DiagramOption3 = view.ShowAll;
  int first = 0, last = 0;
  if (view.ShowAll) {
    // Interpolated lines are trimmed from both ends only; those between measured lines stay in the
    // range. With five lines of which 1, 3 and 5 are interpolated, 2 to 4 remain. If all five are
    // interpolated, first ends at 6 and last at 5, and the check below leaves without drawing.
    first = 1, last = lines;
    while (first <= last && m.SpeedLineInterpolated[Index(first)]) ++first;
    while (last >= first && m.SpeedLineInterpolated[Index(last)]) --last;
    ShowAllLines(s);
    s.DataPlotTitle1 = m.MapTitle;
  } else {
    if (view.EditLine < 1 || view.EditLine > lines) return;
    first = last = view.EditLine;
    s.DiagramLabelMode = LabelsNone;
    s.DiagramOption2 = true;
    s.DataPlotTitle1 = LineHeading(m, view.Word, view.EditLine);
  }
  if (first > last || first < 1) return;
  const auto f = static_cast<std::uint8_t>(first), l = static_cast<std::uint8_t>(last);

  const bool fan = m.SecondaryDataPresent;
  if (fan && range.Automatic()) {
    // Both data sets decide the range of a fan plot; no margin.
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    const NumberofPoints& n = m.PointsPerSpeedLine;
    switch (kind) {
      case 0:
        // MatrixRangePair starts the limits afresh with true and widens them with false, so the
        // order of the two calls matters.
        MatrixRangePair(true, m.MeasuredMassFlow, m.MeasuredEfficiency, n, f, l, xMin, xMax, yMin, yMax);
        MatrixRangePair(false, m.MeasuredMassFlow, m.MeasuredEfficiency2, n, f, l, xMin, xMax, yMin, yMax);
        break;
      case 1:
        MatrixRangePair(true, m.MeasuredPressureRatio, m.MeasuredEfficiency, n, f, l, xMin, xMax, yMin, yMax);
        MatrixRangePair(false, m.MeasuredPressureRatio2, m.MeasuredEfficiency2, n, f, l, xMin, xMax, yMin, yMax);
        break;
      case 2:
        MatrixRangePair(true, m.MeasuredMassFlow, m.MeasuredPressureRatio, n, f, l, xMin, xMax, yMin, yMax);
        MatrixRangePair(false, m.MeasuredMassFlow, m.MeasuredPressureRatio2, n, f, l, xMin, xMax, yMin, yMax);
        break;
      default:
        MatrixRangePair(true, m.MeasuredMassFlow, m.MeasuredBypassRatio, n, f, l, xMin, xMax, yMin, yMax);
        break;
    }
    if (xMin <= xMax && yMin <= yMax) range = {xMin, xMax, yMin, yMax};
  } else if (view.ShowAll && range.Automatic() && kind <= 2) {
    // All lines: efficiency always from 0.5 to 1.
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    const TMapMatrix& x = kind == 1 ? m.MeasuredPressureRatio : m.MeasuredMassFlow;
    const TMapMatrix& y = kind == 2 ? m.MeasuredPressureRatio : m.MeasuredEfficiency;
    MatrixRangePair(true, x, y, m.PointsPerSpeedLine, 1, static_cast<std::uint8_t>(lines), xMin, xMax, yMin, yMax);
    // Measured efficiencies of 0.62 to 0.87 still give an axis of 0.5 to 1; with kind 2 y is the
    // pressure ratio and keeps its scanned limits.
    if (kind != 2) yMin = 0.5, yMax = 1.0;
    if (xMin <= xMax && yMin <= yMax) range = {xMin, xMax, yMin, yMax};
  }

  DiagramArgs a = CommonArgs(ps, s, left, top, right, bottom, range);
  a.SymbolFillColor = Yellow;
  a.PointCount = m.PointsPerSpeedLine;
  a.LineValues = m.SpeedValues;
  a.LineLabels = m.LineLabels;
  a.FirstLine = f, a.LastLine = l;
  if (kind <= 2) {
    const TMapMatrix* xs[] = {&m.MeasuredMassFlow, &m.MeasuredPressureRatio, &m.MeasuredMassFlow};
    const TMapMatrix* ys[] = {&m.MeasuredEfficiency, &m.MeasuredEfficiency, &m.MeasuredPressureRatio};
    const std::string xt[] = {t.FlowAxisText, t.PressureRatioAxisText, t.FlowAxisText};
    const std::string yt[] = {t.EfficiencyAxisText, t.EfficiencyAxisText, t.PressureRatioAxisText};
    const auto k = static_cast<std::size_t>(std::max(kind, 0));
    a.XValues = xs[k], a.YValues = ys[k], a.XTitle = xt[k], a.YTitle = yt[k];
    Diagram(canvas, ps, m, a);
    TakeRange(a, range);
    SurgeMarkers(canvas, ps, m, *a.XValues, *a.YValues, first, last);
    if (fan) {
      const TMapMatrix* xs2[] = {&m.MeasuredMassFlow, &m.MeasuredPressureRatio2, &m.MeasuredMassFlow};
      const TMapMatrix* ys2[] = {&m.MeasuredEfficiency2, &m.MeasuredEfficiency2, &m.MeasuredPressureRatio2};
      // The same arguments are used again with the limits of the first call, so both data sets
      // share one scaling. Labels are off so that the lines are not labelled a second time.
      a.SymbolFillColor = Blue;
      a.XValues = xs2[k], a.YValues = ys2[k];
      a.Overlay = true;
      a.LabelMode = LabelsNone;
      Diagram(canvas, ps, m, a);
    }
  } else if (fan && m.BypassRatioGiven) {
    // Reached with kind 3 or above, under the same two conditions that make EditorPlotItems offer
    // the fourth item; without them nothing is drawn.
    a.XValues = &m.MeasuredMassFlow, a.YValues = &m.MeasuredBypassRatio;
    a.XTitle = t.FlowAxisText, a.YTitle = "Bypass Ratio";
    a.LabelMode = LabelsFirst;
    Diagram(canvas, ps, m, a);
    TakeRange(a, range);
  }
}

}  // namespace

// The order of the captions has to agree with the switch in PlotCycleData and the arrays in
// PlotMeasuredData, since only the index travels. Optional items stand at the end, so leaving them
// out does not shift the other kinds.
std::vector<std::string> EditorPlotItems(const MapModel& m, bool cycleMode) {
  if (cycleMode && m.PropellerMap) {
    std::vector<std::string> items = {"Efficiency = f (AdvRatio)", "Power Coeff = f (AdvRatio)"};
    if (!m.AdvanceRatioLines) items.insert(items.end(), {"Efficiency = f (Pitch)", "AdvRatio = f (Pitch)"});
    return items;
  }
  if (cycleMode)
    return {"Efficiency = f (Flow)", "Press Ratio = f (Flow)", "Efficiency = f (Speed)", "Flow = f (Speed)"};
  if (m.PropellerMap)
    return {"Efficiency = f (Adv Ratio)", "Efficiency = f (Pow Coeff)", "Power Coeff = f (Adv Ratio)"};
  std::vector<std::string> items = {"Efficiency = f (Flow)", "Efficiency = f (Press Ratio)", "Press Ratio = f (Flow)"};
  if (m.SecondaryDataPresent && m.BypassRatioGiven) items.push_back("Bypass Ratio = f (Flow)");
  return items;
}

void PlotLineData(DrawingSurface& canvas, TPlotState& ps, TAxisTexts& texts, EditorPlotSettings& s, const MapModel& m,
                  const EditorPlotView& view, int kind, int left, int top, int right, int bottom, PlotRange& range) {
  SetAxisTextsForMap(texts, m, false);
  if (m.PropellerMap) {
    texts.FlowAxisText = "Advance Ratio";
    texts.PressureRatioAxisText = "Power Coefficient";
  }
  // The headings other windows set are not the editor's.
  s.DataPlotTitle1.clear();
  s.DataPlotTitle2.clear();
  s.DataPlotTitle3.clear();
  // Cycle mode without cycle points falls through to the measured lines, and kind is then read by
  // their table: kind 2 becomes pressure ratio over flow instead of efficiency over speed.
  if (view.CycleMode && m.CyclePointCount > 0)
    PlotCycleData(canvas, ps, s, m, kind, left, top, right, bottom, range);
  else
    PlotMeasuredData(canvas, ps, texts, s, m, view, kind, left, top, right, bottom, range);
}

}  // namespace cambrel
