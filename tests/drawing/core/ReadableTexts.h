#pragma once
// Whether every text of a picture can be read, from what its surface logged
// (InkLog):
// - no text over another, none across the picture's edge or its clip;
// - every numbered axis with two numbers at least, every line label nearer
//   its own line's value than a tenth of the way to its neighbour's;
// - every text of a kind: a heading, an axis title or number, a legend or an
//   info text is crossed by no frame, axis, curve or marker line (a grid line
//   may pass under it) and covers no symbol or marker;
// - a label (of a line, a contour, a value, a point) is crossed by no line
//   but the grid's and its own, covers no symbol, and stands not among an
//   axis's numbers (left of the plot among the y numbers, below it among the
//   x numbers), where it would read as one of them;
// - every data line the picture owes a label has one, unless every point of
//   it lies within two label heights of another line of its family (no label
//   could stand clearly nearer it than that one); and a label of a data line stands
//   at it: the end of a line of its family nearest the label is its own
//   line's, or the label lies beside its own line (within twice its height)
//   and nearer it than any other line of its family.
// Each fault is one line of text naming the texts.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "drawing/core/InkLog.h"

namespace cambrel::readable {

// Overlaps and crossings up to this many device units are the rounding of
// whole-unit positions and the width of a pen, not seen on the screen.
inline constexpr double Slack = 1;

inline bool Visible(const LoggedText& t) {
  return !t.Box.IsEmpty() && t.Text.find_first_not_of(' ') != std::string::npos;
}

// The part of `a` inside `b`, empty when they are apart.
inline TextBox Common(const TextBox& a, const TextBox& b) {
  return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right), std::min(a.Bottom, b.Bottom)};
}

inline bool Inside(const TextBox& box, const TextBox& frame) {
  return box.Left >= frame.Left - Slack && box.Top >= frame.Top - Slack && box.Right <= frame.Right + Slack &&
         box.Bottom <= frame.Bottom + Slack;
}

// The box shows at all: it meets the frame by more than the slack.
inline bool Shows(const TextBox& box, const TextBox& frame) {
  const TextBox c = Common(box, frame);
  return c.Right - c.Left > Slack && c.Bottom - c.Top > Slack;
}

inline TextBox Shrunk(const TextBox& b, double by) { return {b.Left + by, b.Top + by, b.Right - by, b.Bottom - by}; }

inline std::string Quoted(const LoggedText& t) {
  std::string s = t.Text;
  const auto b = s.find_first_not_of(' ');
  s.erase(0, b);
  s.erase(s.find_last_not_of(' ') + 1);
  return "\"" + s + "\"";
}

// The number a label reads, with a point or a comma, after any words before
// it ("speed = 0.9"); NaN when it reads none.
inline double NumberIn(const std::string& text) {
  std::string s = text;
  std::replace(s.begin(), s.end(), ',', '.');
  const auto start = s.find_first_of("-.0123456789");
  if (start == std::string::npos) return std::numeric_limits<double>::quiet_NaN();
  char* end = nullptr;
  const double v = std::strtod(s.c_str() + start, &end);
  return end == s.c_str() + start ? std::numeric_limits<double>::quiet_NaN() : v;
}


// What a text covers, less the slack: its upright box, or, for a text
// turned along a line, its box in the turned frame.
struct TextArea {
  explicit TextArea(const LoggedText& t) {
    turned = std::isfinite(t.Angle) && !t.Along.IsEmpty() && std::fabs(std::sin(2 * t.Angle)) > 1e-6;
    angle = t.Angle;
    box = Shrunk(turned ? t.Along : t.Box, Slack);
    upright = Shrunk(t.Box, Slack);
  }
  bool Crossed(const LoggedLine& l) const {
    if (!SegmentCrossesBox(upright, l.X0, l.Y0, l.X1, l.Y1)) return false;
    if (!turned) return true;
    double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    TurnedFrame(l.X0, l.Y0, angle, u0, v0);
    TurnedFrame(l.X1, l.Y1, angle, u1, v1);
    return SegmentCrossesBox(box, u0, v0, u1, v1);
  }
  // Two rectangles meet when they meet along the axes of both.
  bool Covers(const TextBox& b) const {
    if (!upright.Meets(b)) return false;
    if (!turned) return true;
    TextBox inFrame;
    for (double x : {b.Left, b.Right})
      for (double y : {b.Top, b.Bottom}) {
        double u = 0, v = 0;
        TurnedFrame(x, y, angle, u, v);
        inFrame = Enclosing(inFrame, {u, v, u, v});
      }
    return box.Meets(inFrame);
  }
  // Two texts overlap where they meet along the axes of both (less the
  // slack).
  bool Overlaps(const TextArea& o) const {
    if (!turned && !o.turned) return true;  // the upright boxes tell
    if (!upright.Meets(o.upright)) return false;
    return Within(o) && o.Within(*this);
  }
  bool turned = false;
  double angle = 0;
  TextBox box, upright;

 private:
  // The other's corners, in this text's frame, meet its box.
  bool Within(const TextArea& o) const {
    double xs[4], ys[4];
    o.Corners(xs, ys);
    TextBox inFrame;
    for (int k = 0; k < 4; ++k) {
      double u = xs[k], v = ys[k];
      if (turned) TurnedFrame(xs[k], ys[k], angle, u, v);
      inFrame = Enclosing(inFrame, {u, v, u, v});
    }
    return box.Meets(inFrame);
  }
  void Corners(double xs[4], double ys[4]) const {
    if (!turned) {
      const double x[4] = {box.Left, box.Right, box.Left, box.Right}, y[4] = {box.Top, box.Top, box.Bottom, box.Bottom};
      for (int k = 0; k < 4; ++k) xs[k] = x[k], ys[k] = y[k];
      return;
    }
    const double c = std::cos(angle), sn = std::sin(angle);
    const double us[4] = {box.Left, box.Right, box.Left, box.Right}, vs[4] = {box.Top, box.Top, box.Bottom, box.Bottom};
    for (int k = 0; k < 4; ++k) xs[k] = us[k] * c + vs[k] * sn, ys[k] = -us[k] * sn + vs[k] * c;
  }
};

// Where an axis's numbers stand: from the first to the last of them, and
// across to the axis line (a label between the numbers and their ticks reads
// as a number too).
inline std::vector<std::pair<bool, TextBox>> NumberBands(const InkLog& log,
                                                         const std::vector<const LoggedText*>& shown) {
  std::map<int, std::pair<bool, TextBox>> bands;
  for (const LoggedText* t : shown)
    if (t->Axis > 0) {
      auto& [isY, box] = bands[t->Axis];
      isY = t->Kind == TextInk::YNumber;
      box = Enclosing(box, t->Box);
    }
  std::vector<std::pair<bool, TextBox>> out;
  for (auto& [axis, band] : bands) {
    auto& [isY, box] = band;
    const double reach = 2 * (isY ? box.Right - box.Left : box.Bottom - box.Top);
    double nearest = HUGE_VAL;
    for (const LoggedLine& l : log.Lines) {
      if (l.Kind != LineInk::Axis) continue;
      if (isY && std::fabs(l.X0 - l.X1) < 0.5 && l.X0 >= box.Right - Slack &&
          std::min(l.Y0, l.Y1) < box.Bottom && std::max(l.Y0, l.Y1) > box.Top)
        nearest = std::min(nearest, l.X0);
      if (!isY && std::fabs(l.Y0 - l.Y1) < 0.5 && l.Y0 <= box.Top + Slack &&
          std::min(l.X0, l.X1) < box.Right && std::max(l.X0, l.X1) > box.Left)
        nearest = std::min(nearest, -l.Y0);
    }
    if (isY && nearest - box.Right <= reach) box.Right = nearest;
    if (!isY && box.Top + nearest <= reach) box.Top = -nearest;
    out.push_back(band);
  }
  return out;
}

inline void LabelsAtTheirLines(const InkLog& log, const std::vector<const LoggedText*>& shown, bool owed,
                               std::vector<std::string>& faults);

// owed false: a line owed a label may go without it (a picture smaller than
// the windows show, where a label may be left out; never set elsewhere).
inline std::vector<std::string> UnreadableTexts(const InkLog& log, const TextBox& picture, bool owed = true) {
  std::vector<std::string> faults;
  std::vector<const LoggedText*> shown;
  for (const LoggedText& t : log.Texts) {
    if (!Visible(t)) continue;
    const bool clipped = !t.Clip.IsEmpty();
    if (!Shows(t.Box, picture) || (clipped && !Shows(t.Box, t.Clip))) continue;
    shown.push_back(&t);
    if (!Inside(t.Box, picture)) faults.push_back(Quoted(t) + " crosses the edge of the picture");
    else if (clipped && !Inside(t.Box, t.Clip)) faults.push_back(Quoted(t) + " is cut by the clip");
    if (t.Kind == TextInk::None) faults.push_back(Quoted(t) + " is a text of no kind");
  }
  for (std::size_t a = 0; a < shown.size(); ++a)
    for (std::size_t b = a + 1; b < shown.size(); ++b)
      if (Shows(shown[a]->Box, shown[b]->Box) && TextArea(*shown[a]).Overlaps(TextArea(*shown[b])))
        faults.push_back(Quoted(*shown[a]) + " and " + Quoted(*shown[b]) + " overlap");

  std::map<int, int> numbers;
  for (int axis = 1; axis <= log.Axes; ++axis) numbers[axis] = 0;
  for (const LoggedText* t : shown)
    if (t->Axis > 0) ++numbers[t->Axis];
  for (const auto& [axis, count] : numbers)
    if (count < 2) faults.push_back("an axis shows " + std::to_string(count) + " number" + (count == 1 ? "" : "s"));

  std::vector<double> values;
  for (const LoggedText* t : shown)
    if (t->IsLineLabel()) values.push_back(t->LineValue);
  for (const LoggedText* t : shown) {
    if (!t->IsLineLabel()) continue;
    double gap = std::numeric_limits<double>::infinity();
    // Values alike to single precision are one line's.
    for (double v : values)
      if (std::fabs(v - t->LineValue) > 1e-6 * std::max(1.0, std::fabs(v)))
        gap = std::min(gap, std::fabs(v - t->LineValue));
    const double read = NumberIn(t->Text);
    if (std::isnan(read) || (std::isfinite(gap) && std::fabs(read - t->LineValue) > 0.1 * gap))
      faults.push_back(Quoted(*t) + " labels the line of " + std::to_string(t->LineValue));
  }

  // Texts against lines and symbols.
  const auto bands = NumberBands(log, shown);
  for (const LoggedText* t : shown) {
    const TextArea area(*t);
    const bool label = t->Kind == TextInk::Label;
    bool crossed[5] = {};
    for (const LoggedLine& l : log.Lines) {
      const bool counts = l.Kind != LineInk::Grid && !(label && t->DataLine > 0 && l.DataLine == t->DataLine);
      if (counts && !crossed[static_cast<int>(l.Kind)] && area.Crossed(l)) {
        crossed[static_cast<int>(l.Kind)] = true;
        faults.push_back(Quoted(*t) + " is crossed by " + (l.Kind == LineInk::Axis ? "an " : "a ") + InkName(l.Kind) +
                         " line");
      }
    }
    if (std::any_of(log.Symbols.begin(), log.Symbols.end(), [&](const TextBox& s) { return area.Covers(s); }))
      faults.push_back(Quoted(*t) + " lies on a symbol");
    if (!label) continue;
    for (const auto& [isY, band] : bands)
      if (area.Covers(band)) {
        faults.push_back(Quoted(*t) + " stands among the " + (isY ? "y" : "x") + " numbers");
        break;
      }
  }
  LabelsAtTheirLines(log, shown, owed, faults);
  return faults;
}

// The text of a data line's value, for a fault.
inline std::string LineName(const LoggedDataLine& l) {
  char text[40];
  std::snprintf(text, sizeof text, "%.6g", l.Value);
  return std::string("the line of ") + text;
}

// Values alike to single precision name one line (a smooth line and its
// measured points).
inline bool Alike(double a, double b) { return std::fabs(a - b) <= 1e-6 * std::max(1.0, std::fabs(a)); }

inline double PointSegmentDistance(double x, double y, const LoggedLine& s) {
  const double dx = s.X1 - s.X0, dy = s.Y1 - s.Y0, length2 = dx * dx + dy * dy;
  const double t = length2 > 0 ? std::clamp(((x - s.X0) * dx + (y - s.Y0) * dy) / length2, 0.0, 1.0) : 0.0;
  return std::hypot(x - (s.X0 + t * dx), y - (s.Y0 + t * dy));
}

// A line without room for a label of its own: every point of it that shows
// lies within two label heights of another line of its family, so that a
// label beside it or at its end stands about as near that one.
inline bool Crowded(const InkLog& log, const LoggedDataLine& line, double height) {
  std::vector<std::pair<double, double>> points = {{line.X0, line.Y0}, {line.X1, line.Y1}};
  for (const LoggedLine& p : log.Lines)
    if (p.DataLine == line.Id) points.insert(points.end(), {{p.X0, p.Y0}, {(p.X0 + p.X1) / 2, (p.Y0 + p.Y1) / 2}});
  std::vector<const LoggedLine*> others;
  for (const LoggedLine& p : log.Lines)
    if (const LoggedDataLine* d = p.DataLine > 0 && p.DataLine != line.Id ? log.DataLine(p.DataLine) : nullptr;
        d && d->Family == line.Family && !Alike(d->Value, line.Value))
      others.push_back(&p);
  return std::all_of(points.begin(), points.end(), [&](const auto& q) {
    return std::any_of(others.begin(), others.end(),
                       [&](const LoggedLine* o) { return PointSegmentDistance(q.first, q.second, *o) <= 2 * height; });
  });
}

inline void LabelsAtTheirLines(const InkLog& log, const std::vector<const LoggedText*>& shown, bool owed,
                               std::vector<std::string>& faults) {
  // The height of the smallest label shown: a label takes at least that.
  double height = HUGE_VAL;
  for (const LoggedText* t : shown)
    if (t->DataLine > 0) {
      const TextBox& b = std::isfinite(t->Angle) && !t->Along.IsEmpty() ? t->Along : t->Box;
      height = std::min(height, b.Bottom - b.Top);
    }
  if (!std::isfinite(height)) height = 8;
  for (const LoggedDataLine& l : log.DataLines) {
    if (!owed || !l.LabelDue || !l.Shows) continue;
    const bool labelled =
        std::any_of(shown.begin(), shown.end(), [&](const LoggedText* t) { return t->DataLine == l.Id; });
    if (!labelled && !Crowded(log, l, height)) faults.push_back(LineName(l) + " has no label");
  }
  for (const LoggedText* t : shown) {
    const LoggedDataLine* own = log.DataLine(t->DataLine);
    if (!own || !own->Shows) continue;
    const TextCover cover{t->Box, std::isfinite(t->Angle) ? t->Angle : 0,
                          std::isfinite(t->Angle) ? t->Along : t->Box};
    // The nearest end of the family.
    double ownEnd = std::min(cover.Distance(own->X0, own->Y0), cover.Distance(own->X1, own->Y1));
    const LoggedDataLine* nearest = own;
    double best = ownEnd;
    auto alike = [&](double v) { return Alike(v, own->Value); };
    for (const LoggedDataLine& l : log.DataLines) {
      if (l.Id == own->Id || l.Family != own->Family || !l.Shows || alike(l.Value)) continue;
      const double d = std::min(cover.Distance(l.X0, l.Y0), cover.Distance(l.X1, l.Y1));
      if (d < best) best = d, nearest = &l;
    }
    if (nearest == own) continue;
    // Beside its own line, and nearer it than any other.
    double ownLine = ownEnd, other = best;
    for (const LoggedLine& l : log.Lines) {
      if (l.DataLine == own->Id) {
        ownLine = std::min(ownLine, cover.Distance(l.X0, l.Y0, l.X1, l.Y1));
      } else if (const LoggedDataLine* d = l.DataLine > 0 ? log.DataLine(l.DataLine) : nullptr;
                 d && d->Family == own->Family && !alike(d->Value)) {
        other = std::min(other, cover.Distance(l.X0, l.Y0, l.X1, l.Y1));
      }
    }
    // Beside its own line: within twice its own height of it.
    if (ownLine <= 2 * (cover.Along.Bottom - cover.Along.Top) && ownLine < other) continue;
    faults.push_back(Quoted(*t) + " stands nearer " + LineName(*nearest) + " than its own line");
  }
}

// The texts of the picture that a box laid over it (a widget over the
// picture) hides in part.
inline std::vector<std::string> HiddenTexts(const InkLog& log, const TextBox& cover) {
  std::vector<std::string> faults;
  for (const LoggedText& t : log.Texts)
    if (Visible(t) && Shows(t.Box, cover) && TextArea(t).Covers(Shrunk(cover, Slack)))
      faults.push_back(Quoted(t) + " is hidden");
  return faults;
}

}  // namespace cambrel::readable
