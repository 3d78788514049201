#pragma once
// A smoothing window of the speed-line editor (the mass-flow and efficiency
// windows) with the steps such windows share: created at the size its form
// asks for; opened centred, with the map title in the status bar's last
// panel and the panels before it empty, the logic's activation run as a step
// and, at its first opening, the window maximized and laid out; closed by the
// logic's own close; the popup menu opened where a press on the editing
// picture asks for it. The window composes the rest.

#include <QLabel>
#include <QString>
#include <span>

#include "drawing/qt/QtText.h"
#include "shaping/qt/EditorControls.h"
#include "ui/WindowPlacement.h"
#include "ui/WorkWindow.h"

namespace cambrel {

template <class WindowLogic>
class EditorWindow : public LogicWindow<WindowLogic>, public EditorControls {
 protected:
  template <class... Parts>
  EditorWindow(const WindowContext& context, const char* name, const QString& caption, int helpTopic,
               QWidget* parent, Parts&... logicParts)
      : LogicWindow<WindowLogic>(context, name, caption, helpTopic, parent, logicParts...), EditorControls(this) {}

  // Lays out the window's pages as its form wants them.
  virtual void ApplyLayout() = 0;

  // The last step of the form's constructor, once its widgets and its status
  // bar (`statusPanels`, which the window keeps) are built.
  void Created(std::span<QLabel* const> statusPanels) {
    statusPanels_ = statusPanels;
    this->logic_.FormCreate();
    ApplyLayout();
    SetFormSize(this, 1024, 768);
  }

  void FormActivate() override {
    this->CenterOnScreen();
    for (QLabel* panel : statusPanels_) panel->clear();
    if (!statusPanels_.empty()) statusPanels_.back()->setText(QStringFromCp1252(this->model_.MapTitle));
    bool first = false;
    this->Run([this, &first] { first = this->logic_.FormActivate(); });
    if (first) {
      this->showMaximized();
      ApplyLayout();
    }
  }

  bool FormCloseQuery() override {
    this->logic_.FormCloseQuery();
    return true;
  }

  void SyncPictureState() override {
    WorkWindow::SyncPictureState();
    OpenPopupWhereAsked(this->logic_.Editor);
  }

 private:
  std::span<QLabel* const> statusPanels_;
};

}  // namespace cambrel
