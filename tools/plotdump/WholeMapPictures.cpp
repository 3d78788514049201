// The map diagrams of plotdump that draw one picture routine over the whole
// page: characteristica, bypass ratio, backbone, exit flow, efficiency.
#include <algorithm>

#include "diagrams/BackboneDiagram.h"
#include "diagrams/BypassRatioDiagram.h"
#include "diagrams/EfficiencyDiagrams.h"
#include "diagrams/ExitFlowDiagrams.h"
#include "diagrams/MapCharacteristica.h"
#include "tools/plotdump/Pictures.h"

namespace plotdump {

using namespace cambrel;

namespace {

// The rectangle, grid, printer flag and line range every picture takes.
template <typename Args>
Args PictureArgsOf(const MapModel& m, const PageRect& page, const PictureInput& input) {
  // Works for any argument type that has these members; the callers add what is particular to
  // their diagram.
  Args a;
  a.Left = page.Left, a.Top = page.Top, a.Right = page.Right, a.Bottom = page.Bottom;
  a.GridMode = input.GridMode;
  a.LabelMode = LabelsFirst;
  a.OnPrinter = input.OnPrinter;
  a.InitializePic = true;
  // At least 1 even for a map without lines, so that the clamps below never get an upper bound
  // under their lower one.
  const int lines = std::clamp<int>(m.NumSpeedLines, 1, MaxLines);
  // 0 stands for the map's own end of the range. With 8 lines, a FirstLine of 12 comes down to 8
  // and a LastLine of 0 becomes 8.
  a.FirstLine = static_cast<std::uint8_t>(std::clamp(input.FirstLine > 0 ? input.FirstLine : 1, 1, lines));
  a.LastLine = static_cast<std::uint8_t>(std::clamp(input.LastLine > 0 ? input.LastLine : lines, 1, lines));
  return a;
}

const TAxisTexts& Texts(const PictureInput& input) {
  // Static because a reference is returned: the empty texts must outlive the call when the input
  // brings none.
  static const TAxisTexts none;
  return input.AxisTexts ? *input.AxisTexts : none;
}

TExitFlowArgs ExitFlowArgs(const MapModel& m, const PageRect& page, const PictureInput& input) {
  auto a = PictureArgsOf<TExitFlowArgs>(m, page, input);
  a.Map = input.Secondary ? 2 : 1;
  return a;
}

TEfficiencyArgs EfficiencyArgs(const MapModel& m, const PageRect& page, const PictureInput& input) {
  auto a = PictureArgsOf<TEfficiencyArgs>(m, page, input);
  a.OverCoefficient = input.OverCoefficient;
  a.Relativized = input.GridRelative;
  // 0 stays 0, and a number beyond the map's last line comes down to that line, so the value is
  // within the map before it is narrowed to a byte.
  a.MarkedLine = static_cast<std::uint8_t>(std::clamp<int>(input.Line, 0, m.NumSpeedLines));
  return a;
}

}  // namespace

void DrawCharacteristicaPicture(DrawingSurface& canvas, TPlotState& ps, const PageRect& page,
                                const PictureInput& input) {
  const MapModel& m = *input.Map;
  auto a = PictureArgsOf<TCharacteristicaArgs>(m, page, input);
  // Any variant other than 2, including the 0 of an unset one, draws as 1.
  a.Variant = input.Variant == 2 ? 2 : 1;
  // These are pointers into the map, not copies, so the map has to stay alive and unchanged until
  // the diagram is drawn.
  a.SurgeFlowLine = &m.SurgeFlow;
  a.SurgePressureRatioLine = &m.SurgePressureRatio;
  a.RefCircleFactor = input.CircleFactor;
  a.Relativized = input.GridRelative;
  a.Ranges.XMax = a.Ranges.YMax = 1.2;
  TMapCharacteristics values;
  TInfoBox box;
  MapCharacteristicaDiagram(canvas, ps, m, Texts(input), a, box, values);
  // The diagram hands its results back in values, so they can be copied only after the call. The
  // list is positional: its order has to match the report's fields. Without a report the values
  // are dropped.
  if (input.Report)
    input.Report->Characteristics = {values.RelFlowPerSpeedAt50W,   values.FlowRangeAt80N,
                                     values.RelPressureRiseAt50W,   values.RelIsentropicWorkAt80N,
                                     values.ReferenceFlowPerSpeed, values.RefCircleFactor};
}

void DrawBypassRatioPicture(DrawingSurface& canvas, TPlotState& ps, const PageRect& page, const PictureInput& input) {
  const MapModel& m = *input.Map;
  auto a = PictureArgsOf<TBypassRatioArgs>(m, page, input);
  // An unset variant (0) means 1; other numbers are passed on as given.
  a.Variant = static_cast<std::uint16_t>(input.Variant == 0 ? 1 : input.Variant);
  BypassRatioDiagram(canvas, ps, m, Texts(input), a);
}

void DrawBackbonePicture(DrawingSurface& canvas, TPlotState& ps, const PageRect& page, const PictureInput& input) {
  const MapModel& m = *input.Map;
  // Filled by hand instead of through PictureArgsOf: this picture is given a marked line, but no
  // line range and no label mode.
  TBackboneArgs a;
  a.Left = page.Left, a.Top = page.Top, a.Right = page.Right, a.Bottom = page.Bottom;
  a.GridMode = input.GridMode;
  a.OnPrinter = input.OnPrinter;
  a.MarkedLine = static_cast<std::uint8_t>(std::clamp<int>(input.Line, 0, m.NumSpeedLines));
  // The reverse of the characteristica's default: here only 1 is kept and other values fall back
  // to 0.
  a.Variant = input.Variant == 1 ? 1 : 0;
  a.SymbolKind = 101;
  a.StraightLines = !input.Splines;
  // The four limits start at zero and are not read again after the call.
  double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
  BackboneDiagram(canvas, ps, m, Texts(input), a, {xMin, xMax, yMin, yMax});
}

void DrawExitFlowPicture(DrawingSurface& canvas, TPlotState& ps, const PageRect& page, const PictureInput& input) {
  ExitFlowOverFlowDiagram(canvas, ps, *input.Map, Texts(input), ExitFlowArgs(*input.Map, page, input));
}

void DrawExitFlowPressureRatioPicture(DrawingSurface& canvas, TPlotState& ps, const PageRect& page,
                                      const PictureInput& input) {
  ExitFlowOverPressureRatioDiagram(canvas, ps, *input.Map, Texts(input), ExitFlowArgs(*input.Map, page, input));
}

void DrawEfficiencyFlowPicture(DrawingSurface& canvas, TPlotState& ps, const PageRect& page,
                               const PictureInput& input) {
  // This switch travels in the plot state, not in the arguments, so it must be set before the
  // diagram is called and stays set in ps afterwards. The two efficiency pictures below leave it
  // as they find it.
  ps.PlotOverMachNumber = input.OverMach;
  EfficiencyOverFlowDiagram(canvas, ps, *input.Map, Texts(input), EfficiencyArgs(*input.Map, page, input));
}

void DrawEfficiencyWorkPicture(DrawingSurface& canvas, TPlotState& ps, const PageRect& page,
                               const PictureInput& input) {
  EfficiencyOverWorkCoefficientDiagram(canvas, ps, *input.Map, Texts(input), EfficiencyArgs(*input.Map, page, input));
}

void DrawEfficiencyPressureRatioPicture(DrawingSurface& canvas, TPlotState& ps, const PageRect& page,
                                        const PictureInput& input) {
  EfficiencyOverPressureRatioDiagram(canvas, ps, *input.Map, Texts(input), EfficiencyArgs(*input.Map, page, input));
}

}  // namespace plotdump
