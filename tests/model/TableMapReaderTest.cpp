/*
 * Tests the reader that turns the lines of a table-format map file into a MapModel, together with
 * the title classifier and the float range check for derived work. Several tests go through Read,
 * which fills a fresh model from a data file and returns model, prompts and result code in one
 * Loaded. Tests that need reference values, altered lines or a model with a past prepare these
 * themselves and call ReadTableFormatMap directly. In both cases the gas model is set before
 * reading, since the work computation takes the model as input.
 */
#include "model/TableMapReader.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "model/GasModel.h"
#include "model/TextFile.h"
#include "model/Thermodynamics.h"

using namespace cambrel;

namespace {

std::string Data(const std::string& name) { return std::string(CAMBREL_TEST_DATA) + "/map/" + name; }

// Tests bind a reference to *m, which holds good only as long as the Loaded itself lives. The code
// starts at -1, a value no test expects, so a result that was not filled in cannot pass for a real
// one.
struct Loaded {
  std::unique_ptr<MapModel> m = NewMapModel();
  ScriptedPrompts prompts;
  int code = -1;
};

Loaded Read(const std::string& file, bool relativized = false) {
  Loaded r;
  SetDefaultGasModel(*r.m);
  ClearMeasuredData(*r.m);
  ClearGridData(*r.m);
  std::vector<std::string> lines;
  // EXPECT rather than ASSERT, because gtest's fatal assertions need a function that returns void.
  // The file name is printed so that a missing data file is not taken for a reader error.
  EXPECT_TRUE(ReadTextLines(Data(file), lines)) << file;
  r.m->LastFileName = Data(file);
  // Must be set before the reader runs, which takes the flag from the model and may clear it.
  r.m->RelativizedMap = relativized;
  r.code = ReadTableFormatMap(lines, *r.m, r.prompts);
  return r;
}

}  // namespace

// Titles match in any letter case and by part of the text. Words combine: "Sec" turns a kind into
// its second variant, but a surge title that speaks of work is SurgeWorkTable with or without
// "Sec". Plain "Efficiency" must not swallow "Core Efficiency" or "Sec Efficiency". A row of
// numbers with exponents, or the bare letters "eE", must match nothing.
TEST(ClassifyTableTitle, WordsDecideTheKind) {
  struct Case {
    const char* title;
    int kind;
  };
  for (auto [title, kind] : {
           Case{"Mass Flow", MassFlowTable},
           Case{"corrected massflow", MassFlowTable},
           Case{"Efficiency", EfficiencyTable},
           Case{"Pressure Ratio", PressureRatioTable},
           Case{"Spec. Work dH/T", SpecificWorkTable},
           Case{"Isentr. Spec. Work dHis/T", SpecificWorkTable},
           Case{"Sec Efficiency", SecondEfficiencyTable},
           Case{"Sec Press Ratio", SecondPressureRatioTable},
           Case{"sec Spec. Work dH/T", SecondSpecificWorkTable},
           Case{"Bypass Ratio", BypassRatioTable},
           Case{"Surge Line", SurgeTable},
           Case{"Sec Surge Line", SecondSurgeTable},
           Case{"Core Efficiency", CoreEfficiencyTable},
           Case{"Surge Line Specific Work", SurgeWorkTable},
           Case{"Sec Surge Line H/T", SurgeWorkTable},
           Case{"Surge Line dh/t", SurgeWorkTable},
           Case{"Torque/(W1*sqrt(T1))", NoTable},
           Case{"Reynolds: RNI=0.100", NoTable},
           // Rows of a table that is not read are passed as no title.
           Case{"  1.000000000  1.2345E-05 -9.8765E+10  1.500000000", NoTable},
           Case{"eE", NoTable},
       }) {
    EXPECT_EQ(ClassifyTableTitle(title), kind) << title;
  }
}

// Arrays are indexed from 1, speed line first and point second. The expected numbers, such as
// 0.8125 and 6.25, are exact in binary, so EXPECT_EQ on floats is sound here.
TEST(ReadTableFormatMap, MapFileOfThreeSpeedLines) {
  Loaded r = Read("three-lines.MAP");
  ASSERT_EQ(r.code, 0);
  EXPECT_TRUE(r.prompts.Texts().empty());
  MapModel& m = *r.m;
  EXPECT_EQ(m.MapTitle, "Small cycle map");
  EXPECT_EQ(m.MapTypeIndicator, 1);
  EXPECT_TRUE(m.UnitsSI);
  EXPECT_EQ(m.NumSpeedLines, 3);
  EXPECT_EQ(m.SpeedValues[2], 0.75f);
  EXPECT_EQ(m.FileSpeedValues[3], 1.0f);
  EXPECT_EQ(m.PointsPerSpeedLine[1], 5);
  EXPECT_EQ(m.MeasuredMassFlow[1][5], 5.0f);  // the fifth value on the row's second line
  EXPECT_EQ(m.MeasuredMassFlow[3][2], 6.25f);
  EXPECT_EQ(m.MeasuredEfficiency[2][5], 0.8125f);
  EXPECT_EQ(m.MeasuredPressureRatio[3][1], 2.25f);
  // The missing work table is completed from pressure ratio and efficiency.
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 5; ++c) {
      // Rounded to float before comparing, as the model holds floats. The torque below is then
      // computed from this rounded work, not from the double, so that both sides round in the same
      // order.
      const float work = static_cast<float>(WorkFromPressureRatio(m, m.MeasuredPressureRatio[r][c], m.MeasuredEfficiency[r][c]));
      EXPECT_EQ(m.MeasuredSpecificWork[r][c], work);
      EXPECT_EQ(m.MeasuredTorque[r][c], static_cast<float>(work / m.SpeedValues[r]));
    }
  // Without this the loop above would also pass if work came out as zero everywhere.
  EXPECT_GT(m.MeasuredSpecificWork[3][1], 0.5f);
  // The surge table: arguments are flows, the row the pressure ratios.
  EXPECT_TRUE(m.SurgeLineGiven);
  EXPECT_TRUE(m.SurgeTableGiven);
  EXPECT_EQ(m.SurgePointFlow[2], 3.0f);
  EXPECT_EQ(m.SurgePointPressureRatio[3], 2.25f);
}

// Efficiency is the work at efficiency 1.0 divided by the work in the file: 80 over 100 would give
// 0.8. The second data set is completed the same way from its own pressure ratio and work.
TEST(ReadTableFormatMap, MissingEfficiencyIsIsentropicOverSpecificWork) {
  Loaded r = Read("no-efficiency.SYN");
  ASSERT_EQ(r.code, 0);
  // The ignored surge table costs one message but not the map: the code is still 0.
  EXPECT_EQ(r.prompts.Texts(),
            std::vector<std::string>{"Sorry, surge line input with specific work is not possible.\rData will be ignored."});
  MapModel& m = *r.m;
  for (int c = 1; c <= 5; ++c) {
    EXPECT_EQ(m.MeasuredEfficiency[2][c],
              static_cast<float>(WorkFromPressureRatio(m, m.MeasuredPressureRatio[2][c], 1.0) / m.MeasuredSpecificWork[2][c]));
    EXPECT_EQ(m.MeasuredEfficiency2[2][c], static_cast<float>(WorkFromPressureRatio(m, m.MeasuredPressureRatio2[2][c], 1.0) /
                                                             m.MeasuredSpecificWork2[2][c]));
  }
  EXPECT_TRUE(m.SecondaryDataPresent);
  EXPECT_EQ(m.MapTypeIndicator, 11);
  EXPECT_EQ(m.SurgePointPressureRatio[1], 1.75f);  // the work surge table stored nothing
}

// Set up by hand instead of through Read, because the reference values have to be in the model
// before reading and one line is replaced.
TEST(ReadTableFormatMap, RelativizedTablesAreCompletedInAbsoluteTerms) {
  Loaded r;
  SetDefaultGasModel(*r.m);
  r.m->RelativizedMap = true;
  r.m->RefPressureRatio = 3;
  r.m->RefEfficiency = 0.875;
  r.m->RefWork = 100;
  std::vector<std::string> lines;
  ASSERT_TRUE(ReadTextLines(Data("three-lines.MAP"), lines));
  // Without the units line the Reynolds line would clear RelativizedMap.
  lines[1] = "SI units";
  ASSERT_EQ(ReadTableFormatMap(lines, *r.m, r.prompts), 0);
  MapModel& m = *r.m;
  // Undoes the scaling of the pressure ratio, which maps 1 to 0 and the reference 3 to 1: a stored
  // 0.5 means (3 - 1) * 0.5 + 1 = 2. Efficiency is scaled back by multiplying with 0.875, and the
  // resulting work is made relative again by dividing by 100.
  const double pr = (3 - 1) * m.MeasuredPressureRatio[1][1] + 1;
  // Compared with a tolerance of a few float steps, since the order of the multiplications here
  // need not round exactly as the reader's does.
  EXPECT_FLOAT_EQ(m.MeasuredSpecificWork[1][1],
                  static_cast<float>(WorkFromPressureRatio(m, pr, m.MeasuredEfficiency[1][1] * 0.875) / 100));
}

TEST(ReadTableFormatMap, UnitsLinesBeforeTheIndicatorAndShortSurgeTable) {
  // A surge table of the wrong length is dropped with a message while the rest of the map is kept,
  // hence code 0 and both surge flags false.
  Loaded r = Read("imperial-surge-length.MAP");
  ASSERT_EQ(r.code, 0);
  EXPECT_FALSE(r.m->UnitsSI);
  EXPECT_EQ(r.prompts.Texts(), std::vector<std::string>{"Error:\rThe number of points in the surge line table is not\r"
                                                        "equal to the number of speed lines.\rThe surge line will be ignored"});
  EXPECT_FALSE(r.m->SurgeLineGiven);
  EXPECT_FALSE(r.m->SurgeTableGiven);
}

TEST(ReadTableFormatMap, ErrorsGiveTheirMessageAndCodeAndChangeNothing) {
  struct Case {
    const char* file;
    std::vector<std::string> messages;
    int code;
  };
  // The message ends with the key as written in the file, so the cases append "1" or "0.5".
  const std::string key1 = "Table key error:\rSince any table must have at least 2 lines the table key must be greater than 2.\r"
                           "However, the key read from file is ";
  // A table key packs both sizes, each one larger than the count: 62.062 means 62 - 1 = 61
  // parameters and 62 - 1 = 61 arguments, and 4.005 means 5 - 1 = 4 arguments. When both are too
  // large both messages appear, in that order. Code 8000 comes without a message, so the code
  // alone tells the caller. A value of 1e39 parses as a double but lies above the largest float,
  // about 3.4e38, and counts as a format error.
  const std::vector<Case> cases = {
      {"empty.MAP", {"File is empty"}, 1},
      {"no-indicator.MAP", {"File does not contain the correct map type indicator"}, 1},
      {"indicator-last-line.MAP", {"File does not contain the correct map type indicator"}, 1},
      {"flow-and-pressure-ratio-only.MAP", {}, 8000},
      {"no-flow-table.MAP", {}, 8000},
      {"key-not-number.MAP", {"Table key number format error: \"abc\""}, 4},
      {"key-one.MAP", {key1 + "1"}, 4},
      {"key-below-one.MAP", {key1 + "0.5"}, 4},
      {"key-too-many-rows.MAP",
       {"Mass Flow\rTable key = 62.011 which means that\rthe table contains 61 parameter values.\rMax number allowed is 60"},
       4},
      {"key-too-many-both.MAP",
       {"Mass Flow\rTable key = 62.062 which means that\rthe table contains 61 parameter values.\rMax number allowed is 60",
        "Mass Flow\rTable key = 62.062 which means that\rtable contains 61 argument values.\rMax number allowed is 60"},
       4},
      {"six-numbers.MAP", {"Error:\rThere are more than five numbers on the line!"}, 4},
      {"argument-bad.MAP", {"number format error: \"x\""}, 4},
      {"arguments-end-early.MAP", {"number format error: \"\""}, 4},
      {"parameter-bad.MAP", {"table parameter format error: \"abc\""}, 6},
      {"value-bad.MAP", {"number format error: \"1.2.3\""}, 6},
      {"value-beyond-single.MAP", {"number format error: \"1e39\""}, 6},
      {"row-ends-early.MAP", {"number format error: \"\""}, 6},
      {"row-missing.MAP", {"table parameter format error: \"\""}, 8},
      {"different-sizes.MAP",
       {"Efficiency\rTable key = 4.005 which means that\rtable contains 4 argument values.\r"
        "The first table contains 5 argument values."},
       13},
      {"title-last-line.MAP", {"Table key number format error: \"\""}, 12},
      {"same-speed-twice.MAP", {"Error:\rThe same speed value exists at least twice"}, 777},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    Loaded r = Read(c.file);
    EXPECT_EQ(r.code, c.code);
    // The model carries the same code as the return value, for callers that look there later.
    EXPECT_EQ(r.m->LastErrorCode, c.code);
    EXPECT_EQ(r.prompts.Texts(), c.messages);
    // Holds even when the error comes late: different-sizes.MAP fails at its efficiency table,
    // after the mass flow table was accepted, and still leaves the mass flow at zero. Results must
    // therefore reach the model only once the whole file has passed.
    EXPECT_EQ(r.m->MapTitle, "");
    EXPECT_EQ(r.m->NumSpeedLines, 0);
    EXPECT_EQ(r.m->MapTypeIndicator, 0);
    EXPECT_EQ(r.m->MeasuredMassFlow[1][1], 0.0f);
  }
}

// The measured-data reader's floors: what one reader accepts, a measured-data
// file saved from it gives back.
TEST(ReadTableFormatMap, SmallPressureRatiosAndFlowsAreRaised) {
  Loaded r = Read("small-values.MAP");
  ASSERT_EQ(r.code, 0);
  EXPECT_EQ(r.m->MeasuredPressureRatio[1][1], 1e-4f);
  // The flow floor in this file is 1e-4 * 10 = 0.001, multiplied in double and then rounded, as a
  // product of floats could differ in the last bit. The neighbouring flow of 8 shows that larger
  // values stay untouched.
  EXPECT_EQ(r.m->MeasuredMassFlow[1][1], static_cast<float>(1e-4 * 10));
  EXPECT_EQ(r.m->MeasuredMassFlow[1][2], 8.0f);
}

TEST(ReadTableFormatMap, ATableMapIsNoPropellerMapWhateverWasReadBefore) {
  auto m = NewMapModel();
  SetDefaultGasModel(*m);
  // Left over from an earlier map. Read would hide this case, because it starts from a new model.
  m->PropellerMap = true;
  std::vector<std::string> lines;
  ASSERT_TRUE(ReadTextLines(Data("three-lines.MAP"), lines));
  ScriptedPrompts prompts;
  ASSERT_EQ(ReadTableFormatMap(lines, *m, prompts), 0);
  EXPECT_FALSE(m->PropellerMap);
}

// Numbers written with a plus sign, a decimal comma or tabs between them are
// read as the usual numbers are, under either decimal separator.
TEST(ReadTableFormatMap, UnusualNumbersReadAsTheUsualOnes) {
  std::vector<std::string> plain;
  ASSERT_TRUE(ReadTextLines(Data("three-lines.MAP"), plain));
  struct Case {
    const char* name;
    // A plain function pointer is enough, as the lambdas below capture nothing.
    std::string (*rewrite)(const std::string&);
  };
  const Case cases[] = {
      {"decimal comma", [](const std::string& l) {
         std::string t = l;
         // Changes a point only when a digit follows, so that points in words stay: "1.25" becomes
         // "1,25". The bounds keep i + 1 inside the string.
         for (std::size_t i = 1; i + 1 < t.size(); ++i)
           if (t[i] == '.' && std::isdigit(static_cast<unsigned char>(t[i + 1]))) t[i] = ',';
         return t;
       }},
      {"plus sign", [](const std::string& l) {
         std::string t;
         for (std::size_t i = 0; i < l.size(); ++i) {
           // Puts the sign only where a number starts, at the line start or after a blank: "1.5
           // 20" becomes "+1.5 +20", while the 5 and the 0 are left alone.
           if (std::isdigit(static_cast<unsigned char>(l[i])) && (i == 0 || l[i - 1] == ' ')) t += '+';
           t += l[i];
         }
         return t;
       }},
      {"tabs", [](const std::string& l) {
         std::string t = l;
         for (char& c : t)
           if (c == ' ') c = '\t';
         return t;
       }},
  };
  for (char separator : {'.', ','}) {
    auto reference = NewMapModel();
    SetDefaultGasModel(*reference);
    reference->DecimalSeparator = separator;
    ScriptedPrompts referencePrompts;
    // The unchanged text is read under the same separator as the variants, so it must be accepted
    // with a decimal point even when the separator is a comma.
    ASSERT_EQ(ReadTableFormatMap(plain, *reference, referencePrompts), 0);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " with separator " + separator);
      std::vector<std::string> lines;
      // The title and units lines stay as they are.
      for (std::size_t i = 0; i < plain.size(); ++i) lines.push_back(i < 2 ? plain[i] : c.rewrite(plain[i]));
      TextLines text(lines);
      // Tabs are gone before the reader sees the text, so the tab case covers this step and the
      // reader together.
      text.ReplaceTabsByBlanks();
      auto m = NewMapModel();
      SetDefaultGasModel(*m);
      m->DecimalSeparator = separator;
      ScriptedPrompts prompts;
      ASSERT_EQ(ReadTableFormatMap(text, *m, prompts), 0) << (prompts.Texts().empty() ? "" : prompts.Texts()[0]);
      EXPECT_EQ(m->FileSpeedValues, reference->FileSpeedValues);
      EXPECT_EQ(m->MeasuredMassFlow, reference->MeasuredMassFlow);
      EXPECT_EQ(m->MeasuredEfficiency, reference->MeasuredEfficiency);
      EXPECT_EQ(m->MeasuredPressureRatio, reference->MeasuredPressureRatio);
      EXPECT_EQ(m->MeasuredSpecificWork, reference->MeasuredSpecificWork);
      EXPECT_EQ(m->SurgePointFlow, reference->SurgePointFlow);
      EXPECT_EQ(m->SurgePointPressureRatio, reference->SurgePointPressureRatio);
    }
  }
}

// The program reads the lines where the model keeps them for the text editor.
TEST(ReadTableFormatMap, ReadsTheModelsOwnLines) {
  // The input belongs to the very model being filled. If the reader reset or rewrote
  // ErrorFileLines on its way, it would lose its own source, so the lines are compared again at
  // the end.
  auto m = NewMapModel();
  SetDefaultGasModel(*m);
  std::vector<std::string> lines;
  ASSERT_TRUE(ReadTextLines(Data("three-lines.MAP"), lines));
  m->ErrorFileLines = TextLines(lines);
  ScriptedPrompts prompts;
  ASSERT_EQ(ReadTableFormatMap(m->ErrorFileLines, *m, prompts), 0);
  EXPECT_EQ(m->MapTitle, "Small cycle map");
  EXPECT_EQ(m->NumSpeedLines, 3);
  EXPECT_EQ(m->ErrorFileLines, lines);
}

// The specific work a map without a work table gets from its pressure ratio
// and efficiency, and that work per speed, must be floats: an efficiency of 0
// at a high pressure ratio gives one beyond them.
TEST(DerivedWorkReadable, TheReadersWorkAndWorkPerSpeedAreFloats) {
  auto m = NewMapModel();
  SetDefaultGasModel(*m);
  struct Case {
    double pressureRatio, efficiency, speed;
    bool readable;
  };
  // At 131.8 with efficiency 0 the work still fits a float, but dividing by speed 0.5 doubles it
  // past the limit. At 200 the work alone is too large, whatever the speed. A speed of 0 does not
  // by itself make a point unreadable, as the last case shows.
  for (const Case c : {Case{131.8, 0.8, 0.5, true}, Case{131.8, 0.0, 0.5, false}, Case{131.8, 0.0, 1.0, true},
                       Case{200, 0.0, 1.0, false}, Case{200, 0.0, 0.0, false}, Case{2.0, 1e-9, 0.0, true}}) {
    EXPECT_EQ(DerivedWorkReadable(*m, c.pressureRatio, c.efficiency, c.speed), c.readable)
        << c.pressureRatio << " " << c.efficiency << " " << c.speed;
    // The reader of a map file with this point agrees.
    std::vector<std::string> lines = {"99 T", "Mass Flow", "2.003 0 1", "1 5 4", "Efficiency", "2.003 0 1",
                                      "1 0.8 " + std::to_string(c.efficiency), "Pressure Ratio", "2.003 0 1",
                                      "1 1.5 " + std::to_string(c.pressureRatio)};
    // The file written above has speed 1, so only cases with that speed can be compared with the
    // reader.
    if (c.speed != 1.0) continue;
    auto read = NewMapModel();
    SetDefaultGasModel(*read);
    ScriptedPrompts prompts;
    EXPECT_EQ(ReadTableFormatMap(lines, *read, prompts) == 0, c.readable) << c.pressureRatio;
  }
}
