/*
 * Reads small data files through ReadMapDataFile and checks the model, the returned result and the
 * messages. Smooth-line files fill the Grid tables and NumSpeedLines; measured data fill the
 * Measured tables and FileLineCount. ScriptedPrompts records the messages and gives answers that
 * must be queued before the read. To show that a cell is kept or cleared, a test plants a value
 * there first. A caller has to look at both ErrorCode and SurgeBlockRead, since a failed surge
 * section still gives code 0.
 */
#include "model/MapDataReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "model/GasModel.h"
#include "model/Thermodynamics.h"

using namespace cambrel;

namespace {

std::string Data(const std::string& name) { return std::string(CAMBREL_TEST_DATA) + "/" + name; }

// The smooth flag decides which type codes are accepted without a question and, unless a target is
// passed to the reader, which tables are filled. The gas model is set up because propeller data
// are converted with its exponent while they are read.
std::unique_ptr<MapModel> FreshModel(bool smooth) {
  auto m = NewMapModel();
  SetDefaultGasModel(*m);
  ClearMeasuredData(*m);
  ClearGridData(*m);
  m->SmoothDataMode = smooth;
  return m;
}

}  // namespace

// Every failure of the reader: its message word for word, its code, and a
// model that is left as it was.
TEST(ReadMapDataFile, ErrorsGiveTheirMessageAndCodeAndChangeNothing) {
  struct Case {
    const char* file;
    std::vector<std::string> messages;  // "{path}" stands for the file's path
    int code;
  };
  // The code tells how far the reader got, so the same words can come with different codes: the
  // end of the file gives 5 among a line's points but 4 directly after its header. Likewise a bad
  // pressure ratio gives 5 at point 2, but 64 at point 61, which is beyond the 60 a line can hold.
  const std::vector<Case> cases = {
      {"mea/missing-file.MEA", {"Can not open\r{path}"}, 9999},
      {"mea/folder-as-file.MEA", {"Can not open\r{path}"}, 9999},
      {"mea/empty-type-line-only.MEA", {"File is empty"}, 1},
      {"mea/empty-blank-lines.MEA", {"File is empty"}, 1},
      {"mea/empty-no-bytes.MEA", {"Error while reading {path}"}, 99},
      // The type boxes still run on the code that stood there before (0).
      {"mea/type-not-integer.MEA",
       {"Maptype indicator error:\rExpected Maptype indicator 1, 11 or 21\rActual Maptype indicator = 0"}, 1},
      {"mea/type-wrong.MEA",
       {"Maptype indicator error:\rExpected Maptype indicator 1, 11 or 21\rActual Maptype indicator = 3"}, 1},
      {"smo/type-measured-code.SMO",
       {"Maptype indicator error:\rExpected Maptype indicator 2, 3, 21 or 23\rActual Maptype indicator = 1"}, 1},
      {"mea/count-not-integer.MEA",
       {"x is not a valid input for the number of speed lines.\rCheck the second line of your file."}, 2},
      {"mea/count-61.MEA",
       {"In the file the number of speed lines was read as 61\rThis program allows for a maximum of 60\r"
        "Check the second line of your file."},
       2},
      {"mea/end-before-speed-line.MEA",
       {"Unexpected end of file after reading 1 speed lines.\rThe file header says there are 2 speed lines"}, 6},
      {"mea/header-speed-bad.MEA", {"Speed value format error for speed line number 1"}, 3},
      {"mea/header-points-bad.MEA", {"Number of points format error for speed 0.5"}, 3},
      {"mea/header-surge-missing.MEA", {"Surge point format error for speed 0.5"}, 3},
      {"mea/header-surge-beyond-points.MEA", {"Surge point format error for speed 0.5"}, 3},
      {"mea/end-inside-points.MEA", {"Unexpected end of file while reading data for speed 0.5"}, 5},
      {"mea/end-after-header.MEA", {"Unexpected end of file while reading data for speed 0.5"}, 4},
      {"mea/point-pressure-ratio-bad.MEA", {"Pressure ratio format error for speed 0.5Point number 2"}, 5},
      {"mea/point-flow-bad.MEA", {"Mass Flow format error for speed 0.5Point number 2"}, 5},
      {"mea/point-flow-beyond-single.MEA", {"Mass Flow format error for speed 0.5Point number 2"}, 5},
      {"mea/point-efficiency-beyond-single.MEA", {"Efficiency format error for speed 0.5Point number 2"}, 5},
      {"mea/header-speed-beyond-single.MEA", {"Speed value format error for speed line number 1"}, 3},
      {"mea/point-efficiency-bad.MEA", {"Efficiency format error for speed 0.5Point number 2"}, 5},
      {"mea/point-second-pressure-ratio-bad.MEA", {"Second Pressure Ratio format error for speed 0.5Point number 2"}, 5},
      {"mea/point-second-efficiency-bad.MEA", {"Second Efficiency format error for speed 0.5Point number 2"}, 5},
      {"mea/point-bypass-ratio-bad.MEA", {"Bypass Ratio format error for speed 0.5Point number 2"}, 5},
      {"smo/core-efficiency-bad.SMO", {"Second Efficiency format error for speed 0.5Point number 2"}, 5},
      {"mea/points-61.MEA", {"Pressure ratio format error for speed 0.5Point number 61"}, 64},
      {"mea/same-speed-twice.MEA", {"Error:\rThe same speed value exists at least twice"}, 777},
      // 1.0 and 1.000005: closer than 1e-5 of the largest speed.
      {"mea/speeds-within-1e-5.MEA", {"Error:\rThe same speed value exists at least twice"}, 777},
      {"mea/zero-speeds.MEA", {"Error while reading {path}"}, 99},
      // Smooth lines need a line; measured data may get theirs in the editor.
      {"roundtrip/no-speed-lines.SMO",
       {"0 is not a valid input for the number of speed lines.\rCheck the second line of your file."}, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string path = Data(c.file);
    // The mode follows from the extension, so a new smooth-line case needs ".SMO" in capitals or
    // it is read as measured data.
    const bool smooth = std::string(c.file).find(".SMO") != std::string::npos;
    auto m = FreshModel(smooth);
    // Planted values, which would show up as changed if the reader cleared or filled its tables
    // before the whole file had proved good.
    m->MeasuredBypassRatio[1][1] = 3;
    m->MeasuredBeta[1][1] = 0.25f;
    m->SurgePressureRatio[1] = 1.5f;
    ScriptedPrompts prompts;
    MapFileReadResult r = ReadMapDataFile(path, *m, prompts);

    std::vector<std::string> expected;
    // The text is taken by value because the placeholder is replaced in it; 6 is the length of
    // "{path}".
    for (std::string text : c.messages) {
      if (auto at = text.find("{path}"); at != std::string::npos) text.replace(at, 6, path);
      expected.push_back(text);
    }
    EXPECT_EQ(prompts.Texts(), expected);
    EXPECT_EQ(r.ErrorCode, c.code);
    EXPECT_EQ(m->LastErrorCode, c.code);
    EXPECT_EQ(m->LastFileName, path);
    // The file's text is kept for display after an error. It is empty just where there was nothing
    // to keep: the file did not open, or it has no bytes.
    EXPECT_EQ(m->ErrorFileLines.empty(), c.code == 9999 || std::string(c.file) == "mea/empty-no-bytes.MEA");
    // Nothing of the file reached the model.
    EXPECT_EQ(m->MapTitle, "");
    EXPECT_EQ(m->MapTypeIndicator, 0);
    EXPECT_EQ(m->FileLineCount, 0);
    EXPECT_EQ(m->NumSpeedLines, 0);
    EXPECT_EQ(m->PointsPerSpeedLine[1], 0);
    EXPECT_EQ(m->GridPointsPerLine[1], 0);
    EXPECT_EQ(m->MeasuredPressureRatio[1][1], 0.0f);
    EXPECT_EQ(m->MeasuredBypassRatio[1][1], 3.0f);
    EXPECT_EQ(m->MeasuredBeta[1][1], 0.25f);
    EXPECT_EQ(m->SurgePressureRatio[1], 1.5f);
    EXPECT_FALSE(m->SecondaryDataPresent);
  }
}

TEST(ReadMapDataFile, SurgeSectionErrorsKeepTheMap) {
  struct Case {
    const char* file;
    const char* message;
  };
  for (auto [file, message] :
       {Case{"smo/surge-section-short.SMO", "Unexpected end of file while reading surge line data for speed 0.5"},
        Case{"smo/surge-value-bad.SMO", "Surge point pressure ratio format error for speed 0.5"}}) {
    SCOPED_TRACE(file);
    auto m = FreshModel(true);
    ScriptedPrompts prompts;
    MapFileReadResult r = ReadMapDataFile(Data(file), *m, prompts);
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{message});
    // A bad surge section is reported but does not fail the read: the code stays 0 and the speed
    // lines stay loaded. What tells the caller is SurgeBlockRead.
    EXPECT_EQ(r.ErrorCode, 0);
    EXPECT_FALSE(r.SurgeBlockRead);
    EXPECT_GE(m->NumSpeedLines, 1);
    EXPECT_FLOAT_EQ(m->GridPressureRatio[1][2], 1.375f);
    EXPECT_EQ(m->SurgePressureRatio[1], -1.0f);
  }
}

TEST(ReadMapDataFile, SurgeSectionStartsAtAnyLineHoldingTheWordSurge) {
  struct Case {
    const char* file;
    bool read;
  };
  for (auto [file, read] : {Case{"smo/compressor.SMO", true}, Case{"smo/surge-keyword-in-a-word.SMO", true},
                            Case{"smo/surge-keyword-missing.SMO", false}}) {
    SCOPED_TRACE(file);
    auto m = FreshModel(true);
    ScriptedPrompts prompts;
    MapFileReadResult r = ReadMapDataFile(Data(file), *m, prompts);
    ASSERT_EQ(r.ErrorCode, 0);
    EXPECT_TRUE(prompts.Texts().empty());
    // A missing keyword is no error and gives no message; the surge values are then simply -1. The
    // word also counts when it is part of a longer one.
    EXPECT_EQ(r.SurgeBlockRead, read);
    EXPECT_EQ(m->SurgePressureRatio[3], read ? 2.75f : -1.0f);
  }
}

TEST(ReadMapDataFile, MeasuredCompressorMap) {
  auto m = FreshModel(false);
  m->SurgePressureRatio[1] = 5;
  ScriptedPrompts prompts;
  MapFileReadResult r = ReadMapDataFile(Data("mea/compressor.MEA"), *m, prompts);
  ASSERT_EQ(r.ErrorCode, 0);
  EXPECT_TRUE(prompts.Texts().empty());
  EXPECT_EQ(m->MapTitle, "Small compressor map");
  EXPECT_EQ(m->MapTypeIndicator, 1);
  EXPECT_FALSE(m->RelativizedMap);
  EXPECT_FALSE(r.SurgeBlockRead);
  // For measured data the line count and speeds go to FileLineCount and FileSpeedValues, and
  // NumSpeedLines stays as it was until the caller takes them over.
  EXPECT_EQ(m->FileLineCount, 3);
  EXPECT_EQ(m->NumSpeedLines, 0);  // the caller copies the line count
  EXPECT_EQ(m->FileSpeedValues[2], 0.75f);
  EXPECT_EQ(m->PointsPerSpeedLine[1], 4);
  EXPECT_EQ(m->SurgePointIndex[1], 3);
  EXPECT_EQ(m->MeasuredPressureRatio[1][1], 1.1875f);
  EXPECT_EQ(m->MeasuredMassFlow[3][4], 8.0f);
  EXPECT_EQ(m->MeasuredEfficiency[2][2], 0.765625f);
  // "*" is the missing-value mark again, not an efficiency of 100 %.
  EXPECT_TRUE(IsMissingEfficiency(m->MeasuredEfficiency[2][3]));
  EXPECT_EQ(m->SurgePressureRatio[1], 5.0f);  // no surge section is looked for in measured data
  // The text of the file is kept after a good read as well, despite the name of the field.
  EXPECT_EQ(m->ErrorFileLines.size(), 17u);
}

// Decimal commas, and tabs among the blanks, read as the plain file does.
TEST(ReadMapDataFile, CommaAsDecimalSeparatorAndTabsReadTheSame) {
  for (const char* variant : {"mea/compressor-comma.MEA", "mea/compressor-tabs.MEA"})
    for (char system : {'.', ','}) {
      auto a = FreshModel(false);
      auto b = FreshModel(false);
      // The separator set in the model must not matter: each variant is read once with a point and
      // once with a comma set there.
      a->DecimalSeparator = b->DecimalSeparator = system;
      ScriptedPrompts prompts;
      ASSERT_EQ(ReadMapDataFile(Data("mea/compressor.MEA"), *a, prompts).ErrorCode, 0);
      ASSERT_EQ(ReadMapDataFile(Data(variant), *b, prompts).ErrorCode, 0) << variant;
      // Whole tables are compared, unused cells included, which works because both models start
      // out equally cleared.
      EXPECT_EQ(a->FileSpeedValues, b->FileSpeedValues) << variant;
      EXPECT_EQ(a->PointsPerSpeedLine, b->PointsPerSpeedLine) << variant;
      EXPECT_EQ(a->SurgePointIndex, b->SurgePointIndex) << variant;
      EXPECT_EQ(a->MeasuredPressureRatio, b->MeasuredPressureRatio) << variant;
      EXPECT_EQ(a->MeasuredMassFlow, b->MeasuredMassFlow) << variant;
      EXPECT_EQ(a->MeasuredEfficiency, b->MeasuredEfficiency) << variant;
    }
}

TEST(ReadMapDataFile, SmoothFanMapWithReferenceLinesAndSurgeSection) {
  auto m = FreshModel(true);
  m->AutoStartFile = true;  // the type code decides that this is a fan map
  m->SurgePointIndex[1] = 2;
  m->MeasuredBeta[2][3] = 0.5f;
  m->GridEfficiency[3][4] = 0.75f;  // beyond the file's points
  ScriptedPrompts prompts;
  MapFileReadResult r = ReadMapDataFile(Data("smo/fan.SMO"), *m, prompts);
  ASSERT_EQ(r.ErrorCode, 0);
  // The result carries the type code of the file just read, while the model's MapTypeIndicator is
  // left to measured data.
  EXPECT_EQ(r.MapType, 13);
  EXPECT_FALSE(r.Relativized);
  EXPECT_TRUE(r.SurgeBlockRead);
  EXPECT_TRUE(m->SecondaryDataPresent);
  EXPECT_EQ(m->MapTypeIndicator, 0);  // a smooth read keeps the measured type code
  EXPECT_EQ(m->NumSpeedLines, 3);
  EXPECT_EQ(m->FileLineCount, 0);
  EXPECT_EQ(m->GridPointsPerLine[2], 3);
  EXPECT_EQ(m->GridSurgePointIndex[2], 3);
  EXPECT_TRUE(m->FileLineInterpolated[2]);
  EXPECT_FALSE(m->FileLineInterpolated[1]);
  EXPECT_EQ(m->GridPressureRatio2[3][1], 1.25f);
  EXPECT_EQ(m->GridBypassRatio[1][1], 5.5f);
  EXPECT_EQ(m->RefSpeed, 1.0);
  EXPECT_EQ(m->RefBeta, 0.5);
  EXPECT_EQ(m->RefMach, 0.5);
  EXPECT_EQ(m->RefFlowCoeff, 0.25);
  EXPECT_EQ(m->RefWorkCoeff, 0.125);
  EXPECT_EQ(m->SurgePressureRatio[2], 1.625f);
  EXPECT_EQ(m->SurgeFlow[3], 9.5f);
  EXPECT_EQ(m->SurgePressureRatio2[1], 1.25f);
  EXPECT_EQ(m->SurgeEfficiency2[1], 0.875f);
  // The file has three speed lines, and the entry behind them is set to -1 rather than left over
  // from an earlier map.
  EXPECT_EQ(m->SurgePressureRatio[4], -1.0f);
  EXPECT_EQ(m->SurgePointIndex[1], 2);  // measured map untouched
  EXPECT_EQ(m->MeasuredBeta[2][3], 0.0f);  // a surge section clears the measured betas
  // Cells behind a line's last point are not cleared, so readers of the grid must stop at
  // GridPointsPerLine, here 3, and not look for zeros.
  EXPECT_EQ(m->GridEfficiency[3][4], 0.75f);
}

TEST(ReadMapDataFile, FanFlagMustAgreeWithTheSmoothTypeCode) {
  auto m = FreshModel(true);
  // Without AutoStartFile the flag already in the model decides which codes fit: set, it asks for
  // 12 or 13, and the compressor's 3 is refused. The refused read leaves the flag set.
  m->SecondaryDataPresent = true;
  ScriptedPrompts prompts;
  EXPECT_EQ(ReadMapDataFile(Data("smo/compressor.SMO"), *m, prompts).ErrorCode, 1);
  EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"Maptype indicator error:\rExpected Maptype indicator 12 or 13\r"
                                                      "Actual Maptype indicator = 3"});
  EXPECT_TRUE(m->SecondaryDataPresent);
}

TEST(ReadMapDataFile, TitleFollowsTheCodeAndOneBlank) {
  struct Case {
    const char* file;
    const char* title;
  };
  // Just one blank after the code is taken off, so a second one stays at the front of the title,
  // as in " Fan".
  for (auto [file, title] : {Case{"smo/compressor.SMO", "Compressor smooth lines"}, Case{"smo/fan.SMO", "Fan smooth lines"},
                             Case{"mea/fan-five-tokens.MEA", " Fan"}}) {
    auto m = FreshModel(std::string(file).find(".SMO") != std::string::npos);
    // A fresh model has the fan flag off and would not expect the fan file's code 13; with
    // AutoStartFile the code in the file sets the flag.
    m->AutoStartFile = true;
    ScriptedPrompts prompts;
    ASSERT_EQ(ReadMapDataFile(Data(file), *m, prompts).ErrorCode, 0) << file;
    EXPECT_EQ(m->MapTitle, title);
  }
  // A title already in the model stays.
  auto m = FreshModel(true);
  m->MapTitle = "Measured title";
  ScriptedPrompts prompts;
  ASSERT_EQ(ReadMapDataFile(Data("smo/compressor.SMO"), *m, prompts).ErrorCode, 0);
  EXPECT_EQ(m->MapTitle, "Measured title");
}

TEST(ReadMapDataFile, SmallValuesAreRaisedAndCountLineCaseIsIgnored) {
  auto m = FreshModel(false);
  ScriptedPrompts prompts;
  ASSERT_EQ(ReadMapDataFile(Data("mea/small-values.MEA"), *m, prompts).ErrorCode, 0);
  EXPECT_FALSE(m->RelativizedMap);  // "non-relativized map" in small letters
  // The floor for pressure ratios is the fixed value 1e-4, while the one for flows scales with the
  // map: the largest flow is 10, so 1e-4 x 10 = 1e-3. Both speed lines get the same flow floor.
  EXPECT_FLOAT_EQ(m->MeasuredPressureRatio[1][1], 1e-4f);
  EXPECT_FLOAT_EQ(m->MeasuredMassFlow[1][1], 1e-3f);  // 1e-4 of the largest flow
  EXPECT_FLOAT_EQ(m->MeasuredMassFlow[2][1], 1e-3f);
  EXPECT_FLOAT_EQ(m->MeasuredMassFlow[1][2], 8.0f);
}

TEST(ReadMapDataFile, FanPointWithoutBypassRatioKeepsTheCell) {
  auto m = FreshModel(false);
  // Stands for a value from an earlier map. The second point leaves out its bypass ratio, and the
  // reader then skips the cell instead of writing 0, so the 7 survives while the point's other
  // values are read.
  m->MeasuredBypassRatio[1][2] = 7;
  ScriptedPrompts prompts;
  ASSERT_EQ(ReadMapDataFile(Data("mea/fan-five-tokens.MEA"), *m, prompts).ErrorCode, 0);
  EXPECT_TRUE(m->RelativizedMap);
  EXPECT_EQ(m->MeasuredBypassRatio[1][1], 5.5f);
  EXPECT_EQ(m->MeasuredBypassRatio[1][2], 7.0f);
  EXPECT_EQ(m->MeasuredEfficiency2[1][2], 0.875f);
}

TEST(ReadMapDataFile, SmoothFileReadAsMeasuredDataWithIgnoreGainsSurgePoints) {
  auto m = FreshModel(false);
  ScriptedPrompts prompts;
  // The answer must be waiting before the read, because the type message comes up in the middle of
  // it. Ignore lets the reader go on with code 13, which is then stored as the map type.
  prompts.AnswerNext(Answer::Ignore);
  MapFileReadResult r = ReadMapDataFile(Data("smo/fan.SMO"), *m, prompts);
  ASSERT_EQ(r.ErrorCode, 0);
  EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"Maptype indicator error:\rExpected Maptype indicator 1, 11 or 21\r"
                                                      "Actual Maptype indicator = 13"});
  EXPECT_TRUE(r.SurgeBlockRead);
  EXPECT_EQ(m->MapTypeIndicator, 13);
  EXPECT_EQ(m->PointsPerSpeedLine[1], 4);
  EXPECT_EQ(m->SurgePointIndex[1], 4);
  EXPECT_EQ(m->MeasuredPressureRatio[1][4], 1.375f);
  EXPECT_EQ(m->MeasuredMassFlow[1][4], 7.5f);
  EXPECT_EQ(m->MeasuredEfficiency[1][4], 0.8125f);
  EXPECT_EQ(m->MeasuredPressureRatio[3][4], 1.875f);
  // Only code 11 is a fan map among measured data.
  EXPECT_FALSE(m->SecondaryDataPresent);
  EXPECT_EQ(m->MeasuredPressureRatio2[3][4], 0.0f);
}

TEST(ReadMapDataFile, SurgeSectionPressureRatiosFollowThePointLinesRule) {
  // Line 1's surge point has pressure ratio 0: raised as a point's would be,
  // in smooth lines and where it becomes a point of measured data.
  auto smooth = FreshModel(true);
  ScriptedPrompts prompts;
  ASSERT_EQ(ReadMapDataFile(Data("roundtrip/surge-pressure-ratio-zero.SMO"), *smooth, prompts).ErrorCode, 0);
  EXPECT_EQ(smooth->SurgePressureRatio[1], 1e-4f);
  EXPECT_EQ(smooth->SurgePressureRatio[2], 1.9375f);
  auto measured = FreshModel(false);
  // The smooth read above raised no question, but here code 3 or its like is not a measured-data
  // code, so an answer is needed.
  prompts.AnswerNext(Answer::Ignore);
  ASSERT_EQ(ReadMapDataFile(Data("roundtrip/surge-pressure-ratio-zero.SMO"), *measured, prompts).ErrorCode, 0);
  EXPECT_EQ(measured->SurgePointIndex[1], 4);
  EXPECT_EQ(measured->MeasuredPressureRatio[1][4], 1e-4f);
}

TEST(ReadMapDataFile, ReferenceLinesOnlyWithExactKeyCase) {
  // "RefSpeed=" must stand in exactly this case; the keys are then found in
  // any case, and a blank before the equals sign gives 0.
  const std::string path = ::testing::TempDir() + "/ref-lines.SMO";
  struct Case {
    const char* first;
    const char* second;
    double speed, beta, mach;
    int code;
  };
  // In the third case "refspeed" is not recognized, so that line is taken for the one with the
  // number of speed lines and fails with code 2, leaving the reference values at 0. The second
  // case also shows that a decimal comma is read: 0,65 gives 0.65.
  for (auto c : {Case{"RefSpeed=0.75 refbeta=0.5", "refmach=0.65 RefPsi=0.2 RefPhi=0.1", 0.75, 0.5, 0.65, 0},
                 Case{"RefSpeed=0.75 RefBeta =0.5", "RefMach=0,65", 0.75, 0, 0.65, 0},
                 Case{"refspeed=0.75 RefBeta=0.5", "RefMach=0.65", 0, 0, 0, 2}}) {
    // Binary mode keeps the line ends exactly as written on each platform. The same path is
    // overwritten for each case.
    FILE* f = std::fopen(path.c_str(), "wb");
    // The lines are type code and title, two reference lines, the number of speed lines, then
    // speed, point count and surge point, and last one point with pressure ratio, flow and
    // efficiency.
    std::fprintf(f, "3 T\r\n%s\r\n%s\r\n1 Non-Relativized Map\r\n0.5 1 1\r\n1.5 2.0 0.8\r\n", c.first, c.second);
    std::fclose(f);
    auto m = FreshModel(true);
    ScriptedPrompts prompts;
    EXPECT_EQ(ReadMapDataFile(path, *m, prompts).ErrorCode, c.code) << c.first;
    EXPECT_DOUBLE_EQ(m->RefSpeed, c.speed);
    EXPECT_DOUBLE_EQ(m->RefBeta, c.beta);
    EXPECT_DOUBLE_EQ(m->RefMach, c.mach);
  }
}

TEST(ReadMapDataFile, PropellerDataHoldTheWorkForm) {
  auto m = FreshModel(false);
  ScriptedPrompts prompts;
  ASSERT_EQ(ReadMapDataFile(Data("mea/propeller.MEA"), *m, prompts).ErrorCode, 0);
  EXPECT_TRUE(m->PropellerMap);
  // 200 (PR^GasExponent - 1) = 50.
  EXPECT_NEAR(m->MeasuredPressureRatio[1][1], std::pow(1.25, 1 / m->GasExponent), 1e-5);
  // The way back for the second point: a work of 0.5 divided by 0.005 gives the 100 of the file.
  // Reader and WorkFromPressureRatio have to stay inverse to each other for propeller maps.
  EXPECT_NEAR(WorkFromPressureRatio(*m, m->MeasuredPressureRatio[1][2], 1.0) / 0.005, 100.0, 1e-3);
}

// One floor for small flows, whatever brings the points into the measured map:
// a measured-data file, a smooth-line file read as measured data, the surge
// points a surge section adds.
TEST(ReadMapDataFile, SmallFlowsAreRaisedOnEveryWayIntoTheMeasuredMap) {
  struct Case {
    const char* file;
    bool smoothMode, ignoreTypeCode;
    float largest;
  };
  // The second case is in smooth mode, yet the target passed to the reader sends its points to the
  // measured map. The third needs the type question answered, and its small flow stands in the
  // surge section.
  for (auto c : {Case{"mea/small-values.MEA", false, false, 10.0f},
                 Case{"smo/small-flow-as-measured.SMO", true, false, 10.0f},
                 Case{"smo/small-surge-flow.SMO", false, true, 10.0f}}) {
    SCOPED_TRACE(c.file);
    auto m = FreshModel(c.smoothMode);
    ScriptedPrompts prompts;
    if (c.ignoreTypeCode) prompts.AnswerNext(Answer::Ignore);
    ASSERT_EQ(ReadMapDataFile(Data(c.file), *m, prompts, MapDataTarget::Measured).ErrorCode, 0);
    float smallest = 1e30f;
    // The count includes a surge point appended by the reader. Were no points read, 1e30 would
    // remain and the check below would fail.
    for (int p = 1; p <= m->PointsPerSpeedLine[1]; ++p) smallest = std::min(smallest, m->MeasuredMassFlow[1][p]);
    EXPECT_FLOAT_EQ(smallest, 1e-4f * c.largest);
  }
}

TEST(ReadMapDataFile, ASmoothFileOfType33CarriesItsCoreEfficiencyTable) {
  // Read and saved again, a core map stays a core map: its table comes with it,
  // and the next smooth-line file of another type takes it away.
  auto m = FreshModel(true);
  ScriptedPrompts prompts;
  ASSERT_EQ(ReadMapDataFile(Data("smo/core-type-33.SMO"), *m, prompts).ErrorCode, 0);
  EXPECT_TRUE(m->CoreEffTablePresent);
  EXPECT_FALSE(m->CoreEffFirstActivation);
  EXPECT_EQ(m->GridEfficiency2[2][2], 0.9375f);
  // The same model is read into again, so the table flag set by type 33 has to be taken back by
  // this file and the first-activation flag set again.
  ASSERT_EQ(ReadMapDataFile(Data("smo/compressor.SMO"), *m, prompts).ErrorCode, 0);
  EXPECT_FALSE(m->CoreEffTablePresent);
  EXPECT_TRUE(m->CoreEffFirstActivation);

  // Measured data never set or clear it.
  auto measured = FreshModel(false);
  measured->CoreEffTablePresent = true;
  prompts.AnswerNext(Answer::Ignore);
  // The result is not needed here: what counts is that the flag planted above outlasts a read into
  // the measured map, even from a smooth-line file.
  ReadMapDataFile(Data("smo/compressor.SMO"), *measured, prompts, MapDataTarget::Measured);
  EXPECT_TRUE(measured->CoreEffTablePresent);
}
