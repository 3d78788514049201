#pragma once
// Whether a command left the map model as it found it: every value group byte
// for byte, the fit work area of the smoothing commands aside.

#include <cstring>
#include <memory>
#include <type_traits>

#include "model/MapModel.h"

namespace cambrel::shapingmaps {

// The groups compared byte for byte hold no texts or pointers.
static_assert(std::is_trivially_copyable_v<TBetaGrid> && std::is_trivially_copyable_v<TSurgeLine> &&
              std::is_trivially_copyable_v<TReferencePoint> && std::is_trivially_copyable_v<TGasModel> &&
              std::is_trivially_copyable_v<TSmoothingSession> && std::is_trivially_copyable_v<TScratchMatrices>);

// Byte for byte, the padding between members aside: it holds whatever the
// memory held before (a group assigned from a value made on the stack brings
// the stack's bytes along), not a value of the map.
template <class T>
bool SameValueBytes(const T& x, const T& y) {
#if defined(__has_builtin)
#if __has_builtin(__builtin_clear_padding)
  const auto a = std::make_unique<T>(x), b = std::make_unique<T>(y);
  __builtin_clear_padding(a.get());
  __builtin_clear_padding(b.get());
  return std::memcmp(a.get(), b.get(), sizeof(T)) == 0;
#endif
#endif
  return std::memcmp(&x, &y, sizeof(T)) == 0;
}

inline bool SameModelBesidesFitArea(const MapModel& a, const MapModel& b) {
  auto same = [](const auto& x, const auto& y) { return SameValueBytes(x, y); };
  // The groups without texts compare as they are; the smoothing session once
  // its fit work area is made equal.
  auto session = std::make_unique<TSmoothingSession>(static_cast<const TSmoothingSession&>(b));
  session->FitX = a.FitX;
  session->FitY = a.FitY;
  session->FitCoefficients = a.FitCoefficients;
  session->FitOrder = a.FitOrder;
  session->FitUndoLine = a.FitUndoLine;
  session->FitUndoRows = a.FitUndoRows;
  const TMeasuredMap &ma = a, &mb = b;
  const bool measured =
      ma.NumSpeedLines == mb.NumSpeedLines && ma.FileLineCount == mb.FileLineCount &&
      same(ma.PointsPerSpeedLine, mb.PointsPerSpeedLine) && same(ma.SurgePointIndex, mb.SurgePointIndex) &&
      same(ma.SpeedValues, mb.SpeedValues) && same(ma.FileSpeedValues, mb.FileSpeedValues) &&
      ma.SpeedLineInterpolated == mb.SpeedLineInterpolated && ma.LineLabels == mb.LineLabels &&
      ma.MapTitle == mb.MapTitle && same(ma.MeasuredMassFlow, mb.MeasuredMassFlow) &&
      same(ma.MeasuredEfficiency, mb.MeasuredEfficiency) && same(ma.MeasuredPressureRatio, mb.MeasuredPressureRatio) &&
      same(ma.MeasuredSpecificWork, mb.MeasuredSpecificWork) && same(ma.MeasuredTorque, mb.MeasuredTorque) &&
      same(ma.MeasuredMach, mb.MeasuredMach) && same(ma.MeasuredPressureRatio2, mb.MeasuredPressureRatio2) &&
      same(ma.MeasuredEfficiency2, mb.MeasuredEfficiency2) && same(ma.MeasuredSpecificWork2, mb.MeasuredSpecificWork2) &&
      same(ma.MeasuredTorque2, mb.MeasuredTorque2) && same(ma.MeasuredBypassRatio, mb.MeasuredBypassRatio) &&
      same(ma.MeasuredBeta, mb.MeasuredBeta);
  return measured && same(static_cast<const TBetaGrid&>(a), static_cast<const TBetaGrid&>(b)) &&
         same(static_cast<const TSurgeLine&>(a), static_cast<const TSurgeLine&>(b)) &&
         same(static_cast<const TReferencePoint&>(a), static_cast<const TReferencePoint&>(b)) &&
         same(static_cast<const TGasModel&>(a), static_cast<const TGasModel&>(b)) &&
         same(static_cast<const TSmoothingSession&>(a), *session) &&
         same(static_cast<const TScratchMatrices&>(a), static_cast<const TScratchMatrices&>(b)) &&
         a.LastErrorCode == b.LastErrorCode;
}

}  // namespace cambrel::shapingmaps
