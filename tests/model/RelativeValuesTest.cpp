/*
 * Checks the conversions of a map between absolute and relative values and from isentropic to
 * polytropic efficiencies, in place and through views. FullMap builds a map whose node [2][2] is
 * the reference point; tests keep a copy of it, convert or open a view, and compare bit for bit. A
 * view hands out the converted values through Map() while the map it was opened on must keep its
 * own. RelativizeMapData and AbsoluteMapData are tested for refusal, for undoing each other and
 * for the exact arithmetic of single points. The conversions from and to the design point run on
 * small maps set up line by line.
 */
#include "model/RelativeValues.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "SmallMaps.h"
#include "model/EfficiencyConversion.h"
#include "model/MapViews.h"
#include "model/NumberFormat.h"
#include "model/Thermodynamics.h"

using namespace cambrel;
using namespace cambrel::test;

namespace {

using MatrixMember = TMapMatrix MapModel::*;
using ArrayMember = Parameter_Values MapModel::*;

// Pointers to members let one loop fill, compare or convert back the same set of matrices. A
// matrix left out of this list is neither filled by FullMap nor compared by
// ExpectSameConvertedValues, and a failure names a matrix by its position here.
const std::vector<MatrixMember> ConvertedMatrices = {
    &MapModel::GridMassFlow,         &MapModel::GridMach,           &MapModel::GridEfficiency,
    &MapModel::GridPressureRatio,    &MapModel::GridSpecificWork,   &MapModel::GridTorque,
    &MapModel::GridEfficiency2,      &MapModel::GridPressureRatio2, &MapModel::GridSpecificWork2,
    &MapModel::GridTorque2,          &MapModel::MeasuredMassFlow,   &MapModel::MeasuredMach,
    &MapModel::MeasuredEfficiency,   &MapModel::MeasuredPressureRatio, &MapModel::MeasuredSpecificWork,
    &MapModel::MeasuredTorque,       &MapModel::MeasuredEfficiency2, &MapModel::MeasuredPressureRatio2,
    &MapModel::MeasuredSpecificWork2, &MapModel::MeasuredTorque2};
// The speeds are in this list so that they are compared, but FullMap gives them values of their
// own, and the undo test leaves SpeedValues out because the conversion overwrites it with the
// grid's speeds.
const std::vector<ArrayMember> ConvertedArrays = {
    &MapModel::GridSpeedValues, &MapModel::SpeedValues,        &MapModel::SurgeFlow,         &MapModel::SurgeMach,
    &MapModel::SurgePressureRatio, &MapModel::SurgeEfficiency, &MapModel::SurgeWork,         &MapModel::SurgePressureRatio2,
    &MapModel::SurgeEfficiency2, &MapModel::SurgeWork2,        &MapModel::CycleMassFlow,     &MapModel::CyclePressureRatio,
    &MapModel::CycleEfficiency, &MapModel::CycleSpeed};

// The reference point sits on grid line 2, beta line 2.
constexpr double RefFlow = 2.0, RefPR = 2.0, RefEff = 0.84375, RefPolyEff = 0.875, RefMachNo = 0.5;

// A map with every converted array filled with values that do not survive a
// divide-and-multiply round trip exactly, missing efficiencies included.
std::unique_ptr<MapModel> FullMap() {
  // Later assignments overwrite earlier ones on purpose: first the general fill, then the missing
  // marks, then the reference node.
  auto m = NewTestModel();
  m->NumSpeedLines = 3;
  SetBetaLines(*m, 4);
  m->SmoothDataPresent = true;
  m->SecondaryDataPresent = true;
  m->CycleDataPresent = true;
  m->CyclePointCount = 2;
  m->RefSpeed = 1.0;
  m->RefMassFlow = RefFlow;
  m->RefPressureRatio = RefPR;
  m->RefEfficiency = RefEff;
  m->RefPolytropicEfficiency = RefPolyEff;
  m->RefMach = RefMachNo;
  // RelativizeMapData replaces both work references with the formula's value, so the odd 123 shows
  // whether a view has left the map's own numbers alone.
  m->RefWork = 123.0;  // as a grid interpolation left it, not the formula's value
  m->RefWorkPerSpeed = 123.0;
  for (int i = 1; i <= 3; ++i) {
    const float n = 0.7f + 0.3f * static_cast<float>(i - 1) + 0.0001f * static_cast<float>(i);
    m->SpeedValues[i] = n;
    // The grid speed differs slightly from the measured one, so that a test can tell which of the
    // two a conversion has put into SpeedValues.
    m->GridSpeedValues[i] = n * 1.0001f;
    // Three measured points against four grid nodes, while the fill below runs to column 4: the
    // fourth measured column holds numbers that lie beyond the count and must not be converted.
    m->PointsPerSpeedLine[i] = 3;
    m->GridPointsPerLine[i] = 4;
    // Rows 1 to 3 become 0.81, 0.92 and 1.03. The cycle arrays get a third row too, although
    // CyclePointCount is 2.
    for (Parameter_Values MapModel::*a : ConvertedArrays)
      if (a != &MapModel::SpeedValues && a != &MapModel::GridSpeedValues)
        ((*m).*a)[i] = 0.7f + 0.11f * static_cast<float>(i);
    for (int j = 1; j <= 4; ++j) {
      // Runs from 0.50 at [1][1] to 1.63 at [3][4], which gives pressure ratios from 1.80 to 2.93
      // and flows from 2.60 down to 1.47. The pressure ratios stay above 1, so each has a pressure
      // rise to convert.
      const float v = static_cast<float>(i) * 0.37f + static_cast<float>(j) * 0.13f;
      for (MatrixMember x : ConvertedMatrices) ((*m).*x)[i][j] = 0.6f + 0.1f * v;
      m->GridPressureRatio[i][j] = m->MeasuredPressureRatio[i][j] = 1.3f + v;
      m->GridPressureRatio2[i][j] = m->MeasuredPressureRatio2[i][j] = 1.1f + 0.5f * v;
      m->GridMassFlow[i][j] = m->MeasuredMassFlow[i][j] = 3.1f - v;
    }
  }
  // The mark stands in a measured, a grid and a surge array, since each must pass through a
  // conversion unchanged instead of being divided like a number.
  m->MeasuredEfficiency[1][2] = MissingEfficiency;
  m->MeasuredSpecificWork[1][2] = MissingEfficiency;
  m->GridEfficiency[3][4] = MissingEfficiency;
  m->SurgeEfficiency[2] = MissingEfficiency;

  // The fill left 2.3 as pressure ratio and about 2.1 as flow at [2][2]. Now the node takes the
  // reference values, which a float holds exactly, so that their relative form is exactly 1.
  m->SpeedValues[2] = m->GridSpeedValues[2] = 1.0f;
  m->GridMassFlow[2][2] = static_cast<float>(RefFlow);
  m->GridPressureRatio[2][2] = static_cast<float>(RefPR);
  m->GridEfficiency[2][2] = static_cast<float>(RefEff);
  m->GridMach[2][2] = static_cast<float>(RefMachNo);
  // The formula's value is rounded to float here while the conversion divides by the double, so
  // the relative work is 1 just within rounding.
  m->GridSpecificWork[2][2] = static_cast<float>(WorkFromPressureRatio(*m, RefPR, RefEff));
  // Torque equals work at this node because the line's speed and RefSpeed are both 1.
  m->GridTorque[2][2] = m->GridSpecificWork[2][2];
  return m;
}

// Everything a view may touch, compared bit for bit.
void ExpectSameConvertedValues(const MapModel& a, const MapModel& b) {
  // Bits are compared instead of nearly equal numbers because a value divided and multiplied back
  // may be off in its last digit, and that must count as a change.
  for (std::size_t k = 0; k < ConvertedMatrices.size(); ++k)
    EXPECT_TRUE(SameBits(a.*ConvertedMatrices[k], b.*ConvertedMatrices[k])) << "matrix " << k;
  for (std::size_t k = 0; k < ConvertedArrays.size(); ++k)
    EXPECT_TRUE(SameBits(a.*ConvertedArrays[k], b.*ConvertedArrays[k])) << "array " << k;
  // The work references are part of the comparison because a conversion writes them as well as the
  // arrays.
  EXPECT_TRUE(SameBits(a.RefWork, b.RefWork));
  EXPECT_TRUE(SameBits(a.RefWorkPerSpeed, b.RefWorkPerSpeed));
}

}  // namespace

// Opens the view three times on the same map: if closing a view left even a last-digit error
// behind, the comparison with the copy would show it.
TEST(RelativizedView, ShowsTheMapRelativeAndLeavesItAsItIs) {
  auto m = FullMap();
  const MapModel before = *m;
  // Collects the argument of each title call. A view must report true once and then false once,
  // which the check after the loop reads from the order of the entries.
  std::vector<bool> titles;
  for (int k = 0; k < 3; ++k) {
    RelativizedView view(*m, true, [&](bool rel) { titles.push_back(rel); });
    ASSERT_TRUE(view.GridRelative());
    ASSERT_EQ(view.Status(), ReferenceStatus::Done);
    const MapModel& v = view.Map();
    // The reference point itself in relative form.
    EXPECT_EQ(v.GridMassFlow[2][2], 1.0f);
    // The pressure ratio is converted by its rise: (2 - 1) / (2 - 1) = 1.
    EXPECT_EQ(v.GridPressureRatio[2][2], 1.0f);
    EXPECT_EQ(v.GridEfficiency[2][2], 1.0f);
    // Nearly equal is enough for work and torque, as both were rounded to float before the
    // division.
    EXPECT_FLOAT_EQ(v.GridSpecificWork[2][2], 1.0f);
    EXPECT_FLOAT_EQ(v.GridTorque[2][2], 1.0f);
    EXPECT_EQ(v.GridMach[2][2], 1.0f);
    EXPECT_EQ(v.SpeedValues[2], 1.0f);
    EXPECT_EQ(v.SpeedValues[1], v.GridSpeedValues[1]);
    // Missing values stay missing.
    EXPECT_EQ(v.MeasuredEfficiency[1][2], MissingEfficiency);
    EXPECT_EQ(v.MeasuredSpecificWork[1][2], MissingEfficiency);
    EXPECT_EQ(v.SurgeEfficiency[2], MissingEfficiency);
    // Compared while the view is still open: the map must not change even for the time in which
    // the relative values are shown.
    ExpectSameConvertedValues(*m, before);
  }
  // Three views with two calls each. Even entries are the true calls, odd ones the false calls
  // that follow them.
  ASSERT_EQ(titles.size(), 6u);
  for (std::size_t k = 0; k < titles.size(); ++k) EXPECT_EQ(titles[k], k % 2 == 0);
}

// The expected efficiencies come from a second, equal map converted in place by
// ConvertToPolytropic, so the view must give the same bits as the direct conversion and still
// leave its own map alone.
TEST(PolytropicView, ShowsPolytropicEfficienciesAndLeavesTheMapAsItIs) {
  auto m = FullMap();
  m->PolytropicInput = true;
  const MapModel before = *m;
  auto expected = FullMap();
  ConvertToPolytropic(*expected, expected->GridPointsPerLine, expected->GridPressureRatio,
                      expected->GridPressureRatio2, expected->GridEfficiency, expected->GridEfficiency2);
  PolytropicView view(*m, true);
  ASSERT_TRUE(view.GridPolytropic());
  EXPECT_TRUE(SameBits(view.Map().GridEfficiency, expected->GridEfficiency));
  EXPECT_TRUE(SameBits(view.Map().GridEfficiency2, expected->GridEfficiency2));
  EXPECT_GT(view.Map().GridEfficiency[1][1], before.GridEfficiency[1][1]);  // polytropic above isentropic
  ExpectSameConvertedValues(*m, before);
}

// A memo handed to several views must not show in the results. The test sees values, not whether
// work was saved: three views of an unchanged map give the direct conversion, and a changed input
// gives the values of the changed map.
TEST(PolytropicView, AMemoGivesTheConvertedGridUntilAnInputChanges) {
  auto m = FullMap();
  const MapModel before = *m;
  auto expected = FullMap();
  ConvertToPolytropic(*expected, expected->GridPointsPerLine, expected->GridPressureRatio,
                      expected->GridPressureRatio2, expected->GridEfficiency, expected->GridEfficiency2);
  // Declared outside the loops, so that what one view leaves in it is there for the next,
  // including the views of the changed maps below.
  PolytropicMemo memo;
  for (int k = 0; k < 3; ++k) {
    PolytropicView view(*m, true, &memo);
    EXPECT_TRUE(SameBits(view.Map().GridEfficiency, expected->GridEfficiency));
    EXPECT_TRUE(SameBits(view.Map().GridEfficiency2, expected->GridEfficiency2));
  }
  ExpectSameConvertedValues(*m, before);
  // A changed node, or another inlet temperature, is converted anew.
  struct Change {
    const char* what;
    // A plain function pointer suffices because the changes capture nothing; the same change can
    // then be applied to two separate maps.
    void (*apply)(MapModel&);
  };
  // The first change moves one node from 1.80 to 2.05; the second touches no array at all, so a
  // memo that compared just the arrays would return old values.
  for (const Change& c : {Change{"pressure ratio", [](MapModel& x) { x.GridPressureRatio[1][1] += 0.25f; }},
                          Change{"inlet temperature", [](MapModel& x) { x.InletTemperature += 20; }}}) {
    // The same change is made to two new maps: one is viewed through the used memo, the other
    // converted directly and so independent of it.
    auto changed = FullMap();
    c.apply(*changed);
    auto fresh = FullMap();
    c.apply(*fresh);
    ConvertToPolytropic(*fresh, fresh->GridPointsPerLine, fresh->GridPressureRatio, fresh->GridPressureRatio2,
                        fresh->GridEfficiency, fresh->GridEfficiency2);
    PolytropicView view(*changed, true, &memo);
    EXPECT_TRUE(SameBits(view.Map().GridEfficiency, fresh->GridEfficiency)) << c.what;
    // Makes the check above mean something: if the change had no effect on the efficiencies,
    // outdated values from the memo would pass it.
    EXPECT_FALSE(SameBits(view.Map().GridEfficiency, expected->GridEfficiency)) << c.what;
  }
}

// Stacks the two views: the relative one is opened on the map that the polytropic one shows. The
// order of declaration matters, since the polytropic view must outlive the one that reads from it.
TEST(MapViews, RelativizedOfPolytropicLeavesTheMapAsItIs) {
  auto m = FullMap();
  m->PolytropicInput = true;
  const MapModel before = *m;
  PolytropicView poly(*m, m->PolytropicInput);
  // Copied as a number before the second view opens, so the expected quotient rests on the value
  // before it was made relative.
  const float polytropicAtRef = poly.Map().GridEfficiency[2][2];
  RelativizedView rel(poly.Map(), true);
  ASSERT_TRUE(rel.GridRelative());
  // Relative to the polytropic reference efficiency.
  EXPECT_FLOAT_EQ(rel.Map().GridEfficiency[2][2], static_cast<float>(polytropicAtRef / RefPolyEff));
  // With PolytropicInput set the divisor is 0.875, not the isentropic 0.84375. The map underneath
  // both views must still have its old bits.
  ExpectSameConvertedValues(*m, before);
}

// A view opened with false must hand back the very map it was given, which the address comparison
// checks, and must not call the title function.
TEST(MapViews, InactiveViewsConvertNothing) {
  auto m = FullMap();
  const MapModel before = *m;
  bool called = false;
  {
    PolytropicView poly(*m, false);
    RelativizedView rel(*m, false, [&](bool) { called = true; });
    EXPECT_FALSE(poly.GridPolytropic());
    EXPECT_FALSE(rel.GridRelative());
    EXPECT_EQ(&poly.Map(), m.get());
    EXPECT_EQ(&rel.Map(), m.get());
    ExpectSameConvertedValues(*m, before);
  }
  // Checked after both views have gone out of scope, so that a title call made on closing would be
  // noticed too.
  EXPECT_FALSE(called);
  ExpectSameConvertedValues(*m, before);
}

// Each case spoils one reference value and expects its own status. Both directions must refuse
// alike, although going back to absolute values multiplies, and a view must pass the status on and
// not count as relative.
TEST(RelativizeMapData, AReferenceThatCannotDivideIsRefusedWithTheMapUnchanged) {
  struct Case {
    const char* name;
    void (*spoil)(MapModel&);
    ReferenceStatus status;
  };
  const Case cases[] = {
      {"speed 0", [](MapModel& m) { m.RefSpeed = 0; }, ReferenceStatus::ZeroRefSpeed},
      {"flow 0", [](MapModel& m) { m.RefMassFlow = 0; }, ReferenceStatus::ZeroRefMassFlow},
      {"Mach 0", [](MapModel& m) { m.RefMach = 0; }, ReferenceStatus::ZeroRefMach},
      {"efficiency 0", [](MapModel& m) { m.RefEfficiency = 0; }, ReferenceStatus::ZeroRefEfficiency},
      {"polytropic efficiency 0",
       [](MapModel& m) {
         // The isentropic reference stays valid here; the refusal has to come from the polytropic
         // one, which counts once PolytropicInput is set.
         m.PolytropicInput = true;
         m.RefPolytropicEfficiency = 0;
       },
       ReferenceStatus::ZeroRefEfficiency},
      {"pressure ratio 1", [](MapModel& m) { m.RefPressureRatio = 1; }, ReferenceStatus::UnitRefPressureRatio},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = FullMap();
    c.spoil(*m);
    // Copied after the spoiling, so that the comparison covers the conversion calls alone.
    const MapModel before = *m;
    bool called = false;
    auto titles = [&](bool) { called = true; };
    EXPECT_EQ(RelativizeMapData(*m, titles), c.status);
    EXPECT_EQ(AbsoluteMapData(*m, titles), c.status);
    {
      RelativizedView view(*m, true, titles);
      EXPECT_FALSE(view.GridRelative());
      EXPECT_EQ(view.Status(), c.status);
    }
    EXPECT_FALSE(called);
    ExpectSameConvertedValues(*m, before);
  }
}

// Converts to relative and back in place. The result is compared within float rounding, because
// dividing and then multiplying need not return the same last digit.
TEST(RelativizeMapData, AbsoluteMapDataUndoesItWithinRounding) {
  auto m = FullMap();
  const MapModel before = *m;
  ASSERT_EQ(RelativizeMapData(*m, {}), ReferenceStatus::Done);
  const double refWork = WorkFromPressureRatio(*m, RefPR, RefEff);
  // The 123 that FullMap stored has been replaced; with RefSpeed 1 the work per speed is the same
  // number.
  EXPECT_EQ(m->RefWork, refWork);
  EXPECT_EQ(m->RefWorkPerSpeed, refWork);
  EXPECT_FLOAT_EQ(m->CycleMassFlow[1], static_cast<float>(before.CycleMassFlow[1] / RefFlow));
  // A pressure ratio below 1 gives a negative relative value: (0.81 - 1) / (2 - 1) = -0.19.
  EXPECT_FLOAT_EQ(m->SurgePressureRatio[1], static_cast<float>((before.SurgePressureRatio[1] - 1) / (RefPR - 1)));
  ASSERT_EQ(AbsoluteMapData(*m, {}), ReferenceStatus::Done);
  // Stops at column 3, the last one that both the measured lines and the grid lines count as a
  // point.
  for (std::size_t k = 0; k < ConvertedMatrices.size(); ++k)
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j)
        EXPECT_FLOAT_EQ((*m.*ConvertedMatrices[k])[i][j], (before.*ConvertedMatrices[k])[i][j]) << k;
  // SpeedValues cannot come back, as it was overwritten, and gets its own check below. Rows stop
  // at 2 because the cycle has two points.
  for (std::size_t k = 0; k < ConvertedArrays.size(); ++k)
    if (ConvertedArrays[k] != &MapModel::SpeedValues) {
      for (int i = 1; i <= 2; ++i) EXPECT_FLOAT_EQ((*m.*ConvertedArrays[k])[i], (before.*ConvertedArrays[k])[i]) << k;
    }
  EXPECT_EQ(m->SpeedValues[1], m->GridSpeedValues[1]);  // the grid's speeds, as the pair always leaves them
  // These exact comparisons make sure that the mark itself survived both directions; the grid's
  // mark in column 4 lies outside the loop above.
  EXPECT_EQ(m->MeasuredEfficiency[1][2], MissingEfficiency);
  EXPECT_EQ(m->GridEfficiency[3][4], MissingEfficiency);
}

// Points are given as flow, pressure ratio and efficiency. A relative pressure ratio of 1.25 at a
// design value of 2 becomes 1.25 x 2 = 2.5 in quotient form and 1.25 x (2 - 1) + 1 = 2.25 in
// pressure-rise form, while 1 gives 2 in both.
TEST(DeRelativizeMeasuredData, DesignPointMakesRelativeDataAbsolute) {
  for (bool quotient : {false, true}) {
    SCOPED_TRACE(quotient ? "quotient form" : "pressure-rise form");
    auto m = NewTestModel();
    m->DesignMassFlow = 2.5;
    m->DesignSpeed = 1.5;
    m->NumSpeedLines = 1;
    m->FileSpeedValues[1] = 1.0f;
    SetMeasuredLine(*m, 1, 1.0f, {{1.0f, 1.0f, 1.0f}, {0.75f, 1.25f, MissingEfficiency}});
    DeRelativizeMeasuredData(*m, quotient);
    EXPECT_EQ(m->MeasuredMassFlow[1][1], 2.5f);
    EXPECT_EQ(m->MeasuredPressureRatio[1][1], 2.0f);
    EXPECT_EQ(m->MeasuredPressureRatio[1][2], quotient ? 2.5f : 2.25f);
    EXPECT_EQ(m->MeasuredEfficiency[1][1], 0.9f);
    EXPECT_EQ(m->MeasuredEfficiency[1][2], MissingEfficiency);
    EXPECT_EQ(m->FileSpeedValues[1], 1.5f);
    EXPECT_EQ(m->SpeedValues[1], 1.5f);
  }
  // With PolytropicInput set, measured efficiencies are scaled by the polytropic design
  // efficiency: 0.5 x 0.875 = 0.4375.
  auto m = NewTestModel();
  m->PolytropicInput = true;
  m->DesignPolytropicEfficiency = 0.875;
  m->NumSpeedLines = 1;
  SetMeasuredLine(*m, 1, 1.0f, {{1.0f, 1.0f, 0.5f}});
  DeRelativizeMeasuredData(*m, false);
  EXPECT_EQ(m->MeasuredEfficiency[1][1], 0.4375f);
}

// The two design efficiencies differ on purpose, 0.875 and 0.5, so the result tells which one the
// grid conversion uses; unlike the measured data, it does not follow PolytropicInput.
TEST(DeRelativizeGrid, ZeroFlowStaysJustOffZeroAndEfficienciesUseTheDesignEfficiency) {
  auto m = NewTestModel();
  m->PolytropicInput = true;  // ignored here
  m->DesignMassFlow = 2.0;
  m->DesignEfficiency = 0.875;
  m->DesignPolytropicEfficiency = 0.5;
  m->RefMassFlow = 2.0;
  m->RefMach = 0.5;
  m->NumSpeedLines = 1;
  SetGridLine(*m, 1, 1.0f, {{0.0f, 1.0f, 1.0f}, {1.0f, 0.5f, MissingEfficiency}});
  m->SurgeFlow[1] = 1.0f;
  m->SurgePressureRatio[1] = 1.0f;
  m->SurgeEfficiency[1] = 1.0f;
  DeRelativizeGrid(*m);
  // A relative flow of 0 is replaced by 1e-20 before it is scaled. The expected value repeats the
  // same double product and rounding to float, so that it can be compared exactly.
  EXPECT_EQ(m->GridMassFlow[1][1], static_cast<float>(static_cast<double>(1e-20f) * 2.0));
  EXPECT_EQ(m->GridMassFlow[1][2], 2.0f);
  EXPECT_FLOAT_EQ(m->GridMach[1][2], 0.5f);  // the reference flow has the reference Mach number
  EXPECT_EQ(m->GridPressureRatio[1][1], 2.0f);
  // The grid uses the pressure-rise form: 0.5 x (2 - 1) + 1 = 1.5, where the quotient form would
  // give 1.
  EXPECT_EQ(m->GridPressureRatio[1][2], 1.5f);
  EXPECT_EQ(m->GridEfficiency[1][1], 0.875f);
  EXPECT_EQ(m->GridEfficiency[1][2], MissingEfficiency);
  EXPECT_EQ(m->SurgeFlow[1], 2.0f);
  EXPECT_FLOAT_EQ(m->SurgeMach[1], 0.5f);
  EXPECT_EQ(m->SurgePressureRatio[1], 2.0f);
  EXPECT_EQ(m->SurgeEfficiency[1], 0.875f);
  EXPECT_EQ(m->GridSpeedValues[1], 1.0f);  // DesignSpeed 1
}

// A relativized smooth-line file is written so that reading it gives the
// grid back to the last digit: each value the float that DeRelativizeGrid,
// reading its field, turns back into it.
TEST(RelativizeGridToDesignPoint, DeRelativizeGridReadingItsFieldsGivesTheGridBack) {
  auto m = NewTestModel();
  // Design values that binary numbers cannot hold exactly, so that the conversion has to cope with
  // rounding.
  m->DesignMassFlow = 3.7;
  m->DesignPressureRatio = 4.3;
  m->DesignEfficiency = 0.9;
  m->DesignSpeed = 1.7;
  m->NumSpeedLines = 2;
  SetGridLine(*m, 1, 0.8123457f, {{7.1234567f, 2.3456789f, 0.8123457f}, {6.5432109f, 3.1234567f, 0.8765432f}});
  SetGridLine(*m, 2, 1.0912346f, {{9.8765432f, 3.4567891f, 0.7891234f}, {9.1234567f, 4.3210987f, 0.8345678f}});
  for (int i = 1; i <= 2; ++i) {
    m->SurgeFlow[i] = m->GridMassFlow[i][2] * 1.0123f;
    m->SurgePressureRatio[i] = m->GridPressureRatio[i][2] * 0.9876f;
    m->SurgeEfficiency[i] = 0.7654321f;
  }
  // The conversion works in place, so it gets a copy and the original stays as the measure for the
  // result.
  auto relative = std::make_unique<MapModel>(*m);
  RelativizeGridToDesignPoint(*relative);
  // The file's fields, read back and made absolute.
  auto read = std::make_unique<MapModel>(*relative);
  for (int i = 1; i <= 2; ++i) {
    // Stands in for writing and reading the file: the number that the value's field holds, rounded
    // to float again.
    auto field = [](float& v) { v = static_cast<float>(NumberOfField(v)); };
    field(read->GridSpeedValues[i]);
    field(read->SurgeFlow[i]);
    field(read->SurgePressureRatio[i]);
    field(read->SurgeEfficiency[i]);
    for (int j = 1; j <= 2; ++j) {
      field(read->GridMassFlow[i][j]);
      field(read->GridPressureRatio[i][j]);
      field(read->GridEfficiency[i][j]);
    }
  }
  DeRelativizeGrid(*read);
  for (int i = 1; i <= 2; ++i) {
    // Exact equality is the point of this test; a nearly equal result would mean that saving and
    // loading shifts the grid.
    EXPECT_EQ(read->GridSpeedValues[i], m->GridSpeedValues[i]);
    EXPECT_EQ(read->SurgeFlow[i], m->SurgeFlow[i]);
    EXPECT_EQ(read->SurgePressureRatio[i], m->SurgePressureRatio[i]);
    EXPECT_EQ(read->SurgeEfficiency[i], m->SurgeEfficiency[i]);
    for (int j = 1; j <= 2; ++j) {
      EXPECT_EQ(read->GridMassFlow[i][j], m->GridMassFlow[i][j]) << i << j;
      EXPECT_EQ(read->GridPressureRatio[i][j], m->GridPressureRatio[i][j]) << i << j;
      EXPECT_EQ(read->GridEfficiency[i][j], m->GridEfficiency[i][j]) << i << j;
    }
  }
}

// Recomputes each point independently and compares bits, in both directions. The absolute
// direction starts from the same map, not from a relativized one, since it is the arithmetic that
// is tested.
TEST(RelativizeMapData, EveryPointIsConvertedBitForBitByItsOwnDivisor) {
  // Each value of the grid and measured matrices on its own: v / reference
  // (v x reference back), (PR - 1) / (PRref - 1) (and back), the missing
  // efficiency mark kept, the points beyond a line's count untouched.
  enum class Rule { Plain, KeepsMissing, PressureRatio };
  struct Case {
    MatrixMember matrix;
    Rule rule;
    double MapModel::*reference;  // nullptr: the reference efficiency
  };
  const Case cases[] = {
      {&MapModel::GridMassFlow, Rule::Plain, &MapModel::RefMassFlow},
      {&MapModel::MeasuredMassFlow, Rule::Plain, &MapModel::RefMassFlow},
      {&MapModel::GridMach, Rule::Plain, &MapModel::RefMach},
      {&MapModel::MeasuredMach, Rule::Plain, &MapModel::RefMach},
      {&MapModel::GridEfficiency, Rule::KeepsMissing, nullptr},
      {&MapModel::MeasuredEfficiency2, Rule::KeepsMissing, nullptr},
      {&MapModel::GridPressureRatio, Rule::PressureRatio, nullptr},
      {&MapModel::MeasuredPressureRatio2, Rule::PressureRatio, nullptr},
      {&MapModel::GridSpecificWork2, Rule::KeepsMissing, &MapModel::RefWork},
      {&MapModel::MeasuredSpecificWork, Rule::KeepsMissing, &MapModel::RefWork},
      {&MapModel::GridTorque, Rule::Plain, &MapModel::RefWorkPerSpeed},
      {&MapModel::MeasuredTorque2, Rule::Plain, &MapModel::RefWorkPerSpeed},
  };
  for (bool toRelative : {true, false}) {
    auto m = FullMap();
    // FullMap puts no missing mark into these two matrices, so the cases that must keep it get one
    // here.
    m->MeasuredEfficiency2[2][3] = m->GridSpecificWork2[1][1] = MissingEfficiency;
    m->GridMassFlow[1][5] = m->MeasuredMassFlow[1][4] = 7.25f;  // beyond the counts
    const MapModel before = *m;
    ASSERT_EQ(toRelative ? RelativizeMapData(*m, {}) : AbsoluteMapData(*m, {}), ReferenceStatus::Done);
    const double prRise = m->RefPressureRatio - 1;
    for (const Case& c : cases) {
      // Read from the map after the conversion: RefWork and RefWorkPerSpeed have been replaced by
      // then, and the copy still holds 123.
      const double reference = c.reference ? (*m).*c.reference : ReferenceEfficiency(*m);
      for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 5; ++j) {
          const float v = (before.*c.matrix)[i][j];
          // A measured matrix added to the cases has to be named here too, or it would be checked
          // with the grid's four points instead of three.
          const bool measured = c.matrix == &MapModel::MeasuredMassFlow || c.matrix == &MapModel::MeasuredMach ||
                                c.matrix == &MapModel::MeasuredEfficiency2 ||
                                c.matrix == &MapModel::MeasuredPressureRatio2 ||
                                c.matrix == &MapModel::MeasuredSpecificWork || c.matrix == &MapModel::MeasuredTorque2;
          float expected = v;
          // Beyond the count the old value is expected. The mark is skipped just for the matrices
          // that can hold it; Plain ones convert whatever number they find.
          if (j <= (measured ? 3 : 4) && !(c.rule == Rule::KeepsMissing && IsMissingEfficiency(v))) {
            if (c.rule == Rule::PressureRatio)
              expected = static_cast<float>(toRelative ? (v - 1.0) / prRise : prRise * v + 1.0);
            else
              expected = static_cast<float>(toRelative ? v / reference : v * reference);
          }
          // Bit equality requires the same double arithmetic with one rounding to float at the
          // end.
          EXPECT_TRUE(SameBits((*m.*c.matrix)[i][j], expected)) << toRelative << " " << i << "," << j;
        }
    }
  }
}
