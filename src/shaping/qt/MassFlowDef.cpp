/*
 * Builds the menus, the tool panel and the seven tab pages of the window and connects their events
 * to logic_. Most handlers wrap one logic call in Run, and ShowState carries the logic's state the
 * other way, onto the widgets. The pictures are painted by lambdas that get the logic as const
 * together with a box number; where several pictures share a painter, that number tells them
 * apart. The constructor creates the widgets first, connects them next and calls Created last.
 */
#include "shaping/qt/MassFlowDef.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "drawing/qt/PaintBox.h"
#include "ui/PicturePane.h"
#include "drawing/qt/QtText.h"
#include "model/Prompts.h"
#include "shaping/core/SpeedShift.h"
#include "ui/CommandButtons.h"
#include "ui/PageParts.h"
#include "ui/core/HelpTopics.h"
#include "ui/core/WindowRunner.h"

namespace cambrel {

TMassFlowDef::TMassFlowDef(const WindowContext& context, QWidget* parent)
    : EditorWindow(context, "MassFlowDef", QStringLiteral("Mass Flow Definition"), HelpTopic::MassFlowDef, parent,
                   context.Model, context.Prompts, context.Windows, context.Plot, context.AxisTexts) {
  // With Qt::Window set the widget is a top-level window even when it has a parent, instead of
  // being embedded in it.
  setWindowFlag(Qt::Window, true);

  AddCloseItem();
  AddSpeedMenu(MainMenu);
  AddZoomMenu(MainMenu);
  AddModeItem(MainMenu);
  AddInterpolatedItem(MainMenu);
  // The callback receives the smooth menu and puts this window's own item into it. ConstFlow1 must
  // be set by the time it is connected further down.
  AddSmoothMenu(MainMenu, [this](QMenu* smooth) {
    ConstFlow1 = NamedItem(smooth, "ConstFlow1", QStringLiteral("&Constant Flow"));
  });
  AddDeviationsMenu(MainMenu);
  QMenu* reference = NamedMenu(MainMenu, "Reference1", QStringLiteral("Reference"));
  SetPoint1 = NamedItem(reference, "SetPoint1", QStringLiteral("Set Point"));
  AddHelpItem();

  // The tool panel.
  auto* tools = new QVBoxLayout(Panel1);
  EfficiencyBtn = CommandButton(Panel1, "EfficiencyBtn", QStringLiteral("Work on Efficiency"),
                         QStringLiteral("go to efficiency definition"));
  SpeedZeroSpdBtn = CommandButton(Panel1, "SpeedZeroSpdBtn", QStringLiteral("Speed=0 "), QStringLiteral("show speed line zero"));
  ConstFlowBtn = CommandButton(Panel1, "ConstFlowBtn", QStringLiteral("Vertical Line Downwards"),
                        QStringLiteral("constant flow line"));
  ReferenceBtn = CommandButton(Panel1, "ReferenceBtn", QStringLiteral("Reference Point"), QStringLiteral("Enter Reference Point"));
  Speed0TrackBar = new QSlider(Qt::Horizontal, Panel1);
  Speed0TrackBar->setObjectName(QStringLiteral("Speed0TrackBar"));
  Speed0TrackBar->setToolTip(QStringLiteral("reshape speed line 0"));
  // Range and middle position are set before the slider is connected, so they do not reach the
  // logic as a change by the user.
  Speed0TrackBar->setRange(0, 100);
  Speed0TrackBar->setValue(50);
  // Being checkable makes the button's clicked signal carry its new state, which the handler
  // passes on as `down`.
  ConstFlowBtn->setCheckable(true);
  // The element type is spelled out because the controls are of different classes, from which no
  // common type could be deduced. The order here is the order on the panel from top to bottom.
  for (QWidget* w : std::initializer_list<QWidget*>{ZoomOutBtn, NextBtn, PrevBtn, ZoomInBtn, InterPolateBtn,
                                                     EfficiencyBtn, PointWorkingBtn, SmoothBtn, SpinEdit1, UndoBtn,
                                                     DeviationsBtn, ZoomingBtn, ResetScaleBtn, SpeedZeroSpdBtn,
                                                     ConstFlowBtn, ReferenceBtn, LineWorkingBtn, Speed0TrackBar})
    tools->addWidget(w);
  // The stretch takes up the spare height and so keeps the Close button at the bottom edge.
  tools->addStretch();
  tools->addWidget(CloseBtn);

  // The pages.
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  // The order of these calls fixes the page numbers: ActivePage is the tab index plus one. A page
  // inserted in between would shift the numbers of those after it.
  TabSheet1 = NamedPage(PageControl1, "TabSheet1", QStringLiteral("Modify Speed Line"));
  TabSheet2 = NamedPage(PageControl1, "TabSheet2", QStringLiteral("Modify Flow = f(N)"));
  TabSheet3 = NamedPage(PageControl1, "TabSheet3", QString::fromUtf8("His/N\u00B2 = f(Vax/N)"));
  TabSheet4 = NamedPage(PageControl1, "TabSheet4", QStringLiteral("His/(N*Vax) = f(N/Vax)"));
  TabSheet5 = NamedPage(PageControl1, "TabSheet5", QString::fromUtf8("P/P - 1 = f(N\u00B2)"));
  TabSheet6 = NamedPage(PageControl1, "TabSheet6", QStringLiteral("Vax/N = f(N)"));
  TabSheet7 = NamedPage(PageControl1, "TabSheet7", QString::fromUtf8("His/N\u00B2 = f(N/Vax)"));

  // Qt::Horizontal sets the children side by side, so the handle of this splitter is vertical. The
  // two splitters inside it stack their children from top to bottom.
  VerticalSplitter = NamedSplitter(Qt::Horizontal, TabSheet1, "VerticalSplitter");
  LeftHoricontalSplitter = NamedSplitter(Qt::Vertical, VerticalSplitter, "LeftHoricontalSplitter");
  RightHrizontalSplitter = NamedSplitter(Qt::Vertical, VerticalSplitter, "RightHrizontalSplitter");
  // The map needs no index, so its painter ignores the box number.
  MapPane = AddPicture(
      1, "PaintBox1",
      [](const MassFlowDefLogic& l, int, DrawingSurface& s, int w, int h) { l.DrawMapPicture(s, w, h, TLogFont{}); },
      LeftHoricontalSplitter);
  PaintBox1 = MapPane->Box;
  TakeEditingPicture(MapPane);
  LeftHoricontalSplitter->addWidget(MapPane);
  // One row for each side picture: the names of its list, its reset button and its paint box, in
  // the order in which AnalysisPane is given them below.
  const char* const sideNames[3][3] = {{"ComboBox2", "ResetScale2Btn", "PaintBox2"},
                                       {"ComboBox3", "ResetScale3Btn", "PaintBox3"},
                                       {"ComboBox4", "ResetScale4Btn", "PaintBox4"}};
  for (int n = 0; n < 3; ++n) {
    const char* const* name = sideNames[n];
    // The picture's index travels inside the box number: picture 2 is made as box SideBox + 2, and
    // the painter subtracts SideBox to get 2 back. The two places must use the same base.
    PicturePane* pane = AnalysisPane(MassFlowDefLogic::SideBox + n, name[0], name[1], name[2], 16,
                                      [](const MassFlowDefLogic& l, int box, DrawingSurface& s, int w, int h) {
                                        l.DrawSidePicture(s, box - MassFlowDefLogic::SideBox, w, h, TLogFont{});
                                      });
    SidePanes[static_cast<std::size_t>(n)] = pane;
    (n == 0 ? LeftHoricontalSplitter : RightHrizontalSplitter)->addWidget(GreyPanel(VerticalSplitter, pane));
    // `activated` is emitted only when the user chooses an entry, so filling or setting the list
    // from ShowState does not call the logic. n is captured by value, since the loop variable is
    // gone when the signal arrives.
    connect(pane->List, &QComboBox::activated, this,
            [this, n](int index) { Run([this, n, index] { logic_.ComboBox2Change(n, index); }); });
    connect(pane->ResetBtn, &QPushButton::clicked, this, [this, n] { Run([this, n] { logic_.ResetScale2BtnClick(n); }); });
  }
  // These members are second names for parts of the panes. They point to the same widgets and own
  // nothing.
  PaintBox2 = SidePanes[0]->Box, PaintBox3 = SidePanes[1]->Box, PaintBox4 = SidePanes[2]->Box;
  ComboBox2 = SidePanes[0]->List, ComboBox3 = SidePanes[1]->List, ComboBox4 = SidePanes[2]->List;
  ResetScale2Btn = SidePanes[0]->ResetBtn, ResetScale3Btn = SidePanes[1]->ResetBtn;
  ResetScale4Btn = SidePanes[2]->ResetBtn;
  // The left column is added before the right one, which fixes their order on the page: the map
  // with side picture 0 on the left, side pictures 1 and 2 on the right.
  VerticalSplitter->addWidget(LeftHoricontalSplitter);
  VerticalSplitter->addWidget(RightHrizontalSplitter);
  (new QVBoxLayout(TabSheet1))->addWidget(VerticalSplitter);

  Splitter1 = NamedSplitter(Qt::Vertical, TabSheet2, "Splitter1");
  auto* top = new QWidget(Splitter1);
  top->setObjectName(QStringLiteral("Panel20Top"));
  auto* topLayout = new QVBoxLayout(top);
  topLayout->setContentsMargins(0, 0, 0, 0);
  // The null names ask for a picture without list and reset button, so the line count of 0 has no
  // effect.
  FlowPane = AnalysisPane(MassFlowDefLogic::FlowBox, nullptr, nullptr, "PaintBox20", 0,
                          [](const MassFlowDefLogic& l, int, DrawingSurface& s, int w, int h) {
                            l.DrawFlowPicture(s, w, h, TLogFont{});
                          });
  // AnalysisPane passes AddPicture a null parent, so the pane is put under the upper panel here.
  FlowPane->setParent(top);
  PaintBox20 = FlowPane->Box;
  SpeedLbl = new QLabel(top);
  SpeedLbl->setObjectName(QStringLiteral("SpeedLbl"));
  SpeedTrackBar = new QSlider(Qt::Horizontal, top);
  SpeedTrackBar->setObjectName(QStringLiteral("SpeedTrackBar"));
  // The range is symmetric about zero, and a new slider stands at 0, so it starts in the middle.
  SpeedTrackBar->setRange(-SpeedTrackMax, SpeedTrackMax);
  SpeedTrackBar->setToolTip(QStringLiteral("modify all efficiencies "));
  ApplyBtn = CommandButton(top, "ApplyBtn", QStringLiteral("Apply"), QStringLiteral("apply the efficiency change"));
  // The stretch factor of 1 gives the picture the spare height; the label and the slider row keep
  // their natural size.
  topLayout->addWidget(FlowPane, 1);
  topLayout->addWidget(SpeedLbl);
  auto* trackRow = new QHBoxLayout;
  trackRow->addWidget(SpeedTrackBar, 1);
  trackRow->addWidget(ApplyBtn);
  topLayout->addLayout(trackRow);
  Splitter2 = NamedSplitter(Qt::Horizontal, Splitter1, "Splitter2");
  const char* const lowerNames[2][3] = {{"ComboBox20Left", "ResetScale20BottomLeft", "PaintBox20BottomLeft"},
                                        {"ComboBox20Right", "ResetScale20BottomRight", "PaintBox20BottomRight"}};
  for (int n = 0; n < 2; ++n) {
    const char* const* name = lowerNames[n];
    // The same scheme as for the side pictures, with ShiftPageBox as the base: the left picture is
    // n = 0, the right one n = 1.
    PicturePane* pane = AnalysisPane(MassFlowDefLogic::ShiftPageBox + n, name[0], name[1], name[2], 14,
                                      [](const MassFlowDefLogic& l, int box, DrawingSurface& s, int w, int h) {
                                        l.DrawShiftPagePicture(s, box - MassFlowDefLogic::ShiftPageBox, w, h,
                                                               TLogFont{});
                                      });
    ShiftPagePanes[static_cast<std::size_t>(n)] = pane;
    Splitter2->addWidget(pane);
    connect(pane->List, &QComboBox::activated, this,
            [this, n](int index) { Run([this, n, index] { logic_.ComboBox20Change(n, index); }); });
    connect(pane->ResetBtn, &QPushButton::clicked, this, [this, n] { Run([this, n] { logic_.ResetScale20Click(n); }); });
  }
  PaintBox20BottomLeft = ShiftPagePanes[0]->Box, PaintBox20BottomRight = ShiftPagePanes[1]->Box;
  ComboBox20Left = ShiftPagePanes[0]->List, ComboBox20Right = ShiftPagePanes[1]->List;
  ResetScale20BottomLeft = ShiftPagePanes[0]->ResetBtn, ResetScale20BottomRight = ShiftPagePanes[1]->ResetBtn;
  Splitter1->addWidget(top);
  Splitter1->addWidget(Splitter2);
  (new QVBoxLayout(TabSheet2))->addWidget(Splitter1);
  // Both arrays begin with page 3, so they are indexed by page - 3. Page 5, for example, takes
  // element 2: TabSheet5 and "PaintBox50".
  QWidget* sheets[5] = {TabSheet3, TabSheet4, TabSheet5, TabSheet6, TabSheet7};
  const char* const pageBoxes[5] = {"PaintBox30", "PaintBox40", "PaintBox50", "PaintBox60", "PaintBox70"};
  for (int page = 3; page <= 7; ++page) {
    PicturePane* pane = AnalysisPane(MassFlowDefLogic::PageBox(page), nullptr, nullptr, pageBoxes[page - 3], 0,
                                      [](const MassFlowDefLogic& l, int box, DrawingSurface& s, int w, int h) {
                                        // PageOfBox recovers the page from the number that PageBox
                                        // made of it, so one painter without captures serves all
                                        // five pages.
                                        l.DrawAnalysisPage(s, MassFlowDefLogic::PageOfBox(box), w, h, TLogFont{});
                                      });
    PagePanes[static_cast<std::size_t>(page - 3)] = pane;
    (new QVBoxLayout(sheets[page - 3]))->addWidget(pane);
  }
  PaintBox30 = PagePanes[0]->Box, PaintBox40 = PagePanes[1]->Box, PaintBox50 = PagePanes[2]->Box;
  PaintBox60 = PagePanes[3]->Box, PaintBox70 = PagePanes[4]->Box;

  // The deviations table's parts.
  ThresholdComboBox = DeviationsPanel->ThresholdComboBox;
  StringGrid1 = DeviationsPanel->StringGrid1;
  Label3 = DeviationsPanel->Label3;
  HidePanelBtn = DeviationsPanel->HidePanelBtn;

  StatusBar1 = StatusBarWithPanels(this, StatusPanels);
  LayOutBeside(Panel1, PageControl1)->addWidget(StatusBar1);

  // Events.
  EditorControls::Commands workingModes;
  // These two commands are handed to ConnectEditor as bare logic calls, without the Run that the
  // handlers below put around theirs.
  workingModes.PointWorking = [this] { logic_.PointWorkingBtnClick(); };
  workingModes.LineWorking = [this] { logic_.LineWorkingBtnClick(); };
  ConnectEditor(workingModes);
  OnLogic(SpeedZeroSpdBtn, &MassFlowDefLogic::SpeedZeroSpdBtnClick);
  OnLogic(ResetScaleBtn, &MassFlowDefLogic::ResetScaleBtnClick);
  OnLogic(ApplyBtn, &MassFlowDefLogic::ApplyBtnClick);
  OnLogic(ConstFlow1, &MassFlowDefLogic::ConstFlowClick);
  // Connected by hand and not through OnLogic because the logic method takes the button's state as
  // an argument.
  connect(ConstFlowBtn, &QPushButton::clicked, this,
          [this](bool down) { Run([this, down] { logic_.ConstFlowBtnClick(down); }); });
  OnLogic(SpeedTrackBar, &MassFlowDefLogic::SpeedTrackBarChange);
  OnLogic(Speed0TrackBar, &MassFlowDefLogic::Speed0TrackBarChange);
  // Qt counts tabs from 0 and the logic counts pages from 1, so tab index 2 becomes page 3.
  // ActivePage is stored before TabSetClick so that the call already finds the new page. The
  // connection is made after the pages were added, because adding the first tab emits
  // currentChanged too.
  connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
    Run([this, index] {
      logic_.ActivePage = index + 1;
      logic_.TabSetClick();
    });
  });
  OnLogic(EfficiencyBtn, &MassFlowDefLogic::EfficiencyBtnClick);
  // The button and the menu item share one handler. The logic receives two callbacks, to hide this
  // window and to show it again. Writing QWidget:: in front makes the call non-virtual, so an
  // override of setVisible in a derived class is not run.
  for (QObject* o : std::initializer_list<QObject*>{ReferenceBtn, SetPoint1})
    OnCommand(o, this, [this] {
      Run([this] {
        // Hidden without ending this window's own modal loop.
        logic_.ReferenceBtnClick([this] { QWidget::setVisible(false); }, [this] { QWidget::setVisible(true); });
      });
    });

  // Comes last, when the widgets exist and the connections are made.
  Created(StatusPanels);
}

// Works from the logic towards the widgets only, apart from Tag, which is copied into the form. A
// control's state set elsewhere is overwritten here, so a lasting change belongs in the logic.
void TMassFlowDef::ShowState() {
  const MassFlowDefLogic& l = logic_;
  const SpeedLineEditor& e = l.Editor;
  Tag = l.Tag;
  setWindowTitle(QStringFromCp1252(l.Caption));
  CloseBtn->setEnabled(l.Controls.Exit);
  Close1->setEnabled(l.Controls.Exit);
  for (QWidget* w : std::initializer_list<QWidget*>{NextBtn, PrevBtn}) w->setEnabled(l.Controls.Navigation);
  Speed1->setEnabled(l.Controls.Navigation);
  Speed1->menuAction()->setEnabled(l.Controls.Navigation);
  EfficiencyBtn->setEnabled(l.Controls.Efficiency);
  PageControl1->setEnabled(l.Controls.Pages);
  // The editing picture lies on page 1, so the editor's display is told whether that page is in
  // front.
  Show(e, l.ActivePage == 1, StatusPanels[0]);
  ConstFlowBtn->setEnabled(l.Controls.ConstFlow);
  // setChecked does not emit clicked, so the handler of the button is not called again from here.
  ConstFlowBtn->setChecked(l.Controls.ConstFlowDown);
  SpeedZeroSpdBtn->setEnabled(l.Controls.SpeedZero);
  Speed0TrackBar->setEnabled(l.Controls.ZeroLineShape);
  ResetScaleBtn->setEnabled(l.Controls.ResetScale);
  StatusPanels[1]->setText(QStringFromCp1252(e.Drag.Status[1]));
  // Qt emits valueChanged only if the value differs, so writing back a position the slider already
  // has is silent.
  SpeedTrackBar->setValue(l.SpeedTrackPosition);
  SpeedLbl->setText(QStringFromCp1252(l.SpeedLbl));
  Speed0TrackBar->setValue(l.Speed0Position);
  // After a click on a tab the two numbers already agree and nothing is set. If the logic changed
  // the page itself, setCurrentIndex emits currentChanged, which leads to the handler in the
  // constructor; that handler stores the same page number again.
  if (PageControl1->currentIndex() != l.ActivePage - 1) PageControl1->setCurrentIndex(l.ActivePage - 1);
  // The three lists offer the same texts, but each has its own chosen index. The two lists of page
  // 2 work likewise, with texts of their own.
  for (std::size_t n = 0; n < SidePanes.size(); ++n) ShowListItems(*SidePanes[n]->List, l.SideListTexts, l.SideIndex[n]);
  for (std::size_t n = 0; n < ShiftPagePanes.size(); ++n)
    ShowListItems(*ShiftPagePanes[n]->List, l.ShiftPageListTexts, l.ShiftPageIndex[n]);
}

// The shares are fractions and not pixels, so they suit any window size; Resized applies them
// again.
void TMassFlowDef::ApplyLayout() {
  ShareSplitter(VerticalSplitter, 0.7);
  ShareSplitter(LeftHoricontalSplitter, 0.7);
  ShareSplitter(RightHrizontalSplitter, 0.5);
  ShareSplitter(Splitter1, 0.5);
  ShareSplitter(Splitter2, 0.5);
}

PicturePane* TMassFlowDef::AnalysisPane(int box, const char* list, const char* reset, const char* name, int lines,
                                        Painter painter) {
  PicturePane* pane = AddPicture(box, name, painter, nullptr, list, reset);
  // List is null for a picture made without a list name. For the others `lines` limits how many
  // entries the open list shows before it scrolls.
  if (pane->List) pane->List->setMaxVisibleItems(lines);
  return pane;
}

// The pictures resized draw themselves.
void TMassFlowDef::Resized() { ApplyLayout(); }

}  // namespace cambrel
