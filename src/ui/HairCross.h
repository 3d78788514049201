#pragma once
// The "HAIRCROSS" cursor: a thin cross-hair for picking points in diagrams,
// drawn once at start.

#include <QCursor>

class QPainter;

namespace cambrel {

// Size of the cursor pictures; the hot spot is their centre.
inline constexpr int CursorSize = 32;

// The cross-hair lines of a cursor picture, black with a white rim, leaving a
// small gap around the centre so the picked point itself stays visible.
void DrawCrossHairLines(QPainter& p);

QCursor DrawHairCrossCursor();

}  // namespace cambrel
