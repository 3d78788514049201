#include "diagrams/LossCharacteristic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "model/GasModel.h"
#include "model/Thermodynamics.h"
#include "tests/diagrams/PictureRecording.h"
#include "tests/model/MapTestMaps.h"

namespace cambrel {
namespace {

using namespace testpictures;

TEST(MinLossPoint, TheFirstSmallestLossAbovePressureRatioOne) {
  // One line at speed 2 with four grid points: pressure ratio and the work
  // above the isentropic work (the loss); `found` is the point expected
  // (0: none).
  struct Case {
    const char* name;
    double pr[4], loss[4];
    int found;
  };
  for (const Case& c : {
           Case{"a ratio at 1.00005 is ignored", {1.00005, 1.5, 2.0, 2.5}, {-5, 3, 2, 4}, 3},
           Case{"1.0002 counts", {1.0002, 1.5, 2.0, 2.5}, {-5, 3, 2, 4}, 1},
           Case{"the first of equal losses wins", {1.5, 2.0, 2.5, 3.0}, {4, 2, 2, 5}, 2},
           Case{"no ratio above 1.0001", {1.00009, 1.0, 0.9, 1.00005}, {1, 2, 3, 4}, 0},
       }) {
    auto m = NewMapModel();
    SetDefaultGasModel(*m);
    m->NumSpeedLines = 1;
    m->NumBetaLines = 4;
    m->SpeedValues[1] = 2;
    for (int j = 1; j <= 4; ++j) {
      m->GridPressureRatio[1][j] = static_cast<float>(c.pr[j - 1]);
      m->GridSpecificWork[1][j] =
          static_cast<float>(WorkFromPressureRatio(*m, c.pr[j - 1], 1.0) + c.loss[j - 1]);
      m->GridMassFlow[1][j] = static_cast<float>(10 + j);
    }
    // The secondary map holds the same values: its search is the same.
    m->GridPressureRatio2 = m->GridPressureRatio;
    m->GridSpecificWork2 = m->GridSpecificWork;
    for (const MinLossValues& p : {MinLossPoint(*m, 1), SecondaryMinLossPoint(*m, 1)}) {
      EXPECT_EQ(p.Found, c.found > 0) << c.name;
      if (c.found == 0) {
        EXPECT_FLOAT_EQ(p.MinLoss, 1e30f / 4) << c.name;
        EXPECT_EQ(p.WorkCoeff, 0) << c.name;
        EXPECT_EQ(p.FlowCoeff, 0) << c.name;
        continue;
      }
      const int j = c.found;
      EXPECT_NEAR(p.MinLoss, c.loss[j - 1] / 4, 1e-3) << c.name;
      EXPECT_FLOAT_EQ(p.WorkCoeff, m->GridSpecificWork[1][j] / 4) << c.name;
      EXPECT_FLOAT_EQ(p.FlowCoeff, static_cast<float>(AxialVelocityFromFlow(*m, m->GridMassFlow[1][j]) / 2)) << c.name;
    }
  }
}

TEST(LossPoint, OneHandComputedPointPerVariant) {
  auto m = NewMapModel();
  SetDefaultGasModel(*m);
  m->RefMach = 0.5, m->RefMassFlow = 20;  // for the axial velocity
  const double speed = 2;
  LossFrame f;
  f.Scales.Work = 3, f.Scales.Flow = 0.5;
  LossInput p;
  p.Flow = 12, p.PressureRatio = 2, p.Efficiency = 0.8, p.Beta = 0.375;
  // A work whose isentropic pressure ratio is 2.5.
  p.Work = WorkFromPressureRatio(*m, 2.5, 1.0);
  const double psi = WorkFromPressureRatio(*m, 2, 0.8) / 4 * 3, psiIs = WorkFromPressureRatio(*m, 2, 1.0) / 4 * 3;
  const double phi = AxialVelocityFromFlow(*m, 12) / 2 * 0.5;
  struct Case {
    int variant;
    double xRef, yRef, minLoss, psiMin, phiMin;
    double x, y;
  };
  for (const Case& c : {
           Case{1, 1, 1, 0.01, 0.5, 0, (psi - 0.5) * std::fabs(psi - 0.5), psi - psiIs - 0.01},
           Case{2, 1, 1, 0, 0, 0, 0.375, 0.2},
           Case{2, 1, 0.5, 0, 0, 0, 0.375, 0.4},
           Case{3, 4, 2, 0, 0, 0, 3, p.Work / 2 / 2},
           Case{4, 4, 2, 0, 0, 0, 3, p.Work / 2 * 12 / 2},
           Case{5, 1, 1, 0, 2.5, 0.25, phi - 0.25, std::fabs(psi - 2.5)},
       }) {
    f.Variant = c.variant;
    f.XRef = c.xRef, f.YRef = c.yRef;
    f.MinLoss = c.minLoss, f.PsiMin = c.psiMin, f.PhiMin = c.phiMin;
    double x = 0, y = 0;
    ASSERT_TRUE(LossPoint(*m, f, speed, p, x, y)) << c.variant;
    // The isentropic pressure ratio of a work is found by iteration.
    EXPECT_NEAR(x, c.x, 1e-6 * std::max(1.0, std::fabs(c.x))) << c.variant;
    EXPECT_NEAR(y, c.y, 1e-6 * std::max(1.0, std::fabs(c.y))) << c.variant;
  }
  f.Variant = 6;
  double x = 0, y = 0;
  EXPECT_FALSE(LossPoint(*m, f, speed, p, x, y));
  f.Variant = 3;
  EXPECT_FALSE(LossPoint(*m, f, 0, p, x, y));  // a speed of 0
}

TEST(LossPoint, VariantOneOfThePrimaryMapTakesAnEfficiencyOfAtLeastOnePerCent) {
  // A grid node with efficiency 0 on both maps of the fan test map: the
  // primary map's point is that of efficiency 0.01, the secondary map's that
  // of efficiency 0 itself.
  auto m = testmaps::FanTestMap(false);
  m->GridEfficiency[2][3] = 0;
  m->GridEfficiency2[2][3] = 0;
  const double speed = m->SpeedValues[2];
  struct Case {
    bool primary;
    double efficiency;
  };
  for (const Case c : {Case{true, 0.01}, Case{false, 0.0}}) {
    LossFrame f;
    f.Variant = 1;
    f.Primary = c.primary;
    f.Scales.Work = 1, f.Scales.Flow = 1;
    const LossInput p = LossGridInput(*m, c.primary, 2, 3);
    ASSERT_EQ(p.Efficiency, 0);
    double x = 0, y = 0;
    ASSERT_TRUE(LossPoint(*m, f, speed, p, x, y)) << c.primary;
    double work = 0, isentropicWork = 0;
    WorksFromPressureRatio(*m, p.PressureRatio, c.efficiency, work, isentropicWork);
    const double psi = work / (speed * speed);
    EXPECT_DOUBLE_EQ(x, psi * std::fabs(psi)) << c.primary;
    EXPECT_DOUBLE_EQ(y, psi - isentropicWork / (speed * speed)) << c.primary;
  }
}

TEST(LossGridInput, BetaLineOneStartsLeftOfZeroOnThePrimaryMapOnly) {
  auto m = testmaps::FanTestMap(false);
  EXPECT_EQ(LossGridInput(*m, true, 2, 1).Beta, -0.000001);
  EXPECT_EQ(LossGridInput(*m, false, 2, 1).Beta, 0);
  EXPECT_FLOAT_EQ(LossGridInput(*m, true, 2, 4).Beta, m->BetaValues[4]);
  EXPECT_EQ(LossGridInput(*m, false, 2, 4).PressureRatio, m->GridPressureRatio2[2][4]);
  EXPECT_EQ(LossGridInput(*m, false, 2, 4).Flow, m->GridMassFlow[2][4]);
}

// The loss picture of a test map on a recording surface.
struct LossPicture {
  std::unique_ptr<MapModel> m;
  TAxisTexts texts;
  TPlotState ps = WindowState();
  RecordingSurface canvas;
  MapPictureArgs args;
  InfoBoxPlacement box;
  explicit LossPicture(std::unique_ptr<MapModel> map, int variant) : m(std::move(map)) {
    m->RefFlowCoeff = 0.5, m->RefWorkCoeff = 0.25;
    args.Right = 1200, args.Bottom = 800;
    args.Variant = static_cast<std::uint16_t>(variant);
    args.FirstLine = 1, args.LastLine = m->NumSpeedLines;
  }
  void Draw() { LossCharacteristicDiagram(canvas, ps, *m, texts, args, RequestedRanges(ps), box); }
  long MeasuredSymbols() const {
    long n = 0;
    for (const DrawnSymbol& d : Symbols(canvas)) n += d.fill != Blue ? 1 : 0;
    return n;
  }
};

TEST(LossCharacteristicDiagram, MissingEfficienciesByVariantAndMap) {
  // Two measured points of line 2 get a missing and an exactly-1 efficiency;
  // `hidden` tells whether they disappear from the picture.
  struct Case {
    int variant;
    bool primary, hidden;
  };
  for (const Case& c : {Case{1, true, true}, Case{2, true, true}, Case{3, true, true}, Case{4, true, true},
                        Case{5, true, false}, Case{1, false, false}, Case{2, false, true}, Case{4, false, true},
                        Case{5, false, false}}) {
    auto count = [&](bool spoil) {
      LossPicture p(testmaps::FanTestMap(false), c.variant);
      p.args.Map = c.primary ? 1 : 2;
      p.ps.min_x = -1e6, p.ps.max_x = 1e6, p.ps.min_y = -1e6, p.ps.max_y = 1e6;  // every point inside
      if (spoil) {
        TMapMatrix& eff = c.primary ? p.m->MeasuredEfficiency : p.m->MeasuredEfficiency2;
        eff[2][3] = MissingEfficiency;
        eff[2][5] = 1.0f;
      }
      p.Draw();
      return p.MeasuredSymbols();
    };
    EXPECT_EQ(count(false) - count(true), c.hidden ? 2 : 0) << c.variant << " " << c.primary;
  }
}

TEST(LossCharacteristicDiagram, VariantOneFindsTwiceTheMeasuredExtent) {
  LossPicture p(testmaps::CompressorTestMap(), 1);
  p.Draw();
  // The range holds 0 and twice every measured point.
  const MapModel& m = *p.m;
  LossFrame f;
  f.Scales = CoefficientScales(m);
  double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
  for (int s = 1; s <= m.NumSpeedLines; ++s) {
    const MinLossValues mp = MinLossPoint(m, s);
    f.MinLoss = mp.MinLoss * f.Scales.Work, f.PsiMin = mp.WorkCoeff * f.Scales.Work;
    for (int k = 1; k <= m.PointsPerSpeedLine[s]; ++k) {
      double x = 0, y = 0;
      ASSERT_TRUE(LossPoint(m, f, m.SpeedValues[s],
                            {m.MeasuredMassFlow[s][k], m.MeasuredPressureRatio[s][k], m.MeasuredEfficiency[s][k],
                             m.MeasuredSpecificWork[s][k], m.MeasuredBeta[s][k]},
                            x, y));
      xMin = std::min(xMin, x), xMax = std::max(xMax, x), yMin = std::min(yMin, y), yMax = std::max(yMax, y);
    }
  }
  ASSERT_LT(xMin, 0);
  ASSERT_GT(yMax, 0);
  // The range written back lies 1 % inside the axis ends.
  const double dx = 0.02 * (xMax - xMin), dy = 0.02 * (yMax - yMin);
  EXPECT_LE(p.ps.min_x, 2 * xMin + dx);
  EXPECT_GE(p.ps.max_x, 2 * xMax - dx);
  EXPECT_LE(p.ps.min_y, std::min(0.0, 2 * yMin) + dy);
  EXPECT_GE(p.ps.max_y, 2 * yMax - dy);
  // Not much more than that: the axis adds its margin and tick steps.
  EXPECT_LT(p.ps.max_x - p.ps.min_x, 3 * (xMax - xMin));
}

TEST(LossCharacteristicDiagram, ARedrawAfterAChangeDrawsWhatAFirstDrawingDoes) {
  // The works of the variants against the min-loss point are kept from one
  // drawing to the next on the drawing thread; a new thread starts empty.
  struct Change {
    const char* what;
    void (*apply)(MapModel&);
  };
  const Change changes[] = {
      {"nothing", [](MapModel&) {}},
      {"grid point", [](MapModel& m) { m.GridPressureRatio[2][3] *= 1.0625f; }},
      {"measured efficiency", [](MapModel& m) { m.MeasuredEfficiency[3][2] -= 0.0625f; }},
      {"surge point", [](MapModel& m) { m.SurgePressureRatio[2] *= 1.0625f; }},
      {"ideal gas", [](MapModel& m) { m.IdealGasMode = true; }},
      {"inlet temperature", [](MapModel& m) {
         m.InletTemperature = 250;
         UpdateGasModelDerived(m);
       }}};
  for (const int variant : {1, 5})
    for (const Change& c : changes) {
      auto draw = [&](bool change) {
        LossPicture p(testmaps::CompressorTestMap(), variant);
        p.args.DrawSurgeLine = true;
        if (change) c.apply(*p.m);
        p.Draw();
        return p.canvas.Lines();
      };
      draw(false);
      const std::vector<std::string> redrawn = draw(true);
      std::vector<std::string> first;
      std::thread([&] { first = draw(true); }).join();
      EXPECT_EQ(redrawn, first) << variant << " " << c.what;
    }
}

TEST(LossCharacteristicDiagram, ALineWithoutMinLossPointIsLeftOut) {
  // Line 7's grid lies at pressure ratio 1: no min-loss point, so its
  // values would be measured against 1e30 / N².
  for (int variant : {1, 5}) {
    LossPicture p(testmaps::CompressorTestMap(), variant);
    for (int j = 1; j <= p.m->NumBetaLines; ++j) p.m->GridPressureRatio[7][j] = 1.0f;
    p.Draw();
    EXPECT_LT(std::fabs(p.ps.min_y), 1e3) << variant;
    EXPECT_LT(std::fabs(p.ps.max_y), 1e3) << variant;
    EXPECT_LT(std::fabs(p.ps.max_x), 1e3) << variant;
  }
}

TEST(LossCharacteristicDiagram, RelativeTitlesAndDefaultRanges) {
  struct Case {
    int variant;
    bool initialize;
    const char* xTitle;  // the first run of the title
    const char* yTitle;
    double xMin, xMax, yMin, yMax;
  };
  for (const Case& c : {Case{2, true, "Beta", "Rel {1 - P", -0.1, 1.1, 0, 2.0},
                        Case{3, true, "Rel {W", "Rel {Torque / (W", 0.4, 2.0, 0, 1.2},
                        Case{4, true, "Rel {W", "Rel {Torque / P", 0.4, 2.0, 0, 1.2},
                        Case{4, false, "Rel {W", "Rel {Torque / P", 0.5, 1.5, 0.25, 0.75}}) {
    LossPicture p(testmaps::CompressorTestMap(), c.variant);
    p.args.Relativize = true;
    p.args.InitializePic = c.initialize;
    p.ps.min_x = 0.5, p.ps.max_x = 1.5, p.ps.min_y = 0.25, p.ps.max_y = 0.75;
    p.Draw();
    EXPECT_TRUE(HasText(p.canvas, c.xTitle)) << c.variant;
    EXPECT_TRUE(HasText(p.canvas, c.yTitle)) << c.variant;
    EXPECT_TRUE(HasText(p.canvas, "Reference:")) << c.variant;
    // Written back a hair inside the axis ends.
    EXPECT_NEAR(p.ps.min_x, c.xMin, 1e-4) << c.variant;
    EXPECT_NEAR(p.ps.max_x, c.xMax, 1e-4) << c.variant;
    EXPECT_NEAR(p.ps.min_y, c.yMin, 1e-4) << c.variant;
    EXPECT_NEAR(p.ps.max_y, c.yMax, 1e-4) << c.variant;
  }
}

TEST(LossCharacteristicDiagram, TheRelativeTorqueDividesByTheReferenceValues) {
  // Variant 3 relative: x = W / RefMassFlow, y = H / N / (RefWork / RefSpeed).
  LossPicture p(testmaps::CompressorTestMap(), 3);
  const MapModel& m = *p.m;
  LossFrame f;
  f.Variant = 3;
  f.XRef = m.RefMassFlow, f.YRef = m.RefWork / m.RefSpeed;
  double x = 0, y = 0;
  ASSERT_TRUE(LossPoint(m, f, m.SpeedValues[5], LossGridInput(m, true, 5, 6), x, y));
  // The reference point is grid point [5][6].
  EXPECT_NEAR(x, 1, 1e-6);
  EXPECT_NEAR(y, 1, 1e-6);
}

TEST(LossCharacteristicDiagram, FrameOnlyOutsideTheVariantsOrWithoutScales) {
  struct Case {
    int variant;
    bool referenceSpeed;
  };
  for (const Case& c : {Case{0, true}, Case{6, true}, Case{1, false}, Case{5, false}}) {
    LossPicture p(testmaps::CompressorTestMap(), c.variant);
    if (!c.referenceSpeed) p.m->RefSpeed = 0;
    p.args.DrawSurgeLine = true;
    p.Draw();
    EXPECT_EQ(PenColourUses(p.canvas, Grey), 0) << c.variant;
    EXPECT_EQ(PenColourUses(p.canvas, 0x0000FF), 0) << c.variant;  // no surge line
    EXPECT_TRUE(Symbols(p.canvas).empty()) << c.variant;
  }
  // The torque pictures need no reference point.
  LossPicture p(testmaps::CompressorTestMap(), 3);
  p.m->RefSpeed = 0;
  p.Draw();
  EXPECT_GT(PenColourUses(p.canvas, Grey), 0);
}

TEST(LossCharacteristicDiagram, MarkedLineNeighboursAndSymbolsInsideOnly) {
  // Line 1 marked in a picture of lines 4..6: its neighbours 2 and 3 are
  // drawn all the same (white triangles and diamonds), the line itself in
  // yellow squares.
  LossPicture p(testmaps::CompressorTestMap(), 3);
  p.args.FirstLine = 4, p.args.LastLine = 6, p.args.MarkedLine = 1;
  p.ps.min_x = 0, p.ps.max_x = 100, p.ps.min_y = 0, p.ps.max_y = 1e5;  // every point inside
  p.Draw();
  long white = 0, yellow = 0, kind9 = 0;
  for (const DrawnSymbol& d : Symbols(p.canvas)) {
    white += d.fill == White ? 1 : 0;
    yellow += d.fill == Yellow ? 1 : 0;
    kind9 += d.fill == Blue && d.corners == 3 ? 1 : 0;
  }
  EXPECT_EQ(white, 22);   // lines 2 and 3, 11 points each
  EXPECT_EQ(yellow, 11);  // line 1
  EXPECT_EQ(kind9, 11);
  EXPECT_TRUE(HasText(p.canvas, "speed = 0.5"));

  // A range that cuts the marked line: only the symbols inside are drawn.
  LossPicture q(testmaps::CompressorTestMap(), 3);
  q.args.MarkedLine = 1;
  q.ps.min_x = 0, q.ps.max_x = 100, q.ps.min_y = -1, q.ps.max_y = 1e-9;
  q.Draw();
  long inside = 0;
  for (const DrawnSymbol& d : Symbols(q.canvas)) inside += d.fill == Blue && d.corners == 3 ? 1 : 0;
  EXPECT_EQ(inside, 0);
}

}  // namespace
}  // namespace cambrel
