#pragma once
// The windows of the speed-line editor (the mass-flow, efficiency and
// secondary-map windows) over a logic of their own, with the steps such
// windows share.
//
// EditorControlsWindow: the logic's window with the editor's controls, which
// run the editor's commands as steps of the window, and the popup menu opened
// where a press on the editing picture asks for it.
//
// EditorWindow, a smoothing window (the mass-flow and efficiency windows):
// created at the size its form asks for; opened centred, with the map title
// in the status bar's last panel and the panels before it empty, the logic's
// activation run as a step and, at its first opening, the window maximized
// and laid out; left by "Exit to Main Window" through the logic's own close.
// The window composes the rest.

#include <QLabel>
#include <QString>
#include <functional>
#include <span>
#include <utility>

#include "drawing/qt/QtText.h"
#include "shaping/qt/EditorControls.h"
#include "ui/WindowPlacement.h"
#include "ui/WorkWindow.h"
#include "ui/core/HelpTopics.h"

namespace cambrel {

template <class WindowLogic>
class EditorControlsWindow : public LogicWindow<WindowLogic>, public EditorControls {
 protected:
  template <class... Parts>
  EditorControlsWindow(const WindowContext& context, const char* name, const QString& caption, int helpTopic,
                       QWidget* parent, EditorParts parts, Parts&... logicParts)
      : LogicWindow<WindowLogic>(context, name, caption, helpTopic, parent, logicParts...),
        EditorControls(this, parts) {}

  // The editor's controls as steps of the window: the line steps are the
  // logic's (NextBtnClick, PrevBtnClick) and "&Interpolated" opens the help
  // of the interpolated line; `own` holds what the window does its own way
  // (its working modes, its zoom out).
  void ConnectEditor(EditorControls::Commands own = {}) {
    own.Run = [this](const std::function<void()>& command) { this->Run(command); };
    own.NextLine = [this] { this->logic_.NextBtnClick(); };
    own.PrevLine = [this] { this->logic_.PrevBtnClick(); };
    own.InterpolatedHelp = [this] { this->ShowHelp(HelpTopic::InterpolatedLine); };
    Connect(this, this->logic_.Editor, own);
  }

  void SyncPictureState() override {
    WorkWindow::SyncPictureState();
    OpenPopupWhereAsked(this->logic_.Editor);
  }
};

template <class WindowLogic>
class EditorWindow : public EditorControlsWindow<WindowLogic> {
 protected:
  template <class... Parts>
  EditorWindow(const WindowContext& context, const char* name, const QString& caption, int helpTopic,
               QWidget* parent, Parts&... logicParts)
      : EditorControlsWindow<WindowLogic>(context, name, caption, helpTopic, parent, EditorParts{}, logicParts...) {}

  // Lays out the window's pages as its form wants them.
  virtual void ApplyLayout() = 0;

  // The editor's controls, and the window's way out: "Exit to Main Window"
  // is the logic's CloseBtnClick, and the window closes when the logic asks.
  void ConnectEditor(EditorControls::Commands own = {}) {
    EditorControlsWindow<WindowLogic>::ConnectEditor(std::move(own));
    this->CloseBy(this->CloseBtn, [this] { this->Run([this] { this->logic_.CloseBtnClick(); }); });
    this->ClosesOnRequest(this->logic_.Close);
  }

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

 private:
  std::span<QLabel* const> statusPanels_;
};

}  // namespace cambrel
