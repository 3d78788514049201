#include "model/MapValueGuard.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>

#include "MapTestMaps.h"
#include "model/SurgeLineOnGrid.h"

namespace cambrel {
namespace {

using testmaps::CompressorTestMap;
using testmaps::FanTestMap;
using testmaps::PropellerTestMap;

// The guarded groups of two models hold the same bits.
bool SameMap(const MapModel& a, const MapModel& b) {
  const auto same = [](const auto& x, const auto& y) { return std::memcmp(&x, &y, sizeof x) == 0; };
  return same(static_cast<const TSurgeLine&>(a), static_cast<const TSurgeLine&>(b)) &&
         same(a.GridMassFlow, b.GridMassFlow) && same(a.GridPressureRatio, b.GridPressureRatio) &&
         same(a.GridEfficiency, b.GridEfficiency) && same(a.GridEfficiency2, b.GridEfficiency2) &&
         same(a.GridSpecificWork, b.GridSpecificWork) && same(a.SpeedValues, b.SpeedValues) &&
         same(a.GridSpeedValues, b.GridSpeedValues) && a.NumSpeedLines == b.NumSpeedLines &&
         a.NumBetaLines == b.NumBetaLines && same(a.MeasuredMassFlow, b.MeasuredMassFlow) &&
         same(a.FitUndoRows, b.FitUndoRows) && a.FitUndoLine == b.FitUndoLine;
}

// Each edit of the compressor test map (7 lines 0.5..1.1, 11 beta lines) and
// what the guard makes of it: kept, or refused with this text.
TEST(MapValueGuard, RefusesOnlyWhatWasPossibleAndNamesIt) {
  struct Case {
    const char* what;
    void (*edit)(MapModel&);
    const char* refusal;  // "" when kept
  };
  const Case cases[] = {
      {"a possible change", [](MapModel& m) { m.GridEfficiency[2][3] = 0.5f; }, ""},
      {"a flow below 0", [](MapModel& m) { m.GridMassFlow[4][6] = -2.5f; },
       "Speed line 0.8, beta line 6: the flow would be -2.5 instead of 15.04"},
      {"a pressure ratio of 0", [](MapModel& m) { m.GridPressureRatio[1][1] = 0; },
       "Speed line 0.5, beta line 1: the pressure ratio would be 0 instead of 1.5"},
      {"an efficiency above 1", [](MapModel& m) { m.GridEfficiency[7][11] = 1.0057f; },
       "Speed line 1.1, beta line 11: the efficiency would be 1.0057 instead of 0.732746"},
      // A work is its efficiency's: one written alone follows it again.
      {"a work not finite", [](MapModel& m) { m.GridSpecificWork[3][2] = std::numeric_limits<float>::infinity(); },
       ""},
      {"the last line's surge point", [](MapModel& m) { m.SurgeEfficiency[7] = -0.25f; },
       "Speed line 1.1, surge point: the efficiency would be -0.25 instead of 0.744987"},
      {"an efficiency of 0", [](MapModel& m) { m.GridEfficiency[2][2] = 0; },
       "Speed line 0.6, beta line 2: the efficiency would be 0 instead of 0.818159"},
      {"the missing mark", [](MapModel& m) { m.GridEfficiency[2][2] = MissingEfficiency; }, ""},
      {"a second stream of a compressor", [](MapModel& m) { m.GridPressureRatio2[2][2] = -1; }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto m = CompressorTestMap();
    const auto before = std::make_unique<MapModel>(*m);
    const GuardedEdit edit = GuardMapValues(*m, [&] { c.edit(*m); });
    EXPECT_EQ(edit.Refusal ? DescribeRefusal(*edit.Refusal, *m) : "", c.refusal);
    EXPECT_EQ(edit.Done, !edit.Refusal);
    if (edit.Refusal) {
      EXPECT_TRUE(SameMap(*m, *before));
    }
  }

  // The surge point that the grid gives a line is held too, where no stored
  // value moves: beyond the end of line 5, possible nodes extrapolate to a
  // flow below 0.
  auto beyond = CompressorTestMap();
  beyond->SurgeBeta[5] = 1.5f;
  const GuardedEdit extrapolated = GuardMapValues(*beyond, [&] { beyond->GridMassFlow[5][10] = 20; });
  ASSERT_TRUE(extrapolated.Refusal);
  EXPECT_EQ(DescribeRefusal(*extrapolated.Refusal, *beyond).substr(0, 50), "Speed line 0.9, surge point: the flow would be -4.");

  // A value impossible before the edit is carried, whatever becomes of it;
  // one that held the missing mark is named so.
  auto m = CompressorTestMap();
  m->GridEfficiency[2][2] = 0;
  m->GridEfficiency[3][3] = MissingEfficiency;
  EXPECT_TRUE(GuardMapValues(*m, [&] { m->GridEfficiency[2][2] = -0.5f; }));
  const GuardedEdit missing = GuardMapValues(*m, [&] { m->GridEfficiency[3][3] = 1.5f; });
  ASSERT_TRUE(missing.Refusal);
  EXPECT_EQ(DescribeRefusal(*missing.Refusal, *m), "Speed line 0.7, beta line 3: the efficiency would be 1.5 instead of missing");
}

TEST(MapValueGuard, SecondStreamsAndThePropellersWords) {
  auto fan = FanTestMap(false);
  GuardedEdit edit = GuardMapValues(*fan, [&] { fan->GridEfficiency2[2][4] = 1.25f; });
  ASSERT_TRUE(edit.Refusal);
  EXPECT_EQ(edit.Refusal->Quantity, MapQuantity::Efficiency2);
  EXPECT_EQ(edit.Refusal->Speed, fan->SpeedValues[2]);
  EXPECT_EQ(edit.Refusal->BetaLine, 4);

  // The core efficiency of a compressor is held where its overall efficiency
  // is possible.
  auto m = CompressorTestMap();
  for (int i = 1; i <= 7; ++i)
    for (int j = 1; j <= 11; ++j) m->GridEfficiency2[i][j] = 0.9f;
  edit = GuardMapValues(*m, [&] { m->GridEfficiency2[3][5] = -0.1445f; });
  ASSERT_TRUE(edit.Refusal);
  EXPECT_EQ(DescribeRefusal(*edit.Refusal, *m), "Speed line 0.7, beta line 5: the core efficiency would be -0.1445 instead of 0.9");
  m->GridEfficiency[3][5] = 0;
  EXPECT_TRUE(GuardMapValues(*m, [&] { m->GridEfficiency2[3][5] = -0.1445f; }));

  auto propeller = PropellerTestMap();
  edit = GuardMapValues(*propeller, [&] { propeller->GridMassFlow[1][1] = -1; });
  ASSERT_TRUE(edit.Refusal);
  EXPECT_EQ(RefusalText("No.", *edit.Refusal, *propeller),
            "No.\rAdvance ratio line 0.5, beta line 1: the advance ratio would be -1 instead of 0.5");
  propeller->AdvanceRatioLines = false;
  edit = GuardMapValues(*propeller, [&] { propeller->GridPressureRatio[2][1] = 0; });
  ASSERT_TRUE(edit.Refusal);
  EXPECT_EQ(DescribeRefusal(*edit.Refusal, *propeller).substr(0, 50), "Pitch line 0.6, beta line 1: the power coefficient");
}

// Moves lines `at` and above one line up (grid rows, speeds, surge points),
// with line `at` left as a copy of the one it was, for a test to make a new
// line of.
void MakeRoomForALine(MapModel& m, int at) {
  for (int i = m.NumSpeedLines; i >= at; --i) {
    for (TMapMatrix* g : {&m.GridMassFlow, &m.GridPressureRatio, &m.GridEfficiency, &m.GridSpecificWork, &m.GridTorque})
      (*g)[i + 1] = (*g)[i];
    m.SpeedValues[i + 1] = m.GridSpeedValues[i + 1] = m.GridSpeedValues[i];
    for (Parameter_Values* v : {&m.SurgeFlow, &m.SurgePressureRatio, &m.SurgeEfficiency, &m.SurgeWork, &m.SurgeBeta})
      (*v)[i + 1] = (*v)[i];
  }
}

// Lines added or taken away: a line the map had is the line of its speed, a
// new one is held where the lines next to it in speed are possible.
TEST(MapValueGuard, AnAddedLineIsHeldToItsNeighbours) {
  // A line of speed 0.75 between lines 3 (0.7) and 4 (0.8), made of line 4's
  // values with one flow below 0.
  const auto addLine = [](MapModel& m, float flow) {
    MakeRoomForALine(m, 4);
    m.SpeedValues[4] = m.GridSpeedValues[4] = 0.75f;
    m.GridMassFlow[4][2] = flow;
    ++m.NumSpeedLines;
  };
  auto m = CompressorTestMap();
  GuardedEdit edit = GuardMapValues(*m, [&] { addLine(*m, -3); });
  ASSERT_TRUE(edit.Refusal);
  EXPECT_EQ(DescribeRefusal(*edit.Refusal, *m), "Speed line 0.75, beta line 2: the flow would be -3");
  EXPECT_EQ(m->NumSpeedLines, 7);
  // Its values are possible, but a grid line without a line of the measured
  // data (or the mark of an interpolated one) would not open again once saved.
  edit = GuardMapValues(*m, [&] { addLine(*m, 15); });
  ASSERT_TRUE(edit.Refusal);
  EXPECT_FALSE(edit.Refusal->ReadAgainProblem.empty());
  EXPECT_NE(DescribeRefusal(*edit.Refusal, *m).find("\rSaved as smooth lines, this grid could not be read again."),
            std::string::npos);
  EXPECT_EQ(m->NumSpeedLines, 7);
  // A control's trial step meets the same refusal: it stops before a step
  // its command would refuse.
  const std::optional<ValueRefusal> tried = TryMapValues(*m, [&] { addLine(*m, 15); });
  ASSERT_TRUE(tried);
  EXPECT_FALSE(tried->ReadAgainProblem.empty());
  EXPECT_EQ(m->NumSpeedLines, 7);
  {
    const MapValueGuard valuesOnly(*m, ReadAgain::NotHeld);
    addLine(*m, 15);
    EXPECT_FALSE(valuesOnly.KeepOrRestore());
  }
  EXPECT_EQ(m->NumSpeedLines, 8);

  // Where a neighbour's node was impossible, the new line's is carried; the
  // lines moved up are the same lines as before.
  m = CompressorTestMap();
  m->GridMassFlow[3][2] = 0;
  m->GridEfficiency[5][6] = 0;
  EXPECT_TRUE(GuardMapValues(*m, [&] { addLine(*m, -3); }));

  // A fan's added line is held in its secondary values too: a line above the
  // top one, of the top line's values but one secondary pressure ratio.
  auto fan = FanTestMap(false);
  edit = GuardMapValues(*fan, [&] {
    for (TMapMatrix* g : {&fan->GridMassFlow, &fan->GridPressureRatio, &fan->GridEfficiency, &fan->GridSpecificWork,
                          &fan->GridTorque, &fan->GridPressureRatio2, &fan->GridEfficiency2})
      (*g)[8] = (*g)[7];
    for (Parameter_Values* s : {&fan->SurgeFlow, &fan->SurgePressureRatio, &fan->SurgeEfficiency, &fan->SurgeWork,
                                &fan->SurgePressureRatio2, &fan->SurgeEfficiency2, &fan->SurgeBeta})
      (*s)[8] = (*s)[7];
    fan->SpeedValues[8] = fan->GridSpeedValues[8] = 1.2f;
    fan->GridPointsPerLine[8] = fan->GridPointsPerLine[7];
    fan->GridPressureRatio2[8][3] = -1;
    fan->NumSpeedLines = 8;
  });
  ASSERT_TRUE(edit.Refusal);
  EXPECT_EQ(DescribeRefusal(*edit.Refusal, *fan), "Speed line 1.2, beta line 3: the secondary pressure ratio would be -1");
  EXPECT_EQ(fan->NumSpeedLines, 7);
}

// Beta lines laid anew: a node is held where the points it is interpolated
// or extrapolated from were possible (the line's grid row, or its measured
// points while there was no grid), never exempt for an impossible point
// elsewhere on its line.
TEST(MapValueGuard, AGridOnNewBetaLinesIsHeldWhereItsNodesComeFromPossiblePoints) {
  auto m = CompressorTestMap();
  m->GridEfficiency[6][1] = -0.25f;  // far from beta line 9
  GuardedEdit edit = GuardMapValues(*m, [&] {
    m->BetaLineParabola.c1 += 0.5;
    m->GridEfficiency[6][9] = -0.5f;
  });
  ASSERT_TRUE(edit.Refusal);
  EXPECT_EQ(DescribeRefusal(*edit.Refusal, *m), "Speed line 1, beta line 9: the efficiency would be -0.5");
  for (int k = 7; k <= 11; ++k) m->GridEfficiency[6][k] = -0.25f;  // where beta line 9 now comes from
  SurgeLineFromGrid(*m, 1, m->NumSpeedLines);  // the surge point that follows them
  EXPECT_TRUE(GuardMapValues(*m, [&] {
    m->BetaLineParabola.c1 += 0.5;
    m->GridEfficiency[6][9] = -0.5f;
  }));

  // No grid yet: the measured points hold a first grid, node by node; the
  // measured points lie on the beta lines, so each node comes from its own.
  for (int impossible : {4, 11}) {
    SCOPED_TRACE(impossible);
    m = CompressorTestMap();
    m->SmoothDataPresent = false;
    m->MeasuredEfficiency[2][impossible] = 1.5f;
    EXPECT_TRUE(GuardMapValues(*m, [&] { m->GridEfficiency[2][impossible] = -1; }));
    edit = GuardMapValues(*m, [&] { m->GridEfficiency[2][7] = -1; });
    ASSERT_TRUE(edit.Refusal);
    EXPECT_EQ(edit.Refusal->BetaLine, 7);
    EXPECT_FALSE(GuardMapValues(*m, [&] { m->GridEfficiency[1][7] = -1; }));
  }
}

// An added line is held to both lines it lies between, or beyond the lowest
// or highest line to the two nearest: one impossible node among them carries
// the new line's node.
TEST(MapValueGuard, AnAddedLineBeyondTheLowestIsHeldToTheTwoNearestLines) {
  const auto addBelow = [](MapModel& m, float flow) {
    MakeRoomForALine(m, 1);
    m.SpeedValues[1] = m.GridSpeedValues[1] = 0.25f;
    m.GridMassFlow[1][5] = flow;
    ++m.NumSpeedLines;
  };
  struct Case {
    int impossibleLine;  // 0: none
    bool added;
  };
  for (auto [line, added] : {Case{0, false}, Case{1, true}, Case{2, true}, Case{3, false}}) {
    SCOPED_TRACE(line);
    auto m = CompressorTestMap();
    if (line != 0) m->GridMassFlow[line][5] = 0;
    EXPECT_EQ(GuardMapValues(*m, [&] { addBelow(*m, -3); }).Done, added);
  }
}

TEST(MapValueGuard, AFailedOrThrowingEditAndATrialLeaveTheMapAsItWas) {
  auto m = CompressorTestMap();
  const auto before = std::make_unique<MapModel>(*m);
  const GuardedEdit failed = GuardMapValues(*m, [&] {
    m->GridMassFlow[1][1] = 99;
    m->FitUndoLine = 3;
    return false;
  });
  EXPECT_FALSE(failed.Done);
  EXPECT_FALSE(failed.Refusal);
  EXPECT_TRUE(SameMap(*m, *before));
  EXPECT_THROW(GuardMapValues(*m,
                              [&] {
                                m->GridMassFlow[1][1] = 99;
                                throw std::out_of_range("line");
                              }),
               std::out_of_range);
  EXPECT_TRUE(SameMap(*m, *before));
  // The error cell is the program's, not the map's: a command's status stays.
  EXPECT_FALSE(GuardMapValues(*m, [&] {
    m->LastErrorCode = 7;
    m->GridMassFlow[1][1] = -1;
  }));
  EXPECT_EQ(m->LastErrorCode, 7);

  EXPECT_FALSE(TryMapValues(*m, [&] { m->GridEfficiency[1][1] = 0.75f; }));
  EXPECT_TRUE(TryMapValues(*m, [&] { m->GridMassFlow[1][1] = -1; }));
  // A possible flow that the files would no longer give back is refused
  // as its command would be.
  const std::optional<ValueRefusal> unread = TryMapValues(*m, [&] { m->GridMassFlow[1][1] = 99; });
  ASSERT_TRUE(unread);
  EXPECT_FALSE(unread->ReadAgainProblem.empty());
  m->LastErrorCode = 0;
  EXPECT_TRUE(SameMap(*m, *before));
}

}  // namespace
}  // namespace cambrel
