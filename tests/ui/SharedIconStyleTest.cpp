// The program's style shares a standard icon asked for without options and
// draws it as the platform's style does.

#include <QMenuBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolButton>
#include <QtTest>

#include "ui/SharedIconStyle.h"

using namespace cambrel;

class SharedIconStyleTest : public QObject {
  Q_OBJECT

 private slots:
  void AStandardIconIsMadeOnceAndLooksTheSame() {
    SharedIconStyle style;
    std::unique_ptr<QStyle> plain(QStyleFactory::create(style.baseStyle()->name()));
    for (auto icon : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_MessageBoxWarning}) {
      const QIcon first = style.standardIcon(icon);
      QCOMPARE(style.standardIcon(icon).cacheKey(), first.cacheKey());
      QCOMPARE(first.pixmap(16).toImage(), plain->standardIcon(icon).pixmap(16).toImage());
    }
    // Options may change the icon: each such request is the base style's.
    QStyleOption option;
    QVERIFY(style.standardIcon(QStyle::SP_MessageBoxWarning, &option).cacheKey() !=
            style.standardIcon(QStyle::SP_MessageBoxWarning, &option).cacheKey());
  }

  void MenuBarsShareTheirOverflowIcon() {
    QApplication::setStyle(new SharedIconStyle);
    QMenuBar a, b;
    auto icon = [](const QMenuBar& bar) {
      return bar.findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"))->icon().cacheKey();
    };
    QCOMPARE(icon(a), icon(b));
  }
};

QTEST_MAIN(SharedIconStyleTest)
#include "SharedIconStyleTest.moc"
