#pragma once
// The printed page of a picture. A canvas picture is drawn inside a frame on
// a landscape page whose borders follow the page's width; an anti-aliased
// picture is laid out in millimetres with margins at the left and the top.

#include <cstdint>

#include "drawing/core/DrawingSurface.h"
#include "drawing/core/GDIPageLayout.h"

namespace cambrel {

// The bottom strip kept free for the page stamp, which hangs below a
// diagram's rectangle, in device units.
std::int32_t PageStampStrip(std::int32_t pageHeight);

struct PrinterFrame {
  std::int32_t XBorder = 0, YBorder = 0;
  // The frame, and the rectangle the picture is drawn into.
  std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// x border = round(0.05 x width), y border in the page's proportion; the
// frame from (x border, 2 y border) to (width - x border, height - 2 y
// border) drawn with a pen 2 wide, and the printer font "Courier New" 12 pt
// (pixelsPerInch: the printer's resolution) set for the picture.
PrinterFrame StartPrinterPage(DrawingSurface& canvas, std::int32_t pageWidth, std::int32_t pageHeight,
                              int pixelsPerInch);

// The rectangle of an anti-aliased picture on a page given in millimetres:
// left and top 5 % of the page's width and height in, right and bottom at the
// page's edge (the picture keeps its own margins there). Whole millimetres.
RectF GDIPrinterPage(const RectF& page);

}  // namespace cambrel
