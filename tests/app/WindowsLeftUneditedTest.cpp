// Every work window opened on a loaded map and left by its own way out,
// without an edit or with its edit undone, the options confirmed unchanged
// and the units switched there and back, change no byte of what the
// program saves: the smooth lines and the cycle program's map file saved
// after the visit are those saved before, on the example map, the example
// map with a surge point of its own and a core-stream efficiency (read in
// two steps), a dense map, a relativized map and a fan. Each window is
// visited on the map read again from the files saved before, and then all of
// them one after another.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <string>
#include <vector>

#include "WindowVisit.h"
#include "app/CambrelApplication.h"
#include "app/CambrelProgram.h"
#include "app/DataFileCommands.h"

using namespace cambrel;
using test::Joined;
using test::Step;
using test::Visit;

namespace {

QByteArray Bytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The first line that differs, for the failure's message.
std::string FirstDifference(const QByteArray& a, const QByteArray& b) {
  const QList<QByteArray> x = a.split('\n'), y = b.split('\n');
  for (qsizetype k = 0; k < std::max(x.size(), y.size()); ++k) {
    const QByteArray p = k < x.size() ? x[k].trimmed() : QByteArray(), q = k < y.size() ? y[k].trimmed() : QByteArray();
    if (p != q) return "line " + std::to_string(k + 1) + ": '" + p.toStdString() + "' became '" + q.toStdString() + "'";
  }
  return "no difference";
}

struct MapCase {
  const char* name;      // for the messages
  const char* measured;  // under tests/data
  const char* smooth;    // under tests/data
  bool relativized;      // the read asks for the design point
  bool twoSteps;         // read as measured data, then its smooth lines
  // What the cycle program's map file says of the map by every road ("":
  // it is written).
  const char* mapRefusal = "";
};

// A map read, saved, and visited window by window.
class Session {
 public:
  ScriptedPrompts prompts;

 private:
  const MapCase& c_;
  std::vector<std::string>& faults_;
  QTemporaryDir dir_;
  const QString mea_ = dir_.filePath("map.MEA"), smo_ = dir_.filePath("map.SMO");
  CambrelProgram program_{prompts, {}, CAMBREL_TEST_DATA "/../../src/app/pictures"};

 public:
  MapModel& m = program_.Model();
  CambrelWinLogic& main = program_.MainWindow().Logic();

  Session(const MapCase& c, std::vector<std::string>& faults) : c_(c), faults_(faults) {
    QFile::copy(QStringLiteral(CAMBREL_TEST_DATA) + QString::fromLatin1(c.measured), mea_);
    QFile::copy(QStringLiteral(CAMBREL_TEST_DATA) + QString::fromLatin1(c.smooth), smo_);
    program_.MainWindow().show();
    // Its first activation, as at start, before any command.
    QCoreApplication::processEvents();
  }

  // The map files as the user reads them: true when smooth data came in
  // without a word.
  bool Read() {
    const std::vector<Step> designPoint =
        c_.relativized ? std::vector<Step>{{"DsPtInput", "OKBtn"}} : std::vector<Step>{};
    std::vector<std::string> expected;
    if (m.MeasuredDataPresent) {
      prompts.AnswerNext(Answer::Yes);
      expected.push_back("This will erase all your data. Continue?");
    }
    prompts.FileNext(mea_.toStdString());
    Visit read(designPoint);
    bool asked = false;
    if (c_.twoSteps) {
      asked = read.Run([&] { main.isentropicEfficiency1Click(); });
      prompts.FileNext(smo_.toStdString());
      main.ReadSmoothLinesClick();
    } else {
      asked = read.Run([&] { main.MeasuredSmoothData1Click(); });
    }
    const bool quiet = prompts.Texts() == expected;
    prompts.ClearLog();
    return asked && quiet && m.SmoothDataPresent;
  }

  // The smooth lines by the main window's command and the cycle program's
  // map file by the output window's, under tag.
  void Save(const QString& tag) {
    prompts.FileNext(File(tag, ".SMO").toStdString());
    SaveSmoothData(main);
    const bool fan = m.SecondaryDataPresent;
    prompts.FileNext(File(tag, ".MAP").toStdString());
    if (fan) prompts.FileNext(File(tag, "2.MAP").toStdString());
    Visit output({{"SynOut", "CyclanBtn"}, {"Reynolds", "OKBtn"}, {"SynOut", "CloseBtn"}});
    if (!output.Run([&] { main.OutPutBtnClick(); })) Fault(tag + " saved", "stuck at " + output.Where());
    // A fan's map comes in two files, which the output window announces.
    std::vector<std::string> texts = prompts.Texts();
    if (fan && !texts.empty() && texts[0].rfind("Two files will be created.", 0) == 0) texts.erase(texts.begin());
    const std::vector<std::string> expected =
        *c_.mapRefusal ? std::vector<std::string>{c_.mapRefusal} : std::vector<std::string>{};
    if (texts != expected) Fault(tag + " saved", Joined(texts));
    prompts.ClearLog();
    // The synthesis tables, by the output window's menu.
    prompts.FileNext(File(tag, ".SYN").toStdString());
    Visit synthesis({{"SynOut", "NonRelativized2"}, {"SynOut", "CloseBtn"}});
    if (!synthesis.Run([&] { main.OutPutBtnClick(); })) Fault(tag + " synthesis", "stuck at " + synthesis.Where());
    if (prompts.Texts() != expected) Fault(tag + " synthesis", Joined(prompts.Texts()));
    if (QFile::exists(File(tag, ".SYN")) == !expected.empty()) Fault(tag + " synthesis", "written or not as it should");
    prompts.ClearLog();
  }

  // The files saved under tag compared with those saved under "before".
  void Compare(const QString& tag) {
    for (const char* kind : {".SMO", ".MAP", "2.MAP", ".SYN"}) {
      const QByteArray before = Bytes(File("before", kind)), after = Bytes(File(tag, kind));
      if (before != after) Fault(tag, kind + (' ' + FirstDifference(before, after)));
    }
  }

  // Runs the command with its visit; what it shows and where it stuck are
  // faults of `what`.
  void Leave(const QString& what, const std::function<void()>& command, const std::vector<Step>& steps) {
    Visit visit(steps);
    if (!visit.Run(command)) Fault(what, "stuck at " + visit.Where());
    if (!prompts.Texts().empty()) Fault(what, Joined(prompts.Texts()));
    prompts.ClearLog();
  }

  // The smooth-line file read next: the one saved under tag.
  void ReadNext(const QString& tag) {
    QFile::remove(smo_);
    QFile::copy(File(tag, ".SMO"), smo_);
  }

  void Fault(const QString& what, const std::string& text) {
    faults_.push_back(std::string(c_.name) + ", " + what.toStdString() + ": " + text);
  }

 private:
  QString File(const QString& tag, const char* kind) const { return dir_.filePath(tag + QString::fromLatin1(kind)); }
};

}  // namespace

class WindowsLeftUneditedTest : public QObject {
  Q_OBJECT
 private slots:
  void EveryWindowLeftUneditedChangesNoSavedByte();
};

void WindowsLeftUneditedTest::EveryWindowLeftUneditedChangesNoSavedByte() {
  const MapCase maps[] = {
      {"example", "/../../examples/axi5.MEA", "/../../examples/axi5.SMO", false, false},
      {"moved surge point", "/../../examples/axi5.MEA", "/app/axi5-moved-surge-point.SMO", false, true},
      {"dense", "/shaping/dense-labels.MEA", "/shaping/dense-labels.SMO", false, false},
      {"relativized", "/app/relativized.MEA", "/app/relativized.SMO", true, false},
      {"fan", "/output/demofan.MEA", "/output/demofan.SMO", false, false},
      // The smooth lines hold the mark; the cycle program's map file has no
      // word for it and refuses alike, whatever was opened, confirmed or
      // switched before, and never writes a number made from it.
      {"missing efficiency", "/shaping/missing-efficiency-beside-the-surge-crossing.MEA",
       "/shaping/missing-efficiency-beside-the-surge-crossing.SMO", false, false,
       "Error:\rThe Efficiency value of speed line 3 at beta line 9 cannot be written: it is missing.\rNothing has "
       "been saved."},
  };
  std::vector<std::string> faults;
  for (const MapCase& c : maps) {
    Session s(c, faults);
    QVERIFY2(s.Read(), c.name);
    CambrelWinLogic& main = s.main;
    const bool fan = s.m.SecondaryDataPresent;
    // The work every other window needs first: a reference point.
    if (s.m.RefSpeed == 0) s.Leave("reference", [&] { main.Reference1Click(); }, {{"ReferenceInput", "SpeedButton1"}});
    s.Save("before");
    // Its Exit gives a map the core-stream efficiency it has not yet got;
    // its close box leaves the map as it was.
    const Step core{"InnerEffMap", s.m.CoreEffTablePresent ? "CloseBtn1" : test::CloseBox};

    struct Window {
      const char* name;
      std::function<void()> command;
      std::vector<Step> steps;
    };
    const Window windows[] = {
        {"grid", [&] { main.DefineGridBtnClick(); }, {{"BetaDefinition", "CloseBtn"}}},
        {"reference", [&] { main.Reference1Click(); }, {{"ReferenceInput", "SpeedButton1"}}},
        {"mass flow", [&] { main.DrawSpdBtnClick(); }, {{"MassFlowDef", "CloseBtn"}}},
        {"efficiency", [&] { main.DrawEffBtnClick(); }, {{"EfficiencyDefinition", "CloseBtn"}}},
        {"mass flow, a smoothing undone", [&] { main.DrawSpdBtnClick(); },
         {{"MassFlowDef", "PointWorkingBtn"},
          {"MassFlowDef", "SmoothBtn"},
          {"MassFlowDef", "UndoBtn"},
          {"MassFlowDef", "CloseBtn"}}},
        {"efficiency, a smoothing undone", [&] { main.DrawEffBtnClick(); },
         {{"EfficiencyDefinition", "PointWorkingBtn"},
          {"EfficiencyDefinition", "SmoothBtn"},
          {"EfficiencyDefinition", "UndoBtn"},
          {"EfficiencyDefinition", "CloseBtn"}}},
        {fan ? "secondary map" : "core stream", [&] { main.SecondaryBtnClick(); },
         {fan ? Step{"SecMapDefinition", "CloseBtn"} : core}},
        {"surge line", [&] { main.SurgeLnBtnClick(); }, {{"SurgeLineForm", "CloseBtn"}}},
        {"output", [&] { main.OutPutBtnClick(); }, {{"SynOut", "CloseBtn"}}},
        {"pictures", [&] { main.PlotBtnClick(); },
         {{"PlotForm", "Special1"}, {"SpecialPlotForm", "CloseBtn"}, {"PlotForm", "CloseBtn"}}},
        {"interpolate", [&] { main.Interpolate1Click(); }, {{"InterpolateForm", "CloseInterpolateBtn"}}},
        // The options confirmed unchanged recompute every work and torque.
        {"options", [&] { main.Options1Click(); }, {{"OptionsForm", "BitBtn1"}}},
        {"units there and back",
         [&] {
           main.ConvertToUSBtnClick();
           main.ConvertToSIBtnClick();
         },
         {}},
    };
    // Read again and saved, and each window on the map read again.
    s.ReadNext("before");
    QVERIFY2(s.Read(), c.name);
    s.Save("read-again");
    s.Compare("read-again");
    for (const Window& w : windows) {
      const QString name = QString::fromLatin1(w.name);
      QVERIFY2(s.Read(), c.name);
      s.Leave(name, w.command, w.steps);
      s.Save(name);
      s.Compare(name);
    }
    // Every window, one after another.
    QVERIFY2(s.Read(), c.name);
    for (const Window& w : windows) s.Leave(QString::fromLatin1(w.name), w.command, w.steps);
    s.Save("every window");
    s.Compare("every window");
  }
  for (const std::string& f : faults) qWarning("%s", f.c_str());
  QVERIFY2(faults.empty(), (std::to_string(faults.size()) + " faults").c_str());
}

int main(int argc, char* argv[]) {
  CambrelApplication app(argc, argv);
  WindowsLeftUneditedTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "WindowsLeftUneditedTest.moc"
