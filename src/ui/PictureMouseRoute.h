#pragma once
// The mouse of a picture widget (a PicturePane's box, or a widget that shows
// a picture of its own making, such as the digitizer's scanned chart) handed
// to a picture tool: a press and a move draw their feedback over the picture
// and then have the host copy its state, a release takes the feedback back
// and runs as a step of the host (what the step says, a refusal say, stands
// over the picture without the gesture's lines), and the widget shows the
// tool's cursor. No window handles the mouse
// of its pictures itself.

#include <QObject>
#include <functional>
#include <optional>

#include "drawing/core/DrawingSurface.h"
#include "drawing/core/PictureTool.h"

class QWidget;

namespace cambrel {

class PictureHost;

class PictureMouseRoute : public QObject {
 public:
  // Draws onto what the picture shows now.
  using DrawOver = std::function<void(const std::function<void(DrawingSurface&)>&)>;

  // The route belongs to `picture` and takes its mouse once it follows a
  // tool; `clearOver` takes back what was drawn over the picture.
  PictureMouseRoute(QWidget* picture, DrawOver drawOver, std::function<void()> clearOver = {});

  // From now on the picture's mouse goes to the tool `tool` names at each
  // event (the tool of the window's mode; none: the mouse is nobody's), and
  // its steps to `host`.
  void Follow(std::function<PictureTool*()> tool, PictureHost& host);
  // The mouse is nobody's from now on: the window whose logic names the
  // tools goes away before its pictures do.
  void Release();
  // The tool's cursor, where it changed since it was last shown (a tool
  // whose cursor changes on a step outside the picture); once the picture
  // shows: the program's own cursors are drawn when they are first to be seen.
  void ShowToolCursor();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Mouse(QEvent* event);

  QWidget* picture_;
  DrawOver drawOver_;
  std::function<void()> clearOver_;
  std::function<PictureTool*()> tool_;
  PictureHost* host_ = nullptr;
  std::optional<PictureCursor> cursor_;  // the one shown
};

}  // namespace cambrel
