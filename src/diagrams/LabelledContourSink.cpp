/*
 * Collects a contour sweep's label places level by level and keeps an ink-log data line open for
 * the level being drawn. A derived sink calls EnterLevel before drawing a segment; WriteLabels
 * comes after the sweep and passes each level's places on with its label.
 */
#include "diagrams/LabelledContourSink.h"

#include <algorithm>
#include <utility>

#include "diagrams/ContourLabel.h"

namespace cambrel {

LabelledContourSink::LabelledContourSink(DrawingSurface& surface, TPlotState& plot, const ContourLevelList& levels,
                                         double labelHeight, double dySign)
    : surface_(surface), plot_(plot), levels_(levels), labelHeight_(labelHeight), dySign_(dySign) {}

void LabelledContourSink::EnterLevel(int level) {
  // Successive segments of one level share a data line. A level entered again later gets a new
  // one, and ids_ keeps the newer id.
  if (level == level_) return;
  line_.reset();
  level_ = level;
  line_.emplace(surface_, levels_.Value[level], LineFamily::Contour);
  if (level >= 1 && level <= MaxContourLevels) ids_[static_cast<std::size_t>(level)] = line_->Id();
}

bool LabelledContourSink::Label(const ContourLabelPlace& p) {
  if (p.Level < 1 || p.Level > MaxContourLevels) return false;
  labels_[static_cast<std::size_t>(p.Level)].push_back({p.Anchor, labelHeight_, p.X, p.Y, p.Dx, dySign_ * p.Dy});
  return false;  // every place is kept
}

void LabelledContourSink::WriteLabels(
    const std::function<LabelToPlace(const std::string& text)>& makeLabel) {
  // Ends the last level's line first, so that it is not open while labels are placed.
  line_.reset();
  for (int n = 1; n <= std::min<int>(levels_.Count, MaxContourLevels); ++n) {
    std::vector<LabelSpot>& spots = labels_[static_cast<std::size_t>(n)];
    if (spots.empty()) continue;
    const double value = levels_.Value[n];
    LabelToPlace l = makeLabel(ContourLabelText(value, LevelsOf(levels_)));
    MakeContourLabel(l, value, ids_[static_cast<std::size_t>(n)], std::move(spots));
    PlaceLabel(surface_, plot_, std::move(l));
  }
}

}  // namespace cambrel
