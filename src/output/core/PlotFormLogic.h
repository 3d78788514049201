#pragma once
// What the events of the picture collection do, without its widgets: the
// catalogue and the choice in it, the options that act on every picture, the
// redraw with what follows it, and the picture's tools: pick mode with its
// readout, the zoom rectangle and the drag of an info box. The form hands in
// clicks, hands the picture's mouse to the current tool and shows the state
// kept here.

#include <array>
#include <string>

#include "drawing/core/DrawingSurface.h"
#include "drawing/core/WindowPictures.h"
#include "drawing/core/PictureExport.h"
#include "drawing/core/ZoomTool.h"
#include "model/MapAccess.h"
#include "output/core/PictureReadout.h"
#include "output/core/PlotFormCatalogue.h"
#include "output/core/PlotFormPictures.h"
#include "output/core/PlotFormTools.h"
#include "ui/core/WindowContext.h"

namespace cambrel {

// The readout panel's heights: with the contour, speed and beta rows, and
// with x and y only.
inline constexpr int ReadPanelHighHeight = 93, ReadPanelLowHeight = 43;
inline constexpr int ReadPanelWidth = 210;

// Sets the reference efficiency of relative efficiencies at the reference
// point: the isentropic one interpolated in the grid, and with polytropic
// efficiencies shown its polytropic form at the reference pressure ratio.
void SetReferenceEfficiency(MapModel& m);

class PlotFormLogic {
 public:
  // The window's one picture box.
  static constexpr int PictureBox = 1;

  explicit PlotFormLogic(const WindowContext& context);
  // Its tools hold on to it.
  PlotFormLogic(const PlotFormLogic&) = delete;
  PlotFormLogic& operator=(const PlotFormLogic&) = delete;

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

  // The options. Each leaves the picture due.
  void SecMapBtnClick();
  void PolytropicBtnClick(bool down);
  void RelativizeCheckBoxClick(bool checked);
  void Reference1Click();
  // "Refresh".
  void PlotItBtnClick() { Pictures.MarkDue(PictureBox); }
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

  // The whole picture into a paint box of width x height; the drawing keeps
  // what it left (Drawn) and where the readout panel goes.
  void PaintPicture(DrawingSurface& canvas, int width, int height) const;
  // After every drawing of the picture, outside it: what the drawing found
  // takes effect (relative values the reference point cannot serve are
  // switched off, Pick follows the axes), and pick mode ends.
  void Redrawn();

  // The current picture as Print and Save hand it on: drawn into any
  // rectangle as on the screen (the relative and polytropic views included),
  // on its layer, whether the screen has drawn it yet or not.
  PictureToExport Picture() const;
  // "Store": the values of the map characteristica last drawn appended to
  // the characteristic-values file in the current directory.
  bool StoreCharacteristicaClick();

  // The readout of a move in pick mode; false where nothing is read (left
  // of the picture's first five pixels, or out of pick mode).
  bool PickMove(int x, int y);
  // A dragged info box released at `box`: it keeps that place, and the axes
  // stay as they are.
  void PlaceInfoBox(const InfoBoxPixels& box);

  // What the form shows.
  PlotFormSettings Settings;
  // What the last drawing left.
  mutable PictureDrawn Drawn;
  bool Reading = false;
  bool PickEnabled = false;
  bool ReadPanelVisible = false;
  // The readout panel, placed by the last drawing clear of its texts.
  mutable int ReadPanelHeight = ReadPanelLowHeight;
  mutable int ReadPanelLeft = 0, ReadPanelTop = 0;
  std::string XLabel, YLabel, ContourLabel;
  std::string XNumber, YNumber, ContourNumber, SpeedNumber, BetaNumber;
  bool RelativizeEnabled = false;
  bool PolytropicDown = false;
  bool CycleDataEnabled = false, CycleDataChecked = false;
  bool SpinEditsEnabled = false;
  bool GDIPlot = false;
  // The pictures whose info box may be dragged.
  std::array<bool, 71> InfoBoxMovable{};
  // The window's one picture: its ranges automatic for the drawing after a
  // new choice, then those it drew until a zoom or the scale dialog asks for
  // others; its mouse the pick tool in pick mode, else the drag of an info
  // box or the zoom rectangle (x, y in the paint box's pixels).
  WindowPictures Pictures{PictureBox, PictureBox};

  // The plot area, scaling and ranges of the last drawing.
  const PictureScaleSlot& DrawnScale() const { return Pictures.Slot(PictureBox); }
  // Whether the info box of the last drawing lies strictly around (x, y).
  bool InsideInfoBox(int x, int y) const;
  // Where the info box of the last drawing lies.
  InfoBoxPixels InfoBoxPlace() const;

 private:
  // The picture's tool in the current mode.
  PictureTool& Tool();
  void SetGrid(int style);
  // The next drawing starts from automatic ranges.
  void Fresh();
  // Before a drawing: its ranges, and whether it starts afresh.
  void PrepareDrawing() const;
  // The map's reference marker as the check box says (other windows set
  // it again).
  void ShowReferenceAsTicked();

  MapAccess m_;
  Prompter& prompts_;
  WindowRunner& windows_;
  TPlotState& ps_;
  GDIState& gdi_;
  TAxisTexts& texts_;
  mutable PolytropicMemo polytropic_;

  ZoomTool zoom_;
  PickTool pick_{*this};
  InfoBoxOrZoomTool boxOrZoom_{*this, zoom_};
};

}  // namespace cambrel
