#pragma once
// The analysis pictures of the efficiency window: the two lists the user
// chooses from (the side pictures and "Loss Char", the peak page's lower
// pictures), the picture codes 0-17 they lead to, and the pictures of the
// fixed pages 3, 4, 6, 7 and 8, as tables over the map picture catalogue.

#include <optional>
#include <string>
#include <vector>

#include "drawing/core/PlotState.h"
#include "model/MapModel.h"
#include "shaping/core/AnalysisPictures.h"

namespace cambrel {

enum class EfficiencyList {
  First,   // the side pictures of page 1; "Loss Char" offers its first eight items
  Second,  // the lower pictures of the peak page
};
inline constexpr int LossCharItems = 8;
const std::vector<AnalysisItem>& EfficiencyItems(EfficiencyList list);

// The picture of code 0..17 on this map (a propeller map draws its own map
// for 11 and the cycle deviations for 12); none for any other code.
inline constexpr int CycleDeviationsCode = 17;
std::optional<AnalysisDrawing> EfficiencyCodeDrawing(int code, const MapModel& m);
// The pictures of the fixed pages 3, 4, 6, 7 and 8; none for the others.
std::optional<AnalysisDrawing> EfficiencyPageDrawing(int page);

// Before a picture is drawn: the maps with the peak-efficiency line leave the
// plot state over Mach number or over flow, as they are drawn, for the other
// pictures of the program.
void PrepareAuxiliaryPicture(TPlotState& ps, const AnalysisDrawing& picture);

}  // namespace cambrel
