// Smooth lines alone or with their measured data, from the File menu, the
// recent files and the command line; the review of the speed lines of a
// smooth-line file against the measured lines.

#include "FileCommandsFixture.h"
#include "app/DataFileCommands.h"
#include "drawing/core/PlotState.h"
#include "model/AxisTexts.h"
#include "model/SurgeLineOnGrid.h"
#include "output/core/CyclanOutput.h"
#include "output/core/TableOutput.h"
#include "shaping/core/MassFlowDefLogic.h"

using namespace cambrel;

namespace {

// Measured lines at the given speeds, two points each (flows tell the lines
// apart), and a grid of the given speeds on four beta lines.
void SetLines(MapModel& m, const std::vector<float>& measured, const std::vector<float>& grid) {
  m.FileLineCount = static_cast<std::uint8_t>(measured.size());
  for (std::size_t k = 0; k < measured.size(); ++k) {
    const int i = static_cast<int>(k) + 1;
    m.SpeedValues[i] = m.FileSpeedValues[i] = measured[k];
    m.PointsPerSpeedLine[i] = 2;
    m.SurgePointIndex[i] = 2;
    m.MeasuredMassFlow[i][1] = 10.0f * i;
    m.MeasuredMassFlow[i][2] = 10.0f * i - 1;
  }
  m.NumSpeedLines = static_cast<std::uint8_t>(grid.size());
  m.NumBetaLines = 4;
  for (std::size_t k = 0; k < grid.size(); ++k) {
    const int i = static_cast<int>(k) + 1;
    m.GridSpeedValues[i] = grid[k];
    m.GridPointsPerLine[i] = 4;
    m.GridMassFlow[i][4] = 100.0f + i;
    m.GridPressureRatio[i][4] = 2.5f;
    m.GridEfficiency[i][4] = 0.75f;
    m.GridMassFlow[i][1] = 200.0f + i;
    m.GridPressureRatio[i][1] = 1.5f;
    m.GridEfficiency[i][1] = 0.625f;
  }
}

struct Review {
  std::unique_ptr<MapModel> model = NewMapModel();
  MapModel& m = *model;
  ScriptedPrompts prompts;
  std::vector<SpeedReviewTable> tables;
  bool shown = false;
  std::int32_t Run() {
    return ReviewLineValues(m, m.NumSpeedLines, prompts, [this](const SpeedReviewTable* t) {
      shown = t != nullptr;
      if (t) tables.push_back(*t);
    });
  }
};

using Row = std::array<std::string, 2>;

// The cycle program's map file of the model, as the output window writes it
// with the Reynolds dialog's start values.
std::vector<std::string> CycleMapFile(MapModel& m) {
  SurgeLineFromGrid(m, 1, m.NumSpeedLines);
  ScriptedPrompts prompts;
  CyclanPlan plan;
  if (!PlanCyclanOutput(m, prompts, plan) || plan.Files.size() != 1) qFatal("no cycle program map");
  TableOutputOptions o;
  o.Kind = TableOutputKind::CycleMap;
  o.Reynolds = DefaultReynoldsCorrection();
  o.OutputLine = plan.OutputLine;
  o.Title = plan.Files[0].Title;
  const TableOutputResult result = BuildTableOutput(m, o);
  if (!result.Ok) qFatal("%s", result.Error.c_str());
  return result.File.Lines;
}

// Line k's speed moved with the mass-flow window's track bar and Apply, the
// window then closed.
void ShiftSpeed(Shell& s, int k, int track) {
  TPlotState ps;
  TAxisTexts texts;
  MassFlowDefLogic flow{s.m, s.prompts, s.windows, ps, texts};
  flow.FormCreate();
  s.m.CurrentSpeedLine = static_cast<std::uint8_t>(k);
  s.m.SwitchingSmoothWindows = true;
  flow.FormActivate();
  flow.ActivePage = 2;
  flow.TabSetClick();
  flow.SpeedTrackBarChange(track);
  flow.ApplyBtnClick();
  flow.FormCloseQuery();
}

}  // namespace

class SmoothLineCommandsTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { startDir_ = QDir::currentPath(); }
  void cleanup() { QDir::setCurrent(startDir_); }

  void InterpolatedLineOfTheSmoothFileIsInserted();
  void MovedSpeedValueAsksToEmployTheNewValues();
  void DifferentLineCountsAskWhetherTheValuesAreCorrect();
  void ValuesWithinTheToleranceNeedNoReview();
  void LinesThatDoNotPairUpAreRefused();
  void ASpeedShiftSurvivesSaveAndReload();
  void MeasuredAndSmoothDataInOneStep();
  void CombinedReadStopsAtAFileThatFailed();
  void ReadSmoothLines();
  void SmoothLinesThatDoNotFit();
  void ReadSmoothLinesDropsTheInterpolatedLines();
  void HistoryItemOpensTheFileWithItsSmoothLines();
  void AutomaticLoadOfTheFileOnTheCommandLine();
  void AutomaticLoadThatFailsHaltsTheProgram();

 private:
  QString startDir_;
};

void SmoothLineCommandsTest::InterpolatedLineOfTheSmoothFileIsInserted() {
  Review r;
  SetLines(r.m, {0.5f, 0.625f, 0.875f, 1.0f, 1.125f}, {0.5f, 0.625f, 0.75f, 0.875f, 1.0f, 1.125f});
  r.m.FileLineInterpolated[3] = true;
  QCOMPARE(r.Run(), 0);
  QVERIFY(r.prompts.Log().empty());
  QCOMPARE(r.m.FileLineCount, std::uint8_t{6});
  // The inserted line: one point, at the grid line's first beta line.
  QVERIFY(r.m.SpeedLineInterpolated[3]);
  QCOMPARE(r.m.PointsPerSpeedLine[3], std::uint8_t{1});
  QCOMPARE(r.m.SurgePointIndex[3], std::uint8_t{0});
  QCOMPARE(r.m.MeasuredMassFlow[3][1], 203.0f);
  QCOMPARE(r.m.MeasuredPressureRatio[3][1], 1.5f);
  QCOMPARE(r.m.MeasuredEfficiency[3][1], 0.625f);
  QCOMPARE(r.m.MeasuredBeta[3][1], 0.0f);
  // The measured lines above it moved up, with their points.
  const float speeds[] = {0.5f, 0.625f, 0.75f, 0.875f, 1.0f, 1.125f};
  const float flows[] = {10, 20, 203, 30, 40, 50};
  for (int i = 1; i <= 6; ++i) {
    QCOMPARE(r.m.SpeedValues[i], speeds[i - 1]);
    QCOMPARE(r.m.MeasuredMassFlow[i][1], flows[i - 1]);
    QCOMPARE(r.m.SpeedLineInterpolated[i], i == 3);
  }
  QCOMPARE(r.m.SurgePointIndex[6], std::uint8_t{2});
  // Every line then matches: the table was shown and no question asked.
  QCOMPARE(r.tables.size(), std::size_t{1});
  QCOMPARE(r.tables[0].header, (Row{"old", "new"}));
  QCOMPARE(r.tables[0].rows[3], (Row{"0.875", ""}));
  QVERIFY(!r.shown);
  QVERIFY(r.m.SurgeLineChecked);
}

void SmoothLineCommandsTest::MovedSpeedValueAsksToEmployTheNewValues() {
  struct Case {
    bool propeller, advanceRatio;
    Answer answer;
    const char* question;
    std::int32_t result;
  };
  for (const Case& c : {Case{false, false, Answer::No, "Employ the new speed values?", 1},
                        Case{false, false, Answer::Yes, "Employ the new speed values?", 0},
                        Case{true, true, Answer::No, "Employ the new advance ratio values?", 1},
                        Case{true, true, Answer::Yes, "Employ the new advance ratio values?", 0},
                        Case{true, false, Answer::No, "Employ the new pitch values?", 1},
                        Case{true, false, Answer::Yes, "Employ the new pitch values?", 0}}) {
    Review r;
    r.m.PropellerMap = c.propeller;
    r.m.AdvanceRatioLines = c.advanceRatio;
    // More than 0.1 % of the range 0.5 .. 1.0.
    SetLines(r.m, {0.5f, 0.75f, 1.0f}, {0.5f, 0.765625f, 1.0f});
    r.prompts.AnswerNext(c.answer);
    QCOMPARE(r.Run(), c.result);
    QCOMPARE(r.m.LastErrorCode, c.result);
    QCOMPARE(r.prompts.Texts(), Texts{c.question});
    QCOMPARE(r.tables.size(), std::size_t{1});
    QCOMPARE(r.tables[0].rows, (std::vector<Row>{{"0.5", ""}, {"0.75", "0.7656"}, {"1", ""}}));
    QVERIFY(!r.shown);
    QCOMPARE(r.m.SurgeLineChecked, c.result == 0);
    // Yes employs the smooth lines' speeds as the file gives them, not
    // rounded; No fails the read.
    QCOMPARE(r.m.SpeedValues[2], c.result == 0 ? 0.765625f : 0.75f);
    if (c.result == 0) QCOMPARE(r.m.GridSpeedValues[2], 0.765625f);
    QCOMPARE(r.m.FileLineCount, std::uint8_t{3});
  }
  // While a file named on the command line loads, or measured data and
  // smooth lines are read in one step, nothing is asked and the smooth
  // lines' speeds are employed.
  Review r;
  r.m.AutoStartFile = true;
  SetLines(r.m, {0.5f, 0.75f, 1.0f}, {0.5f, 0.765625f, 1.0f});
  QCOMPARE(r.Run(), 0);
  QVERIFY(r.prompts.Log().empty());
  QVERIFY(r.tables.empty());
  for (int i = 1; i <= 3; ++i) QCOMPARE(r.m.SpeedValues[i], r.m.GridSpeedValues[i]);
}

void SmoothLineCommandsTest::DifferentLineCountsAskWhetherTheValuesAreCorrect() {
  Review r;
  SetLines(r.m, {0.5f, 0.75f, 1.0f}, {0.5f, 1.0f});
  r.prompts.AnswerNext(Answer::No);
  QCOMPARE(r.Run(), 1);
  QCOMPARE(r.prompts.Texts(), Texts{"Are the speed values correct?"});
  QCOMPARE(r.tables[0].header, (Row{"old", "new"}));
  QCOMPARE(r.tables[0].rows, (std::vector<Row>{{"0.5", ""}, {"1", ""}}));
  QCOMPARE(r.m.FileLineCount, std::uint8_t{3});

  // A grid line between the measured ones, without the word "interpolated"
  // in the file, is inserted as well.
  Review more;
  SetLines(more.m, {0.5f, 0.75f, 1.0f}, {0.5f, 0.625f, 0.75f, 1.0f});
  QCOMPARE(more.Run(), 0);
  QVERIFY(more.prompts.Log().empty());
  QCOMPARE(more.m.FileLineCount, std::uint8_t{4});
  QVERIFY(more.m.SpeedLineInterpolated[2]);
  QCOMPARE(more.m.SpeedValues[2], 0.625f);
  QCOMPARE(more.m.SpeedValues[3], 0.75f);
}

void SmoothLineCommandsTest::ValuesWithinTheToleranceNeedNoReview() {
  // 0.00012 is below 0.1 % of the range: the lines pair up by their speeds
  // rounded to four decimals, and each keeps its own, as its file gives it,
  // so that both files saved again hold what they held. So does a speed of
  // more decimals in both files (a track bar's move, saved).
  struct Case {
    std::vector<float> measured, grid;
    bool autoStart;
  };
  for (const Case& c : {Case{{0.5f, 0.75f, 1.0f}, {0.5f, 0.75012f, 1.0f}, false},
                        Case{{0.5f, 0.75f, 1.0f}, {0.5f, 0.75012f, 1.0f}, true},
                        Case{{0.5f, 0.60385f, 1.0f}, {0.5f, 0.60385f, 1.0f}, false},
                        Case{{0.5f, 0.60385f, 1.0f}, {0.5f, 0.60385f, 1.0f}, true}}) {
    Review r;
    r.m.AutoStartFile = c.autoStart;
    SetLines(r.m, c.measured, c.grid);
    QCOMPARE(r.Run(), 0);
    QVERIFY(r.prompts.Log().empty());
    QVERIFY(r.tables.empty());
    for (int i = 1; i <= 3; ++i) {
      QCOMPARE(r.m.SpeedValues[i], c.measured[static_cast<std::size_t>(i - 1)]);
      QCOMPARE(r.m.GridSpeedValues[i], c.grid[static_cast<std::size_t>(i - 1)]);
    }
  }
}

// Grid line i is written under the speed of measured line i: where the
// review leaves another line in its place, or none, the grid is refused. A
// measured line above the grid's lines pairs with none and is no reason.
void SmoothLineCommandsTest::LinesThatDoNotPairUpAreRefused() {
  const char* const NotFit = "The smooth lines do not fit the measured data:\r";
  struct Case {
    const char* name;
    std::vector<float> measured, grid;
    int interpolated;  // the grid line the file marks, 0 for none
    bool autoStart, propeller;
    Texts texts;  // Yes to any question
  };
  const Case cases[] = {
      {"marked interpolated at a measured speed", {0.5f, 0.75f, 1.0f}, {0.5f, 0.75f, 1.0f}, 2, true, false,
       {std::string(NotFit) + "the line of speed 0.75 is marked interpolated, but the measured data hold a line of "
                              "that speed."}},
      // Every measured line has a grid line of its speed: nothing to review.
      {"the same, read alone", {0.5f, 0.75f, 1.0f}, {0.5f, 0.75f, 1.0f}, 2, false, false,
       {std::string(NotFit) + "the line of speed 0.75 is marked interpolated, but the measured data hold a line of "
                              "that speed."}},
      {"a measured line between the grid's", {0.5f, 0.75f, 1.0f}, {0.5f, 1.0f}, 0, true, false,
       {std::string(NotFit) + "the line of speed 1 has the measured line of speed 0.75 in its place."}},
      {"the same on a pitch map, reviewed", {0.5f, 0.75f, 1.0f}, {0.5f, 1.0f}, 0, false, true,
       {"Are the pitch values correct?",
        std::string(NotFit) + "the line of pitch 1 has the measured line of pitch 0.75 in its place."}},
      {"a grid line above the measured ones", {0.5f, 0.75f, 1.0f}, {0.5f, 0.625f, 0.75f, 1.0f, 1.25f}, 2, true, false,
       {std::string(NotFit) + "the line of speed 1.25 has no measured line."}},
      {"a measured line above the grid's", {0.5f, 0.75f, 1.0f, 1.25f}, {0.5f, 0.75f, 1.0f}, 0, false, false,
       {"Are the speed values correct?"}},
  };
  for (const Case& c : cases) {
    Review r;
    r.m.AutoStartFile = c.autoStart;
    r.m.PropellerMap = c.propeller;
    SetLines(r.m, c.measured, c.grid);
    if (c.interpolated > 0) r.m.FileLineInterpolated[c.interpolated] = true;
    r.prompts.AnswerNext(Answer::Yes);
    const bool refused = !c.texts.empty() && c.texts.back().rfind(NotFit, 0) == 0;
    QCOMPARE(r.Run(), refused ? 1 : 0);
    QCOMPARE(r.prompts.Texts(), c.texts);
    QCOMPARE(r.m.LastErrorCode, refused ? 1 : 0);
    QVERIFY2(!r.shown, c.name);
    if (!refused)
      for (int i = 1; i <= r.m.NumSpeedLines; ++i) QCOMPARE(r.m.SpeedValues[i], r.m.GridSpeedValues[i]);
  }
}

void SmoothLineCommandsTest::ASpeedShiftSurvivesSaveAndReload() {
  // Only the smooth lines are saved: the measured file keeps the old speed.
  // With a top speed of 1.05 the shift has more than four decimals.
  Shell s;
  const std::string mea = s.Copy("app/shift-beyond-four-decimals.MEA", "shifted.MEA");
  const std::string smo = s.Copy("app/shift-beyond-four-decimals.SMO", "shifted.SMO");
  s.ReadMeasuredAndSmooth(mea);
  QVERIFY(s.m.SmoothDataPresent);
  ShiftSpeed(s, 2, 50);
  const float shifted = s.m.SpeedValues[2];
  QCOMPARE(shifted, static_cast<float>(0.75 + 0.5 * 0.05 * 1.05));
  s.prompts.FileNext(smo);
  s.logic.Dispatch(Cmd::SmoothData1);
  QVERIFY(s.prompts.Texts().empty());
  const std::vector<std::string> written = CycleMapFile(s.m);
  QCOMPARE(std::count_if(written.begin(), written.end(),
                         [](const std::string& line) { return line.rfind("  0.776250", 0) == 0; }),
           std::ptrdiff_t{3});

  // Read again in one step, at start, and by the two reads with the review
  // answered Yes: every map file is the one written before.
  auto oneStep = [&](Shell& again) { again.ReadMeasuredAndSmooth(mea); };
  auto atStart = [&](Shell& again) { again.logic.FormActivate(); };
  auto reviewed = [&](Shell& again) {
    again.ReadMeasured(mea);
    again.prompts.FileNext(smo);
    again.prompts.AnswerNext(Answer::Yes);
    again.logic.Dispatch(Cmd::ReadSmoothLines);
  };
  struct Case {
    const char* read;
    std::function<void(Shell&)> run;
    std::vector<std::string> params;
    Texts asked;
  };
  for (const Case& c : {Case{"one step", oneStep, {}, {}}, Case{"at start", atStart, {mea}, {}},
                        Case{"reviewed", reviewed, {}, {"Employ the new speed values?"}}}) {
    Shell again(c.params);
    c.run(again);
    QVERIFY2(again.m.SmoothDataPresent, c.read);
    QCOMPARE(again.prompts.Texts(), c.asked);
    QCOMPARE(again.m.SpeedValues[2], shifted);
    QCOMPARE(CycleMapFile(again.m), written);
  }
}

void SmoothLineCommandsTest::MeasuredAndSmoothDataInOneStep() {
  Shell s;
  const std::string mea = s.Copy("app/pair/three-lines.MEA", "three-lines.MEA");
  const std::string smo = s.Copy("app/pair/three-lines.SMO", "three-lines.SMO");
  s.m.SecondaryDataPresent = true;  // the smooth file's type code decides
  s.ReadMeasuredAndSmooth(mea);
  QVERIFY(s.prompts.Texts().empty());
  QVERIFY(s.m.MeasuredDataPresent);
  QVERIFY(s.m.SmoothDataPresent);
  QVERIFY(s.m.SurgeLineChecked);
  QVERIFY(!s.m.SecondaryDataPresent);
  QVERIFY(!s.m.AutoStartFile);
  QCOMPARE(s.m.MeasuredFileName, mea);
  QCOMPARE(s.m.SmoothFileName, smo);
  QCOMPARE(s.logic.history.History().front(), mea);
  QCOMPARE(s.logic.status.text[0], std::string("Compressor Map - SI Units"));
  QCOMPARE(s.logic.status.text[1], std::string("Three lines for the beta grid"));
  QCOMPARE(s.logic.status.text[2], smo + " ");
  QCOMPARE(s.pictures, std::vector<std::string>{s.m.ProgramDir + "/CambrelSmoothText.jpg"});
  s.CheckEnabled({Cmd::Reference1, Cmd::ReferenceBtn, Cmd::ReadSmoothLines, Cmd::ReadSmoBtn, Cmd::Smooth1, Cmd::Speed1,
                  Cmd::DrawSpdBtn, Cmd::DrawEffBtn, Cmd::Efficiency1, Cmd::PlotBtn, Cmd::Pictures1, Cmd::OutPutBtn,
                  Cmd::Output1, Cmd::Interpolate1, Cmd::InterpolateBtn, Cmd::WriteBtn, Cmd::SmoothData1,
                  Cmd::SecondaryBtn, Cmd::SurgeLnBtn, Cmd::SurgeLine1, Cmd::Grid1},
                 true);
  // The file carried a reference point.
  QCOMPARE(s.m.RefSpeed, 1.0);
  QVERIFY(s.m.ShowReferencePoint);
  // Every measured point has its beta between the limit lines of the grid.
  QVERIFY(s.m.MeasuredBeta[2][1] > 0.0f && s.m.MeasuredBeta[2][1] < 1.0f);
  // The limit lines laid through the grid are those it was built on.
  QVERIFY(std::fabs(s.m.BetaLineParabola.b0 - 0.1) < 1e-5);
  QVERIFY(std::fabs(s.m.BetaLineParabola.b1 - 0.3) < 1e-5);
}

void SmoothLineCommandsTest::CombinedReadStopsAtAFileThatFailed() {
  // Without its smooth lines: the measured data stay loaded.
  {
    Shell s;
    const std::string mea = s.Copy("app/pair/three-lines.MEA", "alone.MEA");
    const std::string smo = s.Work("alone.SMO");
    s.ReadMeasuredAndSmooth(mea);
    QCOMPARE(s.prompts.Texts(), (Texts{"Can not open\r" + smo, "Error while reading\r" + smo + "\r"}));
    QVERIFY(s.m.MeasuredDataPresent);
    QVERIFY(!s.m.SmoothDataPresent);
    QCOMPARE(s.m.SmoothFileName, std::string(" "));
    QVERIFY(!s.m.AutoStartFile);
    s.CheckEnabled({Cmd::Grid1, Cmd::ReadSmoothLines}, true);
    s.CheckEnabled({Cmd::DrawSpdBtn, Cmd::Reference1}, false);
  }
  // A measured file that fails: neither remembered nor checked.
  {
    Shell s;
    const std::string mea = s.Copy("mea/point-flow-bad.MEA", "bad.MEA");
    s.Copy("app/pair/three-lines.SMO", "bad.SMO");
    s.ReadMeasuredAndSmooth(mea);
    QCOMPARE(s.prompts.Texts(),
             (Texts{"Mass Flow format error for speed 0.5Point number 2", "Error while reading\r" + mea + "\r"}));
    QVERIFY(s.logic.history.History().empty());
    QCOMPARE(s.m.MeasuredFileName, std::string(" "));
    QVERIFY(!s.m.MeasuredDataPresent);
    QVERIFY(!s.m.SmoothDataPresent);
    QVERIFY(s.windows.Log().empty());
  }
}

void SmoothLineCommandsTest::ReadSmoothLines() {
  Shell s;
  s.ReadMeasured(Data("app/pair/three-lines.MEA"));
  const std::string smo = Data("app/pair/three-lines.SMO");
  s.prompts.FileNext(smo);
  s.logic.Dispatch(Cmd::ReadSmoBtn);
  QVERIFY(s.prompts.Texts().empty());
  QCOMPARE(s.prompts.requests.back().Filter, std::string("Smooth Data|*.SMO|All Files|*.*"));
  QCOMPARE(s.prompts.requests.back().FileName, ChangeFileExt(Data("app/pair/three-lines.MEA"), ".SMO"));
  QVERIFY(s.m.SmoothDataPresent);
  QCOMPARE(s.m.SmoothFileName, smo);
  QCOMPARE(s.logic.status.text[2], smo + " ");
  s.CheckEnabled({Cmd::Reference1, Cmd::ReferenceBtn, Cmd::Smooth1, Cmd::Speed1, Cmd::DrawSpdBtn, Cmd::WriteBtn,
                  Cmd::SmoothData1, Cmd::DrawEffBtn, Cmd::Efficiency1, Cmd::Interpolate1, Cmd::InterpolateBtn,
                  Cmd::PlotBtn, Cmd::Pictures1, Cmd::OutPutBtn, Cmd::Output1, Cmd::SurgeLnBtn, Cmd::SurgeLine1,
                  Cmd::SecondaryBtn, Cmd::Secondary1},
                 true);
  // With the file's surge-line section, the surge betas come from it.
  QVERIFY(s.m.SurgeBeta[2] > 0.4f && s.m.SurgeBeta[2] < 0.6f);

  // Again: asked first; No keeps everything.
  s.prompts.AnswerNext(Answer::No);
  s.logic.Dispatch(Cmd::ReadSmoothLines);
  QCOMPARE(s.prompts.Texts(), Texts{"This will erase all of your smooth data. Continue?"});
  QVERIFY(s.m.SmoothDataPresent);
}

void SmoothLineCommandsTest::SmoothLinesThatDoNotFit() {
  struct Case {
    const char* smoothFile;
    Answer answer;
    Texts messages;
    const char* measuredFile = "app/pair/three-lines.MEA";
  };
  const Case cases[] = {
      {"smo/compressor.SMO", Answer::Yes,
       {"Your measured data are non-relativized.\rThis requires that the smooth data are also non-relativized.\r"
        "However, this file contains relativized data."}},
      {"app/inconsistent-grid.SMO", Answer::Yes,
       {"The data points are not consistent with an equidistant beta line grid.\rCreate a new beta line grid.",
        "Error while reading smooth data"}},
      {"app/speed-moved/three-lines.SMO", Answer::No,
       {"Employ the new speed values?", "Error while reading smooth data"}},
      {"smo/interpolated-line-at-a-measured-speed.SMO", Answer::Yes,
       {"The smooth lines do not fit the measured data:\rthe line of speed 0.75 is marked interpolated, but the "
        "measured data hold a line of that speed.",
        "Error while reading smooth data"},
       "mea/compressor.MEA"},
      {"smo/values-near-float-max-three-lines.SMO", Answer::Yes,
       {"These smooth lines cannot be installed:\rSpeed line 0.5, surge point: the specific work would be infinite",
        "Error while reading smooth data"},
       "mea/compressor.MEA"},
  };
  for (const Case& c : cases) {
    Shell s;
    s.ReadMeasured(Data(c.measuredFile));
    s.prompts.FileNext(Data(c.smoothFile));
    s.prompts.AnswerNext(c.answer);
    s.logic.Dispatch(Cmd::ReadSmoothLines);
    QCOMPARE(s.prompts.Texts(), c.messages);
    QVERIFY(!s.m.SmoothDataPresent);
    QCOMPARE(s.m.GridPointsPerLine[1], std::uint8_t{0});
    QVERIFY(!s.reviewShown);
    // The measured data stay as read, and the way back to the grid is open.
    QVERIFY(s.m.MeasuredDataPresent);
    QCOMPARE(s.m.FileLineCount, std::uint8_t{3});
    QCOMPARE(s.m.SpeedValues[2], 0.75f);
    QVERIFY(s.m.PointsPerSpeedLine[2] > 1);
    s.CheckEnabled({Cmd::ReadSmoothLines, Cmd::ReadSmoBtn, Cmd::Grid1, Cmd::DefineGridBtn}, true);
    s.CheckEnabled({Cmd::DrawSpdBtn, Cmd::WriteBtn, Cmd::OutPutBtn, Cmd::PlotBtn}, false);
  }
}

void SmoothLineCommandsTest::ReadSmoothLinesDropsTheInterpolatedLines() {
  Shell s;
  s.ReadMeasured(Data("app/pair/three-lines.MEA"));
  // An interpolated line added between lines 1 and 2.
  for (int i = 3; i >= 2; --i) CopyMeasuredLine(s.m, i, i + 1);
  s.m.SpeedValues[2] = 0.625f;
  s.m.PointsPerSpeedLine[2] = 1;
  s.m.SpeedLineInterpolated[2] = true;
  s.m.NumSpeedLines = s.m.FileLineCount = 4;
  s.prompts.FileNext(Data("app/pair/three-lines.SMO"));
  s.logic.Dispatch(Cmd::ReadSmoothLines);
  QCOMPARE(s.prompts.Texts(), Texts{"This will overwrite your interpolation input."});
  QVERIFY(s.m.SmoothDataPresent);
  QCOMPARE(s.m.FileLineCount, std::uint8_t{3});
  QCOMPARE(s.m.NumSpeedLines, std::uint8_t{3});
  QCOMPARE(s.m.SpeedValues[2], 0.75f);
  QCOMPARE(s.m.PointsPerSpeedLine[2], std::uint8_t{5});
  QCOMPARE(s.m.PointsPerSpeedLine[4], std::uint8_t{0});
  QVERIFY(!s.m.SpeedLineInterpolated[2]);
}

void SmoothLineCommandsTest::HistoryItemOpensTheFileWithItsSmoothLines() {
  Shell s;
  const std::string mea = s.Copy("app/pair/three-lines.MEA", "three-lines.MEA");
  const std::string smo = s.Copy("app/pair/three-lines.SMO", "three-lines.SMO");
  const std::string alone = s.Copy("app/pair/three-lines.MEA", "alone.MEA");
  s.logic.AddToHistory(alone);
  s.logic.AddToHistory(mea);
  QCOMPARE(s.logic.history.History().front(), mea);
  s.logic.OpenHistoryFile(0);
  QVERIFY(s.prompts.Texts().empty());
  QVERIFY(s.m.SmoothDataPresent);
  QCOMPARE(s.m.MeasuredFileName, mea);
  QCOMPARE(s.m.SmoothFileName, smo);
  s.CheckEnabled({Cmd::EditMeasuredData, Cmd::EditBtn, Cmd::Grid1, Cmd::DefineGridBtn, Cmd::Reference1,
                  Cmd::ReferenceBtn, Cmd::ReadSmoothLines},
                 true);
  // The smoothing commands follow the reference dialog, as after Grid.
  s.CheckEnabled({Cmd::DrawSpdBtn, Cmd::OutPutBtn}, false);

  // A file without smooth lines: asked first, then stopped with the error.
  s.prompts.AnswerNext(Answer::Yes);
  s.logic.OpenHistoryFile(1);
  const std::string alonesmo = s.Work("alone.SMO");
  QCOMPARE(s.prompts.Texts(), (Texts{"This will erase all your data. Continue?", "Can not open\r" + alonesmo,
                                     "Error while reading\r" + alonesmo + "\r"}));
  QVERIFY(s.m.MeasuredDataPresent);
  QVERIFY(!s.m.SmoothDataPresent);
  QCOMPARE(s.m.GridPointsPerLine[1], std::uint8_t{0});
  s.CheckEnabled({Cmd::Grid1, Cmd::Reference1, Cmd::DrawSpdBtn}, false);

  // A file that no longer reads: stopped before anything is checked.
  s.prompts.ClearLog();
  QFile::remove(QString::fromStdString(alone));
  s.prompts.AnswerNext(Answer::Yes);
  s.logic.OpenHistoryFile(1);
  QCOMPARE(s.prompts.Texts(), (Texts{"This will erase all your data. Continue?", "Can not open\r" + alone,
                                     "Error while reading\r" + alone + "\r"}));
  QVERIFY(!s.m.MeasuredDataPresent);
}

void SmoothLineCommandsTest::AutomaticLoadOfTheFileOnTheCommandLine() {
  QTemporaryDir root;
  QVERIFY(QDir(root.path()).mkdir("my maps"));
  const QString dir = root.filePath("my maps");
  QVERIFY(QFile::copy(QString::fromStdString(Data("app/pair/three-lines.MEA")), dir + "/three-lines.MEA"));
  QVERIFY(QFile::copy(QString::fromStdString(Data("app/pair/three-lines.SMO")), dir + "/three-lines.SMO"));
  const std::string mea = (dir + "/three-lines.MEA").toStdString();
  const std::string smo = (dir + "/three-lines.SMO").toStdString();

  struct Case {
    std::vector<std::string> params;
    std::string measured;
  };
  // Named plainly; in brackets and split at its blank by the shell; and the
  // smooth-line file itself, which is read as measured data too.
  const Case cases[] = {{{mea}, mea},
                        {{'<' + root.path().toStdString() + "/my", "maps/three-lines.MEA>"}, mea},
                        {{smo}, smo}};
  for (const Case& c : cases) {
    Shell s(c.params);
    QVERIFY(s.m.AutoStartFile);
    s.logic.FormActivate();
    QVERIFY(s.prompts.Texts().empty());
    QVERIFY(!s.logic.TerminateRequested());
    QVERIFY(!s.m.AutoStartFile);
    QVERIFY(s.m.MeasuredDataPresent);
    QVERIFY(s.m.SmoothDataPresent);
    QCOMPARE(s.m.MeasuredFileName, c.measured);
    QCOMPARE(s.m.SmoothFileName, smo);
    QCOMPARE(s.logic.status.text[0], std::string("Compressor Map - SI Units"));
    QCOMPARE(s.logic.status.text[1], std::string("Three lines for the beta grid"));
    QCOMPARE(s.logic.status.text[2], smo + " ");
    // Only what the measured-line check opens; the rough picture stays.
    s.CheckEnabled({Cmd::ReadSmoothLines, Cmd::ReadSmoBtn, Cmd::Grid1, Cmd::DefineGridBtn}, true);
    s.CheckEnabled({Cmd::DrawSpdBtn, Cmd::Speed1, Cmd::Output1, Cmd::OutPutBtn, Cmd::Reference1, Cmd::WriteBtn},
                   false);
    QVERIFY(s.pictures.empty());
    // A second activation loads nothing.
    s.logic.FormActivate();
    QVERIFY(s.prompts.Texts().empty());
  }
}

void SmoothLineCommandsTest::AutomaticLoadThatFailsHaltsTheProgram() {
  QTemporaryDir dir;
  const std::string alone = dir.filePath("alone.MEA").toStdString();
  const std::string bad = dir.filePath("bad.MEA").toStdString();
  const std::string inconsistent = dir.filePath("inconsistent.MEA").toStdString();
  QVERIFY(QFile::copy(QString::fromStdString(Data("app/pair/three-lines.MEA")), QString::fromStdString(alone)));
  QVERIFY(QFile::copy(QString::fromStdString(Data("mea/point-flow-bad.MEA")), QString::fromStdString(bad)));
  QVERIFY(QFile::copy(QString::fromStdString(Data("app/pair/three-lines.MEA")),
                      QString::fromStdString(inconsistent)));
  QVERIFY(QFile::copy(QString::fromStdString(Data("app/inconsistent-grid.SMO")),
                      dir.filePath("inconsistent.SMO")));
  const std::string aloneSmo = dir.filePath("alone.SMO").toStdString();
  const std::string inconsistentSmo = dir.filePath("inconsistent.SMO").toStdString();

  struct Case {
    std::string file;
    Texts messages;
    bool measured;
  };
  const Case cases[] = {
      {alone, {"Can not open\r" + aloneSmo, "Error while reading\r" + aloneSmo + "\rProgram halted"}, true},
      {bad, {"Mass Flow format error for speed 0.5Point number 2", "Error while reading\r" + bad + "\rProgram halted"},
       false},
      {inconsistent,
       {"The data points in the *.SMO file are not consistent with an equidistant beta line grid.",
        "Error while reading\r" + inconsistentSmo + "\rProgram halted"},
       true},
  };
  for (const Case& c : cases) {
    Shell s({c.file});
    s.logic.FormActivate();
    QCOMPARE(s.prompts.Texts(), c.messages);
    QVERIFY(s.logic.TerminateRequested());
    QVERIFY(s.m.ProgramClosing);
    QVERIFY(!s.m.AutoStartFile);
    QCOMPARE(s.m.MeasuredDataPresent, c.measured);
    QVERIFY(!s.m.SmoothDataPresent);
  }
}

QTEST_GUILESS_MAIN(SmoothLineCommandsTest)
#include "SmoothLineCommandsTest.moc"
