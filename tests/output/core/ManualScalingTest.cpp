/*
 * Checks what ScaleMap does to a compressor or fan map, which factor texts are accepted, and when
 * a scaling is refused. The usual path is to build a demo map, let Consistent fill its derived
 * values, keep a copy, scale, and compare with the copy; ExpectConsistent then derives work and
 * torque afresh from the scaled map. ScaleMap answers with a text that is empty on success and
 * otherwise holds the reason for refusal. Speed lines and beta lines count from 1, while the table
 * rows given to ReadScalingFactors count from 0. The last test goes through files and compares
 * table output before and after a save and reload.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <iterator>
#include <random>
#include <string>
#include <vector>
#include <filesystem>
#include <memory>
#include <utility>

#include "DemoMap.h"
#include "SynOutWindow.h"
#include "model/DerivedValues.h"
#include "model/MapFilesLoad.h"
#include "model/NumberText.h"
#include "model/TextFile.h"
#include "model/SmoothLinesSave.h"
#include "output/core/TableOutput.h"
#include "model/Thermodynamics.h"
#include "output/core/ManualScaling.h"

using namespace cambrel;

namespace {

// The demo map with what the smoothing windows keep beside pressure ratio and
// efficiency: the works, torques and Mach numbers of both streams, and the
// surge line's works. The reference point gives the Mach numbers a scale.
std::unique_ptr<MapModel> Consistent(std::unique_ptr<MapModel> m) {
  // The reference point must be set before the loops, because MachFromCorrectedFlow takes its
  // scale from the map it is given.
  m->RefMassFlow = 9;
  m->RefMach = 0.5;
  for (int i = 1; i <= m->NumSpeedLines; ++i) {
    // The torque is work divided by this speed, so no speed line may have speed 0.
    const double N = m->SpeedValues[i];
    for (int j = 1; j <= m->NumBetaLines; ++j) {
      // Work is stored in single precision first and the torque is made from that stored value, so
      // the work assignment has to come before the torque.
      m->GridSpecificWork[i][j] =
          static_cast<float>(WorkFromPressureRatio(*m, m->GridPressureRatio[i][j], m->GridEfficiency[i][j]));
      m->GridTorque[i][j] = static_cast<float>(m->GridSpecificWork[i][j] / N);
      m->GridMach[i][j] = static_cast<float>(MachFromCorrectedFlow(*m, m->GridMassFlow[i][j]));
      // Without secondary data the second stream's grid values stay as the demo map left them. The
      // surge line's second work below is filled in either case.
      if (!m->SecondaryDataPresent) continue;
      m->GridSpecificWork2[i][j] =
          static_cast<float>(WorkFromPressureRatio(*m, m->GridPressureRatio2[i][j], m->GridEfficiency2[i][j]));
      m->GridTorque2[i][j] = static_cast<float>(m->GridSpecificWork2[i][j] / N);
    }
    m->SurgeWork[i] = static_cast<float>(WorkFromPressureRatio(*m, m->SurgePressureRatio[i], m->SurgeEfficiency[i]));
    m->SurgeWork2[i] = static_cast<float>(WorkFromPressureRatio(*m, m->SurgePressureRatio2[i], m->SurgeEfficiency2[i]));
    m->SurgeMach[i] = static_cast<float>(MachFromCorrectedFlow(*m, m->SurgeFlow[i]));
  }
  // Ownership passes through: the caller hands in the map and gets the same object back, filled.
  return m;
}

// The same three factors for every speed line, in the order flow, efficiency, then pressure rise
// or work. The meaning of the third depends on q. The speed factor keeps its default, so tests
// that need another set it afterwards.
MapScaling Uniform(double flow, double eff, double prOrWork, ScaledQuantity q = ScaledQuantity::PressureRatio) {
  MapScaling s;
  s.Quantity = q;
  // The whole array is filled, also the entries beyond the map's own speed lines, so a test need
  // not know how many lines its map has.
  for (auto& line : s.Lines) line = {flow, eff, prOrWork};
  return s;
}

// Work and torque as the map derives them from pressure ratio and efficiency
// (RecomputeSpecificWork): what every node of both streams holds after any
// scaling.
void ExpectConsistent(const MapModel& m) {
  // RecomputeSpecificWork writes into the map it gets, so it works on a copy and the map under
  // test stays as ScaleMap left it.
  auto derived = std::make_unique<MapModel>(m);
  RecomputeSpecificWork(*derived);
  for (int i = 1; i <= m.NumSpeedLines; ++i)
    for (int j = 1; j <= m.NumBetaLines; ++j) {
      SCOPED_TRACE(testing::Message() << "line " << i << " beta line " << j);
      // Compared exactly, not within a tolerance: work and torque must be the very values the
      // recomputation gives. A scaled work kept beside a rounded pressure ratio would already fail
      // here.
      EXPECT_EQ(m.GridSpecificWork[i][j], derived->GridSpecificWork[i][j]);
      EXPECT_EQ(m.GridTorque[i][j], derived->GridTorque[i][j]);
      // Mach numbers are not part of the recomputed copy's comparison; they are derived here from
      // the map's own flow, with the few units in the last place that EXPECT_FLOAT_EQ allows.
      EXPECT_FLOAT_EQ(m.GridMach[i][j], static_cast<float>(MachFromCorrectedFlow(m, m.GridMassFlow[i][j])));
      if (!m.SecondaryDataPresent) continue;
      EXPECT_EQ(m.GridSpecificWork2[i][j], derived->GridSpecificWork2[i][j]);
      EXPECT_EQ(m.GridTorque2[i][j], derived->GridTorque2[i][j]);
    }
}

}  // namespace

// The factor acts on the pressure rise above 1, not on the ratio itself: new ratio = 1 + factor *
// (old ratio - 1). With factor 2, 1.5 becomes 1 + 2 * 0.5 = 2, and 1.0 has no rise and stays 1.0.
TEST(ManualScaling, PressureRiseFactorKeepsPressureRatioOne) {
  auto m = Consistent(test::DemoMap());
  m->GridPressureRatio[1][1] = 1.5f;
  m->GridPressureRatio[1][2] = 1.0f;
  m->SurgeBeta[2] = 0.875f;  // halfway between beta lines 4 (1.875) and 5 (2)
  const auto before = std::make_unique<MapModel>(*m);
  // ASSERT rather than EXPECT, since after a refusal the map is unscaled and the checks below
  // would only add noise.
  ASSERT_EQ(ScaleMap(*m, Uniform(1, 1, 2)), "");
  EXPECT_EQ(m->GridPressureRatio[1][1], 2.0f);
  EXPECT_EQ(m->GridPressureRatio[1][2], 1.0f);
  // This node held 3, so its rise of 2 doubles to 4. All numbers in this test are exact in binary,
  // which is why EXPECT_EQ is enough.
  EXPECT_EQ(m->GridPressureRatio[3][5], 5.0f);
  // The surge point where its beta puts it on the scaled line.
  EXPECT_EQ(m->SurgePressureRatio[2], 2.875f);
  // The flow factor is 1, yet the surge flow is checked as well: it is read from the grid at the
  // changed beta, not carried over from the demo map's surge line.
  EXPECT_EQ(m->SurgeFlow[2], 8.375f);
  // Flows, efficiencies and speeds stay; work follows the pressure ratio.
  EXPECT_EQ(m->GridMassFlow, before->GridMassFlow);
  EXPECT_EQ(m->GridEfficiency, before->GridEfficiency);
  EXPECT_EQ(m->SpeedValues, before->SpeedValues);
  EXPECT_FLOAT_EQ(m->SurgeWork[2], static_cast<float>(WorkFromPressureRatio(*m, 2.875, m->SurgeEfficiency[2])));
  ExpectConsistent(*m);
}

// With SpecificWork chosen the roles turn round: the work is multiplied by the factor, and the
// pressure ratio is then found from the new work and the efficiency.
TEST(ManualScaling, WorkFactorScalesWorkAndThePressureRatioFollows) {
  auto m = Consistent(test::DemoFanMap());
  const auto before = std::make_unique<MapModel>(*m);
  ASSERT_EQ(ScaleMap(*m, Uniform(1, 1, 1.2, ScaledQuantity::SpecificWork)), "");
  // The surge point on beta line 5 of its line, as the line is scaled.
  EXPECT_EQ(m->SurgePressureRatio[1], m->GridPressureRatio[1][5]);
  EXPECT_EQ(m->SurgePressureRatio2[1], m->GridPressureRatio2[1][5]);
  EXPECT_FLOAT_EQ(m->SurgeWork[1], 1.2f * before->SurgeWork[1]);
  EXPECT_FLOAT_EQ(m->SurgeWork2[1], 1.2f * before->SurgeWork2[1]);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 5; ++j) {
      // Both streams, whatever the stream choice says.
      EXPECT_FLOAT_EQ(m->GridSpecificWork[i][j], 1.2f * before->GridSpecificWork[i][j]);
      EXPECT_FLOAT_EQ(m->GridSpecificWork2[i][j], 1.2f * before->GridSpecificWork2[i][j]);
      // The expected ratio is made from the scaled map's own efficiency and work, so this checks
      // that the three values of a node agree with each other.
      EXPECT_FLOAT_EQ(m->GridPressureRatio[i][j], static_cast<float>(PressureRatioFromWork(*m, m->GridEfficiency[i][j],
                                                                                           m->GridSpecificWork[i][j])));
      // More work at the same efficiency must give a higher pressure ratio. This catches a node
      // whose work was scaled while its ratio was left alone.
      EXPECT_GT(m->GridPressureRatio[i][j], before->GridPressureRatio[i][j]);
      // A tolerance is allowed because the efficiency need only hold to within single-precision
      // rounding, not bit for bit.
      EXPECT_NEAR(m->GridEfficiency[i][j], before->GridEfficiency[i][j], 1e-5);
    }
  ExpectConsistent(*m);
}

TEST(ManualScaling, WorkScalingTakesBothStreamsWhateverTheStreamChoices) {
  using S = ScaledStreams;
  // Both choices set to one stream, then a crossed pair. Each would leave some values unscaled
  // under pressure-ratio scaling, so a choice wrongly obeyed here shows up as a missing factor.
  for (auto [eff, pr] : {std::pair{S::Primary, S::Primary}, std::pair{S::Secondary, S::Secondary},
                         std::pair{S::Primary, S::Secondary}}) {
    SCOPED_TRACE(testing::Message() << int(eff) << " " << int(pr));
    auto m = Consistent(test::DemoFanMap());
    const auto before = std::make_unique<MapModel>(*m);
    // The efficiency factor of 0.5 differs clearly from the work factor of 1.2, so factors applied
    // to the wrong quantity cannot pass unnoticed.
    MapScaling s = Uniform(1, 0.5, 1.2, ScaledQuantity::SpecificWork);
    s.Efficiency = eff;
    s.PressureRatio = pr;
    ASSERT_EQ(ScaleMap(*m, s), "");
    for (int i = 1; i <= 3; ++i) {
      EXPECT_FLOAT_EQ(m->SurgeEfficiency[i], 0.5f * before->SurgeEfficiency[i]);
      EXPECT_FLOAT_EQ(m->SurgeEfficiency2[i], 0.5f * before->SurgeEfficiency2[i]);
      EXPECT_FLOAT_EQ(m->SurgeWork2[i], 1.2f * before->SurgeWork2[i]);
      for (int j = 1; j <= 5; ++j) {
        EXPECT_NEAR(m->GridEfficiency[i][j], 0.5 * before->GridEfficiency[i][j], 1e-5);
        EXPECT_NEAR(m->GridEfficiency2[i][j], 0.5 * before->GridEfficiency2[i][j], 1e-5);
        EXPECT_FLOAT_EQ(m->GridSpecificWork[i][j], 1.2f * before->GridSpecificWork[i][j]);
        EXPECT_FLOAT_EQ(m->GridSpecificWork2[i][j], 1.2f * before->GridSpecificWork2[i][j]);
      }
    }
    ExpectConsistent(*m);
  }
}

TEST(ManualScaling, AMapWithoutSecondaryDataKeepsItsSecondStreamMatrices) {
  // Without secondary data the second efficiency holds the core stream's, and
  // nothing else of the second stream is the map's.
  for (ScaledQuantity q : {ScaledQuantity::PressureRatio, ScaledQuantity::SpecificWork}) {
    SCOPED_TRACE(int(q));
    auto m = Consistent(test::DemoMap());
    for (int i = 1; i <= 3; ++i) {
      // 0.75 is a marker that the factors used below would change: as a pressure ratio it would
      // become 1 + 1.5 * (-0.25) = 0.625, as an efficiency 0.375, and as a work 1.125.
      m->SurgePressureRatio2[i] = m->SurgeEfficiency2[i] = m->SurgeWork2[i] = 0.75f;
      for (int j = 1; j <= 5; ++j)
        m->GridPressureRatio2[i][j] = m->GridEfficiency2[i][j] = m->GridSpecificWork2[i][j] = 0.75f;
    }
    const auto before = std::make_unique<MapModel>(*m);
    ASSERT_EQ(ScaleMap(*m, Uniform(1.25, 0.5, 1.5, q)), "");
    // The first stream must have changed. Without this check the test would also pass if ScaleMap
    // did nothing at all.
    EXPECT_FALSE(m->GridPressureRatio == before->GridPressureRatio);
    EXPECT_TRUE(m->GridPressureRatio2 == before->GridPressureRatio2);
    EXPECT_TRUE(m->GridEfficiency2 == before->GridEfficiency2);
    EXPECT_TRUE(m->GridSpecificWork2 == before->GridSpecificWork2);
    EXPECT_TRUE(m->SurgePressureRatio2 == before->SurgePressureRatio2);
    EXPECT_TRUE(m->SurgeEfficiency2 == before->SurgeEfficiency2);
    EXPECT_TRUE(m->SurgeWork2 == before->SurgeWork2);
  }
}

// Speed does not enter the work, so a speed factor of 1.1 leaves work and pressure ratio alone and
// divides the torque by 1.1. Both speed arrays must move together, since they hold the same
// speeds.
TEST(ManualScaling, SpeedFactorScalesBothSpeedArraysAndTheTorques) {
  auto m = Consistent(test::DemoMap());
  const auto before = std::make_unique<MapModel>(*m);
  MapScaling s = Uniform(1, 1, 1);
  s.Speed = 1.1;
  ASSERT_EQ(ScaleMap(*m, s), "");
  for (int i = 1; i <= 3; ++i) {
    // The product is formed in double and then rounded once to single precision. The comparison is
    // exact, so ScaleMap has to round in the same way.
    EXPECT_EQ(m->SpeedValues[i], static_cast<float>(1.1 * before->SpeedValues[i]));
    EXPECT_EQ(m->GridSpeedValues[i], m->SpeedValues[i]);
    for (int j = 1; j <= 5; ++j)
      EXPECT_FLOAT_EQ(m->GridTorque[i][j], static_cast<float>(m->GridSpecificWork[i][j] / m->SpeedValues[i]));
  }
  EXPECT_EQ(m->GridPressureRatio, before->GridPressureRatio);
  ExpectConsistent(*m);
}

TEST(ManualScaling, FlowFactorTakesTheMachNumbersAlong) {
  auto m = Consistent(test::DemoMap());
  const auto before = std::make_unique<MapModel>(*m);
  ASSERT_EQ(ScaleMap(*m, Uniform(0.5, 1, 1)), "");
  // Halving is exact in floating point, so flows can be compared with EXPECT_EQ.
  EXPECT_EQ(m->GridMassFlow[2][3], 0.5f * before->GridMassFlow[2][3]);
  EXPECT_EQ(m->SurgeFlow[2], 0.5f * before->SurgeFlow[2]);
  EXPECT_EQ(m->GridPressureRatio, before->GridPressureRatio);
  EXPECT_LT(m->GridMach[2][3], before->GridMach[2][3]);
  EXPECT_FLOAT_EQ(m->SurgeMach[2], static_cast<float>(MachFromCorrectedFlow(*m, m->SurgeFlow[2])));
  ExpectConsistent(*m);

  // One line's flow scaled apart from the others' leaves the beta lines: the
  // grid saved could not be opened again, and the scaling is refused.
  auto apart = Consistent(test::DemoMap());
  MapScaling s = Uniform(1, 1, 1);
  s.Lines[2].Flow = 0.5;
  EXPECT_EQ(ScaleMap(*apart, s), "The map cannot be scaled with these factors.\rThe data points in the *.SMO file "
                                  "are not consistent with an equidistant beta line grid.\rSaved as smooth lines, "
                                  "this grid could not be read again.");
  // The refused map is compared with a freshly built one, so any value written before the refusal
  // would be found.
  EXPECT_TRUE(test::SameMapValues(*apart, *Consistent(test::DemoMap())));
}

// Under pressure-ratio scaling the stream choices count, and the efficiency choice is independent
// of the pressure-ratio choice. The four flags say which of the four matrices must change, primary
// before secondary.
TEST(ManualScaling, StreamChoicesOfAFan) {
  struct Case {
    const char* name;
    ScaledStreams eff, pr;
    bool eff1, eff2, pr1, pr2;
  };
  using S = ScaledStreams;
  for (const Case c : {Case{"both", S::Both, S::Both, true, true, true, true},
                       Case{"primary", S::Primary, S::Primary, true, false, true, false},
                       Case{"secondary", S::Secondary, S::Secondary, false, true, false, true},
                       Case{"crossed", S::Secondary, S::Primary, false, true, true, false}}) {
    SCOPED_TRACE(c.name);
    auto m = Consistent(test::DemoFanMap());
    const auto before = std::make_unique<MapModel>(*m);
    MapScaling s = Uniform(1, 0.5, 2);
    s.Efficiency = c.eff;
    s.PressureRatio = c.pr;
    ASSERT_EQ(ScaleMap(*m, s), "");
    // One node stands for its matrix. It has to have a pressure ratio other than 1, or a
    // pressure-rise factor would leave it unchanged and look like a stream not chosen.
    const auto scaled = [](const TMapMatrix& now, const TMapMatrix& was) { return now[2][3] != was[2][3]; };
    EXPECT_EQ(scaled(m->GridEfficiency, before->GridEfficiency), c.eff1);
    EXPECT_EQ(scaled(m->GridEfficiency2, before->GridEfficiency2), c.eff2);
    EXPECT_EQ(scaled(m->GridPressureRatio, before->GridPressureRatio), c.pr1);
    EXPECT_EQ(scaled(m->GridPressureRatio2, before->GridPressureRatio2), c.pr2);
    EXPECT_EQ(m->SurgeEfficiency2[2] != before->SurgeEfficiency2[2], c.eff2);
    EXPECT_EQ(m->SurgePressureRatio[2] != before->SurgePressureRatio[2], c.pr1);
    // A stream whose efficiency changed has the work of its new efficiency,
    // also when its pressure ratio was not chosen.
    ExpectConsistent(*m);
    // Checked in every case, also where neither secondary value was scaled: the surge work must
    // always fit the surge point's current ratio and efficiency.
    EXPECT_FLOAT_EQ(m->SurgeWork2[2],
                    static_cast<float>(WorkFromPressureRatio(*m, m->SurgePressureRatio2[2], m->SurgeEfficiency2[2])));
  }
}

// The missing mark is a value stored in the matrix, so multiplying it by the factor would turn it
// into an ordinary-looking number. It has to be recognised and passed over.
TEST(ManualScaling, MissingEfficiencyStaysMissing) {
  auto m = Consistent(test::DemoMap());
  m->GridEfficiency[2][2] = MissingEfficiency;
  ASSERT_EQ(ScaleMap(*m, Uniform(1, 0.5, 1)), "");
  EXPECT_TRUE(IsMissingEfficiency(m->GridEfficiency[2][2]));
  // The neighbour went from 0.875 to 0.4375, which shows that the factor was applied and only the
  // marked node was skipped.
  EXPECT_EQ(m->GridEfficiency[2][3], 0.4375f);
}

TEST(ManualScaling, FactorTexts) {
  struct Case {
    const char* name;
    const char* speed;
    const char* cell;  // one cell of line 2's efficiency column
    const char* message;
  };
  // Single precision ends near 3.4e38, so 1e39 is refused although it parses as a double, while
  // 1e-30 is small but still a positive single-precision number. A minus zero counts as zero.
  for (const Case c :
       {Case{"read", "1.1", "0.5", ""}, Case{"comma", "1,1", "0,5", ""}, Case{"speed zero", "0", "1", SpeedFactorError},
        Case{"speed text", "abc", "1", SpeedFactorError}, Case{"speed empty", "", "1", SpeedFactorError},
        Case{"speed negative", "-1", "1", SpeedFactorError}, Case{"cell empty", "1", "", FactorTableError},
        Case{"cell zero", "1", "0", FactorTableError}, Case{"cell text", "1", "x", FactorTableError},
        Case{"cell negative", "1", "-0.1", FactorTableError}, Case{"cell minus zero", "1", "-0", FactorTableError},
        Case{"speed minus zero", "-0", "1", SpeedFactorError}, Case{"cell tiny", "1", "1e-30", ""},
        Case{"cell beyond single", "1", "1e39", FactorTableError}}) {
    SCOPED_TRACE(c.name);
    // Row k holds the factors of speed line k + 1, with the columns flow, efficiency, and pressure
    // rise or work. The cell set at [1][1] therefore arrives in s.Lines[2].Efficiency.
    std::vector<std::array<std::string, 3>> rows(3, {"1", "1", "1"});
    rows[1][1] = c.cell;
    MapScaling s;
    // The quantity is not among the texts read. It is set here so that the end of the loop can
    // check that reading left it alone.
    s.Quantity = ScaledQuantity::SpecificWork;
    const MapScaling before = s;
    EXPECT_EQ(ReadScalingFactors(c.speed, rows, s), c.message);
    // On an error nothing may be taken over, not even the good factors: a half-read table would
    // scale the map with a mix of old and new values.
    if (*c.message) {
      EXPECT_EQ(s.Speed, before.Speed);
      EXPECT_EQ(s.Lines[2].Efficiency, 1);
      continue;
    }
    double cell = 0, speed = 0;
    // The expected numbers come from ParseNumber, so the comma cases "1,1" and "0,5" are compared
    // with what the program itself reads from them.
    ASSERT_TRUE(ParseNumber(c.cell, cell) && ParseNumber(c.speed, speed));
    EXPECT_FLOAT_EQ(s.Speed, speed);
    EXPECT_FLOAT_EQ(s.Lines[2].Efficiency, cell);
    EXPECT_EQ(s.Lines[1].Efficiency, 1);
    EXPECT_EQ(s.Quantity, ScaledQuantity::SpecificWork);
    EXPECT_TRUE(AnyFactorDiffersFromOne(s, 3));
  }
}

// Every factor the user gives, in the speed edit, any cell of the table or
// an edit of a copy button, is taken only as a number above 0: a table with
// one factor of 0 or below anywhere is refused whole, whatever the others.
TEST(ManualScaling, AFactorOfZeroOrBelowIsRefusedWhereverItStands) {
  // The first four texts are good factors, and the code below relies on that order. The rest are
  // mostly bad, but "0,75" is good as well, so whether a table is good is worked out from its
  // texts and not from where they were drawn.
  const char* const texts[] = {"1.25", "0.5", "1e-3", "3", "0", "-0", "-0.1", "-2", "-1e-3", "0,75", "-0,5"};
  // The fixed seed makes a failing round come back on the next run.
  std::mt19937 random(56);
  const auto pick = [&] {
    return texts[std::uniform_int_distribution<std::size_t>(0, std::size(texts) - 1)(random)];
  };
  const auto above0 = [](const char* text) {
    double v = 0;
    return ParseNumber(text, v) && v > 0;
  };
  for (int round = 0; round < 500; ++round) {
    // One cell in ten is drawn from all texts; the others share the round's good factor. As 4 and
    // 5 have no common divisor, 20 rounds pair each good factor with each table size from 1 to 5
    // rows.
    SCOPED_TRACE(round);
    // Mostly good factors, now and then one bad one among them.
    const auto cell = [&] { return std::uniform_int_distribution<int>(0, 9)(random) == 0 ? pick() : texts[round % 4]; };
    const char* speed = cell();
    std::vector<std::array<std::string, 3>> rows(static_cast<std::size_t>(1 + round % 5));
    bool good = above0(speed);
    for (auto& row : rows)
      for (auto& text : row) {
        text = cell();
        good = good && above0(text.c_str());
      }
    MapScaling s;
    const std::string error = ReadScalingFactors(speed, rows, s);
    EXPECT_EQ(error.empty(), good) << error;
    if (!good) {
      // The speed is judged first: when both the speed and a cell are bad, the speed's message is
      // the one given.
      EXPECT_EQ(error, above0(speed) ? FactorTableError : SpeedFactorError);
    }
    // The speed text serves a second time as the text beside a copy button, which has to accept
    // exactly the same numbers.
    double copied = 0;
    EXPECT_EQ(CopyButtonFactor(speed, copied), above0(speed)) << speed;
  }
}

TEST(ManualScaling, AllOnesAndCopyButtons) {
  // A new MapScaling has all factors at 1, which is what the first check rests on.
  MapScaling s;
  EXPECT_FALSE(AnyFactorDiffersFromOne(s, 3));
  s.Lines[4].Flow = 2;  // beyond the map's lines
  EXPECT_FALSE(AnyFactorDiffersFromOne(s, 3));
  s.Lines[3].PressureOrWork = 1.5;
  EXPECT_TRUE(AnyFactorDiffersFromOne(s, 3));

  struct Case {
    const char* text;
    bool copied;
    double factor;
  };
  for (const Case c : {Case{"1.25", true, 1.25}, Case{"1e-3", true, 0.001}, Case{"abc", false, 0},
                       Case{"", false, 0}, Case{"0", false, 0}, Case{"-2", false, -2}}) {
    SCOPED_TRACE(c.text);
    // No accepted case has the factor 7, so a factor that was never written would be noticed.
    double factor = 7;
    EXPECT_EQ(CopyButtonFactor(c.text, factor), c.copied);
    if (c.copied) {
      EXPECT_DOUBLE_EQ(factor, c.factor);
    }
  }
  // The numbers 1 to 3 follow the order of the table's columns.
  EXPECT_EQ(CopyButtonError(1), "Error in flow scaling factor");
  EXPECT_EQ(CopyButtonError(2), "Error in efficiency scaling factor");
  EXPECT_EQ(CopyButtonError(3), "Error in pressure ratio / spec Work scaling factor");
}

TEST(ManualScaling, MissingEfficiencyStaysMissingUnderWorkScaling) {
  auto m = Consistent(test::DemoFanMap());
  // The marks sit at different nodes in the two streams, so a mark in one stream must not spoil
  // the same node of the other: the primary efficiency at [2][3] is checked as present at the end.
  m->GridEfficiency[2][2] = MissingEfficiency;
  m->GridEfficiency2[2][3] = MissingEfficiency;
  const auto before = std::make_unique<MapModel>(*m);
  ASSERT_EQ(ScaleMap(*m, Uniform(1, 1, 1.5, ScaledQuantity::SpecificWork)), "");
  EXPECT_TRUE(IsMissingEfficiency(m->GridEfficiency[2][2]));
  EXPECT_TRUE(IsMissingEfficiency(m->GridEfficiency2[2][3]));
  // No efficiency, no work and no torque: nothing is made from the mark.
  for (const float v : {m->GridSpecificWork[2][2], m->GridTorque[2][2], m->GridSpecificWork2[2][3], m->GridTorque2[2][3]})
    EXPECT_EQ(v, MissingEfficiency);
  EXPECT_NE(m->GridEfficiency[2][3], MissingEfficiency);
}

// With a single beta line the grid has no spacing. ScaleMap throws instead of returning a message,
// and it must do so before it writes anything, which is why speed and flow get factors that would
// show.
TEST(ManualScaling, AGridOfOneBetaLineIsRefusedUnchanged) {
  auto m = Consistent(test::DemoMap());
  m->NumBetaLines = 1;
  const auto before = std::make_unique<MapModel>(*m);
  MapScaling s = Uniform(2, 0.5, 2);
  s.Speed = 1.1;
  EXPECT_THROW((void)ScaleMap(*m, s), std::out_of_range);
  EXPECT_EQ(m->SpeedValues, before->SpeedValues);
  EXPECT_EQ(m->SurgeFlow, before->SurgeFlow);
  EXPECT_EQ(m->GridMassFlow, before->GridMassFlow);
}

// A scaling that would make a possible value impossible is refused, the map
// left bit for bit as it was; one that leaves an impossible value impossible
// is not.
TEST(ManualScaling, AScalingThatWouldMakeAValueImpossibleIsRefused) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing. Each case
    // calls it for a new map, so no case sees another's changes.
    std::unique_ptr<MapModel> (*map)();
    MapScaling s;
    const char* message;
  };
  // Takes the scaling by value and returns the altered copy, so a single factor can be changed
  // inside the table of cases.
  const auto with = [](MapScaling s, auto change) {
    change(s);
    return s;
  };
  // The demo map, its surge point on line 1 beyond the surge end of its line.
  const auto demo = [] {
    auto m = Consistent(test::DemoMap());
    m->SurgeBeta[1] = 3.0f;
    // After the beta is moved, the surge point is read from the grid again, so that the map starts
    // out with surge values that belong to its beta.
    SurgeLineFromGrid(*m, 1, 1);
    return m;
  };
  const auto fan = [] { return Consistent(test::DemoFanMap()); };
  // The demo pair as the program reads it, in its gas model.
  const auto read = [] {
    auto m = NewMapModel();
    ScriptedPrompts prompts;
    // EXPECT and not ASSERT, because ASSERT needs a function returning void and this lambda
    // returns the map.
    EXPECT_EQ(LoadMapFiles(*m, CAMBREL_TEST_DATA "/output/demo.MEA", prompts).ErrorCode, 0);
    return m;
  };
  const Case cases[] = {
      {"work factor 800: efficiencies beyond 1", read, Uniform(1, 1, 800, ScaledQuantity::SpecificWork),
       "The map cannot be scaled with these factors.\rSpeed line 0.5, beta line 3: the efficiency would be 1.68314 "
       "instead of 0.84375"},
      {"pressure-rise factor 3e38: infinite pressure ratio", demo, Uniform(1, 1, 3e38),
       "The map cannot be scaled with these factors.\rSpeed line 1, beta line 3: the pressure ratio would be infinite "
       "instead of 2.5"},
      {"efficiency factor 1.25", demo, Uniform(1, 1.25, 1),
       "The map cannot be scaled with these factors.\rSpeed line 0.5, beta line 2: the efficiency would be 1.01562 "
       "instead of 0.8125"},
      // The line named by the speed the map has, not the scaled one.
      {"efficiency and speed factor 1.25", demo, with(Uniform(1, 1.25, 1), [](MapScaling& s) { s.Speed = 1.25; }),
       "The map cannot be scaled with these factors.\rSpeed line 0.5, beta line 2: the efficiency would be 1.01562 "
       "instead of 0.8125"},
      {"negative flow factor of one line", demo, with(Uniform(1, 1, 1), [](MapScaling& s) { s.Lines[2].Flow = -1; }),
       "The map cannot be scaled with these factors.\rSpeed line 0.75, beta line 1: the flow would be -9 instead of "
       "9"},
      {"a fan's secondary efficiency", fan,
       with(Uniform(1, 1.25, 1), [](MapScaling& s) { s.Efficiency = ScaledStreams::Secondary; }),
       "The map cannot be scaled with these factors.\rSpeed line 0.75, beta line 3: the secondary efficiency would "
       "be 1.01562 instead of 0.8125"},
      // Below a pressure ratio of 1 a compressor's efficiency is no longer
      // possible: the stage would give out more work than the expansion holds.
      {"a pressure-rise factor of -0.1", demo, Uniform(1, 1, -0.1),
       "The map cannot be scaled with these factors.\rSpeed line 0.5, beta line 1: the efficiency would be 0.75 at a "
       "pressure ratio of 0.9875 instead of 0.75 at 1.125"},
      {"a pressure-rise factor of -1.25 on the line whose surge point lies above its grid", demo,
       with(Uniform(1, 1, 1), [](MapScaling& s) { s.Lines[1].PressureOrWork = -1.25; }),
       "The map cannot be scaled with these factors.\rSpeed line 0.5, beta line 1: the efficiency would be 0.75 at a "
       "pressure ratio of 0.84375 instead of 0.75 at 1.125"},
      {"speed beyond single precision", demo, with(Uniform(1, 1, 1), [](MapScaling& s) { s.Speed = 1e39; }),
       SpeedFactorError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = c.map();
    const auto before = std::make_unique<MapModel>(*m);
    EXPECT_EQ(ScaleMap(*m, c.s), c.message);
    // The whole map is compared, so a check that runs after part of the map has been overwritten
    // would fail here even with the right message.
    EXPECT_TRUE(test::SameMapValues(*m, *before));
  }

  // An extrapolated node whose efficiency is impossible already is carried.
  auto m = Consistent(test::DemoMap());
  // A pressure ratio below 1 with a negative efficiency stands for such a node. Factor 0.5 takes
  // -0.5 to -0.25: still impossible, but not made so by the scaling.
  m->GridPressureRatio[1][1] = 0.75f;
  m->GridEfficiency[1][1] = -0.5f;
  ASSERT_EQ(ScaleMap(*m, Uniform(1, 0.5, 1)), "");
  EXPECT_EQ(m->GridEfficiency[1][1], -0.25f);
}

// Either separator can be typed, whatever the system's one, and is read:
// "1,1" is 1.1, not 11.
TEST(ManualScaling, FactorKeysTakeEitherSeparator) {
  struct Case {
    char32_t key;
    bool accepted;
  };
  // 8 and 9 are the backspace and tab characters, needed for editing and for moving between cells.
  // The signs are accepted because an exponent may need them, as in 1e-3; a negative factor can
  // thus be typed and is refused when the texts are read.
  for (const Case c : {Case{U'0', true}, Case{U'9', true}, Case{U'.', true}, Case{U',', true}, Case{8, true},
                       Case{9, true}, Case{U'-', true}, Case{U'e', true}, Case{U'E', true},
                       Case{U'+', true}, Case{U'a', false}, Case{U' ', false}})
    EXPECT_EQ(ScalingFactorKeyAccepted(c.key), c.accepted) << static_cast<unsigned>(c.key);
  MapScaling s;
  // The one row mixes both separators, so each text is read by itself and no separator is fixed
  // for the table.
  ASSERT_EQ(ReadScalingFactors("1,1", {{"1,1", "0.5", "1,25"}}, s), "");
  EXPECT_DOUBLE_EQ(s.Speed, 1.1);
  EXPECT_DOUBLE_EQ(s.Lines[1].Flow, 1.1);
  EXPECT_DOUBLE_EQ(s.Lines[1].PressureOrWork, 1.25);
}

namespace cambrel {
namespace {

// The cycle program's map file of a scaled map is the same written at once
// and written after its smooth lines were saved and read again: the surge
// line is where the grid puts it, not scaled apart from it.
TEST(ManualScaling, AScaledMapWritesTheSameMapFileBeforeAndAfterItsSmoothLinesAreReadAgain) {
  for (const std::string& measured : {std::string(CAMBREL_TEST_DATA) + "/output/demo.MEA",
                                      std::string(CAMBREL_TEST_DATA) + "/output/demofan.MEA",
                                      std::string(CAMBREL_TEST_DATA) + "/../../examples/axi5.MEA"}) {
    SCOPED_TRACE(measured);
    const char* map = "scaled";
    auto m = NewMapModel();
    ScriptedPrompts prompts;
    ASSERT_EQ(LoadMapFiles(*m, measured, prompts).ErrorCode, 0);
    // Four factor sets covering both quantities, with factors on either side of 1 and flow factors
    // that are the same on all lines, as the beta lines require.
    for (const MapScaling& s : {Uniform(1.0625, 0.98, 1.1), Uniform(0.9, 1, 1.2, ScaledQuantity::SpecificWork),
                                Uniform(1.1, 0.97, 1.13), Uniform(0.93, 1.01, 0.87)}) {
      // Each factor set starts from the map as loaded, so the factors do not build up from one
      // round to the next.
      auto scaled = std::make_unique<MapModel>(*m);
      ASSERT_EQ(ScaleMap(*scaled, s), "");
      TableOutputOptions o;
      o.Kind = TableOutputKind::CycleMap;
      // The same options, title included, serve both outputs, so a difference between them can
      // only come from the map.
      o.Title = map;
      for (int i = 1; i <= scaled->NumSpeedLines; ++i) o.OutputLine[i] = true;
      const TableOutputResult first = BuildTableOutput(*scaled, o);
      ASSERT_TRUE(first.Ok) << first.Error;

      // Saved as the main window saves smooth lines.
      test::TempDir dir;
      // The smooth lines are written from a copy, which keeps the scaled map apart from anything
      // the writer does to its argument.
      auto saved = std::make_unique<MapModel>(*scaled);
      std::vector<std::string> lines;
      // Here false is the good answer, while WriteTextLines on the next step answers true when it
      // has succeeded.
      ASSERT_FALSE(WriteSmoothLinesFile(*saved, lines));
      ASSERT_TRUE(WriteTextLines(dir.File("scaled.SMO"), lines));
      // The loader is given only the .MEA path, so the measured data must lie beside the smooth
      // lines under the same base name.
      std::filesystem::copy_file(measured, dir.File("scaled.MEA"));
      auto again = NewMapModel();
      ASSERT_EQ(LoadMapFiles(*again, dir.File("scaled.MEA"), prompts).ErrorCode, 0);
      const TableOutputResult second = BuildTableOutput(*again, o);
      ASSERT_TRUE(second.Ok) << second.Error;
      // The text is compared line by line and exactly, so even a last printed digit changed by the
      // save and reload would fail.
      EXPECT_EQ(first.File.Lines, second.File.Lines);
    }
  }
}

}  // namespace
}  // namespace cambrel
