#pragma once
// The point formulas of the pictures whose axes are not plain quantities of
// an operating point, for the cycle overlay: the loss and torque
// characteristics and the flow and work coefficient pictures. Each places a
// point exactly as its picture places a map point with the same values.

#include "diagrams/CyclePointPlaces.h"
#include "diagrams/LossCharacteristic.h"
#include "diagrams/WorkFlowCoefficientDiagrams.h"
#include "model/MapModel.h"

namespace cambrel {

// A variant 1..5 of the loss characteristics. Variants 1 and 5 measure each
// point against the min-loss point of its line (MapPointValues::Line): no
// line, or a line without one, places nothing.
class LossPictureFormula : public CyclePointFormula {
 public:
  LossPictureFormula(const MapModel& m, int variant, bool primary, bool relativize);
  // False where the picture draws its frame only: then nothing is placed.
  bool Defined() const { return defined_; }
  bool Place(const MapPointValues& p, double& x, double& y) const override;

 private:
  const MapModel& m_;
  LossFrame frame_;
  bool defined_ = false;
};

// One of the three coefficient pictures, of psi or psi_is.
class CoefficientPictureFormula : public CyclePointFormula {
 public:
  CoefficientPictureFormula(const MapModel& m, CoefficientPicture kind, bool isentropic);
  bool Defined() const { return defined_; }
  bool Place(const MapPointValues& p, double& x, double& y) const override;

 private:
  const MapModel& m_;
  CoefficientFrame frame_;
  bool defined_ = false;
};

// The exit corrected flow of the whole compressor over the inlet flow or over
// the pressure ratio, as those pictures place a point of the map's values
// (relative ones too). A map split by its bypass ratio shows a stream's
// share, which a cycle point cannot give: nothing is placed.
class ExitFlowPictureFormula : public CyclePointFormula {
 public:
  ExitFlowPictureFormula(const MapModel& m, bool overPressureRatio) : m_(m), overPressureRatio_(overPressureRatio) {}
  bool Place(const MapPointValues& p, double& x, double& y) const override;

 private:
  const MapModel& m_;
  bool overPressureRatio_ = false;
};

}  // namespace cambrel
