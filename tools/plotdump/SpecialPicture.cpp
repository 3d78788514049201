/*
 * Runs the special plot's form logic without a window: a scripted context takes over the map and a
 * copy of the fresh plot state, the two formulas are entered and the draw button is clicked. If no
 * plot is shown the run ends before a file is touched. Otherwise the line range is applied, one
 * rendering to an image supplies the PNG, the text boxes and the ink, and the logic's exported
 * picture supplies the metafile and the display list. A file that fails is reported and counted,
 * and the remaining ones are still attempted.
 */
#include "tools/plotdump/SpecialPicture.h"

#include <QImage>
#include <cstdio>

#include "drawing/core/PageLayout.h"
#include "drawing/core/PictureExport.h"
#include "drawing/core/RecordingSurface.h"
#include "drawing/core/WmfWriter.h"
#include "drawing/qt/PictureFiles.h"
#include "drawing/qt/QtSurface.h"
#include "model/TextFile.h"
#include "output/core/SpecialPlotFormLogic.h"
#include "tools/plotdump/InkFile.h"
#include "tools/plotdump/TextBoxes.h"
#include "ui/core/ScriptedWindowContext.h"

namespace plotdump {

using namespace cambrel;

namespace {

bool Write(bool ok, const std::string& file) {
  if (!ok) std::fprintf(stderr, "plotdump: cannot write %s\n", file.c_str());
  return ok;
}

}  // namespace

int DrawSpecialPlotPicture(std::unique_ptr<MapModel> map, const SpecialRun& run, const TPlotState& fresh) {
  ScriptedWindowContext<> w(std::move(map));
  w.plot = fresh;
  // The map has a decimal separator of its own; it has to follow the plot state's so that --locale
  // reaches both.
  w.m.DecimalSeparator = fresh.DecimalSeparator;
  w.plot.GridLineStyle = static_cast<std::uint16_t>(run.Grid);
  SpecialPlotFormLogic logic(w.Context());
  logic.FormActivate();
  logic.xEdit = run.X, logic.yEdit = run.Y;
  logic.DrawBtnClick();
  for (const std::string& text : w.prompts.Texts()) std::fprintf(stderr, "plotdump: %s\n", text.c_str());
  if (!logic.PlotShown()) return 1;
  // A To of 0 stands for the last line: on a map of 9 lines, 1 and 0 become 1 to 9.
  logic.SpinEdit1Change(run.From, run.To > 0 ? run.To : w.m.NumSpeedLines);

  int failures = 0;
  InkLog texts;
  const QImage image = RenderImage(run.Width, run.Height, [&](DrawingSurface& s) {
    s.LogInk(&texts);
    logic.PaintPlot(s, run.Width, run.Height);
    s.LogInk(nullptr);
  });
  if (!run.Png.empty() && !Write(SaveImageFile(image, run.Png, "PNG"), run.Png)) ++failures;
  if (!run.TextBoxes.empty() && !WriteTextBoxes(run.TextBoxes, run.Width, run.Height, texts)) ++failures;
  if (!run.Ink.empty() && !WriteInk(run.Ink, run.Width, run.Height, texts)) ++failures;
  const PictureToExport picture = logic.Picture(false);
  if (!run.Wmf.empty()) {
    std::string error;
    if (!PictureToMetafile(w.plot, w.gdi, w.m, picture, error)) {
      std::fprintf(stderr, "plotdump: %s\n", error.c_str());
      ++failures;
    } else if (!Write(SaveMetafile(w.plot.PlotMetafile, run.Wmf), run.Wmf)) {
      ++failures;
    }
  }
  if (!run.List.empty()) {
    // The plot state is shared with the metafile export above, so the list is emptied before
    // recording starts and the file holds a single drawing.
    w.plot.PlotCommandList.clear();
    MetafilePageSize(w.plot);
    w.plot.RecordPlotCommands = true;
    RecordingSurface unused;
    picture.Draw(unused, RectF{0, 0, double(w.plot.MetafilePageWidth), double(w.plot.MetafilePageHeight)});
    w.plot.RecordPlotCommands = false;
    if (!Write(WriteTextLines(run.List, w.plot.PlotCommandList), run.List)) ++failures;
  }
  return failures == 0 ? 0 : 1;
}

}  // namespace plotdump
