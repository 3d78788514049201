/*
 * Stacks an optional row with list and reset button, the picture box and a note in one vertical
 * layout. Choosing from the list and pressing the button end in the same signal, so the window
 * answers both in one place. The mouse runs through a route made by the first TakeMouse; until
 * then ReleaseMouse and ShowToolCursor do nothing.
 */
#include "ui/PicturePane.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "drawing/qt/PaintBox.h"
#include "drawing/qt/QtText.h"
#include "ui/CommandButtons.h"
#include "ui/PictureMouseRoute.h"

namespace cambrel {

PicturePane::PicturePane(const char* listName, const char* resetName, const char* boxName, QWidget* parent)
    : QWidget(parent) {
  List = listName ? new QComboBox(this) : nullptr;
  ResetBtn = resetName ? CommandButton(this, resetName, QStringLiteral("Reset"), QStringLiteral("reset scale")) : nullptr;
  Box = new PaintBox(this);
  Box->setObjectName(QString::fromLatin1(boxName));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  if (List || ResetBtn) {
    auto* top = new QHBoxLayout;
    layout->addLayout(top);
    if (List) {
      List->setObjectName(QString::fromLatin1(listName));
      top->addWidget(List, 1);
      // `activated` comes only from the user's choice, so filling the list or setting its index in
      // code asks for no reset.
      connect(List, &QComboBox::activated, this, &PicturePane::resetRequested);
    }
    if (ResetBtn) {
      top->addWidget(ResetBtn);
      connect(ResetBtn, &QPushButton::clicked, this, &PicturePane::resetRequested);
    }
  }
  layout->addWidget(Box, 1);
}

void PicturePane::ShowNote(const std::string& text) {
  if (!Note) {
    // A pane that has never had a note makes no label for an empty one.
    if (text.empty()) return;
    Note = new QLabel(this);
    Note->setObjectName(Box->objectName() + QStringLiteral("Note"));
    Note->setWordWrap(true);
    Note->setStyleSheet(QStringLiteral("color: #A00000"));
    layout()->addWidget(Note);
  }
  QString shown = QStringFromCp1252(text);
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  if (Note->text() != shown) Note->setText(shown);
  Note->setVisible(!text.empty());
}

void PicturePane::TakeMouse(std::function<PictureTool*()> tool, PictureHost& host) {
  if (!route_)
    route_ = new PictureMouseRoute(Box, [this](const auto& draw) { Box->DrawOver(draw); }, [this] { Box->ClearOver(); });
  // A later call points the same route at the new tool and host. The route is a child of Box and
  // is deleted with it.
  route_->Follow(std::move(tool), host);
}

void PicturePane::ReleaseMouse() {
  if (route_) route_->Release();
}

void PicturePane::ShowToolCursor() {
  if (route_) route_->ShowToolCursor();
}

}  // namespace cambrel
