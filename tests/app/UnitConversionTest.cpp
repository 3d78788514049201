// The switch between SI and US units: the specific work and the torque of the
// measured points, the grid and the surge line, the reference work, and the
// buttons, check marks and status text that follow the unit system.

#include "FileCommandsFixture.h"
#include "app/UnitConversion.h"

using namespace cambrel;

namespace {

// Two lines (speeds 0.5 and 0) with measured points, grid nodes and surge
// points; the work values are multiples of 4184 where they must come back
// exactly.
void FillWork(MapModel& m) {
  m.NumSpeedLines = 2;
  m.NumBetaLines = 3;
  m.SpeedValues[1] = 0.5f;
  m.SpeedValues[2] = 0.0f;
  for (int i = 1; i <= 2; ++i) {
    m.PointsPerSpeedLine[i] = 2;
    for (int j = 1; j <= 3; ++j) {
      const float w = 4184.0f * static_cast<float>(i + j);
      m.MeasuredSpecificWork[i][j] = w;
      m.MeasuredSpecificWork2[i][j] = w / 2;
      m.GridSpecificWork[i][j] = w * 2;
      m.GridSpecificWork2[i][j] = w / 4;
      m.MeasuredTorque[i][j] = m.GridTorque[i][j] = 7.0f;
    }
    m.SurgeWork[i] = 4184.0f * 3;
    m.SurgeWork2[i] = 4184.0f;
  }
  m.MeasuredSpecificWork[1][2] = MissingEfficiency;
  m.RefWork = 4184.0 * 2;
}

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
  m.UnitsSI = true;
  m.WorkUnitFactor = 1;
  ConvertWorkToUSUnits(m);
  QVERIFY(!m.UnitsSI);
  QCOMPARE(m.WorkUnitFactor, 4184.0);
  QCOMPARE(m.RefWork, 2.0);
  QCOMPARE(m.MeasuredSpecificWork[1][1], 2.0f);
  QCOMPARE(m.MeasuredSpecificWork2[1][1], 1.0f);
  QCOMPARE(m.GridSpecificWork[2][3], 10.0f);
  QCOMPARE(m.SurgeWork[1], 3.0f);
  QCOMPARE(m.SurgeWork2[2], 1.0f);
  // Torque is work per speed value: twice the work on a line of speed 0.5.
  QCOMPARE(m.MeasuredTorque[1][1], 4.0f);
  QCOMPARE(m.GridTorque[1][3], 16.0f);
  QCOMPARE(m.MeasuredTorque2[1][1], 2.0f);
  // A line of speed 0 keeps its torque; a missing work stays missing.
  QCOMPARE(m.MeasuredTorque[2][1], 7.0f);
  QCOMPARE(m.GridTorque[2][1], 7.0f);
  QCOMPARE(m.MeasuredSpecificWork[1][2], MissingEfficiency);
  // Only the points of each line and the beta lines of the grid.
  QCOMPARE(m.MeasuredSpecificWork[1][3], 4184.0f * 4);
  QCOMPARE(m.GridSpecificWork[1][3], 8.0f);
}

void UnitConversionTest::SIUSSILeavesEveryValueAsItWas() {
  auto model = NewMapModel();
  MapModel& m = *model;
  FillWork(m);
  m.WorkUnitFactor = 1;
  const auto before = std::make_unique<MapModel>(m);
  ConvertWorkToUSUnits(m);
  ConvertWorkToSIUnits(m);
  QVERIFY(m.UnitsSI);
  QCOMPARE(m.WorkUnitFactor, 1.0);
  QCOMPARE(m.RefWork, before->RefWork);
  auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  QVERIFY(same(m.MeasuredSpecificWork, before->MeasuredSpecificWork));
  QVERIFY(same(m.MeasuredSpecificWork2, before->MeasuredSpecificWork2));
  QVERIFY(same(m.GridSpecificWork, before->GridSpecificWork));
  QVERIFY(same(m.GridSpecificWork2, before->GridSpecificWork2));
  QVERIFY(same(m.SurgeWork, before->SurgeWork));
  QVERIFY(same(m.SurgeWork2, before->SurgeWork2));
  QCOMPARE(m.MeasuredTorque[1][1], 4184.0f * 2 / 0.5f);
  QCOMPARE(m.MeasuredTorque[2][1], 7.0f);

  // Work that is no multiple of the factor comes back to within the last
  // digit a single-precision value holds.
  m.MeasuredSpecificWork[1][1] = 257.913f;
  ConvertWorkToUSUnits(m);
  ConvertWorkToSIUnits(m);
  QVERIFY(std::fabs(m.MeasuredSpecificWork[1][1] - 257.913f) <= 257.913f * 1.2e-7f);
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
  QCOMPARE(s.m.MeasuredSpecificWork[2][2], static_cast<float>(work / 4184.0));

  // Units > US again changes nothing.
  s.logic.Dispatch(Cmd::US1);
  QCOMPARE(s.m.MeasuredSpecificWork[2][2], static_cast<float>(work / 4184.0));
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
