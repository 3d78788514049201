/*
 * Checks how one speed line's efficiencies are shifted, from the track bar position to the changed
 * map. The position becomes an efficiency shift; a preview then shows the shifted line on a map of
 * its own, while applying writes it into the given map. Both start from a row read beforehand with
 * LineEfficiencies, so shifts tried one after another do not add up.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "../../model/MapTestMaps.h"
#include "shaping/core/PeakEfficiencyShift.h"

namespace cambrel {
namespace {

TEST(PeakEfficiencyShift, TheTrackBarsTopRaisesAndItsBottomLowersByFiveHundredths) {
  struct Case {
    int position;
    double shift;
  };
  // The shift is -position / 2000, so 40 gives -0.02. Positions past the ends are held there: -250
  // gives 0.05, like -100.
  for (auto [position, shift] : {Case{-100, 0.05}, Case{100, -0.05}, Case{0, 0}, Case{40, -0.02}, Case{-250, 0.05}})
    EXPECT_DOUBLE_EQ(PeakShiftForTrack(position), shift) << position;
}

TEST(PeakEfficiencyShift, APreviewShowsTheShiftedLineAndLeavesTheMapAsItIs) {
  auto m = testmaps::CompressorTestMap();
  const std::uint8_t k = 3;
  // A saved efficiency of exactly 0 is shifted like any other.
  m->GridEfficiency[k][2] = 0;
  m->GridTorque[k][5] = 123.25f;  // a torque the preview recomputes
  const auto before = std::make_unique<MapModel>(*m);
  const SavedEfficiencyRow saved = LineEfficiencies(*m, k);
  for (double shift : {0.05, -0.05}) {
    const PeakShiftPreview preview(*m, k, saved, shift);
    const MapModel& shown = preview.Map();
    for (int j = 1; j <= m->NumBetaLines; ++j) {
      EXPECT_EQ(shown.GridEfficiency[k][j], static_cast<float>(saved[j] + shift)) << j;
      EXPECT_FLOAT_EQ(shown.GridTorque[k][j], shown.GridSpecificWork[k][j] / shown.SpeedValues[k]) << j;
    }
    // The other lines as they are.
    EXPECT_EQ(shown.GridEfficiency[k + 1], m->GridEfficiency[k + 1]);
    EXPECT_EQ(m->GridEfficiency, before->GridEfficiency);
    EXPECT_EQ(m->GridSpecificWork, before->GridSpecificWork);
    EXPECT_EQ(m->GridTorque, before->GridTorque);
  }
  // At speed 0 the torque is left alone.
  m->SpeedValues[k] = 0;
  EXPECT_EQ(PeakShiftPreview(*m, k, saved, 0.05).Map().GridTorque[k], before->GridTorque[k]);
  EXPECT_THROW(PeakShiftPreview(*m, 61, saved, 0.05), std::out_of_range);
}

TEST(PeakEfficiencyShift, ApplyingCommitsEfficiencyWorkAndTorque) {
  auto m = testmaps::CompressorTestMap();
  const SavedEfficiencyRow saved = LineEfficiencies(*m, 4);
  const TMapMatrix flow = m->GridMassFlow, pressureRatio = m->GridPressureRatio;
  ApplyPeakShift(*m, 4, saved, -0.0125);
  for (int j = 1; j <= m->NumBetaLines; ++j) {
    EXPECT_EQ(m->GridEfficiency[4][j], static_cast<float>(saved[j] - 0.0125)) << j;
    // Work is expected from the efficiency already narrowed to float, and torque from the stored
    // work. The comparison is exact, so carrying doubles through could fail on the last bit.
    EXPECT_EQ(m->GridSpecificWork[4][j],
              static_cast<float>(WorkFromPressureRatio(*m, m->GridPressureRatio[4][j], m->GridEfficiency[4][j])));
    EXPECT_EQ(m->GridTorque[4][j], static_cast<float>(m->GridSpecificWork[4][j] / m->SpeedValues[4]));
  }
  EXPECT_EQ(m->GridMassFlow, flow);
  EXPECT_EQ(m->GridPressureRatio, pressureRatio);
}

}  // namespace
}  // namespace cambrel
