#pragma once
// A complete x-y diagram of a family of lines in one call: the ranges, the
// page, the axes with their numbers, the grid and three heading lines, then
// the lines as curves and/or symbols with point numbers and line labels. Most
// pictures of the program are one Diagram call that draws the frame and the
// data, followed by overlay calls that add further lines to the same frame.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "drawing/core/DrawingSurface.h"
#include "drawing/core/PlotState.h"
#include "model/MapModel.h"

namespace cambrel {

// Line labels: 0 none, 1 at the first point, 2 at the last point, 3 at the
// first or the last point as the spacing of the lines suggests, 4 at the middle
// point.
enum DiagramLabelPlace : std::uint16_t { LabelsNone = 0, LabelsFirst = 1, LabelsLast = 2, LabelsAuto = 3, LabelsMiddle = 4 };

struct DiagramArgs {
  TLogFont LogFont;  // the caller's font, template of every text

  // The lines: x and y of [line][point], points 1..PointCount[line].
  const TMapMatrix* XValues = nullptr;
  const TMapMatrix* YValues = nullptr;
  NumberofPoints PointCount{};
  Parameter_Values LineValues{};  // shown as the label of a line without label text
  TextArray LineLabels;           // label text per line; empty: the line's value

  // Lines FirstLine..LastLine are drawn; both 0 draws the frame only.
  std::uint8_t FirstLine = 0, LastLine = 0;

  // The requested world ranges; min = max = 0 on either axis scales both axes
  // from the points. Diagram writes back the ranges it used. Callers usually
  // pass the plot scale's min_x .. max_y and store the result there again,
  // so that the axis-scale dialog shows the range in use.
  double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
  // Points besides the lines' that automatic ranges take in: marks that the
  // picture draws over the lines and that must stay within reach in the frame.
  std::vector<TRealPoint> RangePoints;

  std::string Title1, Title2, Title3;  // heading lines
  std::string XTitle, YTitle;

  // The device rectangle of the page; while recording, Diagram writes the
  // metafile page back here.
  std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;

  TColor LineColor = 0;  // the curves on screen and in the display list
  // Symbols: 0 none; 1..10 that symbol on every line; 50 small crosses; 51
  // small crosses and small squares on the last line; 101..200 kind - 100 on
  // the first line and one further per line (10 is followed by 1); 201..299
  // kind - 200 at each line's first point, small crosses at every point; from
  // 301 as 101.., and in the symbols-only mode one further per point as well.
  std::uint16_t SymbolKind = 0;
  std::uint16_t LabelMode = LabelsNone;
  std::uint16_t GridMode = 0;  // 0 none, 1 coarse, 2 fine

  // A printed copy of the diagram last drawn: ranges and axis numbers come
  // from the current scale, and curves are black.
  bool OnPrinter = false;
  bool StraightLines = false;  // straight segments instead of the spline
  bool NumberPoints = false;   // each point's index beside it
  // Into the existing diagram: no ranges, layout, axes, grid or titles.
  bool Overlay = false;
  // Curves with a symbol at every point; false draws symbols only (and none
  // on lines made by interpolation).
  bool DrawCurves = true;

  // Overrides of what Diagram otherwise reads from the model, so that a
  // picture need not write the model: the symbol fill colour (unset:
  // SymbolFillColor) and the per-line flags of lines made by interpolation,
  // which get no symbols in the symbols-only mode (unset:
  // SpeedLineInterpolated).
  std::optional<TColor> SymbolFillColor;
  std::optional<True_or_false> LineInterpolated;

  // Written by Diagram: the data line (InkDataLine) each line was drawn as,
  // by line; 0 where none was noted. The line labels name them.
  std::array<int, MaxLines + 1> DataLines{};
};

// Draws the diagram. Reads SymbolFillColor and SpeedLineInterpolated of the
// model unless args override them. Leaves the scale describing the diagram drawn; the canvas pen gets
// its colour and width back.
void Diagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& model, DiagramArgs& args);

}  // namespace cambrel
