#pragma once
// How every window of the program is sized and placed as it opens (the
// arithmetic is WindowFit's): the size its form asks for where that fits the
// available area of its screen, else that area, with a minimum size no
// larger, so that every control stays within reach; and centred on the
// window that opens it, or on the screen, within the available area.

class QWidget;

namespace cambrel {

// The size the window's form asks for, kept for every opening.
void SetFormSize(QWidget* window, int width, int height);
// Before the window shows: the size its form asks for, fitted to the
// available area of its screen; its minimum size no larger.
void FitToScreen(QWidget* window);
// Centred on `over` (null or hidden: on the screen), within the available
// area.
void CenterOn(QWidget* window, const QWidget* over);
// The same once the window shows, with what it shows then (a dialog that
// fills its rows as it opens takes its size only then).
void CenterOnWhenShown(QWidget* window, const QWidget* over);

}  // namespace cambrel
