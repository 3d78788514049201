#pragma once
// A window of the map under test: its form over a context of its own, with
// scripted prompts and a scripted window runner. Prompts may be a kind of
// ScriptedPrompts of the test's own.

#include <QtTest>
#include <memory>
#include <utility>

#include "ui/core/ScriptedWindowContext.h"

namespace cambrel::test {

template <class Form, class Prompts = ScriptedPrompts>
struct WindowFixture : ScriptedWindowContext<Prompts> {
  explicit WindowFixture(std::unique_ptr<MapModel> model = NewMapModel())
      : ScriptedWindowContext<Prompts>(std::move(model)) {}

  void Open() {
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
  }

  Form form{this->Context()};
};

}  // namespace cambrel::test
