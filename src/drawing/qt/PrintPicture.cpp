/*
 * Prints one landscape page by running draw on a surface over the printer and reporting whether
 * the painter could begin and end.
 */
#include "drawing/qt/PrintPicture.h"

#include <QPainter>

#include "drawing/core/LabelEngine.h"
#include "drawing/qt/QtSurface.h"

namespace cambrel {

bool PrintPicture(QPrinter& printer, const PagePainter& draw) {
  printer.setPageOrientation(QPageLayout::Landscape);
  if (!printer.outputFileName().isEmpty()) printer.setOutputFormat(QPrinter::PdfFormat);
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  {
    // The surface must go before painter.end(), because its destructor still sends queued lines.
    QtSurface surface(painter);
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const std::int32_t width = page.width(), height = page.height();
    const PictureLabelScope labels(surface);
    draw(surface, 0, 0, width, height - PageStampStrip(height));
  }
  return painter.end();
}

}  // namespace cambrel
