// The collection's table of picture types and the captions of their readouts.
#include <cstddef>

#include "output/core/PlotFormPictures.h"

namespace cambrel {

namespace {

using P = MapPicture;
using A = AxisTextOf;
using L = CollectionLayer;

constexpr ReadoutLabel Axis(A a) { return {a}; }
constexpr ReadoutLabel MachOr(A a) { return {a, "", nullptr, nullptr, true}; }
constexpr ReadoutLabel Own(const char* text, const char* pitch = nullptr, const char* adv = nullptr) {
  return {A::Own, text, pitch, adv};
}

// "\xB2" is the superscript two.
constexpr ReadoutLabel WorkPerSpeed2 = Own("Work/Speed\xB2", "Work/Pitch\xB2", "Work/AdvRat\xB2");
constexpr ReadoutLabel LossPerSpeed2 =
    Own("(Isentr.Work - Work)/Speed\xB2", "(Isentr.Work - Work)/Pitch\xB2", "(Isentr.Work - Work)/AdvRat\xB2");
constexpr ReadoutLabel VelocityPerSpeed = Own("ax Velocity/Speed", "ax Velocity/Pitch", "ax Velocity/AdvRat");

constexpr unsigned LossOptions = LineRange | Numbers | Selector | Relativized;
constexpr unsigned EfficiencyOptions = LineRange | Numbers | RelativizedAround | HideSecondary;
constexpr unsigned WorkOptions = LineRange | Numbers | HideSecondary;
constexpr unsigned CoefficientOptions = LineRange | Numbers | HideSecondary | NumbersAtTwoWhenFresh;

const std::array<CollectionPicture, CollectionTypes> Table = {{
    // type, layer, picture, variant, contour kind, isentropic, over coefficient, options, overlay, x, y
    {0, L::ContourMap, P::ContourMap, 0, 1, false, false, 0, 1, MachOr(A::Flow), Axis(A::PressureRatio)},
    {1, L::ContourMap, P::ContourMap, 0, 2, false, false, 0, 1, Axis(A::Flow), Axis(A::PressureRatio)},
    {2, L::ContourMap, P::ContourMap, 0, 3, false, false, 0, 1, Axis(A::Flow), Axis(A::PressureRatio)},
    {3, L::AntiAliased, P::BetaLineMap, 0, 1, false, false, HideSecondary, -1, Axis(A::Flow), Axis(A::PressureRatio)},
    {4, L::Canvas, P::FlowOverSpeed, 0, 1, false, false, HideSecondary, 4, Axis(A::Speed), MachOr(A::Flow)},
    {5, L::Canvas, P::WorkOverSpeedSquared, 0, 1, false, false, Selector, 5, Axis(A::SpeedSquared), Axis(A::Work)},
    {6, L::Canvas, P::PressureRiseOverSpeedSquared, 0, 1, false, false, Selector, 6, Axis(A::SpeedSquared),
     Own("P/P - 1")},
    {7, L::Canvas, P::LossCharacteristic, 1, 1, false, false, LossOptions, 7, WorkPerSpeed2, LossPerSpeed2},
    {8, L::Canvas, P::LossCharacteristic, 2, 1, false, false, LossOptions, 8, Own("W1*sqrt(T1)/P2 - ...,min loss"),
     Own("1 - P2/P2,isentr")},
    {9, L::Canvas, P::LossCharacteristic, 3, 1, false, false, LossOptions, 9, Own("W1*sqrt(T1)/P1"),
     Own("Torque / [W1*sqrt(T1)]")},
    {10, L::Canvas, P::LossCharacteristic, 4, 1, false, false, LossOptions, 10, Own("W1*sqrt(T1)/P1"),
     Own("Torque/P1")},
    {11, L::Canvas, P::WorkOverFlowCoefficient, 0, 1, false, false,
     LineRange | Numbers | Selector | NumbersAtTwoWhenFresh, 11, VelocityPerSpeed, WorkPerSpeed2},
    {12, L::Canvas, P::WorkOverFlowCoefficient, 0, 1, true, false,
     LineRange | Numbers | Selector | NumbersAtTwoWhenFresh, 12, VelocityPerSpeed,
     Own("Isentr.Work/Speed\xB2", "Isentr.Work/Pitch\xB2", "Isentr.Work/AdvRat\xB2")},
    {13, L::Canvas, P::ExitFlowOverFlow, 0, 1, false, false, LineRange | Numbers | Selector, 13, Axis(A::Flow),
     Axis(A::ExitFlow)},
    {14, L::Canvas, P::ExitFlowOverPressureRatio, 0, 1, false, false, LineRange | Numbers | Selector, 14,
     Axis(A::PressureRatio), Axis(A::ExitFlow)},
    {15, L::Canvas, P::EfficiencyOverFlow, 0, 1, false, true, EfficiencyOptions, -1, VelocityPerSpeed,
     Axis(A::Efficiency)},
    {16, L::Canvas, P::EfficiencyOverWork, 0, 1, false, true, EfficiencyOptions, -1, WorkPerSpeed2,
     Axis(A::Efficiency)},
    {17, L::Canvas, P::EfficiencyOverFlow, 0, 1, false, false, EfficiencyOptions, 17, MachOr(A::Flow),
     Axis(A::Efficiency)},
    {18, L::Canvas, P::EfficiencyOverPressureRatio, 0, 1, false, false, EfficiencyOptions, 18, Axis(A::Efficiency),
     Axis(A::PressureRatio)},
    {19, L::Canvas, P::WorkOverFlow, 0, 1, false, false, WorkOptions, 19, MachOr(A::Flow), Axis(A::Work)},
    {20, L::Canvas, P::WorkOverPressureRatio, 0, 1, false, false, WorkOptions, 20, Axis(A::PressureRatio),
     Axis(A::Work)},
    {21, L::Canvas, P::PressureRiseCoefficient, 0, 1, false, false, CoefficientOptions | NoAdvanceRatio, -1,
     Own("Speed/Flow", "Pitch/AdvRatio", "Pitch/AdvRatio"),
     Own("(P/P - 1)/Flow\xB2", "(P/P - 1)/AdvRatio\xB2", "(P/P - 1)/AdvRatio\xB2")},
    {22, L::Canvas, P::TorqueCoefficient, 0, 1, false, false, CoefficientOptions, -1,
     Own("Speed/ax Velocity", "Pitch/ax Velocity", "AdvRat/ax Velocity"),
     Own("Trq/(P*Flow\xB2)", "Trq/(P*Pitch\xB2)", "Trq/(P*AdvRat\xB2)")},
    {23, L::Canvas, P::LossCharacteristic, 5, 1, false, false, LossOptions, 7,
     Own("Work/Speed\xB2", "Work/Pitch\xB2", "Work/AdvRat"), LossPerSpeed2},
    {24, L::Canvas, P::ConstantWorkCoefficientLines, 0, 1, true, false, LineRange | Selector | MapKindTitle, -1,
     Axis(A::Speed), VelocityPerSpeed},
    {25, L::Canvas, P::ConstantWorkCoefficientLines, 0, 1, false, false, LineRange | Selector | MapKindTitle, -1,
     Axis(A::Speed), VelocityPerSpeed},
    {26, L::Canvas, P::WorkPerFlowCoefficient, 0, 1, true, false, LineRange | Numbers | Selector | NoAdvanceRatio, 26,
     Own("Speed/ax Velocity", "Pitch/ax Velocity", "Pitch/ax Velocity"),
     Own("is.Work/(Speed*Flow)", "is.Work/(Pitch*AdvR)", "is.Work/(Pitch*AdvR)")},
    {27, L::Canvas, P::WorkPerFlowCoefficient, 0, 1, false, false,
     LineRange | Numbers | Selector | NoAdvanceRatio | NumbersAtTwoWhenFresh, 27,
     Own("Speed/ax Velocity", "Pitch/ax Velocity", "Pitch/ax Velocity"),
     Own("Work/(Speed*Flow)", "Work/(Pitch*AdvR)", "Work/(Pitch*AdvR)")},
    {28, L::Canvas, P::Backbone, 1, 1, false, false, 0, -1, {}, {}},
    {29, L::Canvas, P::Backbone, 0, 1, false, false, 0, -1, {}, {}},
    {30, L::Canvas, P::MapCharacteristica, 1, 1, false, false, LineRange | Numbers | HideSecondary, -1, Own("rel Flow"),
     Own("Y-value")},
    {31, L::Canvas, P::MapCharacteristica, 2, 1, false, false, LineRange | Numbers | HideSecondary, -1,
     Own("rel Speed"), Own("Y-value")},
}};

// The value caption of the contour maps, types 0..2.
const std::array<ReadoutLabel, 3> ContourLabels = {Axis(A::Efficiency), WorkPerSpeed2, Axis(A::ExitFlow)};

// Types 30 and 31 of a fan with bypass ratio.
const std::array<CollectionPicture, 2> BypassRows = {{
    {30, L::Canvas, P::BypassRatio, 1, 1, false, false, LineRange | Numbers | HideSecondary, -1, Own("Bypass Ratio"),
     Own("Press,sec/Press,prim")},
    {31, L::Canvas, P::BypassRatio, 2, 1, false, false, LineRange | Numbers | HideSecondary, -1, Own("Bypass Ratio"),
     Own("Work,sec/Work,prim")},
}};

}  // namespace

const std::array<CollectionPicture, CollectionTypes>& CollectionPictures() { return Table; }

const CollectionPicture* CollectionPictureOf(int type, const MapModel& m) {
  if (type < 0 || type >= CollectionTypes) return nullptr;
  if (type >= 30 && m.SecondaryDataPresent && m.BypassRatioGiven)
    return &BypassRows[static_cast<std::size_t>(type - 30)];
  return &Table[static_cast<std::size_t>(type)];
}

ReadoutLabel ContourLabelOf(int type) {
  return type >= 0 && type < 3 ? ContourLabels[static_cast<std::size_t>(type)] : ReadoutLabel{};
}

std::string ReadoutText(const ReadoutLabel& label, const MapModel& m, const TAxisTexts& texts, bool overMach) {
  if (label.MachOverMach && overMach) return "Mach No";
  switch (label.Axis) {
    case A::None:
      return "";
    case A::Flow:
      return texts.FlowAxisText;
    case A::PressureRatio:
      return texts.PressureRatioAxisText;
    case A::Efficiency:
      return texts.EfficiencyAxisText;
    case A::Work:
      return texts.WorkAxisText;
    case A::Speed:
      return texts.SpeedAxisText;
    case A::SpeedSquared:
      return texts.SpeedSquaredAxisText;
    case A::ExitFlow:
      return texts.ExitFlowAxisText;
    case A::Own:
      break;
  }
  if (m.PropellerMap && m.AdvanceRatioLines && label.AdvanceRatio) return label.AdvanceRatio;
  if (m.PropellerMap && !m.AdvanceRatioLines && label.Pitch) return label.Pitch;
  return label.Text;
}

}  // namespace cambrel
