/*
 * Compares two map models group by group and member by member. Each Same overload hands the member
 * pointers of one value group to SameMembers, which passes every pair of members to SameValue;
 * that one descends into arrays and nested groups until it reaches numbers or texts. MemberCount
 * checks each list while compiling, so a list that has fallen behind its group does not build. The
 * three functions at the end choose which groups count: the map alone, the map with the smoothing
 * session but without its fit work area, or nearly the whole model.
 */
#pragma once
// Whether a command left the map model as it found it: every member of every
// value group, the fit work area of the smoothing commands aside.
//
// Members are compared one by one, numbers by their bits (-0 is not 0, a NaN is
// itself). A group compared as one block of bytes would take in its padding,
// which a copy of the model need not carry: such a test fails at random.

#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "model/MapModel.h"

namespace cambrel::shapingmaps {
namespace samemodel {

// Stands for any member's value in a brace list, to count a group's members.
struct AnyMember {
  // The conversion needs no body, since it is used only inside a requires expression, which is
  // checked but never run.
  template <class T>
  operator T() const;
};
// The index is ignored; it is there so that a pack of N indices expands to N placeholders.
template <std::size_t>
using AnyMemberAt = AnyMember;

// True when Group can be built from as many values in braces as there are indices. The requires
// expression turns a list that is too long into false where it would otherwise be a compile error.
template <class Group, std::size_t... I>
constexpr bool TakesInitializers(std::index_sequence<I...>) {
  return requires { Group{AnyMemberAt<I>{}...}; };
}

// How many members an aggregate has: the most values its brace list takes.
template <class Group, std::size_t N = 0>
constexpr std::size_t MemberCount() {
  // Tries one value more each time until the group refuses: a group of three members takes 1, 2
  // and 3 values but not 4, so the answer is 3. This holds for plain aggregates without base
  // classes, as a base would take a value too. A std::array member counts once, whereas a built-in
  // array would count once per element.
  if constexpr (TakesInitializers<Group>(std::make_index_sequence<N + 1>{}))
    return MemberCount<Group, N + 1>();
  else
    return N;
}

// Tells SameValue which members to walk through by element; the specialisation below picks out
// std::array of any element and size.
template <class T>
struct IsStdArray : std::false_type {};
template <class E, std::size_t N>
struct IsStdArray<std::array<E, N>> : std::true_type {};

// Declared ahead because SameValue and SameMembers call each other: a member may itself be a
// group.
template <class Group, class... Member>
bool SameMembers(const Group& a, const Group& b, Member Group::*... members);

// The branches are chosen by type while compiling, so each type needs to be valid only in its own
// branch. A new kind of nested group needs a branch like that of BetaParabolas or an == of its
// own; with an == its numbers would compare by value and no longer by their bits.
template <class T>
bool SameValue(const T& a, const T& b) {
  if constexpr (std::is_arithmetic_v<T>) {
    return std::memcmp(&a, &b, sizeof a) == 0;
  } else if constexpr (IsStdArray<T>::value) {
    using Element = typename T::value_type;
    // An array of numbers is compared in one go, but only if its size is exactly that of its
    // elements, which rules out padding at its end. A table of rows fails the first test and goes
    // to the loop, where each row then takes this short way.
    if constexpr (std::is_arithmetic_v<Element> && sizeof(T) == sizeof(Element) * std::tuple_size_v<T>) {
      return std::memcmp(a.data(), b.data(), sizeof a) == 0;
    } else {
      // Reached by arrays of arrays, of texts and of nested groups; the first difference ends the
      // walk.
      for (std::size_t k = 0; k < a.size(); ++k)
        if (!SameValue(a[k], b[k])) return false;
      return true;
    }
  } else if constexpr (std::is_same_v<T, BetaParabolas>) {
    // Going through SameMembers puts this nested group under the same check of its member list.
    return SameMembers(a, b, &T::a0, &T::b0, &T::c0, &T::a1, &T::b1, &T::c1);
  } else {
    return a == b;  // texts
  }
}

// The members listed must be all the group has: a member added to a group and
// not to its list stops the build here.
template <class Group, class... Member>
bool SameMembers(const Group& a, const Group& b, Member Group::*... members) {
  // Only the number of members is compared, so each member must be listed exactly once: one named
  // twice could hide one left out.
  static_assert(sizeof...(members) == MemberCount<Group>(), "list every member of the group");
  // Stops at the first member that differs. The order of a list therefore has no effect on the
  // result, only on how soon a difference is found.
  return (SameValue(a.*members, b.*members) && ...);
}

inline bool Same(const TMeasuredMap& a, const TMeasuredMap& b) {
  using G = TMeasuredMap;
  return SameMembers(a, b, &G::NumSpeedLines, &G::FileLineCount, &G::PointsPerSpeedLine, &G::SurgePointIndex,
                     &G::SpeedValues, &G::FileSpeedValues, &G::SpeedLineInterpolated, &G::FileLineInterpolated,
                     &G::LineLabels, &G::MapTitle, &G::MapTypeIndicator, &G::SecondaryDataPresent,
                     &G::BypassRatioGiven, &G::PolytropicInput, &G::RelativizedMap, &G::PressureRatioQuotientInput,
                     &G::PropellerMap, &G::AdvanceRatioLines, &G::MeasuredDataPresent, &G::SmoothDataMode,
                     &G::MeasuredMassFlow, &G::MeasuredEfficiency, &G::MeasuredPressureRatio,
                     &G::MeasuredSpecificWork, &G::MeasuredTorque, &G::MeasuredMach, &G::MeasuredPressureRatio2,
                     &G::MeasuredEfficiency2, &G::MeasuredSpecificWork2, &G::MeasuredTorque2,
                     &G::MeasuredBypassRatio, &G::MeasuredBeta);
}

inline bool Same(const TBetaGrid& a, const TBetaGrid& b) {
  using G = TBetaGrid;
  // Flags such as GridChanged count like the numbers: a command that only sets one of them has
  // changed the grid.
  return SameMembers(a, b, &G::NumBetaLines, &G::BetaValues, &G::GridPointsPerLine, &G::GridSpeedValues,
                     &G::GridSurgePointIndex, &G::BetaLineParabola, &G::ConstFlowPoints, &G::SmoothDataPresent,
                     &G::GridChanged, &G::SurgeLineGiven, &G::SurgeTableGiven, &G::SurgeLineChecked,
                     &G::CoreEffTablePresent, &G::PeakEfficiencyOfLine, &G::PeakEfficiencyBeta, &G::GridLineBuilt,
                     &G::MapLineArrayA, &G::MapLineArrayB, &G::OverallPeakEfficiency, &G::CorePeakEfficiency,
                     &G::GridMassFlow, &G::GridEfficiency, &G::GridPressureRatio, &G::GridSpecificWork,
                     &G::GridTorque, &G::GridMach, &G::GridBypassRatio, &G::GridPressureRatio2,
                     &G::GridEfficiency2, &G::GridSpecificWork2, &G::GridTorque2);
}

inline bool Same(const TSurgeLine& a, const TSurgeLine& b) {
  using G = TSurgeLine;
  return SameMembers(a, b, &G::SurgePointFlow, &G::SurgePointPressureRatio, &G::SurgePointPressureRatio2,
                     &G::SurgePointMach, &G::SurgeFlow, &G::SurgePressureRatio, &G::SurgeMach, &G::SurgeEfficiency,
                     &G::SurgeWork, &G::SurgePressureRatio2, &G::SurgeEfficiency2, &G::SurgeWork2, &G::SurgeBeta);
}

inline bool Same(const TReferencePoint& a, const TReferencePoint& b) {
  using G = TReferencePoint;
  // The lock, the frozen flag and the marker colour belong to the group, so freezing a reference
  // counts as a change even when its speed, flow and pressure ratio stay put.
  return SameMembers(a, b, &G::RefSpeed, &G::RefBeta, &G::RefMassFlow, &G::RefPressureRatio, &G::RefEfficiency,
                     &G::RefPolytropicEfficiency, &G::RefWork, &G::RefIsentropicWork, &G::RefWorkPerSpeed,
                     &G::RefMach, &G::RefFlowCoeff, &G::RefWorkCoeff, &G::RefLockLine1, &G::RefLockLine2,
                     &G::RefLockBeta1, &G::RefLockBeta2, &G::RefLockBeta3, &G::RefLockBeta4, &G::ReferenceFrozen,
                     &G::ShowReferencePoint, &G::RelativizedOutput, &G::RelativizedInput,
                     &G::AutoReferenceSelection, &G::RefValuesComputed, &G::ReferenceMarkerColor, &G::MaxFlowLine,
                     &G::MaxFlowPoint);
}

inline bool Same(const TGasModel& a, const TGasModel& b) {
  using G = TGasModel;
  // The unit and gas settings are compared as well as the inlet state, so switching UnitsSI alone
  // makes two gas models differ.
  return SameMembers(a, b, &G::UnitsSI, &G::IdealGasMode, &G::GasGamma, &G::GasR, &G::GasCp, &G::GasExponent,
                     &G::InletTemperature, &G::InletEnthalpy, &G::InletEntropyFunction, &G::WorkUnitFactor);
}

inline bool Same(const TSmoothingSession& a, const TSmoothingSession& b) {
  using G = TSmoothingSession;
  // The fit work area, from FitX to FitUndoRows, is listed here too, as the count demands.
  // SameModelBesidesFitArea leaves it out by making those members equal beforehand.
  return SameMembers(a, b, &G::CurrentSpeedLine, &G::EditLine, &G::TakeFlowSnapshot, &G::EffDefFirstActivation,
                     &G::CoreEffFirstActivation, &G::SwitchingSmoothWindows, &G::MassFlowDefActive,
                     &G::InitializeSpeedMod, &G::EffDefAutoScaling, &G::FitX, &G::FitY, &G::FitCoefficients,
                     &G::FitOrder, &G::FitUndoLine, &G::FitUndoRows, &G::FlowDeviation, &G::EfficiencyDeviation,
                     &G::SnapshotFlow, &G::SnapshotEfficiency);
}

inline bool Same(const TDesignPoint& a, const TDesignPoint& b) {
  using G = TDesignPoint;
  return SameMembers(a, b, &G::DesignPressureRatio, &G::DesignMassFlow, &G::DesignPolytropicEfficiency,
                     &G::DesignEfficiency, &G::DesignSpeed);
}

inline bool Same(const TCycleData& a, const TCycleData& b) {
  using G = TCycleData;
  return SameMembers(a, b, &G::CycleDataPresent, &G::CyclePointCount, &G::CyclePressureRatio, &G::CycleMassFlow,
                     &G::CycleEfficiency, &G::CycleSpeed, &G::CycleBeta, &G::CyclePointNames, &G::CycleTitle,
                     &G::CycleDataMode);
}

inline bool Same(const TMapCharacteristics& a, const TMapCharacteristics& b) {
  using G = TMapCharacteristics;
  return SameMembers(a, b, &G::RelFlowPerSpeedAt50W, &G::FlowRangeAt80N, &G::RelPressureRiseAt50W,
                     &G::RelIsentropicWorkAt80N, &G::ReferenceFlowPerSpeed, &G::RefCircleFactor,
                     &G::ReferencePressureRatio);
}

inline bool Same(const PictureSettings& a, const PictureSettings& b) {
  // Even a single member goes through SameMembers, so that a second one added to the group stops
  // the build.
  return SameMembers(a, b, &PictureSettings::SymbolFillColor);
}

inline bool Same(const TOutputWork& a, const TOutputWork& b) {
  using G = TOutputWork;
  return SameMembers(a, b, &G::PropTableA, &G::PropTableB, &G::BetaIntersectionFlow,
                     &G::BetaIntersectionPressureRatio);
}

inline bool Same(const TReynoldsCorrection& a, const TReynoldsCorrection& b) {
  using G = TReynoldsCorrection;
  return SameMembers(a, b, &G::ReynoldsLowRNI, &G::ReynoldsLowFactor, &G::ReynoldsHighRNI, &G::ReynoldsHighFactor);
}

inline bool Same(const TTableNumbers& a, const TTableNumbers& b) {
  return SameMembers(a, b, &TTableNumbers::TableVersionNumber, &TTableNumbers::TableNumbers);
}

}  // namespace samemodel

// The values of the map: the measured lines, the grid, the surge line, the
// reference point and the gas model.
inline bool SameMapValues(const MapModel& a, const MapModel& b) {
  using samemodel::Same;
  // The casts pick the overload. A MapModel converts equally well to each of its groups, so a call
  // without them would be ambiguous.
  return Same(static_cast<const TMeasuredMap&>(a), static_cast<const TMeasuredMap&>(b)) &&
         Same(static_cast<const TBetaGrid&>(a), static_cast<const TBetaGrid&>(b)) &&
         Same(static_cast<const TSurgeLine&>(a), static_cast<const TSurgeLine&>(b)) &&
         Same(static_cast<const TReferencePoint&>(a), static_cast<const TReferencePoint&>(b)) &&
         Same(static_cast<const TGasModel&>(a), static_cast<const TGasModel&>(b));
}

inline bool SameModelBesidesFitArea(const MapModel& a, const MapModel& b) {
  using samemodel::Same;
  // The smoothing session compares once its fit work area is made equal.
  auto session = std::make_unique<TSmoothingSession>(static_cast<const TSmoothingSession&>(b));
  // The session is a copy of b's that takes over a's six fit members, so these compare equal and
  // neither model is touched. Any difference left comes from the rest of the session. A member
  // added to the fit work area needs its own line here, or a smoothing command that uses it will
  // seem to have changed the model.
  session->FitX = a.FitX;
  session->FitY = a.FitY;
  session->FitCoefficients = a.FitCoefficients;
  session->FitOrder = a.FitOrder;
  session->FitUndoLine = a.FitUndoLine;
  session->FitUndoRows = a.FitUndoRows;
  // Beyond the map this asks for the same session and the same LastErrorCode, so a command that
  // only leaves an error code behind counts as a change. The design point, the cycle data and the
  // other settings are not compared here; SameModel covers those.
  return Same(static_cast<const TMeasuredMap&>(a), static_cast<const TMeasuredMap&>(b)) &&
         Same(static_cast<const TBetaGrid&>(a), static_cast<const TBetaGrid&>(b)) &&
         Same(static_cast<const TSurgeLine&>(a), static_cast<const TSurgeLine&>(b)) &&
         Same(static_cast<const TReferencePoint&>(a), static_cast<const TReferencePoint&>(b)) &&
         Same(static_cast<const TGasModel&>(a), static_cast<const TGasModel&>(b)) &&
         Same(static_cast<const TSmoothingSession&>(a), *session) &&
         a.LastErrorCode == b.LastErrorCode;
}

// Every value group of the model a window's picture could reach: the map,
// the smoothing session whole and the settings around the map (the special
// plots' compiled formulas aside, which only their own command sets).
inline bool SameModel(const MapModel& a, const MapModel& b) {
  using samemodel::Same;
  // The session is compared with its fit work area, so a command that merely refits a line can
  // pass SameModelBesidesFitArea and still fail here. LastErrorCode is not part of this
  // comparison. A value group added to MapModel needs an overload of Same and a line here, because
  // the check on the lists sees only members within a group, not the groups themselves.
  return SameMapValues(a, b) && Same(static_cast<const TSmoothingSession&>(a), static_cast<const TSmoothingSession&>(b)) &&
         Same(static_cast<const TDesignPoint&>(a), static_cast<const TDesignPoint&>(b)) &&
         Same(static_cast<const TCycleData&>(a), static_cast<const TCycleData&>(b)) &&
         Same(static_cast<const TMapCharacteristics&>(a), static_cast<const TMapCharacteristics&>(b)) &&
         Same(static_cast<const PictureSettings&>(a), static_cast<const PictureSettings&>(b)) &&
         Same(static_cast<const TOutputWork&>(a), static_cast<const TOutputWork&>(b)) &&
         Same(static_cast<const TReynoldsCorrection&>(a), static_cast<const TReynoldsCorrection&>(b)) &&
         Same(static_cast<const TTableNumbers&>(a), static_cast<const TTableNumbers&>(b)) &&
         a.FormulaTexts == b.FormulaTexts;
}

}  // namespace cambrel::shapingmaps
