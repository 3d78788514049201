// plotdump's pictures by name: the catalogue's, in the order and with the
// descriptions of its --help, and its own.
#include "tools/plotdump/Pictures.h"

namespace plotdump {

using namespace cambrel;

namespace {

Picture Own(const char* name, const char* description, PictureFunction draw, bool needsMap = false,
            bool needsGrid = false, MapPicture axes = MapPicture::ContourMap) {
  return {name, description, std::nullopt, draw, axes, needsMap, needsGrid};
}

Picture OwnGDI(const char* name, const char* description, GDIPictureFunction draw) {
  Picture p{name, description, std::nullopt, nullptr, MapPicture::ContourMap, true, true};
  p.DrawGDI = draw;
  return p;
}

Picture OfCatalogue(MapPicture picture, const char* description) {
  const MapPictureInfo& info = MapPictureInfoOf(picture);
  return {info.Name, description, picture, nullptr, picture, true, info.NeedsGrid};
}

}  // namespace

const std::vector<Picture>& Pictures() {
  using P = MapPicture;
  static const std::vector<Picture> pictures = {
      Own("demo", "axes, symbols, arrow, dashed and clipped lines, marked-up texts", &DrawDemoPicture),
      OfCatalogue(P::MeasuredSpeedLines, "the measured speed lines of --map FILE.MEA"),
      OfCatalogue(P::SpeedLineContours, "the grid's speed lines with the --contour family over them"),
      OfCatalogue(P::ContourMap, "the compressor map with the --contour family (--peakline, --chokeline)"),
      OfCatalogue(P::PropellerMap, "a propeller map: power coefficient over advance ratio, efficiency contours"),
      Own("beta-grid", "the grid window's map of --map FILE.MEA: limit lines, five beta lines, handles",
          &DrawBetaGridPicture, true),
      Own("reference-map", "the reference window's map: the compressor map, or the measured points, and the marker",
          &DrawReferenceMapPicture, true),
      Own("surge-line", "the surge-line window: grid and measured lines, the surge line and the measured surge points",
          &DrawSurgeLinePicture, true, true),
      OfCatalogue(P::FlowOverSpeed, "corrected flow over speed along the beta lines"),
      OfCatalogue(P::MachOverSpeed, "Mach number over speed along the beta lines"),
      OfCatalogue(P::WorkOverSpeedSquared, "specific work over speed squared (--secondary)"),
      OfCatalogue(P::PressureRiseOverSpeedSquared, "P/P - 1 over speed squared (--secondary)"),
      OfCatalogue(P::LossCharacteristic, "loss and torque characteristics, --variant 1..5"),
      OfCatalogue(P::WorkOverFlowCoefficient, "work coefficient over flow coefficient (--isentropic)"),
      OfCatalogue(P::WorkPerFlowCoefficient, "psi/phi over 1/phi (--isentropic)"),
      OfCatalogue(P::WorkOverInverseFlowCoefficient, "psi over 1/phi (--isentropic)"),
      OfCatalogue(P::ConstantWorkCoefficientLines, "flow coefficient over speed, lines of constant work coefficient"),
      OfCatalogue(P::MapCharacteristica,
                  "map characteristica over rel flow (--variant 1, --circle F) or rel speed (2)"),
      OfCatalogue(P::BypassRatio, "secondary/primary pressure ratio (--variant 1) or work (2) over bypass ratio"),
      OfCatalogue(P::Backbone, "the min-loss backbone: loss & loading (--variant 1, --line K) or Vax/N (0)"),
      OfCatalogue(P::ExitFlowOverFlow, "exit corrected flow over flow (--secondary: the secondary stream)"),
      OfCatalogue(P::ExitFlowOverPressureRatio, "exit corrected flow over pressure ratio (--secondary)"),
      OfCatalogue(P::EfficiencyOverFlow, "efficiency over flow (--mach, --flowcoeff, --line K)"),
      OfCatalogue(P::EfficiencyOverWork, "efficiency over specific work (--workcoeff)"),
      OfCatalogue(P::EfficiencyOverPressureRatio, "pressure ratio over efficiency"),
      OfCatalogue(P::WorkOverFlow, "specific work over flow (--mach: over Mach number)"),
      OfCatalogue(P::WorkOverPressureRatio, "specific work over pressure ratio, with the isentropic work"),
      OfCatalogue(P::PressureRiseCoefficient, "(P/P - 1)/W^2 over 1/phi"),
      OfCatalogue(P::TorqueCoefficient, "H/(N Flow) over 1/phi"),
      OfCatalogue(P::CycleDeviations, "the cycle points' deviations from the map (--variant 1|2, --line K)"),
      Own("flow-map", "the mass-flow window's map of --line with its neighbours and the beta lines",
          &DrawFlowMapPicture, true, true),
      Own("flow-over-speed", "the flow of every beta line over speed, --line shifted as by --track",
          &DrawFlowOverSpeedPicture, true, true, MapPicture::FlowOverSpeed),
      Own("flow-analysis", "the mass-flow window's analysis picture of --code 0..10 for --line (--mach: codes 7, 8 "
          "over Mach number)", &DrawFlowAnalysisPicture, true, true),
      OfCatalogue(P::PeakEfficiency, "each grid line's peak efficiency over speed (--line K marked)"),
      Own("eff-line", "the efficiency window's speed line of --line in --view 0..5 with its neighbours",
          &DrawEfficiencyLinePicture, true, true),
      Own("eff-analysis", "the efficiency window's picture of --code 0..17 around --line",
          &DrawEfficiencyAnalysisPicture, true, true),
      Own("secondary", "the secondary map window's picture of --task 1..5 (pressure ratio, efficiency, bypass "
          "ratio, torque, specific work) over beta for --line", &DrawSecMapPicture, true, true),
      Own("core-contours", "the core-stream efficiency window's overall and core efficiency contours over speed and "
          "beta with the backbone and its handles", &DrawCoreContoursPicture, true, true),
      Own("core-peaks", "the core-stream efficiency window's apex of every line over speed, the overall peaks, "
          "--line K marked", &DrawCorePeaksPicture, true, true),
  };
  return pictures;
}

const std::vector<Picture>& GDIPictures() {
  using P = MapPicture;
  static const std::vector<Picture> pictures = {
      OfCatalogue(P::MeasuredSpeedLines, "the measured speed lines of --map FILE.MEA"),
      OfCatalogue(P::SpeedLineContours, "the grid's speed lines with the --contour family (1..3) over them"),
      OfCatalogue(P::ContourMap, "the compressor map with the --contour family (1..3)"),
      OfCatalogue(P::BetaLineMap, "the measured map with grid, surge and beta lines (--nobetalines)"),
      OwnGDI("core-map", "the core-stream efficiency window's map: pressure ratio over flow, core efficiency contours",
             &DrawCoreMapPicture),
  };
  return pictures;
}

}  // namespace plotdump
