// The picture pane: the list and the reset button, a pane that is the
// picture alone, the picture's mouse handed to the tool its window's logic
// names at each event (none: the mouse is nobody's), and the note below it.

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include "drawing/core/ZoomTool.h"
#include "drawing/qt/PaintBox.h"
#include "ui/PictureHost.h"
#include "ui/PicturePane.h"

using namespace cambrel;

namespace {

struct StepHost : PictureHost {
  void RunPictureStep(const std::function<void()>& step) override {
    step();
    ++steps;
  }
  void SyncPictureState() override {}
  int steps = 0;
};

// Picture 3 of a window's two, its drawing storing a scaling in which pixel
// (x, y) is the map point (x / 10, (500 - y) / 100).
struct Window {
  WindowPictures pictures{2, 3, AutomaticRanges::UntilRequested};
  ZoomTool zoom{pictures, 3, RubberBand(ClickWithinBothWays)};
  PicturePane pane{"ComboBox3", "ResetBtn3", "PaintBox3"};
  StepHost host;
  PictureTool* tool = &zoom;

  Window() {
    pane.Box->SetPainterForShow([this](DrawingSurface&, int, int) {
      TPlotScale s;
      pictures.PrepareDrawing(3, s);
      s.ScaleX = 10, s.Yorigin = 500, s.ScaleY = 100;
      pictures.Store(3, s);
    });
    pane.TakeMouse([this] { return tool; }, host);
    pane.resize(400, 400);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    QCoreApplication::processEvents();
  }
  void Band(QPoint from, QPoint to) {
    QTest::mousePress(pane.Box, Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, to, pane.Box->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(pane.Box, &move);
    QTest::mouseRelease(pane.Box, Qt::LeftButton, {}, to);
  }
};

}  // namespace

class PicturePaneTest : public QObject {
  Q_OBJECT
 private slots:
  void TheListAndTheResetButtonAskForAReset();
  void TheMouseGoesToTheToolOfTheMomentAndAReleaseIsAStep();
  void APaneMayBeThePictureAlone();
  void ANoteShowsBelowThePictureWhileItHasAText();
};

void PicturePaneTest::TheListAndTheResetButtonAskForAReset() {
  Window w;
  QSignalSpy resets(&w.pane, &PicturePane::resetRequested);
  w.pane.List->addItems({"first", "second"});
  emit w.pane.List->activated(1);
  w.pane.ResetBtn->click();
  QCOMPARE(resets.count(), 2);
  QCOMPARE(w.pane.List->objectName(), QStringLiteral("ComboBox3"));
  QCOMPARE(w.pane.ResetBtn->objectName(), QStringLiteral("ResetBtn3"));
  QCOMPARE(w.pane.Box->objectName(), QStringLiteral("PaintBox3"));
}

void PicturePaneTest::TheMouseGoesToTheToolOfTheMomentAndAReleaseIsAStep() {
  Window w;
  w.Band(QPoint(150, 300), QPoint(100, 350));
  QVERIFY(!w.pictures.Automatic(3));
  QCOMPARE(w.pictures.Requested(3).XMax, 15.0);
  QCOMPARE(w.host.steps, 1);
  QVERIFY(w.pictures.Due(3));
  QVERIFY(w.pictures.Automatic(2));  // the window's other picture is not this pane's
  // No tool now: the mouse is nobody's.
  w.pictures.Reset(3);
  w.tool = nullptr;
  w.Band(QPoint(150, 300), QPoint(100, 350));
  QVERIFY(w.pictures.Automatic(3));
  QCOMPARE(w.host.steps, 1);
}

void PicturePaneTest::APaneMayBeThePictureAlone() {
  PicturePane bare(nullptr, nullptr, "PaintBox30");
  QVERIFY(!bare.List && !bare.ResetBtn);
  QCOMPARE(bare.Box->objectName(), QStringLiteral("PaintBox30"));
  QCOMPARE(bare.findChildren<QWidget*>().size(), 1);
}

void PicturePaneTest::ANoteShowsBelowThePictureWhileItHasAText() {
  QWidget window;
  auto* pane = new PicturePane(nullptr, nullptr, "PaintBox50Top", &window);
  (new QVBoxLayout(&window))->addWidget(pane);
  window.resize(400, 300);
  window.show();
  pane->ShowNote("");
  QVERIFY(!pane->Note);
  pane->ShowNote("Why it stopped.\rWhere: the value would be 1.00025");
  QVERIFY(pane->Note);
  QCOMPARE(pane->Note->objectName(), QStringLiteral("PaintBox50TopNote"));
  QVERIFY(pane->Note->isVisible());
  QCOMPARE(pane->Note->text(), QStringLiteral("Why it stopped.\nWhere: the value would be 1.00025"));
  QVERIFY(pane->Note->geometry().top() >= pane->Box->geometry().bottom());
  pane->ShowNote("");
  QVERIFY(!pane->Note->isVisible());
}

QTEST_MAIN(PicturePaneTest)
#include "PicturePaneTest.moc"
