// No typed text is lost without a question: every window that holds text
// typed and not saved (the file editor's text, the grid window's
// coefficients, the special plots' formulas, the digitizer's scale values)
// asks "Save changes?" before it is left by any of its ways out. Cancel keeps it open with the text, No
// leaves it without saving (opened again, the window shows what it held
// before the text was typed), Yes saves and leaves (and stays when the save
// fails). Each window with each way out and each answer.

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <string>

#include "../ui/WindowFixture.h"
#include "app/BitMapCanvas.h"
#include "app/BitMapForm.h"
#include "app/EditFileForm.h"
#include "model/MapFilesLoad.h"
#include "model/TextFile.h"
#include "output/qt/SpecialPlotForm.h"
#include "shaping/qt/BetaDefinition.h"

using namespace cambrel;

namespace {

const char* const Example = CAMBREL_TEST_DATA "/../../examples/axi5.MEA";

std::unique_ptr<MapModel> Loaded() {
  auto m = NewMapModel();
  ScriptedPrompts prompts;
  LoadMapFiles(*m, Example, prompts);
  return m;
}

// A window open with typed text in it.
struct Typed {
  std::function<QWidget*()> Window;
  std::function<ScriptedPrompts&()> Prompts;
  // The ways out by name, each leaving the window as the user does.
  std::vector<std::pair<const char*, std::function<void()>>> WaysOut;
  // The typed text is still there; it was saved; left with No, it is gone
  // when the window is opened again, and what was there before it stays.
  std::function<bool()> StillTyped, Saved, Dropped;
  // What Yes needs to save (a file name).
  std::function<void()> BeforeYes;
};

template <class Form>
void WaysOutOf(Typed& t, const std::shared_ptr<test::WindowFixture<Form>>& w,
               std::initializer_list<const char*> buttons, std::initializer_list<const char*> items) {
  for (const char* b : buttons)
    t.WaysOut.push_back({b, [w, b] { w->form.template findChild<QPushButton*>(QString::fromLatin1(b))->click(); }});
  for (const char* a : items)
    t.WaysOut.push_back({a, [w, a] { w->form.template findChild<QAction*>(QString::fromLatin1(a))->trigger(); }});
  t.WaysOut.push_back({"the close box", [w] { w->form.close(); }});
}

struct Case {
  const char* name;
  // Opens the window, types into it and leaves by way out `way`; the window
  // lives as long as the returned object.
  std::function<std::shared_ptr<void>(Typed&)> open;
};

}  // namespace

class TypedWorkTest : public QObject {
  Q_OBJECT
 private slots:
  void EveryWayOutAsksBeforeTypedTextIsLost();
  void TheEditorAsksBeforeANewOrAnotherFileReplacesTheText();
};

void TypedWorkTest::EveryWayOutAsksBeforeTypedTextIsLost() {
  auto dir = std::make_shared<QTemporaryDir>();
  const Case cases[] = {
      {"file editor",
       [dir](Typed& t) {
         auto w = std::make_shared<test::WindowFixture<TEditFileForm>>();
         w->Open();
         QTest::keyClicks(w->form.Memo1(), QStringLiteral("20 Cycle"));
         const std::string file = dir->filePath(QStringLiteral("typed.CYC")).toStdString();
         QFile::remove(QString::fromStdString(file));
         t.Window = [w] { return &w->form; };
         t.Prompts = [w]() -> ScriptedPrompts& { return w->prompts; };
         t.StillTyped = [w] { return w->form.Memo1()->toPlainText() == QStringLiteral("20 Cycle"); };
         t.Saved = [file] { return QFile::exists(QString::fromStdString(file)); };
         t.BeforeYes = [w, file] { w->prompts.FileNext(file); };
         t.Dropped = [w] {
           w->Open();
           return w->form.Memo1()->toPlainText().isEmpty();
         };
         WaysOutOf(t, w, {}, {"Exit1"});
         return w;
       }},
      {"grid window's coefficients",
       [](Typed& t) {
         auto w = std::make_shared<test::WindowFixture<TBetaDefinition>>(Loaded());
         w->Open();
         w->form.CoeffBtn->click();
         w->form.StringGrid1->item(1, 1)->setText(QStringLiteral("0.0625"));
         t.Window = [w] { return &w->form; };
         t.Prompts = [w]() -> ScriptedPrompts& { return w->prompts; };
         t.StillTyped = [w] { return w->form.StringGrid1->item(1, 1)->text() == QStringLiteral("0.0625"); };
         t.Saved = [w] { return w->m.BetaLineParabola.a0 == 0.0625; };
         t.Dropped = [w] {
           w->Open();
           w->form.CoeffBtn->click();
           return w->m.BetaLineParabola.a0 != 0.0625 &&
                  w->form.StringGrid1->item(1, 1)->text().toStdString() == w->form.Logic().CoefficientTexts()[0];
         };
         WaysOutOf(t, w, {"CloseBtn"}, {"Close1"});
         return w;
       }},
      {"digitizer's scale values",
       [dir](Typed& t) {
         auto w = std::make_shared<test::WindowFixture<TBitMapForm>>();
         QImage blank(400, 300, QImage::Format_RGB32);
         blank.fill(Qt::white);
         const QString picture = dir->filePath(QStringLiteral("blank.bmp"));
         blank.save(picture, "BMP");
         w->prompts.FileNext(picture.toStdString());
         w->Open();
         // The origin's marker dropped; its values typed, not taken.
         const TPoint origin = w->form.Logic().Marker(1);
         test::DragOn(w->form.PaintBox1(), QPoint(origin.x, origin.y), QPoint(100, 200));
         QTest::keyClicks(w->form.Edit1(), QStringLiteral("0.5"));
         QTest::keyClicks(w->form.Edit2(), QStringLiteral("1.5"));
         t.Window = [w] { return &w->form; };
         t.Prompts = [w]() -> ScriptedPrompts& { return w->prompts; };
         t.StillTyped = [w] { return w->form.Edit1()->text() == QStringLiteral("0.5"); };
         t.Saved = [w] { return w->form.Logic().Scale().pDefined[1]; };
         t.Dropped = [w] { return !w->form.Logic().Scale().pDefined[1]; };
         WaysOutOf(t, w, {"CloseBtn"}, {});
         return w;
       }},
      {"special plots' formulas",
       [](Typed& t) {
         auto w = std::make_shared<test::WindowFixture<TSpecialPlotForm>>(Loaded());
         w->Open();
         w->form.xEdit->setText(QStringLiteral("w*2"));
         t.Window = [w] { return &w->form; };
         t.Prompts = [w]() -> ScriptedPrompts& { return w->prompts; };
         t.StillTyped = [w] { return w->form.xEdit->text() == QStringLiteral("w*2"); };
         t.Saved = [w] { return !w->form.Logic().DefinitionPanelVisible && w->form.Logic().xEdit == "w*2"; };
         t.Dropped = [w] {
           w->Open();
           return w->form.xEdit->text() == QStringLiteral("w") && w->m.FormulaTexts[0].empty();
         };
         WaysOutOf(t, w, {"CloseBtn"}, {"Exit1"});
         return w;
       }},
      // A formula drawn, then another typed over it: No drops the one typed
      // and keeps the one drawn.
      {"special plots' formulas over drawn ones",
       [](Typed& t) {
         auto w = std::make_shared<test::WindowFixture<TSpecialPlotForm>>(Loaded());
         w->Open();
         w->form.xEdit->setText(QStringLiteral("w*2"));
         w->form.OKBtn->click();
         w->form.EditBtn->click();
         w->form.xEdit->setText(QStringLiteral("w*3"));
         t.Window = [w] { return &w->form; };
         t.Prompts = [w]() -> ScriptedPrompts& { return w->prompts; };
         t.StillTyped = [w] { return w->form.xEdit->text() == QStringLiteral("w*3"); };
         t.Saved = [w] { return !w->form.Logic().DefinitionPanelVisible && w->m.FormulaTexts[0] == "w*3"; };
         t.Dropped = [w] {
           if (w->m.FormulaTexts[0] != "w*2") return false;
           w->Open();
           return w->form.xEdit->text() == QStringLiteral("w*2") && w->form.yEdit->text() == QStringLiteral("pqp");
         };
         WaysOutOf(t, w, {"CloseBtn"}, {"Exit1"});
         return w;
       }},
  };
  for (const Case& c : cases) {
    Typed probe;
    const std::size_t ways = (c.open(probe), probe.WaysOut.size());
    for (std::size_t way = 0; way < ways; ++way)
      for (Answer answer : {Answer::Cancel, Answer::No, Answer::Yes}) {
        Typed t;
        const std::shared_ptr<void> window = c.open(t);
        const std::string name = std::string(c.name) + ", " + t.WaysOut[way].first + ", answer " +
                                 std::to_string(static_cast<int>(answer));
        ScriptedPrompts& prompts = t.Prompts();
        prompts.ClearLog();
        prompts.AnswerNext(answer);
        if (answer == Answer::Yes && t.BeforeYes) t.BeforeYes();
        t.WaysOut[way].second();
        QVERIFY2(!prompts.Texts().empty() && prompts.Texts().front() == SaveChangesQuestion, name.c_str());
        QVERIFY2(t.Window()->isVisible() == (answer == Answer::Cancel), name.c_str());
        if (answer == Answer::Cancel) QVERIFY2(t.StillTyped(), name.c_str());
        QVERIFY2(t.Saved() == (answer == Answer::Yes), name.c_str());
        if (answer == Answer::No) QVERIFY2(t.Dropped(), name.c_str());
      }
    // Nothing typed: no question.
    Typed t;
    const std::shared_ptr<void> window = c.open(t);
    t.Prompts().AnswerNext(Answer::No);
    t.WaysOut.front().second();
    t.Prompts().ClearLog();
    t.Window()->show();
    t.WaysOut.back().second();
    QVERIFY2(t.Prompts().Texts().empty() || t.Prompts().Texts().front() != SaveChangesQuestion, c.name);
  }
}

void TypedWorkTest::TheEditorAsksBeforeANewOrAnotherFileReplacesTheText() {
  QTemporaryDir dir;
  const QString other = dir.filePath(QStringLiteral("other.CYC"));
  QVERIFY(WriteTextLines(other.toStdString(), {"20 Other", "0"}));
  for (const char* command : {"New1", "Open1"})
    for (Answer answer : {Answer::Cancel, Answer::No}) {
      test::WindowFixture<TEditFileForm> w;
      w.Open();
      QTest::keyClicks(w.form.Memo1(), QStringLiteral("typed"));
      w.prompts.AnswerNext(answer);
      w.prompts.FileNext(other.toStdString());
      w.form.findChild<QAction*>(QString::fromLatin1(command))->trigger();
      QCOMPARE(w.prompts.Texts().front(), std::string(SaveChangesQuestion));
      const QString text = w.form.Memo1()->toPlainText();
      if (answer == Answer::Cancel)
        QCOMPARE(text, QStringLiteral("typed"));
      else
        QCOMPARE(text, QString::fromLatin1(command) == QLatin1String("New1") ? QString() : QStringLiteral("20 Other\n0"));
    }
}

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  TypedWorkTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "TypedWorkTest.moc"
