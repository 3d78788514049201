/*
 * Draws the measured speed lines of a map on either of two drawing layers. Titles, line range,
 * diagram fields and the choice of surge points are worked out once in shared helpers, so both
 * layers show the same lines. Each layer draws its diagram first and then places the surge points
 * with the scale in the plot state, adding its own conversion to device points. The surge points
 * come last and lie over the curves.
 */
#include "diagrams/MeasuredSpeedLines.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "drawing/core/Diagram.h"
#include "drawing/core/GDIDiagram.h"
#include "drawing/core/GDISymbols.h"
#include "drawing/core/GDITransforms.h"
#include "drawing/core/PlotScale.h"
#include "drawing/core/Symbols.h"
#include "model/Rounding.h"

namespace cambrel {

namespace {

constexpr TColor Red = 0x0000FF, Yellow = 0x00FFFF;  // $BBGGRR

// What both layers take from the map: the axis titles, and the measured
// lines without the interpolated ones at either end (0, 0 when none is left).
struct SpeedLinesView {
  std::string XTitle, YTitle;
  // Stay 0, 0 when no measured line is left; both layers still draw their diagram then, with that
  // empty range.
  std::uint8_t FirstLine = 0, LastLine = 0;

  explicit SpeedLinesView(const MapModel& m) {
    // The editor shows the measured data as read, never relative values.
    TAxisTexts texts;
    SetAxisTextsForMap(texts, m, false);
    XTitle = m.PropellerMap ? "Advance Ratio" : texts.FlowAxisText;
    YTitle = m.PropellerMap ? "Power Coefficient" : texts.PressureRatioAxisText;
    int first = 1, last = m.NumSpeedLines;
    while (first <= last && m.SpeedLineInterpolated[first]) ++first;
    while (last >= first && m.SpeedLineInterpolated[last]) --last;
    if (first <= last) {
      FirstLine = static_cast<std::uint8_t>(first);
      LastLine = static_cast<std::uint8_t>(last);
    }
  }
};

// The fields of either layer's diagram arguments.
template <class Args>
void FillSpeedLines(Args& a, const MapModel& m, const SpeedLinesView& view, const MapPictureRequest& r,
                    const TPlotScale& requested) {
  // The arguments point into the model's matrices, so the model must stay alive and unchanged
  // until the diagram is drawn.
  a.XValues = &m.MeasuredMassFlow;
  a.YValues = &m.MeasuredPressureRatio;
  a.PointCount = m.PointsPerSpeedLine;
  a.LineValues = m.SpeedValues;
  a.LineLabels = m.LineLabels;
  a.FirstLine = view.FirstLine;
  a.LastLine = view.LastLine;
  a.Title1 = m.MapTitle;
  a.XTitle = view.XTitle;
  a.YTitle = view.YTitle;
  a.SymbolKind = 101;
  a.LabelMode = r.LabelMode;
  a.GridMode = r.GridMode;
  a.StraightLines = r.StraightLines;
  a.DrawCurves = true;
  // The caller passes its requested ranges in the plot state, so they are read here before the
  // diagram is drawn with that same state.
  a.XMin = requested.min_x, a.XMax = requested.max_x, a.YMin = requested.min_y, a.YMax = requested.max_y;
}

// The surge points: red, one shape per line number, at each layer's device
// point of (flow, pressure ratio).
template <class Mark>
void SurgePoints(const MapModel& m, const SpeedLinesView& view, Mark mark) {
  // An empty view (0, 0) starts at 1 and ends at 0, so nothing is marked.
  for (int i = std::max<int>(view.FirstLine, 1); i <= view.LastLine; ++i) {
    const int s = m.SurgePointIndex[i];
    // Surge indices count from 1; 0 or an index past the line's points means no surge point.
    // Interpolated lines inside the range are left out here, since the view trims just the ends.
    if (s < 1 || s > m.PointsPerSpeedLine[i] || m.SpeedLineInterpolated[i]) continue;
    mark(static_cast<std::uint8_t>((i - 1) % 10 + 1), m.MeasuredMassFlow[i][s], m.MeasuredPressureRatio[i][s]);
  }
}

}  // namespace

void DrawMeasuredSpeedLines(DrawingSurface& canvas, TPlotState& ps, const MapModel& m,
                            const MapPictureRequest& request) {
  const SpeedLinesView view(m);
  DiagramArgs a;
  FillSpeedLines(a, m, view, request, ps);
  a.LogFont = request.LogFont;
  a.SymbolFillColor = Yellow;
  a.Left = static_cast<std::int32_t>(request.Page.Left), a.Top = static_cast<std::int32_t>(request.Page.Top);
  a.Right = static_cast<std::int32_t>(request.Page.Right), a.Bottom = static_cast<std::int32_t>(request.Page.Bottom);
  Diagram(canvas, ps, m, a);
  SurgePoints(m, view, [&](std::uint8_t shape, double flow, double pressureRatio) {
    // This layer draws at whole pixels, so the scaled offset is rounded before the origin is
    // applied; the other overload keeps the fractions.
    const auto x = static_cast<std::int32_t>(ps.Xorigin + Round(ToPixelX(ps, flow)));
    const auto y = static_cast<std::int32_t>(ps.Yorigin - Round(ToPixelY(ps, pressureRatio)));
    DrawPlotSymbol(canvas, ps, Red, shape, ps.SymbolSize, x, y);
  });
}

void DrawMeasuredSpeedLines(GDIGraphics& g, const MapModel& m, const MapPictureRequest& request) {
  const SpeedLinesView view(m);
  // The editor's yellow fill, whatever the settings of the caller.
  const PictureSettings yellow{Yellow};
  // Takes over the caller's graphics, plot and state and replaces the settings alone. The diagram
  // and the surge points both have to go through it to get the yellow fill.
  GDIGraphics editor{g.Graphics, g.Plot, g.State, yellow};
  GDIDiagramArgs a;
  FillSpeedLines(a, m, view, request, g.Plot);
  a.XMargin = a.YMargin = 0.01;
  a.Left = request.Page.Left, a.Top = request.Page.Top, a.Right = request.Page.Right, a.Bottom = request.Page.Bottom;
  GDIDiagram(editor, a);
  const TPlotState& ps = g.Plot;
  SurgePoints(m, view, [&](std::uint8_t shape, double flow, double pressureRatio) {
    GDIDrawSymbol(editor, Red, shape, ps.SymbolSize, ps.Xorigin + GDIToPixelX(ps, flow),
                  ps.Yorigin - GDIToPixelY(ps, pressureRatio));
  });
}

}  // namespace cambrel
