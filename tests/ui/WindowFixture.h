#pragma once
// A window of the map under test: its form over a context of its own, with
// scripted prompts and a scripted window runner. Prompts may be a kind of
// ScriptedPrompts of the test's own.

#include <QApplication>
#include <QMouseEvent>
#include <QtTest>
#include <memory>
#include <utility>

#include "ui/core/ScriptedWindowContext.h"

namespace cambrel::test {

template <class Form, class Prompts = ScriptedPrompts>
struct WindowFixture : ScriptedWindowContext<Prompts> {
  explicit WindowFixture(std::unique_ptr<MapModel> model = NewMapModel())
      : ScriptedWindowContext<Prompts>(std::move(model)) {}

  // Shown, and its first painting over: the pictures of the opening are
  // drawn as they are first painted.
  void Open() {
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCoreApplication::processEvents();
  }

  Form form{this->Context()};
};

// A move over a picture with `held` down: QTest's own moves carry no button.
inline void MoveHeld(QWidget* box, QPoint to, Qt::MouseButton held = Qt::LeftButton) {
  QMouseEvent move(QEvent::MouseMove, to, box->mapToGlobal(to), Qt::NoButton, held, {});
  QApplication::sendEvent(box, &move);
}

// A press at `from`, one move to `to` with the button held, the release there.
inline void DragOn(QWidget* box, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton) {
  QTest::mousePress(box, button, {}, from);
  MoveHeld(box, to, button);
  QTest::mouseRelease(box, button, {}, to);
}

}  // namespace cambrel::test
