#pragma once
// What makes a contour level's label, on both drawing layers and in the
// core-stream window: it lies on its level's line (which may pass through
// it), is owed where the level is drawn, takes a ground on its line where
// the lines of other families leave no place there free (a map of many
// speed lines), and else stands free with a leader to one of its places.

#include <vector>

#include "drawing/core/PictureLabels.h"

namespace cambrel {

// Gives `label` (its font, text and layer set) the level's value, its data
// line and the places on it, in the order they are preferred.
void MakeContourLabel(LabelToPlace& label, double value, int dataLine, std::vector<LabelSpot> places);

}  // namespace cambrel
