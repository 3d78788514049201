#pragma once
// What the label engine judges a label's place and a leader by: the page's
// ink near it, the labels placed so far, their leaders and grounds, each
// kept in the cells of a grid so that a place is judged against what lies
// near it. Used by LabelEngine.cpp alone.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <memory>
#include <vector>

#include "drawing/core/BoxBins.h"
#include "drawing/core/PageInkIndex.h"
#include "drawing/core/ReadablePicture.h"
#include "drawing/core/TextBox.h"

namespace cambrel::label_engine {

// How far from its centre a leader's dot keeps texts, on either layer.
constexpr double DotReach = 3;

// A segment of a leader, kept so that later labels keep off it.
struct Segment {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// What the engine judges a place by: the page's ink near it, the labels
// placed so far and their leaders.
class Judge {
 public:
  // Over the page `bounds`.
  Judge(const PageInkIndex& page, const TextBox& bounds)
      : page_(page),
        bounds_(bounds),
        placed_(bounds, Cell),
        reserved_(bounds, Cell),
        leaders_(bounds, Cell),
        grounds_(bounds, Cell) {
    auto texts = std::make_shared<BoxBins<TextCover>>(bounds, Cell);
    for (const TextCover& t : page.Texts()) texts->Add(t.Box, t);
    texts_ = std::move(texts);
  }

  const PageInkIndex& Page() const { return page_; }
  // The page's line that took the place the last Clear judged, where a line
  // took it.
  const LoggedLine* TakenBy() const { return takenBy_; }

  // The rule, but for the nearness to the line named: inside the frame,
  // over no text and no symbol, crossed by no line but those `mayCross`
  // lets through.
  template <class MayCross>
  bool Clear(const TextCover& cover, const TextBox& frame, MayCross mayCross) const {
    takenBy_ = nullptr;
    if (cover.Box.IsEmpty()) return false;
    // (Its corners lie in its box, but for the rounding of their turn: only
    // a box that reaches out of the frame, or nearly, needs them.)
    const TextBox& b = cover.Box;
    if (!frame.IsEmpty() && !(b.Left >= frame.Left + TurnRounding && b.Right <= frame.Right - TurnRounding &&
                              b.Top >= frame.Top + TurnRounding && b.Bottom <= frame.Bottom - TurnRounding)) {
      double xs[4], ys[4];
      cover.Corners(xs, ys);
      for (int k = 0; k < 4; ++k)
        if (xs[k] < frame.Left || xs[k] > frame.Right || ys[k] < frame.Top || ys[k] > frame.Bottom) return false;
    }
    // (The lines first: most places taken are taken by one. The lines that
    // took the places judged last, first of all, the latest first: the
    // places asked one after another lie side by side, and mostly a few
    // lines take them all.)
    auto takes = [&](const LoggedLine& l) { return !mayCross(l) && cover.Crossed(l.X0, l.Y0, l.X1, l.Y1); };
    for (std::size_t n = 0; n < Takers; ++n) {
      const LoggedLine* l = takers_[(latest_ + Takers - n) % Takers];
      if (!l) break;
      if (takes(*l)) {
        takenBy_ = l;
        return false;
      }
    }
    if (page_.AnyLine(cover.Box, [&](const LoggedLine& l) { return takes(l) && (takenBy_ = &l); })) {
      latest_ = (latest_ + 1) % Takers;
      takers_[latest_] = takenBy_;
      return false;
    }
    if (texts_->Any(cover.Box, [&](const TextCover& t) { return readable::Overlap(cover, t); })) return false;
    return !page_.AnySymbol(cover.Box, [&](const TextBox& s) { return cover.Meets(s); });
  }

  // The label's ink stands at its own line `own`: beside it, nearer it than
  // any other line of its family. What of its line a ground `hidden` hides
  // (a contour's label on it) does not show, so is not near.
  bool AtItsLine(const TextCover& ink, int own, double height, const TextBox& hidden = {}) const {
    const PageInkIndex::Line* line = page_.DataLine(own);
    if (!line) return false;
    const double beside = readable::BesideHeights * height;
    auto shows = [&](double x, double y) {
      return hidden.IsEmpty() || x < hidden.Left || x > hidden.Right || y < hidden.Top || y > hidden.Bottom;
    };
    // Its line's ends first: a label at an end mostly stands nearest that,
    // and the nearer its line the likelier it stands at it, so where the
    // ends show it does, the pieces between need not be asked.
    double ends = HUGE_VAL;
    if (shows(line->X0, line->Y0)) ends = ink.Distance(line->X0, line->Y0);
    if (shows(line->X1, line->Y1)) ends = std::min(ends, ink.Distance(line->X1, line->Y1));
    if (ends <= beside && readable::StandsAtItsLine(ends, NearestOther(ink, own, *line, ends), height, readable::NearerBy))
      return true;
    double near = ends;
    // The pieces of its line within `margin` of the ink (and some beyond).
    auto nearest = [&](double margin) {
      page_.AnyLine(Grown(ink.Box, margin), [&](const LoggedLine& l) {
        if (l.DataLine != own) return false;
        double t0 = 0, t1 = 1;
        if (hidden.IsEmpty() || !SegmentCrossesBox(hidden, l.X0, l.Y0, l.X1, l.Y1, &t0, &t1)) {
          if (!NoNearer(ink.Box, l, near)) near = std::min(near, ink.Distance(l.X0, l.Y0, l.X1, l.Y1));
          return false;
        }
        // The pieces before and after the ground.
        const double dx = l.X1 - l.X0, dy = l.Y1 - l.Y0;
        if (t0 > 0) near = std::min(near, ink.Distance(l.X0, l.Y0, l.X0 + t0 * dx, l.Y0 + t0 * dy));
        if (t1 < 1) near = std::min(near, ink.Distance(l.X0 + t1 * dx, l.Y0 + t1 * dy, l.X1, l.Y1));
        return false;
      });
    };
    // Close round the ink first: a piece found there is nearer than any
    // beyond, which lies farther than the margin.
    const double close = std::min(beside, readable::NearerBy + 2);
    nearest(close);
    if (near > close) nearest(beside);
    // (No nearer than its ends: asked already.)
    if (near > beside || (near == ends && ends <= beside)) return false;
    return readable::StandsAtItsLine(near, NearestOther(ink, own, *line, near), height, readable::NearerBy);
  }

  // How near the ink lies to another line of the family of `line` (its own,
  // `own`, `near` from it), where that is near enough to count: beyond
  // `near` and the margin it may say no more than that.
  double NearestOther(const TextCover& ink, int own, const PageInkIndex::Line& line, double near) const {
    const double reach = near + readable::NearerBy;
    double other = HUGE_VAL;
    auto another = [&](int id) {
      const PageInkIndex::Line* d = page_.DataLine(id);
      return d && id != own && d->Family == line.Family && !readable::Alike(d->Value, line.Value);
    };
    page_.AnyLine(Grown(ink.Box, reach + 1), [&](const LoggedLine& l) {
      if (l.DataLine > 0 && l.DataLine != own && another(l.DataLine))
        other = std::min(other, ink.Distance(l.X0, l.Y0, l.X1, l.Y1));
      return other <= reach;
    });
    // Lines shown by their symbols alone have their ends for pieces.
    for (int id : page_.PiecelessLines())
      if (another(id)) {
        const PageInkIndex::Line* d = page_.DataLine(id);
        other = std::min({other, ink.Distance(d->X0, d->Y0), ink.Distance(d->X1, d->Y1)});
      }
    return other;
  }

  // The characters of a label clear of those of the labels placed so far,
  // a blank apart along its line (labels that touch end to end read as one
  // number), and of their leaders.
  bool ClearOfPlaced(const TextCover& cover) const {
    // (Either's air along its own line: one may be turned, the other level.)
    const TextCover apart = readable::WithAir(cover);
    if (placed_.Any(apart.Box, [&](const PlacedInk& p) {
          return readable::Overlap(apart, p.ink) || readable::Overlap(cover, p.apart);
        }))
      return false;
    return !leaders_.Any(cover.Box, [&](const Segment& s) {
      return cover.Crossed(s.x0, s.y0, s.x1, s.y1) || cover.Meets(Dot(s.x0, s.y0));
    });
  }

  // A leader from (x0, y0), on the line `own` or at the point named, to
  // (x1, y1): crossing no line but the grid's and its own and no symbol but
  // those at its start (with `overCurves`, crossing no frame or axis), and
  // no text, no label or leader placed.
  //
  // The cheap questions about its start first, then what it crosses, asked
  // piece by piece from its start: a leader that cannot leave its line's
  // bundle is known for one at once, and a long one is never judged against
  // the cells of its box away from it.
  bool LeaderClear(double x0, double y0, double x1, double y1, int own, bool overCurves) const {
    return StartClear(x0, y0) && WayClear(x0, y0, x1, y1, own, overCurves);
  }

  // A leader may start at (x0, y0), whatever its other end: not under a
  // ground, its dot over no text, label or other leader's dot.
  bool StartClear(double x0, double y0) const {
    // Not from under a ground.
    if (grounds_.Any(Grown({x0, y0, x0, y0}, 1), [&](const TextBox& g) {
          return x0 >= g.Left - 1 && x0 <= g.Right + 1 && y0 >= g.Top - 1 && y0 <= g.Bottom + 1;
        }))
      return false;
    // The dot that marks its start too (the leaders of lines that end at one
    // point share their dot).
    const TextCover dot = TextCover::Upright(Dot(x0, y0));
    auto overDot = [&](const TextCover& t) { return readable::Overlap(t, dot); };
    if (texts_->Any(dot.Box, overDot) || placed_.Any(dot.Box, [&](const PlacedInk& p) { return overDot(p.ink); }))
      return false;
    if (leaders_.Any(Grown(dot.Box, DotReach + 1), [&](const Segment& s) {
          const bool shared = std::hypot(s.x0 - x0, s.y0 - y0) < 1;
          return !shared && dot.Meets(Dot(s.x0, s.y0));
        }))
      return false;
    return true;
  }

  // The labels, texts and leaders that stopped leaders from one point:
  // asked first of the next leader from it (those from one point fan out,
  // and are mostly stopped by the same few near it). They point into the
  // judge: kept only while nothing is placed, as while one label is planned.
  struct Stoppers {
    std::vector<const Segment*> leaders;
    std::vector<const TextCover*> texts;
    void Clear() { leaders.clear(), texts.clear(); }
  };

  // The leader from (x0, y0) to (x1, y1) crosses nothing it may not (with
  // `stoppers`: those from its start asked first, and what stops it kept
  // there).
  bool WayClear(double x0, double y0, double x1, double y1, int own, bool overCurves,
                Stoppers* stoppers = nullptr) const {
    auto crossedBy = [&](const TextCover& t) { return t.Crossed(x0, y0, x1, y1); };
    auto crossesLeader = [&](const Segment& s) { return CrossAway(x0, y0, x1, y1, s.x0, s.y0, s.x1, s.y1); };
    if (stoppers) {
      for (const Segment* s : stoppers->leaders)
        if (crossesLeader(*s)) return false;
      for (const TextCover* t : stoppers->texts)
        if (crossedBy(*t)) return false;
    }
    // (What stops it, kept.)
    auto leaderStops = [&](const Segment& s) {
      if (!crossesLeader(s)) return false;
      if (stoppers) stoppers->leaders.push_back(&s);
      return true;
    };
    auto textStops = [&](const TextCover& t) {
      if (!crossedBy(t)) return false;
      if (stoppers) stoppers->texts.push_back(&t);
      return true;
    };
    return !AlongPieces(x0, y0, x1, y1, [&](const TextBox& piece) {
      // (Over curves, only a frame or an axis stops it.)
      auto crosses = [&](const LoggedLine& l) {
        if (own > 0 && l.DataLine == own) return false;
        return CrossAway(x0, y0, x1, y1, l.X0, l.Y0, l.X1, l.Y1);
      };
      // (The leaders and labels placed first: a leader stopped is mostly
      // stopped by one of those at its start, where its line's end is
      // crowded, and they are few; the page's lines there are many.)
      if (leaders_.Any(piece, leaderStops)) return true;
      if (placed_.Any(piece, [&](const PlacedInk& p) { return textStops(p.ink); }) || texts_->Any(piece, textStops))
        return true;
      if (overCurves ? page_.AnyFrameOrAxis(piece, crosses) : page_.AnyLine(piece, crosses)) return true;
      return !overCurves && page_.AnySymbol(piece, [&](const TextBox& s) {
        const bool atStart = x0 >= s.Left && x0 <= s.Right && y0 >= s.Top && y0 <= s.Bottom;
        return !atStart && SegmentCrossesBox(s, x0, y0, x1, y1);
      });
    });
  }

  // The segments cross, other than within a unit of the first one's start
  // (where it leaves its line: a line that close lies under the pen).
  static bool CrossAway(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy) {
    const double rx = bx - ax, ry = by - ay, sx = dx - cx, sy = dy - cy;
    const double denominator = rx * sy - ry * sx;
    if (std::fabs(denominator) < 1e-12) return false;
    const double qx = cx - ax, qy = cy - ay;
    // (Most lines asked pass beside the other: where they meet is asked
    // first, and the first one's length only of those that reach it.)
    const double u = (qx * ry - qy * rx) / denominator;
    if (!(u >= 0 && u <= 1)) return false;
    const double length = std::sqrt(rx * rx + ry * ry);
    if (length < 1) return false;
    const double t = (qx * sy - qy * sx) / denominator;
    return t > readable::Slack / length && t <= 1;
  }

  // How far from its start a leader that crosses no curve is looked for: a
  // longer one goes over curves, in the pass after.
  static constexpr double ClearReach = 160;

  void Placed(const TextCover& ink) {
    const TextCover apart = readable::WithAir(ink);
    placed_.Add(apart.Box, {ink, apart});
  }
  // Places other labels took beside their own lines in a round before: a
  // label led from its line keeps off them where it finds room elsewhere.
  void Reserve(const std::vector<TextCover>& covers) {
    reserved_ = BoxBins<TextCover>(bounds_, Cell);
    for (const TextCover& c : covers) reserved_.Add(c.Box, c);
  }
  bool AnyReserved() const { return !reserved_.Empty(); }
  bool OffReserved(const TextCover& cover, double x0, double y0, double x1, double y1) const {
    const TextBox leader{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
    return !reserved_.Any(Enclosing(cover.Box, leader), [&](const TextCover& r) {
      return readable::Overlap(cover, r) || r.Crossed(x0, y0, x1, y1);
    });
  }
  // A ground hides what lies under it, a line's end too.
  void Grounded(const TextBox& box) {
    const TextBox g = Grown(box, 1);
    grounds_.Add(Grown(g, 1), g);
  }
  void Led(const Segment& s) {
    const TextBox box{std::min(s.x0, s.x1), std::min(s.y0, s.y1), std::max(s.x0, s.x1), std::max(s.y0, s.y1)};
    leaders_.Add(Grown(box, DotReach + 1), s);
  }
  // What the dot at a leader's start covers, with air: on either layer
  // (the anti-aliased layer's grows with its pens).
  static TextBox Dot(double x, double y) { return Grown({x, y, x, y}, DotReach); }

  static TextBox Grown(const TextBox& b, double by) { return {b.Left - by, b.Top - by, b.Right + by, b.Bottom + by}; }

 private:
  // How far a turned text's corners may lie outside its box, or its box
  // from them, by the rounding of their turn.
  static constexpr double TurnRounding = 1e-6;

  // The line's box lies no nearer the box than `than`, and a little (for
  // the rounding of a turned text's corners): the line lies no nearer a
  // text whose box it is.
  static bool NoNearer(const TextBox& box, const LoggedLine& l, double than) {
    const double reach = than + TurnRounding;
    return SquaredGapToSegmentBox(box, l.X0, l.Y0, l.X1, l.Y1) >= reach * reach;
  }

  // Asks for the boxes of short pieces of the segment in turn from its
  // start, each grown by a unit, until one is answered true; whether one
  // was. (What the segment passes through meets one of them.)
  template <class Ask>
  static bool AlongPieces(double x0, double y0, double x1, double y1, Ask ask) {
    constexpr double Piece = 16;
    const double dx = x1 - x0, dy = y1 - y0;
    const int n = std::max(1, static_cast<int>(std::ceil(std::sqrt(dx * dx + dy * dy) / Piece)));
    double px = x0, py = y0;
    for (int k = 1; k <= n; ++k) {
      const double t = static_cast<double>(k) / n;
      const double qx = k == n ? x1 : x0 + t * dx, qy = k == n ? y1 : y0 + t * dy;
      if (ask(Grown({std::min(px, qx), std::min(py, qy), std::max(px, qx), std::max(py, qy)}, 1))) return true;
      px = qx, py = qy;
    }
    return false;
  }

  // The cells of the labels' grid, a few labels' heights: the labels and
  // leaders near a place lie in one or two of them, and a judge copied for
  // each round copies few.
  static constexpr double Cell = 72;

  const PageInkIndex& page_;
  // The page's lines that took the last places the index was asked for
  // (asked first of the next; `latest_` the last of them), and the one that
  // took the place the last Clear judged (none where no line did).
  static constexpr std::size_t Takers = 2;
  mutable std::array<const LoggedLine*, Takers> takers_{};
  mutable std::size_t latest_ = 0;
  mutable const LoggedLine* takenBy_ = nullptr;
  TextBox bounds_;
  // The page's texts: the same for every copy of the judge, which each
  // round of placing starts from.
  std::shared_ptr<const BoxBins<TextCover>> texts_;
  // A label placed: its characters, and with its air along its line.
  struct PlacedInk {
    TextCover ink, apart;
  };
  BoxBins<PlacedInk> placed_;
  BoxBins<TextCover> reserved_;
  BoxBins<Segment> leaders_;
  BoxBins<TextBox> grounds_;
};

}  // namespace cambrel::label_engine
