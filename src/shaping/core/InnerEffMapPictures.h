#pragma once
// The pictures of the core-stream efficiency window: the overall and the
// core efficiency as contour lines over speed and beta with the backbone and
// its two handles (page "Contours"), the apex of every line over speed with
// the pending shift (page "Peak Efficiency"), and the map with either
// efficiency as contours on the anti-aliased layer (page "Map", also printed
// and copied). They read the model and never write it.

#include <string>

#include "drawing/core/DrawingSurface.h"
#include "drawing/core/EditorPlotSettings.h"
#include "drawing/core/GDIPageLayout.h"
#include "drawing/core/GDIState.h"
#include "drawing/core/PlotState.h"
#include "model/AxisTexts.h"
#include "model/MapModel.h"

namespace cambrel {

inline constexpr TColor CoreMagenta = 0xFF00FF;
inline constexpr TColor OverallGreen = 0x008000;

// The Contours picture in (left, top)-(right, bottom): a black vertical line
// through every speed line from beta 0 to 1, the overall efficiency's contours
// dashed in green (labelled on a level's second eligible segment) and the
// core efficiency's solid in magenta (on the fifteenth). Nothing without a
// speed line.
void DrawCoreContourPage(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TAxisTexts& texts,
                         const TLogFont& font, int left, int top, int right, int bottom, int gridStyle);

// The device point of a speed and a beta in the current scale, unrounded,
// and the same rounded as a handle's position is kept.
TRealPoint BackbonePoint(const TPlotScale& ps, double speed, double beta);
TPoint HandlePoint(const TPlotScale& ps, double speed, double beta);

// The backbone through the device points of lines 1..NS in magenta, CurveLineWidth
// wide, and the outlines of the two handle squares of half side `half` around
// p01 and p02, in the current scale.
void DrawBackbone(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const Parameter_Values& backbone,
                  TPoint p01, TPoint p02, int half);

// The page "Peak Efficiency" in (0, 0)-(width, height): the apex values
// `apex` in red with the frame, the shifted ones `shifted` in blue, the
// overall peaks in red, a black stem at every line up to its shifted apex,
// "overall" beside the overall curve at line NS div 2 and the arrow over the
// current line's shifted apex. Automatic ranges when the requested ones are
// all 0.
void DrawPeakEffPage(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TAxisTexts& texts,
                     const TLogFont& font, int width, int height, const Parameter_Values& apex,
                     const Parameter_Values& shifted, int currentLine);

// The page "Map": the pressure-ratio map over the flow with the core (or the
// overall) efficiency as contours, in the grid style, in `page`; its title,
// the contour caption, goes into settings.DataPlotTitle2, and ContourKind
// becomes 1 (efficiency), which stays for the other windows.
void DrawCoreEffMapPage(GDIGraphics& g, const MapModel& m, const TAxisTexts& texts, EditorPlotSettings& settings,
                        bool coreEfficiency, const RectF& page);

// The rectangle of the copied map on its metafile page: margins of 2.5 % of
// the page, a width of 95 % of the page's width and a height of three
// quarters of that width, rounded half to even ((24, 18)-(946, 709) on
// 970 x 727).
RectF ClipboardPictureRect(double width, double height);
inline constexpr int ClipboardPageWidth = 970, ClipboardPageHeight = 727;

}  // namespace cambrel
