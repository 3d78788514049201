#pragma once
// Printing a picture: one page in landscape on the printer, or into a PDF
// file when the printer has an output file name.

#include <QPrinter>
#include <cstdint>
#include <functional>

#include "drawing/core/DrawingSurface.h"
#include "drawing/core/PrinterPage.h"

namespace cambrel {

// Draws the picture into the printable area of one landscape page. The
// rectangle handed to draw stops a little above the bottom of that area, so
// that the page stamp, which hangs below a diagram's rectangle, is printed.
// False when the printer cannot be opened.
using PagePainter =
    std::function<void(DrawingSurface& surface, std::int32_t left, std::int32_t top, std::int32_t right,
                       std::int32_t bottom)>;
bool PrintPicture(QPrinter& printer, const PagePainter& draw);

}  // namespace cambrel
