/*
 * Draws the flow, Mach, work and pressure-rise pictures over speed onto a recording canvas and
 * checks the recorded calls and the axis ranges. TrendPicture owns a test map together with the
 * plot state, and its Draw hands both to one routine through a function pointer, so a table of
 * cases can run several pictures. RequestedRanges(ps) passes the ranges as references into the
 * plot state, which is why the tests read min_x to max_y from ps after drawing. Changes to the map
 * or the arguments must come before Draw.
 */
#include "diagrams/SpeedTrendDiagrams.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>

#include "drawing/core/PlotScale.h"
#include "model/Rounding.h"
#include "model/Thermodynamics.h"
#include "tests/diagrams/PictureRecording.h"
#include "tests/model/MapTestMaps.h"

namespace cambrel {
namespace {

using namespace testpictures;

using TrendRoutine = void (*)(DrawingSurface&, TPlotState&, const MapModel&, const TAxisTexts&,
                              const MapPictureArgs&, RangeRefs);

struct TrendPicture {
  std::unique_ptr<MapModel> m;
  TAxisTexts texts;
  TPlotState ps = WindowState();
  RecordingSurface canvas;
  MapPictureArgs args;
  // The marker colour set here is the fill that Markers() looks for, so the two values must change
  // together.
  explicit TrendPicture(std::unique_ptr<MapModel> map) : m(std::move(map)) {
    args.Right = 1200, args.Bottom = 800;
    m->ShowReferencePoint = true;
    m->ReferenceMarkerColor = 0x00FF00;
  }
  void Draw(TrendRoutine routine) { routine(canvas, ps, *m, texts, args, RequestedRanges(ps)); }
  // Gives the device position expected for a world point. Device y runs downwards, so the scaled
  // height is subtracted from Yorigin. It depends on the scales that drawing sets, so call it
  // after Draw.
  std::pair<int, int> Device(double x, double y) const {
    return {ps.Xorigin + static_cast<int>(Round(ToPixelX(ps, x))),
            ps.Yorigin - static_cast<int>(Round(ToPixelY(ps, y)))};
  }
  long Markers() const {
    long n = 0;
    for (const DrawnSymbol& d : Symbols(canvas)) n += d.fill == 0x00FF00 ? 1 : 0;
    return n;
  }
};

TEST(FlowOverSpeedDiagram, EachBetaLineRunsAcrossTheSpeedLines) {
  TrendPicture p(testmaps::CompressorTestMap());
  p.Draw(&FlowOverSpeedDiagram);
  std::set<std::pair<int, int>> ends;
  for (const auto& c : p.canvas.Calls())
    if (c.kind == RecordingSurface::Kind::LineTo) ends.insert({c.v[0], c.v[1]});
  const MapModel& m = *p.m;
  for (int j = 1; j <= m.NumBetaLines; ++j)
    for (int k = 2; k <= m.NumSpeedLines; ++k)
      EXPECT_TRUE(ends.count(p.Device(m.SpeedValues[k], m.GridMassFlow[k][j]))) << j << " " << k;
  EXPECT_EQ(PenColourUses(p.canvas, Blue), 1);
  EXPECT_EQ(p.ps.CurveLineWidth, 2);
}

TEST(SpeedTrendDiagrams, DefaultRangesOfAFirstDrawing) {
  // Line 7 has no grid points: the pictures over N² end at line 6, the Mach
  // picture reads line 7 all the same.
  auto map = [] {
    auto m = testmaps::CompressorTestMap();
    m->GridPointsPerLine[7] = 0;
    return m;
  };
  const auto m = map();
  const double n6 = m->SpeedValues[6] * m->SpeedValues[6];
  const double work = m->GridSpecificWork[6][11], rise = m->GridPressureRatio[6][11] - 1.0;
  struct Case {
    const char* name;
    TrendRoutine routine;
    double xMin, xMax, yMin, yMax;
  };
  for (const Case& c : {
           // The flow axis ends at the measured flow, the Mach axis at the grid flow. The work
           // axis starts a tenth of its maximum below zero, the pressure rise at a fixed -0.1.
           Case{"flow", &FlowOverSpeedDiagram, 0, 1.1, 0, m->MeasuredMassFlow[7][1]},
           Case{"mach", &MachOverSpeedDiagram, 0, 1.1, 0.001, MachFromCorrectedFlow(*m, m->GridMassFlow[7][1])},
           Case{"work", &WorkOverSpeedSquaredDiagram, 0, n6, -0.1 * work, work},
           Case{"pressure rise", &PressureRiseOverSpeedSquaredDiagram, 0, n6, -0.1, rise},
       }) {
    TrendPicture p(map());
    p.args.InitializePic = true;
    p.Draw(c.routine);
    // Written back a hair inside the axis ends.
    const double dx = 1e-4 * (c.xMax - c.xMin), dy = 1e-4 * (c.yMax - c.yMin);
    // The tolerance is a ten-thousandth of the axis length, for example 0.00011 on the speed axis
    // from 0 to 1.1.
    EXPECT_NEAR(p.ps.min_x, c.xMin, dx) << c.name;
    EXPECT_NEAR(p.ps.max_x, c.xMax, dx) << c.name;
    EXPECT_NEAR(p.ps.min_y, c.yMin, dy) << c.name;
    EXPECT_NEAR(p.ps.max_y, c.yMax, dy) << c.name;
  }
}

TEST(SpeedTrendDiagrams, BeforeAnyGridTheFrameAndTheMeasuredPoints) {
  for (TrendRoutine routine : {&FlowOverSpeedDiagram, &WorkOverSpeedSquaredDiagram,
                               &PressureRiseOverSpeedSquaredDiagram}) {
    TrendPicture p(testmaps::CompressorTestMap());
    // Zeroes the point count of each speed line while the grid values themselves stay in the map.
    p.m->GridPointsPerLine = {};
    // With the marker off, the symbols counted below are measured points alone.
    p.m->ShowReferencePoint = false;
    p.args.InitializePic = true;  // n = 0: automatic, from the measured points
    p.Draw(routine);
    EXPECT_EQ(PenColourUses(p.canvas, Blue), 0);  // no beta line
    EXPECT_GE(Symbols(p.canvas).size(), 70u);  // 77 points, some on the frame
    EXPECT_TRUE(std::isfinite(p.ps.max_x));
  }
}

TEST(SpeedTrendDiagrams, ReferenceMarker) {
  struct Case {
    const char* name;
    TrendRoutine routine;
    bool relativized, secondary;
    long markers;
  };
  for (const Case& c : {
           // Relativized output drops the marker from flow and pressure rise. A fan loses it in
           // the work and pressure-rise pictures but keeps it in the flow picture.
           Case{"flow", &FlowOverSpeedDiagram, false, false, 1},
           Case{"flow relativized", &FlowOverSpeedDiagram, true, false, 0},
           Case{"flow of a fan", &FlowOverSpeedDiagram, false, true, 1},
           Case{"mach", &MachOverSpeedDiagram, false, false, 1},
           Case{"work", &WorkOverSpeedSquaredDiagram, false, false, 1},
           Case{"work of a fan", &WorkOverSpeedSquaredDiagram, false, true, 0},
           Case{"rise relativized", &PressureRiseOverSpeedSquaredDiagram, true, false, 0},
           Case{"rise of a fan", &PressureRiseOverSpeedSquaredDiagram, false, true, 0},
       }) {
    TrendPicture p(c.secondary ? testmaps::FanTestMap(false) : testmaps::CompressorTestMap());
    p.m->RelativizedOutput = c.relativized;
    p.Draw(c.routine);
    EXPECT_EQ(p.Markers(), c.markers) << c.name;
  }
}

TEST(SpeedTrendDiagrams, EveryMapButTheFirstIsTheSecondary) {
  // A new picture for each call keeps the ranges and scales of one drawing out of the next, so
  // differing lines come from the map number or the routine.
  auto lines = [](TrendRoutine routine, std::uint16_t map) {
    TrendPicture p(testmaps::FanTestMap(false));
    p.args.Map = map;
    p.Draw(routine);
    return p.canvas.Lines();
  };
  for (TrendRoutine routine : {&WorkOverSpeedSquaredDiagram, &PressureRiseOverSpeedSquaredDiagram}) {
    EXPECT_EQ(lines(routine, 2), lines(routine, 3));
    // Guards the comparison above: maps 2 and 3 would also agree if the map number had no effect.
    EXPECT_NE(lines(routine, 1), lines(routine, 2));
  }
  TrendPicture p(testmaps::FanTestMap(false));
  p.args.Map = 3;
  p.Draw(&WorkOverSpeedSquaredDiagram);
  EXPECT_TRUE(HasText(p.canvas, "Secondary Map"));
}

}  // namespace
}  // namespace cambrel
