#pragma once
// The contour engine shared by both drawing layers: the sweep over the cells
// of a grid [line i][point j] that finds where the contoured quantity crosses
// each level, the cut of the segments at a boundary curve (the surge line),
// and the choice of one label place per level. It draws nothing: segments and
// label places go to a sink, and each layer's emitter draws them with its own
// pens. All crossing and cutting work is done in device units (Doubles).

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "diagrams/ContourLevels.h"
#include "drawing/core/PlotState.h"
#include "model/MapTypes.h"

namespace cambrel {

// The grid a family contours: the plotted X and Y and the quantity Z, lines
// 1..NumLines with PointCount points each.
struct ContourField {
  TMapMatrix X{}, Y{}, Z{};
  NumberofPoints PointCount{};
  int NumLines = 0;
};

// The boundary curve in device units with the slope of each of its segments.
struct ContourBoundary {
  std::array<double, 61> BX{}, BY{}, Slope{};  // points 1..Count
  int Count = 0;
  // BX never falls (and is a number): a segment's place on the curve is
  // found by halving instead of a walk from the start.
  bool Ascending = false;
};

// The boundary curve (world points 1..count) in device units; `rounded` gives
// whole device units (all families but efficiency). A curve of fewer than 2
// points cuts nothing.
void BoundaryToDevice(const TPlotScale& s, const Parameter_Values& curveX, const Parameter_Values& curveY, int count,
                      bool rounded, ContourBoundary& b);

// Keeps the part of a segment below the boundary curve (device y grows
// downwards, so "below" is a larger y): both ends below keep it, both above
// drop it, otherwise the end above is moved onto the curve's chord there, in
// whole device units. parallelAtMiddle: parallel lines meet at the middle of
// the segment (efficiency) instead of the middle of the chord. False when
// the segment is dropped, also when the cut point is not finite.
bool ClipSegmentToBoundary(const ContourBoundary& b, bool parallelAtMiddle, double& x1, double& y1, double& x2,
                           double& y2);

enum class ContourFamily : std::uint8_t { Efficiency, WorkCoefficient, ExitFlow, ZeroWork };

// A segment found in a cell: world ends as found (before any cut) and the
// device ends to draw.
struct ContourSegment {
  int Level = 0;  // index into the level list
  double WorldX1 = 0, WorldY1 = 0, WorldX2 = 0, WorldY2 = 0;
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

// A label place: the midpoint of a segment, the direction to write along (dy
// upwards on the page) and the anchor (16 centre top, 19 right top, 13 left
// top).
struct ContourLabelPlace {
  int Level = 0;
  double X = 0, Y = 0, Dx = 0, Dy = 0;
  int Anchor = 13;
};

class ContourSink {
 public:
  virtual ~ContourSink() = default;
  virtual void Segment(const ContourSegment& segment) = 0;
  // False when the label was not written there (it would lie on another
  // label): the level's next eligible segment is tried.
  virtual bool Label(const ContourLabelPlace&) { return true; }
};

struct ContourSweep {
  ContourFamily Family = ContourFamily::Efficiency;
  // Cut at the boundary (when it has at least 2 points).
  const ContourBoundary* Boundary = nullptr;
  // Clip to the plot area (the canvas layer; the anti-aliased layer's clip
  // region bounds its picture instead).
  bool ClipToPlotArea = true;
  // Efficiency: look for label places, starting the sweep at this line.
  bool Labels = false;
  int PeakLine = 1;
};

// Sweeps the cells for every level and hands the segments and label places
// to the sink. Efficiency: two passes from the peak line, lines and points
// descending, up to three repetitions while no label place is found; the
// other families: one ascending sweep. A cell spans the points both its lines
// have.
void SweepContours(const TPlotScale& s, const ContourField& f, const ContourLevelList& levels,
                   const ContourSweep& sweep, ContourSink& sink);

// The cells each level crosses (its value lies strictly between the
// smallest and the largest of the cell's corners), lines and points
// ascending: every level would otherwise visit every cell. A cell that
// crosses no level gives no segment at any. A cell is one number (line i,
// point j).
class ContourCrossedCells {
 public:
  enum class Corners : std::uint8_t {
    FirstDecides,  // the range as std::min / std::max give it: a first corner that is not a number skips the cell
    NumbersOnly,   // the range of the corners that are numbers
  };
  // `cells[i]` is the count of cells between lines i and i + 1.
  void Find(const TMapMatrix& z, int lines, const std::array<int, MaxLines + 1>& cells, const ContourLevelList& levels,
            Corners corners);
  std::span<const std::uint16_t> Of(int level) const;
  static std::uint16_t CellOf(int i, int j) { return static_cast<std::uint16_t>(i * 64 + j); }
  static int LineOf(std::uint16_t c) { return c / 64; }
  static int PointOf(std::uint16_t c) { return c % 64; }

 private:
  std::vector<std::uint16_t> cells_;
  std::array<int, MaxContourLevels + 2> starts_{};
};

// The cell rule on its own, for one level: the crossed edges e1 = A-B,
// e2 = A-C, e3 = C-D, e4 = B-D (bit k-1 for ek) of the corners' values
// A = (i, j), B = (i, j+1), C = (i+1, j), D = (i+1, j+1), and the pairs of
// edges joined into segments, in drawing order. Returns the pair count.
struct CellEdges {
  std::uint8_t Crossed = 0;
  std::array<std::array<std::uint8_t, 2>, 6> Pairs{};
  int Count = 0;
};
CellEdges CellSegments(double a, double b, double c, double d, double level);

// The crossing of the level on edge `edge` (0..3 for e1..e4) of the cell
// (i, j), in world units: linear between the edge's corners, from its first
// named one (e1 and e2 from A, e3 from C, e4 from B).
TRealPoint ContourEdgePoint(const ContourField& f, int i, int j, int edge, double level);

// The segments the cell (i, j) gives at the level in world units, in
// CellSegments' order, with their ends from ContourEdgePoint; a segment with
// an end that is not finite is left out. Returns the count.
struct ContourWorldSegment {
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};
int ContourCellSegments(const ContourField& f, int i, int j, double level,
                        std::array<ContourWorldSegment, 2>& segments);

// The spacing of the labels: 3 % of the plot's width, rounded.
int ContourLabelSpacing(const TPlotScale& s);

// The horizontal middle of a cell: the mean of the rounded device x of two
// world x values (the cell's corners on its two lines).
double ContourCellMiddle(const TPlotScale& s, double worldX1, double worldX2);

// The rules a label place is chosen by, for the levels of one drawing, on a
// segment in device units in pass 1, 2 or 3 (each pass looser): a segment is
// refused when its squared length is below 5, when the label of an earlier
// level lies closer than d = spacing div (2 * pass) to its midpoint in both x
// and y, and in pass 1 when it is steeper than 2. The place is the midpoint,
// written rightwards (dy upwards), anchored centre-top on a vertical segment,
// else left-top up to the cell's middle and right-top beyond it.
class ContourLabelRules {
 public:
  explicit ContourLabelRules(int spacing) : spacing_(spacing) {}
  std::optional<ContourLabelPlace> Candidate(int level, int pass, double x1, double y1, double x2, double y2,
                                             double cellMiddle) const;
  // The place's rounded midpoint becomes its level's label position.
  void Placed(const ContourLabelPlace& place);

 private:
  int spacing_;
  std::array<double, MaxContourLevels + 1> x_{}, y_{};
  std::array<bool, MaxContourLevels + 1> placed_{};
};

// The text of a label: the level with two decimals, right-aligned in five
// characters (" 0.87"), or with the decimals it takes to tell it apart from
// the other `levels` (" 0.845" among 0.84 and 0.85).
std::string ContourLabelText(double level, std::span<const double> levels = {});

// The levels of the list, 1 .. Count.
inline std::span<const double> LevelsOf(const ContourLevelList& list) {
  return std::span<const double>(list.Value).subspan(1, list.Count);
}

}  // namespace cambrel
