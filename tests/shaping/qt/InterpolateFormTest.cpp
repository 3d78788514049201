// The interpolation dialog: its list and status, the filtered edit, Add and
// Delete with the texts they show, and the close step on every way out.

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QtTest>

#include "../core/ShapingTestMaps.h"
#include "shaping/qt/InterpolateForm.h"
#include "ui/core/HelpTopics.h"

using namespace cambrel;

namespace {

// Drives the interpolation dialog through its own widgets against a map the fixture owns, then
// checks what the dialog shows and what it leaves in the map. A test builds a Dialog, sets up the
// model through m, calls Open, types and clicks through Add and Delete, and reads back the list,
// the status text and the logged prompts. The member order matters: m refers into model, and form
// is built on m and prompts, so form must come last and is destroyed first.
struct Dialog {
  explicit Dialog(std::unique_ptr<MapModel> map) : model(std::move(map)) {}
  std::unique_ptr<MapModel> model;
  MapModel& m = *model;
  ScriptedPrompts prompts;
  TInterpolateForm form{m, prompts};

  void Open() {
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
  }
  QStringList Items() const {
    QStringList items;
    for (int i = 0; i < form.ListBox1->count(); ++i) items << form.ListBox1->item(i)->text();
    return items;
  }
  // setText replaces the whole text without key events, so the key filter plays no part and even
  // an empty text reaches the Add button.
  void Add(const QString& typed) {
    form.InterpolateEdit->setText(typed);
    QTest::mouseClick(form.AddBtn, Qt::LeftButton);
  }
  void Delete(int row) {
    // A negative row leaves the selection as it is, so Delete can be pressed with nothing
    // selected.
    if (row >= 0) form.ListBox1->setCurrentRow(row);
    QTest::mouseClick(form.DelBtn, Qt::LeftButton);
  }
  // Copies the log before clearing it, so each check sees only the messages since the previous
  // call.
  std::vector<std::string> Messages() {
    auto texts = prompts.Texts();
    prompts.ClearLog();
    return texts;
  }
};

// The three lines 0.5, 0.75 and 1.0 on the smoothed grid of 7 beta lines.
using shapingmaps::ThreeLinesOnBuiltGrid;

using Texts = std::vector<std::string>;

}  // namespace

// Qt Test runs the private slots in order of declaration; each builds its own Dialog, so no map or
// log carries over.
class InterpolateFormTest : public QObject {
  Q_OBJECT
 private slots:
  void OpensWithTheSpeedListAndTheCount();
  void TheEditTakesOnlyNumberKeys();
  void AddAndDeleteShowTheirTexts();
  void EveryCloseRunsTheCloseStep();
  void ARefusedCloseStepKeepsTheDialogOpen();
};

void InterpolateFormTest::OpensWithTheSpeedListAndTheCount() {
  Dialog d(ThreeLinesOnBuiltGrid());
  d.m.SpeedLineInterpolated[2] = true;
  d.Open();
  QCOMPARE(d.form.windowTitle(), QStringLiteral("Interpolate"));
  QCOMPARE(d.form.size(), QSize(268, 328));
  QCOMPARE(d.form.property("HelpContext").toInt(), HelpTopic::InterpolateForm);
  QCOMPARE(d.form.StatusBar1->currentMessage(), QStringLiteral("total number of speed lines = 3"));
  QCOMPARE(d.Items(), (QStringList{"0.5", "+0.75", "1"}));
  QCOMPARE(d.form.ListBox1->width(), 87);
  QCOMPARE(d.form.interpolateLbl->text(), QStringLiteral("speed value"));
  QCOMPARE(d.form.AddBtn->text(), QStringLiteral("Add"));
  QCOMPARE(d.form.DelBtn->text(), QStringLiteral("Delete"));
  QCOMPARE(d.form.CloseInterpolateBtn->text(), QStringLiteral("&Close"));
}

void InterpolateFormTest::TheEditTakesOnlyNumberKeys() {
  Dialog d(ThreeLinesOnBuiltGrid());
  d.Open();
  d.form.InterpolateEdit->setFocus();
  // Of the five keys the "e" is dropped with one beep, which leaves "0.87".
  QTest::keyClicks(d.form.InterpolateEdit, QStringLiteral("0.8e7"));
  QCOMPARE(d.form.InterpolateEdit->text(), QStringLiteral("0.87"));
  QCOMPARE(d.prompts.Beeps(), 1);
}

void InterpolateFormTest::AddAndDeleteShowTheirTexts() {
  Dialog d(ThreeLinesOnBuiltGrid());
  d.Open();
  d.Add(QStringLiteral("0.875"));
  QVERIFY(d.Messages().empty());
  QCOMPARE(d.Items(), (QStringList{"0.5", "0.75", "+0.875", "1"}));
  QCOMPARE(d.form.StatusBar1->currentMessage(), QStringLiteral("total number of speed lines = 4"));
  QVERIFY(d.form.InterpolateEdit->text().isEmpty());
  QCOMPARE(d.m.NumSpeedLines, 4);

  // A refused entry leaves the edit filled, whereas the accepted 0.875 emptied it.
  d.Add(QStringLiteral("0.75"));
  QCOMPARE(d.Messages(), Texts{"This speed value is already included."});
  QCOMPARE(d.form.InterpolateEdit->text(), QStringLiteral("0.75"));  // kept for mending
  d.Add(QStringLiteral("0"));
  QCOMPARE(d.Messages(), Texts{"Speed less or equal zero is not allowed"});
  d.Add(QStringLiteral(""));
  QCOMPARE(d.Messages(), Texts{"Speed value format error"});

  // Row 0 is the measured 0.5 and is refused; row 2 is the added 0.875, so deleting it brings the
  // count from 4 back to 3.
  d.Delete(0);
  QCOMPARE(d.Messages(),
           Texts{"This speed value cannot be deleted.\rThere are measured data available for this speed."});
  d.Delete(2);
  QVERIFY(d.Messages().empty());
  QCOMPARE(d.Items(), (QStringList{"0.5", "0.75", "1"}));
  QCOMPARE(d.form.StatusBar1->currentMessage(), QStringLiteral("total number of speed lines = 3"));
  QCOMPARE(d.m.NumSpeedLines, 3);
  d.Delete(-1);  // the deleted entry took the selection with it
  QCOMPARE(d.Messages(), Texts{"Click on speed value in list box first."});
}

void InterpolateFormTest::EveryCloseRunsTheCloseStep() {
  Dialog d(ThreeLinesOnBuiltGrid());
  d.m.SurgeLineChecked = true;
  // The Close button, the close box and Escape.
  for (int way = 0; way < 3; ++way) {
    d.Open();
    d.Add(way == 0 ? QStringLiteral("0.625") : way == 1 ? QStringLiteral("0.875") : QStringLiteral("0.9375"));
    // Add appends to SpeedValues but places the value by size in GridSpeedValues. On the first
    // pass the grid holds 0.5, 0.625, 0.75, 1, so the last speed entered is found at grid index 2.
    QCOMPARE(d.m.SpeedValues[d.m.NumSpeedLines], d.m.GridSpeedValues[way == 0 ? 2 : way == 1 ? 4 : 5]);
    if (way == 0) QTest::mouseClick(d.form.CloseInterpolateBtn, Qt::LeftButton);
    if (way == 1) d.form.close();
    if (way == 2) QTest::keyClick(&d.form, Qt::Key_Escape);
    QVERIFY(!d.form.isVisible());
    QVERIFY(d.Messages().empty());
    // Closing has put SpeedValues into the grid's order, so the two now agree index by index.
    for (int i = 1; i <= d.m.NumSpeedLines; ++i) QCOMPARE(d.m.SpeedValues[i], d.m.GridSpeedValues[i]);
    QVERIFY(!d.m.SurgeLineChecked);
  }
  QCOMPARE(d.m.NumSpeedLines, 6);
  d.form.InterpolateEdit->setText(QStringLiteral("2"));
  d.Open();  // the list anew from the map, the edit as it was left
  QCOMPARE(d.Items(), (QStringList{"0.5", "+0.625", "0.75", "+0.875", "+0.9375", "1"}));
  QCOMPARE(d.form.InterpolateEdit->text(), QStringLiteral("2"));
}

void InterpolateFormTest::ARefusedCloseStepKeepsTheDialogOpen() {
  // One measured line and one interpolated: a further interpolated line has
  // nothing to be taken from when the measured lines are put in order.
  auto map = shapingmaps::EmptyMap();
  shapingmaps::AddLine(*map, 0.5, {{5, 1.25, 0.75}, {4.5, 1.375, 0.8125}, {4, 1.5, 0.765625}});
  shapingmaps::AddLine(*map, 1.0, {{10, 1.875, 0.75}});
  // Makes speed 1.0 interpolated, which leaves 0.5 as the only measured line. It is set before the
  // map is moved into the Dialog; afterwards the map is reached through d.m.
  map->SpeedLineInterpolated[2] = true;
  Dialog d(std::move(map));
  d.Open();
  d.Add(QStringLiteral("0.75"));
  // Add itself succeeds: 0.75 stands third, after 0.5 and 1.0, and only the close step objects.
  QCOMPARE(d.m.SpeedValues[3], 0.75f);
  d.form.close();
  QCOMPARE(d.Messages(), Texts{"The measured data cannot be put in order:\ran interpolated line without two measured "
                               "lines to take it from"});
  QVERIFY(d.form.isVisible());
  QCOMPARE(d.m.SpeedValues[3], 0.75f);  // still in order of entry
  // hide() sends no close event, so the refused close step is not run again.
  d.form.hide();
}

QTEST_MAIN(InterpolateFormTest)
#include "InterpolateFormTest.moc"
