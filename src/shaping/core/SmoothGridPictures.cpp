/*
 * Draws two computed speed lines over a map that is already on the canvas, using the scale held in
 * the plot state. Both functions let the model code fill local arrays first and return before
 * touching the pen if it has no line to give. The points are then turned into device pixels and
 * joined by clipped segments, and the changed pen settings are put back.
 */
#include "shaping/core/SmoothGridPictures.h"

#include <algorithm>
#include <array>

#include "drawing/core/Lines.h"
#include "drawing/core/MarkedText.h"
#include "drawing/core/PictureLabels.h"
#include "drawing/core/PlotScale.h"
#include "model/SmoothGrid.h"

namespace cambrel {

namespace {

constexpr TColor Silver = 0xC0C0C0, Red = 0x0000FF;

// The offset is rounded before the origin is applied. In y it is subtracted because device y grows
// downwards: origin 400 and offset 120 give 280.
double DeviceX(const TPlotState& ps, double x) { return ps.Xorigin + static_cast<double>(RoundPosition(ToPixelX(ps, x))); }
double DeviceY(const TPlotState& ps, double y) { return ps.Yorigin - static_cast<double>(RoundPosition(ToPixelY(ps, y))); }

// The ends are passed by value, so clipping them here does not reach the caller.
void ClippedSegment(DrawingSurface& canvas, TPlotState& ps, double x1, double y1, double x2, double y2) {
  if (ClipToPlotArea(ps, x1, y1, x2, y2)) DrawLine(canvas, ps, x1, y1, x2, y2);
}

}  // namespace

void DrawInterpolationPreview(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, std::uint8_t line,
                              double zeroLineShape) {
  InterpolatedLine l;
  if (ComputeInterpolatedLine(m, line, zeroLineShape, l) != InterpolationStatus::Done) return;
  const TColor pen = canvas.PenColor();
  PlotPenColor(canvas, ps, Silver);
  for (int j = 2; j <= std::min<int>(m.NumBetaLines, MaxPoints); ++j) {
    const auto a = static_cast<std::size_t>(j - 1), b = static_cast<std::size_t>(j);
    ClippedSegment(canvas, ps, DeviceX(ps, l.Flow[a]), DeviceY(ps, l.PressureRatio[a]), DeviceX(ps, l.Flow[b]),
                   DeviceY(ps, l.PressureRatio[b]));
  }
  PlotPenColor(canvas, ps, pen);
}

void DrawZeroSpeedLine(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TLogFont& font,
                       double zeroLineShape) {
  std::array<double, 61> flow{}, pressureRatio{};
  std::array<bool, 61> filled{};
  if (!ZeroSpeedLinePoints(m, zeroLineShape, flow, pressureRatio, filled)) return;
  const TColor pen = canvas.PenColor();
  const PenMode mode = canvas.CurrentPenMode();
  canvas.SetPenMode(PenMode::Copy);
  PlotPenColor(canvas, ps, Red);
  for (int j = 2; j <= std::min<int>(m.NumBetaLines, MaxPoints); ++j) {
    const auto a = static_cast<std::size_t>(j - 1), b = static_cast<std::size_t>(j);
    // A point that is not filled drops both segments touching it, leaving a gap instead of a line
    // to a meaningless zero. If point 1 or 2 is missing, the label is skipped as well.
    if (!filled[a] || !filled[b]) continue;
    ClippedSegment(canvas, ps, DeviceX(ps, flow[a]), DeviceY(ps, pressureRatio[a]), DeviceX(ps, flow[b]),
                   DeviceY(ps, pressureRatio[b]));
    if (j == 2) {
      // Like the diagrams' line labels: at the point where the line enters
      // the plot area, and none while its first segment lies outside.
      double x1 = DeviceX(ps, flow[a]), y1 = DeviceY(ps, pressureRatio[a]);
      // The segment is clipped again because ClippedSegment does not hand its clipped ends back;
      // afterwards x1, y1 is where the line enters the plot area.
      double x2 = DeviceX(ps, flow[b]), y2 = DeviceY(ps, pressureRatio[b]);
      if (ClipToPlotArea(ps, x1, y1, x2, y2)) {
        // Below the point, else above it; else with a leader to it.
        LabelToPlace l;
        l.Font = font;
        l.Text.assign(1, '0');
        l.MoveInside = true;
        for (int code : {13, 11, 19, 17}) l.Spots.push_back({code, static_cast<double>(ps.FontHeightSmall), x1, y1, 0, 0});
        l.LeaderFrom = {{x1, y1}};
        PlaceLabel(canvas, ps, std::move(l));
      }
    }
  }
  PlotPenColor(canvas, ps, pen);
  // The caller may have been in another pen mode, such as the one for drag feedback, so the saved
  // mode is restored, not a fixed one.
  canvas.SetPenMode(mode);
}

}  // namespace cambrel
