/*
 * Works out where a picture sits on a printed page, either framed in device units on a canvas or
 * as a rectangle in millimetres, and sets pen, brush and font for the first.
 */
#include "drawing/core/PrinterPage.h"

#include <cmath>

#include "model/Rounding.h"

namespace cambrel {

std::int32_t PageStampStrip(std::int32_t pageHeight) {
  return static_cast<std::int32_t>(std::lround(0.025 * pageHeight));
}

PrinterFrame StartPrinterPage(DrawingSurface& canvas, std::int32_t pageWidth, std::int32_t pageHeight,
                              int pixelsPerInch) {
  PrinterFrame f;
  // A page without area gets an all-zero frame and nothing is drawn; this also keeps the division
  // by pageWidth below from a zero.
  if (pageWidth <= 0 || pageHeight <= 0) return f;
  f.XBorder = static_cast<std::int32_t>(Round(0.05 * pageWidth));
  // A page of 3000 x 2000 gives borders 150 and 100, so a frame from (150, 200) to (2850, 1800).
  f.YBorder = static_cast<std::int32_t>(Round(static_cast<double>(f.XBorder) / pageWidth * pageHeight));
  f.Left = f.XBorder;
  f.Top = 2 * f.YBorder;
  f.Right = pageWidth - f.XBorder;
  f.Bottom = pageHeight - 2 * f.YBorder;
  canvas.SetPenColor(0);
  canvas.SetPenStyle(PenStyle::Solid);
  canvas.SetPenWidth(2);
  canvas.SetBrushStyle(BrushStyle::Clear);
  canvas.Rectangle(f.Left, f.Top, f.Right, f.Bottom);
  TLogFont font;
  font.FaceName = "Courier New";
  font.Height = static_cast<int>(Round(12.0 * pixelsPerInch / 72));
  canvas.SetFont(font);
  return f;
}

RectF GDIPrinterPage(const RectF& page) {
  const double width = page.Right - page.Left, height = page.Bottom - page.Top;
  return {page.Left + static_cast<double>(Round(0.05 * width)), page.Top + static_cast<double>(Round(0.05 * height)),
          page.Left + static_cast<double>(Round(width)), page.Top + static_cast<double>(Round(height))};
}

}  // namespace cambrel
