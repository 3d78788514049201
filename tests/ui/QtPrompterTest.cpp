// The texts of the prompts as Qt shows them.

#include <QtTest>

#include "ui/QtPrompter.h"

using namespace cambrel;

// Compares converted message texts and file filters with the exact strings expected, line ends and
// the degree sign included.
class QtPrompterTest : public QObject {
  Q_OBJECT
 private slots:
  void PromptTexts();
};

void QtPrompterTest::PromptTexts() {
  QCOMPARE(MessageText("Error\rYou need at least 3 lines."), QStringLiteral("Error\nYou need at least 3 lines."));
  QCOMPARE(MessageText("Temp 300 \xB0R\r\n"), QStringLiteral("Temp 300 \u00B0R\n"));
  QCOMPARE(QtFileFilter("Measured Data|*.MEA|All Files|*.*"),
           QStringLiteral("Measured Data (*.MEA *.mea);;All Files (*.*)"));
  // The label already ends in its pattern, which must not be added a second time.
  QCOMPARE(QtFileFilter("Windows Metafiles|*.WMF|All Files (*.*)|*.*"),
           QStringLiteral("Windows Metafiles (*.WMF *.wmf);;All Files (*.*)"));
}

QTEST_MAIN(QtPrompterTest)
#include "QtPrompterTest.moc"
