#pragma once
// What the contour sinks of both drawing layers share: each level is a data
// line of the contour family in the ink log, and its label goes, after the
// sweep, to the first of the places the sweep found for it that the picture
// leaves free.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "diagrams/ContourEngine.h"
#include "drawing/core/InkLog.h"
#include "drawing/core/PictureLabels.h"

namespace cambrel {

class LabelledContourSink : public ContourSink {
 public:
  // Label places take the text height labelHeight; dySign turns the sweep's
  // direction along the line into the surface's (-1 where its y runs up).
  LabelledContourSink(DrawingSurface& surface, TPlotState& plot, const ContourLevelList& levels, double labelHeight,
                      double dySign);

  bool Label(const ContourLabelPlace& p) override;

  // After the sweep: each level's label, made by makeLabel from its text
  // (font and colour are the layer's), placed.
  void WriteLabels(const std::function<LabelToPlace(const std::string& text)>& makeLabel);

 protected:
  // Before the segments of a level: the level's data line begins where the
  // sweep moves on to another level.
  void EnterLevel(int level);

 private:
  DrawingSurface& surface_;
  TPlotState& plot_;
  const ContourLevelList& levels_;
  double labelHeight_;
  double dySign_;
  int level_ = 0;
  std::optional<InkDataLine> line_;
  std::array<int, MaxContourLevels + 1> ids_{};
  std::array<std::vector<LabelSpot>, MaxContourLevels + 1> labels_;
};

}  // namespace cambrel
