#pragma once
// The "HAIRCROSS" cursor: a thin cross-hair for picking points in diagrams,
// drawn once at start.

#include <QCursor>

namespace cambrel {

QCursor DrawHairCrossCursor();

}  // namespace cambrel
