// A window grabbed as its user sees it: after it has painted, with what its
// pictures' drawing set on its controls shown, however many paints that takes.

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

#include "drawing/qt/PaintBox.h"
#include "ui/WindowShot.h"

using namespace cambrel;

namespace {

// A window whose picture, once drawn, hides a control that goes with another
// kind of picture and names what it drew, as a window's state follows its
// drawing. `growth` further drawings each make the picture taller, which
// lays the window out and draws it again.
class PaintedState : public QWidget {
 public:
  explicit PaintedState(int growth = 0) : growth_(growth) {
    auto* layout = new QVBoxLayout(this);
    box = new PaintBox(this);
    box->setMinimumSize(240, 120);
    extra = new QPushButton(QStringLiteral("Secondary Map"), this);
    caption = new QLabel(QStringLiteral("nothing drawn"), this);
    layout->addWidget(box);
    layout->addWidget(extra);
    layout->addWidget(caption);
    box->SetPainterForShow([this](DrawingSurface& s, int width, int height) {
      s.LineF(0, 0, width, height);
      ++drawings;
    });
    connect(box, &PaintBox::redrawn, this, [this] {
      extra->setVisible(false);
      caption->setText(QStringLiteral("drawn %1 times").arg(drawings));
      if (growth_ > 0) {
        --growth_;
        box->setMinimumHeight(box->minimumHeight() + 20);
      }
    });
  }

  PaintBox* box;
  QPushButton* extra;
  QLabel* caption;
  int drawings = 0;

 private:
  int growth_;
};

// The window once every event is over.
QImage Settled(QWidget& window) {
  for (int i = 0; i < 5; ++i) {
    QTest::qWait(20);
    window.repaint();
  }
  return window.grab().toImage();
}

}  // namespace

class WindowShotTest : public QObject {
  Q_OBJECT
 private slots:
  void TheShotShowsWhatTheFirstPaintSets();
};

void WindowShotTest::TheShotShowsWhatTheFirstPaintSets() {
  for (int growth : {0, 1, 3}) {
    PaintedState window(growth);
    // Shown, not painted yet: the shot must wait for the paint.
    window.show();
    const QImage shot = ShootWindow(&window).toImage();
    QVERIFY(!window.extra->isVisible());
    QVERIFY(window.caption->text().startsWith(QStringLiteral("drawn")));
    QVERIFY(!window.box->Due());
    QCOMPARE(shot, Settled(window));
  }
}

QTEST_MAIN(WindowShotTest)
#include "WindowShotTest.moc"
