#include "diagrams/CoreContours.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "PictureRecording.h"
#include "drawing/core/MarkedText.h"
#include "drawing/core/LabelEngine.h"
#include "drawing/core/RecordingSurface.h"

namespace cambrel {
namespace {

constexpr TColor Magenta = 0xFF00FF;

// Speed 0..8 onto device x 100..900, beta 0..1 onto device y 900..100.
TPlotState Plot() {
  TPlotState ps = testpictures::WindowState();
  ps.Xorigin = 100, ps.Xpixels = 800, ps.ScaleX = 100;
  ps.Yorigin = 900, ps.Ypixels = 800, ps.ScaleY = 800;
  return ps;  // label spacing 24
}

Parameter_Values Speeds() {
  Parameter_Values n{};
  for (int i = 1; i <= 7; ++i) n[i] = static_cast<float>(i);
  return n;
}

struct Segment {
  int x1, y1, x2, y2;
  bool operator==(const Segment&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Segment& s) {
  return o << "(" << s.x1 << "," << s.y1 << ")-(" << s.x2 << "," << s.y2 << ")";
}

// The lines drawn, from each pen position to the LineTo after it.
std::vector<Segment> Drawn(const RecordingSurface& s) {
  std::vector<Segment> out;
  int x = 0, y = 0;
  for (const auto& c : s.Calls()) {
    if (c.kind == RecordingSurface::Kind::MoveTo) x = c.v[0], y = c.v[1];
    if (c.kind == RecordingSurface::Kind::LineTo) {
      out.push_back({x, y, c.v[0], c.v[1]});
      x = c.v[0], y = c.v[1];
    }
  }
  return out;
}

long Count(const RecordingSurface& s, RecordingSurface::Kind kind) {
  long n = 0;
  for (const auto& c : s.Calls()) n += c.kind == kind;
  return n;
}

// z over lines 1..ns and beta lines 1..nb from a value per line and one per
// beta line, added.
TMapMatrix Matrix(const std::vector<double>& perLine, const std::vector<double>& perBeta) {
  TMapMatrix z{};
  for (std::size_t i = 0; i < perLine.size(); ++i)
    for (std::size_t j = 0; j < perBeta.size(); ++j) z[i + 1][j + 1] = static_cast<float>(perLine[i] + perBeta[j]);
  return z;
}

std::vector<double> Values(const ContourLevelList& l) {
  std::vector<double> out;
  for (int n = 1; n <= l.Count; ++n) out.push_back(l.Value[n]);
  return out;
}

void ExpectLevels(const ContourLevelList& got, const std::vector<double>& want) {
  const auto values = Values(got);
  ASSERT_EQ(values.size(), want.size());
  for (std::size_t k = 0; k < want.size(); ++k) EXPECT_NEAR(values[k], want[k], 1e-12) << "level " << k + 1;
}

TEST(CoreContourLevels, StepsFromTheWholePerCentsOfTheBest) {
  struct Case {
    const char* name;
    double best, lower;
    std::vector<double> levels;
  };
  for (const auto& c : {
           Case{"even", 0.887, 50, {0.88, 0.87, 0.86, 0.84, 0.82, 0.75, 0.70, 0.60, 0.50, 0.40}},
           Case{"odd", 0.877, 50, {0.87, 0.86, 0.85, 0.84, 0.82, 0.75, 0.70, 0.60, 0.50, 0.40}},
           Case{"a multiple of 10 goes down by 10", 0.90, 50, {0.90, 0.89, 0.88, 0.86, 0.84, 0.80, 0.70, 0.60, 0.50, 0.40}},
           Case{"at least 8 levels", 0.95, 85, {0.95, 0.94, 0.93, 0.92, 0.90, 0.85, 0.80, 0.70}},
           Case{"a level equal to lower is not below it", 0.90, 60, {0.90, 0.89, 0.88, 0.86, 0.84, 0.80, 0.70, 0.60, 0.50}},
       }) {
    SCOPED_TRACE(c.name);
    ExpectLevels(CoreContourLevels({c.best, c.lower}), c.levels);
  }
  // At most 40: 9.00 down by tens never passes 4.50 in time.
  const ContourLevelList many = CoreContourLevels({9.0, 450});
  ASSERT_EQ(many.Count, 40);
  EXPECT_NEAR(many.Value[40], 5.5, 1e-12);
}

TEST(CoreContourRange, BestWalksDownWhilePeaksDoNotFall) {
  struct Case {
    const char* name;
    std::vector<double> linePeaks;
    double best;
  };
  for (const auto& c : {
           Case{"a higher line below the top takes over", {0.80, 0.85, 0.875, 0.75}, 0.875},
           Case{"the walk stops at the first lower line", {0.90, 0.80, 0.85}, 0.85},
           Case{"equal peaks go on", {0.90, 0.85, 0.85}, 0.90},
           Case{"a single line", {0.625}, 0.625},
       }) {
    SCOPED_TRACE(c.name);
    // The peak in the middle of each line, lower values beside it.
    TMapMatrix z{};
    for (std::size_t i = 0; i < c.linePeaks.size(); ++i) {
      z[i + 1][1] = z[i + 1][3] = static_cast<float>(c.linePeaks[i] - 0.125);
      z[i + 1][2] = static_cast<float>(c.linePeaks[i]);
    }
    const CoreContourBounds b = CoreContourRange(z, static_cast<int>(c.linePeaks.size()), 3);
    EXPECT_NEAR(b.Best, c.best, 1e-7);
  }
}

TEST(CoreContourRange, LowerIsTheMinimumOrHalfTheBestAndAtLeast50) {
  struct Case {
    double minimum, lower;
  };
  for (const auto& c : {Case{0.625, 62.5}, Case{0.3125, 50}, Case{0.46875, 50}}) {
    TMapMatrix z{};
    z[1][1] = static_cast<float>(c.minimum);
    z[1][2] = 0.75f;
    z[2][1] = z[2][2] = 0.875f;
    EXPECT_DOUBLE_EQ(CoreContourRange(z, 2, 2).Lower, c.lower) << c.minimum;
  }
  TMapMatrix z{};
  z[1][1] = 0.5f, z[1][2] = 0.75f;
  z[2][1] = 0.5f, z[2][2] = 1.5f;  // half the best above the minimum
  EXPECT_DOUBLE_EQ(CoreContourRange(z, 2, 2).Lower, 75);
}

// One cell: lines 1 and 2 at x 200 and 300, beta lines 1 and 2 at y 900 and
// 100; A = (1, 1), B = (1, 2), C = (2, 1), D = (2, 2).
TEST(ContourCell, CrossingsSaddlesAndPairOrder) {
  struct Case {
    const char* name;
    double a, b, c, d;
    std::vector<Segment> drawn;
  };
  // At level 0.5 the crossings are the edges' middles: edge 1 (200, 500),
  // edge 2 (250, 900), edge 3 (300, 500), edge 4 (250, 100).
  for (const auto& c : {
           Case{"A above", 1, 0, 0, 0, {{200, 500, 250, 900}}},
           Case{"A and C above: edges 1 and 3", 1, 0, 1, 0, {{200, 500, 300, 500}}},
           Case{"A and B above: edges 2 and 4", 1, 1, 0, 0, {{250, 900, 250, 100}}},
           Case{"a corner on the level crosses none of its edges", 0.5, 1, 1, 0, {{300, 500, 250, 100}}},
           Case{"only one edge crossed", 0.5, 1, 0.5, 0, {}},
           Case{"saddle, B and C above: corner B first", 0, 1, 1, 0, {{200, 500, 250, 100}, {250, 900, 300, 500}}},
           Case{"saddle, A and D above", 1, 0, 0, 1, {{200, 500, 250, 900}, {300, 500, 250, 100}}},
           Case{"all on the level", 0.5, 0.5, 0.5, 0.5, {}},
       }) {
    SCOPED_TRACE(c.name);
    TPlotState ps = Plot();
    ps.DashLength = 1e10;
    TMapMatrix z{};
    z[1][1] = static_cast<float>(c.a), z[1][2] = static_cast<float>(c.b);
    z[2][1] = static_cast<float>(c.c), z[2][2] = static_cast<float>(c.d);
    const auto field = CoreContourField(z, Speeds(), 2, 2);
    RecordingSurface canvas;
    CoreContourTrace trace(canvas, ps, TLogFont(), *field, 2, false);
    trace.BeginLevel(1, 0.5);
    trace.ContourCell(1, 1);
    EXPECT_EQ(Drawn(canvas), c.drawn);
  }
}

TEST(DrawContourSegment, ClippedToThePlotAreaAndDrawnInPassOneOnly) {
  TPlotState ps = Plot();
  ps.DashLength = 1e10;
  const auto field = CoreContourField(TMapMatrix{}, Speeds(), 2, 2);
  RecordingSurface canvas;
  CoreContourTrace trace(canvas, ps, TLogFont(), *field, 5, true);
  trace.BeginLevel(1, 0.5);
  trace.DrawContourSegment(1, 50, 500, 150, 500);    // half outside on the left
  trace.DrawContourSegment(1, 950, 500, 990, 500);   // all outside: not offered for the label
  EXPECT_EQ(Drawn(canvas), (std::vector<Segment>{{100, 500, 150, 500}}));
  EXPECT_EQ(trace.EligibleSegments(), 1);

  RecordingSurface later;
  CoreContourTrace second(later, ps, TLogFont(), *field, 5, true);
  second.BeginLevel(1, 0.5);
  second.BeginPass(2);
  second.DrawContourSegment(1, 200, 500, 300, 600);
  EXPECT_TRUE(Drawn(later).empty());
  EXPECT_EQ(second.EligibleSegments(), 1) << "passes 2 and 3 only look for the label";
}

TEST(WriteContourLabel, TheRulesOfAPlace) {
  TPlotState ps = Plot();
  const auto field = CoreContourField(TMapMatrix{}, Speeds(), 3, 2);  // cell 1 from x 200 to 300
  RecordingSurface canvas;
  CoreContourTrace trace(canvas, ps, TLogFont(), *field, 1, true);
  trace.BeginLevel(1, 0.88);
  EXPECT_FALSE(trace.WriteContourLabel(1, 200, 500, 202, 500.9)) << "a squared length below 5";
  EXPECT_FALSE(trace.WriteContourLabel(1, 200, 500, 210, 479.9)) << "pass 1: steeper than 2";
  EXPECT_EQ(trace.EligibleSegments(), 0);
  const auto place = trace.WriteContourLabel(1, 200, 500, 202, 501);  // exactly 5, slope -1/2
  ASSERT_TRUE(place);
  EXPECT_EQ(place->Anchor, 13) << "left of the cell's middle";
  EXPECT_DOUBLE_EQ(place->X, 201);
  EXPECT_DOUBLE_EQ(place->Dx, 2);
  EXPECT_DOUBLE_EQ(place->Dy, -1);

  trace.BeginLevel(3, 0.86);
  trace.BeginPass(1);
  const auto steep = [&] { return trace.WriteContourLabel(1, 290, 700, 290, 600); };
  EXPECT_FALSE(steep()) << "vertical in pass 1";
  trace.BeginPass(2);
  const auto vertical = steep();
  ASSERT_TRUE(vertical);
  EXPECT_EQ(vertical->Anchor, 16);
  // Negated as dx is not positive: the text runs downwards.
  EXPECT_DOUBLE_EQ(vertical->Dy, -100);

  trace.BeginLevel(4, 0.84);
  trace.BeginPass(1);
  const auto right = trace.WriteContourLabel(1, 300, 300, 260, 310);  // drawn leftwards
  ASSERT_TRUE(right);
  EXPECT_EQ(right->Anchor, 19) << "right of the cell's middle";
  EXPECT_DOUBLE_EQ(right->Dx, 40);
  EXPECT_DOUBLE_EQ(right->Dy, 10);
  trace.BeginLevel(5, 0.82);
  EXPECT_EQ(trace.WriteContourLabel(1, 240, 200, 260, 200)->Anchor, 13) << "at the middle";
}

// A level's label goes to its first eligible place from the ordinal on that
// the picture leaves free, else to one before it; none where its eligible
// segments do not reach the ordinal.
TEST(WriteContourLabel, TheOrdinalCountsEligibleSegmentsOverThePasses) {
  TPlotState ps = Plot();
  ps.PageArea = {0, 0, 1000, 1000};
  const auto field = CoreContourField(TMapMatrix{}, Speeds(), 3, 2);
  struct Case {
    const char* what;
    TextBox taken;  // a text already written
    double y;       // the label's top; 0: none
  };
  for (const Case& c : {Case{"the third", {}, 600}, Case{"the third taken: the first", {240, 590, 300, 610}, 500},
                        Case{"two of three", {}, 0}}) {
    RecordingSurface canvas;
    TPlotState page = ps;
    if (!c.taken.IsEmpty()) page.TextBoxes.push_back(c.taken);
    {
      const PictureLabelScope labels(canvas);
      CoreContourTrace trace(canvas, page, TLogFont(), *field, 3, true);
      trace.BeginLevel(1, 0.5);
      EXPECT_TRUE(trace.WriteContourLabel(1, 200, 500, 300, 500));
      EXPECT_FALSE(trace.WriteContourLabel(1, 200, 500, 200, 400)) << "steep: not counted";
      EXPECT_EQ(trace.EligibleSegments(), 1);
      trace.BeginPass(2);
      EXPECT_TRUE(trace.WriteContourLabel(1, 200, 500, 200, 400));
      if (c.y > 0) {
        EXPECT_TRUE(trace.WriteContourLabel(1, 200, 600, 300, 600)) << "the third";
      }
      trace.EndLevels();
    }
    const auto texts = testpictures::Texts(canvas);
    EXPECT_EQ(texts.size(), c.y > 0 ? 1u : 0u) << c.what;
    if (c.y > 0 && !page.TextBoxes.empty()) {
      EXPECT_NEAR(page.TextBoxes.back().Top, c.y, 2) << c.what;
    }
  }
}

// Contours along the speed lines: z rises with beta, the same on every line,
// best 0.887 and a minimum of 0.3.
TMapMatrix AlongTheLines() { return Matrix({0, 0, 0, 0, 0, 0, 0}, {0.30, 0.50, 0.70, 0.80, 0.887}); }

// The label as WriteString draws it on its own.
std::vector<std::string> LabelDrawn(TPlotState ps, int anchor, double x, double y, double dx, double dy,
                                    const std::string& text) {
  RecordingSurface s;
  WriteString(s, ps, TLogFont(), anchor, ps.FontHeightSmallest, x, y, dx, dy, text);
  return s.Lines({RecordingSurface::Kind::TextOut, RecordingSurface::Kind::Font});
}

TEST(DrawCoreContours, OverallEfficiencyLabelledOnTheSecondSegment) {
  TPlotState ps = Plot();
  RecordingSurface canvas;
  const ContourLevelList levels =
      DrawCoreContours(canvas, ps, TLogFont(), 0x008000, 2, 7, 5, true, true, AlongTheLines(), Speeds());
  ExpectLevels(levels, {0.88, 0.87, 0.86, 0.84, 0.82, 0.75, 0.70, 0.60, 0.50, 0.40});

  // Level 0.88 crosses the cells of beta lines 4 and 5 (y 300 and 100)
  // horizontally; its second segment is that of lines 2 and 3, its middle at
  // x 350, which is the cell's middle.
  const double y88 = 900 - 800 * (0.75 + 0.25 * (0.88 - 0.8f) / (0.887f - 0.8f));
  auto texts = canvas.Lines({RecordingSurface::Kind::TextOut, RecordingSurface::Kind::Font});
  const auto first = LabelDrawn(ps, 13, 350, y88, 100, 0, " 0.88");
  ASSERT_GE(texts.size(), first.size());
  EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + first.size()), first);
  // 0.50 lies on beta line 2 and crosses no edge: neither drawn nor labelled.
  const auto labels = testpictures::Texts(canvas);
  EXPECT_EQ(labels, (std::vector<std::string>{" 0.88", " 0.87", " 0.86", " 0.84", " 0.82", " 0.75", " 0.70",
                                              " 0.60", " 0.40"}));
  EXPECT_EQ(Count(canvas, RecordingSurface::Kind::TextColor), 2);
  EXPECT_EQ(canvas.TextColor(), 0u) << "black afterwards";
  EXPECT_EQ(testpictures::PenColourUses(canvas, 0x008000), 1);
}

TEST(DrawCoreContours, CoreEfficiencyLabelledOnTheFifteenthSegment) {
  // Six cells a row: the fifteenth segment is the third of the third pass.
  TPlotState ps = Plot();
  RecordingSurface canvas;
  DrawCoreContours(canvas, ps, TLogFont(), Magenta, 15, 7, 5, false, true, AlongTheLines(), Speeds());
  const double y88 = 900 - 800 * (0.75 + 0.25 * (0.88 - 0.8f) / (0.887f - 0.8f));
  const auto first = LabelDrawn(ps, 13, 450, y88, 100, 0, " 0.88");
  auto texts = canvas.Lines({RecordingSurface::Kind::TextOut, RecordingSurface::Kind::Font});
  ASSERT_GE(texts.size(), first.size());
  EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + first.size()), first);

  // Three cells a row reach 9 in three passes: no level is labelled.
  RecordingSurface narrow;
  DrawCoreContours(narrow, ps, TLogFont(), Magenta, 15, 4, 5, false, true, AlongTheLines(), Speeds());
  EXPECT_TRUE(testpictures::Texts(narrow).empty());
  EXPECT_FALSE(Drawn(narrow).empty());
}

TEST(DrawCoreContours, SteepContoursAreLabelledInTheSecondPass) {
  // z rises with speed: every segment is vertical.
  const TMapMatrix z = Matrix({0.40, 0.50, 0.60, 0.70, 0.80, 0.887}, {0, 0, 0, 0, 0});
  TPlotState ps = Plot();
  RecordingSurface canvas;
  DrawCoreContours(canvas, ps, TLogFont(), 0x008000, 2, 6, 5, true, true, z, Speeds());
  // 0.88 between lines 5 and 6; its second segment spans beta lines 2 and 3
  // (y 700 to 500), written downwards from (x, 600).
  const double x88 = 100 + 100 * (5 + (0.88 - 0.8f) / (0.887f - 0.8f));
  const auto first = LabelDrawn(ps, 16, x88, 600, 0, -200, " 0.88");
  auto texts = canvas.Lines({RecordingSurface::Kind::TextOut, RecordingSurface::Kind::Font});
  ASSERT_GE(texts.size(), first.size());
  EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + first.size()), first);
}

TEST(DrawCoreContours, SolidOrDashedAndOnlyThePassOneDraws) {
  const TMapMatrix z = AlongTheLines();
  TPlotState ps = Plot();
  ps.LineWidth = 2;
  ps.DashLength = 10;
  RecordingSurface solid, unlabelled, dashed;
  DrawCoreContours(solid, ps, TLogFont(), Magenta, 15, 7, 5, false, true, z, Speeds());
  EXPECT_DOUBLE_EQ(ps.DashLength, 10) << "restored";
  DrawCoreContours(unlabelled, ps, TLogFont(), Magenta, 15, 7, 5, false, false, z, Speeds());
  DrawCoreContours(dashed, ps, TLogFont(), Magenta, 15, 7, 5, true, true, z, Speeds());

  // Nine levels cross one row of six cells each, drawn once although the
  // labels took three passes: one line a segment when solid.
  const auto lines = Drawn(solid);
  EXPECT_EQ(lines.size(), 9u * 6u);
  for (const Segment& s : lines) EXPECT_EQ(s.x2 - s.x1, 100) << s;
  EXPECT_EQ(Drawn(unlabelled), lines);
  EXPECT_TRUE(testpictures::Texts(unlabelled).empty());
  EXPECT_GT(Drawn(dashed).size(), 9u * 6u * 5u) << "dashes of 10 with gaps of 5";
  EXPECT_EQ(solid.Lines({RecordingSurface::Kind::PenWidth}), (std::vector<std::string>{"PenWidth 2"}));
}

TEST(DrawCoreContours, NothingWithoutLines) {
  TPlotState ps = Plot();
  RecordingSurface canvas;
  EXPECT_EQ(DrawCoreContours(canvas, ps, TLogFont(), Magenta, 2, 0, 5, true, true, TMapMatrix{}, Speeds()).Count, 0);
  EXPECT_EQ(canvas.Size(), 0u);
}

}  // namespace
}  // namespace cambrel
