// A number cell's key rule may take the cell editor away (a question box
// closes it); the key must then be dropped, not delivered to a dead editor.

#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>

#include "ui/NumericKeyFilter.h"

using namespace cambrel;

class NumericKeyFilterTest : public QObject {
  Q_OBJECT
 private slots:
  void KeyWhoseRuleDestroysTheEditorIsDropped();
  void RefusedKeyIsDroppedAndAcceptedKeyTyped();
};

void NumericKeyFilterTest::KeyWhoseRuleDestroysTheEditorIsDropped() {
  QTableWidget table(1, 1);
  table.setItem(0, 0, new QTableWidgetItem("0.109"));
  QPointer<QWidget> editor;
  int calls = 0;
  auto* filter = new NumericKeyFilter(
      [&](char32_t&) {
        ++calls;
        delete editor.data();
      },
      &table);
  table.setItemDelegate(filter);
  table.installEventFilter(filter);
  table.show();
  QVERIFY(QTest::qWaitForWindowExposed(&table));
  table.setCurrentCell(0, 0);
  table.editItem(table.item(0, 0));
  editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  QVERIFY(editor);

  QTest::keyClick(editor.data(), Qt::Key_5, Qt::NoModifier);

  QCOMPARE(calls, 1);
  QVERIFY(!editor);
}

void NumericKeyFilterTest::RefusedKeyIsDroppedAndAcceptedKeyTyped() {
  QLineEdit edit;
  NumericKeyFilter filter(
      [](char32_t& key) {
        if (key == U'x') key = 0;
      },
      nullptr);
  edit.installEventFilter(&filter);
  QTest::keyClicks(&edit, "1x2");
  QCOMPARE(edit.text(), QString("12"));
}

QTEST_MAIN(NumericKeyFilterTest)
#include "NumericKeyFilterTest.moc"
