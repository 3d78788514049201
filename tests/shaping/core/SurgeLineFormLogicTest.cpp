/*
 * Drives the logic of the surge line window through mouse gestures and looks at the surge data,
 * the zoom ranges and the recorded drawing. A press near a surge point picks it and its release
 * drops it, which moves the surge point along its speed line; a press elsewhere starts a band that
 * zooms. Window activates the logic and paints once, because the gestures depend on the point
 * places and the scale left by a painting. Further tests cover labels, the frame of a zoomed
 * picture, refused drops and what closing the window puts back.
 */
#include "shaping/core/SurgeLineFormLogic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "FixtureMaps.h"
#include "LogicFixture.h"
#include "RecordedPicture.h"
#include "ShapingTestMaps.h"
#include "drawing/core/Lines.h"
#include "drawing/core/Symbols.h"
#include "model/NumberFormat.h"

namespace cambrel {
namespace {

struct Window : test::LogicFixture {
  SurgeLineFormLogic logic{m, prompts, plot, axisTexts, plotSettings};

  // The painting fills the point places in logic.p and the scale slot of the map. Pixel and the
  // presses rely on them, so neither makes sense before a picture has been painted.
  Window() : LogicFixture(shapingmaps::ThreeLinesOnFiveBetaLines()) {
    logic.FormActivate();
    logic.PaintSurgeLinePlot(surface, 1000, 700);
  }
  TPoint Pixel(double flow, double pr) const {
    return test::PixelIn(logic.ScaleSlot(SurgeLineFormLogic::MapBox), flow, pr);
  }
  // The map's mouse: a press, true when it picked a surge point.
  bool Press(TPoint at) {
    // Takes what the tool draws during the press and is then thrown away; only the pick matters
    // here.
    RecordingSurface over;
    logic.Pictures.Tool(SurgeLineFormLogic::MapBox)->Press({at}, over);
    return logic.Drawing;
  }
  void Release(TPoint at, bool left = true) {
    logic.Pictures.Tool(SurgeLineFormLogic::MapBox)->Release({at, left ? MouseButton::Left : MouseButton::Right});
  }
};

TEST(SurgeLineFormLogic, PicksWithinFourPixelsOtherwiseStartsABand) {
  struct Case {
    int dx, dy;
    bool picked;
  };
  // The reach is 4 pixels along each axis and not a radius: (4, 4) picks although it is about 5.7
  // pixels away, while (5, 0) does not.
  for (auto [dx, dy, picked] : {Case{4, 4, true}, Case{-4, -4, true}, Case{5, 0, false}, Case{0, 5, false}}) {
    Window w;
    const TPoint at = w.logic.p[2];
    EXPECT_EQ(w.Press({at.x + dx, at.y + dy}), picked) << dx << "," << dy;
    EXPECT_EQ(w.logic.Zoom.Dragging(), !picked);
  }
}

TEST(SurgeLineFormLogic, EqualDistancesPickTheLowerLine) {
  SurgePointPositions p{};
  // Lines count from 1, so entry 0 stays unused. x = 105 is 5 pixels from both points, while 106
  // is 6 from the first and 4 from the second.
  p[1] = {100, 100}, p[2] = {110, 100}, p[3] = {300, 300};
  EXPECT_EQ(NearestSurgePoint(p, 3, 105, 100), 1);
  EXPECT_EQ(NearestSurgePoint(p, 3, 106, 100), 2);
}

TEST(SurgeLineFormLogic, ReadoutShowsThePointOnTheGridLine) {
  Window w;
  const TPoint at = w.logic.p[2];
  ASSERT_TRUE(w.logic.MouseDown(at.x, at.y));
  EXPECT_TRUE(w.logic.PanelVisible);
  // rfind from position 0 can match only at the very beginning, so this tests the caption and
  // leaves the number open.
  EXPECT_EQ(w.logic.MassLabel.rfind("Mass flow      = ", 0), 0u);
  const TPoint node = w.Pixel(w.m.GridMassFlow[2][3], w.m.GridPressureRatio[2][3]);
  // The first move changes the captions from those of the press to those of the surge values
  // expected below.
  w.logic.MouseMoveFeedback(w.surface, node.x, node.y);
  // The node (7, 2) within a pixel's rounding; 5 significant digits.
  auto value = [](const std::string& label, const std::string& caption) {
    EXPECT_EQ(label.rfind(caption, 0), 0u) << label;
    // Five digits and a decimal point make six characters at most.
    EXPECT_LE(label.size() - caption.size(), 6u) << label;
    return std::stod(label.substr(caption.size()));
  };
  EXPECT_NEAR(value(w.logic.MassLabel, "Surge Mass Flow   = "), 7, 0.02);
  EXPECT_NEAR(value(w.logic.PressLabel, "Surge Press Ratio = "), 2, 0.02);
}

TEST(SurgeLineFormLogic, ADropAboveTheUpperLimitExtendsTheLastInterval) {
  Window w;
  const TPoint at = w.logic.p[2];
  ASSERT_TRUE(w.logic.MouseDown(at.x, at.y));
  const TPoint drop = w.Pixel(6, 3.0);  // beta (3 - 1.2) / 1.2 = 1.5
  w.logic.MouseUp(drop.x, drop.y, true);
  const PointOnLine expected = PositionOnLine(w.m, 2, 6, 3.0);
  EXPECT_GT(w.m.SurgeBeta[2], 1.25f);
  EXPECT_NEAR(w.m.SurgeBeta[2], expected.beta, 0.02);
  // Beta 1.5 lies beyond the last grid line, so the interval from 4 to 5 is carried on: f = (1.5 -
  // 0.75) / 0.25 = 3. With a flow of 7.5 - beta on this line, the surge flow becomes 6.75 - 3 *
  // 0.25 = 6.
  const double f = (w.m.SurgeBeta[2] - 0.75) / 0.25;
  EXPECT_NEAR(w.m.SurgeFlow[2], w.m.GridMassFlow[2][4] + f * (w.m.GridMassFlow[2][5] - w.m.GridMassFlow[2][4]), 1e-4);
  EXPECT_NEAR(w.m.SurgePressureRatio[2],
              w.m.GridPressureRatio[2][4] + f * (w.m.GridPressureRatio[2][5] - w.m.GridPressureRatio[2][4]), 1e-4);
  EXPECT_FALSE(w.logic.Drawing);
}

// Dropped above the picture, the top line's surge point lies beyond every
// grid line; the picture takes it in, draws its square and picks it again
// where it is drawn.
TEST(SurgeLineFormLogic, ASurgePointDroppedAboveThePictureIsPickedAgain) {
  Window w;
  const TPoint at = w.logic.p[3];
  ASSERT_TRUE(w.logic.MouseDown(at.x, at.y));
  // Device y grows downwards, so -40 lies above the top edge of the picture.
  w.logic.MouseUp(at.x, -40, true);
  TPlotScale before;
  LoadScaleSlot(w.logic.ScaleSlot(SurgeLineFormLogic::MapBox), before);
  // Makes sure that the point has left the old range; otherwise the second painting would prove
  // nothing.
  ASSERT_GT(w.m.SurgePressureRatio[3], before.max_y);

  RecordingSurface again;
  w.logic.PaintSurgeLinePlot(again, 1000, 700);
  TPlotScale s;
  LoadScaleSlot(w.logic.ScaleSlot(SurgeLineFormLogic::MapBox), s);
  // Read only now, as the painting places the points anew.
  const TPoint drawn = w.logic.p[3];
  EXPECT_TRUE(InPlotArea(s, drawn.x, drawn.y)) << drawn.x << "," << drawn.y;
  EXPECT_GE(s.max_y, w.m.SurgePressureRatio[3]);
  EXPECT_TRUE(std::any_of(again.Calls().begin(), again.Calls().end(), [&](const RecordingSurface::Call& c) {
    // The square starts 4 pixels left of and above its centre, the same distance at which a press
    // still picks the point.
    return c.kind == RecordingSurface::Kind::Rectangle && c.v[0] == drawn.x - 4 && c.v[1] == drawn.y - 4;
  }));
  ASSERT_TRUE(w.logic.MouseDown(drawn.x, drawn.y));
  EXPECT_EQ(w.logic.ns, 3);
}

TEST(SurgeLineFormLogic, ADropFarOffTheLineKeepsTheSurgePoint) {
  // Beta 10 on line 2 (flow 7.5 - beta) extrapolates to a negative flow.
  Window w;
  const TPoint at = w.logic.p[2];
  ASSERT_TRUE(w.logic.MouseDown(at.x, at.y));
  // Copies just the TSurgeLine part of the map, so the byte comparison below covers the surge data
  // and nothing else.
  const TSurgeLine before = w.m;
  // (13.2 - 1.2) / 1.2 = 10, which would make the flow 7.5 - 10 = -2.5.
  const TPoint drop = w.Pixel(6, 13.2);
  ASSERT_GT(PositionOnLine(w.m, 2, 6, 13.2).beta, 9.5);
  w.logic.MouseUp(drop.x, drop.y, true);
  const TSurgeLine& after = w.m;
  EXPECT_EQ(std::memcmp(&after, &before, sizeof after), 0);
  EXPECT_FALSE(w.logic.Drawing);
}

TEST(SurgeLineFormLogic, CoincidingLimitLinesKeepTheSurgeBeta) {
  Window w;
  const TPoint at = w.logic.p[1];
  ASSERT_TRUE(w.logic.MouseDown(at.x, at.y));
  // Gives both limit lines the same three coefficients, so there is no distance between them by
  // which to measure beta. It is done after the press, so that only the drop meets this state.
  w.m.BetaLineParabola = {0, 0.1, 0.6, 0, 0.1, 0.6};
  w.logic.MouseUp(at.x + 30, at.y - 30, true);
  EXPECT_EQ(w.m.SurgeBeta[1], 0.75f);
}

// Zoomed onto the lowest line: the surge line, its squares and the measured
// surge points of the other lines lie beyond the frame and are not drawn there.
TEST(SurgeLineFormLogic, AZoomedPictureDrawsNothingBeyondItsFrame) {
  Window w;
  const TPoint from = w.Pixel(3.8, 1.0), to = w.Pixel(5.2, 1.8);
  // The press has to miss the surge points, or it would start dragging one instead of opening a
  // band.
  ASSERT_FALSE(w.Press(from));
  w.Release(to);
  ASSERT_FALSE(w.logic.Automatic());
  RecordingSurface zoomed;
  w.logic.PaintSurgeLinePlot(zoomed, 1000, 700);
  TPlotScale s;
  LoadScaleSlot(w.logic.ScaleSlot(SurgeLineFormLogic::MapBox), s);
  ASSERT_LT(s.max_x, 6.0);
  EXPECT_EQ(shapingmaps::FiguresBeyondPlotArea(zoomed, shapingmaps::PlotRectOf(s)), std::vector<std::string>{});
}

// Each speed line is labelled once, by its grid line, also where the data
// editor labels the measured lines; no label lies on another.
TEST(SurgeLineFormLogic, EveryLineIsLabelledOnceAndNoLabelOverprintsAnother) {
  for (const std::string& file : {shapingmaps::ExampleMap(), shapingmaps::DenseMap()}) {
    SCOPED_TRACE(file);
    test::LogicFixture f(shapingmaps::LoadedMap(file, true));
    SurgeLineFormLogic logic{f.m, f.prompts, f.plot, f.axisTexts, f.plotSettings};
    // Chosen before the activation and the painting, so that both work with this label mode.
    f.plotSettings.DiagramLabelMode = LabelsFirst;
    logic.FormActivate();
    logic.PaintSurgeLinePlot(f.surface, 1000, 700);
    const auto shown = shapingmaps::ReadabilityOf(f.surface, logic.ScaleSlot(SurgeLineFormLogic::MapBox));
    EXPECT_GT(shown.Labels, 4u);
    EXPECT_EQ(shown.Overlaps, 0);
    EXPECT_EQ(shown.Beyond, std::vector<std::string>{});
    for (int i = 1; i <= f.m.NumSpeedLines; ++i) {
      // The label exactly as it is drawn: the speed with up to four significant digits, between
      // two blanks.
      const std::string label = ' ' + FormatGeneral(f.m.SpeedValues[i], 4, '.') + ' ';
      int written = 0;
      for (const auto& c : f.surface.Calls())
        if (c.kind == RecordingSurface::Kind::TextOut && f.surface.TextOf(c) == label) ++written;
      // The count may be 0, as a line without its label passes here; a second label for the same
      // line does not.
      EXPECT_LE(written, 1) << label;
    }
  }
}

TEST(SurgeLineFormLogic, ABandZoomsOnlyOnALeftBandOfMoreThanTwentyPixels) {
  struct Case {
    int dx, dy;
    bool left, zoom;
  };
  // More than 20 pixels along one axis is enough: 21 by 2 zooms, while 20 by 20 counts as a click.
  // A release with the right button does not zoom even at 100 by 100.
  for (auto [dx, dy, left, zoom] : {Case{21, 2, true, true}, Case{20, 20, true, false}, Case{100, 100, false, false},
                                    Case{2, -21, true, true}}) {
    Window w;
    const TPoint from = w.Pixel(3, 1.5);  // no surge point near
    ASSERT_FALSE(w.Press(from));
    // This first zoom takes the window out of automatic ranges, so that the second gesture can be
    // seen either to keep it out or to return it.
    w.Release({from.x + 100, from.y - 100});
    ASSERT_FALSE(w.logic.Automatic());
    // A band on the zoomed window: a click or another button returns to automatic ranges.
    w.logic.PaintSurgeLinePlot(w.surface, 1000, 700);
    const TPoint again = w.Pixel(3, 1.5);
    const PictureScaleSlot& slot = w.logic.ScaleSlot(SurgeLineFormLogic::MapBox);
    // Worked out before the second band, because slot is a reference and shows the new range after
    // the release. A band of 21 or 2 pixels across covers less than a tenth of the plot's width.
    const double span = slot.max_x_ - slot.min_x_;
    ASSERT_FALSE(w.Press(again));
    w.Release({again.x + dx, again.y + dy}, left);
    EXPECT_EQ(w.logic.Automatic(), !zoom) << dx << "," << dy;
    if (zoom) {
      EXPECT_LT(slot.max_x_ - slot.min_x_, span / 10);
    }
    EXPECT_FALSE(w.logic.Zoom.Dragging());
  }
}

TEST(SurgeLinePictures, RecordsTheSurgePenAndMarksEveryLine) {
  Window w;
  w.m.SpeedLineInterpolated[2] = true;
  w.m.SurgePointIndex[3] = 0;
  w.plot.RecordPlotCommands = true;
  SurgePointPositions drawn{};
  DrawSurgeLine(w.surface, w.plot, 3, w.m.SurgeFlow, w.m.SurgePressureRatio, drawn);
  const auto& list = w.plot.PlotCommandList;
  // The surge line's pen has to reach the recorded commands too: colour 255, the red of 0x0000FF,
  // and width 2.
  EXPECT_NE(std::find(list.begin(), list.end(), "PC:255"), list.end());
  EXPECT_NE(std::find(list.begin(), list.end(), "PW:2"), list.end());
  w.plot.RecordPlotCommands = false;

  RecordingSurface s;
  DrawSurgePoints(s, w.plot, w.m, 1200);  // only line 1: line 2 interpolated, line 3 unmarked
  RecordingSurface one;
  // One symbol drawn by itself gives the number of calls to expect. Its place does not matter, as
  // only the counts are compared.
  DrawSymbol(one, w.plot, 0x0000FF, 1, 1.0, 0, 0);
  EXPECT_EQ(s.Calls().size(), one.Calls().size());
  EXPECT_EQ(w.plotSettings.DataPlotTitle2, "measured surge points are red");
}

TEST(SurgeLineFormLogic, ClosingRestoresTheSymbolFillColour) {
  Window w;
  w.m.SymbolFillColor = 0x123456;
  // Activated again, so that the window takes the colour just set as the one to put back on
  // closing.
  w.logic.FormActivate();
  w.logic.PaintSurgeLinePlot(w.surface, 1000, 700);
  EXPECT_NE(w.m.SymbolFillColor, 0x123456u);
  w.logic.Close1Click();
  EXPECT_EQ(w.m.SymbolFillColor, 0x123456u);
}

// The map's tool draws its press and drags over the map and leaves nothing
// due; its release, a drop or the zoom's band or click, leaves the map due.
TEST(SurgeLineFormLogic, TheMapIsDueAfterARelease) {
  struct Case {
    const char* gesture;
    bool onSurgePoint;
    TPoint by;
  };
  for (auto [gesture, onSurgePoint, by] :
       {Case{"drop", true, {-30, -40}}, Case{"band", false, {100, -100}}, Case{"click", false, {2, 2}}}) {
    SCOPED_TRACE(gesture);
    Window w;
    // Starts with nothing due, so that what is found due later can only come from the gesture.
    w.logic.Pictures.ClearDue();
    const TPoint from = onSurgePoint ? w.logic.p[2] : w.Pixel(3, 1.5);
    const TPoint to{from.x + by.x, from.y + by.y};
    RecordingSurface over;
    w.logic.Pictures.Tool(SurgeLineFormLogic::MapBox)->Press({from}, over);
    ASSERT_TRUE(w.logic.Pictures.Tool(SurgeLineFormLogic::MapBox)->Dragging());
    w.logic.Pictures.Tool(SurgeLineFormLogic::MapBox)->Drag(to, over);
    EXPECT_FALSE(over.Calls().empty());
    EXPECT_FALSE(w.logic.Pictures.AnyDue());
    w.logic.Pictures.Tool(SurgeLineFormLogic::MapBox)->Release({to});
    EXPECT_FALSE(w.logic.Pictures.Tool(SurgeLineFormLogic::MapBox)->Dragging());
    EXPECT_EQ(w.logic.Pictures.TakeDue(), std::set<int>{SurgeLineFormLogic::MapBox});
  }
}

}  // namespace
}  // namespace cambrel

namespace cambrel {
namespace {

// A drop far beyond the surge end of line 1 would extrapolate its surge flow
// below 0: refused with the window's message, the surge point where it was.
TEST(SurgeLineFormLogic, ADropThatWouldMakeASurgeValueImpossibleIsRefusedWithItsMessage) {
  Window w;
  const TSurgeLine before = w.m;
  ASSERT_TRUE(w.Press(w.logic.p[1]));
  w.Release(w.Pixel(0.5, 1.25));
  ASSERT_EQ(w.prompts.Texts().size(), 1u);
  // Only the beginning is compared, up to the words that lead to the particular value; the rest of
  // the message is printed if the check fails.
  EXPECT_EQ(w.prompts.Texts()[0].rfind("The surge point cannot be moved there.\rSpeed line 0.5, surge point: the ", 0),
            0u)
      << w.prompts.Texts()[0];
  // A refused drop must leave the surge data of all lines as it was, byte for byte, and not only
  // the point that was dragged.
  EXPECT_EQ(std::memcmp(static_cast<const TSurgeLine*>(&w.m), &before, sizeof before), 0);
}

}  // namespace
}  // namespace cambrel
