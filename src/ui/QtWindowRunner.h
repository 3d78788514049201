#pragma once
// Runs the program's windows modally: a work window hides the main window
// while it runs, and the main window comes back however the work window is
// left, an exception included.

#include <QDialog>
#include <QPointer>
#include <functional>
#include <map>

#include "ui/core/WindowRunner.h"

namespace cambrel {

class QtWindowRunner : public WindowRunner {
 public:
  void SetMainWindow(QWidget* window) { mainWindow_ = window; }

  // Makes a created window known; its Tag is read when it returns.
  template <class Form>
  void Register(FormId id, Form& form) {
    forms_[id] = {&form, [&form] { return form.Tag; }};
  }

  QDialog* Form(FormId id) const;
  int ShowModal(FormId form, Placement placement) override;
  bool IsShowing(FormId form) const override;

 private:
  struct Entry {
    QDialog* dialog = nullptr;
    std::function<int()> tag;
  };
  std::map<FormId, Entry> forms_;
  QPointer<QWidget> mainWindow_;
};

}  // namespace cambrel
