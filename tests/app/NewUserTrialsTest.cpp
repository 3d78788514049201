// Tried as a new user would, through the program's windows and commands:
// on the demo map a line is added in the interpolation dialog, the dialog is
// closed and a point dragged on the efficiency window's torque page, and the
// efficiencies move by about as much as the drag; a map relative to its
// design point read with its smooth lines and saved from the main window
// opens again to what was opened; the cycle program's map file read as
// measured data, a surge point dropped in the surge-line window, the pair
// saved, opened and saved again still holds the surge line.

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <initializer_list>

#include "FileCommandsFixture.h"
#include "app/CambrelApplication.h"
#include "app/CambrelProgram.h"
#include "drawing/core/PlotScale.h"
#include "drawing/qt/PaintBox.h"
#include "model/MapFilesLoad.h"
#include "model/SameBits.h"
#include "shaping/qt/EfficiencyDefinition.h"
#include "shaping/qt/InterpolateForm.h"
#include "shaping/qt/SurgeLineForm.h"

using namespace cambrel;

namespace {

// The lines of the files saved for the map in `s`, under `name` in its work
// folder, by File > Save > Measured Data and > Smooth Data.
std::pair<std::vector<std::string>, std::vector<std::string>> SavePair(Shell& s, const std::string& name) {
  s.prompts.FileNext(s.Work(name + ".MEA"));
  s.logic.Dispatch(Cmd::Measured1);
  s.prompts.FileNext(s.Work(name + ".SMO"));
  s.logic.Dispatch(Cmd::SmoothData1);
  return {FileLines(s.Work(name + ".MEA")), FileLines(s.Work(name + ".SMO"))};
}

bool HasSurgeSection(const std::vector<std::string>& smooth) {
  return std::find(smooth.begin(), smooth.end(), "Surge Line") != smooth.end();
}

}  // namespace

class NewUserTrialsTest : public QObject {
  Q_OBJECT
 private slots:
  void AnAddedLineThenATorqueDragMovesTheEfficienciesByAsMuch();
  void ARelativizedPairSavedFromTheMainWindowOpensToWhatWasOpened();
  void ADroppedSurgeLineIsStillThereAfterSaveOpenAndSave();
};

void NewUserTrialsTest::AnAddedLineThenATorqueDragMovesTheEfficienciesByAsMuch() {
  ScriptedPrompts prompts;
  CambrelProgram program(prompts, {}, CAMBREL_TEST_DATA "/../../src/app/pictures");
  MapModel& m = program.Model();
  QCOMPARE(LoadMapFiles(m, CAMBREL_TEST_DATA "/output/demo.MEA", prompts).ErrorCode, 0);
  m.SurgeLineChecked = true;
  CambrelWinLogic& main = program.MainWindow().Logic();
  program.MainWindow().show();

  TInterpolateForm& dialog = *program.Forms().InterpolateForm;
  QTimer::singleShot(0, [&] {
    QTest::keyClicks(dialog.InterpolateEdit, QStringLiteral("0.6"));
    QTest::mouseClick(dialog.AddBtn, Qt::LeftButton);
    QTest::mouseClick(dialog.CloseInterpolateBtn, Qt::LeftButton);
  });
  main.Interpolate1Click();
  QVERIFY(prompts.Texts().empty());
  QCOMPARE(m.NumSpeedLines, 4);
  const int top = 4, j = 3;
  QCOMPARE(m.GridSpeedValues[top], 1.0f);

  const auto efficiencies = m.GridEfficiency[top];
  const float torque = m.GridTorque[top][j];
  TEfficiencyDefinition& window = *program.Forms().EfficiencyDefinition;
  bool dragged = false;
  QTimer::singleShot(0, [&] {
    window.SpeedBtns[4]->click();  // "Trq=f(W)"
    for (int step = 0; step < 3; ++step) window.NextBtn->click();
    window.LineWorkingBtn->click();
    TPlotScale s;
    LoadScaleSlot(window.Logic().ScaleSlot(1), s);
    const QPoint at(s.Xorigin + RoundPosition(ToPixelX(s, m.GridMassFlow[top][j])),
                    s.Yorigin - RoundPosition(ToPixelY(s, m.GridTorque[top][j])));
    QTest::mousePress(window.PaintBox1, Qt::LeftButton, {}, at);
    QTest::mouseMove(window.PaintBox1, at - QPoint(0, 4));
    QTest::mouseRelease(window.PaintBox1, Qt::LeftButton, {}, at - QPoint(0, 8));
    dragged = window.windowTitle().endsWith(QStringLiteral("Speed = 1"));
    window.CloseBtn->click();
  });
  main.DrawEffBtnClick();
  QVERIFY(dragged);
  QVERIFY(prompts.Texts().empty());

  // The torque rose by a few per cent: the work with it, at the same
  // pressure ratio, so the efficiency fell by as much, and the other points
  // by their shares of it.
  const double raised = m.GridTorque[top][j] / double(torque);
  QVERIFY2(raised > 1.001 && raised < 1.2, std::to_string(raised).c_str());
  QVERIFY(std::abs(m.GridEfficiency[top][j] / double(efficiencies[j]) * raised - 1) < 1e-4);
  for (int k = 1; k <= m.NumBetaLines; ++k) {
    const double ratio = m.GridEfficiency[top][k] / double(efficiencies[k]);
    QVERIFY2(ratio >= 1 / raised - 1e-4 && ratio <= 1, std::to_string(ratio).c_str());
  }
}

void NewUserTrialsTest::ARelativizedPairSavedFromTheMainWindowOpensToWhatWasOpened() {
  const auto designPoint = [](Shell& s) {
    s.windows.Script(FormId::DsPtInput, 0, [&s] {
      s.m.DesignSpeed = 12000;
      s.m.DesignMassFlow = 20;
      s.m.DesignPressureRatio = 5;
      s.m.DesignEfficiency = 0.8;
    });
  };
  Shell opened;
  const std::string mea = opened.Copy("app/relativized.MEA", "relativized.MEA");
  opened.Copy("app/relativized.SMO", "relativized.SMO");
  designPoint(opened);
  opened.ReadMeasuredAndSmooth(mea);
  QVERIFY(opened.m.RelativizedMap && opened.m.SmoothDataPresent);
  const auto [measured, smooth] = SavePair(opened, "saved");
  QVERIFY(opened.prompts.Texts().empty());
  QCOMPARE(measured[1], std::string("3 Relativized Map"));

  Shell again;
  designPoint(again);
  again.prompts.FileNext(opened.Work("saved.MEA"));
  again.logic.MeasuredSmoothData1Click();
  QCOMPARE(again.prompts.Texts(), Texts{});
  QVERIFY(again.m.SmoothDataPresent);
  const MapModel &a = opened.m, &b = again.m;
  QCOMPARE(b.NumSpeedLines, a.NumSpeedLines);
  QVERIFY(SameBits(a.SpeedValues, b.SpeedValues) && SameBits(a.GridSpeedValues, b.GridSpeedValues));
  QVERIFY(SameBits(a.PointsPerSpeedLine, b.PointsPerSpeedLine));
  for (int i = 1; i <= a.NumSpeedLines; ++i) {
    using Matrix = const TMapMatrix MapModel::*;
    for (Matrix matrix : std::initializer_list<Matrix>{&MapModel::MeasuredMassFlow, &MapModel::MeasuredPressureRatio,
                                                       &MapModel::MeasuredEfficiency, &MapModel::GridMassFlow,
                                                       &MapModel::GridPressureRatio, &MapModel::GridEfficiency,
                                                       &MapModel::GridTorque})
      QVERIFY2(SameBits((a.*matrix)[i], (b.*matrix)[i]), ("line " + std::to_string(i)).c_str());
    QCOMPARE(b.SurgeFlow[i], a.SurgeFlow[i]);
    QCOMPARE(b.SurgePressureRatio[i], a.SurgePressureRatio[i]);
  }
  const auto [measuredAgain, smoothAgain] = SavePair(again, "again");
  QCOMPARE(measuredAgain, measured);
  QCOMPARE(smoothAgain, smooth);
}

void NewUserTrialsTest::ADroppedSurgeLineIsStillThereAfterSaveOpenAndSave() {
  ScriptedPrompts prompts;
  CambrelProgram program(prompts, {}, CAMBREL_TEST_DATA "/../../src/app/pictures");
  MapModel& m = program.Model();
  CambrelWinLogic& main = program.MainWindow().Logic();
  program.MainWindow().show();
  prompts.FileNext(CAMBREL_TEST_DATA "/output/demo.MAP");
  main.CyclanAsmeasureddataClick();
  QVERIFY(m.SmoothDataPresent && m.SurgeLineGiven);

  TSurgeLineForm& surge = *program.Forms().SurgeLineForm;
  bool shown = false;
  QTimer::singleShot(0, [&] {
    // The surge points stand where the picture, once painted, put them.
    shown = QTest::qWaitForWindowExposed(&surge);
    QTRY_VERIFY(surge.Logic().p[2].x != 0);
    const TPoint p = surge.Logic().p[2];
    const QPoint at(p.x, p.y);
    QTest::mousePress(surge.PaintBox1, Qt::LeftButton, {}, at + QPoint(2, 2));
    QTest::mouseMove(surge.PaintBox1, at + QPoint(-15, -20));
    QTest::mouseRelease(surge.PaintBox1, Qt::LeftButton, {}, at + QPoint(-30, -40));
    surge.CloseBtn->click();
  });
  const float beta = m.SurgeBeta[2];
  main.SurgeLnBtnClick();
  QVERIFY(shown);
  QVERIFY(m.SurgeBeta[2] != beta);
  const float dropped = m.SurgeFlow[2];

  Shell first;
  const std::string mea = first.Work("dropped.MEA"), smo = first.Work("dropped.SMO");
  prompts.FileNext(mea);
  main.Dispatch(Cmd::Measured1);
  prompts.FileNext(smo);
  main.Dispatch(Cmd::SmoothData1);
  const std::vector<std::string> saved = FileLines(smo);
  QVERIFY(HasSurgeSection(saved));

  first.ReadMeasuredAndSmooth(mea);
  QVERIFY(first.m.SmoothDataPresent);
  QCOMPARE(first.m.SurgeFlow[2], dropped);
  const auto [measuredAgain, smoothAgain] = SavePair(first, "again");
  QVERIFY(HasSurgeSection(smoothAgain));
  QCOMPARE(smoothAgain, saved);
  QCOMPARE(measuredAgain, FileLines(mea));
}

int main(int argc, char* argv[]) {
  CambrelApplication app(argc, argv);
  NewUserTrialsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "NewUserTrialsTest.moc"
