#pragma once
// A recording surface with the state of the anti-aliased layer, measuring
// every character 0.5 em wide and one em high.

#include "drawing/core/GDIState.h"
#include "drawing/core/RecordingSurface.h"
#include "model/MapModel.h"

namespace cambrel::test {

struct GDITestContext {
  FixedAdvanceMeasurer measurer{0.5};
  RecordingSurface surface{measurer};
  TPlotState ps;
  GDIState gs;
  PictureSettings pictures;
  GDIGraphics g{&surface, ps, gs, pictures};

  // The calls of these kinds, as text.
  std::vector<std::string> Lines(std::initializer_list<RecordingSurface::Kind> kinds) const {
    return surface.Lines(kinds);
  }
  // The texts drawn, in order.
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const auto& c : surface.Calls())
      if (c.kind == RecordingSurface::Kind::TextOutF) out.emplace_back(surface.TextOf(c));
    return out;
  }
};

}  // namespace cambrel::test
