// The grid step as the program runs it: the Grid command opens the real grid
// window, a handle is dragged with the mouse, Exit builds the grid, and the
// reference step becomes available with the measured data unchanged.

#include <QPushButton>
#include <QTimer>
#include <QtTest>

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

int main(int argc, char* argv[]) {
  CambrelApplication app(argc, argv);
  GridWindowFlowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "GridWindowFlowTest.moc"
