// The help window shows the page of every topic and the contents.

#include <QTextBrowser>
#include <QtTest>

#include "ui/HelpWindow.h"
#include "ui/core/HelpTopics.h"

using namespace cambrel;

// Steps one help window through the pages of HelpPages(), checking the topic, address and title at
// each, then opens the contents page.
class HelpWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void HelpPagesPerTopic();
};

void HelpWindowTest::HelpPagesPerTopic() {
  HelpWindow help;
  for (const HelpPage& page : HelpPages()) {
    help.ShowTopic(page.topic);
    QCOMPARE(help.CurrentTopic(), page.topic);
    QCOMPARE(help.Browser()->source().toString(), QStringLiteral("qrc:/help/topic%1.html").arg(page.topic));
    QCOMPARE(help.Browser()->documentTitle(), QString::fromUtf8(page.title));
  }
  help.ShowTopic(HelpTopic::Contents);
  QVERIFY(help.Browser()->toHtml().contains("Cambrel Help"));
  // A page left out of the contents makes the count of links too small.
  QCOMPARE(help.Browser()->toHtml().count("qrc:/help/topic"), static_cast<qsizetype>(HelpPages().size()));
  // Nothing here calls show(), so ShowTopic() has to.
  QVERIFY(help.isVisible());
}

QTEST_MAIN(HelpWindowTest)
#include "HelpWindowTest.moc"
