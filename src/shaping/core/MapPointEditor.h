#pragma once
// The mass-flow window's mouse on its map picture in the working modes: a
// point of the current line dragged along its beta line (line working takes
// the other points part of the way), the constant-flow part ("Vertical Line
// Downwards") and the reshape of the whole line with the middle button. The
// drag state, the picked point's neighbours and the lock are the speed-line
// editor's; the mouse is converted with the map picture's scaling, and the
// map values change only at the release. A release that would make a value
// impossible is refused with a message naming it.

#include <array>
#include <cstdint>

#include "model/MapAccess.h"
#include "drawing/core/DrawingSurface.h"
#include "drawing/core/PlotState.h"
#include "shaping/core/EditingModes.h"
#include "shaping/core/MapPointMoves.h"
#include "shaping/core/SpeedLineEditor.h"

namespace cambrel {

class Prompter;

class MapPointEditor {
 public:
  MapPointEditor(MapModel& m, Prompter& prompts, SpeedLineEditor& editor) : m_(m), prompts_(prompts), editor_(editor) {}

  // No drawn beta line is steeper than 45 degrees: the drags follow the
  // mouse's flow, otherwise its pressure ratio. Set by the map picture's
  // drawing.
  mutable bool Flat = true;

  // A point along its beta line.
  void PickMapPoint(const TPlotScale& s, TPoint at);
  void DragMapPoint(DrawingSurface& canvas, const TPlotScale& s, TPoint at);
  // True when the line changed.
  bool DropMapPoint(const TPlotScale& s, MouseButton button);

  // The constant-flow part from the lower limit line up to the picked point.
  void PickConstantFlowPoint(DrawingSurface& canvas, const TPlotScale& s, TPoint at);
  void DragConstantFlowPoint(DrawingSurface& canvas, const TPlotScale& s, TPoint at);
  bool ApplyConstantFlow(MouseButton button);

  // The reshape: under way from a middle press on a line with a flow range
  // to the next release, whatever its button.
  void PickLineShape(DrawingSurface& canvas, const TPlotScale& s, TPoint at);
  void DragLineShape(DrawingSurface& canvas, const TPlotScale& s, TPoint at);
  void ApplyLineShape();
  bool ModifyingShape = false;
  ReshapedLine Shape;

  // Where the dragged point stands in map values (MovePt in the picture).
  MapPoint Moved() const { return moved_; }

 private:
  struct Place {
    MapPoint Map;
    TPoint Device;
  };
  // The mouse on beta line j by the drag's rule.
  Place PlaceOnBetaLine(const TPlotScale& s, int j, TPoint at) const;
  MapPoint MouseValues(const TPlotScale& s, TPoint at) const;
  // The point of the beta line nearest to the mouse picked, with the status
  // of the pick; 0 when there is none.
  int PickOnMap(const TPlotScale& s, TPoint at);
  // The drag ends; true when its drop is to change the line (a point was
  // picked, the left button released, the node not locked).
  bool EndDrag(MouseButton button);
  int Line() const { return editor_.Line(); }
  void DrawShape(DrawingSurface& canvas, const TPlotScale& s) const;
  void DrawVertical(DrawingSurface& canvas) const;
  void SetStatus(double pr, double w);

  // Shows why a move was refused, when a value would have become impossible.
  bool Shown(const MapMove& move, MapMoveKind kind);

  MapAccess m_;
  Prompter& prompts_;
  SpeedLineEditor& editor_;
  MapPoint moved_;
  // The constant-flow feedback's vertical line as drawn last.
  TPoint verticalTop_{}, verticalBottom_{};
};

}  // namespace cambrel
