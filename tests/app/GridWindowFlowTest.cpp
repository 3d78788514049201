// The grid step as the program runs it: the Grid command opens the real grid
// window, a handle is dragged with the mouse, Exit builds the grid, and the
// reference step becomes available with the measured data unchanged; lines
// that give no grid keep the window, and the grid it found.

#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <string>
#include <vector>

#include "app/CambrelApplication.h"
#include "app/CambrelProgram.h"
#include "drawing/qt/PaintBox.h"
#include "model/MapDataReader.h"
#include "model/MeasuredDataPreparation.h"
#include "shaping/qt/BetaDefinition.h"

using namespace cambrel;

class GridWindowFlowTest : public QObject {
  Q_OBJECT
 private slots:
  void DragCloseAndTheReferenceStepIsEnabled();
  void ARefusedGridKeepsTheWindowAndTheGridItFound();
};

void GridWindowFlowTest::DragCloseAndTheReferenceStepIsEnabled() {
  ScriptedPrompts prompts;
  CambrelProgram program(prompts, {}, CAMBREL_TEST_DATA "/../../src/app/pictures");
  MapModel& m = program.Model();
  QCOMPARE(ReadMapDataFile(CAMBREL_TEST_DATA "/../../examples/axi5.MEA", m, prompts, MapDataTarget::Measured).ErrorCode, 0);
  m.NumSpeedLines = m.FileLineCount;
  m.SpeedValues = m.FileSpeedValues;
  m.MeasuredDataPresent = true;
  QCOMPARE(PrepareMeasuredData(m), PrepareStatus::Done);
  const TMapMatrix flow = m.MeasuredMassFlow;

  program.MainWindow().show();
  TBetaDefinition& grid = *program.Forms().BetaDefinition;
  double upperBefore = 0;
  QTimer::singleShot(0, [&] {
    QVERIFY(grid.isVisible());
    // The map is drawn as the window is first painted: its handles are
    // placed then.
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QCoreApplication::processEvents();
    upperBefore = m.BetaLineParabola.b1;
    const TPoint h = grid.Logic().Handles[4];
    QTest::mousePress(grid.PaintBox1, Qt::LeftButton, {}, QPoint(h.x, h.y));
    QTest::mouseRelease(grid.PaintBox1, Qt::LeftButton, {}, QPoint(h.x, h.y - 30));
    grid.CloseBtn->click();
  });
  program.MainWindow().Logic().DefineGridBtnClick();
  QVERIFY(!grid.isVisible());
  QVERIFY(m.BetaLineParabola.b1 != upperBefore);
  QVERIFY(m.SmoothDataPresent);
  QVERIFY(m.GridChanged);
  QCOMPARE(m.MeasuredMassFlow, flow);
  QVERIFY(program.MainWindow().Logic().commands.IsEnabled(Cmd::Reference1));
  QVERIFY(program.MainWindow().Logic().commands.IsEnabled(Cmd::ReferenceBtn));
  QVERIFY(prompts.Texts().empty());
}

// The grid command on a map with a grid: the lower limit line typed far below
// the data gives no grid; the window stays open with it and says why; Exit
// again leaves it, and the grid the window found is the map's still, the
// reference step available.
void GridWindowFlowTest::ARefusedGridKeepsTheWindowAndTheGridItFound() {
  ScriptedPrompts prompts;
  CambrelProgram program(prompts, {}, CAMBREL_TEST_DATA "/../../src/app/pictures");
  MapModel& m = program.Model();
  QCOMPARE(ReadMapDataFile(CAMBREL_TEST_DATA "/../../examples/axi5.MEA", m, prompts, MapDataTarget::Measured).ErrorCode, 0);
  m.NumSpeedLines = m.FileLineCount;
  m.SpeedValues = m.FileSpeedValues;
  m.MeasuredDataPresent = true;
  QCOMPARE(PrepareMeasuredData(m), PrepareStatus::Done);
  program.MainWindow().show();
  TBetaDefinition& grid = *program.Forms().BetaDefinition;
  QTimer::singleShot(0, [&] { grid.CloseBtn->click(); });
  program.MainWindow().Logic().DefineGridBtnClick();
  QVERIFY(m.SmoothDataPresent);
  const auto found = std::make_unique<MapModel>(m);

  bool openAfterRefusal = false;
  std::vector<std::string> shown;
  QString lowerAfterRefusal;
  QTimer::singleShot(0, [&] {
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.CoeffBtn->click();
    grid.StringGrid1->item(1, 3)->setText(QStringLiteral("-5"));
    grid.OKBtn->click();
    grid.CloseBtn->click();
    openAfterRefusal = grid.isVisible();
    shown = prompts.Texts();
    grid.CoeffBtn->click();
    lowerAfterRefusal = grid.StringGrid1->item(1, 3)->text();
    grid.OKBtn->click();
    grid.CloseBtn->click();
  });
  prompts.ClearLog();
  program.MainWindow().Logic().DefineGridBtnClick();
  QVERIFY(openAfterRefusal);
  QCOMPARE(shown.size(), std::size_t{1});
  QVERIFY2(shown[0].rfind("The grid cannot be built on these beta lines.\rSpeed line ", 0) == 0, shown[0].c_str());
  QCOMPARE(lowerAfterRefusal, QStringLiteral("-5"));
  QVERIFY(!grid.isVisible());
  QVERIFY(m.SmoothDataPresent);
  QVERIFY(m.BetaLineParabola == found->BetaLineParabola);
  QCOMPARE(m.NumBetaLines, found->NumBetaLines);
  QCOMPARE(m.GridMassFlow, found->GridMassFlow);
  QCOMPARE(m.GridPressureRatio, found->GridPressureRatio);
  QCOMPARE(m.GridEfficiency, found->GridEfficiency);
  QVERIFY(program.MainWindow().Logic().commands.IsEnabled(Cmd::Reference1));
}

int main(int argc, char* argv[]) {
  CambrelApplication app(argc, argv);
  GridWindowFlowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "GridWindowFlowTest.moc"
