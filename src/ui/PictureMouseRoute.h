#pragma once
// The mouse of a picture widget (a PicturePane's box, or a widget that shows
// a picture of its own making, such as the digitizer's scanned chart) handed
// to a picture tool: a press and a move draw their feedback over the picture
// and then have the host copy its state, a release runs as a step of the
// host, and the widget shows the tool's cursor. No window handles the mouse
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

  // The route belongs to `picture` and takes its mouse once a tool is
  // attached.
  PictureMouseRoute(QWidget* picture, DrawOver drawOver);

  // From now on the picture's mouse goes to `tool`, and its steps to `host`.
  // A window whose picture changes with a mode attaches the mode's tool anew.
  void Attach(PictureTool& tool, PictureHost& host);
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
  PictureTool* tool_ = nullptr;
  PictureHost* host_ = nullptr;
  std::optional<PictureCursor> cursor_;  // the one shown
};

}  // namespace cambrel
