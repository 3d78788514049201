#pragma once
// What the events of the efficiency window do: activation, the views, the
// pages, line navigation, the peak-efficiency shift, the hand-over to the
// mass-flow window and the close, and the zoom of the analysis pictures.
// Zoom, modes, smoothing and the deviations of the speed-line picture are
// its speed-line editor's; its pictures are its Pictures. No widgets: the
// form shows the pictures and copies the state below onto its controls.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "drawing/core/WindowPictures.h"
#include "drawing/core/CloseRequest.h"
#include "drawing/core/PlotState.h"
#include "drawing/core/RubberBand.h"
#include "drawing/core/ZoomTool.h"
#include "model/AxisTexts.h"
#include "model/MapAccess.h"
#include "model/MapModel.h"
#include "model/Prompts.h"
#include "shaping/core/EditingModes.h"
#include "shaping/core/EfficiencyLinePicture.h"
#include "shaping/core/EfficiencyPictureLists.h"
#include "shaping/core/PeakEfficiencyShift.h"
#include "shaping/core/SpeedLineEditor.h"
#include "ui/core/WindowRunner.h"

namespace cambrel {

// The window's pictures, each in its paint box.
enum class EffPicture : std::uint8_t {
  SpeedLine,  // PaintBox1, page 1
  Side2,      // PaintBox2 .. PaintBox4, page 1
  Side3,
  Side4,
  LossChar,   // PaintBox20, page 2
  Page3,      // PaintBox30
  Page4,      // PaintBox40
  PeakTop,    // PaintBox50Top, page 5
  PeakLeft,   // PaintBox50BottomLeft
  PeakRight,  // PaintBox50BottomRight
  Page6,      // PaintBox60
  Page7,      // PaintBox70
  Page8,      // PaintBox80
};
inline constexpr int EffPictureCount = 13;
// The scale slot (1..15) and the page (1..8) of a picture, and the picture
// of a slot (std::out_of_range for a slot no picture has).
int SlotOf(EffPicture picture);
int PageOf(EffPicture picture);
EffPicture PictureOfSlot(int slot);

// Which of the window's own controls are enabled (the view and fit
// controls are the editor's).
struct EfficiencyControls {
  bool Exit = true;  // "Exit to Main Window" and "&Close"
  bool ResetScale = false;
};

class EfficiencyDefinitionLogic {
 public:
  EfficiencyDefinitionLogic(MapModel& m, Prompter& prompts, WindowRunner& windows, TPlotState& ps, TAxisTexts& texts);
  EfficiencyDefinitionLogic(const EfficiencyDefinitionLogic&) = delete;
  EfficiencyDefinitionLogic& operator=(const EfficiencyDefinitionLogic&) = delete;

  static constexpr int Pages = 8;
  static constexpr int PeakPage = 5;
  // The window's pictures by scale slot: 1 the speed-line picture, 2..4 the
  // side pictures, 5 "Loss Char", 6, 7 pages 3 and 4, 8 the peak picture, 9,
  // 10 pages 6 and 7, 11 and 12 the peak page's lower pictures, 13 page 8.
  // The side pictures scale themselves at every drawing until ranges are
  // asked for (their requested ranges are the window's min_x_2 .. max_y_4).
  // The speed-line picture's tool is the editor's in the current mode (its
  // rubber band in zoom mode, its pick, drag and drop of a point in the
  // view's quantity in the working modes); every other picture has a rubber
  // band whose release is PictureMouseUp. A page is due as its pictures.
  WindowPictures Pictures{1, 15};
  void PageDue(int page);
  const PictureScaleSlot& ScaleSlot(int n) const { return Pictures.Slot(n); }
  void StorePlotScale(int n) const { Pictures.Store(n, ps_); }
  void RestorePlotScale(int n) const { Pictures.Restore(n, ps_); }

  // Events.
  void FormCreate();
  // True when the window is to be maximized (the first activation).
  bool FormActivate();
  // The redraw of the active page.
  void PageControl1Change();
  // The view buttons, plot_type 0..5: the speed-line picture due.
  void SpeedBtnClick(int plotType);
  void NextBtnClick();
  void PrevBtnClick();
  void ResetScaleBtnClick();
  // The list of a side picture (ComboBox2..ComboBox4: box 2..4) changes, or
  // its reset button: automatic ranges, the picture due.
  void SideComboChange(int box, int index);
  void ComboBox20Change(int index);
  void ComboBox50LeftChange(int index);
  void ComboBox50RightChange(int index);
  void TrackBar1Change(int position);
  void ApplyBtnClick();
  // "Exit to Main Window": offers a pending shift, and asks to close.
  void CloseBtnClick();
  void FormCloseQuery();
  // "Return to Mass Flow": the mass-flow window, and this one activated
  // again when it returns; opened from the mass-flow window (showing beneath
  // it), this window asks to close instead.
  void MassFlowBtnClick();
  // The window's request to close.
  CloseRequest Close;

  // The release of a rubber band on any other picture: a left band zooms, a
  // right release resets the picture (ResetPicture); another button keeps
  // the ranges (a side picture's go back to automatic), on pages 3 to 8 with
  // the speed-line picture's zoom back at 1.0. The picture is due.
  void PictureMouseUp(EffPicture picture, RubberBand& band, TPoint at, MouseButton button);
  // The picture from automatic ranges, and the page redrawn: a side picture
  // or a lower picture of the peak page as its list's change does, the
  // others as "Reset Scale" does.
  void ResetPicture(EffPicture picture);

  // Draws a picture into its paint box with its scale slot. The speed-line
  // and side pictures of 100 x 140 pixels or less are not drawn; the peak
  // page's lower pictures show the pending shift on the line.
  void DrawPicture(EffPicture picture, DrawingSurface& canvas, int width, int height, const TLogFont& font) const;
  // The picture of code 0..17 in the plot state's requested ranges.
  void DrawAuxiliaryPlot(int code, DrawingSurface& canvas, int width, int height, const TLogFont& font) const;
  // The line with the pending peak shift, as the peak page's lower pictures
  // show it.
  PeakShiftPreview PeakPreview() const;

  // The line's efficiencies become the base of the shift.
  void SaveSpeedLineEfficiencies(std::uint8_t line);

  // The line on CurrentSpeedLine; the view's quantity smoothed; the
  // deviations of the measured efficiencies.
  SpeedLineEditor Editor;

  // The window's state.
  int ActivePage = 1;
  int plot_type = 0;
  std::string Caption = "Efficiency Definition";
  EfficiencyControls Controls;
  // The chosen items: the side pictures (index 2..4), "Loss Char" and the
  // peak page's two lists (EfficiencyItems).
  std::array<int, 5> SideIndex{0, 0, 0, 1, 3};
  int LossIndex = 0, PeakLeftIndex = 0, PeakRightIndex = 3;
  // The peak-efficiency shift. Where the track bar stopped short of where it
  // was put, why (the refused shift's message); "" where it got there.
  int TrackPosition = 0;
  std::string PeakStop;
  double PeakEffShift = 0;
  SavedEfficiencyRow SavedEfficiencies{};
  bool RefreshSavedEfficiencies = true;
  // Where the current line's grid points were last drawn.
  mutable EfficiencyLinePlotResult LinePicture;

 private:
  // The peak shift as the change offered before the line is left.
  class PeakChange final : public PendingChange {
   public:
    explicit PeakChange(EfficiencyDefinitionLogic& w) : w_(w) {}
    bool Pending() const override { return w_.PeakEffShift != 0; }
    std::string Question() const override { return "Apply the efficiency change ?"; }
    void Apply() override { w_.ApplyBtnClick(); }
    void Drop() override { w_.DropShift(); }

   private:
    EfficiencyDefinitionLogic& w_;
  };

  std::uint8_t Line() const { return Editor.Line(); }
  void DropShift();
  // One picture due (its list, the view), the speed-line picture's scaling
  // kept in the plot state.
  void PictureDue(EffPicture picture);
  void StepLine(int delta);
  void EnableViewControls();
  void DisableViewControls();
  void ResetPictureOfPage(int page);
  void DrawSpeedLinePicture(DrawingSurface& canvas, int width, int height, const TLogFont& font) const;
  // The picture of the map `shown`.
  void DrawAnalysis(const MapModel& shown, const std::optional<AnalysisDrawing>& picture, DrawingSurface& canvas,
                    int width, int height, const TLogFont& font) const;
  EfficiencyLinePlotResult PaintSpeedLinePicture(DrawingSurface& canvas, int width, int height,
                                                 const TLogFont& font) const;
  // The code of the item chosen in a picture's list; -1 for a picture
  // without one.
  int ChosenCode(EffPicture picture) const;

  MapAccess m_;
  Prompter& prompts_;
  WindowRunner& windows_;
  TPlotState& ps_;
  TAxisTexts& texts_;
  PeakChange peakChange_{*this};
  std::map<EffPicture, ZoomTool> analysisTools_;
};

}  // namespace cambrel
