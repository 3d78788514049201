// The axis-text dialog as the user meets it: the memo on opening, OK,
// Cancel, Reset and the axis-text file.
#include <QFontDatabase>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <filesystem>

#include "drawing/qt/EditTextOnAxes.h"
#include "model/TextFile.h"

using namespace cambrel;

namespace {

using Texts = std::vector<std::string>;

// Everything a dialog works on. The tests declare it before the dialog, so it outlives the dialog,
// and a new one for each test keeps their texts apart.
struct Session {
  std::unique_ptr<MapModel> model = NewMapModel();
  TAxisTexts texts;
  ScriptedPrompts prompts;
  Session() { SetAxisTextsForMap(texts, *model, false); }
};

// Sets the whole memo anew with one line exchanged. The line number counts from 0 and must exist.
void ReplaceMemoLine(QPlainTextEdit* memo, int line, const QString& text) {
  QStringList lines = memo->toPlainText().split(QLatin1Char('\n'));
  lines[line] = text;
  memo->setPlainText(lines.join(QLatin1Char('\n')));
}

}  // namespace

// Qt Test runs every private slot as a test of its own, so a helper must not be declared among
// them.
class EditTextOnAxesTest : public QObject {
  Q_OBJECT

 private slots:
  void memoShowsTheTextsAndOkTakesTheEdits() {
    Session s;
    TEditTextOnAxes dialog(s.texts, *s.model, s.prompts);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit x and y axis text"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Nine texts but ten lines: the blank line at index 6 is kept, so texts 1 to 6 sit at index 0
    // to 5 and texts 7 to 9 at an index equal to their number.
    QCOMPARE(dialog.MemoLines(), (Texts{"1: Corrected Flow", "2: Press Ratio", "3: Efficiency", "4: Spec. Work",
                                        "5: Speed", "6: Exit Corr Flow", " ", "7: Rel. Corr. Flow",
                                        "8: (P/P - 1)/(P/P,ref - 1)", "9: Rel. Efficiency"}));
    QCOMPARE(dialog.Memo1->font(), QFontDatabase::systemFont(QFontDatabase::FixedFont));
    QCOMPARE(dialog.ResetBtn->toolTip(), QStringLiteral("reset to standard"));
    ReplaceMemoLine(dialog.Memo1, 1, QStringLiteral("2: Druckverh\u00E4ltnis"));
    QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The prefix "2: " belongs to the memo only and is taken off. The umlaut is stored as the
    // single Latin-1 byte E4, not as UTF-8.
    QCOMPARE(s.texts.PressureRatioAxisText, std::string("Druckverh\xE4ltnis"));
  }

  void cancelAndTheCloseBoxRestoreTheTextsOfTheOpening() {
    Session s;
    // Differs from the standard text, so a restored text can be told from a reset one.
    s.texts.FlowAxisText = "My flow";
    TEditTextOnAxes dialog(s.texts, *s.model, s.prompts);
    dialog.show();
    QTest::mouseClick(dialog.ResetBtn, Qt::LeftButton);
    // Reset changes the texts at once and not just the memo, so Cancel has to bring back a copy
    // from the opening.
    QCOMPARE(s.texts.FlowAxisText, std::string("Corrected Flow"));
    QCOMPARE(dialog.MemoLines()[0], std::string("1: Corrected Flow"));
    QVERIFY(dialog.isVisible());
    ReplaceMemoLine(dialog.Memo1, 0, QStringLiteral("1: edited"));
    QTest::mouseClick(dialog.CancelBtn, Qt::LeftButton);
    QCOMPARE(s.texts.FlowAxisText, std::string("My flow"));

    // Showing the dialog again begins a new round, this time ended by the window's close box,
    // which acts as Cancel.
    dialog.show();
    ReplaceMemoLine(dialog.Memo1, 0, QStringLiteral("1: edited"));
    dialog.close();
    QCOMPARE(s.texts.FlowAxisText, std::string("My flow"));
  }

  void writesAndReadsTheAxisTextFile() {
    Session s;
    const std::string path = (std::filesystem::temp_directory_path() / "cambrel-dialog.XYA").string();
    TEditTextOnAxes dialog(s.texts, *s.model, s.prompts);
    dialog.show();
    ReplaceMemoLine(dialog.Memo1, 2, QStringLiteral("3: Eta"));
    // The answer must be queued before the click, because the click runs the whole handler, file
    // box included, before it returns.
    s.prompts.FileNext(path);
    QTest::mouseClick(dialog.WriteBtn, Qt::LeftButton);
    Texts lines;
    QVERIFY(ReadTextLines(path, lines));
    QCOMPARE(lines.size(), std::size_t(10));
    QCOMPARE(lines[2], std::string("3: Eta"));
    QCOMPARE(s.texts.AxisTextFileName, path);
    QCOMPARE(s.texts.EfficiencyAxisText, std::string("Efficiency"));  // not until OK

    // Reading replaces the memo; the texts follow on OK.
    lines[2] = "3: Wirkungsgrad";
    // The file now differs from the memo, so the text seen after reading can only come from the
    // file.
    QVERIFY(WriteTextLines(path, lines));
    s.prompts.FileNext(path);
    QTest::mouseClick(dialog.ReadBtn, Qt::LeftButton);
    QCOMPARE(dialog.MemoLines()[2], std::string("3: Wirkungsgrad"));
    // This button takes the edits as OK does, unlike the window's close box.
    QTest::mouseClick(dialog.CloseBtn, Qt::LeftButton);
    QCOMPARE(s.texts.EfficiencyAxisText, std::string("Wirkungsgrad"));
    // Both queued paths were asked for, one by Write and one by Read.
    QVERIFY(s.prompts.AllAnswersUsed());
    std::filesystem::remove(path);
  }
};

QTEST_MAIN(EditTextOnAxesTest)
#include "EditTextOnAxesTest.moc"
