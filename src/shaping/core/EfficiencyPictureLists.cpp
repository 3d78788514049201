/*
 * Fixed tables turn a choice in the efficiency window into the AnalysisDrawing that describes the
 * picture. A list item carries a picture code, EfficiencyCodeDrawing looks that code up in Codes
 * and adapts a copy to propeller maps, while the fixed pages skip the lists and read Pages by page
 * number. The tables are constant and shared, so callers get copies of drawings and references to
 * lists. PrepareAuxiliaryPicture is the one step that writes outside, to the plot state, and it
 * belongs before the drawing.
 */
#include "shaping/core/EfficiencyPictureLists.h"

#include <algorithm>
#include <array>

namespace cambrel {

namespace {

using P = MapPicture;
using Mach = AnalysisDrawing::Mach;
constexpr auto None = ArrowAt::None;

// {picture, variant, contour kind, isentropic, over coefficient, overlay}, neighbours, label mode,
// grid style, arrow, pen, arrow colour, over Mach, peak line, line marked, x title
const std::array<AnalysisDrawing, CycleDeviationsCode + 1> Codes{{
    {{P::LossCharacteristic, 1, 1, false, false, 117}, true},
    {{P::LossCharacteristic, 2, 1, false, false, 118}, true},
    {{P::LossCharacteristic, 5, 1, false, false, 118}, true},
    {{P::LossCharacteristic, 3, 1, false, false, 119}, true},
    {{P::LossCharacteristic, 4, 1, false, false, 120}, true},
    {{P::WorkOverFlowCoefficient, 0, 1, false, false, 121}, true, 1, true},
    {{P::WorkOverFlowCoefficient, 0, 1, true, false, 122}, true, 1, true},
    {{P::EfficiencyOverFlow, 0, 1, false, true, 123}, true, 1, true},
    {{P::WorkOverSpeedSquared}, false, 1, false, ArrowAt::LastGridPoint},
    {{P::ConstantWorkCoefficientLines}, false, 1, true},
    {{P::WorkPerFlowCoefficient}, true, 1, true},
    {{P::ContourMap, 0, 1, false, false, 1}, false, 1, false, ArrowAt::SurgePoint, {}, {}, Mach::Never, true},
    {{P::ContourMap}, false, 1, false, ArrowAt::SurgePoint, {}, {}, Mach::Always, true, true, "Mach No"},
    {{P::ContourMap, 0, 2}, false, 1, false, ArrowAt::SurgePoint, {}, {}, Mach::Shared},
    {{P::ContourMap, 0, 3}, false, 1, false, ArrowAt::SurgePoint, {}, {}, Mach::Shared},
    {{P::PeakEfficiency, 0, 1, false, false, 21}},
    {{P::Backbone, 1}, false, 1, true, None, {}, {}, Mach::Never, false, false},
    {{P::CycleDeviations, 1}},
}};

// The entry arrives by value, so changing its overlay leaves the Codes entry it came from
// untouched. Pages uses this to show code 13 with overlay 1. Since Pages copies out of Codes while
// both are being initialised, Codes has to stay defined above it.
AnalysisDrawing WithOverlay(AnalysisDrawing d, int overlay) {
  d.OverlayCode = overlay;
  return d;
}

// Pages 3, 4, 6, 7 and 8: work over N² with its arrow, the maps of the work
// coefficient (over Mach number as the program draws the maps) and of the
// efficiency with the cycle points, the constant work-coefficient lines, the
// backbone with the current line marked.
const std::array<AnalysisDrawing, 5> Pages{{
    Codes[8],
    WithOverlay(Codes[13], 1),
    {{P::ContourMap, 0, 1, false, false, 1}, false, 1, false, ArrowAt::SurgePoint},
    Codes[9],
    {{P::Backbone, 1}, false, 1, true},
}};

// Both lists name code 11 with this pair of texts, so a change of wording here reaches both.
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

// Positions here do not follow the codes: the first item leads to code 11 and the fourth to code
// 0. A selection must therefore go through the item's code, not its index.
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

// The range test comes before the cast to an index, so a negative code ends as "none" instead of a
// huge subscript.
std::optional<AnalysisDrawing> EfficiencyCodeDrawing(int code, const MapModel& m) {
  if (code < 0 || code > CycleDeviationsCode) return std::nullopt;
  // Replaced before the lookup, so a propeller map asked for 12 reads entry 17 and then passes by
  // the special case for 11.
  if (m.PropellerMap && code == 12) code = CycleDeviationsCode;
  AnalysisDrawing d = Codes[static_cast<std::size_t>(code)];
  // Only the copy changes. With PeakLine off, PrepareAuxiliaryPicture leaves the plot state alone
  // for this map, and -1 replaces the overlay 1 of entry 11.
  if (m.PropellerMap && code == 11) {
    d.Picture = P::PropellerMap;
    d.Arrow = None;
    d.PeakLine = false;
    d.OverlayCode = -1;
  }
  return d;
}

std::optional<AnalysisDrawing> EfficiencyPageDrawing(int page) {
  if (page < 3 || page > 8 || page == 5) return std::nullopt;
  // Page 5 has no entry, so the pages after it move down by one more: 3 and 4 give 0 and 1, while
  // 6, 7 and 8 give 2, 3 and 4.
  return Pages[static_cast<std::size_t>(page < 5 ? page - 3 : page - 4)];
}

// Code 12 sets the flag and code 11 clears it; a picture without the peak line keeps whatever an
// earlier one left.
void PrepareAuxiliaryPicture(TPlotState& ps, const AnalysisDrawing& picture) {
  if (picture.PeakLine) ps.PlotOverMachNumber = picture.OverMach == AnalysisDrawing::Mach::Always;
}

}  // namespace cambrel
