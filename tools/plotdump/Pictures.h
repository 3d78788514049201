#pragma once
// The pictures plotdump can draw. Each draws a whole page into the device
// rectangle given, through the drawing layer only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "drawing/core/DrawingSurface.h"
#include "drawing/core/GDIState.h"
#include "drawing/core/PlotState.h"
#include "model/AxisTexts.h"
#include "model/MapModel.h"

namespace plotdump {

struct PageRect {
  std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// What a picture found out, for plotdump to print.
struct PictureReport {
  std::vector<double> Levels;  // the contour levels drawn
  std::vector<double> Characteristics;  // the characteristica's six values
};

// What a picture may draw besides its own demonstration data.
struct PictureInput {
  cambrel::MapModel* Map = nullptr;  // a map read with --map
  bool Splines = false;                    // --spline: curves instead of straight segments
  std::uint16_t GridMode = 1;              // --grid
  // The map pictures' switches.
  const cambrel::TAxisTexts* AxisTexts = nullptr;  // in force for the drawing (relative while --relativized)
  bool GridRelative = false;  // the grid holds values relative to the reference point
  bool OverMach = false;      // --mach
  bool OnPrinter = false;     // --printer
  bool Secondary = false;     // --secondary: the secondary map
  int FirstLine = 0, LastLine = 0;  // --first, --last; 0: the map's first and last line
  int Line = 0;                     // --line: the line being edited
  int Track = 0;                    // --track: the speed track bar's position, -100..100
  int Variant = 0;                  // --variant
  int Contour = 1;                  // --contour: 1 efficiency, 2 work coefficient, 3 exit flow, 4 zero work
  bool Polytropic = false;          // --polytropic: the efficiencies are polytropic
  bool PeakLine = false;            // --peakline
  bool ChokeLine = false;           // --chokeline
  bool BetaLines = true;            // false with --nobetalines
  bool Isentropic = false;          // --isentropic: the isentropic work coefficient
  // --relativized for a picture that shows relative values itself (the grid
  // then stays absolute).
  bool Relativize = false;
  bool OverCoefficient = false;     // --flowcoeff, --workcoeff
  double CircleFactor = 1;          // --circle: the characteristica's reference-circle factor
  PictureReport* Report = nullptr;
  // Drawn after the picture, in its scale, on either layer: the cycle
  // overlay and the reference marker.
  std::function<void(cambrel::DrawingSurface&, cambrel::TPlotState&)> After;
  std::function<void(cambrel::GDIGraphics&)> GDIAfter;
};

using PictureFunction = void (*)(cambrel::DrawingSurface& canvas, cambrel::TPlotState& ps, const PageRect& page,
                                 const PictureInput& input);

struct Picture {
  const char* Name;
  const char* Description;
  PictureFunction Draw;
  bool NeedsMap = false;
  bool NeedsGrid = false;  // the smooth lines of the map
  // --relativized asks the picture for relative values instead of
  // relativizing the grid.
  bool RelativizesItself = false;
};

const std::vector<Picture>& Pictures();

// A demonstration of the layer: axes with numbers and a power of ten, the ten
// symbols, an arrow, dashed and clipped lines, marked-up texts.
void DrawDemoPicture(cambrel::DrawingSurface& canvas, cambrel::TPlotState& ps, const PageRect& page,
                     const PictureInput& input);

// The measured speed lines of the map as the data editor shows them: pressure
// ratio over flow, one symbol shape per line, labels at the first points,
// surge points marked red.
void DrawSpeedLinesPicture(cambrel::DrawingSurface& canvas, cambrel::TPlotState& ps, const PageRect& page,
                           const PictureInput& input);

// What both layers' speed-line pictures take from the map: the axis titles,
// the measured lines without the interpolated ones at either end (0, 0 when
// none is left), and the editor's yellow symbol fill set in the map.
struct SpeedLinesView {
  std::string XTitle, YTitle;
  std::uint8_t FirstLine = 0, LastLine = 0;
};
SpeedLinesView PrepareSpeedLines(cambrel::MapModel& m);

// The speed lines of the grid, pressure ratio over corrected flow (Mach
// number with --mach), with the contour family of --contour over them and the
// surge line as their boundary, drawn in red.
void DrawContoursPicture(cambrel::DrawingSurface& canvas, cambrel::TPlotState& ps, const PageRect& page,
                         const PictureInput& input);

// The compressor map of the grid with the --contour family, the surge line,
// optionally the peak-efficiency and choke lines, the reference box and
// marker.
void DrawContourMapPicture(cambrel::DrawingSurface& canvas, cambrel::TPlotState& ps, const PageRect& page,
                           const PictureInput& input);

// A propeller map: power coefficient over advance ratio with efficiency
// contours.
void DrawPropellerMapPicture(cambrel::DrawingSurface& canvas, cambrel::TPlotState& ps, const PageRect& page,
                             const PictureInput& input);

// The beta-line grid window's map: five beta lines between the limit lines
// with their handles; with smooth lines the work coefficient over speed above
// it and the H/u² lines over it.
void DrawBetaGridPicture(cambrel::DrawingSurface& canvas, cambrel::TPlotState& ps, const PageRect& page,
                         const PictureInput& input);
// The map diagrams of one routine each, over the whole page.
void DrawCharacteristicaPicture(cambrel::DrawingSurface& canvas, cambrel::TPlotState& ps, const PageRect& page,
                                const PictureInput& input);
void DrawBypassRatioPicture(cambrel::DrawingSurface& canvas, cambrel::TPlotState& ps, const PageRect& page,
                            const PictureInput& input);
void DrawBackbonePicture(cambrel::DrawingSurface& canvas, cambrel::TPlotState& ps, const PageRect& page,
                         const PictureInput& input);
void DrawExitFlowPicture(cambrel::DrawingSurface& canvas, cambrel::TPlotState& ps, const PageRect& page,
                         const PictureInput& input);
void DrawExitFlowPressureRatioPicture(cambrel::DrawingSurface& canvas, cambrel::TPlotState& ps, const PageRect& page,
                                      const PictureInput& input);
void DrawEfficiencyFlowPicture(cambrel::DrawingSurface& canvas, cambrel::TPlotState& ps, const PageRect& page,
                               const PictureInput& input);
void DrawEfficiencyWorkPicture(cambrel::DrawingSurface& canvas, cambrel::TPlotState& ps, const PageRect& page,
                               const PictureInput& input);
void DrawEfficiencyPressureRatioPicture(cambrel::DrawingSurface& canvas, cambrel::TPlotState& ps,
                                        const PageRect& page, const PictureInput& input);

// The reference-point window's map after its activation (the reference
// seated or chosen, its marker), and the surge-line window's picture.
void DrawReferenceMapPicture(cambrel::DrawingSurface& canvas, cambrel::TPlotState& ps, const PageRect& page,
                             const PictureInput& input);
void DrawSurgeLinePicture(cambrel::DrawingSurface& canvas, cambrel::TPlotState& ps, const PageRect& page,
                          const PictureInput& input);

// The diagrams over the speed lines of the grid: the pictures over speed
// (trend-*), the loss and torque characteristics (loss, --variant 1..5), the
// flow and work coefficient pictures (psi-*) and the lines of constant work
// coefficient (psi-lines).
void DrawFlowTrendPicture(cambrel::DrawingSurface& canvas, cambrel::TPlotState& ps, const PageRect& page,
                          const PictureInput& input);
void DrawMachTrendPicture(cambrel::DrawingSurface& canvas, cambrel::TPlotState& ps, const PageRect& page,
                          const PictureInput& input);
void DrawWorkTrendPicture(cambrel::DrawingSurface& canvas, cambrel::TPlotState& ps, const PageRect& page,
                          const PictureInput& input);
void DrawPressureRiseTrendPicture(cambrel::DrawingSurface& canvas, cambrel::TPlotState& ps, const PageRect& page,
                                  const PictureInput& input);
void DrawLossPicture(cambrel::DrawingSurface& canvas, cambrel::TPlotState& ps, const PageRect& page,
                     const PictureInput& input);
void DrawPsiPhiPicture(cambrel::DrawingSurface& canvas, cambrel::TPlotState& ps, const PageRect& page,
                       const PictureInput& input);
void DrawPsiPerPhiPicture(cambrel::DrawingSurface& canvas, cambrel::TPlotState& ps, const PageRect& page,
                          const PictureInput& input);
void DrawPsiInversePhiPicture(cambrel::DrawingSurface& canvas, cambrel::TPlotState& ps, const PageRect& page,
                              const PictureInput& input);
void DrawPsiLinesPicture(cambrel::DrawingSurface& canvas, cambrel::TPlotState& ps, const PageRect& page,
                         const PictureInput& input);

// The deviations of the cycle points (--cycle) from the map: --variant 1 the
// efficiency, 2 the speed; --line marks the current line.
void DrawCycleDeviationsPicture(cambrel::DrawingSurface& canvas, cambrel::TPlotState& ps, const PageRect& page,
                                const PictureInput& input);

// Specific work over flow (Mach number with --mach) and over pressure ratio,
// the pressure-rise and torque coefficients over 1/phi.
void DrawWorkOverFlowPicture(cambrel::DrawingSurface& canvas, cambrel::TPlotState& ps, const PageRect& page,
                             const PictureInput& input);
void DrawWorkOverPressureRatioPicture(cambrel::DrawingSurface& canvas, cambrel::TPlotState& ps, const PageRect& page,
                                      const PictureInput& input);
void DrawPressureRiseCoefficientPicture(cambrel::DrawingSurface& canvas, cambrel::TPlotState& ps,
                                        const PageRect& page, const PictureInput& input);
void DrawTorqueCoefficientPicture(cambrel::DrawingSurface& canvas, cambrel::TPlotState& ps, const PageRect& page,
                                  const PictureInput& input);

// The mass-flow window's map of --line (pressure ratio over flow, the line
// with its neighbours, every beta line, the zero-speed line), and its flow
// over speed with the shift of --track previewed (the label is printed).
void DrawFlowMapPicture(cambrel::DrawingSurface& canvas, cambrel::TPlotState& ps, const PageRect& page,
                        const PictureInput& input);
void DrawFlowOverSpeedPicture(cambrel::DrawingSurface& canvas, cambrel::TPlotState& ps, const PageRect& page,
                              const PictureInput& input);

}  // namespace plotdump
