#pragma once
// A window as its user sees it. A picture is drawn as its box is first
// painted, and its drawing sets the controls that go with it (buttons shown
// or hidden, a grid button pressed), which the window shows once the paint is
// over: a grab taken before the window has painted shows controls that no
// user ever sees.

#include <QPixmap>

class QWidget;

namespace cambrel {

// Lays the window out and paints it, and again while a paint leaves work
// behind (a picture drawn as it was painted, the controls its drawing set,
// the layout they changed); at most `rounds` times.
void SettleWindow(QWidget* window, int rounds = 10);

// The window settled, then grabbed.
QPixmap ShootWindow(QWidget* window);

}  // namespace cambrel
