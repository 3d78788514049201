#pragma once
// The digitizer's cursor: a cross-hair with the word "SELECT", hot spot at
// its centre; drawn once when the digitizer is created.

#include <QCursor>

namespace cambrel {

QCursor DrawSelectCursor();

}  // namespace cambrel
