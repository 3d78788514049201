/*
 * Paints a cross-hair on a transparent pixmap and turns it into a cursor.
 */
#include "ui/HairCross.h"

#include <QPainter>
#include <QPixmap>

namespace cambrel {

void DrawCrossHairLines(QPainter& p) {
  constexpr int size = CursorSize;
  constexpr int centre = size / 2;
  constexpr int gap = 3;
  auto strokes = [&](const QColor& colour, int width) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    // With centre 16, the line at 16.5 fills exactly pixel row 16. The arms span 1 to 13 and 20 to
    // 31, leaving 7 pixels free around the centre pixel.
    p.drawLine(QPointF(1, centre + 0.5), QPointF(centre - gap, centre + 0.5));
    p.drawLine(QPointF(centre + gap + 1, centre + 0.5), QPointF(size - 1, centre + 0.5));
    p.drawLine(QPointF(centre + 0.5, 1), QPointF(centre + 0.5, centre - gap));
    p.drawLine(QPointF(centre + 0.5, centre + gap + 1), QPointF(centre + 0.5, size - 1));
  };
  // A white rim keeps the black lines visible on dark pictures.
  strokes(Qt::white, 3);
  // Black goes last, or the wider white would cover it.
  strokes(Qt::black, 1);
}

QCursor DrawHairCrossCursor() {
  QPixmap pixmap(CursorSize, CursorSize);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  DrawCrossHairLines(p);
  p.end();
  return QCursor(pixmap, CursorSize / 2, CursorSize / 2);
}

}  // namespace cambrel
