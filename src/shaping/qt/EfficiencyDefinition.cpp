/*
 * Builds the efficiency window from the editor's inherited controls, a tool panel and tabbed pages
 * of pictures, and ties the widgets' events to steps of the logic. A picture is made by Pane,
 * which files its paint box under its EffPicture and draws by asking the logic. Data comes back by
 * one road: ShowResult draws what is due, restores the shared plot scaling and syncs, and
 * ShowState copies the logic's state onto the widgets. The constructor keeps an order: panes
 * before the pointers taken from them, pages before their signals are connected, and Created at
 * the very end.
 */
#include "shaping/qt/EfficiencyDefinition.h"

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

#include "drawing/qt/PaintBox.h"
#include "drawing/qt/QtText.h"
#include "shaping/core/EfficiencyViews.h"
#include "ui/CommandButtons.h"
#include "ui/PageParts.h"
#include "ui/core/HelpTopics.h"

namespace cambrel {

// The picture is turned into a slot number for AddPicture, and the drawing function, which
// captures nothing, turns the slot back with PictureOfSlot. The box is then filed in boxes_, so
// BoxOf finds only pictures that came through here; its at() throws for others. A null `list` or
// `reset` leaves that part out of the pane.
PicturePane* TEfficiencyDefinition::Pane(EffPicture picture, const char* list, const char* reset, const char* box,
                                         QWidget* parent) {
  PicturePane* pane = AddPicture(
      SlotOf(picture), box,
      [](const EfficiencyDefinitionLogic& l, int slot, DrawingSurface& s, int w, int h) {
        l.DrawPicture(PictureOfSlot(slot), s, w, h, TLogFont{});
      },
      parent, list, reset);
  boxes_[picture] = pane->Box;
  return pane;
}

TEfficiencyDefinition::TEfficiencyDefinition(const WindowContext& context, QWidget* parent)
    : EditorWindow(context, "EfficiencyDefinition", QStringLiteral("Efficiency Definition"),
                   HelpTopic::EfficiencyDefinition, parent, context.Model, context.Prompts, context.Windows,
                   context.Plot, context.AxisTexts) {
  // With a parent given, a QWidget would be embedded in it; the flag keeps this a window of its
  // own.
  setWindowFlag(Qt::Window, true);

  AddCloseItem();
  AddSpeedMenu(MainMenu);
  AddZoomMenu(MainMenu);
  AddInterpolatedItem(MainMenu);
  AddModeItem(MainMenu);
  AddDeviationsMenu(MainMenu);
  AddSmoothMenu(MainMenu);
  AddHelpItem();

  // The tool panel.
  auto* tools = new QVBoxLayout(Panel1);
  MassFlowBtn = CommandButton(Panel1, "MassFlowBtn", QStringLiteral("Return to Mass Flow"),
                              QStringLiteral("go to mass flow definition"));
  PointWorkingBtn->setToolTip(QStringLiteral("modify a single point of the smooth line"));
  LineWorkingBtn->setToolTip(QStringLiteral("modify all points of the smooth line simulateously"));
  // The element type is spelled out because buttons and the spin box share no one pointer type
  // that a braced list could deduce. The order here is the order down the panel; the stretch after
  // it pushes CloseBtn to the bottom.
  for (QWidget* w : std::initializer_list<QWidget*>{ZoomOutBtn, NextBtn, PrevBtn, ZoomInBtn, InterPolateBtn,
                                                    MassFlowBtn, SmoothBtn, SpinEdit1, UndoBtn, DeviationsBtn,
                                                    ZoomingBtn, PointWorkingBtn, ResetScaleBtn, LineWorkingBtn})
    tools->addWidget(w);
  tools->addStretch();
  tools->addWidget(CloseBtn);

  // The pages.
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->setProperty("HelpContext", HelpTopic::EfficiencyPages);
  const char* sheetNames[] = {"TabSheet1", "TabSheet2", "TabSheet3", "TabSheet4",
                              "TabSheet5", "TabSheet6", "TabSheet7", "TabSheet8"};
  const QString captions[] = {QStringLiteral("Modify Efficiency"), QStringLiteral("Loss Char"),
                              QString::fromUtf8("H = f(N\u00B2)"), QString::fromUtf8("Map with H/N\u00B2 Cont."),
                              QStringLiteral("Modify Peak Eff"),   QStringLiteral("Map with Eff Cont."),
                              QStringLiteral("Vax/N=f(N)"),        QStringLiteral("Backbone")};
  // Index p is page p + 1: TabSheets[0] is page 1. Both arrays above are read at every p, so a new
  // page needs a name and a caption in them as well.
  for (int p = 0; p < EfficiencyDefinitionLogic::Pages; ++p)
    TabSheets[static_cast<std::size_t>(p)] = NamedPage(PageControl1, sheetNames[p], captions[p]);

  // Page 1: the view buttons over the speed-line picture, the side pictures.
  VerticalSplitter = NamedSplitter(Qt::Horizontal, TabSheets[0], "VerticalSplitter");
  LeftSplitter = NamedSplitter(Qt::Vertical, VerticalSplitter, "LeftSplitter");
  RightSplitter = NamedSplitter(Qt::Vertical, VerticalSplitter, "RightSplitter");
  auto* linePanel = new QWidget(LeftSplitter);
  linePanel->setObjectName(QStringLiteral("Panel2"));
  auto* lineLayout = new QVBoxLayout(linePanel);
  lineLayout->setContentsMargins(0, 0, 0, 0);
  auto* views = new QHBoxLayout;
  views->setSpacing(1);
  for (int v = 0; v < ViewCount; ++v) {
    // Object names count from 1 and views from 0: v = 0 gives "SpeedBtn1", while the logic is
    // later told 0.
    const std::string name = "SpeedBtn" + std::to_string(v + 1);
    QPushButton* b = CommandButton(linePanel, name.c_str(), QString::fromLatin1(ViewOf(v).Button),
                                   QString::fromLatin1(ViewOf(v).Hint));
    b->setCheckable(true);
    // Auto-exclusion works among buttons of the same parent, here linePanel, so checking one view
    // unchecks the one before; ShowState relies on that and checks just the current one.
    b->setAutoExclusive(true);
    SpeedBtns[static_cast<std::size_t>(v)] = b;
    views->addWidget(b, 1);
  }
  lineLayout->addLayout(views);
  LinePane = Pane(EffPicture::SpeedLine, nullptr, nullptr, "PaintBox1", linePanel);
  PaintBox1 = LinePane->Box;
  TakeEditingPicture(LinePane);
  lineLayout->addWidget(LinePane, 1);
  // These three panes start without a parent, and get their place when the grey panels built from
  // them enter the splitters below.
  Pane2 = Pane(EffPicture::Side2, "ComboBox2", "ResetScale2", "PaintBox2", nullptr);
  Pane3 = Pane(EffPicture::Side3, "ComboBox3", "ResetScale3", "PaintBox3", nullptr);
  Pane4 = Pane(EffPicture::Side4, "ComboBox4", "ResetScale4", "PaintBox4", nullptr);
  // A splitter takes in a child as soon as the child is created with it as parent. Adding it again
  // moves it to the end, so these calls fix the order: the speed line above Pane2 on the left,
  // Pane3 above Pane4 on the right.
  LeftSplitter->addWidget(linePanel);
  LeftSplitter->addWidget(GreyPanel(LeftSplitter, Pane2));
  RightSplitter->addWidget(GreyPanel(RightSplitter, Pane3));
  RightSplitter->addWidget(GreyPanel(RightSplitter, Pane4));
  VerticalSplitter->addWidget(LeftSplitter);
  VerticalSplitter->addWidget(RightSplitter);
  (new QVBoxLayout(TabSheets[0]))->addWidget(VerticalSplitter);

  // Page 2, "Loss Char": the first eight pictures of the list.
  Pane20 = Pane(EffPicture::LossChar, "ComboBox20", nullptr, "PaintBox20", TabSheets[1]);
  (new QVBoxLayout(TabSheets[1]))->addWidget(Pane20);

  // Page 5: the peak efficiencies with the shift's track bar, the two lists below.
  Splitter50 = NamedSplitter(Qt::Vertical, TabSheets[4], "Splitter50");
  auto* top = new QWidget(Splitter50);
  top->setObjectName(QStringLiteral("Panel50Top"));
  auto* topLayout = new QHBoxLayout(top);
  topLayout->setContentsMargins(0, 0, 0, 0);
  PicturePane* peak = Pane50Top = Pane(EffPicture::PeakTop, nullptr, nullptr, "PaintBox50Top", top);
  PaintBox50Top = peak->Box;
  TrackBar1 = new QSlider(Qt::Vertical, top);
  TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
  TrackBar1->setToolTip(QStringLiteral("modify all efficiencies "));
  // The range is symmetric about 0, so the bar can shift the efficiencies either way from its
  // middle.
  TrackBar1->setRange(-PeakTrackMax, PeakTrackMax);
  TrackBar1->setInvertedAppearance(true);  // -100 at the top
  TrackBar1->setTickPosition(QSlider::NoTicks);
  ApplyBtn = CommandButton(top, "ApplyBtn", QStringLiteral("Apply"), QStringLiteral("apply the efficiency change"));
  auto* shift = new QVBoxLayout;
  shift->addWidget(TrackBar1, 1, Qt::AlignHCenter);
  shift->addWidget(ApplyBtn);
  topLayout->addWidget(peak, 1);
  topLayout->addLayout(shift);
  Splitter50Bottom = NamedSplitter(Qt::Horizontal, Splitter50, "Splitter50Bottom");
  Pane50Left =
      Pane(EffPicture::PeakLeft, "ComboBox50Left", "ResetScale50BottomLeft", "PaintBox50BottomLeft", Splitter50Bottom);
  Pane50Right =
      Pane(EffPicture::PeakRight, "ComboBox50Right", "Rescale50BottomLeft", "PaintBox50BottomRight", Splitter50Bottom);
  Splitter50Bottom->addWidget(Pane50Left);
  Splitter50Bottom->addWidget(Pane50Right);
  Splitter50->addWidget(top);
  Splitter50->addWidget(Splitter50Bottom);
  (new QVBoxLayout(TabSheets[4]))->addWidget(Splitter50);

  // Pages 3, 4, 6, 7 and 8: one picture each.
  const auto alone = [this](EffPicture picture, const char* name) {
    // PageOf counts from 1 and TabSheets from 0, so the picture of page 3 goes to TabSheets[2].
    QWidget* sheet = TabSheets[static_cast<std::size_t>(PageOf(picture) - 1)];
    PicturePane* pane = Pane(picture, nullptr, nullptr, name, sheet);
    (new QVBoxLayout(sheet))->addWidget(pane);
    return pane->Box;
  };
  PaintBox30 = alone(EffPicture::Page3, "PaintBox30");
  PaintBox40 = alone(EffPicture::Page4, "PaintBox40");
  PaintBox60 = alone(EffPicture::Page6, "PaintBox60");
  PaintBox70 = alone(EffPicture::Page7, "PaintBox70");
  PaintBox80 = alone(EffPicture::Page8, "PaintBox80");

  // Shortcuts into the panes, which can be set only now that all the panes exist. The connections
  // and ShowState below read the lists through them.
  PaintBox2 = Pane2->Box, PaintBox3 = Pane3->Box, PaintBox4 = Pane4->Box, PaintBox20 = Pane20->Box;
  PaintBox50BottomLeft = Pane50Left->Box, PaintBox50BottomRight = Pane50Right->Box;
  ComboBox2 = Pane2->List, ComboBox3 = Pane3->List, ComboBox4 = Pane4->List, ComboBox20 = Pane20->List;
  ComboBox50Left = Pane50Left->List, ComboBox50Right = Pane50Right->List;



  StatusBar1 = StatusBarWithPanels(this, StatusPanels);
  StatusPanels[0]->setMinimumWidth(200);
  LayOutBeside(Panel1, PageControl1)->addWidget(StatusBar1);

  // Events.
  ConnectEditor();
  OnLogic(ResetScaleBtn, &EfficiencyDefinitionLogic::ResetScaleBtnClick);
  OnLogic(ApplyBtn, &EfficiencyDefinitionLogic::ApplyBtnClick);
  // v is captured by value, so each button keeps its own view number after the loop has moved on.
  for (int v = 0; v < ViewCount; ++v)
    OnCommand(SpeedBtns[static_cast<std::size_t>(v)], this, [this, v] { Run([this, v] { logic_.SpeedBtnClick(v); }); });
  OnLogic(TrackBar1, &EfficiencyDefinitionLogic::TrackBar1Change);
  // On resetRequested the list's current index goes to the logic even when it has not changed, so
  // a reset takes the same path as a choice. The number 2 to 4 tells the logic which side picture
  // is meant.
  for (auto [pane, box] : {std::pair{Pane2, 2}, std::pair{Pane3, 3}, std::pair{Pane4, 4}})
    connect(pane, &PicturePane::resetRequested, this, [this, pane, box] {
      Run([this, pane, box] { logic_.SideComboChange(box, pane->List->currentIndex()); });
    });
  connect(Pane20, &PicturePane::resetRequested, this,
          [this] { Run([this] { logic_.ComboBox20Change(ComboBox20->currentIndex()); }); });
  connect(Pane50Left, &PicturePane::resetRequested, this,
          [this] { Run([this] { logic_.ComboBox50LeftChange(ComboBox50Left->currentIndex()); }); });
  connect(Pane50Right, &PicturePane::resetRequested, this,
          [this] { Run([this] { logic_.ComboBox50RightChange(ComboBox50Right->currentIndex()); }); });
  // Connected after the pages were added, because the first tab added to an empty QTabWidget
  // already emits currentChanged. Tab index 0 is page 1: its splitters get their shares again, and
  // ActivePage is set before PageControl1Change so that this step finds the new page.
  connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
    Run([this, index] {
      if (index == 0) ApplyLayout();
      logic_.ActivePage = index + 1;
      logic_.PageControl1Change();
    });
  });
  OnLogic(MassFlowBtn, &EfficiencyDefinitionLogic::MassFlowBtnClick);

  // Has to stay last: it runs the logic's FormCreate and then ApplyLayout, which needs the five
  // splitters built above. The base keeps only a span over StatusPanels, which holds because the
  // array is a member of this window.
  Created(StatusPanels);
}

// Drawing leaves the plot state with the scaling of whichever picture came last, so the restore
// must follow the drawing. The sync comes after both, and the widgets are filled from the settled
// state.
void TEfficiencyDefinition::ShowResult() {
  DrawDuePictures();
  logic_.RestorePlotScale(1);
  Sync();
}

void TEfficiencyDefinition::ShowState() {
  const EfficiencyDefinitionLogic& l = logic_;
  const SpeedLineEditor& e = l.Editor;
  setWindowTitle(QStringFromCp1252(l.Caption));
  CloseBtn->setEnabled(l.Controls.Exit);
  Close1->setEnabled(l.Controls.Exit);
  Show(e, l.ActivePage == 1, StatusPanels[0]);
  ResetScaleBtn->setEnabled(l.Controls.ResetScale);
  // plot_type counts from 0 like the views, so it must stay below ViewCount to index the buttons.
  SpeedBtns[static_cast<std::size_t>(l.plot_type)]->setChecked(true);
  const std::vector<std::string> first = ListTexts(EfficiencyItems(EfficiencyList::First), model_);
  const std::vector<std::string> second = ListTexts(EfficiencyItems(EfficiencyList::Second), model_);
  // The shorter of the two lengths is taken, so that the copy cannot run past the end: with
  // LossCharItems at 8, a list of twelve texts gives its first eight and a list of five is copied
  // whole.
  const std::vector<std::string> loss(first.begin(),
                                      first.begin() + std::min<std::size_t>(first.size(), LossCharItems));
  // The box number is used in two ways: less 2 it picks the combo box from the small array, and
  // unchanged it indexes SideIndex. Box 3 is thus element 1 of the array and SideIndex[3].
  for (int box : {2, 3, 4})
    ShowListItems(*std::array{ComboBox2, ComboBox3, ComboBox4}[static_cast<std::size_t>(box - 2)], first,
                  l.SideIndex[static_cast<std::size_t>(box)]);
  ShowListItems(*ComboBox20, loss, l.LossIndex);
  ShowListItems(*ComboBox50Left, second, l.PeakLeftIndex);
  ShowListItems(*ComboBox50Right, second, l.PeakRightIndex);
  // A QSlider emits valueChanged only when its value really changes, so showing the same position
  // again starts no new step. Where the logic holds another position than the one dragged to, the
  // handle moves to the logic's, and the note below gives the reason.
  TrackBar1->setValue(l.TrackPosition);
  Pane50Top->ShowNote(l.PeakStop);
  // Covers a page chosen by the logic; after a click on a tab the two already agree.
  if (PageControl1->currentIndex() != l.ActivePage - 1) PageControl1->setCurrentIndex(l.ActivePage - 1);
}

// Runs when the window is created, at its first opening once maximized, at every resize and on
// each return to page 1, so the shares set here apply again after any of these. The speed line's
// side gets 0.7 both across and down; the other splitters are halved.
void TEfficiencyDefinition::ApplyLayout() {
  ShareSplitter(VerticalSplitter, 0.7);
  ShareSplitter(LeftSplitter, 0.7);
  ShareSplitter(RightSplitter, 0.5);
  ShareSplitter(Splitter50, 0.5);
  ShareSplitter(Splitter50Bottom, 0.5);
}

// The pictures resized draw themselves.
void TEfficiencyDefinition::Resized() { ApplyLayout(); }

}  // namespace cambrel
