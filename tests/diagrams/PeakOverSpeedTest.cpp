/*
 * Checks the diagram of each speed line's highest efficiency over speed. GridPeakEfficiencies
 * picks the peaks from a test map; PeakOverSpeedDiagram draws them with the marked line's value
 * shifted and writes the ranges it chose back into its arguments. The tests read those ranges and
 * the recorded moves, lines and texts. Pixel positions are worked out after the drawing, from the
 * scale it leaves in the plot state. The last test draws the same peaks through the catalogue.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "diagrams/MapPictureCatalogue.h"
#include "diagrams/PeakOverSpeed.h"
#include "drawing/core/PlotScale.h"
#include "drawing/core/RecordingSurface.h"
#include "tests/diagrams/PictureRecording.h"
#include "tests/model/MapTestMaps.h"

namespace cambrel {
namespace {

// The grid's peaks in 800 x 500 with line 4 shifted by 0.05.
PeakOverSpeedArgs LineFourShifted(const MapModel& m) {
  PeakOverSpeedArgs a;
  a.Right = 800, a.Bottom = 500;
  a.Values = GridPeakEfficiencies(m);
  a.MarkedLine = 4;
  a.Shift = 0.05;
  return a;
}

TEST(PeakOverSpeed, ALinesPeakIsItsHighestEfficiencyBelowOneAbovePressureRatioOne) {
  auto m = testmaps::CompressorTestMap();
  m->GridEfficiency[2][4] = 1.0f;                                      // not below 1
  m->GridEfficiency[2][5] = 0.99f, m->GridPressureRatio[2][5] = 1.0f;  // not above pressure ratio 1
  // The highest value that passes both limits, so it must win over the 1.0 and 0.99 set above.
  m->GridEfficiency[2][6] = 0.95f;
  for (int j = 1; j <= testmaps::TestBetaLines; ++j) m->GridPressureRatio[3][j] = 0.9f;
  const LineValues peaks = GridPeakEfficiencies(*m);
  EXPECT_EQ(peaks.Value[2], 0.95f);
  EXPECT_FALSE(peaks.Has[3]);
  // Entries count from 1 and the end is exclusive, so this searches entries 1 to 11.
  EXPECT_EQ(peaks.Value[1], *std::max_element(m->GridEfficiency[1].begin() + 1, m->GridEfficiency[1].begin() + 12));
}

TEST(PeakOverSpeed, AutomaticRangesSpanTheSpeedsAndThePeaksWithTheShift) {
  auto m = testmaps::CompressorTestMap();
  TAxisTexts texts;
  SetAxisTextsForMap(texts, *m, false);
  TPlotState ps = testpictures::WindowState();
  RecordingSurface canvas;
  PeakOverSpeedArgs a = LineFourShifted(*m);
  PeakOverSpeedDiagram(canvas, ps, *m, texts, a);
  // N(1) - (N(2) - N(1)) .. N(7) + (N(2) - N(1)).
  EXPECT_NEAR(a.XMin, 0.4, 1e-6);
  EXPECT_NEAR(a.XMax, 1.2, 1e-6);
  double lo = 1, hi = 0;
  for (int s = 1; s <= 7; ++s)
    lo = std::min<double>(lo, a.Values.Value[s]), hi = std::max<double>(hi, a.Values.Value[s]);
  hi = std::max(hi, a.Values.Value[4] + 0.05);
  EXPECT_NEAR(a.YMin, lo, 1e-4 * (hi - lo));
  EXPECT_NEAR(a.YMax, hi, 1e-4 * (hi - lo));
  const auto texts2 = testpictures::Texts(canvas);
  EXPECT_NE(std::find(texts2.begin(), texts2.end(), "Peak Efficiency"), texts2.end());
  // The arrow's tip stands 5 pixels above the shifted peak.
  const int tipX = ps.Xorigin + RoundPosition(ToPixelX(ps, m->SpeedValues[4]));
  const int tipY = ps.Yorigin - RoundPosition(ToPixelY(ps, a.Values.Value[4] + 0.05)) - 5;
  const auto moves = canvas.Lines({RecordingSurface::Kind::MoveTo});
  EXPECT_NE(std::find(moves.begin(), moves.end(), "MoveTo " + std::to_string(tipX) + "," + std::to_string(tipY)),
            moves.end());
}

TEST(PeakOverSpeed, ASecondCurveWidensTheRangeAndStemsMayEndAtTheShiftedValue) {
  auto m = testmaps::CompressorTestMap();
  TAxisTexts texts;
  SetAxisTextsForMap(texts, *m, false);
  TPlotState ps = testpictures::WindowState();
  RecordingSurface canvas;
  PeakOverSpeedArgs a = LineFourShifted(*m);
  a.StemsToShifted = true;
  LineValues second = a.Values;
  // Lower than the first curve's peaks, so the lower limit shows whether the second curve was
  // counted.
  second.Value[2] = 0.25f;
  a.Second = second;
  PeakOverSpeedDiagram(canvas, ps, *m, texts, a);
  EXPECT_NEAR(a.YMin, 0.25, 1e-3);
  // Line 4's stem rises from the bottom of the plot to its shifted peak.
  const int x = ps.Xorigin + RoundPosition(ToPixelX(ps, m->SpeedValues[4]));
  // Rounds after the subtraction, whereas the arrow's tip in the test above subtracts a rounded
  // height. The two can differ by a pixel when the height ends in a half.
  const int top = RoundPosition(ps.Yorigin - ToPixelY(ps, a.Values.Value[4] + 0.05));
  const auto lines = canvas.Lines({RecordingSurface::Kind::MoveTo, RecordingSurface::Kind::LineTo});
  const std::string from = "MoveTo " + std::to_string(x) + "," + std::to_string(ps.Yorigin);
  const std::string to = "LineTo " + std::to_string(x) + "," + std::to_string(top);
  bool found = false;
  // The MoveTo and its LineTo must be neighbours. Adding 1 to i keeps the bound right for an empty
  // list, where size() - 1 would wrap around.
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) found |= lines[i] == from && lines[i + 1] == to;
  EXPECT_TRUE(found);
}

TEST(PeakOverSpeed, TheCatalogueDrawsTheGridPeaksWithTheRequestsShift) {
  auto m = testmaps::CompressorTestMap();
  TAxisTexts texts;
  TPlotState direct = testpictures::WindowState(), catalogue = testpictures::WindowState();
  RecordingSurface a, b;
  PeakOverSpeedArgs args;
  args.Right = 800, args.Bottom = 500;
  args.Values = GridPeakEfficiencies(*m);
  args.MarkedLine = 2;
  args.Shift = -0.03;
  PeakOverSpeedDiagram(a, direct, *m, texts, args);
  MapPictureRequest r;
  r.Picture = MapPicture::PeakEfficiency;
  r.Page = {0, 0, 800, 500};
  r.MarkedLine = 2;
  r.Shift = -0.03;
  DrawMapPicture(b, catalogue, *m, texts, r);
  EXPECT_EQ(a.Lines(), b.Lines());
}

}  // namespace
}  // namespace cambrel
