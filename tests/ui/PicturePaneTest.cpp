// The picture pane: the band converted in the scaling of its box, a click
// that keeps the ranges and another button that resets them, a redraw after
// every release, the list and the reset button, and a window that withholds
// the mouse.

#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "drawing/qt/PaintBox.h"
#include "ui/PicturePane.h"

using namespace cambrel;

namespace {

// Box 3 of the window: every drawing keeps the ranges it is asked for and
// stores a scaling in which pixel (x, y) is the map point (x / 10,
// (500 - y) / 100).
struct Window {
  PictureBoxes boxes{2, 3, AutomaticRanges::UntilRequested};
  PicturePane pane{boxes, 3, ClickWithinBothWays, "ComboBox3", "ResetBtn3", "PaintBox3"};
  int drawings = 0;

  Window() {
    pane.Box->SetPainterForShow([this](DrawingSurface&, int, int) {
      ++drawings;
      TPlotScale s;
      boxes.PrepareDrawing(3, s);
      s.ScaleX = 10, s.Yorigin = 500, s.ScaleY = 100;
      boxes.Store(3, s);
    });
    pane.resize(400, 400);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
  }
  void Band(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(pane.Box, button, {}, from);
    QTest::mouseMove(pane.Box, to);
    QTest::mouseRelease(pane.Box, button, {}, to);
  }
};

void Compare(const PlotRange& r, const PlotRange& want) {
  QCOMPARE(r.XMin, want.XMin);
  QCOMPARE(r.XMax, want.XMax);
  QCOMPARE(r.YMin, want.YMin);
  QCOMPARE(r.YMax, want.YMax);
}

}  // namespace

class PicturePaneTest : public QObject {
  Q_OBJECT
 private slots:
  void ABandZoomsAClickKeepsAnotherButtonResets();
  void TheListAndTheResetButtonAskForAReset();
  void AWindowThatWithholdsTheMouseGetsNoBand();
  void AWindowMayTakeTheReleaseAndAPaneMayBeThePictureAlone();
};

void PicturePaneTest::ABandZoomsAClickKeepsAnotherButtonResets() {
  Window w;
  const int drawn = w.drawings;
  w.Band(QPoint(150, 300), QPoint(100, 350));
  QVERIFY(!w.boxes.Automatic(3));
  Compare(w.boxes.Requested(3), {10, 15, 1.5, 2});
  QCOMPARE(w.drawings, drawn + 1);
  // Within 20 pixels both ways: a click.
  w.Band(QPoint(100, 100), QPoint(120, 80));
  Compare(w.boxes.Requested(3), {10, 15, 1.5, 2});
  QCOMPARE(w.drawings, drawn + 2);
  w.Band(QPoint(100, 100), QPoint(200, 200), Qt::RightButton);
  QVERIFY(w.boxes.Automatic(3));
  Compare(w.boxes.Requested(3), {0, 0, 0, 0});
  QVERIFY(w.boxes.Automatic(2));  // the window's other box is not this pane's
}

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
  // What the window does: automatic ranges, drawn anew.
  w.boxes.Request(3, {1, 2, 3, 4});
  const int drawn = w.drawings;
  w.pane.Reset();
  QVERIFY(w.boxes.Automatic(3));
  QCOMPARE(w.drawings, drawn + 1);
}

void PicturePaneTest::AWindowThatWithholdsTheMouseGetsNoBand() {
  Window w;
  bool allowed = false;
  w.pane.BandAllowed = [&] { return allowed; };
  const int drawn = w.drawings;
  w.Band(QPoint(150, 300), QPoint(100, 350));
  QVERIFY(w.boxes.Automatic(3));
  QVERIFY(!w.pane.Band.Active());
  QCOMPARE(w.drawings, drawn);
  allowed = true;
  w.Band(QPoint(150, 300), QPoint(100, 350));
  QVERIFY(!w.boxes.Automatic(3));
}

void PicturePaneTest::AWindowMayTakeTheReleaseAndAPaneMayBeThePictureAlone() {
  Window w;
  std::vector<std::pair<QPoint, Qt::MouseButton>> releases;
  w.pane.Released = [&](TPoint at, Qt::MouseButton button) {
    QVERIFY(w.pane.Band.Active());
    QCOMPARE(w.pane.Band.Origin().x, 150);
    releases.push_back({QPoint(at.x, at.y), button});
  };
  const int drawn = w.drawings;
  w.Band(QPoint(150, 300), QPoint(100, 350), Qt::MiddleButton);
  QCOMPARE(releases.size(), 1u);
  QCOMPARE(releases[0].first, QPoint(100, 350));
  QCOMPARE(releases[0].second, Qt::MiddleButton);
  // The window decides: the pane has neither zoomed, reset nor drawn.
  QVERIFY(w.boxes.Automatic(3));
  QCOMPARE(w.drawings, drawn);
  QVERIFY(!w.pane.Band.Active());

  PicturePane bare(w.boxes, 2, ClickWithinBothWays, nullptr, nullptr, "PaintBox30");
  QVERIFY(!bare.List && !bare.ResetBtn);
  QCOMPARE(bare.Box->objectName(), QStringLiteral("PaintBox30"));
  QCOMPARE(bare.findChildren<QWidget*>().size(), 1);
}

QTEST_MAIN(PicturePaneTest)
#include "PicturePaneTest.moc"
