#pragma once
// What the events of the surge-line window do: the pick of a line's surge
// point within 4 pixels, its drag with the readout of the point on the grid
// line, the drop that sets the line's surge beta, and the rubber band that
// zooms. No widgets: the form hands in mouse positions and surfaces and shows
// the readout and the panel as the logic says.

#include <cstdint>
#include <string>

#include "drawing/core/DrawingSurface.h"
#include "drawing/core/EditorPlotSettings.h"
#include "drawing/core/PlotState.h"
#include "model/AxisTexts.h"
#include "model/MapModel.h"
#include "shaping/core/SurgeLinePictures.h"

namespace cambrel {

// The point of grid line `line` at the beta of map point (flow, pressure
// ratio): the beta between the limit lines (not limited to 0..1) and the grid
// line's flow and pressure ratio there, its end intervals extended. ok is
// false where the limit lines coincide.
struct PointOnLine {
  bool ok = false;
  double beta = 0, flow = 0, pressureRatio = 0;
};
PointOnLine PositionOnLine(const MapModel& m, int line, double flow, double pressureRatio);

// The line whose drawn surge point lies nearest to (x, y), the lower line on a
// tie; 0 without lines.
int NearestSurgePoint(const SurgePointPositions& p, int lines, int x, int y);

// The requested ranges of a rubber band from `from` to `to` (device points),
// or none (automatic) for a band of at most 20 pixels both ways or one drawn
// with another button than the left one.
struct BandRanges {
  bool zoom = false;
  double min_x = 0, max_x = 0, min_y = 0, max_y = 0;
};
BandRanges RangesOfBand(const TPlotScale& s, TPoint from, TPoint to, bool leftButton);

class SurgeLineLogic {
 public:
  SurgeLineLogic(MapModel& m, TPlotState& ps, TAxisTexts& texts, EditorPlotSettings& settings);

  static constexpr int MapBox = 1;
  const TScaleSlot& ScaleSlot(int box) const;

  void FormActivate();
  // The closing: the symbol fill colour as it was at activation.
  void Close1Click();
  void PaintSurgeLinePlot(DrawingSurface& canvas, int width, int height);
  // The axis-scale dialog was left with OK.
  void ScaleDone() { initialize = false; }

  // A press: true when a surge point was picked (draw DrawPicked over the
  // map); otherwise a rubber band starts.
  bool MouseDown(int x, int y);
  void DrawPicked(DrawingSurface& canvas);
  // The feedback of a move, drawn in the not-XOR pen mode.
  void MouseMoveFeedback(DrawingSurface& canvas, int x, int y);
  // The release: the drop or the band; a repaint follows.
  void MouseUp(int x, int y, bool leftButton);

  // The readout panel over the plot.
  bool PanelVisible = false;
  TPoint PanelPlace{};
  std::string MassLabel, PressLabel;

  bool initialize = true;
  bool ModifyScale = false;
  bool Drawing = false;
  TPoint Origin{}, MovePt{}, OldPoint{};
  SurgePointPositions p{};
  std::uint8_t ns = 0;
  TColor sWL_symbol_color = 0;

 private:
  void Readout(int x, int y, const char* massCaption, const char* pressCaption);
  // The point of line ns under the pixel (x, y) of the picture's scale.
  PointOnLine PointUnder(int x, int y) const;

  MapModel& m_;
  TPlotState& ps_;
  TAxisTexts& texts_;
  EditorPlotSettings& settings_;
  TScaleSlot slot_{};
};

}  // namespace cambrel
