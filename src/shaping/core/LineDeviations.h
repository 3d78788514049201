#pragma once
// The deviations table of a smoothing window: the measured points of one
// quantity that lie further from the smooth grid than a chosen threshold.

#include <array>
#include <string>

#include "model/MapAccess.h"
#include "model/Deviations.h"
#include "model/MapModel.h"

namespace cambrel {

// The deviation thresholds offered, in per cent, and the one selected at start.
inline constexpr std::array<const char*, 6> ThresholdItems{"0 %", "0.2 %", "0.5 %", "1 %", "2 %", "5 %"};
inline constexpr std::array<double, 6> ThresholdValues{0, 0.2, 0.5, 1, 2, 5};
inline constexpr int DefaultThresholdIndex = 3;
// Any other index (nothing selected) means 0.
double ThresholdPercent(int index);

class LineDeviations {
 public:
  // title: the table's column ("Mass Flow"); measured and deviation: the
  // measured matrix and its deviation matrix in the model.
  LineDeviations(MapModel& m, std::string title, const TMapMatrix& measured, const TMapMatrix& deviation);

  // Recomputes the deviations of every line and shows the table.
  void Refresh();
  // After the grid changed: the table is refreshed only while it is shown.
  void RefreshIfShown();

  bool Shown = false;
  int ThresholdIndex = DefaultThresholdIndex;
  DeviationTable Table;

 private:
  MapAccess m_;
  std::string title_;
  const TMapMatrix& measured_;
  const TMapMatrix& deviation_;
};

}  // namespace cambrel
