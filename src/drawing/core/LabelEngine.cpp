#include "drawing/core/LabelEngine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <iterator>
#include <optional>
#include <utility>

#include "drawing/core/DisplayList.h"
#include "drawing/core/FreePlace.h"
#include "drawing/core/LabelJudge.h"
#include "drawing/core/Lines.h"
#include "drawing/core/MarkedText.h"
#include "drawing/core/PageInkIndex.h"
#include "drawing/core/ReadablePicture.h"

namespace cambrel {

namespace {

using label_engine::DotReach;
using label_engine::Judge;
using label_engine::Segment;

// A label with this many free places counts as one with room: the labels
// with fewer are placed first.
constexpr int Roomy = 3;
// At most this many rounds of placing, each putting first those that found
// no place in the rounds before.
constexpr int Rounds = 2;

// The leader's grey ($BBGGRR), and the radius of the dot that marks where
// it joins its line on the canvas layer.
constexpr TColor LeaderGrey = 0x808080;
constexpr long long LeaderDot = 2;

// The places a label may take with a leader lie on a grid of about this
// many points over its frame; in each pass, from all the points of its line
// together, at most this many of them that are free are tried (the nearest
// to each point first).
constexpr double LeaderGrid = 4000;
constexpr int LeaderTries = 500;
// The points of its own line a leader may join besides those a label gives.
constexpr std::size_t LineOrigins = 24;
// A label's first places, those at its line's end (turned along it and
// level on its height, at the end asked for): a label drawn again goes to
// the first of them that is free rather than stay where it stood.
constexpr std::size_t EndPlaces = 2;

// A place judged: free, or taken by what crosses or covers it, or clear of
// that but not at its own line (a ground there changes nothing).
enum Verdict : std::uint8_t { Unjudged, Free, Taken, AwayFromItsLine };

// Something judged once and kept.
enum Known : std::uint8_t { Unknown, Yes, No };

// A point of a grid of leader places: the page's ink leaves it open or
// closes it, or it is not judged yet.
enum class GridPoint : std::uint8_t { Unknown, Open, Closed };

// What the surface had in force when a label was handed over, and is put
// back for its writing.
struct SurfaceState {
  InkLog* log = nullptr;  // the ink log of the picture
  PenMode mode = PenMode::Copy;
  bool clipped = false;
  TextBox clip;
  SurfaceTransform transform;
  TColor text = 0;
};

SurfaceState StateOf(const DrawingSurface& s) {
  return {s.Ink(), s.CurrentPenMode(), s.HasClip(), s.ClipArea(), s.Transform(), s.TextColor()};
}

void Restore(DrawingSurface& s, const SurfaceState& state) {
  if (s.Ink() != state.log) s.LogInk(state.log);
  if (s.CurrentPenMode() != state.mode) s.SetPenMode(state.mode);
  if (!(s.Transform() == state.transform)) s.SetTransform(state.transform);
  const TextBox now = s.ClipArea();
  const bool same = s.HasClip() == state.clipped &&
                    (!state.clipped || (now.Left == state.clip.Left && now.Top == state.clip.Top &&
                                        now.Right == state.clip.Right && now.Bottom == state.clip.Bottom));
  if (!same) {
    if (state.clipped)
      s.SetClipRectF(state.clip.Left, state.clip.Top, state.clip.Right, state.clip.Bottom);
    else
      s.ResetClip();
  }
  s.SetTextColor(state.text);
}


// A text of blanks alone: nothing to write, and nothing left out.
bool Blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

// Where a label goes: beside what it names at one of its places, there on a
// ground, or at a free place with a leader; nowhere.
struct Decision {
  enum Kind : std::uint8_t { Nowhere, AtPlace, OnGround, Led } kind = Nowhere;
  LabelSpot spot;
  TextCover ink;
  TextBox ground;
  Segment leader;
  bool overCurves = false;  // the leader crosses curves
};

// Where a leader may join a label to what it names: the points the label
// gives, then, for a label of a line hemmed in there by other labels, the
// points of its line as drawn, nearest the first of them first (a few, a
// text's height or more apart). Found as a search asks for them: most
// labels are led from the first or the second.
class LeaderOrigins {
 public:
  // The k-th of them, or null where there are no more.
  const TRealPoint* At(const PageInkIndex& page, const LabelToPlace& l, const TextBox& frame, std::size_t k) {
    while (found_.size() <= k) {
      if (given_ < l.LeaderFrom.size()) {
        const TRealPoint& p = l.LeaderFrom[given_++];
        // (On its line as drawn: a contour's label place may lie a unit or
        // two off it.)
        const TRealPoint on = l.DataLine > 0 ? page.NearestOn(l.DataLine, p) : p;
        if (Inside(frame, on)) found_.push_back(on);
        continue;
      }
      if (line_) return nullptr;
      line_ = true;
      AlongItsLine(page, l, frame);
    }
    return &found_[k];
  }

 private:
  // (On the plot's edge too, where a line may end.)
  static bool Inside(const TextBox& frame, const TRealPoint& p) {
    constexpr double Edge = 4;
    return frame.IsEmpty() || (p.x >= frame.Left - Edge && p.x <= frame.Right + Edge && p.y >= frame.Top - Edge &&
                               p.y <= frame.Bottom + Edge);
  }

  void AlongItsLine(const PageInkIndex& page, const LabelToPlace& l, const TextBox& frame) {
    if (l.LeaderFrom.empty() || l.DataLine <= 0) return;
    const double apart = l.Spots.empty() ? 10 : std::max(4.0, l.Spots.front().Height);
    // (Squared distances: only their order and the nearness `apart` count.)
    auto squared = [](const TRealPoint& a, const TRealPoint& b) {
      return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
    };
    const TRealPoint first = l.LeaderFrom.front();
    std::vector<std::pair<double, TRealPoint>> line;
    for (const TRealPoint& p : page.PointsOf(l.DataLine, apart)) line.emplace_back(squared(p, first), p);
    std::sort(line.begin(), line.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [from, p] : line) {
      if (found_.size() >= l.LeaderFrom.size() + LineOrigins) break;
      if (Inside(frame, p) && std::none_of(found_.begin(), found_.end(),
                                           [&](const TRealPoint& o) { return squared(p, o) < apart * apart; }))
        found_.push_back(p);
    }
  }

  std::vector<TRealPoint> found_;
  std::size_t given_ = 0;  // the points the label gives, looked at
  bool line_ = false;      // its line's points added
};

}  // namespace

struct LabelEngine::Entry {
  LabelToPlace label;
  std::string name;  // its kind, line and text, and its turn among those alike
  TPlotState* ps = nullptr;
  TextBox frame;
  SurfaceState state;
  // What is known of each of its places (one array of a few words each: a
  // label has hundreds, each judged where it is asked for, and on a crowded
  // page nearly all are taken by a line that leaves nothing more to ask).
  struct Place {
    const LoggedLine* taker = nullptr;  // the page's line that took it, if one did
    std::int32_t kept = -1;             // its cover and ink in `kept`, where they may be asked again
    Verdict verdict = Unjudged;
    // A ground there hides all the page's ink that takes it, and it stays
    // at its line.
    Known ground = Unknown;
    bool moved = false;  // the spot is another moved back inside the frame
    bool fits = false;   // judged, its cover lies in the frame
  };
  std::vector<Place> places;
  struct Kept {
    TextCover cover, ink;
    bool inked = false;  // its ink is worked out
  };
  std::vector<Kept> kept;
  bool more = true;         // MoreSpots may add places
  int free = 0;
  bool placed = false;
  double blank = -1;  // the width of a blank at the label's height
  MarkedTextMeasures measures;  // of its text, as it is measured at its places
  // Where a leader may join it to its line, found as its search asks.
  LeaderOrigins origins;
  // The places it may take with a leader: the points of a grid over its
  // frame, each judged once it is asked for (the nearest the line's end
  // first).
  struct Open {
    std::size_t point;  // the grid point (its place: OpenGrid::SpotAt)
    TextCover ink;
  };
  struct OpenGrid {
    bool made = false;
    double step = 0, height = 0;
    double reach = 0;  // no point of a place's ink lies farther from its grid point
    std::vector<double> xs, ys;
    // The grid's columns and rows in whole units, and whether each is odd.
    std::vector<double> wholeXs, wholeYs;
    std::vector<bool> oddXs, oddYs;
    std::vector<std::int32_t> slot;  // by grid point: Unasked, Closed, else the place in `open`
    std::vector<Open> open;
    // A level place of a label measured by the page's font is the same at
    // every point but for the rounding of its corner: it is measured once
    // for each parity of the point's whole units, kept as at the grid's
    // origin and moved, and which points the page leaves open is known for
    // every label of its shape (`shared`; none: each place is measured).
    // The same for a label the drawing layer measures unrounded, whose
    // four are one (`slides`: checked where it is taken).
    bool slides = false;
    TextCover covers[4], inks[4];
    std::vector<GridPoint>* shared = nullptr;
    // The label's place at grid point k.
    LabelSpot SpotAt(std::size_t k) const {
      const std::size_t cols = xs.size();
      return {15, height, wholeXs[k % cols], wholeYs[k / cols], 0, 0};
    }
  } grid;
  // The open places of the grid by their distance from each point a leader
  // may start from (by its turn among them), as far as a search has asked:
  // the next pass and the next round ask them again in the same order.
  struct Nearest {
    using Place = std::pair<double, std::size_t>;  // distance, grid point (row by row, as the grid is laid)
    std::vector<Place> found;  // in order of distance, then grid point
    std::vector<Place> heap;   // those of the rings scanned not yet in order
    int ring = 0;              // the next ring of the grid to scan
    double sure = -HUGE_VAL;   // no place of a ring not scanned lies nearer
    int i0 = -1, j0 = -1;      // the grid point nearest the start, the rings' centre
    int last = 0;              // the last ring
  };
  std::vector<Nearest> nearest;
};

// A label's place in a drawing, by the label's name there.
struct LabelMemory::Kept {
  std::string name;
  Decision decision;
};

LabelMemory::LabelMemory() = default;
LabelMemory::~LabelMemory() = default;

namespace {

// Which points of a grid of leader places the page's ink leaves open, kept
// for every label of the same shape: the labels of a family's lines mostly
// measure alike, and each would judge the same places again. Kept over the
// rounds: the page's ink does not change.
class SharedGrids {
 public:
  // The states of the grid for labels of this shape over this frame (made
  // all Unknown when it is the first): the parity covers of the label at
  // the grid's origin, the step, and the line that may cross it.
  std::vector<GridPoint>& Of(const TextBox& frame, double step, int own, const TextCover (&covers)[4],
                         std::size_t points) {
    for (Grid& g : grids_)
      if (Same(g.frame, frame) && g.step == step && g.own == own && SameCovers(g.covers, covers)) return g.states;
    Grid g{frame, step, own, {covers[0], covers[1], covers[2], covers[3]},
           std::vector<GridPoint>(points, GridPoint::Unknown)};
    grids_.push_back(std::move(g));
    return grids_.back().states;
  }

 private:
  struct Grid {
    TextBox frame;
    double step;
    int own;
    TextCover covers[4];
    std::vector<GridPoint> states;
  };
  static bool Same(const TextBox& a, const TextBox& b) {
    return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
  }
  static bool SameCovers(const TextCover (&a)[4], const TextCover (&b)[4]) {
    for (int k = 0; k < 4; ++k)
      if (!Same(a[k].Box, b[k].Box) || !Same(a[k].Along, b[k].Along) || a[k].Angle != b[k].Angle) return false;
    return true;
  }
  // (A deque: a grid's states stay where they are as others are added.)
  std::deque<Grid> grids_;
};

// The places, judged, and where each label goes.
class Placer {
 public:
  Placer(DrawingSurface& surface, Judge& judge, SharedGrids& grids) : surface_(surface), judge_(judge), grids_(grids) {}

  // The ink of the label's place k, judged: worked out where it is first
  // asked for (most places are taken by what crosses their whole text).
  const TextCover& InkAt(LabelEngine::Entry& e, std::size_t k) {
    LabelEngine::Entry::Kept& kept = KeptOf(e, k);
    if (!kept.inked) kept.ink = InkOf(e, e.label.Spots[k], kept.cover), kept.inked = true;
    return kept.ink;
  }
  // The same, for the judging routines that ask for a place's ink only
  // where it counts; and an ink known already.
  auto InkOfPlace(LabelEngine::Entry& e, std::size_t k) {
    return [this, &e, k]() -> const TextCover& { return InkAt(e, k); };
  }
  static auto Known(const TextCover& ink) {
    return [&ink]() -> const TextCover& { return ink; };
  }
  // What is kept of the label's place k, judged: its cover (measured again
  // where it was not kept).
  LabelEngine::Entry::Kept& KeptOf(LabelEngine::Entry& e, std::size_t k) {
    if (e.places[k].kept < 0) Keep(e, k, CoverOf(e, e.label.Spots[k]));
    return e.kept[static_cast<std::size_t>(e.places[k].kept)];
  }
  void Keep(LabelEngine::Entry& e, std::size_t k, const TextCover& cover) {
    e.kept.push_back({cover, {}, false});
    e.places[k].kept = static_cast<std::int32_t>(e.kept.size() - 1);
  }
  // The label's place k, judged by the rule once (against the page's ink).
  Verdict JudgeSpot(LabelEngine::Entry& e, std::size_t k) {
    if (e.places[k].verdict != Unjudged) return e.places[k].verdict;
    Resolve(e, k);
    const LabelSpot s = e.label.Spots[k];
    const TextCover cover = CoverOf(e, s);
    e.places[k].fits = !cover.Box.IsEmpty() && Holds(e.frame, cover.Box);
    // Moved back inside the frame, it is tried next.
    if (e.label.MoveInside && !e.places[k].moved && !cover.Box.IsEmpty()) {
      double dx = 0, dy = 0;
      MoveInside(e.frame, cover.Box, dx, dy);
      if (dx != 0 || dy != 0) {
        LabelSpot in = s;
        in.X += WholeOutward(dx), in.Y += WholeOutward(dy);
        Insert(e, k + 1, in, true);
      }
    }
    const bool clear = Clear(e, cover);
    const LoggedLine* taker = clear ? nullptr : judge_.TakenBy();
    // (Its cover is kept but where a line takes it that a ground would not
    // hide: nothing more is asked of it.)
    if (clear || !taker || UnderGround(e, KeptFamily(e), *taker)) Keep(e, k, cover);
    e.places[k].taker = taker;
    e.places[k].verdict = clear ? VerdictOfClear(e, cover, InkOfPlace(e, k)) : Taken;
    return e.places[k].verdict;
  }

  // What the rule says of the label at a place, against the page's ink
  // (`ink` gives the characters' cover, asked for only where it counts).
  template <class Ink>
  Verdict VerdictOf(const LabelEngine::Entry& e, const TextCover& cover, Ink ink) const {
    return Clear(e, cover) ? VerdictOfClear(e, cover, ink) : Taken;
  }
  // The same of a place clear of the page's ink.
  template <class Ink>
  Verdict VerdictOfClear(const LabelEngine::Entry& e, const TextCover& cover, Ink ink) const {
    return e.label.DataLine <= 0 || judge_.AtItsLine(ink(), e.label.DataLine, Height(cover)) ? Free : AwayFromItsLine;
  }

  // A ground at the place would hide all the page's ink that takes it, and
  // the label stays at its line there. A turned place takes an upright
  // ground round its characters: only a label that lies on its own line (a
  // contour's) has one there, and the whole ground is judged.
  // (`taker`, if any: a line of the page known to cross the place; `cover`
  // gives the place's cover, asked for only where it counts.)
  template <class Cover, class Ink>
  bool GroundHides(const LabelEngine::Entry& e, const LabelSpot& s, Cover cover, Ink ink,
                   const LoggedLine* taker = nullptr) const {
    const bool level = s.Dx == 0 && s.Dy == 0;
    if (!level && !e.label.OnItsLine) return false;
    const LineFamily kept = KeptFamily(e);
    if (taker && !UnderGround(e, kept, *taker)) return false;
    if (!ClearOnGround(e, kept, cover())) return false;
    // (As DrawGround covers it: a unit round the whole units it takes.)
    const TextBox ground = level ? TextBox{} : Judge::Grown(ink().Box, 2);
    return (level || ClearOnGround(e, kept, TextCover::Upright(ground))) &&
           (e.label.DataLine <= 0 || judge_.AtItsLine(ink(), e.label.DataLine, Height(cover()), ground));
  }

  // Further places where the label has them.
  bool More(LabelEngine::Entry& e) {
    if (!e.more || !e.label.MoreSpots) return e.more = false;
    const std::size_t before = e.label.Spots.size();
    e.more = e.label.MoreSpots(e.label.Spots) && e.label.Spots.size() > before;
    Grow(e);
    return e.label.Spots.size() > before;
  }

  // (As much room as the label's places have: a layer that makes them in
  // turn gives room for those to come.)
  static void Grow(LabelEngine::Entry& e) {
    e.places.reserve(e.label.Spots.capacity());
    e.places.resize(e.label.Spots.size());
  }

  bool Clear(const LabelEngine::Entry& e, const TextCover& cover) const {
    const int own = e.label.OnItsLine ? e.label.DataLine : 0;
    return judge_.Clear(cover, e.frame, [own](const LoggedLine& l) { return own > 0 && l.DataLine == own; });
  }

  // As Clear, but for the curves and marks a ground of the page's colour
  // under the label hides: those of no data line (a beta, limit or surge
  // line, the dashed beta marks) and those of another family than its own
  // line's (`kept`, KeptFamily), or, for a label of no data line, than the
  // lines of diagrams (which stay whole).
  bool ClearOnGround(const LabelEngine::Entry& e, LineFamily kept, const TextCover& cover) const {
    return judge_.Clear(cover, e.frame, [&](const LoggedLine& l) { return UnderGround(e, kept, l); });
  }

  // The family whose lines a ground under the label leaves whole.
  LineFamily KeptFamily(const LabelEngine::Entry& e) const {
    const PageInkIndex::Line* own = judge_.Page().DataLine(e.label.DataLine);
    return own ? own->Family : LineFamily::Diagram;
  }

  // A ground under the label hides the page's line.
  bool UnderGround(const LabelEngine::Entry& e, LineFamily kept, const LoggedLine& l) const {
    if (l.Kind != LineInk::Curve && l.Kind != LineInk::Marker) return false;
    const int own = e.label.DataLine;
    if (own > 0 && l.DataLine == own) return e.label.OnItsLine;
    const PageInkIndex::Line* d = judge_.Page().DataLine(l.DataLine);
    return !d || d->Family != kept;
  }

  TextCover CoverOf(LabelEngine::Entry& e, const LabelSpot& s) {
    if (e.label.CoverAt) return e.label.CoverAt(s);
    return MarkedTextCover(surface_, *e.ps, e.label.Font, s.Code, s.Height, s.X, s.Y, s.Dx, s.Dy, e.label.Text,
                           e.measures);
  }

  TextCover InkOf(LabelEngine::Entry& e, const LabelSpot& s, const TextCover& cover) {
    if (e.label.InkAt) return e.label.InkAt(s, cover);
    if (e.label.CoverAt) return cover;
    const std::string& text = e.label.Text;
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return cover;
    const std::size_t back = text.size() - 1 - text.find_last_not_of(' ');
    if (first == 0 && back == 0) return cover;
    if (e.blank < 0) {
      // What the blanks take: the text's width less that of its characters
      // (a text of blanks alone measures nothing).
      auto width = [&](const std::string& t) {
        const TextCover c = MarkedTextCover(surface_, *e.ps, e.label.Font, 11, s.Height, 0, 0, 0, 0, t);
        return c.Along.IsEmpty() ? c.Box.Right - c.Box.Left : c.Along.Right - c.Along.Left;
      };
      const std::string characters = text.substr(first, text.size() - first - back);
      e.blank = std::max(0.0, (width(text) - width(characters)) / static_cast<double>(first + back));
    }
    return cover.Narrowed(static_cast<double>(first) * e.blank, static_cast<double>(back) * e.blank);
  }

  // A level cover moved by whole units.
  static TextCover Moved(const TextCover& c, double dx, double dy) {
    return {c.Box.Moved(dx, dy), c.Angle, c.Along.Moved(dx, dy)};
  }

  // Two covers alike but for the rounding of a move.
  static bool SameCover(const TextCover& a, const TextCover& b) {
    auto same = [](const TextBox& p, const TextBox& q) {
      constexpr double Rounding = 1e-6;
      return std::fabs(p.Left - q.Left) < Rounding && std::fabs(p.Top - q.Top) < Rounding &&
             std::fabs(p.Right - q.Right) < Rounding && std::fabs(p.Bottom - q.Bottom) < Rounding;
    };
    return a.Angle == b.Angle && same(a.Box, b.Box) && same(a.Along, b.Along);
  }

  static double Height(const TextCover& c) { return c.Along.IsEmpty() ? c.Box.Bottom - c.Box.Top : c.Along.Bottom - c.Along.Top; }

  void Insert(LabelEngine::Entry& e, std::size_t at, const LabelSpot& s, bool moved) {
    e.label.Spots.insert(e.label.Spots.begin() + static_cast<std::ptrdiff_t>(at), s);
    LabelEngine::Entry::Place place;
    place.moved = moved;
    e.places.insert(e.places.begin() + static_cast<std::ptrdiff_t>(at), place);
  }

  // A place beyond what is drawn at the point it names.
  void Resolve(LabelEngine::Entry& e, std::size_t k) {
    LabelSpot& s = e.label.Spots[k];
    if (s.Ux == 0 && s.Uy == 0) return;
    const double r = std::max(s.Reach, judge_.Page().Beyond(s.AtX, s.AtY, s.Ux, s.Uy)) + 1;
    s.X = s.AtX + r * s.Ux, s.Y = s.AtY + r * s.Uy;
    s.Ux = s.Uy = 0;
  }

  // The label taken at the place: the others keep off it from now on.
  Decision Take(Decision::Kind kind, const LabelSpot& s, const TextCover& ink) {
    judge_.Placed(ink);
    Decision d;
    d.kind = kind, d.spot = s, d.ink = ink;
    return d;
  }

  // The same on a ground, under its characters only (the blanks at its
  // ends leave its own line's end showing).
  Decision TakeOnGround(const LabelSpot& s, const TextCover& ink) {
    judge_.Grounded(ink.Box);
    Decision d = Take(Decision::OnGround, s, ink);
    d.ground = ink.Box;
    return d;
  }

  // The same with a leader.
  Decision TakeLed(const LabelSpot& s, const TextCover& ink, const Segment& leader, bool overCurves) {
    judge_.Led(leader);
    Decision d = Take(Decision::Led, s, ink);
    d.leader = leader, d.overCurves = overCurves;
    return d;
  }

  // Where a leader from (x, y) joins the label: the characters' edge
  // nearest it (in whole units on the canvas layer, which draws it there).
  static TRealPoint LeaderEnd(const LabelEngine::Entry& e, const TextBox& ink, double x, double y) {
    const TRealPoint end{std::clamp(x, ink.Left, ink.Right), std::clamp(y, ink.Top, ink.Bottom)};
    return e.label.DrawLeader ? end : TRealPoint{std::round(end.x), std::round(end.y)};
  }

  // The label at the nearest free place to (x, y), with a leader to (x, y)
  // (over other curves with `overCurves`); nowhere where none is free. The
  // open places are taken in order of their distance (NearestPlace).
  Decision Led(LabelEngine::Entry& e, double x, double y, bool overCurves, bool offReserved, std::size_t origin) {
    if (!std::isfinite(x) || !std::isfinite(y)) return {};
    LabelEngine::Entry::OpenGrid& g = OpenGridOf(e);
    if (g.xs.empty() || g.ys.empty()) return {};
    // (Where none may start, none is judged.)
    if (memo_.start.size() <= origin) memo_.start.resize(origin + 1, Unknown);
    if (memo_.stoppers.size() <= origin) memo_.stoppers.resize(origin + 1);
    if (memo_.start[origin] == Unknown) memo_.start[origin] = judge_.StartClear(x, y) ? Yes : No;
    if (memo_.start[origin] == No) return {};
    if (e.nearest.size() <= origin) e.nearest.resize(origin + 1);
    LabelEngine::Entry::Nearest& near = e.nearest[origin];
    // (A leader that crosses nothing is looked for near its start; a unit for
    // the rounding of its end.)
    const double reach = overCurves ? HUGE_VAL : Judge::ClearReach + 1;
    int& tried = memo_.tried[overCurves ? 1 : 0];
    for (std::size_t n = 0;; ++n) {
      const LabelEngine::Entry::Nearest::Place* place = NearestPlace(e, near, x, y, n, reach);
      if (!place || place->first >= reach) return {};
      if (++tried > LeaderTries) return {};
      const auto at = static_cast<std::size_t>(g.slot[place->second]);
      if (Decision d = LedTo(e, at, x, y, overCurves, offReserved, origin); d.kind != Decision::Nowhere) return d;
    }
  }

  // The n-th open place of the grid nearest (x, y), found by scanning the
  // grid in rings around (x, y), each ring's places put in order once no
  // later ring can hold a nearer one; none where no more lies nearer than
  // `reach`.
  const LabelEngine::Entry::Nearest::Place* NearestPlace(LabelEngine::Entry& e, LabelEngine::Entry::Nearest& near,
                                                          double x, double y, std::size_t n, double reach) {
    if (n < near.found.size()) return &near.found[n];
    LabelEngine::Entry::OpenGrid& g = e.grid;
    const int cols = static_cast<int>(g.xs.size()), rows = static_cast<int>(g.ys.size());
    if (near.i0 < 0) {
      auto nearestOf = [](const std::vector<double>& v, double at) {
        const auto it = std::lower_bound(v.begin(), v.end(), at);
        if (it == v.begin()) return 0;
        if (it == v.end()) return static_cast<int>(v.size()) - 1;
        const int k = static_cast<int>(it - v.begin());
        return at - v[static_cast<std::size_t>(k - 1)] <= v[static_cast<std::size_t>(k)] - at ? k - 1 : k;
      };
      near.i0 = nearestOf(g.xs, x), near.j0 = nearestOf(g.ys, y);
      near.last = std::max({near.i0, cols - 1 - near.i0, near.j0, rows - 1 - near.j0});
    }
    const int i0 = near.i0, j0 = near.j0, last = near.last;
    // (A heap of the nearest first.)
    std::vector<LabelEngine::Entry::Nearest::Place>& heap = near.heap;
    auto ask = [&](int i, int j) {
      if (i < 0 || j < 0 || i >= cols || j >= rows) return;
      const std::size_t k = static_cast<std::size_t>(j) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(i);
      const std::int32_t at = OpenAt(e, k);
      if (at < 0) return;
      heap.emplace_back(g.open[static_cast<std::size_t>(at)].ink.Distance(x, y), k);
      std::push_heap(heap.begin(), heap.end(), std::greater<>());
    };
    while (near.found.size() <= n) {
      if (!heap.empty() && heap.front().first < near.sure) {
        std::pop_heap(heap.begin(), heap.end(), std::greater<>());
        near.found.push_back(heap.back());
        heap.pop_back();
        continue;
      }
      // (Every ring scanned, and every place taken in order.)
      if (near.ring > last) return nullptr;
      // (None nearer than `reach` left: the rings beyond are not scanned.)
      if (near.sure >= reach && (heap.empty() || heap.front().first >= reach)) return nullptr;
      const int ring = near.ring++;
      if (ring == 0) ask(i0, j0);
      for (int d = -ring; d < ring; ++d) {
        ask(i0 + d, j0 - ring), ask(i0 + ring, j0 + d), ask(i0 - d, j0 + ring), ask(i0 - ring, j0 - d);
      }
      // (No place of a later ring lies nearer than this.)
      near.sure = ring == last ? HUGE_VAL : (ring + 0.5) * g.step - g.reach;
    }
    return &near.found[n];
  }

  // The label at the open place with a leader to (x, y), where that is
  // clear.
  Decision LedTo(LabelEngine::Entry& e, std::size_t at, double x, double y, bool overCurves, bool offReserved,
                 std::size_t origin) {
    const LabelEngine::Entry::Open& place = e.grid.open[at];
    // (What is placed stays while one label is planned: each place and each
    // leader is judged once for all the passes.)
    if (memo_.ofPlaced.size() <= at) memo_.ofPlaced.resize(e.grid.open.size(), Unknown);
    if (memo_.ofPlaced[at] == Unknown) memo_.ofPlaced[at] = judge_.ClearOfPlaced(place.ink) ? Yes : No;
    if (memo_.ofPlaced[at] == No) return {};
    const auto [ex, ey] = LeaderEnd(e, place.ink.Box, x, y);
    // (Clear of its own dot.)
    if (place.ink.Meets(Judge::Dot(x, y))) return {};
    // (The way first: its verdict is kept for the pass that does not keep
    // off the reserved places, which asks the same leaders again.)
    const std::uint64_t key = (static_cast<std::uint64_t>(origin) << 33) | (static_cast<std::uint64_t>(at) << 1) |
                              (overCurves ? 1U : 0U);
    if (!memo_.leaders.Of(
            key, [&] { return judge_.WayClear(x, y, ex, ey, e.label.DataLine, overCurves, &memo_.stoppers[origin]); }))
      return {};
    if (offReserved && !judge_.OffReserved(place.ink, x, y, ex, ey)) return {};
    // (A place judged as moved is taken only where the layer measures it
    // so.)
    const LabelSpot spot = e.grid.SpotAt(place.point);
    if (e.grid.slides && !SameCover(InkOf(e, spot, CoverOf(e, spot)), place.ink)) return {};
    return TakeLed(spot, place.ink, {x, y, ex, ey}, overCurves);
  }

  // Where the label goes: the first of its places that is free; else, where
  // only curves of another family (contours, beta lines) take a level place,
  // there on a ground that hides them (not in a display list: the page's
  // ink is not known there); else the nearest free place with a leader to
  // its line's end that crosses no line, else (a line's ends between longer
  // neighbours) one that crosses curves, the line's end marked where it
  // joins it.
  Decision Plan(LabelEngine::Entry& e) {
    if (e.label.Text.empty() || e.label.Spots.empty()) return {};
    if (e.label.Fixed) {
      JudgeSpot(e, 0);
      return Take(Decision::AtPlace, e.label.Spots.front(), InkAt(e, 0));
    }
    for (std::size_t k = 0; k < e.label.Spots.size() || More(e); ++k)
      if (JudgeSpot(e, k) == Free && judge_.ClearOfPlaced(InkAt(e, k)))
        return Take(Decision::AtPlace, e.label.Spots[k], InkAt(e, k));
    if (e.label.Ground && !e.ps->RecordPlotCommands)
      for (std::size_t k = 0; k < e.label.Spots.size(); ++k) {
        const LabelSpot& s = e.label.Spots[k];
        // (A level place clear of the page's ink is taken by what a ground
        // does not hide: a label placed, or the nearness of another line.)
        if (e.places[k].verdict == Unjudged || (e.places[k].verdict != Taken && s.Dx == 0 && s.Dy == 0)) continue;
        // (What the page's ink allows is judged once, for every round.)
        if (e.places[k].ground == Unknown) {
          auto cover = [&]() -> const TextCover& { return KeptOf(e, k).cover; };
          e.places[k].ground = GroundHides(e, s, cover, InkOfPlace(e, k), e.places[k].taker) ? Yes : No;
        }
        if (e.places[k].ground == Yes && judge_.ClearOfPlaced(InkAt(e, k))) return TakeOnGround(s, InkAt(e, k));
      }
    memo_.Reset();
    for (const bool offReserved : {true, false})
      for (const bool overCurves : {false, true}) {
        // (Nothing reserved: the pass that keeps off it is the other one.)
        if (offReserved && !judge_.AnyReserved()) continue;
        memo_.tried[overCurves ? 1 : 0] = 0;
        for (std::size_t k = 0; const TRealPoint* o = e.origins.At(judge_.Page(), e.label, e.frame, k); ++k)
          if (Decision d = Led(e, o->x, o->y, overCurves, offReserved, k); d.kind != Decision::Nowhere) return d;
      }
    return {};
  }

  // The label where it stood in the drawing before, if the rule still
  // allows it there: beside its line, or there on a ground, clear of the
  // page's ink and of what is placed; or led from a point still on its line
  // (or one it gives) by a leader that crosses nothing it may not. Not
  // where one of its first places (at its line's end) is free now and
  // stood before that one: it goes there, as it would afresh.
  Decision Again(LabelEngine::Entry& e, const Decision& was) {
    if (was.kind == Decision::Nowhere || e.label.Text.empty() || e.label.Fixed) return {};
    const LabelSpot& s = was.spot;
    if (FirstFreeBefore(e, s)) return {};
    const TextCover cover = CoverOf(e, s);
    const TextCover ink = InkOf(e, s, cover);
    switch (was.kind) {
      case Decision::AtPlace:
        if (VerdictOf(e, cover, Known(ink)) != Free || !judge_.ClearOfPlaced(ink)) return {};
        return Take(Decision::AtPlace, s, ink);
      case Decision::OnGround:
        if (!e.label.Ground || e.ps->RecordPlotCommands || !GroundHides(e, s, Known(cover), Known(ink)) ||
            !judge_.ClearOfPlaced(ink))
          return {};
        return TakeOnGround(s, ink);
      case Decision::Led: {
        const double x = was.leader.x0, y = was.leader.y0;
        if (!FromItsLine(e, x, y) || !Clear(e, cover) || ink.Meets(Judge::Dot(x, y))) return {};
        const auto [ex, ey] = LeaderEnd(e, ink.Box, x, y);
        if (!judge_.StartClear(x, y) || !judge_.ClearOfPlaced(ink) ||
            !judge_.WayClear(x, y, ex, ey, e.label.DataLine, was.overCurves))
          return {};
        return TakeLed(s, ink, {x, y, ex, ey}, was.overCurves);
      }
      case Decision::Nowhere:
        break;
    }
    return {};
  }

  // One of the label's first places is free and comes before `s` (or `s`
  // is none of them).
  bool FirstFreeBefore(LabelEngine::Entry& e, const LabelSpot& s) {
    auto same = [&](const LabelSpot& a) {
      return a.Code == s.Code && a.Height == s.Height && a.X == s.X && a.Y == s.Y && a.Dx == s.Dx && a.Dy == s.Dy;
    };
    for (std::size_t k = 0; k < e.label.Spots.size() && k < EndPlaces; ++k) {
      if (JudgeSpot(e, k) == Free && judge_.ClearOfPlaced(InkAt(e, k))) return !same(e.label.Spots[k]);
      if (same(e.label.Spots[k])) return false;
    }
    return false;
  }

  // (x, y) lies on the label's line as drawn, or is a point it gives.
  bool FromItsLine(const LabelEngine::Entry& e, double x, double y) const {
    constexpr double Near = 0.5;
    auto near = [&](const TRealPoint& p) { return std::fabs(p.x - x) < Near && std::fabs(p.y - y) < Near; };
    if (e.label.LeaderFrom.empty()) return false;
    if (e.label.DataLine > 0) return judge_.Page().Passes(e.label.DataLine, {x, y}, Near);
    return std::any_of(e.label.LeaderFrom.begin(), e.label.LeaderFrom.end(), near);
  }

  // The grid of places the label may take with a leader: centred on its
  // points, a part of its height apart (coarser over a large frame), each
  // where the rule finds it clear of the page's ink. Laid once a label needs
  // it; its places are judged as they are asked for.
  LabelEngine::Entry::OpenGrid& OpenGridOf(LabelEngine::Entry& e) {
    LabelEngine::Entry::OpenGrid& g = e.grid;
    if (g.made) return g;
    g.made = true;
    const TextBox& f = e.frame;
    if (f.IsEmpty()) return g;
    g.height = e.label.Spots.front().Height;
    const LabelSpot probe{15, g.height, 0, 0, 0, 0};
    const TextCover cover = CoverOf(e, probe);
    const double text = Height(cover);
    const double area = (f.Right - f.Left) * (f.Bottom - f.Top);
    g.step = std::max({4.0, 0.75 * text, std::sqrt(area / LeaderGrid)});
    // (Room for the points the steps reach, and one for the rounding of the
    // last.)
    g.ys.reserve(static_cast<std::size_t>((f.Bottom - f.Top) / g.step) + 2);
    g.xs.reserve(static_cast<std::size_t>((f.Right - f.Left) / g.step) + 2);
    for (double y = f.Top + g.step / 2; y < f.Bottom; y += g.step) g.ys.push_back(y);
    for (double x = f.Left + g.step / 2; x < f.Right; x += g.step) g.xs.push_back(x);
    auto whole = [](const std::vector<double>& at, std::vector<double>& wholes, std::vector<bool>& odd) {
      wholes.reserve(at.size()), odd.reserve(at.size());
      for (const double v : at) {
        wholes.push_back(std::round(v));
        odd.push_back(wholes.back() - 2 * std::floor(wholes.back() / 2) != 0);
      }
    };
    whole(g.xs, g.wholeXs, g.oddXs);
    whole(g.ys, g.wholeYs, g.oddYs);
    g.slot.assign(g.xs.size() * g.ys.size(), Unasked);
    // (Its ink's farthest corner from the point it is centred on, with the
    // rounding of that point to whole units.)
    double xs[4], ys[4];
    InkOf(e, probe, cover).Corners(xs, ys);
    for (int k = 0; k < 4; ++k) g.reach = std::max(g.reach, std::hypot(xs[k], ys[k]));
    g.reach += 2;
    bool moves = false;
    if (!e.label.CoverAt && !e.label.InkAt && cover.Angle == 0) {
      for (int parity = 0; parity < 4; ++parity) {
        const double px = parity & 1, py = parity >> 1;
        const LabelSpot at{15, g.height, px, py, 0, 0};
        const TextCover there = CoverOf(e, at);
        g.covers[parity] = Moved(there, -px, -py);
        g.inks[parity] = Moved(InkOf(e, at, there), -px, -py);
      }
      moves = true;
    } else if (e.label.CoverAt && cover.Angle == 0 && !g.slot.empty()) {
      // A layer that measures its own labels unrounded: where its level
      // place at one point of the grid is that at another moved, it is
      // taken as moved at every point (one that moves off the axis numbers
      // is found out when it is taken).
      const std::size_t cols = g.xs.size(), middle = (g.ys.size() / 2) * cols + cols / 2;
      const LabelSpot a = g.SpotAt(middle), b = g.SpotAt(middle + 1 < g.slot.size() ? middle + 1 : 0);
      const TextCover atA = CoverOf(e, a), atB = CoverOf(e, b);
      if (atA.Angle == 0 && SameCover(Moved(atA, b.X - a.X, b.Y - a.Y), atB)) {
        for (int k = 0; k < 4; ++k) {
          g.covers[k] = Moved(atA, -a.X, -a.Y);
          g.inks[k] = Moved(InkOf(e, a, atA), -a.X, -a.Y);
        }
        moves = g.slides = true;
      }
    }
    if (moves) g.shared = &grids_.Of(f, g.step, e.label.OnItsLine ? e.label.DataLine : 0, g.covers, g.slot.size());
    return g;
  }

  // The open place at grid point k: its index in the grid's places, or
  // Closed where the page's ink takes it.
  std::int32_t OpenAt(LabelEngine::Entry& e, std::size_t k) {
    LabelEngine::Entry::OpenGrid& g = e.grid;
    if (g.slot[k] != Unasked) return g.slot[k];
    // (Closed for every label of its shape: nothing to measure.)
    if (g.shared && (*g.shared)[k] == GridPoint::Closed) return g.slot[k] = Closed;
    if (g.shared) {
      // (The rounding of a half goes to the even unit: the parity of the
      // point decides it.)
      const std::size_t cols = g.xs.size(), col = k % cols, row = k / cols;
      const int parity = (g.oddXs[col] ? 1 : 0) + (g.oddYs[row] ? 2 : 0);
      const double x = g.wholeXs[col], y = g.wholeYs[row];
      GridPoint& point = (*g.shared)[k];
      if (point == GridPoint::Unknown)
        point = Clear(e, Moved(g.covers[parity], x, y)) ? GridPoint::Open : GridPoint::Closed;
      if (point == GridPoint::Closed) return g.slot[k] = Closed;
      g.open.push_back({k, Moved(g.inks[parity], x, y)});
    } else {
      const LabelSpot s = g.SpotAt(k);
      const TextCover cover = CoverOf(e, s);
      if (!Clear(e, cover)) return g.slot[k] = Closed;
      g.open.push_back({k, InkOf(e, s, cover)});
    }
    return g.slot[k] = static_cast<std::int32_t>(g.open.size() - 1);
  }

 private:
  static constexpr std::int32_t Unasked = -2, Closed = -1;

  // Verdicts by a key: a table that keeps its room from one label to the
  // next (a label's search judges hundreds of leaders, each once).
  class Verdicts {
   public:
    // (Only the slots taken: the table keeps the room of the largest search,
    // and most searches fill little of it.)
    void Clear() {
      for (const std::size_t k : taken_) keys_[k] = None;
      taken_.clear();
    }
    // The verdict kept for the key, else `judge`'s, kept.
    template <class JudgeIt>
    bool Of(std::uint64_t key, JudgeIt judge) {
      if (2 * (taken_.size() + 1) > keys_.size()) Grow();
      std::size_t k = Slot(key);
      if (keys_[k] == key) return clear_[k] != 0;
      const bool verdict = judge();
      keys_[k] = key, clear_[k] = verdict ? 1 : 0;
      taken_.push_back(k);
      return verdict;
    }

   private:
    static constexpr std::uint64_t None = ~std::uint64_t{0};
    // Where the key is, or the free slot it goes to.
    std::size_t Slot(std::uint64_t key) const {
      const std::size_t mask = keys_.size() - 1;
      std::size_t k = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> 20) & mask;
      while (keys_[k] != None && keys_[k] != key) k = (k + 1) & mask;
      return k;
    }
    void Grow() {
      std::vector<std::uint64_t> keys = std::move(keys_);
      std::vector<std::uint8_t> clear = std::move(clear_);
      keys_.assign(std::max<std::size_t>(256, 2 * keys.size()), None);
      clear_.assign(keys_.size(), 0);
      std::vector<std::size_t> taken = std::move(taken_);
      taken_.clear();
      for (const std::size_t k : taken) {
        const std::size_t to = Slot(keys[k]);
        keys_[to] = keys[k], clear_[to] = clear[k];
        taken_.push_back(to);
      }
    }
    std::vector<std::uint64_t> keys_;
    std::vector<std::uint8_t> clear_;
    std::vector<std::size_t> taken_;  // the slots holding a key
  };

  // What one label's leader search has judged.
  struct Memo {
    std::vector<std::uint8_t> ofPlaced;  // by open place: clear of the labels placed
    Verdicts leaders;                    // by origin, open place and pass: the leader clear
    std::vector<std::uint8_t> start;     // by origin: a leader may start there
    std::vector<Judge::Stoppers> stoppers;  // by origin: what stopped leaders from it
    int tried[2] = {0, 0};               // by pass (over curves): the places tried
    void Reset() {
      ofPlaced.clear(), leaders.Clear(), start.clear();
      for (Judge::Stoppers& s : stoppers) s.Clear();
      tried[0] = tried[1] = 0;
    }
  } memo_;

  DrawingSurface& surface_;
  Judge& judge_;
  SharedGrids& grids_;
};


// Writes what was decided for the label: its ground or its leader, then
// the label itself.
class Writer {
 public:
  explicit Writer(DrawingSurface& surface) : surface_(surface) {}

  // The grounds first, then the leaders, then the labels: a ground hides
  // what lies under it, and a leader may pass a unit from another label's
  // characters, under the edge of its ground.
  enum Pass : std::uint8_t { Grounds, Leaders, Labels };

  void Write(LabelEngine::Entry& e, const Decision& d, Pass pass) {
    if (pass == Grounds && d.kind != Decision::OnGround) return;
    if (pass == Leaders && d.kind != Decision::Led) return;
    Restore(surface_, e.state);
    if (pass == Grounds) return DrawGround(surface_, d.ground, e.label.Page);
    if (pass == Leaders) return Leader(e, d.leader);
    // (A label of a line is one text of the ink log, whatever runs it is
    // written in.)
    std::optional<WholeText> whole;
    if (e.label.DataLine > 0 || !std::isnan(e.label.Value)) whole.emplace(surface_, e.label.Value, e.label.DataLine);
    const InkTexts kind(surface_, e.label.Kind);
    const LabelSpot& s = d.spot;
    if (e.label.WriteAt)
      e.label.WriteAt(s);
    else
      WriteString(surface_, *e.ps, e.label.Font, s.Code, s.Height, s.X, s.Y, s.Dx, s.Dy, e.label.Text);
  }

 private:
  void Leader(LabelEngine::Entry& e, const Segment& l) {
    const InkLeader leader(surface_, e.label.DataLine);
    if (e.label.DrawLeader) {
      e.label.DrawLeader(l.x0, l.y0, l.x1, l.y1);
      return;
    }
    TPlotState& ps = *e.ps;
    const TColor pen = surface_.PenColor();
    const int width = surface_.PenWidth();
    const PenStyle style = surface_.CurrentPenStyle();
    PlotPenStyle(surface_, ps, PenStyle::Solid);
    PlotPenColor(surface_, ps, LeaderGrey);
    PlotPenWidth(surface_, ps, 1);
    DrawLine(surface_, ps, l.x0, l.y0, l.x1, l.y1);
    // A round dot where it joins its line.
    {
      const InkSymbol dot(surface_);
      const auto x = static_cast<long long>(std::lround(l.x0)), y = static_cast<long long>(std::lround(l.y0));
      if (ps.RecordPlotCommands) {
        RecordWord(ps, "BS", "bsSolid");
        RecordCommand(ps, "BC", {static_cast<long long>(LeaderGrey)});
        RecordCommand(ps, "EL", {x - LeaderDot, y - LeaderDot, x + LeaderDot, y + LeaderDot});
        RecordWord(ps, "BS", "bsClear");
      } else {
        const TColor brush = surface_.BrushColor();
        const BrushStyle fill = surface_.CurrentBrushStyle();
        surface_.SetBrushStyle(BrushStyle::Solid);
        surface_.SetBrushColor(LeaderGrey);
        surface_.Ellipse(static_cast<int>(x - LeaderDot), static_cast<int>(y - LeaderDot),
                         static_cast<int>(x + LeaderDot), static_cast<int>(y + LeaderDot));
        surface_.SetBrushColor(brush);
        surface_.SetBrushStyle(fill);
      }
    }
    PlotPenStyle(surface_, ps, style);
    PlotPenColor(surface_, ps, pen);
    PlotPenWidth(surface_, ps, width);
  }

  DrawingSurface& surface_;
};

}  // namespace

LabelEngine::LabelEngine(DrawingSurface& surface, LabelMemory* memory) : surface_(surface), memory_(memory) {
  if (!memory_) return;
  if (memory_->recall_) recalled_ = std::move(memory_->kept_);
  memory_->kept_.clear();
  for (std::size_t k = 0; k < recalled_.size(); ++k) recalledByName_.emplace(recalled_[k].name, k);
}

LabelEngine::~LabelEngine() {
  for (const Entry& e : entries_) e.ps->Pending.Release(this);
}

PendingLabels::~PendingLabels() {
  // (Each engine releases this as it places: a copy of the list.)
  for (LabelEngine* engine : std::vector<LabelEngine*>(engines_)) engine->PlaceEnding(*this);
}

void PendingLabels::Hold(LabelEngine* engine) {
  if (std::find(engines_.begin(), engines_.end(), engine) == engines_.end()) engines_.push_back(engine);
}

void PendingLabels::Release(LabelEngine* engine) { std::erase(engines_, engine); }

void LabelEngine::Submit(TPlotState& ps, LabelToPlace label) {
  if (label.Owed && label.DataLine > 0) surface_.OweLabel(label.DataLine);
  Entry e;
  e.name = std::to_string(static_cast<int>(label.Kind)) + ' ' + std::to_string(label.DataLine) + ' ' + label.Text;
  e.name += ' ' + std::to_string(turns_[e.name]++);
  e.frame = label.InPlot ? LabelFrame(surface_, ps, label.Inset) : PageFrame(surface_, ps);
  e.label = std::move(label);
  e.ps = &ps;
  ps.Pending.Hold(this);
  e.state = StateOf(surface_);
  // (Written over the picture, never inverting it.)
  e.state.mode = PenMode::Copy;
  entries_.push_back(std::move(e));
}

void LabelEngine::AfterPlacing(std::function<void()> done) { after_.push_back(std::move(done)); }

void LabelEngine::Place() {
  std::vector<Entry> entries = std::move(entries_);
  entries_.clear();
  PlaceEntries(std::move(entries));
  std::vector<std::function<void()>> after = std::move(after_);
  after_.clear();
  for (const auto& done : after) done();
}

void LabelEngine::PlaceEnding(const PendingLabels& pending) {
  const auto ending = std::stable_partition(entries_.begin(), entries_.end(),
                                            [&](const Entry& e) { return &e.ps->Pending != &pending; });
  std::vector<Entry> entries(std::make_move_iterator(ending), std::make_move_iterator(entries_.end()));
  entries_.erase(ending, entries_.end());
  PlaceEntries(std::move(entries));
}

void LabelEngine::PlaceEntries(std::vector<Entry> entries) {
  for (const Entry& e : entries) e.ps->Pending.Release(this);
  if (!entries.empty()) {
    const SurfaceState before = StateOf(surface_);
    // The texts written on the page, as the plot states know them.
    std::vector<TextCover> texts;
    std::vector<const TPlotState*> states;
    for (const Entry& e : entries)
      if (std::find(states.begin(), states.end(), e.ps) == states.end()) states.push_back(e.ps);
    for (const TPlotState* ps : states)
      for (const TextBox& b : ps->TextBoxes) texts.push_back(TextCover::Upright(b));
    const PageInkIndex page(surface_.PageInk(), std::move(texts), surface_.Transform());
    TextBox bounds = page.Extent();
    for (const TextCover& t : page.Texts()) bounds = Enclosing(bounds, t.Box);
    for (const Entry& e : entries) bounds = Enclosing(bounds, e.frame);
    const Judge empty(page, bounds);
    SharedGrids grids;
    for (Entry& e : entries) Placer::Grow(e);

    // Those the drawing before placed, in the order it placed them (its
    // turn then, the entry).
    std::vector<std::pair<std::size_t, std::size_t>> placedBefore;
    for (std::size_t n = 0; n < entries.size(); ++n)
      if (const auto it = recalledByName_.find(entries[n].name); it != recalledByName_.end())
        placedBefore.emplace_back(it->second, n);
    std::sort(placedBefore.begin(), placedBefore.end());

    // The labels laid out: with `recall`, those the drawing before placed
    // where they stood, where they still may, then the others.
    struct Layout {
      std::vector<Decision> decisions;
      std::vector<std::size_t> order;  // as they were taken
    };
    auto layOut = [&](bool recall) {
      Layout out;
      out.decisions.assign(entries.size(), Decision{});
      Judge base = empty;
      std::vector<bool> recalled(entries.size(), false);
      if (recall) {
        Placer placer(surface_, base, grids);
        // (A label the user has put somewhere goes first, where it stands.)
        for (std::size_t n = 0; n < entries.size(); ++n)
          if (entries[n].label.Fixed) {
            out.decisions[n] = placer.Plan(entries[n]);
            recalled[n] = true;
            out.order.push_back(n);
          }
        for (const auto& [then, n] : placedBefore) {
          if (recalled[n]) continue;
          out.decisions[n] = placer.Again(entries[n], recalled_[then].decision);
          if (out.decisions[n].kind == Decision::Nowhere) continue;
          recalled[n] = true;
          out.order.push_back(n);
        }
      }

      // (Nothing more where every label keeps its place.)
      if (out.order.size() == entries.size()) return out;

      // The fewest free places first.
      std::vector<std::size_t> order;
      {
        Judge judge = empty;
        Placer placer(surface_, judge, grids);
        for (std::size_t n = 0; n < entries.size(); ++n) {
          if (recalled[n]) continue;
          Entry& e = entries[n];
          // (A label the user has put somewhere goes first, where it stands.)
          e.free = e.label.Fixed ? -1 : 0;
          for (std::size_t k = 0; k < e.label.Spots.size() && e.free >= 0 && e.free < Roomy; ++k)
            if (placer.JudgeSpot(e, k) == Free) ++e.free;
          order.push_back(n);
        }
      }
      std::stable_sort(order.begin(), order.end(),
                       [&](std::size_t a, std::size_t b) { return entries[a].free < entries[b].free; });

      // Each in turn. Where some find no place at all, those go first in a
      // further round (with those that failed in any round before), and the
      // round that leaves out fewer owed labels (then fewer labels) is
      // written: a label hemmed in by others that were easy to place gets
      // the room it needs before them.
      const std::vector<Decision> taken = out.decisions;
      auto round = [&](const std::vector<std::size_t>& turns, std::vector<Decision>& decisions,
                       std::vector<TextCover> reserved = {}) {
        Judge judge = base;
        judge.Reserve(reserved);
        Placer placer(surface_, judge, grids);
        decisions = taken;
        std::pair<int, int> missing{0, 0};
        for (std::size_t n : turns) {
          decisions[n] = placer.Plan(entries[n]);
          if (decisions[n].kind != Decision::Nowhere || Blank(entries[n].label.Text)) continue;
          if (entries[n].label.Owed) ++missing.first;
          ++missing.second;
        }
        return missing;
      };
      std::vector<Decision>& decisions = out.decisions;
      std::pair<int, int> missing = round(order, decisions);
      std::vector<bool> failed(entries.size(), false);
      std::vector<std::size_t> turns = order;
      std::vector<Decision> last = decisions;
      std::vector<std::size_t> lastTurns = order;
      bool lastReserved = false;
      for (int again = 1; again < Rounds && missing.second > 0; ++again) {
        bool more = false;
        for (std::size_t n : order)
          if (last[n].kind == Decision::Nowhere && !failed[n]) failed[n] = more = true;
        if (!more) break;
        std::vector<std::size_t> first;
        std::copy_if(order.begin(), order.end(), std::back_inserter(first), [&](std::size_t n) { return failed[n]; });
        std::copy_if(order.begin(), order.end(), std::back_inserter(first), [&](std::size_t n) { return !failed[n]; });
        std::vector<TextCover> reserved;
        for (std::size_t n : order)
          if (!failed[n] && (decisions[n].kind == Decision::AtPlace || decisions[n].kind == Decision::OnGround))
            reserved.push_back(decisions[n].ink);
        // (In the same turns with nothing reserved, as a picture drawn
        // again whose only labels to place are those that found no room
        // before, a round would place every label as the last did.)
        if (first == lastTurns && reserved.empty() && !lastReserved) break;
        lastTurns = first, lastReserved = !reserved.empty();
        const std::pair<int, int> left = round(first, last, std::move(reserved));
        if (left < missing) decisions = last, turns = std::move(first), missing = left;
      }
      out.order.insert(out.order.end(), turns.begin(), turns.end());
      return out;
    };
    Layout layout = layOut(!placedBefore.empty());
    if (!placedBefore.empty()) {
      // An owed label left out that the drawing before drew, or that it did
      // not know: the labels kept where they stood take room it needs.
      auto drawnBefore = [&](std::size_t n) {
        const auto it = recalledByName_.find(entries[n].name);
        return it == recalledByName_.end() || recalled_[it->second].decision.kind != Decision::Nowhere;
      };
      for (std::size_t n = 0; n < entries.size(); ++n)
        if (entries[n].label.Owed && layout.decisions[n].kind == Decision::Nowhere &&
            !Blank(entries[n].label.Text) && drawnBefore(n)) {
          layout = layOut(false);
          break;
        }
    }
    const std::vector<Decision>& decisions = layout.decisions;
    const std::vector<std::size_t>& order = layout.order;
    Writer writer(surface_);
    for (std::size_t n : order) entries[n].placed = decisions[n].kind != Decision::Nowhere;
    for (const Writer::Pass pass : {Writer::Grounds, Writer::Leaders, Writer::Labels})
      for (std::size_t n : order)
        if (entries[n].placed) writer.Write(entries[n], decisions[n], pass);
    if (memory_)
      for (std::size_t n : order) memory_->kept_.push_back({entries[n].name, decisions[n]});
    // What finds no room is noted with its reason.
    for (std::size_t n : order) {
        const Entry& e = entries[n];
        InkLog* log = e.state.log;
        if (!log || e.placed || Blank(e.label.Text)) continue;
        const bool fits =
            std::any_of(e.places.begin(), e.places.end(), [](const Entry::Place& p) { return p.fits; });
        log->LeftOut.push_back({e.label.Text, e.label.DataLine,
                                fits ? "every place near it is taken" : "the plot has no room for it"});
    }
    Restore(surface_, before);
  }
}

PictureLabelScope::PictureLabelScope(DrawingSurface& surface, LabelMemory* memory)
    : surface_(surface), engine_(std::make_unique<LabelEngine>(surface, memory)), outer_(surface.Labels()) {
  surface.UseLabels(engine_.get());
}

PictureLabelScope::~PictureLabelScope() {
  surface_.UseLabels(outer_);
  engine_->Place();
}

}  // namespace cambrel
