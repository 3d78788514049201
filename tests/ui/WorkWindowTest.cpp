// The work-window base: activation at every showing, the step of an event with
// the guard against the signals of the copy, the close query, the ways out,
// the pictures (drawn when due, one that no pane shows an error, the drawing
// errors after a drawing, the tool switched with the mode), the help at
// another topic and a picture's mouse.

#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>
#include <string>
#include <vector>

#include "drawing/core/RecordingSurface.h"
#include "drawing/qt/PaintBox.h"
#include "ui/HelpWindow.h"
#include "ui/PicturePane.h"
#include "ui/WorkWindow.h"
#include "ui/core/HelpTopics.h"
#include "ui/core/ScriptedWindowContext.h"

using namespace cambrel;

namespace {

using Steps = std::vector<std::string>;

// A tool that notes its gestures and switches.
class NotingTool : public PictureTool {
 public:
  NotingTool(std::vector<std::string>& steps, std::string name) : steps_(steps), name_(std::move(name)) {}
  void Press(const PictureMouse&, DrawingSurface&) override {
    dragging = true;
    steps_.push_back(name_ + " press");
  }
  bool Dragging() const override { return dragging; }
  void Drag(TPoint, DrawingSurface&) override {}
  void Release(const PictureMouse&) override {
    dragging = false;
    steps_.push_back(name_ + " release");
  }
  void Activate() override { steps_.push_back(name_ + " in"); }
  void Deactivate() override {
    dragging = false;
    steps_.push_back(name_ + " out");
  }
  bool dragging = false;

 private:
  std::vector<std::string>& steps_;
  std::string name_;
};

// The pictures of the test window's logic, and what their drawing notes: the
// drawings made, and the drawing error each leaves.
struct PicturesLogic {
  explicit PicturesLogic(TPlotState& plot) : Plot(plot) {}
  WindowPictures Pictures{1, 2};
  TPlotState& Plot;
  mutable int Drawings = 0;
  std::string Error;
};

// A window whose "logic" is one number, shown in a spin box, with two
// pictures of which the window shows the first; it notes every hook of the
// base as it is called.
class TestWindow : public LogicWindow<PicturesLogic> {
 public:
  explicit TestWindow(const WindowContext& context, bool closeItem = true)
      : LogicWindow(context, "TestWindow", QStringLiteral("Test"), HelpTopic::SurgeLineForm, nullptr, context.Plot) {
    if (closeItem) AddCloseItem();
    Spin = new QSpinBox(this);
    Spin->setRange(0, 100);
    connect(Spin, &QSpinBox::valueChanged, this, [this](int v) { Run([this, v] { Set(v); }); });
    pictures.UseTool(1, [this]() -> PictureTool& { return working ? point : zoom; });
    Box = AddPicture(1, "PaintBox1", [](const PicturesLogic& l, int, DrawingSurface&, int, int) {
      ++l.Drawings;
      if (!l.Error.empty()) l.Plot.DrawingErrors.push_back(l.Error);
    })->Box;
    Box->setParent(this);
    Exit = new QPushButton(QStringLiteral("Exit"), this);
    CloseBy(Exit);
  }

  WindowPictures& pictures = logic_.Pictures;
  bool working = false;
  int& drawings = logic_.Drawings;

  // The logic's own change, shown through the spin box.
  void Set(int v) {
    steps.push_back("set " + std::to_string(v));
    value = v;
  }
  void Command(int v) {
    Run([this, v] { Set(v); });
  }
  using WorkWindow::Run;
  using WorkWindow::ShowHelp;

  QSpinBox* Spin;
  PaintBox* Box;
  QPushButton* Exit;
  int value = 0;
  std::string& error = logic_.Error;
  bool mayClose = true;
  Steps steps;
  NotingTool zoom{steps, "zoom"}, point{steps, "point"};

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
  void ThePicturesMouseGoesToTheToolOfTheMode();
  void WhatIsDueIsDrawnOnceAndAPictureNoPaneShowsIsAnError();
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
  // The first step also switches the picture's tool in.
  QCOMPARE(w.form.steps, (Steps{"read", "set 5", "show", "zoom in"}));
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

// Help is shown at once, at another topic or at the window's own, which
// stays the window's.
void WorkWindowTest::HelpAtAnotherTopicOnce() {
  Window w;
  w.form.show();
  w.form.ShowHelp(HelpTopic::InterpolatedLine);
  QCOMPARE(w.context.help.Topics, (std::vector<int>{HelpTopic::InterpolatedLine}));
  QCOMPARE(w.form.property("HelpContext").toInt(), HelpTopic::SurgeLineForm);
  w.form.ShowHelp();
  QCOMPARE(w.context.help.Topics, (std::vector<int>{HelpTopic::InterpolatedLine, HelpTopic::SurgeLineForm}));
}

// The picture's mouse goes to the tool the logic's mode chooses; after a
// step that changes the mode, the tool switched out is told so (and drops
// its gesture), the one switched in too; no window attaches or cancels a
// tool by hand.
void WorkWindowTest::ThePicturesMouseGoesToTheToolOfTheMode() {
  Window w;
  w.form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&w.form));
  w.form.steps.clear();
  QTest::mousePress(w.form.Box, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  QTest::mouseRelease(w.form.Box, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  QTest::mousePress(w.form.Box, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  w.form.steps.clear();
  // A step that changes the mode while the zoom's gesture is under way.
  w.form.working = true;
  w.form.Command(4);
  QCOMPARE(w.form.steps, (Steps{"read", "set 4", "show", "zoom out", "point in"}));
  QVERIFY(!w.form.zoom.Dragging());
  w.form.steps.clear();
  QTest::mousePress(w.form.Box, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  QTest::mouseRelease(w.form.Box, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  QCOMPARE(w.form.steps, (Steps{"point press", "show", "read", "point release", "show"}));
}

void WorkWindowTest::WhatIsDueIsDrawnOnceAndAPictureNoPaneShowsIsAnError() {
  Window w;
  w.form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&w.form));
  QCoreApplication::processEvents();
  const int drawn = w.form.drawings;
  w.form.Run([&] {
    w.form.pictures.MarkDue(1);
    w.form.pictures.MarkDue(1);
  });
  QCOMPARE(w.form.drawings, drawn + 1);
  w.form.Run([] {});
  QCOMPARE(w.form.drawings, drawn + 1);
  // Every picture due, picture 2 marked besides: the window draws the ones
  // it shows.
  w.form.Run([&] {
    w.form.pictures.MarkDue(2);
    w.form.pictures.MarkAllDue();
  });
  QCOMPARE(w.form.drawings, drawn + 2);
  QVERIFY(!w.form.pictures.AnyDue());
  // Picture 2 is the logic's, and no pane of the window shows it.
  QVERIFY_THROWS_EXCEPTION(std::logic_error, w.form.Run([&] { w.form.pictures.MarkDue(2); }));
  // A number that is no picture of the logic's.
  QVERIFY_THROWS_EXCEPTION(std::out_of_range, w.form.pictures.MarkDue(3));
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
