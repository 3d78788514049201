#pragma once
// What every smoothing window (mass flow, efficiency, secondary map) does to
// the speed line it edits, composed by each window: the line, named by the
// window (the shared CurrentSpeedLine, or a line index of its own) and stepped
// within the speed lines; the zoom factor of the editing picture with the
// zoom and working modes; the fit and view controls; smoothing, undo and
// order for one quantity; the deviations table where the window lists them;
// the pending change offered before the line is left; and the tools of the
// editing picture, one per mode: the rubber band of zoom mode, and in the
// working modes the pick, drag and drop of a point, moved in the value of the
// quantity (the mass-flow window moves its points in the map plane with tools
// of its own, through the same dispatch, drag state and lock). The commands
// mark the pictures they change due in the window's pictures.
// A window adds its own around these calls: its pages, pictures and controls.

#include <cstdint>
#include <functional>
#include <optional>

#include "drawing/core/WindowPictures.h"
#include "drawing/core/RubberBand.h"
#include "model/MapAccess.h"
#include "model/MapModel.h"
#include "model/Prompts.h"
#include "shaping/core/EditingLinePicture.h"
#include "shaping/core/EditingTools.h"
#include "shaping/core/EditingModes.h"
#include "shaping/core/LineDrag.h"
#include "shaping/core/LineDeviations.h"
#include "shaping/core/PendingChange.h"
#include "shaping/core/PolynomialSmoothing.h"

namespace cambrel {

// How the editor has the window's pictures drawn anew: the window's redraw of
// its active page (what a change of page does), and the pictures of one page
// marked due.
struct EditorPages {
  std::function<void()> RedrawWindow;
  std::function<void(int page)> PageDue;
};

class SpeedLineEditor {
 public:
  // line: the window's line index; pictures: the window's pictures, which the
  // commands mark and the pending change draws at once.
  SpeedLineEditor(MapModel& m, Prompter& prompts, std::uint8_t& line, SmoothedQuantity quantity,
                  WindowPictures& pictures, EditorPages pages);
  SpeedLineEditor(const SpeedLineEditor&) = delete;
  SpeedLineEditor& operator=(const SpeedLineEditor&) = delete;

  // Activation: zoom mode, automatic ranges, Undo withdrawn, the order box's
  // limits for the grid's beta lines.
  void Activate();

  // The line and the lines shown with it (its two neighbours, or the first or
  // last three).
  std::uint8_t Line() const { return line_; }
  struct ShownLines {
    std::uint8_t nl1 = 1, nl2 = 1;
  };
  ShownLines Neighbours() const;
  // A step by delta within 1..NS: automatic ranges, Undo withdrawn, the fit
  // controls as the mode, and a pending change offered before the line
  // changes. The window redraws afterwards.
  void StepLine(int delta);

  // Zoom of the editing picture and the modes. EnterWorkingMode is the point
  // working mode (the popup's "working mode", zoom in, the secondary map's
  // "Working Mode").
  void ZoomingBtnClick();
  void EnterWorkingMode();
  void PointWorkingBtnClick();
  void LineWorkingBtnClick();
  EditingMode Mode() const;
  // What the mode shows on the controls; firstPage: the editing picture's
  // page is the active one.
  ModeState Modes(bool firstPage = true) const { return ModeStateOf(Mode(), WorkingModeImage, firstPage); }
  int WorkingModeImage = WorkingImage;
  // zoom - 0.3: working mode, or below RubberBandZoom "to zoom in draw a
  // rubber rectangle!" and zoom mode; the editing picture due.
  void ZoomInBtnClick();
  // Zoom mode; zoom + 0.3, at least 1.0; the editing picture in the
  // automatic ranges of that zoom, also after a band. The caller redraws.
  void ZoomOutBtnClick();
  // The popup menu of the editing picture opens: the fit controls follow the mode.
  void PopupMenu1Popup() { SetFitControls(Modifying); }
  double zoom = 1.0;
  bool AutoScaling = true;
  bool Modifying = false;
  bool LineWorking = false;  // "Line Working Mode" is down
  // The editing picture also shows the line as its neighbours would give it;
  // "Interpolated Line" switches it, the editing picture due.
  bool ShowInterpolatedLine = false;
  void InterPolateBtnClick();
  // The editing picture's arguments for line `line` as the editor shows it:
  // its neighbours, zoom and interpolated line.
  void ShowLine(EditingLineArgs& a, std::uint8_t line, const TLogFont& font, int width, int height) const;
  // A drag picks among the grid points the editing picture last drew (its
  // drawing hands them over).
  void TakeLinePoints(const EditingLinePoints& p) const {
    Drag.ScreenX = p.ScreenX;
    Drag.ScreenY = p.ScreenY;
  }

  // The rubber band, on the editing picture and on the analysis pictures of
  // the window (its pictures). A release first turns the
  // editing picture's automatic ranges off. Another button than the left sets `zoomFactor` to 1.0 and
  // nothing else; a release within 20 pixels both ways is a click and keeps
  // the box's ranges; otherwise the box is asked for the band's ranges. The
  // caller redraws the box.
  void BeginZoomRect(TPoint at);
  void DragZoomRect(DrawingSurface& canvas, TPoint at);
  BandRelease ApplyZoomRect(int box, TPoint at, MouseButton button, double& zoomFactor) {
    return ApplyZoomRect(Band, box, at, button, zoomFactor);
  }
  // The same for a band of the window's own (a picture pane's).
  BandRelease ApplyZoomRect(RubberBand& band, int box, TPoint at, MouseButton button, double& zoomFactor);
  bool Drawing() const { return Band.Active() || Drag.Drawing; }
  RubberBand Band{ClickWithinBothWays, 0xFF0000, 1};
  int EditingBox = 1;  // the editing picture's box

  // The point drag of the working modes, in the value of Quantity over the
  // abscissa the window gives each point (flow, pressure ratio or beta).
  // Description heads the status text. The drop moves the picked point, in
  // line working the others by LineWeight, each set by SetSmoothPointValue
  // with DropDependents; nothing on a locked node or with another button
  // than the left. The scale is the editing picture's.
  void PickSmoothPoint(const TPlotScale& scale, TPoint at);
  void DrawDragFeedback(DrawingSurface& canvas, const TPlotScale& scale, TPoint at);
  // True when the line changed.
  bool ModifyLineByDrag(const TPlotScale& scale, MouseButton button);
  LineDrag Drag;
  std::string Description;
  std::function<double(int j)> Abscissa;
  DependentRules DropDependents = DropRules;
  char DecimalSeparator = '.';

  // The tool of the editing picture in the current mode. A press that asks
  // for the popup menu leaves where it opens in PopupAt, for the window to
  // open it. After a drop of the working modes PointDropped runs:
  // what the window redraws, and what else a drop means to it.
  PictureTool& Tool();
  MouseSituation Situation;  // MapPlane, IgnoreDoubleClick: the window's
  // The cursor over the editing picture: the mouse's, and the mode's again
  // after each drawing of the picture.
  mutable EditorCursor Cursor = EditorCursor::Default;
  std::optional<TPoint> PopupAt;
  std::function<void()> PointDropped;
  // The editing picture's scaling, for converting the mouse over it.
  TPlotScale EditingScale() const;
  // A press of the working modes marks the map modified.
  void MarkModified();
  // The window's redraw of its active page, and the pictures of a page due.
  void RedrawWindow() { pages_.RedrawWindow(); }
  void PageDue(int page) { pages_.PageDue(page); }
  // The editing picture alone due (what the zoom changes).
  void EditingPictureDue() { pictures_.MarkDue(EditingBox); }

  // Fit and view controls. A window whose own controls follow the fit
  // controls hooks FitControlsChanged.
  void SetFitControls(bool enabled);
  // fitFollowsMode false: the fit controls go off whatever the mode.
  void SetViewControls(bool enabled, bool fitFollowsMode = true);
  bool ViewControls = true;  // interpolated line, modes, zoom
  SmoothingAvailability Smoothing;
  std::function<void(bool enabled)> FitControlsChanged;

  // Smoothing of Quantity on the line.
  void SetQuantity(SmoothedQuantity quantity);
  void SmoothBtnClick();
  void UndoBtnClick();
  void SpinEdit1Change(int order);
  SmoothedQuantity Quantity;
  int Order = 6;
  int OrderMax = 9;
  // A fit that finds no polynomial says so (NoPolynomialMessage); otherwise
  // it is silent.
  bool ReportFailedFit = false;
  // After smoothing or undo changed the line, before the redraw.
  std::function<void()> LineValuesChanged;

  // The deviations table, in the windows that list deviations.
  void DeviationsBtnClick();
  void HidePanelBtnClick();
  void SetThreshold(int index);
  void RefreshDeviationsIfShown();
  std::optional<LineDeviations> Deviations;

  // The window's previewed change, offered before the line is left.
  void OfferPendingChange();
  PendingChange* Pending = nullptr;

 private:
  MapAccess m_;
  Prompter& prompts_;
  std::uint8_t& line_;
  WindowPictures& pictures_;
  EditorPages pages_;
  ZoomModeTool zoomTool_{*this};
  PointWorkingTool pointTool_{*this, EditingMode::PointWorking};
  PointWorkingTool lineTool_{*this, EditingMode::LineWorking};
};

}  // namespace cambrel
