// The axis-scale dialog as the user meets it: the range shown on opening,
// the key filter, OK, Standard, invalid input and the close box.
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "drawing/qt/ModifyScale.h"

using namespace cambrel;

namespace {

// The range is held as a number and a power of ten: 2 and 5 with exponent 3 stand for 2000 and
// 5000. The y values are shown as they are.
TPlotState DiagramFrom2000To5000() {
  TPlotState ps;
  ps.LowestX = 2, ps.HighestX = 5, ps.ExponentX = 3;
  ps.LowestY = 0.5, ps.HighestY = 1.25;
  return ps;
}

}  // namespace

class ModifyScaleTest : public QObject {
  Q_OBJECT

 private slots:
  void opensWithTheCurrentRangeAndTakesTypedValues() {
    TPlotState ps = DiagramFrom2000To5000();
    ScriptedPrompts prompts;
    TModifyScale dialog(ps, prompts);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("New Scales for X and Y-Axis"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.Edit1->text(), QStringLiteral("2000"));
    QCOMPARE(dialog.Edit2->text(), QStringLiteral("5000"));
    QCOMPARE(dialog.Edit3->text(), QStringLiteral("0.5"));
    QCOMPARE(dialog.Edit4->text(), QStringLiteral("1.25"));
    QCOMPARE(ps.min_x, 2000.0);  // opening already sets the requested range

    // Letters cannot be typed: "1e3" becomes "13".
    dialog.Edit1->clear();
    // Key events pass through the dialog's filter, whereas setText, used in other tests, goes
    // around it.
    QTest::keyClicks(dialog.Edit1, QStringLiteral("1e3"));
    QCOMPARE(dialog.Edit1->text(), QStringLiteral("13"));
    QTest::keyClick(dialog.Edit1, Qt::Key_Backspace);
    QCOMPARE(dialog.Edit1->text(), QStringLiteral("1"));
    QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
    QCOMPARE(dialog.result(), ModalResultOk);
    QCOMPARE(ps.min_x, 1.0);
    // The upper limit comes from the second edit, which was not touched.
    QCOMPARE(ps.max_x, 5000.0);
    QVERIFY(prompts.Texts().empty());
  }

  void standardReturnsToAutomaticScaling() {
    TPlotState ps = DiagramFrom2000To5000();
    ScriptedPrompts prompts;
    TModifyScale dialog(ps, prompts);
    dialog.show();
    // Ends the dialog like OK, but with zeros in the edits and the range; a range from 0 to 0 asks
    // for automatic scaling.
    QTest::mouseClick(dialog.Standard, Qt::LeftButton);
    QCOMPARE(dialog.result(), ModalResultOk);
    QCOMPARE(dialog.Edit3->text(), QStringLiteral("0"));
    QCOMPARE(ps.min_x, 0.0);
    QCOMPARE(ps.max_y, 0.0);
  }

  void invalidInputEndsWithCancelAndEmptiesTheFirstEdit() {
    TPlotState ps = DiagramFrom2000To5000();
    ScriptedPrompts prompts;
    TModifyScale dialog(ps, prompts);
    dialog.show();
    dialog.Edit1->setText(QStringLiteral("1"));
    // An empty edit is not a number, which is what makes this OK fail.
    dialog.Edit4->setText(QString());
    QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
    QCOMPARE(dialog.result(), ModalResultCancel);
    QCOMPARE(prompts.Texts(), std::vector<std::string>{"Invalid Input Format"});
    QVERIFY(dialog.Edit1->text().isEmpty());
    // The first edit was already taken when the fourth failed, and ending with Cancel does not
    // undo that. A caller has to go by the result and not by the range.
    QCOMPARE(ps.min_x, 1.0);
    QCOMPARE(ps.min_y, 0.5);

    // Shown again, as the callers do: the current range once more.
    dialog.show();
    // The text comes from LowestX and ExponentX, not from the 1 that the failed OK left in min_x.
    QCOMPARE(dialog.Edit1->text(), QStringLiteral("2000"));
  }

  void closeBoxCountsAsOkWithTheRangeItOpenedWith() {
    TPlotState ps = DiagramFrom2000To5000();
    // Cleared so that the 2000 and 5000 at the end must have been set by the opening.
    ps.min_x = ps.max_x = 0;
    ScriptedPrompts prompts;
    TModifyScale dialog(ps, prompts);
    dialog.show();
    // Typed but never confirmed; the close box drops it although the result is OK.
    dialog.Edit1->setText(QStringLiteral("7"));
    dialog.close();
    QCOMPARE(dialog.result(), ModalResultOk);
    QCOMPARE(ps.min_x, 2000.0);
    QCOMPARE(ps.max_x, 5000.0);
  }
};

QTEST_MAIN(ModifyScaleTest)
#include "ModifyScaleTest.moc"
