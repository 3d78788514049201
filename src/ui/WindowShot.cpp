/*
 * Repeats layout, repaint and layout until a round ends with no box redrawn and no visible box
 * still due, so that a grab shows a settled window. Rounds also stop at the limit or once the
 * window is hidden.
 */
#include "ui/WindowShot.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <vector>

#include "drawing/qt/PaintBox.h"

namespace cambrel {

namespace {

void LayOut() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  QCoreApplication::processEvents();
}

}  // namespace

void SettleWindow(QWidget* window, int rounds) {
  LayOut();
  for (int round = 0; round < rounds && window->isVisible(); ++round) {
    int drawn = 0;
    std::vector<QMetaObject::Connection> watched;
    for (PaintBox* box : window->findChildren<PaintBox*>())
      watched.push_back(QObject::connect(box, &PaintBox::redrawn, window, [&drawn] { ++drawn; }));
    window->repaint();
    // What the drawings left to do: the controls they set, the layout
    // those change.
    LayOut();
    // The lambdas hold a reference to this round's drawn, so they must go before it leaves scope.
    for (const auto& connection : watched) QObject::disconnect(connection);
    bool due = false;
    for (PaintBox* box : window->findChildren<PaintBox*>()) due |= box->isVisible() && box->Due();
    if (drawn == 0 && !due) return;
  }
}

QPixmap ShootWindow(QWidget* window) {
  SettleWindow(window);
  return window->grab();
}

}  // namespace cambrel
