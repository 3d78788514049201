/*
 * Turns one request into the drawing of one map picture, on the canvas or on the anti-aliased
 * layer. Both entry points start a report, leave early when the picture's table row lacks their
 * layer, set the Mach flag, dispatch to the picture's own routine and then draw the marks. Canvas
 * dispatch first looks the picture up in families of routines with a common signature; the rest go
 * through a switch that fills their arguments by hand. Requested ranges come from the plot state,
 * and some pictures write the ranges they used back there. The marks come last because they use
 * the scale the picture leaves.
 */
#include "diagrams/MapPictureCatalogue.h"


#include <algorithm>
#include <memory>

#include "diagrams/BackboneDiagram.h"
#include "diagrams/BypassRatioDiagram.h"
#include "diagrams/ConstantWorkCoefficientLines.h"
#include "diagrams/ContourMapDiagram.h"
#include "diagrams/CycleDeviations.h"
#include "diagrams/EfficiencyContourDiagram.h"
#include "diagrams/EfficiencyDiagrams.h"
#include "diagrams/ExitFlowDiagrams.h"
#include "diagrams/GDIBetaLineMap.h"
#include "diagrams/GDIContourMap.h"
#include "diagrams/LossCharacteristic.h"
#include "diagrams/MapCharacteristica.h"
#include "diagrams/MeanMap.h"
#include "diagrams/MeasuredSpeedLines.h"
#include "diagrams/PeakOverSpeed.h"
#include "diagrams/SpeedLineContours.h"
#include "diagrams/SpeedTrendDiagrams.h"
#include "diagrams/WorkDiagrams.h"
#include "diagrams/WorkFlowCoefficientDiagrams.h"
#include "drawing/core/Lines.h"
#include "model/Thermodynamics.h"

namespace cambrel {

namespace {

using P = MapPicture;

// The row order is part of the contract: MapPictureInfoOf takes the enumeration value as the
// index, so a row out of place would give one picture the flags of another. A new picture needs
// its row at the same position as its enumerator. The vector is filled at start-up, so static
// initializers in other source files must not rely on it.
const std::vector<MapPictureInfo> Table = {
    // picture, name, canvas, anti-aliased, needs grid, relativizes itself
    {P::MeasuredSpeedLines, "speedlines", true, true, false, false},
    {P::SpeedLineContours, "contours", true, true, true, false},
    {P::ContourMap, "contour-map", true, true, true, false},
    {P::PropellerMap, "propeller-map", true, false, true, false},
    {P::FlowOverSpeed, "trend-flow", true, false, false, false},
    {P::MachOverSpeed, "trend-mach", true, false, false, false},
    {P::WorkOverSpeedSquared, "trend-work", true, false, false, false},
    {P::PressureRiseOverSpeedSquared, "trend-pressure-rise", true, false, false, false},
    {P::LossCharacteristic, "loss", true, false, true, true},
    {P::WorkOverFlowCoefficient, "psi-phi", true, false, true, false},
    {P::WorkPerFlowCoefficient, "psi-per-phi", true, false, true, false},
    {P::WorkOverInverseFlowCoefficient, "psi-inverse-phi", true, false, true, false},
    {P::ConstantWorkCoefficientLines, "psi-lines", true, false, true, false},
    // Always relative to the reference point: it reads the absolute grid.
    {P::MapCharacteristica, "characteristica", true, false, true, true},
    {P::BypassRatio, "bypass-ratio", true, false, true, false},
    {P::Backbone, "backbone", true, false, true, false},
    {P::ExitFlowOverFlow, "exit-flow", true, false, true, false},
    {P::ExitFlowOverPressureRatio, "exit-flow-pr", true, false, true, false},
    {P::EfficiencyOverFlow, "eff-flow", true, false, true, false},
    {P::EfficiencyOverWork, "eff-work", true, false, true, false},
    {P::EfficiencyOverPressureRatio, "eff-pr", true, false, true, false},
    {P::WorkOverFlow, "work-flow", true, false, true, false},
    {P::WorkOverPressureRatio, "work-pr", true, false, true, false},
    {P::PressureRiseCoefficient, "pressure-rise-coeff", true, false, true, false},
    {P::TorqueCoefficient, "torque-coeff", true, false, true, false},
    {P::CycleDeviations, "cycle-deviations", true, false, true, false},
    {P::BetaLineMap, "beta-line-map", false, true, false, false},
    {P::PeakEfficiency, "peak-efficiency", true, false, true, false},
};

// The pictures that read PlotOverMachNumber (the work pictures share one
// drawing, which reads it, and the cycle points are left out over Mach).
bool ReadsMachFlag(MapPicture p) {
  // A picture that begins to read the flag must be added here; otherwise the OverMach of its
  // request does not reach the plot state.
  switch (p) {
    case P::SpeedLineContours:
    case P::ContourMap:
    case P::EfficiencyOverFlow:
    case P::WorkOverFlow:
    case P::WorkOverPressureRatio:
    case P::PressureRiseCoefficient:
    case P::TorqueCoefficient: return true;
    // The flag then keeps whatever value the plot state already had; it is not forced to false. A
    // peak efficiency picture requested with OverMach = true leaves it as it stands.
    default: return false;
  }
}

// PlotOverMachNumber as the request asks, for the length of one drawing.
class MachFlag {
 public:
  // The old value is saved for every picture, even when the flag is left alone, so the destructor
  // can restore without asking which case applied.
  MachFlag(TPlotState& ps, MapPicture p, bool overMach) : ps_(ps), old_(ps.PlotOverMachNumber) {
    if (ReadsMachFlag(p)) ps_.PlotOverMachNumber = overMach;
  }
  // Runs on every way out of the drawing, exceptions that unwind the stack included, so the
  // setting of one request does not leak into the next picture.
  ~MachFlag() { ps_.PlotOverMachNumber = old_; }
  // A copy would restore the flag a second time, possibly in the middle of a later drawing.
  MachFlag(const MachFlag&) = delete;
  MachFlag& operator=(const MachFlag&) = delete;

 private:
  // Held by reference, so the plot state must outlive this object.
  TPlotState& ps_;
  bool old_;
};

// Cuts towards zero and does not round: 12.9 becomes 12 and -0.9 becomes 0. The canvas pictures
// take whole device units; the anti-aliased ones below get the page rectangle with its fractions.
std::int32_t Whole(double v) { return static_cast<std::int32_t>(v); }

// A copy of the ranges, for pictures that take them by value. RequestedRanges hands out references
// instead, through which a picture can change the plot state directly.
AxisRanges Requested(const TPlotScale& s) { return {s.min_x, s.max_x, s.min_y, s.max_y}; }

// A template because the argument structs are matched by their field names alone. Call it after
// the drawing, when the arguments hold the ranges used; before it, the call would just store the
// request again.
template <class Args>
void WriteBackRanges(TPlotScale& s, const Args& a) {
  s.min_x = a.XMin, s.max_x = a.XMax, s.min_y = a.YMin, s.max_y = a.YMax;
}

// The list counts its levels from 1, so element 0 is skipped: with Count = 3 the result holds
// Value[1], Value[2] and Value[3]. A count of 0 gives an empty vector.
std::vector<double> LevelsOf(const ContourLevelList& levels) {
  return {levels.Value.begin() + 1, levels.Value.begin() + 1 + levels.Count};
}

// A title given by the request wins even over Mach number; the caller must then supply one that
// fits the axis.
std::string FlowTitle(const MapPictureRequest& r, const TAxisTexts& texts) {
  if (!r.XTitle.empty()) return r.XTitle;
  return r.OverMach ? "Mach Number" : texts.FlowAxisText;
}

// The anti-aliased map's caption by contour kind (Windows-1252).
std::string ContourCaption(int kind, bool polytropic) {
  switch (kind) {
    case 1: return polytropic ? "Polytropic Efficiency" : "Isentropic Efficiency";
    // The hex escape has to end the literal: a following character that is itself a hex digit
    // would be read as part of it.
    case 2: return "Lines of Constant H/N\xB2";
    case 3: return "Lines of Constant Exit Corrected Flow";
    // Other kinds, such as 4, get an empty second heading.
    default: return "";
  }
}

// The named arguments of the pictures over the speed lines: the line range
// within the map's lines, the marked line, the variant (0: the first).
MapPictureArgs ArgsOf(const MapModel& m, const MapPictureRequest& r) {
  MapPictureArgs a;
  a.LogFont = r.LogFont;
  a.Left = Whole(r.Page.Left), a.Top = Whole(r.Page.Top), a.Right = Whole(r.Page.Right);
  a.Bottom = Whole(r.Page.Bottom);
  // At least 1 even for a map without speed lines, because std::clamp below needs its upper bound
  // to be no less than its lower one.
  const int lines = std::clamp<int>(m.NumSpeedLines, 1, MaxLines);
  // Zero or less means the map's first line here and its last line below. With 10 lines, a request
  // of 0 and 0 gives 1 to 10, and a last line of 14 is cut to 10.
  a.FirstLine = static_cast<std::uint8_t>(std::clamp(r.FirstLine > 0 ? r.FirstLine : 1, 1, lines));
  a.LastLine = static_cast<std::uint8_t>(std::clamp(r.LastLine > 0 ? r.LastLine : lines, 1, lines));
  // Unlike the line range, 0 stays 0 here, since it means that no line is marked.
  a.MarkedLine = static_cast<std::uint8_t>(std::clamp(r.MarkedLine, 0, lines));
  a.Map = r.Map;
  // Variant 0 becomes 1 for all pictures that use these arguments. A picture for which 0 is a form
  // of its own must set the field again from the request, as the backbone does.
  a.Variant = static_cast<std::uint16_t>(r.Variant > 0 ? r.Variant : 1);
  a.LabelMode = r.LabelMode;
  a.GridMode = r.GridMode;
  a.InitializePic = r.InitializePic;
  // Passed on just for pictures that form relative values themselves. For the others the caller
  // has already made the grid relative, and a second division by the reference point would spoil
  // the values.
  a.Relativize = r.Relativized && MapPictureInfoOf(r.Picture).RelativizesItself;
  a.DrawSurgeLine = true;
  a.Isentropic = r.Isentropic;
  a.OnPrinter = r.OnPrinter;
  return a;
}

// Args must derive from MapPictureArgs. The assignment through the base reference fills the shared
// part and leaves the picture's own fields at their defaults, so callers set those afterwards.
template <class Args>
Args ArgsAs(const MapModel& m, const MapPictureRequest& r) {
  Args a;
  static_cast<MapPictureArgs&>(a) = ArgsOf(m, r);
  return a;
}

using TrendRoutine = void (*)(DrawingSurface&, TPlotState&, const MapModel&, const TAxisTexts&,
                              const MapPictureArgs&, RangeRefs);
using WorkRoutine = void (*)(DrawingSurface&, TPlotState&, const MapModel&, const TAxisTexts&,
                             const MapPictureArgs&, const AxisRanges&);
using EfficiencyRoutine = void (*)(DrawingSurface&, TPlotState&, const MapModel&, const TAxisTexts&,
                                   const EfficiencyArgs&);
using ExitFlowRoutine = void (*)(DrawingSurface&, TPlotState&, const MapModel&, const TAxisTexts&,
                                 const ExitFlowArgs&);

// Null means that the picture is not of this family, and DrawCanvasPicture goes on to the next
// lookup. These routines get references to the plot state's ranges.
TrendRoutine TrendOf(MapPicture p) {
  switch (p) {
    case P::FlowOverSpeed: return &FlowOverSpeedDiagram;
    case P::MachOverSpeed: return &MachOverSpeedDiagram;
    case P::WorkOverSpeedSquared: return &WorkOverSpeedSquaredDiagram;
    case P::PressureRiseOverSpeedSquared: return &PressureRiseOverSpeedSquaredDiagram;
    case P::WorkPerFlowCoefficient: return &WorkPerFlowCoefficientDiagram;
    case P::WorkOverInverseFlowCoefficient: return &WorkOverInverseFlowCoefficientDiagram;
    default: return nullptr;
  }
}

// Same null convention as TrendOf, but these routines receive the ranges by value, so nothing
// comes back through that argument.
WorkRoutine WorkOf(MapPicture p) {
  switch (p) {
    case P::WorkOverFlow: return &WorkOverFlowDiagram;
    case P::WorkOverPressureRatio: return &WorkOverPressureRatioDiagram;
    case P::PressureRiseCoefficient: return &PressureRiseCoefficientDiagram;
    case P::TorqueCoefficient: return &TorqueCoefficientDiagram;
    default: return nullptr;
  }
}

// The efficiency pictures take an argument struct of their own, which DrawCanvasPicture completes
// with the ranges and the coefficient and relative settings.
EfficiencyRoutine EfficiencyOf(MapPicture p) {
  switch (p) {
    case P::EfficiencyOverFlow: return &EfficiencyOverFlowDiagram;
    case P::EfficiencyOverWork: return &EfficiencyOverWorkCoefficientDiagram;
    case P::EfficiencyOverPressureRatio: return &EfficiencyOverPressureRatioDiagram;
    default: return nullptr;
  }
}

// The last of the family lookups; a null here leaves the picture to the switch in
// DrawCanvasPicture.
ExitFlowRoutine ExitFlowOf(MapPicture p) {
  switch (p) {
    case P::ExitFlowOverFlow: return &ExitFlowOverFlowDiagram;
    case P::ExitFlowOverPressureRatio: return &ExitFlowOverPressureRatioDiagram;
    default: return nullptr;
  }
}

void DrawContourMap(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TAxisTexts& texts,
                    const MapPictureRequest& r, MapPictureReport& report) {
  // Leaves the levels empty and the ranges untouched. The report still says Drawn, which tells
  // that the layer has this picture, and the marks are still drawn afterwards.
  if (!m.SmoothDataPresent) return;
  ContourMapArgs a;
  a.LogFont = r.LogFont;
  a.ContourKind = r.ContourKind;
  SetContourMapGrid(a, m);
  // The secondary stream, or the mean of both streams' efficiency map; the
  // flow and the surge flow serve every stream.
  std::unique_ptr<MeanMap> mean;
  // When neither branch applies, the grid from SetContourMapGrid stays. That covers map 2 without
  // secondary data and map 3 with a contour kind other than 1.
  if (m.SecondaryDataPresent && r.Map == 2) {
    a.Z = a.ContourKind == 1 ? &m.GridEfficiency2 : &m.GridSpecificWork2;
    a.Y = &m.GridPressureRatio2;
    a.PeakEfficiency = &m.GridEfficiency2;
    a.SurgePressureRatio = m.SurgePressureRatio2;
    // The reference point is a point of the primary map.
    a.ShowReferenceMarker = false;
  } else if (m.SecondaryDataPresent && r.Map == 3 && a.ContourKind == 1) {
    // The arguments keep plain pointers into this object, so its owner is declared outside the
    // branch and lives until the diagram has been drawn.
    mean = MeanMapOf(m);
    a.Z = &mean->Efficiency;
    a.Y = &mean->PressureRatio;
    a.PeakEfficiency = &mean->Efficiency;
    a.SurgePressureRatio = mean->SurgePressureRatio;
    a.ShowReferenceMarker = false;
  }
  a.Left = Whole(r.Page.Left), a.Top = Whole(r.Page.Top), a.Right = Whole(r.Page.Right);
  a.Bottom = Whole(r.Page.Bottom);
  a.RepositionInfoBox = r.InitializePic;
  a.RelativeValues = r.Relativized;
  a.PolytropicEfficiency = r.Polytropic;
  a.OverMachNumber = r.OverMach;
  a.ShowPeakEfficiencyLine = r.PeakEfficiencyLine;
  a.ShowChokeLine = r.ChokeLine;
  a.OnPrinter = r.OnPrinter;
  a.GridMode = r.GridMode;
  a.Title1 = m.MapTitle;
  a.Title2 = r.Title2;
  a.XTitle = FlowTitle(r, texts);
  a.YTitle = texts.PressureRatioAxisText;
  a.XMin = ps.min_x, a.XMax = ps.max_x, a.YMin = ps.min_y, a.YMax = ps.max_y;
  // The info box goes in with the place the window keeps for it, set by FreshReport, and the same
  // object carries the result back to the caller.
  report.Levels = LevelsOf(ContourMapDiagram(canvas, ps, m, report.InfoBox, a));
  WriteBackRanges(ps, a);
}

void DrawPropellerMap(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const MapPictureRequest& r,
                      MapPictureReport& report) {
  if (!m.SmoothDataPresent) return;
  EfficiencyContourArgs a;
  a.LogFont = r.LogFont;
  a.Left = Whole(r.Page.Left), a.Top = Whole(r.Page.Top), a.Right = Whole(r.Page.Right);
  a.Bottom = Whole(r.Page.Bottom);
  a.OnPrinter = r.OnPrinter;
  a.GridMode = r.GridMode;
  a.Title1 = m.MapTitle;
  a.XTitle = "Advance Ratio";
  a.YTitle = "Power Coefficient";
  a.NumLines = m.NumSpeedLines;
  a.NumPoints = m.NumBetaLines;
  a.PointCount = m.GridPointsPerLine;
  a.Speed = m.SpeedValues;
  a.Z = &m.GridEfficiency;
  a.X = &m.GridMassFlow;
  // A propeller's smooth lines hold power coefficients; the picture takes
  // the pressure ratios they stand for.
  auto pressureRatio = std::make_unique<TMapMatrix>(m.GridPressureRatio);
  // Converts the local copy, since the model is read-only here. Y points to that copy for other
  // maps too, and it must live until the diagram returns.
  if (m.PropellerMap) ConvertWorkToPressureRatio(m, m.GridPointsPerLine, *pressureRatio);
  a.Y = pressureRatio.get();
  a.XMin = ps.min_x, a.XMax = ps.max_x, a.YMin = ps.min_y, a.YMax = ps.max_y;
  report.Levels = LevelsOf(EfficiencyContourDiagram(canvas, ps, m, a));
  WriteBackRanges(ps, a);
}

void DrawCanvasPicture(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TAxisTexts& texts,
                       const MapPictureRequest& r, MapPictureReport& report) {
  // The families share no picture, so the order of the four lookups does not affect the result.
  if (const TrendRoutine trend = TrendOf(r.Picture))
    return trend(canvas, ps, m, texts, ArgsOf(m, r), RequestedRanges(ps));
  if (const WorkRoutine work = WorkOf(r.Picture)) return work(canvas, ps, m, texts, ArgsOf(m, r), Requested(ps));
  if (const EfficiencyRoutine efficiency = EfficiencyOf(r.Picture)) {
    auto a = ArgsAs<EfficiencyArgs>(m, r);
    a.Ranges = Requested(ps);
    a.OverCoefficient = r.OverCoefficient;
    a.Relativized = r.Relativized;
    return efficiency(canvas, ps, m, texts, a);
  }
  if (const ExitFlowRoutine exitFlow = ExitFlowOf(r.Picture)) {
    auto a = ArgsAs<ExitFlowArgs>(m, r);
    a.Ranges = Requested(ps);
    return exitFlow(canvas, ps, m, texts, a);
  }
  // Pictures outside the families. The beta-line map does not get here, because its table row has
  // no canvas form and DrawMapPicture returns first.
  switch (r.Picture) {
    case P::MeasuredSpeedLines: DrawMeasuredSpeedLines(canvas, ps, m, r); break;
    case P::SpeedLineContours: report.Levels = LevelsOf(DrawSpeedLineContours(canvas, ps, m, texts, r)); break;
    case P::ContourMap: DrawContourMap(canvas, ps, m, texts, r, report); break;
    case P::PropellerMap: DrawPropellerMap(canvas, ps, m, r, report); break;
    case P::WorkOverFlowCoefficient:
      WorkFlowCoefficientDiagram(canvas, ps, m, texts, ArgsOf(m, r), Requested(ps));
      break;
    case P::LossCharacteristic:
      LossCharacteristicDiagram(canvas, ps, m, texts, ArgsOf(m, r), RequestedRanges(ps), report.InfoBox);
      break;
    case P::ConstantWorkCoefficientLines: {
      auto a = ArgsAs<WorkCoefficientLinesArgs>(m, r);
      a.Title2 = r.Title2;
      a.W = &m.GridMassFlow;
      // Map 3 also ends up with the primary grids, as this picture has no mean form.
      const bool secondary = m.SecondaryDataPresent && r.Map == 2;
      a.PR = secondary ? &m.GridPressureRatio2 : &m.GridPressureRatio;
      a.H = secondary ? &m.GridSpecificWork2 : &m.GridSpecificWork;
      a.Speed = &m.SpeedValues;
      a.AutoRange = r.InitializePic;
      const WorkCoefficientLinesReport lines =
          ConstantWorkCoefficientLinesDiagram(canvas, ps, m, texts, a, RequestedRanges(ps));
      report.Levels = LevelsOf(lines.Levels);
      break;
    }
    case P::MapCharacteristica: {
      auto a = ArgsAs<CharacteristicaArgs>(m, r);
      a.Variant = r.Variant == 2 ? 2 : 1;
      a.SurgeFlowLine = &m.SurgeFlow;
      a.SurgePressureRatioLine = &m.SurgePressureRatio;
      a.RefCircleFactor = r.RefCircleFactor;
      // A fresh picture shows relative values up to 1.2.
      a.Ranges = r.InitializePic ? AxisRanges{0, 1.2, 0, 1.2} : Requested(ps);
      TMapCharacteristics values;
      MapCharacteristicaDiagram(canvas, ps, m, texts, a, report.InfoBox, values);
      // Set for this picture alone, so callers can tell from the optional whether there are values
      // to keep.
      report.Characteristics = values;
      break;
    }
    case P::BypassRatio: {
      auto a = ArgsAs<BypassRatioArgs>(m, r);
      a.Variant = static_cast<std::uint16_t>(r.Variant == 0 ? 1 : r.Variant);
      a.Ranges = Requested(ps);
      BypassRatioDiagram(canvas, ps, m, texts, a);
      break;
    }
    case P::Backbone: {
      auto a = ArgsAs<BackboneArgs>(m, r);
      // Undoes the default of ArgsOf, which has turned variant 0 into 1. Here 0 is a form of its
      // own: a request of 0 would otherwise draw the form of variant 1.
      a.Variant = r.Variant == 1 ? 1 : 0;
      a.SymbolKind = 101;
      a.StraightLines = r.StraightLines;
      BackboneDiagram(canvas, ps, m, texts, a, RequestedRanges(ps));
      break;
    }
    case P::PeakEfficiency: {
      // These arguments do not come from ArgsOf, so the marked line is passed on as requested,
      // without the limit to the map's lines.
      PeakOverSpeedArgs a;
      a.LogFont = r.LogFont;
      a.Left = Whole(r.Page.Left), a.Top = Whole(r.Page.Top), a.Right = Whole(r.Page.Right);
      a.Bottom = Whole(r.Page.Bottom);
      a.Values = GridPeakEfficiencies(m);
      a.MarkedLine = r.MarkedLine;
      a.Shift = r.Shift;
      a.GridMode = r.GridMode;
      a.OnPrinter = r.OnPrinter;
      a.XMin = ps.min_x, a.XMax = ps.max_x, a.YMin = ps.min_y, a.YMax = ps.max_y;
      PeakOverSpeedDiagram(canvas, ps, m, texts, a);
      WriteBackRanges(ps, a);
      break;
    }
    case P::CycleDeviations: {
      CycleDeviationsArgs a;
      a.Left = Whole(r.Page.Left), a.Top = Whole(r.Page.Top), a.Right = Whole(r.Page.Right);
      a.Bottom = Whole(r.Page.Bottom);
      // Any variant other than 2, 0 included, gives the first kind.
      a.Kind = r.Variant == 2 ? 2 : 1;
      a.CurrentLine = static_cast<std::uint8_t>(r.MarkedLine);
      a.GridMode = r.GridMode;
      a.OnPrinter = r.OnPrinter;
      a.LogFont = r.LogFont;
      CycleDeviationsDiagram(canvas, ps, m, a);
      break;
    }
    default: break;
  }
}

void DrawGDIContourMap(GDIGraphics& g, const MapModel& m, const TAxisTexts& texts, const MapPictureRequest& r,
                       MapPictureReport& report) {
  if (!m.SmoothDataPresent) return;
  // The kind stays the picture settings' for the readout of the picture.
  g.Plot.ContourKind = r.ContourKind;
  GDIContourMapArgs a;
  SetGDIContourMapGrid(a, m, g.Plot.ContourKind);
  a.Relativized = r.Relativized;
  a.Left = r.Page.Left, a.Top = r.Page.Top, a.Right = r.Page.Right, a.Bottom = r.Page.Bottom;
  a.GridMode = r.GridMode;
  a.Title1 = m.MapTitle;
  // The second heading follows from the contour kind; the request's own Title2 is not used on this
  // layer. Polytropic changes the wording here, not the values.
  a.Title2 = ContourCaption(r.ContourKind, r.Polytropic);
  a.XTitle = FlowTitle(r, texts);
  a.YTitle = texts.PressureRatioAxisText;
  a.XMin = g.Plot.min_x, a.XMax = g.Plot.max_x, a.YMin = g.Plot.min_y, a.YMax = g.Plot.max_y;
  report.Levels = LevelsOf(GDIContourMap(g, m, a));
  WriteBackRanges(g.Plot, a);
}

void DrawGDIBetaLineMap(GDIGraphics& g, const MapModel& m, const TAxisTexts& texts, const MapPictureRequest& r) {
  // Keeps the upper bound of the clamps below at 1 or more when the map has no speed lines.
  const int lines = std::max<int>(m.NumSpeedLines, 1);
  GDIBetaLineMapArgs a;
  a.LabelMode = r.LabelMode;
  a.GridMode = r.GridMode;
  a.Left = r.Page.Left, a.Top = r.Page.Top, a.Right = r.Page.Right, a.Bottom = r.Page.Bottom;
  a.DrawBetaLines = r.BetaLines;
  a.FreshRange = r.InitializePic;
  a.FirstLine = static_cast<std::uint8_t>(std::clamp(r.FirstLine > 0 ? r.FirstLine : 1, 1, lines));
  a.LastLine = static_cast<std::uint8_t>(std::clamp(r.LastLine > 0 ? r.LastLine : lines, 1, lines));
  a.XMin = g.Plot.min_x, a.XMax = g.Plot.max_x, a.YMin = g.Plot.min_y, a.YMax = g.Plot.max_y;
  // Unlike the contour map, no ranges are written back from the arguments after this call.
  GDIBetaLineMap(g, m, texts, a);
}

MapPictureReport FreshReport(const MapModel& m, const MapPictureRequest& r) {
  MapPictureReport report;
  // Filled before any drawing, so a picture without an info box, or one not drawn at all, still
  // returns the window's stored place.
  report.InfoBox.InfoBoxRect = r.InfoBoxPlace;
  // A copy of the model's betas. The marks write into the copy, so the model stays unchanged, and
  // a caller that stores the report's betas loses nothing when no overlay was drawn.
  report.CycleBetas = m.CycleBeta;
  return report;
}

}  // namespace

const std::vector<MapPictureInfo>& MapPictures() { return Table; }

// A value beyond the table throws std::out_of_range.
const MapPictureInfo& MapPictureInfoOf(MapPicture picture) { return Table.at(static_cast<std::size_t>(picture)); }

// The name must match exactly, upper and lower case included. The pointer leads into the constant
// table, so it stays valid while the program runs and must not be freed.
const MapPictureInfo* FindMapPicture(std::string_view name) {
  for (const MapPictureInfo& row : Table)
    if (name == row.Name) return &row;
  return nullptr;
}

MapPictureReport DrawMapPicture(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TAxisTexts& texts,
                                const MapPictureRequest& request) {
  MapPictureReport report = FreshReport(m, request);
  // Returns before the plot state or the canvas is touched, with Drawn still false.
  if (!MapPictureInfoOf(request.Picture).Canvas) return report;
  report.Drawn = true;
  // Needs a name: an unnamed object would be destroyed at the end of this statement and restore
  // the flag before the picture is drawn. It covers the marks too, so they see the same flag as
  // the picture.
  const MachFlag mach(ps, request.Picture, request.OverMach);
  if (request.PenColour) PlotPenColor(canvas, ps, *request.PenColour);
  DrawCanvasPicture(canvas, ps, m, texts, request, report);
  DrawPictureMarks(canvas, ps, m, request, &report.CycleBetas);
  return report;
}

MapPictureReport DrawMapPicture(GDIGraphics& g, const MapModel& m, const TAxisTexts& texts,
                                const MapPictureRequest& request) {
  MapPictureReport report = FreshReport(m, request);
  if (!MapPictureInfoOf(request.Picture).AntiAliased) return report;
  report.Drawn = true;
  // Comes after the layer check, so a request for a picture without an anti-aliased form leaves
  // the old image standing.
  GDIClearPicture(g);
  const MachFlag mach(g.Plot, request.Picture, request.OverMach);
  // The cases must match the rows marked anti-aliased in the table. A row so marked without a case
  // here would clear the area, draw just the marks and still report Drawn.
  switch (request.Picture) {
    case P::MeasuredSpeedLines: DrawMeasuredSpeedLines(g, m, request); break;
    case P::SpeedLineContours: report.Levels = LevelsOf(DrawSpeedLineContours(g, m, texts, request)); break;
    case P::ContourMap: DrawGDIContourMap(g, m, texts, request, report); break;
    case P::BetaLineMap: DrawGDIBetaLineMap(g, m, texts, request); break;
    default: break;
  }
  DrawPictureMarks(g, m, request, &report.CycleBetas);
  return report;
}

}  // namespace cambrel
