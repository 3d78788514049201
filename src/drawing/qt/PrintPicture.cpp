#include "drawing/qt/PrintPicture.h"

#include <QPainter>
#include <cmath>

#include "drawing/qt/QtSurface.h"

namespace cambrel {

std::int32_t PageStampStrip(std::int32_t pageHeight) {
  return static_cast<std::int32_t>(std::lround(0.025 * pageHeight));
}

bool PrintPicture(QPrinter& printer, const PagePainter& draw) {
  printer.setPageOrientation(QPageLayout::Landscape);
  if (!printer.outputFileName().isEmpty()) printer.setOutputFormat(QPrinter::PdfFormat);
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  {
    QtSurface surface(painter);
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const std::int32_t width = page.width(), height = page.height();
    draw(surface, 0, 0, width, height - PageStampStrip(height));
  }
  return painter.end();
}

}  // namespace cambrel
