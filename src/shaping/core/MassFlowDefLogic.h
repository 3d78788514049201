#pragma once
// What the events of the mass-flow window do: activation, the pages, line
// navigation, the speed shift, the hand over to the efficiency window, the
// reference point and the close. Zoom, modes, smoothing and the deviations
// are its speed-line editor's, and the scale slots its picture boxes'. No
// widgets: the form copies the state below onto its controls and draws each
// page through the callback it hands to TabSetClick.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "drawing/core/PictureBoxes.h"
#include "drawing/core/PlotState.h"
#include "model/AxisTexts.h"
#include "model/MapModel.h"
#include "model/Prompts.h"
#include "drawing/core/DrawingSurface.h"
#include "shaping/core/MassFlowPictures.h"
#include "shaping/core/SmoothGrid.h"
#include "shaping/core/SpeedLineEditor.h"
#include "ui/core/WindowRunner.h"

namespace cambrel {

// Which of the window's own controls are enabled (the view and fit controls
// are the editor's).
struct MassFlowControls {
  bool Exit = true;            // "Exit to Main Window" and "&Close"
  bool Navigation = true;      // "&Speed", "Increase Speed", "Decrease Speed"
  bool Efficiency = true;      // "Work on Efficiency"
  bool Pages = true;           // the page control
  bool ConstFlow = false;      // "Vertical Line Downwards"
  bool ResetScale = false;
};

class MassFlowDefLogic {
 public:
  MassFlowDefLogic(MapModel& m, Prompter& prompts, WindowRunner& windows, TPlotState& ps, TAxisTexts& texts);
  MassFlowDefLogic(const MassFlowDefLogic&) = delete;
  MassFlowDefLogic& operator=(const MassFlowDefLogic&) = delete;

  static constexpr int Pages = 7;
  // Scale slots of the paint boxes, 1..20 (13..20 unused); others throw
  // std::out_of_range.
  const TScaleSlot& ScaleSlot(int n) const { return Boxes.Slot(n); }
  void StorePlotScale(int n) { Boxes.Store(n, ps_); }
  void RestorePlotScale(int n) { Boxes.Restore(n, ps_); }

  // Events. `drawPage` draws the active page; the speed preview is in the
  // grid while it runs for page 2.
  using PageDrawer = cambrel::PageDrawer;
  void FormCreate();
  // True when the window is to be maximized (the first activation).
  bool FormActivate(const PageDrawer& drawPage);
  void TabSetClick(const PageDrawer& drawPage);
  void NextBtnClick(const PageDrawer& drawPage);
  void PrevBtnClick(const PageDrawer& drawPage);
  void SpeedTrackBarChange(int position, const PageDrawer& drawPage);
  void ApplyBtnClick(const PageDrawer& drawPage);
  // "Exit to Main Window": offers a pending shift; the window then closes.
  void CloseBtnClick(const PageDrawer& drawPage);
  void FormCloseQuery();
  // "Work on Efficiency": true when this window is to close (it was opened
  // from the efficiency window, which is showing beneath it).
  bool EfficiencyBtnClick(const PageDrawer& drawPage);
  // "Reference Point": hide and show are the form's, called around the
  // reference window on every way out.
  void ReferenceBtnClick(const std::function<void()>& hide, const std::function<void()>& show,
                         const PageDrawer& drawPage);

  // Before the map picture is drawn: what it shows of the model (interpolated
  // lines' first measured point, the zero-speed line) is brought up to date.
  void PrepareMapPicture();
  // The pictures of page 1 (the map) and page 2 (flow over speed), each with
  // its scale slot; a map picture of 100 x 140 pixels or less is not drawn.
  void DrawMapPicture(DrawingSurface& canvas, int width, int height, const TLogFont& font);
  void DrawFlowPicture(DrawingSurface& canvas, int width, int height, const TLogFont& font);

  // The line on CurrentSpeedLine, the flow smoothed, the deviations of the
  // measured flows.
  SpeedLineEditor Editor;
  // The paint boxes by scale slot: 1 the map, 2..4 the side pictures, 5 flow
  // over speed, 6..10 pages 3..7, 11 and 12 page 2's lower pictures.
  PictureBoxes Boxes{1, 20};

  // The window's state.
  int Tag = 0;
  bool Failed = false;
  int ActivePage = 1;
  double mean_Press = 0;
  int Speed0Position = 50;  // of 0..100
  int SpeedTrackPosition = 0;
  double BaseSpeed = 0;
  double SpeedShift = 0;
  std::string SpeedLbl;
  std::string Caption = "Mass Flow Definition";
  MassFlowControls Controls;
  SpeedLinePlotResult MapPicture;  // flatness and grid points of the last map drawing

 private:
  // The speed shift as the change offered before the line is left.
  class SpeedChange final : public PendingChange {
   public:
    explicit SpeedChange(MassFlowDefLogic& w) : w_(w) {}
    bool Pending() const override { return w_.SpeedShift != 0; }
    std::string Question() const override { return "Apply the speed change ?"; }
    void Apply(const PageDrawer& drawPage) override { w_.ApplyBtnClick(drawPage); }
    void Drop() override { w_.DropShift(); }

   private:
    MassFlowDefLogic& w_;
  };

  std::uint8_t Line() const { return Editor.Line(); }
  void DropShift();
  void StepLine(int delta, const PageDrawer& drawPage);
  void CommitGridOnLeaving();
  void SetViewControls(bool enabled);

  MapModel& m_;
  Prompter& prompts_;
  WindowRunner& windows_;
  TPlotState& ps_;
  TAxisTexts& texts_;
  SpeedChange speedChange_{*this};
};

}  // namespace cambrel
