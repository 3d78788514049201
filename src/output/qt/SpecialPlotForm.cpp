/*
 * Builds the window that plots one typed formula against another over a range of speed lines, and
 * connects its controls to SpecialPlotFormLogic. ReadWidgets() carries the formula texts into the
 * logic, and ShowState() writes the logic's state back into the widgets. The formula panel and the
 * list of variables lie over the plot and are shown or hidden together by the logic's
 * DefinitionPanelVisible. Scaling, printing and copying are handled by the form itself and do
 * nothing unless the logic reports a plot as shown.
 */
#include "output/qt/SpecialPlotForm.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "drawing/qt/PaintBox.h"
#include "drawing/qt/QtText.h"
#include "ui/CommandButtons.h"
#include "ui/PicturePane.h"
#include "ui/core/HelpTopics.h"

namespace cambrel {

namespace {

// The range 1 to 1 is a placeholder until ShowState() sets the upper end from the logic's
// SpinMaximum.
QSpinBox* LineSpinEdit(QWidget* parent, const char* name) {
  auto* s = new QSpinBox(parent);
  s->setObjectName(QString::fromLatin1(name));
  s->setRange(1, 1);
  s->setToolTip(QStringLiteral("select speed line range"));
  return s;
}

QLineEdit* FormulaEdit(QWidget* parent, const char* name) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(QString::fromLatin1(name));
  e->setToolTip(QStringLiteral("enter formula"));
  // The check counts single-byte characters.
  e->setMaxLength(255);
  return e;
}

}  // namespace

// The order of construction matters in places: PaintBox1 comes from AddPicture() and must exist
// before the formula panel and the list are created as its children, and the grid buttons must
// exist before they are grouped.
TSpecialPlotForm::TSpecialPlotForm(const WindowContext& context, QWidget* parent)
    : LogicWindow(context, "SpecialPlotForm", QStringLiteral("Special Plots"), HelpTopic::SpecialPlotForm, parent,
                  context),
      Output(context.Plot, context.GDI, context.Model, context.Prompts) {
  // A taskbar button of its own.
  setWindowFlag(Qt::Window, true);
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);

  QMenu* file = NamedMenu(MainMenu, "File1", QStringLiteral("&File"));
  EditFormula1 = MenuItem(file, "EditFormula1", QStringLiteral("&Edit Formula"), &SpecialPlotFormLogic::EditBtnClick);
  // Print, copy and scale are connected to slots of the form instead of going through MenuItem(),
  // because they need the form's paint box, Output or ModifyScale() besides the logic.
  Print1 = NamedItem(file, "Print1", QStringLiteral("P&rint"));
  connect(Print1, &QAction::triggered, this, &TSpecialPlotForm::PrintBtnClick);
  CopytoClipboard1 = NamedItem(file, "CopytoClipboard1", QStringLiteral("&Copy to Clipboard"));
  connect(CopytoClipboard1, &QAction::triggered, this, &TSpecialPlotForm::StoreWMFClick);
  Exit1 = NamedItem(file, "Exit1", QStringLiteral("E&xit"));
  QMenu* view = NamedMenu(MainMenu, "View1", QStringLiteral("View"));
  QMenu* grid = NamedMenu(view, "Grid1", QStringLiteral("&Grid"));
  NoGrid1 = MenuItem(grid, "NoGrid1", QStringLiteral("&No Grid"), &SpecialPlotFormLogic::NoGridBtnClick);
  Coarse1 = MenuItem(grid, "Coarse1", QStringLiteral("&Coarse"), &SpecialPlotFormLogic::CoarseGridBtnClick);
  Fine1 = MenuItem(grid, "Fine1", QStringLiteral("&Fine"), &SpecialPlotFormLogic::FineGridBtnClick);
  Scale1 = NamedItem(view, "Scale1", QStringLiteral("&Scale"));
  connect(Scale1, &QAction::triggered, this, &TSpecialPlotForm::ScaleBtnClick);

  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel"));
  panel->setFixedWidth(150);
  auto* left = new QVBoxLayout(panel);
  EditBtn = PanelButton(panel, "EditBtn", QStringLiteral("Edit Formulae"), QStringLiteral("define formulas for x and y"),
                        &SpecialPlotFormLogic::EditBtnClick);
  PosBtn = PanelButton(panel, "PosBtn", QStringLiteral("Rearrange Numbers"),
                       QStringLiteral("reposition parameter description"), &SpecialPlotFormLogic::PosBtnClick);
  ScaleBtn = CommandButton(panel, "ScaleBtn", QStringLiteral("Scales"), QStringLiteral("select scales"));
  connect(ScaleBtn, &QPushButton::clicked, this, &TSpecialPlotForm::ScaleBtnClick);
  NoGridBtn = PanelButton(panel, "NoGridBtn", QStringLiteral("No Grid Lines"), QStringLiteral("no grid lines"),
                          &SpecialPlotFormLogic::NoGridBtnClick);
  CoarseGridBtn = PanelButton(panel, "CoarseGridBtn", QStringLiteral("Coarse Grid Lines"),
                              QStringLiteral("coarse grid lines"), &SpecialPlotFormLogic::CoarseGridBtnClick);
  FineGridBtn = PanelButton(panel, "FineGridBtn", QStringLiteral("Fine Grid Lines"),
                            QStringLiteral("fine grid (Printer only)"), &SpecialPlotFormLogic::FineGridBtnClick);
  // A QButtonGroup is exclusive by default, so checking one grid button unchecks the other two.
  // ShowState() relies on this.
  auto* gridButtons = new QButtonGroup(this);
  for (QPushButton* b : {NoGridBtn, CoarseGridBtn, FineGridBtn}) {
    b->setCheckable(true);
    gridButtons->addButton(b);
  }
  CoarseGridBtn->setChecked(true);
  PrintBtn = CommandButton(panel, "PrintBtn", QStringLiteral("Print"), QStringLiteral("print"));
  connect(PrintBtn, &QPushButton::clicked, this, &TSpecialPlotForm::PrintBtnClick);
  StoreWMF = CommandButton(panel, "StoreWMF", QStringLiteral("Copy to Clipboard"), QStringLiteral("copy to clipboard"));
  connect(StoreWMF, &QPushButton::clicked, this, &TSpecialPlotForm::StoreWMFClick);
  SpinEdit1 = LineSpinEdit(panel, "SpinEdit1");
  SpinEdit2 = LineSpinEdit(panel, "SpinEdit2");
  CloseBtn = CommandButton(panel, "CloseBtn", QStringLiteral("Exit"), QStringLiteral("close this window"));
  for (QWidget* w : std::initializer_list<QWidget*>{EditBtn, PosBtn, ScaleBtn, NoGridBtn, CoarseGridBtn, FineGridBtn,
                                                    PrintBtn, StoreWMF})
    left->addWidget(w);
  auto* lines = new QGridLayout;
  lines->addWidget(new QLabel(QStringLiteral("from line"), panel), 0, 0);
  lines->addWidget(SpinEdit1, 0, 1);
  lines->addWidget(new QLabel(QStringLiteral("to line"), panel), 1, 0);
  lines->addWidget(SpinEdit2, 1, 1);
  left->addLayout(lines);
  left->addStretch(1);
  left->addWidget(CloseBtn);

  // The paint function gets the logic as a const reference, so drawing works from the state as it
  // stands; the unnamed int is not used.
  Plot = AddPicture(
      SpecialPlotFormLogic::PlotBox, "PaintBox1",
      [](const SpecialPlotFormLogic& l, int, DrawingSurface& s, int w, int h) { l.PaintPlot(s, w, h); }, this);
  PaintBox1 = Plot->Box;
  ClosesOnRequest(logic_.Close);

  // The formulas over the plot's place, the variables beside them.
  DefinitionPanel = new QFrame(PaintBox1);
  DefinitionPanel->setObjectName(QStringLiteral("DefinitionPanel"));
  DefinitionPanel->setFrameShape(QFrame::Panel);
  DefinitionPanel->setAutoFillBackground(true);
  auto* definition = new QGridLayout(DefinitionPanel);
  xEdit = FormulaEdit(DefinitionPanel, "xEdit");
  yEdit = FormulaEdit(DefinitionPanel, "yEdit");
  OKBtn = new QPushButton(QStringLiteral("OK"), DefinitionPanel);
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  OKBtn->setToolTip(QStringLiteral("plot correlation"));
  // As the dialog's default button, OK is also clicked by Enter in a formula edit.
  OKBtn->setDefault(true);
  CancelBtn = CommandButton(DefinitionPanel, "CancelBtn", QStringLiteral("Cancel"), QStringLiteral("reset formula"));
  definition->addWidget(new QLabel(QStringLiteral("x-axis"), DefinitionPanel), 0, 0);
  definition->addWidget(xEdit, 0, 1, 1, 2);
  definition->addWidget(new QLabel(QStringLiteral("y-axis"), DefinitionPanel), 1, 0);
  definition->addWidget(yEdit, 1, 1, 1, 2);
  definition->addWidget(OKBtn, 2, 1);
  definition->addWidget(CancelBtn, 2, 2);
  // The coordinates are relative to PaintBox1, the parent. ShowState() places the list from this
  // rectangle, so a wider panel pushes the list to the right.
  DefinitionPanel->setGeometry(16, 16, 420, 110);
  ListBox1 = new QListWidget(PaintBox1);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setToolTip(QStringLiteral("use short names in formulas"));
  ListBox1->setFont(QFont(QStringLiteral("Courier New")));
  // The entries are there to be read while typing; a click on one selects nothing.
  ListBox1->setSelectionMode(QAbstractItemView::NoSelection);

  LayOutBeside(panel, Plot);
  CloseBy(CloseBtn);
  connect(Exit1, &QAction::triggered, this, [this] { done(QDialog::Accepted); });
  OnLogic(OKBtn, &SpecialPlotFormLogic::DrawBtnClick);
  OnLogic(CancelBtn, &SpecialPlotFormLogic::CancelBtnClick);
  // Formulas typed and not drawn are asked about before the window is left
  // (Cancel and Escape drop them by their own choice).
  AsksBeforeLosing({[this] {
                      // The logic compares its own copies of the formulas, so the texts in the
                      // edits have to be copied over before it is asked.
                      ReadWidgets();
                      return logic_.FormulasTyped();
                    },
                    [this] {
                      // Drawing counts as successful when the logic has closed the definition
                      // panel. If the panel is still open afterwards, the result is false.
                      Run([this] { logic_.DrawBtnClick(); });
                      return !logic_.DefinitionPanelVisible;
                    },
                    [this] {
                      // This changes just the logic; Sync() follows so that the edits do not go on
                      // showing the dropped text.
                      logic_.DropTypedFormulas();
                      Sync();
                    }});
  // Either box sends both values, so the logic gets the range as a pair. ShowState() also changes
  // these boxes, and setRange() and setValue() emit valueChanged; the Syncing() test keeps such
  // changes from being taken for user input.
  for (QSpinBox* spin : {SpinEdit1, SpinEdit2})
    connect(spin, &QSpinBox::valueChanged, this, [this] {
      if (!Syncing()) Run([this] { logic_.SpinEdit1Change(SpinEdit1->value(), SpinEdit2->value()); });
    });
  SetFormSize(this, 1024, 768);
}

// For buttons whose click is entirely a method of the logic. MenuItem() does the same for menu
// entries, which lets a button and a menu entry share one handler, as NoGridBtn and NoGrid1 do.
QPushButton* TSpecialPlotForm::PanelButton(QWidget* panel, const char* name, const QString& caption,
                                           const QString& hint, void (SpecialPlotFormLogic::*handler)()) {
  QPushButton* b = CommandButton(panel, name, caption, hint);
  OnLogic(b, handler);
  return b;
}

QAction* TSpecialPlotForm::MenuItem(QMenu* menu, const char* name, const QString& caption,
                                    void (SpecialPlotFormLogic::*handler)()) {
  QAction* a = NamedItem(menu, name, caption);
  OnLogic(a, handler);
  return a;
}

// The logic is activated first because the list is filled from its Variables. Clearing the list
// keeps a second activation from doubling the entries, and filling it before ShowResult() matters
// because ShowState() sizes the list by its entry count.
void TSpecialPlotForm::FormActivate() {
  CenterOverParent();
  logic_.FormActivate();
  ListBox1->clear();
  for (const std::string& entry : logic_.Variables) ListBox1->addItem(QStringFromCp1252(entry));
  DrawDuePictures();
  ShowResult();
  xEdit->setFocus();
}

// Copies just the two formulas; the line range reaches the logic through the spin boxes' own
// signal.
void TSpecialPlotForm::ReadWidgets() {
  logic_.xEdit = Cp1252FromQString(xEdit->text());
  logic_.yEdit = Cp1252FromQString(yEdit->text());
}

void TSpecialPlotForm::ShowState() {
  const SpecialPlotFormLogic& l = logic_;
  // The range has to be set before the values, because a spin box clamps: with the initial range 1
  // to 1, a value of 7 would become 1.
  for (QSpinBox* spin : {SpinEdit1, SpinEdit2}) spin->setRange(1, l.SpinMaximum);
  SpinEdit1->setValue(l.SpinEdit1);
  SpinEdit2->setValue(l.SpinEdit2);
  // setText() moves the cursor to the end, so equal text is left alone; otherwise an update would
  // disturb someone editing in the middle of a formula. The comparison is made in Cp1252, the form
  // in which the logic holds the text.
  if (Cp1252FromQString(xEdit->text()) != l.xEdit) xEdit->setText(QStringFromCp1252(l.xEdit));
  if (Cp1252FromQString(yEdit->text()) != l.yEdit) yEdit->setText(QStringFromCp1252(l.yEdit));
  DefinitionPanel->setVisible(l.DefinitionPanelVisible);
  // As high as its entries.
  const int rows = ListBox1->count();
  // The first row's height stands for the others. An empty list uses 0, since Qt would return -1
  // for a row that does not exist.
  const int rowHeight = rows > 0 ? ListBox1->sizeHintForRow(0) : 0;
  // QRect::right() is left + width - 1, so the panel at 16 with width 420 ends at 435 and the list
  // starts at 451. Twenty rows of 15 pixels with a frame of 1 give a height of 302.
  ListBox1->setGeometry(DefinitionPanel->geometry().right() + 16, 16, 280, rows * rowHeight + 2 * ListBox1->frameWidth());
  ListBox1->setVisible(l.DefinitionPanelVisible);
  const int style = plot_.GridLineStyle;
  // The exclusive group ignores unchecking its checked button, so the order of the three calls
  // does not matter: going from style 0 to 2, the first call has no effect and checking
  // FineGridBtn releases NoGridBtn. A style outside 0 to 2 would leave the old button checked.
  NoGridBtn->setChecked(style == 0), CoarseGridBtn->setChecked(style == 1), FineGridBtn->setChecked(style == 2);
}

void TSpecialPlotForm::keyPressEvent(QKeyEvent* event) {
  // Escape is the definition panel's Cancel while the panel is open.
  if (event->key() == Qt::Key_Escape && logic_.DefinitionPanelVisible) {
    // Clicking the button takes the same path as the mouse. The return keeps Escape from reaching
    // the base class, where a dialog would treat it as a request to close.
    CancelBtn->click();
    return;
  }
  LogicWindow::keyPressEvent(event);
}

// ScalesDone() runs after ModifyScale() has returned, and through Run() like the other logic calls
// that change the plot.
void TSpecialPlotForm::ScaleBtnClick() {
  if (!logic_.PlotShown()) return;
  ModifyScale(logic_.DrawnScale());
  Run([this] { logic_.ScalesDone(); });
}

// The logic supplies the PictureToExport part, assigned through the base reference so that the
// other members of p stay untouched; the form then adds what depends on the screen. RedrawScreen
// holds this, so the result must not be used after the form is gone. onPrinter is true for
// printing and false for the clipboard.
PictureForOutput TSpecialPlotForm::Picture(bool onPrinter) {
  PictureForOutput p;
  static_cast<PictureToExport&>(p) = logic_.Picture(onPrinter);
  p.RedrawScreen = [this] { PaintBox1->Redraw(); };
  p.ScreenImage = PaintBox1->Image();
  return p;
}

void TSpecialPlotForm::PrintBtnClick() {
  // Nothing to print while the formulas are being entered.
  if (logic_.PlotShown()) Output.Print(Picture(true));
}

// Serves both the StoreWMF button and the CopytoClipboard1 menu entry, under the same condition as
// printing.
void TSpecialPlotForm::StoreWMFClick() {
  if (logic_.PlotShown()) Output.CopyMetafile(Picture(false));
}

}  // namespace cambrel
