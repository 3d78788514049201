#include "ui/PicturePane.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "drawing/qt/PaintBox.h"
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
      connect(List, &QComboBox::activated, this, &PicturePane::resetRequested);
    }
    if (ResetBtn) {
      top->addWidget(ResetBtn);
      connect(ResetBtn, &QPushButton::clicked, this, &PicturePane::resetRequested);
    }
  }
  layout->addWidget(Box, 1);
}

void PicturePane::TakeMouse(std::function<PictureTool*()> tool, PictureHost& host) {
  if (!route_)
    route_ = new PictureMouseRoute(Box, [this](const auto& draw) { Box->DrawOver(draw); }, [this] { Box->ClearOver(); });
  route_->Follow(std::move(tool), host);
}

void PicturePane::ReleaseMouse() {
  if (route_) route_->Release();
}

void PicturePane::ShowToolCursor() {
  if (route_) route_->ShowToolCursor();
}

}  // namespace cambrel
