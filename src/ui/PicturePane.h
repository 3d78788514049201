#pragma once
// A picture of a window with what goes with it: the list of the pictures it
// can show, above it with a button that returns it to automatic ranges, and
// the rubber band that zooms it. The picture's scaling and ranges are one box
// of the window's PictureBoxes, in whose scaling the band is converted. What
// the list holds, and what a reset does besides, is the window's. A picture
// with neither list nor button is a pane too: the picture with its band.

#include <QWidget>
#include <functional>

#include "drawing/core/PictureBoxes.h"
#include "drawing/core/PictureTool.h"
#include "drawing/core/RubberBand.h"

class QComboBox;
class QPushButton;

namespace cambrel {

class PaintBox;
class PictureHost;
class PictureMouseRoute;

class PicturePane : public QWidget {
  Q_OBJECT

 public:
  // box: the picture's number in boxes; rule: when a release is a click;
  // the names: the object names of the list, the reset button and the box
  // (a null name: the pane has no list, or no button, and that member is null).
  PicturePane(PictureBoxes& boxes, int box, BandClickRule rule, const char* listName, const char* resetName,
              const char* boxName, QWidget* parent = nullptr);

  QComboBox* List;
  QPushButton* ResetBtn;
  PaintBox* Box;
  // A band pressed on the picture: a left release beyond the click zooms, a
  // release with another button returns to automatic ranges, a click keeps
  // the ranges; the picture is drawn anew after every release.
  RubberBand Band;
  // While it says no, the picture takes no mouse (its window shows nothing
  // to zoom yet).
  std::function<bool()> BandAllowed;
  // A window whose release means more than the pane's (what another button
  // does, what is drawn anew) takes the release: the pane hands it on with
  // its band still under way and does nothing of its own.
  std::function<void(TPoint at, Qt::MouseButton button)> Released;

  // Automatic ranges from the next drawing on, and the picture drawn anew.
  void Reset();

  // From now on the picture's mouse goes to `tool`: a press and a move draw
  // their feedback over the picture and then have the host copy its state,
  // a release runs as a step of the host; the picture shows the tool's
  // cursor. A window whose picture changes with a mode attaches the mode's
  // tool anew.
  void Attach(PictureTool& tool, PictureHost& host);
  // The attached tool's cursor, where it changed since it was last shown:
  // for a window whose tool changes its cursor on a step outside the picture
  // (a mode chosen by a button). A picture's own mouse shows it anyway.
  void ShowToolCursor();

 signals:
  // A picture chosen from the list, or the reset button pressed.
  void resetRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Mouse(QEvent* event);

  PictureBoxes& boxes_;
  int box_;
  PictureMouseRoute* route_ = nullptr;  // once a tool is attached
};

}  // namespace cambrel
