/*
 * Paints a cross-hair and a small black word with a white rim onto a transparent pixmap, then
 * makes a cursor whose hot spot is the pixmap's centre.
 */
#include "ui/SelectCursor.h"

#include "ui/HairCross.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace cambrel {

QCursor DrawSelectCursor() {
  constexpr int size = CursorSize;
  constexpr int centre = size / 2;
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  DrawCrossHairLines(p);
  // The word in the lower right quarter, white-rimmed like the lines.
  QFont font(QStringLiteral("Sans Serif"));
  font.setPixelSize(6);
  font.setBold(true);
  p.setFont(font);
  // Starting two pixels right of the centre, this width ends the box exactly at the pixmap's right
  // edge.
  const QRect word(centre + 2, centre + 3, size - centre - 2, 8);
  p.setPen(Qt::white);
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy) p.drawText(word.translated(dx, dy), Qt::AlignLeft | Qt::AlignTop, "SELECT");
  p.setPen(Qt::black);
  p.drawText(word, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("SELECT"));
  p.end();
  return QCursor(pixmap, centre, centre);
}

}  // namespace cambrel
