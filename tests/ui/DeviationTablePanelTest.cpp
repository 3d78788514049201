// The deviations panel: hidden, the table of the points past the threshold,
// the line that stands for an empty table, and the drag by its frame.

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>
#include <array>

#include "ui/DeviationTablePanel.h"

using namespace cambrel;

namespace {

constexpr std::array<const char*, 3> Thresholds{"0 %", "1 %", "5 %"};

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
};

void DeviationTablePanelTest::ShowsTheTableAsTheLogicHoldsIt() {
  QWidget window;
  window.resize(800, 800);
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
  QVERIFY(std::abs(panel.StringGrid1->height() - DeviationRowsShown * row) <= 2 * panel.StringGrid1->frameWidth());
  QCOMPARE(panel.height(), panel.StringGrid1->height() + 60);

  panel.Show(true, 0, Table(0));
  QVERIFY(!panel.StringGrid1->isVisible() && panel.Label3->isVisible());
  panel.Show(false, 0, Table(3));
  QVERIFY(!panel.isVisible());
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
  QTest::mouseRelease(&panel, Qt::LeftButton, {}, QPoint(45, 25));
  QCOMPARE(panel.pos(), QPoint(240, 100));
  QCOMPARE(moved.count(), 1);
  QCOMPARE(panel.cursor().shape(), Qt::ArrowCursor);
}

QTEST_MAIN(DeviationTablePanelTest)
#include "DeviationTablePanelTest.moc"
