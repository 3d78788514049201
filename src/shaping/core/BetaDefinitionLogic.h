#pragma once
// What the events of the beta-line grid window do: the limit lines and their
// six handles, the coefficient cells, the line type, the ranges of the map and
// the commit on closing. No widgets: the form hands in the typed values and
// the surfaces of its paint boxes, hands the map's mouse to MapTool, and
// copies the state back onto its widgets.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "drawing/core/DrawingSurface.h"
#include "drawing/core/EditorPlotSettings.h"
#include "drawing/core/WindowPictures.h"
#include "drawing/core/PictureTool.h"
#include "drawing/core/PlotState.h"
#include "model/AxisTexts.h"
#include "model/MapAccess.h"
#include "model/MapModel.h"
#include "model/Prompts.h"
#include "shaping/core/BetaDefinitionPictures.h"
#include "model/BetaGridCommit.h"
#include "model/BetaLimits.h"
#include "drawing/core/CloseRequest.h"

namespace cambrel {

// The "Show" choice.
enum class BetaLinesShown { Two = 0, Five = 1, All = 2 };

class BetaDefinitionLogic {
 public:
  BetaDefinitionLogic(MapModel& m, Prompter& prompts, TPlotState& ps, TAxisTexts& texts, EditorPlotSettings& settings);

  // The window's pictures: 1 the map, 2 the work coefficient, drawn
  // together when a command changed them (the map first: it places the
  // handles). The map's mouse drags a handle, dropped inside the map as last
  // drawn.
  static constexpr int MapBox = 1, WorkBox = 2;
  WindowPictures Pictures{MapBox, WorkBox};
  // The scaling of a picture's last drawing; throws std::out_of_range for a
  // number that is not a picture.
  const PictureScaleSlot& ScaleSlot(int box) const { return Pictures.Slot(box); }

  // Opening: the smooth grid saved, or the default limit lines; ranges,
  // axis titles and the window's settings reset.
  void FormActivate();

  // Drawing of the two paint boxes (the map first: it places the handles).
  void DrawMap(DrawingSurface& canvas, int width, int height) const;
  void DrawWorkCoefficient(DrawingSurface& canvas, int width, int height) const;
  // The work-coefficient picture is shown (the H/u² box is visible and ticked).
  bool WorkPictureShown() const { return ShowHLinesVisible && ShowHLines; }
  // Before a command: once the map has been drawn since the window opened,
  // the handles stand where that drawing placed them and are left to the
  // mouse. A command that comes before that first drawing (a click as fast as
  // the window appears) leaves them to be placed on the limit lines: read
  // back from pixels never drawn, they would move the limit lines anywhere.
  void Redrawn() {
    if (mapDrawnSinceActivation_) InitializeWindow = false;
  }

  // The handle drag. MouseDown is true when a handle was picked; the caller
  // then draws DrawPickedHandle over the map. MouseMove gives the feedback to
  // draw (in the not-XOR pen mode) over the map; MouseUp refits the line of
  // the handle, inside a map of width x height.
  bool MouseDown(int x, int y);
  void DrawPickedHandle(DrawingSurface& canvas);
  void MouseMoveFeedback(DrawingSurface& canvas, int x, int y);
  void MouseUp(int x, int y, int width, int height);


  // The coefficient panel.
  void CoeffBtnClick();
  // Reads the six cells a0 b0 c0 a1 b1 c1; "Format error" on the first that
  // is not a number, and then nothing is applied. True when the panel closes.
  bool OKBtnClick(const std::array<std::string, 6>& cells);
  // A key typed into a cell: with smooth data the erase question first. The
  // key is filtered as a key of a number as the cells show it, exponent
  // included, either way (0: dropped).
  void CoefficientKey(char32_t& key);
  // The texts of the cells, general format, 5 significant digits.
  std::array<std::string, 6> CoefficientTexts() const;
  // Cells typed in the open panel and not applied with OK.
  bool CoefficientsTyped(const std::array<std::string, 6>& cells) const {
    return CoeffPanelVisible && cells != CoefficientTexts();
  }

  // Line type: the check box (asks first with smooth data) and the menu.
  void StraightLinesCheckBoxClick(bool checked);
  void LineTypeClick(bool linear);
  void ResetBtnClick();
  // The axis-scale dialog has been left with OK: automatic or user ranges.
  void ZoomDone();
  void SetGridStyle(int style);
  void SetShown(BetaLinesShown shown);
  void SetShowHLines(bool on);
  // The spin edit's number of beta lines: 10 to 60, or the number the grid
  // was read with (SpinMinimum) where that is fewer; a number between is
  // passed over in the direction of the step.
  void SetBetaLineCount(int count);

  // Closing commits the grid; false keeps the window open. A grid refused or
  // not built (its message shown) leaves the map as the window found it and
  // keeps the window open with everything the user set: the limit lines,
  // their kind and the number of beta lines. Closing again on those very
  // lines leaves the window, with the map as it found it.
  bool FormCloseQuery();

  // After "Please read measured data again" the window closes once the
  // current handler has finished.
  CloseRequest Close;

  // The window's fields. The map's drawing places the handles (Handles) on
  // the limit lines while InitializeWindow, and else reads their map values
  // back from where the mouse left them; it draws the limit lines between
  // minMass and maxMass, which a drop widens. The work coefficient's drawing
  // keeps its ranges (PsiRanges).
  mutable double minMass = 0, maxMass = 0;
  bool ManualScale = false;
  bool LinearBeta = false;
  bool InitializeWindow = true;
  bool Drawing = false;
  mutable std::array<TPoint, 6> Handles{};  // p01 p02 p03 p11 p12 p13
  TPoint OldPoint{};
  std::uint8_t nr = 0;  // 1..6, the handle being dragged
  mutable PsiRange PsiRanges;
  mutable std::array<double, 3> X0{}, Y0{}, X1{}, Y1{};  // map values of the handles
  int SpinValue = 20;
  int SpinMinimum = 10;  // of the number of beta lines
  BetaLinesShown Shown = BetaLinesShown::Two;
  bool ShowHLines = false;
  bool ShowHLinesVisible = false;
  bool CoeffPanelVisible = false;
  SmoothGridCopy Saved;

 private:
  class HandleTool : public PictureTool {
   public:
    explicit HandleTool(BetaDefinitionLogic& logic) : logic_(logic) {}
    void Press(const PictureMouse& mouse, DrawingSurface& over) override;
    bool Dragging() const override { return logic_.Drawing; }
    void Drag(TPoint at, DrawingSurface& over) override { logic_.MouseMoveFeedback(over, at.x, at.y); }
    void Release(const PictureMouse& mouse) override;
    // Switched out: a handle under way stays where it was.
    void Deactivate() override { logic_.Drawing = false; }

   private:
    BetaDefinitionLogic& logic_;
  };

  // The erase question with smooth data; true to go on (smooth data gone).
  bool EraseSmoothData(bool cycleDataToo);
  void ApplyDefaultLines();
  // The next drawing places the handles on the limit lines; the work
  // coefficient's box is offered, and ticked, where there is a grid.
  void PlaceHandlesOnTheLines();
  void ReadHandles() const;
  void PlaceHandles() const;
  void Refit(int handle);

  MapAccess m_;
  Prompter& prompts_;
  TPlotState& ps_;
  TAxisTexts& texts_;
  EditorPlotSettings& settings_;
  bool openedWithSmoothData_ = false;
  mutable bool mapDrawnSinceActivation_ = false;
  // What the user asked a grid of when it was last refused.
  struct ChosenGrid {
    BetaParabolas Limits{};
    int Count = 0;
    bool Linear = false;
    bool operator==(const ChosenGrid&) const = default;
  };
  std::optional<ChosenGrid> refusedGrid_;
  // The ranges the map asked for at its last drawing, before the diagram
  // moved them inwards: a drop grows them, never shrinks them.
  mutable BetaPlotRange shownRange_;
  mutable TPoint mapSize_{};  // of the map's last drawing
  HandleTool handleTool_{*this};
};

}  // namespace cambrel
