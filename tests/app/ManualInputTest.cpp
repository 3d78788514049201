// The data editor's window: the grid and status bar as the logic leaves them,
// typing through the key filter, the surge mark by double click, closing, and
// the plots with their zoom.

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "../ui/WindowFixture.h"
#include "app/ManualInput.h"
#include "drawing/core/PlotScale.h"
#include "drawing/qt/PaintBox.h"
#include "EditorTestMaps.h"

using namespace cambrel;
using namespace cambrel::test;

namespace {

using Texts = std::vector<std::string>;

struct Window : WindowFixture<TManualInput, TestPrompts> {
  explicit Window(std::unique_ptr<MapModel> map, bool cycle = false) : WindowFixture(std::move(map)) {
    m.CycleDataMode = cycle;
  }
  QString Header(int column) const {
    const QTableWidgetItem* h = form.StringGrid1->horizontalHeaderItem(column);
    return h ? h->text() : QString();
  }
  QString Cell(int row, int column) const {
    const QTableWidgetItem* i = form.StringGrid1->item(row, column);
    return i ? i->text() : QString();
  }
  QRect CellRect(int row, int column) const {
    return form.StringGrid1->visualItemRect(form.StringGrid1->item(row, column));
  }
};

// Keys go where the focus is: the first one opens the cell's editor.
void TypeKeys(const char* text) {
  for (const char* c = text; *c; ++c) QTest::keyClick(QApplication::focusWidget(), *c);
}

// Enter ends the editing of a cell; the cell takes the text in a queued call.
void EndEdit() {
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QCoreApplication::processEvents();
}

}  // namespace

class ManualInputTest : public QObject {
  Q_OBJECT
 private slots:
  void GridHeadersAndStatusBar();
  void TypingGoesThroughTheKeyFilter();
  void SurgeMarkByDoubleClick();
  void LineCommandsFollowTheLogic();
  void ClosingKeepsTheWindowOpenWhenAsked();
  void ZoomByDragOfAtLeast21Pixels();
  void PlotsFollowTheSelectorsAndTheGridStyle();
};

void ManualInputTest::GridHeadersAndStatusBar() {
  Window w(FanMap(3, true));
  w.Open();
  QCOMPARE(w.form.windowTitle(), QStringLiteral("Input of Measured Data"));
  QCOMPARE(w.form.size(), QSize(1024, 768));
  QCOMPARE(w.form.StringGrid1->rowCount(), 60);
  QCOMPARE(w.form.StringGrid1->columnCount(), 7);
  QStringList headers;
  for (int c = 0; c < 7; ++c) headers << w.Header(c);
  QCOMPARE(headers, (QStringList{"Surge", "P/P 1", "Flow", "Eff 1", "P/P 2", "Eff 2", "BPR"}));
  QCOMPARE(w.form.CellText(0, 0), std::string("Point"));
  QCOMPARE(w.form.CellText(3, 0), std::string("  3"));
  QCOMPARE(w.Cell(0, 1), QStringLiteral("1.625"));
  QCOMPARE(w.Cell(3, 0), QStringLiteral("Surge"));
  QCOMPARE(w.form.StatusPanels[0]->text(), QStringLiteral("Speed Line No. 1"));
  QCOMPARE(w.form.StatusPanels[1]->text(), QStringLiteral("Speed Value = 0.625"));
  QCOMPARE(w.form.StatusPanels[2]->text(), QStringLiteral("Test map"));
  QVERIFY(w.form.StringGrid1->columnWidth(0) >= 36);
  QCOMPARE(w.form.StringGrid1->columnWidth(1), w.form.StringGrid1->columnWidth(6));
  QCOMPARE(w.form.ComboBox1->count(), 4);
  QCOMPARE(w.form.ComboBox1->currentText(), QStringLiteral("Efficiency = f (Flow)"));
  QCOMPARE(w.form.ComboBox2->currentText(), QStringLiteral("Efficiency = f (Press Ratio)"));
  QCOMPARE(w.form.ComboBox1->itemText(3), QStringLiteral("Bypass Ratio = f (Flow)"));
  QVERIFY(!w.form.ShowRefBtn->isVisible());
  w.form.CloseBtn->click();
  QVERIFY(!w.form.isVisible());

  // The same window opens again for the cycle points of a propeller map.
  auto prop = PropellerMap(3, false);
  AddCyclePoints(*prop, 2);
  Window c(std::move(prop), true);
  c.prompts.AnswerNext(Answer::No);
  c.Open();
  QCOMPARE(c.form.windowTitle(), QStringLiteral("Edit Cycle Data"));
  QStringList cycleHeaders;
  for (int col = 0; col < c.form.StringGrid1->columnCount(); ++col) cycleHeaders << c.Header(col);
  QCOMPARE(cycleHeaders, (QStringList{"AdvRat", "CP", "Eff", "Pitch", "Comment"}));
  QCOMPARE(c.Cell(1, 4), QStringLiteral("P2"));
  QVERIFY(!c.form.NextBtn->isVisible());
  QVERIFY(!c.form.Speed1->menuAction()->isVisible());
  QCOMPARE(c.form.ComboBox1->count(), 4);
  QCOMPARE(c.form.ComboBox2->itemText(3), QStringLiteral("AdvRatio = f (Pitch)"));

  // A propeller map hides the surge column.
  Window p(PropellerMap(3, true));
  p.Open();
  QVERIFY(p.form.StringGrid1->isColumnHidden(0));
  QCOMPARE(p.Header(1), QStringLiteral("PowCoeff"));
  QCOMPARE(p.form.NextBtn->text(), QStringLiteral("Next Advance Ratio"));
  QCOMPARE(p.form.Speed1->title(), QStringLiteral("Advance Ratio"));
}

void ManualInputTest::TypingGoesThroughTheKeyFilter() {
  Window w(CompressorMap(3));
  w.Open();
  QTableWidget* grid = w.form.StringGrid1;
  grid->setCurrentCell(4, 1);
  grid->setFocus();
  TypeKeys("1x,5");
  EndEdit();
  QCOMPARE(w.Cell(4, 1), QStringLiteral("1,5"));
  QCOMPARE(w.prompts.Beeps(), 1);
  QCOMPARE(w.form.Logic().Cells[5][2], std::string("1,5"));
  // A number as a cell shows it, its exponent included, is typed back.
  grid->setCurrentCell(5, 1);
  grid->setFocus();
  TypeKeys("2.5E-06");
  EndEdit();
  QCOMPARE(w.Cell(5, 1), QStringLiteral("2.5E-06"));
  QCOMPARE(w.prompts.Beeps(), 1);

  // The comment of a cycle point takes any text; its numbers do not.
  auto map = CompressorMap(3);
  AddCyclePoints(*map, 1);
  Window c(std::move(map), true);
  c.Open();
  grid = c.form.StringGrid1;
  grid->setCurrentCell(0, 4);
  grid->setFocus();
  TypeKeys("Cruise");
  EndEdit();
  QCOMPARE(c.Cell(0, 4), QStringLiteral("Cruise"));
  grid->setCurrentCell(0, 1);
  grid->setFocus();
  TypeKeys("x");
  QCOMPARE(c.prompts.Beeps(), 1);
  c.form.CloseBtn->click();
  QCOMPARE(c.m.CyclePointNames[1], std::string("Cruise"));
  QCOMPARE(c.form.Tag, 1);
}

void ManualInputTest::SurgeMarkByDoubleClick() {
  Window w(CompressorMap(3));
  w.Open();
  QTableWidget* grid = w.form.StringGrid1;
  // A double click as the window system delivers it.
  const QPoint at = w.CellRect(1, 0).center();
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, at);
  QCOMPARE(w.Cell(1, 0), QStringLiteral("Surge"));
  QCOMPARE(w.Cell(3, 0), QString());
  QVERIFY(w.form.ClearSurgeBtn->isEnabled());
  QCOMPARE(w.m.SurgePointIndex[1], std::uint8_t(2));
  w.form.ClearSurgeBtn->click();
  QCOMPARE(w.Cell(1, 0), QString());
  QVERIFY(!w.form.ClearSurgeBtn->isEnabled());
}

void ManualInputTest::LineCommandsFollowTheLogic() {
  Window w(CompressorMap(3));
  w.Open();
  QVERIFY(!w.form.PrevBtn->isEnabled());
  w.form.NextBtn->click();
  QCOMPARE(w.form.StatusPanels[0]->text(), QStringLiteral("Speed Line No. 2"));
  QCOMPARE(w.Cell(0, 2), QStringLiteral("11.5"));
  QVERIFY(w.form.PrevBtn->isEnabled());
  w.form.Incr1->trigger();
  QVERIFY(!w.form.NextBtn->isEnabled());
  QVERIFY(!w.form.Incr1->isEnabled());
  w.prompts.Type("1.25");
  w.form.NewLineBtn->click();
  QCOMPARE(w.form.StatusPanels[1]->text(), QStringLiteral("Speed Value = 1.25"));
  QCOMPARE(w.Cell(0, 1), QString());
  w.form.Decr1->trigger();
  QCOMPARE(w.form.StatusPanels[0]->text(), QStringLiteral("Speed Line No. 3"));
  // The empty fourth line goes when the window closes.
  w.form.CloseBtn->click();
  QVERIFY(!w.form.isVisible());
  QCOMPARE(w.m.NumSpeedLines, std::uint8_t(3));
  QCOMPARE(w.form.Tag, 1);
}

void ManualInputTest::ClosingKeepsTheWindowOpenWhenAsked() {
  Window w(CompressorMap(2));
  w.Open();
  w.prompts.AnswerNext(Answer::Yes);
  w.form.close();
  QVERIFY(w.form.isVisible());
  QCOMPARE(w.prompts.Texts().back(),
           std::string("You have entered data for less than 3 speed values.\rThis is not enough. Continue with data "
                       "input?"));
  // Escape does not close the editor.
  QTest::keyClick(&w.form, Qt::Key_Escape);
  QVERIFY(w.form.isVisible());
  // An unreadable cell is reported before anything else.
  w.form.StringGrid1->item(0, 2)->setText(QStringLiteral("9..5"));
  w.prompts.ClearLog();
  w.form.CloseBtn->click();
  QVERIFY(w.form.isVisible());
  QCOMPARE(w.prompts.Texts(), Texts{"Input error for Flow of point 1"});
  w.form.StringGrid1->item(0, 2)->setText(QStringLiteral("9.5"));
  w.prompts.AnswerNext(Answer::No);
  w.form.CloseBtn->click();
  QVERIFY(!w.form.isVisible());
  QVERIFY(!w.m.MeasuredDataPresent);

  // Clear All Data closes at once and stores nothing.
  Window a(CompressorMap(3));
  a.Open();
  a.prompts.AnswerNext(Answer::Yes);
  a.form.AbortBtn->click();
  QVERIFY(!a.form.isVisible());
  QCOMPARE(a.form.Tag, 0);
  QCOMPARE(a.m.NumSpeedLines, std::uint8_t(0));
}

namespace {

void Drag(QWidget* box, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton) {
  QTest::mousePress(box, button, {}, from);
  QTest::mouseMove(box, (from + to) / 2);
  QTest::mouseMove(box, to);
  QTest::mouseRelease(box, button, {}, to);
}

// Every drawing with a given range moves the y range inwards by 1e-5 of its
// span, so a redraw without a zoom keeps the range only nearly.
bool Same(const PlotRange& a, const PlotRange& b) {
  const double dx = 1e-4 * (b.XMax - b.XMin), dy = 1e-4 * (b.YMax - b.YMin);
  return std::fabs(a.XMin - b.XMin) <= dx && std::fabs(a.XMax - b.XMax) <= dx && std::fabs(a.YMin - b.YMin) <= dy &&
         std::fabs(a.YMax - b.YMax) <= dy;
}

}  // namespace

void ManualInputTest::ZoomByDragOfAtLeast21Pixels() {
  Window w(CompressorMap(3));
  w.Open();
  QWidget* box = w.form.PaintBox1;
  const PlotRange automatic = w.form.RequestedRange(0);
  const PlotRange lower = w.form.RequestedRange(1);
  QVERIFY(!automatic.Automatic());  // the range drawn is kept
  const QPoint from(120, 80);
  for (QPoint size : {QPoint(20, 100), QPoint(100, 20), QPoint(-20, -100)}) {
    Drag(box, from, from + size);
    QVERIFY(Same(w.form.RequestedRange(0), automatic));
  }
  // The scaling of the plot as drawn turns the corners into map values.
  TPlotState scale = w.form.Plot();
  Drag(box, from, from + QPoint(21, 21));
  const PlotRange zoomed = w.form.RequestedRange(0);
  QVERIFY(!Same(zoomed, automatic));
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  FromPixelX(scale, from.x(), x1);
  FromPixelX(scale, from.x() + 21, x2);
  FromPixelY(scale, from.y(), y1);
  FromPixelY(scale, from.y() + 21, y2);
  QCOMPARE(zoomed.XMin, x1);
  QCOMPARE(zoomed.XMax, x2);
  // The plot drawn with the zoom range keeps it (in order, y moved inwards).
  QVERIFY(std::fabs(zoomed.YMin - y2) <= 2e-5 * (y1 - y2));
  QVERIFY(std::fabs(zoomed.YMax - y1) <= 2e-5 * (y1 - y2));
  QVERIFY(Same(w.form.RequestedRange(1), lower));
  // A right click scales automatically again.
  QTest::mouseClick(box, Qt::RightButton, {}, from);
  QVERIFY(Same(w.form.RequestedRange(0), automatic));
}

void ManualInputTest::PlotsFollowTheSelectorsAndTheGridStyle() {
  Window w(CompressorMap(3));
  w.Open();
  const QImage before = w.form.PaintBox1->Image();
  w.form.ComboBox1->setCurrentIndex(2);
  emit w.form.ComboBox1->activated(2);
  QVERIFY(w.form.PaintBox1->Image() != before);
  QVERIFY(!w.form.RequestedRange(0).Automatic());
  w.form.NoGridBtn->click();
  QCOMPARE(w.plot.GridLineStyle, std::uint16_t(0));
  QVERIFY(w.form.NoGridBtn->isChecked());
  QVERIFY(!w.form.CoarseGridBtn->isChecked());
  // An interpolated line shows no plot and ignores the mouse.
  w.m.SpeedLineInterpolated[3] = true;
  w.form.NextBtn->click();
  w.form.NextBtn->click();
  QCOMPARE(w.m.EditLine, std::uint8_t(3));
  const PlotRange range = w.form.RequestedRange(0);
  const QImage shown = w.form.PaintBox1->Image();
  Drag(w.form.PaintBox1, QPoint(50, 50), QPoint(150, 150));
  QCOMPARE(w.form.RequestedRange(0).XMin, range.XMin);
  QCOMPARE(w.form.RequestedRange(0).YMax, range.YMax);
  QVERIFY(w.form.PaintBox1->Image() == shown);
}

QTEST_MAIN(ManualInputTest)
#include "ManualInputTest.moc"
