#pragma once
// The speed lines of a compressor map cut at the surge line, in world
// coordinates: a line that rises through the surge curve keeps its last point
// below and ends on the crossing; a line that comes back below starts again
// at the crossing; points above are not drawn.

#include <array>
#include <cstdint>

#include "model/MapTypes.h"

namespace cambrel {

// The surge curve (points 1..Count) with the world slope of each piece.
struct SurgeCurve {
  Parameter_Values X{}, Y{};
  std::array<double, 61> Slope{};  // of piece k (points k, k + 1)
  int Count = 0;
  // X finite and not falling, so that a piece is found by halving.
  bool Ascending = false;
};

// Points 1..count of (x, y); a vertical piece gets a tiny slope of its rise's
// sign.
void SetSurgeCurve(SurgeCurve& curve, const Parameter_Values& x, const Parameter_Values& y, int count);

// Which side of the surge curve each end of a segment lies on. The canvas
// rule extends the curve horizontally to the left of its first point for end
// 1 only, and along its first piece otherwise; the anti-aliased rule
// (extendBoth) extends it along its pieces at both ends. When the ends lie on
// different sides, the end above is moved onto the crossing with the chord of
// the curve between the two ends; an end stays where it was when the
// crossing cannot be formed (a segment parallel to the chord), and the result
// is then false. Needs a curve of at least 2 points (else nothing is above).
bool SegmentCrossesCurve(const SurgeCurve& curve, double& x1, double& y1, double& x2, double& y2, bool& above1,
                         bool& above2, bool extendBoth = false);
// The same with the anti-aliased layer's rule.
bool PointAboveLine(const SurgeCurve& curve, double& x1, double& y1, double& x2, double& y2, bool& above1,
                    bool& above2);

struct SurgeCutRules {
  bool ExtendBoth = false;   // the anti-aliased rule of PointAboveLine
  // Point 1 of every line stays; else it is left out when it lies above the
  // surge curve or, with a range given, below the range's low ends.
  bool KeepFirst = false;
  bool RangeGiven = false;
  double XMin = 0, YMin = 0;
};

// The cut lines in px, py with their point counts (at most 60 points a line);
// firstLine and lastLine are the first and the last line with points
// (numLines and 1 when none has any).
struct SurgeCutLines {
  NumberofPoints Count{};
  int FirstLine = 1, LastLine = 1;
};
void CutSpeedLinesAtSurge(const SurgeCurve& curve, const SurgeCutRules& rules, int numLines,
                          const NumberofPoints& pointCount, const TMapMatrix& x, const TMapMatrix& y, TMapMatrix& px,
                          TMapMatrix& py, SurgeCutLines& cut);

}  // namespace cambrel
