/*
 * Keeps the record of what a surface drew and cuts from it what opaque boxes hide. Scope objects
 * set state on the log or the surface when they open and put it back when they close, and the
 * notes made in between pick that state up. Covers are worked out at once or queued; queued ones
 * take effect only in ApplyCovers, which has to run before the log is read.
 */
#include "drawing/core/InkLog.h"

#include <algorithm>

#include "drawing/core/DrawingSurface.h"

namespace cambrel {

const char* InkName(TextInk kind) {
  switch (kind) {
    case TextInk::Heading: return "heading";
    case TextInk::XTitle: return "x-title";
    case TextInk::YTitle: return "y-title";
    case TextInk::XNumber: return "x-number";
    case TextInk::YNumber: return "y-number";
    case TextInk::Legend: return "legend";
    case TextInk::Label: return "label";
    case TextInk::Info: return "info";
    case TextInk::Stamp: return "stamp";
    case TextInk::None: break;
  }
  return "none";
}

const char* InkName(LineInk kind) {
  switch (kind) {
    case LineInk::Frame: return "frame";
    case LineInk::Axis: return "axis";
    case LineInk::Grid: return "grid";
    case LineInk::Marker: return "marker";
    case LineInk::Leader: return "leader";
    case LineInk::Curve: break;
  }
  return "curve";
}

const LoggedDataLine* InkLog::DataLine(int id) const {
  // Id 0 stands for no data line; the search below relies on DataLines being sorted by Id.
  if (id <= 0) return nullptr;
  const auto at = std::lower_bound(DataLines.begin(), DataLines.end(), id,
                                   [](const LoggedDataLine& l, int i) { return l.Id < i; });
  return at != DataLines.end() && at->Id == id ? &*at : nullptr;
}

LoggedDataLine* InkLog::DataLine(int id) {
  // The cast only takes off the const added for the lookup; this log itself is not const.
  return const_cast<LoggedDataLine*>(static_cast<const InkLog*>(this)->DataLine(id));
}

void InkLog::NoteRun(const TextBox& box, double angle, const TextBox& along, std::string_view run, bool antiAliased,
                     const TextBox& clip) {
  // The first run of a WholeText scope begins an entry and sets joining_; the later runs extend
  // that entry, which is the last one in Texts.
  if (depth_ > 0 && joining_ && !Texts.empty()) {
    LoggedText& t = Texts.back();
    t.Box = Enclosing(t.Box, box);
    t.Text += run;
    if (along.IsEmpty()) return;
    // The first run with a turned box gives the angle. Once a differing run has made it NaN, the
    // comparison below fails for each further run, so it stays NaN.
    if (t.Along.IsEmpty())
      t.Angle = angle, t.Along = along;
    else if (std::fabs(t.Angle - angle) < 1e-9)
      t.Along = Enclosing(t.Along, along);
    else
      t.Angle = std::numeric_limits<double>::quiet_NaN();
    return;
  }
  LoggedText t;
  t.Box = box;
  t.Text.assign(run);
  t.AntiAliased = antiAliased;
  t.Clip = clip;
  t.Axis = axis_;
  t.Kind = textKind_;
  t.Angle = angle;
  t.Along = along;
  // value_ and dataLine_ keep their last values after a scope closes, so they count only while one
  // is open.
  if (depth_ > 0) t.LineValue = value_, t.DataLine = dataLine_;
  Texts.push_back(std::move(t));
  joining_ = depth_ > 0;
}

void InkLog::NoteCover(const TextBox& box) { Cover(box, Lines.size(), Symbols.size()); }

void InkLog::NoteCoverLater(const TextBox& box) {
  // The counts mark what was noted before the box, so that later ink is not cut by it.
  if (!box.IsEmpty()) later_.push_back({box, Lines.size(), Symbols.size()});
}

void InkLog::ApplyCovers() {
  // (A box before cut lines into pieces and took symbols away: the lines and
  // symbols noted after it have moved by as many.)
  std::ptrdiff_t lineShift = 0, symbolShift = 0;
  // Boxes are applied in the order noted. If one cuts a single line in two, Lines grows by one,
  // and a later box stored with 5 lines then applies to the first 6.
  for (const LaterCover& c : later_) {
    const std::size_t lines = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(c.lines) + lineShift);
    const std::size_t symbols = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(c.symbols) + symbolShift);
    const std::size_t linesBefore = Lines.size(), symbolsBefore = Symbols.size();
    Cover(c.box, lines, symbols);
    lineShift += static_cast<std::ptrdiff_t>(Lines.size()) - static_cast<std::ptrdiff_t>(linesBefore);
    symbolShift += static_cast<std::ptrdiff_t>(Symbols.size()) - static_cast<std::ptrdiff_t>(symbolsBefore);
  }
  later_.clear();
}

void InkLog::Cover(const TextBox& box, std::size_t lines, std::size_t symbols) {
  if (box.IsEmpty()) return;
  // (A line whose box lies beside it is not asked.)
  auto crosses = [&](const LoggedLine& l, double& t0, double& t1) {
    if (std::max(l.X0, l.X1) < box.Left || std::min(l.X0, l.X1) > box.Right || std::max(l.Y0, l.Y1) < box.Top ||
        std::min(l.Y0, l.Y1) > box.Bottom)
      return false;
    return SegmentCrossesBox(box, l.X0, l.Y0, l.X1, l.Y1, &t0, &t1);
  };
  // A box mostly crosses few of the lines, or none: the list is written
  // again from the first it crosses.
  std::size_t first = 0;
  // Stops at the first line crossed; with none crossed, first reaches lines and nothing is copied.
  for (double t0 = 0, t1 = 1; first < lines && !crosses(Lines[first], t0, t1);) ++first;
  if (first < lines) {
    std::vector<LoggedLine> kept;
    kept.reserve(Lines.size() + 8);
    kept.insert(kept.end(), Lines.begin(), Lines.begin() + static_cast<std::ptrdiff_t>(first));
    for (std::size_t k = first; k < lines; ++k) {
      const LoggedLine& l = Lines[k];
      // The pieces before and after the box along the line.
      const double dx = l.X1 - l.X0, dy = l.Y1 - l.Y0;
      // t0 and t1 are the fractions of the line where it enters and leaves the box. A level line
      // from x 0 to 100 under a box from 40 to 60 gives 0.4 and 0.6, leaving pieces 0 to 40 and 60
      // to 100. A line wholly inside keeps 0 and 1 and leaves no piece.
      double t0 = 0, t1 = 1;
      if (!crosses(l, t0, t1)) {
        kept.push_back(l);
        continue;
      }
      if (t0 > 0) kept.push_back({l.Kind, l.X0, l.Y0, l.X0 + t0 * dx, l.Y0 + t0 * dy, l.DataLine});
      if (t1 < 1) kept.push_back({l.Kind, l.X0 + t1 * dx, l.Y0 + t1 * dy, l.X1, l.Y1, l.DataLine});
    }
    // (Those noted after the box stay whole.)
    kept.insert(kept.end(), Lines.begin() + static_cast<std::ptrdiff_t>(lines), Lines.end());
    Lines.swap(kept);
  }
  // What shows of each symbol: none under the box, the part beside it
  // where the box covers it across.
  auto shows = [&](TextBox& s) {
    if (!s.Meets(box)) return true;
    // Only a box spanning the symbol's full width or height trims it: a symbol from 10 to 20 down
    // the page under a full-width box from 5 to 15 keeps 15 to 20. A box over a corner or across
    // the middle leaves it whole, as the rest is no single box at one side.
    const bool acrossX = box.Left <= s.Left && box.Right >= s.Right;
    const bool acrossY = box.Top <= s.Top && box.Bottom >= s.Bottom;
    if (acrossX && acrossY) return false;
    if (acrossX) {
      if (box.Top <= s.Top) s.Top = box.Bottom;
      else if (box.Bottom >= s.Bottom) s.Bottom = box.Top;
    } else if (acrossY) {
      if (box.Left <= s.Left) s.Left = box.Right;
      else if (box.Right >= s.Right) s.Right = box.Left;
    }
    return !s.IsEmpty();
  };
  std::size_t shown = 0;
  // Packs the remaining symbols to the front in place; shown never passes k, so nothing unread is
  // overwritten. The erase then closes the gap before the symbols noted after the box.
  for (std::size_t k = 0; k < symbols; ++k)
    if (shows(Symbols[k])) Symbols[shown++] = Symbols[k];
  Symbols.erase(Symbols.begin() + static_cast<std::ptrdiff_t>(shown),
                Symbols.begin() + static_cast<std::ptrdiff_t>(symbols));
}

WholeText::WholeText(DrawingSurface& surface, double lineValue, int dataLine) : log_(surface.Ink()) {
  if (!log_) return;
  // Only the outermost scope sets the value and the line; an inner one just raises the depth.
  if (log_->depth_++ == 0) {
    log_->joining_ = false;
    log_->value_ = lineValue;
    log_->dataLine_ = dataLine;
  }
}

WholeText::~WholeText() {
  // Clearing joining_ makes the next run begin a new entry.
  if (log_ && --log_->depth_ == 0) log_->joining_ = false;
}

AxisNumberTexts::AxisNumberTexts(DrawingSurface& surface) : log_(surface.Ink()) {
  // Raised before use, so serials start at 1 and 0 stays free for texts of no axis.
  if (log_) log_->axis_ = ++log_->Axes;
}

AxisNumberTexts::~AxisNumberTexts() {
  // Goes back to 0, not to an earlier serial, so these scopes are not for nesting.
  if (log_) log_->axis_ = 0;
}

InkTexts::InkTexts(DrawingSurface& surface, TextInk kind) : log_(surface.Ink()) {
  if (!log_) return;
  before_ = log_->textKind_;
  log_->textKind_ = kind;
}

InkTexts::~InkTexts() {
  if (log_) log_->textKind_ = before_;
}

InkLines::InkLines(DrawingSurface& surface, LineInk kind) : surface_(surface), before_(surface.lineKind_) {
  surface.lineKind_ = kind;
}

InkLines::~InkLines() { surface_.lineKind_ = before_; }

InkSymbol::InkSymbol(DrawingSurface& surface, Kind kind) : surface_(surface), before_(surface.lineKind_) {
  // The outermost scope empties the collected box and decides whether lines count as marker lines;
  // a Marker opened inside a Symbol does not change that.
  if (surface.symbolDepth_++ == 0) {
    surface.symbol_ = TextBox{};
    surface.symbolLines_ = kind == Marker;
  }
  if (surface.symbolLines_) surface.lineKind_ = LineInk::Marker;
}

InkSymbol::~InkSymbol() {
  surface_.lineKind_ = before_;
  // Inner scopes leave the box to the outermost, which notes it once, and only if something was
  // drawn.
  if (--surface_.symbolDepth_ > 0) return;
  surface_.symbolLines_ = false;
  if (!surface_.symbol_.IsEmpty()) surface_.NoteSymbol(surface_.symbol_);
}

InkDataLine::InkDataLine(DrawingSurface& surface, double value, LineFamily family) : surface_(surface) {
  id_ = surface.BeginDataLine(value, family);
}

// No earlier Id is restored: lines drawn afterwards belong to no data line.
InkDataLine::~InkDataLine() { surface_.dataLine_ = 0; }

void InkDataLine::Point(double x, double y) { surface_.InkDataPoint(x, y); }

InkLeader::InkLeader(DrawingSurface& surface, int dataLine)
    : surface_(surface), kind_(surface.lineKind_), dataLine_(surface.dataLine_) {
  // Both the kind and the data line are replaced, so a leader drawn within another line's scope
  // carries its label's line; both come back on closing.
  surface.lineKind_ = LineInk::Leader;
  surface.dataLine_ = dataLine;
}

InkLeader::~InkLeader() {
  surface_.lineKind_ = kind_;
  surface_.dataLine_ = dataLine_;
}

InkAsOneLine::InkAsOneLine(DrawingSurface& surface, double x0, double y0, double x1, double y1) : surface_(surface) {
  // The whole line is noted before muted_ goes up, because that count keeps the pieces drawn
  // afterwards out of the log.
  surface.InkLine(x0, y0, x1, y1);
  ++surface.muted_;
}

InkAsOneLine::~InkAsOneLine() { --surface_.muted_; }

}  // namespace cambrel
