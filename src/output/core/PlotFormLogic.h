#pragma once
// What the events of the picture collection do, without its widgets: the
// catalogue and the choice in it, the options that act on every picture, the
// redraw with what follows it, pick mode with its readout, the zoom
// rectangle and the drag of an info box. The form hands in clicks, mouse
// positions and surfaces and shows the state kept here.

#include <array>
#include <string>

#include "drawing/core/DrawingSurface.h"
#include "drawing/core/PictureExport.h"
#include "drawing/core/RubberBand.h"
#include "output/core/PictureReadout.h"
#include "output/core/PlotFormCatalogue.h"
#include "output/core/PlotFormPictures.h"
#include "ui/core/WindowContext.h"

namespace cambrel {

// The readout panel's heights: with the contour, speed and beta rows, and
// with x and y only.
inline constexpr int ReadPanelHighHeight = 93, ReadPanelLowHeight = 43;
inline constexpr int ReadPanelWidth = 210;

enum class PlotCursor { Default, HairCross, Drag };

// Sets the reference efficiency of relative efficiencies at the reference
// point: the isentropic one interpolated in the grid, and with polytropic
// efficiencies shown its polytropic form at the reference pressure ratio.
void SetReferenceEfficiency(MapModel& m);

class PlotFormLogic {
 public:
  explicit PlotFormLogic(const WindowContext& context);

  // Activation and closing.
  void FormActivate();
  void FormCloseQuery();

  // The catalogue: activation chooses the entry chosen last (node 1 at first,
  // and where this map's catalogue lacks it); one folder is open.
  PictureTree Tree;
  int SelectedNode = 1;
  int OpenFolder = 0;
  void TreeView1Click(int node);
  // A folder being opened closes every other one.
  void TreeView1Expanding(int node);

  // The options. Each redraws (Redraw is set for the form).
  void SecMapBtnClick();
  void PolytropicBtnClick(bool down);
  void RelativizeCheckBoxClick(bool checked);
  void Reference1Click();
  // The axis-scale dialog was left with OK (the window asks it over
  // DrawnScale until then): all four ranges 0 return to automatic ranges.
  void ScalesDone();
  void NoGridBtnClick() { SetGrid(0); }
  void CoarseGridBtnClick() { SetGrid(1); }
  void FineGridBtnClick() { SetGrid(2); }
  void CycleData1Click();
  void reArrangeBtnClick();
  void CheckBox1Click(bool checked);
  void TextonAxes1Click();
  void Special1Click();
  // "from line", "to line" or "Ref Circle" changed.
  void SpinEdit1Change(int from, int to, int refCircle);
  // Pick mode on or off.
  void ReadBtnClick();

  // The whole picture into a paint box of width x height, and what a redraw
  // sets after it (readout panel, Pick, the end of pick mode).
  void PaintPicture(DrawingSurface& canvas, int width, int height);

  // The current picture as Print and Save hand it on: drawn into any
  // rectangle as on the screen (the relative and polytropic views included),
  // on its layer, whether the screen has drawn it yet or not.
  PictureToExport Picture();
  // "Store": the values of the map characteristica last drawn appended to
  // the characteristic-values file in the current directory.
  bool StoreCharacteristicaClick();

  // The mouse over the paint box (x, y in its pixels). A press inside a
  // movable info box starts its drag (draw DragStarted's outline over the
  // picture), any other press a zoom rectangle.
  void PaintBox1MouseDown(int x, int y);
  void DragStarted(DrawingSurface& canvas);
  // The feedback of a drag, drawn in the not-XOR pen mode; true when a
  // picture redraw is not needed for it.
  void PaintBox1MouseMove(DrawingSurface& canvas, int x, int y);
  // The readout of a move in pick mode (no drawing).
  void PickMove(int x, int y);
  // The release: a zoom, a reset to automatic ranges, or the box's new
  // place; a redraw follows (Redraw).
  void PaintBox1MouseUp(int x, int y, bool leftButton);

  // What the form shows.
  PlotFormSettings Settings;
  PictureDrawn Drawn;
  bool Reading = false;
  bool PickEnabled = false;
  bool ReadPanelVisible = false;
  int ReadPanelHeight = ReadPanelLowHeight;
  int ReadPanelLeft = 0;
  std::string XLabel, YLabel, ContourLabel;
  std::string XNumber, YNumber, ContourNumber, SpeedNumber, BetaNumber;
  PlotCursor Cursor = PlotCursor::Default;
  bool RelativizeEnabled = false;
  bool PolytropicDown = false;
  bool CycleDataEnabled = false, CycleDataChecked = false;
  bool SpinEditsEnabled = false;
  bool GDIPlot = false;
  bool Drawing = false;  // a mouse drag is in progress
  // The pictures whose info box may be dragged.
  std::array<bool, 71> InfoBoxMovable{};
  // Set when the picture must be drawn anew; the form clears it.
  bool Redraw = false;

  // The plot area and scaling of the last drawing.
  const TScaleSlot& DrawnScale() const { return drawnScale_; }
  // Whether the info box of the last drawing lies strictly around (x, y).
  bool InsideInfoBox(int x, int y) const;

 private:
  void SetGrid(int style);
  void Redrawn();
  // An info box's rectangle in pixels from its stored fractions.
  struct PixelBox {
    int Left = 0, Top = 0, Width = 0, Height = 0;
  };
  PixelBox InfoBoxPixels() const;
  // The dragged box's outline one pixel outside it; drawn again it is gone.
  void BoxOutline(DrawingSurface& canvas) const;

  MapModel& m_;
  Prompter& prompts_;
  WindowRunner& windows_;
  TPlotState& ps_;
  TGDIState& gdi_;
  TAxisTexts& texts_;
  TScaleSlot drawnScale_;
  PolytropicMemo polytropic_;
  int paintWidth_ = 0;

  RubberBand band_{ClickWithinBothWays, 0xFF0000, 1};
  bool boxDrag_ = false;
  TPoint origin_{}, movePt_{};
  int wr_ = 0, hr_ = 0, dx_ = 0, dy_ = 0;
};

}  // namespace cambrel
