#pragma once
// The flow coefficient Vax / N over speed with lines of constant work
// coefficient (H / N², or its isentropic counterpart): how the loading of
// the compressor is spread over the speed range. Each level is found speed
// line by speed line and joined between neighbouring lines, continued along
// the first or last beta line where it leaves the grid between two lines,
// and carried down to zero speed along a parabola through the two lowest
// measured lines. Lines made by interpolation are marked on the speed axis.

#include <cstdint>
#include <string>

#include "diagrams/ContourLevels.h"
#include "diagrams/MapPictureArgs.h"
#include "model/AxisTexts.h"
#include "model/MapModel.h"

namespace cambrel {

struct WorkCoefficientLinesArgs : MapPictureArgs {
  std::string Title2;
  // The grid drawn: corrected flow, pressure ratio, specific work, and the
  // speed of each line.
  const TMapMatrix* W = nullptr;
  const TMapMatrix* PR = nullptr;
  const TMapMatrix* H = nullptr;
  const Parameter_Values* Speed = nullptr;
  bool AutoRange = false;  // also when all four ranges are 0
};

// Where the work coefficient z (relative to the levels' reference value)
// reaches `level` on speed line `line`, z growing from beta line 1 to beta
// line nb: the line's speed and the flow coefficient there, interpolated
// between the two bracketing beta lines in the axial velocities v (of the
// line's points) and times the flow-coefficient scale k.
struct LevelOnLine {
  bool Found = false;
  double Speed = 0, Phi = 0;
};
LevelOnLine FindLevelOnLine(const TMapMatrix& z, const TMapMatrix& v, const Parameter_Values& speed, int nb,
                             int line, double level, double k);

// What the picture found out: the relative levels drawn.
struct WorkCoefficientLinesReport {
  ContourLevelList Levels;
};

// Uses the rectangle, FirstLine, LastLine, Isentropic, GridMode, OnPrinter of
// the arguments. Without a grid of 2 lines and 2 beta lines, a reference
// point with its flow coefficient, a positive reference value of the levels
// or with a speed of 0 the frame only is drawn. The ranges used go back to
// `ranges`; the pen colour is the caller's again afterwards.
WorkCoefficientLinesReport ConstantWorkCoefficientLinesDiagram(DrawingSurface& canvas, TPlotState& ps,
                                                                const MapModel& m, const TAxisTexts& texts,
                                                                const WorkCoefficientLinesArgs& args,
                                                                RangeRefs ranges);

}  // namespace cambrel
