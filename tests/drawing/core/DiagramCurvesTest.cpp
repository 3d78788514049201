/*
 * Checks how DrawDiagramCurves turns the points of each line into curves, symbols and point
 * numbers. A test fills a Fixture with world points, draws them on the UnitScale plot area, and
 * compares the pixel calls held by a RecordingSurface or, when RecordPlotCommands is set, the text
 * commands gathered in the plot state. SegmentsOf and CountOf reduce those calls to line pieces
 * and symbol counts. Since the mapping is fixed, the expected pixels can be worked out by hand
 * from the world values.
 */
#include "drawing/core/DiagramCurves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "drawing/core/RecordingSurface.h"

using namespace cambrel;

namespace {

using Texts = std::vector<std::string>;
using K = RecordingSurface::Kind;

// World 0..1 on both axes onto the plot area x 100..500, y 100..500.
TPlotState UnitScale() {
  TPlotState ps;
  // A world point lands at x = 100 + 400 * x and y = 500 - 400 * y, so (0.2, 0.6) becomes pixel
  // 180,260. Pixel y grows downwards: the top edge of the plot is 100, the bottom edge 500.
  ps.Xorigin = 100, ps.Xpixels = 400, ps.Yorigin = 500, ps.Ypixels = 400;
  ps.ScaleX = 400, ps.ScaleY = 400;
  ps.SymbolSize = 1;
  return ps;
}

// The fixture owns the model and both matrices, while args only points at the matrices, so it must
// outlive every drawing made with its args.
struct Fixture {
  std::unique_ptr<MapModel> model = NewMapModel();
  std::unique_ptr<TMapMatrix> x = std::make_unique<TMapMatrix>(), y = std::make_unique<TMapMatrix>();
  DiagramArgs args;
  Fixture() {
    args.XValues = x.get();
    args.YValues = y.get();
    model->SymbolFillColor = 0x00FFFF;
  }
  // Stores the points from index 1, as the matrices are read. FirstLine is taken from the first
  // call, with 0 meaning not yet set, and LastLine from the highest number, so lines have to be
  // added in ascending order.
  void Line(int line, std::initializer_list<std::pair<float, float>> points) {
    int k = 0;
    for (auto [px, py] : points) {
      ++k;
      (*x)[line][k] = px;
      (*y)[line][k] = py;
    }
    args.PointCount[line] = static_cast<std::uint8_t>(k);
    args.FirstLine = args.FirstLine == 0 ? static_cast<std::uint8_t>(line) : args.FirstLine;
    args.LastLine = std::max<std::uint8_t>(args.LastLine, static_cast<std::uint8_t>(line));
  }
};

struct Segment {
  int x1, y1, x2, y2;
};

// Rebuilds line pieces by following the pen: MoveTo only sets the position, and LineTo adds a
// piece and moves the position to its end. One MoveTo followed by three LineTo calls therefore
// gives three joined segments.
std::vector<Segment> SegmentsOf(const RecordingSurface& canvas) {
  std::vector<Segment> out;
  TPoint at;
  for (const auto& c : canvas.Calls()) {
    if (c.kind == K::MoveTo) at = {c.v[0], c.v[1]};
    if (c.kind == K::LineTo) {
      out.push_back({at.x, at.y, c.v[0], c.v[1]});
      at = {c.v[0], c.v[1]};
    }
  }
  return out;
}

long CountOf(const RecordingSurface& canvas, K kind) {
  return std::count_if(canvas.Calls().begin(), canvas.Calls().end(), [&](const auto& c) { return c.kind == kind; });
}

}  // namespace

TEST(DiagramCurves, SymbolKindsOfTheLines) {
  auto kinds = [](std::uint16_t symbolKind, int lines) {
    std::vector<int> out;
    for (int i = 0; i < lines; ++i) out.push_back(LineSymbolOf(symbolKind, i).Kind);
    return out;
  };
  // From 105 the kind goes up by one per line and wraps from 10 to 1, so the seventh line gets 1
  // and the eighth 2.
  EXPECT_EQ(kinds(105, 8), (std::vector<int>{5, 6, 7, 8, 9, 10, 1, 2}));
  EXPECT_EQ(kinds(305, 3), (std::vector<int>{5, 6, 7}));
  EXPECT_EQ(kinds(7, 3), (std::vector<int>{7, 7, 7}));
  // Only the last two digits choose the shape here; the 200 before them keeps one kind for all
  // lines and limits it to the first point.
  EXPECT_EQ(kinds(203, 3), (std::vector<int>{3, 3, 3}));
  EXPECT_TRUE(LineSymbolOf(203, 2).FirstPointOnly);
  EXPECT_FALSE(LineSymbolOf(105, 0).FirstPointOnly);
}

TEST(DiagramCurves, SymbolKind105GivesOneShapePerLine) {
  Fixture f;
  // One point per line is enough: with the curves off, a single point still takes the shape of its
  // line's kind.
  for (int i = 1; i <= 8; ++i) f.Line(i, {{0.1f * i, 0.5f}});
  f.args.SymbolKind = 105;
  f.args.DrawCurves = false;
  TPlotState ps = UnitScale();
  ps.RecordPlotCommands = true;
  RecordingSurface canvas;
  DrawDiagramCurves(canvas, ps, *f.model, f.args);
  // Shapes 5 (circle), 6, 7, 8, 9, 10, 1 (square), 2, in that order.
  Texts shapes;
  // Keeps the command letters and the number of semicolons, which leaves shapes that do not depend
  // on pixel positions. A rectangle of four values has three separators and becomes RT3.
  for (const std::string& line : ps.PlotCommandList)
    if (line.rfind("EL:", 0) == 0 || line.rfind("RT:", 0) == 0 || line.rfind("PG:", 0) == 0)
      shapes.push_back(line.substr(0, 2) + std::to_string(std::count(line.begin(), line.end(), ';')));
  EXPECT_EQ(shapes, (Texts{"EL3", "PG7", "PG7", "PG5", "PG5", "PG7", "RT3", "PG7"}));
}

TEST(DiagramCurves, SinglePointIsACircleWhateverTheKind) {
  Fixture f;
  f.Line(1, {{0.5f, 0.5f}});
  f.args.SymbolKind = 3;
  f.args.LineColor = 0x0000FF;
  TPlotState ps = UnitScale();
  RecordingSurface canvas;
  DrawDiagramCurves(canvas, ps, *f.model, f.args);
  // The point (0.5, 0.5) lands at 300,300, and a reach of 6 at symbol size 1 gives the box 294 to
  // 306. The brush 65535 is the fixture's fill colour 0x00FFFF.
  EXPECT_EQ(canvas.Lines({K::Ellipse, K::Polygon, K::BrushColor}), (Texts{"BrushColor 65535", "Ellipse 294,294,306,306"}));
  EXPECT_EQ(canvas.PenColor(), 0x0000FFu);  // the curve pen again after the symbol
}

TEST(DiagramCurves, SplineLeavingThroughTheTopIsClippedPieceByPiece) {
  Fixture f;
  // The middle point lies at pixel y -60, far above the top edge at 100, while its neighbours at y
  // 120 are inside. The curve therefore has to leave and come back between x 220 and 380.
  f.Line(1, {{0.0f, 0.5f}, {0.3f, 0.95f}, {0.5f, 1.4f}, {0.7f, 0.95f}, {1.0f, 0.5f}});
  f.args.SymbolKind = 0;
  TPlotState ps = UnitScale();
  RecordingSurface canvas;
  DrawDiagramCurves(canvas, ps, *f.model, f.args);
  const auto segments = SegmentsOf(canvas);
  // Straight lines through five points would give about four pieces, so more than 20 shows that
  // the spline was drawn in short chords.
  ASSERT_GT(segments.size(), 20u);
  int onTop = 0;
  bool left = false, right = false;
  for (const Segment& s : segments) {
    for (auto [x, y] : {std::pair{s.x1, s.y1}, std::pair{s.x2, s.y2}}) {
      EXPECT_GE(x, 100);
      EXPECT_LE(x, 500);
      EXPECT_GE(y, 100);
      EXPECT_LE(y, 500);
    }
    // No chord along the top edge.
    if (s.y1 == 100 && s.y2 == 100) {
      EXPECT_LE(std::abs(s.x2 - s.x1), 1);
    }
    // Counts the pieces that touch the top edge at either end. Moving outside points onto the edge
    // instead of cutting the curve there would raise the count above two.
    onTop += s.y1 == 100 || s.y2 == 100;
    left = left || s.x2 < 250;
    right = right || s.x1 > 350;
  }
  EXPECT_EQ(onTop, 2);  // out through the top and back in
  EXPECT_TRUE(left);
  EXPECT_TRUE(right);
  // The curve runs through the points.
  EXPECT_EQ(segments.front().x1, 100);
  EXPECT_EQ(segments.front().y1, 300);
  EXPECT_EQ(segments.back().x2, 500);
  EXPECT_EQ(segments.back().y2, 300);
}

TEST(DiagramCurves, StraightSegmentsWhenAskedOrWhenTheSplineCannotBeMade) {
  struct Case {
    bool straight;
    std::vector<std::pair<float, float>> points;
    std::size_t segments;
  };
  // Three points joined directly give two pieces, where a spline would give many more. In the
  // second case both first points fall on the same pixel, and the piece of no length between them
  // still counts.
  for (const Case& c : {Case{true, {{0.1f, 0.1f}, {0.2f, 0.3f}, {0.4f, 0.2f}}, 2},
                        Case{false, {{0.1f, 0.1f}, {0.1f, 0.1f}, {0.4f, 0.2f}}, 2},   // a chord of length 0
                        Case{false, {{0.1f, 0.2f}, {0.3f, 0.2f}, {0.4f, 0.2f}}, 2}})  // no extent in y
  {
    Fixture f;
    // Filled by hand because Line takes an initializer list, which a vector cannot be turned into.
    int k = 0;
    for (auto [px, py] : c.points) {
      ++k;
      (*f.x)[1][k] = px, (*f.y)[1][k] = py;
    }
    f.args.PointCount[1] = static_cast<std::uint8_t>(k);
    f.args.FirstLine = f.args.LastLine = 1;
    f.args.StraightLines = c.straight;
    TPlotState ps = UnitScale();
    RecordingSurface canvas;
    DrawDiagramCurves(canvas, ps, *f.model, f.args);
    EXPECT_EQ(SegmentsOf(canvas).size(), c.segments);
  }
}

TEST(DiagramCurves, PointsOutsideThePlotGetNoSymbolAndTheirSegmentsAreClipped) {
  Fixture f;
  // The second point would land at x 700, beyond the right edge, so its segment has to end at 500
  // and only the first point gets a square.
  f.Line(1, {{0.5f, 0.5f}, {1.5f, 0.5f}});
  f.args.SymbolKind = 1;
  f.args.StraightLines = true;
  TPlotState ps = UnitScale();
  RecordingSurface canvas;
  DrawDiagramCurves(canvas, ps, *f.model, f.args);
  EXPECT_EQ(CountOf(canvas, K::Rectangle), 1);
  const auto segments = SegmentsOf(canvas);
  ASSERT_EQ(segments.size(), 1u);
  EXPECT_EQ(segments[0].x2, 500);
}

// A point without efficiency is left out, and its line broken there, as curve
// and as straight segments.
TEST(DiagramCurves, APointWithoutEfficiencyBreaksItsLine) {
  for (bool straight : {true, false}) {
    SCOPED_TRACE(straight);
    Fixture f;
    // The points land at x 200, 300, 350, 400 and 450; the one at 350 is missing. Those on either
    // side of it have y 0.5, which is pixel 300 and the highest place a line may reach.
    f.Line(1, {{0.25f, 0.25f}, {0.5f, 0.5f}, {0.625f, MissingEfficiency}, {0.75f, 0.5f}, {0.875f, 0.25f}});
    f.args.SymbolKind = 1;
    f.args.StraightLines = straight;
    f.args.DrawCurves = true;
    TPlotState ps = UnitScale();
    RecordingSurface canvas;
    DrawDiagramCurves(canvas, ps, *f.model, f.args);
    EXPECT_EQ(CountOf(canvas, K::Rectangle), 4);
    for (const Segment& s : SegmentsOf(canvas)) {
      SCOPED_TRACE(s.x1);
      // Nothing above the points, nothing across the gap between x 300 and 400.
      EXPECT_GE(std::min(s.y1, s.y2), 300);
      EXPECT_FALSE(std::min(s.x1, s.x2) < 300 && std::max(s.x1, s.x2) > 300);
      EXPECT_FALSE(std::min(s.x1, s.x2) < 400 && std::max(s.x1, s.x2) > 400);
    }
  }
}

TEST(DiagramCurves, InterpolatedLinesShowNoSymbolsInTheSymbolsOnlyMode) {
  Fixture f;
  f.Line(1, {{0.2f, 0.2f}, {0.3f, 0.3f}});
  f.Line(2, {{0.2f, 0.4f}, {0.3f, 0.5f}});
  f.model->SpeedLineInterpolated[2] = true;
  f.args.SymbolKind = 4;
  TPlotState ps = UnitScale();
  for (bool curves : {false, true}) {
    f.args.DrawCurves = curves;
    RecordingSurface canvas;
    DrawDiagramCurves(canvas, ps, *f.model, f.args);
    EXPECT_EQ(CountOf(canvas, K::Polygon), curves ? 4 : 2);
  }
}

TEST(DiagramCurves, FirstPointModeCrossesAndSquaresOfTheLastLine) {
  Fixture f;
  f.Line(1, {{0.2f, 0.2f}, {0.3f, 0.3f}, {0.4f, 0.4f}});
  f.Line(2, {{0.2f, 0.6f}, {0.3f, 0.7f}});
  f.args.DrawCurves = false;
  TPlotState ps = UnitScale();

  // 203: kind 3 at each line's first point, a small cross at every point.
  f.args.SymbolKind = 203;
  RecordingSurface first;
  DrawDiagramCurves(first, ps, *f.model, f.args);
  EXPECT_EQ(CountOf(first, K::Polygon), 2);
  EXPECT_EQ(first.Lines({K::Polygon})[0], "Polygon 180,414 186,420 180,426 174,420 180,414");
  // Five points in all, each with a cross of two strokes. With the curves off, the crosses are the
  // only source of line pieces.
  EXPECT_EQ(SegmentsOf(first).size(), 2u * 5);
  EXPECT_EQ(SegmentsOf(first)[0].x1, 179);
  EXPECT_EQ(SegmentsOf(first)[0].x2, 181);

  // 51: small squares on the last line, small crosses on the others.
  f.args.SymbolKind = 51;
  RecordingSurface squares;
  DrawDiagramCurves(squares, ps, *f.model, f.args);
  EXPECT_EQ(squares.Lines({K::Rectangle}), (Texts{"Rectangle 178,258,182,262", "Rectangle 218,218,222,222"}));
  EXPECT_EQ(SegmentsOf(squares).size(), 2u * 3);
}

TEST(DiagramCurves, KindsAbove300AdvanceAtEveryPointWithoutCurves) {
  Fixture f;
  f.Line(1, {{0.2f, 0.2f}, {0.3f, 0.3f}, {0.4f, 0.4f}});
  f.args.DrawCurves = false;
  // The kind advances before a point is drawn, so 309 starts with 10 rather than 9. The square at
  // the second point proves it, as starting from 9 would put the square third.
  f.args.SymbolKind = 309;
  TPlotState ps = UnitScale();
  RecordingSurface canvas;
  DrawDiagramCurves(canvas, ps, *f.model, f.args);
  // 10 (hourglass), 1 (square), 2 (triangle down).
  const Texts shapes = canvas.Lines({K::Polygon, K::Rectangle});
  ASSERT_EQ(shapes.size(), 3u);
  EXPECT_EQ(shapes[0].substr(0, 8), "Polygon ");
  EXPECT_EQ(shapes[1], "Rectangle 215,375,225,385");
  EXPECT_EQ(shapes[2].substr(0, 8), "Polygon ");
}

TEST(DiagramCurves, PointNumbers) {
  Fixture f;
  f.Line(1, {{0.5f, 0.5f}, {0.75f, 0.5f}, {1.0f, 0.5f}});
  f.args.NumberPoints = true;
  f.args.StraightLines = true;
  TPlotState ps = UnitScale();
  ps.RecordPlotCommands = true;
  ps.FontHeightSmall = 10;
  RecordingSurface canvas;
  f.args.SymbolKind = 0;
  DrawDiagramCurves(canvas, ps, *f.model, f.args);
  Texts texts;
  for (const std::string& line : ps.PlotCommandList)
    if (line.rfind("TX:", 0) == 0) texts.push_back(line);
  // Centred on the point: half a character (0.63 x 10) to the left, half the
  // height up.
  EXPECT_EQ(texts, (Texts{"TX:297;295;0;1", "TX:397;295;0;2", "TX:497;295;0;3"}));

  // The list belongs to ps and still holds the first drawing; emptying it makes sure that the
  // front text found below comes from the second one.
  ps.PlotCommandList.clear();
  f.args.DrawCurves = false;
  f.args.SymbolKind = 2;
  DrawDiagramCurves(canvas, ps, *f.model, f.args);
  texts.clear();
  for (const std::string& line : ps.PlotCommandList)
    if (line.rfind("TX:", 0) == 0) texts.push_back(line);
  // Right of the symbol, clear of it: its reach (6 at size 1) and a unit.
  EXPECT_EQ(texts.front(), "TX:307;295;0;1");
}

// A picture can give the fill and the interpolation flags itself instead of
// setting them in the model.
TEST(DiagramCurves, ArgumentsOverrideTheModelsFillAndInterpolationFlags) {
  Fixture f;
  f.Line(1, {{0.2f, 0.2f}, {0.3f, 0.3f}});
  f.Line(2, {{0.2f, 0.4f}, {0.3f, 0.5f}});
  f.args.SymbolKind = 4;
  f.args.DrawCurves = false;
  TPlotState ps = UnitScale();
  True_or_false interpolated{};
  interpolated[1] = true;
  f.args.LineInterpolated = interpolated;
  f.args.SymbolFillColor = 0x123456;
  RecordingSurface canvas;
  DrawDiagramCurves(canvas, ps, *f.model, f.args);
  EXPECT_EQ(CountOf(canvas, K::Polygon), 2);  // line 2 only
  EXPECT_EQ(canvas.BrushColor(), 0x123456u);
}
