#include "ui/PicturePane.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "drawing/qt/PaintBox.h"
#include "ui/CommandButtons.h"

namespace cambrel {

PicturePane::PicturePane(PictureBoxes& boxes, int box, BandClickRule rule, const char* listName,
                         const char* resetName, const char* boxName, QWidget* parent)
    : QWidget(parent), Band(rule), boxes_(boxes), box_(box) {
  List = new QComboBox(this);
  List->setObjectName(QString::fromLatin1(listName));
  ResetBtn = CommandButton(this, resetName, QStringLiteral("Reset"), QStringLiteral("reset scale"));
  Box = new PaintBox(this);
  Box->setObjectName(QString::fromLatin1(boxName));
  Box->setCursor(Qt::CrossCursor);
  Box->installEventFilter(this);
  auto* top = new QHBoxLayout;
  top->addWidget(List, 1);
  top->addWidget(ResetBtn);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(top);
  layout->addWidget(Box, 1);
  connect(List, &QComboBox::activated, this, &PicturePane::resetRequested);
  connect(ResetBtn, &QPushButton::clicked, this, &PicturePane::resetRequested);
}

void PicturePane::Reset() {
  boxes_.Reset(box_);
  Box->Redraw();
}

bool PicturePane::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Box && Mouse(event)) return true;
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
  boxes_.ApplyBand(box_, Band, at, mouse->button() == Qt::LeftButton);
  Box->Redraw();
  return true;
}

}  // namespace cambrel
