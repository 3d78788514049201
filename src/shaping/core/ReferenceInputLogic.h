#pragma once
// What the events of the map reference point window do: activation, the
// automatic selection, picking in the map with its live readout, the typed
// pressure ratio and flow, freezing, and the checks on closing. No widgets:
// the form copies its edits into the texts here before an event and the texts
// back onto its widgets afterwards.

#include <array>
#include <cstdint>
#include <string>

#include "drawing/core/DrawingSurface.h"
#include "drawing/core/WindowPictures.h"
#include "drawing/core/PictureTool.h"
#include "drawing/core/PlotState.h"
#include "model/AxisTexts.h"
#include "model/GridCellGeometry.h"
#include "model/MapAccess.h"
#include "model/MapModel.h"
#include "model/Prompts.h"
#include "shaping/core/ReferencePoint.h"

namespace cambrel {

// The key rule of the window's edits: digits, backspace, tab and the system's
// decimal separator; any other key becomes 0, with the warning beep.
void ReferenceEditKey(char32_t& key, char decimalSeparator, Prompter& prompts);

class ReferenceInputLogic {
 public:
  ReferenceInputLogic(MapModel& m, Prompter& prompts, TPlotState& ps, TAxisTexts& texts);

  static constexpr int MapBox = 1;
  // The window's one picture, the map, due when a command changed it. Its
  // mouse, while reading, picks at every move (its marks drawn over the map)
  // under the hair cross; any release ends the reading and takes the point
  // the texts show.
  WindowPictures Pictures{MapBox, MapBox};
  // The scaling of the map's last drawing; std::out_of_range for a number
  // that is not a picture.
  const PictureScaleSlot& ScaleSlot(int box) const { return Pictures.Slot(box); }

  // Opening: the reference seated on the grid, or chosen automatically.
  void FormActivate();
  // The map with the marker (when shown); the drawing keeps its size, its
  // scaling and where it placed the grid's nodes.
  void DrawMap(DrawingSurface& canvas, int width, int height) const;
  // Where the map's last drawing placed the grid's nodes.
  const GridScreenPositions& GridOnScreen() const { return gridScreen_; }

  void AutomaticBtnClick();
  void ReadBtnClick();
  // A mouse move in pick mode: the values at (x, y) and, without a grid, the
  // nearest measured point marked on the canvas.
  void PickMove(DrawingSurface& canvas, int x, int y);
  void MouseUp();
  // A key released in the pressure-ratio or flow edit.
  void RefPressEditKeyUp();
  void RefMassEditKeyUp();
  void FreezeRefPointClick(bool checked);
  void UpdateReferenceValues();

 private:
  class PickTool : public PictureTool {
   public:
    explicit PickTool(ReferenceInputLogic& logic) : logic_(logic) {}
    void Press(const PictureMouse&, DrawingSurface&) override {}
    bool Dragging() const override { return logic_.Reading; }
    void Drag(TPoint at, DrawingSurface& over) override { logic_.PickMove(over, at.x, at.y); }
    void Release(const PictureMouse&) override { logic_.MouseUp(); }
    PictureCursor Cursor() const override {
      return logic_.Reading ? PictureCursor::HairCross : PictureCursor::Default;
    }

   private:
    ReferenceInputLogic& logic_;
  };
  PickTool pickTool_{*this};

 public:

  // Closing: false keeps the window open. Tag 1 after Ignore.
  bool FormCloseQuery();

  int Tag = 0;
  // The edits and labels, as shown.
  std::string PressText = "1", MassText = "1", FlowCoeffText = "1", WorkCoeffText = "1", MachText = "0.5";
  std::string MaxMachText = "Value", SpeedText = "Value", BetaText = "Value", EffText = "Value";
  std::string EffCaption = "Isentropic Efficiency";
  bool EditsEnabled = false;  // pressure ratio and flow can be typed (a grid exists)
  bool Frozen = false;
  bool Reading = false;
  bool MarkerShown = false;

  // The window's fields.
  std::uint8_t nl_ref = 0;
  double maPt = 0, PrPt = 0, maxRef_Mach = 0;
  TLogFont ALogFont;
  // The size the map was last drawn at (the window's paint box).
  mutable int Width = 880, Height = 740;

 private:
  std::string Format4(double v) const;
  std::string Format5(double v) const;
  void ReadMachEdit();
  void SeatOnGrid();
  // A number shown the way the window showed the reference it opened with
  // stands for that reference's value, not for its rounded digits: a window
  // left without an edit changes nothing.
  bool ShowsOpened(const std::string& text, double opened) const;
  // The flow and pressure-ratio edits show the reference the window opened
  // with and seated on the grid.
  bool LocationAsOpened() const;
  void TakeOpenedLocation();
  // Before the closing commits: the values whose texts show them as the
  // window opened with them.
  void KeepValuesShownAsOpened();
  void ShowGridEfficiency();
  void TakeMeasuredPoint(const MeasuredPointIndex& p);
  // A scale for the screen-nearest searches before the window has drawn.
  void EnsureScale();

  MapAccess m_;
  Prompter& prompts_;
  TPlotState& ps_;
  // The texts of every window, and this window's own titles over them: the
  // windows it opens over keep theirs.
  const TAxisTexts& sharedTexts_;
  TAxisTexts texts_;
  TReferencePoint opened_{};  // before the activation seated it
  // As the activation seated it on the grid; RefSpeed 0 when there was no
  // reference or no grid to seat it on.
  TReferencePoint seated_{};
  // The flow-coefficient, work-coefficient and Mach texts as the seated
  // reference showed them.
  std::array<std::string, 3> openedScales_;
  // Whether the map has been drawn since the activation, and where its last
  // drawing placed the grid's nodes, which a pick reads the efficiency in.
  mutable bool drawn_ = false;
  mutable GridScreenPositions gridScreen_;
};

}  // namespace cambrel
