#include "ui/PicturePane.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "drawing/qt/PaintBox.h"
#include "ui/CommandButtons.h"
#include "ui/PictureMouseRoute.h"

namespace cambrel {

PicturePane::PicturePane(PictureBoxes& boxes, int box, BandClickRule rule, const char* listName,
                         const char* resetName, const char* boxName, QWidget* parent)
    : QWidget(parent), Band(rule), boxes_(boxes), box_(box) {
  List = listName ? new QComboBox(this) : nullptr;
  ResetBtn = resetName ? CommandButton(this, resetName, QStringLiteral("Reset"), QStringLiteral("reset scale")) : nullptr;
  Box = new PaintBox(this);
  Box->setObjectName(QString::fromLatin1(boxName));
  Box->setCursor(Qt::CrossCursor);
  Box->installEventFilter(this);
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

void PicturePane::Reset() {
  boxes_.Reset(box_);
  Box->Redraw();
}

void PicturePane::Attach(PictureTool& tool, PictureHost& host) {
  if (!route_)
    route_ = new PictureMouseRoute(Box, [this](const auto& draw) { Box->DrawOver(draw); }, [this] { Box->ClearOver(); });
  route_->Attach(tool, host);
}

void PicturePane::ShowToolCursor() {
  if (route_) route_->ShowToolCursor();
}

bool PicturePane::eventFilter(QObject* watched, QEvent* event) {
  // Once a tool is attached its route takes the mouse, before this filter.
  if (watched == Box && !route_ && Mouse(event)) return true;
  return QWidget::eventFilter(watched, event);
}

bool PicturePane::Mouse(QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
    return false;
  if (BandAllowed && !BandAllowed()) return false;
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const QPoint position = mouse->position().toPoint();
  const TPoint at{position.x(), position.y()};
  if (type == QEvent::MouseButtonPress) {
    Band.Begin(at);
    return true;
  }
  if (!Band.Active()) return false;
  if (type == QEvent::MouseMove) {
    Box->DrawOver([&](DrawingSurface& c) { Band.Drag(c, at); });
    return true;
  }
  if (Released) {
    Released(at, mouse->button());
    Band.Cancel();
    return true;
  }
  boxes_.ApplyBand(box_, Band, at, mouse->button() == Qt::LeftButton);
  Box->Redraw();
  return true;
}

}  // namespace cambrel
