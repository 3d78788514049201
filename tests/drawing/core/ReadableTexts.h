#pragma once
// Whether every text of a picture can be read, from the texts its surface
// logged: none over another, none across the picture's edge or its clip,
// every numbered axis with two numbers at least, every line label nearer its
// own line's value than a tenth of the way to its neighbour's. Each fault is
// one line of text naming the texts.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "drawing/core/TextLog.h"

namespace cambrel::readable {

// Overlaps and crossings up to this many device units are the rounding of
// whole-unit positions, not seen on the screen.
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

inline std::vector<std::string> UnreadableTexts(const TextLog& log, const TextBox& picture) {
  std::vector<std::string> faults;
  std::vector<const LoggedText*> shown;
  for (const LoggedText& t : log.Texts) {
    if (!Visible(t)) continue;
    const bool clipped = !t.Clip.IsEmpty();
    if (!Shows(t.Box, picture) || (clipped && !Shows(t.Box, t.Clip))) continue;
    shown.push_back(&t);
    if (!Inside(t.Box, picture)) faults.push_back(Quoted(t) + " crosses the edge of the picture");
    else if (clipped && !Inside(t.Box, t.Clip)) faults.push_back(Quoted(t) + " is cut by the clip");
  }
  for (std::size_t a = 0; a < shown.size(); ++a)
    for (std::size_t b = a + 1; b < shown.size(); ++b)
      if (Shows(shown[a]->Box, shown[b]->Box))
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
  return faults;
}

}  // namespace cambrel::readable
