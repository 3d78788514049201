/*
 * Lets the user shape the lower and upper limit beta lines by dragging handles, typing
 * coefficients or taking defaults, and builds the beta grid from them on closing. The model's
 * BetaLineParabola holds the lines; Handles holds their pixels, 0 to 2 on the lower line and 3 to
 * 5 on the upper. InitializeWindow decides which side leads at the next DrawMap: when set, handles
 * are placed from the lines, otherwise their pixels are read back. That reading relies on the
 * scale DrawMap stored with the picture, so drawing, dragging and redrawing must keep to this
 * order.
 */
#include "shaping/core/BetaDefinitionLogic.h"

#include <algorithm>
#include <cmath>

#include "drawing/core/PlotScale.h"
#include "model/BetaGrid.h"
#include "model/BetaLimits.h"
#include "model/NumberFormat.h"
#include "model/NumberText.h"
#include "model/Numerics.h"
#include "model/TextUtils.h"

namespace cambrel {

namespace {

constexpr TColor Blue = 0xFF0000;
constexpr const char* EraseQuestion = "This will erase all of your smooth data. Continue?";

// Flow at the first point of the highest speed line. The clamp keeps the index inside the array
// for any line count.
double TopFirstFlow(const MapModel& m) { return m.MeasuredMassFlow[std::clamp<int>(m.NumSpeedLines, 0, MaxLines)][1]; }

}  // namespace

BetaDefinitionLogic::BetaDefinitionLogic(MapModel& m, Prompter& prompts, TPlotState& ps, TAxisTexts& texts,
                                         EditorPlotSettings& settings)
    : m_(m), prompts_(prompts), ps_(ps), texts_(texts), settings_(settings) {
  Pictures.UseTool(MapBox, handleTool_);
}

// Starts a session from the map's present state. Existing smooth data are saved so that
// FormCloseQuery can fall back on them; without them default limit lines are set first, because
// the handles are placed on those lines.
void BetaDefinitionLogic::FormActivate() {
  Drawing = false;
  Close = {};
  refusedGrid_.reset();
  m_->FormsInitializing = false;
  CoeffPanelVisible = false;
  openedWithSmoothData_ = m_->SmoothDataPresent;
  if (openedWithSmoothData_)
    SaveSmoothArrays(m_, Saved);
  else
    m_->BetaLineParabola = SetDefaultBetaLines(m_, LinearBeta);
  const BetaPlotRange r = GetBetaPlotRange(m_);
  ps_.min_x = r.XMin, ps_.max_x = r.XMax, ps_.min_y = r.YMin, ps_.max_y = r.YMax;
  texts_.FlowAxisText = m_->PropellerMap ? "Advance Ratio" : "Corrected Mass Flow";
  texts_.PressureRatioAxisText = "Pressure Ratio";
  settings_.DataPlotTitle1 = m_->MapTitle;
  minMass = 0;
  // Leaves 5 percent of room to the right: a first flow of 40 gives 42.
  maxMass = 1.05 * TopFirstFlow(m_);
  PlaceHandlesOnTheLines();
  mapDrawnSinceActivation_ = false;
  // A grid read with fewer beta lines than a new grid takes keeps its count
  // unless the user changes it.
  SpinMinimum = openedWithSmoothData_ && m_->NumBetaLines >= 2 ? std::min<int>(m_->NumBetaLines, 10) : 10;
  // A map without a count starts at 20. Otherwise its own count is kept within the limits: 7 lines
  // read with smooth data stay 7, while 7 without smooth data become 10.
  SpinValue = m_->NumBetaLines == 0 ? 20 : std::clamp<int>(m_->NumBetaLines, SpinMinimum, MaxPoints);
  ManualScale = false;
  ps_.GridLineStyle = 1;
  Pictures.MarkAllDue();
}

// Turns handle pixels back into flow and pressure ratio. It uses the scale stored at the last
// draw, not ps_, whose limits may have changed since, for example by a zoom.
void BetaDefinitionLogic::ReadHandles() const {
  TPlotScale scale;
  Pictures.Restore(MapBox, scale);
  for (int k = 0; k < 3; ++k) {
    FromPixelX(scale, Handles[static_cast<std::size_t>(k)].x, X0[static_cast<std::size_t>(k)]);
    FromPixelY(scale, Handles[static_cast<std::size_t>(k)].y, Y0[static_cast<std::size_t>(k)]);
    FromPixelX(scale, Handles[static_cast<std::size_t>(k + 3)].x, X1[static_cast<std::size_t>(k)]);
    FromPixelY(scale, Handles[static_cast<std::size_t>(k + 3)].y, Y1[static_cast<std::size_t>(k)]);
  }
  // Straight lines have no middle handle. These fixed values stand in for it, and DrawMap leaves
  // index 1 out of the range so that they do not stretch the axes.
  if (LinearBeta) {
    Y0[1] = 10000;
    Y1[1] = 0;
  }
}

// With InitializeWindow set, the handles' data values are first taken from the limit lines;
// otherwise those from ReadHandles are used. Both ways end in pixels at the present scale.
void BetaDefinitionLogic::PlaceHandles() const {
  if (InitializeWindow) {
    const int lowest = 1;
    const double lowestLast = m_->MeasuredMassFlow[lowest][std::clamp<int>(m_->PointsPerSpeedLine[lowest], 1, MaxPoints)];
    const double xs[3] = {lowestLast < 0 ? lowestLast : 0.0, 0.5 * (maxMass - minMass),
                          std::max(maxMass - 0.1 * (maxMass - minMass), TopFirstFlow(m_))};
    const BetaLineCoefficients lower = BetaLineAt(m_->BetaLineParabola, 0), upper = BetaLineAt(m_->BetaLineParabola, 1);
    for (std::size_t k = 0; k < 3; ++k) {
      X0[k] = X1[k] = xs[k];
      Y0[k] = lower.PressureRatio(xs[k]);
      Y1[k] = upper.PressureRatio(xs[k]);
    }
  }
  for (std::size_t k = 0; k < 3; ++k) {
    // Pixel rows count downwards, so y is subtracted from the origin where x is added.
    Handles[k] = {ps_.Xorigin + RoundPosition(ToPixelX(ps_, X0[k])), ps_.Yorigin - RoundPosition(ToPixelY(ps_, Y0[k]))};
    Handles[k + 3] = {ps_.Xorigin + RoundPosition(ToPixelX(ps_, X1[k])),
                      ps_.Yorigin - RoundPosition(ToPixelY(ps_, Y1[k]))};
  }
}

// Settles the axis range, draws the map and lines, then places the handles. Although const, it
// updates the plot state, the flow limits, the handles and the stored scale, which the mouse
// methods use afterwards.
void BetaDefinitionLogic::DrawMap(DrawingSurface& canvas, int width, int height) const {
  mapSize_ = {width, height};
  mapDrawnSinceActivation_ = true;
  if (InitializeWindow) {
    if (!ManualScale) {
      // Lowers the axis if needed to show the lower line a tenth of the way along: at flow 4.2 for
      // a range of 0 to 42.
      const double low = BetaLineAt(m_->BetaLineParabola, 0).PressureRatio(minMass + 0.1 * (maxMass - minMass));
      ps_.min_y = std::min(ps_.min_y, low);
    }
  } else {
    // Runs before the axes change and the picture is stored anew, while pixels and stored scale
    // still belong together. After a zoom this keeps the handles at their data values, and
    // PlaceHandles moves them to their new pixels.
    ReadHandles();
    if (!ManualScale) {
      minMass = std::min(X0[0], X1[0]);
      maxMass = std::max(X0[2], X1[2]);
      // The range only grows: a drop that keeps every handle and line inside
      // leaves the axes, and the picture under the mouse, as they were.
      BetaPlotRange r = shownRange_;
      for (std::size_t k = 0; k < 3; ++k) {
        if (LinearBeta && k == 1) continue;
        r.XMin = std::min({r.XMin, X0[k], X1[k]}), r.XMax = std::max({r.XMax, X0[k], X1[k]});
        r.YMin = std::min({r.YMin, Y0[k], Y1[k]}), r.YMax = std::max({r.YMax, Y0[k], Y1[k]});
      }
      ps_.min_x = r.XMin, ps_.max_x = r.XMax, ps_.min_y = r.YMin, ps_.max_y = r.YMax;
    }
  }
  if (!ManualScale) {
    const BetaPlotRange r = TakeInLimitLines(m_, {ps_.min_x, ps_.max_x, ps_.min_y, ps_.max_y}, minMass, maxMass);
    ps_.min_x = r.XMin, ps_.max_x = r.XMax, ps_.min_y = r.YMin, ps_.max_y = r.YMax;
  }
  // Kept as the starting range for the next automatic redraw, which can then widen it but not
  // shrink it.
  shownRange_ = {ps_.min_x, ps_.max_x, ps_.min_y, ps_.max_y};
  DrawMeasuredBetaMap(canvas, ps_, m_, settings_, texts_, width, height);
  plot_peak_efficiency_line(canvas, ps_, m_, settings_.LogFont);
  if (WorkPictureShown() && m_->SmoothDataPresent) DrawWorkCoefficientLines(canvas, ps_, m_, settings_.LogFont);
  DrawMeasuredSurgePoints(canvas, ps_, m_);
  // Needs the final axes, so it follows all range changes above.
  PlaceHandles();
  canvas.SetPenColor(Blue);
  canvas.SetPenWidth(1);
  DrawBetaHandles(canvas, Handles, LinearBeta);
  canvas.SetPenWidth(3 * ps_.PenScale);
  DrawLimitBetaLines(canvas, ps_, m_, 0, minMass, maxMass);
  DrawLimitBetaLines(canvas, ps_, m_, 1, minMass, maxMass);
  if (Shown == BetaLinesShown::Five) {
    DrawBetaLines(canvas, ps_, m_, settings_.LogFont, 5, minMass, maxMass);
  } else if (Shown == BetaLinesShown::All) {
    DrawBetaLines(canvas, ps_, m_, settings_.LogFont, SpinValue, minMass, maxMass);
  }
  // Stored once the handles are placed, so that ReadHandles and Refit convert these pixels with
  // the scale they were made with.
  Pictures.Store(MapBox, ps_);
}

// Stores its scale under WorkBox, apart from the map's. When there is nothing to draw, the earlier
// entry stays untouched.
void BetaDefinitionLogic::DrawWorkCoefficient(DrawingSurface& canvas, int width, int height) const {
  if (!WorkPictureShown() || !m_->SmoothDataPresent) return;
  PictureScaleSlot drawn;
  DrawWorkCoefficientPicture(canvas, ps_, m_, settings_, width, height, InitializeWindow, PsiRanges, drawn);
  Pictures.Store(WorkBox, drawn);
}

// Picks the nearest handle if it lies within 4 pixels in both directions. For a handle at (100,
// 100) a press at (104, 96) picks it, one at (105, 100) does not. nr counts from 1, so 1 to 3 mean
// the lower line and 4 to 6 the upper.
bool BetaDefinitionLogic::MouseDown(int x, int y) {
  double best = 0;
  std::size_t pick = 0;
  for (std::size_t k = 0; k < Handles.size(); ++k) {
    const double dx = Handles[k].x - x, dy = Handles[k].y - y;
    // The huge distance keeps the unused middle handles of straight lines from being picked.
    const double d = LinearBeta && (k == 1 || k == 4) ? 1e31 : dx * dx + dy * dy;
    if (k == 0 || d < best) best = d, pick = k;
  }
  if (std::abs(Handles[pick].x - x) > 4 || std::abs(Handles[pick].y - y) > 4) return false;
  Drawing = true;
  nr = static_cast<std::uint8_t>(pick + 1);
  OldPoint = Handles[pick];
  return true;
}

// Marks the picked handle and redraws its limit line in the thick pen. The map's scale is restored
// first, as ps_ is shared plot state.
void BetaDefinitionLogic::DrawPickedHandle(DrawingSurface& canvas) {
  if (!Drawing) return;
  TPlotState& ps = ps_;
  Pictures.Restore(MapBox, ps);
  canvas.SetPenColor(Blue);
  canvas.SetPenWidth(1);
  canvas.SetBrushStyle(BrushStyle::Clear);
  canvas.Rectangle(OldPoint.x - 4, OldPoint.y - 4, OldPoint.x + 4, OldPoint.y + 4);
  canvas.SetPenWidth(3 * ps.PenScale);
  DrawLimitBetaLines(canvas, ps, m_, nr <= 3 ? 0 : 1, minMass, maxMass);
}

void BetaDefinitionLogic::MouseMoveFeedback(DrawingSurface& canvas, int x, int y) {
  if (!Drawing) return;
  // Drawing the same square twice in this mode removes it again. The first rectangle therefore
  // erases the one at OldPoint and the second draws the new one, which is why OldPoint must follow
  // each move.
  canvas.SetPenMode(PenMode::NotXor);
  canvas.SetPenColor(Blue);
  canvas.SetPenWidth(1);
  canvas.SetBrushStyle(BrushStyle::Clear);
  canvas.Rectangle(OldPoint.x - 4, OldPoint.y - 4, OldPoint.x + 4, OldPoint.y + 4);
  canvas.Rectangle(x - 4, y - 4, x + 4, y + 4);
  OldPoint = {x, y};
  canvas.SetPenMode(PenMode::Copy);
}

// Computes one limit line anew from its three handles; handle counts from 1 as nr does. The pixels
// are converted with the scale of the picture the handle was dropped on.
void BetaDefinitionLogic::Refit(int handle) {
  const bool upper = handle >= 4;
  const std::size_t first = upper ? 3 : 0;
  TPlotScale scale;
  Pictures.Restore(MapBox, scale);
  std::array<double, 3> xs{}, ys{};
  for (std::size_t k = 0; k < 3; ++k) {
    FromPixelX(scale, Handles[first + k].x, xs[k]);
    FromPixelY(scale, Handles[first + k].y, ys[k]);
  }
  double a = 0, b = 0, c = 0;
  std::uint8_t flag = 0;
  if (LinearBeta)
    LineThrough2Points(a, b, c, xs[0], ys[0], xs[1], ys[1], xs[2], ys[2], flag);
  else
    ParabolaThrough3Points(a, b, c, xs[0], ys[0], xs[1], ys[1], xs[2], ys[2], flag);
  BetaParabolas& p = m_->BetaLineParabola;
  if (upper)
    p.a1 = a, p.b1 = b, p.c1 = c;
  else
    p.a0 = a, p.b0 = b, p.c0 = c;
  // The flow range is only widened here; the next automatic redraw sets it from the outer handles.
  minMass = std::min(minMass, xs[0]);
  maxMass = std::max(maxMass, xs[2]);
}

void BetaDefinitionLogic::MouseUp(int x, int y, int width, int height) {
  // A release without a handle changes the map only where it ends a range
  // of the scale dialog or the placing of the handles on the lines.
  if (Drawing || ManualScale || InitializeWindow) Pictures.MarkAllDue();
  if (Drawing && nr >= 1 && nr <= 6) {
    // A drop outside the picture lands on its edge: x = -10 becomes 0.
    Handles[nr - 1u] = {std::clamp(x, 0, width), std::clamp(y, 0, height)};
    Refit(nr);
  }
  Drawing = false;
  ManualScale = false;
  // The redraw reads the handles where the user left them.
  InitializeWindow = false;
}

void BetaDefinitionLogic::HandleTool::Press(const PictureMouse& mouse, DrawingSurface& over) {
  if (logic_.MouseDown(mouse.At.x, mouse.At.y)) logic_.DrawPickedHandle(over);
}

// Uses the size of the last drawn map, the picture the user released the mouse on.
void BetaDefinitionLogic::HandleTool::Release(const PictureMouse& mouse) {
  logic_.MouseUp(mouse.At.x, mouse.At.y, logic_.mapSize_.x, logic_.mapSize_.y);
}

void BetaDefinitionLogic::CoeffBtnClick() { CoeffPanelVisible = true; }

// Lower line first, then upper; OKBtnClick expects its cells in the same order.
std::array<std::string, 6> BetaDefinitionLogic::CoefficientTexts() const {
  const BetaParabolas& p = m_->BetaLineParabola;
  std::array<std::string, 6> t;
  const double values[6] = {p.a0, p.b0, p.c0, p.a1, p.b1, p.c1};
  for (std::size_t k = 0; k < 6; ++k) t[k] = FormatGeneral(values[k], 5, m_->DecimalSeparator);
  return t;
}

// All six cells are parsed before the model is touched, so one bad or infinite number leaves the
// lines as they were and the panel open. On success the handles are placed again on the new lines.
bool BetaDefinitionLogic::OKBtnClick(const std::array<std::string, 6>& cells) {
  std::array<double, 6> v{};
  for (std::size_t k = 0; k < 6; ++k) {
    if (!ParseNumber(cells[k], v[k]) || !std::isfinite(v[k])) {
      prompts_.Message("Format error");
      return false;
    }
  }
  m_->BetaLineParabola = {v[0], v[1], v[2], v[3], v[4], v[5]};
  CoeffPanelVisible = false;
  PlaceHandlesOnTheLines();
  ManualScale = false;
  Pictures.MarkAllDue();
  return true;
}

// Returns false only when the user declines; with no smooth data it returns true without asking.
// Callers use this to stop before they change the lines. If a speed line was interpolated, the
// window is also asked to close, since the measured data have to be read again.
bool BetaDefinitionLogic::EraseSmoothData(bool cycleDataToo) {
  if (!m_->SmoothDataPresent) return true;
  if (!prompts_.Confirm(EraseQuestion)) return false;
  if (cycleDataToo && m_->CycleDataPresent) {
    prompts_.Message("Please read your cycle data again");
    ClearCycleData(m_);
  }
  for (int s = 1; s <= std::min<int>(m_->NumSpeedLines, MaxLines); ++s) {
    if (!m_->SpeedLineInterpolated[s]) continue;
    prompts_.Message("Please read measured data again");
    Close.Request();
  }
  ClearGridData(m_);
  Pictures.MarkAllDue();
  return true;
}

void BetaDefinitionLogic::CoefficientKey(char32_t& key) {
  // Control keys other than backspace (8) and tab (9) do not lead to the question about erasing.
  if (key < 0x20 && key != 8 && key != 9) return;
  EraseSmoothData(true);
  FilterNumberTextKey(key, m_->DecimalSeparator, prompts_);
}

// An unchanged state returns before the question, so setting the box to the present value cannot
// erase data.
void BetaDefinitionLogic::StraightLinesCheckBoxClick(bool checked) {
  if (checked == LinearBeta) return;
  if (!EraseSmoothData(false)) return;
  LineTypeClick(checked);
}

// Makes the next DrawMap derive the handles from the coefficients. Needed after each change of the
// lines that did not come from a drag, or the old handle pixels would be read back instead.
void BetaDefinitionLogic::PlaceHandlesOnTheLines() {
  InitializeWindow = true;
  ShowHLinesVisible = ShowHLines = m_->SmoothDataPresent;
}

void BetaDefinitionLogic::ApplyDefaultLines() {
  m_->BetaLineParabola = SetDefaultBetaLines(m_, LinearBeta);
  PlaceHandlesOnTheLines();
  ManualScale = false;
  Pictures.MarkAllDue();
}

void BetaDefinitionLogic::LineTypeClick(bool linear) {
  // Set before the defaults are made, because their shape depends on it.
  LinearBeta = linear;
  ApplyDefaultLines();
  const BetaPlotRange r = GetBetaPlotRange(m_);
  ps_.min_x = r.XMin, ps_.max_x = r.XMax, ps_.min_y = r.YMin, ps_.max_y = r.YMax;
}

void BetaDefinitionLogic::ResetBtnClick() {
  if (!EraseSmoothData(false)) return;
  CoeffPanelVisible = false;
  ApplyDefaultLines();
}

void BetaDefinitionLogic::ZoomDone() {
  Pictures.MarkAllDue();
  // Four zero limits mean a return to automatic scaling; other limits are kept as the user's own
  // range.
  if (ps_.min_x == 0 && ps_.max_x == 0 && ps_.min_y == 0 && ps_.max_y == 0) {
    const BetaPlotRange r = GetBetaPlotRange(m_);
    ps_.min_x = r.XMin, ps_.max_x = r.XMax, ps_.min_y = r.YMin, ps_.max_y = r.YMax;
    ManualScale = false;
    PlaceHandlesOnTheLines();
  } else {
    ManualScale = true;
  }
}

void BetaDefinitionLogic::SetGridStyle(int style) {
  if (ps_.GridLineStyle == style) return;
  ps_.GridLineStyle = static_cast<std::uint16_t>(style);
  Pictures.MarkAllDue();
}

void BetaDefinitionLogic::SetShown(BetaLinesShown shown) {
  // Choosing a line display closes the coefficient panel even when the choice is unchanged.
  CoeffPanelVisible = false;
  if (Shown == shown) return;
  Shown = shown;
  Pictures.MarkAllDue();
}

void BetaDefinitionLogic::SetShowHLines(bool on) {
  // With a manual scale the call goes on even if the flag is unchanged, since it also returns to
  // automatic scaling.
  if (ShowHLines == on && !ManualScale) return;
  ShowHLines = on;
  ManualScale = false;
  Pictures.MarkAllDue();
}

void BetaDefinitionLogic::SetBetaLineCount(int count) {
  // Below ten only the number the grid was read with: a step past it goes on
  // to the next number allowed.
  if (count < 10 && count != SpinMinimum) count = count < SpinValue ? SpinMinimum : 10;
  count = std::clamp(count, SpinMinimum, MaxPoints);
  if (SpinValue == count) return;
  SpinValue = count;
  // The other displays do not depend on the count and need no redraw.
  if (Shown == BetaLinesShown::All) Pictures.MarkAllDue();
}

// Tries to build the grid and returns whether the window may close. A refused choice is
// remembered: closing again with the same lines, count and line type leaves without a new grid,
// while a change to one of them leads to another attempt.
bool BetaDefinitionLogic::FormCloseQuery() {
  // The saved grid counts only while smooth data are still present; once the user has agreed to
  // erase them, there is nothing to fall back on.
  const SmoothGridCopy* smooth = openedWithSmoothData_ && m_->SmoothDataPresent ? &Saved : nullptr;
  // Copied before CommitBetaGrid so that the user's lines can be put back after a failed build.
  const ChosenGrid chosen{m_->BetaLineParabola, SpinValue, LinearBeta};
  if (refusedGrid_ == chosen) {
    // The user has seen why these lines give no grid and leaves without one:
    // the map as the window found it, its grid on its own limit lines.
    if (smooth) m_->BetaLineParabola = smooth->SaveLimits;
    return true;
  }
  switch (CommitBetaGrid(m_, prompts_, SpinValue, smooth)) {
    case BetaGridClose::KeepOpen:
      return false;
    case BetaGridClose::Built:
      return true;
    case BetaGridClose::BuildFailed:
    case BetaGridClose::Refused:
      break;
  }
  // The map is as the window found it; the lines stay for the user to move.
  m_->BetaLineParabola = chosen.Limits;
  refusedGrid_ = chosen;
  return false;
}

}  // namespace cambrel
