// The map reference point window: pick mode with its readout, picking without
// a grid, the key rule of its edits and the closing question.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "../../ui/WindowFixture.h"
#include "../core/ShapingTestMaps.h"
#include "drawing/core/PlotScale.h"
#include "drawing/qt/PaintBox.h"
#include "shaping/core/ReferencePoint.h"
#include "shaping/qt/ReferenceInput.h"

using namespace cambrel;

namespace {

// The reference point window over a map without a grid, so picking has to work from the measured
// points.
struct Window : test::WindowFixture<TReferenceInput> {
  Window() : WindowFixture(shapingmaps::ThreeLines(5)) {}  // no grid
  // Gives the pixel on PaintBox1 for a mass flow and a pressure ratio, using the map's scale as it
  // stands at the call. Call it after Open, when the map has been drawn. The const_cast is needed
  // because Logic() is not const.
  QPoint Pixel(double flow, double pr) const {
    TPlotScale s;
    LoadScaleSlot(const_cast<TReferenceInput&>(form).Logic().ScaleSlot(ReferenceInputLogic::MapBox), s);
    const TPoint p = DevicePoint(s, flow, pr);
    return {p.x, p.y};
  }
};

}  // namespace

// Each slot opens its own window, so a point picked or a Mach number typed in one test is not seen
// by the next.
class ReferenceInputTest : public QObject {
  Q_OBJECT
 private slots:
  void OpensWithTheAutomaticSelection();
  void PickingShowsTheReadoutAndKeepsTheMeasuredPoint();
  void KeysOtherThanDigitsAndTheSeparatorAreDropped();
  void InputErrorOkStaysIgnoreCancels();
  void EnterKeepsTheTypedValue();
  void ThePickButtonShowsItsCursorAtOnceAndDrawsNothing();
  void APickKeepsTheMachNumberTyped();
};

void ReferenceInputTest::OpensWithTheAutomaticSelection() {
  Window w;
  w.Open();
  QCOMPARE(w.form.windowTitle(), QStringLiteral("Map Reference Point"));
  // Speed 1 and Mach 0.5 are what the automatic selection gives. Later tests use other values, 0.5
  // for the speed and 0.7 for Mach, so that a fall back to these would show.
  QCOMPARE(w.form.RefSpdValueLbl->text(), QStringLiteral("1"));
  QCOMPARE(w.form.RefMachEdit->text(), QStringLiteral("0.5"));
  QVERIFY(!w.form.RefPressEdit->isEnabled());
  QVERIFY(!w.form.PaintBox1->Image().isNull());
}

void ReferenceInputTest::PickingShowsTheReadoutAndKeepsTheMeasuredPoint() {
  Window w;
  w.Open();
  QTest::mouseClick(w.form.ReadBtn, Qt::LeftButton);
  QVERIFY(w.form.ReadBtn->isChecked());
  // Two pixels right and three up from the measured point. The readout must still give exactly 4.5
  // and 0.8125, which shows that it takes the point near the mouse and not the mouse position.
  const QPoint near = w.Pixel(4.5, 1.375) + QPoint(2, -3);  // line 1, point 3
  QTest::mouseMove(w.form.PaintBox1, near);
  // Waits for the move to arrive through the event loop. Once the speed has changed from 1 to 0.5,
  // the other readouts can be compared without waiting.
  QTRY_COMPARE(w.form.RefSpdValueLbl->text(), QStringLiteral("0.5"));
  QCOMPARE(w.form.RefEffValueLbl->text(), QStringLiteral("0.8125"));
  QCOMPARE(w.form.RefMassEdit->text(), QStringLiteral("4.5"));
  QCOMPARE(w.form.PaintBox1->cursor().shape(), Qt::BitmapCursor);
  // The release makes the pick: it ends the pick mode and leaves the point's values in the map.
  QTest::mouseRelease(w.form.PaintBox1, Qt::LeftButton, {}, near);
  QVERIFY(!w.form.ReadBtn->isChecked());
  QCOMPARE(w.m.RefEfficiency, 0.8125);
  QCOMPARE(w.m.RefMassFlow, 4.5);
}

void ReferenceInputTest::KeysOtherThanDigitsAndTheSeparatorAreDropped() {
  Window w;
  w.Open();
  w.form.RefMachEdit->clear();
  w.form.RefMachEdit->setFocus();
  // Of the six keys "0", "." and "7" are kept; "a", "-" and "," are dropped with one beep each,
  // hence three beeps.
  QTest::keyClicks(w.form.RefMachEdit, "0a-.7,");
  QCOMPARE(w.form.RefMachEdit->text(), QStringLiteral("0.7"));
  QCOMPARE(w.prompts.Beeps(), 3);
}

void ReferenceInputTest::InputErrorOkStaysIgnoreCancels() {
  Window w;
  w.Open();
  w.form.RefMachEdit->setText(QStringLiteral("0"));
  // The answer is queued before the click, because the question comes up and is answered within
  // it. Ok returns to the window for a correction; Ignore closes it with Tag 1 and leaves the
  // map's reference as it was.
  w.prompts.AnswerNext(Answer::Ok);
  QTest::mouseClick(w.form.SpeedButton1, Qt::LeftButton);
  QVERIFY(w.form.isVisible());
  w.prompts.AnswerNext(Answer::Ignore);
  QTest::mouseClick(w.form.SpeedButton1, Qt::LeftButton);
  QVERIFY(!w.form.isVisible());
  QCOMPARE(w.form.Tag, 1);
  QCOMPARE(w.prompts.Texts(), (std::vector<std::string>{"Input error for Mach @ Ref", "Input error for Mach @ Ref"}));
  QCOMPARE(w.m.RefSpeed, 0.0);  // as before the window opened

  // The same form shown again closes with Tag 0, so neither the refused 0 nor the earlier Tag 1
  // carries over.
  w.form.show();
  QTest::mouseClick(w.form.SpeedButton1, Qt::LeftButton);
  QVERIFY(!w.form.isVisible());
  QCOMPARE(w.form.Tag, 0);
  QVERIFY(w.m.ShowReferencePoint);
}

void ReferenceInputTest::EnterKeepsTheTypedValue() {
  Window w;
  w.Open();
  // The field opens with 0.5; without clearing it the typed keys would be added to that text.
  w.form.RefMachEdit->clear();
  w.form.RefMachEdit->setFocus();
  QTest::keyClicks(w.form.RefMachEdit, "0.7");
  QTest::keyClick(w.form.RefMachEdit, Qt::Key_Return);  // no button takes it (the automatic selection resets to 0.5)
  QCOMPARE(w.form.RefMachEdit->text(), QStringLiteral("0.7"));
  QVERIFY(w.form.isVisible());
}

void ReferenceInputTest::ThePickButtonShowsItsCursorAtOnceAndDrawsNothing() {
  Window w;
  w.Open();
  // The spy is made after Open, so the draws of the opening are not in its count.
  QSignalSpy map(w.form.PaintBox1, &PaintBox::redrawn);
  QTest::mouseClick(w.form.ReadBtn, Qt::LeftButton);
  QCOMPARE(w.form.PaintBox1->cursor().shape(), Qt::BitmapCursor);
  QCOMPARE(map.count(), 0);
  QTest::mouseClick(w.form.ReadBtn, Qt::LeftButton);
  // The second click leaves the pick mode and must bring the arrow back at once: the comparison
  // does not wait.
  QCOMPARE(w.form.PaintBox1->cursor().shape(), Qt::ArrowCursor);
}

// Typed while reading, between two steps: the pick reads it and shows it.
void ReferenceInputTest::APickKeepsTheMachNumberTyped() {
  Window w;
  w.Open();
  QTest::mouseClick(w.form.ReadBtn, Qt::LeftButton);
  w.form.RefMachEdit->setFocus();
  // With the old text selected, the first key typed replaces it.
  w.form.RefMachEdit->selectAll();
  QTest::keyClicks(w.form.RefMachEdit, "0.7");
  QTest::mouseMove(w.form.PaintBox1, w.Pixel(4.5, 1.375));
  QTRY_COMPARE(w.form.RefSpdValueLbl->text(), QStringLiteral("0.5"));
  QCOMPARE(w.form.RefMachEdit->text(), QStringLiteral("0.7"));
  // No release was sent, so the move alone has already carried the typed number into the map.
  QCOMPARE(w.m.RefMach, 0.7);
}

QTEST_MAIN(ReferenceInputTest)
#include "ReferenceInputTest.moc"
