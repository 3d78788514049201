/*
 * Builds the picture window and passes the user's actions to the logic object, which holds the
 * state of the picture. Menu items, buttons and boxes call methods of PlotFormLogic, most of them
 * through Run or OnLogic, and ShowState copies the resulting state back into the widgets. Since
 * widgets are also set by code, signals that fire on such changes are guarded by Syncing or
 * blocked. The tree is filled from the logic's node list when the window is activated, and each
 * item carries its node index. Printing and saving go through Output with a description of the
 * current picture.
 */
#include "output/qt/PlotForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "drawing/qt/PaintBox.h"
#include "drawing/qt/QtText.h"
#include "ui/CommandButtons.h"
#include "ui/PicturePane.h"
#include "ui/TreeChoice.h"
#include "ui/core/HelpTopics.h"

namespace cambrel {

namespace {

// Item data under this role is the index into logic_.Tree.Nodes, by which a clicked item finds its
// node again.
constexpr int NodeRole = Qt::UserRole;

QLabel* PanelLabel(QFrame* panel, const char* name, const QString& text = {}) {
  auto* l = new QLabel(text, panel);
  l->setObjectName(QString::fromLatin1(name));
  return l;
}

QSpinBox* SpinEdit(QWidget* parent, const char* name, int low, int high, int step, int value) {
  auto* s = new QSpinBox(parent);
  s->setObjectName(QString::fromLatin1(name));
  s->setRange(low, high);
  s->setSingleStep(step);
  s->setValue(value);
  return s;
}

}  // namespace

// The order of building matters: the panel's widgets come first, then the picture, then ReadPanel,
// which is a child of the paint box. LayOutBeside needs both the panel and the picture.
TPlotForm::TPlotForm(const WindowContext& context, QWidget* parent)
    : LogicWindow(context, "PlotForm", QStringLiteral("Picture Collection"), HelpTopic::PlotForm, parent, context),
      Output(context.Plot, context.GDI, context.Model, context.Prompts) {
  // A taskbar button of its own.
  setWindowFlag(Qt::Window, true);

  QMenu* file = MainMenu->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("File1"));
  StoreWMF1 = NamedItem(file, "StoreWMF1", QStringLiteral("&Save"));
  connect(StoreWMF1, &QAction::triggered, this, &TPlotForm::StoreWMFClick);
  AddCloseItem(file);
  // With nullptr for the menu the item stands on the menu bar itself.
  Reference1 = MenuItem(nullptr, "Reference1", QStringLiteral("Re&ference"), &PlotFormLogic::Reference1Click);
  QMenu* plot = MainMenu->addMenu(QStringLiteral("&Plot"));
  plot->setObjectName(QStringLiteral("Plot1"));
  PlotItBtn = MenuItem(plot, "PlotItBtn", QStringLiteral("Re&fresh"), &PlotFormLogic::PlotItBtnClick);
  MoveNumbers1 = MenuItem(plot, "MoveNumbers1", QStringLiteral("&Move Numbers"), &PlotFormLogic::reArrangeBtnClick);
  SecondMap1 = MenuItem(plot, "SecondMap1", QStringLiteral("&Second Map"), &PlotFormLogic::SecMapBtnClick);
  CycleData1 = MenuItem(plot, "CycleData1", QStringLiteral("&Cycle Data"), &PlotFormLogic::CycleData1Click);
  CycleData1->setCheckable(true);
  TextonAxes1 = MenuItem(plot, "TextonAxes1", QStringLiteral("&Text on Axes"), &PlotFormLogic::TextonAxes1Click);
  // Mirrors the Relativize box.
  Relativized1 = NamedItem(plot, "Relativized1", QStringLiteral("&Relativized"));
  Relativized1->setCheckable(true);
  // triggered comes from the user's choice and not from setChecked, so ShowState can set the check
  // mark without starting the handler again.
  connect(Relativized1, &QAction::triggered, this,
          [this](bool checked) { Run([this, checked] { logic_.RelativizeCheckBoxClick(checked); }); });
  Special1 = MenuItem(plot, "Special1", QStringLiteral("S&pecial"), &PlotFormLogic::Special1Click);
  ReadBtn = MenuItem(nullptr, "ReadBtn", QStringLiteral("Pic&k"), &PlotFormLogic::ReadBtnClick);
  Scales1 = NamedItem(MainMenu, "Scales1", QStringLiteral("&Scales"));
  connect(Scales1, &QAction::triggered, this, &TPlotForm::Scales1Click);
  QMenu* grid = MainMenu->addMenu(QStringLiteral("&Grid"));
  grid->setObjectName(QStringLiteral("Grid1"));
  NoGrid1 = MenuItem(grid, "NoGrid1", QStringLiteral("&No Grid"), &PlotFormLogic::NoGridBtnClick);
  Coarse1 = MenuItem(grid, "Coarse1", QStringLiteral("&Coarse"), &PlotFormLogic::CoarseGridBtnClick);
  Fine1 = MenuItem(grid, "Fine1", QStringLiteral("&Fine"), &PlotFormLogic::FineGridBtnClick);
  Print1 = NamedItem(MainMenu, "Print1", QStringLiteral("P&rint"));
  connect(Print1, &QAction::triggered, this, &TPlotForm::PrintBtnClick);
  AddHelpItem();

  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setMinimumWidth(250);
  panel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  auto* left = new QVBoxLayout(panel);
  TreeView1 = new QTreeWidget(panel);
  TreeView1->setObjectName(QStringLiteral("TreeView1"));
  TreeView1->setHeaderHidden(true);
  left->addWidget(TreeView1, 1);
  CloseBtn = CommandButton(panel, "CloseBtn", QStringLiteral("Exit"));
  RefPointBtn = PanelButton("RefPointBtn", QStringLiteral("Reference Point"), &PlotFormLogic::Reference1Click);
  reArrangeBtn = PanelButton("reArrangeBtn", QStringLiteral("Rearrange Numbers"), &PlotFormLogic::reArrangeBtnClick);
  SecMapBtn = PanelButton("SecMapBtn", QStringLiteral("Secondary Map"), &PlotFormLogic::SecMapBtnClick);
  ScalesBtn = CommandButton(panel, "ScalesBtn", QStringLiteral("Scales"));
  connect(ScalesBtn, &QPushButton::clicked, this, &TPlotForm::Scales1Click);
  NoGridBtn = PanelButton("NoGridBtn", QStringLiteral("No Grid"), &PlotFormLogic::NoGridBtnClick);
  CoarseGridBtn = PanelButton("CoarseGridBtn", QStringLiteral("Coarse Grid"), &PlotFormLogic::CoarseGridBtnClick);
  FineGridBtn = PanelButton("FineGridBtn", QStringLiteral("Fine Grid"), &PlotFormLogic::FineGridBtnClick);
  // A button group is exclusive by default, so checking one grid button releases the other two.
  auto* gridButtons = new QButtonGroup(this);
  for (QPushButton* b : {NoGridBtn, CoarseGridBtn, FineGridBtn}) {
    b->setCheckable(true);
    gridButtons->addButton(b);
  }
  CheckBox1 = new QCheckBox(QStringLiteral("Show Reference Point"), panel);
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  CheckBox1->setChecked(true);
  RelativizeCheckBox = new QCheckBox(QStringLiteral("Relativize"), panel);
  RelativizeCheckBox->setObjectName(QStringLiteral("RelativizeCheckBox"));
  PolytropicBtn = CommandButton(panel, "PolytropicBtn", QStringLiteral("Isentropic/Polytropic Eff"));
  PolytropicBtn->setCheckable(true);
  // The range is 1 to 1 only until ShowState knows the number of speed lines.
  SpinEdit1 = SpinEdit(panel, "SpinEdit1", 1, 1, 1, 1);
  SpinEdit2 = SpinEdit(panel, "SpinEdit2", 1, 1, 1, 1);
  RefCircleSpinEdit = SpinEdit(panel, "RefCircleSpinEdit", 10, 500, 5, 100);
  RefCircleLbl = new QLabel(QStringLiteral("Ref Circle"), panel);
  RefCircleLbl->setObjectName(QStringLiteral("RefCircleLbl"));
  StoreCharacteristica = CommandButton(panel, "StoreCharacteristica", QStringLiteral("Store"));
  connect(StoreCharacteristica, &QPushButton::clicked, this,
          [this] { Run([this] { logic_.StoreCharacteristicaClick(); }); });
  PrintBtn = CommandButton(panel, "PrintBtn", QStringLiteral("Print"));
  connect(PrintBtn, &QPushButton::clicked, this, &TPlotForm::PrintBtnClick);
  MapKindLbl = new QLabel(panel);
  MapKindLbl->setObjectName(QStringLiteral("MapKindLbl"));
  // Adding the buttons to the panel's layout also makes the panel their parent; PanelButton
  // creates them as children of the window.
  for (QWidget* w : std::initializer_list<QWidget*>{CloseBtn, PrintBtn, RefPointBtn, reArrangeBtn, SecMapBtn, ScalesBtn})
    left->addWidget(w);
  auto* grids = new QHBoxLayout;
  for (QPushButton* b : {NoGridBtn, CoarseGridBtn, FineGridBtn}) grids->addWidget(b);
  left->addLayout(grids);
  for (QWidget* w : std::initializer_list<QWidget*>{CheckBox1, RelativizeCheckBox, PolytropicBtn}) left->addWidget(w);
  auto* lines = new QGridLayout;
  lines->addWidget(new QLabel(QStringLiteral("from line"), panel), 0, 0);
  lines->addWidget(SpinEdit1, 0, 1);
  lines->addWidget(new QLabel(QStringLiteral("to line"), panel), 1, 0);
  lines->addWidget(SpinEdit2, 1, 1);
  lines->addWidget(RefCircleLbl, 2, 0);
  lines->addWidget(RefCircleSpinEdit, 2, 1);
  left->addLayout(lines);
  left->addWidget(StoreCharacteristica);
  left->addWidget(MapKindLbl);

  Pane = AddPicture(
      PlotFormLogic::PictureBox, "PaintBox1",
      [](const PlotFormLogic& l, int, DrawingSurface& s, int w, int h) { l.PaintPicture(s, w, h); }, this);
  PaintBox1 = Pane->Box;
  // What a redraw found takes effect after it, a resize's or a repaint's
  // too, and the widgets show it.
  connect(PaintBox1, &PaintBox::redrawn, this, [this] {
    // Sync can itself cause a redraw; without this test the two would call each other.
    if (Syncing()) return;
    logic_.Redrawn();
    Sync();
  });

  // As a child of the paint box the panel is placed in the picture's own pixel coordinates, which
  // is how ShowState sets its geometry.
  ReadPanel = new QFrame(PaintBox1);
  ReadPanel->setObjectName(QStringLiteral("ReadPanel"));
  ReadPanel->setFrameShape(QFrame::Panel);
  // Without a filled background the curves would show through between the numbers.
  ReadPanel->setAutoFillBackground(true);
  ReadPanel->setBackgroundRole(QPalette::ToolTipBase);
  // The mouse over it reads the picture under it.
  ReadPanel->setAttribute(Qt::WA_TransparentForMouseEvents);
  auto* rows = new QGridLayout(ReadPanel);
  rows->setContentsMargins(4, 2, 4, 2);
  rows->setVerticalSpacing(0);
  xLbl = PanelLabel(ReadPanel, "xLbl"), xnumLbl = PanelLabel(ReadPanel, "xnumLbl");
  yLbl = PanelLabel(ReadPanel, "yLbl"), ynumLbl = PanelLabel(ReadPanel, "ynumLbl");
  cLbl = PanelLabel(ReadPanel, "cLbl"), cnumLbl = PanelLabel(ReadPanel, "cnumLbl");
  nlbl = PanelLabel(ReadPanel, "nlbl", QStringLiteral("speed")), nnumLbl = PanelLabel(ReadPanel, "nnumLbl");
  bLbl = PanelLabel(ReadPanel, "bLbl", QStringLiteral("beta")), bnumLbl = PanelLabel(ReadPanel, "bnumLbl");
  int row = 0;
  // The row number advances only with the second widget, so a caption and its number share a row.
  for (auto [caption, number] : {std::pair{xLbl, xnumLbl}, std::pair{yLbl, ynumLbl}, std::pair{cLbl, cnumLbl},
                                 std::pair{nlbl, nnumLbl}, std::pair{bLbl, bnumLbl}}) {
    rows->addWidget(caption, row, 0);
    rows->addWidget(number, row++, 1, Qt::AlignRight);
  }
  ReadPanel->hide();

  LayOutBeside(panel, Pane);
  CloseBy(CloseBtn);
  // The picture follows the current item, whether the mouse or a key moved
  // it; a click on the item already current chooses it again.
  ChoosesItems(TreeView1, [this](QTreeWidgetItem* item) { TreeClicked(item); });
  connect(TreeView1, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) { TreeExpanded(item); });
  // clicked, unlike toggled, is not emitted by setChecked, so these boxes need no Syncing test in
  // their handlers.
  connect(CheckBox1, &QCheckBox::clicked, this,
          [this](bool checked) { Run([this, checked] { logic_.CheckBox1Click(checked); }); });
  connect(RelativizeCheckBox, &QCheckBox::clicked, this,
          [this](bool checked) { Run([this, checked] { logic_.RelativizeCheckBoxClick(checked); }); });
  connect(PolytropicBtn, &QPushButton::clicked, this,
          [this](bool down) { Run([this, down] { logic_.PolytropicBtnClick(down); }); });
  // valueChanged also fires when code sets a value or narrows the range, hence the Syncing test.
  // The three values go over together, because the logic takes the line range and the circle size
  // in one call.
  for (QSpinBox* spin : {SpinEdit1, SpinEdit2, RefCircleSpinEdit})
    connect(spin, &QSpinBox::valueChanged, this, [this] {
      if (Syncing()) return;
      Run([this] { logic_.SpinEdit1Change(SpinEdit1->value(), SpinEdit2->value(), RefCircleSpinEdit->value()); });
    });
  SetFormSize(this, 1024, 768);
}

// The button belongs to the window at first and gets its final parent from the layout it is added
// to.
QPushButton* TPlotForm::PanelButton(const char* name, const QString& caption, void (PlotFormLogic::*handler)()) {
  QPushButton* b = CommandButton(this, name, caption);
  OnLogic(b, handler);
  return b;
}

QAction* TPlotForm::MenuItem(QMenu* menu, const char* name, const QString& caption, void (PlotFormLogic::*handler)()) {
  QAction* a = menu ? NamedItem(menu, name, caption) : NamedItem(MainMenu, name, caption);
  OnLogic(a, handler);
  return a;
}

// The scale passed on is that of the picture as drawn. ScalesDone runs once ModifyScale has
// returned, so that the logic can take up the changed scale.
void TPlotForm::Scales1Click() {
  ModifyScale(logic_.DrawnScale());
  Run([this] { logic_.ScalesDone(); });
}

// The logic fills the base part of the structure, and the window adds what only it has: the screen
// image and a way to redraw it. RedrawScreen captures this window, so it must not be called after
// the window is gone.
PictureForOutput TPlotForm::Picture() {
  PictureForOutput p;
  static_cast<PictureToExport&>(p) = logic_.Picture();
  p.RedrawScreen = [this] {
    PaintBox1->Redraw();
    Sync();
  };
  p.ScreenImage = PaintBox1->Image();
  return p;
}

void TPlotForm::PrintBtnClick() { Output.Print(Picture()); }

void TPlotForm::StoreWMFClick() { Output.SaveMetafile(Picture()); }

// The logic must run first, since FillTree reads its nodes and its selected entry and Sync its
// settings. Pictures are drawn only after the widgets show that state.
void TPlotForm::FormActivate() {
  CenterOnScreen();
  logic_.FormActivate();
  FillTree();
  // The spin edits are filled without their change events running.
  Sync();
  DrawDuePictures();
  ShowResult();
}

// Closing is never refused here; the logic is only told of it.
bool TPlotForm::FormCloseQuery() {
  logic_.FormCloseQuery();
  return true;
}

// The flag is cleared in the logic and not on the widget, because ShowState takes the panel's
// visibility from there and would show it again.
void TPlotForm::Resized() {
  logic_.ReadPanelVisible = false;
  Sync();
}

void TPlotForm::FillTree() {
  QTreeWidgetItem* chosen = nullptr;
  {
    // The logic has chosen the entry: filling the tree and making that entry
    // current choose nothing.
    const QSignalBlocker quiet(TreeView1);
    TreeView1->clear();
    // items[k] belongs to Nodes[k]. A parent must therefore stand before its children in the node
    // list, or its item would not exist yet when a child asks for it.
    std::vector<QTreeWidgetItem*> items;
    for (std::size_t k = 0; k < logic_.Tree.Nodes.size(); ++k) {
      const PictureTreeNode& n = logic_.Tree.Nodes[k];
      auto* item = n.Parent < 0 ? new QTreeWidgetItem(TreeView1)
                                : new QTreeWidgetItem(items[static_cast<std::size_t>(n.Parent)]);
      item->setText(0, QStringFromCp1252(n.Caption));
      item->setData(0, NodeRole, static_cast<int>(k));
      items.push_back(item);
    }
    // A negative SelectedNode turns into a huge unsigned number and fails the comparison below, so
    // nothing is chosen: -1 becomes the largest std::size_t.
    const auto node = static_cast<std::size_t>(logic_.SelectedNode);
    chosen = node < items.size() ? items[node] : nullptr;
    if (chosen) TreeView1->setCurrentItem(chosen);
  }
  // The signals are live again here, so expanding the folder runs TreeExpanded, which tells the
  // logic and folds the other folders.
  if (chosen && chosen->parent()) {
    chosen->parent()->setExpanded(true);
    TreeView1->scrollToItem(chosen);
  }
  TreeView1->setFocus();
}

void TPlotForm::TreeClicked(QTreeWidgetItem* item) {
  const int node = item->data(0, NodeRole).toInt();
  Run([this, node] { logic_.TreeView1Click(node); });
}

void TPlotForm::TreeExpanded(QTreeWidgetItem* item) {
  // Only top-level items count as folders; a nested item that opens changes nothing else.
  if (item->parent()) return;
  logic_.TreeView1Expanding(item->data(0, NodeRole).toInt());
  // One folder open at a time.
  for (int k = 0; k < TreeView1->topLevelItemCount(); ++k) {
    // Folding emits itemCollapsed and not itemExpanded, so this loop does not call the method
    // again.
    QTreeWidgetItem* other = TreeView1->topLevelItem(k);
    if (other != item && other->isExpanded()) other->setExpanded(false);
  }
}

// Copies the state of the logic, the model and the plot settings into the widgets and changes none
// of them. Handlers tied to valueChanged rely on Syncing being true while this runs.
void TPlotForm::ShowState() {
  const PlotFormLogic& l = logic_;
  const PictureDrawn& d = l.Drawn;
  // At least 1, so that the spin boxes keep a valid range when the map has no speed lines.
  const int lines = std::max<int>(model_.NumSpeedLines, 1);
  for (QSpinBox* spin : {SpinEdit1, SpinEdit2}) {
    // The range must be set before the values below, since a spin box clamps to its range. With
    // the initial 1 to 1, a ToLine of 10 would otherwise end up as 1.
    spin->setRange(1, lines);
    spin->setEnabled(l.SpinEditsEnabled);
  }
  SpinEdit1->setValue(l.Settings.FromLine);
  SpinEdit2->setValue(l.Settings.ToLine);
  RefCircleSpinEdit->setValue(l.Settings.RefCircle);
  reArrangeBtn->setEnabled(d.NumbersEnabled);
  MoveNumbers1->setEnabled(d.NumbersEnabled);
  SecMapBtn->setVisible(d.SecondaryButtonVisible);
  SecondMap1->setEnabled(model_.SecondaryDataPresent);
  MapKindLbl->setText(QString::fromStdString(d.MapKindText));
  PolytropicBtn->setVisible(d.PolytropicButtonVisible);
  PolytropicBtn->setChecked(l.PolytropicDown);
  for (QWidget* w : std::initializer_list<QWidget*>{StoreCharacteristica, RefCircleLbl, RefCircleSpinEdit})
    w->setVisible(d.StoreVisible);
  RelativizeCheckBox->setEnabled(l.RelativizeEnabled);
  // The box and the menu item show the same model flag, so a change through one appears in the
  // other.
  RelativizeCheckBox->setChecked(model_.RelativizedOutput);
  Relativized1->setEnabled(l.RelativizeEnabled);
  Relativized1->setChecked(model_.RelativizedOutput);
  CheckBox1->setChecked(l.Settings.ShowReferencePoint);
  CycleData1->setEnabled(l.CycleDataEnabled);
  CycleData1->setChecked(l.CycleDataChecked);
  ReadBtn->setEnabled(l.PickEnabled);
  const int style = plot_.GridLineStyle;
  // An exclusive group ignores the unchecking of its checked button; it is the setChecked(true)
  // that releases the old one. Going from style 0 to 1, NoGridBtn lets go only when CoarseGridBtn
  // is checked. A style other than 0, 1 or 2 would leave the previous button down.
  NoGridBtn->setChecked(style == 0), CoarseGridBtn->setChecked(style == 1), FineGridBtn->setChecked(style == 2);

  // Labels are Windows-1252 text and need converting, while the numbers are read as UTF-8 by
  // fromStdString.
  xLbl->setText(QStringFromCp1252(l.XLabel)), yLbl->setText(QStringFromCp1252(l.YLabel));
  cLbl->setText(QStringFromCp1252(l.ContourLabel));
  xnumLbl->setText(QString::fromStdString(l.XNumber)), ynumLbl->setText(QString::fromStdString(l.YNumber));
  cnumLbl->setText(QString::fromStdString(l.ContourNumber));
  nnumLbl->setText(QString::fromStdString(l.SpeedNumber)), bnumLbl->setText(QString::fromStdString(l.BetaNumber));
  // The x and y rows are not in this list and stay visible for pictures without contours.
  for (QLabel* row : {cLbl, cnumLbl, nlbl, nnumLbl, bLbl, bnumLbl}) row->setVisible(d.WithContours);
  // The logic decides the place and the height, and the width is a constant. The geometry is set
  // before the panel is shown, so it does not appear at its old place first.
  ReadPanel->setGeometry(l.ReadPanelLeft, l.ReadPanelTop, ReadPanelWidth, l.ReadPanelHeight);
  ReadPanel->setVisible(l.ReadPanelVisible);
}

}  // namespace cambrel
