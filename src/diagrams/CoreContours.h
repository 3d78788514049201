#pragma once
// The contour lines of the core-stream efficiency window's Contours picture:
// an efficiency matrix [speed line][beta line] over the lines' speeds (x) and
// the beta of the beta lines from 0 to 1 (y), in the scaling the picture's
// frame diagram left current.
//
// It has levels of its own, sweeps every cell in the order of the lines and
// beta lines, and looks for each level's label in up to three passes, the
// later ones looser, drawing in the first only; a label goes on the level's
// n-th eligible segment (the label ordinal). The cell rule, the crossings on
// the edges and the rules of a label place are the contour engine's.

#include <memory>
#include <span>
#include <optional>
#include <vector>

#include "diagrams/ContourEngine.h"
#include "diagrams/ContourLevels.h"
#include "drawing/core/DrawingSurface.h"
#include "drawing/core/PictureLabels.h"
#include "drawing/core/PlotState.h"
#include "model/MapTypes.h"

namespace cambrel {

struct CoreContourBounds {
  double Best = 0;   // the efficiency the levels step down from
  double Lower = 50;  // per cent: the levels end with the first one below it
};

// Best: the peak of the top line, taken over by the peaks of the lines below
// it as long as they do not fall. Lower: the larger of the matrix's smallest
// value and half of best, in per cent, at least 50. Lines 1..ns, beta lines
// 1..nb.
CoreContourBounds CoreContourRange(const TMapMatrix& z, int ns, int nb);

// The levels, in per cent first: T = the whole per cents of best, then T - 1,
// T - 2, two steps of 1 or 2 that end on an even level, the multiple of 5 at
// least 3 below, the next multiple of 10 below that, then steps of 10 until a
// level below Lower has been added; 8 to 40 levels.
ContourLevelList CoreContourLevels(const CoreContourBounds& bounds);

// The grid of the picture: x = the line's speed, y = (j - 1) / (nb - 1).
std::unique_ptr<ContourField> CoreContourField(const TMapMatrix& z, const Parameter_Values& speeds, int ns, int nb);

// One drawing's tracing: the level being traced, the pass, the label state.
class CoreContourTrace {
 public:
  CoreContourTrace(DrawingSurface& canvas, TPlotState& ps, const TLogFont& font, const ContourField& field,
                   int labelOrdinal, bool labelled);

  // Level n (1..40) of value `value` starts unlabelled, its count of eligible
  // segments at 0; the count is kept over the passes. Its label tells it
  // apart from the other `levels`.
  void BeginLevel(int n, double value, std::span<const double> levels = {});
  void BeginPass(int pass) { pass_ = pass; }
  bool LevelLabelled() const { return levelLabelled_; }
  int EligibleSegments() const { return eligible_; }

  // The segments of the cell of lines i, i + 1 and beta lines j, j + 1 at the
  // level, in device units without rounding, each to DrawContourSegment.
  void ContourCell(int i, int j);
  // Clipped to the plot area (dropped when nothing remains), drawn in pass 1
  // and, while the level has no label and labels are on, offered for it.
  void DrawContourSegment(int i, double x1, double y1, double x2, double y2);
  // A place of the level's label on the segment in the cell of lines i and
  // i + 1, unless the label rules refuse it: every eligible place is kept,
  // from the label ordinal on and then those before it, and when the level
  // ends (the next BeginLevel, or EndLevels) its label goes to the picture's
  // label engine with them, where its eligible segments reach the ordinal.
  // The place, where it is eligible.
  std::optional<ContourLabelPlace> WriteContourLabel(int i, double x1, double y1, double x2, double y2);
  // The last level's label, where it was kept.
  void EndLevels();

 private:
  DrawingSurface& canvas_;
  TPlotState& ps_;
  TLogFont font_;  // a copy: callers hand in temporaries
  const ContourField& field_;
  int labelOrdinal_;
  bool labelled_;
  ContourLabelRules rules_;
  int level_ = 0;
  double value_ = 0;
  std::span<const double> levels_;
  int pass_ = 1;
  bool levelLabelled_ = false;
  int eligible_ = 0;
  std::optional<InkDataLine> line_;  // the level drawn
  int dataLine_ = 0;
  std::vector<LabelSpot> kept_, early_;  // the places kept, from the ordinal on and before it
};

// A segment dashed with the plot state's dash and gap, without circles.
void DrawContourDash(DrawingSurface& canvas, TPlotState& ps, double x1, double y1, double x2, double y2);

// The contour lines of z (lines 1..ns, beta lines 1..nb) over the speeds: pen
// and labels in `colour`, the pen LineWidth x PenScale wide; dashed, or solid
// (DashLength is then 1e10 for the drawing and restored after it); labelled
// " 0.88" on the labelOrdinal-th eligible segment of a level when `labelled`.
// The text colour is black afterwards. Returns the levels.
ContourLevelList DrawCoreContours(DrawingSurface& canvas, TPlotState& ps, const TLogFont& font, TColor colour,
                                  int labelOrdinal, int ns, int nb, bool dashed, bool labelled, const TMapMatrix& z,
                                  const Parameter_Values& speeds);

}  // namespace cambrel
