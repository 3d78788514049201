// The scripted window runner of the tests: windows open in order, each
// leaving the tag its script gives, and a command that opens windows no
// script answers, again and again, fails instead of hanging its test.

#include <QtTest>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/core/WindowRunner.h"

using namespace cambrel;

class WindowRunnerTest : public QObject {
  Q_OBJECT
 private slots:
  void ScriptsAnswerInOrderAndOthersLeaveTagZero();
  void OpeningOnAndOnWithoutAScriptFails();
};

void WindowRunnerTest::ScriptsAnswerInOrderAndOthersLeaveTagZero() {
  ScriptedWindowRunner windows;
  bool showing = false;
  windows.Script(FormId::ReferenceInput, 1, [&] { showing = windows.IsShowing(FormId::ReferenceInput); });
  windows.Script(FormId::ReferenceInput, 2);
  QCOMPARE(windows.ShowModal(FormId::ReferenceInput, Placement::OverMainWindow), 1);
  QVERIFY(showing);
  QVERIFY(!windows.IsShowing(FormId::ReferenceInput));
  QCOMPARE(windows.ShowModal(FormId::SynOut, Placement::HideMainWindow), 0);
  QCOMPARE(windows.ShowModal(FormId::ReferenceInput, Placement::OverMainWindow), 2);
  QCOMPARE(windows.ShowModal(FormId::ReferenceInput, Placement::OverMainWindow), 0);
  QCOMPARE(windows.Order(), (std::vector<FormId>{FormId::ReferenceInput, FormId::SynOut, FormId::ReferenceInput,
                                                 FormId::ReferenceInput}));
}

void WindowRunnerTest::OpeningOnAndOnWithoutAScriptFails() {
  // As a command would open the reference window until it is left with OK
  // (bounded here only so that a fault of the runner fails this test).
  ScriptedWindowRunner windows;
  windows.Script(FormId::ReferenceInput, 1);
  int opened = 0;
  try {
    for (; opened < 1000; ++opened) windows.ShowModal(FormId::ReferenceInput, Placement::OverMainWindow);
    QFAIL("no end");
  } catch (const UnscriptedWindows& e) {
    QCOMPARE(opened, 1 + ScriptedWindowRunner::UnscriptedLimit);
    QVERIFY2(std::string(e.what()).find("ReferenceInput") != std::string::npos, e.what());
  }
  // A scripted opening starts the count again.
  ScriptedWindowRunner again;
  for (int k = 1; k <= ScriptedWindowRunner::UnscriptedLimit; ++k)
    again.ShowModal(FormId::SynOut, Placement::HideMainWindow);
  again.Script(FormId::SynOut, 3);
  QCOMPARE(again.ShowModal(FormId::SynOut, Placement::HideMainWindow), 3);
  for (int k = 1; k <= ScriptedWindowRunner::UnscriptedLimit; ++k)
    again.ShowModal(FormId::SynOut, Placement::HideMainWindow);
  QVERIFY_THROWS_EXCEPTION(UnscriptedWindows, again.ShowModal(FormId::SynOut, Placement::HideMainWindow));
}

QTEST_GUILESS_MAIN(WindowRunnerTest)
#include "WindowRunnerTest.moc"
