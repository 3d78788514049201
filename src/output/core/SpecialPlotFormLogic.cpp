/*
 * Keeps the state of a plot drawn from two typed formulas and decides when it is shown and
 * redrawn. Activation opens the formula panel; an accepted pair is compiled, evaluated into Series
 * and shown, and later paints reuse that series. The handlers draw nothing themselves but change
 * state and mark the picture due. Axis ranges live in a plot state shared with other windows, so
 * they are prepared before each drawing and stored after a screen paint.
 */
#include "output/core/SpecialPlotFormLogic.h"

#include <algorithm>

namespace cambrel {

SpecialPlotFormLogic::SpecialPlotFormLogic(const WindowContext& context)
    : zoom_(Pictures, PlotBox, RubberBand{ClickWithinBothWays, 0, 1}, PictureCursor::Default),
      m_(context.Model),
      prompts_(context.Prompts),
      ps_(context.Plot) {
  Pictures.UseTool(PlotBox, zoom_);
  zoom_.Allowed = [this] { return PlotShown(); };
  // A click returns to automatic ranges too.
  zoom_.Released = [this](BandRelease::Kind kind) {
    // A click on a plot that is already automatic changes nothing, so no redraw is asked for.
    if (kind != BandRelease::Kind::Click || Pictures.Automatic(PlotBox)) return;
    Pictures.Reset(PlotBox);
    Pictures.MarkDue(PlotBox);
  };
}

void SpecialPlotFormLogic::FormActivate() {
  FormActivating = true;
  Variables = SpecialPlotVariables(m_);
  Formulas.Variables = Variables;
  Formulas.DecimalSeparator = m_->DecimalSeparator;
  // At least 1, so that a map without speed lines still gives the valid range 1 to 1.
  SpinMaximum = std::max<int>(m_->NumSpeedLines, 1);
  SpinEdit1 = 1;
  SpinEdit2 = SpinMaximum;
  DefinitionPanelVisible = true;
  // These copies are what Cancel returns to, so they are taken each time the panel opens.
  sxedit = xEdit;
  syedit = yEdit;
  Close = {};
  Pictures.MarkDue(PlotBox);
}

void SpecialPlotFormLogic::EditBtnClick() {
  DefinitionPanelVisible = true;
  sxedit = xEdit;
  syedit = yEdit;
  Pictures.MarkDue(PlotBox);
}

void SpecialPlotFormLogic::DrawBtnClick() {
  // Only a fully empty pair is ignored; a single empty formula goes on to the check.
  if (xEdit.empty() && yEdit.empty()) return;
  struct Axis {
    const std::string& text;
    const char* message;
  };
  std::array<std::string, 2> texts;
  int formula = 1;
  for (const Axis& axis : {Axis{xEdit, "Formula for x-axis incorrect"}, Axis{yEdit, "Formula for y-axis incorrect"}}) {
    // The tokenizer gets a copy of the text, so the edit keeps what the user typed.
    std::string text = axis.text, badName;
    int code = 0;
    TokenizeFormula(formula, text, badName, code, Formulas, m_->CompiledFormulas);
    if (code != 0) {
      prompts_.Message(axis.message);
      return;
    }
    texts[static_cast<std::size_t>(formula - 1)] = text;
    ++formula;
  }
  DefinitionPanelVisible = false;
  FormActivating = false;
  // Reached only when both formulas passed, so a rejected y formula leaves the stored texts and
  // the shown series as they were.
  m_->FormulaTexts[0] = texts[0];
  m_->FormulaTexts[1] = texts[1];
  Formulas.formula_defined[0] = Formulas.formula_defined[1] = true;
  // Starts from an empty series, so nothing of the previous pair is carried into the evaluation.
  Series = SpecialPlotSeries{};
  EvaluateSpecialPlotSeries(m_, Formulas, Series);
  markPa = 1;
  Pictures.Reset(PlotBox);
  Pictures.MarkDue(PlotBox);
}

void SpecialPlotFormLogic::CancelBtnClick() {
  // Runs before the close request, so FormulasTyped is already false when the window is asked to
  // close.
  DropTypedFormulas();
  Close.Request(false);
}

void SpecialPlotFormLogic::DropTypedFormulas() {
  xEdit = sxedit;
  yEdit = syedit;
}

void SpecialPlotFormLogic::SpinEdit1Change(int from, int to) {
  SpinEdit1 = from;
  SpinEdit2 = to;
  // Another line range needs other axes, so a zoom is dropped even while the plot is hidden; only
  // the redraw waits until it is shown.
  Pictures.Reset(PlotBox);
  if (PlotShown()) Pictures.MarkDue(PlotBox);
}

void SpecialPlotFormLogic::SetGrid(int style) {
  ps_.GridLineStyle = static_cast<std::uint16_t>(style);
  // The axes stay as they are.
  Pictures.Request(PlotBox, Pictures.Requested(PlotBox));
  Pictures.MarkDue(PlotBox);
}

void SpecialPlotFormLogic::ScalesDone() {
  // Takes the ranges from the shared plot state, so this has to run before another window's
  // drawing changes them.
  const PlotRange ranges{ps_.min_x, ps_.max_x, ps_.min_y, ps_.max_y};
  if (ranges.Automatic())
    Pictures.Reset(PlotBox);
  else
    Pictures.Request(PlotBox, ranges);
  Pictures.MarkDue(PlotBox);
}

void SpecialPlotFormLogic::PosBtnClick() {
  markPa = markPa == 1 ? 2 : 1;
  Pictures.MarkDue(PlotBox);
}

SpecialPlotDrawing SpecialPlotFormLogic::Arguments(std::int32_t left, std::int32_t top, std::int32_t right,
                                                   std::int32_t bottom, bool onPrinter) const {
  SpecialPlotDrawing d;
  d.LogFont = ALogFont;
  d.Left = left, d.Top = top, d.Right = right, d.Bottom = bottom;
  d.LabelMode = markPa;
  d.GridMode = ps_.GridLineStyle;
  d.ResetRanges = Pictures.Automatic(PlotBox);
  d.OnPrinter = onPrinter;
  d.FromLine = SpinEdit1, d.ToLine = SpinEdit2;
  // The axis titles are the edit texts at the time of drawing, not the stored formula texts.
  d.XTitle = xEdit, d.YTitle = yEdit;
  return d;
}

void SpecialPlotFormLogic::Draw(DrawingSurface& canvas, const SpecialPlotDrawing& d) const {
  Pictures.PrepareDrawing(PlotBox, ps_);
  DrawSpecialPlot(canvas, ps_, m_, Series, d);
}

void SpecialPlotFormLogic::PaintPlot(DrawingSurface& canvas, int width, int height) const {
  if (!PlotShown()) return;
  Draw(canvas, Arguments(0, 0, width, height, false));
  // Zoomed, the next drawing starts from the ranges this one drew.
  Pictures.Store(PlotBox, ps_);
}

PictureToExport SpecialPlotFormLogic::Picture(bool onPrinter) const {
  PictureToExport p;
  // The callback holds this object and reads the line range, labels and grid when it runs, so the
  // object must outlive the returned picture, and changes made in between show up in it.
  p.Draw = [this, onPrinter](DrawingSurface& surface, const RectF& page) {
    // A printed copy takes the axes of the plot on the screen, whatever
    // another window drew since.
    if (onPrinter) Pictures.Restore(PlotBox, ps_);
    // The casts cut off fractions, so a page edge at 99.7 becomes 99.
    Draw(surface, Arguments(static_cast<std::int32_t>(page.Left), static_cast<std::int32_t>(page.Top),
                              static_cast<std::int32_t>(page.Right), static_cast<std::int32_t>(page.Bottom),
                              onPrinter));
  };
  return p;
}

}  // namespace cambrel
