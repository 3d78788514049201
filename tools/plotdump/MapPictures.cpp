// The map pictures of plotdump: the compressor map with one contour family
// on both layers, the propeller map, and the measured map with beta lines on
// the anti-aliased layer.
#include <algorithm>
#include <memory>

#include "diagrams/ContourMapDiagram.h"
#include "diagrams/EfficiencyContourDiagram.h"
#include "diagrams/GDIBetaLineMap.h"
#include "diagrams/GDIContourMap.h"
#include "model/Thermodynamics.h"
#include "tools/plotdump/GDIPictures.h"
#include "tools/plotdump/Pictures.h"

namespace plotdump {

using namespace cambrel;

namespace {

// Hands the drawn contour levels back to a caller who gave a report. Value is used from entry 1,
// so a count of 5 copies entries 1 to 5 and replaces what the report held before.
void Report(const PictureInput& input, const ContourLevelList& levels) {
  if (!input.Report) return;
  input.Report->Levels.assign(levels.Value.begin() + 1, levels.Value.begin() + 1 + levels.Count);
}

// The Mach number wins over the axis texts. Without axis texts the title is empty, so the map
// pictures that use it can do without them.
std::string FlowTitle(const PictureInput& input) {
  if (input.OverMach) return "Mach Number";
  return input.AxisTexts ? input.AxisTexts->FlowAxisText : "";
}

std::string PressureRatioTitle(const PictureInput& input) {
  return input.AxisTexts ? input.AxisTexts->PressureRatioAxisText : "";
}

// The caption of the anti-aliased map by contour kind (Windows-1252).
std::string ContourCaption(int kind, bool polytropic) {
  switch (kind) {
    case 1: return polytropic ? "Polytropic Efficiency" : "Isentropic Efficiency";
    // B2 is the raised 2 in Windows-1252. A hexadecimal escape takes in all hex digits that
    // follow, so text added behind it would need a literal of its own.
    case 2: return "Lines of Constant H/N\xB2";
    case 3: return "Lines of Constant Exit Corrected Flow";
    // Kinds outside 1..3 get no caption.
    default: return "";
  }
}

}  // namespace

void DrawContourMapPicture(DrawingSurface& canvas, TPlotState& ps, const PageRect& page, const PictureInput& input) {
  // The contours are drawn from the smoothed grid. Without it the function returns before the
  // canvas, the plot state or the report is touched.
  if (!input.Map || !input.Map->SmoothDataPresent) return;
  const MapModel& m = *input.Map;
  TContourMapArgs a;
  a.ContourKind = static_cast<std::uint8_t>(input.Contour);
  SetContourMapGrid(a, m);
  a.Left = page.Left, a.Top = page.Top, a.Right = page.Right, a.Bottom = page.Bottom;
  a.RepositionInfoBox = true;
  a.RelativeValues = input.GridRelative;
  a.PolytropicEfficiency = input.Polytropic;
  a.OverMachNumber = input.OverMach;
  a.ShowPeakEfficiencyLine = input.PeakLine;
  a.ShowChokeLine = input.ChokeLine;
  a.OnPrinter = input.OnPrinter;
  a.GridMode = input.GridMode;
  a.Title1 = m.MapTitle;
  a.XTitle = FlowTitle(input);
  a.YTitle = PressureRatioTitle(input);
  // The choice of the Mach number is given twice, in the arguments and in the plot state; the two
  // have to agree.
  ps.PlotOverMachNumber = input.OverMach;
  TInfoBox box;
  Report(input, ContourMapDiagram(canvas, ps, m, box, a));
}

void DrawPropellerMapPicture(DrawingSurface& canvas, TPlotState& ps, const PageRect& page, const PictureInput& input) {
  if (!input.Map || !input.Map->SmoothDataPresent) return;
  const MapModel& m = *input.Map;
  TEfficiencyContourArgs a;
  a.Left = page.Left, a.Top = page.Top, a.Right = page.Right, a.Bottom = page.Bottom;
  a.OnPrinter = input.OnPrinter;
  a.GridMode = input.GridMode;
  a.Title1 = m.MapTitle;
  a.XTitle = "Advance Ratio";
  a.YTitle = "Power Coefficient";
  // NumSpeedLines and NumBetaLines give the extent of the grid, PointCount the points used on each
  // line.
  a.NumLines = m.NumSpeedLines;
  a.NumPoints = m.NumBetaLines;
  a.PointCount = m.GridPointsPerLine;
  a.Speed = m.SpeedValues;
  a.Z = &m.GridEfficiency;
  a.X = &m.GridMassFlow;
  // A propeller's smooth lines hold power coefficients; the picture takes
  // the pressure ratios they stand for.
  auto pressureRatio = std::make_unique<TMapMatrix>(m.GridPressureRatio);
  // The conversion works in place, so it is given the copy and the map, const here, keeps its
  // power coefficients. For a map that is not a propeller's the copy is drawn as it is.
  if (m.PropellerMap) ConvertWorkToPressureRatio(m, m.GridPointsPerLine, *pressureRatio);
  // A borrowed pointer: the copy is freed at the end of this function, after the diagram has been
  // drawn.
  a.Y = pressureRatio.get();
  Report(input, EfficiencyContourDiagram(canvas, ps, m, a));
}

void DrawGDIContourMapPicture(GDIGraphics& g, const TRectF& page, const PictureInput& input) {
  // Cleared before the checks, so a missing map or grid leaves an empty picture and not the one
  // drawn before.
  GDIClearPicture(g);
  if (!input.Map || !input.Map->SmoothDataPresent) return;
  const MapModel& m = *input.Map;
  // Has to be set before the grid is chosen, as SetGDIContourMapGrid is given this value.
  g.Plot.ContourKind = static_cast<std::uint8_t>(input.Contour);
  g.Plot.PlotOverMachNumber = input.OverMach;
  TGDIContourMapArgs a;
  SetGDIContourMapGrid(a, m, g.Plot.ContourKind);
  a.Relativized = input.GridRelative;
  a.Left = page.Left, a.Top = page.Top, a.Right = page.Right, a.Bottom = page.Bottom;
  a.GridMode = input.GridMode;
  a.Title1 = m.MapTitle;
  a.Title2 = ContourCaption(input.Contour, input.Polytropic);
  a.XTitle = FlowTitle(input);
  a.YTitle = PressureRatioTitle(input);
  Report(input, GDIContourMap(g, m, a));
}

void DrawGDIBetaLineMapPicture(GDIGraphics& g, const TRectF& page, const PictureInput& input) {
  GDIClearPicture(g);
  // The axis texts are required here because they are passed by reference below. The smoothed grid
  // is not asked for.
  if (!input.Map || !input.AxisTexts) return;
  const MapModel& m = *input.Map;
  // Never below 1, which keeps the bounds of the clamps in order. A map without lines gives the
  // range 1 to 1.
  const int lines = std::max<int>(m.NumSpeedLines, 1);
  TGDIBetaLineMapArgs a;
  a.LabelMode = 1;
  a.GridMode = input.GridMode;
  a.Left = page.Left, a.Top = page.Top, a.Right = page.Right, a.Bottom = page.Bottom;
  a.DrawBetaLines = input.BetaLines;
  a.FreshRange = true;
  // Zero or less means not given. With 6 lines, 0 and 9 give the range 1 to 6.
  a.FirstLine = static_cast<std::uint8_t>(std::clamp(input.FirstLine > 0 ? input.FirstLine : 1, 1, lines));
  a.LastLine = static_cast<std::uint8_t>(std::clamp(input.LastLine > 0 ? input.LastLine : lines, 1, lines));
  GDIBetaLineMap(g, m, *input.AxisTexts, a);
}

}  // namespace plotdump
