// The interpolation step as the program runs it, on the example map: the
// Interpolate command opens the real dialog over the main window, a line is
// typed and added, the close step orders the measured lines, the main window
// marks the smooth map modified, and the surge line waits for its check,
// which the surge-line window then gives. A line typed far below the map is
// refused with a message that names the node, and nothing changes.

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "app/CambrelApplication.h"
#include "app/CambrelProgram.h"
#include "model/MapFilesLoad.h"
#include "shaping/qt/InterpolateForm.h"
#include "shaping/qt/SurgeLineForm.h"

using namespace cambrel;

class InterpolateFlowTest : public QObject {
  Q_OBJECT
 private slots:
  void AddALineAndCheckTheSurgeLine();
  void ALineFarBelowTheMapIsRefusedWithAMessage();
};

void InterpolateFlowTest::AddALineAndCheckTheSurgeLine() {
  ScriptedPrompts prompts;
  CambrelProgram program(prompts, {}, CAMBREL_TEST_DATA "/../../src/app/pictures");
  MapModel& m = program.Model();
  QCOMPARE(LoadMapFiles(m, CAMBREL_TEST_DATA "/../../examples/axi5.MEA", prompts).ErrorCode, 0);
  QVERIFY(m.SmoothDataPresent);
  QCOMPARE(m.NumSpeedLines, 10);
  m.SurgeLineChecked = true;
  m.CurrentSpeedLine = 10;
  CambrelWinLogic& main = program.MainWindow().Logic();
  program.MainWindow().show();

  TInterpolateForm& dialog = *program.Forms().InterpolateForm;
  QStringList shown;
  bool bothVisible = false;
  // Checked afterwards: the dialog must close whatever it shows.
  QTimer::singleShot(0, [&] {
    bothVisible = dialog.isVisible() && program.MainWindow().isVisible();  // the dialog opens over it
    QTest::keyClicks(dialog.InterpolateEdit, QStringLiteral("0.85"));
    QTest::mouseClick(dialog.AddBtn, Qt::LeftButton);
    for (int i = 0; i < dialog.ListBox1->count(); ++i) shown << dialog.ListBox1->item(i)->text();
    QTest::mouseClick(dialog.CloseInterpolateBtn, Qt::LeftButton);
  });
  main.Interpolate1Click();
  QVERIFY(bothVisible);
  QVERIFY(!dialog.isVisible());
  QVERIFY(prompts.Texts().empty());
  QCOMPARE(shown, (QStringList{"0.4", "0.5", "0.6", "0.7", "0.8", "+0.85", "0.9", "0.95", "1", "1.05", "1.1"}));
  QCOMPARE(m.NumSpeedLines, 11);
  for (int i = 1; i <= 11; ++i) QCOMPARE(m.SpeedValues[i], m.GridSpeedValues[i]);
  QCOMPARE(m.SpeedValues[6], 0.85f);
  QVERIFY(m.SpeedLineInterpolated[6]);
  QVERIFY(!m.SurgeLineChecked);
  QCOMPARE(m.ModifiedMarker, std::string("(modified)"));
  QVERIFY(main.status.text[2].find("(modified)") != std::string::npos);

  TSurgeLineForm& surge = *program.Forms().SurgeLineForm;
  QTimer::singleShot(0, [&] { surge.CloseBtn->click(); });
  main.SurgeLnBtnClick();
  QVERIFY(m.SurgeLineChecked);
  QVERIFY(m.SurgeFlow[6] > m.SurgeFlow[5] && m.SurgeFlow[6] < m.SurgeFlow[7]);
}

void InterpolateFlowTest::ALineFarBelowTheMapIsRefusedWithAMessage() {
  ScriptedPrompts prompts;
  CambrelProgram program(prompts, {}, CAMBREL_TEST_DATA "/../../src/app/pictures");
  MapModel& m = program.Model();
  QCOMPARE(LoadMapFiles(m, CAMBREL_TEST_DATA "/../../examples/axi5.MEA", prompts).ErrorCode, 0);
  m.SurgeLineChecked = true;
  const TMapMatrix efficiency = m.GridEfficiency;
  const Parameter_Values surgeFlow = m.SurgeFlow;
  program.MainWindow().show();

  TInterpolateForm& dialog = *program.Forms().InterpolateForm;
  QStringList shown;
  QString field;
  QTimer::singleShot(0, [&] {
    QTest::keyClicks(dialog.InterpolateEdit, QStringLiteral("0.15"));
    QTest::mouseClick(dialog.AddBtn, Qt::LeftButton);
    for (int i = 0; i < dialog.ListBox1->count(); ++i) shown << dialog.ListBox1->item(i)->text();
    field = dialog.InterpolateEdit->text();
    QTest::mouseClick(dialog.CloseInterpolateBtn, Qt::LeftButton);
  });
  program.MainWindow().Logic().Interpolate1Click();
  QVERIFY(!dialog.isVisible());
  QCOMPARE(prompts.Texts(), (std::vector<std::string>{"This speed value cannot be added.\rSpeed line 0.15, surge point: "
                                                      "the efficiency would be 1.51993"}));
  QCOMPARE(shown, (QStringList{"0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "0.95", "1", "1.05", "1.1"}));
  QCOMPARE(field, QStringLiteral("0.15"));  // kept, to be corrected
  QCOMPARE(m.NumSpeedLines, 10);
  QVERIFY(m.GridEfficiency == efficiency);
  QVERIFY(m.SurgeFlow == surgeFlow);
  QVERIFY(m.SurgeLineChecked);
}

int main(int argc, char* argv[]) {
  CambrelApplication app(argc, argv);
  InterpolateFlowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "InterpolateFlowTest.moc"
