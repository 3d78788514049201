/*
 * Keeps a table of registered dialogs by form id and runs them modally, returning the Tag a dialog
 * holds once it has closed. The table owns nothing and holds plain pointers, so a registered form
 * must outlive its use here.
 */
#include "ui/QtWindowRunner.h"

#include <QApplication>
#include <stdexcept>
#include <string>

#include "ui/WindowPlacement.h"

namespace cambrel {

namespace {

// Brings the window back from its destructor, so an exception leaving `exec` restores it too.
class MainWindowHidden {
 public:
  explicit MainWindowHidden(QWidget* window) : window_(window) {
    if (window_) window_->hide();
  }
  ~MainWindowHidden() {
    if (window_) window_->show();
  }
  MainWindowHidden(const MainWindowHidden&) = delete;
  MainWindowHidden& operator=(const MainWindowHidden&) = delete;

 private:
  // Becomes null if the window is deleted meanwhile; the destructor then shows nothing.
  QPointer<QWidget> window_;
};

}  // namespace

QDialog* QtWindowRunner::Form(FormId id) const {
  auto it = forms_.find(id);
  return it == forms_.end() ? nullptr : it->second.dialog;
}

int QtWindowRunner::ShowModal(FormId form, Placement placement) {
  auto it = forms_.find(form);
  if (it == forms_.end()) throw std::logic_error("Window not created: " + std::string(FormName(form)));
  Entry& e = it->second;
  FitToScreen(e.dialog);
  // A dialog over the window that opens it: the modal window that runs, or
  // the main window.
  if (placement == Placement::OverMainWindow) {
    QWidget* opener = QApplication::activeModalWidget();
    CenterOnWhenShown(e.dialog, opener && opener != e.dialog ? opener : mainWindow_.data());
  }
  if (placement == Placement::HideMainWindow) {
    MainWindowHidden hidden(mainWindow_);
    e.dialog->exec();
  } else {
    e.dialog->exec();
  }
  // Read after `exec`, so it includes what the form set while running.
  return e.tag();
}

bool QtWindowRunner::IsShowing(FormId form) const {
  auto it = forms_.find(form);
  return it != forms_.end() && it->second.dialog != nullptr && it->second.dialog->isVisible();
}

}  // namespace cambrel
