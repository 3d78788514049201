// What the label engine judges a place by: a place is judged alike whatever
// places were judged before it (the judge asks first the lines that took the
// last ones), the line it names as having taken a place crosses it, and no
// line lies nearer a text than the gap between their boxes (a piece that far
// is not measured), and a leader's way, asked piece by piece of what lies
// near it in turn, is judged as asking everything would judge it.
#include "drawing/core/LabelJudge.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "drawing/core/InkLog.h"
#include "drawing/core/PageInkIndex.h"
#include "drawing/core/TextBox.h"

namespace cambrel::label_engine {
namespace {

// Curves of data lines 1 .. `lines`, each of `pieces` short pieces (every
// seventh a mark), as curves are drawn.
void AddCurves(InkLog& log, std::mt19937& random, std::uniform_real_distribution<double>& at,
               std::uniform_real_distribution<double>& step, int lines, int pieces) {
  for (int id = 1; id <= lines; ++id) {
    double x = at(random), y = at(random);
    for (int k = 0; k < pieces; ++k) {
      const double nx = x + step(random), ny = y + step(random);
      log.Lines.push_back({k % 7 == 0 ? LineInk::Marker : LineInk::Curve, x, y, nx, ny, id});
      x = nx, y = ny;
    }
  }
}

TEST(LabelJudge, APlaceIsJudgedAlikeWhateverWasJudgedBeforeAndItsTakerCrossesIt) {
  std::mt19937 random(20261214);
  std::uniform_real_distribution<double> at(0, 200), step(-8, 8), turn(-1.5, 1.5);
  std::uniform_int_distribution<int> pick(0, 5);
  const TextBox bounds{0, 0, 200, 200}, frame{5, 5, 195, 195};
  for (int round = 0; round < 30; ++round) {
    // Lines of short pieces, as curves are drawn (some pieces marks), a
    // frame's line across, a few symbols and a text.
    InkLog log;
    AddCurves(log, random, at, step, 6, 40);
    log.Lines.push_back({LineInk::Frame, 0, at(random), 200, at(random), 0});
    for (int k = 0; k < 5; ++k) {
      const double x = at(random), y = at(random);
      log.Symbols.push_back({x, y, x + 4, y + 4});
    }
    const double tx = at(random), ty = at(random);
    const PageInkIndex page(log, {TextCover::Upright({tx, ty, tx + 20, ty + 8})});
    const Judge judge(page, bounds);
    for (int n = 0; n < 400; ++n) {
      // A place level or turned; the lines of one data line (or none) may
      // cross it.
      const double x = at(random), y = at(random);
      const TextCover cover =
          pick(random) % 2 == 0 ? TextCover::Upright({x, y, x + 30, y + 10}) : TurnedCover(x, y, 30, 10, turn(random));
      const int through = pick(random);
      auto mayCross = [&](const LoggedLine& l) { return through > 0 && l.DataLine == through; };
      const Judge fresh(page, bounds);
      const bool clear = judge.Clear(cover, frame, mayCross);
      SCOPED_TRACE(testing::Message() << "round " << round << " place " << n);
      ASSERT_EQ(clear, fresh.Clear(cover, frame, mayCross));
      bool lineTakes = false;
      for (const LoggedLine& l : log.Lines)
        if (!mayCross(l) && cover.Crossed(l.X0, l.Y0, l.X1, l.Y1)) lineTakes = true;
      double xs[4], ys[4];
      cover.Corners(xs, ys);
      bool inside = true;
      for (int k = 0; k < 4; ++k)
        inside = inside && xs[k] >= frame.Left && xs[k] <= frame.Right && ys[k] >= frame.Top && ys[k] <= frame.Bottom;
      if (const LoggedLine* taker = judge.TakenBy()) {
        EXPECT_FALSE(clear);
        EXPECT_FALSE(mayCross(*taker));
        EXPECT_TRUE(cover.Crossed(taker->X0, taker->Y0, taker->X1, taker->Y1));
      } else if (inside) {
        // (Within the frame the lines are asked, and none took it.)
        EXPECT_FALSE(lineTakes);
      }
    }
  }
}

TEST(LabelJudge, NoSegmentLiesNearerATextThanTheBoxesGapSays) {
  // What lets a line's piece go unmeasured when a label's nearness to its
  // line is looked for: random texts, level and turned, and segments.
  std::mt19937 random(20261216);
  std::uniform_real_distribution<double> at(0, 100), turn(-3.2, 3.2), size(1, 30);
  for (int n = 0; n < 20000; ++n) {
    const double x = at(random), y = at(random);
    const TextCover text = n % 3 == 0 ? TextCover::Upright({x, y, x + size(random), y + size(random)})
                                      : TurnedCover(x, y, size(random), size(random), turn(random));
    const double x0 = at(random), y0 = at(random), x1 = at(random), y1 = at(random);
    const double gap = std::sqrt(SquaredGapToSegmentBox(text.Box, x0, y0, x1, y1));
    ASSERT_GE(text.Distance(x0, y0, x1, y1), gap - 1e-9) << "text " << n;
  }
}

TEST(LabelJudge, ALeadersWayIsJudgedAsAskingEverythingWould) {
  std::mt19937 random(20261217);
  std::uniform_real_distribution<double> at(0, 300), step(-10, 10), size(4, 30), turn(-1.5, 1.5);
  std::uniform_int_distribution<int> pick(0, 5);
  const TextBox bounds{0, 0, 300, 300};
  for (int round = 0; round < 20; ++round) {
    // The page: curves of short pieces (some marks), a frame's line and an
    // axis, symbols and texts; labels placed (level and turned) and their
    // leaders.
    InkLog log;
    AddCurves(log, random, at, step, 5, 30);
    log.Lines.push_back({LineInk::Frame, 0, at(random), 300, at(random), 0});
    log.Lines.push_back({LineInk::Axis, at(random), 0, at(random), 300, 0});
    for (int k = 0; k < 8; ++k) {
      const double x = at(random), y = at(random);
      log.Symbols.push_back({x, y, x + 5, y + 5});
    }
    std::vector<TextCover> texts;
    for (int k = 0; k < 3; ++k) {
      const double x = at(random), y = at(random);
      texts.push_back(TextCover::Upright({x, y, x + size(random), y + 8}));
    }
    const PageInkIndex page(log, texts);
    Judge judge(page, bounds);
    std::vector<TextCover> placed;
    std::vector<Segment> leaders;
    for (int k = 0; k < 6; ++k) {
      const double x = at(random), y = at(random);
      placed.push_back(k % 2 == 0 ? TextCover::Upright({x, y, x + size(random), y + 10})
                                  : TurnedCover(x, y, size(random), 10, turn(random)));
      judge.Placed(placed.back());
      leaders.push_back({at(random), at(random), at(random), at(random)});
      judge.Led(leaders.back());
    }
    // Leaders ten by ten from one point, with what stopped those before from
    // it asked first, or one by one without.
    Judge::Stoppers stoppers;
    double x0 = 0, y0 = 0;
    for (int n = 0; n < 500; ++n) {
      if (n % 10 == 0) x0 = at(random), y0 = at(random), stoppers.Clear();
      const double x1 = at(random), y1 = at(random);
      const bool fromOnePoint = n % 100 < 50;
      const int own = pick(random);
      const bool overCurves = n % 2 == 1;
      bool crossed = false;
      for (const LoggedLine& l : log.Lines) {
        const bool stops = overCurves ? l.Kind == LineInk::Frame || l.Kind == LineInk::Axis : true;
        if (stops && !(own > 0 && l.DataLine == own) && Judge::CrossAway(x0, y0, x1, y1, l.X0, l.Y0, l.X1, l.Y1))
          crossed = true;
      }
      if (!overCurves)
        for (const TextBox& s : log.Symbols) {
          const bool atStart = x0 >= s.Left && x0 <= s.Right && y0 >= s.Top && y0 <= s.Bottom;
          if (!atStart && SegmentCrossesBox(s, x0, y0, x1, y1)) crossed = true;
        }
      for (const TextCover& t : texts) crossed = crossed || t.Crossed(x0, y0, x1, y1);
      for (const TextCover& p : placed) crossed = crossed || p.Crossed(x0, y0, x1, y1);
      for (const Segment& s : leaders) crossed = crossed || Judge::CrossAway(x0, y0, x1, y1, s.x0, s.y0, s.x1, s.y1);
      ASSERT_EQ(judge.WayClear(x0, y0, x1, y1, own, overCurves, fromOnePoint ? &stoppers : nullptr), !crossed)
          << "round " << round << " leader " << n;
    }
  }
}

}  // namespace
}  // namespace cambrel::label_engine
