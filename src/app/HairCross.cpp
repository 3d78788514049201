#include "app/HairCross.h"

#include <QPainter>
#include <QPixmap>

namespace cambrel {

QCursor DrawHairCrossCursor() {
  constexpr int size = 32;
  constexpr int centre = size / 2;
  constexpr int gap = 3;  // the picked point itself stays visible
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  auto strokes = [&](const QColor& colour, int width) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(1, centre + 0.5), QPointF(centre - gap, centre + 0.5));
    p.drawLine(QPointF(centre + gap + 1, centre + 0.5), QPointF(size - 1, centre + 0.5));
    p.drawLine(QPointF(centre + 0.5, 1), QPointF(centre + 0.5, centre - gap));
    p.drawLine(QPointF(centre + 0.5, centre + gap + 1), QPointF(centre + 0.5, size - 1));
  };
  // A white rim keeps the black lines visible on dark pictures.
  strokes(Qt::white, 3);
  strokes(Qt::black, 1);
  p.end();
  return QCursor(pixmap, centre, centre);
}

}  // namespace cambrel
