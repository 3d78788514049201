#include "diagrams/ConstantWorkCoefficientLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "diagrams/CoefficientScales.h"
#include "drawing/core/PlotScale.h"
#include "model/GasModel.h"
#include "model/Rounding.h"
#include "model/Thermodynamics.h"
#include "tests/diagrams/PictureRecording.h"
#include "tests/diagrams/RedrawAfterFlowChange.h"
#include "tests/model/MapTestMaps.h"

namespace cambrel {
namespace {

using namespace testpictures;

TEST(FindLevelOnLine, InterpolatesBetweenTheBracketingBetaLines) {
  // One line at speed 2: z rising 0.75 .. 1.125 with a flat step, axial
  // velocities 100 .. 160; k = 1.
  TMapMatrix z{}, v{};
  Parameter_Values speed{};
  speed[1] = 2;
  const float zs[] = {0.75f, 0.875f, 0.875f, 1.125f}, vs[] = {100, 120, 140, 160};
  for (int j = 1; j <= 4; ++j) z[1][j] = zs[j - 1], v[1][j] = vs[j - 1];
  struct Case {
    double level;
    bool found;
    double phi;
  };
  for (const Case& c : {Case{0.8125, true, 55}, Case{0.75, true, 50}, Case{1.125, true, 80}, Case{1.0, true, 75},
                        Case{0.7, false, 0}, Case{1.2, false, 0},
                        // The first beta line above the level decides: a level
                        // on the flat step is found at its end.
                        Case{0.875, true, 70}}) {
    const LevelOnLine r = FindLevelOnLine(z, v, speed, 4, 1, c.level, 1.0);
    EXPECT_EQ(r.Found, c.found) << c.level;
    if (!c.found) continue;
    EXPECT_EQ(r.Speed, 2) << c.level;
    EXPECT_NEAR(r.Phi, c.phi, 1e-9) << c.level;
  }
  // A line flat at the level: halfway between its last two beta lines.
  for (int j = 1; j <= 4; ++j) z[1][j] = 0.875f;
  EXPECT_NEAR(FindLevelOnLine(z, v, speed, 4, 1, 0.875, 1.0).Phi, 75, 1e-9);
}

struct LinesPicture {
  std::unique_ptr<MapModel> m;
  TAxisTexts texts;
  TPlotState ps = WindowState();
  RecordingSurface canvas;
  WorkCoefficientLinesArgs args;
  explicit LinesPicture(std::unique_ptr<MapModel> map) : m(std::move(map)) {
    m->RefFlowCoeff = 0.5;
    args.Right = 1200, args.Bottom = 800;
    args.FirstLine = 1, args.LastLine = m->NumSpeedLines;
    args.W = &m->GridMassFlow, args.PR = &m->GridPressureRatio, args.H = &m->GridSpecificWork;
    args.Speed = &m->SpeedValues;
    args.AutoRange = true;
  }
  WorkCoefficientLinesReport Draw() {
    return ConstantWorkCoefficientLinesDiagram(canvas, ps, *m, texts, args, RequestedRanges(ps));
  }
  // The solid segments drawn: a move followed by a line.
  std::vector<std::pair<TPoint, TPoint>> Segments() const {
    std::vector<std::pair<TPoint, TPoint>> out;
    const auto& calls = canvas.Calls();
    for (std::size_t i = 1; i < calls.size(); ++i)
      if (calls[i].kind == RecordingSurface::Kind::LineTo && calls[i - 1].kind == RecordingSurface::Kind::MoveTo)
        out.push_back({{calls[i - 1].v[0], calls[i - 1].v[1]}, {calls[i].v[0], calls[i].v[1]}});
    return out;
  }
  TPoint Device(double x, double y) const {
    return {ps.Xorigin + static_cast<std::int32_t>(Round(ToPixelX(ps, x))),
            ps.Yorigin - static_cast<std::int32_t>(Round(ToPixelY(ps, y)))};
  }
};

TEST(ConstantWorkCoefficientLinesDiagram, TheLevelsComeFromTheWholeGrid) {
  LinesPicture all(testmaps::CompressorTestMap());
  const ContourLevelList full = all.Draw().Levels;
  ASSERT_GT(full.Count, 3);
  for (int isentropic : {0, 1}) {
    LinesPicture part(testmaps::CompressorTestMap());
    part.args.FirstLine = 4, part.args.LastLine = 7;
    part.args.Isentropic = isentropic != 0;
    LinesPicture whole(testmaps::CompressorTestMap());
    whole.args.Isentropic = isentropic != 0;
    const ContourLevelList a = part.Draw().Levels, b = whole.Draw().Levels;
    ASSERT_EQ(a.Count, b.Count);
    for (int n = 1; n <= a.Count; ++n) EXPECT_EQ(a.Value[n], b.Value[n]);
  }
  EXPECT_TRUE(HasText(all.canvas, "lines of constant Work Coefficient "));
}

TEST(ConstantWorkCoefficientLinesDiagram, ZeroSpeedParabolaAndInterpolatedLineMarks) {
  struct Case {
    int first;
    bool parabola;
  };
  for (const Case& c : {Case{1, true}, Case{2, false}}) {
    testmaps::MapSwitches s;
    s.InterpolatedLine = true;  // line 3
    LinesPicture p(testmaps::CompressorTestMap(s));
    p.args.FirstLine = static_cast<std::uint8_t>(c.first);
    p.ps.RecordPlotCommands = true;
    p.ps.MetafilePageWidth = 1200, p.ps.MetafilePageHeight = 800;
    p.Draw();
    const auto& list = p.ps.PlotCommandList;
    EXPECT_EQ(std::count(list.begin(), list.end(), "PC:8421504") > 0, c.parabola) << c.first;
    const long marks = std::count_if(list.begin(), list.end(), [](const std::string& l) {
      return l.find("interpolated speeds are marked") != std::string::npos;
    });
    EXPECT_EQ(marks, c.parabola ? 1 : 0) << c.first;
  }
}

// Three lines at speeds 1, 2, 3 over three beta lines whose work
// coefficients (the reference value is 1) are
//   line 1: 0.5 0.75 1.0   line 2: 0.5 0.7 0.9   line 3: 0.6 0.8 1.0
// so that the level 0.95 leaves line 1 above line 2's last beta line and
// comes back on line 3.
std::unique_ptr<MapModel> ThreeLines() {
  auto m = NewMapModel();
  SetDefaultGasModel(*m);
  m->MapTitle = "Three lines";
  m->NumSpeedLines = 3, m->NumBetaLines = 3;
  const float z[4][4] = {{}, {0, 0.5f, 0.75f, 1.0f}, {0, 0.5f, 0.7f, 0.9f}, {0, 0.6f, 0.8f, 1.0f}};
  for (int i = 1; i <= 3; ++i) {
    m->SpeedValues[i] = m->GridSpeedValues[i] = static_cast<float>(i);
    m->GridPointsPerLine[i] = 3;
    for (int j = 1; j <= 3; ++j) {
      m->BetaValues[j] = 0.5f * (j - 1);
      m->GridMassFlow[i][j] = static_cast<float>(4 * i * (1 - 0.1 * j));
      m->GridSpecificWork[i][j] = z[i][j] * i * i;
      m->GridPressureRatio[i][j] = 1.5f;
    }
  }
  m->RefSpeed = 2, m->RefBeta = 0.5, m->RefMach = 0.5, m->RefMassFlow = 15;
  return m;
}

TEST(ConstantWorkCoefficientLinesDiagram, ALevelLeavingTheGridFollowsTheLastBetaLine) {
  LinesPicture p(ThreeLines());
  const WorkCoefficientLinesReport report = p.Draw();
  ASSERT_GT(report.Levels.Count, 0);
  const MapModel& m = *p.m;
  const double k = CoefficientScales(m).Flow;
  auto velocity = [&](int i, int j) { return AxialVelocityFromFlow(m, m.GridMassFlow[i][j]); };
  // On line 1 between beta lines 2 and 3; then halfway to line 2 along beta
  // line 3, and from halfway between lines 2 and 3 to line 3.
  const double phi1 = (velocity(1, 2) + 0.8 * (velocity(1, 3) - velocity(1, 2))) / 1 * k;
  const double p1 = velocity(1, 3) / 1, p2 = velocity(2, 3) / 2, p3 = velocity(3, 3) / 3;
  const double phiA = (p1 + 0.5 * (p2 - p1)) * k, phiB = (p2 + 0.5 * (p3 - p2)) * k;
  const double phi3 = (velocity(3, 2) + 0.75 * (velocity(3, 3) - velocity(3, 2))) / 3 * k;
  const auto segments = p.Segments();
  auto drawn = [&](TPoint a, TPoint b) {
    return std::any_of(segments.begin(), segments.end(), [&](const auto& s) {
      return std::abs(s.first.x - a.x) <= 1 && std::abs(s.first.y - a.y) <= 1 && std::abs(s.second.x - b.x) <= 1 &&
             std::abs(s.second.y - b.y) <= 1;
    });
  };
  EXPECT_TRUE(drawn(p.Device(1, phi1), p.Device(1.5, phiA)));
  EXPECT_TRUE(drawn(p.Device(2.5, phiB), p.Device(3, phi3)));
}

TEST(ConstantWorkCoefficientLinesDiagram, TheZeroSpeedParabolaThroughTheTwoLowestLines) {
  // The first level both lowest lines hold is 0.5, on their first beta
  // lines: phi = c + a N² through (1, phi_a) and (2, phi_b), drawn grey and
  // dashed from speed 0 to speed 1.
  LinesPicture p(ThreeLines());
  p.Draw();
  const MapModel& m = *p.m;
  const double k = CoefficientScales(m).Flow;
  const double phiA = AxialVelocityFromFlow(m, m.GridMassFlow[1][1]) / 1 * k;
  const double phiB = AxialVelocityFromFlow(m, m.GridMassFlow[2][1]) / 2 * k;
  const double a = (phiA - phiB) / (1.0 - 4.0), c = phiB - a * 4.0;
  // The points of the first grey run.
  std::vector<TPoint> points;
  bool grey = false, seen = false;
  for (const auto& call : p.canvas.Calls()) {
    if (call.kind == RecordingSurface::Kind::PenColor) {
      if (grey && seen) break;
      grey = static_cast<TColor>(call.v[0]) == Grey;
    } else if (grey && (call.kind == RecordingSurface::Kind::LineTo || call.kind == RecordingSurface::Kind::MoveTo)) {
      points.push_back({call.v[0], call.v[1]});
      seen = true;
    }
  }
  ASSERT_GT(points.size(), 19u);
  double lowest = 1e9, highest = -1e9;
  for (const TPoint& q : points) {
    double n = 0;
    FromPixelX(p.ps, q.x, n);
    lowest = std::min(lowest, n), highest = std::max(highest, n);
    EXPECT_NEAR(q.y, p.Device(n, c + a * n * n).y, 2) << n;
  }
  // From zero speed (half a gap in) to the lowest line's point.
  const double unit = 1 / p.ps.ScaleX * PowerOfTen(p.ps.ExponentX);
  EXPECT_NEAR(lowest, 0, p.ps.DashGap * unit);
  EXPECT_NEAR(highest, 1, 1.5 * unit);
}

TEST(ConstantWorkCoefficientLinesDiagram, TheRangeIgnoresPointsOutsideTheLevels) {
  // Line 3's first point gets the largest flow coefficient; its work
  // coefficient inside the levels, or below the lowest level (0.475).
  auto top = [](float z) {
    LinesPicture p(ThreeLines());
    p.m->GridMassFlow[3][1] = 14;
    p.m->GridSpecificWork[3][1] = z * 9;
    p.Draw();
    const double k = CoefficientScales(*p.m).Flow;
    return std::pair{p.ps.max_y, AxialVelocityFromFlow(*p.m, 14) / 3 * k};
  };
  const auto [inside, phi] = top(0.625f);
  EXPECT_GE(inside, phi * (1 - 1e-5));  // the largest value, as the range written back
  const auto [outside, samePhi] = top(0.25f);
  EXPECT_LT(outside, samePhi);
}

TEST(ConstantWorkCoefficientLinesDiagram, ARedrawAfterAChangeDrawsWhatAFirstDrawingDoes) {
  auto draw = [](const FlowChange* change) {
    LinesPicture p(testmaps::CompressorTestMap());
    if (change) change->apply(*p.m);
    p.ps.RecordPlotCommands = true;
    p.ps.MetafilePageWidth = 1200, p.ps.MetafilePageHeight = 800;
    p.Draw();
    return p.ps.PlotCommandList;
  };
  ExpectRedrawsAfterFlowChangesLikeFirstDrawings(draw, "constant work coefficient");
}

TEST(ConstantWorkCoefficientLinesDiagram, FrameOnlyWithoutItsPreconditions) {
  struct Case {
    const char* name;
    void (*spoil)(MapModel&);
  };
  for (const Case& c : {Case{"a speed of 0", [](MapModel& m) { m.SpeedValues[2] = 0; }},
                        Case{"no reference speed", [](MapModel& m) { m.RefSpeed = 0; }},
                        Case{"no flow coefficient", [](MapModel& m) { m.RefFlowCoeff = 0; }},
                        Case{"no work", [](MapModel& m) { m.GridSpecificWork = {}; }},
                        Case{"one beta line", [](MapModel& m) { m.NumBetaLines = 1; }}}) {
    LinesPicture p(testmaps::CompressorTestMap());
    c.spoil(*p.m);
    const WorkCoefficientLinesReport r = p.Draw();
    EXPECT_EQ(r.Levels.Count, 0) << c.name;
    EXPECT_EQ(PenColourUses(p.canvas, Blue), 0) << c.name;
    EXPECT_TRUE(p.Segments().size() < 40) << c.name;  // the frame and its ticks only
  }
}

}  // namespace
}  // namespace cambrel
