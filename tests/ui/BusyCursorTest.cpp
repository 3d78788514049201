// The hourglass goes when its scope ends.

#include <QtTest>
#include <stdexcept>

#include "ui/BusyCursor.h"

using namespace cambrel;

// Throws out of a scope that holds a BusyCursor and checks that stack unwinding alone takes the
// override cursor off, so the catch block has nothing to restore.
class BusyCursorTest : public QObject {
  Q_OBJECT
 private slots:
  void BusyCursorIsRestored();
};

void BusyCursorTest::BusyCursorIsRestored() {
  QVERIFY(!QApplication::overrideCursor());
  try {
    BusyCursor busy;
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    throw std::runtime_error("step failed");
  } catch (const std::runtime_error&) {
  }
  QVERIFY(!QApplication::overrideCursor());
}

QTEST_MAIN(BusyCursorTest)
#include "BusyCursorTest.moc"
