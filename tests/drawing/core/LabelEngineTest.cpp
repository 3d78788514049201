// The label engine: the labels of a picture placed together, the scarcest
// first, each place judged once; a leader where no place beside its line is
// free; a label left out only with its reason; and, over families of lines
// made at random on both drawing layers, every owed label drawn at its own
// line, none crossed; and in a picture drawn again after each step of an
// edit, each label kept where it still may stand.
#include "drawing/core/LabelEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "drawing/core/Diagram.h"
#include "drawing/core/GDIDiagram.h"
#include "drawing/core/GDIPageLayout.h"
#include "drawing/core/MarkedText.h"
#include "drawing/core/ReadablePicture.h"
#include "drawing/core/RecordingSurface.h"
#include "model/MapModel.h"
#include "GDITestContext.h"

namespace cambrel {
namespace {

// A label whose places are the boxes given, 20 x 10 each, written as its
// box into the plot state's texts.
LabelToPlace BoxLabel(TPlotState& ps, std::string text, std::vector<TextBox> places, std::map<int, int>* judged) {
  LabelToPlace l;
  l.Text = std::move(text);
  for (std::size_t k = 0; k < places.size(); ++k)
    l.Spots.push_back({11, 10, places[k].Left, places[k].Bottom, 0, 0, 0, 0, 0, 0, 0, static_cast<int>(k)});
  l.CoverAt = [places, judged](const LabelSpot& s) {
    if (judged) ++(*judged)[s.Tag];
    return TextCover::Upright(places[static_cast<std::size_t>(s.Tag)]);
  };
  l.WriteAt = [&ps, places](const LabelSpot& s) { ps.TextBoxes.push_back(places[static_cast<std::size_t>(s.Tag)]); };
  return l;
}

TEST(LabelEngine, TheLabelWithTheFewestFreePlacesGoesFirstAndEachPlaceIsJudgedOnce) {
  RecordingSurface s;
  TPlotState ps;
  ps.PageArea = {0, 0, 200, 100};
  const TextBox shared{10, 10, 30, 20}, own{60, 10, 80, 20};
  std::map<int, int> judged;
  {
    const PictureLabelScope labels(s);
    // Handed over first, with a place of its own besides the shared one.
    PlaceLabel(s, ps, BoxLabel(ps, "roomy", {shared, own}, &judged));
    PlaceLabel(s, ps, BoxLabel(ps, "scarce", {shared}, nullptr));
    EXPECT_TRUE(ps.TextBoxes.empty());  // not before the picture is drawn
  }
  ASSERT_EQ(ps.TextBoxes.size(), 2u);
  EXPECT_EQ(ps.TextBoxes[0].Left, shared.Left);  // the scarce one
  EXPECT_EQ(ps.TextBoxes[1].Left, own.Left);
  EXPECT_EQ(judged, (std::map<int, int>{{0, 1}, {1, 1}}));
}

TEST(LabelEngine, TheLabelsOfAPlotStateThatEndsInsideThePictureArePlacedAsItEnds) {
  RecordingSurface s;
  std::vector<std::string> written;
  {
    const PictureLabelScope labels(s);
    {
      // A drawing that keeps a plot state of its own.
      TPlotState ps;
      ps.PageArea = {0, 0, 200, 100};
      LabelToPlace l = BoxLabel(ps, "own", {{10, 10, 30, 20}}, nullptr);
      l.WriteAt = [&written, &ps](const LabelSpot&) {
        written.push_back("own");
        ps.TextBoxes.push_back({10, 10, 30, 20});
      };
      PlaceLabel(s, ps, std::move(l));
      TPlotState copy = ps;  // (a copy holds none of its labels)
      EXPECT_TRUE(written.empty());
    }
    EXPECT_EQ(written, std::vector<std::string>{"own"});
  }
  EXPECT_EQ(written, std::vector<std::string>{"own"});
}

// Two speed lines across a plot, 0.8 at y = 40 and 0.9 at y = 60, from
// x = 20 to x = 150 (0.9 to `end`), drawn as data lines on the page.
struct TwoLines {
  RecordingSurface s;
  InkLog log;
  TPlotState ps;
  int ids[2] = {};
  double end;
  explicit TwoLines(double end = 150) : end(end) {
    s.LogInk(&log);
    ps.PageArea = {0, 0, 200, 100};
    s.StartPageInk();
    int n = 0;
    for (const auto& [value, y] : {std::pair{0.8, 40}, std::pair{0.9, 60}}) {
      const InkDataLine line(s, value);
      ids[n++] = line.Id();
      s.MoveTo(20, y);
      s.LineTo(y == 60 ? end : 150, y);
    }
  }
  // A label of line 0.9 whose only place is at its right end.
  LabelToPlace EndLabel() {
    LabelToPlace l;
    l.Text = "0.9";
    l.Value = 0.9;
    l.DataLine = ids[1];
    l.Owed = true;
    l.Spots = {{12, 10, end + 2, 60, 0, 0}};
    l.LeaderFrom = {{end, 60}};
    return l;
  }
};

TEST(LabelEngine, WhereNoPlaceBesideItsLineIsFreeALabelTakesTheNearestWithALeader) {
  TwoLines p;
  // A heading where the label's place is.
  WriteString(p.s, p.ps, TLogFont(), 12, 10, 154, 60, 0, 0, "Heading");
  p.log.Texts.back().Kind = TextInk::Heading;
  {
    const PictureLabelScope labels(p.s);
    PlaceLabel(p.s, p.ps, p.EndLabel());
  }
  const auto leader = std::find_if(p.log.Lines.begin(), p.log.Lines.end(),
                                   [](const LoggedLine& l) { return l.Kind == LineInk::Leader; });
  ASSERT_NE(leader, p.log.Lines.end());
  EXPECT_EQ(leader->DataLine, p.ids[1]);
  EXPECT_DOUBLE_EQ(leader->X0, 150);
  EXPECT_DOUBLE_EQ(leader->Y0, 60);
  const LoggedText& label = p.log.Texts.back();
  EXPECT_EQ(label.DataLine, p.ids[1]);
  EXPECT_EQ(readable::UnreadableTexts(p.log, p.ps.PageArea), std::vector<std::string>{});
}

// Where the label of line 0.9 stands, and whether it has a leader.
struct Stood {
  TextBox box;
  bool led = false;
};
Stood WhereItStood(const TwoLines& p) {
  const auto label = std::find_if(p.log.Texts.begin(), p.log.Texts.end(),
                                  [&](const LoggedText& t) { return t.DataLine == p.ids[1]; });
  EXPECT_NE(label, p.log.Texts.end());
  if (label == p.log.Texts.end()) return {};
  return {label->Box, std::any_of(p.log.Lines.begin(), p.log.Lines.end(),
                                  [](const LoggedLine& l) { return l.Kind == LineInk::Leader; })};
}

TEST(LabelEngine, APictureDrawnAgainKeepsALabelWhereItStillMayStandUnlessItsLinesEndIsFree) {
  LabelMemory memory;
  // Each drawing: the two lines, headings (their left middles) where given,
  // the label.
  auto draw = [&](bool recall, std::vector<TRealPoint> headings) {
    auto p = std::make_unique<TwoLines>();
    for (const TRealPoint& h : headings) {
      WriteString(p->s, p->ps, TLogFont(), 12, 10, h.x, h.y, 0, 0, "Head");
      p->log.Texts.back().Kind = TextInk::Heading;
    }
    memory.Recall(recall);
    {
      const PictureLabelScope labels(p->s, &memory);
      PlaceLabel(p->s, p->ps, p->EndLabel());
    }
    EXPECT_EQ(readable::UnreadableTexts(p->log, p->ps.PageArea), std::vector<std::string>{});
    EXPECT_TRUE(p->log.LeftOut.empty());
    return WhereItStood(*p);
  };
  auto over = [](const Stood& s) { return TRealPoint{s.box.Left, (s.box.Top + s.box.Bottom) / 2}; };
  // A heading over the place at the line's end: a leader to the nearest.
  const TRealPoint end{154, 60};
  const Stood nearest = draw(false, {end});
  ASSERT_TRUE(nearest.led);
  // Another heading over that one: a leader to the next.
  const Stood next = draw(false, {end, over(nearest)});
  ASSERT_TRUE(next.led);
  ASSERT_NE(next.box.Left, nearest.box.Left);
  // Drawn again without it, the label stands still.
  const Stood still = draw(true, {end});
  EXPECT_EQ(still.box.Left, next.box.Left);
  EXPECT_EQ(still.box.Top, next.box.Top);
  // Drawn again with a heading where it stood, it moves.
  EXPECT_NE(draw(true, {end, over(still)}).box.Left, still.box.Left);
  // Drawn again with its line's end free, it goes there.
  const Stood atEnd = draw(true, {});
  EXPECT_FALSE(atEnd.led);
  EXPECT_EQ(atEnd.box.Left, 152);
  // Drawn afresh, it takes the nearest place with a leader again.
  draw(false, {end, over(nearest)});
  EXPECT_EQ(draw(false, {end}).box.Left, nearest.box.Left);
}

TEST(LabelEngine, APictureDrawnAgainMovesALabelWhoseOldPlaceTheRuleNoLongerAllows) {
  struct Case {
    const char* what;
    double end;        // where line 0.9 ends when drawn again
    bool crossing;     // a line of 0.85 drawn across where the label stood
  };
  for (const Case& c : {Case{"a line across it", 150, true}, Case{"its line's end moved away", 100, false}}) {
    LabelMemory memory;
    {
      TwoLines p;
      const PictureLabelScope labels(p.s, &memory);
      PlaceLabel(p.s, p.ps, p.EndLabel());
    }
    TwoLines p(c.end);
    if (c.crossing) {
      const InkDataLine line(p.s, 0.85);
      p.s.MoveTo(160, 50);
      p.s.LineTo(160, 70);
    }
    memory.Recall(true);
    {
      const PictureLabelScope labels(p.s, &memory);
      PlaceLabel(p.s, p.ps, p.EndLabel());
    }
    EXPECT_EQ(readable::UnreadableTexts(p.log, p.ps.PageArea), std::vector<std::string>{}) << c.what;
    EXPECT_TRUE(p.log.LeftOut.empty()) << c.what;
  }
  // Led: a line across where it stood, on its side away from the leader.
  LabelMemory memory;
  auto draw = [&](bool recall, const TextBox* across) {
    TwoLines p;
    WriteString(p.s, p.ps, TLogFont(), 12, 10, 154, 60, 0, 0, "Head");
    p.log.Texts.back().Kind = TextInk::Heading;
    if (across) {
      const double x = across->Right - 150 > 150 - across->Left ? across->Right - 1 : across->Left + 1;
      const InkDataLine line(p.s, 0.85);
      p.s.MoveTo(x, across->Top - 3);
      p.s.LineTo(x, across->Bottom + 3);
    }
    memory.Recall(recall);
    {
      const PictureLabelScope labels(p.s, &memory);
      PlaceLabel(p.s, p.ps, p.EndLabel());
    }
    EXPECT_EQ(readable::UnreadableTexts(p.log, p.ps.PageArea), std::vector<std::string>{});
    EXPECT_TRUE(p.log.LeftOut.empty());
    return WhereItStood(p);
  };
  const Stood led = draw(false, nullptr);
  ASSERT_TRUE(led.led);
  EXPECT_NE(draw(true, &led.box).box.Left, led.box.Left);
}

TEST(LabelEngine, ALabelLeftOutIsNotedWithItsReason) {
  struct Case {
    const char* what;
    TextBox page;
    const char* reason;
  };
  for (const Case& c : {Case{"a plot smaller than the label", {0, 0, 200, 12}, "the plot has no room for it"},
                        Case{"every place taken", {0, 0, 200, 100}, "every place near it is taken"}}) {
    TwoLines p;
    p.ps.PageArea = c.page;
    p.ps.TextBoxes = {c.page};
    {
      const PictureLabelScope labels(p.s);
      LabelToPlace l = p.EndLabel();
      l.LeaderFrom.clear();
      PlaceLabel(p.s, p.ps, l);
    }
    ASSERT_EQ(p.log.LeftOut.size(), 1u) << c.what;
    EXPECT_EQ(p.log.LeftOut[0].Text, "0.9") << c.what;
    EXPECT_EQ(p.log.LeftOut[0].DataLine, p.ids[1]) << c.what;
    EXPECT_EQ(p.log.LeftOut[0].Reason, c.reason) << c.what;
  }
}

TEST(LabelEngine, LabelsThatFollowOneAnotherAlongALineStandABlankApart) {
  struct Case {
    const char* what;
    double gap;        // between the first label's end and the second's first place
    double expected;   // where the second stands
  };
  for (const Case& c : {Case{"end to end", 0, 70}, Case{"a unit apart", 1, 70}, Case{"a blank apart", 3, 33}}) {
    RecordingSurface s;
    TPlotState ps;
    ps.PageArea = {0, 0, 200, 100};
    {
      const PictureLabelScope labels(s);
      // The first has one place, so goes first; the second's first place
      // follows it along the line.
      PlaceLabel(s, ps, BoxLabel(ps, "0.925", {{10, 10, 30, 20}}, nullptr));
      PlaceLabel(s, ps, BoxLabel(ps, "1.018", {{30 + c.gap, 10, 50 + c.gap, 20}, {70, 10, 90, 20}}, nullptr));
    }
    ASSERT_EQ(ps.TextBoxes.size(), 2u) << c.what;
    EXPECT_EQ(ps.TextBoxes[1].Left, c.expected) << c.what;
  }
}

// A contour of 0.85 along y = 50 with speed lines every 6 units across it:
// no place on the contour is free of them.
struct ContourAcrossSpeedLines {
  RecordingSurface s;
  InkLog log;
  TPlotState ps;
  int contour = 0;
  ContourAcrossSpeedLines() {
    s.LogInk(&log);
    ps.PageArea = {0, 0, 200, 100};
    s.StartPageInk();
    for (int k = 0; k <= 26; ++k) {
      const InkDataLine line(s, 0.5 + 0.01 * k);
      s.MoveTo(22 + 6 * k, 20);
      s.LineTo(22 + 6 * k, 80);
    }
    const InkDataLine line(s, 0.85, LineFamily::Contour);
    contour = line.Id();
    s.MoveTo(20, 50);
    s.LineTo(100, 54);
    s.LineTo(180, 50);
  }
  // Its label on it: turned along its first piece, level at its middle.
  LabelToPlace Label() {
    LabelToPlace l;
    l.Text = "0.85";
    l.Value = 0.85;
    l.DataLine = contour;
    l.Owed = true;
    l.OnItsLine = true;
    l.Ground = true;
    l.Spots = {{15, 8, 60, 52, 80, -4}, {15, 8, 100, 54, 0, 0}};
    l.LeaderFrom = {{60, 52}, {100, 54}};
    return l;
  }
};

TEST(LabelEngine, AContourLabelOverLinesOfAnotherFamilyTakesAGroundOnItsLine) {
  for (const bool turned : {true, false}) {
    ContourAcrossSpeedLines p;
    {
      const PictureLabelScope labels(p.s);
      LabelToPlace l = p.Label();
      l.Spots.erase(turned ? l.Spots.end() - 1 : l.Spots.begin());
      PlaceLabel(p.s, p.ps, std::move(l));
    }
    const std::string what = turned ? "turned" : "level";
    EXPECT_TRUE(p.log.LeftOut.empty()) << what;
    EXPECT_TRUE(std::none_of(p.log.Lines.begin(), p.log.Lines.end(),
                             [](const LoggedLine& l) { return l.Kind == LineInk::Leader; }))
        << what;
    const LoggedText& label = p.log.Texts.back();
    EXPECT_EQ(label.DataLine, p.contour) << what;
    // On its line: the ground hides the speed lines under it.
    EXPECT_LT(label.Box.Top, turned ? 52 : 54) << what;
    EXPECT_GT(label.Box.Bottom, turned ? 52 : 54) << what;
    EXPECT_EQ(readable::UnreadableTexts(p.log, p.ps.PageArea), std::vector<std::string>{}) << what;
  }
}

// A family of lines like the speed lines of a map: one curve rising and
// bending over, each line a piece of it lifted above the one before by a gap
// chosen at random (some close together, some far apart, but never so close
// that two lines lie under one pen), over a stretch of its own (so that a
// line's end may lie between two longer neighbours), of 2 to 9 points. The
// lines never cross.
struct RandomFamily {
  std::unique_ptr<MapModel> m = NewMapModel();
  RandomFamily(std::mt19937& random, int count) {
    std::uniform_real_distribution<double> unit(0, 1);
    m->NumSpeedLines = static_cast<std::uint8_t>(count);
    const double bend = 0.5 + unit(random);
    double lift = 1;
    for (int i = 1; i <= count; ++i) {
      lift += unit(random) < 0.3 ? 0.04 + 0.02 * unit(random) : 0.08 + 0.2 * unit(random);
      const double from = 10 + 10 * unit(random), to = from + 2 + 8 * unit(random);
      const int points = 2 + static_cast<int>(8 * unit(random));
      m->PointsPerSpeedLine[i] = static_cast<std::uint8_t>(points);
      m->SpeedValues[i] = static_cast<float>(0.4 + 0.05 * i);
      for (int k = 1; k <= points; ++k) {
        const double x = from + (to - from) * (k - 1.0) / std::max(1, points - 1), u = (x - 10) / 20;
        m->MeasuredMassFlow[i][k] = static_cast<float>(x);
        m->MeasuredPressureRatio[i][k] = static_cast<float>(lift + bend * u * (1 - 0.5 * u));
      }
    }
  }
};

// What the ink log says of the labels left out.
std::string LeftOut(const InkLog& log) {
  std::string all;
  for (const LeftOutLabel& l : log.LeftOut) all += " [" + l.Text + ": " + l.Reason + "]";
  return all;
}

// A picture of the family's first `count` lines, width x height, on the
// anti-aliased layer or the canvas one, its labels placed with `memory`
// where given; what it drew.
InkLog DrawFamily(const RandomFamily& family, int count, bool antialiased, int width, int height,
                  std::uint16_t mode, std::uint16_t symbols, LabelMemory* memory = nullptr) {
  InkLog log;
  // What both layers' diagrams are given alike.
  auto lines = [&](auto& a) {
    a.XValues = &family.m->MeasuredMassFlow;
    a.YValues = &family.m->MeasuredPressureRatio;
    a.PointCount = family.m->PointsPerSpeedLine;
    a.LineValues = family.m->SpeedValues;
    a.FirstLine = 1, a.LastLine = static_cast<std::uint8_t>(count);
    a.Title1 = "Random family";
    a.XTitle = "Flow", a.YTitle = "Pressure Ratio";
    a.Right = width, a.Bottom = height;
    a.SymbolKind = symbols;
    a.GridMode = 1;
  };
  if (antialiased) {
    test::GDITestContext c;
    GDIClearPicture(c.g);
    GDIDiagramArgs a;
    lines(a);
    a.XMargin = a.YMargin = 0.02;
    a.LineColor = 0x808080;
    a.LabelMode = mode == LabelsAuto ? 2 : mode;
    c.surface.LogInk(&log);
    const PictureLabelScope labels(c.surface, memory);
    GDIDiagram(c.g, a);
  } else {
    DiagramArgs a;
    lines(a);
    a.LabelMode = mode;
    TPlotState ps;
    RecordingSurface canvas;
    canvas.LogInk(&log);
    const PictureLabelScope labels(canvas, memory);
    Diagram(canvas, ps, *family.m, a);
  }
  return log;
}

// Pictures at the sizes the windows show, on the canvas layer and the
// anti-aliased one: every label the picture owes is drawn, at its own line
// or led to it, and nothing is crossed.
TEST(LabelEngine, EveryOwedLabelOfRandomFamiliesIsDrawnAtItsLineUncrossed) {
  std::mt19937 random(20261214);
  struct Size {
    int width, height;
  };
  const Size sizes[] = {{1600, 1000}, {640, 480}, {560, 450}, {240, 300}, {560, 165}};
  int pictures = 0;
  for (int round = 0; round < 40; ++round) {
    const int count = 2 + static_cast<int>(random() % 19);
    const RandomFamily family(random, count);
    const Size size = sizes[random() % std::size(sizes)];
    const std::uint16_t mode = static_cast<std::uint16_t>(std::array{LabelsFirst, LabelsLast, LabelsAuto}[random() % 3]);
    const std::uint16_t symbols = random() % 2 == 0 ? 0 : 101;
    const std::string what = std::to_string(count) + " lines at " + std::to_string(size.width) + " x " +
                             std::to_string(size.height) + ", mode " + std::to_string(mode) + ", symbols " +
                             std::to_string(symbols) + " (round " + std::to_string(round) + ")";
    for (const bool antialiased : {false, true}) {
      const InkLog log = DrawFamily(family, count, antialiased, size.width, size.height, mode, symbols);
      EXPECT_EQ(readable::UnreadableTexts(log, {0, 0, double(size.width), double(size.height)}),
                std::vector<std::string>{})
          << (antialiased ? "anti-aliased, " : "canvas, ") << what << LeftOut(log);
      ++pictures;
    }
  }
  EXPECT_EQ(pictures, 80);
}

// The texts of a picture as drawn: each with its box.
std::vector<std::pair<std::string, std::array<double, 4>>> TextsOf(const InkLog& log) {
  std::vector<std::pair<std::string, std::array<double, 4>>> out;
  for (const LoggedText& t : log.Texts) out.push_back({t.Text, {t.Box.Left, t.Box.Top, t.Box.Right, t.Box.Bottom}});
  return out;
}

// A point of a line moved up and down, a few units at a step, in pictures
// of random families on both layers, each drawn again after every step: at
// every step every owed label is drawn at its line, uncrossed; drawn again
// with nothing moved, no label moves; and a drawing that does not recall
// the one before is the picture drawn afresh.
TEST(LabelEngine, AtEveryStepOfAnEditEveryOwedLabelIsDrawnAndADrawingThatChangesNothingMovesNoLabel) {
  std::mt19937 random(20261215);
  int steps = 0;
  for (int round = 0; round < 16; ++round) {
    const int count = 2 + static_cast<int>(random() % 19);
    RandomFamily family(random, count);
    const int width = round % 2 == 0 ? 1024 : 560, height = round % 2 == 0 ? 768 : 450;
    const std::uint16_t mode = static_cast<std::uint16_t>(std::array{LabelsFirst, LabelsLast, LabelsAuto}[round % 3]);
    const std::uint16_t symbols = round % 4 < 2 ? 0 : 101;
    for (const bool antialiased : {false, true}) {
      LabelMemory memory;
      auto draw = [&](bool recall) {
        memory.Recall(recall);
        return DrawFamily(family, count, antialiased, width, height, mode, symbols, &memory);
      };
      const std::string what = std::to_string(count) + " lines, " + (antialiased ? "anti-aliased" : "canvas") +
                               " (round " + std::to_string(round) + ")";
      const InkLog fresh = draw(false);
      // A point of a line, moved up and down.
      const int line = 1 + static_cast<int>(random() % static_cast<unsigned>(count));
      const int point = 1 + static_cast<int>(random() % family.m->PointsPerSpeedLine[line]);
      float& moved = family.m->MeasuredPressureRatio[line][point];
      const float start = moved;
      for (const double by : {0.01, 0.02, -0.01, -0.03, 0.0}) {
        moved = static_cast<float>(start + by);
        const InkLog step = draw(true);
        EXPECT_EQ(readable::UnreadableTexts(step, {0, 0, double(width), double(height)}), std::vector<std::string>{})
            << what << ", moved by " << by << LeftOut(step);
        EXPECT_EQ(TextsOf(draw(true)), TextsOf(step)) << what << ", moved by " << by << " and again by nothing";
        ++steps;
      }
      EXPECT_EQ(TextsOf(draw(false)), TextsOf(fresh)) << what << ", drawn afresh";
    }
  }
  EXPECT_EQ(steps, 160);
}

}  // namespace
}  // namespace cambrel
