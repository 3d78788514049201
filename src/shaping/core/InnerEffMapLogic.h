#pragma once
// What the events of the core-stream efficiency window "Core Stream
// Efficiency" do: the first activation that derives a core efficiency from
// the overall map, the locked mode that keeps it, the two backbone handles
// and the two curvature bars of the modification mode, the apex shift of one
// line with its Apply, line stepping, the pages and their pictures, and the
// Exit that makes the map carry its core efficiency table. No widgets: the
// form hands in bar positions and surfaces, shows the pictures (Pictures)
// and draws the pages a command leaves due, closes when Close asks, and
// copies the state below onto its controls. A
// change that would make a core efficiency impossible is refused with a
// message that names the node, and the map stays as it was; the curvature
// bars stop at their last step that keeps every value.

#include <cstdint>
#include <string>

#include "drawing/core/DrawingSurface.h"
#include "drawing/core/EditorPlotSettings.h"
#include "drawing/core/GDIPageLayout.h"
#include "drawing/core/GDIState.h"
#include "drawing/core/WindowPictures.h"
#include "drawing/core/PlotState.h"
#include "model/AxisTexts.h"
#include "model/MapAccess.h"
#include "model/MapModel.h"
#include "model/StepsWhilePossible.h"
#include "shaping/core/BackboneHandlesTool.h"
#include "shaping/core/CoreEfficiency.h"
#include "drawing/core/CloseRequest.h"

namespace cambrel {

class Prompter;

// The messages of a refused backbone drop and apex shift, with the node that
// would have left its range.
std::string BackboneRefusalText(const MapModel& m, const ValueRefusal& v);
std::string ApexRefusalText(const MapModel& m, const ValueRefusal& v);
// Why a curvature bar stopped short of where it was put.
std::string CurvatureRefusalText(const MapModel& m, const ValueRefusal& v);

class InnerEffMapLogic {
 public:
  InnerEffMapLogic(MapModel& m, Prompter& prompts, TPlotState& ps, TAxisTexts& texts, EditorPlotSettings& settings);
  InnerEffMapLogic(const InnerEffMapLogic&) = delete;
  InnerEffMapLogic& operator=(const InnerEffMapLogic&) = delete;

  // The pages, numbered as the form's tabs, one picture each; a command
  // leaves the pages it changed due.
  static constexpr int ContoursPage = 1, PeakPage = 2, MapPage = 3;

  // Events.
  void FormCreate();
  // Every activation: the Contours page; the first one after a map was read
  // (or after "Reset") initialises the core efficiency and enters the
  // modification mode, any other one the locked mode. The apex and overall
  // peak values are read from the grid again.
  void FormActivate();
  // Closing by any means: the modification mode ends, the bars go back to
  // the middle; never refused.
  bool FormCloseQuery();
  // "Modify" / "Reset": toggles the mode and activates again.
  void ModifyBtnClick();
  // A curvature bar moved to these positions (0..200): the slopes, the core
  // efficiency and the Contours page. Each bar moves one step at a time from
  // where it stood, the upper first, and stops at its last step that keeps
  // every core efficiency possible. Nothing outside the modification mode.
  void CurvatureBarChange(int upperPosition, int lowerPosition);
  // The active page drawn anew.
  void PageControl1Change();
  // Exit (its three buttons and the menu item): the map carries the core
  // efficiency table from now on; the window asks to be closed (as with OK).
  void ExitClick();

  // What the handles' tool does (modification mode only; nothing otherwise).
  // MouseDown is true when the press picked a handle, which DrawPickedHandle
  // then marks over the Contours picture. MouseMoveFeedback draws the drag
  // square in the not-XOR pen mode. MouseUp drops the handle (if one was
  // picked) within the picture as it was last drawn, recomputes and leaves
  // the page due; refused (the backbone as it was) where the core efficiency
  // would become impossible.
  bool MouseDown(int x, int y);
  void DrawPickedHandle(DrawingSurface& canvas) const;
  void MouseMoveFeedback(DrawingSurface& canvas, int x, int y);
  void MouseUp(int x, int y);
  // The handles dropped at these values of the Contours picture: the first
  // at `speed` (it snaps to the nearest of lines 2..NS - 1) and `beta1`, the
  // second on the top line at `beta2`, never below the first. The core
  // efficiency follows; false when that is refused.
  bool DropBackboneHandles(double speed, double beta1, double beta2);

  // The page "Peak Efficiency": the shift bar (-100..100: +0.05..-0.05),
  // Apply and the line steps, which drop a pending shift. A refused Apply
  // keeps the shift pending.
  void PeakEffTrackBarChange(int position);
  void ApplyPeakEffBtnClick();
  void NextBtnClick();
  void PrevBtnClick();
  // The page "Map": the grid style (0..2) and the contoured efficiency.
  void SetGridStyle(int style);
  void SetCoreContours(bool core);

  // The pictures of the pages. The Contours picture keeps its scaling and
  // its size for the handles and places the handles on the backbone.
  void DrawContourPage(DrawingSurface& canvas, int width, int height, const TLogFont& font) const;
  void DrawPeakPage(DrawingSurface& canvas, int width, int height, const TLogFont& font) const;
  // The Map picture into `page` of the anti-aliased layer (screen, printer,
  // metafile alike), and into a paint box of width x height, cleared first,
  // with the page's own layer state.
  void DrawMapPage(GDIGraphics& g, const RectF& page) const;
  void PaintMapPage(DrawingSurface& canvas, int width, int height) const;
  // The anti-aliased layer's state of the Map picture, which its drawings
  // write.
  mutable GDIState MapLayer;

  // The apex shift of the current line, previewed on the page "Peak
  // Efficiency" until Apply; a step to another line drops it unasked.
  class ApexShift {
   public:
    explicit ApexShift(InnerEffMapLogic& w) : w_(w) {}
    bool Pending() const { return w_.deltaPeakEff != 0; }
    void Drop() {
      w_.PeakTrack = 0;
      w_.PeakStop.clear();
      w_.deltaPeakEff = 0;
    }

   private:
    InnerEffMapLogic& w_;
  };
  ApexShift& ApexChange() { return apexChange_; }

  // The window's pictures, by page: their scalings, the pages a command
  // left due for drawing; the Contours picture's mouse moves the backbone
  // handles.
  WindowPictures Pictures{ContoursPage, MapPage};
  // Exit's request to close the window.
  CloseRequest Close;

  // The window's fields.
  bool Drawing = false;
  bool ModifyMap = false;
  double x01 = 0;
  CoreEffShape Shape;
  double DeltaBetaBackbone = 0;
  double deltaPeakEff = 0;
  std::uint8_t nr = 1;
  int SquareSize = 5;
  // The handles where the Contours picture's last drawing placed them on the
  // backbone (p01, p02) and the backbone's betas there (y01, y02); a drop
  // moves them.
  mutable double y01 = 0, y02 = 0;
  mutable TPoint p01{}, p02{};
  TPoint OldPoint{};
  // The line the first handle was last snapped to (0: none yet, the handle
  // stands at line NS div 2 + 1).
  int HandleLine = 0;
  // The controls.
  int ActivePage = ContoursPage;
  int UpperBar = CurvatureBarMiddle, LowerBar = CurvatureBarMiddle;
  bool BarsEnabled = false;  // the bars and their page control
  int PeakTrack = 0;
  // Where a bar stopped short of where it was put, why (the refusal of its
  // next step); "" where it got there.
  std::string CurvatureStop, PeakStop;
  bool CoreContours = true;  // "Contours": "Core Efficiency" (else "Overall Efficiency")
  std::string ModifyCaption = "Modify";

 private:
  int Lines() const;
  int CurrentLine() const;
  void StepLine(int delta);
  void ResetBars(bool enabled);
  // What a backbone drop changes besides the map, kept for a refusal.
  struct BackboneState {
    Parameter_Values BetaBackbone{};
    int HandleLine = 0;
    double DeltaBetaBackbone = 0, x01 = 0, y01 = 0, y02 = 0;
    TPoint p01{}, p02{};
  };
  BackboneState Backbone() const;
  // The backbone through the handles at x01, y01 and y02.
  void PlaceBackbone();
  // The core efficiency from the shape; refused with the message, the
  // backbone back at `kept`.
  bool ReshapeOrKeep(const BackboneState& kept);
  // Bar `position` moved towards `target` step by step while the core
  // efficiency stays possible, with the slope it gives; the position reached,
  // and why it stopped short.
  SteppedControl StepBar(int position, int target, double CoreEffShape::*slope, double (*slopeOf)(int));
  // The handles on the backbone in the Contours picture's scale: the first
  // at line HandleLine, the second on the top line.
  void PlaceBackboneHandles() const;

  MapAccess m_;
  Prompter& prompts_;
  TPlotState& ps_;
  TAxisTexts& texts_;
  EditorPlotSettings& settings_;
  // The size of the Contours picture's last drawing, within which a handle
  // is dropped.
  mutable int contourWidth_ = 0, contourHeight_ = 0;
  ApexShift apexChange_{*this};
  BackboneHandlesTool handlesTool_{*this};
};

}  // namespace cambrel
