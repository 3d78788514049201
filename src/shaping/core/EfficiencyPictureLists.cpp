#include "shaping/core/EfficiencyPictureLists.h"

#include <algorithm>
#include <array>

#include "model/EfficiencyPeaks.h"
#include "model/Thermodynamics.h"

namespace cambrel {

namespace {

using P = MapPicture;
using Mach = AnalysisDrawing::Mach;
constexpr auto None = ArrowAt::None;

// picture, work first, neighbours, label mode, grid style, arrow, pen, arrow colour, contour kind, over Mach,
// isentropic, variant, over the flow coefficient, peak line, overlay, line marked, x title
const std::array<AnalysisDrawing, CycleDeviationsCode + 1> Codes{{
    {P::LossCharacteristic, false, true, 1, false, None, {}, {}, 1, Mach::Never, false, 1, false, false, 117},
    {P::LossCharacteristic, false, true, 1, false, None, {}, {}, 1, Mach::Never, false, 2, false, false, 118},
    {P::LossCharacteristic, false, true, 1, false, None, {}, {}, 1, Mach::Never, false, 5, false, false, 118},
    {P::LossCharacteristic, false, true, 1, false, None, {}, {}, 1, Mach::Never, false, 3, false, false, 119},
    {P::LossCharacteristic, false, true, 1, false, None, {}, {}, 1, Mach::Never, false, 4, false, false, 120},
    {P::WorkOverFlowCoefficient, false, true, 1, true, None, {}, {}, 1, Mach::Never, false, 0, false, false, 121},
    {P::WorkOverFlowCoefficient, false, true, 1, true, None, {}, {}, 1, Mach::Never, true, 0, false, false, 122},
    {P::EfficiencyOverFlow, false, true, 1, true, None, {}, {}, 1, Mach::Never, false, 0, true, false, 123},
    {P::WorkOverSpeedSquared, false, false, 1, false, ArrowAt::LastGridPoint, {}, {}, 1, Mach::Never, false, 0},
    {P::ConstantWorkCoefficientLines, false, false, 1, true, None, {}, {}, 1, Mach::Never, false, 0},
    {P::WorkPerFlowCoefficient, false, true, 1, true, None, {}, {}, 1, Mach::Never, false, 0},
    {P::ContourMap, false, false, 1, false, ArrowAt::SurgePoint, {}, {}, 1, Mach::Never, false, 0, false, true, 1},
    {P::ContourMap, false, false, 1, false, ArrowAt::SurgePoint, {}, {}, 1, Mach::Always, false, 0, false, true, -1,
     true, "Mach No"},
    {P::ContourMap, false, false, 1, false, ArrowAt::SurgePoint, {}, {}, 2, Mach::Shared, false, 0},
    {P::ContourMap, false, false, 1, false, ArrowAt::SurgePoint, {}, {}, 3, Mach::Shared, false, 0},
    {P::PeakEfficiency, false, false, 1, false, None, {}, {}, 1, Mach::Never, false, 0, false, false, 21},
    {P::Backbone, false, false, 1, true, None, {}, {}, 1, Mach::Never, false, 1, false, false, -1, false},
    {P::CycleDeviations, false, false, 1, false, None, {}, {}, 1, Mach::Never, false, 1},
}};

AnalysisDrawing WithOverlay(AnalysisDrawing d, int overlay) {
  d.Overlay = overlay;
  return d;
}

// Pages 3, 4, 6, 7 and 8: work over N² with its arrow, the maps of the work
// coefficient (over Mach number as the program draws the maps) and of the
// efficiency with the cycle points, the constant work-coefficient lines, the
// backbone with the current line marked.
const std::array<AnalysisDrawing, 5> Pages{{
    Codes[8],
    WithOverlay(Codes[13], 1),
    {P::ContourMap, false, false, 1, false, ArrowAt::SurgePoint, {}, {}, 1, Mach::Never, false, 0, false, false, 1},
    Codes[9],
    {P::Backbone, false, false, 1, true, None, {}, {}, 1, Mach::Never, false, 1},
}};

const char* const MapWithEffFlow = "Map with Eff, Flow";
const char* const MapWithEffAdvanceRatio = "Map with Eff, Advance Ratio";

// A propeller map's first list ends with its map.
const std::vector<AnalysisItem> FirstItems = {
    {"Loss Characteristic 1", "Loss Characteristic 1", 0, false, false},
    {"Loss Characteristic 2", "Loss Characteristic 2", 1, false, false},
    {"Loss Characteristic 3", "Loss Characteristic 3", 2, false, false},
    {"Torque/[W1*sqrt(T1)]=f(W1*sqrt(T1)/P1)", "Torque/[W1*sqrt(T1)]=f(W1*sqrt(T1)/P1)", 3, false, false},
    {"Torque/P1 = f(W1*sqrt(T1)/P1)", "Torque/P1 = f(W1*sqrt(T1)/P1)", 4, false, false},
    {"H/N\xB2 = f(Vax/N)", "H/N\xB2 = f(Vax/N)", 5, false, false},
    {"His/N\xB2 = f(Vax/N)", "His/N\xB2 = f(Vax/N)", 6, false, false},
    {"Efficiency = f(Vax/N)", "Efficiency = f(Vax/N)", 7, false, false},
    {"H = f(N\xB2)", "H = f(N\xB2)", 8, false, false},
    {"Vax/N = f(N,H/N\xB2)", "Vax/N = f(N,H/N\xB2)", 9, false, false},
    {"H/(N*Flow) = f(N/Vax)", "H/(N*Flow) = f(N/Vax)", 10, false, false},
    {MapWithEffFlow, MapWithEffAdvanceRatio, 11, false, false},
    {"Map with Eff, Mach No", "", 12, false, true},
    {"Map with H/N\xB2, Flow", "", 13, false, true},
    {"Map with Exit Corr Flow Contours", "", 14, false, true},
    {"Peak Efficiency", "", 15, false, true},
    {"Backbone", "", 16, false, true},
    {"Cycle Data Deviations", "", CycleDeviationsCode, true, true},
};

const std::vector<AnalysisItem> SecondItems = {
    {MapWithEffFlow, MapWithEffAdvanceRatio, 11, false, false},
    {"Map with Eff, Mach No", "Map with Eff, Mach No", 12, false, false},
    {"Map with H/N\xB2, Flow", "Map with H/N\xB2, Flow", 13, false, false},
    {"Loss Characteristic 1", "Loss Characteristic 1", 0, false, false},
    {"Loss Characteristic 2", "Loss Characteristic 2", 1, false, false},
    {"Loss Characteristic 3", "Loss Characteristic 3", 2, false, false},
    {"Torque/[W1*sqrt(T1)]=f(W1*sqrt(T1)/P1)", "Torque/[W1*sqrt(T1)]=f(W1*sqrt(T1)/P1)", 3, false, false},
    {"Torque/P1 = f(W1*sqrt(T1)/P1)", "Torque/P1 = f(W1*sqrt(T1)/P1)", 4, false, false},
    {"Efficiency = f(Vax/N)", "Efficiency = f(Vax/N)", 7, false, false},
    {"Cycle Data Deviations", "Cycle Data Deviations", CycleDeviationsCode, true, false},
};

}  // namespace

const std::vector<AnalysisItem>& EfficiencyItems(EfficiencyList list) {
  return list == EfficiencyList::First ? FirstItems : SecondItems;
}

std::optional<AnalysisDrawing> EfficiencyCodeDrawing(int code, const MapModel& m) {
  if (code < 0 || code > CycleDeviationsCode) return std::nullopt;
  if (m.PropellerMap && code == 12) code = CycleDeviationsCode;
  AnalysisDrawing d = Codes[static_cast<std::size_t>(code)];
  if (m.PropellerMap && code == 11) {
    d.Picture = P::PropellerMap;
    d.Arrow = None;
    d.PeakLine = false;
    d.Overlay = -1;
  }
  return d;
}

std::optional<AnalysisDrawing> EfficiencyPageDrawing(int page) {
  if (page < 3 || page > 8 || page == 5) return std::nullopt;
  return Pages[static_cast<std::size_t>(page < 5 ? page - 3 : page - 4)];
}

void PrepareAuxiliaryPicture(MapModel& m, TPlotState& ps, const AnalysisDrawing& picture) {
  if (!picture.PeakLine) return;
  const LinePeakValues peaks = LinePeaks(m, m.GridMassFlow, m.GridEfficiency, m.GridPressureRatio, false);
  m.MapLineArrayA = peaks.Flow;
  m.MapLineArrayB = peaks.PressureRatio;
  ps.PlotOverMachNumber = picture.OverMach == AnalysisDrawing::Mach::Always;
  if (ps.PlotOverMachNumber)
    for (int s = 1; s <= std::min<int>(m.NumSpeedLines, MaxLines); ++s)
      m.MapLineArrayA[s] = static_cast<float>(MachFromCorrectedFlow(m, m.MapLineArrayA[s]));
}

}  // namespace cambrel
