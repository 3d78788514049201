// plotdump's pictures by name: the catalogue's, walked in its order, and its
// own, each placed in --help before the catalogue picture it is listed with.
#include "tools/plotdump/Pictures.h"

namespace plotdump {

using namespace cambrel;

namespace {

using P = MapPicture;

// An own picture, listed before the catalogue picture `Before` (none: after
// the catalogue's).
struct OwnPicture {
  // The entry as it goes into the finished list; Walk copies it and leaves the anchor behind.
  Picture Drawing;
  std::optional<MapPicture> Before;
};

// Builds an entry for the canvas layer. The defaults fit a picture that needs neither map nor
// grid, such as "demo"; the others say what they need. `axes` names the catalogue picture whose
// axes the entry goes by, the contour map unless given: "flow-over-speed" gives P::FlowOverSpeed.
OwnPicture Own(const char* name, const char* description, PictureFunction draw, std::optional<MapPicture> before,
               bool needsMap = false, bool needsGrid = false, MapPicture axes = P::ContourMap) {
  // The empty third field marks a picture that is not in the catalogue; Walk puts the catalogue's
  // value there for the others. The fields are filled by position, so a new field in Picture has
  // to be matched here, in OwnGDI and in Walk.
  return {{name, description, std::nullopt, draw, axes, needsMap, needsGrid}, before};
}

OwnPicture OwnGDI(const char* name, const char* description, GDIPictureFunction draw) {
  // The canvas function stays null and the anti-aliased one is set below. Both flags are true, so
  // an entry made here is marked as needing a map and its grid.
  Picture p{name, description, std::nullopt, nullptr, P::ContourMap, true, true};
  p.DrawGDI = draw;
  // Without an anchor, so these pictures come after the catalogue's.
  return {p, std::nullopt};
}

// What --help says of a catalogue picture, in plotdump's switches. Every
// picture of the catalogue has a line here: a new one is listed by its name
// as soon as it is in the catalogue's table.
const char* Description(MapPicture picture, bool gdi) {
  // There is no default branch on purpose of the fall-through: a value without a case leaves the
  // switch and gets the empty text at the end. `gdi` changes the wording of the two contour
  // pictures only, where the layers take different switches.
  switch (picture) {
    case P::MeasuredSpeedLines: return "the measured speed lines of --map FILE.MEA";
    case P::SpeedLineContours:
      return gdi ? "the grid's speed lines with the --contour family (1..3) over them"
                 : "the grid's speed lines with the --contour family over them";
    case P::ContourMap:
      return gdi ? "the compressor map with the --contour family (1..3)"
                 : "the compressor map with the --contour family (--peakline, --chokeline)";
    case P::PropellerMap: return "a propeller map: power coefficient over advance ratio, efficiency contours";
    case P::FlowOverSpeed: return "corrected flow over speed along the beta lines";
    case P::MachOverSpeed: return "Mach number over speed along the beta lines";
    case P::WorkOverSpeedSquared: return "specific work over speed squared (--secondary)";
    case P::PressureRiseOverSpeedSquared: return "P/P - 1 over speed squared (--secondary)";
    case P::LossCharacteristic: return "loss and torque characteristics, --variant 1..5";
    case P::WorkOverFlowCoefficient: return "work coefficient over flow coefficient (--isentropic)";
    case P::WorkPerFlowCoefficient: return "psi/phi over 1/phi (--isentropic)";
    case P::WorkOverInverseFlowCoefficient: return "psi over 1/phi (--isentropic)";
    case P::ConstantWorkCoefficientLines: return "flow coefficient over speed, lines of constant work coefficient";
    case P::MapCharacteristica: return "map characteristica over rel flow (--variant 1, --circle F) or rel speed (2)";
    case P::BypassRatio: return "secondary/primary pressure ratio (--variant 1) or work (2) over bypass ratio";
    case P::Backbone: return "the min-loss backbone: loss & loading (--variant 1, --line K) or Vax/N (0)";
    case P::ExitFlowOverFlow: return "exit corrected flow over flow (--secondary: the secondary stream)";
    case P::ExitFlowOverPressureRatio: return "exit corrected flow over pressure ratio (--secondary)";
    case P::EfficiencyOverFlow: return "efficiency over flow (--mach, --flowcoeff, --line K)";
    case P::EfficiencyOverWork: return "efficiency over specific work (--workcoeff)";
    case P::EfficiencyOverPressureRatio: return "pressure ratio over efficiency";
    case P::WorkOverFlow: return "specific work over flow (--mach: over Mach number)";
    case P::WorkOverPressureRatio: return "specific work over pressure ratio, with the isentropic work";
    case P::PressureRiseCoefficient: return "(P/P - 1)/W^2 over 1/phi";
    case P::TorqueCoefficient: return "H/(N Flow) over 1/phi";
    case P::CycleDeviations: return "the cycle points' deviations from the map (--variant 1|2, --line K)";
    case P::BetaLineMap: return "the measured map with grid, surge and beta lines (--nobetalines)";
    case P::PeakEfficiency: return "each grid line's peak efficiency over speed (--line K marked)";
  }
  // Reached by a picture without a case above; it is still listed, with an empty description.
  return "";
}

// The catalogue's pictures of one layer with the own pictures among them.
std::vector<Picture> Walk(const std::vector<OwnPicture>& own, bool gdi) {
  std::vector<Picture> pictures;
  // Adds the own pictures tied to one anchor, in the order of their table: "beta-grid",
  // "reference-map" and "surge-line" all name FlowOverSpeed and appear in that order before it.
  // Two empty optionals compare equal and an empty one never equals a picture, so the call with
  // nullopt picks just the entries without an anchor.
  const auto ownBefore = [&](std::optional<MapPicture> before) {
    for (const OwnPicture& o : own)
      if (o.Before == before) pictures.push_back(o.Drawing);
  };
  for (const MapPictureInfo& info : MapPictures()) {
    // A picture drawn on both layers passes in both walks. One that is not on this layer is
    // skipped together with the own pictures tied to it, so an own picture has to be anchored to a
    // catalogue picture of its own layer.
    if (!(gdi ? info.AntiAliased : info.Canvas)) continue;
    ownBefore(info.Picture);
    // Catalogue entries carry no drawing function: the null and the picture's value tell them from
    // own ones. Each goes by its own axes and is marked as needing a map, while the need for a
    // grid comes from the catalogue.
    pictures.push_back(
        {info.Name, Description(info.Picture, gdi), info.Picture, nullptr, info.Picture, true, info.NeedsGrid});
  }
  // The entries without an anchor close the list, after the last catalogue picture.
  ownBefore(std::nullopt);
  return pictures;
}

}  // namespace

// The canvas layer's list, built on the first call and kept for the whole run, so references to it
// and its entries stay valid. To add a picture, put an Own entry in the table; its place among
// entries with the same anchor is its place in the list.
const std::vector<Picture>& Pictures() {
  static const std::vector<Picture> pictures = Walk(
      {
          Own("demo", "axes, symbols, arrow, dashed and clipped lines, marked-up texts", &DrawDemoPicture,
              P::MeasuredSpeedLines),
          Own("beta-grid", "the grid window's map of --map FILE.MEA: limit lines, five beta lines, handles, labelled lines",
              &DrawBetaGridPicture, P::FlowOverSpeed, true),
          Own("reference-map",
              "the reference window's map: the compressor map, or the measured points, and the marker",
              &DrawReferenceMapPicture, P::FlowOverSpeed, true),
          Own("surge-line",
              "the surge-line window: grid and measured lines, the surge line and the measured surge points",
              &DrawSurgeLinePicture, P::FlowOverSpeed, true, true),
          Own("flow-map", "the mass-flow window's map of --line with its neighbours and the beta lines",
              &DrawFlowMapPicture, P::PeakEfficiency, true, true),
          Own("flow-over-speed", "the flow of every beta line over speed, --line shifted as by --track",
              &DrawFlowOverSpeedPicture, P::PeakEfficiency, true, true, P::FlowOverSpeed),
          Own("flow-analysis",
              "the mass-flow window's analysis picture of --code 0..10 for --line (--mach: codes 7, 8 "
              "over Mach number)",
              &DrawFlowAnalysisPicture, P::PeakEfficiency, true, true),
          Own("eff-line", "the efficiency window's speed line of --line in --view 0..5 with its neighbours",
              &DrawEfficiencyLinePicture, std::nullopt, true, true),
          Own("eff-analysis", "the efficiency window's picture of --code 0..17 around --line",
              &DrawEfficiencyAnalysisPicture, std::nullopt, true, true),
          Own("secondary",
              "the secondary map window's picture of --task 1..5 (pressure ratio, efficiency, bypass "
              "ratio, torque, specific work) over beta for --line",
              &DrawSecMapPicture, std::nullopt, true, true),
          Own("core-contours",
              "the core-stream efficiency window's overall and core efficiency contours over speed and "
              "beta with the backbone and its handles",
              &DrawCoreContoursPicture, std::nullopt, true, true),
          Own("core-peaks",
              "the core-stream efficiency window's apex of every line over speed, the overall peaks, "
              "--line K marked",
              &DrawCorePeaksPicture, std::nullopt, true, true),
      },
      false);
  return pictures;
}

// The anti-aliased layer's list, built once in the same way. Its single own picture has no anchor
// and therefore comes last.
const std::vector<Picture>& GDIPictures() {
  static const std::vector<Picture> pictures = Walk(
      {OwnGDI("core-map", "the core-stream efficiency window's map: pressure ratio over flow, core efficiency contours",
              &DrawCoreMapPicture)},
      true);
  return pictures;
}

}  // namespace plotdump
