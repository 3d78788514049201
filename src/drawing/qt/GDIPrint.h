#pragma once
// Printing a picture of the anti-aliased layer: the landscape page of
// PrintPicture, measured in millimetres, with GDIState::Printing set while it
// draws (line widths follow the page, the axes keep the numbers of the picture
// last drawn on screen).

#include <QPrinter>
#include <functional>

#include "drawing/core/DrawingSurface.h"
#include "drawing/core/GDIState.h"

namespace cambrel {

// draw gets the surface and the page rectangle in millimetres. False when the
// printer cannot be opened.
using GDIPagePainter = std::function<void(DrawingSurface& surface, double left, double top, double right,
                                          double bottom)>;
bool PrintGDIPicture(QPrinter& printer, GDIState& gs, const GDIPagePainter& draw);

}  // namespace cambrel
