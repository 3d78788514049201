/*
 * Tests the dialog that numbers the output tables: what it shows for a given map, and what it
 * stores in the model when it closes. Grid row r belongs to TableNumbers[r + 1]. The model is
 * created first because the dialog works on it by reference and must not outlive it.
 */
#include "output/qt/TabNumSynOut.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

#include "model/Prompts.h"

using namespace cambrel;

class TabNumSynOutTest : public QObject {
  Q_OBJECT

 private slots:
  void rowsFollowTheMapAndClosingStores() {
    auto m = NewMapModel();
    ScriptedPrompts prompts;
    TTabNumSynOut dlg(*m, prompts);
    dlg.show();
    auto* grid = dlg.findChild<QTableWidget*>("StringGrid1");
    QCOMPARE(dlg.windowTitle(), QString("Numbered Table Output"));
    QCOMPARE(grid->rowCount(), 8);
    QCOMPARE(grid->horizontalHeaderItem(1)->text(), QString("Table No."));
    dlg.findChild<QSpinBox*>("SpinEdit1")->setValue(4);
    // An emptied cell is not an error: it is stored as 0.
    grid->item(0, 1)->setText("");
    QTest::mouseClick(dlg.findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
    QVERIFY(!dlg.isVisible());
    QCOMPARE(m->TableVersionNumber, 4);
    QCOMPARE(m->TableNumbers[1], 0);
    QCOMPARE(m->TableNumbers[2], 14);

    // A fan map without bypass ratio: 16 rows, row 14 blank, stored as 0.
    m->SecondaryDataPresent = true;
    dlg.show();
    QCOMPARE(grid->rowCount(), 16);
    // The 0 stored for this row does not come back; with secondary data the row shows 9, padded to
    // two places.
    QCOMPARE(grid->item(0, 1)->text(), QString(" 9"));
    QCOMPARE(grid->item(13, 0)->text(), QString(""));
    QCOMPARE(grid->item(13, 1)->text(), QString(" "));
    // Escape stores the numbers just as the button does.
    QTest::keyClick(&dlg, Qt::Key_Escape);
    QVERIFY(!dlg.isVisible());
    QCOMPARE(m->TableNumbers[1], 9);
    QCOMPARE(m->TableNumbers[14], 0);
    QCOMPARE(m->TableNumbers[16], 39);
  }

  void onlyDigitsCanBeTyped() {
    auto m = NewMapModel();
    ScriptedPrompts prompts;
    TTabNumSynOut dlg(*m, prompts);
    dlg.show();
    dlg.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    auto* grid = dlg.findChild<QTableWidget*>("StringGrid1");
    grid->setFocus();
    grid->setCurrentCell(2, 1);
    QTest::keyClicks(grid, "7");  // typing on a cell opens its editor
    auto* editor = grid->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor && editor->hasFocus());
    // Only 1 and 2 pass; the point, the minus and the letter beep once each. With the 7 that
    // opened the editor this gives 712, stored from the still open editor.
    QTest::keyClicks(editor, "1.-a2");
    QCOMPARE(prompts.Beeps(), 3);
    QTest::mouseClick(dlg.findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
    QCOMPARE(m->TableNumbers[3], 712);
  }
};

QTEST_MAIN(TabNumSynOutTest)
#include "TabNumSynOutTest.moc"
