// Reading points and lines off a digitized chart, without a window: the table
// of a line, the line commands, and what closing leaves in the measured data.

#include <QtTest>
#include <cmath>

#include "app/BitMapReading.h"
#include "model/GasModel.h"
#include "model/MapModel.h"
#include "model/Prompts.h"
#include "model/Thermodynamics.h"

using namespace cambrel;

namespace {

using Texts = std::vector<std::string>;

struct Reading {
  std::unique_ptr<MapModel> m = NewMapModel();
  ScriptedPrompts prompts;
  BitMapReading r{*m, prompts};

  // A new line of the given value, through the line-value dialog.
  void NewLine(const char* value) {
    prompts.InputNext(value);
    QVERIFY(r.NewLine());
  }
  // Clicks on a pressure-ratio chart: flow x, pressure ratio y.
  void Click(double x, double y) { QVERIFY(r.ReadPoint(x, y)); }
};

}  // namespace

class BitMapReadingTest : public QObject {
  Q_OBJECT
 private slots:
  void AFullTableKeepsTheLastClickInRow24();
  void ErasePoint();
  void LinesAreStoredWithoutGaps();
  void EfficiencyReadOnRevisitedLines();
  void CellsThatCannotBeRead();
  void ExitAsksBeforeLinesThatAreNoMapAreLost();
  void NewLineCancelledOrBeyondTheLastLine();
  void LineValueDialog();
  void PropellerPowerCoefficientBecomesAPressureRatio();
};

void BitMapReadingTest::AFullTableKeepsTheLastClickInRow24() {
  Reading t;
  // Two lines before it, so that closing takes the lines as a map.
  for (const char* speed : {"0.8", "0.9"}) {
    t.NewLine(speed);
    t.Click(40, 2);
  }
  t.NewLine("1");
  for (int i = 1; i <= 30; ++i) t.Click(i, 1 + i / 100.0);
  QCOMPARE(t.r.rc, 24);
  for (int row = 1; row <= 23; ++row) QCOMPARE(t.r.Table[row][2], std::to_string(row));
  QCOMPARE(t.r.Table[24][2], std::string("30"));
  QCOMPARE(t.r.Table[24][1], std::string("1.3"));
  int tag = 5;
  QVERIFY(t.r.CloseQuery(tag));
  QCOMPARE(tag, 0);
  QCOMPARE(int(t.m->PointsPerSpeedLine[3]), 24);
  QCOMPARE(t.m->MeasuredMassFlow[3][23], 23.0f);
  QCOMPARE(t.m->MeasuredMassFlow[3][24], 30.0f);
}

void BitMapReadingTest::ErasePoint() {
  Reading t;
  t.NewLine("1");
  t.r.ErasePoint();  // right after a new line there is nothing to take back
  QCOMPARE(t.r.rc, 0);
  t.Click(5, 1.5);
  t.Click(6, 1.6);
  t.r.ErasePoint();
  QCOMPARE(t.r.rc, 1);
  QCOMPARE(t.r.Table[2][1], std::string());
  QCOMPARE(t.r.Table[2][2], std::string());
  t.r.ErasePoint();  // once per cross
  QCOMPARE(t.r.rc, 1);
  QCOMPARE(t.r.Table[1][2], std::string("5"));
  t.Click(7, 1.7);
  QCOMPARE(t.r.Table[2][2], std::string("7"));

  // On an efficiency chart the cross took the efficiency of its row; that is
  // what goes, even when another row has been selected since.
  t.r.Kind = ChartKind::EfficiencyFlow;
  t.r.SelectedRow = 2;
  QVERIFY(t.r.ReadPoint(7, 0.81));
  t.r.SelectedRow = 1;
  t.r.ErasePoint();
  QCOMPARE(t.r.Table[2][3], std::string());
  QCOMPARE(t.r.Table[2][2], std::string("7"));
  QCOMPARE(t.r.rc, 2);
}

void BitMapReadingTest::LinesAreStoredWithoutGaps() {
  Reading t;
  t.NewLine("0.8");
  for (int i = 1; i <= 4; ++i) t.Click(5 + i, 2 - i / 10.0);
  t.r.SelectedRow = 3;
  t.r.MarkSurge();
  t.r.SelectedRow = 4;
  t.r.MarkSurge();  // one surge mark at most
  QCOMPARE(t.r.Table[3][0], std::string());
  // A row emptied by hand leaves no gap in the line: the points after it
  // move up, the surge mark with its point.
  t.r.Table[2][1].clear();
  t.r.Table[2][2].clear();
  t.NewLine("0.9");
  QCOMPARE(int(t.m->PointsPerSpeedLine[1]), 3);
  QCOMPARE(int(t.m->SurgePointIndex[1]), 3);
  QCOMPARE(t.m->MeasuredMassFlow[1][2], 8.0f);
  QCOMPARE(t.m->MeasuredMassFlow[1][3], 9.0f);
  QCOMPARE(t.m->MeasuredPressureRatio[1][3], 1.6f);
  QCOMPARE(int(t.m->NumSpeedLines), 2);
  QCOMPARE(int(t.m->EditLine), 2);
  QCOMPARE(t.r.Table[1][2], std::string());
  QCOMPARE(t.r.LineValueText(), std::string("Speed = 0.9"));
}

void BitMapReadingTest::EfficiencyReadOnRevisitedLines() {
  Reading t;
  t.NewLine("0.8");
  for (int i = 1; i <= 3; ++i) t.Click(5 + i, 2);
  t.NewLine("0.9");
  for (int i = 1; i <= 5; ++i) t.Click(6 + i, 2.5);
  t.NewLine("1.0");
  t.Click(9, 3);

  // Back on line 2: its points, row 1 selected, and clicks go on after its
  // last point, not after the row count of the line read last.
  QVERIFY(t.r.PrevLine());
  QCOMPARE(int(t.m->EditLine), 2);
  QCOMPARE(t.r.rc, 5);
  QCOMPARE(t.r.SelectedRow, 1);
  QCOMPARE(t.r.Table[5][2], std::string("11"));
  QCOMPARE(t.r.Table[1][3], std::string());  // not read: shown empty
  QCOMPARE(t.m->MeasuredEfficiency[2][1], EfficiencyNotRead);
  t.Click(12, 2.4);
  QCOMPARE(t.r.rc, 6);
  QCOMPARE(t.r.Table[6][2], std::string("12"));

  // The efficiency chart fills the selected row; without one it asks for it.
  t.r.Kind = ChartKind::EfficiencyFlow;
  t.r.SelectedRow = 0;
  QVERIFY(!t.r.ReadPoint(7, 0.8));
  QCOMPARE(t.prompts.Texts().back(), std::string("Click in a table row first!"));
  t.r.SelectedRow = 2;
  QVERIFY(t.r.ReadPoint(8, 0.84));
  QVERIFY(t.r.PrevLine());
  QVERIFY(!t.r.PrevLine());  // line 1 is the first
  QVERIFY(t.r.NextLine());
  QCOMPARE(t.r.Table[2][3], std::string("0.84"));
  QCOMPARE(t.r.Table[1][3], std::string());

  int tag = 5;
  QVERIFY(t.r.CloseQuery(tag));
  QCOMPARE(tag, 0);
  // Efficiencies never read are 0.9 on every line, none keeps the mark.
  QCOMPARE(int(t.m->PointsPerSpeedLine[2]), 6);
  QCOMPARE(t.m->MeasuredEfficiency[2][2], 0.84f);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= t.m->PointsPerSpeedLine[i]; ++j)
      if (!(i == 2 && j == 2)) QCOMPARE(t.m->MeasuredEfficiency[i][j], EfficiencyNeverRead);
  QCOMPARE(int(t.m->FileLineCount), 3);
  QCOMPARE(t.m->FileSpeedValues[1], 0.8f);
  QCOMPARE(t.m->FileSpeedValues[3], 1.0f);
  QCOMPARE(int(t.m->EditLine), 2);
}

void BitMapReadingTest::CellsThatCannotBeRead() {
  Reading t;
  t.NewLine("0.8");
  t.Click(6, 2);
  t.Click(7, 2.1);
  t.Click(8, 2.2);
  t.NewLine("0.9");
  t.Click(8, 2.5);
  QVERIFY(t.r.PrevLine());
  t.r.Table[2][2] = "7..1";
  t.r.Table[3][1].clear();  // a flow without its pressure ratio is no point either
  t.prompts.ClearLog();
  QVERIFY(!t.r.NextLine());
  QCOMPARE(int(t.m->EditLine), 1);
  QCOMPARE(t.prompts.Texts(), Texts{"Missing or erroneous input for point number 2"});
  QCOMPARE(t.m->MeasuredMassFlow[1][2], 7.0f);  // nothing stored
  t.r.Table[2][2] = "7,1";  // either separator reads
  t.prompts.ClearLog();
  QVERIFY(!t.r.NextLine());
  QCOMPARE(t.prompts.Texts(), Texts{"Missing or erroneous input for point number 3"});

  // Closing: told, and asked whether to leave anyway.
  t.prompts.ClearLog();
  t.prompts.AnswerNext(Answer::No);
  int tag = 0;
  QVERIFY(!t.r.CloseQuery(tag));
  QCOMPARE(t.prompts.Texts(), (Texts{"Missing or erroneous input for point number 3", "Exit anyway?"}));
  t.prompts.AnswerNext(Answer::Yes);
  QVERIFY(t.r.CloseQuery(tag));
  QCOMPARE(tag, 1);

  // Without any line the window closes as it is.
  Reading empty;
  tag = 7;
  QVERIFY(empty.r.CloseQuery(tag));
  QCOMPARE(tag, 7);
  QVERIFY(empty.prompts.Log().empty());
}

void BitMapReadingTest::ExitAsksBeforeLinesThatAreNoMapAreLost() {
  // Lines by their points (0: a line without any); the last is shown in the
  // table, the others stored.
  struct Case {
    std::vector<int> lines;
    const char* told;  // empty: the lines close as a map
  };
  for (const Case& c : {Case{{3}, "Error\rYou need at least 3 lines."},
                        Case{{2, 4}, "Error\rYou need at least 3 lines."},
                        Case{{2, 0, 3}, "Error\rSpeed line 2 has no points."},
                        Case{{2, 3, 0}, "Error\rSpeed line 3 has no points."},
                        Case{{2, 1, 3}, ""}}) {
    Reading t;
    double flow = 1;
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      t.NewLine(std::to_string(0.5 + 0.125 * double(i)).c_str());
      for (int k = 0; k < c.lines[i]; ++k) t.Click(flow += 1, 2);
    }
    const auto table = t.r.Table;
    const auto counts = t.m->PointsPerSpeedLine;
    t.prompts.ClearLog();
    int tag = 5;
    if (*c.told == 0) {
      QVERIFY(t.r.CloseQuery(tag));
      QCOMPARE(tag, 0);
      QVERIFY(t.prompts.Log().empty());
      continue;
    }
    // Staying keeps the window's lines and points as they were.
    t.prompts.AnswerNext(Answer::No);
    QVERIFY(!t.r.CloseQuery(tag));
    QCOMPARE(t.prompts.Texts(), (Texts{c.told, "Exit anyway?"}));
    QVERIFY(t.r.Table == table);
    QVERIFY(t.m->PointsPerSpeedLine == counts);
    QCOMPARE(int(t.m->NumSpeedLines), int(c.lines.size()));
    // Leaving anyway drops them, as a table that cannot be read is dropped.
    t.prompts.AnswerNext(Answer::Yes);
    QVERIFY(t.r.CloseQuery(tag));
    QCOMPARE(tag, 1);
  }
}

void BitMapReadingTest::NewLineCancelledOrBeyondTheLastLine() {
  Reading t;
  t.prompts.CancelNextInput();
  QVERIFY(!t.r.NewLine());
  QCOMPARE(int(t.m->NumSpeedLines), 0);
  QVERIFY(!t.r.HasLine());
  t.NewLine("1");
  t.Click(6, 2);
  t.prompts.CancelNextInput();
  QVERIFY(!t.r.NewLine());
  QCOMPARE(int(t.m->NumSpeedLines), 1);
  QCOMPARE(int(t.m->EditLine), 1);
  QCOMPARE(t.r.Table[1][2], std::string("6"));  // the line goes on where it was

  // Editing the value; a cancelled edit keeps the old one.
  t.prompts.InputNext("0");
  t.prompts.CancelNextInput();
  QVERIFY(!t.r.EditValue());
  QCOMPARE(t.m->SpeedValues[1], 1.0f);

  for (int line = 2; line <= MaxLines; ++line) {
    t.Click(6, 2);
    t.NewLine("1.5");
  }
  QCOMPARE(int(t.m->NumSpeedLines), MaxLines);
  t.Click(6, 2);
  t.prompts.ClearLog();
  QVERIFY(!t.r.NewLine());
  QCOMPARE(t.prompts.Texts(), Texts{"Sorry, the program does not allow for more lines"});
  QCOMPARE(int(t.m->NumSpeedLines), MaxLines);
  QCOMPARE(int(t.m->PointsPerSpeedLine[MaxLines]), 1);  // stored all the same
}

void BitMapReadingTest::LineValueDialog() {
  Reading t;
  for (const char* input : {"abc", "0", "0,95"}) t.prompts.InputNext(input);
  QVERIFY(t.r.NewLine());
  QCOMPARE(t.prompts.Texts(), (Texts{"abc is not a valid number.\rDid you use the right decimal separator?",
                                     " Speed = 0 is not allowed"}));
  QCOMPARE(t.prompts.Log().front().text, std::string("Speed Value|Speed Value"));
  QCOMPARE(t.m->SpeedValues[1], 0.95f);
  t.prompts.ClearLog();
  t.prompts.InputNext("1.05");
  QVERIFY(t.r.EditValue());
  QCOMPARE(t.prompts.Log().front().text, std::string("Edit Speed Value|Speed Value"));
  QCOMPARE(t.r.LineValueText(), std::string("Speed = 1.05"));

  Reading pitch;
  pitch.m->PropellerMap = true;
  pitch.prompts.InputNext("-20");
  QVERIFY(pitch.r.NewLine());
  QCOMPARE(pitch.prompts.Texts(), Texts{" Negative pitch is not allowed"});
  QCOMPARE(pitch.prompts.Log().front().text, std::string("Pitch Value|Pitch Value"));
  QCOMPARE(pitch.m->SpeedValues[1], 20.0f);
  QCOMPARE(pitch.r.LineValueText(), std::string("Pitch = 20"));
  pitch.m->AdvanceRatioLines = true;
  pitch.prompts.ClearLog();
  pitch.prompts.InputNext("0");
  pitch.prompts.InputNext("0.5");
  pitch.Click(0.2, 2);
  QVERIFY(pitch.r.NewLine());
  QCOMPARE(pitch.prompts.Log().front().text, std::string("Advance Ratio Value|Advace Ratio"));
  QCOMPARE(pitch.prompts.Texts(), Texts{" Advance Ratio = 0 is not allowed"});
}

void BitMapReadingTest::PropellerPowerCoefficientBecomesAPressureRatio() {
  Reading t;
  SetDefaultGasModel(*t.m);
  t.m->PropellerMap = true;
  t.m->AdvanceRatioLines = true;
  t.NewLine("0.5");
  t.Click(0.3, 2.0);
  t.Click(0.6, 1.0);
  // Two lines after it, so that closing takes the lines as a map.
  for (const char* ratio : {"0.6", "0.7"}) {
    t.NewLine(ratio);
    t.Click(0.4, 1.5);
  }
  int tag = 0;
  QVERIFY(t.r.CloseQuery(tag));
  QCOMPARE(tag, 0);
  const double expected = PressureRatioFromWork(*t.m, 1.0, 0.01);
  QVERIFY(expected > 1);
  QCOMPARE(t.m->MeasuredPressureRatio[1][1], static_cast<float>(expected));
  QCOMPARE(t.m->MeasuredPressureRatio[1][2], static_cast<float>(PressureRatioFromWork(*t.m, 1.0, 0.005)));
  QCOMPARE(t.m->MeasuredMassFlow[1][2], 0.6f);
}

QTEST_APPLESS_MAIN(BitMapReadingTest)

#include "BitMapReadingTest.moc"
