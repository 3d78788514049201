// Every file the program writes opens again, as written: seeded random
// measured-data and cycle-data files are read and saved, and so are the grid
// the grid window builds on them, its smooth lines, and the cycle program's map
// file (also random ones), synthesis tables and smooth lines of the output
// window. Each file
// written reads back, and read -> save -> read -> save gives the same bytes
// twice. CAMBREL_ROUNDTRIP_SEED and CAMBREL_ROUNDTRIP_COUNT run other or more
// files than the test run's few thousand.

#include <cstdlib>
#include <map>

#include "FileCommandsFixture.h"
#include "../model/RandomMapFiles.h"
#include "app/DataFileCommands.h"
#include "model/MapFilesLoad.h"
#include "model/NumberFormat.h"
#include "output/core/SynOutLogic.h"
#include "model/BetaGridCommit.h"
#include "model/BetaLimits.h"

using namespace cambrel;
using namespace cambrel::randomfiles;

namespace {

std::string Text(const std::string& path) {
  QFile f(QString::fromStdString(path));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll().toStdString();
}

void Write(const std::string& path, const std::vector<std::string>& lines) {
  QVERIFY(WriteTextLines(path, lines));
}

// What went wrong, by kind, with the first seed that showed it.
class Findings {
 public:
  void Note(const std::string& what, std::uint64_t seed) {
    auto [it, fresh] = seen_.try_emplace(what, Seen{seed, 0});
    ++it->second.count;
  }
  std::string Report() const {
    std::string text;
    for (const auto& [what, s] : seen_)
      text += what + ": " + std::to_string(s.count) + " (first seed " + std::to_string(s.seed) + ")\n";
    return text;
  }
  bool Empty() const { return seen_.empty(); }

 private:
  struct Seen {
    std::uint64_t seed;
    int count;
  };
  std::map<std::string, Seen> seen_;
};

// Whether a smooth-line file holds the grid and surge values of the map as
// they are: an absolute map whose values lose no digits in the file.
bool HeldExactly(const MapModel& m) {
  if (m.RelativizedMap) return false;
  auto held = [](float v) { return IsMissingEfficiency(v) || static_cast<float>(NumberOfField(v)) == v; };
  std::vector<const Parameter_Values*> surge = {&m.SurgeFlow, &m.SurgePressureRatio, &m.SurgeEfficiency};
  std::vector<const TMapMatrix*> grid = {&m.GridMassFlow, &m.GridPressureRatio, &m.GridEfficiency};
  if (m.SecondaryDataPresent) {
    surge.insert(surge.end(), {&m.SurgePressureRatio2, &m.SurgeEfficiency2});
    grid.insert(grid.end(), {&m.GridPressureRatio2, &m.GridEfficiency2, &m.GridBypassRatio});
  }
  for (int i = 1; i <= m.NumSpeedLines; ++i) {
    for (const Parameter_Values* p : surge)
      if (!held((*p)[i])) return false;
    for (int j = 1; j <= m.GridPointsPerLine[i]; ++j)
      for (const TMapMatrix* g : grid)
        if (!held((*g)[i][j])) return false;
  }
  return true;
}

struct RoundTrip {
  Shell& s;
  Findings& findings;
  std::map<std::string, int>& done;
  std::uint64_t seed = 0;

  void Fail(const std::string& what) {
    findings.Note(what, seed);
    if (std::getenv("CAMBREL_ROUNDTRIP_KEEP")) {
      const std::string dir = "/tmp/roundtrip/" + what.substr(0, what.find(':')) + "-" + std::to_string(seed);
      QDir().mkpath(QString::fromStdString(dir));
      for (const QString& f : QDir(s.work.path()).entryList(QDir::Files))
        QFile::copy(s.work.filePath(f), QString::fromStdString(dir + "/") + f);
    }
  }

  // The measured data of `file` read (the isentropic command); false when the
  // read or the preparation refused them.
  bool ReadMeasured(const std::string& file) {
    s.prompts.ClearLog();
    s.ReadMeasured(file);
    return s.m.LastErrorCode == 0 && s.m.MeasuredDataPresent;
  }
  bool SaveMeasured(const std::string& file) {
    QFile::remove(QString::fromStdString(file));
    s.prompts.FileNext(file);
    s.logic.Measured1Click();
    return QFile::exists(QString::fromStdString(file));
  }
  bool SaveSmooth(const std::string& file) {
    QFile::remove(QString::fromStdString(file));
    s.prompts.FileNext(file);
    SaveSmoothData(s.logic);
    return QFile::exists(QString::fromStdString(file));
  }
  bool ReadMeasuredAndSmooth(const std::string& measured) {
    s.prompts.ClearLog();
    s.ReadMeasuredAndSmooth(measured);
    return s.m.LastErrorCode == 0 && s.m.SmoothDataPresent;
  }
  // A cycle program's map file read with its grid.
  bool ReadMap(const std::string& file) {
    s.prompts.ClearLog();
    s.ReadCycleMap(file);
    return s.m.LastErrorCode == 0 && s.m.SmoothDataPresent;
  }
  std::string Messages() const {
    std::string text;
    for (const std::string& t : s.prompts.Texts()) text += t + " | ";
    return text;
  }

  // Measured data: read, save, read, save.
  bool Measured(const std::vector<std::string>& input, const std::string& name) {
    const std::string in = s.Work(name + ".MEA"), first = s.Work("first.MEA"), second = s.Work("second.MEA");
    Write(in, input);
    if (!ReadMeasured(in)) return false;
    ++done["MEA read"];
    if (!SaveMeasured(first)) return Fail("MEA: a save refused " + Messages()), false;
    if (!ReadMeasured(first)) return Fail("MEA: the saved file does not read back " + Messages()), false;
    if (!SaveMeasured(second)) return Fail("MEA: the second save refused"), false;
    if (Text(first) != Text(second)) return Fail("MEA: the second save differs"), false;
    return true;
  }

  // The grid window's grid on the measured data of name.MEA: saved, opened
  // with them and saved again.
  void Grid(Random& r, const std::string& name) {
    const int betas = r.Int(10, 30);
    const bool straight = r.Chance(0.3);
    s.prompts.AnswerNext(Answer::Yes);  // erase the map in memory
    if (!ReadMeasured(s.Work(name + ".MEA"))) return Fail("MEA: the file read before does not read again");
    s.windows.Script(FormId::BetaDefinition, 0, [&] {
      s.m.BetaLineParabola = SetDefaultBetaLines(s.m, straight);
      CommitBetaGrid(s.m, s.prompts, betas, nullptr);
    });
    s.prompts.ClearLog();
    s.logic.DefineGridBtnClick();
    if (!s.m.SmoothDataPresent) return;
    ++done["grid built"];
    // Build, save, open, save gives the same bytes when the file holds the
    // grid's values exactly; else the first save is the one that opens again
    // as written.
    const std::string smooth = s.Work(name + ".SMO"), first = s.Work("first.SMO"), again = s.Work("again.SMO");
    if (!SaveSmooth(smooth)) return Fail("SMO: the grid's save refused " + Messages());
    const bool exact = HeldExactly(s.m);
    QFile::copy(QString::fromStdString(smooth), QString::fromStdString(first));
    if (!ReadMeasuredAndSmooth(s.Work(name + ".MEA")))
      return Fail("SMO: the grid's smooth lines do not open " + std::to_string(s.m.LastErrorCode) + " " + Messages());
    if (!SaveSmooth(smooth)) return Fail("SMO: the reopened grid's save refused");
    if (exact && Text(first) != Text(smooth)) return Fail("SMO: build, save, open, save differs");
    ++done[exact ? "grid reopened as built" : "grid held inexactly"];
    if (s.m.RelativizedMap) ++done["relativized grid"];
    // Read, save, read, save: with its measured data and over them.
    if (!ReadMeasuredAndSmooth(s.Work(name + ".MEA")))
      return Fail("SMO: the saved smooth lines do not open " + std::to_string(s.m.LastErrorCode) + " " + Messages());
    if (!SaveSmooth(again) || Text(again) != Text(smooth)) return Fail("SMO: open, save, open, save differs");
    s.prompts.AnswerNext(Answer::Yes);
    if (!ReadMeasured(s.Work(name + ".MEA"))) return Fail("MEA: the file read before does not read again");
    s.prompts.FileNext(smooth);
    s.prompts.ClearLog();
    s.logic.ReadSmoothLinesClick();
    if (s.m.LastErrorCode != 0 || !s.m.SmoothDataPresent)
      return Fail("SMO: read smooth lines refuses them " + std::to_string(s.m.LastErrorCode) + " " + Messages());
    if (!SaveSmooth(again) || Text(again) != Text(smooth)) return Fail("SMO: read smooth lines, save differs");
    OutputSmoothLines(name);
    if (!ReadMeasuredAndSmooth(s.Work(name + ".MEA"))) return Fail("SMO: the smooth lines do not open again");
    Output(name);
  }

  // The smooth lines of the output window, opened again with their measured
  // data (not a relativized map's: its smooth lines are written absolute,
  // which its measured data refuse).
  void OutputSmoothLines(const std::string& name) {
    if (s.m.RelativizedMap) return;
    const std::string smooth = s.Work(name + ".SMO"), kept = s.Work("kept.SMO"), again = s.Work("again.SMO");
    QFile::remove(QString::fromStdString(kept));
    QFile::copy(QString::fromStdString(smooth), QString::fromStdString(kept));
    auto save = [&](const std::string& file) {
      SynOutLogic out(s.m, s.prompts, s.windows);
      out.FormActivate();
      QFile::remove(QString::fromStdString(file));
      s.prompts.FileNext(file);
      out.SaveSmoothLines1Click();
      return QFile::exists(QString::fromStdString(file));
    };
    if (!save(smooth)) return Fail("SMO: the output window's smooth lines are not saved " + Messages());
    if (!ReadMeasuredAndSmooth(s.Work(name + ".MEA")))
      return Fail("SMO: the output window's smooth lines do not open " + Messages());
    if (!save(again) || Text(again) != Text(smooth)) Fail("SMO: the output window's smooth lines save differently");
    else ++done["output window smooth lines reopened"];
    QFile::remove(QString::fromStdString(smooth));
    QFile::copy(QString::fromStdString(kept), QString::fromStdString(smooth));
  }

  // The synthesis tables of the grid in memory read back as measured data
  // (absolute ones), which are then saved, read and saved. The grid stays.
  // A propeller's tables are for the cycle program only.
  void Synthesis() {
    if (s.m.PropellerMap) return;
    const std::string syn = s.Work("out.SYN"), first = s.Work("syn1.MEA"), second = s.Work("syn2.MEA");
    auto keep = std::make_unique<MapModel>(s.m);
    {
      SynOutLogic out(s.m, s.prompts, s.windows);
      out.FormActivate();
      QFile::remove(QString::fromStdString(syn));
      s.prompts.FileNext(syn);
      out.SaveSynBtnClick();
    }
    if (!QFile::exists(QString::fromStdString(syn))) return Restore(*keep);
    s.prompts.ClearLog();
    s.prompts.AnswerNext(Answer::Yes);  // erase the data in memory
    s.prompts.FileNext(syn);
    s.prompts.AnswerNext(Answer::No);  // not relativized
    s.logic.SynAsMeasuredDataClick();
    if (s.m.LastErrorCode != 0 || !s.m.MeasuredDataPresent) {
      if (Messages().find(PrepareRefusalMessage(PrepareStatus::UnitPressureRatio)) == std::string::npos)
        Fail("SYN: the written file does not read back " + Messages());
      return Restore(*keep);
    }
    ++done["SYN read back"];
    if (!SaveMeasured(first) || !ReadMeasured(first) || !SaveMeasured(second) || Text(first) != Text(second))
      Fail("SYN: its measured data save differently");
    Restore(*keep);
  }
  void Restore(const MapModel& kept) { s.m = kept; }

  // The output window on the grid in memory: the cycle program's map file
  // read as measured data, written again.
  void Output(const std::string& name) {
    Synthesis();
    const std::string map1 = s.Work("out1.MAP"), map2 = s.Work("out2.MAP"), map3 = s.Work("out3.MAP");
    if (s.m.SecondaryDataPresent || s.m.PropellerMap) return;
    s.prompts.ClearLog();
    if (!s.WriteCycleMap(map1)) return;
    ++done["MAP written"];
    if (!ReadMap(map1)) {
      // The tables read as measured data may not lie on equidistant beta
      // lines once they are put in order: no grid then, and a message; nor
      // do the measured-data rules take a map whose pressure ratios never
      // exceed 1.
      const std::string messages = Messages();
      if (s.m.LastErrorCode == 0 && s.m.MeasuredDataPresent &&
          messages.find("this grid could not be read again") != std::string::npos)
        return void(++done["MAP grid refused"]);
      if (messages.find(PrepareRefusalMessage(PrepareStatus::UnitPressureRatio)) != std::string::npos)
        return void(++done["MAP refused as measured data"]);
      return Fail("MAP: the written file does not read back " + messages);
    }
    // The table map's smooth lines open again over its measured data.
    const std::string table = s.Work(name + "-table.SMO"), tableAgain = s.Work("table-again.SMO");
    if (!SaveSmooth(table)) return Fail("MAP: its smooth lines are not saved " + Messages());
    s.prompts.FileNext(table);
    s.prompts.ClearLog();
    s.logic.ReadSmoothLinesClick();
    if (s.m.LastErrorCode != 0 || !s.m.SmoothDataPresent)
      return Fail("MAP: its smooth lines do not open " + std::to_string(s.m.LastErrorCode) + " " + Messages());
    if (!SaveSmooth(tableAgain) || Text(table) != Text(tableAgain))
      return Fail("MAP: its smooth lines save differently after opening");
    if (!ReadMap(map1)) return Fail("MAP: the file does not read back a second time");
    if (!s.WriteCycleMap(map2)) return Fail("MAP: the read map is not written " + Messages());
    if (!ReadMap(map2)) return Fail("MAP: the second file does not read back " + Messages());
    if (!s.WriteCycleMap(map3)) return Fail("MAP: the second read is not written");
    if (Text(map2) != Text(map3)) return Fail("MAP: read, write, read, write differs");
    ++done["MAP reread"];
  }

  // A cycle program's map file read as measured data, its grid written
  // again; and its measured data saved, read and saved.
  void CycleMap(const std::vector<std::string>& input) {
    const std::string in = s.Work("in.MAP"), map1 = s.Work("out1.MAP"), map2 = s.Work("out2.MAP");
    Write(in, input);
    if (!ReadMap(in) && (s.m.LastErrorCode != 0 || !s.m.MeasuredDataPresent)) return;
    ++done["MAP read"];
    const std::string first = s.Work("table1.MEA"), second = s.Work("table2.MEA");
    if (!SaveMeasured(first)) return Fail("MAP: its measured data are not saved " + Messages());
    if (!ReadMeasured(first)) return Fail("MAP: its measured data do not read back " + Messages());
    if (!SaveMeasured(second) || Text(first) != Text(second)) return Fail("MAP: its measured data save differently");
    if (!ReadMap(in) || !s.WriteCycleMap(map1)) return;
    ++done["MAP grid written"];
    if (!ReadMap(map1)) return Fail("MAP: the map written from a map does not read back " + Messages());
    if (!s.WriteCycleMap(map2)) return Fail("MAP: the map read back is not written " + Messages());
    if (Text(map1) != Text(map2)) Fail("MAP: read, write, read, write differs");
  }

  void Cycle(const std::vector<std::string>& input) {
    const std::string in = s.Work("in.CYC"), first = s.Work("first.CYC"), second = s.Work("second.CYC");
    Write(in, input);
    auto read = [&](const std::string& file) {
      s.prompts.FileNext(file);
      s.logic.CycleData1Click();
      return s.m.LastErrorCode == 0;
    };
    auto save = [&](const std::string& file) {
      QFile::remove(QString::fromStdString(file));
      s.prompts.FileNext(file);
      SaveCycleData(s.logic);
      return QFile::exists(QString::fromStdString(file));
    };
    if (!read(in)) return;
    ++done["CYC read"];
    if (!save(first)) return Fail("CYC: a save refused");
    if (!read(first)) return Fail("CYC: the saved file does not read back");
    if (!save(second)) return Fail("CYC: the second save refused");
    if (Text(first) != Text(second)) Fail("CYC: the second save differs");
  }
};

}  // namespace

class RoundTripPropertyTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { startDir_ = QDir::currentPath(); }
  void cleanup() { QDir::setCurrent(startDir_); }

  void EveryFileWrittenOpensAgainAsWritten();

 private:
  QString startDir_;
};

void RoundTripPropertyTest::EveryFileWrittenOpensAgainAsWritten() {
  const std::uint64_t first = EnvNumber("CAMBREL_ROUNDTRIP_SEED", 1), count = EnvNumber("CAMBREL_ROUNDTRIP_COUNT", 1500);
  Findings findings;
  std::map<std::string, int> done;
  for (std::uint64_t seed = first; seed < first + count; ++seed) {
    Shell s;
    RoundTrip t{s, findings, done, seed};
    Random r(seed);
    // The grids and what is written from them cost most: every fourth.
    if (t.Measured(MeasuredFile(r), "map") && seed % 4 == 0) t.Grid(r, "map");
    t.Cycle(CycleFile(r));
    t.CycleMap(CycleMapFile(r));
  }
  std::string summary;
  for (const auto& [what, n] : done) summary += what + " " + std::to_string(n) + "; ";
  qInfo("%s", summary.c_str());
  QVERIFY2(findings.Empty(), findings.Report().c_str());
}

QTEST_GUILESS_MAIN(RoundTripPropertyTest)
#include "RoundTripPropertyTest.moc"
