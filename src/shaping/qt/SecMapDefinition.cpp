/*
 * Builds a window for five tasks on a secondary map, with an editing picture, further pictures on
 * five tab pages and a button and menu item for each task. Handlers change logic_ inside Run, and
 * ShowState derives captions, check marks and enabled states from the logic and from the plot
 * settings in plot_. Kinds, tasks and pages are plain numbers, so the values passed in the
 * constructor have to agree with those compared in ShowState. Activation lays the window out
 * before the logic's own activation step runs.
 */
#include "shaping/qt/SecMapDefinition.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <initializer_list>
#include <map>

#include "drawing/qt/PaintBox.h"
#include "drawing/qt/QtText.h"
#include "ui/CommandButtons.h"
#include "ui/PageParts.h"
#include "ui/PicturePane.h"
#include "ui/core/HelpTopics.h"

namespace cambrel {

TSecMapDefinition::TSecMapDefinition(const WindowContext& context, QWidget* parent)
    : EditorControlsWindow(context, "SecMapDefinition", QStringLiteral("Secondary Map"), HelpTopic::SecMapDefinition,
                           parent, EditorParts{.LineWorking = false, .Deviations = false, .ResetScale = false},
                           context.Model, context.Prompts, context.Plot, context.AxisTexts) {
  setWindowFlag(Qt::Window, true);

  AddCloseItem();
  Task1 = NamedMenu(MainMenu, "Task1", QStringLiteral("&Task"));
  PressureRatio1 = NamedItem(Task1, "PressureRatio1", QStringLiteral("&Pressure Ratio"));
  Efficiency1 = NamedItem(Task1, "Efficiency1", QStringLiteral("&Efficiency"));
  SpecWork1 = NamedItem(Task1, "SpecWork1", QStringLiteral("Spec. &Work"));
  Torque1 = NamedItem(Task1, "Torque1", QStringLiteral("&Torque"));
  BypassRatio1 = NamedItem(Task1, "BypassRatio1", QStringLiteral("&Bypass Ratio"));
  for (QAction* a : {PressureRatio1, Efficiency1, SpecWork1, Torque1}) a->setCheckable(true);
  AddSpeedMenu(MainMenu);
  AddZoomMenu(MainMenu);
  AddInterpolatedItem(MainMenu);
  AddModeItem(MainMenu, QStringLiteral("Mo&de"));
  Options1 = NamedMenu(MainMenu, "Options1", QStringLiteral("&Options"));
  LossChar1 = NamedMenu(Options1, "LossChar1", QStringLiteral("&Loss Char"));
  HHisN1 = NamedItem(LossChar1, "HHisN1", QString::fromUtf8("(&H - H,is)/N\u00B2"));
  N1P2P2is1 = NamedItem(LossChar1, "N1P2P2is1", QStringLiteral("1 - &P2/P2,is"));
  TorqueChar1 = NamedItem(LossChar1, "TorqueChar1", QStringLiteral("&Torque"));
  Contours1 = NamedMenu(Options1, "Contours1", QStringLiteral("&Contours"));
  HNCont1 = NamedItem(Contours1, "HNCont1", QString::fromUtf8("&H/N\u00B2"));
  EffCont1 = NamedItem(Contours1, "EffCont1", QStringLiteral("&Efficiency"));
  // Only a checkable item can show the mark that ShowState sets on it.
  for (QAction* a : {HHisN1, N1P2P2is1, TorqueChar1, HNCont1, EffCont1}) a->setCheckable(true);
  AddSmoothMenu(MainMenu, {}, QStringLiteral("S&mooth"));
  AddHelpItem();

  // The tool panel: the editor's buttons, then the tasks.
  auto* tools = new QVBoxLayout(Panel1);
  DrawPressBtn = CommandButton(Panel1, "DrawPressBtn", QStringLiteral("Work on Pressure Ratio"),
                               QStringLiteral("work on secondary pressure ratio"));
  DrawEffBtn = CommandButton(Panel1, "DrawEffBtn", QStringLiteral("Work on Efficiency"),
                             QStringLiteral("work on secondary efficiency"));
  DrawdHBtn = CommandButton(Panel1, "DrawdHBtn", QStringLiteral("Work on Sp. Work"),
                            QStringLiteral("work on secondary spec. work"));
  DrawTrqBtn = CommandButton(Panel1, "DrawTrqBtn", QStringLiteral("Work on Torque"),
                             QStringLiteral("work on secondary torque"));
  DrawBPRBtn = CommandButton(Panel1, "DrawBPRBtn", QStringLiteral("Work on Bypass Ratio"),
                             QStringLiteral("work on bypass ratio"));
  // A click flips a checkable button by itself; ShowState then sets all five from the current
  // task.
  for (QPushButton* b : {DrawPressBtn, DrawEffBtn, DrawdHBtn, DrawTrqBtn, DrawBPRBtn}) b->setCheckable(true);
  for (QWidget* w : std::initializer_list<QWidget*>{NextBtn, PrevBtn, InterPolateBtn, ZoomInBtn, ZoomOutBtn,
                                                    ZoomingBtn, WorkingBtn, SmoothBtn, SpinEdit1, UndoBtn})
    tools->addWidget(w);
  tools->addSpacing(12);
  for (QWidget* w : std::initializer_list<QWidget*>{DrawPressBtn, DrawEffBtn, DrawdHBtn, DrawTrqBtn, DrawBPRBtn})
    tools->addWidget(w);
  tools->addStretch();
  tools->addWidget(CloseBtn);

  // The pages.
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  TabSheet1 = NamedPage(PageControl1, "TabSheet1", QStringLiteral("Modify Efficiency"));
  TabSheet2 = NamedPage(PageControl1, "TabSheet2", QStringLiteral("Loss Char."));
  TabSheet3 = NamedPage(PageControl1, "TabSheet3", QString::fromUtf8("H= f(N\u00B2)"));
  TabSheet4 = NamedPage(PageControl1, "TabSheet4", QString::fromUtf8("Map with H/N\u00B2 Cont."));
  TabSheet5 = NamedPage(PageControl1, "TabSheet5", QStringLiteral("Map with Eff. Cont."));

  // The pictures other than the editing picture take no mouse.
  std::map<int, PicturePane*> panes;
  // Creates a display picture and files its pane under its number, so that the layout code below
  // can find it. The map is local and owns nothing; it is needed only while the constructor runs.
  const auto box = [this, &panes](const char* name, int number) {
    PicturePane* pane =
        AddPicture(number, name, [](const SecMapDefinitionLogic& l, int box, DrawingSurface& s, int w, int h) {
          l.DrawPicture(box, s, w, h, TLogFont{});
        });
    panes[number] = pane;
    return pane->Box;
  };
  // Made without the helper because it has a painter of its own and is handed to the editor by
  // TakeEditingPicture.
  EditingPane = AddPicture(1, "PaintBox1", [](const SecMapDefinitionLogic& l, int, DrawingSurface& s, int w, int h) {
    l.DrawEditingPicture(s, w, h, TLogFont{});
  });
  PaintBox1 = EditingPane->Box;
  TakeEditingPicture(EditingPane);
  PaintBox2 = box("PaintBox2", 2);
  PaintBox3 = box("PaintBox3", 3);
  PaintBox4 = box("PaintBox4", 4);
  // Splitter2 sets two columns side by side. The left one has the editing picture above picture 2,
  // the right one picture 3 above picture 4.
  Splitter2 = NamedSplitter(Qt::Horizontal, TabSheet1, "Splitter2");
  Splitter1 = NamedSplitter(Qt::Vertical, Splitter2, "Splitter1");
  Splitter3 = NamedSplitter(Qt::Vertical, Splitter2, "Splitter3");
  Splitter1->addWidget(EditingPane);
  Splitter1->addWidget(GreyPanel(Splitter1, panes[2]));
  Splitter3->addWidget(GreyPanel(Splitter3, panes[3]));
  Splitter3->addWidget(GreyPanel(Splitter3, panes[4]));
  Splitter2->addWidget(Splitter1);
  Splitter2->addWidget(Splitter3);
  (new QVBoxLayout(TabSheet1))->addWidget(Splitter2);
  PaintBox20 = box("PaintBox20", 20);
  PaintBox30 = box("PaintBox30", 30);
  PaintBox40 = box("PaintBox40", 40);
  PaintBox50 = box("PaintBox50", 50);
  // The numbers are ten times the page number, so picture 30 fills page 3. The four panes must
  // have been made before this loop, because looking up a missing number in the map would insert a
  // null pane.
  for (auto [sheet, n] : {std::pair{TabSheet2, 20}, std::pair{TabSheet3, 30}, std::pair{TabSheet4, 40},
                          std::pair{TabSheet5, 50}})
    (new QVBoxLayout(sheet))->addWidget(panes[n]);

  StatusBar1 = StatusBarWithPanels(this, StatusPanels);
  LayOutBeside(Panel1, PageControl1)->addWidget(StatusBar1);

  // Events.
  const auto on = [this](std::initializer_list<QObject*> sources, const std::function<void()>& f) {
    for (QObject* o : sources) OnCommand(o, this, f);
  };
  // Returns a handler that holds the task by value. The inner lambda captures it again, so it does
  // not depend on locals of the constructor, which are gone when a click arrives.
  const auto task = [this](SecMapTask t) {
    return [this, t] { Run([this, t] { logic_.TaskClick(static_cast<int>(t)); }); };
  };
  on({DrawPressBtn, PressureRatio1}, task(SecMapTask::PressureRatio));
  on({DrawEffBtn, Efficiency1}, task(SecMapTask::Efficiency));
  on({DrawBPRBtn, BypassRatio1}, task(SecMapTask::BypassRatio));
  on({DrawTrqBtn, Torque1}, task(SecMapTask::Torque));
  on({DrawdHBtn, SpecWork1}, task(SecMapTask::SpecificWork));
  // Only the zoom-out command is supplied here; the other members of Commands keep their defaults.
  EditorControls::Commands zoomOut;
  zoomOut.ZoomOut = [this] { logic_.ZoomOutBtnClick(); };
  ConnectEditor(zoomOut);
  // The kinds 1, 2 and 3 are the values that ShowState compares with plot_.WorkCoefficientKind, so
  // a change here needs the same change there.
  for (auto [item, kind] : {std::pair{HHisN1, 1}, std::pair{N1P2P2is1, 2}, std::pair{TorqueChar1, 3}})
    on({item}, [this, kind] { Run([this, kind] { logic_.SetWorkCoefficientKind(kind); }); });
  // The numbers run against the order in the menu: the first item, HNCont1, is kind 2 and EffCont1
  // is kind 1.
  for (auto [item, kind] : {std::pair{HNCont1, 2}, std::pair{EffCont1, 1}})
    on({item}, [this, kind] { Run([this, kind] { logic_.SetContourKind(kind); }); });
  // Connected after the pages were added, so the currentChanged signal for the first tab does not
  // reach the logic. ActivePage counts from 1, which makes tab 0 page 1.
  connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
    Run([this, index] {
      logic_.ActivePage = index + 1;
      logic_.TabSetClick();
    });
  });
  CloseBy(CloseBtn);

  // Called on the logic directly, once the widgets exist and the connections are made.
  logic_.FormCreate();
  ApplyLayout();
  SetFormSize(this, 1024, 768);
}

void TSecMapDefinition::FormActivate() {
  CenterOnScreen();
  showMaximized();
  StatusPanels[0]->clear();
  // ShowState does not write this panel, so the map title is brought up to date on activation.
  StatusPanels[1]->setText(QStringFromCp1252(model_.MapTitle));
  // Applied after the window was maximized, and before the logic's step.
  ApplyLayout();
  Run([this] { logic_.FormActivate(); });
}

void TSecMapDefinition::ShowResult() {
  // The scale is restored first, so that Sync already works with the restored one.
  logic_.RestoreSecMapScale();
  Sync();
}

void TSecMapDefinition::ShowState() {
  const SecMapDefinitionLogic& l = logic_;
  setWindowTitle(QStringFromCp1252(l.Caption));
  PageControl1->setTabText(0, QStringFromCp1252(l.PageCaption));
  // Skipped after a click on a tab, when both numbers agree; it acts when the logic has changed
  // the page itself.
  if (PageControl1->currentIndex() != l.ActivePage - 1) PageControl1->setCurrentIndex(l.ActivePage - 1);
  // The task: its button down, its menu item checked (the bypass ratio's
  // item never is).
  const std::pair<QPushButton*, QAction*> tasks[] = {
      {DrawPressBtn, PressureRatio1}, {DrawEffBtn, Efficiency1}, {DrawBPRBtn, nullptr},
      {DrawTrqBtn, Torque1},          {DrawdHBtn, SpecWork1}};
  // PlotItem counts from 1 and the array from 0: PlotItem 3 is tasks[2], the bypass ratio, which
  // has no item to check. As PlotItem equals at most one k, at most one button stays down. The
  // order of the array is therefore part of the numbering.
  for (int k = 1; k <= 5; ++k) {
    auto [button, item] = tasks[k - 1];
    button->setChecked(l.PlotItem == k);
    if (item) item->setChecked(l.PlotItem == k);
  }
  // Without a bypass task the button disappears and the menu item is both disabled and hidden.
  DrawBPRBtn->setVisible(l.Controls.BypassTask);
  BypassRatio1->setEnabled(l.Controls.BypassTask);
  BypassRatio1->setVisible(l.Controls.BypassTask);
  // The submenus are switched through their menu actions, which are the entries seen in the menu
  // above them.
  Options1->menuAction()->setEnabled(l.Controls.Options);
  LossChar1->menuAction()->setEnabled(l.Controls.LossChar);
  Contours1->menuAction()->setEnabled(l.Controls.Contours);
  // These marks come from plot_ and not from the logic. Each group is written completely, so
  // choosing one kind clears the mark of the one before, and choosing the same kind twice leaves
  // it marked.
  HHisN1->setChecked(plot_.WorkCoefficientKind == 1);
  N1P2P2is1->setChecked(plot_.WorkCoefficientKind == 2);
  TorqueChar1->setChecked(plot_.WorkCoefficientKind == 3);
  HNCont1->setChecked(plot_.ContourKind == 2);
  EffCont1->setChecked(plot_.ContourKind == 1);
  Show(logic_.Editor, l.ActivePage == 1, StatusPanels[0]);
}

void TSecMapDefinition::ApplyLayout() {
  // The same share is used for the two columns and for the pictures within each; Resized applies
  // it again when the size changes.
  ShareSplitter(Splitter2, 0.6);
  ShareSplitter(Splitter1, 0.6);
  ShareSplitter(Splitter3, 0.6);
}

// The pictures resized draw themselves.
void TSecMapDefinition::Resized() { ApplyLayout(); }

}  // namespace cambrel
