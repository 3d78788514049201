/*
 * Checks the text lines that SmoothLinesText and MeanMapText produce for a map. A test builds a
 * demo map, sets the flags or reference values it needs, gets the lines as a vector and picks
 * numbers out by line index. Those indices rest on the layout: four leading lines for smooth
 * lines, two for a mean map, then six lines per speed line (a header and five points), and for
 * smooth lines a closing surge section. Expected values come from hand calculation, from
 * WriteMapSmoothLines or from a decimal pass over finished lines.
 */
#include "output/core/SmoothLineOutput.h"

#include <gtest/gtest.h>

#include <cstring>

#include "DemoMap.h"
#include "TableTestHelpers.h"
#include "LineDecimalPasses.h"
#include "model/SmoothLinesSave.h"

using namespace cambrel;
using test::NumbersOf;

namespace {

// For calls that must succeed: a reported error fails the test here, but the lines still go back
// to the caller.
std::vector<std::string> Smooth(const MapModel& m, SmoothLinesOptions o = {}) {
  std::string error;
  auto lines = SmoothLinesText(m, o, error);
  EXPECT_EQ(error, "");
  return lines;
}

// Values that give short quotients. The pressure ratio must differ from 1, because relative
// pressure ratios are divided by it minus 1.
void SetReference(MapModel& m) {
  m.RefSpeed = 0.5;
  m.RefMassFlow = 4;
  m.RefPressureRatio = 1.5;
  m.RefEfficiency = 0.8;
}

}  // namespace

TEST(SmoothLineOutput, TypeCodeAndColumnsFollowTheKindOfMap) {
  struct Case {
    const char* kind;
    std::unique_ptr<MapModel> m;
    const char* typeLine;
    std::size_t numbersPerPoint;
  };
  Case cases[4] = {{"compressor", test::DemoMap(), "3 Demo", 3},
                   {"fan", test::DemoFanMap(), "13 Demo", 6},
                   {"propeller", test::DemoMap(), "23 Demo", 3},
                   {"core-stream efficiency", test::DemoMap(), "33 Demo", 4}};
  // The demo maps come without these settings, so the last two cases turn a plain compressor map
  // into the kind they test.
  cases[2].m->PropellerMap = true;
  cases[3].m->CoreEffTablePresent = true;
  cases[3].m->MapTypeIndicator = 33;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const auto lines = Smooth(*c.m);
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0], c.typeLine);
    EXPECT_EQ(lines[3], "3 Non-Relativized Map");
    // Index 4 is the header of the first speed line, so index 5 is its first point.
    EXPECT_EQ(NumbersOf(lines, 5, 1).size(), c.numbersPerPoint);
    // The surge section closes the file: one line per speed line.
    EXPECT_EQ(lines[lines.size() - 4], "Surge Line");
    // A surge row has four numbers for a single stream, even where a point has three, and six for
    // a fan.
    EXPECT_EQ(NumbersOf(lines, lines.size() - 1, 1).size(), c.numbersPerPoint == 6 ? 6u : 4u);
  }
}

TEST(SmoothLineOutput, RelativizedValuesAreTakenInACopy) {
  auto m = test::DemoFanMap();
  SetReference(*m);
  // Copied after SetReference, so that the comparison below sees just what the writer itself might
  // change.
  const auto before = std::make_unique<MapModel>(*m);
  SmoothLinesOptions o;
  o.Relativized = true;
  const auto lines = Smooth(*m, o);
  EXPECT_TRUE(test::SameMapValues(*m, *before));
  EXPECT_EQ(lines[3], "3 Relativized Map");
  // Line 2 (speed 0.75) and its first point: PR 1.25, flow 9, eff 0.78125.
  const std::size_t header = 4 + 6;
  EXPECT_EQ(NumbersOf(lines, header, 1)[0], 1.5);  // 0.75 / 0.5
  const auto point = NumbersOf(lines, header + 1, 1);
  EXPECT_DOUBLE_EQ(point[0], 0.5);                  // (1.25 - 1) / (1.5 - 1)
  EXPECT_DOUBLE_EQ(point[1], 2.25);                 // 9 / 4
  EXPECT_DOUBLE_EQ(point[2], 0.9765625);            // 0.78125 / 0.8
  EXPECT_DOUBLE_EQ(point[3], 0.25);                 // secondary PR 1.125
  EXPECT_DOUBLE_EQ(point[4], 0.8984375);            // 0.71875 / 0.8
  EXPECT_DOUBLE_EQ(point[5], 2.0);                  // bypass ratio as it is
  // Surge block: the smooth line's speed and the PR and flow relative, the
  // efficiency absolute.
  const auto surge = NumbersOf(lines, lines.size() - 2, 1);
  EXPECT_EQ(surge[0], 1.5);
  EXPECT_DOUBLE_EQ(surge[1], 2.0);
  EXPECT_DOUBLE_EQ(surge[2], 8.25 / 4);
  EXPECT_DOUBLE_EQ(surge[3], 0.78125);
}

TEST(SmoothLineOutput, RelativizedNeedsAUsableReference) {
  auto m = test::DemoMap();
  SmoothLinesOptions o;
  o.Relativized = true;
  std::string error;
  EXPECT_TRUE(SmoothLinesText(*m, o, error).empty());
  EXPECT_EQ(error, "Error:\rRelativized smooth lines cannot be written: the reference speed is 0.\rNothing has been saved.");
  SetReference(*m);
  // A ratio of 1 is as unusable as a speed of 0: the divisor, reference pressure ratio minus 1,
  // becomes 0.
  m->RefPressureRatio = 1;
  EXPECT_TRUE(SmoothLinesText(*m, o, error).empty());
  EXPECT_NE(error.find("the reference pressure ratio is 1"), std::string::npos);
}

TEST(SmoothLineOutput, DecimalChoiceOnEveryLineButTheFirst) {
  struct Case {
    char system;
    DecimalChoice choice;
    bool commas;
  };
  // The Comma choice yields commas where the system mark is a point. With a comma as system mark,
  // or with Default, no comma may appear in the lines after the title.
  for (const Case c : {Case{'.', DecimalChoice::Comma, true}, Case{',', DecimalChoice::Comma, false},
                       Case{'.', DecimalChoice::Default, false}}) {
    auto m = test::DemoMap();
    m->MapTitle = "Demo 1.5";
    m->DecimalSeparator = '.';
    SmoothLinesOptions o;
    o.Choice = c.choice;
    o.SystemSeparator = c.system;
    const auto lines = Smooth(*m, o);
    // The title is text, so its "1.5" keeps the point even when the numbers get commas.
    EXPECT_EQ(lines[0], "3 Demo 1.5");
    for (std::size_t k = 1; k < lines.size(); ++k) {
      if (lines[k] == "Surge Line") continue;
      EXPECT_EQ(lines[k].find(c.commas ? '.' : ','), std::string::npos) << k << ": " << lines[k];
    }
  }
}

TEST(SmoothLineOutput, DecimalChoiceGivesTheBytesOfThePassOverFinishedLines) {
  // Written with Default, numbers carry the program's marks; the pass over
  // those lines is what every choice must give, on smooth lines and mean maps.
  auto demo = test::DemoMap();
  auto fan = test::DemoFanMap();
  for (MapModel* m : {demo.get(), fan.get()})
    for (char system : {'.', ','})
      for (auto choice : {DecimalChoice::Default, DecimalChoice::Point, DecimalChoice::Comma})
        for (bool relativized : {false, true}) {
          SCOPED_TRACE(std::string(1, system) + std::to_string(static_cast<int>(choice)) + std::to_string(relativized));
          SetReference(*m);
          // Both marks stand in the title, so a pass that touched it would show up in the
          // comparison whichever way it converts.
          m->MapTitle = "A,B.C";
          m->DecimalSeparator = system;
          SmoothLinesOptions o;
          o.Relativized = relativized;
          o.SystemSeparator = system;
          auto expected = Smooth(*m, o);
          ApplyDecimalSeparator(expected, choice, system);
          o.Choice = choice;
          EXPECT_EQ(Smooth(*m, o), expected);
          // The mean map has no relativized form and averages two streams, so it is compared once
          // per choice and just for the fan.
          if (relativized || m != fan.get()) continue;
          std::string error;
          expected = MeanMapText(*m, "Mean 1,5", DecimalChoice::Default, system, error);
          // Two empty results would compare equal and prove nothing.
          ASSERT_GT(expected.size(), 3u);
          ApplyDecimalSeparator(expected, choice, system);
          EXPECT_EQ(MeanMapText(*m, "Mean 1,5", choice, system, error), expected);
        }
}

TEST(SmoothLineOutput, BeforeScalingTheMapsOwnLinesWithoutADecimalPass) {
  auto m = test::DemoMap();
  m->SurgeLineGiven = true;
  SmoothLinesOptions o;
  // With the pass off, the Comma choice must have no effect, which the point found in the last
  // line confirms.
  o.DecimalPass = false;
  o.Choice = DecimalChoice::Comma;
  const auto lines = Smooth(*m, o);
  // Four leading lines, three blocks of six, the "Surge Line" title and three surge rows: 26
  // lines, with the title at index 22.
  EXPECT_EQ(lines.size(), 4u + 3 * 6 + 1 + 3);
  EXPECT_EQ(lines[lines.size() - 4], "Surge Line");
  EXPECT_NE(lines.back().find('.'), std::string::npos);
}

// The output window's own smooth lines are the map's, as every save of the
// program writes them, so that they open again with its measured data: a
// map relative to its design point relative to it, a core-stream efficiency
// in its column (type 33), the surge line in its section. Relativized to the
// reference point they are a table of the map (type 3, no core column).
TEST(SmoothLineOutput, TheOwnSmoothLinesAreTheMapsAsEverySaveWritesThem) {
  struct Case {
    const char* name;
    void (*change)(MapModel& m);
    const char* typeLine;
    const char* countLine;
  };
  const Case cases[] = {
      {"plain", [](MapModel&) {}, "3 ", "3 Non-Relativized Map"},
      {"relative to its design point",
       [](MapModel& m) {
         m.RelativizedMap = true;
         m.DesignSpeed = m.DesignMassFlow = 1;
         m.DesignPressureRatio = 2;
         m.DesignEfficiency = 0.9;
       },
       "3 ", "3 Relativized Map"},
      {"with a core-stream efficiency", [](MapModel& m) { m.CoreEffTablePresent = true; }, "33 ",
       "3 Non-Relativized Map"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = test::DemoMap();
    m->SurgeLineGiven = true;
    c.change(*m);
    std::vector<std::string> own;
    // WriteMapSmoothLines returns false when it succeeds.
    ASSERT_FALSE(WriteMapSmoothLines(*m, own));
    EXPECT_EQ(Smooth(*m, {}), own);
    // The map's title follows the code on this line, so just the prefix is compared.
    EXPECT_EQ(own[0].substr(0, std::strlen(c.typeLine)), c.typeLine);
    EXPECT_EQ(own[3], c.countLine);
    // Set after the map's own lines are written, so the reference values play no part in them.
    SetReference(*m);
    SmoothLinesOptions relativized;
    relativized.Relativized = true;
    const auto table = Smooth(*m, relativized);
    // Holds for the core-stream case too, whose own lines start with 33.
    EXPECT_EQ(table[0].substr(0, 2), "3 ");
    EXPECT_EQ(table[3], "3 Relativized Map");
  }
}

// The mean is (primary + BPR * secondary) / (1 + BPR), so a bypass ratio of 0 leaves the primary
// value alone.
TEST(MeanMap, BypassWeightedMeanOfBothStreams) {
  auto m = test::DemoFanMap();
  m->GridBypassRatio[1][1] = 0;  // the primary values
  const auto before = std::make_unique<MapModel>(*m);
  std::string error;
  const auto lines = MeanMapText(*m, "", DecimalChoice::Default, '.', error);
  EXPECT_EQ(error, "");
  EXPECT_TRUE(test::SameMapValues(*m, *before));
  EXPECT_EQ(lines[0], "1 ");
  EXPECT_EQ(lines[1], "3 Non-Relativized Map");
  const auto first = NumbersOf(lines, 3, 1);
  EXPECT_EQ(first, (std::vector<double>{1.125, 6, 0.75}));
  // Line 3, beta line 2: PR 2 and 1.5, eff 0.8125 and 0.75, bypass ratio 2.
  const auto p = NumbersOf(lines, 3 + 2 * 6 + 1, 1);
  EXPECT_NEAR(p[0], (2.0 + 2 * 1.5) / 3, 1e-7);
  EXPECT_DOUBLE_EQ(p[1], 11.875);
  EXPECT_NEAR(p[2], (0.8125 + 2 * 0.75) / 3, 1e-7);
}

TEST(MeanMap, AMissingEfficiencyOfEitherStreamIsMissingInTheMean) {
  auto m = test::DemoFanMap();
  m->GridEfficiency[1][2] = MissingEfficiency;
  m->GridEfficiency2[2][3] = MissingEfficiency;
  std::string error;
  const auto lines = MeanMapText(*m, "", DecimalChoice::Default, '.', error);
  EXPECT_EQ(error, "");
  // Line l, beta line j stands on line 2 + 6 (l - 1) + j.
  for (auto [line, beta] : {std::pair{1, 2}, std::pair{2, 3}}) {
    const std::string& point = lines[static_cast<std::size_t>(2 + 6 * (line - 1) + beta)];
    // Pressure ratio and flow fill the first 28 characters; the efficiency column then holds an
    // asterisk, right-aligned in 13.
    EXPECT_EQ(point.substr(28), std::string(12, ' ') + "*") << line;
  }
  EXPECT_EQ(NumbersOf(lines, 2 + 6 * 2 + 3, 1).size(), 3u);  // line 3 keeps its value there
}

TEST(MeanMap, SurgeIndexAndInterpolatedLines) {
  auto m = test::DemoFanMap();
  // Beta values 0, .25, .5, .75, 1: the first j >= 2 beyond SurgeBeta, else 5.
  struct Case {
    float surgeBeta;
    int index;
  };
  // "Beyond" is strict: for 0.5 the third beta value is equal and does not count, so the index is
  // 4. For -1 the search still starts at 2, and for 1 nothing lies beyond, which leaves the last
  // index, 5.
  const Case cases[3] = {{-1.0f, 2}, {0.5f, 4}, {1.0f, 5}};
  for (int i = 1; i <= 3; ++i) m->SurgeBeta[i] = cases[i - 1].surgeBeta;
  const NumberofPoints surge = MeanMapSurgeIndices(*m);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(surge[i], cases[i - 1].index) << i;

  // An interpolated line is left out of the mean map and of its line count, so two blocks remain.
  m->SpeedLineInterpolated[2] = true;
  std::string error;
  const auto lines = MeanMapText(*m, "Mean", DecimalChoice::Default, '.', error);
  EXPECT_EQ(error, "");
  EXPECT_EQ(lines[0], "1 Mean");
  EXPECT_EQ(lines[1], "2 Non-Relativized Map");
  EXPECT_EQ(lines.size(), 2u + 2 * 6);
  EXPECT_EQ(NumbersOf(lines, 8, 1), (std::vector<double>{1, 5, 5}));
}
