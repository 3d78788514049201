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
#include "drawing/qt/QtText.h"
#include "model/Prompts.h"
#include "shaping/core/SpeedShift.h"
#include "ui/CommandButtons.h"
#include "ui/core/HelpTopics.h"
#include "ui/core/WindowRunner.h"

namespace cambrel {

namespace {

PaintBox* Box(QWidget* parent, const char* name) {
  auto* p = new PaintBox(parent);
  p->setObjectName(QString::fromLatin1(name));
  // The pictures of this box come with the analysis pages; until then it
  // stays empty.
  p->SetPainterForShow([](DrawingSurface&, int, int) {});
  return p;
}

QWidget* Page(QTabWidget* tabs, const char* name, const QString& caption) {
  auto* w = new QWidget(tabs);
  w->setObjectName(QString::fromLatin1(name));
  tabs->addTab(w, caption);
  return w;
}

QSplitter* Split(Qt::Orientation o, QWidget* parent, const char* name) {
  auto* s = new QSplitter(o, parent);
  s->setObjectName(QString::fromLatin1(name));
  s->setChildrenCollapsible(false);
  return s;
}

QWidget* GreyPanel(QWidget* parent, PaintBox* box) {
  auto* panel = new QFrame(parent);
  panel->setAutoFillBackground(true);
  QPalette pal = panel->palette();
  pal.setColor(QPalette::Window, QColor(0xF9, 0xF9, 0xF9));
  panel->setPalette(pal);
  auto* l = new QVBoxLayout(panel);
  l->setContentsMargins(0, 0, 0, 0);
  box->setParent(panel);
  l->addWidget(box);
  return panel;
}

}  // namespace

TMassFlowDef::TMassFlowDef(const WindowContext& context, QWidget* parent)
    : LogicWindow(context, "MassFlowDef", QStringLiteral("Mass Flow Definition"), HelpTopic::MassFlowDef, parent,
                  context.Model, context.Prompts, context.Windows, context.Plot, context.AxisTexts) {
  setWindowFlag(Qt::Window, true);
  drawPage_ = [this](int page) { DrawPage(page); };

  Speed1 = NamedMenu(MainMenu, "Speed1", QStringLiteral("&Speed"));
  Incr1 = NamedItem(Speed1, "Incr1", QStringLiteral("&Incr"));
  Decr1 = NamedItem(Speed1, "Decr1", QStringLiteral("&Decr"));
  Zoom1 = NamedMenu(MainMenu, "Zoom1", QStringLiteral("&Zoom"));
  In1 = NamedItem(Zoom1, "In1", QStringLiteral("&In"));
  Out1 = NamedItem(Zoom1, "Out1", QStringLiteral("&Out"));
  Mode1 = NamedItem(MainMenu, "Mode1", QStringLiteral("&Mode"));
  Interpolated1 = NamedItem(MainMenu, "Interpolated1", QStringLiteral("&Interpolated"));
  Smooth1 = NamedMenu(MainMenu, "Smooth1", QStringLiteral("Sm&ooth"));
  ConstFlow1 = NamedItem(Smooth1, "ConstFlow1", QStringLiteral("&Constant Flow"));
  PolyLine1 = NamedItem(Smooth1, "PolyLine1", QStringLiteral("&Poly Line"));
  UndoLine1 = NamedItem(Smooth1, "UndoLine1", QStringLiteral("&Undo Line"));
  Deviations1 = NamedMenu(MainMenu, "Deviations1", QStringLiteral("&Deviations"));
  Show1 = NamedItem(Deviations1, "Show1", QStringLiteral("&Show"));
  Hide1 = NamedItem(Deviations1, "Hide1", QStringLiteral("&Hide"));
  QMenu* reference = NamedMenu(MainMenu, "Reference1", QStringLiteral("Reference"));
  SetPoint1 = NamedItem(reference, "SetPoint1", QStringLiteral("Set Point"));
  Help1 = NamedItem(MainMenu, "Help1", QStringLiteral("&Help"));

  // The tool panel.
  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  auto* tools = new QVBoxLayout(Panel1);
  ZoomOutBtn = CommandButton(Panel1, "ZoomOutBtn", QStringLiteral("Zoom Out"), QStringLiteral("zoom out"));
  NextBtn = CommandButton(Panel1, "NextBtn", QStringLiteral("Increase Speed"), QStringLiteral("next speed"));
  PrevBtn = CommandButton(Panel1, "PrevBtn", QStringLiteral("Decrease Speed"), QStringLiteral("prev speed"));
  ZoomInBtn = CommandButton(Panel1, "ZoomInBtn", QStringLiteral("Zoom In"), QStringLiteral("zoom in"));
  InterPolateBtn = CommandButton(Panel1, "InterPolateBtn", QStringLiteral("Interpolated Line"),
                          QStringLiteral("show interpolated line"));
  EfficiencyBtn = CommandButton(Panel1, "EfficiencyBtn", QStringLiteral("Work on Efficiency"),
                         QStringLiteral("go to efficiency definition"));
  PointWorkingBtn = CommandButton(Panel1, "PointWorkingBtn", QStringLiteral("Point Working Mode"),
                           QStringLiteral("modify a single point of the smooth speed line"));
  SmoothBtn = CommandButton(Panel1, "SmoothBtn", QStringLiteral("Polynom of Order"), QStringLiteral("draw smooth line (polynom)"));
  SpinEdit1 = new QSpinBox(Panel1);
  SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
  SpinEdit1->setToolTip(QStringLiteral("polynom order"));
  SpinEdit1->setRange(MinimumFitOrder, 9);
  SpinEdit1->setValue(6);
  UndoBtn = CommandButton(Panel1, "UndoBtn", QStringLiteral("Undo Polynom"), QStringLiteral("undo smooth line"));
  DeviationsBtn = CommandButton(Panel1, "DeviationsBtn", QStringLiteral("Show Deviations"), QStringLiteral("show deviation table"));
  ZoomingBtn = CommandButton(Panel1, "ZoomingBtn", QStringLiteral("Zoom Mode"), QStringLiteral("zooming mode"));
  ResetScaleBtn = CommandButton(Panel1, "ResetScaleBtn", QStringLiteral("Reset Scale"), QStringLiteral("reset scale"));
  SpeedZeroSpdBtn = CommandButton(Panel1, "SpeedZeroSpdBtn", QStringLiteral("Speed=0 "), QStringLiteral("show speed line zero"));
  ConstFlowBtn = CommandButton(Panel1, "ConstFlowBtn", QStringLiteral("Vertical Line Downwards"),
                        QStringLiteral("constant flow line"));
  ReferenceBtn = CommandButton(Panel1, "ReferenceBtn", QStringLiteral("Reference Point"), QStringLiteral("Enter Reference Point"));
  LineWorkingBtn = CommandButton(Panel1, "LineWorkingBtn", QStringLiteral("Line Working Mode"),
                          QStringLiteral("modify all points of the smooth speed line simulateously"));
  Speed0TrackBar = new QSlider(Qt::Horizontal, Panel1);
  Speed0TrackBar->setObjectName(QStringLiteral("Speed0TrackBar"));
  Speed0TrackBar->setToolTip(QStringLiteral("reshape speed line 0"));
  Speed0TrackBar->setRange(0, 100);
  Speed0TrackBar->setValue(50);
  CloseBtn = CommandButton(Panel1, "CloseBtn", QStringLiteral("Exit to Main Window"), QStringLiteral("close this window"));
  for (QPushButton* b : {ZoomingBtn, PointWorkingBtn, LineWorkingBtn, InterPolateBtn, SpeedZeroSpdBtn, ConstFlowBtn})
    b->setCheckable(true);
  for (QWidget* w : std::initializer_list<QWidget*>{ZoomOutBtn, NextBtn, PrevBtn, ZoomInBtn, InterPolateBtn,
                                                     EfficiencyBtn, PointWorkingBtn, SmoothBtn, SpinEdit1, UndoBtn,
                                                     DeviationsBtn, ZoomingBtn, ResetScaleBtn, SpeedZeroSpdBtn,
                                                     ConstFlowBtn, ReferenceBtn, LineWorkingBtn, Speed0TrackBar})
    tools->addWidget(w);
  tools->addStretch();
  tools->addWidget(CloseBtn);

  // The pages.
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  TabSheet1 = Page(PageControl1, "TabSheet1", QStringLiteral("Modify Speed Line"));
  TabSheet2 = Page(PageControl1, "TabSheet2", QStringLiteral("Modify Flow = f(N)"));
  TabSheet3 = Page(PageControl1, "TabSheet3", QString::fromUtf8("His/N\u00B2 = f(Vax/N)"));
  TabSheet4 = Page(PageControl1, "TabSheet4", QStringLiteral("His/(N*Vax) = f(N/Vax)"));
  TabSheet5 = Page(PageControl1, "TabSheet5", QString::fromUtf8("P/P - 1 = f(N\u00B2)"));
  TabSheet6 = Page(PageControl1, "TabSheet6", QStringLiteral("Vax/N = f(N)"));
  TabSheet7 = Page(PageControl1, "TabSheet7", QString::fromUtf8("His/N\u00B2 = f(N/Vax)"));

  VerticalSplitter = Split(Qt::Horizontal, TabSheet1, "VerticalSplitter");
  LeftHoricontalSplitter = Split(Qt::Vertical, VerticalSplitter, "LeftHoricontalSplitter");
  RightHrizontalSplitter = Split(Qt::Vertical, VerticalSplitter, "RightHrizontalSplitter");
  PaintBox1 = Box(LeftHoricontalSplitter, "PaintBox1");
  PaintBox1->SetPainterForShow([this](DrawingSurface& s, int w, int h) { logic_.DrawMapPicture(s, w, h, TLogFont{}); });
  PaintBox2 = Box(nullptr, "PaintBox2");
  PaintBox3 = Box(nullptr, "PaintBox3");
  PaintBox4 = Box(nullptr, "PaintBox4");
  LeftHoricontalSplitter->addWidget(PaintBox1);
  LeftHoricontalSplitter->addWidget(GreyPanel(LeftHoricontalSplitter, PaintBox2));
  RightHrizontalSplitter->addWidget(GreyPanel(RightHrizontalSplitter, PaintBox3));
  RightHrizontalSplitter->addWidget(GreyPanel(RightHrizontalSplitter, PaintBox4));
  VerticalSplitter->addWidget(LeftHoricontalSplitter);
  VerticalSplitter->addWidget(RightHrizontalSplitter);
  (new QVBoxLayout(TabSheet1))->addWidget(VerticalSplitter);

  Splitter1 = Split(Qt::Vertical, TabSheet2, "Splitter1");
  auto* top = new QWidget(Splitter1);
  top->setObjectName(QStringLiteral("Panel20Top"));
  auto* topLayout = new QVBoxLayout(top);
  topLayout->setContentsMargins(0, 0, 0, 0);
  PaintBox20 = Box(top, "PaintBox20");
  PaintBox20->SetPainterForShow([this](DrawingSurface& s, int w, int h) { logic_.DrawFlowPicture(s, w, h, TLogFont{}); });
  SpeedLbl = new QLabel(top);
  SpeedLbl->setObjectName(QStringLiteral("SpeedLbl"));
  SpeedTrackBar = new QSlider(Qt::Horizontal, top);
  SpeedTrackBar->setObjectName(QStringLiteral("SpeedTrackBar"));
  SpeedTrackBar->setRange(-SpeedTrackMax, SpeedTrackMax);
  SpeedTrackBar->setToolTip(QStringLiteral("modify all efficiencies "));
  ApplyBtn = CommandButton(top, "ApplyBtn", QStringLiteral("Apply"), QStringLiteral("apply the efficiency change"));
  topLayout->addWidget(PaintBox20, 1);
  topLayout->addWidget(SpeedLbl);
  auto* trackRow = new QHBoxLayout;
  trackRow->addWidget(SpeedTrackBar, 1);
  trackRow->addWidget(ApplyBtn);
  topLayout->addLayout(trackRow);
  Splitter2 = Split(Qt::Horizontal, Splitter1, "Splitter2");
  PaintBox20BottomLeft = Box(Splitter2, "PaintBox20BottomLeft");
  PaintBox20BottomRight = Box(Splitter2, "PaintBox20BottomRight");
  Splitter2->addWidget(PaintBox20BottomLeft);
  Splitter2->addWidget(PaintBox20BottomRight);
  Splitter1->addWidget(top);
  Splitter1->addWidget(Splitter2);
  (new QVBoxLayout(TabSheet2))->addWidget(Splitter1);
  PaintBox30 = Box(TabSheet3, "PaintBox30");
  PaintBox40 = Box(TabSheet4, "PaintBox40");
  PaintBox50 = Box(TabSheet5, "PaintBox50");
  PaintBox60 = Box(TabSheet6, "PaintBox60");
  PaintBox70 = Box(TabSheet7, "PaintBox70");
  for (auto [sheet, box] : {std::pair{TabSheet3, PaintBox30}, std::pair{TabSheet4, PaintBox40},
                            std::pair{TabSheet5, PaintBox50}, std::pair{TabSheet6, PaintBox60},
                            std::pair{TabSheet7, PaintBox70}})
    (new QVBoxLayout(sheet))->addWidget(box);

  // The deviations table, over the pages.
  DeviationsPanel = new DeviationTablePanel(ThresholdItems, DefaultThresholdIndex, this);
  DeviationsPanel->move(200, 80);
  ThresholdComboBox = DeviationsPanel->ThresholdComboBox;
  StringGrid1 = DeviationsPanel->StringGrid1;
  Label3 = DeviationsPanel->Label3;
  HidePanelBtn = DeviationsPanel->HidePanelBtn;
  connect(DeviationsPanel, &DeviationTablePanel::moved, this, [this] { TabSetClick(); });

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  PopUpMode1 = NamedItem(PopupMenu1, "PopUpMode1", QStringLiteral("working mode"));
  PopUpMode1->setCheckable(true);
  QAction* zoomIn = NamedItem(PopupMenu1, "ZoomIn2", QStringLiteral("zoom in"));
  QAction* zoomOut = NamedItem(PopupMenu1, "ZoomOut2", QStringLiteral("zoom out"));
  QAction* incr = NamedItem(PopupMenu1, "IncrSpeed1", QStringLiteral("incr speed"));
  QAction* decr = NamedItem(PopupMenu1, "DecrSpeed1", QStringLiteral("decr speed"));
  connect(PopupMenu1, &QMenu::aboutToShow, this, [this] {
    logic_.Editor.PopupMenu1Popup();
    Sync();
  });
  PaintBox1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(PaintBox1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupMenu1->popup(PaintBox1->mapToGlobal(at)); });

  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setSizeGripEnabled(false);
  for (auto& panel : StatusPanels) {
    panel = new QLabel(StatusBar1);
    StatusBar1->addWidget(panel, &panel == &StatusPanels.back() ? 1 : 0);
  }
  LayOutBeside(Panel1, PageControl1)->addWidget(StatusBar1);

  // Events.
  const auto run = [this](auto member) {
    return [this, member] { Run([this, member](const MassFlowDefLogic::PageDrawer& d) { (logic_.*member)(d); }); };
  };
  const auto edit = [this](auto member) {
    return [this, member] { Run([this, member](const PageDrawer& d) { (logic_.Editor.*member)(d); }); };
  };
  const auto on = [this](QObject* o, const std::function<void()>& f) {
    if (auto* b = qobject_cast<QPushButton*>(o))
      connect(b, &QPushButton::clicked, this, f);
    else if (auto* a = qobject_cast<QAction*>(o))
      connect(a, &QAction::triggered, this, f);
  };
  for (QObject* o : std::initializer_list<QObject*>{NextBtn, Incr1, incr}) on(o, run(&MassFlowDefLogic::NextBtnClick));
  for (QObject* o : std::initializer_list<QObject*>{PrevBtn, Decr1, decr}) on(o, run(&MassFlowDefLogic::PrevBtnClick));
  for (QObject* o : std::initializer_list<QObject*>{ZoomInBtn, In1, zoomIn})
    on(o, edit(&SpeedLineEditor::ZoomInBtnClick));
  for (QObject* o : std::initializer_list<QObject*>{ZoomOutBtn, Out1, zoomOut})
    on(o, [this] { Run([this](const MassFlowDefLogic::PageDrawer& d) { logic_.Editor.ZoomOutBtnClick(); d(1); }); });
  on(ZoomingBtn, [this] {
    logic_.Editor.ZoomingBtnClick();
    Sync();
  });
  for (QObject* o : std::initializer_list<QObject*>{PointWorkingBtn, LineWorkingBtn, Mode1, PopUpMode1})
    on(o, [this] {
      logic_.Editor.EnterWorkingMode();
      Sync();
    });
  for (QObject* o : std::initializer_list<QObject*>{SmoothBtn, PolyLine1}) on(o, edit(&SpeedLineEditor::SmoothBtnClick));
  for (QObject* o : std::initializer_list<QObject*>{UndoBtn, UndoLine1}) on(o, edit(&SpeedLineEditor::UndoBtnClick));
  for (QObject* o : std::initializer_list<QObject*>{DeviationsBtn, Show1})
    on(o, edit(&SpeedLineEditor::DeviationsBtnClick));
  for (QObject* o : std::initializer_list<QObject*>{HidePanelBtn, Hide1})
    on(o, edit(&SpeedLineEditor::HidePanelBtnClick));
  on(ApplyBtn, run(&MassFlowDefLogic::ApplyBtnClick));
  on(ConstFlow1, [this] { ConstFlowBtn->setChecked(true); });
  connect(ConstFlowBtn, &QPushButton::clicked, this, [this] {
    if (LineWorkingBtn->isChecked()) PointWorkingBtn->setChecked(true), LineWorkingBtn->setChecked(false);
  });
  connect(SpinEdit1, &QSpinBox::valueChanged, this, [this](int order) {
    Run([this, order](const MassFlowDefLogic::PageDrawer& d) { logic_.Editor.SpinEdit1Change(order, d); });
  });
  connect(ThresholdComboBox, &QComboBox::currentIndexChanged, this, [this](int index) {
    Run([this, index](const MassFlowDefLogic::PageDrawer& d) { logic_.Editor.SetThreshold(index, d); });
  });
  connect(SpeedTrackBar, &QSlider::valueChanged, this, [this](int position) {
    Run([this, position](const MassFlowDefLogic::PageDrawer& d) { logic_.SpeedTrackBarChange(position, d); });
  });
  connect(Speed0TrackBar, &QSlider::valueChanged, this, [this](int position) {
    logic_.Speed0Position = position;
    // The zero-speed line reshaped in the ranges as they stand.
    const bool automatic = logic_.Editor.AutoScaling;
    logic_.Editor.AutoScaling = false;
    PaintBox1->Redraw();
    logic_.Editor.AutoScaling = automatic;
  });
  connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
    if (Syncing()) return;
    logic_.ActivePage = index + 1;
    TabSetClick();
  });
  for (QSplitter* s : {VerticalSplitter, LeftHoricontalSplitter, RightHrizontalSplitter, Splitter1, Splitter2})
    connect(s, &QSplitter::splitterMoved, this, [this] { TabSetClick(); });
  CloseBy(CloseBtn, [this] { CloseBtnClick(); });
  on(EfficiencyBtn, [this] {
    if (logic_.EfficiencyBtnClick(drawPage_)) {
      done(QDialog::Accepted);
      return;
    }
    FormActivate();
  });
  for (QObject* o : std::initializer_list<QObject*>{ReferenceBtn, SetPoint1})
    on(o, [this] {
      // Hidden without ending this window's own modal loop.
      logic_.ReferenceBtnClick([this] { QWidget::setVisible(false); }, [this] { QWidget::setVisible(true); },
                               drawPage_);
      FormActivate();
    });
  // "&Interpolated" opens a help topic of its own.
  on(Interpolated1, [this] { ShowHelp(HelpTopic::InterpolatedLine); });
  on(Help1, [this] { ShowHelp(); });
  ShowDrawingErrorsOf(PaintBox1);
  ShowDrawingErrorsOf(PaintBox20);

  logic_.FormCreate();
  ApplyLayout();
  resize(1024, 768);
}

void TMassFlowDef::FormActivate() {
  CenterOnScreen();
  StatusPanels[0]->clear();
  StatusPanels[1]->clear();
  StatusPanels[2]->setText(QStringFromCp1252(model_.MapTitle));
  const bool first = logic_.FormActivate(drawPage_);
  Tag = logic_.Tag;
  if (first) {
    showMaximized();
    ApplyLayout();
    TabSetClick();
  }
  Sync();
}

bool TMassFlowDef::FormCloseQuery() {
  logic_.FormCloseQuery();
  return true;
}

void TMassFlowDef::CloseBtnClick() {
  logic_.CloseBtnClick(drawPage_);
  unsetCursor();
  done(QDialog::Accepted);
}

void TMassFlowDef::Run(const std::function<void(const MassFlowDefLogic::PageDrawer&)>& command) {
  WorkWindow::Run([this, &command] { command(drawPage_); });
}

void TMassFlowDef::TabSetClick() {
  logic_.TabSetClick(drawPage_);
  Sync();
}

void TMassFlowDef::DrawPage(int page) {
  switch (page) {
    case 1:
      PaintBox1->Redraw();
      for (PaintBox* p : {PaintBox2, PaintBox3, PaintBox4}) p->Redraw();
      logic_.RestorePlotScale(1);
      break;
    case 2:
      for (PaintBox* p : {PaintBox20, PaintBox20BottomLeft, PaintBox20BottomRight}) p->Redraw();
      break;
    default: {
      PaintBox* boxes[] = {PaintBox30, PaintBox40, PaintBox50, PaintBox60, PaintBox70};
      if (page >= 3 && page <= 7) boxes[page - 3]->Redraw();
    }
  }
}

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
  for (QWidget* w : std::initializer_list<QWidget*>{InterPolateBtn, PointWorkingBtn, LineWorkingBtn, ZoomingBtn,
                                                     ZoomInBtn, ZoomOutBtn})
    w->setEnabled(e.ViewControls);
  for (QAction* a : {Interpolated1, Mode1, Zoom1->menuAction()}) a->setEnabled(e.ViewControls);
  ConstFlowBtn->setEnabled(l.Controls.ConstFlow);
  ResetScaleBtn->setEnabled(l.Controls.ResetScale);
  SmoothBtn->setEnabled(e.Smoothing.SmoothButton);
  PolyLine1->setEnabled(e.Smoothing.SmoothMenuItem);
  SpinEdit1->setEnabled(e.Smoothing.OrderBox);
  Smooth1->menuAction()->setEnabled(e.Smoothing.OrderBox);
  UndoBtn->setEnabled(e.Smoothing.Undo);
  UndoLine1->setEnabled(e.Smoothing.Undo);
  SpinEdit1->setMaximum(e.OrderMax);
  SpinEdit1->setValue(e.Order);
  ZoomingBtn->setChecked(!e.Modifying);
  if (!e.Modifying) PointWorkingBtn->setChecked(false), LineWorkingBtn->setChecked(false);
  else if (!LineWorkingBtn->isChecked()) PointWorkingBtn->setChecked(true);
  if (!l.Controls.ConstFlow) ConstFlowBtn->setChecked(false);
  PopUpMode1->setChecked(e.Modifying);
  PopUpMode1->setText(e.Modifying ? QStringLiteral("zoom mode") : QStringLiteral("working mode"));
  if (e.Modifying) setCursor(Qt::PointingHandCursor);
  else unsetCursor();
  SpeedTrackBar->setValue(l.SpeedTrackPosition);
  SpeedLbl->setText(QStringFromCp1252(l.SpeedLbl));
  Speed0TrackBar->setValue(l.Speed0Position);
  if (PageControl1->currentIndex() != l.ActivePage - 1) PageControl1->setCurrentIndex(l.ActivePage - 1);
  DeviationsPanel->Show(e.Deviations->Shown, e.Deviations->ThresholdIndex, e.Deviations->Table);
}

void TMassFlowDef::ApplyLayout() {
  // The proportions hold however the splitters are sized when the window is
  // laid out: each pair shares its space in them.
  const auto share = [](QSplitter* s, double first) {
    const int total = std::max(s->sizes().value(0) + s->sizes().value(1), 1000);
    const int a = static_cast<int>(std::lround(first * total));
    s->setSizes({a, total - a});
    s->setStretchFactor(0, static_cast<int>(std::lround(first * 100)));
    s->setStretchFactor(1, static_cast<int>(std::lround((1 - first) * 100)));
  };
  share(VerticalSplitter, 0.7);
  share(LeftHoricontalSplitter, 0.7);
  share(RightHrizontalSplitter, 0.5);
  share(Splitter1, 0.5);
  share(Splitter2, 0.5);
}

void TMassFlowDef::Resized() {
  ApplyLayout();
  TabSetClick();
}

}  // namespace cambrel
