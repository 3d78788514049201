#pragma once
// The mass-flow window's analysis pictures: the whole map in similarity form
// (work coefficient over flow coefficient and its inverse, work per flow
// coefficient, flow and Mach number over speed, pressure rise over speed
// squared, the map with contours), so that a badly shaped speed line stands
// out against its neighbours. Two lists to choose them from (the side
// pictures of the map's page, the lower pictures of the speed-shift page) and
// the fixed pictures of pages 3 to 7, each a table of forms of the map
// picture catalogue's pictures.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/MapModel.h"
#include "shaping/core/AnalysisPictures.h"

namespace cambrel {

enum class PictureList {
  Side,       // the side pictures of the map's page
  ShiftPage,  // the lower pictures of the speed-shift page
};

// The items of a list, and the texts it offers on this map.
const std::vector<AnalysisItem>& AnalysisItems(PictureList list);
std::vector<std::string> PictureListTexts(PictureList list, const MapModel& m);
// The picture code of item `index`; -1 for no item.
int PictureCode(PictureList list, const MapModel& m, int index);

// The items chosen on every activation: the three side pictures, and the
// speed-shift page's left and right pictures.
inline constexpr int SideDefaults[3] = {6, 8, 4};
struct ShiftPageDefaults {
  int Left, Right;
};
ShiftPageDefaults ShiftPageDefaultsOf(const MapModel& m);

// How a picture code is drawn. Codes outside 0..10 draw nothing; nor does
// "Cycle Data Deviations" (10) without cycle data.
std::optional<AnalysisDrawing> CodeDrawing(int code, const MapModel& m);
// Pages 3 to 7.
std::optional<AnalysisDrawing> PageDrawing(int page);

}  // namespace cambrel
