// Tables whose headers wait until the table is seen: hidden through the
// start-up's event loop, then shown and painted exactly as a plain table.

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

#include "ui/GridSizing.h"

using namespace cambrel;

namespace {

// A window holding a table with some header texts and cells.
struct GridWindow {
  std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
  QTableWidget* grid = nullptr;

  GridWindow(Qt::Orientations headers, bool deferred) {
    auto* layout = new QVBoxLayout(window.get());
    if (deferred) {
      grid = NewGrid(3, 2, headers, window.get());
    } else {
      grid = new QTableWidget(3, 2, window.get());
      grid->horizontalHeader()->setVisible(headers & Qt::Horizontal);
      grid->verticalHeader()->setVisible(headers & Qt::Vertical);
    }
    grid->setHorizontalHeaderLabels({QStringLiteral("Speed"), QStringLiteral("Pressure Ratio")});
    grid->setItem(1, 1, new QTableWidgetItem(QStringLiteral("1.25")));
    layout->addWidget(grid);
    window->resize(260, 160);
  }
};

}  // namespace

class GridSizingTest : public QObject {
  Q_OBJECT

 private slots:
  void HeadersWaitThroughTheStartUpLoop() {
    GridWindow w(Qt::Horizontal | Qt::Vertical, true);
    QCoreApplication::processEvents();  // the windows' deferred polish runs here
    QVERIFY(w.grid->horizontalHeader()->isHidden());
    QVERIFY(w.grid->verticalHeader()->isHidden());
    QCOMPARE(w.grid->rowCount(), 3);
    QCOMPARE(w.grid->columnCount(), 2);
  }

  void ShownAndGrabbedAsAPlainTable() {
    for (Qt::Orientations headers : {Qt::Orientations(), Qt::Orientations(Qt::Horizontal),
                                     Qt::Orientations(Qt::Vertical), Qt::Horizontal | Qt::Vertical}) {
      // Painted into an image without being shown.
      GridWindow plain(headers, false), deferred(headers, true);
      QCOMPARE(deferred.window->grab().toImage(), plain.window->grab().toImage());
      QCOMPARE(deferred.grid->horizontalHeader()->isHidden(), !(headers & Qt::Horizontal));
      QCOMPARE(deferred.grid->verticalHeader()->isHidden(), !(headers & Qt::Vertical));

      // Shown on the screen, one after the other, each the active window.
      QImage shown[2];
      QRect viewport[2];
      for (bool deferredHeaders : {false, true}) {
        GridWindow w(headers, deferredHeaders);
        w.window->show();
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
        shown[deferredHeaders] = w.window->grab().toImage();
        viewport[deferredHeaders] = w.grid->viewport()->geometry();
      }
      QCOMPARE(viewport[1], viewport[0]);
      QCOMPARE(shown[1], shown[0]);
    }
  }
};

QTEST_MAIN(GridSizingTest)
#include "GridSizingTest.moc"
