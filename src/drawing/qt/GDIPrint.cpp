/*
 * Wraps a millimetre-based painter so that PrintPicture, which works in device units, can call it.
 */
#include "drawing/qt/GDIPrint.h"

#include "drawing/core/LabelEngine.h"
#include "drawing/qt/PrintPicture.h"

namespace cambrel {

bool PrintGDIPicture(QPrinter& printer, GDIState& gs, const GDIPagePainter& draw) {
  // Clears the flag on every way out, exceptions included.
  struct PrintingFlag {
    bool& f;
    explicit PrintingFlag(bool& flag) : f(flag) { f = true; }
    ~PrintingFlag() { f = false; }
  } printing(gs.Printing);
  return PrintPicture(printer, [&](DrawingSurface& s, std::int32_t left, std::int32_t top, std::int32_t right,
                                   std::int32_t bottom) {
    // Device units per millimetre.
    const double mm = printer.resolution() / 25.4;
    // At 600 dots per inch mm is about 23.62, so an edge at 7016 reaches draw as about 297.
    s.SetTransform(SurfaceTransform::ScaleAndMove(mm, mm, 0, 0));
    {
      // The labels in the picture's own units too.
      const PictureLabelScope labels(s);
      draw(s, left / mm, top / mm, right / mm, bottom / mm);
    }
    s.SetTransform(SurfaceTransform());
  });
}

}  // namespace cambrel
