/*
 * Turns mouse events on the chart into changes of BitMapFormLogic's state, one class per mode. In
 * scale setting, a press picks a marker, drags move only its outline, and the release checks the
 * place and opens the value entry. In reading, a press converts the pixel to chart values and
 * stores them as a point, and hovering shows them in the panels.
 */
#include "app/BitMapModes.h"

#include "app/BitMapFormLogic.h"
#include "app/BitMapMarks.h"
#include "model/MapModel.h"
#include "model/NumberFormat.h"
#include "model/Prompts.h"

namespace cambrel {

// ---------------------------------------------------------------- scale setting

void ScaleSettingMode::Reset() {
  nr_ = 0;
  drawing_ = false;
}

void ScaleSettingMode::Press(const PictureMouse& mouse, DrawingSurface& over) {
  if (mouse.Button != MouseButton::Left) return;
  BitMapFormLogic& l = logic_;
  // Hidden markers are brought back first: the first stroke of Drag at oldPoint_ wipes the marker
  // out only if it is showing.
  l.StopBlinking(&over);
  const int picked = PickScaleMarker(l.markers_, mouse.At.x, mouse.At.y);
  nr_ = 0;
  if (picked == 0) return;
  if (l.entry_.Shown() && l.entry_.Point != picked) {
    l.prompts_.Message("Enter true values for point " + std::to_string(l.entry_.Point) + " and click OK");
    return;
  }
  // Kept only from the first drag, so that a second drag with the entry open still cancels back to
  // the place before both.
  if (!l.entry_.Shown()) l.markerBefore_ = l.markers_[picked];
  nr_ = picked;
  drawing_ = true;
  oldPoint_ = l.markers_[picked];
}

void ScaleSettingMode::Drag(TPoint at, DrawingSurface& over) {
  if (!Dragging()) return;
  // Drawn twice in the not-XOR mode the outline disappears again.
  MarkPen(over);
  over.SetPenMode(PenMode::NotXor);
  DrawMarker(over, nr_, oldPoint_);
  DrawMarker(over, nr_, at);
  over.SetPenMode(PenMode::Copy);
  oldPoint_ = at;
}

void ScaleSettingMode::Release(const PictureMouse& mouse) {
  if (mouse.Button != MouseButton::Left) return;
  BitMapFormLogic& l = logic_;
  if (!Dragging()) {
    if (!l.entry_.Shown()) l.StartBlinking();
    return;
  }
  drawing_ = false;
  const int k = nr_;
  nr_ = 0;
  const int x = mouse.At.x, y = mouse.At.y;
  const std::string refused = ScalePlacementError(l.scale_, k, x, y);
  if (!refused.empty()) {
    if (l.entry_.Shown()) l.markers_[k] = {l.xos_, l.yos_};
    l.Redraw();
    // Drawn before the message, so the marker is seen back in its place while the message is read;
    // the drag never changed markers_, only the outline.
    l.Pictures.DrawNow();
    l.prompts_.Message(refused);
    if (!l.entry_.Shown()) l.StartBlinking();
    return;
  }
  l.markers_[k] = {x, y};
  l.Redraw();
  ScaleValueEntry& e = l.entry_;
  e.Heading = ScaleEntryHeading(k);
  e.Labels = ScaleEntryLabels(l.reading_.Kind, l.m_->PropellerMap);
  const ScaleEntry values = ScaleEntryFor(l.scale_, k);
  auto number = [&](bool filled, double v) { return filled ? FormatGeneral(v, 15, l.m_->DecimalSeparator) : ""; };
  e.Texts = {number(values.Edit1Filled, values.Edit1Value), number(values.Edit2Filled, values.Edit2Value)};
  e.Opened = e.Texts;
  e.Enabled = {values.Edit1Enabled, values.Edit2Enabled};
  l.xos_ = x;
  l.yos_ = y;
  e.Point = k;
  l.StopBlinking(nullptr);
  l.requests_.FocusEdit = values.Edit1Enabled ? 1 : 2;
}

// ---------------------------------------------------------------- reading

void ReadingMode::Press(const PictureMouse& mouse, DrawingSurface& over) {
  if (mouse.Button != MouseButton::Left) return;
  BitMapFormLogic& l = logic_;
  if (!l.reading_.HasLine()) {
    // The click that starts the first line also counts as its first point, unless no line comes of
    // it.
    l.NewLineBtnClick();
    if (!l.reading_.HasLine()) return;
  }
  double cx = 0, cy = 0;
  PixelToChart(l.scale_, mouse.At.x, mouse.At.y, cx, cy);
  if (!l.reading_.ReadPoint(cx, cy)) return;
  // Kept for later redraws; the cross itself is drawn straight away, so no redraw is asked for.
  l.allPoints_.push_back(mouse.At);
  MarkPen(over);
  DrawCross(over, mouse.At);
  l.Enable(BitMapCommand::DeleteBtn, true);
  if (l.reading_.Kind == ChartKind::PressureRatioFlow) l.Enable(BitMapCommand::NewLineBtn, true);
  l.requests_.ScrollToRow = l.reading_.LastCrossRow;
}

void ReadingMode::Hover(TPoint at) {
  BitMapFormLogic& l = logic_;
  double cx = 0, cy = 0;
  PixelToChart(l.scale_, at.x, at.y, cx, cy);
  l.panels_[2] = "x = " + FormatGeneral(cx, 6, l.m_->DecimalSeparator);
  l.panels_[3] = "y = " + FormatGeneral(cy, 6, l.m_->DecimalSeparator);
}

}  // namespace cambrel
