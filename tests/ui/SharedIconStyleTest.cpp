// The program's style shares a standard icon asked for without options,
// makes it when it is first needed and draws it as the platform's style does.

#include <QMenuBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolButton>
#include <QtTest>

#include "ui/SharedIconStyle.h"

using namespace cambrel;

// Tells shared icons from separate ones by QIcon::cacheKey(), and compares their pixels with those
// of an unwrapped style. A base style that counts its calls shows when an icon is really made. The
// last test installs the style for the whole application and looks at what Qt's own widgets get
// from it.
class SharedIconStyleTest : public QObject {
  Q_OBJECT

 private slots:
  void AStandardIconIsMadeOnceAndLooksTheSame() {
    SharedIconStyle style;
    // Created by the name of the same base style, so that a difference in pixels can come only
    // from the sharing.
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

  void AStandardIconIsMadeWhenFirstNeeded() {
    struct CountingStyle : QProxyStyle {
      int& made;
      explicit CountingStyle(int& m) : made(m) {}
      QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
        ++made;
        return QProxyStyle::standardIcon(icon, option, widget);
      }
    };
    int made = 0;
    SharedIconStyle style;
    // The proxy takes ownership of the counting style, which refers to `made`; that is declared
    // first and so outlives both.
    style.setBaseStyle(new CountingStyle(made));
    const QIcon icon = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    QIcon copy = icon;
    // Asking for the icon and copying it must not reach the base style; the checks below do, and
    // together may do so only once.
    QCOMPARE(made, 0);
    QVERIFY(!copy.isNull());
    QVERIFY(!copy.pixmap(16).isNull());
    QVERIFY(!icon.actualSize(QSize(16, 16)).isEmpty());
    QVERIFY(!style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(16).isNull());
    QCOMPARE(made, 1);
  }

  void MenuBarsShareTheirOverflowIcon() {
    // Set before the menu bars are built, so that both get their button's icon from it.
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
