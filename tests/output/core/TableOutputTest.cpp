/*
 * Checks the lines BuildTableOutput makes from a map for its synthesis, cycle map and Tecplot
 * kinds. Most tests take the small demo map, set the options and compare chosen lines with numbers
 * that follow from the grid and the reference point. One test reads the tables back, and another
 * compares every decimal choice with separate passes over finished lines. The last tests cover
 * refusals, where Ok is false and Error names the reason. Lines count from 0, while speed and beta
 * lines count from 1.
 */
#include "output/core/TableOutput.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "DemoMap.h"
#include "TableTestHelpers.h"
#include "model/DerivedValues.h"
#include "model/MapValueGuard.h"
#include "model/TableMapReader.h"
#include "model/Thermodynamics.h"
#include "LineDecimalPasses.h"

using namespace cambrel;
using test::LineIndex;
using test::NumbersOf;

namespace {

// The reference point at speed 0.5, beta 0.5 of the demo grid.
std::unique_ptr<MapModel> DemoWithReference() {
  auto m = test::DemoMap();
  m->RefSpeed = 0.5;
  m->RefBeta = 0.5;
  m->RefMassFlow = 5.75;
  m->RefPressureRatio = 1.375;
  m->RefEfficiency = 0.84375;
  m->RefMach = 0.5;
  // The reference work is computed from the same pressure ratio and efficiency as set above, so
  // the two must be changed together. Work per speed divides it by the reference speed 0.5.
  m->RefWork = WorkFromPressureRatio(*m, 1.375, 0.84375);
  m->RefWorkPerSpeed = m->RefWork / 0.5;
  return m;
}

TableOutputOptions Relativized(TableOutputKind kind = TableOutputKind::Synthesis) {
  TableOutputOptions o;
  o.Kind = kind;
  o.Title = "Demo";
  o.Relativized = true;
  return o;
}

}  // namespace

// Relativized tables open with seven lines that state the reference values, so the title stands at
// index 7 instead of 0. Building them must leave the map itself absolute, which the last
// expectation checks.
TEST(TableOutput, RelativizedSynthesisTables) {
  auto m = DemoWithReference();
  const auto before = std::make_unique<MapModel>(*m);
  const auto result = BuildTableOutput(*m, Relativized());
  ASSERT_TRUE(result.Ok) << result.Error;
  const auto& lines = result.File.Lines;
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 9),
            (std::vector<std::string>{"Map is relativized with:", "Mass Flow      = 5.750", "Pressure Ratio = 1.375",
                                      "Efficiency     = 0.844", "Specific Work  = 113.402", "Speed          = 0.500",
                                      " ", "99 Demo", "Mass Flow (Relativized)"}));
  EXPECT_EQ(result.File.TitleLine, 7u);
  ASSERT_EQ(lines.size(), 7u + 69);
  // Row values are relative speeds.
  EXPECT_EQ(NumbersOf(lines, 11, 1)[0], 1.0);
  // Each speed line takes two text lines, so the rows start at 11, 13 and 15. With the reference
  // speed 0.5 the speeds 0.5, 0.75 and 1 become 1, 1.5 and 2.
  EXPECT_EQ(NumbersOf(lines, 13, 1)[0], 1.5);
  EXPECT_EQ(NumbersOf(lines, 15, 1)[0], 2.0);
  const std::size_t torque = LineIndex(lines, "Torque/(W1*sqrt(T1)) (Relativized)");
  // LineIndex gives lines.size() when the text is not found, so this stops the test before a row
  // outside the file is read.
  ASSERT_LT(torque, lines.size());
  // Seven lines below the name is the row of the third speed line: first its relative speed 2,
  // then the torques of the five beta lines.
  const auto row = NumbersOf(lines, torque + 7, 2);
  const std::vector<double> expected = {2.0, 0.725305676, 1.193839669, 1.542299747, 1.826789021, 2.177483797};
  ASSERT_EQ(row.size(), expected.size());
  for (std::size_t k = 0; k < row.size(); ++k) EXPECT_NEAR(row[k], expected[k], 1e-6 * expected[k]) << k;
  EXPECT_NE(LineIndex(lines, "Surge Line Specific Work (Relativized)"), lines.size());
  EXPECT_TRUE(test::SameMapValues(*m, *before));
}

TEST(TableOutput, RelativizedSynthesisTablesReadBackAsTheGrid) {
  auto m = DemoWithReference();
  const auto result = BuildTableOutput(*m, Relativized());
  ASSERT_TRUE(result.Ok);

  // The synthesis read command: the tables taken as relative, then made
  // absolute with the reference point.
  auto read = DemoWithReference();
  // Measured and grid data are cleared first, so the values compared below can only come from the
  // tables.
  ClearMeasuredData(*read);
  ClearGridData(*read);
  *static_cast<TReferencePoint*>(read.get()) = *m;
  read->RelativizedMap = true;
  ScriptedPrompts prompts;
  ASSERT_EQ(ReadTableFormatMap(result.File.Lines, *read, prompts), 0);
  ASSERT_EQ(read->NumSpeedLines, 3);
  for (int i = 1; i <= 3; ++i) {
    // Speed, flow and efficiency are plain quotients and return by one multiplication. The
    // pressure ratio is relative in its rise above 1: 1.125 is written as 0.125 / 0.375 = 0.333
    // and comes back as 0.375 * 0.333 + 1.
    EXPECT_FLOAT_EQ(read->SpeedValues[i] * m->RefSpeed, m->SpeedValues[i]);
    EXPECT_FLOAT_EQ(read->SurgePointFlow[i] * m->RefMassFlow, m->SurgeFlow[i]);
    EXPECT_FLOAT_EQ((m->RefPressureRatio - 1) * read->SurgePointPressureRatio[i] + 1, m->SurgePressureRatio[i]);
    for (int j = 1; j <= 5; ++j) {
      // The reader puts the table values into the measured data, so these fields are compared with
      // the grid they were written from.
      EXPECT_FLOAT_EQ(read->MeasuredMassFlow[i][j] * m->RefMassFlow, m->GridMassFlow[i][j]);
      EXPECT_FLOAT_EQ((m->RefPressureRatio - 1) * read->MeasuredPressureRatio[i][j] + 1, m->GridPressureRatio[i][j]);
      EXPECT_FLOAT_EQ(read->MeasuredEfficiency[i][j] * m->RefEfficiency, m->GridEfficiency[i][j]);
    }
  }
}

TEST(TableOutput, PolytropicMapsAreRelativeToTheIsentropicReference) {
  auto m = DemoWithReference();
  m->PolytropicInput = true;
  m->RefPolytropicEfficiency = 0.875;
  const auto result = BuildTableOutput(*m, Relativized());
  ASSERT_TRUE(result.Ok);
  const std::size_t eff = LineIndex(result.File.Lines, "Efficiency (Relativized)");
  EXPECT_NEAR(NumbersOf(result.File.Lines, eff + 3, 1)[1], 0.75 / 0.84375, 1e-7);
  EXPECT_TRUE(m->PolytropicInput);
}

TEST(TableOutput, TablesWrittenFromAbsoluteValues) {
  // The cycle program's map file and propeller tables ignore Relativize.
  auto m = DemoWithReference();
  auto o = Relativized(TableOutputKind::CycleMap);
  // OutputLine counts from 1 like the speed lines, and all three are selected for the cycle map.
  for (int i = 1; i <= 3; ++i) o.OutputLine[i] = true;
  auto cycle = BuildTableOutput(*m, o);
  ASSERT_TRUE(cycle.Ok);
  EXPECT_EQ(cycle.File.Lines[0], "99 Demo");
  EXPECT_EQ(cycle.File.Lines[2], "Mass Flow");
  // Each number fills 13 characters, so 26 hold the speed and the first flow. They are the
  // absolute 0.5 and 6; relative ones would be 1 and 6 / 5.75 = 1.043.
  EXPECT_EQ(cycle.File.Lines[5].substr(0, 26), "  0.500000000  6.000000000");

  m->PropellerMap = true;
  for (auto kind : {TableOutputKind::Synthesis, TableOutputKind::CycleMap}) {
    auto r = BuildTableOutput(*m, Relativized(kind));
    ASSERT_TRUE(r.Ok);
    const auto& lines = r.File.Lines;
    EXPECT_EQ(lines[0], "99 Demo");
    const std::size_t eff = LineIndex(lines, "Efficiency = f(Advance Ratio)");
    ASSERT_LT(eff + 3, lines.size());
    EXPECT_EQ(lines[eff + 3], "  0.500000000  0.750000000  0.812500000  0.843750000  0.812500000");
  }
}

// Default writes the numbers with the system separator and leaves table names alone. Point and
// Comma override the system, and Comma also changes the points in names, so "Spec." becomes
// "Spec,". The title keeps its own characters under every choice.
TEST(TableOutput, DecimalChoiceOnSynthesisTables) {
  struct Case {
    DecimalChoice choice;
    char system;
    const char* work;
    const char* row;
  };
  auto m = test::DemoMap();
  for (auto c : {Case{DecimalChoice::Default, ',', "Spec. Work dH/T", "  0,500000000  6,000000000"},
                 Case{DecimalChoice::Point, ',', "Spec. Work dH/T", "  0.500000000  6.000000000"},
                 Case{DecimalChoice::Comma, '.', "Spec, Work dH/T", "  0,500000000  6,000000000"},
                 Case{DecimalChoice::Comma, ',', "Spec, Work dH/T", "  0,500000000  6,000000000"}}) {
    TableOutputOptions o;
    // The title holds both characters, so a replacement in either direction would show.
    o.Title = "A,B.C";
    o.Choice = c.choice;
    o.SystemSeparator = c.system;
    const auto r = BuildTableOutput(*m, o);
    ASSERT_TRUE(r.Ok);
    EXPECT_EQ(r.File.Lines[0], "99 A,B.C");
    EXPECT_EQ(r.File.Lines[31], c.work);
    EXPECT_EQ(r.File.Lines[4].substr(0, 26), c.row);
  }
  // Propeller synthesis tables get the general pass too.
  m->PropellerMap = true;
  TableOutputOptions o;
  o.Choice = DecimalChoice::Comma;
  EXPECT_EQ(BuildTableOutput(*m, o).File.Lines[5].substr(0, 13), "  0,500000000");
}

// Every combination of map, kind, relativizing, system separator and choice is built twice: once
// before the choice is set and once with it. The first result is then converted as finished text
// and must equal the second, line for line.
TEST(TableOutput, DecimalChoiceGivesTheBytesOfThePassesOverFinishedLines) {
  // Written with Default, numbers carry the system separator and names their
  // own points; the passes over those lines are what every choice must give.
  auto demo = DemoWithReference();
  auto fan = test::DemoFanMap();
  *static_cast<TReferencePoint*>(fan.get()) = *demo;
  auto propeller = DemoWithReference();
  propeller->PropellerMap = true;
  for (MapModel* m : {demo.get(), fan.get(), propeller.get()})
    for (auto kind : {TableOutputKind::Synthesis, TableOutputKind::CycleMap})
      for (bool relativized : {false, true})
        for (char system : {'.', ','})
          for (auto choice : {DecimalChoice::Default, DecimalChoice::Point, DecimalChoice::Comma}) {
            auto o = Relativized(kind);
            o.Title = "A,B.C";
            o.Relativized = relativized;
            // Four different Reynolds values and all speed lines are set for every combination,
            // whichever kind is being written.
            o.Reynolds = {0.25, 0.5, 1.5, 0.75};
            for (int i = 1; i <= m->NumSpeedLines; ++i) o.OutputLine[i] = true;
            o.SystemSeparator = system;
            const auto plain = BuildTableOutput(*m, o);
            o.Choice = choice;
            const auto r = BuildTableOutput(*m, o);
            ASSERT_TRUE(plain.Ok && r.Ok);
            const bool cycle = kind == TableOutputKind::CycleMap;
            std::vector<std::string> expected = plain.File.Lines;
            // The writer's own pass covers everything but propeller synthesis tables, and the
            // general pass below covers synthesis tables only. Synthesis tables of other maps
            // therefore get both, in this order, and cycle maps just the first.
            if (!m->PropellerMap || cycle) WriterDecimalPass(expected, plain.File.TitleLine, choice, cycle);
            if (!cycle) ApplyDecimalSeparator(expected, choice, system, plain.File.TitleLine);
            EXPECT_EQ(r.File.Lines, expected) << m->SecondaryDataPresent << m->PropellerMap << cycle << relativized
                                              << system << static_cast<int>(choice);
          }
  // Names change with the numbers.
  auto o = Relativized();
  o.Choice = DecimalChoice::Comma;
  const auto lines = BuildTableOutput(*fan, o).File.Lines;
  EXPECT_LT(LineIndex(lines, "sec Isentr, Spec, Work dHis/T (Relativized)"), lines.size());
  EXPECT_EQ(lines[1], "Mass Flow      = 5,750");
}

// Tecplot lines keep the point in their numbers even though both the system and the choice ask for
// a comma.
TEST(TableOutput, TecplotFile) {
  auto m = DemoWithReference();
  TableOutputOptions o;
  o.Kind = TableOutputKind::Tecplot;
  o.Title = "Demo";
  o.SystemSeparator = ',';
  o.Choice = DecimalChoice::Comma;
  auto r = BuildTableOutput(*m, o);
  ASSERT_TRUE(r.Ok);
  // The 15 are the grid nodes, three speed lines times five beta lines. The sum is 39, the length
  // of one map's part, which the fan case below relies on.
  ASSERT_EQ(r.File.Lines.size(), 4u + 15 + 2 + 3 + 3 + 8 + 3 + 1);
  EXPECT_EQ(r.File.Lines[4], "5.000000E-001 0.000000E+000 6.000000E+000 7.500000E-001 1.125000E+000");

  // Relativized: NRT is speed / RefSpeed, the values relative.
  o.Relativized = true;
  r = BuildTableOutput(*m, o);
  ASSERT_TRUE(r.Ok);
  // Speed is 0.5 / 0.5 = 1, flow 6 / 5.75 = 1.043478, efficiency 0.75 / 0.84375 = 0.888889 and
  // pressure ratio 0.125 / 0.375 = 0.333333. Beta, the second number, is not divided.
  EXPECT_EQ(r.File.Lines[4], "1.000000E+000 0.000000E+000 1.043478E+000 8.888889E-001 3.333333E-001");

  // A fan map: both sets in one file.
  auto fan = test::DemoFanMap();
  o.Relativized = false;
  r = BuildTableOutput(*fan, o);
  ASSERT_EQ(r.File.Lines.size(), 2u * 39);
  EXPECT_EQ(r.File.Lines[0], "TITLE     = \"Demo - Primary Map\"");
  EXPECT_EQ(r.File.Lines[39], "TITLE     = \"Demo - Secondary Map\"");
}

TEST(TableOutput, RefusalsSaveNothing) {
  auto m = DemoWithReference();
  // Relative speeds divide by this value, so 0 has to be refused before a line is written; the
  // result must hold no partial file.
  m->RefSpeed = 0;
  const auto before = std::make_unique<MapModel>(*m);
  auto r = BuildTableOutput(*m, Relativized(TableOutputKind::Tecplot));
  EXPECT_FALSE(r.Ok);
  EXPECT_TRUE(r.File.Lines.empty());
  EXPECT_EQ(r.Error, "Error:\rRelativized tables cannot be written: the reference speed is 0.\rNothing has been saved.");
  EXPECT_TRUE(test::SameMapValues(*m, *before));

  m->NumSpeedLines = 0;
  // Default options are not relativized, so the zero reference speed plays no part and the missing
  // speed lines are the reason given.
  r = BuildTableOutput(*m, TableOutputOptions{});
  EXPECT_FALSE(r.Ok);
  EXPECT_EQ(r.Error, "Error:\rThere is no smoothed map to write.");
}

// A node without an efficiency has no work and no torque either, by every
// road to the tables: each table refuses it alike, naming the node, whether
// the work was derived as the efficiency went missing or recomputed since
// (the options confirmed, the units switched).
TEST(TableOutput, AMissingEfficiencyIsRefusedByEveryTableAlike) {
  // The PW tables likewise (SynOutLogicTest, on beta lines they can take).
  for (const TableOutputKind kind : {TableOutputKind::CycleMap, TableOutputKind::Synthesis})
    for (const bool recomputed : {false, true}) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(kind) << (recomputed ? " recomputed" : ""));
      auto m = test::DemoMap();
      // GuardMapValues makes the change and brings the derived values along, which is the first
      // road. The recomputed case then runs RecomputeSpecificWork on top, the second, and both
      // must end with the same marker in work and torque.
      ASSERT_TRUE(GuardMapValues(*m, [&] { m->GridEfficiency[2][3] = MissingEfficiency; }));
      if (recomputed) RecomputeSpecificWork(*m);
      EXPECT_EQ(m->GridSpecificWork[2][3], MissingEfficiency);
      EXPECT_EQ(m->GridTorque[2][3], MissingEfficiency);
      TableOutputOptions o;
      o.Kind = kind;
      o.Title = "Demo";
      for (int i = 1; i <= 3; ++i) o.OutputLine[i] = true;
      const TableOutputResult r = BuildTableOutput(*m, o);
      EXPECT_FALSE(r.Ok);
      EXPECT_EQ(r.Error,
                "Error:\rThe Efficiency value of speed line 2 at beta line 3 cannot be written: it is missing.\r"
                "Nothing has been saved.");
    }
}

// A value no reader takes back stops the file, named by table, line and beta.
TEST(TableOutput, UnwritableValuesAreRefused) {
  // Each case spoils a fresh demo map directly in its arrays, without GuardMapValues, so derived
  // values are not refreshed by the spoiling. Infinity and NaN are both reported as "not a
  // number", the MissingEfficiency marker as "missing". Surge and speed messages name no beta
  // line, since those arrays hold one value per speed line.
  struct Case {
    const char* name;
    void (*spoil)(MapModel&);
    TableOutputKind kind;
    const char* error;
  };
  const Case cases[] = {
      {"pressure ratio 100, efficiency 0: infinite torque",
       [](MapModel& m) {
         // Both values are finite; it is the torque derived from them that cannot be written, so
         // the message names the torque table.
         m.GridPressureRatio[2][3] = 100.0f;
         m.GridEfficiency[2][3] = 0.0f;
       },
       TableOutputKind::Synthesis,
       "Error:\rThe Torque/(W1*sqrt(T1)) value of speed line 2 at beta line 3 cannot be written: it is not a "
       "number.\rNothing has been saved."},
      {"missing efficiency", [](MapModel& m) { m.GridEfficiency[1][2] = MissingEfficiency; },
       TableOutputKind::CycleMap,
       "Error:\rThe Efficiency value of speed line 1 at beta line 2 cannot be written: it is missing.\rNothing has "
       "been saved."},
      {"missing surge efficiency", [](MapModel& m) { m.SurgeEfficiency[2] = MissingEfficiency; },
       TableOutputKind::Tecplot,
       "Error:\rThe Surge Line Efficiency value of speed line 2 cannot be written: it is missing.\rNothing has "
       "been saved."},
      {"infinite flow", [](MapModel& m) { m.GridMassFlow[3][1] = INFINITY; }, TableOutputKind::Tecplot,
       "Error:\rThe Mass Flow value of speed line 3 at beta line 1 cannot be written: it is not a "
       "number.\rNothing has been saved."},
      {"surge pressure ratio not a number", [](MapModel& m) { m.SurgePressureRatio[2] = NAN; },
       TableOutputKind::Tecplot,
       "Error:\rThe Surge Line Pressure Ratio value of speed line 2 cannot be written: it is not a "
       "number.\rNothing has been saved."},
      {"infinite surge flow", [](MapModel& m) { m.SurgeFlow[3] = INFINITY; }, TableOutputKind::Tecplot,
       "Error:\rThe Surge Line Mass Flow value of speed line 3 cannot be written: it is not a "
       "number.\rNothing has been saved."},
      {"infinite speed", [](MapModel& m) { m.SpeedValues[1] = INFINITY; }, TableOutputKind::Tecplot,
       "Error:\rThe Speed value of speed line 1 cannot be written: it is not a number.\rNothing has been saved."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = test::DemoMap();
    c.spoil(*m);
    TableOutputOptions o;
    o.Kind = c.kind;
    o.Title = "Demo";
    for (int i = 1; i <= 3; ++i) o.OutputLine[i] = true;
    const TableOutputResult r = BuildTableOutput(*m, o);
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.Error, c.error);
  }
}
