#pragma once
// The controls with which a smoothing window works its speed-line editor:
// the tool panel's buttons and order box, the menu items, the popup menu of
// the editing picture and the deviations table, with the captions, hints and
// object names the windows share; the editor's commands on them, the
// editor's state shown on them, and the popup menu opened where a press on
// the editing picture asks for it. A window places them in its panel and menu
// bar in its own order and adds its own controls beside them.

#include <QString>
#include <functional>

#include "shaping/core/EditingModes.h"
#include "shaping/core/SpeedLineEditor.h"
#include "ui/DeviationTablePanel.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QSpinBox;

namespace cambrel {

class PicturePane;

// The parts of the editor a window has besides line stepping, zoom and
// smoothing.
struct EditorParts {
  // "Point Working Mode" and "Line Working Mode"; without, one "Working Mode".
  bool LineWorking = true;
  // "Show Deviations" and the deviations table.
  bool Deviations = true;
  // "Reset Scale".
  bool ResetScale = true;
};

class EditorControls {
 public:
  // The buttons in a tool panel of `window`, the popup menu and the
  // deviations table over it; the parts a window lacks stay null.
  explicit EditorControls(QWidget* window, EditorParts parts = {});

  QFrame* Panel1;
  QPushButton *ZoomOutBtn, *NextBtn, *PrevBtn, *ZoomInBtn, *InterPolateBtn, *SmoothBtn, *UndoBtn, *ZoomingBtn,
      *CloseBtn;
  QPushButton *PointWorkingBtn = nullptr, *LineWorkingBtn = nullptr, *WorkingBtn = nullptr, *DeviationsBtn = nullptr,
              *ResetScaleBtn = nullptr;
  QSpinBox* SpinEdit1;
  QMenu* PopupMenu1;
  QAction *PopUpMode1, *ZoomIn2, *ZoomOut2, *IncrSpeed1, *DecrSpeed1;
  DeviationTablePanel* DeviationsPanel = nullptr;

  // The menus, added where the window wants them.
  QMenu *Speed1 = nullptr, *Zoom1 = nullptr, *Smooth1 = nullptr, *Deviations1 = nullptr;
  QAction *Incr1 = nullptr, *Decr1 = nullptr, *In1 = nullptr, *Out1 = nullptr, *Mode1 = nullptr,
          *Interpolated1 = nullptr, *PolyLine1 = nullptr, *UndoLine1 = nullptr, *Show1 = nullptr, *Hide1 = nullptr;
  void AddSpeedMenu(QMenuBar* bar);
  void AddZoomMenu(QMenuBar* bar);
  // The accelerators are the window's, kept clear of its own menus'.
  void AddModeItem(QMenuBar* bar, const QString& caption = QStringLiteral("&Mode"));
  void AddInterpolatedItem(QMenuBar* bar);
  // "Sm&ooth" with "&Poly Line" and "&Undo Line" after the window's own
  // items (added to Smooth1 by `own` first).
  void AddSmoothMenu(QMenuBar* bar, const std::function<void(QMenu*)>& own = {},
                     const QString& caption = QStringLiteral("Sm&ooth"));
  void AddDeviationsMenu(QMenuBar* bar);

  // How the window runs the editor's commands: `Run` as an event step of the
  // window (which draws what the command left due); the line steps are the
  // window's, the working modes the editor's unless the window adds to them.
  struct Commands {
    std::function<void(const std::function<void()>&)> Run;
    std::function<void()> NextLine, PrevLine;
    // The window's zoom out where it redraws more than the editing picture.
    std::function<void()> ZoomOut;
    std::function<void()> PointWorking, LineWorking;
    // "&Interpolated" opens the help page of the interpolated line.
    std::function<void()> InterpolatedHelp;
  };
  void Connect(QWidget* window, SpeedLineEditor& editor, const Commands& c);

  // The editor's state on the controls: view and fit controls, the modes,
  // the popup item, the order, the deviations table; the picked value in
  // `status`.
  void Show(const SpeedLineEditor& editor, bool firstPage, QLabel* status);

  // The editing picture, whose popup menu opens where the editor's press
  // asks for it (not on Qt's own request, which it declines).
  void TakeEditingPicture(PicturePane* editing);
  // After a press: the popup menu opened where the editor asked, and no
  // longer asked for.
  void OpenPopupWhereAsked(SpeedLineEditor& editor);

 private:
  PicturePane* editing_ = nullptr;
};

}  // namespace cambrel
