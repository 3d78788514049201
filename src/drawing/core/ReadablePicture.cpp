/*
 * Searches the ink log of a drawn picture for texts that cannot be read and words each finding as
 * a sentence. UnreadableTexts gathers the texts that show, compares them in pairs, checks the axis
 * numbers and line values, then holds each text against lines, symbols and number bands, and ends
 * with LabelsAtTheirLines. HiddenTexts is a separate check for a box laid over the picture. Both
 * build on the same text covers, shrunk by Slack so that a touch of a unit is no fault. The log is
 * only read, and the checks keep pointers into it while they run.
 */
#include "drawing/core/ReadablePicture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>

namespace cambrel::readable {

namespace {

// A text of blanks alone, or one with an empty box, leaves no ink to read, so the checks pass over
// it.
bool Visible(const LoggedText& t) { return !t.Box.IsEmpty() && t.Text.find_first_not_of(' ') != std::string::npos; }

// The part of `a` inside `b`, empty when they are apart.
TextBox Common(const TextBox& a, const TextBox& b) {
  return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right), std::min(a.Bottom, b.Bottom)};
}

bool Inside(const TextBox& box, const TextBox& frame) {
  return box.Left >= frame.Left - Slack && box.Top >= frame.Top - Slack && box.Right <= frame.Right + Slack &&
         box.Bottom <= frame.Bottom + Slack;
}

// The box shows at all: it meets the frame by more than the slack.
bool Shows(const TextBox& box, const TextBox& frame) {
  // For boxes that are apart the common part has a negative width or height, which fails the test
  // below without a case of its own.
  const TextBox c = Common(box, frame);
  return c.Right - c.Left > Slack && c.Bottom - c.Top > Slack;
}

TextBox ShrunkBox(const TextBox& b, double by) {
  const TextBox s{b.Left + by, b.Top + by, b.Right - by, b.Bottom - by};
  // A box less than twice `by` across would turn inside out; it is kept whole so that a tiny text
  // still takes part in the checks.
  return s.IsEmpty() ? b : s;
}

// A label with its air along its line (`area` as the check judges it): a
// text with blanks at its ends has them for air; others a blank's worth.
TextCover Apart(const LoggedText& t, const TextCover& area) {
  // Blanks at either end already widen the logged box, so more air would ask for a double
  // distance.
  if (t.Text.empty() || t.Text.front() == ' ' || t.Text.back() == ' ') return area;
  // (Upright ones too, whose characters CoverOf takes as a box.)
  const bool along = std::isfinite(t.Angle) && !t.Along.IsEmpty();
  // The air is added to the full box, not to the shrunk `area`: a label 10 high is widened by 2 at
  // each end.
  return WithAir(along ? TextCover{t.Box, t.Angle, t.Along} : TextCover::Upright(t.Box));
}

// The blanks at the ends are dropped, so a fault names the text as it is seen. A text of blanks
// alone comes out as a pair of quotes.
std::string Quoted(const LoggedText& t) {
  std::string s = t.Text;
  s.erase(0, s.find_first_not_of(' '));
  s.erase(s.find_last_not_of(' ') + 1);
  return "\"" + s + "\"";
}

// The number a label reads, with a point or a comma, after any words before
// it ("speed = 0.9"); NaN when it reads none.
double NumberIn(const std::string& text) {
  std::string s = text;
  std::replace(s.begin(), s.end(), ',', '.');
  // Parsing starts at the first sign, point or digit and stops where the number ends, so "speed =
  // 0,9 m" reads 0.9. A sign or point that starts no number gives NaN.
  const auto start = s.find_first_of("-.0123456789");
  if (start == std::string::npos) return std::numeric_limits<double>::quiet_NaN();
  char* end = nullptr;
  const double v = std::strtod(s.c_str() + start, &end);
  return end == s.c_str() + start ? std::numeric_limits<double>::quiet_NaN() : v;
}

// The corners of a cover in the frame turned by `angle`.
TextBox InFrame(const TextCover& c, double angle) {
  // Turns the four corners and encloses them in a box square to the turned axes. Overlap can then
  // compare it with another cover's Along box, which lies in that same frame.
  double xs[4], ys[4];
  c.Corners(xs, ys);
  const double cs = std::cos(angle), sn = std::sin(angle);
  TextBox b;
  for (int k = 0; k < 4; ++k) {
    const double u = xs[k] * cs - ys[k] * sn, v = xs[k] * sn + ys[k] * cs;
    b = Enclosing(b, {u, v, u, v});
  }
  return b;
}

// Where an axis's numbers stand: from the first to the last of them, and
// across to the axis line (a label between the numbers and their ticks reads
// as a number too).
std::vector<std::pair<bool, TextBox>> NumberBands(const InkLog& log, const std::vector<const LoggedText*>& shown) {
  // Keyed by axis number, so the bands come out in the order of the axes whatever the order of the
  // texts.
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
    // An axis line farther off than twice the band's own depth is taken to belong elsewhere, and
    // the band then keeps to its numbers.
    const double reach = 2 * (isY ? box.Right - box.Left : box.Bottom - box.Top);
    // For x numbers `nearest` holds the negated height of the line, so that the smallest value is
    // the lowest line above them. Numbers with their top at 410 under an axis at 400 give -400, a
    // gap of 10, and the top moves to 400. With no line found the gap is infinite and the band
    // stays as it is.
    double nearest = HUGE_VAL;
    for (const LoggedLine& l : log.Lines) {
      if (l.Kind != LineInk::Axis) continue;
      // Only an upright line right of the y numbers that runs beside their band counts; the x
      // numbers below ask for a level line above them in the same way.
      if (isY && std::fabs(l.X0 - l.X1) < 0.5 && l.X0 >= box.Right - Slack && std::min(l.Y0, l.Y1) < box.Bottom &&
          std::max(l.Y0, l.Y1) > box.Top)
        nearest = std::min(nearest, l.X0);
      if (!isY && std::fabs(l.Y0 - l.Y1) < 0.5 && l.Y0 <= box.Top + Slack && std::min(l.X0, l.X1) < box.Right &&
          std::max(l.X0, l.X1) > box.Left)
        nearest = std::min(nearest, -l.Y0);
    }
    if (isY && nearest - box.Right <= reach) box.Right = nearest;
    if (!isY && box.Top + nearest <= reach) box.Top = -nearest;
    out.push_back(band);
  }
  return out;
}

std::string LineName(const LoggedDataLine& l) {
  char text[40];
  std::snprintf(text, sizeof text, "%.6g", l.Value);
  return std::string("the line of ") + text;
}

// The foot of the perpendicular is clamped to the segment, so beyond an end the distance is to
// that end. From (13, 4) to the segment (0, 0)-(10, 0), t is cut from 1.3 to 1 and the distance is
// 5. A segment without length counts as a point.
double PointSegmentDistance(double x, double y, double x0, double y0, double x1, double y1) {
  const double dx = x1 - x0, dy = y1 - y0, length2 = dx * dx + dy * dy;
  const double t = length2 > 0 ? std::clamp(((x - x0) * dx + (y - y0) * dy) / length2, 0.0, 1.0) : 0.0;
  return std::hypot(x - (x0 + t * dx), y - (y0 + t * dy));
}

// The two segments cross away from the ends of the first (by more than the
// slack along it).
bool CrossesAwayFromEnds(const LoggedLine& a, const LoggedLine& b) {
  const double rx = a.X1 - a.X0, ry = a.Y1 - a.Y0, sx = b.X1 - b.X0, sy = b.Y1 - b.Y0;
  // The cross product of the two directions: near zero they are parallel and have no single
  // crossing, and dividing by it would blow up.
  const double denominator = rx * sy - ry * sx;
  const double length = std::hypot(rx, ry);
  if (std::fabs(denominator) < 1e-12 || length <= 2 * Slack) return false;
  const double qx = b.X0 - a.X0, qy = b.Y0 - a.Y0;
  // `t` is the place of the crossing along the first segment and `u` along the second, each 0 to 1
  // from end to end. For a first segment 10 long the margin is 0.1, so only a crossing between 0.1
  // and 0.9 counts.
  const double t = (qx * sy - qy * sx) / denominator, u = (qx * ry - qy * rx) / denominator;
  const double margin = Slack / length;
  return t > margin && t < 1 - margin && u >= 0 && u <= 1;
}

const char* Article(LineInk kind) { return kind == LineInk::Axis ? "an " : "a "; }

// Owed labels present, and each label of a data line at its line.
void LabelsAtTheirLines(const InkLog& log, const std::vector<const LoggedText*>& shown, bool owed,
                        std::vector<std::string>& faults) {
  for (const LoggedDataLine& l : log.DataLines) {
    if (!l.LabelDue || !l.Shows) continue;
    const bool labelled =
        std::any_of(shown.begin(), shown.end(), [&](const LoggedText* t) { return t->DataLine == l.Id; });
    if (labelled) continue;
    // Where labels are not owed, a missing one is still a fault unless the log noted it as left
    // out.
    const bool noted = std::any_of(log.LeftOut.begin(), log.LeftOut.end(),
                                   [&](const LeftOutLabel& o) { return o.DataLine == l.Id; });
    if (owed)
      faults.push_back(LineName(l) + " has no label");
    else if (!noted)
      faults.push_back(LineName(l) + " has no label and the ink log gives no reason");
  }
  for (const LoggedText* t : shown) {
    const LoggedDataLine* own = log.DataLine(t->DataLine);
    if (!own || !own->Shows) continue;
    const TextCover cover = CoverOf(*t);
    // Lines of the same family with a like value are pieces of the same line, so they are no
    // rivals for the label. A null line, from ink that belongs to no data line, is refused too.
    auto family = [&](const LoggedDataLine* d) { return d && d->Family == own->Family && !Alike(d->Value, own->Value); };
    // The distance starts from the two logged points of the data line; the segments drawn for it
    // can only bring it nearer.
    double ownDistance = std::min(cover.Distance(own->X0, own->Y0), cover.Distance(own->X1, own->Y1));
    double other = HUGE_VAL;
    const LoggedDataLine* nearest = nullptr;
    for (const LoggedDataLine& d : log.DataLines) {
      if (d.Id == own->Id || !d.Shows || !family(&d)) continue;
      const double e = std::min(cover.Distance(d.X0, d.Y0), cover.Distance(d.X1, d.Y1));
      if (e < other) other = e, nearest = &d;
    }
    std::vector<const LoggedLine*> leaders;
    for (const LoggedLine& l : log.Lines) {
      // Leaders are set aside before the distances are taken. Otherwise a leader touching its
      // label would make any label seem to stand at its line.
      if (l.Kind == LineInk::Leader) {
        // It counts as this label's leader only when it comes within 3 units of the cover
        // (LeaderReach and Slack together).
        if (l.DataLine == own->Id && cover.Distance(l.X0, l.Y0, l.X1, l.Y1) <= LeaderReach + Slack)
          leaders.push_back(&l);
        continue;
      }
      if (l.DataLine == own->Id) {
        ownDistance = std::min(ownDistance, cover.Distance(l.X0, l.Y0, l.X1, l.Y1));
      } else if (const LoggedDataLine* d = log.DataLine(l.DataLine); family(d)) {
        const double e = cover.Distance(l.X0, l.Y0, l.X1, l.Y1);
        if (e < other) other = e, nearest = d;
      }
    }
    // A label with a leader may stand anywhere, so it is judged by where the leader goes and skips
    // the distance test below.
    if (!leaders.empty()) {
      // Led to its line: the leader's far end on it.
      auto onOwnLine = [&](double x, double y) {
        if (std::hypot(x - own->X0, y - own->Y0) <= LeaderReach + Slack ||
            std::hypot(x - own->X1, y - own->Y1) <= LeaderReach + Slack)
          return true;
        // (A line drawn in several pieces, a contour level, is one line.)
        return std::any_of(log.Lines.begin(), log.Lines.end(), [&](const LoggedLine& l) {
          const LoggedDataLine* d = l.Kind == LineInk::Leader ? nullptr : log.DataLine(l.DataLine);
          return d && d->Family == own->Family && Alike(d->Value, own->Value) &&
                 PointSegmentDistance(x, y, l.X0, l.Y0, l.X1, l.Y1) <= LeaderReach + Slack;
        });
      };
      // Either end of the leader may be the one on the line, so the direction it was drawn in does
      // not matter here.
      const bool reaches = std::any_of(leaders.begin(), leaders.end(), [&](const LoggedLine* l) {
        return onOwnLine(l->X0, l->Y0) || onOwnLine(l->X1, l->Y1);
      });
      if (!reaches) faults.push_back(Quoted(*t) + " has a leader that does not reach " + LineName(*own));
      continue;
    }
    // The check asks for no margin: a label 10 high passes at 12 from its own line with the next
    // at 12.5, and fails with both at 12. Without a rival line `other` is infinite, and only the
    // limit of three heights is left.
    if (StandsAtItsLine(ownDistance, other, cover.Along.Bottom - cover.Along.Top, 0)) continue;
    if (nearest && other <= ownDistance)
      faults.push_back(Quoted(*t) + " stands nearer " + LineName(*nearest) + " than its own line");
    else
      faults.push_back(Quoted(*t) + " stands away from " + LineName(*own));
  }
  // A leader keeps within the plot: it crosses no frame or axis.
  for (const LoggedLine& leader : log.Lines) {
    if (leader.Kind != LineInk::Leader) continue;
    const LoggedText* named = nullptr;
    for (const LoggedText* t : shown)
      if (t->DataLine == leader.DataLine && leader.DataLine > 0) named = t;
    // One flag for each kind of line, so a leader through several frame lines is reported once.
    // The index is the LineInk value, which has to stay below 6.
    bool crossed[6] = {};
    for (const LoggedLine& l : log.Lines) {
      if (l.Kind != LineInk::Frame && l.Kind != LineInk::Axis) continue;
      const int k = static_cast<int>(l.Kind);
      if (crossed[k] || !CrossesAwayFromEnds(leader, l)) continue;
      crossed[k] = true;
      faults.push_back("the leader of " + (named ? Quoted(*named) : std::string("a label")) + " crosses " +
                       Article(l.Kind) + InkName(l.Kind) + " line");
    }
  }
}

}  // namespace

TextCover CoverOf(const LoggedText& t) {
  // The sine of twice the angle vanishes at each quarter turn, where the upright box already fits
  // the text exactly. At 45 degrees it is 1 and the turned box is used.
  const bool turned = std::isfinite(t.Angle) && !t.Along.IsEmpty() && std::fabs(std::sin(2 * t.Angle)) > 1e-6;
  return turned ? TextCover{t.Box, t.Angle, t.Along} : TextCover::Upright(t.Box);
}

TextCover Shrunk(const TextCover& c, double by) {
  // Both boxes shrink by the same amount, so the upright and the turned view of a text stay in
  // step. An empty Along stays empty, which marks the cover as not turned.
  return {ShrunkBox(c.Box, by), c.Angle, c.Along.IsEmpty() ? c.Along : ShrunkBox(c.Along, by)};
}

bool Overlap(const TextCover& a, const TextCover& b) {
  // The upright boxes are compared first, as they settle most pairs without turning any corners.
  // For two covers that are not turned they are the whole answer.
  if (!a.Box.Meets(b.Box)) return false;
  const bool aTurned = a.Angle != 0 && !a.Along.IsEmpty(), bTurned = b.Angle != 0 && !b.Along.IsEmpty();
  if (!aTurned && !bTurned) return true;
  // Apart along an axis of either: they do not meet.
  if (aTurned && !a.Along.Meets(InFrame(b, a.Angle))) return false;
  // Both frames have to be tried. A turned text can pass the corner of an upright one with their
  // upright boxes meeting, and only the view along the turned text shows the gap.
  if (bTurned && !b.Along.Meets(InFrame(a, b.Angle))) return false;
  return true;
}

TextCover WithAir(const TextCover& c) {
  // Without a turned box the line of writing is taken as level, and the air goes left and right
  // only.
  if (c.Along.IsEmpty()) {
    const double air = LabelAir * (c.Box.Bottom - c.Box.Top);
    return TextCover::Upright({c.Box.Left - air, c.Box.Top, c.Box.Right + air, c.Box.Bottom});
  }
  const double air = LabelAir * (c.Along.Bottom - c.Along.Top);
  return c.Narrowed(-air, -air);
}

bool MayCross(const LoggedLine& line, TextInk kind, int own) {
  if (line.Kind == LineInk::Grid) return true;
  // `own` above 0 is needed because a label and a line that both name no data line would otherwise
  // match. A leader carrying the label's data line passes here as well.
  return kind == TextInk::Label && own > 0 && line.DataLine == own;
}

// Both limits have to hold. The comparison with the other line is strict, so a label midway
// between two lines stands at neither.
bool StandsAtItsLine(double own, double other, double height, double margin) {
  return own <= BesideHeights * height && own + margin < other;
}

bool Alike(double a, double b) { return std::fabs(a - b) <= 1e-6 * std::max(1.0, std::fabs(a)); }

std::vector<std::string> UnreadableTexts(const InkLog& log, const TextBox& picture, bool owed) {
  std::vector<std::string> faults;
  std::vector<const LoggedText*> shown;
  for (const LoggedText& t : log.Texts) {
    if (!Visible(t)) continue;
    const bool clipped = !t.Clip.IsEmpty();
    // A text wholly outside the picture or its clip is no fault here; it is left out of every
    // later step, so a number that does not show is not counted for its axis either.
    if (!Shows(t.Box, picture) || (clipped && !Shows(t.Box, t.Clip))) continue;
    shown.push_back(&t);
    if (!Inside(t.Box, picture))
      faults.push_back(Quoted(t) + " crosses the edge of the picture");
    else if (clipped && !Inside(t.Box, t.Clip))
      faults.push_back(Quoted(t) + " is cut by the clip");
    if (t.Kind == TextInk::None) faults.push_back(Quoted(t) + " is a text of no kind");
  }
  std::vector<TextCover> areas;
  // `areas` runs parallel to `shown`, and the loops below use one index for both.
  for (const LoggedText* t : shown) areas.push_back(Shrunk(CoverOf(*t), Slack));
  for (std::size_t a = 0; a < shown.size(); ++a)
    for (std::size_t b = a + 1; b < shown.size(); ++b)
      if (Shows(shown[a]->Box, shown[b]->Box) && Overlap(areas[a], areas[b]))
        faults.push_back(Quoted(*shown[a]) + " and " + Quoted(*shown[b]) + " overlap");
      else if (shown[a]->Kind == TextInk::Label && shown[b]->Kind == TextInk::Label &&
               (Overlap(Apart(*shown[a], areas[a]), areas[b]) || Overlap(areas[a], Apart(*shown[b], areas[b]))))
        faults.push_back(Quoted(*shown[a]) + " and " + Quoted(*shown[b]) + " run together");

  std::map<int, int> numbers;
  // Each axis starts at 0, so one with no visible number at all is reported too and not just
  // missing from the map.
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
    // The distance to the nearest different value. With lines of 1, 2 and 3 the label of 2 has to
    // read within 0.1 of it, so "2.05" passes and "2.2" does not. A single line leaves the gap
    // infinite, and its label only has to read as some number.
    double gap = std::numeric_limits<double>::infinity();
    for (double v : values)
      if (!Alike(v, t->LineValue)) gap = std::min(gap, std::fabs(v - t->LineValue));
    const double read = NumberIn(t->Text);
    if (std::isnan(read) || (std::isfinite(gap) && std::fabs(read - t->LineValue) > 0.1 * gap))
      faults.push_back(Quoted(*t) + " labels the line of " + std::to_string(t->LineValue));
  }

  // Texts against lines and symbols.
  const auto bands = NumberBands(log, shown);
  for (std::size_t k = 0; k < shown.size(); ++k) {
    const LoggedText* t = shown[k];
    const TextCover& area = areas[k];
    const bool label = t->Kind == TextInk::Label;
    // As for leaders, one fault for each kind of line and text is enough, however many segments of
    // a curve run through the text.
    bool crossed[6] = {};
    // A leader runs from what a label names to the label's edge: one that
    // ends there and reaches it from outside is the label's own (a point's
    // label names no data line), which touches it.
    const TextCover whole = CoverOf(*t);
    // The leader has to end at the label, so (X1, Y1) is the end tested, here against the cover
    // before shrinking.
    auto ownLeader = [&](const LoggedLine& l) {
      if (!label || l.Kind != LineInk::Leader || whole.Distance(l.X1, l.Y1) > LeaderReach) return false;
      const double dx = l.X1 - l.X0, dy = l.Y1 - l.Y0, length = std::hypot(dx, dy);
      const double shortBy = LeaderReach + Slack;
      if (length <= shortBy) return true;
      // The last 3 units are left out of the test, since they may touch the label. Of a leader 20
      // long the first 17 have to stay clear of the text; one that runs through it from the other
      // side is not excused.
      const double f = (length - shortBy) / length;
      return !area.Crossed(l.X0, l.Y0, l.X0 + f * dx, l.Y0 + f * dy);
    };
    for (const LoggedLine& l : log.Lines) {
      const int kind = static_cast<int>(l.Kind);
      if (crossed[kind] || MayCross(l, t->Kind, t->DataLine) || ownLeader(l) || !area.Crossed(l.X0, l.Y0, l.X1, l.Y1))
        continue;
      crossed[kind] = true;
      faults.push_back(Quoted(*t) + " is crossed by " + Article(l.Kind) + InkName(l.Kind) + " line");
    }
    if (std::any_of(log.Symbols.begin(), log.Symbols.end(), [&](const TextBox& s) { return area.Meets(s); }))
      faults.push_back(Quoted(*t) + " lies on a symbol");
    // Only labels can be mistaken for axis numbers, and the numbers themselves lie in their own
    // band, so all other kinds stop here.
    if (!label) continue;
    for (const auto& [isY, band] : bands)
      if (area.Meets(band)) {
        faults.push_back(Quoted(*t) + " stands among the " + (isY ? "y" : "x") + " numbers");
        break;
      }
  }
  LabelsAtTheirLines(log, shown, owed, faults);
  return faults;
}

std::vector<std::string> HiddenTexts(const InkLog& log, const TextBox& cover) {
  std::vector<std::string> faults;
  // The covering box is shrunk as the texts are, so a widget that only touches a text does not
  // count as hiding it.
  const TextBox hidden = ShrunkBox(cover, Slack);
  for (const LoggedText& t : log.Texts)
    if (Visible(t) && Shows(t.Box, cover) && Shrunk(CoverOf(t), Slack).Meets(hidden))
      faults.push_back(Quoted(t) + " is hidden");
  return faults;
}

}  // namespace cambrel::readable
