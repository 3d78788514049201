/*
 * Window events are turned into changes of the core efficiency, and the pages these touch are
 * marked due rather than drawn at once. Backbone handles and curvature bars both edit Shape, from
 * which ReshapeCoreEfficiency recomputes the map; when it refuses, the edited part of Shape is put
 * back. The handles depend on the last drawing of the Contours page, which stores the scaling and
 * size that a later mouse release converts with. The apex shift stays a preview in deltaPeakEff
 * until it is applied or dropped.
 */
#include "shaping/core/InnerEffMapLogic.h"

#include <algorithm>
#include <cmath>

#include "drawing/core/GDIPageLayout.h"
#include "drawing/core/PlotScale.h"
#include "model/Prompts.h"
#include "shaping/core/InnerEffMapPictures.h"
#include "shaping/core/PeakEfficiencyShift.h"

namespace cambrel {

namespace {

constexpr TColor Blue = 0xFF0000;

// The side is twice `half`: 5 around x = 50 spans 45 to 55. Rectangle also fills, so callers clear
// the brush first to keep the picture inside visible.
void Square(DrawingSurface& canvas, TPoint at, int half) {
  canvas.Rectangle(at.x - half, at.y - half, at.x + half, at.y + half);
}

}  // namespace

std::string BackboneRefusalText(const MapModel& m, const ValueRefusal& v) {
  return RefusalText("The backbone cannot be moved there.", v, m);
}

std::string ApexRefusalText(const MapModel& m, const ValueRefusal& v) {
  return RefusalText("The peak efficiency cannot be shifted that far.", v, m);
}

std::string CurvatureRefusalText(const MapModel& m, const ValueRefusal& v) {
  return RefusalText("The contours cannot be modified that far.", v, m);
}

InnerEffMapLogic::InnerEffMapLogic(MapModel& m, Prompter& prompts, TPlotState& ps, TAxisTexts& texts,
                                   EditorPlotSettings& settings)
    : m_(m), prompts_(prompts), ps_(ps), texts_(texts), settings_(settings) {
  Pictures.UseTool(ContoursPage, handlesTool_);
}

// Bounded by MaxLines because the result is used as a subscript and loop limit for the per-line
// arrays.
int InnerEffMapLogic::Lines() const { return std::clamp<int>(m_->NumSpeedLines, 0, MaxLines); }

// Gives 1 even for a map without lines, so the result alone does not prove that the line exists.
int InnerEffMapLogic::CurrentLine() const { return std::clamp<int>(m_->CurrentSpeedLine, 1, std::max(Lines(), 1)); }

void InnerEffMapLogic::FormCreate() {
  SquareSize = 5;
  m_->CoreEffFirstActivation = true;
  ModifyMap = false;
}

void InnerEffMapLogic::ResetBars(bool enabled) {
  UpperBar = LowerBar = CurvatureBarMiddle;
  CurvatureStop.clear();
  BarsEnabled = enabled;
}

void InnerEffMapLogic::FormActivate() {
  // The titles of this map, whichever window set the texts last.
  SetAxisTextsForMap(texts_, m_, false);
  Drawing = false;
  ActivePage = ContoursPage;
  // The local copy decides the branch below. A refused initialisation clears it together with the
  // map's flag, so this activation ends in the locked mode and the next does not try again.
  bool first = m_->CoreEffFirstActivation;
  if (first)
    if (const auto refused = InitCoreEffModification(m_, Shape)) {
      // The core efficiency as it was stays, locked.
      first = m_->CoreEffFirstActivation = false;
      prompts_.Message(RefusalText("The core efficiency cannot be derived anew.", *refused, m_), MessageKind::Error);
    }
  if (first) {
    deltaPeakEff = 0;
    DeltaBetaBackbone = 0;
    // The first handle starts in the middle of the flat backbone.
    HandleLine = Lines() / 2 + 1;
    ModifyMap = true;
    ResetBars(true);
    ModifyCaption = "Modify";
  } else {
    ModifyMap = false;
    BarsEnabled = false;
    ModifyCaption = "Reset";
  }
  // Read after any initialisation, so that the peaks match the grid as it now stands.
  ReadPeakEfficiencies(m_);
  Pictures.MarkDue(ContoursPage);
}

bool InnerEffMapLogic::FormCloseQuery() {
  ModifyMap = false;
  Drawing = false;
  ResetBars(false);
  return true;
}

// The flag has to be set before FormActivate, which chooses the mode from it. Switching on derives
// the core efficiency anew instead of resuming the old one, and if that is refused FormActivate
// turns the mode off again.
void InnerEffMapLogic::ModifyBtnClick() {
  ModifyMap = !ModifyMap;
  if (ModifyMap) {
    ModifyCaption = "Modify";
    m_->CoreEffFirstActivation = true;
    ResetBars(true);
  } else {
    m_->CoreEffFirstActivation = false;
    BarsEnabled = false;
    ModifyCaption = "Reset";
  }
  FormActivate();
}

// The member pointer selects which slope of Shape the bar drives, so both bars share this code.
// Each step is tried on Shape itself, and a refused one puts the former slope back, leaving Shape
// at the last accepted step.
SteppedControl InnerEffMapLogic::StepBar(int position, int target, double CoreEffShape::*slope,
                                         double (*slopeOf)(int)) {
  return StepWhilePossible(position, std::clamp(target, 0, CurvatureBarMax), [&](int next) {
    const double kept = Shape.*slope;
    Shape.*slope = slopeOf(next);
    auto refused = ReshapeCoreEfficiency(m_, Shape);
    if (refused) Shape.*slope = kept;
    return refused;
  });
}

void InnerEffMapLogic::CurvatureBarChange(int upperPosition, int lowerPosition) {
  if (!ModifyMap) return;
  const SteppedControl upper = StepBar(UpperBar, upperPosition, &CoreEffShape::UpperSlope, UpperSlopeOfBar);
  // Starts with the upper bar's new slope already in Shape, so how far the lower bar gets can
  // depend on the upper one.
  const SteppedControl lower = StepBar(LowerBar, lowerPosition, &CoreEffShape::LowerSlope, LowerSlopeOfBar);
  UpperBar = upper.Reached;
  LowerBar = lower.Reached;
  // When both bars stop short, only the upper one's reason is shown.
  const std::optional<ValueRefusal>& stop = upper.Stop ? upper.Stop : lower.Stop;
  CurvatureStop = stop ? CurvatureRefusalText(m_, *stop) : "";
  Pictures.MarkDue(ContoursPage);
}

void InnerEffMapLogic::PageControl1Change() { Pictures.MarkDue(ActivePage); }

void InnerEffMapLogic::ExitClick() {
  m_->CoreEffTablePresent = true;
  Close.Request();
}

bool InnerEffMapLogic::MouseDown(int x, int y) {
  if (!ModifyMap) return false;
  const auto distance = [&](TPoint p) {
    const double dx = p.x - x, dy = p.y - y;
    return dx * dx + dy * dy;
  };
  // Squared distances are enough for a comparison. On a tie the first handle wins.
  nr = distance(p02) < distance(p01) ? 2 : 1;
  const TPoint handle = nr == 2 ? p02 : p01;
  // The pick area is a square: with SquareSize 5, a press 5 pixels off in both directions still
  // picks, 6 in either does not.
  if (std::abs(handle.x - x) > SquareSize || std::abs(handle.y - y) > SquareSize) return false;
  Drawing = true;
  // The handle's centre, not the press, because DrawPickedHandle marks the square there and the
  // first mouse move must draw over that same square.
  OldPoint = handle;
  return true;
}

void InnerEffMapLogic::DrawPickedHandle(DrawingSurface& canvas) const {
  if (!Drawing) return;
  canvas.SetPenColor(Blue);
  canvas.SetPenWidth(1);
  canvas.SetBrushStyle(BrushStyle::Clear);
  Square(canvas, OldPoint, SquareSize);
}

void InnerEffMapLogic::MouseMoveFeedback(DrawingSurface& canvas, int x, int y) {
  if (Drawing) {
    canvas.SetPenMode(PenMode::NotXor);
    canvas.SetPenColor(Blue);
    canvas.SetPenWidth(1);
    canvas.SetBrushStyle(BrushStyle::Clear);
    // In not-XOR mode drawing the same square twice restores the pixels, so this removes the
    // previous square before the next one appears.
    Square(canvas, OldPoint, SquareSize);
    Square(canvas, {x, y}, SquareSize);
    OldPoint = {x, y};
  }
  // Set back even when nothing is dragged, so later drawing does not inherit the not-XOR mode.
  canvas.SetPenMode(PenMode::Copy);
}

InnerEffMapLogic::BackboneState InnerEffMapLogic::Backbone() const {
  return {Shape.BetaBackbone, HandleLine, DeltaBetaBackbone, x01, y01, y02, p01, p02};
}

// The line must be found first, since the backbone is laid through that line and not through the
// raw speed x01.
void InnerEffMapLogic::PlaceBackbone() {
  HandleLine = BackboneHandleLine(m_, x01);
  DeltaBetaBackbone = BackboneThroughHandles(m_, HandleLine, y01, y02, Shape.BetaBackbone);
}

// `kept` must be taken before the handles are changed. The slopes are not part of it, because a
// backbone drop never alters them.
bool InnerEffMapLogic::ReshapeOrKeep(const BackboneState& kept) {
  const auto impossible = ReshapeCoreEfficiency(m_, Shape);
  if (!impossible) return true;
  Shape.BetaBackbone = kept.BetaBackbone;
  HandleLine = kept.HandleLine;
  DeltaBetaBackbone = kept.DeltaBetaBackbone;
  x01 = kept.x01;
  y01 = kept.y01;
  y02 = kept.y02;
  p01 = kept.p01;
  p02 = kept.p02;
  prompts_.Message(BackboneRefusalText(m_, *impossible));
  return false;
}

bool InnerEffMapLogic::DropBackboneHandles(double speed, double beta1, double beta2) {
  if (!ModifyMap || Lines() < 1) return false;
  const BackboneState kept = Backbone();
  x01 = speed;
  y01 = beta1;
  // Keeps the second handle from lying below the first: betas 0.6 and 0.4 become 0.6 and 0.6.
  y02 = std::max(beta1, beta2);
  PlaceBackbone();
  return ReshapeOrKeep(kept);
}

void InnerEffMapLogic::MouseUp(int x, int y) {
  if (!ModifyMap) return;
  const int ns = Lines();
  const BackboneState kept = Backbone();
  if (Drawing && ns >= 1) {
    TPlotScale scale;
    Pictures.Restore(ContoursPage, scale);
    // Limited to the size of the last drawing, since the stored scaling belongs to that picture
    // and the mouse may be released outside it.
    const TPoint drop{std::clamp(x, 0, std::max(contourWidth_, 0)), std::clamp(y, 0, std::max(contourHeight_, 0))};
    (nr == 2 ? p02 : p01) = drop;
    // The second handle belongs to the top line, so only its height follows the mouse.
    p02.x = HandlePoint(scale, m_->SpeedValues[ns], 0).x;
    // Pixel y grows downwards, so a larger y is a lower beta: with p01.y = 100, a drop at 140
    // becomes 100. Raising the first handle above the second takes the second along.
    if (p02.y > p01.y) p02.y = p01.y;
    FromPixelX(scale, p01.x, x01);
    FromPixelY(scale, p01.y, y01);
    FromPixelY(scale, p02.y, y02);
    PlaceBackbone();
    // PlaceBackbone may have snapped to another line, so the handle moves sideways onto it.
    p01.x = HandlePoint(scale, m_->SpeedValues[HandleLine], 0).x;
  }
  Drawing = false;
  ReshapeOrKeep(kept);
  PageControl1Change();
}

void InnerEffMapLogic::PeakEffTrackBarChange(int position) {
  const int target = std::clamp(position, -PeakTrackMax, PeakTrackMax), c = CurrentLine();
  // The bar stops at the last step whose apex keeps every value possible.
  const SteppedControl track = StepWhilePossible(PeakTrack, target, [&](int next) {
    // Each step is measured from the line's stored peak, not from the step before, so shifts do
    // not add up.
    return TryCoreApex(m_, Shape, ModifyMap, c, m_->CorePeakEfficiency[c] + PeakShiftForTrack(next));
  });
  PeakTrack = track.Reached;
  PeakStop = track.Stop ? ApexRefusalText(m_, *track.Stop) : "";
  deltaPeakEff = PeakShiftForTrack(PeakTrack);
  Pictures.MarkDue(PeakPage);
}

void InnerEffMapLogic::ApplyPeakEffBtnClick() {
  const int c = CurrentLine();
  // Without lines CurrentLine still gives 1, which is above Lines() = 0, so nothing is applied.
  if (c <= Lines())
    if (const auto impossible = ApplyCoreApex(m_, Shape, ModifyMap, c, m_->CorePeakEfficiency[c] + deltaPeakEff)) {
      prompts_.Message(ApexRefusalText(m_, *impossible));
      Pictures.MarkDue(PeakPage);
      return;
    }
  apexChange_.Drop();
  Pictures.MarkDue(PeakPage);
}

// Stops at the first and last line without wrapping. The shift is dropped because DrawPeakPage
// would otherwise add it to the newly chosen line; this happens even when the step stays on the
// same line.
void InnerEffMapLogic::StepLine(int delta) {
  m_->CurrentSpeedLine = static_cast<std::uint8_t>(std::clamp(CurrentLine() + delta, 1, std::max(Lines(), 1)));
  apexChange_.Drop();
  Pictures.MarkDue(PeakPage);
}

void InnerEffMapLogic::NextBtnClick() { StepLine(1); }
void InnerEffMapLogic::PrevBtnClick() { StepLine(-1); }

void InnerEffMapLogic::SetGridStyle(int style) {
  ps_.GridLineStyle = static_cast<std::uint16_t>(std::clamp(style, 0, 2));
  PageControl1Change();
}

void InnerEffMapLogic::SetCoreContours(bool core) {
  CoreContours = core;
  PageControl1Change();
}

void InnerEffMapLogic::PlaceBackboneHandles() const {
  const int ns = Lines();
  if (ns < 1) return;
  TPlotScale scale;
  Pictures.Restore(ContoursPage, scale);
  // Before any initialisation (a core map read from a file) the first handle
  // stands where an initialisation would put it.
  const int k = std::clamp(HandleLine >= 1 ? HandleLine : ns / 2 + 1, 1, ns);
  // Taken from the backbone itself, so after each drawing the handles sit on the curve even if a
  // drop left them elsewhere.
  y01 = Shape.BetaBackbone[k];
  y02 = Shape.BetaBackbone[ns];
  p01 = HandlePoint(scale, m_->SpeedValues[k], y01);
  p02 = HandlePoint(scale, m_->SpeedValues[ns], y02);
}

// The order matters: drawing fixes the scaling in ps_, Store keeps it, PlaceBackboneHandles reads
// it back to find the pixels, and DrawBackbone needs those. MouseUp later uses the same scaling
// and size.
void InnerEffMapLogic::DrawContourPage(DrawingSurface& canvas, int width, int height, const TLogFont& font) const {
  contourWidth_ = width;
  contourHeight_ = height;
  if (Lines() < 1) return;
  DrawCoreContourPage(canvas, ps_, m_, texts_, font, 0, 0, width, height, 0);
  Pictures.Store(ContoursPage, ps_);
  PlaceBackboneHandles();
  DrawBackbone(canvas, ps_, m_, Shape.BetaBackbone, p01, p02, SquareSize);
}

void InnerEffMapLogic::DrawPeakPage(DrawingSurface& canvas, int width, int height, const TLogFont& font) const {
  const int c = CurrentLine();
  // The apex shift previewed on the current line.
  Parameter_Values OriginalEff{}, NewEff{};
  for (int i = 1; i <= Lines(); ++i) {
    OriginalEff[i] = m_->CorePeakEfficiency[i];
    // Only the current line differs between the two arrays; with no pending shift they are equal.
    NewEff[i] = static_cast<float>(m_->CorePeakEfficiency[i] + (i == c ? deltaPeakEff : 0.0));
  }
  if (Lines() < 1) return;
  // Every drawing of the page scales itself.
  ps_.min_x = ps_.max_x = ps_.min_y = ps_.max_y = 0;
  DrawPeakEffPage(canvas, ps_, m_, texts_, font, width, height, OriginalEff, NewEff, c);
}

void InnerEffMapLogic::DrawMapPage(GDIGraphics& g, const RectF& page) const {
  DrawCoreEffMapPage(g, m_, texts_, settings_, CoreContours, page);
}

// The layer state lives in MapLayer and is written by drawing, which is why that member is mutable
// in this const method.
void InnerEffMapLogic::PaintMapPage(DrawingSurface& canvas, int width, int height) const {
  GDIGraphics g{&canvas, ps_, MapLayer, m_};
  GDIClearPicture(g);
  DrawMapPage(g, RectF{0, 0, static_cast<double>(width), static_cast<double>(height)});
}

}  // namespace cambrel
