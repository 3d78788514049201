#pragma once
// The measured map on the anti-aliased layer: the measured speed lines as
// markers, the surge line, the smooth grid lines and the beta lines between
// the two limit parabolas.

#include <cstdint>

#include "drawing/core/GDIState.h"
#include "model/AxisTexts.h"
#include "model/MapModel.h"

namespace cambrel {

struct GDIBetaLineMapArgs {
  std::uint16_t LabelMode = 1;  // of the grid speed lines
  std::uint16_t GridMode = 0;
  double Left = 0, Top = 0, Right = 0, Bottom = 0;  // the picture rectangle
  bool DrawBetaLines = true;
  // The range spans the grid (from the lowest line's last beta point to the
  // top line's first) instead of the ranges given.
  bool FreshRange = false;
  std::uint8_t FirstLine = 1, LastLine = 1;
  double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
};

// The beta line b (1..NumBetaLines) at world x: its share of the way from the
// choke-side to the surge-side limit parabola.
double BetaLineY(const BetaParabolas& p, int b, int numBetaLines, double x);

// Draws the picture; the ranges drawn stay in the plot scale. The model's
// symbol fill is not changed (the secondary lines' white fill is the
// picture's own).
void GDIBetaLineMap(GDIGraphics& g, const MapModel& m, const TAxisTexts& texts, const GDIBetaLineMapArgs& a);

}  // namespace cambrel
