#include "ui/core/WindowFit.h"

#include <algorithm>

namespace cambrel {

ScreenSize FittedClientSize(ScreenSize asked, const ScreenRect& available, const FrameMargins& frame) {
  const int width = available.Width - frame.Left - frame.Right;
  const int height = available.Height - frame.Top - frame.Bottom;
  return {std::max(1, std::min(asked.Width, width)), std::max(1, std::min(asked.Height, height))};
}

ScreenRect CenteredFrame(ScreenSize client, const FrameMargins& frame, const ScreenRect& over,
                         const ScreenRect& available) {
  const int width = client.Width + frame.Left + frame.Right;
  const int height = client.Height + frame.Top + frame.Bottom;
  // Centred on `over`, then within the area: the right and bottom edges
  // first, so that the top-left corner wins where the window is the larger.
  const auto place = [](int centre, int size, int low, int extent) {
    int start = centre - size / 2;
    start = std::min(start, low + extent - size);
    return std::max(start, low);
  };
  return {place(over.X + over.Width / 2, width, available.X, available.Width),
          place(over.Y + over.Height / 2, height, available.Y, available.Height), width, height};
}

}  // namespace cambrel
