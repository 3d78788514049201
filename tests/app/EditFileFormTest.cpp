// The text-file editor: the text it opens with, open and save, find and
// replace (the logic through a text buffer and the scripted prompts), and the
// window with its menus and dialogs.

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

#include "FileCommandsFixture.h"
#include "app/EditFileForm.h"
#include "app/FindReplaceDialogs.h"
#include "ui/core/HelpTopics.h"
#include "ui/core/ScriptedWindowContext.h"

using namespace cambrel;

namespace {

// Exercises the text editor at two levels: its logic, working on a plain string buffer with
// scripted prompts, and the window built on the same kind of context. A failed read leaves its
// lines, the number of the faulty one and the file name in the model; Opening() turns these into a
// marked text, and Save() writes it back without the mark. Whether Save() asks for a name depends
// on the calls before it, so their order is part of what is tested. Find and replace run on the
// buffer, or through the dialogs on the window's text.
struct Editor : ScriptedWindowContext<> {
  QTemporaryDir dir;
  EditFileFormLogic logic{m, prompts};
  StringBuffer text;

  // The path lies in this editor's temporary folder, which is removed with it. Asking for a path
  // creates no file.
  std::string Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)).toStdString(); }
  // A file that failed to read at line `faulty`.
  void FailedRead(const std::string& file, std::int32_t faulty) {
    // Only the model is filled; nothing is written to disk. `faulty` counts from 1, so 7 means the
    // line with the x, which is lines[6] in the tests.
    m.ErrorFileLines = {"1 Title", "3 Non-Relativized Map", "  0.5   2   2", "  1.25   4.5   0.8125",
                        "  1.375   4.25   0.8125", "  1.0   2   2", "  1.5   x   0.8125", "  1.625   8.5   0.8125"};
    m.LastErrorCode = faulty;
    m.LastFileName = file;
  }
};

// Widens byte by byte, which is right for the ASCII texts used here but not for UTF-8 beyond them.
std::u16string U(const char* s) { return std::u16string(s, s + std::strlen(s)); }

}  // namespace

class EditFileFormTest : public QObject {
  Q_OBJECT
 private slots:
  void FaultyLineIsMarkedAndSavedWithoutTheMarker();
  void EditFileShowsAnEmptyTextUnderTheLastFileName();
  void ANewTextIsSavedUnderAName();
  void OpenAndSaveFailures();
  void Find();
  void Replace();
  void WindowShowsTheFileWithItsMenus();
  void TheFixedFontIsInPlaceWhenTheEditorIsSeen();
  void DialogsSearchTheWindowsText();
  void TheMenuBarHoldsTheEditorsMenus();
};

void EditFileFormTest::FaultyLineIsMarkedAndSavedWithoutTheMarker() {
  Editor e;
  const std::string file = e.Path("run.MEA");
  e.FailedRead(file, 7);
  e.logic.Opening(e.text);
  QCOMPARE(e.logic.CurrentFile(), file);
  std::vector<std::string> lines = TextToLines(e.text.text);
  QCOMPARE(lines.size(), std::size_t{8});
  QCOMPARE(lines[6], std::string("  1.5   x   0.8125    <- There is an error in this line"));
  QCOMPARE(lines[5], std::string("  1.0   2   2"));
  // The mark is not an edit by the user, so the text must not count as changed.
  QVERIFY(!e.text.modified);

  e.logic.Save(e.text, false);
  QVERIFY(e.prompts.Log().empty());  // the file has a name
  // The mark goes from the file and from the text in the editor, so both match the lines as they
  // were read.
  QCOMPARE(FileLines(file), e.m.ErrorFileLines);
  QCOMPARE(TextToLines(e.text.text), e.m.ErrorFileLines);
  QVERIFY(!e.text.modified);

  // No such line: nothing is marked.
  Editor none;
  // The text has eight lines, so 9999 points past its end and has to be ignored.
  none.FailedRead(none.Path("x.MEA"), 9999);
  none.logic.Opening(none.text);
  QCOMPARE(TextToLines(none.text.text), none.m.ErrorFileLines);
}

// Sets apart two ways to an empty text. Opening with no lines shows the old name but makes Save
// ask for one; New after a read error keeps the file as the target, and Save then overwrites it
// without asking.
void EditFileFormTest::EditFileShowsAnEmptyTextUnderTheLastFileName() {
  Editor e;
  const std::string file = e.Path("run.MEA");
  e.FailedRead(file, 2);
  e.logic.Opening(e.text);
  // Edit > File clears the lines first.
  e.m.ErrorFileLines.clear();
  e.logic.Opening(e.text);
  QVERIFY(e.text.text.empty());
  QCOMPARE(e.logic.CurrentFile(), file);
  // The empty text is no file's: Save asks for a name, from the file's folder,
  // and a cancelled box writes nothing.
  QVERIFY(WriteTextLines(file, {"repaired"}));
  // Notes the name the save box is to start with, then hands on to the base class so that the
  // queued cancel still takes effect.
  struct FolderPrompts : ScriptedPrompts {
    bool SaveFileName(const FileBoxRequest& request, std::string& path) override {
      boxFileName = request.FileName;
      return ScriptedPrompts::SaveFileName(request, path);
    }
    std::string boxFileName;
  } prompts;
  // A second logic on the same model and buffer, because e.logic was built with e.prompts and
  // would not reach these.
  EditFileFormLogic empty{e.m, prompts};
  e.FailedRead(file, 2);
  empty.Opening(e.text);
  e.m.ErrorFileLines.clear();
  empty.Opening(e.text);
  QCOMPARE(empty.CurrentFile(), file);
  prompts.CancelNextFile();
  empty.Save(e.text, false);
  // The box starts in the file's folder without a file name, so the path ends with the slash.
  QCOMPARE(prompts.boxFileName, e.dir.path().toStdString() + "/");
  // The known content written above shows that the cancelled save did not touch the file.
  QCOMPARE(FileLines(file), std::vector<std::string>{"repaired"});

  // After a read error, New empties the text and keeps the name: Save writes
  // the empty text there.
  e.FailedRead(file, 2);
  // Opening with lines makes the file the text's own again, which the empty opening before had
  // undone.
  e.logic.Opening(e.text);
  e.logic.New(e.text);
  QVERIFY(e.text.text.empty());
  e.logic.Save(e.text, false);
  QVERIFY(e.prompts.Log().empty());
  QVERIFY(FileLines(file).empty());
}

void EditFileFormTest::ANewTextIsSavedUnderAName() {
  Editor e;
  e.logic.Opening(e.text);
  // The blanks on both sides are part of the placeholder name.
  QCOMPARE(e.logic.CurrentFile(), std::string(" [Untitled] "));
  e.text.text = U("20 Cycle\n1");
  e.prompts.CancelNextFile();
  e.logic.Save(e.text, false);
  // The box was shown once, and cancelling it leaves the text without a name.
  QCOMPARE(e.prompts.Log().size(), std::size_t{1});
  QCOMPARE(e.prompts.Log()[0].kind, ScriptedPrompts::Shown::SaveFile);
  QCOMPARE(e.logic.CurrentFile(), std::string(" [Untitled] "));

  const std::string file = e.Path("new.CYC");
  e.prompts.FileNext(file);
  e.logic.Save(e.text, false);
  QCOMPARE(e.logic.CurrentFile(), file);
  // A successful save also moves the model's last file name, which Opening() takes as the current
  // file.
  QCOMPARE(e.m.LastFileName, file);
  QCOMPARE(FileLines(file), (Texts{"20 Cycle", "1"}));
  // Save As asks again, though the text has a name.
  const std::string other = e.Path("other.CYC");
  e.prompts.FileNext(other);
  e.logic.Save(e.text, true);
  QCOMPARE(e.logic.CurrentFile(), other);
  QVERIFY(QFile::exists(QString::fromStdString(other)));

  // Open reads a file into the text and names it.
  Editor o;
  // A changed text would first bring the "Save changes?" question, and no answer is queued for it
  // here.
  o.text.modified = false;
  o.prompts.FileNext(file);
  o.logic.Open(o.text);
  QCOMPARE(o.text.text, U("20 Cycle\n1"));
  QCOMPARE(o.logic.CurrentFile(), file);
}

void EditFileFormTest::OpenAndSaveFailures() {
  Editor e;
  const std::string missing = e.Path("missing.MEA");
  e.text.text = U("kept");
  // The typed text is not to be saved; the file then cannot be read.
  e.prompts.AnswerNext(Answer::No);
  e.prompts.FileNext(missing);
  e.logic.Open(e.text);
  // Answering No does not stop the open; the read is tried next, and its failure is reported with
  // the system's own text.
  QCOMPARE(e.prompts.Texts(), (Texts{"Save changes?", "Error loading " + missing + ": No such file or directory"}));
  QCOMPARE(e.text.text, U("kept"));
  QCOMPARE(e.logic.CurrentFile(), std::string(" [Untitled] "));

  const std::string nowhere = e.Path("no such directory/x.MEA");
  e.prompts.FileNext(nowhere);
  e.logic.Save(e.text, true);
  QCOMPARE(e.prompts.Texts().back(), "Error saving " + nowhere + ": No such file or directory");
  // After a failed save the text still counts as changed, so it is not mistaken for one that is on
  // disk.
  QVERIFY(e.text.modified);
  // The file that could not be written becomes nobody's current file.
  QCOMPARE(e.logic.CurrentFile(), std::string(" [Untitled] "));
  QVERIFY(e.m.LastFileName != nowhere);
}

void EditFileFormTest::Find() {
  Editor e;
  // "Efficiency" starts at 7, the line break is at 17, EFF at 18 and eff at 22.
  e.text.text = U("Speed  Efficiency\nEFF eff");
  // Find Next before any search: the find dialog's text, empty so far.
  e.logic.FindNext(e.text, {});
  QCOMPARE(e.prompts.Texts(), Texts{"\"\" not found"});

  struct Case {
    const char* target;
    bool matchCase;
    std::vector<std::size_t> matches;  // the first match and those Find Next selects
  };
  for (const Case& c : {Case{"EFF", false, {7, 18, 22}}, Case{"EFF", true, {18}}, Case{"eff", true, {22}},
                        Case{"xx", false, {}}}) {
    e.prompts.ClearLog();
    e.logic.Find(e.text, {U(c.target), {}, c.matchCase});
    // Each turn checks the current match and moves on to the next; the last match is checked after
    // the loop. For "xx" the list is empty and Find itself gives the message.
    for (std::size_t k = 1; k < c.matches.size(); ++k) {
      QCOMPARE(e.text.selStart, c.matches[k - 1]);
      QCOMPARE(e.text.selLength, std::size_t{3});
      e.logic.FindNext(e.text, U(c.target));
    }
    if (!c.matches.empty()) QCOMPARE(e.text.selStart, c.matches.back());
    // Past the last one: the message with the search text.
    if (!c.matches.empty()) e.logic.FindNext(e.text, U(c.target));
    // A single message for each row also shows that the search ends at the last match and does not
    // start again from the top.
    QCOMPARE(e.prompts.Texts(), Texts{'"' + std::string(c.target) + "\" not found"});
  }

  // Matches may overlap; the menu's Find Next does not see edits made after
  // the search started.
  e.text.text = U("aaa");
  e.prompts.ClearLog();
  e.logic.Find(e.text, {U("aa"), {}, false});
  QCOMPARE(e.text.selStart, std::size_t{0});
  e.text.text = U("bbb");
  e.logic.FindNext(e.text, U("aa"));
  // Position 1 is the second "aa" of the old "aaa"; the buffer's new "bbb" has no match at all.
  QCOMPARE(e.text.selStart, std::size_t{1});
  QVERIFY(e.prompts.Texts().empty());
}

void EditFileFormTest::Replace() {
  struct Case {
    const char* text;
    const char* find;
    const char* replace;
    bool all;
    const char* result;
    Texts messages;
  };
  // In the first row each a becomes aa, giving b-aa-n-aa-n-aa. The inserted letters are not
  // searched again, or the replacing would never end. A text that is not found is reported for a
  // single replace but not for Replace All.
  const Case cases[] = {
      {"banana", "a", "aa", true, "baanaanaa", {}},
      {"banana", "A", "o", false, "bonana", {}},
      {"Eff EFF", "eff", "Eta", true, "Eta Eta", {}},
      {"banana", "x", "y", false, "banana", {"\"x\" not found"}},
      {"banana", "x", "y", true, "banana", {}},
  };
  for (const Case& c : cases) {
    Editor e;
    e.text.text = U(c.text);
    e.logic.Replace(e.text, {U(c.find), U(c.replace), false}, c.all);
    QCOMPARE(e.text.text, U(c.result));
    QCOMPARE(e.prompts.Texts(), c.messages);
  }
  // With match case only the same letters are replaced.
  Editor e;
  e.text.text = U("Eff eff");
  e.logic.Replace(e.text, {U("eff"), U("x"), true}, true);
  QCOMPARE(e.text.text, U("Eff x"));
}

void EditFileFormTest::WindowShowsTheFileWithItsMenus() {
  Editor e;
  const std::string file = e.Path("run.MEA");
  e.FailedRead(file, 3);
  TEditFileForm form(e.Context());
  QCOMPARE(form.objectName(), QStringLiteral("EditFileForm"));
  // The title is "Edit" only until the window is shown and takes the file's name.
  QCOMPARE(form.windowTitle(), QStringLiteral("Edit"));
  QCOMPARE(form.size(), QSize(1024, 768));
  QCOMPARE(form.Memo1()->font().family(), QStringLiteral("Lucida Console"));
  QCOMPARE(form.Memo1()->font().pixelSize(), 13);
  for (const char* name : {"New1", "Open1", "Save1", "SaveAs1", "Exit1", "Cut1", "Copy1", "Paste1", "Delete1",
                           "SelectAll1", "Find1", "FindNext1", "Replace1", "Help1"})
    QVERIFY2(form.findChild<QAction*>(QString::fromLatin1(name)), name);
  QCOMPARE(form.findChild<QAction*>("Open1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
  QCOMPARE(form.findChild<QAction*>("Save1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));

  form.show();
  QCOMPARE(form.windowTitle(), QString::fromStdString(file));
  // The faulty line number 3 is the third line, index 2.
  QCOMPARE(form.Memo1()->toPlainText().split('\n')[2],
           QStringLiteral("  0.5   2   2    <- There is an error in this line"));
  // Save writes the file without the marker.
  form.findChild<QAction*>("Save1")->trigger();
  QCOMPARE(FileLines(file), e.m.ErrorFileLines);
  QVERIFY(!form.Memo1()->toPlainText().contains(QStringLiteral("<- There is an error")));
  // New keeps the name; Exit closes.
  form.findChild<QAction*>("New1")->trigger();
  QVERIFY(form.Memo1()->toPlainText().isEmpty());
  QCOMPARE(form.windowTitle(), QString::fromStdString(file));
  form.findChild<QAction*>("Exit1")->trigger();
  QVERIFY(!form.isVisible());
  QCOMPARE(form.Tag, 0);
}

// The font is looked up as the editor is first seen, not at start.
void EditFileFormTest::TheFixedFontIsInPlaceWhenTheEditorIsSeen() {
  Editor e;
  // A new form for each way of being seen, so that the second pass starts without the fixed font
  // again.
  for (bool shown : {true, false}) {
    TEditFileForm form(e.Context());
    // Fetched with findChild and not with Memo1(), because the test above expects Memo1() to
    // deliver the fixed font even before the window is shown. Calling it here would defeat the
    // check that the font is not yet in place.
    auto* memo = form.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    // Pending events run first, so the check also covers work queued while the form was built.
    QCoreApplication::processEvents();
    QVERIFY(memo->font().family() != QStringLiteral("Lucida Console"));
    if (shown)
      form.show();
    else
      form.grab();  // painted into an image without being shown
    QCOMPARE(memo->font().family(), QStringLiteral("Lucida Console"));
    QCOMPARE(memo->font().pixelSize(), 13);
  }
}

void EditFileFormTest::DialogsSearchTheWindowsText() {
  Editor e;
  TEditFileForm form(e.Context());
  form.show();
  form.Memo1()->setPlainText(QStringLiteral("Mass Flow\nmass flow\nPressure Ratio"));

  form.findChild<QAction*>("Find1")->trigger();
  FindDialog* find = form.FindDialog1();
  QVERIFY(find->isVisible());
  find->findChild<QLineEdit*>("FindText")->setText(QStringLiteral("FLOW"));
  find->findChild<QPushButton*>("FindBtn")->click();
  // The find dialog closes after its search, while the replace dialog below stays open after
  // Replace All.
  QVERIFY(!find->isVisible());
  QCOMPARE(form.Memo1()->textCursor().selectedText(), QStringLiteral("Flow"));
  form.findChild<QAction*>("FindNext1")->trigger();
  QCOMPARE(form.Memo1()->textCursor().selectedText(), QStringLiteral("flow"));
  // The second line starts at 10, after nine characters and the line break, and "flow" comes five
  // later.
  QCOMPARE(form.Memo1()->textCursor().selectionStart(), 15);

  form.findChild<QAction*>("Replace1")->trigger();
  ReplaceDialog* replace = form.ReplaceDialog1();
  QVERIFY(replace->isVisible());
  replace->findChild<QLineEdit*>("FindText")->setText(QStringLiteral("mass"));
  replace->findChild<QLineEdit*>("ReplaceText")->setText(QStringLiteral("Corr"));
  replace->findChild<QCheckBox*>("MatchCase")->setChecked(true);
  replace->findChild<QPushButton*>("ReplaceAllBtn")->click();
  // With match case on, "Mass" in the first line stays and only "mass" in the second becomes
  // "Corr".
  QCOMPARE(form.Memo1()->toPlainText(), QStringLiteral("Mass Flow\nCorr flow\nPressure Ratio"));
  QVERIFY(replace->isVisible());
  replace->findChild<QLineEdit*>("FindText")->setText(QStringLiteral("Ratio"));
  // The replace dialog's Find button selects the match instead of replacing it.
  replace->findChild<QPushButton*>("FindBtn")->click();
  QCOMPARE(form.Memo1()->textCursor().selectedText(), QStringLiteral("Ratio"));
  QVERIFY(e.prompts.Texts().empty());
}

void EditFileFormTest::TheMenuBarHoldsTheEditorsMenus() {
  Editor e;
  TEditFileForm form(e.Context());
  // Separators are written as "-" so that the comparison also covers how the items are grouped.
  // The & in a caption is Qt's mark for the letter that serves as its keyboard shortcut.
  auto captions = [](const QList<QAction*>& actions) {
    QStringList texts;
    for (const QAction* a : actions) texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return texts;
  };
  const auto* bar = form.findChild<QMenuBar*>(QStringLiteral("MainMenu1"));
  QVERIFY(bar);
  QCOMPARE(captions(bar->actions()), (QStringList{"&File", "&Edit", "&Search", "&Help"}));
  QCOMPARE(captions(form.findChild<QMenu*>(QStringLiteral("File1"))->actions()),
           (QStringList{"&New", "&Open", "&Save", "Save &As", "-", "E&xit"}));
  QCOMPARE(form.property("HelpContext").toInt(), HelpTopic::EditFileForm);
}

QTEST_MAIN(EditFileFormTest)
#include "EditFileFormTest.moc"
