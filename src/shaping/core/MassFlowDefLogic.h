#pragma once
// What the events of the mass-flow window do: activation, the pages, line
// navigation, the speed shift, the hand over to the efficiency window, the
// reference point and the close. Zoom, modes, smoothing and the deviations
// are its speed-line editor's; its pictures are its Pictures. No widgets:
// the form shows the pictures and copies the state below onto its controls.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "drawing/core/CloseRequest.h"
#include "drawing/core/WindowPictures.h"
#include "drawing/core/PlotState.h"
#include "drawing/core/ZoomTool.h"
#include "model/AxisTexts.h"
#include "model/MapAccess.h"
#include "model/MapModel.h"
#include "model/Prompts.h"
#include "drawing/core/DrawingSurface.h"
#include "shaping/core/MapPlaneTool.h"
#include "shaping/core/MapPointEditor.h"
#include "shaping/core/MassFlowAnalysis.h"
#include "shaping/core/MassFlowPictures.h"
#include "model/SmoothGrid.h"
#include "shaping/core/SpeedLineEditor.h"
#include "shaping/core/SpeedShift.h"
#include "ui/core/WindowRunner.h"

namespace cambrel {

// Which of the window's own controls are enabled (the view and fit controls
// are the editor's).
struct MassFlowControls {
  bool Exit = true;            // "Exit to Main Window" and "&Close"
  bool Navigation = true;      // "&Speed", "Increase Speed", "Decrease Speed"
  bool Efficiency = true;      // "Work on Efficiency"
  bool Pages = true;           // the page control
  bool ConstFlow = false;      // "Vertical Line Downwards"
  bool ConstFlowDown = false;
  bool SpeedZero = false;      // "Speed=0 "
  bool ZeroLineShape = true;   // the track bar that reshapes the zero-speed line
  bool ResetScale = false;
};

class MassFlowDefLogic {
 public:
  MassFlowDefLogic(MapModel& m, Prompter& prompts, WindowRunner& windows, TPlotState& ps, TAxisTexts& texts);
  MassFlowDefLogic(const MassFlowDefLogic&) = delete;
  MassFlowDefLogic& operator=(const MassFlowDefLogic&) = delete;

  static constexpr int Pages = 7;
  // The window's pictures, numbered 1..20 (13..20 unused): 1 the map, 2..4
  // the side pictures, 5 flow over speed, 6..10 pages 3..7, 11 and 12 page
  // 2's lower pictures. The map's tool is the one of the current mode (the
  // editor's zoom, the map plane's point, line or constant-flow tool), the
  // analysis pictures' a band each. A page is due as its pictures; the speed
  // preview is in the grid only while page 2 is drawn, at once.
  WindowPictures Pictures{1, 20};
  void PageDue(int page);
  const PictureScaleSlot& ScaleSlot(int n) const { return Pictures.Slot(n); }
  void StorePlotScale(int n) const { Pictures.Store(n, ps_); }
  void RestorePlotScale(int n) const { Pictures.Restore(n, ps_); }

  // Events.
  void FormCreate();
  // True when the window is to be maximized (the first activation).
  bool FormActivate();
  void TabSetClick();
  void NextBtnClick();
  void PrevBtnClick();
  void SpeedTrackBarChange(int position);
  void ApplyBtnClick();
  // "Exit to Main Window": offers a pending shift, and asks to close.
  void CloseBtnClick();
  void FormCloseQuery();
  // "Work on Efficiency": the efficiency window, and this one activated
  // again when it returns; opened from the efficiency window (showing
  // beneath it), this window asks to close instead.
  void EfficiencyBtnClick();
  // "Reference Point": hide and show are the form's, called around the
  // reference window on every way out; this window activated again.
  void ReferenceBtnClick(const std::function<void()>& hide, const std::function<void()>& show);
  // The zero-speed line reshaped (position 0..100) into row 0 of the grid,
  // the map drawn at once in the ranges it shows.
  void Speed0TrackBarChange(int position);
  // The window's request to close.
  CloseRequest Close;

  // The modes, "Vertical Line Downwards" ("&Constant Flow" puts it down; in
  // line working it puts the point working mode down) and "Speed=0 ", which
  // widens the map's ranges to the zero-speed line.
  void PointWorkingBtnClick();
  void LineWorkingBtnClick();
  void ConstFlowBtnClick(bool down);
  void ConstFlowClick();
  void SpeedZeroSpdBtnClick();

  // The pictures of page 1 (the map) and page 2 (flow over speed), each with
  // its scale slot; a map picture of 100 x 140 pixels or less is not drawn.
  // Each picture is drawn by a const painter, which reads the map; the
  // drawing keeps what it found out as the picture's own (the scaling, the
  // points the mouse picks among).
  void DrawMapPicture(DrawingSurface& canvas, int width, int height, const TLogFont& font) const;
  void DrawFlowPicture(DrawingSurface& canvas, int width, int height, const TLogFont& font) const;
  // The pending speed shift previewed on the current line, which the
  // pictures of page 2 show; none without a shift.
  std::optional<SpeedShiftPreview> ShiftPreview() const;

  // The analysis pictures. The lists: the side pictures' (ComboBox2..4) and
  // the speed-shift page's (ComboBox20Left, ComboBox20Right), refilled and
  // set to their defaults on every activation.
  void FillPlotComboBoxes();
  void FillShiftPageComboBox();
  std::vector<std::string> SideListTexts, ShiftPageListTexts;
  std::array<int, 3> SideIndex{};
  std::array<int, 2> ShiftPageIndex{};
  // Box n's picture of `code` over the whole box with the box's ranges,
  // its slot stored after it.
  void DrawAuxiliaryPlot(DrawingSurface& canvas, int box, int code, int width, int height,
                         const TLogFont& font) const;
  // Side picture n (0..2, boxes 2..4; not drawn in a box of 100 x 140 pixels
  // or less), the speed-shift page's lower picture n (0 left, 1 right; boxes
  // 11, 12) and the picture of pages 3..7 (boxes 6..10). The map's slot is
  // restored after each.
  void DrawSidePicture(DrawingSurface& canvas, int n, int width, int height, const TLogFont& font) const;
  void DrawShiftPagePicture(DrawingSurface& canvas, int n, int width, int height, const TLogFont& font) const;
  void DrawAnalysisPage(DrawingSurface& canvas, int page, int width, int height, const TLogFont& font) const;
  static constexpr int SideBox = 2, FlowBox = 5, ShiftPageBox = 11;
  static int PageBox(int page) { return page + 3; }
  static int PageOfBox(int box) { return box - 3; }
  // A choice in a list: the box starts from automatic ranges and is due.
  void ComboBox2Change(int n, int index);
  void ComboBox20Change(int n, int index);
  // The reset buttons: a side picture is drawn at once with automatic
  // ranges, and the next redraw of the page chooses them again; a lower
  // picture of page 2 is due; "Reset Scale" redraws the active page.
  void ResetScale2BtnClick(int n);
  void ResetScale20Click(int n);
  void ResetScaleBtnClick();
  // A rubber band released over analysis box `box` (2..12), in the box's
  // scaling: the right button resets the box as its reset does; any other
  // ends the band as on the map (its automatic ranges off; a click keeps the
  // ranges and draws nothing; the middle button sets the map's zoom factor to
  // 1.0), and the box is due.
  void AnalysisBandUp(int box, RubberBand& band, TPoint at, MouseButton button);

  // The line on CurrentSpeedLine, the flow smoothed, the deviations of the
  // measured flows.
  SpeedLineEditor Editor;
  // Its points moved in the map plane.
  MapPointEditor MapEditor;

  // The window's state.
  int Tag = 0;
  bool Failed = false;
  int ActivePage = 1;
  mutable double mean_Press = 0;  // of the map picture's last automatic ranges
  int Speed0Position = 50;  // of 0..100
  int SpeedTrackPosition = 0;
  double BaseSpeed = 0;
  double SpeedShift = 0;
  std::string SpeedLbl;
  std::string Caption = "Mass Flow Definition";
  MassFlowControls Controls;
  mutable SpeedLinePlotResult MapPicture;  // flatness and grid points of the last map drawing

 private:
  // The speed shift as the change offered before the line is left.
  class SpeedChange final : public PendingChange {
   public:
    explicit SpeedChange(MassFlowDefLogic& w) : w_(w) {}
    bool Pending() const override { return w_.SpeedShift != 0; }
    std::string Question() const override { return "Apply the speed change ?"; }
    void Apply() override { w_.ApplyBtnClick(); }
    void Drop() override { w_.DropShift(); }

   private:
    MassFlowDefLogic& w_;
  };

  std::uint8_t Line() const { return Editor.Line(); }
  // The map's tool in the current mode.
  PictureTool& MapTool();
  void DropShift();
  void StepLine(int delta);
  void CommitGridOnLeaving();
  void SetViewControls(bool enabled);

  // Box `box`'s picture `d` of the map `shown`.
  void DrawAnalysis(DrawingSurface& canvas, const MapModel& shown, int box, const std::optional<AnalysisDrawing>& d,
                    int width, int height, const TLogFont& font) const;
  void DrawAuxiliaryPlot(DrawingSurface& canvas, const MapModel& shown, int box, int code, int width, int height,
                         const TLogFont& font) const;
  SpeedLinePlotResult PaintMapPicture(DrawingSurface& canvas, int width, int height, const TLogFont& font) const;
  // Row 0 of the grid as the track bar shapes the zero-speed line.
  void ShapeZeroSpeedLine();

  MapAccess m_;
  Prompter& prompts_;
  WindowRunner& windows_;
  TPlotState& ps_;
  TAxisTexts& texts_;
  SpeedChange speedChange_{*this};
  MapPlaneTool pointTool_{Editor, MapEditor, EditingMode::PointWorking, false};
  MapPlaneTool lineTool_{Editor, MapEditor, EditingMode::LineWorking, false};
  MapPlaneTool constFlowTool_{Editor, MapEditor, EditingMode::PointWorking, true};
  std::map<int, ZoomTool> analysisTools_;
};

}  // namespace cambrel
