// Every file the program writes opens again, as written: the cases of small
// fixture maps, each named after its case. A grid built (or read) and saved
// gives the same bytes when it is opened and saved again; measured data read,
// saved, read and saved likewise; what would not open again is refused where
// it is made, with a message.

#include "FileCommandsFixture.h"
#include "app/DataFileCommands.h"
#include "model/BetaGridCommit.h"
#include "model/BetaLimits.h"
#include "model/MapFilesLoad.h"

using namespace cambrel;

namespace {

std::string Fixture(const std::string& name) { return "roundtrip/" + name; }

std::string Bytes(const std::string& path) {
  QFile f(QString::fromStdString(path));
  if (!f.open(QIODevice::ReadOnly)) qFatal("cannot read %s", path.c_str());
  return f.readAll().toStdString();
}

bool Exists(const std::string& path) { return QFile::exists(QString::fromStdString(path)); }

// The grid window closed on its default limit lines with 20 beta lines.
void BuildGrid(Shell& s) {
  s.windows.Script(FormId::BetaDefinition, 0, [&s] {
    s.m.BetaLineParabola = SetDefaultBetaLines(s.m, false);
    CommitBetaGrid(s.m, s.prompts, 20, nullptr);
  });
  s.logic.DefineGridBtnClick();
}

void SaveMeasured(Shell& s, const std::string& file) {
  s.prompts.FileNext(file);
  s.logic.Measured1Click();
}

void SaveSmooth(Shell& s, const std::string& file) {
  s.prompts.FileNext(file);
  SaveSmoothData(s.logic);
}

// Measured data read with the isentropic command, then their smooth lines.
void ReadSmoothLines(Shell& s, const std::string& measured, const std::string& smooth) {
  s.prompts.AnswerNext(Answer::Yes);  // erase the data in memory
  s.ReadMeasured(measured);
  s.prompts.FileNext(smooth);
  s.logic.ReadSmoothLinesClick();
}

void ReadCycleMap(Shell& s, const std::string& file) {
  s.prompts.AnswerNext(Answer::Yes);  // erase the data in memory
  s.ReadCycleMap(file);
}

}  // namespace

class FilesOpenAgainTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { startDir_ = QDir::currentPath(); }
  void cleanup() { QDir::setCurrent(startDir_); }

  void BuildSaveOpenSaveGivesTheSameBytes();
  void MeasuredDataReadSavedReadAndSavedAgainAreTheSame();
  void TheGridWindowRefusesAGridItsOpenWouldRefuse();
  void SmoothLinesInstalledAndSavedAgainOpenAgain();
  void TableMapsBecomeGridsThatOpenAgain();
  void TheCycleMapFileRefusesAValueItsReaderCannotTakeBack();
  void ASurgeSectionPressureRatioOfZeroIsRaisedOnTheFirstRead();

 private:
  QString startDir_;
};

void FilesOpenAgainTest::BuildSaveOpenSaveGivesTheSameBytes() {
  for (const std::string& fixture : {Fixture("relativized-efficiencies"), Fixture("surge-point-twin"),
                                    Fixture("large-flows"), std::string("app/pair/three-lines")}) {
    Shell s;
    const std::string measured = s.Copy(fixture + ".MEA", "map.MEA"), smooth = s.Work("map.SMO");
    s.ReadMeasured(measured);
    BuildGrid(s);
    QVERIFY2(s.m.SmoothDataPresent, fixture.c_str());
    SaveSmooth(s, smooth);
    const std::string built = Bytes(smooth);
    // With its measured data in one step, and over measured data read first.
    s.prompts.AnswerNext(Answer::Yes);
    s.ReadMeasuredAndSmooth(measured);
    QVERIFY2(s.m.SmoothDataPresent, fixture.c_str());
    SaveSmooth(s, s.Work("again.SMO"));
    QVERIFY2(Bytes(s.Work("again.SMO")) == built, fixture.c_str());
    ReadSmoothLines(s, measured, smooth);
    QVERIFY2(s.m.SmoothDataPresent, fixture.c_str());
    SaveSmooth(s, s.Work("over.SMO"));
    QVERIFY2(Bytes(s.Work("over.SMO")) == built, fixture.c_str());
  }
}

void FilesOpenAgainTest::MeasuredDataReadSavedReadAndSavedAgainAreTheSame() {
  struct Case {
    const char* fixture;
    const char* countLine;  // of the saved file
  };
  for (const Case c : {Case{"propeller-work-form", "3 Non-Relativized Map"},
                       Case{"line-without-points", "4 Non-Relativized Map"},
                       Case{"large-flows", "3 Non-Relativized Map"},
                       Case{"surge-point-twin", "3 Non-Relativized Map"},
                       Case{"relativized-efficiencies", "3 Relativized Map"}}) {
    Shell s;
    s.ReadMeasured(s.Copy(Fixture(c.fixture) + ".MEA", "in.MEA"));
    QVERIFY2(s.m.MeasuredDataPresent, c.fixture);
    SaveMeasured(s, s.Work("first.MEA"));
    s.prompts.AnswerNext(Answer::Yes);
    s.ReadMeasured(s.Work("first.MEA"));
    QCOMPARE(s.m.LastErrorCode, 0);
    SaveMeasured(s, s.Work("second.MEA"));
    QVERIFY2(Bytes(s.Work("first.MEA")) == Bytes(s.Work("second.MEA")), c.fixture);
    QCOMPARE(FileLines(s.Work("first.MEA"))[1], std::string(c.countLine));
  }
}

void FilesOpenAgainTest::TheGridWindowRefusesAGridItsOpenWouldRefuse() {
  struct Case {
    const char* fixture;
    std::string message;
  };
  for (const Case& c :
       {Case{"degenerate-flow-floor",
             "The data points in the *.SMO file are not consistent with an equidistant beta line grid.\rSaved as smooth lines, this "
             "grid could not be read again."},
        Case{"zero-speed-line",
             "The speed value of line 1 is 0.\rA beta line grid needs speed values of at least 0.001 times the "
             "highest."}}) {
    Shell s;
    s.ReadMeasured(s.Copy(Fixture(c.fixture) + ".MEA", "in.MEA"));
    QVERIFY2(s.m.MeasuredDataPresent, c.fixture);
    s.prompts.ClearLog();
    BuildGrid(s);
    QCOMPARE(s.prompts.Texts(), Texts{c.message});
    QVERIFY(!s.m.SmoothDataPresent);
    QVERIFY(s.IsEnabled(Cmd::EditMeasuredData));
  }
}

void FilesOpenAgainTest::SmoothLinesInstalledAndSavedAgainOpenAgain() {
  // Flows of nine digits, of which a saved file keeps five, and a node that
  // lies just inside its beta step: the file the program saves is taken again.
  Shell s;
  const std::string measured = s.Copy(Fixture("digits-lost-on-saving.MEA"), "map.MEA");
  ReadSmoothLines(s, measured, s.Copy(Fixture("digits-lost-on-saving.SMO"), "read.SMO"));
  QVERIFY(s.m.SmoothDataPresent);
  SaveSmooth(s, s.Work("first.SMO"));
  s.prompts.ClearLog();
  ReadSmoothLines(s, measured, s.Work("first.SMO"));
  QCOMPARE(s.prompts.Texts(), Texts{"This will erase all your data. Continue?"});
  QVERIFY(s.m.SmoothDataPresent);
  SaveSmooth(s, s.Work("second.SMO"));
  QVERIFY(Bytes(s.Work("first.SMO")) == Bytes(s.Work("second.SMO")));
}

void FilesOpenAgainTest::TableMapsBecomeGridsThatOpenAgain() {
  // A line whose node lies off its beta line: no grid, and the message (its
  // smooth lines would not be read again).
  {
    Shell s;
    ReadCycleMap(s, s.Copy(Fixture("table-map-off-its-beta-lines.MAP"), "in.MAP"));
    QVERIFY(s.m.MeasuredDataPresent);
    QVERIFY(!s.m.SmoothDataPresent);
    QCOMPARE(s.prompts.Texts().back(),
             GridNotReadAgainMessage("The data points in the *.SMO file are not consistent with an equidistant beta line grid."));
    QVERIFY(s.IsEnabled(Cmd::DefineGridBtn));
  }
  // A surge table above the map: laid on its lines beyond their ends, the
  // surge flows would be below 0. No grid, and the line named.
  {
    Shell s;
    ReadCycleMap(s, s.Copy(Fixture("table-map-surge-table-above-the-map.MAP"), "in.MAP"));
    QVERIFY(s.m.MeasuredDataPresent);
    QVERIFY(!s.m.SmoothDataPresent);
    QCOMPARE(s.prompts.Texts(), (Texts{"These smooth lines cannot be installed:\rSpeed line 0.5, surge point: the flow "
                                       "would be -2",
                                       "Error while reading smooth data"}));
    QVERIFY(s.IsEnabled(Cmd::DefineGridBtn));
  }
  // A surge table whose points lie off the lines, flows in descending order:
  // map file read, written, read and written; its smooth lines saved, read
  // over the table's measured data and saved again.
  {
    Shell s;
    ReadCycleMap(s, s.Copy(Fixture("table-map-unusual-surge-table.MAP"), "in.MAP"));
    QVERIFY(s.m.SmoothDataPresent);
    s.WriteCycleMap(s.Work("first.MAP"));
    ReadCycleMap(s, s.Work("first.MAP"));
    QVERIFY(s.m.SmoothDataPresent);
    s.WriteCycleMap(s.Work("second.MAP"));
    QVERIFY(Bytes(s.Work("first.MAP")) == Bytes(s.Work("second.MAP")));
    SaveSmooth(s, s.Work("table.SMO"));
    s.prompts.FileNext(s.Work("table.SMO"));
    s.logic.ReadSmoothLinesClick();
    QVERIFY(s.m.SmoothDataPresent);
    SaveSmooth(s, s.Work("again.SMO"));
    QVERIFY(Bytes(s.Work("table.SMO")) == Bytes(s.Work("again.SMO")));
  }
  // A pressure ratio of 0, raised as in every measured read, takes its node
  // off its beta line: the measured data read, saved, read and saved.
  {
    Shell s;
    ReadCycleMap(s, s.Copy(Fixture("table-map-pressure-ratio-zero.MAP"), "in.MAP"));
    QVERIFY(s.m.MeasuredDataPresent);
    QVERIFY(!s.m.SmoothDataPresent);
    SaveMeasured(s, s.Work("first.MEA"));
    s.prompts.AnswerNext(Answer::Yes);
    s.ReadMeasured(s.Work("first.MEA"));
    QCOMPARE(s.m.MeasuredPressureRatio[1][1], 1e-4f);
    SaveMeasured(s, s.Work("second.MEA"));
    QVERIFY(Bytes(s.Work("first.MEA")) == Bytes(s.Work("second.MEA")));
  }
}

void FilesOpenAgainTest::TheCycleMapFileRefusesAValueItsReaderCannotTakeBack() {
  // An efficiency of 0 at a pressure ratio of 131.8 on the line of speed 0.5:
  // the reader's specific work there, per speed, is beyond single precision.
  Shell s;
  s.Copy(Fixture("efficiency-zero-at-high-pressure-ratio.SMO"), "map.SMO");
  s.ReadMeasuredAndSmooth(s.Copy(Fixture("efficiency-zero-at-high-pressure-ratio.MEA"), "map.MEA"));
  QVERIFY(s.m.SmoothDataPresent);
  s.prompts.ClearLog();
  s.WriteCycleMap(s.Work("map.MAP"));
  QCOMPARE(s.prompts.Texts().back(),
           std::string("Error:\rThe Efficiency value of speed line 1 at beta line 3 cannot be written: with its "
                       "pressure ratio it gives a specific work beyond single precision.\rNothing has been saved."));
  QVERIFY(!Exists(s.Work("map.MAP")));
}

void FilesOpenAgainTest::ASurgeSectionPressureRatioOfZeroIsRaisedOnTheFirstRead() {
  // Smooth lines read as measured data (Ignore): each line gains its surge
  // point, whose pressure ratio follows the point lines' rule at once.
  Shell s;
  s.prompts.AnswerNext(Answer::Ignore);
  s.ReadMeasured(s.Copy(Fixture("surge-pressure-ratio-zero.SMO"), "in.MEA"));
  QVERIFY(s.m.MeasuredDataPresent);
  bool found = false;
  for (int j = 1; j <= s.m.PointsPerSpeedLine[1]; ++j) found |= s.m.MeasuredPressureRatio[1][j] == 1e-4f;
  QVERIFY(found);
  SaveMeasured(s, s.Work("first.MEA"));
  s.prompts.AnswerNext(Answer::Yes);
  s.ReadMeasured(s.Work("first.MEA"));
  SaveMeasured(s, s.Work("second.MEA"));
  QVERIFY(Bytes(s.Work("first.MEA")) == Bytes(s.Work("second.MEA")));
}

QTEST_GUILESS_MAIN(FilesOpenAgainTest)
#include "FilesOpenAgainTest.moc"
