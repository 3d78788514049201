#pragma once
// What the events of the special plots window do, without its widgets: the
// formula panel with its check, the series evaluated once per confirmed pair
// of formulas, the line range, grid, scales and label place, and the zoom
// tool of the plot. The form hands in what the user typed, hands the plot's
// mouse to the zoom tool, and shows the state kept here.

#include <cstdint>
#include <string>
#include <vector>

#include "drawing/core/DrawingSurface.h"
#include "drawing/core/WindowPictures.h"
#include "drawing/core/PictureExport.h"
#include "drawing/core/ZoomTool.h"
#include "model/MapAccess.h"
#include "output/core/SpecialPlotFormulas.h"
#include "output/core/SpecialPlotPictures.h"
#include "output/core/SpecialPlotSeries.h"
#include "drawing/core/CloseRequest.h"
#include "ui/core/WindowContext.h"

namespace cambrel {

class SpecialPlotFormLogic {
 public:
  // The window's one picture box.
  static constexpr int PlotBox = 1;

  explicit SpecialPlotFormLogic(const WindowContext& context);
  // Its tools hold on to it.
  SpecialPlotFormLogic(const SpecialPlotFormLogic&) = delete;
  SpecialPlotFormLogic& operator=(const SpecialPlotFormLogic&) = delete;

  // The formula edits (Windows-1252), the line-range spin edits and their
  // upper limit, the variable list.
  std::string xEdit = "w", yEdit = "pqp";
  int SpinEdit1 = 1, SpinEdit2 = 1, SpinMaximum = 1;
  std::vector<std::string> Variables;
  bool DefinitionPanelVisible = false;
  // Set at each activation and cleared by an accepted OK: no plot yet.
  bool FormActivating = false;
  std::uint16_t markPa = 1;  // line labels at the first (1) or last (2) points
  // The window's one picture, the plot: while it is automatic, every drawing
  // chooses its own ranges (the plot state's are shared with other windows);
  // its mouse is the zoom. Due for drawing anew or blanking.
  WindowPictures Pictures{PlotBox, PlotBox, AutomaticRanges::UntilRequested};
  // Cancel closes the window.
  CloseRequest Close;

  // The formulas' state and the series drawn.
  SpecialPlotFormulaState Formulas;
  SpecialPlotSeries Series;

  void FormActivate();
  // "Edit Formulae": the panel shows, the plot is blank.
  void EditBtnClick();
  // OK: both formulas checked, x first; an accepted pair is evaluated at
  // every point and drawn, a rejected one is reported and the panel stays.
  void DrawBtnClick();
  // Cancel: the edits as they were when the panel opened; the window closes.
  void CancelBtnClick();
  // The formulas typed in the open panel and not drawn with OK, and their
  // drop (the edits as they were when the panel opened).
  bool FormulasTyped() const { return DefinitionPanelVisible && (xEdit != sxedit || yEdit != syedit); }
  void DropTypedFormulas();
  void SpinEdit1Change(int from, int to);
  void NoGridBtnClick() { SetGrid(0); }
  void CoarseGridBtnClick() { SetGrid(1); }
  void FineGridBtnClick() { SetGrid(2); }
  // The axis-scale dialog was left with OK (the window asks it over
  // DrawnScale until then): all four ranges 0 mean automatic ranges.
  void ScalesDone();
  // "Rearrange Numbers": the line labels to the other end.
  void PosBtnClick();

  // A plot is shown (painting draws nothing while the panel is open or
  // before the first accepted pair).
  bool PlotShown() const { return !DefinitionPanelVisible && !FormActivating; }
  // The plot into a paint box of width x height, when it is shown.
  void PaintPlot(DrawingSurface& canvas, int width, int height) const;
  // The plot for printing (onPrinter: in the axes of the screen's drawing)
  // or for the clipboard.
  PictureToExport Picture(bool onPrinter) const;


  // The plot area and scaling of the last drawing on the screen.
  const PictureScaleSlot& DrawnScale() const { return Pictures.Slot(PlotBox); }

 private:
  // The plot's mouse: every press on a plot shown starts a zoom rectangle; a
  // left release beyond 20 pixels either way zooms into it, any other
  // release returns to automatic ranges; the plot is due after each.
  ZoomTool zoom_;

  void SetGrid(int style);
  // Draws with the window's own ranges.
  void Draw(DrawingSurface& canvas, const SpecialPlotDrawing& d) const;
  SpecialPlotDrawing Arguments(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                               bool onPrinter) const;

  MapAccess m_;
  Prompter& prompts_;
  TPlotState& ps_;
  TLogFont ALogFont;
  // The edits' texts when the panel opened.
  std::string sxedit, syedit;
};

}  // namespace cambrel
