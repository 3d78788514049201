/*
 * Drives the Reynolds correction dialog through its grid and buttons and checks what reaches the
 * map model. Each test builds a fixture with a fresh model, scripted prompts and a help recorder,
 * edits column 1 of the grid, and confirms with OK or Escape. Answers to the plausibility question
 * have to be queued before the confirmation that raises it. The model's values are compared after
 * the dialog has closed.
 */
#include "output/qt/Reynolds.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "model/Prompts.h"
#include "ui/core/HelpDesk.h"

using namespace cambrel;

class ReynoldsTest : public QObject {
  Q_OBJECT

  struct Fixture {
    std::unique_ptr<MapModel> m = NewMapModel();
    ScriptedPrompts prompts;
    RecordedHelp help;
    std::unique_ptr<TReynolds> dlg;
    explicit Fixture(char separator = '.') {
      // Set before the dialog is built, since the start values are already written with this
      // separator.
      m->DecimalSeparator = separator;
      dlg = std::make_unique<TReynolds>(*m, prompts, help);
      dlg->show();
      dlg->activateWindow();
      // Keyboard focus needs an active window; the test that types into a cell depends on it.
      QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
    }
    QTableWidget* Grid() { return dlg->findChild<QTableWidget*>("StringGrid1"); }
    void Ok() { QTest::mouseClick(dlg->findChild<QPushButton*>("OKBtn"), Qt::LeftButton); }
    // Column 0 holds the fixed labels, column 1 the values.
    void Set(int row, const char* text) { Grid()->item(row, 1)->setText(text); }
  };

 private slots:
  void layoutAndStartValues() {
    Fixture f(',');
    QCOMPARE(f.dlg->windowTitle(), QString("Reynolds Correction"));
    QVERIFY(!(f.dlg->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(f.Grid()->rowCount(), 4);
    QCOMPARE(f.Grid()->item(0, 0)->text(), QString("Low RNI"));
    QCOMPARE(f.Grid()->item(3, 0)->text(), QString("Efficiency Factor"));
    QCOMPARE(f.Grid()->item(1, 1)->text(), QString("0,950000"));
    QVERIFY(!(f.Grid()->item(2, 0)->flags() & Qt::ItemIsEditable));
    QCOMPARE(f.m->ReynoldsLowRNI, 0.0);  // 0 until first confirmed
  }

  void helpButtonShowsTheWindowsTopicAsF1Does() {
    Fixture f;
    // The topic number is arbitrary; the button must pass on whatever the property holds.
    f.dlg->setProperty("HelpContext", 640);
    QTest::mouseClick(f.dlg->findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
    QCOMPARE(f.help.Topics, std::vector<int>{640});
    QVERIFY(f.dlg->isVisible());
  }

  void confirmingTheDefaultsStoresThemWithoutAQuestion() {
    Fixture f;
    f.Ok();
    QVERIFY(!f.dlg->isVisible());
    QCOMPARE(f.m->ReynoldsLowRNI, 0.1);
    QCOMPARE(f.m->ReynoldsLowFactor, 0.95);
    QCOMPARE(f.m->ReynoldsHighRNI, 1.0);
    QCOMPARE(f.m->ReynoldsHighFactor, 1.0);
    QVERIFY(f.prompts.Texts().empty());
  }

  void implausibleInputAsksAndNoKeepsTheDialogOpen() {
    Fixture f;
    // Low RNI 2 above high RNI 1 triggers the question. After No the entries stay, and the second
    // OK asks again, which is why the text is expected twice.
    f.Set(0, "2");
    f.Set(2, "1");
    f.prompts.AnswerNext(Answer::No);
    f.Ok();
    QVERIFY(f.dlg->isVisible());
    QCOMPARE(f.Grid()->item(0, 1)->text(), QString("2"));
    QCOMPARE(f.Grid()->item(2, 1)->text(), QString("1"));
    f.prompts.AnswerNext(Answer::Yes);
    f.Ok();
    QVERIFY(!f.dlg->isVisible());
    QCOMPARE(f.m->ReynoldsLowRNI, 2.0);
    const std::string question =
        "Input not reasonable:\rLower RNI > upper RNI or\rfactor@RNI,low > factor@RNI,high\rIgnore ?";
    QCOMPARE(f.prompts.Texts(), (std::vector<std::string>{question, question}));
  }

  void escapeRunsTheOkPath() {
    Fixture f;
    f.Set(1, "0.9");
    // Escape stores the edited factor instead of discarding it.
    QTest::keyClick(f.dlg.get(), Qt::Key_Escape);
    QVERIFY(!f.dlg->isVisible());
    QCOMPARE(f.m->ReynoldsLowFactor, 0.9);
  }

  void emptiedHighRniStoresTheFallback() {
    Fixture f;
    // The empty cell becomes 0.1, equal to the default low RNI. Low is then not greater than high,
    // so no question appears.
    f.Set(2, "");
    f.Ok();
    QVERIFY(!f.dlg->isVisible());
    QCOMPARE(f.m->ReynoldsHighRNI, 0.1);
    QVERIFY(f.prompts.Texts().empty());
  }

  void typedKeysFollowTheSystemSeparator() {
    Fixture f(',');
    QTableWidget* grid = f.Grid();
    grid->setFocus();
    grid->setCurrentCell(0, 1);
    grid->editItem(grid->item(0, 1));
    auto* editor = grid->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor && editor->hasFocus());
    editor->selectAll();
    // With a comma as separator, the point, the minus and the e are refused with a beep each,
    // which leaves 0,05.
    QTest::keyClicks(editor, "0.,05-e");
    QCOMPARE(f.prompts.Beeps(), 3);
    QCOMPARE(editor->text(), QString("0,05"));
    f.Ok();  // the open editor's text counts
    QCOMPARE(f.m->ReynoldsLowRNI, 0.05);
  }
};

QTEST_MAIN(ReynoldsTest)
#include "ReynoldsTest.moc"
