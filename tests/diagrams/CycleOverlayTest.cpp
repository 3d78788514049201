/*
 * Checks that DrawCycleDataPoints and its smooth counterpart GDIDrawCycleDataPoints put cycle
 * points where a picture shows their values, and leave out points that have no place there.
 * Typically a test copies a grid node into cycle point 1, scales the plot so that the expected
 * coordinates fall in the middle of the plot area, draws onto a recording surface and reads the
 * cross back from the recorded pen moves. A code selects the picture, and some pictures also need
 * a CyclePointFormula passed in. The map carries state between calls: CurrentSpeedLine has to be
 * set before a single line's picture is drawn, and relativizing changes what later reads of the
 * grid return.
 */
#include "diagrams/CycleOverlay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "diagrams/ExitFlowDiagrams.h"
#include "diagrams/PictureFormulas.h"
#include "drawing/core/GDITransforms.h"
#include "drawing/core/Lines.h"
#include "drawing/core/MarkedText.h"
#include "drawing/core/PlotScale.h"
#include "drawing/core/RecordingSurface.h"
#include "model/RelativeValues.h"
#include "tests/drawing/core/GDITestContext.h"
#include "tests/model/MapTestMaps.h"

namespace cambrel {
namespace {

using testmaps::CompressorTestMap;

// Cycle point 1 on grid node (line, k), named or not.
void PointOnNode(MapModel& m, int line, int k, const std::string& name = "") {
  // Overwrites slot 1 and sets the count back to 1, so a call on a map that already has points
  // drops the others; a test that wants a second point raises the count afterwards.
  m.CycleDataPresent = true;
  m.CyclePointCount = 1;
  m.CycleMassFlow[1] = m.GridMassFlow[line][k];
  m.CyclePressureRatio[1] = m.GridPressureRatio[line][k];
  m.CycleEfficiency[1] = m.GridEfficiency[line][k];
  m.CycleSpeed[1] = m.SpeedValues[line];
  // The stored beta matters too: code 100 accepts or rejects a point by it.
  m.CycleBeta[1] = m.BetaValues[k];
  m.CyclePointNames[1] = name;
}

// A scale that puts world (x, y) in the middle of a 1000 x 800 plot area,
// a plot width of half the value (or 0.05) on each axis.
void CentreOn(TPlotScale& s, double x, double y) {
  auto axis = [](double v, double pixels, double& lowest, double& scale) {
    // The absolute value keeps the span positive for a negative v, and the floor of 0.1 keeps it
    // from becoming zero, which would break the division below. For v = 0.8 the span is 0.4 and
    // the lowest value 0.6, so v lies 0.2 / 0.4, half the pixels, along the axis.
    const double span = std::max(std::fabs(v), 0.1) * 0.5;
    scale = pixels / span;
    lowest = v - span / 2;
  };
  // The middle of this area is device x 100 + 500 = 600 and device y 900 - 400 = 500, the two
  // numbers the tests compare with. World y grows upwards from Yorigin, hence the subtraction.
  s.Xorigin = 100, s.Xpixels = 1000, s.Yorigin = 900, s.Ypixels = 800;
  axis(x, 1000, s.LowestX, s.ScaleX);
  axis(y, 800, s.LowestY, s.ScaleY);
}

// Plot state and surface belong together, and a fresh pair for a case keeps the calls of an
// earlier one out of Centre.
struct Overlay {
  TPlotState ps;
  RecordingSurface canvas;
  std::vector<std::string> Lines() const {
    return canvas.Lines({RecordingSurface::Kind::MoveTo, RecordingSurface::Kind::LineTo});
  }
  // The centre of the first cross drawn (its vertical line's x, its horizontal line's y).
  bool Centre(int& x, int& y) const {
    // Relies on the cross being drawn vertical line first. For a centre (600, 500) and arms of 10
    // the moves go to (600, 490) and (590, 500): x comes from the first and y from the second. In
    // the other order the result would be two line ends, (590, 490).
    const auto& calls = canvas.Calls();
    std::vector<const RecordingSurface::Call*> moves;
    for (const auto& c : calls)
      if (c.kind == RecordingSurface::Kind::MoveTo) moves.push_back(&c);
    // With no cross recorded x and y keep the caller's values, so the result has to be checked
    // before they are used.
    if (moves.size() < 2) return false;
    x = moves[0]->v[0], y = moves[1]->v[1];
    return true;
  }
};

TEST(CycleOverlay, APointOnAGridNodeLandsOnTheNodeInEveryPicture) {
  constexpr int line = 4, k = 6;
  auto m = CompressorTestMap();
  PointOnNode(*m, line, k);
  const double n = m->SpeedValues[line], w = m->GridMassFlow[line][k], pr = m->GridPressureRatio[line][k];
  const double eff = m->GridEfficiency[line][k], h = m->GridSpecificWork[line][k];
  // The root is taken of the absolute value, so it stays a number even where h / GasCp falls below
  // -1.
  const double r = std::sqrt(std::fabs(h / m->GasCp + 1));
  struct Case { int code; double x, y; };
  for (auto [code, x, y] : {Case{1, w, pr}, Case{4, n, w}, Case{5, n * n, h}, Case{6, n * n, pr - 1},
                            Case{9, w, h / n}, Case{10, w, h * w / n}, Case{13, w, r * w / pr},
                            Case{14, pr, r * w / pr}, Case{17, w, eff}, Case{18, eff, pr}, Case{19, w, h},
                            Case{20, pr, h}, Case{21, n, eff}, Case{100, w, eff}, Case{101, pr, eff},
                            Case{102, w, h}, Case{103, pr, h}, Case{104, w, h / n}, Case{105, pr, h / n},
                            Case{111, w, pr}, Case{119, w, h / n}, Case{120, w, h * w / n}}) {
    SCOPED_TRACE(code);
    // Needed for the pictures of a single line: code 111, for one, draws nothing while the current
    // line is 0.
    m->CurrentSpeedLine = line;
    Overlay o;
    // For values of 0.1 and more a pixel is 1/2000 of x and 1/1600 of y, so even a small error in
    // the quantity plotted moves the cross by more than the one pixel allowed below.
    CentreOn(o.ps, x, y);
    ASSERT_EQ(DrawCycleDataPoints(o.canvas, o.ps, *m, {.Code = static_cast<std::uint8_t>(code)}), 1);
    int cx = 0, cy = 0;
    ASSERT_TRUE(o.Centre(cx, cy));
    EXPECT_NEAR(cx, 600, 1);
    EXPECT_NEAR(cy, 500, 1);
  }
}

TEST(CycleOverlay, RelativeValuesLandOnTheRelativeNodes) {
  constexpr int line = 5, k = 4;
  auto m = CompressorTestMap();
  // The point is copied while the map is still absolute, and the expected values are read only
  // after RelativizeMapData. Reading them earlier would describe the absolute picture.
  PointOnNode(*m, line, k);
  ASSERT_EQ(RelativizeMapData(*m, {}), ReferenceStatus::Done);
  const double n = m->SpeedValues[line], w = m->GridMassFlow[line][k], pr = m->GridPressureRatio[line][k];
  const double eff = m->GridEfficiency[line][k], h = m->GridSpecificWork[line][k];
  struct Case { int code; double x, y; };
  // Code 104 is expected at the stored torque here, whereas the test on the absolute map works it
  // out as h / n.
  for (auto [code, x, y] : {Case{1, w, pr}, Case{4, n, w}, Case{5, n * n, h}, Case{6, n * n, pr - 1},
                            Case{17, w, eff}, Case{18, eff, pr}, Case{19, w, h},
                            Case{20, pr, h}, Case{21, n, eff}, Case{102, w, h}, Case{104, w, m->GridTorque[line][k]}}) {
    SCOPED_TRACE(code);
    m->CurrentSpeedLine = line;
    Overlay o;
    CentreOn(o.ps, x, y);
    ASSERT_EQ(DrawCycleDataPoints(o.canvas, o.ps, *m, {.Code = static_cast<std::uint8_t>(code), .Relative = true}), 1);
    int cx = 0, cy = 0;
    ASSERT_TRUE(o.Centre(cx, cy));
    EXPECT_NEAR(cx, 600, 1);
    EXPECT_NEAR(cy, 500, 1);
  }
  // Pictures of other quantities need their own formula while the map is relative.
  // (The exit flow of a fan split by its bypass ratio never has a place: see below.)
  for (int code : {8, 9, 13}) {
    Overlay o;
    CentreOn(o.ps, 1, 1);
    EXPECT_EQ(DrawCycleDataPoints(o.canvas, o.ps, *m, {.Code = static_cast<std::uint8_t>(code), .Relative = true}), 0);
  }
}

// A picture's own formula: twice the flow over the line the point was given.
class LineFormula : public CyclePointFormula {
 public:
  bool Place(const MapPointValues& p, double& x, double& y) const override {
    if (p.Line == 0) return false;
    // y is the line number itself, so the height of the cross tells which line the overlay handed
    // over.
    x = 2 * p.Flow, y = p.Line;
    return true;
  }
};

TEST(CycleOverlay, APictureFormulaPlacesThePointsAndGetsTheLineOfTheSpeed) {
  auto m = CompressorTestMap();
  PointOnNode(*m, 3, 5);
  LineFormula formula;
  for (int code : {7, 11, 12, 26, 27, 117, 118, 121, 122}) {
    Overlay without;
    CentreOn(without.ps, 1, 1);
    EXPECT_EQ(DrawCycleDataPoints(without.canvas, without.ps, *m, {.Code = static_cast<std::uint8_t>(code)}), 0)
        << code;
  }
  const double w = m->GridMassFlow[3][5];
  for (auto [code, current, speed, drawn] : {std::tuple{7, 0, 0.7, true}, std::tuple{7, 0, 0.701, false},
                                             std::tuple{117, 3, 0.72, true}}) {
    SCOPED_TRACE(code);
    m->CurrentSpeedLine = static_cast<std::uint8_t>(current);
    m->CycleSpeed[1] = static_cast<float>(speed);
    Overlay o;
    // Centred on 3 the y axis runs from 2.25 to 3.75, so a point given another line number would
    // fall outside the plot area and the count would be 0.
    CentreOn(o.ps, 2 * w, 3);
    EXPECT_EQ(DrawCycleDataPoints(o.canvas, o.ps, *m, {.Code = static_cast<std::uint8_t>(code), .Formula = &formula}),
              drawn ? 1 : 0);
    int cx = 0, cy = 0;
    if (drawn && o.Centre(cx, cy)) {
      EXPECT_NEAR(cx, 600, 1);
      EXPECT_NEAR(cy, 500, 1);
    }
  }
}

TEST(CycleOverlay, TheCrossItsLabelAndThePen) {
  auto m = CompressorTestMap();
  PointOnNode(*m, 4, 6, "Cruise");
  for (auto [name, label, printer, colour] : {std::tuple{"Cruise", "Cruise", false, 0xFF0000u},
                                              std::tuple{"", "1", true, 0x000000u}}) {
    // An empty name makes the overlay write the point's number instead, here 1.
    m->CyclePointNames[1] = name;
    Overlay o, expected;
    CentreOn(o.ps, m->CycleMassFlow[1], m->CyclePressureRatio[1]);
    o.ps.RecordPlotCommands = true;
    // Copied after the scale and the recording flag are set, so that both command lists start from
    // the same state and can differ only by what is drawn.
    expected.ps = o.ps;
    // Set on the canvas directly, so it leaves no entry in the command list; the overlay has to
    // read it there to put it back at the end.
    o.canvas.SetPenColor(0x00FF00);  // the caller's pen
    DrawCycleDataPoints(o.canvas, o.ps, *m, {.Code = 1, .OnPrinter = printer});

    // d = [0.01 x 1000] = 10, the label 12 further right.
    const double x = 100 + ToPixelX(o.ps, m->CycleMassFlow[1]), y = 900 - ToPixelY(o.ps, m->CyclePressureRatio[1]);
    // The lists are compared as a whole, so the order counts as well: cross colour, vertical line,
    // horizontal line, label, then the caller's colour again.
    PlotPenColor(expected.canvas, expected.ps, colour);
    DrawLine(expected.canvas, expected.ps, x, y - 10, x, y + 10);
    DrawLine(expected.canvas, expected.ps, x - 10, y, x + 10, y);
    WriteString(expected.canvas, expected.ps, TLogFont{}, 12, expected.ps.FontHeightSmaller, x + 12, y, 0, 0, label);
    PlotPenColor(expected.canvas, expected.ps, 0x00FF00);
    EXPECT_EQ(o.ps.PlotCommandList, expected.ps.PlotCommandList);
  }
}

TEST(CycleOverlay, OnlyPointsInsideThePlotAreaAndInTheSpeedWindow) {
  auto m = CompressorTestMap();
  PointOnNode(*m, 4, 6);
  const double w = m->CycleMassFlow[1], pr = m->CyclePressureRatio[1];
  // The plot area's right edge exactly on the point, then just short of it.
  for (auto [lowest, drawn] : {std::pair{w - 2.0, 1}, std::pair{w - 2.001, 0}}) {
    Overlay o;
    CentreOn(o.ps, w, pr);
    // 1000 pixels at 500 a unit are 2 units, so a lowest value of w - 2 puts the right edge on the
    // point, which is still drawn. With w - 2.001 the edge lies 0.001 x 500 = half a pixel short
    // of it.
    o.ps.LowestX = lowest, o.ps.ScaleX = 500;
    EXPECT_EQ(DrawCycleDataPoints(o.canvas, o.ps, *m, {.Code = 1}), drawn) << lowest;
    EXPECT_EQ(o.canvas.Lines({RecordingSurface::Kind::LineTo}).size(), drawn ? 2u : 0u);
  }
  // Speed windows: 0 .. three quarters to line 2 on line 1; three quarters to
  // line 6 .. twice the top speed on line 7; the bounds themselves excluded.
  struct Case { int line; double speed; int drawn; };
  // Doubling a float is exact and the result converts back to float unchanged, so the speed stored
  // below is the bound itself and not a value beside it.
  const double top = 2.0 * m->SpeedValues[7];
  for (auto [line, speed, drawn] : {Case{1, 0.001, 1}, Case{1, 0.0, 0}, Case{1, 0.57, 1}, Case{1, 0.58, 0},
                                    Case{7, 1.02, 0}, Case{7, 1.03, 1}, Case{7, top, 0}, Case{7, 2.19, 1},
                                    Case{4, 0.72, 0}, Case{4, 0.73, 1}, Case{0, 0.8, 0}}) {
    SCOPED_TRACE(testing::Message() << line << " " << speed);
    m->CurrentSpeedLine = static_cast<std::uint8_t>(line);
    m->CycleSpeed[1] = static_cast<float>(speed);
    Overlay o;
    CentreOn(o.ps, w, pr);
    EXPECT_EQ(DrawCycleDataPoints(o.canvas, o.ps, *m, {.Code = 111}), drawn);
  }
}

TEST(CycleOverlay, BetasOfTheParabolasNothingUnderMachOrWithoutPointsOrBeyondTheBetaRange) {
  auto m = CompressorTestMap({.CyclePoints = true});
  Parameter_Values betas{};
  Overlay o;
  CentreOn(o.ps, 0.5, 0.5);
  o.ps.LowestY = -10, o.ps.ScaleY = 1;  // room for every point
  o.ps.LowestX = -10, o.ps.ScaleX = 1;
  // Betas is filled by the call, at the index of the point, counted from 1.
  DrawCycleDataPoints(o.canvas, o.ps, *m, {.Code = 8, .Betas = &betas});
  for (int c = 1; c <= 5; ++c) EXPECT_NEAR(betas[c], 0.15 * c, 1e-5) << c;

  o.ps.PlotOverMachNumber = true;
  test::GDITestContext aa;
  // Taken over after the Mach flag is set, so that the smooth overlay is tested under the same
  // condition.
  aa.ps = o.ps;
  EXPECT_EQ(DrawCycleDataPoints(o.canvas, o.ps, *m, {.Code = 1}), 0);
  EXPECT_EQ(GDIDrawCycleDataPoints(aa.g, *m, {.Code = 1}), 0);
  EXPECT_TRUE(aa.surface.Lines().empty());

  m->CyclePointCount = 0;
  Overlay none;
  // With no points to draw, the caller's pen colour must be the same afterwards.
  none.canvas.SetPenColor(0x123456);
  EXPECT_EQ(DrawCycleDataPoints(none.canvas, none.ps, *m, {.Code = 1}), 0);
  EXPECT_EQ(none.canvas.PenColor(), 0x123456u);

  // Stored betas beyond -2/(NB - 1) and 1 + 1/(NB - 1) (NB = 11): no place.
  PointOnNode(*m, 4, 6);
  m->CurrentSpeedLine = 4;
  for (auto [beta, drawn] : {std::pair{-0.2f, 0}, std::pair{-0.19f, 1}, std::pair{1.1f, 0}, std::pair{1.09f, 1}}) {
    // As floats -0.2 and 1.1 are about -0.200000003 and 1.100000024, a little outside the bounds
    // -0.2 and 1.1 worked out in double.
    m->CycleBeta[1] = beta;
    Overlay b;
    CentreOn(b.ps, m->CycleMassFlow[1], m->CycleEfficiency[1]);
    // The x axis runs from 0 to 1000 here, not just over half the flow around the node.
    b.ps.ScaleX = 1, b.ps.LowestX = 0;
    EXPECT_EQ(DrawCycleDataPoints(b.canvas, b.ps, *m, {.Code = 100}), drawn) << beta;
  }
}

TEST(CycleOverlay, NoExitFlowPlaceOnAMapSplitByItsBypassRatio) {
  for (bool bypass : {false, true}) {
    auto m = testmaps::FanTestMap(bypass);
    PointOnNode(*m, 4, 6);
    Overlay o;
    CentreOn(o.ps, m->CycleMassFlow[1], 10);
    // The y axis reaches from -1e6 to 7e6 (800 pixels at 1e-4 a unit), so the size of the exit
    // flow does not decide the count; for the split map the 0 comes from the refusal.
    o.ps.LowestY = -1e6, o.ps.ScaleY = 1e-4;
    EXPECT_EQ(DrawCycleDataPoints(o.canvas, o.ps, *m, {.Code = 13}), bypass ? 0 : 1) << bypass;
  }
}

TEST(CycleOverlay, TheSmoothOverlayWritesANameInBlackAndANumberInTheCrossColour) {
  auto m = CompressorTestMap();
  PointOnNode(*m, 4, 6, "Cruise");
  // Has to follow PointOnNode, which sets the count to 1. The second point gets no name here, so
  // its label is its number.
  m->CyclePointCount = 2;
  m->CycleMassFlow[2] = m->GridMassFlow[4][7];
  m->CyclePressureRatio[2] = m->GridPressureRatio[4][7];
  m->CycleEfficiency[2] = m->GridEfficiency[4][7];
  m->CycleSpeed[2] = m->SpeedValues[4];
  test::GDITestContext aa;
  CentreOn(aa.ps, m->CycleMassFlow[1], m->CyclePressureRatio[1]);
  aa.gs.LineWidthUnit = 1.5;
  EXPECT_EQ(GDIDrawCycleDataPoints(aa.g, *m, {.Code = 1}), 2);
  EXPECT_EQ(aa.Texts(), (std::vector<std::string>{"Cruise", "2"}));
  std::vector<TColor> textColours;  // the text colour at each text
  // Starts from the colour of an unused surface, so that a text written before the first colour
  // change is also given the colour it had. The loop then replays the calls in order.
  TColor current = test::GDITestContext{}.surface.TextColor();
  for (const auto& c : aa.surface.Calls()) {
    if (c.kind == RecordingSurface::Kind::TextColor) current = static_cast<TColor>(c.v[0]);
    if (c.kind == RecordingSurface::Kind::TextOutF) textColours.push_back(current);
  }
  EXPECT_EQ(textColours, (std::vector<TColor>{0x000000u, 0xFF0000u}));
  const auto lines = aa.Lines({RecordingSurface::Kind::LineF});
  // Two crosses of two lines. Stopping here on failure also guarantees that the search below finds
  // a LineF call to dereference.
  ASSERT_EQ(lines.size(), 4u);
  const float x = static_cast<float>(100 + GDIToPixelX(aa.ps, m->CycleMassFlow[1]));
  const float y = static_cast<float>(900 - GDIToPixelY(aa.ps, m->CyclePressureRatio[1]));
  const auto values = aa.surface.ValuesOf(aa.surface.Calls()[0].kind == RecordingSurface::Kind::LineF
                                              ? aa.surface.Calls()[0]
                                              : *std::find_if(aa.surface.Calls().begin(), aa.surface.Calls().end(),
                                                              [](const auto& c) {
                                                                return c.kind == RecordingSurface::Kind::LineF;
                                                              }));
  // The first line is the vertical one, stored as start x, start y, end x, end y. It reaches 10
  // either way, 0.01 of the 1000 pixels of plot width, and the positions are compared unrounded.
  EXPECT_FLOAT_EQ(values[0], x);
  EXPECT_FLOAT_EQ(values[1], y - 10);
  EXPECT_FLOAT_EQ(values[3], y + 10);
  EXPECT_DOUBLE_EQ(aa.surface.PenWidthF(), 1.5);

  test::GDITestContext printed;
  printed.ps = aa.ps;
  GDIDrawCycleDataPoints(printed.g, *m, {.Code = 1, .OnPrinter = true});
  EXPECT_EQ(printed.surface.PenColor(), 0x000000u);
}

}  // namespace
}  // namespace cambrel

namespace cambrel {
namespace {

// The loss and coefficient pictures place a cycle point on a grid node where
// they draw the node itself.
TEST(CycleOverlay, LossAndCoefficientPicturesPlaceAPointOnANodeAtTheNode) {
  constexpr int line = 4, k = 6;
  auto m = CompressorTestMap();
  m->RefFlowCoeff = 0.5, m->RefWorkCoeff = 0.4;
  PointOnNode(*m, line, k);
  const double n = m->SpeedValues[line];
  struct Case { int code, variant; bool relativize; };
  for (auto [code, variant, relativize] : {Case{7, 1, false}, Case{7, 5, false}, Case{118, 2, false},
                                           Case{118, 5, false}, Case{117, 1, false}, Case{9, 3, true},
                                           Case{10, 4, true}, Case{118, 2, true}}) {
    SCOPED_TRACE(testing::Message() << code << " variant " << variant);
    // For codes 9 and 10, which have a place without a formula in the first test, the place
    // expected is the formula's.
    LossPictureFormula formula(*m, variant, true, relativize);
    ASSERT_TRUE(formula.Defined());
    LossFrame f;
    // The frame is filled in steps: first for the picture, then for the line, and only then can
    // LossPoint turn the node into coordinates. The expected place thus comes from the functions
    // that place the node itself.
    ASSERT_TRUE(LossFrameOf(*m, variant, true, relativize, f));
    ASSERT_TRUE(LossFrameOfLine(*m, f, line));
    double x = 0, y = 0;
    ASSERT_TRUE(LossPoint(*m, f, n, LossGridInput(*m, true, line, k), x, y));
    m->CurrentSpeedLine = line;
    Overlay o;
    CentreOn(o.ps, x, y);
    ASSERT_EQ(DrawCycleDataPoints(o.canvas, o.ps, *m, {.Code = static_cast<std::uint8_t>(code), .Formula = &formula}), 1);
    int cx = 0, cy = 0;
    ASSERT_TRUE(o.Centre(cx, cy));
    EXPECT_NEAR(cx, 600, 1);
    EXPECT_NEAR(cy, 500, 1);
  }
  struct Coefficients { int code; CoefficientPicture kind; bool isentropic; };
  for (auto [code, kind, isentropic] : {Coefficients{11, CoefficientPicture::WorkOverFlow, false},
                                        Coefficients{12, CoefficientPicture::WorkOverFlow, true},
                                        Coefficients{27, CoefficientPicture::WorkPerFlow, false},
                                        Coefficients{26, CoefficientPicture::WorkPerFlow, true},
                                        Coefficients{121, CoefficientPicture::WorkOverFlow, false}}) {
    SCOPED_TRACE(code);
    CoefficientPictureFormula formula(*m, kind, isentropic);
    ASSERT_TRUE(formula.Defined());
    double x = 0, y = 0;
    ASSERT_TRUE(CoefficientPoint(*m, CoefficientFrameOf(*m, kind, isentropic), n, m->GridMassFlow[line][k],
                                 m->GridPressureRatio[line][k], m->GridSpecificWork[line][k], x, y));
    m->CurrentSpeedLine = line;
    Overlay o;
    CentreOn(o.ps, x, y);
    ASSERT_EQ(DrawCycleDataPoints(o.canvas, o.ps, *m, {.Code = static_cast<std::uint8_t>(code), .Formula = &formula}), 1);
    int cx = 0, cy = 0;
    ASSERT_TRUE(o.Centre(cx, cy));
    EXPECT_NEAR(cx, 600, 1);
    EXPECT_NEAR(cy, 500, 1);
  }
  // The exit-flow pictures, also over a relative map.
  for (bool relative : {false, true}) {
    // A new map for each round, as relativizing changes its values for good.
    auto map = CompressorTestMap();
    PointOnNode(*map, line, k);
    if (relative) {
      ASSERT_EQ(RelativizeMapData(*map, {}), ReferenceStatus::Done);
    }
    for (bool overPressureRatio : {false, true}) {
      SCOPED_TRACE(testing::Message() << relative << overPressureRatio);
      ExitFlowPictureFormula formula(*map, overPressureRatio);
      const ExitFlowPointData node{map->GridMassFlow[line][k], map->GridPressureRatio[line][k],
                                   map->GridSpecificWork[line][k], 0, 0, 0};
      const TRealPoint at = overPressureRatio ? ExitFlowOverPressureRatioPoint(*map, 1, node)
                                              : ExitFlowOverFlowPoint(*map, 1, node);
      Overlay o;
      CentreOn(o.ps, at.x, at.y);
      // Without a formula code 13 draws nothing over a relative map, as tested above; with this
      // one the point is placed there too.
      ASSERT_EQ(DrawCycleDataPoints(o.canvas, o.ps, *map,
                                    {.Code = static_cast<std::uint8_t>(overPressureRatio ? 14 : 13),
                                     .Relative = relative, .Formula = &formula}),
                1);
      int cx = 0, cy = 0;
      ASSERT_TRUE(o.Centre(cx, cy));
      EXPECT_NEAR(cx, 600, 1);
      EXPECT_NEAR(cy, 500, 1);
    }
  }
  // Loss 1 below code 100: only at a line's speed.
  LossPictureFormula loss1(*m, 1, true, false);
  // Moves the speed off the line, so that no line matches it, although CurrentSpeedLine is still
  // set from the cases above.
  m->CycleSpeed[1] = static_cast<float>(n + 0.01);
  Overlay off;
  CentreOn(off.ps, 0, 0);
  // Opens the axes to millions either side of zero except for a lower limit of -1e6, so that a
  // count of 0 does not come from the edge of the plot area.
  off.ps.LowestX = off.ps.LowestY = -1e6, off.ps.ScaleX = off.ps.ScaleY = 1e-4;
  EXPECT_EQ(DrawCycleDataPoints(off.canvas, off.ps, *m, {.Code = 7, .Formula = &loss1}), 0);
}

}  // namespace
}  // namespace cambrel
