/*
 * Tests how the speed-line picture is drawn and how its axis ranges are chosen. Picture::Draw asks
 * EfficiencyLineRanges for the ranges, puts them into the plot state and lets DrawSpeedLinePlot
 * record its calls on a surface. The drawing tests then replay those calls, keeping track of pen
 * and brush, to find marks, symbols and texts. The range tests work out the expected limits from
 * the map's data and compare within small tolerances.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "../../model/MapTestMaps.h"
#include "drawing/core/DiagramRanges.h"
#include "drawing/core/PlotScale.h"
#include "drawing/core/RecordingSurface.h"
#include "shaping/core/EfficiencyLinePicture.h"
#include "shaping/core/EfficiencyViews.h"

namespace cambrel {
namespace {

// TColor keeps blue in the high byte and red in the low one, so 0xFF0000 is blue and not red.
constexpr TColor Blue = 0xFF0000, Silver = 0xC0C0C0, Red = 0x0000FF;

struct Picture {
  std::unique_ptr<MapModel> m = testmaps::CompressorTestMap();
  TPlotState ps;
  TAxisTexts texts;
  RecordingSurface surface;
  EfficiencyLinePlotResult result;

  Picture() { SetAxisTextsForMap(texts, *m, false); }
  // The neighbours are taken as line - 1 and line + 1 without a check, so the line has to be an
  // inner one.
  void Draw(int view, std::uint8_t line = 4, double zoom = 1.0) {
    const PlotRange r = EfficiencyLineRanges(*m, view, line, line - 1, line + 1, zoom);
    ps.min_x = r.XMin, ps.max_x = r.XMax, ps.min_y = r.YMin, ps.max_y = r.YMax;
    EfficiencyLinePlotArgs a;
    a.PlotType = view;
    a.Line = line, a.First = line - 1, a.Last = line + 1;
    a.Zoom = zoom;
    a.Width = 900, a.Height = 600;
    surface.Clear();
    result = DrawSpeedLinePlot(surface, ps, *m, texts, a);
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const auto& c : surface.Calls())
      if (c.kind == RecordingSurface::Kind::TextOut) out.emplace_back(surface.TextOf(c));
    return out;
  }
  bool Wrote(const std::string& text) const {
    const auto t = Texts();
    return std::find(t.begin(), t.end(), text) != t.end();
  }
  // The pen colour and width of every dashed line drawn up from the bottom of
  // the plot at a grid point of the line (the beta marks).
  struct Mark {
    TColor colour = 0;
    int width = 0;
  };
  // Per grid point j of the line, the last such line at its x (an axis tick
  // may share the x; the marks come last).
  std::vector<Mark> BetaMarks(int line) const {
    // Pen colour and width are separate calls before the strokes, so they are carried along. A
    // stroke counts as a mark if it is vertical, starts within one dash gap of the bottom axis,
    // runs upwards and is at most two dash lengths long. A later stroke at the same x replaces an
    // earlier one.
    std::map<int, Mark> atX;
    TColor colour = 0;
    int width = 1;
    const auto& calls = surface.Calls();
    for (std::size_t i = 0; i + 1 < calls.size(); ++i) {
      using K = RecordingSurface::Kind;
      if (calls[i].kind == K::PenColor) colour = static_cast<TColor>(calls[i].v[0]);
      if (calls[i].kind == K::PenWidth) width = calls[i].v[0];
      if (calls[i].kind == K::MoveTo && calls[i + 1].kind == K::LineTo && calls[i].v[0] == calls[i + 1].v[0] &&
          std::abs(calls[i].v[1] - ps.Yorigin) <= ps.DashGap && calls[i + 1].v[1] < calls[i].v[1] &&
          calls[i].v[1] - calls[i + 1].v[1] <= 2 * ps.DashLength)
        atX[calls[i].v[0]] = {colour, width};
    }
    // A grid point without a mark yields an entry of width 0, so the list keeps its full length
    // and the missing mark fails the width check instead.
    std::vector<Mark> marks;
    for (int j = 1; j <= m->GridPointsPerLine[line]; ++j)
      marks.push_back(atX[result.ScreenX[static_cast<std::size_t>(j)]]);
    return marks;
  }
};

TEST(EfficiencyLinePicture, WideBetaMarksAreAtTheHalfAndTheQuarters) {
  // The quarters of 21 are 5.25, 10.5 and 15.75, cut down to 5, 10 and 15.
  std::vector<int> wide;
  for (int j = 1; j <= 21; ++j)
    if (WideBetaMark(j, 21)) wide.push_back(j);
  EXPECT_EQ(wide, (std::vector<int>{5, 10, 15}));
}

TEST(EfficiencyLinePicture, BetaMarksAreBlueAndSilverPastTheHighestPressureRatio) {
  for (int view : {0, 1}) {
    Picture p;
    // The line's pressure ratio peaks at beta line 8 of 11.
    for (int j = 9; j <= 11; ++j) p.m->GridPressureRatio[4][j] = p.m->GridPressureRatio[4][8] - 0.01f * (j - 8);
    p.Draw(view);
    const auto marks = p.BetaMarks(4);
    ASSERT_EQ(marks.size(), 11u) << view;
    for (int j = 1; j <= 11; ++j) {
      const auto& mark = marks[static_cast<std::size_t>(j - 1)];
      // Only the view over pressure ratio turns silver, and only from point 9 on, where the line
      // runs back below its peak at point 8. Over mass flow the same points stay blue.
      EXPECT_EQ(mark.colour, view == 1 && j > 8 ? Silver : Blue) << view << " " << j;
      EXPECT_EQ(mark.width, WideBetaMark(j, 11) ? 2 : 1) << j;
    }
    // The leading blank belongs to the text that is matched, and it changes from one label to the
    // other between the two views.
    EXPECT_TRUE(p.Wrote(view == 0 ? " beta = 0" : "beta = 0"));
    EXPECT_TRUE(p.Wrote(view == 0 ? "beta = 1" : " beta = 1"));
    EXPECT_FALSE(p.Wrote("isentropic specific work"));
  }
}

TEST(EfficiencyLinePicture, TheWorkViewsShowTheIsentropicWorkAndLeaveOutPointsWithoutEfficiency) {
  Picture p;
  const auto blueSymbols = [&] {
    int n = 0;
    TColor brush = 0;
    for (const auto& c : p.surface.Calls()) {
      if (c.kind == RecordingSurface::Kind::BrushColor) brush = static_cast<TColor>(c.v[0]);
      if (c.kind == RecordingSurface::Kind::Rectangle && brush == Blue) ++n;
    }
    return n;
  };
  p.Draw(2);
  EXPECT_TRUE(p.Wrote("isentropic specific work"));
  const int all = blueSymbols();
  // One measured point loses its efficiency, so exactly one blue symbol must disappear. The copy
  // of the works shows that the point is skipped in the drawing only and its work stays in the
  // map.
  p.m->MeasuredEfficiency[4][3] = MissingEfficiency;
  const TMapMatrix work = p.m->MeasuredSpecificWork;
  p.Draw(2);
  EXPECT_EQ(blueSymbols(), all - 1);
  EXPECT_EQ(p.m->MeasuredSpecificWork, work);
  // The zero line and pressure ratio 1 are marked red where they lie inside
  // the plot (the box's frame is red too).
  const auto reds = [&] {
    // This counts how often the pen turns red, not the red lines. The frame accounts for one, and
    // the zero line and pressure ratio 1 together for one more.
    const auto lines = p.surface.Lines({RecordingSurface::Kind::PenColor});
    return std::count(lines.begin(), lines.end(), "PenColor " + std::to_string(Red));
  };
  p.Draw(3);
  EXPECT_EQ(reds(), 1);
  // The arguments are filled in by hand because Draw would replace the ranges set below, which
  // must contain both a work of 0 and a pressure ratio of 1.
  EfficiencyLinePlotArgs a;
  a.PlotType = 3, a.Line = 4, a.First = 3, a.Last = 5, a.Width = 900, a.Height = 600;
  p.ps.min_x = 0.5, p.ps.max_x = 4, p.ps.min_y = -50, p.ps.max_y = 300;
  p.surface.Clear();
  DrawSpeedLinePlot(p.surface, p.ps, *p.m, p.texts, a);
  EXPECT_EQ(reds(), 2);
}

TEST(EfficiencyLinePicture, AnInterpolatedLineIsNamed) {
  Picture p;
  p.m->SpeedLineInterpolated[4] = true;
  p.Draw(0);
  EXPECT_TRUE(p.Wrote(" This line 0.8 is interpolated"));
  EXPECT_NE(p.result.ScreenX[1], 0);
  EXPECT_NE(p.result.ScreenY[11], 0);
}

TEST(EfficiencyLinePicture, EfficiencyRangesStartAtHalfAndEndThreeHundredthsAboveTheHighest) {
  Picture p;
  // A low measured value pulls the data minimum under 0.5. The assertion below makes sure of that,
  // as otherwise the lower limit of 0.5 would not be put to the test.
  p.m->MeasuredEfficiency[4][2] = 0.3125f;
  double x0, x1, y0, y1;
  LinesMinMax(true, p.m->MeasuredMassFlow, p.m->MeasuredEfficiency, p.m->PointsPerSpeedLine, 3, 5, x0, x1, y0, y1);
  LinesMinMax(false, p.m->GridMassFlow, p.m->GridEfficiency, p.m->GridPointsPerLine, 3, 5, x0, x1, y0, y1);
  ASSERT_LT(y0, 0.5);
  for (double zoom : {1.0, 1.3, 0.7}) {
    const PlotRange r = EfficiencyLineRanges(*p.m, 0, 4, 3, 5, zoom);
    double lo = 0.5, hi = y1 + 0.03, xlo = x0, xhi = x1;
    // From zoom 1 upwards all three lines set the range, below it the current line alone. In each
    // pair of LinesMinMax calls, true starts the limits and false widens them with the grid.
    if (zoom < 1) {
      LinesMinMax(true, p.m->MeasuredMassFlow, p.m->MeasuredEfficiency, p.m->PointsPerSpeedLine, 4, 4, xlo, xhi, lo,
                  hi);
      LinesMinMax(false, p.m->GridMassFlow, p.m->GridEfficiency, p.m->GridPointsPerLine, 4, 4, xlo, xhi, lo, hi);
      lo = std::max(lo, 0.5), hi += 0.03;
    }
    hi = std::min(hi, 1.2);
    // With limits of 0.5 and 0.9 the span is 0.48 around 0.7, so zoom 1 shows 0.46 to 0.94 and
    // zoom 1.3 shows 0.388 to 1.012. The 0.5 applies before the margin, and the x margin of a
    // fifth does not depend on the zoom.
    const double span = 1.2 * (hi - lo), centre = (lo + hi) / 2;
    EXPECT_NEAR(r.YMin, centre - 0.5 * span * zoom, 1e-6) << zoom;
    EXPECT_NEAR(r.YMax, centre + 0.5 * span * zoom, 1e-6) << zoom;
    EXPECT_NEAR(r.XMin, xlo - 0.2 * (xhi - xlo), 1e-6) << zoom;
  }
  // Below the rubber-band zoom the line's plain data ranges.
  const PlotRange plain = EfficiencyLineRanges(*p.m, 1, 4, 3, 5, 0.4);
  LinesMinMax(true, p.m->MeasuredPressureRatio, p.m->MeasuredEfficiency, p.m->PointsPerSpeedLine, 4, 4, x0, x1, y0, y1);
  EXPECT_NEAR(plain.XMin, x0, 1e-6);
  EXPECT_LE(plain.YMax, 1.2);
}

TEST(EfficiencyLinePicture, WorkRangesFollowTheWholeMapsWorksScaledToTheLines) {
  Picture p;
  // Without grid points on the neighbours the measured works set the range.
  p.m->GridPointsPerLine[3] = 0;
  double lo = 1e20, hi = -1e20;
  for (int s = 1; s <= 7; ++s)
    for (int k = 1; k <= p.m->PointsPerSpeedLine[s]; ++k)
      lo = std::min<double>(lo, p.m->MeasuredSpecificWork[s][k]),
      hi = std::max<double>(hi, p.m->MeasuredSpecificWork[s][k]);
  hi = std::max<double>(hi, p.m->GridSpecificWork[7][11]);
  lo = std::min<double>(lo, p.m->GridSpecificWork[7][1]);
  lo *= 0.8, hi *= 1.2;
  const double n = p.m->SpeedValues[7];
  // Work grows with the square of the speed, so the limits of the whole map are scaled to the
  // neighbouring lines: at half the top speed a quarter of them remains.
  double yMin = std::pow(p.m->SpeedValues[3] / n, 2) * lo, yMax = std::pow(p.m->SpeedValues[5] / n, 2) * hi;
  // The range never gets narrower than a tenth of the whole map's span. For a map from 100 to 300
  // that is at least 20, laid 10 to each side of the centre.
  if (0.1 * (hi - lo) > yMax - yMin) {
    const double c = (yMin + yMax) / 2;
    yMin = c - 0.05 * (hi - lo), yMax = c + 0.05 * (hi - lo);
  }
  const PlotRange r = EfficiencyLineRanges(*p.m, 2, 4, 3, 5, 1.0);
  // Taking 0.6 of the span on either side of the centre leaves a margin of a tenth at each end: 0
  // to 100 is shown as -10 to 110.
  EXPECT_NEAR(r.YMin, (yMin + yMax) / 2 - 0.6 * (yMax - yMin), 1e-3);
  EXPECT_NEAR(r.YMax, (yMin + yMax) / 2 + 0.6 * (yMax - yMin), 1e-3);
  // With grid points on both lines their works set it.
  p.m->GridPointsPerLine[3] = 11;
  // The lowest work is expected at the first grid point of the lower line, the highest at the last
  // point of the upper one.
  const double g0 = p.m->GridSpecificWork[3][1], g1 = p.m->GridSpecificWork[5][11];
  const PlotRange g = EfficiencyLineRanges(*p.m, 3, 4, 3, 5, 1.0);
  EXPECT_NEAR(g.YMin, (g0 + g1) / 2 - 0.6 * (g1 - g0), 1e-3);
}

}  // namespace
}  // namespace cambrel
