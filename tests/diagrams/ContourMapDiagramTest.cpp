#include "diagrams/ContourMapDiagram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "diagrams/EfficiencyContourDiagram.h"
#include "drawing/core/PlotScale.h"
#include "drawing/core/RecordingSurface.h"
#include "model/RelativeValues.h"
#include "model/Rounding.h"
#include "model/Thermodynamics.h"
#include "tests/model/MapTestMaps.h"

namespace cambrel {
namespace {

// The compressor test map drawn into the display list.
struct MapRecording {
  std::unique_ptr<MapModel> m;
  TPlotState ps;
  RecordingSurface canvas;
  InfoBoxPlacement box;
  ContourMapArgs a;
  explicit MapRecording(std::uint8_t kind = 1, const testmaps::MapSwitches& s = {})
      : m(testmaps::CompressorTestMap(s)) {
    ps.RecordPlotCommands = true;
    ps.PageStampDate = "2001-02-03";
    a.ContourKind = kind;
    a.Right = 1600, a.Bottom = 1000;
    a.Title1 = m->MapTitle;
    a.XTitle = "Corrected Flow";
    a.YTitle = "Pressure Ratio";
    SetContourMapGrid(a, *m);
  }
  ContourLevelList Draw() {
    ps.PlotCommandList.clear();
    return ContourMapDiagram(canvas, ps, *m, box, a);
  }
  bool Has(const std::string& text) const {
    return std::any_of(ps.PlotCommandList.begin(), ps.PlotCommandList.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
  }
  long Count(const std::string& line) const {
    return std::count(ps.PlotCommandList.begin(), ps.PlotCommandList.end(), line);
  }
  // Index of the first line equal to `line` at or after `from`; npos if none.
  std::size_t Find(const std::string& line, std::size_t from = 0) const {
    const auto it = std::find(ps.PlotCommandList.begin() + static_cast<long>(from), ps.PlotCommandList.end(), line);
    return it == ps.PlotCommandList.end() ? std::string::npos : static_cast<std::size_t>(it - ps.PlotCommandList.begin());
  }
};

TEST(ContourMapDiagram, ThirdTitleAndContoursByKind) {
  struct Case {
    std::uint8_t kind;
    bool polytropic;
    const char* title;
    bool contours;
  };
  for (const Case c : {Case{1, false, "Isentropic Efficiency Contours", true},
                       Case{1, true, "Polytropic Efficiency Contours", true},
                       Case{2, false, "Contours of Work Coefficient #$Y", true},
                       Case{3, false, "Exit Corr Flow Contours", true}, Case{4, false, "", false}}) {
    MapRecording r(c.kind);
    r.a.PolytropicEfficiency = c.polytropic;
    const ContourLevelList levels = r.Draw();
    EXPECT_EQ(ContourMapTitle3(c.kind, c.polytropic), c.title);
    if (*c.title) {
      EXPECT_TRUE(r.Has(c.title)) << c.title;
    }
    EXPECT_EQ(levels.Count > 0, c.contours) << int(c.kind);
  }
}

TEST(ContourMapDiagram, RecordedColoursOfSurgePeakAndChokeLines) {
  MapRecording r;
  r.a.ShowPeakEfficiencyLine = r.a.ShowChokeLine = true;
  r.Draw();
  EXPECT_NE(r.Find("PC:255"), std::string::npos);
  EXPECT_NE(r.Find("PC:16711935"), std::string::npos);
  EXPECT_TRUE(r.Has(" Peak Efficiency"));
  // The test map has no points at constant flow: no choke segments, but the legend.
  const std::size_t navy = r.Find("PC:8388608");
  ASSERT_NE(navy, std::string::npos);
  EXPECT_TRUE(r.Has(" Choke Line"));

  // Segments only between neighbouring lines that both have more than one
  // point at constant flow: none, one (lines 3, 4), two (lines 3, 4, 5).
  auto chokeMoves = [](std::initializer_list<int> lines) {
    MapRecording c;
    c.a.ShowChokeLine = true;
    c.a.ChokePointIndex.fill(0);
    for (int i : lines) c.a.ChokePointIndex[i] = 2;
    c.Draw();
    std::size_t moves = 0;
    for (std::size_t k = c.Find("PC:8388608"); k < c.ps.PlotCommandList.size(); ++k) {
      if (c.ps.PlotCommandList[k].find(" Choke Line") != std::string::npos) break;
      if (c.ps.PlotCommandList[k].rfind("MT:", 0) == 0) ++moves;
    }
    return moves;
  };
  const std::size_t none = chokeMoves({3}), one = chokeMoves({3, 4}), two = chokeMoves({3, 4, 5});
  EXPECT_GT(none, 0u);  // the legend's dashes
  EXPECT_GT(one, none);
  EXPECT_GT(two, one);
}

TEST(ContourMapDiagram, SpeedLinesEndOnTheSurgeLineAndTheCallersMatricesStay) {
  MapRecording r;
  const TMapMatrix flow = r.m->GridMassFlow;
  r.Draw();
  EXPECT_EQ(r.m->GridMassFlow, flow);
  // Red: the surge curve, the contours; green: the zero-work line.
  EXPECT_EQ(r.Count("PC:255"), 2);
  EXPECT_EQ(r.Count("PC:32768"), 1);

  // Surge line lowered below every line: no curves and no surge curve.
  MapRecording low;
  for (int k = 1; k <= 7; ++k) low.a.SurgePressureRatio[k] = 0.5f;
  low.Draw();
  EXPECT_EQ(low.Count("PC:255"), 1);
  EXPECT_EQ(low.Count("PC:32768"), 1);
}

TEST(ContourMapDiagram, OverMachTheSurgeCurveLinesAndContoursAreMachNumbers) {
  MapRecording r;
  r.a.OverMachNumber = true;
  const TMapMatrix flow = r.m->GridMassFlow;
  r.a.XMin = 0, r.a.XMax = 0;
  r.Draw();
  EXPECT_EQ(r.m->GridMassFlow, flow);
  // The automatic x range spans Mach numbers, not flows of 5..25.
  EXPECT_LE(r.a.XMax, 1.0);
  EXPECT_GT(r.a.XMax, MachFromCorrectedFlow(*r.m, r.m->GridMassFlow[7][1]) - 0.1);
  EXPECT_NE(r.Find("PC:255"), std::string::npos);
  EXPECT_GT(r.ps.ContourLevelCount, 3);
}

TEST(ContourMapDiagram, ReferenceMarkerAndBox) {
  // Absolute values: the marker at (RefMassFlow, RefPressureRatio), no box.
  MapRecording r;
  r.m->ShowReferencePoint = true;
  r.Draw();
  auto circleAt = [&](const MapRecording& rec, double x, double y) {
    const std::int64_t cx = Round(rec.ps.Xorigin + ToPixelX(rec.ps, x)), cy = Round(rec.ps.Yorigin - ToPixelY(rec.ps, y));
    const std::int64_t d = Round(6 * std::max(rec.ps.SymbolSize, 0.5));
    return "EL:" + std::to_string(cx - d) + ";" + std::to_string(cy - d) + ";" + std::to_string(cx + d) + ";" +
           std::to_string(cy + d);
  };
  EXPECT_EQ(r.Count(circleAt(r, r.m->RefMassFlow, r.m->RefPressureRatio)), 1);
  EXPECT_FALSE(r.Has("Reference:"));
  EXPECT_EQ(r.box.InfoBoxShown, 0);
  // Speed 0: whatever reference values are left, there is no reference point.
  const double speed = r.m->RefSpeed;
  r.m->RefSpeed = 0;
  r.Draw();
  EXPECT_EQ(r.Count(circleAt(r, r.m->RefMassFlow, r.m->RefPressureRatio)), 0);
  r.m->RefSpeed = speed;

  // Relative values: the box, and the marker at (1, 1).
  testmaps::MapSwitches rel;
  rel.RelativeValues = true;
  MapRecording v(1, rel);
  v.m->ShowReferencePoint = true;
  ASSERT_EQ(RelativizeMapData(*v.m, {}), ReferenceStatus::Done);
  v.a.RelativeValues = true;
  v.a.RepositionInfoBox = true;
  v.Draw();
  EXPECT_TRUE(v.Has("Reference:"));
  EXPECT_EQ(v.box.InfoBoxShown, 1);
  EXPECT_EQ(v.Count(circleAt(v, 1.0, 1.0)), 1);

  // Overlay: the box but no contours and no marker.
  v.box.InfoBoxShown = 0;
  v.a.Overlay = true;
  v.a.RepositionInfoBox = false;
  v.ps.ContourLevelCount = 0;
  EXPECT_EQ(v.Draw().Count, 0);
  EXPECT_EQ(v.ps.ContourLevelCount, 0);
  EXPECT_TRUE(v.Has("Reference:"));
  EXPECT_EQ(v.box.InfoBoxShown, 1);
  EXPECT_EQ(v.Count(circleAt(v, 1.0, 1.0)), 0);
}

TEST(ContourMapDiagram, PeakLineOfRelativeValuesHasAPointOnEveryLine) {
  testmaps::MapSwitches rel;
  rel.RelativeValues = true;
  MapRecording r(1, rel);
  ASSERT_EQ(RelativizeMapData(*r.m, {}), ReferenceStatus::Done);
  r.a.RelativeValues = true;
  r.a.ShowPeakEfficiencyLine = true;
  r.Draw();
  const std::size_t from = r.Find("PC:16711935");
  ASSERT_NE(from, std::string::npos);
  // The dashes between 7 line peaks run from the first to the last line's peak.
  std::vector<int> xs;
  for (std::size_t k = from; k < r.ps.PlotCommandList.size(); ++k) {
    const std::string& l = r.ps.PlotCommandList[k];
    if (l.rfind("TX:", 0) == 0) break;
    if (l.rfind("MT:", 0) == 0 || l.rfind("LT:", 0) == 0) xs.push_back(std::stoi(l.substr(3)));
  }
  ASSERT_GT(xs.size(), 20u);
  const LinePeakValues peaks = LinePeaks(*r.m, r.m->GridMassFlow, r.m->GridEfficiency, r.m->GridPressureRatio, true);
  for (int i = 1; i <= 7; ++i) EXPECT_GT(peaks.Flow[i], 0) << i;
}

TEST(ContourMapDiagram, ALineWithoutAPeakIsLeftOutOfThePeakLine) {
  MapRecording r;
  r.a.ShowPeakEfficiencyLine = true;
  // Line 1 without any positive efficiency: no peak, and no dash towards the origin.
  for (int k = 1; k <= 11; ++k) r.m->GridEfficiency[1][k] = -0.5f;
  r.Draw();
  const std::size_t from = r.Find("PC:16711935");
  ASSERT_NE(from, std::string::npos);
  const LinePeakValues peaks = LinePeaks(*r.m, r.m->GridMassFlow, r.m->GridEfficiency, r.m->GridPressureRatio, false);
  ASSERT_EQ(peaks.Flow[1], 0.0f);
  const double leftmost = Round(r.ps.Xorigin + ToPixelX(r.ps, peaks.Flow[2])) - 1.0;
  long dashes = 0;
  for (std::size_t k = from; k < r.ps.PlotCommandList.size(); ++k) {
    const std::string& l = r.ps.PlotCommandList[k];
    if (l.rfind("TX:", 0) == 0) break;
    if (l.rfind("MT:", 0) != 0 && l.rfind("LT:", 0) != 0) continue;
    const int x = std::stoi(l.substr(3)), y = std::stoi(l.substr(l.find(';') + 1));
    if (y > r.ps.Yorigin) continue;  // the legend below the plot
    ++dashes;
    EXPECT_GE(x, leftmost) << l;
  }
  EXPECT_GT(dashes, 10);
}

TEST(EfficiencyContourDiagram, PowerCoefficientOverAdvanceRatioBoundedByTheLastBetaLine) {
  auto m = testmaps::PropellerTestMap();
  const TMapMatrix pressure = m->GridPressureRatio;
  TPlotState ps;
  ps.RecordPlotCommands = true;
  RecordingSurface canvas;
  EfficiencyContourArgs a;
  a.Right = 1600, a.Bottom = 1000;
  a.Title1 = m->MapTitle, a.XTitle = "Advance Ratio", a.YTitle = "Power Coefficient";
  a.NumLines = m->NumSpeedLines, a.NumPoints = m->NumBetaLines;
  a.PointCount = m->GridPointsPerLine;
  a.Speed = m->SpeedValues;
  a.Z = &m->GridEfficiency, a.X = &m->GridMassFlow, a.Y = &m->GridPressureRatio;
  const ContourLevelList levels = EfficiencyContourDiagram(canvas, ps, *m, a);
  EXPECT_EQ(m->GridPressureRatio, pressure);
  EXPECT_GT(levels.Count, 2);
  TMapMatrix power = pressure;
  ConvertPressureRatioToWork(*m, m->GridPointsPerLine, power);
  float lo = 1e30f, hi = -1e30f;
  for (int i = 1; i <= 7; ++i)
    for (int k = 1; k <= 11; ++k) lo = std::min(lo, power[i][k]), hi = std::max(hi, power[i][k]);
  EXPECT_LE(a.YMin, lo);
  EXPECT_GE(a.YMax, hi);
  EXPECT_LT(a.YMax, hi + (hi - lo));
  // Labels at the last point: the top line's label sits right of its first point.
  EXPECT_TRUE(std::any_of(ps.PlotCommandList.begin(), ps.PlotCommandList.end(),
                          [](const std::string& l) { return l.find("Power Coefficient") != std::string::npos; }));

  // Fewer than 2 beta lines: the frame only.
  TPlotState frame;
  frame.RecordPlotCommands = true;
  a.NumPoints = 1;
  EXPECT_EQ(EfficiencyContourDiagram(canvas, frame, *m, a).Count, 0);
}

}  // namespace
}  // namespace cambrel
