/*
 * Keeps one quantity's table in step with the grid: the model's deviations are recomputed first,
 * then the table is built from them with the selected threshold.
 */
#include "shaping/core/LineDeviations.h"

#include <utility>

namespace cambrel {

double ThresholdPercent(int index) {
  // An index of -1 fails the range test and gives 0; index 3 gives 1 per cent.
  return index >= 0 && index < static_cast<int>(ThresholdValues.size()) ? ThresholdValues[static_cast<std::size_t>(index)]
                                                                         : 0.0;
}

LineDeviations::LineDeviations(MapModel& m, std::string title, const TMapMatrix& measured, const TMapMatrix& deviation)
    : m_(m), title_(std::move(title)), measured_(measured), deviation_(deviation) {}

void LineDeviations::Refresh() {
  ComputeDeviations(m_, 1, m_->NumSpeedLines);
  Table = PlotDeviations(m_, title_, measured_, deviation_, ThresholdPercent(ThresholdIndex));
  Shown = true;
}

void LineDeviations::RefreshIfShown() {
  if (Shown) Refresh();
}

}  // namespace cambrel
