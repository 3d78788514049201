#pragma once
// The two plots of the data editor: what each selector offers and what each
// plot kind draws. No widgets: the form hands in a drawing surface and the
// device rectangle of its paint box.

#include <string>
#include <vector>

#include "model/MapModel.h"

namespace cambrel {

// The items of both plot selectors; the index is the plot kind.
std::vector<std::string> EditorPlotItems(const MapModel& m, bool cycleMode);

}  // namespace cambrel
