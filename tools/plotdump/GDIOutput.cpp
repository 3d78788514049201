/*
 * Writes one picture into the files asked for: an image, a printed page, a metafile, or logs of
 * what the image holds. The picture arrives as a callback that draws into a page rectangle, and
 * each output block runs it on its own copy of the fresh plot state with a new GDI state, so
 * nothing one drawing settles reaches the next output. A file that cannot be written adds to the
 * returned count, and the outputs after it still run.
 */
#include <QImage>
#include <QPageSize>
#include <QPrinter>
#include <chrono>
#include <cstdio>

#include "drawing/core/GDIMetafile.h"
#include "drawing/core/PlotReplay.h"
#include "drawing/core/WmfWriter.h"
#include "drawing/qt/GDIPrint.h"
#include "drawing/qt/PictureFiles.h"
#include "drawing/qt/PrintPicture.h"
#include "drawing/qt/QtSurface.h"
#include "model/MapModel.h"
#include "tools/plotdump/GDIPictures.h"
#include "tools/plotdump/InkFile.h"
#include "tools/plotdump/TextBoxes.h"

namespace plotdump {

using namespace cambrel;

namespace {

// As on screen: into an image of width x height, the page stamp inside it.
// `texts`: where the last drawing put its texts.
QImage OnScreen(const GDIDraw& draw, const PictureSettings& pictures, const OutputFiles& files, TPlotState& ps,
                GDIState& gs, int repeat, InkLog* texts = nullptr) {
  return RenderImage(files.width, files.height, [&](DrawingSurface& s) {
    GDIGraphics g{&s, ps, gs, pictures};
    const double bottom = files.height - PageStampStrip(files.height);
    const auto start = std::chrono::steady_clock::now();
    // The log is attached only while the passes run. It is cleared before each pass, so after
    // several passes it holds the ink of the last one alone.
    s.LogInk(texts);
    for (int k = 0; k < repeat; ++k) {
      if (texts) texts->Clear();
      draw(g, RectF{0, 0, static_cast<double>(files.width), bottom});
    }
    s.LogInk(nullptr);
    if (repeat > 1) {
      const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
      // The mean over the passes: 200 ms for a repeat of 4 prints 50.
      std::printf("time png %.9g ms\n", spent.count() / repeat);
    }
  });
}

}  // namespace

int WriteGDIPicture(const GDIDraw& draw, const PictureSettings& pictures, const OutputFiles& files,
                    const TPlotState& fresh) {
  int failures = 0;
  // The text boxes and the ink are taken from the image's drawing, so asking for either renders
  // the image even when no PNG is wanted.
  if (!files.png.empty() || !files.textBoxes.empty() || !files.ink.empty()) {
    TPlotState ps = fresh;
    GDIState gs;
    InkLog texts;
    const QImage image = OnScreen(draw, pictures, files, ps, gs, files.repeat, &texts);
    if (!files.png.empty() && !SaveImageFile(image, files.png, "PNG")) {
      std::fprintf(stderr, "plotdump: cannot write %s\n", files.png.c_str());
      ++failures;
    }
    if (!files.textBoxes.empty() && !WriteTextBoxes(files.textBoxes, files.width, files.height, texts)) ++failures;
    if (!files.ink.empty() && !WriteInk(files.ink, files.width, files.height, texts)) ++failures;
    if (files.drawn) files.drawn("png", ps);
  }
  if (!files.pdf.empty()) {
    // Printed as the program prints: the picture on screen first, then a
    // landscape page of a PDF printer that keeps its numbers.
    TPlotState ps = fresh;
    GDIState gs;
    // The returned image is dropped. The call is made for what the drawing leaves in ps and gs,
    // which the printing below goes on with.
    OnScreen(draw, pictures, files, ps, gs, 1);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    if (!PrintIntoFile(printer, files.pdf, [&] {
          return PrintGDIPicture(printer, gs,
                                 [&](DrawingSurface& s, double left, double top, double right, double bottom) {
                                   GDIGraphics g{&s, ps, gs, pictures};
                                   draw(g, RectF{left, top, right, bottom});
                                 });
        })) {
      std::fprintf(stderr, "plotdump: cannot write %s\n", files.pdf.c_str());
      ++failures;
    }
    if (files.drawn) files.drawn("pdf", ps);
  }
  if (!files.wmf.empty()) {
    // The metafile page in 0.01 mm, the page stamp inside it.
    TPlotState ps = fresh;
    GDIState gs;
    const auto bytes = GDIPictureToMetafile(
        ps, gs, pictures, DefaultMetafilePageWidth, DefaultMetafilePageHeight,
        [&](GDIGraphics& g, const RectF& page) {
          RectF inside = page;
          // Taking the stamp's strip off the bottom keeps the picture clear of it. Only this copy
          // shrinks, as the page passed in is const.
          inside.Bottom -= PageStampStrip(DefaultMetafilePageHeight);
          draw(g, inside);
        });
    if (!SaveMetafile(bytes, files.wmf)) {
      std::fprintf(stderr, "plotdump: cannot write %s\n", files.wmf.c_str());
      ++failures;
    }
    if (files.drawn) files.drawn("wmf", ps);
  }
  return failures;
}

}  // namespace plotdump
