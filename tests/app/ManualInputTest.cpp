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

#include "app/ManualInput.h"
#include "app/WindowRunner.h"
#include "drawing/qt/PaintBox.h"
#include "EditorTestMaps.h"

using namespace cambrel;
using namespace cambrel::test;

namespace {

using Texts = std::vector<std::string>;

struct Window {
  std::unique_ptr<MapModel> model;
  MapModel& m;
  TestPrompts prompts;
  ScriptedWindowRunner windows;
  TPlotState plot;
  TAxisTexts axisTexts;
  TManualInput form{m, prompts, windows, plot, axisTexts};

  explicit Window(std::unique_ptr<MapModel> map, bool cycle = false) : model(std::move(map)), m(*model) {
    m.CycleDataMode = cycle;
  }
  void Open() {
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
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

QTEST_MAIN(ManualInputTest)
#include "ManualInputTest.moc"
