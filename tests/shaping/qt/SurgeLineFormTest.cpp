// The surge-line window: the readout while a surge point is dragged, the drop,
// and the scale dialog shown until it is left with OK.

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "../../ui/WindowFixture.h"
#include "../core/ShapingTestMaps.h"
#include "drawing/core/ModifyScaleLogic.h"
#include "drawing/qt/PaintBox.h"
#include "shaping/qt/SurgeLineForm.h"

using namespace cambrel;

namespace {

// The surge-line window over a map of three lines on five beta lines. SurgePoint gives the pixel
// of a line's surge point as the logic holds it at the call, so the tests take it before they
// drag.
struct Window : test::WindowFixture<TSurgeLineForm> {
  Window() : WindowFixture(shapingmaps::ThreeLinesOnFiveBetaLines()) {}
  QPoint SurgePoint(int line) const {
    const TPoint p = const_cast<TSurgeLineForm&>(form).Logic().p[static_cast<std::size_t>(line)];
    return {p.x, p.y};
  }
};

// The number after the caption, with at most 5 significant digits.
bool ReadsNumber(const QString& label, const QString& caption) {
  if (!label.startsWith(caption)) return false;
  const QString number = label.mid(caption.size());
  bool ok = false;
  number.toDouble(&ok);
  // Counts digits, not characters, so a sign or a point is free but a leading zero is not:
  // "12.345" passes with five digits, "0.12345" fails with six.
  return ok && number.count(QRegularExpression(QStringLiteral("[0-9]"))) <= 5;
}

}  // namespace

// Each slot opens its own window, so a surge point moved in one test is back in its place for the
// next.
class SurgeLineFormTest : public QObject {
  Q_OBJECT
 private slots:
  void OpensWithItsCaptionAndTitles();
  void DraggingShowsTheReadoutAndTheDropMovesTheSurgePoint();
  void ScaleDialogUntilOk();
  void AMoveWithoutAButtonDrawsNothingADropDrawsTheMap();
};

void SurgeLineFormTest::OpensWithItsCaptionAndTitles() {
  Window w;
  // An easily recognised value set before opening. Whatever the window does with the fill colour
  // while it is open, closing must leave this one in the map.
  w.m.SymbolFillColor = 0x123456;
  w.Open();
  QCOMPARE(w.form.windowTitle(), QStringLiteral("Surge Line"));
  QVERIFY(w.form.findChild<QLabel*>("Panel1Caption")->text() ==
          QStringLiteral("Click on the surge point and move it along the speed line"));
  QCOMPARE(w.plotSettings.DataPlotTitle2, std::string("measured surge points are red"));
  QVERIFY(!w.form.Panel2->isVisible());
  QVERIFY(!w.form.CloseBtn->icon().isNull() && !w.form.ScaleBtn->icon().isNull());
  QTest::mouseClick(w.form.CloseBtn, Qt::LeftButton);
  QCOMPARE(w.m.SymbolFillColor, 0x123456u);
}

void SurgeLineFormTest::DraggingShowsTheReadoutAndTheDropMovesTheSurgePoint() {
  Window w;
  w.Open();
  // The image and the mouse use logical pixels whatever the device ratio.
  if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
    QCOMPARE(w.form.devicePixelRatio(), qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
  const QPoint at = w.SurgePoint(2);
  // Four pixels off in both directions must still catch the surge point. The readout appears with
  // the press, before any move.
  QTest::mousePress(w.form.PaintBox1, Qt::LeftButton, {}, at + QPoint(4, 4));
  QVERIFY(w.form.Panel2->isVisible());
  QVERIFY(ReadsNumber(w.form.MassLabel->text(), QStringLiteral("Mass flow      = ")));
  QVERIFY(ReadsNumber(w.form.PressLabel->text(), QStringLiteral("Pressure Ratio = ")));
  const QPoint to = at + QPoint(-30, -40);
  QTest::mouseMove(w.form.PaintBox1, to);
  // From the first move on, the captions change to those of the surge point. The move arrives
  // through the event loop, so this check waits for it, and the next one then needs no wait.
  QTRY_VERIFY(ReadsNumber(w.form.MassLabel->text(), QStringLiteral("Surge Mass Flow   = ")));
  QVERIFY(ReadsNumber(w.form.PressLabel->text(), QStringLiteral("Surge Press Ratio = ")));
  QTest::mouseRelease(w.form.PaintBox1, Qt::LeftButton, {}, to);
  QVERIFY(!w.form.Panel2->isVisible());
  // Left and up on the map means a higher beta and a smaller flow, so the two checks together
  // confirm the direction of the shift.
  QVERIFY(w.m.SurgeBeta[2] > 0.75f);
  QVERIFY(w.m.SurgeFlow[2] < 6.75f);  // up the line, past its beta 0.75 node
}

void SurgeLineFormTest::ScaleDialogUntilOk() {
  Window w;
  w.Open();
  // The three answers are used up in this order by a single click, so they have to be queued
  // beforehand. Cancel twice must bring the dialog up twice more; the third time the lambda enters
  // the limits 6 and 8 before Ok ends it.
  w.windows.Script(FormId::ModifyScale, ModalResultCancel);
  w.windows.Script(FormId::ModifyScale, ModalResultCancel);
  w.windows.Script(FormId::ModifyScale, ModalResultOk, [&] { w.plot.min_x = 6, w.plot.max_x = 8; });
  QTest::mouseClick(w.form.ScaleBtn, Qt::LeftButton);
  QCOMPARE(w.windows.Order(), (std::vector<FormId>{FormId::ModifyScale, FormId::ModifyScale, FormId::ModifyScale}));
  // Limits accepted with Ok turn the automatic scale off, and the 6 entered must still stand
  // afterwards.
  QVERIFY(!w.form.Logic().Automatic());
  QCOMPARE(w.plot.min_x, 6.0);
}

void SurgeLineFormTest::AMoveWithoutAButtonDrawsNothingADropDrawsTheMap() {
  Window w;
  w.Open();
  // Made after Open, so the opening's draws do not count.
  QSignalSpy map(w.form.PaintBox1, &PaintBox::redrawn);
  const QPoint at = w.SurgePoint(2);
  QTest::mouseMove(w.form.PaintBox1, at + QPoint(20, 20));
  QCOMPARE(map.count(), 0);
  QVERIFY(!w.form.Panel2->isVisible());
  test::DragOn(w.form.PaintBox1, at, at + QPoint(-30, -40));
  // The whole drag, from press to release, costs one draw of the map.
  QCOMPARE(map.count(), 1);
  QVERIFY(w.m.SurgeBeta[2] > 0.75f);
}

QTEST_MAIN(SurgeLineFormTest)
#include "SurgeLineFormTest.moc"
