#include "shaping/core/EfficiencyPictureLists.h"

#include <stdexcept>

#include "model/EfficiencyPeaks.h"
#include "model/Thermodynamics.h"

namespace cambrel {

namespace {

using P = MapPicture;

AuxiliaryPicture Loss(std::uint16_t variant, int overlay) {
  AuxiliaryPicture p{P::LossCharacteristic, variant};
  p.Lines = p.LabelOption = true;
  p.Overlay = overlay;
  return p;
}

AuxiliaryPicture Coefficients(P picture, int overlay) {
  AuxiliaryPicture p{picture};
  p.Lines = p.LabelOption = p.GridLineStyle = true;
  p.Overlay = overlay;
  return p;
}

AuxiliaryPicture Map(std::uint8_t kind, MachAxis axis, int overlay) {
  AuxiliaryPicture p{P::ContourMap};
  p.ContourKind = kind;
  p.Axis = axis;
  p.MarkCurrent = true;
  p.Arrow = ArrowAt::SurgePoint;
  p.Overlay = overlay;
  return p;
}

AuxiliaryPicture EfficiencyMap(MachAxis axis, int overlay) {
  AuxiliaryPicture p = Map(1, axis, overlay);
  p.PeakLine = true;
  return p;
}

// Codes 0..17 of a compressor or fan map.
const std::array<AuxiliaryPicture, PictureCodes>& Codes() {
  static const std::array<AuxiliaryPicture, PictureCodes> codes = [] {
    std::array<AuxiliaryPicture, PictureCodes> c{};
    c[0] = Loss(1, 117);
    c[1] = Loss(2, 118);
    c[2] = Loss(5, 118);
    c[3] = Loss(3, 119);
    c[4] = Loss(4, 120);
    c[5] = Coefficients(P::WorkOverFlowCoefficient, 121);
    c[6] = Coefficients(P::WorkOverFlowCoefficient, 122);
    c[6].Isentropic = true;
    c[7] = Coefficients(P::EfficiencyOverFlow, 123);
    c[7].OverCoefficient = true;
    c[8] = AuxiliaryPicture{P::WorkOverSpeedSquared, 1};
    c[8].MarkCurrent = true;
    c[8].Arrow = ArrowAt::LastGridPoint;
    c[9] = AuxiliaryPicture{P::ConstantWorkCoefficientLines};
    c[9].GridLineStyle = true;
    c[10] = Coefficients(P::WorkPerFlowCoefficient, -1);
    c[11] = EfficiencyMap(MachAxis::Flow, 1);
    c[12] = EfficiencyMap(MachAxis::Mach, -1);
    c[13] = Map(2, MachAxis::AsSet, -1);
    c[14] = Map(3, MachAxis::AsSet, -1);
    c[15] = AuxiliaryPicture{P::PeakEfficiency};
    c[15].MarkCurrent = true;
    c[15].Overlay = 21;
    c[16] = AuxiliaryPicture{P::Backbone, 1};
    c[16].GridLineStyle = true;
    c[17] = AuxiliaryPicture{P::CycleDeviations, 1};
    c[17].MarkCurrent = true;
    return c;
  }();
  return codes;
}

const char* const FirstNames[PictureCodes] = {
    "Loss Characteristic 1",
    "Loss Characteristic 2",
    "Loss Characteristic 3",
    "Torque/[W1*sqrt(T1)]=f(W1*sqrt(T1)/P1)",
    "Torque/P1 = f(W1*sqrt(T1)/P1)",
    "H/N\xB2 = f(Vax/N)",
    "His/N\xB2 = f(Vax/N)",
    "Efficiency = f(Vax/N)",
    "H = f(N\xB2)",
    "Vax/N = f(N,H/N\xB2)",
    "H/(N*Flow) = f(N/Vax)",
    "Map with Eff, Flow",
    "Map with Eff, Mach No",
    "Map with H/N\xB2, Flow",
    "Map with Exit Corr Flow Contours",
    "Peak Efficiency",
    "Backbone",
    "Cycle Data Deviations",
};
constexpr const char* PropellerMapName = "Map with Eff, Advance Ratio";

// The second list's codes; the last only with cycle data.
constexpr std::array<int, 10> SecondCodes{11, 12, 13, 0, 1, 2, 3, 4, 7, 17};

std::string NameOf(const MapModel& m, int code) {
  return code == 11 && m.PropellerMap ? PropellerMapName : FirstNames[code];
}

}  // namespace

AuxiliaryPicture AuxiliaryPictureOf(const MapModel& m, int code) {
  if (code < 0 || code >= PictureCodes) throw std::out_of_range("No picture code " + std::to_string(code));
  if (m.PropellerMap && code == 12) code = CycleDeviationsCode;
  AuxiliaryPicture p = Codes()[static_cast<std::size_t>(code)];
  if (m.PropellerMap && code == 11) p = AuxiliaryPicture{P::PropellerMap};
  return p;
}

AuxiliaryPicture PagePicture(int page) {
  switch (page) {
    case 3: return Codes()[8];
    case 4: return Map(2, MachAxis::AsSet, 1);
    case 6: return Map(1, MachAxis::Flow, 1);
    case 7: return Codes()[9];
    case 8: {
      AuxiliaryPicture p = Codes()[16];
      p.MarkCurrent = true;
      return p;
    }
    default: throw std::out_of_range("No fixed picture on page " + std::to_string(page));
  }
}

std::vector<PictureListEntry> FirstPictureList(const MapModel& m, bool firstEight) {
  int last = m.CycleDataPresent ? CycleDeviationsCode : CycleDeviationsCode - 1;
  if (m.PropellerMap) last = 11;
  if (firstEight) last = 7;
  std::vector<PictureListEntry> list;
  for (int code = 0; code <= last; ++code) list.push_back({NameOf(m, code), code});
  return list;
}

std::vector<PictureListEntry> SecondPictureList(const MapModel& m) {
  std::vector<PictureListEntry> list;
  for (int code : SecondCodes)
    if (code != CycleDeviationsCode || m.CycleDataPresent) list.push_back({NameOf(m, code), code});
  return list;
}

int PictureCode(const std::vector<PictureListEntry>& list, int index) {
  if (list.empty()) return 0;
  return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)].Code
                                                             : list.front().Code;
}

void PrepareAuxiliaryPicture(MapModel& m, TPlotState& ps, const AuxiliaryPicture& picture) {
  if (!picture.PeakLine) return;
  const LinePeakValues peaks = LinePeaks(m, m.GridMassFlow, m.GridEfficiency, m.GridPressureRatio, false);
  m.MapLineArrayA = peaks.Flow;
  m.MapLineArrayB = peaks.PressureRatio;
  ps.PlotOverMachNumber = picture.Axis == MachAxis::Mach;
  if (ps.PlotOverMachNumber)
    for (int s = 1; s <= std::min<int>(m.NumSpeedLines, MaxLines); ++s)
      m.MapLineArrayA[s] = static_cast<float>(MachFromCorrectedFlow(m, m.MapLineArrayA[s]));
}

MapPictureRequest AuxiliaryRequest(const MapModel& m, const TPlotState& ps, const AuxiliaryPicture& p,
                                   const AuxiliaryPlace& place) {
  MapPictureRequest r;
  r.Picture = p.Picture;
  r.Page = {0, 0, double(place.Width), double(place.Height)};
  r.LogFont = place.Font;
  r.Variant = p.Variant;
  r.ContourKind = p.ContourKind;
  if (p.Lines) r.FirstLine = place.First, r.LastLine = place.Last;
  if (p.Lines || p.MarkCurrent) r.MarkedLine = place.Line;
  r.LabelMode = p.LabelOption ? place.LabelOption : 1;
  r.GridMode = p.GridLineStyle ? ps.GridLineStyle : 1;
  r.Isentropic = p.Isentropic;
  r.OverCoefficient = p.OverCoefficient;
  r.OverMach = p.Axis == MachAxis::Mach || (p.Axis == MachAxis::AsSet && ps.PlotOverMachNumber);
  if (p.Axis == MachAxis::Mach) r.XTitle = "Mach No";
  r.PeakEfficiencyLine = p.PeakLine;
  r.Shift = place.Shift;
  r.Marks.Arrow = p.Arrow;
  if (m.CycleDataPresent) r.Marks.OverlayCode = p.Overlay;
  return r;
}

}  // namespace cambrel
