// The collection's table of picture types and the captions of their readouts.
#include <cstddef>

#include "output/core/PlotFormPictures.h"

namespace cambrel {

namespace {

using P = MapPicture;
using A = AxisTextOf;
using L = CollectionLayer;

// The remaining members keep their defaults, so the caption is the map's own axis text whatever
// the kind of map.
constexpr ReadoutLabel Axis(A a) { return {a}; }
// The last member makes ReadoutText answer "Mach No" before it looks at the axis, but only while
// the plot is over Mach number.
constexpr ReadoutLabel MachOr(A a) { return {a, "", nullptr, nullptr, true}; }
// The label stores the pointers without copying the characters, so pass string literals. A form
// left null falls back to the compressor text.
constexpr ReadoutLabel Own(const char* text, const char* pitch = nullptr, const char* adv = nullptr) {
  return {A::Own, text, pitch, adv};
}

// "\xB2" is the superscript two.
constexpr ReadoutLabel WorkPerSpeed2 = Own("Work/Speed\xB2", "Work/Pitch\xB2", "Work/AdvRat\xB2");
constexpr ReadoutLabel LossPerSpeed2 =
    Own("(Isentr.Work - Work)/Speed\xB2", "(Isentr.Work - Work)/Pitch\xB2", "(Isentr.Work - Work)/AdvRat\xB2");
constexpr ReadoutLabel VelocityPerSpeed = Own("ax Velocity/Speed", "ax Velocity/Pitch", "ax Velocity/AdvRat");

// Arguments are positional, and an overlay can be given only after all those before it.
// Form(P::ContourMap, 0, 2, false, false, 1) means variant 0, contour kind 2 and overlay 1.
// Numbers and bools convert silently, so a swapped pair still compiles. The default overlay -1 is
// the value CollectionRequest also uses to turn cycle points off.
constexpr MapPictureForm Form(P picture, std::uint16_t variant = 0, std::uint8_t contourKind = 1,
                              bool isentropic = false, bool overCoefficient = false, int overlay = -1) {
  return {picture, variant, contourKind, isentropic, overCoefficient, overlay};
}

// Relativized only passes the flag on in the request and lets the picture convert its values; no
// converted copy of the map is made for these rows.
constexpr unsigned LossOptions = LineRange | Numbers | Selector | Relativized;
// Here the map itself is viewed relative, so Relativized is not set as well. Without Selector the
// request does not switch to the secondary stream, even when plot_type is 2, which fits the hidden
// button.
constexpr unsigned EfficiencyOptions = LineRange | Numbers | RelativizedAround | HideSecondary;
constexpr unsigned WorkOptions = LineRange | Numbers | HideSecondary;
// The last bit moves the curve numbers to placement 2 whenever a drawing starts afresh, overriding
// the placement chosen before.
constexpr unsigned CoefficientOptions = LineRange | Numbers | HideSecondary | NumbersAtTwoWhenFresh;

// A row as it is written: its type is its place in its table.
struct Row {
  MapPictureForm Picture;
  CollectionLayer Layer = CollectionLayer::Canvas;
  unsigned Options = 0;
  ReadoutLabel X, Y;
};

// Derives the type from the position: with first 30, the row at k = 1 becomes type 31. Inserting
// or removing a row therefore renumbers all rows after it, while the drawing code tests types such
// as 0, 4 and 30 by number.
template <std::size_t N>
std::array<CollectionPicture, N> Numbered(const std::array<Row, N>& rows, int first) {
  std::array<CollectionPicture, N> table{};
  // The braces fill the base form first and then the members in declaration order, so a member
  // added to CollectionPicture must be matched here.
  for (std::size_t k = 0; k < N; ++k)
    table[k] = {rows[k].Picture, first + static_cast<int>(k), rows[k].Layer, rows[k].Options, rows[k].X, rows[k].Y};
  return table;
}

// Too many rows fail to compile, but too few leave default rows at the end without an error. Rows
// 0 to 2 must stay the contour maps, since ContourLabels and the pick grid use those numbers, and
// row 4 must stay flow over speed for the Mach switch. Types 7 and 23 share overlay 7 and differ
// in variant and captions. As Numbered is not constexpr, the table may be filled at start-up, so
// static initializers elsewhere must not read it.
const std::array<CollectionPicture, CollectionTypes> Table = Numbered<CollectionTypes>({{
    // Form(picture, variant, contour kind, isentropic, over coefficient, overlay), layer, options, x, y
    {Form(P::ContourMap, 0, 1, false, false, 1), L::ContourMap, 0, MachOr(A::Flow), Axis(A::PressureRatio)},
    {Form(P::ContourMap, 0, 2, false, false, 1), L::ContourMap, 0, Axis(A::Flow), Axis(A::PressureRatio)},
    {Form(P::ContourMap, 0, 3, false, false, 1), L::ContourMap, 0, Axis(A::Flow), Axis(A::PressureRatio)},
    {Form(P::BetaLineMap), L::AntiAliased, HideSecondary, Axis(A::Flow), Axis(A::PressureRatio)},
    {Form(P::FlowOverSpeed, 0, 1, false, false, 4), L::Canvas, HideSecondary, Axis(A::Speed), MachOr(A::Flow)},
    {Form(P::WorkOverSpeedSquared, 0, 1, false, false, 5), L::Canvas, Selector, Axis(A::SpeedSquared),
     Axis(A::Work)},
    {Form(P::PressureRiseOverSpeedSquared, 0, 1, false, false, 6), L::Canvas, Selector, Axis(A::SpeedSquared),
     Own("P/P - 1")},
    {Form(P::LossCharacteristic, 1, 1, false, false, 7), L::Canvas, LossOptions, WorkPerSpeed2, LossPerSpeed2},
    {Form(P::LossCharacteristic, 2, 1, false, false, 8), L::Canvas, LossOptions,
     Own("W1*sqrt(T1)/P2 - ...,min loss"), Own("1 - P2/P2,isentr")},
    {Form(P::LossCharacteristic, 3, 1, false, false, 9), L::Canvas, LossOptions, Own("W1*sqrt(T1)/P1"),
     Own("Torque / [W1*sqrt(T1)]")},
    {Form(P::LossCharacteristic, 4, 1, false, false, 10), L::Canvas, LossOptions, Own("W1*sqrt(T1)/P1"),
     Own("Torque/P1")},
    {Form(P::WorkOverFlowCoefficient, 0, 1, false, false, 11), L::Canvas,
     LineRange | Numbers | Selector | NumbersAtTwoWhenFresh, VelocityPerSpeed, WorkPerSpeed2},
    {Form(P::WorkOverFlowCoefficient, 0, 1, true, false, 12), L::Canvas,
     LineRange | Numbers | Selector | NumbersAtTwoWhenFresh, VelocityPerSpeed,
     Own("Isentr.Work/Speed\xB2", "Isentr.Work/Pitch\xB2", "Isentr.Work/AdvRat\xB2")},
    {Form(P::ExitFlowOverFlow, 0, 1, false, false, 13), L::Canvas, LineRange | Numbers | Selector, Axis(A::Flow),
     Axis(A::ExitFlow)},
    {Form(P::ExitFlowOverPressureRatio, 0, 1, false, false, 14), L::Canvas, LineRange | Numbers | Selector,
     Axis(A::PressureRatio), Axis(A::ExitFlow)},
    {Form(P::EfficiencyOverFlow, 0, 1, false, true), L::Canvas, EfficiencyOptions, VelocityPerSpeed,
     Axis(A::Efficiency)},
    {Form(P::EfficiencyOverWork, 0, 1, false, true), L::Canvas, EfficiencyOptions, WorkPerSpeed2,
     Axis(A::Efficiency)},
    {Form(P::EfficiencyOverFlow, 0, 1, false, false, 17), L::Canvas, EfficiencyOptions, MachOr(A::Flow),
     Axis(A::Efficiency)},
    {Form(P::EfficiencyOverPressureRatio, 0, 1, false, false, 18), L::Canvas, EfficiencyOptions,
     Axis(A::Efficiency), Axis(A::PressureRatio)},
    {Form(P::WorkOverFlow, 0, 1, false, false, 19), L::Canvas, WorkOptions, MachOr(A::Flow), Axis(A::Work)},
    {Form(P::WorkOverPressureRatio, 0, 1, false, false, 20), L::Canvas, WorkOptions, Axis(A::PressureRatio),
     Axis(A::Work)},
    {Form(P::PressureRiseCoefficient), L::Canvas, CoefficientOptions | NoAdvanceRatio,
     Own("Speed/Flow", "Pitch/AdvRatio", "Pitch/AdvRatio"),
     Own("(P/P - 1)/Flow\xB2", "(P/P - 1)/AdvRatio\xB2", "(P/P - 1)/AdvRatio\xB2")},
    {Form(P::TorqueCoefficient), L::Canvas, CoefficientOptions,
     Own("Speed/ax Velocity", "Pitch/ax Velocity", "AdvRat/ax Velocity"),
     Own("Trq/(P*Flow\xB2)", "Trq/(P*Pitch\xB2)", "Trq/(P*AdvRat\xB2)")},
    {Form(P::LossCharacteristic, 5, 1, false, false, 7), L::Canvas, LossOptions,
     Own("Work/Speed\xB2", "Work/Pitch\xB2", "Work/AdvRat"), LossPerSpeed2},
    {Form(P::ConstantWorkCoefficientLines, 0, 1, true), L::Canvas, LineRange | Selector | MapKindTitle,
     Axis(A::Speed), VelocityPerSpeed},
    {Form(P::ConstantWorkCoefficientLines), L::Canvas, LineRange | Selector | MapKindTitle, Axis(A::Speed),
     VelocityPerSpeed},
    {Form(P::WorkPerFlowCoefficient, 0, 1, true, false, 26), L::Canvas,
     LineRange | Numbers | Selector | NoAdvanceRatio,
     Own("Speed/ax Velocity", "Pitch/ax Velocity", "Pitch/ax Velocity"),
     Own("is.Work/(Speed*Flow)", "is.Work/(Pitch*AdvR)", "is.Work/(Pitch*AdvR)")},
    {Form(P::WorkPerFlowCoefficient, 0, 1, false, false, 27), L::Canvas,
     LineRange | Numbers | Selector | NoAdvanceRatio | NumbersAtTwoWhenFresh,
     Own("Speed/ax Velocity", "Pitch/ax Velocity", "Pitch/ax Velocity"),
     Own("Work/(Speed*Flow)", "Work/(Pitch*AdvR)", "Work/(Pitch*AdvR)")},
    {Form(P::Backbone, 1), L::Canvas, 0, {}, {}},
    {Form(P::Backbone), L::Canvas, 0, {}, {}},
    {Form(P::MapCharacteristica, 1), L::Canvas, LineRange | Numbers | HideSecondary, Own("rel Flow"),
     Own("Y-value")},
    {Form(P::MapCharacteristica, 2), L::Canvas, LineRange | Numbers | HideSecondary, Own("rel Speed"),
     Own("Y-value")},
}}, 0);

// The value caption of the contour maps, types 0..2.
const std::array<ReadoutLabel, 3> ContourLabels = {Axis(A::Efficiency), WorkPerSpeed2, Axis(A::ExitFlow)};

// Types 30 and 31 of a fan with bypass ratio.
const std::array<CollectionPicture, 2> BypassRows = Numbered<2>({{
    {Form(P::BypassRatio, 1), L::Canvas, LineRange | Numbers | HideSecondary, Own("Bypass Ratio"),
     Own("Press,sec/Press,prim")},
    {Form(P::BypassRatio, 2), L::Canvas, LineRange | Numbers | HideSecondary, Own("Bypass Ratio"),
     Own("Work,sec/Work,prim")},
}}, 30);

}  // namespace

// Rows 30 and 31 here are the characteristica; the bypass ratio forms come only from
// CollectionPictureOf.
const std::array<CollectionPicture, CollectionTypes>& CollectionPictures() { return Table; }

// The pointer refers to a static table, so callers neither free it nor need to copy the row. They
// must test for null, which is the answer for the -1 left by a folder click.
const CollectionPicture* CollectionPictureOf(int type, const MapModel& m) {
  if (type < 0 || type >= CollectionTypes) return nullptr;
  // The range check above limits type to 30 or 31 here, so the index type - 30 is 0 or 1. Both
  // flags are needed: a fan without a given bypass ratio gets the ordinary rows.
  if (type >= 30 && m.SecondaryDataPresent && m.BypassRatioGiven)
    return &BypassRows[static_cast<std::size_t>(type - 30)];
  return &Table[static_cast<std::size_t>(type)];
}

// Other types, -1 included, get a default label whose axis is None, and ReadoutText turns that
// into an empty string.
ReadoutLabel ContourLabelOf(int type) {
  return type >= 0 && type < 3 ? ContourLabels[static_cast<std::size_t>(type)] : ReadoutLabel{};
}

std::string ReadoutText(const ReadoutLabel& label, const MapModel& m, const TAxisTexts& texts, bool overMach) {
  // Tested first because such a label also names an axis, which would otherwise return the flow
  // caption.
  if (label.MachOverMach && overMach) return "Mach No";
  // Axis texts are returned as they stand now, so after a relative view has rewritten them the
  // caption follows. Only Own leaves the switch for the propeller forms below.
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
  // The null tests matter, as a std::string must not be built from a null pointer. On a propeller
  // map with advance-ratio lines, VelocityPerSpeed gives "ax Velocity/AdvRat".
  if (m.PropellerMap && m.AdvanceRatioLines && label.AdvanceRatio) return label.AdvanceRatio;
  // Excluding advance-ratio lines again keeps a label without that form from taking the pitch
  // caption; it falls through to the compressor text instead.
  if (m.PropellerMap && !m.AdvanceRatioLines && label.Pitch) return label.Pitch;
  return label.Text;
}

}  // namespace cambrel
