// The work-window base: activation at every showing, the step of an event with
// the guard against the signals of the copy, the close query, the ways out,
// the drawing errors after a redraw, the help at another topic and a
// picture's mouse.

#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>
#include <string>
#include <vector>

#include "drawing/qt/PaintBox.h"
#include "ui/HelpWindow.h"
#include "ui/WorkWindow.h"
#include "ui/core/HelpTopics.h"
#include "ui/core/ScriptedWindowContext.h"

using namespace cambrel;

namespace {

using Steps = std::vector<std::string>;

// A window whose "logic" is one number, shown in a spin box; it notes every
// hook of the base as it is called.
class TestWindow : public WorkWindow {
 public:
  explicit TestWindow(const WindowContext& context, bool closeItem = true)
      : WorkWindow(context, "TestWindow", QStringLiteral("Test"), HelpTopic::SurgeLineForm, nullptr) {
    if (closeItem) AddCloseItem();
    Spin = new QSpinBox(this);
    Spin->setRange(0, 100);
    connect(Spin, &QSpinBox::valueChanged, this, [this](int v) { Run([this, v] { Set(v); }); });
    Box = new PaintBox(this);
    Box->SetPainterForShow([this](DrawingSurface&, int, int) {
      if (!error.empty()) plot_.DrawingErrors.push_back(error);
    });
    ShowDrawingErrorsOf(Box);
    HandleEventsOf(Box, [this](QEvent* event) {
      if (event->type() != QEvent::MouseButtonPress) return false;
      steps.push_back("press");
      return true;
    });
    Exit = new QPushButton(QStringLiteral("Exit"), this);
    CloseBy(Exit);
  }

  // The logic's own change, shown through the spin box.
  void Set(int v) {
    steps.push_back("set " + std::to_string(v));
    value = v;
  }
  void Command(int v) {
    Run([this, v] { Set(v); });
  }
  using WorkWindow::ShowHelp;

  QSpinBox* Spin;
  PaintBox* Box;
  QPushButton* Exit;
  int value = 0;
  std::string error;
  bool mayClose = true;
  Steps steps;

 protected:
  void BeforeShowing() override { steps.push_back(isVisible() ? "before, visible" : "before, hidden"); }
  void FormActivate() override {
    steps.push_back(std::string(isVisible() ? "activate, visible" : "activate, hidden") + ", tag " +
                    std::to_string(Tag));
  }
  bool FormCloseQuery() override {
    steps.push_back("close query");
    return mayClose;
  }
  void ReadWidgets() override { steps.push_back("read"); }
  void ShowState() override {
    steps.push_back("show");
    Spin->setValue(value);
  }
};

struct Window {
  ScriptedWindowContext<> context;
  TestWindow form{context.Context()};
};

}  // namespace

class WorkWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void EveryShowingActivatesWithTagZero();
  void AnEventReadsRunsAndShowsAndTheCopysSignalsRunNothing();
  void TheCloseQueryKeepsTheWindowOpen();
  void DrawingErrorsAreShownAfterTheRedraw();
  void HelpAtAnotherTopicOnce();
  void ThePicturesMouseGoesToItsHandler();
  void TheExitButtonAndCloseLeaveThroughTheCloseQuery();
  void NoMenuItemOfTheKitAndEscapeLeavesTheWindowOpen();
};

void WorkWindowTest::EveryShowingActivatesWithTagZero() {
  Window w;
  for (int showing = 0; showing < 2; ++showing) {
    w.form.Tag = 3;
    w.form.steps.clear();
    w.form.show();
    w.form.show();  // already showing: no second activation
    QCOMPARE(w.form.steps, (Steps{"before, hidden", "activate, visible, tag 0"}));
    w.form.hide();
  }
}

void WorkWindowTest::AnEventReadsRunsAndShowsAndTheCopysSignalsRunNothing() {
  Window w;
  w.form.Spin->setValue(5);  // as the user types
  QCOMPARE(w.form.steps, (Steps{"read", "set 5", "show"}));
  w.form.steps.clear();
  // The copy moves the spin box to 9; its valueChanged is not the user's.
  w.form.Command(9);
  QCOMPARE(w.form.steps, (Steps{"read", "set 9", "show"}));
  QCOMPARE(w.form.Spin->value(), 9);
  QCOMPARE(w.form.value, 9);
}

void WorkWindowTest::TheCloseQueryKeepsTheWindowOpen() {
  Window w;
  w.form.show();
  w.form.mayClose = false;
  w.form.close();
  QVERIFY(w.form.isVisible());
  w.form.mayClose = true;
  w.form.steps.clear();
  w.form.accept();
  QVERIFY(!w.form.isVisible());
  QCOMPARE(w.form.steps, (Steps{"close query"}));
}

void WorkWindowTest::DrawingErrorsAreShownAfterTheRedraw() {
  Window w;
  w.form.error = "Label Origin Error";
  w.form.Box->Redraw();
  QCOMPARE(w.context.prompts.Texts(), (Steps{"Label Origin Error"}));
  QCOMPARE(w.context.prompts.Log()[0].kind, ScriptedPrompts::Shown::Message);
  QVERIFY(w.context.plot.DrawingErrors.empty());
  w.form.error.clear();
  w.form.Box->Redraw();
  QCOMPARE(w.context.prompts.Texts().size(), std::size_t{1});
}

void WorkWindowTest::HelpAtAnotherTopicOnce() {
  Window w;
  std::vector<int> topics;
  HelpKeyFilter keys([&](int topic) { topics.push_back(topic); });
  w.form.show();
  w.form.ShowHelp(HelpTopic::InterpolatedLine);
  QTRY_COMPARE(topics, (std::vector<int>{HelpTopic::InterpolatedLine}));
  QTRY_COMPARE(w.form.property("HelpContext").toInt(), HelpTopic::SurgeLineForm);
  w.form.ShowHelp();
  QTRY_COMPARE(topics, (std::vector<int>{HelpTopic::InterpolatedLine, HelpTopic::SurgeLineForm}));
}

void WorkWindowTest::ThePicturesMouseGoesToItsHandler() {
  Window w;
  w.form.show();
  QTest::mousePress(w.form.Box, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  QTest::mouseRelease(w.form.Box, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  QCOMPARE(w.form.steps, (Steps{"before, hidden", "activate, visible, tag 0", "press"}));
}

void WorkWindowTest::TheExitButtonAndCloseLeaveThroughTheCloseQuery() {
  Window w;
  for (const auto& leave : std::initializer_list<std::function<void()>>{[&] { w.form.Exit->click(); },
                                                                       [&] { w.form.Close1->trigger(); }}) {
    w.form.show();
    w.form.mayClose = false;
    leave();
    QVERIFY(w.form.isVisible());
    w.form.mayClose = true;
    w.form.steps.clear();
    leave();
    QVERIFY(!w.form.isVisible());
    QCOMPARE(w.form.result(), int(QDialog::Accepted));
    QCOMPARE(w.form.steps, (Steps{"close query"}));
  }
}

void WorkWindowTest::NoMenuItemOfTheKitAndEscapeLeavesTheWindowOpen() {
  ScriptedWindowContext<> context;
  TestWindow form(context.Context(), false);
  QVERIFY(form.MainMenu->actions().isEmpty());
  QVERIFY(form.Close1 == nullptr);
  form.show();
  form.steps.clear();
  QTest::keyClick(&form, Qt::Key_Escape);
  QTest::keyClick(form.Spin, Qt::Key_Escape);
  QVERIFY(form.isVisible());
  QVERIFY(form.steps.empty());
  // Its own way out still closes it.
  form.Exit->click();
  QVERIFY(!form.isVisible());
  QCOMPARE(form.steps, (Steps{"close query"}));
}

QTEST_MAIN(WorkWindowTest)
#include "WorkWindowTest.moc"
