// The diagrams over the speed lines of the grid in plotdump (among them the
// work and coefficient pictures): drawn as the
// picture collection draws them, on a first drawing with the plot state's
// requested ranges.
#include <algorithm>

#include "diagrams/ConstantWorkCoefficientLines.h"
#include "diagrams/LossCharacteristic.h"
#include "diagrams/SpeedTrendDiagrams.h"
#include "diagrams/WorkDiagrams.h"
#include "diagrams/WorkFlowCoefficientDiagrams.h"
#include "drawing/core/Diagram.h"
#include "tools/plotdump/Pictures.h"

namespace plotdump {

using namespace cambrel;

namespace {

// --first, --last (the map's lines when not given), --line, --secondary,
// --variant, --isentropic, --relativized, --grid and --printer.
TMapPictureArgs ArgsOf(const MapModel& m, const PageRect& page, const PictureInput& input) {
  TMapPictureArgs a;
  a.Left = page.Left, a.Top = page.Top, a.Right = page.Right, a.Bottom = page.Bottom;
  // At least 1 even for a map without lines, because std::clamp below needs an upper bound that is
  // not under its lower one.
  const int lines = std::max<int>(std::min<int>(m.NumSpeedLines, MaxLines), 1);
  // Zero or less counts as not given. In a map of 8 lines a first line of 0 becomes 1 and one of
  // 12 becomes 8.
  a.FirstLine = static_cast<std::uint8_t>(std::clamp(input.FirstLine > 0 ? input.FirstLine : 1, 1, lines));
  // When not given this is the map's last line, so with neither switch the whole map is drawn.
  a.LastLine = static_cast<std::uint8_t>(std::clamp(input.LastLine > 0 ? input.LastLine : lines, 1, lines));
  // Here 0 passes through, unlike for the first and last line. With 8 lines, -1 becomes 0 and 9
  // becomes 8.
  a.MarkedLine = static_cast<std::uint8_t>(std::clamp(input.Line, 0, lines));
  a.Map = input.Secondary ? 2 : 1;
  // A variant of zero or less becomes 1, so the diagrams called with these arguments get at least
  // 1.
  a.Variant = static_cast<std::uint16_t>(input.Variant > 0 ? input.Variant : 1);
  a.LabelMode = LabelsFirst;
  a.GridMode = input.GridMode;
  a.InitializePic = true;
  a.Relativize = input.Relativize;
  a.DrawSurgeLine = true;
  a.Isentropic = input.Isentropic;
  a.OnPrinter = input.OnPrinter;
  return a;
}

using TrendRoutine = void (*)(DrawingSurface&, TPlotState&, const MapModel&, const TAxisTexts&,
                              const TMapPictureArgs&, TRangeRefs);

// Common path of the diagrams that share the TrendRoutine signature: it checks the input, builds
// the arguments from the switches and passes on the ranges requested in the plot state. A diagram
// with other parameters needs its own call, as the loss picture does for its info box.
void Trend(TrendRoutine routine, DrawingSurface& canvas, TPlotState& ps, const PageRect& page,
           const PictureInput& input) {
  // Both pointers are dereferenced below. Without either one the function returns with nothing
  // drawn and no message.
  if (!input.Map || !input.AxisTexts) return;
  routine(canvas, ps, *input.Map, *input.AxisTexts, ArgsOf(*input.Map, page, input), RequestedRanges(ps));
}

// The work pictures: --mach chooses the Mach number.
using WorkRoutine = void (*)(DrawingSurface&, TPlotState&, const MapModel&, const TAxisTexts&, const TMapPictureArgs&,
                             const TRanges&);

// Differs from Trend in two ways: the choice of the Mach number is stored in the plot state before
// the routine runs, and the routine gets empty ranges instead of the requested ones.
void DrawWork(DrawingSurface& canvas, TPlotState& ps, const PageRect& page, const PictureInput& input,
              WorkRoutine routine) {
  if (!input.Map || !input.AxisTexts) return;
  // Set on each call, to false as well, so a choice left in the plot state by an earlier picture
  // does not carry over.
  ps.PlotOverMachNumber = input.OverMach;
  routine(canvas, ps, *input.Map, *input.AxisTexts, ArgsOf(*input.Map, page, input), {});
}

}  // namespace

void DrawFlowTrendPicture(DrawingSurface& canvas, TPlotState& ps, const PageRect& page, const PictureInput& input) {
  Trend(&FlowOverSpeedDiagram, canvas, ps, page, input);
}

void DrawMachTrendPicture(DrawingSurface& canvas, TPlotState& ps, const PageRect& page, const PictureInput& input) {
  Trend(&MachOverSpeedDiagram, canvas, ps, page, input);
}

void DrawWorkTrendPicture(DrawingSurface& canvas, TPlotState& ps, const PageRect& page, const PictureInput& input) {
  Trend(&WorkOverSpeedSquaredDiagram, canvas, ps, page, input);
}

void DrawPressureRiseTrendPicture(DrawingSurface& canvas, TPlotState& ps, const PageRect& page,
                                  const PictureInput& input) {
  Trend(&PressureRiseOverSpeedSquaredDiagram, canvas, ps, page, input);
}

void DrawLossPicture(DrawingSurface& canvas, TPlotState& ps, const PageRect& page, const PictureInput& input) {
  if (!input.Map || !input.AxisTexts) return;
  // The box lives only for this call, so whatever the diagram stores in it is gone afterwards.
  TInfoBox box;
  LossCharacteristicDiagram(canvas, ps, *input.Map, *input.AxisTexts, ArgsOf(*input.Map, page, input),
                            RequestedRanges(ps), box);
}

void DrawPsiPhiPicture(DrawingSurface& canvas, TPlotState& ps, const PageRect& page, const PictureInput& input) {
  if (!input.Map || !input.AxisTexts) return;
  // The limits go in the order min_x, max_x, min_y, max_y; swapping two of them would still
  // compile.
  WorkFlowCoefficientDiagram(canvas, ps, *input.Map, *input.AxisTexts, ArgsOf(*input.Map, page, input),
                             {ps.min_x, ps.max_x, ps.min_y, ps.max_y});
}

void DrawPsiPerPhiPicture(DrawingSurface& canvas, TPlotState& ps, const PageRect& page, const PictureInput& input) {
  Trend(&WorkPerFlowCoefficientDiagram, canvas, ps, page, input);
}

void DrawPsiInversePhiPicture(DrawingSurface& canvas, TPlotState& ps, const PageRect& page,
                              const PictureInput& input) {
  Trend(&WorkOverInverseFlowCoefficientDiagram, canvas, ps, page, input);
}

void DrawPsiLinesPicture(DrawingSurface& canvas, TPlotState& ps, const PageRect& page, const PictureInput& input) {
  if (!input.Map || !input.AxisTexts) return;
  const MapModel& m = *input.Map;
  TWorkCoefficientLinesArgs a;
  // Fills the inherited part of the arguments in one assignment. It overwrites every inherited
  // field, so changes to those must come after it, while the fields of the derived type set below
  // are not touched.
  static_cast<TMapPictureArgs&>(a) = ArgsOf(m, page, input);
  // The arguments hold only pointers into the map's own arrays. The map has to outlive the diagram
  // call, which it does here as it belongs to the caller.
  a.W = &m.GridMassFlow;
  a.PR = &m.GridPressureRatio;
  a.H = &m.GridSpecificWork;
  a.Speed = &m.SpeedValues;
  a.AutoRange = true;
  const TWorkCoefficientLinesReport report =
      ConstantWorkCoefficientLinesDiagram(canvas, ps, m, *input.AxisTexts, a, RequestedRanges(ps));
  // The levels count from 1, so entry 0 is left out: a count of 3 copies entries 1 to 3, and a
  // count of 0 leaves an empty list. Without a report in the input they are dropped.
  if (input.Report)
    input.Report->Levels.assign(report.Levels.Value.begin() + 1,
                                report.Levels.Value.begin() + 1 + report.Levels.Count);
}

// This and the three pictures after it differ only in the routine they pass. The checks, the
// arguments and the Mach switch are all in DrawWork, so a change there reaches all four.
void DrawWorkOverFlowPicture(DrawingSurface& canvas, TPlotState& ps, const PageRect& page, const PictureInput& input) {
  DrawWork(canvas, ps, page, input, WorkOverFlowDiagram);
}
void DrawWorkOverPressureRatioPicture(DrawingSurface& canvas, TPlotState& ps, const PageRect& page,
                                      const PictureInput& input) {
  DrawWork(canvas, ps, page, input, WorkOverPressureRatioDiagram);
}
void DrawPressureRiseCoefficientPicture(DrawingSurface& canvas, TPlotState& ps, const PageRect& page,
                                        const PictureInput& input) {
  DrawWork(canvas, ps, page, input, PressureRiseCoefficientDiagram);
}
void DrawTorqueCoefficientPicture(DrawingSurface& canvas, TPlotState& ps, const PageRect& page,
                                  const PictureInput& input) {
  DrawWork(canvas, ps, page, input, TorqueCoefficientDiagram);
}


}  // namespace plotdump
