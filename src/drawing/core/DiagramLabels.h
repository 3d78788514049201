#pragma once
// The line labels of a diagram: the line's label text or its value, written
// along the line at its first, last or middle point.

#include <cstdint>
#include <functional>
#include <vector>

#include "drawing/core/Diagram.h"
#include "drawing/core/DrawingSurface.h"
#include "drawing/core/PlotState.h"

namespace cambrel {

// What the automatic mode stands for in this diagram: labels at the first
// points (1) when the lines lie closer together there than at their last
// points, otherwise at the last points (2).
std::uint16_t AutomaticLabelMode(const TPlotState& ps, const DiagramArgs& args);

// Labels lines FirstLine..LastLine in args.LabelMode. Of more than 11 lines
// every second one is labelled, unless some line has a label text. A label
// goes where it lies inside the plot area over no text and no symbol: at
// the place asked for, or smaller, or moved inside by the overlap, or at the
// line's other end; where none is free it is left out.
void DrawLineLabels(DrawingSurface& canvas, TPlotState& ps, const DiagramArgs& args);

// While it lives, the line labels of the diagrams drawn are kept back and
// written when it ends, over everything the picture drew, so that they keep
// off the symbols and texts drawn after their lines. Scopes nest: the
// outermost writes. Made by a picture around all it draws.
class LabelsOnTop {
 public:
  explicit LabelsOnTop(TPlotState& ps);
  ~LabelsOnTop();
  LabelsOnTop(const LabelsOnTop&) = delete;
  LabelsOnTop& operator=(const LabelsOnTop&) = delete;

 private:
  TPlotState& ps_;
  bool outer_;
  std::vector<std::function<void(TPlotState&)>> labels_;
};

}  // namespace cambrel
