#pragma once
// What every work window of the map has, once: the Tag it leaves for the
// command that opened it, its help context, the activation at every showing,
// the question before it closes, Escape that leaves it open (a work window is
// left by its own commands, each doing what leaving it must), the redraw
// after a resize, the mouse of its
// pictures, the drawing errors of its pictures shown after the painting, and
// the step each event takes: the widgets' input into the logic, the logic's
// command, then the logic's state copied onto the widgets, with the signals
// that this copy raises kept from running commands of their own; and its
// pictures, each in a pane with its mouse and its drawing (AddPicture). A
// window adds its widgets, its logic and what its events do.

#include <QAbstractSlider>
#include <QDialog>
#include <functional>
#include <map>
#include <set>

#include "drawing/core/PictureTool.h"
#include "drawing/core/WindowPictures.h"
#include "drawing/core/RubberBand.h"
#include "drawing/qt/PaintBox.h"
#include "ui/CommandButtons.h"
#include "ui/PictureHost.h"
#include "ui/PictureMouseRoute.h"
#include "ui/WindowPlacement.h"
#include "drawing/core/CloseRequest.h"
#include "drawing/core/TypedWork.h"
#include "ui/core/WindowContext.h"

class QAction;
class QMenu;
class QMenuBar;
class QPushButton;
class QVBoxLayout;

namespace cambrel {

class PicturePane;

class WorkWindow : public QDialog, public PictureHost {
  Q_OBJECT

 public:
  // What the window leaves for the command that opened it: 0 when it was
  // left normally.
  int Tag = 0;
  // The menu bar, which the window lays out and fills.
  QMenuBar* MainMenu;
  // "&Close", where the window adds it (AddCloseItem).
  QAction* Close1 = nullptr;
  // "&Help" on the menu bar, where the window adds it (AddHelpItem).
  QAction* Help1 = nullptr;

 public slots:
  void setVisible(bool visible) override;
  // Closes the window when the typed work may be lost ("Save changes?") and
  // FormCloseQuery lets it.
  void done(int result) override;

 protected:
  // name: the form's object name, by which the runner, the tests and appshot
  // find it; helpTopic: its help context.
  WorkWindow(const WindowContext& context, const char* name, const QString& caption, int helpTopic,
             QWidget* parent);

  // At every showing: BeforeShowing while the window is still hidden, then
  // FormActivate once it shows, with Tag back at 0.
  virtual void BeforeShowing() {}
  virtual void FormActivate() = 0;
  // Before the window closes, however it is closed; false keeps it open.
  virtual bool FormCloseQuery() { return true; }
  // After a resize of the window while it shows, once the program runs.
  virtual void Resized() {}
  // Before the pictures due are drawn: the window lays out what the state
  // shows or hides of them.
  virtual void LayOutPictures() {}

  // An event's step: ReadWidgets, the command, the pictures it left due drawn
  // anew, ShowResult. An event raised while the state is being copied onto
  // the widgets is the copy's, not the user's: it runs nothing.
  void Run(const std::function<void()>& command);

  // A picture on a widget of the window's own (the digitizer's chart):
  // `draw` draws it anew, `drawOver` draws over it as it stands.
  void AddPicture(WindowPictures& pictures, int n, QWidget* picture, std::function<void()> draw,
                  PictureMouseRoute::DrawOver drawOver);
  // The pane of picture `n` (null for a widget of the window's own).
  PicturePane* PaneOf(int n) const;
  // Every picture's mouse is nobody's from now on (a window's logic goes
  // before its pictures when the window is taken down).
  void ReleasePictureMice();
  // The logic's request to close (set once): the window closes after the
  // step that made it, once the step's result is shown.
  void ClosesOnRequest(CloseRequest& request) { close_ = &request; }
  // The text typed into the window and not yet saved (set once): asked about
  // before the window is left, however it is left.
  void AsksBeforeLosing(TypedWork work) { typed_ = std::move(work); }
  // What is due, drawn now and no longer due (nothing while the program is
  // still creating its windows or closing).
  void DrawDuePictures();

  // A picture's release as a step of the window, the state copied after a
  // press or a move.
  void RunPictureStep(const std::function<void()>& step) override { Run(step); }
  void SyncPictureState() override { Sync(); }
  // What the user typed, into the logic, before a command.
  virtual void ReadWidgets() {}
  // After a command: the pictures drawn anew as the window needs, and the
  // state copied (Sync).
  virtual void ShowResult() { Sync(); }
  // Copies the logic's state onto the widgets (ShowState) under the guard,
  // and switches the pictures' tools where the logic's mode chose others.
  void Sync();
  bool Syncing() const { return syncing_; }
  virtual void ShowState() = 0;

  // The help at the window's help context (as F1 opens it), or at another
  // topic.
  void ShowHelp();
  void ShowHelp(int topic);
  // "&Help" added to the menu bar, opening the help at the window's context.
  void AddHelpItem();
  // "&Close" added to `menu` (the menu bar when none is given), for the
  // window's own way out to be bound to by CloseBy.
  void AddCloseItem(QMenu* menu = nullptr);
  // The help context from now on (a panel over the window has its own).
  void SetHelpContext(int topic);

  // The events of a widget (a picture's mouse) go to the handler first; it
  // returns true for those it takes.
  void HandleEventsOf(QObject* watched, std::function<bool(QEvent*)> handler);

  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

  void CenterOnScreen();
  void CenterOverParent();

  // The window's layout under its menu bar: `side` (a panel of commands)
  // beside `main`, which takes the width left over. Returned for what goes
  // below them (a status bar).
  QVBoxLayout* LayOutBeside(QWidget* side, QWidget* main);
  // The window's exit button and its "&Close", where it has one, both close
  // it: with `close`, or when there is none, by leaving it normally.
  void CloseBy(QPushButton* button, std::function<void()> close = {});
  // The axis-scale dialog over the scaling and the ranges of a picture's last
  // drawing, asked again until it is left with OK (invalid input leaves it
  // with Cancel); the plot state then holds what was chosen.
  void ModifyScale(const PictureScaleSlot& slot);

  MapModel& model_;
  Prompter& prompts_;
  WindowRunner& windows_;
  TPlotState& plot_;
  HelpDesk& help_;

 private:
  struct Shown {
    std::function<void()> draw;
    PicturePane* pane = nullptr;
    PictureMouseRoute* route = nullptr;  // a widget of the window's own
  };
  void UsePictures(WindowPictures& pictures);
  // The pane of LogicWindow::AddPicture, drawn by `draw`.
  PicturePane* AddPane(WindowPictures& pictures, int n, const char* name, PaintBox::Painter draw, QWidget* parent,
                       const char* list, const char* reset);
  template <class>
  friend class LogicWindow;
  // What a full drawing of the box could not draw (the messages it leaves in
  // the drawing state) is shown after it, outside the paint.
  void ShowDrawingErrorsOf(PaintBox* box);
  void ShowDrawingErrors();

  bool syncing_ = false;
  bool opening_ = false;
  std::map<QObject*, std::function<bool(QEvent*)>> handlers_;
  WindowPictures* pictures_ = nullptr;
  std::map<int, Shown> shown_;
  CloseRequest* close_ = nullptr;
  TypedWork typed_;
};

// A work window over a logic of its own, built from the parts of the context
// that the logic takes; the tests reach the logic through Logic().
template <class WindowLogic>
class LogicWindow : public WorkWindow {
 public:
  WindowLogic& Logic() { return logic_; }

 protected:
  // What draws picture `picture` of the logic's pictures into a surface of
  // width x height. It is handed the logic as const and nothing else (a
  // lambda without captures): it reads the map, and a drawing that would
  // write it does not compile. What the drawing finds out is the picture's
  // own state, which the logic keeps as such (WindowPictures' record of the
  // drawing, and the logic's members marked mutable for it).
  using Painter = void (*)(const WindowLogic& logic, int picture, DrawingSurface& surface, int width, int height);

  // Picture `n` of the logic's pictures in a pane of the window: drawn by
  // `paint` when it is due, its drawing errors shown after the drawing, its
  // mouse handed to the tool the logic holds for it; a list and a reset
  // button above it where their names are given. Every picture of a window
  // is of the one WindowPictures: what the logic's commands leave due is
  // drawn once each step has run (its DrawNow hook becomes the window's), and
  // after each step each picture takes the tool the logic's mode chose (the
  // tool switched out is told to end its gesture). A picture due that the
  // window does not show is an error (std::logic_error): a number the logic
  // marks and no pane draws.
  PicturePane* AddPicture(int n, const char* name, Painter paint, QWidget* parent = nullptr,
                          const char* list = nullptr, const char* reset = nullptr) {
    const WindowLogic& logic = logic_;
    return AddPane(
        logic_.Pictures, n, name, [&logic, paint, n](DrawingSurface& s, int w, int h) { paint(logic, n, s, w, h); },
        parent, list, reset);
  }
  using WorkWindow::AddPicture;

  // The logic's `command` as an event's step (Run) when `source` is clicked
  // (a button) or triggered (an item).
  void OnLogic(QObject* source, void (WindowLogic::*command)()) {
    OnCommand(source, this, [this, command] { Run([this, command] { (logic_.*command)(); }); });
  }
  // The logic's `command` with the new position as an event's step when
  // `control` (a track bar) moves.
  void OnLogic(QAbstractSlider* control, void (WindowLogic::*command)(int)) {
    connect(control, &QAbstractSlider::valueChanged, this,
            [this, command](int position) { Run([this, command, position] { (logic_.*command)(position); }); });
  }

  template <class... Parts>
  LogicWindow(const WindowContext& context, const char* name, const QString& caption, int helpTopic, QWidget* parent,
              Parts&... logicParts)
      : WorkWindow(context, name, caption, helpTopic, parent), logic_(logicParts...) {}
  // The logic goes before the pictures whose mouse it routes.
  ~LogicWindow() override { ReleasePictureMice(); }

  WindowLogic logic_;
};

}  // namespace cambrel
