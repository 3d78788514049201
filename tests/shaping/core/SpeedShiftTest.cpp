/*
 * Checks how a speed line is moved. SpeedShiftForTrack turns a track position into a shift,
 * SpeedShiftLabel puts it into words, SpeedShiftPreview offers a map with the line moved, and
 * ApplySpeedShift stores the new speed. Speeds builds a small map from a list of speeds for each
 * test. A preview must leave the map itself alone, and a shift to zero must not be stored.
 */
#include "shaping/core/SpeedShift.h"

#include <gtest/gtest.h>

#include "ShapingTestMaps.h"

namespace cambrel {
namespace {

std::unique_ptr<MapModel> Speeds(std::initializer_list<double> speeds) {
  auto m = shapingmaps::EmptyMap();
  for (double n : speeds) shapingmaps::AddLine(*m, n, {{5, 1.25, 0.8}, {4, 1.5, 0.8}});
  m->NumBetaLines = 3;
  return m;
}

TEST(SpeedShift, TrackPositionsAreClampedBetweenTheNeighbours) {
  struct Case {
    std::initializer_list<double> speeds;
    int line, track;
    double shift;
  };
  // Track 100 asks for 5 % of a top speed of 1, that is 0.05, but a neighbour only 0.02 away holds
  // the shift at 0.9 * 0.02 = 0.018. Track 50 asks for half, 0.025.
  const Case cases[] = {
      // Inner lines: 5 % of the top speed, or 0.9 of the way to a neighbour.
      {{0.5, 0.75, 1.0}, 2, 100, 0.05},
      {{0.5, 0.75, 1.0}, 2, -100, -0.05},
      {{0.5, 0.74, 0.76, 1.0}, 2, 100, 0.9 * 0.02},
      {{0.5, 0.74, 0.76, 1.0}, 3, -100, 0.9 * -0.02},
      {{0.5, 0.75, 1.0}, 2, 50, 0.025},
      // Line 1 from the zero-speed line.
      {{0.02, 0.5, 1.0}, 1, -100, 0.9 * -0.02},
      // The top line: limits of line NS - 1, and never below that line.
      {{0.5, 0.75, 0.76}, 3, 100, 0.9 * 0.01},
      {{0.5, 0.75, 1.0}, 3, -100, -0.05},
      {{0.9, 0.95, 0.96}, 3, -100, 0.9 * -0.01},
  };
  for (const Case& c : cases) {
    auto m = Speeds(c.speeds);
    EXPECT_NEAR(SpeedShiftForTrack(*m, static_cast<std::uint8_t>(c.line), c.track), c.shift, 1e-7)
        << "line " << c.line << " track " << c.track;
  }
  auto m = Speeds({0.9, 0.95, 0.96});
  // 0.96 - 0.009 = 0.951, so even the lowest position leaves the top line above its neighbour at
  // 0.95.
  EXPECT_NEAR(m->SpeedValues[3] + SpeedShiftForTrack(*m, 3, -100), 0.951, 1e-6);
}

TEST(SpeedShift, LabelShowsOldAndNewValue) {
  auto m = Speeds({0.5, 0.75, 1.0});
  EXPECT_EQ(SpeedShiftLabel(*m, 0.75, 0.75 + SpeedShiftForTrack(*m, 2, 50)), "Old Speed=0.75   New Speed =0.775");
  m->PropellerMap = true;
  EXPECT_EQ(SpeedShiftLabel(*m, 2, 2.5), "Old Pitch=2   New Pitch =2.5");
  // PropellerMap is still set here: the advance ratio takes precedence over the pitch.
  m->AdvanceRatioLines = true;
  EXPECT_EQ(SpeedShiftLabel(*m, 2, 2.5), "Old Advance Ratio=2   New Advance Ratio =2.5");
}

TEST(SpeedShift, APreviewShowsTheShiftedLineAndLeavesTheMapAsItIs) {
  auto m = Speeds({0.5, 0.75, 1.0});
  for (int j = 1; j <= 3; ++j) {
    m->GridSpecificWork[2][j] = 1000.0f * j;
    m->GridTorque[2][j] = 0.1f * j;  // stale on purpose: the map keeps it
  }
  const auto torque = m->GridTorque;
  const float speed = m->SpeedValues[2];
  {
    const SpeedShiftPreview p(*m, 2, 0.75, 0.025);
    EXPECT_FLOAT_EQ(p.Map().SpeedValues[2], 0.775f);
    // Torque is specific work divided by speed, here 2000 / 0.775, which is why a shift to 0 must
    // not write one.
    EXPECT_FLOAT_EQ(p.Map().GridTorque[2][2], 2000.0f / 0.775f);
    EXPECT_EQ(p.Map().SpeedValues[1], m->SpeedValues[1]);
  }
  // Shifted to 0: no torque written.
  EXPECT_EQ(SpeedShiftPreview(*m, 2, 0.75, -0.75).Map().GridTorque, torque);
  EXPECT_EQ(m->SpeedValues[2], speed);
  EXPECT_EQ(m->GridTorque, torque);
}

TEST(SpeedShift, ApplyNeverStoresASpeedOfZeroOrBelow) {
  auto m = Speeds({0.5, 0.75, 1.0});
  EXPECT_TRUE(ApplySpeedShift(*m, 2, 0.75, 0.025));
  EXPECT_FLOAT_EQ(m->SpeedValues[2], 0.775f);
  EXPECT_EQ(m->FileSpeedValues[2], m->SpeedValues[2]);
  // A value that differs from the map's, to show that a refused shift still sets the file's speed
  // back to the stored 0.5.
  m->FileSpeedValues[1] = 7;
  EXPECT_FALSE(ApplySpeedShift(*m, 1, 0.5, -0.5));
  EXPECT_EQ(m->SpeedValues[1], 0.5f);
  EXPECT_EQ(m->FileSpeedValues[1], 0.5f);
}

}  // namespace
}  // namespace cambrel
