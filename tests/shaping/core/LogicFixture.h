#pragma once
// A window's logic under test without its window: the context the window
// would hand it (the map, scripted prompts and window runner, the drawing
// state, the axis texts, the data-plot settings) and a surface that records
// what its pictures draw.

#include <memory>
#include <utility>

#include "drawing/core/PlotScale.h"
#include "drawing/core/RecordingSurface.h"
#include "shaping/core/ReferencePoint.h"
#include "ui/core/ScriptedWindowContext.h"

namespace cambrel::test {

struct LogicFixture : ScriptedWindowContext<> {
  explicit LogicFixture(std::unique_ptr<MapModel> map) : ScriptedWindowContext<>(std::move(map)) {}

  RecordingSurface surface;
};

// The pixel of map point (x, y) in the scaling of a picture box's last
// drawing.
inline TPoint PixelIn(const PictureScaleSlot& slot, double x, double y) {
  TPlotScale s;
  LoadScaleSlot(slot, s);
  return DevicePoint(s, x, y);
}

}  // namespace cambrel::test
