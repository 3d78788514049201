/*
 * Builds the core-stream efficiency window: three tabbed pages, each a tool panel with a picture
 * beside it, whose events run as steps of the logic. ShowState carries the logic's state back onto
 * the buttons, bars and notes, so the widgets hold no state of their own that counts. Printing and
 * copying take another path: MapPicture packs the Map page into a description that the Output
 * helper draws on its own surface. Page numbers count from 1 in the logic and from 0 in the tab
 * control. The curvature bars are placed by hand in LayOutBars, at activation and at every resize.
 */
#include "shaping/qt/InnerEffMap.h"

#include <QAction>
#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>
#include <initializer_list>

#include "drawing/core/GDIPageLayout.h"
#include "drawing/qt/PaintBox.h"
#include "drawing/qt/QtText.h"
#include "shaping/core/InnerEffMapPictures.h"
#include "shaping/core/PeakEfficiencyShift.h"
#include "ui/CommandButtons.h"
#include "ui/PageParts.h"
#include "ui/PicturePane.h"
#include "ui/RadioGroup.h"
#include "ui/core/HelpTopics.h"

namespace cambrel {

namespace {

// A vertical bar whose minimum is at its top end.
QSlider* VerticalBar(QWidget* parent, const char* name, int minimum, int maximum, int position, const QString& hint) {
  auto* bar = new QSlider(Qt::Vertical, parent);
  bar->setObjectName(QString::fromLatin1(name));
  // The range must come before the value, since a slider clips its value to the range it has: with
  // the default 0 to 99, a position of 100 would end up as 99.
  bar->setRange(minimum, maximum);
  bar->setValue(position);
  bar->setInvertedAppearance(true);
  // Turns the keys and the mouse wheel round to match the appearance. Without it, Up would raise
  // the value and so move the handle down.
  bar->setInvertedControls(true);
  bar->setTickPosition(QSlider::NoTicks);
  bar->setToolTip(hint);
  return bar;
}

// The fixed width leaves all spare room to the picture when the window grows.
QFrame* ToolPanel(QWidget* parent, const char* name) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(QString::fromLatin1(name));
  panel->setFixedWidth(190);
  return panel;
}

// A page: its tool panel on the left, the picture beside it.
void LayOutPage(QWidget* page, QFrame* panel, QWidget* picture) {
  auto* l = new QHBoxLayout(page);
  l->setContentsMargins(2, 2, 2, 2);
  l->addWidget(panel);
  // Only the picture has a stretch factor, so it takes the width that the panel does not use.
  l->addWidget(picture, 1);
}

}  // namespace

// Output is built from logic_.MapLayer, which works because the base class, and logic_ with it, is
// complete before the members of this class are constructed. The body then builds the widgets,
// connects them, and runs the logic's FormCreate once everything is in place.
TInnerEffMap::TInnerEffMap(const WindowContext& context, QWidget* parent)
    : LogicWindow(context, "InnerEffMap", QStringLiteral("Core Stream Efficiency"), HelpTopic::InnerEffMap, parent,
                  context.Model, context.Prompts, context.Plot, context.AxisTexts, context.PlotSettings),
      Output(context.Plot, logic_.MapLayer, context.Model, context.Prompts) {
  setWindowFlag(Qt::Window, true);

  File1 = NamedMenu(MainMenu, "File1", QStringLiteral("&File"));
  Print1 = NamedItem(File1, "Print1", QStringLiteral("&Print"));
  CopyToClipboard1 = NamedItem(File1, "CopyToClipboard1", QStringLiteral("&Copy to Clipboard"));
  Exit1 = NamedItem(File1, "Exit1", QStringLiteral("Exit"));
  AddHelpItem();

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  ContoursSheet = NamedPage(PageControl1, "ContoursSheet", QStringLiteral("Contours"));
  PeakEffSheet = NamedPage(PageControl1, "PeakEffSheet", QStringLiteral("Peak Efficiency"));
  MapSheet = NamedPage(PageControl1, "MapSheet", QStringLiteral("Map"));

  // "Contours": its mouse moves the backbone handles.
  PicturePane* contours = ContoursPane =
      AddPicture(InnerEffMapLogic::ContoursPage, "ContourPaintBox",
                 [](const InnerEffMapLogic& l, int, DrawingSurface& s, int w, int h) {
                   l.DrawContourPage(s, w, h, TLogFont{});
                 });
  ContourPaintBox = contours->Box;
  Panel1 = ToolPanel(ContoursSheet, "Panel1");
  auto* tools1 = new QVBoxLayout(Panel1);
  ModifyBtn = CommandButton(Panel1, "ModifyBtn", QStringLiteral("Modify"),
                            QStringLiteral("Reset and modify the efficiency map"));
  // As a checkable button it flips by itself on a click; ShowState then sets it from ModifyMap, so
  // the logic has the last word on whether it stays down.
  ModifyBtn->setCheckable(true);
  ModifyBtn->setChecked(true);
  PageControl2 = new QTabWidget(Panel1);
  PageControl2->setObjectName(QStringLiteral("PageControl2"));
  // Tabs on the left side stand one above the other, which lets LayOutBars put each bar level with
  // its own tab.
  PageControl2->setTabPosition(QTabWidget::West);
  TabSheet1 = NamedPage(PageControl2, "TabSheet1", QStringLiteral("Modify contours above peak efficiency"));
  TabSheet2 = NamedPage(PageControl2, "TabSheet2", QStringLiteral("Modify contours below peak efficiency"));
  // Both bars start at CurvatureBarMiddle, and as they are not connected yet, setting that
  // position runs no step.
  upperTrackbar = VerticalBar(TabSheet1, "upperTrackbar", 0, CurvatureBarMax, CurvatureBarMiddle,
                              QStringLiteral("modify efficiency above peak efficiency"));
  LowerTrackBar = VerticalBar(TabSheet2, "LowerTrackBar", 0, CurvatureBarMax, CurvatureBarMiddle,
                              QStringLiteral("modify efficiency below peak efficiency"));
  CloseBtn1 = CommandButton(Panel1, "CloseBtn1", QStringLiteral("Exit"), QStringLiteral("close this window"));
  tools1->addWidget(ModifyBtn);
  tools1->addWidget(PageControl2, 1);
  tools1->addWidget(CloseBtn1);
  LayOutPage(ContoursSheet, Panel1, contours);

  // "Peak Efficiency".
  PicturePane* peaks = PeakEffPane =
      AddPicture(InnerEffMapLogic::PeakPage, "PeakEffPaintbox",
                 [](const InnerEffMapLogic& l, int, DrawingSurface& s, int w, int h) {
                   l.DrawPeakPage(s, w, h, TLogFont{});
                 });
  PeakEffPaintbox = peaks->Box;
  Panel2 = ToolPanel(PeakEffSheet, "Panel2");
  auto* tools2 = new QVBoxLayout(Panel2);
  NextBtn = CommandButton(Panel2, "NextBtn", QStringLiteral("Increase Speed"), QStringLiteral("next speed"));
  PrevBtn = CommandButton(Panel2, "PrevBtn", QStringLiteral("Decrease Speed"), QStringLiteral("prev speed"));
  ApplyPeakEffBtn = CommandButton(Panel2, "ApplyPeakEffBtn", QStringLiteral("Apply"),
                                  QStringLiteral("apply the efficiency change"));
  // Symmetric about 0, the starting position, so the peak can be shifted up or down.
  PeakEffTrackBar = VerticalBar(Panel2, "PeakEffTrackBar", -PeakTrackMax, PeakTrackMax, 0,
                                QStringLiteral("shift peak efficiency"));
  CloseBtn2 = CommandButton(Panel2, "CloseBtn2", QStringLiteral("Exit"), QStringLiteral("close this window"));
  for (QPushButton* b : {NextBtn, PrevBtn, ApplyPeakEffBtn}) tools2->addWidget(b);
  tools2->addWidget(PeakEffTrackBar, 1, Qt::AlignHCenter);
  tools2->addWidget(CloseBtn2);
  LayOutPage(PeakEffSheet, Panel2, peaks);

  // "Map", on the anti-aliased layer.
  PicturePane* map = AddPicture(
      InnerEffMapLogic::MapPage, "MapPaintBox",
      [](const InnerEffMapLogic& l, int, DrawingSurface& s, int w, int h) { l.PaintMapPage(s, w, h); });
  MapPaintBox = map->Box;
  Panel3 = ToolPanel(MapSheet, "Panel3");
  auto* tools3 = new QVBoxLayout(Panel3);
  // Button ids carry the meaning here: 0 is the overall and 1 the core efficiency. The click
  // handler and ShowState both count on this order of the captions.
  RadioGroup1 = RadioGroup(Panel3, "RadioGroup1", QStringLiteral("Contours"),
                           {QStringLiteral("Overall Efficiency"), QStringLiteral("Core Efficiency")},
                           RadioGroup1Buttons);
  RadioGroup1Buttons->button(1)->setChecked(true);
  NoGridBtn = CommandButton(Panel3, "NoGridBtn", QStringLiteral("No Grid"), QStringLiteral("no grid lines"));
  CoarseGridBtn =
      CommandButton(Panel3, "CoarseGridBtn", QStringLiteral("Coarse Grid"), QStringLiteral("wide spaced grid lines"));
  FineGridBtn =
      CommandButton(Panel3, "FineGridBtn", QStringLiteral("Fine Grid"), QStringLiteral("narrow spaced grid lines"));
  PrintBtn = CommandButton(Panel3, "PrintBtn", QStringLiteral("Print"), QStringLiteral("print"));
  CopyToClipboardBtn = CommandButton(Panel3, "CopyToClipboardBtn", QStringLiteral("Copy to Clipboard"),
                                     QStringLiteral("copy to clipboard"));
  CloseBtn3 = CommandButton(Panel3, "CloseBtn3", QStringLiteral("Exit"), QStringLiteral("close this window"));
  tools3->addWidget(RadioGroup1);
  // The three are checkable but not exclusive among themselves. ShowState keeps at most one down
  // by comparing each with GridLineStyle, which also puts a button back down when it is clicked
  // while already chosen.
  for (QPushButton* b : {NoGridBtn, CoarseGridBtn, FineGridBtn}) {
    b->setCheckable(true);
    tools3->addWidget(b);
  }
  CoarseGridBtn->setChecked(true);
  tools3->addSpacing(12);
  tools3->addWidget(PrintBtn);
  tools3->addWidget(CopyToClipboardBtn);
  tools3->addStretch();
  tools3->addWidget(CloseBtn3);
  LayOutPage(MapSheet, Panel3, map);

  auto* outer = new QVBoxLayout(this);
  outer->setMenuBar(MainMenu);
  outer->addWidget(PageControl1);

  // Events.
  const auto on = [this](std::initializer_list<QObject*> sources, const std::function<void()>& f) {
    // Gives several sources one handler, so that a button and its menu item do the same.
    for (QObject* o : sources) OnCommand(o, this, f);
  };
  using Logic = InnerEffMapLogic;
  // The element type is written out because the list mixes push buttons with a QAction, and their
  // common base would not be deduced.
  for (QObject* exit : std::initializer_list<QObject*>{CloseBtn1, CloseBtn2, CloseBtn3, Exit1})
    OnLogic(exit, &Logic::ExitClick);
  OnLogic(ModifyBtn, &Logic::ModifyBtnClick);
  OnLogic(NextBtn, &Logic::NextBtnClick);
  OnLogic(PrevBtn, &Logic::PrevBtnClick);
  OnLogic(ApplyPeakEffBtn, &Logic::ApplyPeakEffBtnClick);
  // Print and copy call the window's own methods, as the output belongs to the form and not to the
  // logic.
  on({PrintBtn, Print1}, [this] { PrintBtnClick(); });
  on({CopyToClipboardBtn, CopyToClipboard1}, [this] { CopyToClipboardBtnClick(); });
  // Whichever bar moves, both values are passed, so the logic gets the pair as it stands.
  for (QSlider* bar : {upperTrackbar, LowerTrackBar})
    connect(bar, &QSlider::valueChanged, this, [this] {
      Run([this] { logic_.CurvatureBarChange(upperTrackbar->value(), LowerTrackBar->value()); });
    });
  OnLogic(PeakEffTrackBar, &Logic::PeakEffTrackBarChange);
  // The place in the list is the grid style: 0 none, 1 coarse, 2 fine, the same numbers ShowState
  // compares with. The style is captured by value, so the later increments do not reach a handler
  // already connected.
  int style = 0;
  for (QPushButton* b : {NoGridBtn, CoarseGridBtn, FineGridBtn}) {
    on({b}, [this, style] { Run([this, style] { logic_.SetGridStyle(style); }); });
    ++style;
  }
  // idClicked answers to clicks and not to setChecked, so ShowState can set the radio buttons
  // without starting a step.
  connect(RadioGroup1Buttons, &QButtonGroup::idClicked, this,
          [this](int id) { Run([this, id] { logic_.SetCoreContours(id == 1); }); });
  // Connected once the pages exist, since adding the first tab would already emit this signal.
  // ActivePage is set first so that PageControl1Change works with the new page: tab index 2 is
  // page 3, the map.
  connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
    Run([this, index] {
      logic_.ActivePage = index + 1;
      logic_.PageControl1Change();
    });
  });
  ClosesOnRequest(logic_.Close);

  logic_.FormCreate();
  SetFormSize(this, 1024, 768);
}

void TInnerEffMap::FormActivate() {
  CenterOnScreen();
  LayOutBars();
  Run([this] { logic_.FormActivate(); });
}

// The logic may refuse the closing. Its answer is kept while the widgets are synced, so whatever
// the query changed in the state is visible if the window stays open.
bool TInnerEffMap::FormCloseQuery() {
  const bool close = logic_.FormCloseQuery();
  Sync();
  return close;
}

// The pictures resized draw themselves.
void TInnerEffMap::Resized() { LayOutBars(); }

// A tab gets half the height of the page control less 5 pixels, but at least 20. At a height of
// 600 that is 295: the upper bar covers 0 to 295 and the lower one 295 to 590, level with the
// second tab. At a height of 40 the half would give 15, so 20 is used.
void TInnerEffMap::LayOutBars() {
  // Each bar stands beside its tab, the tabs sharing the side of the page
  // control.
  const int tab = std::max(PageControl2->height() / 2 - 5, 20);
  // For tabs on the left side the style sheet's height is their length along that side, so this
  // number must be the one used for the bars below.
  PageControl2->setStyleSheet(QStringLiteral("QTabBar::tab { height: %1px; }").arg(tab));
  for (QSlider* bar : {upperTrackbar, LowerTrackBar}) bar->setGeometry(4, bar == LowerTrackBar ? tab : 0, 30, tab);
}

void TInnerEffMap::ShowState() {
  const InnerEffMapLogic& l = logic_;
  if (PageControl1->currentIndex() != l.ActivePage - 1) PageControl1->setCurrentIndex(l.ActivePage - 1);
  ModifyBtn->setText(QStringFromCp1252(l.ModifyCaption));
  ModifyBtn->setChecked(l.ModifyMap);
  // The page control is disabled along with the bars, so its tabs cannot be switched while the
  // curvature is locked.
  PageControl2->setEnabled(l.BarsEnabled);
  upperTrackbar->setEnabled(l.BarsEnabled);
  LowerTrackBar->setEnabled(l.BarsEnabled);
  // Positions come from the logic, so a bar it stopped goes back to the last value it accepted,
  // with the reason in the note of the pane. Setting a value the bar already has emits no signal.
  upperTrackbar->setValue(l.UpperBar);
  LowerTrackBar->setValue(l.LowerBar);
  PeakEffTrackBar->setValue(l.PeakTrack);
  ContoursPane->ShowNote(l.CurvatureStop);
  PeakEffPane->ShowNote(l.PeakStop);
  RadioGroup1Buttons->button(l.CoreContours ? 1 : 0)->setChecked(true);
  NoGridBtn->setChecked(plot_.GridLineStyle == 0);
  CoarseGridBtn->setChecked(plot_.GridLineStyle == 1);
  FineGridBtn->setChecked(plot_.GridLineStyle == 2);
}

// Nothing is drawn here. Draw runs when the output helper calls it and reads the plot settings,
// layer and model as they are at that moment, so the window must outlive the description.
// ScreenImage, in contrast, is taken at once from the paint box.
PictureForOutput TInnerEffMap::MapPicture(bool clipboard) {
  PictureForOutput p;
  p.AntiAliased = true;
  p.Draw = [this, clipboard](DrawingSurface& s, const RectF& page) {
    GDIGraphics g{&s, plot_, logic_.MapLayer, model_};
    // Printing fills the rectangle it is handed. For the clipboard only the width and height of
    // the page count, and ClipboardPictureRect derives the picture's rectangle from them.
    logic_.DrawMapPage(g, clipboard ? ClipboardPictureRect(page.Right - page.Left, page.Bottom - page.Top) : page);
  };
  p.RedrawScreen = [this] { MapPaintBox->Redraw(); };
  p.ScreenImage = MapPaintBox->Image();
  return p;
}

void TInnerEffMap::PrintBtnClick() { Output.Print(MapPicture(false)); }

// The page size given here comes back to the Draw function as its page, from which the margins are
// worked out.
void TInnerEffMap::CopyToClipboardBtnClick() {
  Output.CopyEnhancedMetafile(MapPicture(true), ClipboardPageWidth, ClipboardPageHeight);
}

}  // namespace cambrel
