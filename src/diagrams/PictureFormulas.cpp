/*
 * Turns an operating point's values into picture coordinates through the pictures' own point
 * functions. The loss and coefficient formulas work out their frame once, on construction, and
 * refuse each point when that frame is undefined; the exit flow formula keeps no frame and tests
 * its result instead.
 */
#include "diagrams/PictureFormulas.h"

#include <cmath>

#include "diagrams/ExitFlowDiagrams.h"

namespace cambrel {

// LossFrameOf fills frame_ while defined_ is being initialised, so frame_ must stay declared
// before defined_.
LossPictureFormula::LossPictureFormula(const MapModel& m, int variant, bool primary, bool relativize)
    : m_(m), defined_(LossFrameOf(m, variant, primary, relativize, frame_)) {}

bool LossPictureFormula::Place(const MapPointValues& p, double& x, double& y) const {
  if (!defined_) return false;
  // The copy takes what belongs to this point's line; frame_ stays as constructed.
  LossFrame f = frame_;
  if (!LossFrameOfLine(m_, f, p.Line)) return false;
  return LossPoint(m_, f, p.Speed, {p.Flow, p.PressureRatio, p.Efficiency, p.Work, p.Beta}, x, y);
}

CoefficientPictureFormula::CoefficientPictureFormula(const MapModel& m, CoefficientPicture kind, bool isentropic)
    : m_(m), frame_(CoefficientFrameOf(m, kind, isentropic)), defined_(CoefficientFrameDefined(frame_)) {}

bool CoefficientPictureFormula::Place(const MapPointValues& p, double& x, double& y) const {
  return defined_ && CoefficientPoint(m_, frame_, p.Speed, p.Flow, p.PressureRatio, p.Work, x, y);
}

bool ExitFlowPictureFormula::Place(const MapPointValues& p, double& x, double& y) const {
  if (m_.SecondaryDataPresent && m_.BypassRatioGiven) return false;
  const ExitFlowPointData point{p.Flow, p.PressureRatio, p.Work, 0, 0, 0};
  const TRealPoint r =
      overPressureRatio_ ? ExitFlowOverPressureRatioPoint(m_, 1, point) : ExitFlowOverFlowPoint(m_, 1, point);
  x = r.x, y = r.y;
  return std::isfinite(x) && std::isfinite(y);
}

}  // namespace cambrel
