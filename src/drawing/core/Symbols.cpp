/*
 * Builds markers and block arrows from a centre or tip and a size factor. DrawSymbol sets pen and
 * brush, works out the shape for the kind, and sends each step either to the canvas or to the
 * command list in ps, so both branches must stay in step. The plot variants add a limit to the
 * plot area: a marker is kept or dropped whole by its centre, while an arrow is cut line by line.
 * Arrows go through DrawLine rather than choosing between canvas and list here.
 */
#include "drawing/core/Symbols.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "drawing/core/DisplayList.h"
#include "drawing/core/Lines.h"
#include "model/Rounding.h"

namespace cambrel {

namespace {

// Points (1,2) and (3,4) become "PG:1;2;3;4": x and y alternate with the same separator, so a
// reader has to pair them up by position.
void RecordPolygon(TPlotState& ps, std::span<const TPoint> points) {
  std::string line = "PG:";
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i > 0) line.push_back(';');
    line += std::to_string(points[i].x);
    line.push_back(';');
    line += std::to_string(points[i].y);
  }
  ps.PlotCommandList.push_back(std::move(line));
}

}  // namespace

void DrawSymbol(DrawingSurface& canvas, TPlotState& ps, TColor fillColor, std::uint8_t kind, double size,
                std::int32_t x, std::int32_t y) {
  const bool recording = ps.RecordPlotCommands;
  const InkSymbol symbol(canvas);
  // Read before the outline width is set, since the canvas branch puts it back at the end. Pen
  // colour, pen style and brush colour are not put back.
  const int oldWidth = canvas.PenWidth();
  const int outlineWidth = ps.LineWidth * ps.PenScale;
  if (recording) {
    RecordWord(ps, "BS", "bsSolid");
    RecordCommand(ps, "BC", {static_cast<long long>(fillColor)});
    RecordWord(ps, "PS", "psSolid");
    RecordCommand(ps, "PW", {outlineWidth});
    RecordCommand(ps, "PC", {0});
  } else {
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.SetBrushColor(fillColor);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenColor(0);
    canvas.SetPenWidth(outlineWidth);
  }

  const double f = std::max(size, 0.5);
  // The shapes are built from these three rounded reaches, so opposite sides stay equally far from
  // the centre. Size 2 gives 6, 10 and 12 pixels.
  const auto r3 = static_cast<std::int32_t>(Round(3 * f));
  const auto r5 = static_cast<std::int32_t>(Round(5 * f));
  const auto r6 = static_cast<std::int32_t>(Round(6 * f));
  while (kind > 10) kind -= 10;

  // Five places fit the longest outline, the diamond with its first corner repeated. The add
  // helper does not check the bound, so a shape with more corners needs a larger array.
  std::array<TPoint, 5> corners{};
  std::size_t count = 0;
  auto add = [&](std::int32_t px, std::int32_t py) { corners[count++] = {px, py}; };
  switch (kind) {
    case 1:
      if (recording)
        RecordCommand(ps, "RT", {x - r5, y - r5, x + r5, y + r5});
      else
        canvas.Rectangle(x - r5, y - r5, x + r5, y + r5);
      break;
    case 2:
      add(x - r6, y - r3), add(x + r6, y - r3), add(x, y + r5), add(x - r6, y - r3);
      break;
    case 3:
      add(x, y - r6), add(x + r6, y), add(x, y + r6), add(x - r6, y), add(x, y - r6);
      break;
    case 4:
      add(x - r6, y + r3), add(x + r6, y + r3), add(x, y - r5), add(x - r6, y + r3);
      break;
    case 5:
      if (recording)
        RecordCommand(ps, "EL", {x - r6, y - r6, x + r6, y + r6});
      else
        canvas.Ellipse(x - r6, y - r6, x + r6, y + r6);
      break;
    case 6:
      add(x + r3, y - r6), add(x - r5, y), add(x + r3, y + r6), add(x + r3, y - r6);
      break;
    case 7:
      add(x - r3, y - r6), add(x + r5, y), add(x - r3, y + r6), add(x - r3, y - r6);
      break;
    case 8:
      // Unlike the triangles above, this kind and the next do not repeat the first corner; closing
      // the outline is left to the polygon call.
      add(x - r3, y + r3), add(x + r6, y + r3), add(x - r3, y - r6);
      break;
    case 9:
      add(x + r3, y + r3), add(x - r6, y + r3), add(x + r3, y - r6);
      break;
    case 10:
      // The corners run top left, top right, bottom left, bottom right, so two edges cross at the
      // centre and form the hourglass. Going round the square in order would give a plain box.
      add(x - r5, y - r5), add(x + r5, y - r5), add(x - r5, y + r5), add(x + r5, y + r5);
      break;
    default:
      break;
  }
  // The square and circle have already been output and kind 0 adds no corners, so all three skip
  // this.
  if (count > 0) {
    const std::span<const TPoint> points(corners.data(), count);
    if (recording)
      RecordPolygon(ps, points);
    else
      canvas.Polygon(points);
  }

  if (recording) {
    RecordWord(ps, "BS", "bsClear");
    // The list cannot read the old width back: a symbol sits on a curve.
    RecordCommand(ps, "PW", {ps.CurveLineWidth * ps.PenScale});
  } else {
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetPenWidth(oldWidth);
  }
}

void DrawPlotSymbol(DrawingSurface& canvas, TPlotState& ps, TColor fillColor, std::uint8_t kind, double size,
                    std::int32_t x, std::int32_t y) {
  // Only the centre is tested, so a marker just inside the edge can still reach over it by its own
  // radius.
  if (InPlotArea(ps, x, y)) DrawSymbol(canvas, ps, fillColor, kind, size, x, y);
}

namespace {

void ArrowLines(DrawingSurface& canvas, TPlotState& ps, std::int32_t x, std::int32_t y, double d, bool inPlotArea) {
  const InkSymbol marker(canvas, InkSymbol::Marker);
  auto line = [&](double x1, double y1, double x2, double y2) {
    if (!inPlotArea || ClipToPlotArea(ps, x1, y1, x2, y2)) DrawLine(canvas, ps, x1, y1, x2, y2);
  };
  const double tipX = x, tipY = y;
  // Each pass draws one half of the outline, mirrored about the vertical line through the tip.
  // With the tip at (100,200) and d = 2, the right half runs to (110,176), in to (103,180) and up
  // to (103,150).
  for (const double side : {1.0, -1.0}) {
    const double headX = tipX + side * 5 * d, headY = tipY - 12 * d;
    const double neckX = tipX + side * 1.5 * d, neckY = tipY - 10 * d;
    const double tailY = tipY - 25 * d;
    line(tipX, tipY, headX, headY);
    line(headX, headY, neckX, neckY);
    line(neckX, neckY, neckX, tailY);
  }
  // Joins the two shaft sides at the tail, which neither pass of the loop does.
  line(tipX - 1.5 * d, tipY - 25 * d, tipX + 1.5 * d, tipY - 25 * d);
}

}  // namespace

void DrawArrow(DrawingSurface& canvas, TPlotState& ps, std::int32_t x, std::int32_t y, double d) {
  ArrowLines(canvas, ps, x, y, d, false);
}

void DrawPlotArrow(DrawingSurface& canvas, TPlotState& ps, std::int32_t x, std::int32_t y, double d) {
  ArrowLines(canvas, ps, x, y, d, true);
}

}  // namespace cambrel
