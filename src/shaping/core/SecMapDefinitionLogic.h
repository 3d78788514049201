#pragma once
// What the events of the secondary map window "Secondary Map" do: activation,
// the five tasks, the pages, line navigation and the picture options. The
// window edits the secondary grid matrices of a fan map along its own line
// (nl), never CurrentSpeedLine, and never a primary quantity; what derives
// from them (the secondary torque, the surge line's second pressure ratio)
// follows each edit. Zoom, modes and
// smoothing are its speed-line editor's; its pictures are its Pictures. No
// widgets: the form shows the pictures and copies the state below onto its
// controls.

#include <cstdint>
#include <string>

#include "diagrams/MapPictureCatalogue.h"
#include "drawing/core/DrawingSurface.h"
#include "drawing/core/WindowPictures.h"
#include "drawing/core/PlotState.h"
#include "model/AxisTexts.h"
#include "model/MapAccess.h"
#include "model/MapModel.h"
#include "model/Prompts.h"
#include "shaping/core/SecMapPictures.h"
#include "shaping/core/SecMapTasks.h"
#include "shaping/core/SpeedLineEditor.h"

namespace cambrel {

// The window's own controls besides the editor's view and fit controls.
struct SecMapControls {
  bool BypassTask = false;  // "Work on Bypass Ratio" shown, "&Bypass Ratio" enabled
  bool Options = true;      // "&Options"
  bool LossChar = true;     // "&Loss Char"
  bool Contours = true;     // "&Contours"
};

class SecMapDefinitionLogic {
 public:
  SecMapDefinitionLogic(MapModel& m, Prompter& prompts, TPlotState& ps, TAxisTexts& texts);
  SecMapDefinitionLogic(const SecMapDefinitionLogic&) = delete;
  SecMapDefinitionLogic& operator=(const SecMapDefinitionLogic&) = delete;

  // Page 1 the editing picture (box 1) with box 2 (loss, work coefficient or
  // mean map), box 3 (work over N²) and box 4 (contour map); pages 2..5 one
  // picture each: "Loss Char.", "H= f(N²)", "Map with H/N² Cont." and "Map
  // with Eff. Cont." (boxes 20, 30, 40, 50).
  static constexpr int Pages = 5;

  // The window's pictures by box number. The editing picture's tool is the
  // editor's in the current mode: the rubber band in zoom mode, in working
  // mode the drag of a point in the task's value over its beta, set with its
  // dependents at the drop, after which the page is redrawn. The editing
  // picture keeps its ranges; the others take automatic ranges and no mouse.
  WindowPictures Pictures{1, 50};
  void PageDue(int page);

  // Events.
  void FormCreate();
  void FormActivate();
  // Redraws the active page.
  void TabSetClick();
  // The task buttons and the Task menu: plotItem 1..5 (SecMapTask); on the
  // first page the editing picture and box 2 due, from another page the
  // first page.
  void TaskClick(int plotItem);
  void NextBtnClick();
  void PrevBtnClick();
  void ZoomOutBtnClick();
  void InterPolateBtnClick();
  // Options > Loss Char (1 (H - H,is)/N², 2 1 - P2/P2,is, 3 torque) and
  // Options > Contours (1 efficiency, 2 H/N²): settings of every window's
  // pictures.
  void SetWorkCoefficientKind(int kind);
  void SetContourKind(int kind);

  // The editing picture, drawn in the ranges of its scale slot or in
  // automatic ranges, its scaling kept in the slot; a paint box of 100 x 140
  // pixels or less is not drawn. The painter reads the map; the window
  // keeps what it found out.
  void DrawEditingPicture(DrawingSurface& canvas, int width, int height, const TLogFont& font) const;
  // The other pictures, by box number (2, 3, 4, 20, 30, 40, 50), each in
  // automatic ranges.
  MapPictureRequest PictureRequest(int box) const;
  void DrawPicture(int box, DrawingSurface& canvas, int width, int height, const TLogFont& font) const;
  // After a page is drawn: the editing picture's scaling back in the plot
  // state, for the mouse over it.
  void RestoreSecMapScale() const { Pictures.Restore(1, ps_); }

  const SecMapTaskInfo& Task() const { return SecMapTaskOf(PlotItem); }

  // The window's own line, 1 at creation and kept between openings.
  std::uint8_t nl = 1;
  // The line nl with its neighbours, the zoom and modes, the smoothing of the
  // task's quantity.
  SpeedLineEditor Editor;

  int PlotItem = 1;
  std::string Description;
  std::string PageCaption;
  std::string Caption = "Secondary Map";
  int ActivePage = 1;
  std::uint16_t markPa = 1;
  SecMapControls Controls;
  mutable SecMapPlotResult EditingPicture;  // where the last drawing put the line's grid points

 private:
  void SetViewControls(bool enabled);
  // The controls and captions of the active page, nothing due.
  void ShowPage();
  void StepLine(int delta);
  SecMapPlotResult PaintEditingPicture(DrawingSurface& canvas, int width, int height, const TLogFont& font) const;

  MapAccess m_;
  Prompter& prompts_;
  TPlotState& ps_;
  TAxisTexts& texts_;
};

}  // namespace cambrel
