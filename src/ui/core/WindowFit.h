#pragma once
// Where a window opens on the screen and how big, in screen pixels: the size
// its form asks for where that fits the screen's available area (the screen
// without its task bars), else that area; and a place centred on the window
// that opens it (or on the area), moved onto the area as far as the window
// fits. A window's frame (title bar and borders) lies around its client
// area and counts as part of it. Plain C++.

namespace cambrel {

struct ScreenSize {
  int Width = 0, Height = 0;
  bool operator==(const ScreenSize&) const = default;
};

struct ScreenRect {
  int X = 0, Y = 0, Width = 0, Height = 0;
  bool operator==(const ScreenRect&) const = default;
};

// The frame around a window's client area.
struct FrameMargins {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// The client size a window of client size `asked` opens at on `available`.
ScreenSize FittedClientSize(ScreenSize asked, const ScreenRect& available, const FrameMargins& frame);

// Where the frame's top-left corner goes for a window of client size
// `client` centred on `over` (the opening window's frame) and then moved
// onto `available`; a window larger than the area keeps its top-left corner
// on the area.
ScreenRect CenteredFrame(ScreenSize client, const FrameMargins& frame, const ScreenRect& over,
                         const ScreenRect& available);

}  // namespace cambrel
