#pragma once
// The named arguments of the map pictures drawn over the speed lines of the
// grid, and the requested ranges they take.

#include <cstdint>

#include "drawing/core/DrawingSurface.h"
#include "drawing/core/PlotState.h"

namespace cambrel {

struct MapPictureArgs {
  TLogFont LogFont;  // the calling window's font, template of every text
  std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;  // the device rectangle
  std::uint16_t Map = 1;      // 1 the primary map; any other value the secondary map
  std::uint16_t Variant = 1;  // the loss and torque characteristics: 1..5
  // The speed lines drawn, and the line being edited (0: none), drawn
  // highlighted with its neighbours.
  std::uint8_t FirstLine = 1, LastLine = 1, MarkedLine = 0;
  std::uint16_t LabelMode = 0;  // the placement of the grid curves' labels
  std::uint16_t GridMode = 0;   // 0 none, 1 coarse, 2 fine
  bool InitializePic = false;   // first drawing: the picture may set default ranges
  bool Relativize = false;      // values relative to the reference point, with the reference box
  bool DrawSurgeLine = false;
  bool Isentropic = false;  // the isentropic work coefficient
  bool OnPrinter = false;
};

// The requested ranges of a picture that writes back the ranges it used;
// min = max = 0 is automatic. Callers pass the plot state's.
struct RangeRefs {
  double& XMin;
  double& XMax;
  double& YMin;
  double& YMax;
};

inline RangeRefs RequestedRanges(TPlotScale& s) { return {s.min_x, s.max_x, s.min_y, s.max_y}; }

// Requested ranges taken by value.
struct AxisRanges {
  double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
};

}  // namespace cambrel
