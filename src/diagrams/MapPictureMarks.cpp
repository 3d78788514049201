// The marks over a picture of the catalogue: the cycle points placed as the
// picture places a map point, the reference marker and the arrow over the
// marked line.
#include <memory>

#include "diagrams/CoefficientScales.h"
#include "diagrams/ContourMapDiagram.h"
#include "diagrams/CycleOverlay.h"
#include "diagrams/MapPictureCatalogue.h"
#include "diagrams/PictureFormulas.h"
#include "diagrams/ReferenceMarker.h"
#include "drawing/core/Lines.h"
#include "drawing/core/PlotScale.h"
#include "drawing/core/Symbols.h"
#include "model/Thermodynamics.h"

namespace cambrel {

namespace {

using P = MapPicture;

// The point formula of the pictures whose axes are not plain quantities of an
// operating point; null where the overlay code says enough.
std::unique_ptr<CyclePointFormula> FormulaOf(const MapModel& m, const MapPictureRequest& r) {
  switch (r.Picture) {
    case P::ExitFlowOverFlow: return std::make_unique<ExitFlowPictureFormula>(m, false);
    case P::ExitFlowOverPressureRatio: return std::make_unique<ExitFlowPictureFormula>(m, true);
    case P::LossCharacteristic:
      return std::make_unique<LossPictureFormula>(m, r.Variant > 0 ? r.Variant : 1, r.Map == 1, r.Relativized);
    case P::WorkOverFlowCoefficient:
      return std::make_unique<CoefficientPictureFormula>(m, CoefficientPicture::WorkOverFlow, r.Isentropic);
    case P::WorkPerFlowCoefficient:
      return std::make_unique<CoefficientPictureFormula>(m, CoefficientPicture::WorkPerFlow, r.Isentropic);
    case P::WorkOverInverseFlowCoefficient:
      return std::make_unique<CoefficientPictureFormula>(m, CoefficientPicture::WorkOverInverseFlow, r.Isentropic);
    default: return nullptr;
  }
}

CycleOverlayArgs OverlayOf(const MapPictureRequest& r, const CyclePointFormula* formula, Parameter_Values* betas) {
  CycleOverlayArgs args;
  args.Code = static_cast<std::uint8_t>(r.OverlayCode);
  args.OnPrinter = r.OnPrinter;
  // A picture that relativizes itself reads the absolute grid.
  args.Relative = r.Relativized && !MapPictureInfoOf(r.Picture).RelativizesItself;
  args.Formula = formula;
  args.Betas = betas;
  args.LogFont = r.LogFont;
  return args;
}

// The arrow's point on the marked line in the axes of the picture; false
// where the picture has none.
bool ArrowPoint(const MapModel& m, const MapPictureRequest& r, double& x, double& y) {
  const int k = r.MarkedLine;
  if (k < 1 || k > m.NumSpeedLines) return false;
  const int j = r.Marks.Arrow == ArrowAt::LastGridPoint ? m.NumBetaLines : 1;
  const double n = m.SpeedValues[k];
  const bool secondary = r.Map == 2;
  switch (r.Picture) {
    case P::FlowOverSpeed: x = n, y = m.GridMassFlow[k][j]; return true;
    case P::MachOverSpeed: x = n, y = MachFromCorrectedFlow(m, m.GridMassFlow[k][j]); return true;
    case P::WorkOverSpeedSquared:
      x = n * n, y = secondary ? m.GridSpecificWork2[k][j] : m.GridSpecificWork[k][j];
      return true;
    case P::PressureRiseOverSpeedSquared:
      x = n * n, y = (secondary ? m.GridPressureRatio2[k][j] : m.GridPressureRatio[k][j]) - 1.0;
      return true;
    case P::ConstantWorkCoefficientLines: {
      // The picture's flow coefficient Vax/N, as it places the line's point.
      const CoefficientScaleFactors scales = CoefficientScales(m);
      if (n == 0 || !scales.FlowDefined) return false;
      x = n, y = AxialVelocityFromFlow(m, m.GridMassFlow[k][j]) / n * scales.Flow;
      return true;
    }
    case P::SpeedLineContours:
    case P::ContourMap: {
      // The contour map of the secondary stream stands over its own pressure ratio.
      const bool second = secondary && r.Picture == P::ContourMap && m.SecondaryDataPresent;
      if (r.Marks.Arrow == ArrowAt::SurgePoint) {
        x = ContourMapX(m, r.OverMach, m.SurgeFlow[k]);
        y = second ? m.SurgePressureRatio2[k] : m.SurgePressureRatio[k];
      } else {
        x = ContourMapX(m, r.OverMach, m.GridMassFlow[k][j]);
        y = second ? m.GridPressureRatio2[k][j] : m.GridPressureRatio[k][j];
      }
      return true;
    }
    default: return false;
  }
}

void DrawMarkedLineArrow(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const MapPictureRequest& r) {
  double x = 0, y = 0;
  if (r.Marks.Arrow == ArrowAt::None || !ArrowPoint(m, r, x, y)) return;
  if (r.Marks.ArrowColour) PlotPenColor(canvas, ps, *r.Marks.ArrowColour);
  DrawPlotArrow(canvas, ps, ps.Xorigin + RoundPosition(ToPixelX(ps, x)),
                ps.Yorigin - RoundPosition(ToPixelY(ps, y)) - 5, 1.0);
}

}  // namespace

void DrawPictureMarks(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const MapPictureRequest& request,
                      Parameter_Values* betas) {
  const PictureMarks& marks = request.Marks;
  if (request.OverlayCode >= 0) {
    const std::unique_ptr<CyclePointFormula> formula = FormulaOf(m, request);
    DrawCycleDataPoints(canvas, ps, m, OverlayOf(request, formula.get(), betas));
  }
  if (marks.ReferenceMarker >= 0) DrawReferencePoint(canvas, ps, m, static_cast<std::uint8_t>(marks.ReferenceMarker));
  DrawMarkedLineArrow(canvas, ps, m, request);
}

void DrawPictureMarks(GDIGraphics& g, const MapModel& m, const MapPictureRequest& request, Parameter_Values* betas) {
  const PictureMarks& marks = request.Marks;
  if (request.OverlayCode >= 0) {
    const std::unique_ptr<CyclePointFormula> formula = FormulaOf(m, request);
    GDIDrawCycleDataPoints(g, m, OverlayOf(request, formula.get(), betas));
  }
  if (marks.ReferenceMarker >= 0) GDIDrawReferencePoint(g, m, static_cast<std::uint8_t>(marks.ReferenceMarker));
}

}  // namespace cambrel
