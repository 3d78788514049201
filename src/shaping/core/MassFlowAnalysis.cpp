/*
 * Holds the tables that lead from a choice in a picture list to the settings it is drawn with. A
 * list position becomes a picture code through PictureCode, and CodeDrawing uses that code as an
 * index into Codes; the fixed pages skip the lists and go through PageDrawing. The order of Codes
 * therefore has to match the code numbers written in both item lists. The map matters in these
 * steps for its cycle data and for being a propeller map.
 */
#include "shaping/core/MassFlowAnalysis.h"

#include <algorithm>

namespace cambrel {

namespace {

using P = MapPicture;
using Mach = AnalysisDrawing::Mach;

// TColor keeps blue in its high byte and red in its low one, so 0xFF0000 is blue.
constexpr TColor Blue = 0xFF0000, Black = 0;

// In this list each item's code equals its position. SideDefaults holds positions here, so
// inserting or reordering items changes which pictures open first.
const std::vector<AnalysisItem> SideItems = {
    {"His/N\xB2 = f(Vax/N)", "His/N\xB2 = f(Vax/N)", 0, false, false},
    {"His/N\xB2 = f(N/Vax)", "His/N\xB2 = f(N/Vax)", 1, false, false},
    {"Vax/N  = f(N)", "Vax/N  = f(N)", 2, false, false},
    {"His/(N*Vax) = f(N/Vax)", "His/(N*Vax) = f(N/Vax)", 3, false, false},
    {"Flow = f(N)", "Flow = f(N)", 4, false, false},
    {"Mach No = f(N)", "Mach No = f(N)", 5, false, false},
    {"P/P - 1 = f(N\xB2)", "P/P - 1 = f(N\xB2)", 6, false, false},
    {"Map with H/N\xB2 Contours, Flow", "Map with H/N\xB2 Contours, Advance Ratio", 7, false, false},
    {"Map with Eff Contours, Flow", "Map with Eff Contours, Advance Ratio", 8, false, false},
    {"Map with Eff Contours, Mach No", "", 9, false, true},
    {"Cycle Data Deviations", "Cycle Data Deviations", 10, true, false},
};

// Codes 4, 5 and 9 are left out, so positions and codes part ways: position 4 is code 6. A
// position from this list must go through PictureCode before it reaches CodeDrawing.
const std::vector<AnalysisItem> ShiftPageItems = {
    {"His/N\xB2 = f(Vax/N)", "His/N\xB2 = f(Vax/N)", 0, false, false},
    {"His/N\xB2 = f(N/Vax)", "His/N\xB2 = f(N/Vax)", 1, false, false},
    {"Vax/N  = f(N)", "Vax/N  = f(N)", 2, false, false},
    {"His/(N*Vax) = f(N/Vax)", "His/(N*Vax) = f(N/Vax)", 3, false, false},
    {"P/P - 1 = f(N\xB2)", "P/P - 1 = f(N\xB2)", 6, false, false},
    {"Map with H/N\xB2 Contours, Flow", "Map with H/N\xB2 Contours, Advance Ratio", 7, false, false},
    {"Map with Eff Contours, Flow", "Map with Eff Contours, Advance Ratio", 8, false, false},
    {"Cycle Data Deviations", "Cycle Data Deviations", 10, true, false},
};

// {picture, variant, contour kind, isentropic, over coefficient, overlay}, neighbours, label mode,
// grid style, arrow, pen, arrow colour, over Mach
const AnalysisDrawing Codes[] = {
    {{P::WorkOverFlowCoefficient, 0, 1, true}, true, 2, true},
    {{P::WorkOverInverseFlowCoefficient}, true, 1, true},
    {{P::ConstantWorkCoefficientLines}, false, 1, false, ArrowAt::FirstGridPoint, Blue, Black},
    {{P::WorkPerFlowCoefficient}, true, 1, true},
    {{P::FlowOverSpeed}, false, 1, false, ArrowAt::FirstGridPoint},
    {{P::MachOverSpeed}, false, 1, false, ArrowAt::FirstGridPoint},
    {{P::PressureRiseOverSpeedSquared}, false, 1, false, ArrowAt::LastGridPoint},
    {{P::ContourMap, 0, 2}, false, 1, false, ArrowAt::SurgePoint, {}, {}, Mach::Shared},
    // The efficiency map over flow shows the cycle points where they run.
    {{P::ContourMap, 0, 1, false, false, 1}, false, 1, false, ArrowAt::SurgePoint, {}, {}, Mach::Shared},
    {{P::ContourMap}, false, 1, false, ArrowAt::SurgePoint, {}, {}, Mach::Always},
    {{P::CycleDeviations, 2}},
};

// Pages 3 to 7: the first list's codes 0, 3, 6 and 2, and the inverse flow
// coefficient labelled at the lines' ends.
const AnalysisDrawing Pages[] = {
    Codes[0], Codes[3], Codes[6], Codes[2], {{P::WorkOverInverseFlowCoefficient}, true, 2, true},
};

}  // namespace

const std::vector<AnalysisItem>& AnalysisItems(PictureList list) {
  return list == PictureList::Side ? SideItems : ShiftPageItems;
}

std::vector<std::string> PictureListTexts(PictureList list, const MapModel& m) {
  return ListTexts(AnalysisItems(list), m);
}

int PictureCode(PictureList list, const MapModel& m, int index) { return ListCode(AnalysisItems(list), m, index); }

// These are list positions, not codes. With cycle data, 7 and 6 are the deviations (code 10) and
// the efficiency contours (code 8); without it, 4 and 5 are the pressure rise (code 6) and the
// work contours (code 7).
ShiftPageDefaults ShiftPageDefaultsOf(const MapModel& m) {
  return m.CycleDataPresent ? ShiftPageDefaults{7, 6} : ShiftPageDefaults{4, 5};
}

std::optional<AnalysisDrawing> CodeDrawing(int code, const MapModel& m) {
  // The upper bound is the last index of Codes and has to grow with the table.
  if (code < 0 || code > 10) return std::nullopt;
  if (code == 10 && !m.CycleDataPresent) return std::nullopt;
  // A copy, so the propeller changes below stay out of the shared table.
  AnalysisDrawing d = Codes[code];
  if (code == 8 && m.PropellerMap) {
    d.Picture = P::PropellerMap;
    d.Arrow = ArrowAt::None;
    d.OverlayCode = -1;
  }
  return d;
}

std::optional<AnalysisDrawing> PageDrawing(int page) {
  if (page < 3 || page > 7) return std::nullopt;
  // Page 3 is entry 0 and page 7 entry 4. The entries taken from Codes are copies.
  return Pages[page - 3];
}

}  // namespace cambrel
