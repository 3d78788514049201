/*
 * Draws labelled contours of a matrix over speed and a beta coordinate running from 0 to 1.
 * DrawCoreContours derives the levels from the matrix's range, builds the field, lists the cells
 * each level crosses and passes them to a CoreContourTrace level by level. The trace clips and
 * dashes the segments and gathers possible label places on the way. A level's label is made only
 * when the next level begins or EndLevels is called, so the last level needs that final call.
 */
#include "diagrams/CoreContours.h"

#include <algorithm>
#include <cmath>

#include "diagrams/ContourLabel.h"
#include "drawing/core/Lines.h"
#include "drawing/core/MarkedText.h"
#include "drawing/core/PictureLabels.h"
#include "drawing/core/PlotScale.h"
#include "model/Rounding.h"

namespace cambrel {

namespace {

constexpr TColor Black = 0x000000;

// The largest multiple of 5 that does not exceed v.
std::int64_t MultipleOf5Below(std::int64_t v) { return v >= 0 ? v / 5 * 5 : -((-v + 4) / 5 * 5); }

int Lines(int n) { return std::clamp(n, 0, MaxLines); }
int BetaLines(int n) { return std::clamp(n, 0, MaxPoints); }

}  // namespace

CoreContourBounds CoreContourRange(const TMapMatrix& z, int ns, int nb) {
  ns = Lines(ns), nb = BetaLines(nb);
  CoreContourBounds b;
  if (ns < 1) return b;
  std::array<double, MaxLines + 1> peak{};
  double minimum = 1e10;
  for (int i = 1; i <= ns; ++i) {
    peak[i] = -1000;
    for (int j = 1; j <= nb; ++j) {
      peak[i] = std::max(peak[i], static_cast<double>(z[i][j]));
      minimum = std::min(minimum, static_cast<double>(z[i][j]));
    }
  }
  b.Best = peak[ns];
  for (int l = ns - 1; l >= 1 && peak[l] >= b.Best; --l) b.Best = peak[l];
  // Lower is in per cent while Best is a fraction. A best of 0.84 with a minimum of 0.3 gives 42,
  // which is raised to 50.
  b.Lower = std::max(100 * std::max(minimum, 0.5 * b.Best), 50.0);
  return b;
}

// A best of 0.846 with a lower bound of 50 gives 84, 83, 82, 80, 78, 75, 70, 60, 50 and 40 per
// cent.
ContourLevelList CoreContourLevels(const CoreContourBounds& bounds) {
  // Whole per cents; a best beyond any efficiency is kept within reach of
  // whole numbers.
  const std::int64_t t = std::clamp<std::int64_t>(Trunc(100 * bounds.Best), -1000000, 1000000);
  std::int64_t level[8] = {};
  level[1] = t;
  level[2] = t - 1;
  level[3] = t - 2;
  // Makes level 4 even whether t is odd or even: 87 leads to 84, 84 to 80.
  level[4] = t % 2 != 0 ? level[3] - 1 : level[3] - 2;
  level[5] = level[4] - 2;
  level[6] = MultipleOf5Below(level[5] - 3);
  level[7] = level[6] % 10 != 0 ? level[6] - 5 : level[6] - 10;
  ContourLevelList list;
  for (int n = 1; n <= 7; ++n) list.Add(static_cast<double>(level[n]) / 100);
  std::int64_t last = level[7];
  for (int n = 8; n <= MaxContourLevels; ++n) {
    last -= 10;
    list.Add(static_cast<double>(last) / 100);
    // Tested after the level is added, so the list ends with one value below the bound unless it
    // is full first.
    if (static_cast<double>(last) < bounds.Lower) break;
  }
  return list;
}

std::unique_ptr<ContourField> CoreContourField(const TMapMatrix& z, const Parameter_Values& speeds, int ns, int nb) {
  ns = Lines(ns), nb = BetaLines(nb);
  auto f = std::make_unique<ContourField>();
  f->NumLines = ns;
  for (int i = 1; i <= ns; ++i) {
    f->PointCount[i] = static_cast<std::uint8_t>(nb);
    for (int j = 1; j <= nb; ++j) {
      f->X[i][j] = speeds[i];
      // Five beta lines lie at 0, 0.25, 0.5, 0.75 and 1; a single one is put at 0, which avoids
      // dividing by zero.
      f->Y[i][j] = nb > 1 ? static_cast<float>(static_cast<double>(j - 1) / (nb - 1)) : 0.0f;
      f->Z[i][j] = z[i][j];
    }
  }
  return f;
}

CoreContourTrace::CoreContourTrace(DrawingSurface& canvas, TPlotState& ps, const TLogFont& font,
                                   const ContourField& field, int labelOrdinal, bool labelled)
    : canvas_(canvas),
      ps_(ps),
      font_(font),
      field_(field),
      labelOrdinal_(labelOrdinal),
      labelled_(labelled),
      rules_(ContourLabelSpacing(ps)) {}

void CoreContourTrace::BeginLevel(int n, double value, std::span<const double> levels) {
  // Must come first: it labels the previous level from the value and levels that are overwritten
  // below.
  EndLevels();
  line_.emplace(canvas_, value, LineFamily::Contour);
  // The id is kept separately because EndLevels closes the line before it makes the label that
  // refers to it.
  dataLine_ = line_->Id();
  level_ = n;
  value_ = value;
  levels_ = levels;
  levelLabelled_ = false;
  eligible_ = 0;
}

void CoreContourTrace::ContourCell(int i, int j) {
  std::array<ContourWorldSegment, 2> segments;
  // A cell yields at most two segments, the size of the array.
  const int count = ContourCellSegments(field_, i, j, value_, segments);
  for (int n = 0; n < count; ++n) {
    const ContourWorldSegment& w = segments[n];
    DrawContourSegment(i, ps_.Xorigin + ToPixelX(ps_, w.X1), ps_.Yorigin - ToPixelY(ps_, w.Y1),
                       ps_.Xorigin + ToPixelX(ps_, w.X2), ps_.Yorigin - ToPixelY(ps_, w.Y2));
  }
}

void CoreContourTrace::DrawContourSegment(int i, double x1, double y1, double x2, double y2) {
  bool visible = true;
  ClipLineMin(ps_, visible, x1, y1, x2, y2);
  if (visible) ClipLineMax(ps_, visible, x1, y1, x2, y2);
  if (!visible) return;
  // Only the first pass draws. Later passes run over the same cells for label places, and drawing
  // again would repeat the dashes.
  if (pass_ == 1) DrawContourDash(canvas_, ps_, x1, y1, x2, y2);
  if (labelled_ && !levelLabelled_) WriteContourLabel(i, x1, y1, x2, y2);
}

std::optional<ContourLabelPlace> CoreContourTrace::WriteContourLabel(int i, double x1, double y1, double x2,
                                                                    double y2) {
  // Every point of a field line has the same x, its speed, so point 1 stands for the whole line.
  const double middle = ContourCellMiddle(ps_, field_.X[i][1], field_.X[i + 1][1]);
  const auto place = rules_.Candidate(level_, pass_, x1, y1, x2, y2, middle);
  if (!place) return std::nullopt;
  ++eligible_;
  (eligible_ < labelOrdinal_ ? early_ : kept_)
      .push_back({place->Anchor, static_cast<double>(ps_.FontHeightSmallest), place->X, place->Y, place->Dx,
                  place->Dy});
  return place;
}

void CoreContourTrace::EndLevels() {
  line_.reset();
  // A level with fewer eligible segments than the ordinal has no label.
  if (kept_.empty()) {
    early_.clear();
    return;
  }
  LabelToPlace l;
  l.Font = font_;
  l.Text = ContourLabelText(value_, levels_);
  std::vector<LabelSpot> places = std::move(kept_);
  // The early places come after the kept ones, so the place at the ordinal is first in the list.
  places.insert(places.end(), early_.begin(), early_.end());
  // A moved-from vector has no specified content, so kept_ is cleared explicitly. With both lists
  // empty, a repeated call makes no second label.
  kept_.clear(), early_.clear();
  MakeContourLabel(l, value_, dataLine_, std::move(places));
  PlaceLabel(canvas_, ps_, std::move(l));
}

void DrawContourDash(DrawingSurface& canvas, TPlotState& ps, double x1, double y1, double x2, double y2) {
  DashLine(canvas, ps, ps.DashLength, 0, ps.DashGap, x1, y1, x2, y2);
}

ContourLevelList DrawCoreContours(DrawingSurface& canvas, TPlotState& ps, const TLogFont& font, TColor colour,
                                  int labelOrdinal, int ns, int nb, bool dashed, bool labelled, const TMapMatrix& z,
                                  const Parameter_Values& speeds) {
  ns = Lines(ns), nb = BetaLines(nb);
  if (ns < 1) return {};
  const std::unique_ptr<ContourField> field = CoreContourField(z, speeds, ns, nb);
  const ContourLevelList levels = CoreContourLevels(CoreContourRange(z, ns, nb));

  PlotPenColor(canvas, ps, colour);
  canvas.SetTextColor(colour);
  PlotPenWidth(canvas, ps, ps.LineWidth * ps.PenScale);
  // Copies the dash length before the next line may change it and writes it back on leaving the
  // function.
  struct DashRestore {
    double& cell;
    double kept;
    ~DashRestore() { cell = kept; }
  } restore{ps.DashLength, ps.DashLength};
  if (!dashed) ps.DashLength = 1e10;  // one dash as long as any segment

  std::array<int, MaxLines + 1> cells{};
  // Cells lie between neighbouring lines and points, so line ns has none and each line before it
  // has one fewer than its points.
  for (int i = 1; i <= ns - 1; ++i) cells[static_cast<std::size_t>(i)] = nb - 1;
  ContourCrossedCells crossed;
  // Finding the crossed cells once for all levels spares each pass a walk over the whole grid.
  crossed.Find(field->Z, ns, cells, levels, ContourCrossedCells::Corners::NumbersOnly);
  CoreContourTrace trace(canvas, ps, font, *field, labelOrdinal, labelled);
  for (int n = 1; n <= levels.Count; ++n) {
    trace.BeginLevel(n, levels.Value[n], LevelsOf(levels));
    // The later passes only look for a label.
    const int passes = labelled ? 3 : 1;
    for (int pass = 1; pass <= passes && !trace.LevelLabelled(); ++pass) {
      trace.BeginPass(pass);
      for (const std::uint16_t c : crossed.Of(n))
        trace.ContourCell(ContourCrossedCells::LineOf(c), ContourCrossedCells::PointOf(c));
    }
  }
  // Finishes the last level while the text colour is still that of the contours.
  trace.EndLevels();
  canvas.SetTextColor(Black);
  return levels;
}

}  // namespace cambrel
