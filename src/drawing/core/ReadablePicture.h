#pragma once
// The rule of a readable picture, in one place: the label engine judges each
// place of a label by it, and the readability check finds what breaks it in
// what a picture drew (InkLog).
//
// - No text over another, none across the picture's edge or its clip; two
//   labels one after the other along a line a blank apart at least.
// - Every numbered axis shows two numbers at least; every line label reads
//   its own line's value, nearer it than a tenth of the way to its
//   neighbour's.
// - Every text has a kind. A heading, an axis title or number, a legend or an
//   info text is crossed by no frame, axis, curve, marker or leader line (a
//   grid line may pass under it) and covers no symbol or marker.
// - A label (of a line, a contour, a value, a point) is crossed by no line
//   but the grid's and its own line's and leader's, covers no symbol, and
//   stands not among an axis's numbers (left of the plot among the y
//   numbers, below it among the x numbers), where it would read as one of
//   them.
// - Every data line the picture owes a label has one; a label left out is
//   noted in the ink log with its reason, and only a picture smaller than the
//   windows show may leave one out.
// - A label of a data line stands at it: beside it (within a few of its
//   heights) and nearer it than any other line of its family; or, where no
//   such place was free, anywhere in the plot with a leader from it to its
//   line. A leader crosses no text (it is a line like any other there) and
//   no frame or axis.
// Each fault the check finds is one line of text naming the texts.

#include <string>
#include <vector>

#include "drawing/core/InkLog.h"
#include "drawing/core/TextBox.h"

namespace cambrel::readable {

// Overlaps and crossings up to this many device units are the rounding of
// whole-unit positions and the width of a pen, not seen on the screen. The
// check allows them; the engine does not.
inline constexpr double Slack = 1;

// A label stands beside its line within this many of its own heights.
inline constexpr double BesideHeights = 3;

// How much nearer its own line than any other the engine puts a label: the
// text as drawn may lie a unit or so from where it was measured.
inline constexpr double NearerBy = 2;

// A leader touches its label and its line within this.
inline constexpr double LeaderReach = 2;

// Two labels stand at least this part of their height apart where one
// follows the other along its line (about a blank): closer, their numbers
// read as one.
inline constexpr double LabelAir = 0.2;

// What a logged text covers: the box of its characters, turned where it is
// turned along a line.
TextCover CoverOf(const LoggedText& t);

// The cover less `by` at each side (a cover less than that across stays as
// it is).
TextCover Shrunk(const TextCover& c, double by);

// Two covers overlap: they meet along the axes of both.
bool Overlap(const TextCover& a, const TextCover& b);

// A label's cover with a blank's air (LabelAir) at both ends of the line it
// is written along: another label's that overlaps it runs into it.
TextCover WithAir(const TextCover& c);

// Whether a line of this kind and data line may cross a text of this kind
// that names data line `own` (0: none): the grid may pass under any text;
// a label's own line and its leader may pass through it.
bool MayCross(const LoggedLine& line, TextInk kind, int own);

// A label of height `height` whose ink lies `own` from its own line and
// `other` from the nearest other line of its family stands at its own
// line: beside it, and nearer it than the other by more than `margin`.
bool StandsAtItsLine(double own, double other, double height, double margin);

// Values alike to single precision name one line (a smooth line and its
// measured points).
bool Alike(double a, double b);

// The texts of the picture that cannot be read, as faults. owed false: a
// line owed a label may go without it where the ink log says why (a picture
// smaller than the windows show).
std::vector<std::string> UnreadableTexts(const InkLog& log, const TextBox& picture, bool owed = true);

// The texts of the picture that a box laid over it (a widget over the
// picture) hides in part.
std::vector<std::string> HiddenTexts(const InkLog& log, const TextBox& cover);

}  // namespace cambrel::readable
