/*
 * Creates the controls shared by the speed-line editing windows, connects them to a
 * SpeedLineEditor and shows the editor's state on them. A window constructs the object, adds the
 * menus it wants, and then calls Connect, which reads the control pointers as they stand at that
 * moment. From there a command passes through the window's Run to the editor, and Show carries the
 * editor's state back to the controls. The popup menu takes a separate path: the editor records a
 * position, and OpenPopupWhereAsked opens the menu there.
 */
#include "shaping/qt/EditorControls.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>

#include "drawing/qt/PaintBox.h"
#include "drawing/qt/QtText.h"
#include "ui/CommandButtons.h"
#include "ui/PicturePane.h"

namespace cambrel {

// The controls belong to `window` through Qt's parent tree and are not deleted here, so the
// pointers hold only as long as the window does. With LineWorking false, WorkingBtn is made and
// PointWorkingBtn and LineWorkingBtn stay null; with it true, it is the other way round.
EditorControls::EditorControls(QWidget* window, EditorParts parts) {
  Panel1 = new QFrame(window);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  ZoomOutBtn = CommandButton(Panel1, "ZoomOutBtn", QStringLiteral("Zoom Out"), QStringLiteral("zoom out"));
  NextBtn = CommandButton(Panel1, "NextBtn", QStringLiteral("Increase Speed"), QStringLiteral("next speed"));
  PrevBtn = CommandButton(Panel1, "PrevBtn", QStringLiteral("Decrease Speed"), QStringLiteral("prev speed"));
  ZoomInBtn = CommandButton(Panel1, "ZoomInBtn", QStringLiteral("Zoom In"), QStringLiteral("zoom in"));
  InterPolateBtn = CommandButton(Panel1, "InterPolateBtn", QStringLiteral("Interpolated Line"),
                                 QStringLiteral("show interpolated line"));
  if (parts.LineWorking)
    PointWorkingBtn = CommandButton(Panel1, "PointWorkingBtn", QStringLiteral("Point Working Mode"),
                                    QStringLiteral("modify a single point of the smooth speed line"));
  else
    WorkingBtn = CommandButton(Panel1, "WorkingBtn", QStringLiteral("Working Mode"), QStringLiteral("working mode"));
  SmoothBtn = CommandButton(Panel1, "SmoothBtn", QStringLiteral("Polynom of Order"),
                            QStringLiteral("draw smooth line (polynom)"));
  SpinEdit1 = new QSpinBox(Panel1);
  SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
  SpinEdit1->setToolTip(QStringLiteral("polynom order"));
  // A first range only: Show lowers or raises the maximum to the editor's OrderMax. Nothing is
  // connected yet, so these settings do not reach the editor.
  SpinEdit1->setRange(MinimumFitOrder, 9);
  SpinEdit1->setValue(6);
  UndoBtn = CommandButton(Panel1, "UndoBtn", QStringLiteral("Undo Polynom"), QStringLiteral("undo smooth line"));
  if (parts.Deviations)
    DeviationsBtn = CommandButton(Panel1, "DeviationsBtn", QStringLiteral("Show Deviations"),
                                  QStringLiteral("show deviation table"));
  ZoomingBtn = CommandButton(Panel1, "ZoomingBtn", QStringLiteral("Zoom Mode"), QStringLiteral("zooming mode"));
  if (parts.ResetScale)
    ResetScaleBtn =
        CommandButton(Panel1, "ResetScaleBtn", QStringLiteral("Reset Scale"), QStringLiteral("reset scale"));
  // Made here and not beside PointWorkingBtn: Qt's default tab order follows the order in which
  // widgets are created.
  if (parts.LineWorking)
    LineWorkingBtn = CommandButton(Panel1, "LineWorkingBtn", QStringLiteral("Line Working Mode"),
                                   QStringLiteral("modify all points of the smooth speed line simulateously"));
  CloseBtn =
      CommandButton(Panel1, "CloseBtn", QStringLiteral("Exit to Main Window"), QStringLiteral("close this window"));
  // Checkable so that Show can display the current mode as a pressed button; the buttons this
  // window lacks are null and skipped.
  for (QPushButton* b : {ZoomingBtn, PointWorkingBtn, LineWorkingBtn, WorkingBtn, InterPolateBtn})
    if (b) b->setCheckable(true);

  PopupMenu1 = new QMenu(window);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  PopUpMode1 = NamedItem(PopupMenu1, "PopUpMode1", QStringLiteral("working mode"));
  PopUpMode1->setCheckable(true);
  ZoomIn2 = NamedItem(PopupMenu1, "ZoomIn2", QStringLiteral("zoom in"));
  ZoomOut2 = NamedItem(PopupMenu1, "ZoomOut2", QStringLiteral("zoom out"));
  IncrSpeed1 = NamedItem(PopupMenu1, "IncrSpeed1", QStringLiteral("incr speed"));
  DecrSpeed1 = NamedItem(PopupMenu1, "DecrSpeed1", QStringLiteral("decr speed"));

  if (parts.Deviations) {
    // A child of the window rather than of Panel1, so the position is in window coordinates and
    // the table can lie over the pictures.
    DeviationsPanel = new DeviationTablePanel(ThresholdItems, DefaultThresholdIndex, window);
    DeviationsPanel->move(200, 80);
  }
}

// Like the other Add methods, to be called before Connect: an item created afterwards would have
// no command.
void EditorControls::AddSpeedMenu(QMenuBar* bar) {
  Speed1 = NamedMenu(bar, "Speed1", QStringLiteral("&Speed"));
  Incr1 = NamedItem(Speed1, "Incr1", QStringLiteral("&Incr"));
  Decr1 = NamedItem(Speed1, "Decr1", QStringLiteral("&Decr"));
}

void EditorControls::AddZoomMenu(QMenuBar* bar) {
  Zoom1 = NamedMenu(bar, "Zoom1", QStringLiteral("&Zoom"));
  In1 = NamedItem(Zoom1, "In1", QStringLiteral("&In"));
  Out1 = NamedItem(Zoom1, "Out1", QStringLiteral("&Out"));
}

void EditorControls::AddModeItem(QMenuBar* bar, const QString& caption) { Mode1 = NamedItem(bar, "Mode1", caption); }

void EditorControls::AddInterpolatedItem(QMenuBar* bar) {
  Interpolated1 = NamedItem(bar, "Interpolated1", QStringLiteral("&Interpolated"));
}

void EditorControls::AddSmoothMenu(QMenuBar* bar, const std::function<void(QMenu*)>& own, const QString& caption) {
  Smooth1 = NamedMenu(bar, "Smooth1", caption);
  // Smooth1 is already set when `own` runs, and the window's items come above the two shared ones.
  // An empty function is skipped, because calling it would throw.
  if (own) own(Smooth1);
  PolyLine1 = NamedItem(Smooth1, "PolyLine1", QStringLiteral("&Poly Line"));
  UndoLine1 = NamedItem(Smooth1, "UndoLine1", QStringLiteral("&Undo Line"));
}

// Connect gives these items their commands only when the constructor made DeviationsPanel, so this
// menu belongs with EditorParts::Deviations.
void EditorControls::AddDeviationsMenu(QMenuBar* bar) {
  Deviations1 = NamedMenu(bar, "Deviations1", QStringLiteral("&Deviations"));
  Show1 = NamedItem(Deviations1, "Show1", QStringLiteral("&Show"));
  Hide1 = NamedItem(Deviations1, "Hide1", QStringLiteral("&Hide"));
}

// Call it once per window, since a second call would connect the controls again and run commands
// twice. The commands are copied into the connections, so `c` may be a temporary; the editor is
// held by reference and must live as long as the connections do.
void EditorControls::Connect(QWidget* window, SpeedLineEditor& editor, const Commands& c) {
  using Command = std::function<void()>;
  const auto on = [window](QObject* o, const std::function<void()>& f) { OnCommand(o, window, f); };
  // Wraps a command so that it runs through the window's Run when triggered. Both functions are
  // captured by value because the result outlives this call.
  const auto run = [c](Command command) { return [c, command] { c.Run(command); }; };
  // The same wrapping for an editor method that takes no arguments, given as a member pointer.
  const auto edit = [&editor, run](void (SpeedLineEditor::*member)()) {
    return run([&editor, member] { (editor.*member)(); });
  };
  for (QObject* o : std::initializer_list<QObject*>{NextBtn, Incr1, IncrSpeed1}) on(o, run(c.NextLine));
  for (QObject* o : std::initializer_list<QObject*>{PrevBtn, Decr1, DecrSpeed1}) on(o, run(c.PrevLine));
  for (QObject* o : std::initializer_list<QObject*>{ZoomInBtn, In1, ZoomIn2})
    on(o, edit(&SpeedLineEditor::ZoomInBtnClick));
  // A window's own ZoomOut replaces this default entirely, so it must also zoom the editor out and
  // mark the pictures that need drawing.
  const Command zoomOut = c.ZoomOut ? c.ZoomOut : [&editor] {
    editor.ZoomOutBtnClick();
    editor.EditingPictureDue();
  };
  for (QObject* o : std::initializer_list<QObject*>{ZoomOutBtn, Out1, ZoomOut2}) on(o, run(zoomOut));
  on(ZoomingBtn, run([&editor] { editor.ZoomingBtnClick(); }));
  // These too are replacements, not additions: a window that supplies one has to call the editor's
  // method itself.
  const std::function<void()> point = c.PointWorking ? c.PointWorking : [&editor] { editor.PointWorkingBtnClick(); };
  const std::function<void()> line = c.LineWorking ? c.LineWorking : [&editor] { editor.LineWorkingBtnClick(); };
  on(PointWorkingBtn, run(point));
  on(LineWorkingBtn, run(line));
  for (QObject* o : std::initializer_list<QObject*>{WorkingBtn, Mode1, PopUpMode1})
    on(o, run([&editor] { editor.EnterWorkingMode(); }));
  on(InterPolateBtn, edit(&SpeedLineEditor::InterPolateBtnClick));
  // Called directly, not through Run, as it opens help and leaves the editor unchanged.
  if (c.InterpolatedHelp) on(Interpolated1, c.InterpolatedHelp);
  for (QObject* o : std::initializer_list<QObject*>{SmoothBtn, PolyLine1})
    on(o, edit(&SpeedLineEditor::SmoothBtnClick));
  for (QObject* o : std::initializer_list<QObject*>{UndoBtn, UndoLine1}) on(o, edit(&SpeedLineEditor::UndoBtnClick));
  // Also emitted when Show changes the order or its maximum cuts the value down, so
  // SpinEdit1Change can receive a number the user did not enter.
  QObject::connect(SpinEdit1, &QSpinBox::valueChanged, window, [c, &editor](int order) {
    c.Run([&editor, order] { editor.SpinEdit1Change(order); });
  });
  // Tested first because the panel's own hide button and threshold box are used below.
  if (DeviationsPanel) {
    for (QObject* o : std::initializer_list<QObject*>{DeviationsBtn, Show1})
      on(o, edit(&SpeedLineEditor::DeviationsBtnClick));
    for (QObject* o : std::initializer_list<QObject*>{DeviationsPanel->HidePanelBtn, Hide1})
      on(o, edit(&SpeedLineEditor::HidePanelBtnClick));
    QObject::connect(
        DeviationsPanel->ThresholdComboBox, &QComboBox::currentIndexChanged, window,
        [c, &editor](int index) { c.Run([&editor, index] { editor.SetThreshold(index); }); });
  }
  // aboutToShow is emitted just before the menu appears, which lets the editor prepare its state
  // first.
  QObject::connect(PopupMenu1, &QMenu::aboutToShow, window,
                   [c, &editor] { c.Run([&editor] { editor.PopupMenu1Popup(); }); });
}

// Controls a window may lack are tested for null, but `status` is not and must be given. Where the
// window has a deviations table, e.Deviations must be set as well.
void EditorControls::Show(const SpeedLineEditor& e, bool firstPage, QLabel* status) {
  for (QWidget* w : std::initializer_list<QWidget*>{InterPolateBtn, PointWorkingBtn, LineWorkingBtn, WorkingBtn,
                                                    ZoomingBtn, ZoomInBtn, ZoomOutBtn})
    if (w) w->setEnabled(e.ViewControls);
  // A menu is greyed through its menuAction, the entry that stands for it in the menu bar.
  for (QAction* a : {Interpolated1, Mode1, Zoom1 ? Zoom1->menuAction() : nullptr})
    if (a) a->setEnabled(e.ViewControls);
  SmoothBtn->setEnabled(e.Smoothing.SmoothButton);
  SpinEdit1->setEnabled(e.Smoothing.OrderBox);
  UndoBtn->setEnabled(e.Smoothing.Undo);
  if (PolyLine1) PolyLine1->setEnabled(e.Smoothing.SmoothMenuItem);
  // The whole menu follows the order box, so the window's own items in it become unreachable
  // together with the shared ones.
  if (Smooth1) Smooth1->menuAction()->setEnabled(e.Smoothing.OrderBox);
  if (UndoLine1) UndoLine1->setEnabled(e.Smoothing.Undo);
  // The maximum comes before the value. Going from a maximum of 4 to 7 with order 6, setting the
  // value first would clamp it to 4.
  SpinEdit1->setMaximum(e.OrderMax);
  SpinEdit1->setValue(e.Order);
  const ModeState mode = e.Modes(firstPage);
  ZoomingBtn->setChecked(mode.ZoomingDown);
  if (PointWorkingBtn) PointWorkingBtn->setChecked(mode.PointWorkingDown);
  if (LineWorkingBtn) LineWorkingBtn->setChecked(mode.LineWorkingDown);
  // The single working mode is simply the absence of zooming, so one of these two buttons is down
  // at a time.
  if (WorkingBtn) WorkingBtn->setChecked(!mode.ZoomingDown);
  InterPolateBtn->setChecked(e.ShowInterpolatedLine);
  PopUpMode1->setChecked(mode.PopupChecked);
  PopUpMode1->setText(QString::fromLatin1(mode.PopupCaption));
  PopUpMode1->setProperty("ImageIndex", mode.PopupImage);
  status->setText(QStringFromCp1252(e.Drag.Status[0]));
  if (DeviationsPanel) DeviationsPanel->Show(e.Deviations->Shown, e.Deviations->ThresholdIndex, e.Deviations->Table);
}

void EditorControls::TakeEditingPicture(PicturePane* editing) {
  editing_ = editing;
  // With this policy Qt delivers the right button as an ordinary press and does not pass the menu
  // request on to the parent.
  editing->Box->setContextMenuPolicy(Qt::PreventContextMenu);
}

void EditorControls::OpenPopupWhereAsked(SpeedLineEditor& editor) {
  // Without an editing picture the request is left standing, not dropped.
  if (!editor.PopupAt || !editing_) return;
  const TPoint place = *editor.PopupAt;
  // The position is copied first, since reset destroys it, and the request is cleared before the
  // menu opens so that it opens one menu only.
  editor.PopupAt.reset();
  // The editor's point is relative to the picture, while popup expects screen coordinates.
  PopupMenu1->popup(editing_->Box->mapToGlobal(QPoint(place.x, place.y)));
}

}  // namespace cambrel
