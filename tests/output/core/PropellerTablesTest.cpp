/*
 * Checks the propeller tables, and the resampling used for the Cyclan map, on a three-line demo
 * map flagged as a propeller. The map's speed values serve as advance ratios, and the power
 * coefficient is computed from the grid's pressure ratio as 200 * (PR^GasExponent - 1). The
 * synthesis tables print the map's own lines, while the resampling spreads 20 advance ratios
 * evenly from the lowest speed value to the highest. Expected values come from the same map
 * object, so a test changes its grid before resampling.
 */
#include "output/core/PropellerTables.h"

#include <gtest/gtest.h>

#include <cmath>

#include "DemoMap.h"
#include "TableTestHelpers.h"

using namespace cambrel;
using test::NumbersOf;

namespace {

std::unique_ptr<MapModel> PropellerDemo() {
  auto m = test::DemoMap();
  m->PropellerMap = true;
  return m;
}

TableOutputOptions Options(const MapModel& m) {
  TableOutputOptions o;
  o.Title = m.MapTitle;
  return o;
}

}  // namespace

TEST(PropellerTables, SynthesisPowerCoefficientAndEfficiency) {
  auto m = PropellerDemo();
  auto lines = WritePropellerTables(*m, Options(*m)).Lines;
  // Two title lines, then two tables of ten lines: a heading, two header lines, two lines for each
  // of three speeds and a closing line. A row's six numbers wrap onto a second line, so speed 1 of
  // the first table starts at 2 + 1 + 2 + 2 * 2 = 9.
  ASSERT_EQ(lines.size(), 2u + 2 * 10);
  EXPECT_EQ(lines[0], "99 Demo");
  EXPECT_EQ(lines[1], "   ");
  EXPECT_EQ(lines[2], "Power Coefficient = f(Advance Ratio)");
  EXPECT_EQ(lines[12], "Efficiency = f(Advance Ratio)");
  const auto power = NumbersOf(lines, 9, 2);  // speed 1
  ASSERT_EQ(power.size(), 6u);
  EXPECT_EQ(power[0], 1.0);
  for (int j = 1; j <= 5; ++j) {
    const double expected = 200.0 * (std::pow(m->GridPressureRatio[3][j], m->GasExponent) - 1.0);
    EXPECT_NEAR(power[static_cast<std::size_t>(j)], expected, 1e-6 * expected) << j;
  }
  EXPECT_EQ(lines[15], "  0.500000000  0.750000000  0.812500000  0.843750000  0.812500000");
}

TEST(PropellerTables, CyclanMapOfThreeLinesIsLinearInAdvanceRatio) {
  auto m = PropellerDemo();
  const TMapMatrix flowBefore = m->GridMassFlow;
  const auto r = ResamplePropellerMap(*m);
  EXPECT_EQ(m->GridMassFlow, flowBefore);
  for (int k = 1; k <= 20; ++k) {
    const double J = r.AdvanceRatio[static_cast<std::size_t>(k)];
    EXPECT_DOUBLE_EQ(J, 0.5 + 0.5 * (k - 1) / 19.0);
    const int lo = J < 0.75 ? 1 : 2;
    const double t = (J - m->SpeedValues[lo]) / 0.25;
    for (int j = 1; j <= 5; ++j) {
      const double e = m->GridEfficiency[lo][j] + (m->GridEfficiency[lo + 1][j] - m->GridEfficiency[lo][j]) * t;
      EXPECT_NEAR((*r.Efficiency)[k][j], e, 1e-6) << k << " " << j;
    }
  }
  for (int j = 1; j <= 5; ++j) {
    EXPECT_EQ((*r.Efficiency)[1][j], m->GridEfficiency[1][j]);
    EXPECT_EQ((*r.Efficiency)[20][j], m->GridEfficiency[3][j]);
    EXPECT_FLOAT_EQ((*r.PowerCoefficient)[1][j],
                    static_cast<float>(200.0 * (std::pow(m->GridPressureRatio[1][j], m->GasExponent) - 1.0)));
    EXPECT_FLOAT_EQ((*r.PowerCoefficient)[20][j],
                    static_cast<float>(200.0 * (std::pow(m->GridPressureRatio[3][j], m->GasExponent) - 1.0)));
  }
}

TEST(PropellerTables, FourLinesOrMoreFollowTheParabolas) {
  // Efficiency exactly quadratic in J: the parabolas reproduce it between the
  // lines, where a straight line would not.
  auto m = PropellerDemo();
  m->NumSpeedLines = 5;
  auto eff = [](double J) { return 0.5 + 0.5 * J - 0.25 * J * J; };
  for (int i = 1; i <= 5; ++i) {
    m->SpeedValues[i] = 0.25f * static_cast<float>(i);
    for (int j = 1; j <= 5; ++j) {
      m->GridEfficiency[i][j] = static_cast<float>(eff(0.25 * i));
      m->GridPressureRatio[i][j] = 1.25f;
    }
  }
  const auto r = ResamplePropellerMap(*m);
  for (int k = 1; k <= 20; ++k)
    EXPECT_NEAR((*r.Efficiency)[k][3], eff(r.AdvanceRatio[static_cast<std::size_t>(k)]), 1e-6) << k;
}

TEST(PropellerTables, EqualAdvanceRatiosTakeTheLowerLine) {
  auto m = PropellerDemo();
  m->SpeedValues[2] = m->SpeedValues[3] = 0.5f;
  const auto r = ResamplePropellerMap(*m);
  for (int k = 1; k <= 20; ++k) {
    EXPECT_TRUE(std::isfinite((*r.Efficiency)[k][1]));
    EXPECT_TRUE(std::isfinite((*r.PowerCoefficient)[k][1]));
  }
  EXPECT_EQ((*r.Efficiency)[20][1], m->GridEfficiency[2][1]);
}

TEST(PropellerTables, CyclanMapFileAlwaysCarriesPoints) {
  auto m = PropellerDemo();
  auto o = Options(*m);
  o.Title = "A,B";
  o.SystemSeparator = ',';
  o.Choice = DecimalChoice::Comma;
  auto lines = WritePropellerCyclanMap(*m, o).Lines;
  ASSERT_EQ(lines.size(), 2u + 2 * (1 + 2 + 40 + 1));
  EXPECT_EQ(lines[0], "99 A,B");
  EXPECT_EQ(lines[2], "Efficiency = f(Advance Ratio)");
  EXPECT_EQ(lines[3], "  21.00600000  0.000000000  0.250000000  0.500000000  0.750000000");
  EXPECT_EQ(lines[5], "  0.500000000  0.750000000  0.812500000  0.843750000  0.812500000");
  EXPECT_EQ(lines[46], "Power Coefficient = f(Advance Ratio)");
  // The title keeps its own comma, so the search starts on the line after it.
  for (std::size_t k = 1; k < lines.size(); ++k) EXPECT_EQ(lines[k].find(','), std::string::npos) << lines[k];
}
