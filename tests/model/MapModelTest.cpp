/*
 * Checks what the map model's reset functions wipe and what they must leave alone, along with its
 * start values, the surge-line flag and the mark for a missing efficiency. Each reset test builds
 * a new model, overwrites it with non-zero sentinels, calls one reset and then reads fields from
 * both sides of the boundary. The sentinels are needed because a new model already holds zeros,
 * which would make a forgotten clear look like a working one. Each test owns its model, so the
 * tests share no state.
 */
#include "model/MapModel.h"

#include <gtest/gtest.h>

using namespace cambrel;

namespace {

// Sets every variable that a reset may or may not touch to a recognisable value.
void FillWithSentinels(MapModel& m) {
  m.MapTitle = "Title";
  // 7 differs from 0 and from the design defaults 2.0, 1.0 and 0.9 that ClearMeasuredData writes,
  // and a float holds it exactly, so the tests can compare with EXPECT_EQ.
  m.RefSpeed = m.RefMassFlow = m.RefPressureRatio = m.RefEfficiency = 7;
  m.RefPolytropicEfficiency = m.RefWork = 7;
  m.RefBeta = m.RefMach = m.RefFlowCoeff = m.RefWorkCoeff = m.RefIsentropicWork = m.RefWorkPerSpeed = 7;
  m.DesignPressureRatio = m.DesignMassFlow = m.DesignEfficiency = 7;
  m.NumSpeedLines = 5;
  m.NumBetaLines = 11;
  m.MeasuredDataPresent = m.SurgeLineChecked = m.BypassRatioGiven = m.SurgeTableGiven = true;
  m.SecondaryDataPresent = m.PolytropicInput = m.RelativizedMap = m.PropellerMap = true;
  m.MapTypeIndicator = 11;
  m.CycleDataPresent = true;
  m.CyclePointCount = 3;
  m.CycleTitle = "Cycle";
  m.SmoothDataPresent = m.RefValuesComputed = true;
  m.BetaLineParabola.a0 = 3;
  // Runs from 0 to 60 inclusive so that index 0 is filled too; the resets treat row 0 differently,
  // and only a filled row 0 shows it.
  for (int i = 0; i <= 60; ++i) {
    m.PointsPerSpeedLine[i] = m.SurgePointIndex[i] = m.GridPointsPerLine[i] = 4;
    m.SpeedValues[i] = m.FileSpeedValues[i] = m.GridSpeedValues[i] = m.BetaValues[i] = 7;
    m.SurgePointFlow[i] = m.SurgePointPressureRatio[i] = m.SurgePointPressureRatio2[i] = 7;
    m.SurgeFlow[i] = m.SurgePressureRatio[i] = 7;
    m.SpeedLineInterpolated[i] = m.FileLineInterpolated[i] = true;
    m.LineLabels[i] = 'L';
    m.CycleMassFlow[i] = m.CycleBeta[i] = 7;
    m.CyclePointNames[i] = 'P';
    for (int j = 0; j <= 60; ++j) {
      // A matrix left out of this list would stay at 0 after NewMapModel, and a test that expects
      // it cleared would pass without proving anything.
      for (TMapMatrix* x : {&m.MeasuredMassFlow, &m.MeasuredEfficiency, &m.MeasuredPressureRatio, &m.MeasuredBeta,
                            &m.MeasuredSpecificWork, &m.MeasuredTorque, &m.MeasuredPressureRatio2,
                            &m.MeasuredEfficiency2, &m.MeasuredSpecificWork2, &m.MeasuredTorque2,
                            &m.MeasuredBypassRatio, &m.MeasuredMach, &m.GridMassFlow, &m.GridEfficiency,
                            &m.GridPressureRatio, &m.GridSpecificWork, &m.GridTorque, &m.GridMach,
                            &m.GridPressureRatio2, &m.GridEfficiency2, &m.GridSpecificWork2, &m.GridTorque2,
                            &m.GridBypassRatio})
        (*x)[i][j] = 7;
    }
  }
}

}  // namespace

TEST(MapModel, StartValues) {
  auto m = NewMapModel();
  EXPECT_TRUE(m->UnitsSI);
  EXPECT_FALSE(m->ProgramClosing);
  EXPECT_EQ(m->NumSpeedLines, 0);
  EXPECT_EQ(m->RefSpeed, 0.0);
  EXPECT_EQ(m->GridMassFlow[60][60], 0.0f);
  EXPECT_TRUE(m->MapTitle.empty());
}

TEST(MapModel, ClearMeasuredDataClearsItsListAndKeepsTheRest) {
  auto m = NewMapModel();
  FillWithSentinels(*m);
  ClearMeasuredData(*m);

  EXPECT_TRUE(m->MapTitle.empty());
  EXPECT_EQ(m->NumSpeedLines, 0);
  EXPECT_EQ(m->RefSpeed, 0.0);
  EXPECT_EQ(m->RefWork, 0.0);
  EXPECT_EQ(m->DesignPressureRatio, 2.0);
  EXPECT_EQ(m->DesignMassFlow, 1.0);
  // The exact comparison relies on double precision: 0.9 stored as a float would read back as
  // about 0.89999998 and fail.
  EXPECT_EQ(m->DesignPolytropicEfficiency, 0.9);
  EXPECT_EQ(m->DesignEfficiency, 0.9);
  EXPECT_EQ(m->DesignSpeed, 1.0);
  EXPECT_TRUE(m->TakeFlowSnapshot);
  EXPECT_TRUE(m->EffDefFirstActivation);
  EXPECT_TRUE(m->AutoReferenceSelection);
  EXPECT_FALSE(m->MeasuredDataPresent || m->SurgeLineChecked || m->BypassRatioGiven || m->SurgeTableGiven);
  EXPECT_EQ(m->SymbolFillColor, 0x00FFFFu);
  EXPECT_FALSE(m->CycleDataPresent);
  EXPECT_EQ(m->CyclePointCount, 0);
  // First, middle and last line, so a loop that starts late or stops short of 60 is caught.
  for (int i : {1, 30, 60}) {
    EXPECT_EQ(m->PointsPerSpeedLine[i], 0);
    EXPECT_EQ(m->SurgePointIndex[i], 0);
    EXPECT_EQ(m->SpeedValues[i], 0.0f);
    EXPECT_EQ(m->FileSpeedValues[i], 0.0f);
    EXPECT_EQ(m->SurgePointPressureRatio2[i], 0.0f);
    EXPECT_TRUE(m->LineLabels[i].empty());
    EXPECT_FALSE(m->SpeedLineInterpolated[i]);
    EXPECT_EQ(m->MeasuredMassFlow[i][60], 0.0f);
    EXPECT_EQ(m->MeasuredBypassRatio[i][1], 0.0f);
    EXPECT_EQ(m->MeasuredBeta[i][7], 0.0f);
    EXPECT_EQ(m->CycleMassFlow[i], 0.0f);
    EXPECT_TRUE(m->CyclePointNames[i].empty());
  }

  // What it keeps.
  EXPECT_EQ(m->MeasuredMach[5][5], 7.0f);
  // The reference values are split: RefSpeed and RefWork went to 0 above, while these six survive
  // the same call.
  EXPECT_EQ(m->RefBeta, 7.0);
  EXPECT_EQ(m->RefMach, 7.0);
  EXPECT_EQ(m->RefFlowCoeff, 7.0);
  EXPECT_EQ(m->RefWorkCoeff, 7.0);
  EXPECT_EQ(m->RefIsentropicWork, 7.0);
  EXPECT_EQ(m->RefWorkPerSpeed, 7.0);
  EXPECT_TRUE(m->SecondaryDataPresent && m->PolytropicInput && m->RelativizedMap && m->PropellerMap);
  EXPECT_EQ(m->MapTypeIndicator, 11);
  EXPECT_EQ(m->CycleTitle, "Cycle");
  EXPECT_EQ(m->CycleBeta[3], 7.0f);
  EXPECT_EQ(m->GridMassFlow[3][3], 7.0f);
  EXPECT_EQ(m->GridPointsPerLine[3], 4);
  EXPECT_EQ(m->SurgeFlow[3], 7.0f);
  EXPECT_EQ(m->NumBetaLines, 11);
  // The grid outlives the measured data, so a caller that wants both gone must call ClearGridData
  // as well.
  EXPECT_TRUE(m->SmoothDataPresent);
  // Row and column 0 are not part of the measured map.
  EXPECT_EQ(m->MeasuredMassFlow[0][0], 7.0f);
}

TEST(MapModel, ClearGridDataClearsTheGridAndRowZero) {
  auto m = NewMapModel();
  FillWithSentinels(*m);
  ClearGridData(*m);

  EXPECT_FALSE(m->SmoothDataPresent);
  // The checked flag drops although the surge line's own values stay, as the end of this test
  // shows.
  EXPECT_FALSE(m->SurgeLineChecked);
  EXPECT_FALSE(m->RefValuesComputed);
  for (int i : {1, 60}) {
    EXPECT_EQ(m->GridPointsPerLine[i], 0);
    EXPECT_EQ(m->GridSpeedValues[i], 0.0f);
    // Both ClearMeasuredData and ClearGridData reset this flag.
    EXPECT_FALSE(m->SpeedLineInterpolated[i]);
    EXPECT_FALSE(m->FileLineInterpolated[i]);
    for (const TMapMatrix* x : {&m->GridMassFlow, &m->GridEfficiency, &m->GridPressureRatio, &m->GridSpecificWork,
                                &m->GridTorque, &m->GridMach, &m->GridPressureRatio2, &m->GridEfficiency2,
                                &m->GridSpecificWork2, &m->GridTorque2, &m->GridBypassRatio})
      EXPECT_EQ((*x)[i][60], 0.0f);
  }
  // The zero-speed line in row 0 goes too.
  EXPECT_EQ(m->GridMassFlow[0][5], 0.0f);
  // Column 0 is cleared as well, whereas ClearMeasuredData leaves element [0][0] of its flow
  // matrix at 7.
  EXPECT_EQ(m->GridPressureRatio[0][0], 0.0f);

  // The measured data, the beta lines and the surge line stay.
  EXPECT_EQ(m->NumSpeedLines, 5);
  EXPECT_EQ(m->MeasuredMassFlow[2][2], 7.0f);
  EXPECT_EQ(m->NumBetaLines, 11);
  EXPECT_EQ(m->BetaValues[4], 7.0f);
  EXPECT_EQ(m->BetaLineParabola.a0, 3.0);
  EXPECT_EQ(m->SurgeFlow[4], 7.0f);
  EXPECT_EQ(m->SurgePressureRatio[4], 7.0f);
}

TEST(MapModel, ClearCycleDataKeepsTitleAndBetas) {
  auto m = NewMapModel();
  FillWithSentinels(*m);
  ClearCycleData(*m);
  EXPECT_FALSE(m->CycleDataPresent);
  EXPECT_EQ(m->CyclePointCount, 0);
  EXPECT_EQ(m->CycleMassFlow[60], 0.0f);
  EXPECT_TRUE(m->CyclePointNames[1].empty());
  EXPECT_EQ(m->CycleTitle, "Cycle");
  EXPECT_EQ(m->CycleBeta[1], 7.0f);
}

// The flag is recomputed on each call from the current fields: it is true if a line from 1 to
// NumSpeedLines has a non-zero surge point index, or if SurgeTableGiven is set. The steps build on
// one model, so their order matters.
TEST(MapModel, UpdateSurgeLineGiven) {
  auto m = NewMapModel();
  m->NumSpeedLines = 3;
  UpdateSurgeLineGiven(*m);
  EXPECT_FALSE(m->SurgeLineGiven);
  m->SurgePointIndex[4] = 2;  // beyond the lines in use
  UpdateSurgeLineGiven(*m);
  EXPECT_FALSE(m->SurgeLineGiven);
  m->SurgePointIndex[3] = 2;
  UpdateSurgeLineGiven(*m);
  EXPECT_TRUE(m->SurgeLineGiven);
  m->SurgePointIndex[3] = 0;
  m->SurgeTableGiven = true;
  UpdateSurgeLineGiven(*m);
  EXPECT_TRUE(m->SurgeLineGiven);
}

TEST(MapModel, MissingEfficiencyMarkIsExactInSinglePrecision) {
  // Floats between 2^30 and 2^31 are 128 apart, and 1234560000 = 128 * 9645000, so the mark
  // survives the conversion between float and double without rounding.
  EXPECT_EQ(static_cast<double>(MissingEfficiency), 1234560000.0);
  EXPECT_TRUE(IsMissingEfficiency(1.23456e9));
  // Zero is a value in its own right, so a cleared efficiency does not count as missing.
  EXPECT_FALSE(IsMissingEfficiency(0.0));
}
