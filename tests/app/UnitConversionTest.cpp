// The switch between SI and US units: the specific work and the torque of the
// measured points, the grid and the surge line, the reference work, and the
// buttons, check marks and status text that follow the unit system.

#include "FileCommandsFixture.h"
#include "app/UnitConversion.h"
#include "model/DerivedValues.h"
#include "model/Thermodynamics.h"

using namespace cambrel;

namespace {

// Two lines (speeds 0.5 and 0) with measured points, grid nodes and surge
// points of both streams, their works and torques derived in SI units; one
// measured point without an efficiency.
void FillWork(MapModel& m) {
  m.UnitsSI = true;
  m.WorkUnitFactor = 1;
  m.IdealGasMode = true;
  m.NumSpeedLines = 2;
  m.NumBetaLines = 3;
  m.SecondaryDataPresent = true;
  m.SpeedValues[1] = m.GridSpeedValues[1] = 0.5f;
  m.SpeedValues[2] = m.GridSpeedValues[2] = 0.0f;
  for (int i = 1; i <= 2; ++i) {
    m.PointsPerSpeedLine[i] = 2;
    m.GridPointsPerLine[i] = 3;
    for (int j = 1; j <= 3; ++j) {
      const float pr = 1.5f + 0.25f * static_cast<float>(i + j);
      m.MeasuredPressureRatio[i][j] = m.GridPressureRatio[i][j] = pr;
      m.MeasuredPressureRatio2[i][j] = m.GridPressureRatio2[i][j] = pr - 0.25f;
      m.MeasuredEfficiency[i][j] = m.GridEfficiency[i][j] = 0.8125f;
      m.MeasuredEfficiency2[i][j] = m.GridEfficiency2[i][j] = 0.875f;
      m.MeasuredTorque[i][j] = m.GridTorque[i][j] = 7.0f;
    }
    m.SurgePressureRatio[i] = m.SurgePressureRatio2[i] = 2.5f;
    m.SurgeEfficiency[i] = m.SurgeEfficiency2[i] = 0.75f;
  }
  m.MeasuredEfficiency[1][2] = MissingEfficiency;
  m.RefWork = 4184.0 * 2;
  RecomputeSpecificWork(m);
}

bool Same(const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

class UnitConversionTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { startDir_ = QDir::currentPath(); }
  void cleanup() { QDir::setCurrent(startDir_); }

  void WorkInUSUnits();
  void SIUSSILeavesEveryValueAsItWas();
  void SwitchesFollowTheUnitSystem();

 private:
  QString startDir_;
};

void UnitConversionTest::WorkInUSUnits() {
  auto model = NewMapModel();
  MapModel& m = *model;
  FillWork(m);
  const auto si = std::make_unique<MapModel>(m);
  ConvertWorkToUSUnits(m);
  QVERIFY(!m.UnitsSI);
  QCOMPARE(m.WorkUnitFactor, 4184.0);
  QCOMPARE(m.RefWork, 2.0);
  // Every work is the SI work over 4184, as its pressure ratio and
  // efficiency give it in the new unit.
  const auto near = [](float us, float siWork) { return std::fabs(us - siWork / 4184.0f) <= 1e-6f * std::fabs(us); };
  QVERIFY(near(m.MeasuredSpecificWork[1][1], si->MeasuredSpecificWork[1][1]));
  QVERIFY(near(m.MeasuredSpecificWork2[1][1], si->MeasuredSpecificWork2[1][1]));
  QVERIFY(near(m.GridSpecificWork[2][3], si->GridSpecificWork[2][3]));
  QVERIFY(near(m.SurgeWork[1], si->SurgeWork[1]));
  QVERIFY(near(m.SurgeWork2[2], si->SurgeWork2[2]));
  QCOMPARE(m.GridSpecificWork[2][3],
           static_cast<float>(WorkFromPressureRatio(m, m.GridPressureRatio[2][3], m.GridEfficiency[2][3])));
  // Torque is work per speed value: twice the work on a line of speed 0.5.
  QCOMPARE(m.MeasuredTorque[1][1], m.MeasuredSpecificWork[1][1] * 2);
  QCOMPARE(m.GridTorque[1][3], m.GridSpecificWork[1][3] * 2);
  QCOMPARE(m.MeasuredTorque2[1][1], m.MeasuredSpecificWork2[1][1] * 2);
  // A line of speed 0 keeps its torque; a missing work and torque stay
  // missing.
  QCOMPARE(m.MeasuredTorque[2][1], 7.0f);
  QCOMPARE(m.GridTorque[2][1], 7.0f);
  QCOMPARE(m.MeasuredSpecificWork[1][2], MissingEfficiency);
  QCOMPARE(m.MeasuredTorque[1][2], MissingEfficiency);
  // Only the points of each line and the beta lines of the grid.
  QCOMPARE(m.MeasuredSpecificWork[1][3], 0.0f);
}

void UnitConversionTest::SIUSSILeavesEveryValueAsItWas() {
  auto model = NewMapModel();
  MapModel& m = *model;
  FillWork(m);
  const auto before = std::make_unique<MapModel>(m);
  ConvertWorkToUSUnits(m);
  ConvertWorkToSIUnits(m);
  QVERIFY(m.UnitsSI);
  QCOMPARE(m.WorkUnitFactor, 1.0);
  QCOMPARE(m.RefWork, before->RefWork);
  // Each work and torque to the last bit: they follow from the pressure
  // ratios and efficiencies, which the switch leaves alone.
  QVERIFY(Same(m.MeasuredSpecificWork, before->MeasuredSpecificWork));
  QVERIFY(Same(m.MeasuredSpecificWork2, before->MeasuredSpecificWork2));
  QVERIFY(Same(m.MeasuredTorque, before->MeasuredTorque));
  QVERIFY(Same(m.MeasuredTorque2, before->MeasuredTorque2));
  QVERIFY(Same(m.GridSpecificWork, before->GridSpecificWork));
  QVERIFY(Same(m.GridSpecificWork2, before->GridSpecificWork2));
  QVERIFY(Same(m.GridTorque, before->GridTorque));
  QVERIFY(Same(m.GridTorque2, before->GridTorque2));
  QVERIFY(Same(m.SurgeWork, before->SurgeWork));
  QVERIFY(Same(m.SurgeWork2, before->SurgeWork2));
}

void UnitConversionTest::SwitchesFollowTheUnitSystem() {
  Shell s;
  s.ReadMeasured(Data("mea/grid-three-lines.MEA"));
  const float work = s.m.MeasuredSpecificWork[2][2];
  QVERIFY(s.IsEnabled(Cmd::ConvertToUSBtn));
  QVERIFY(!s.IsEnabled(Cmd::ConvertToSIBtn));

  s.logic.Dispatch(Cmd::ConvertToUSBtn);
  QCOMPARE(s.logic.status.text[0], std::string("Compressor Map - US Units"));
  QVERIFY(!s.IsEnabled(Cmd::ConvertToUSBtn));
  QVERIFY(s.IsEnabled(Cmd::ConvertToSIBtn));
  QVERIFY(s.logic.commands.IsChecked(Cmd::US1));
  QVERIFY(!s.logic.commands.IsChecked(Cmd::SI1));
  QCOMPARE(s.logic.axisTexts->WorkAxisText, std::string("Spec. Work [BTU/(lbm*R)]"));
  const float us = s.m.MeasuredSpecificWork[2][2];
  QVERIFY(std::fabs(us - work / 4184.0f) <= 1e-6f * std::fabs(us));

  // Units > US again changes nothing.
  s.logic.Dispatch(Cmd::US1);
  QCOMPARE(s.m.MeasuredSpecificWork[2][2], us);
  QCOMPARE(s.m.WorkUnitFactor, 4184.0);

  s.logic.Dispatch(Cmd::SI1);
  QCOMPARE(s.logic.status.text[0], std::string("Compressor Map - SI Units"));
  QVERIFY(s.IsEnabled(Cmd::ConvertToUSBtn));
  QVERIFY(!s.IsEnabled(Cmd::ConvertToSIBtn));
  QVERIFY(s.logic.commands.IsChecked(Cmd::SI1));
  QCOMPARE(s.logic.axisTexts->WorkAxisText, std::string("Spec. Work [J/(kg*K)]"));

  // Without data only the factor, the texts and the switches change.
  Shell empty;
  empty.logic.Dispatch(Cmd::US1);
  QCOMPARE(empty.m.WorkUnitFactor, 4184.0);
  QCOMPARE(empty.logic.status.text[0], std::string());
  QVERIFY(empty.IsEnabled(Cmd::ConvertToSIBtn));
}

QTEST_GUILESS_MAIN(UnitConversionTest)
#include "UnitConversionTest.moc"
