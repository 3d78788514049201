/*
 * Draws one picture of the collection to an image in memory and then writes the outputs that were
 * asked for: image, text and ink logs, picked values, smooth lines, PDF, metafile and display
 * list. The image drawing runs whether or not a PNG is wanted, because it yields the pick grid,
 * the ink log and the flag that decides between the anti-aliased and the canvas way of printing.
 * The drawings work on one map, and those before the display list also share one plot state, so
 * their order matters. A file that fails is counted and the run goes on.
 */
#include "tools/plotdump/CollectionPicture.h"

#include <QImage>
#include <QPageSize>
#include <QPrinter>
#include <cstdio>
#include <string>
#include <vector>

#include "drawing/core/GDITransforms.h"
#include "drawing/core/PictureExport.h"
#include "drawing/core/PlotReplay.h"
#include "drawing/core/RecordingSurface.h"
#include "drawing/core/WmfWriter.h"
#include "drawing/qt/GDIPrint.h"
#include "drawing/qt/PictureFiles.h"
#include "drawing/qt/PictureOutput.h"
#include "drawing/qt/PrintPicture.h"
#include "drawing/qt/QtSurface.h"
#include "model/TextFile.h"
#include "output/core/PictureReadout.h"
#include "output/core/PlotFormCatalogue.h"
#include "output/core/PlotFormLogic.h"
#include "output/core/PlotFormPictures.h"
#include "output/core/SmoothLineOutput.h"
#include "tools/plotdump/InkFile.h"
#include "tools/plotdump/TextBoxes.h"

namespace plotdump {

using namespace cambrel;

namespace {

// An invalid value becomes a dash, so the printed line keeps its number of columns. Nine
// significant digits are enough to tell any two floats apart.
std::string Number(bool valid, double v) {
  if (!valid) return "-";
  char text[40];
  std::snprintf(text, sizeof text, "%.9g", v);
  return text;
}

// Every node of the pick grid: i j x y value.
std::vector<std::string> PickGridLines(const MapModel& m, const PickGrid& pick) {
  // Nodes count from 1 and run beta line by beta line within each speed line: with 4 beta lines,
  // node (2,1) is the fifth line of the file.
  std::vector<std::string> lines;
  for (int i = 1; i <= m.NumSpeedLines; ++i)
    for (int j = 1; j <= m.NumBetaLines; ++j) {
      // Four ints of up to 11 characters, a value of up to 16 and four blanks stay well below 120.
      char line[120];
      std::snprintf(line, sizeof line, "%d %d %d %d %.9g", i, j, pick.Screen.X[i][j], pick.Screen.Y[i][j],
                    static_cast<double>(pick.Values[i][j]));
      lines.emplace_back(line);
    }
  return lines;
}

// The pixel is turned back into axis values with the scale held in ps, so this has to run while ps
// still belongs to the drawing that filled drawn. Value, beta and speed are looked up only in a
// picture with contours.
void PrintPick(const MapModel& m, const TPlotState& ps, const PictureDrawn& drawn, int x, int y) {
  double wx = 0, wy = 0;
  GDIFromPixelX(ps, x, wx);
  GDIFromPixelY(ps, y, wy);
  PickedValues p;
  if (drawn.WithContours) p = PickMapValues(m, drawn.Pick, x, y);
  std::printf("x %s y %s value %s beta %s speed %s\n", Number(true, wx).c_str(), Number(true, wy).c_str(),
              Number(p.Valid, p.Value).c_str(), Number(p.Valid, p.Beta).c_str(), Number(p.Valid, p.Speed).c_str());
}

// The write has already happened when this is called; it only reports a failure and hands the
// result on, so the caller can count it within the same condition.
bool Write(bool ok, const std::string& file) {
  if (!ok) std::fprintf(stderr, "plotdump: cannot write %s\n", file.c_str());
  return ok;
}

}  // namespace

// The map belongs to the caller and keeps the colour and the flags set here after the return. A
// result of 1 means that at least one output failed, though the others were still tried.
int DrawCollectionPicture(MapModel& m, TAxisTexts& texts, const CollectionRun& run, const TPlotState& fresh) {
  // The window's state after a choice in the catalogue and the switches.
  TPlotState ps = fresh;
  GDIState gs;
  PlotFormSettings settings;
  const PictureChoice choice = ChoosePicture(run.Type);
  settings.CurrentPicture = choice.CurrentPicture;
  ps.PlotOverMachNumber = choice.PlotOverMachNumber;
  ps.GridLineStyle = static_cast<std::uint16_t>(run.Grid);
  // The mean map wins when both Mean and Secondary are set; with neither the plot type is 1.
  settings.plot_type = run.Mean ? 3 : run.Secondary ? 2 : 1;
  settings.FromLine = 1, settings.ToLine = m.NumSpeedLines;
  settings.CycleData = run.CycleData;
  m.SymbolFillColor = 0xFFFF;
  m.PolytropicInput = run.Polytropic;
  m.RelativizedOutput = run.Relativized;
  if (run.Relativized) SetReferenceEfficiency(m);
  const CollectionTarget target{m, ps, gs, texts};

  // As on screen: the window's paint box.
  PictureDrawn drawn;
  InkLog drawnTexts;
  const QImage image = RenderImage(run.Width, run.Height, [&](DrawingSurface& s) {
    // Each output's drawing takes a copy, so settings stays as chosen for the outputs that follow.
    PlotFormSettings fresh = settings;
    // The log is attached only while the picture is drawn. It lives outside the lambda because the
    // text-box and ink files are written from it later.
    s.LogInk(&drawnTexts);
    drawn = DrawPicture(s, target, fresh, RectF{0, 0, double(run.Width), double(run.Height)});
    s.LogInk(nullptr);
  });
  for (const std::string& e : ps.DrawingErrors) std::fprintf(stderr, "plotdump: %s\n", e.c_str());
  // The errors were just printed; clearing them keeps them from lingering in ps through the next
  // drawings.
  ps.DrawingErrors.clear();
  int failures = 0;
  // An empty name means the output was not asked for, and the short circuit then skips both the
  // writing and the count.
  if (!run.Png.empty() && !Write(SaveImageFile(image, run.Png, "PNG"), run.Png)) ++failures;
  if (!run.TextBoxes.empty() && !WriteTextBoxes(run.TextBoxes, run.Width, run.Height, drawnTexts)) ++failures;
  if (!run.Ink.empty() && !WriteInk(run.Ink, run.Width, run.Height, drawnTexts)) ++failures;
  if (run.Pick) PrintPick(m, ps, drawn, run.PickX, run.PickY);
  if (!run.PickGrid.empty() && !Write(WriteTextLines(run.PickGrid, PickGridLines(m, drawn.Pick)), run.PickGrid)) ++failures;
  // Written after the screen drawing, so the file shows the map as that drawing left it.
  if (!run.AfterSmo.empty()) {
    std::string error;
    SmoothLinesOptions o;
    o.SystemSeparator = m.DecimalSeparator;
    const std::vector<std::string> lines = SmoothLinesText(m, o, error);
    if (!error.empty()) std::fprintf(stderr, "plotdump: %s\n", error.c_str());
    // With an error text the short circuit keeps the file from being written, and the failure is
    // counted once.
    if (!error.empty() || !Write(WriteTextLines(run.AfterSmo, lines), run.AfterSmo)) ++failures;
  }

  if (!run.Pdf.empty()) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    PlotFormSettings fresh = settings;
    const bool printed = PrintIntoFile(printer, run.Pdf, [&] {
      return drawn.GDIPlot
                 ? PrintGDIPicture(printer, gs,
                                   [&](DrawingSurface& s, double left, double top, double right, double bottom) {
                                     DrawPicture(s, target, fresh, RectF{left, top, right, bottom});
                                   })
                 : PrintPicture(printer, [&](DrawingSurface& s, std::int32_t left, std::int32_t top,
                                             std::int32_t right, std::int32_t bottom) {
                     DrawPicture(s, target, fresh, RectF{double(left), double(top), double(right), double(bottom)});
                   });
    });
    if (!Write(printed, run.Pdf)) ++failures;
  }
  // What Print and Save of the window do with the picture.
  PictureToExport picture;
  picture.AntiAliased = drawn.GDIPlot;
  PlotFormSettings kept = settings;
  // The lambda holds references to kept, target and the rest of this function's locals, so picture
  // must not outlive the call. Print and metafile share this one copy of the settings.
  picture.Draw = [&](DrawingSurface& s, const RectF& page) { DrawPicture(s, target, kept, page); };
  if (!run.PrintPdf.empty()) {
    ScriptedPrompts prompts;
    PictureOutput output(ps, gs, m, prompts);
    output.PrintDialog = PrintIntoPdf(run.PrintPdf);
    PictureForOutput printed;
    // Only the base part is assigned; the members that PictureForOutput adds keep their defaults.
    static_cast<PictureToExport&>(printed) = picture;
    if (!output.Print(printed)) {
      for (const std::string& text : prompts.Texts()) std::fprintf(stderr, "plotdump: %s\n", text.c_str());
      ++failures;
    }
  }
  if (!run.Wmf.empty()) {
    std::string error;
    // The metafile is built into ps.PlotMetafile first and saved from there, so the save is tried
    // only when the building succeeded. Either failure counts once.
    if (!PictureToMetafile(ps, gs, m, picture, error)) {
      std::fprintf(stderr, "plotdump: %s\n", error.c_str());
      ++failures;
    } else if (!Write(SaveMetafile(ps.PlotMetafile, run.Wmf), run.Wmf)) {
      ++failures;
    }
  }
  if (!run.List.empty()) {
    if (drawn.GDIPlot) {
      std::fprintf(stderr, "plotdump: --list takes the canvas pictures only\n");
      // Leaves at once with 2, whatever was counted before; the files asked for earlier have been
      // written by then.
      return 2;
    }
    // Starts from the untouched state and not from ps, so scales and fonts left by the earlier
    // drawings do not reach the list. Only the Mach switch and the grid style are carried over.
    TPlotState recorded = fresh;
    recorded.PlotOverMachNumber = ps.PlotOverMachNumber;
    recorded.GridLineStyle = ps.GridLineStyle;
    recorded.MetafilePageWidth = DefaultMetafilePageWidth;
    recorded.MetafilePageHeight = DefaultMetafilePageHeight;
    recorded.RecordPlotCommands = true;
    // The surface is just the canvas the call needs; the result is read from
    // recorded.PlotCommandList.
    RecordingSurface unused;
    PlotFormSettings fresh2 = settings;
    DrawPicture(unused, CollectionTarget{m, recorded, gs, texts}, fresh2,
                RectF{0, 0, double(recorded.MetafilePageWidth), double(recorded.MetafilePageHeight)});
    if (!Write(WriteTextLines(run.List, recorded.PlotCommandList), run.List)) ++failures;
  }
  return failures == 0 ? 0 : 1;
}

}  // namespace plotdump
