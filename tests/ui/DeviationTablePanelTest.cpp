// The deviations panel: hidden, the table of the points past the threshold,
// the line that stands for an empty table, and the drag by its frame.

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>
#include <array>

#include "ui/DeviationTablePanel.h"

using namespace cambrel;

namespace {

// Puts a panel on a plain window, fills it through Show() and reads back its public child widgets.
// Show() takes the visible flag, the index of the chosen threshold and the table, so one call sets
// what the user sees. The drags send a press and a release with no move between them, so the
// release alone has to bring the panel to its new place. The size checks count in grid rows, with
// 60 pixels of the panel's height lying outside the grid.
constexpr std::array<const char*, 3> Thresholds{"0 %", "1 %", "5 %"};

// The last column numbers the rows: data row r reads r + 2, and since grid row 0 holds the
// headings, grid row k reads k + 1, so row 30 shows 31.000.
DeviationTable Table(int rows) {
  DeviationTable t{{"Speed", "Efficiency", "Deviations [%]"}, {}};
  for (int r = 0; r < rows; ++r) t.Rows.push_back({"0.5", "0.8125", std::to_string(r + 2) + ".000"});
  return t;
}

}  // namespace

class DeviationTablePanelTest : public QObject {
  Q_OBJECT
 private slots:
  void ShowsTheTableAsTheLogicHoldsIt();
  void DraggedByItsFrame();
  void StaysWithinItsWindow();
};

void DeviationTablePanelTest::ShowsTheTableAsTheLogicHoldsIt() {
  QWidget window;
  window.resize(800, 1000);
  window.show();
  DeviationTablePanel panel(Thresholds, 1, &window);
  QVERIFY(!panel.isVisible());
  QCOMPARE(panel.ThresholdComboBox->count(), 3);
  QCOMPARE(panel.ThresholdComboBox->currentText(), QStringLiteral("1 %"));

  panel.Show(true, 2, Table(30));
  QVERIFY(panel.isVisible());
  QCOMPARE(panel.ThresholdComboBox->currentIndex(), 2);
  QCOMPARE(panel.StringGrid1->rowCount(), 31);
  QCOMPARE(panel.StringGrid1->item(0, 1)->text(), QStringLiteral("Efficiency"));
  QCOMPARE(panel.StringGrid1->item(30, 2)->text(), QStringLiteral("31.000"));
  QCOMPARE(panel.StringGrid1->currentRow(), 1);
  QVERIFY(panel.StringGrid1->isVisible() && !panel.Label3->isVisible());
  // At most DeviationRowsShown rows high; the panel holds the table.
  const int row = panel.StringGrid1->verticalHeader()->defaultSectionSize() + 1;
  // The frame's two edges are left as slack here; StaysWithinItsWindow asks for the exact height
  // with them counted in.
  QVERIFY(std::abs(panel.StringGrid1->height() - DeviationRowsShown * row) <= 2 * panel.StringGrid1->frameWidth());
  QCOMPARE(panel.height(), panel.StringGrid1->height() + 60);

  panel.Show(true, 0, Table(0));
  QVERIFY(!panel.StringGrid1->isVisible() && panel.Label3->isVisible());
  panel.Show(false, 0, Table(3));
  QVERIFY(!panel.isVisible());
  // The 1 is the heading row left by the empty table before; filling in the three new rows would
  // have made it 4.
  QCOMPARE(panel.StringGrid1->rowCount(), 1);  // a hidden panel is not filled
}

void DeviationTablePanelTest::DraggedByItsFrame() {
  QWidget window;
  window.resize(800, 800);
  window.show();
  DeviationTablePanel panel(Thresholds, 1, &window);
  panel.move(200, 80);
  panel.Show(true, 1, Table(2));
  QSignalSpy moved(&panel, &DeviationTablePanel::moved);
  QTest::mousePress(&panel, Qt::LeftButton, {}, QPoint(5, 5));
  QCOMPARE(panel.pos(), QPoint(200, 80));
  QCOMPARE(panel.cursor().shape(), Qt::PointingHandCursor);
  // The pointer goes from (5, 5) to (45, 25) in the panel's own coordinates, a shift of (40, 20),
  // which takes (200, 80) to (240, 100).
  QTest::mouseRelease(&panel, Qt::LeftButton, {}, QPoint(45, 25));
  QCOMPARE(panel.pos(), QPoint(240, 100));
  QCOMPARE(moved.count(), 1);
  QCOMPARE(panel.cursor().shape(), Qt::ArrowCursor);
}

// In windows of every size, placed where it was or dropped past an edge,
// the panel lies inside its window: the threshold box, the last row scrolled
// into view and the scroll bar can be reached. It shows as many rows as fit,
// and at least RowsKeptInView where the window is as high as those.
void DeviationTablePanelTest::StaysWithinItsWindow() {
  struct Case {
    QSize window;
    QPoint place, drop;
  };
  const Case cases[] = {{{1024, 768}, {200, 80}, {0, 0}},     {{640, 480}, {200, 80}, {0, 0}},
                        {{1920, 1200}, {200, 80}, {0, 0}},   {{1024, 768}, {200, 80}, {900, 600}},
                        {{640, 480}, {200, 80}, {-300, -200}}, {{400, 250}, {200, 80}, {0, 0}}};
  for (const Case& c : cases) {
    const QString where = QStringLiteral("%1 x %2 drop %3,%4")
                              .arg(c.window.width())
                              .arg(c.window.height())
                              .arg(c.drop.x())
                              .arg(c.drop.y());
    QWidget window;
    window.resize(c.window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    DeviationTablePanel panel(Thresholds, 0, &window);
    panel.move(c.place);
    panel.Show(true, 0, Table(40));
    if (!c.drop.isNull()) {
      QTest::mousePress(&panel, Qt::LeftButton, {}, QPoint(5, 5));
      // A drop of (900, 600) from (200, 80) would put the corner at (1100, 680), past the right
      // edge of the window 1024 wide, so the panel has to be held back.
      QTest::mouseRelease(&panel, Qt::LeftButton, {}, QPoint(5, 5) + c.drop);
    }
    QCoreApplication::processEvents();
    QVERIFY2(window.rect().contains(panel.geometry()), qPrintable(where));
    const int row = panel.StringGrid1->verticalHeader()->defaultSectionSize() + 1;
    const int frames = 2 * panel.StringGrid1->frameWidth();
    const int shown = (panel.StringGrid1->height() - frames) / row;
    QCOMPARE(panel.height(), panel.StringGrid1->height() + 60);
    QCOMPARE(panel.StringGrid1->height(), shown * row + frames);
    const int room = (c.window.height() - 60 - frames) / row;
    const QString rows = where + QStringLiteral(" rows %1 room %2").arg(shown).arg(room);
    // Fewer rows than DeviationRowsShown pass only if one row more, with the panel's top where it
    // is, would reach below the window.
    QVERIFY2(shown == DeviationRowsShown || panel.y() + (shown + 1) * row + frames + 60 > c.window.height(),
             qPrintable(rows));
    // A low window may lack the height even for RowsKeptInView, so the least count drops to the
    // rows it has room for.
    QVERIFY2(shown >= std::min(DeviationTablePanel::RowsKeptInView, room), qPrintable(rows));
    panel.StringGrid1->scrollToBottom();
    QCoreApplication::processEvents();
    // Row 40 is the last, as the headings take row 0 and the 40 data rows follow.
    const QRect last = panel.StringGrid1->visualItemRect(panel.StringGrid1->item(40, 2));
    QVERIFY2(panel.StringGrid1->viewport()->rect().contains(last), qPrintable(where));
    QScrollBar* bar = panel.StringGrid1->verticalScrollBar();
    QVERIFY2(bar->isVisible(), qPrintable(where));
    const QRect barInWindow(bar->mapTo(&window, QPoint(0, 0)), bar->size());
    QVERIFY2(window.rect().contains(barInWindow), qPrintable(where));
  }
}

QTEST_MAIN(DeviationTablePanelTest)
#include "DeviationTablePanelTest.moc"
