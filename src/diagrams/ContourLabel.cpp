/*
 * Fills a contour level's label, with each place serving as both spot and leader start.
 */
#include "diagrams/ContourLabel.h"

#include <utility>

namespace cambrel {

void MakeContourLabel(LabelToPlace& label, double value, int dataLine, std::vector<LabelSpot> places) {
  label.Value = value;
  label.DataLine = dataLine;
  label.OnItsLine = true;
  label.Owed = dataLine > 0;
  label.Ground = true;
  label.LeaderFrom.clear();
  for (const LabelSpot& s : places) label.LeaderFrom.push_back({s.X, s.Y});
  // Moved last, because the loop above still reads them.
  label.Spots = std::move(places);
}

}  // namespace cambrel
