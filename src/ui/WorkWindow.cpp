/*
 * Carries a window's events through one fixed step: Run reads the widgets, runs the command, draws
 * the pictures it left due, copies the state back and then honours a request to close. Pictures
 * register in shown_ under the logic's numbers, by which DrawDuePictures finds what to draw and
 * Sync whose cursor to switch. Two flags change what happens meanwhile: syncing_ makes Run do
 * nothing, and opening_ puts off a pane's drawing to its next paint.
 */
#include "ui/WorkWindow.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "drawing/core/ModifyScaleLogic.h"
#include "drawing/qt/PaintBox.h"
#include "ui/PicturePane.h"
#include "ui/WindowPlacement.h"

namespace cambrel {

WorkWindow::WorkWindow(const WindowContext& context, const char* name, const QString& caption, int helpTopic,
                       QWidget* parent)
    : QDialog(parent),
      model_(context.Model),
      prompts_(context.Prompts),
      windows_(context.Windows),
      plot_(context.Plot),
      help_(context.Help) {
  setObjectName(QString::fromLatin1(name));
  SetHelpContext(helpTopic);
  setWindowTitle(caption);
  MainMenu = new QMenuBar(this);
  MainMenu->setObjectName(QStringLiteral("MainMenu"));
}

void WorkWindow::setVisible(bool visible) {
  // Read before QDialog::setVisible changes it; showing a window already visible therefore
  // activates nothing and keeps its Tag.
  const bool activating = visible && !isVisible();
  if (activating) {
    BeforeShowing();
    FitToScreen(this);
  }
  QDialog::setVisible(visible);
  if (!activating) return;
  // Reset after the show and before FormActivate, so a Tag set by BeforeShowing is lost while one
  // set by FormActivate stays.
  Tag = 0;
  // The pictures the opening leaves due are drawn as they are first painted,
  // at the size the window takes as it shows.
  opening_ = true;
  FormActivate();
  opening_ = false;
}

void WorkWindow::done(int result) {
  // The dialog's close button arrives here too, through reject. A refusal over the typed work
  // leaves FormCloseQuery unasked, and either refusal leaves the window open.
  if (!MayLoseTypedWork(typed_, prompts_) || !FormCloseQuery()) return;
  QDialog::done(result);
}

void WorkWindow::keyPressEvent(QKeyEvent* event) {
  // QDialog would reject: a way out that skips what the window's own way
  // out does (a pending change offered, a table kept).
  if (event->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(event);
}

void WorkWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (isVisible() && !isMinimized() && !model_.FormsInitializing && !model_.ProgramClosing) Resized();
}

void WorkWindow::HandleEventsOf(QObject* watched, std::function<bool(QEvent*)> handler) {
  // One handler per object: a second call for the same object replaces the first.
  handlers_[watched] = std::move(handler);
  watched->installEventFilter(this);
}

bool WorkWindow::eventFilter(QObject* watched, QEvent* event) {
  const auto it = handlers_.find(watched);
  if (it != handlers_.end() && it->second(event)) return true;
  return QDialog::eventFilter(watched, event);
}

void WorkWindow::Run(const std::function<void()>& command) {
  if (syncing_) return;
  ReadWidgets();
  command();
  DrawDuePictures();
  ShowResult();
  if (close_ && close_->Requested) {
    // Cleared before done, which may refuse to close: a request left set would ask again after the
    // next step.
    close_->Requested = false;
    done(close_->Accepted ? QDialog::Accepted : QDialog::Rejected);
  }
}

void WorkWindow::UsePictures(WindowPictures& pictures) {
  if (pictures_ == &pictures) return;
  if (pictures_) throw std::logic_error("A window shows the pictures of one logic");
  pictures_ = &pictures;
  pictures.DrawHook = [this] { DrawDuePictures(); };
}

PicturePane* WorkWindow::AddPane(WindowPictures& pictures, int n, const char* name, PaintBox::Painter draw,
                                 QWidget* parent, const char* list, const char* reset) {
  UsePictures(pictures);
  pictures.Slot(n);  // a number of the logic's pictures, or a range error
  auto* pane = new PicturePane(list, reset, name, parent);
  PaintBox* box = pane->Box;
  box->SetPainterForShow(std::move(draw));
  ShowDrawingErrorsOf(box);
  pane->TakeMouse([&pictures, n] { return pictures.Tool(n); }, *this);
  // A picture not shown (its page is not the current one), or due as the
  // window opens, is drawn as it is next painted.
  shown_[n] = {[this, box] {
                 if (box->isVisible() && !opening_)
                   box->Redraw();
                 else
                   box->MarkDue();
               },
               pane, nullptr};
  return pane;
}

void WorkWindow::AddPicture(WindowPictures& pictures, int n, QWidget* picture, std::function<void()> draw,
                            PictureMouseRoute::DrawOver drawOver) {
  UsePictures(pictures);
  pictures.Slot(n);
  auto* route = new PictureMouseRoute(picture, std::move(drawOver));
  route->Follow([&pictures, n] { return pictures.Tool(n); }, *this);
  shown_[n] = {std::move(draw), nullptr, route};
}

// LogicWindow's destructor calls this: the logic dies there, while the panes, as children of the
// window, live on until the base is destroyed, and their tool lambdas refer to the logic's
// pictures.
void WorkWindow::ReleasePictureMice() {
  for (PicturePane* pane : findChildren<PicturePane*>()) pane->ReleaseMouse();
  for (auto& [n, shown] : shown_)
    if (shown.route) shown.route->Release();
}

PicturePane* WorkWindow::PaneOf(int n) const {
  const auto it = shown_.find(n);
  return it == shown_.end() ? nullptr : it->second.pane;
}

void WorkWindow::DrawDuePictures() {
  if (!pictures_ || !pictures_->AnyDue()) return;
  if (model_.FormsInitializing || model_.ProgramClosing) {
    // The marks are dropped, not kept for later: a picture due at this stage is drawn by a later
    // call only if it is marked again.
    pictures_->ClearDue();
    return;
  }
  LayOutPictures();
  // AllDue is read before the marks are taken. Unknown numbers are then looked for ahead of the
  // drawing, so an error leaves no picture drawn by this call. With 2 and 5 due and all false,
  // entries 2 and 5 are drawn, in rising order; with all true, every entry is.
  const bool all = pictures_->AllDue();
  const std::set<int> due = pictures_->TakeDue();
  for (int n : due)
    if (!shown_.count(n))
      throw std::logic_error("Picture " + std::to_string(n) + " of " + objectName().toStdString() +
                             " is due, and the window shows no such picture");
  for (const auto& [n, shown] : shown_)
    if (all || due.count(n)) shown.draw();
}

void WorkWindow::Sync() {
  // A Sync nested in ShowState finds the guard set and leaves it so; only the outermost call
  // clears it.
  const bool outer = !syncing_;
  syncing_ = true;
  ShowState();
  if (outer) syncing_ = false;
  if (!pictures_) return;
  for (int n : pictures_->SwitchTools()) {
    const auto it = shown_.find(n);
    // A tool switched for a number the window does not show is passed over, where DrawDuePictures
    // throws.
    if (it == shown_.end()) continue;
    if (it->second.pane) it->second.pane->ShowToolCursor();
    if (it->second.route) it->second.route->ShowToolCursor();
  }
}

void WorkWindow::ShowHelp() { ShowHelp(property("HelpContext").toInt()); }

void WorkWindow::ShowHelp(int topic) { help_.ShowTopic(topic); }

void WorkWindow::SetHelpContext(int topic) { setProperty("HelpContext", topic); }

void WorkWindow::ShowDrawingErrorsOf(PaintBox* box) {
  connect(box, &PaintBox::redrawn, this, &WorkWindow::ShowDrawingErrors);
}

void WorkWindow::ShowDrawingErrors() {
  std::vector<std::string> errors;
  // Swapped out before any message appears: a prompt may let paints run, and errors they add to
  // the plot state must not disturb this loop. It also keeps an error from being shown twice.
  errors.swap(plot_.DrawingErrors);
  for (const std::string& e : errors) prompts_.Message(e, MessageKind::Error);
}

void WorkWindow::CenterOnScreen() { CenterOn(this, nullptr); }

void WorkWindow::CenterOverParent() { CenterOn(this, parentWidget()); }

QVBoxLayout* WorkWindow::LayOutBeside(QWidget* side, QWidget* main) {
  auto* body = new QHBoxLayout;
  body->addWidget(side);
  body->addWidget(main, 1);
  auto* outer = new QVBoxLayout(this);
  outer->setMenuBar(MainMenu);
  outer->addLayout(body);
  return outer;
}

void WorkWindow::AddHelpItem() {
  Help1 = MainMenu->addAction(QStringLiteral("&Help"));
  Help1->setObjectName(QStringLiteral("Help1"));
  connect(Help1, &QAction::triggered, this, [this] { ShowHelp(); });
}

void WorkWindow::AddCloseItem(QMenu* menu) {
  Close1 = menu ? menu->addAction(QStringLiteral("&Close")) : MainMenu->addAction(QStringLiteral("&Close"));
  Close1->setObjectName(QStringLiteral("Close1"));
}

void WorkWindow::CloseBy(QPushButton* button, std::function<void()> close) {
  if (!close) close = [this] { done(QDialog::Accepted); };
  connect(button, &QPushButton::clicked, this, close);
  // Bound only if AddCloseItem ran before; an item added later does not get this exit.
  if (Close1) connect(Close1, &QAction::triggered, this, close);
}

void WorkWindow::ModifyScale(const PictureScaleSlot& slot) {
  // Loaded once, ahead of the loop: a repeat after Cancel does not load the slot again.
  LoadScaleSlot(slot, plot_);
  while (windows_.ShowModal(FormId::ModifyScale, Placement::OverMainWindow) == ModalResultCancel) {
  }
}

}  // namespace cambrel
