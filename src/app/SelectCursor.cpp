/*
 * Paints a 32-pixel cross-hair with the word SELECT beside it and makes it a cursor whose hot spot
 * is the centre of the cross. Black on a white rim shows on light and dark backgrounds alike.
 */
#include "app/SelectCursor.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace cambrel {

QCursor DrawSelectCursor() {
  constexpr int size = 32;
  constexpr int centre = size / 2;
  constexpr int gap = 3;  // the picked pixel stays visible
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  auto strokes = [&](const QColor& colour, int width) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    // The half pixel centres the stroke on a pixel row. The arms end at 13 and resume at 20, which
    // leaves pixels 13 to 19 open around 16.
    p.drawLine(QPointF(1, centre + 0.5), QPointF(centre - gap, centre + 0.5));
    p.drawLine(QPointF(centre + gap + 1, centre + 0.5), QPointF(size - 1, centre + 0.5));
    p.drawLine(QPointF(centre + 0.5, 1), QPointF(centre + 0.5, centre - gap));
    p.drawLine(QPointF(centre + 0.5, centre + gap + 1), QPointF(centre + 0.5, size - 1));
  };
  // White goes first: the thinner black stroke then leaves one white pixel on either side.
  strokes(Qt::white, 3);
  strokes(Qt::black, 1);
  // The word in the lower right quarter, white-rimmed like the lines.
  QFont font(QStringLiteral("Sans Serif"));
  font.setPixelSize(6);
  font.setBold(true);
  p.setFont(font);
  const QRect word(centre + 2, centre + 3, size - centre - 2, 8);
  p.setPen(Qt::white);
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy) p.drawText(word.translated(dx, dy), Qt::AlignLeft | Qt::AlignTop, "SELECT");
  p.setPen(Qt::black);
  p.drawText(word, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("SELECT"));
  // Painting must end before the cursor takes the pixmap.
  p.end();
  return QCursor(pixmap, centre, centre);
}

}  // namespace cambrel
