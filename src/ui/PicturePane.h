#pragma once
// A picture of a window with what goes with it: the list of the pictures it
// can show, above it with a button that returns it to automatic ranges, and
// below it a note that shows only while it has a text. What the list holds,
// what a reset does and what the note says is the window's. A picture with
// neither list nor button is a pane too. The picture's mouse goes to the tool
// its window's logic holds for it (PictureMouseRoute); the work-window kit
// makes the panes (WorkWindow::AddPicture).

#include <QWidget>
#include <functional>
#include <string>

#include "drawing/core/PictureTool.h"

class QComboBox;
class QLabel;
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
  // The note, named after the box ("PaintBox1Note"); made when the first
  // note is shown.
  QLabel* Note = nullptr;

  // The note's text (Windows-1252, "\r" a line break), shown below the
  // picture; an empty text hides it. Where a control that moves the picture
  // in steps stopped short, why.
  void ShowNote(const std::string& text);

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
