#include "output/core/SpecialPlotFormLogic.h"

#include <algorithm>

namespace cambrel {

SpecialPlotFormLogic::SpecialPlotFormLogic(const WindowContext& context)
    : m_(context.Model), prompts_(context.Prompts), ps_(context.Plot) {}

void SpecialPlotFormLogic::FormActivate() {
  FormActivating = true;
  Variables = SpecialPlotVariables(m_);
  Formulas.Variables = Variables;
  Formulas.DecimalSeparator = m_.DecimalSeparator;
  SpinMaximum = std::max<int>(m_.NumSpeedLines, 1);
  SpinEdit1 = 1;
  SpinEdit2 = SpinMaximum;
  DefinitionPanelVisible = true;
  sxedit = xEdit;
  syedit = yEdit;
  CloseRequested = false;
  Redraw = true;
}

void SpecialPlotFormLogic::EditBtnClick() {
  DefinitionPanelVisible = true;
  sxedit = xEdit;
  syedit = yEdit;
  Redraw = true;
}

void SpecialPlotFormLogic::DrawBtnClick() {
  if (xEdit.empty() && yEdit.empty()) return;
  struct Axis {
    const std::string& text;
    const char* message;
  };
  std::array<std::string, 2> texts;
  int formula = 1;
  for (const Axis& axis : {Axis{xEdit, "Formula for x-axis incorrect"}, Axis{yEdit, "Formula for y-axis incorrect"}}) {
    std::string text = axis.text, badName;
    int code = 0;
    TokenizeFormula(formula, text, badName, code, Formulas, m_.CompiledFormulas);
    if (code != 0) {
      prompts_.Message(axis.message);
      return;
    }
    texts[static_cast<std::size_t>(formula - 1)] = text;
    ++formula;
  }
  DefinitionPanelVisible = false;
  FormActivating = false;
  m_.FormulaTexts[0] = texts[0];
  m_.FormulaTexts[1] = texts[1];
  Formulas.formula_defined[0] = Formulas.formula_defined[1] = true;
  Series = SpecialPlotSeries{};
  EvaluateSpecialPlotSeries(m_, Formulas, Series);
  markPa = 1;
  initialize = true;
  Redraw = true;
}

void SpecialPlotFormLogic::CancelBtnClick() {
  xEdit = sxedit;
  yEdit = syedit;
  CloseRequested = true;
}

void SpecialPlotFormLogic::SpinEdit1Change(int from, int to) {
  SpinEdit1 = from;
  SpinEdit2 = to;
  initialize = true;
  if (PlotShown()) Redraw = true;
}

void SpecialPlotFormLogic::SetGrid(int style) {
  ps_.GridLineStyle = static_cast<std::uint16_t>(style);
  // The axes stay as they are.
  initialize = false;
  Redraw = true;
}

void SpecialPlotFormLogic::ScalesDone() {
  ranges_ = {ps_.min_x, ps_.max_x, ps_.min_y, ps_.max_y};
  initialize = ranges_.Automatic();
  Redraw = true;
}

void SpecialPlotFormLogic::PosBtnClick() {
  markPa = markPa == 1 ? 2 : 1;
  Redraw = true;
}

SpecialPlotDrawing SpecialPlotFormLogic::Arguments(std::int32_t left, std::int32_t top, std::int32_t right,
                                                   std::int32_t bottom, bool onPrinter) const {
  SpecialPlotDrawing d;
  d.LogFont = ALogFont;
  d.Left = left, d.Top = top, d.Right = right, d.Bottom = bottom;
  d.LabelMode = markPa;
  d.GridMode = ps_.GridLineStyle;
  d.ResetRanges = initialize;
  d.OnPrinter = onPrinter;
  d.FromLine = SpinEdit1, d.ToLine = SpinEdit2;
  d.XTitle = xEdit, d.YTitle = yEdit;
  return d;
}

void SpecialPlotFormLogic::Draw(DrawingSurface& canvas, const SpecialPlotDrawing& d) {
  ps_.min_x = ranges_.XMin, ps_.max_x = ranges_.XMax, ps_.min_y = ranges_.YMin, ps_.max_y = ranges_.YMax;
  DrawSpecialPlot(canvas, ps_, m_, Series, d);
  ranges_ = {ps_.min_x, ps_.max_x, ps_.min_y, ps_.max_y};
}

void SpecialPlotFormLogic::PaintPlot(DrawingSurface& canvas, int width, int height) {
  if (!PlotShown()) return;
  Draw(canvas, Arguments(0, 0, width, height, false));
  StoreScaleSlot(ps_, drawnScale_);
}

PictureToExport SpecialPlotFormLogic::Picture(bool onPrinter) {
  PictureToExport p;
  p.Draw = [this, onPrinter](DrawingSurface& surface, const TRectF& page) {
    // A printed copy takes the axes of the plot on the screen, whatever
    // another window drew since.
    if (onPrinter) LoadScaleSlot(drawnScale_, ps_);
    Draw(surface, Arguments(static_cast<std::int32_t>(page.Left), static_cast<std::int32_t>(page.Top),
                              static_cast<std::int32_t>(page.Right), static_cast<std::int32_t>(page.Bottom),
                              onPrinter));
  };
  return p;
}

void SpecialPlotFormLogic::PaintBox1MouseDown(int x, int y) {
  if (PlotShown()) band_.Begin({x, y});
}

void SpecialPlotFormLogic::PaintBox1MouseMove(DrawingSurface& canvas, int x, int y) { band_.Drag(canvas, {x, y}); }

void SpecialPlotFormLogic::PaintBox1MouseUp(int x, int y, bool leftButton) {
  if (!band_.Active()) return;
  TPlotScale scale;
  LoadScaleSlot(drawnScale_, scale);
  const BandRelease release = band_.Release(scale, {x, y}, leftButton);
  ranges_ = {};
  initialize = true;
  if (release.Result == BandRelease::Kind::Zoom) {
    ranges_ = release.Ranges;
    initialize = false;
  }
  Redraw = true;
}

}  // namespace cambrel
