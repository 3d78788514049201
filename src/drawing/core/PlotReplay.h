#pragma once
// Playing a display list back: onto any drawing surface, or into a Windows
// metafile in TPlotState::PlotMetafile for export.

#include <string>
#include <vector>

#include "drawing/core/DrawingSurface.h"
#include "drawing/core/PlotState.h"
#include "drawing/core/TextMeasurer.h"

namespace cambrel {

// The page of a recorded picture when none was set, in 0.01 mm: A4 landscape.
inline constexpr std::int32_t DefaultMetafilePageWidth = 29700;
inline constexpr std::int32_t DefaultMetafilePageHeight = 21000;

// Plays the lines in order onto the surface, in the list's coordinates. Texts
// are drawn on an opaque white background. Lines with an unknown key are
// skipped. False, with `error` naming the line, when a value is not a whole
// number or a line holds more than ten pairs: the replay stops there.
bool ReplayPlotCommands(const std::vector<std::string>& list, DrawingSurface& surface, std::string* error = nullptr);

// Builds ps.PlotMetafile from ps.PlotCommandList on a page of
// MetafilePageWidth x MetafilePageHeight and clears RecordPlotCommands. On a
// failed replay the metafile stays empty (so nothing is saved) and false is
// returned.
bool ReplayPlotToMetafile(TPlotState& ps, const TextMeasurer& measurer = DefaultTextMeasurer(),
                          std::string* error = nullptr);

}  // namespace cambrel
