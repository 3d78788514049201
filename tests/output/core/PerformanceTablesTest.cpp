/*
 * Checks the text tables written from a map, as a cycle map file and as the fuller synthesis
 * output with work and torque. Small demo maps go through WritePerformanceTables with one of two
 * option sets, and the lines returned are compared with a golden file, with fixed text at known
 * positions or with an ideal-gas formula. The last test calls the block writers directly with a
 * grid large enough to wrap.
 */
#include "output/core/PerformanceTables.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "DemoMap.h"
#include "TableTestHelpers.h"
#include "model/TextFile.h"
#include "output/core/CyclanOutput.h"
#include "output/core/TableBlocks.h"

using namespace cambrel;
using test::LineIndex;
using test::NumbersOf;

namespace {

TableOutputOptions CycleMapOptions(const MapModel& m) {
  TableOutputOptions o;
  o.Kind = TableOutputKind::CycleMap;
  o.Title = m.MapTitle;
  o.Reynolds = DefaultReynoldsCorrection();
  o.OutputLine = AllSpeedLines(m);
  return o;
}

// Kind, Reynolds and OutputLine keep their defaults, which select the synthesis output with all
// lines.
TableOutputOptions SynthesisOptions(const MapModel& m) {
  TableOutputOptions o;
  o.Title = m.MapTitle;
  return o;
}

// Ideal-gas work with cp = 3.5 * 287, independent of the model's routines.
double IdealWork(double pr, double eff) { return 1004.5 * (std::pow(pr, 0.4 / 1.4) - 1.0) / eff; }

// The tolerance is relative, so an expected 0 would have to match exactly. A difference in size
// ends only this helper, not the calling test.
void ExpectNear(const std::vector<double>& actual, const std::vector<double>& expected, double relative) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t k = 0; k < actual.size(); ++k)
    EXPECT_NEAR(actual[k], expected[k], relative * std::abs(expected[k])) << "value " << k;
}

}  // namespace

TEST(CycleMapFile, DemoGoldenFile) {
  auto m = test::DemoMap();
  std::vector<std::string> golden;
  ASSERT_TRUE(ReadTextLines(CAMBREL_TEST_DATA "/output/demo.MAP", golden));
  EXPECT_EQ(WritePerformanceTables(*m, CycleMapOptions(*m)).Lines, golden);

  // The map file carries points whatever the system and the menu say.
  auto o = CycleMapOptions(*m);
  // Both the system and the menu ask for a comma here, and the output must still equal the golden
  // file.
  o.SystemSeparator = ',';
  o.Choice = DecimalChoice::Comma;
  EXPECT_EQ(WritePerformanceTables(*m, o).Lines, golden);
}

TEST(CycleMapFile, ReynoldsLineAndTitle) {
  auto m = test::DemoMap();
  auto o = CycleMapOptions(*m);
  o.Title = "A,B";
  o.Reynolds = {0.2, 0.9, 2, 1.05};
  o.SystemSeparator = ',';
  auto lines = WritePerformanceTables(*m, o).Lines;
  EXPECT_EQ(lines[0], "99 A,B");
  EXPECT_EQ(lines[1], "Reynolds: RNI=0.200 f=0.900 RNI=2.000 f=1.050");
}

TEST(CycleMapFile, SelectedLinesOnly) {
  auto m = test::DemoMap();
  auto o = CycleMapOptions(*m);
  o.OutputLine[2] = false;
  auto lines = WritePerformanceTables(*m, o).Lines;
  // The first number of a table codes its size as rows + columns / 1000, each counting the keys:
  // two selected lines and five betas give 3.006.
  EXPECT_EQ(lines[3], "  3.006000000  0.000000000  0.250000000  0.500000000  0.750000000");
  // Five numbers fit on a line, so each row of six takes two, and the next speed follows at index
  // 7.
  EXPECT_EQ(lines[5], "  0.500000000  6.000000000  5.875000000  5.750000000  5.500000000");
  EXPECT_EQ(lines[7], "  1.000000000  12.00000000  11.87500000  11.75000000  11.50000000");
  // The surge table has two rows, flow and pressure ratio, with a column for each selected line: 2
  // + 3 / 1000.
  EXPECT_EQ(lines.end()[-2], "  2.003000000  5.250000000  11.25000000");
  EXPECT_EQ(lines.end()[-1], "  1.000000000  1.500000000  3.000000000");
}

TEST(CycleMapFile, FanMapPair) {
  auto m = test::DemoFanMap();
  auto o = CycleMapOptions(*m);
  auto primary = WritePerformanceTables(*m, o).Lines;
  // Title and Reynolds line, three tables of 10 lines and a surge table of 3 make 35.
  EXPECT_EQ(primary.size(), 35u);
  o.SecondTable = true;
  auto secondary = WritePerformanceTables(*m, o).Lines;
  ASSERT_EQ(secondary.size(), 35u);
  EXPECT_EQ(secondary[12], "Sec Efficiency");
  EXPECT_EQ(secondary[15], "  0.500000000  0.687500000  0.750000000  0.781250000  0.750000000");
  EXPECT_EQ(secondary[22], "Sec Press Ratio");
  EXPECT_EQ(secondary[25], "  0.500000000  1.062500000  1.125000000  1.187500000  1.218750000");
  EXPECT_EQ(secondary[32], "Sec Surge Line");
  EXPECT_EQ(secondary[34], "  1.000000000  1.250000000  1.500000000  2.000000000");
}

TEST(CycleMapFile, CoreEfficiencyOfATypeThirtyThreeMap) {
  auto m = test::DemoMap();
  m->CoreEffTablePresent = true;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 5; ++j) m->GridEfficiency2[i][j] = 0.5f;
  for (const auto& o : {CycleMapOptions(*m), SynthesisOptions(*m)}) {
    auto lines = WritePerformanceTables(*m, o).Lines;
    const std::size_t eff = LineIndex(lines, "Efficiency");
    ASSERT_LT(eff, lines.size());
    // A table takes 10 lines: its name, four rows of two lines each and a blank one. The row of
    // the first speed therefore starts 3 lines after the name.
    EXPECT_EQ(lines[eff + 10], "Core Efficiency");
    EXPECT_EQ(lines[eff + 13], "  0.500000000  0.500000000  0.500000000  0.500000000  0.500000000");
    EXPECT_EQ(lines[eff + 20], "Pressure Ratio");
  }
}

TEST(SynthesisTables, DemoWorkTorqueAndSurgeWork) {
  auto m = test::DemoMap();
  auto lines = WritePerformanceTables(*m, SynthesisOptions(*m)).Lines;
  // The title, six tables of 10 lines, and two surge tables of 4 lines, each with its closing
  // blank, make 69.
  ASSERT_EQ(lines.size(), 69u);
  EXPECT_EQ(lines[31], "Spec. Work dH/T");
  EXPECT_EQ(lines[41], "Isentr. Spec. Work dHis/T");
  EXPECT_EQ(lines[51], "Torque/(W1*sqrt(T1))");
  EXPECT_EQ(lines[61], "Surge Line");
  EXPECT_EQ(lines[64], " ");
  EXPECT_EQ(lines[65], "Surge Line Specific Work");
  EXPECT_EQ(lines[68], " ");

  const std::vector<double> work = {164.5026245, 270.7682800, 349.8006287, 414.3240662, 493.8632507};
  ExpectNear(NumbersOf(lines, 38, 2), {1.0, work[0], work[1], work[2], work[3], work[4]}, 1e-6);
  for (std::size_t j = 0; j < 5; ++j)
    EXPECT_NEAR(work[j], IdealWork(std::vector{1.5, 2.0, 2.5, 2.75, 3.0}[j],
                                   std::vector{0.75, 0.8125, 0.859375, 0.8125, 0.75}[j]),
                1e-6 * work[j]);
  // Isentropic work of speed 0.5 at beta 0, and torque = work / speed there.
  EXPECT_NEAR(NumbersOf(lines, 44, 1)[1], IdealWork(1.125, 1.0), 1e-6 * IdealWork(1.125, 1.0));
  const double work05 = NumbersOf(lines, 34, 1)[1];
  // At speed 0.5 the torque is twice the work.
  EXPECT_NEAR(NumbersOf(lines, 54, 1)[1], work05 / 0.5, 1e-6 * work05 / 0.5);
  ExpectNear(NumbersOf(lines, 67, 1), {1.0, 164.5026245, 281.5989990, 493.8632507}, 1e-6);
}

TEST(SynthesisTables, WithoutSurgeLineTheBlankLinesStay) {
  auto m = test::DemoMap();
  m->SurgeLineGiven = false;
  auto lines = WritePerformanceTables(*m, SynthesisOptions(*m)).Lines;
  // The two surge tables of 4 lines shrink to one blank each: 61 + 2.
  ASSERT_EQ(lines.size(), 63u);
  EXPECT_EQ(lines[60], " ");  // end of the torque table
  EXPECT_EQ(lines[61], " ");
  EXPECT_EQ(lines[62], " ");
}

TEST(SynthesisTables, FanMapTablesInOrder) {
  auto m = test::DemoFanMap();
  auto lines = WritePerformanceTables(*m, SynthesisOptions(*m)).Lines;
  std::vector<std::string> names;
  // Titles and table names start in the first column, while number rows and blank lines start with
  // a space.
  for (const auto& l : lines)
    if (!l.empty() && l[0] != ' ') names.push_back(l);
  EXPECT_THAT(names, testing::ElementsAre("99 Demo", "Mass Flow", "Efficiency", "Pressure Ratio", "Spec. Work dH/T",
                                          "Isentr. Spec. Work dHis/T", "Torque/(W1*sqrt(T1))", "Surge Line",
                                          "Surge Line Specific Work", "Sec Efficiency", "Sec Press Ratio",
                                          "sec Spec. Work dH/T", "sec Isentr. Spec. Work dHis/T",
                                          "sec Torque/(W1*sqrt(T1))", "Bypass Ratio", "Sec Surge Line",
                                          "Sec Surge Line H/T"));
  // The secondary surge work uses the secondary stream at the surge line.
  const std::size_t h = LineIndex(lines, "Sec Surge Line H/T");
  EXPECT_NEAR(NumbersOf(lines, h + 2, 1)[1], IdealWork(1.25, 0.6875), 1e-6 * IdealWork(1.25, 0.6875));
  // The output ends with a row of numbers, without a blank line after it.
  EXPECT_EQ(lines.back().substr(0, 13), "  1.000000000");
}

TEST(TableBlocks, NumberFieldsKeysAndWrapping) {
  auto m = NewMapModel();
  m->NumSpeedLines = 30;
  m->NumBetaLines = 21;
  TMapMatrix values{};
  for (int i = 1; i <= 30; ++i) {
    // Multiples of 1/32 are exact in a float, so the printed keys show no rounding.
    m->SpeedValues[i] = static_cast<float>(i) / 32.0f;
    m->SurgeFlow[i] = 1.0f;
    m->SurgePressureRatio[i] = 2.0f;
    for (int j = 1; j <= 21; ++j) values[i][j] = 0.9f;
  }
  for (int j = 1; j <= 21; ++j) m->BetaValues[j] = static_cast<float>(j - 1) / 20.0f;
  // Too large for the fixed notation, so the field changes to an exponent of three digits and
  // keeps its width.
  values[1][1] = 1.2345678e9f;
  std::vector<std::string> lines;
  EXPECT_FALSE(WriteMapTable(lines, false, "Efficiency", SpeedLineRows(*m, AllSpeedLines(*m)), values, BetaColumns(*m, '.')));
  // Each of the 31 rows has 22 numbers and needs 5 lines; the name and the closing blank add 2,
  // which makes 157.
  ASSERT_EQ(lines.size(), 1u + 31 * 5 + 1);
  EXPECT_EQ(lines[1].substr(0, 13), "  31.02200000");
  // Fields are 13 characters wide: five fill 65, and the two left over on the fifth line take 26.
  for (std::size_t k = 1; k <= 5; ++k) EXPECT_EQ(lines[k].size(), k == 5 ? 26u : 65u) << k;
  EXPECT_EQ(lines[6], "  0.031250000  1.2346E+009  0.900000000  0.900000000  0.900000000");

  lines.clear();
  EXPECT_FALSE(WriteSurgeLineTable(*m, lines, true, "Surge Line", true, false, AllSpeedLines(*m), '.'));
  // A row of 31 numbers needs 7 lines, the last with a single number; two rows and the name make
  // 15.
  ASSERT_EQ(lines.size(), 1u + 7 + 7);
  EXPECT_EQ(lines[0], "Surge Line (Relativized)");
  EXPECT_EQ(lines[1].substr(0, 13), "  2.031000000");
  EXPECT_EQ(lines[7], "  1.000000000");
}
