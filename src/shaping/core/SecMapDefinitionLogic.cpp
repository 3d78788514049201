/*
 * Turns the window's events into state changes and due marks, and builds the pictures when they
 * are asked for. Most handlers change the line, page or options and end in TabSetClick, which
 * refreshes the controls and marks the active page's boxes due; the drawing itself is done in
 * DrawEditingPicture and DrawPicture. The pictures share the plot state ps_: the editing picture
 * restores and stores its own scaling in slot 1, while the others clear the ranges. After those
 * have drawn, RestoreSecMapScale has to bring the editing picture's scaling back for the mouse.
 */
#include "shaping/core/SecMapDefinitionLogic.h"

#include <algorithm>

namespace cambrel {

namespace {

constexpr TColor Yellow = 0x00FFFF;

// These are the tasks for which box 2 falls to the default case in PictureRequest; the two choices
// must stay in step.
bool ShowsLossCharacteristic(SecMapTask t) {
  return t == SecMapTask::Efficiency || t == SecMapTask::Torque || t == SecMapTask::SpecificWork;
}

}  // namespace

// Editor is declared before m_ and the references, so it is built first: it gets the constructor's
// parameters, and its callbacks may not run until construction is complete.
SecMapDefinitionLogic::SecMapDefinitionLogic(MapModel& m, Prompter& prompts, TPlotState& ps, TAxisTexts& texts)
    : Editor(m, prompts, nl, SmoothedQuantity::PressureRatio2, Pictures,
             {[this] { TabSetClick(); }, [this](int page) { PageDue(page); }}),
      m_(m),
      prompts_(prompts),
      ps_(ps),
      texts_(texts) {
  Editor.ReportFailedFit = true;
  Editor.EditingBox = 1;
  Pictures.UseTool(1, [this]() -> PictureTool& { return Editor.Tool(); });
  Editor.DecimalSeparator = ps.DecimalSeparator;
  // The points move in the value alone, over their beta lines.
  Editor.Abscissa = [this](int j) { return static_cast<double>(m_->BetaValues[static_cast<std::size_t>(j)]); };
  Editor.Situation.IgnoreDoubleClick = false;
  // The smoothing learns of the drop before the page is marked due, so the redraw works with the
  // updated state.
  Editor.PointDropped = [this] {
    ApplySmoothingEvent(Editor.Smoothing, SmoothingEvent::Drop);
    TabSetClick();
  };
}

// Pages 2 to 5 have one box each, numbered ten times the page: page 3 marks box 30. Other page
// numbers mark nothing.
void SecMapDefinitionLogic::PageDue(int page) {
  if (page == 1) {
    for (int box : {1, 2, 3, 4}) Pictures.MarkDue(box);
  } else if (page >= 2 && page <= Pages) {
    Pictures.MarkDue(page * 10);
  }
}

void SecMapDefinitionLogic::FormCreate() {
  nl = 1;
  Editor.ShowInterpolatedLine = false;
  Editor.Order = 6;
}

void SecMapDefinitionLogic::FormActivate() {
  // The map may have fewer lines than when the window was last open.
  nl = static_cast<std::uint8_t>(std::clamp<int>(nl, 1, std::max<int>(m_->NumSpeedLines, 1)));
  Editor.Activate();
  ps_.PlotOverMachNumber = false;
  m_->ShowReferencePoint = true;
  Controls.BypassTask = m_->BypassRatioGiven;
  m_->SymbolFillColor = Yellow;
  markPa = 1;
  Editor.zoom = 1.0;
  Pictures.Reset(1);
  ps_.min_x = ps_.max_x = ps_.min_y = ps_.max_y = 0;
  // Set before TaskClick, which would otherwise treat the call as a change of page. TaskClick
  // marks boxes 1 and 2; PageDue then adds the rest of the page.
  ActivePage = 1;
  TaskClick(static_cast<int>(SecMapTask::PressureRatio));
  PageDue(ActivePage);
}

void SecMapDefinitionLogic::SetViewControls(bool enabled) {
  Editor.SetViewControls(enabled, ActivePage == 1);
  Controls.Options = Controls.Contours = enabled;
}

void SecMapDefinitionLogic::TabSetClick() {
  // While forms are being set up or the program closes, neither controls nor due marks change.
  if (m_->FormsInitializing || m_->ProgramClosing) return;
  ShowPage();
  PageDue(ActivePage);
}

void SecMapDefinitionLogic::ShowPage() {
  Caption = SecMapCaption(m_, nl);
  switch (ActivePage) {
    case 1:
      SetViewControls(true);
      Controls.LossChar = ShowsLossCharacteristic(Task().Task);
      break;
    case 2:
      SetViewControls(false);
      // The page shows the loss characteristic whatever the task: its
      // variant can be chosen here.
      Controls.Options = Controls.LossChar = true;
      break;
    default: SetViewControls(false); break;
  }
}

// An unknown task, or bypass ratio on a map without one, is ignored and leaves the current task in
// place. An accepted task turns automatic scaling on again, as the ranges of the previous quantity
// would not fit.
void SecMapDefinitionLogic::TaskClick(int plotItem) {
  if (plotItem < 1 || plotItem > 5) return;
  if (plotItem == static_cast<int>(SecMapTask::BypassRatio) && !m_->BypassRatioGiven) return;
  Editor.AutoScaling = true;
  PlotItem = plotItem;
  const SecMapTaskInfo& task = Task();
  Editor.SetQuantity(task.Quantity);
  Description = Editor.Description = task.Description;
  PageCaption = task.PageCaption;
  if (ActivePage != 1 || m_->FormsInitializing || m_->ProgramClosing) {
    ActivePage = 1;
    TabSetClick();
    return;
  }
  // The task is the editing picture's and box 2's (what box 2 shows follows
  // it); the others stay as they are.
  ShowPage();
  Pictures.MarkDue(1);
  Pictures.MarkDue(2);
}

void SecMapDefinitionLogic::StepLine(int delta) {
  Editor.StepLine(delta);
  TabSetClick();
}

void SecMapDefinitionLogic::NextBtnClick() { StepLine(1); }
void SecMapDefinitionLogic::PrevBtnClick() { StepLine(-1); }

// Zoom concerns the editing picture, so the other boxes are not redrawn.
void SecMapDefinitionLogic::ZoomOutBtnClick() {
  Editor.ZoomOutBtnClick();
  Editor.EditingPictureDue();
}

void SecMapDefinitionLogic::InterPolateBtnClick() { Editor.InterPolateBtnClick(); }

void SecMapDefinitionLogic::SetWorkCoefficientKind(int kind) {
  ps_.WorkCoefficientKind = static_cast<std::uint8_t>(kind);
  TabSetClick();
}

// Box 4 follows this setting; boxes 40 and 50 have fixed contour kinds and do not change with it.
void SecMapDefinitionLogic::SetContourKind(int kind) {
  ps_.ContourKind = static_cast<std::uint8_t>(kind);
  TabSetClick();
}

void SecMapDefinitionLogic::DrawEditingPicture(DrawingSurface& canvas, int width, int height,
                                               const TLogFont& font) const {
  // Returning before Restore leaves the scale slot, the plot state and the last line points
  // untouched.
  if (height <= 100 || width <= 140) return;
  // Other pictures may have changed ps_ since the last drawing, so its own scaling is fetched
  // first and saved again after painting.
  Pictures.Restore(1, ps_);
  EditingPicture = PaintEditingPicture(canvas, width, height, font);
  Editor.TakeLinePoints(EditingPicture);
  Editor.Cursor = Editor.Modifying ? EditorCursor::Modify : EditorCursor::Default;
  Pictures.Store(1, ps_);
}

SecMapPlotResult SecMapDefinitionLogic::PaintEditingPicture(DrawingSurface& canvas, int width, int height,
                                                            const TLogFont& font) const {
  PlotRange r;
  const SpeedLineEditor::ShownLines lines = Editor.Neighbours();
  // Without automatic scaling, or when SecAutoRange finds no range, the ranges restored from the
  // slot stay in use.
  if (Editor.AutoScaling && SecAutoRange(m_, Task(), nl, lines.nl1, lines.nl2, Editor.zoom, r))
    ps_.min_x = r.XMin, ps_.max_x = r.XMax, ps_.min_y = r.YMin, ps_.max_y = r.YMax;
  SecMapPlotArgs a;
  Editor.ShowLine(a, nl, font, width, height);
  a.PlotItem = PlotItem;
  return PaintSecMapDiagram(canvas, ps_, m_, texts_, a);
}

// Builds the request without drawing. The defaults are the secondary map with line nl marked, and
// the cases override what differs. An unknown box gets map 0, which DrawPicture takes as nothing
// to draw.
MapPictureRequest SecMapDefinitionLogic::PictureRequest(int box) const {
  MapPictureRequest r;
  r.Map = 2;
  r.MarkedLine = nl;
  const SpeedLineEditor::ShownLines lines = Editor.Neighbours();
  const auto loss = [&] {
    r.Picture = MapPicture::LossCharacteristic;
    r.FirstLine = lines.nl1;
    r.LastLine = lines.nl2;
    r.Variant = ps_.WorkCoefficientKind;
  };
  const auto contourMap = [&](int kind) {
    r.Picture = MapPicture::ContourMap;
    r.ContourKind = static_cast<std::uint8_t>(kind);
    r.PeakEfficiencyLine = true;
    r.Polytropic = m_->PolytropicInput;
    r.Title2 = "Secondary Map";
    r.Marks.Arrow = ArrowAt::SurgePoint;
  };
  switch (box) {
    case 2:
      switch (Task().Task) {
        case SecMapTask::PressureRatio:
          r.Picture = MapPicture::WorkOverFlowCoefficient;
          r.FirstLine = lines.nl1;
          r.LastLine = lines.nl2;
          r.GridMode = ps_.GridLineStyle;
          break;
        // Shows a different map, so line nl is not marked, and the request is filled here instead
        // of through contourMap, which would add the secondary title and the surge arrow.
        case SecMapTask::BypassRatio:
          r.Picture = MapPicture::ContourMap;
          r.Map = 3;
          r.MarkedLine = 0;
          r.ContourKind = 1;
          r.PeakEfficiencyLine = true;
          r.Title2 = "Mean Map";
          r.GridMode = ps_.GridLineStyle;
          r.Relativized = m_->RelativizedOutput;
          r.Polytropic = m_->PolytropicInput;
          r.OverMach = ps_.PlotOverMachNumber;
          break;
        default: loss(); break;
      }
      break;
    // Page 2 shows the loss characteristic for each task, unlike box 2.
    case 20: loss(); break;
    case 3:
    case 30:
      r.Picture = MapPicture::WorkOverSpeedSquared;
      r.Marks.Arrow = ArrowAt::LastGridPoint;
      break;
    case 4: contourMap(ps_.ContourKind); break;
    case 40: contourMap(2); break;
    case 50: contourMap(1); break;
    default: r.Picture = MapPicture::ContourMap, r.Map = 0; break;
  }
  return r;
}

void SecMapDefinitionLogic::DrawPicture(int box, DrawingSurface& canvas, int width, int height,
                                        const TLogFont& font) const {
  if (height <= 100 || width <= 140) return;
  MapPictureRequest r = PictureRequest(box);
  if (r.Map == 0) return;
  r.Page = RectF{0, 0, static_cast<double>(width), static_cast<double>(height)};
  r.LogFont = font;
  // Clearing the ranges requests automatic ones, so nothing carries over from the picture drawn
  // before.
  ps_.min_x = ps_.max_x = ps_.min_y = ps_.max_y = 0;
  DrawMapPicture(canvas, ps_, m_, texts_, r);
}

}  // namespace cambrel
