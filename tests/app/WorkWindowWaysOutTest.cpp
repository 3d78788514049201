// The ways out of every work window of the program: its menu bar holds the
// items its window names and no other (the window kit adds none), and Escape
// leaves it open, so that no way out skips what its own way out does (the
// core-stream window's Exit keeps the core efficiency table).

#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "WindowVisit.h"
#include "app/CambrelApplication.h"
#include "app/CambrelProgram.h"
#include "model/MapFilesLoad.h"

using namespace cambrel;
using test::EscapeKey;
using test::Step;
using test::Visit;

namespace {

// Qt lists its top-level widgets whether shown or hidden, so a form is found before it has ever
// been opened. Null means that no form bears the name, and the caller has to check for it.
QWidget* Form(const char* name) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String(name)) return w;
  return nullptr;
}

// Texts keep the menu's order and the ampersand that marks the shortcut letter, so "&Close" and
// "Close" count as different items. Separators are left out, since only the items are compared.
QStringList Captions(const QList<QAction*>& actions) {
  QStringList captions;
  for (const QAction* a : actions)
    if (!a->isSeparator()) captions << a->text();
  return captions;
}

}  // namespace

class WorkWindowWaysOutTest : public QObject {
  Q_OBJECT
 private slots:
  void EveryMenuBarHoldsTheItemsOfItsWindow();
  void EscapeLeavesEveryWorkWindowOpen();
};

void WorkWindowWaysOutTest::EveryMenuBarHoldsTheItemsOfItsWindow() {
  ScriptedPrompts prompts;
  CambrelProgram program(prompts, {}, CAMBREL_TEST_DATA "/../../src/app/pictures");
  struct Case {
    const char* form;
    QStringList items;
    const char* fileMenu;  // the items of "&File", where it is checked
    QStringList fileItems;
  };
  // Whole lists are compared, so order matters too: "Sm&ooth" stands before "&Deviations" in
  // MassFlowDef and after it in EfficiencyDefinition. A null fileMenu leaves the drop-down menus
  // of that window unchecked.
  const Case cases[] = {
      {"BetaDefinition", {"&Close", "&Line type", "&Zoom", "C&oefficients", "&Reset", "&Help"}, nullptr, {}},
      {"ReferenceInput", {"&Close"}, nullptr, {}},
      {"MassFlowDef",
       {"&Close", "&Speed", "&Zoom", "&Mode", "&Interpolated", "Sm&ooth", "&Deviations", "Reference", "&Help"},
       nullptr,
       {}},
      {"EfficiencyDefinition",
       {"&Close", "&Speed", "&Zoom", "&Interpolated", "&Mode", "&Deviations", "Sm&ooth", "&Help"},
       nullptr,
       {}},
      {"SecMapDefinition",
       {"&Close", "&Task", "&Speed", "&Zoom", "&Interpolated", "Mo&de", "&Options", "S&mooth", "&Help"},
       nullptr,
       {}},
      {"InnerEffMap", {"&File", "&Help"}, "&File", {"&Print", "&Copy to Clipboard", "Exit"}},
      {"SurgeLineForm", {"&Close", "&Help"}, nullptr, {}},
      {"PlotForm",
       {"&File", "Re&ference", "&Plot", "Pic&k", "&Scales", "&Grid", "P&rint", "&Help"},
       "&File",
       {"&Save", "&Close"}},
      {"SpecialPlotForm", {"&File", "View"}, "&File", {"&Edit Formula", "P&rint", "&Copy to Clipboard", "E&xit"}},
      {"ManualInput", {"Close", "View", "Speed", "Help"}, nullptr, {}},
  };
  for (const Case& c : cases) {
    QWidget* form = Form(c.form);
    QVERIFY2(form, c.form);
    const QMenuBar* bar = form->findChild<QMenuBar*>();
    QVERIFY2(bar, c.form);
    QCOMPARE(Captions(bar->actions()), c.items);
    if (!c.fileMenu) continue;
    // The comparison above has already shown that "&File" is on the bar in each row that asks for
    // it, so this search cannot pass by finding nothing.
    for (const QAction* a : bar->actions())
      if (a->text() == QLatin1String(c.fileMenu)) QCOMPARE(Captions(a->menu()->actions()), c.fileItems);
  }
}

void WorkWindowWaysOutTest::EscapeLeavesEveryWorkWindowOpen() {
  ScriptedPrompts prompts;
  CambrelProgram program(prompts, {}, CAMBREL_TEST_DATA "/../../src/app/pictures");
  // This is the program's own model, not a copy: the load below is given it, and the last check
  // reads it after the visits.
  MapModel& m = program.Model();
  QCOMPARE(LoadMapFiles(m, CAMBREL_TEST_DATA "/../../examples/axi5.MEA", prompts).ErrorCode, 0);
  CambrelWinLogic& main = program.MainWindow().Logic();
  program.MainWindow().show();
  QCoreApplication::processEvents();
  struct Case {
    const char* window;
    std::function<void()> command;
    std::vector<Step> steps;
  };
  // Each row sends Escape first and then takes a further step on the same form, which needs that
  // form to be still open. The lambdas hold main by reference, so they must run before this
  // function returns.
  const Case cases[] = {
      {"grid", [&] { main.DefineGridBtnClick(); }, {{"BetaDefinition", EscapeKey}, {"BetaDefinition", "Close1"}}},
      {"reference",
       [&] { main.Reference1Click(); },
       {{"ReferenceInput", EscapeKey}, {"ReferenceInput", "SpeedButton1"}}},
      {"mass flow", [&] { main.DrawSpdBtnClick(); }, {{"MassFlowDef", EscapeKey}, {"MassFlowDef", "CloseBtn"}}},
      {"efficiency",
       [&] { main.DrawEffBtnClick(); },
       {{"EfficiencyDefinition", EscapeKey}, {"EfficiencyDefinition", "Close1"}}},
      {"core stream", [&] { main.SecondaryBtnClick(); }, {{"InnerEffMap", EscapeKey}, {"InnerEffMap", "Exit1"}}},
      {"surge line", [&] { main.SurgeLnBtnClick(); }, {{"SurgeLineForm", EscapeKey}, {"SurgeLineForm", "CloseBtn"}}},
      {"pictures",
       [&] { main.PlotBtnClick(); },
       // The special plots open on their formulas, where Escape is Cancel.
       {{"PlotForm", EscapeKey}, {"PlotForm", "Special1"}, {"SpecialPlotForm", "Exit1"}, {"PlotForm", "Close1"}}},
  };
  for (const Case& c : cases) {
    Visit visit(c.steps);
    QVERIFY2(visit.Run(c.command), (std::string(c.window) + ": " + visit.Where()).c_str());
    // One prompts object serves the load and all the rows. Looking after each row ties an
    // unexpected text to the window just visited, or in the first row perhaps to the load.
    QVERIFY2(prompts.Texts().empty(), c.window);
  }
  // Left by Exit after Escape, the core-stream window kept its table.
  QVERIFY(m.CoreEffTablePresent);
}

// QTEST_MAIN would create a plain Qt application; the program's own is created here instead,
// before any widget. qExec returns the number of failed tests, so the exit code is 0 only on
// success.
int main(int argc, char* argv[]) {
  CambrelApplication app(argc, argv);
  WorkWindowWaysOutTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "WorkWindowWaysOutTest.moc"
