// Measured lines that cannot be put in order (every pressure ratio 1) fail the
// command that brought them in: every read, the data editor's offer to save
// and the digitizer's save say why, write nothing and leave the map as after
// a failed read.

#include <functional>

#include "FileCommandsFixture.h"

using namespace cambrel;

namespace {

const char* const Refusal = "The measured data cannot be put in order:\rthe largest pressure ratio is 1";

// Three lines of the all-1 file, as an editor or the digitizer leaves them.
void UnitPressureRatios(MapModel& m) {
  m.NumSpeedLines = 3;
  for (int i = 1; i <= 3; ++i) {
    m.SpeedValues[i] = m.FileSpeedValues[i] = 0.25f * static_cast<float>(i + 1);
    m.PointsPerSpeedLine[i] = m.SurgePointIndex[i] = 3;
    for (int j = 1; j <= 3; ++j) {
      m.MeasuredMassFlow[i][j] = static_cast<float>(i + j);
      m.MeasuredPressureRatio[i][j] = 1.0f;
      m.MeasuredEfficiency[i][j] = 0.75f;
    }
  }
}

}  // namespace

class RefusedPreparationTest : public QObject {
  Q_OBJECT
 private slots:
  void AReadFails();
  void EditedOrDigitizedLinesAreNotSaved();
};

void RefusedPreparationTest::AReadFails() {
  struct Case {
    const char* name;
    const char* fixture;
    std::function<void(Shell&, const std::string&)> read;
    Texts shown;
    Order windows;
  };
  const Case cases[] = {
      {"measured data", "pressure-ratios-all-1.MEA", [](Shell& s, const std::string& f) { s.ReadMeasured(f); },
       {Refusal}, {FormId::EditFileForm}},
      {"measured and smooth data", "pressure-ratios-all-1.MEA",
       [](Shell& s, const std::string& f) { s.ReadMeasuredAndSmooth(f); }, {Refusal}, {}},
      {"history", "pressure-ratios-all-1.MEA",
       [](Shell& s, const std::string& f) {
         s.logic.AddToHistory(f);
         s.logic.OpenHistoryFile(0);
       },
       {Refusal}, {}},
      {"cycle program map", "pressure-ratios-all-1.MAP",
       [](Shell& s, const std::string& f) {
         s.prompts.FileNext(f);
         s.logic.Dispatch(Cmd::ReadCyclanMap);
       },
       {Refusal}, {FormId::EditFileForm}},
      {"synthesis tables", "pressure-ratios-all-1.SYN",
       [](Shell& s, const std::string& f) {
         s.prompts.FileNext(f);
         s.prompts.AnswerNext(Answer::No);
         s.logic.Dispatch(Cmd::ReadSynthesisTables);
       },
       {"Is this a relativized map?", Refusal}, {FormId::EditFileForm}},
  };
  for (const Case& c : cases) {
    Shell s;
    const std::string file = s.Copy(std::string("app/refused/") + c.fixture, c.fixture);
    c.read(s, file);
    QCOMPARE(s.prompts.Texts(), c.shown);
    QCOMPARE(s.windows.Order(), c.windows);
    QVERIFY2(!s.m.MeasuredDataPresent, c.name);
    QVERIFY2(!s.m.SmoothDataPresent, c.name);
    QCOMPARE(s.m.MeasuredFileName, std::string(" "));
    QCOMPARE(s.logic.status.text[0], std::string());
    s.CheckEnabled({Cmd::Grid1, Cmd::DefineGridBtn, Cmd::EditBtn, Cmd::EditMeasuredData, Cmd::ReadSmoothLines,
                    Cmd::ReadSmoBtn, Cmd::Reference1, Cmd::SmoothData1},
                   false);
    // The editor shows the file as it was read, no line marked.
    QCOMPARE(s.m.ErrorFileLines, FileLines(file));
    QCOMPARE(s.m.LastErrorCode, -1);
  }
}

void RefusedPreparationTest::EditedOrDigitizedLinesAreNotSaved() {
  struct Case {
    const char* name;
    std::function<void(Shell&)> run;
  };
  const Case cases[] = {
      {"data editor, then Save",
       [](Shell& s) {
         s.ReadMeasured(Data("mea/grid-three-lines.MEA"));
         s.windows.Script(FormId::ManualInput, 1, [&s] { UnitPressureRatios(s.m); });
         s.prompts.AnswerNext(Answer::Yes);
         s.prompts.FileNext(s.Work("saved.MEA"));
         s.logic.Dispatch(Cmd::EditBtn);
       }},
      {"digitizer",
       [](Shell& s) {
         s.windows.Script(FormId::BitMapForm, 0, [&s] { UnitPressureRatios(s.m); });
         s.prompts.FileNext(s.Work("saved.MEA"));
         s.logic.Bitmap1Click();
       }},
  };
  for (const Case& c : cases) {
    Shell s;
    c.run(s);
    QCOMPARE(s.prompts.Texts(), Texts{Refusal});
    QVERIFY2(!QFile::exists(QString::fromStdString(s.Work("saved.MEA"))), c.name);
    QVERIFY2(!s.m.MeasuredDataPresent, c.name);
    s.CheckEnabled({Cmd::Grid1, Cmd::DefineGridBtn}, false);
    // The lines can be mended in the editor.
    s.CheckEnabled({Cmd::EditBtn, Cmd::EditMeasuredData}, true);
    QCOMPARE(s.m.MeasuredPressureRatio[2][2], 1.0f);
  }
}

QTEST_GUILESS_MAIN(RefusedPreparationTest)
#include "RefusedPreparationTest.moc"
