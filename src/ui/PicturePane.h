#pragma once
// A picture of a window with what goes with it: the list of the pictures it
// can show, above it with a button that returns it to automatic ranges. What
// the list holds, and what a reset does, is the window's. A picture with
// neither list nor button is a pane too. The picture's mouse goes to the tool
// its window's logic holds for it (PictureMouseRoute); the work-window kit
// makes the panes (WorkWindow::AddPicture).

#include <QWidget>
#include <functional>

#include "drawing/core/PictureTool.h"

class QComboBox;
class QPushButton;

namespace cambrel {

class PaintBox;
class PictureHost;
class PictureMouseRoute;

class PicturePane : public QWidget {
  Q_OBJECT

 public:
  // The names: the object names of the list, the reset button and the box
  // (a null name: the pane has no list, or no button, and that member is
  // null).
  PicturePane(const char* listName, const char* resetName, const char* boxName, QWidget* parent = nullptr);

  QComboBox* List;
  QPushButton* ResetBtn;
  PaintBox* Box;

  // From now on the picture's mouse goes to the tool `tool` names at each
  // event (none: the picture takes no mouse): a press and a move draw their
  // feedback over the picture and then have the host copy its state, a
  // release takes the feedback back and runs as a step of the host; the
  // picture shows the tool's cursor.
  void TakeMouse(std::function<PictureTool*()> tool, PictureHost& host);
  // The picture takes no mouse from now on (its host is going away).
  void ReleaseMouse();
  // The tool's cursor, where it changed since it was last shown: for a tool
  // switched or changing its cursor on a step outside the picture (a mode
  // chosen by a button). A picture's own mouse shows it anyway.
  void ShowToolCursor();

 signals:
  // A picture chosen from the list, or the reset button pressed.
  void resetRequested();

 private:
  PictureMouseRoute* route_ = nullptr;  // once the mouse is taken
};

}  // namespace cambrel
