#pragma once
// What the events of the surge-line window do: the pick of a line's surge
// point within 4 pixels, its drag with the readout of the point on the grid
// line, the drop that sets the line's surge beta, and the rubber band that
// zooms. No widgets: the form shows the map, whose mouse goes to its tool, and shows the
// readout and the panel as the logic says.

#include <cstdint>
#include <string>

#include "drawing/core/DrawingSurface.h"
#include "drawing/core/EditorPlotSettings.h"
#include "drawing/core/WindowPictures.h"
#include "drawing/core/PictureTool.h"
#include "drawing/core/PlotState.h"
#include "drawing/core/ZoomTool.h"
#include "model/AxisTexts.h"
#include "model/MapAccess.h"
#include "model/MapModel.h"
#include "model/Prompts.h"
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

class SurgeLineFormLogic {
 public:
  SurgeLineFormLogic(MapModel& m, Prompter& prompts, TPlotState& ps, TAxisTexts& texts,
                     EditorPlotSettings& settings);

  static constexpr int MapBox = 1;
  // The window's one picture, the map: it chooses its own ranges until a
  // band or the dialog sets them; its mouse drags a surge point along its
  // line, or else zooms.
  WindowPictures Pictures{MapBox, MapBox, AutomaticRanges::UntilRequested};
  const PictureScaleSlot& ScaleSlot(int box) const { return Pictures.Slot(box); }

  // The activation: the map's symbol fill colour is the window's blue until
  // it closes.
  void FormActivate();
  // The closing: the symbol fill colour as it was at activation.
  void Close1Click();
  void PaintSurgeLinePlot(DrawingSurface& canvas, int width, int height) const;
  // The axis-scale dialog was left with OK: the ranges it set are kept.
  void ScaleDone();

  // A press: true when a surge point was picked (draw DrawPicked over the
  // map); otherwise the press is the zoom's.
  bool MouseDown(int x, int y);
  void DrawPicked(DrawingSurface& canvas);
  // The feedback of a move, drawn in the not-XOR pen mode.
  void MouseMoveFeedback(DrawingSurface& canvas, int x, int y);
  // The release: the drop, or the band, which zooms or (a click, another
  // button) returns to automatic ranges.
  void MouseUp(int x, int y, bool leftButton);

  // A press that picks no surge point begins the zoom's band.
  ZoomTool Zoom{Pictures, MapBox, RubberBand(ClickWithinBothWays), PictureCursor::Default};

  // The readout panel over the plot, placed by the plot's last drawing.
  bool PanelVisible = false;
  mutable TPoint PanelPlace{};
  std::string MassLabel, PressLabel;

  // The picture chooses its own ranges until a band or the dialog sets them.
  bool Automatic() const { return Pictures.Automatic(MapBox); }
  bool Drawing = false;
  TPoint OldPoint{};
  // Where the last drawing put the surge points; a drop moves one.
  mutable SurgePointPositions p{};
  std::uint8_t ns = 0;
  TColor sWL_symbol_color = 0;

 private:
  // The mouse on the map: a surge point dragged along its line, else the
  // zoom.
  class SurgePointTool : public PictureTool {
   public:
    explicit SurgePointTool(SurgeLineFormLogic& logic) : logic_(logic) {}
    void Press(const PictureMouse& mouse, DrawingSurface& over) override;
    bool Dragging() const override { return logic_.Drawing || logic_.Zoom.Dragging(); }
    void Drag(TPoint at, DrawingSurface& over) override { logic_.MouseMoveFeedback(over, at.x, at.y); }
    void Release(const PictureMouse& mouse) override;
    // Switched out: the drag or the band ends.
    void Deactivate() override {
      logic_.Drawing = false;
      logic_.Zoom.Deactivate();
    }

   private:
    SurgeLineFormLogic& logic_;
  };

  void Readout(int x, int y, const char* massCaption, const char* pressCaption);
  // The point of line ns under the pixel (x, y) of the picture's scale.
  PointOnLine PointUnder(int x, int y) const;

  MapAccess m_;
  Prompter& prompts_;
  TPlotState& ps_;
  TAxisTexts& texts_;
  EditorPlotSettings& settings_;
  SurgePointTool surgePointTool_{*this};
};

}  // namespace cambrel
