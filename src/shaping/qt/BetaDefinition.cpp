/*
 * Builds the beta-line window and ties its widgets to logic_, which holds the state and takes the
 * decisions. A click or a changed number goes to a method of logic_ inside Run, and ShowState
 * later copies the outcome onto the widgets. The six coefficients travel as text: Cells reads them
 * from the table, ApplyCoefficients hands them to the logic, and ShowState writes the logic's own
 * texts back when they differ from those last shown. LayOutPictures divides the height between the
 * two pictures, and the grid-line style is read from plot_, not from a copy in the window.
 */
#include "shaping/qt/BetaDefinition.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "drawing/qt/PaintBox.h"
#include "drawing/qt/QtText.h"
#include "model/Prompts.h"
#include "ui/CommandButtons.h"
#include "ui/GridSizing.h"
#include "ui/NumericKeyFilter.h"
#include "ui/PicturePane.h"
#include "ui/core/HelpTopics.h"

namespace cambrel {

// The widgets are built and given their first values before the signals are connected further
// down, so setting a range or a checked button here sends no command to the logic. Qt's parent
// tree owns the widgets; the members are plain pointers to them.
TBetaDefinition::TBetaDefinition(const WindowContext& context, QWidget* parent)
    : LogicWindow(context, "BetaDefinition", QStringLiteral("Define Beta Line Grid"), HelpTopic::BetaDefinition, parent,
                  context.Model, context.Prompts, context.Plot, context.AxisTexts, context.PlotSettings) {
  // A taskbar button of its own, on top of the other windows.
  setWindowFlag(Qt::Window, true);
  setWindowFlag(Qt::WindowStaysOnTopHint, true);

  AddCloseItem();
  QMenu* lineType = NamedMenu(MainMenu, "Linetype1", QStringLiteral("&Line type"));
  linear1 = NamedItem(lineType, "linear1", QStringLiteral("&Straight Lines"));
  Parabolas1 = NamedItem(lineType, "Parabolas1", QStringLiteral("&Parabolas"));
  Zoom1 = NamedItem(MainMenu, "Zoom1", QStringLiteral("&Zoom"));
  Coefficients1 = NamedItem(MainMenu, "Coefficients1", QStringLiteral("C&oefficients"));
  Reset1 = NamedItem(MainMenu, "Reset1", QStringLiteral("&Reset"));
  AddHelpItem();

  // The left panel.
  auto* left = new QWidget(this);
  auto* leftLayout = new QVBoxLayout(left);
  leftLayout->addWidget(new QLabel(QStringLiteral("Number of Beta Lines"), left));
  SpinEdit1 = new QSpinBox(left);
  SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
  SpinEdit1->setRange(10, MaxPoints);
  if (auto* edit = SpinEdit1->findChild<QLineEdit*>()) edit->setReadOnly(true);  // arrows only
  leftLayout->addWidget(SpinEdit1);
  auto* show = new QGroupBox(QStringLiteral("Show"), left);
  show->setObjectName(QStringLiteral("RadioGroup1"));
  auto* showLayout = new QVBoxLayout(show);
  TwoLinesBtn = new QRadioButton(QStringLiteral("Two Beta Lines"), show);
  FiveLinesBtn = new QRadioButton(QStringLiteral("Five Beta Lines"), show);
  AllLinesBtn = new QRadioButton(QStringLiteral("All Beta Lines"), show);
  auto* showGroup = new QButtonGroup(this);
  // The ids 0, 1 and 2 follow the order of this list and are cast straight to BetaLinesShown when
  // a button is clicked, so the list and that enumeration must keep the same order.
  int id = 0;
  for (QRadioButton* b : {TwoLinesBtn, FiveLinesBtn, AllLinesBtn}) {
    showLayout->addWidget(b);
    showGroup->addButton(b, id++);
  }
  TwoLinesBtn->setObjectName(QStringLiteral("TwoLinesBtn"));
  FiveLinesBtn->setObjectName(QStringLiteral("FiveLinesBtn"));
  AllLinesBtn->setObjectName(QStringLiteral("AllLinesBtn"));
  TwoLinesBtn->setChecked(true);
  leftLayout->addWidget(show);
  StraightLinesCheckBox = new QCheckBox(QStringLiteral("Straight Beta Lines"), left);
  StraightLinesCheckBox->setObjectName(QStringLiteral("StraightLinesCheckBox"));
  ShowHLinesCheckBox = new QCheckBox(QString::fromUtf8("Show H/u\u00B2 Lines"), left);
  ShowHLinesCheckBox->setObjectName(QStringLiteral("ShowHLinesCheckBox"));
  leftLayout->addWidget(StraightLinesCheckBox);
  leftLayout->addWidget(ShowHLinesCheckBox);
  ResetBtn = CommandButton(left, "ResetBtn", QStringLiteral("Reset"), QStringLiteral("reset"));
  CoeffBtn = CommandButton(left, "CoeffBtn", QStringLiteral("Edit Parabola Coefficients"),
                    QStringLiteral("show/modify parabola coefficients"));
  ZoomInBtn = CommandButton(left, "ZoomInBtn", QStringLiteral("Zoom"), QStringLiteral("zoom in"));
  NoGridBtn = CommandButton(left, "NoGridBtn", QStringLiteral("No Grid"), QStringLiteral("no grid lines"));
  CoarseGridBtn = CommandButton(left, "CoarseGridBtn", QStringLiteral("Coarse Grid"), QStringLiteral("wide spaced grid lines"));
  FineGridBtn = CommandButton(left, "FineGridBtn", QStringLiteral("Fine Grid"), QStringLiteral("narrow spaced grid lines"));
  for (QPushButton* b : {ResetBtn, CoeffBtn, ZoomInBtn}) leftLayout->addWidget(b);
  // These buttons are checkable but in no exclusive group. ShowState keeps one of them down, by
  // comparing plot_.GridLineStyle with 0, 1 and 2.
  for (QPushButton* b : {NoGridBtn, CoarseGridBtn, FineGridBtn}) {
    b->setCheckable(true);
    leftLayout->addWidget(b);
  }
  CoarseGridBtn->setChecked(true);
  leftLayout->addStretch();
  CloseBtn = CommandButton(left, "CloseBtn", QStringLiteral("Exit"));
  leftLayout->addWidget(CloseBtn);

  // The right panel: the work-coefficient picture over the map.
  // The map first (the lower number): its drawing places the handles and
  // decides whether the work-coefficient picture is shown, which the widgets
  // then show too.
  Splitter1 = new QSplitter(Qt::Vertical, this);
  Splitter1->setObjectName(QStringLiteral("Splitter1"));
  Map = AddPicture(BetaDefinitionLogic::MapBox, "PaintBox1",
                   [](const BetaDefinitionLogic& l, int, DrawingSurface& s, int w, int h) { l.DrawMap(s, w, h); });
  PaintBox1 = Map->Box;
  PicturePane* work = AddPicture(
      BetaDefinitionLogic::WorkBox, "PaintBox2",
      [](const BetaDefinitionLogic& l, int, DrawingSurface& s, int w, int h) { l.DrawWorkCoefficient(s, w, h); });
  PaintBox2 = work->Box;
  // The work-coefficient picture goes in first and so is entry 0 of the splitter's sizes, with the
  // map as entry 1. LayOutPictures relies on that order.
  Splitter1->addWidget(work);
  Splitter1->addWidget(Map);
  connect(PaintBox1, &PaintBox::redrawn, this, [this] { Sync(); });
  ClosesOnRequest(logic_.Close);

  // The coefficient panel over the map.
  CoeffPanel = new QFrame(PaintBox1);
  // The panel is a child of the map's paint box, so it floats over the map and ShowState can place
  // it in the box's own coordinates.
  CoeffPanel->setObjectName(QStringLiteral("CoeffPanel"));
  CoeffPanel->setFrameShape(QFrame::Panel);
  CoeffPanel->setAutoFillBackground(true);
  auto* panelLayout = new QVBoxLayout(CoeffPanel);
  panelLayout->addWidget(new QLabel(QStringLiteral("Parabola Coefficients"), CoeffPanel));
  panelLayout->addWidget(new QLabel(QString::fromUtf8("y = a *x\u00B2+ b*x + c"), CoeffPanel));
  StringGrid1 = NewGrid(3, 4, {}, CoeffPanel);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  const char* fixed[3][4] = {{"", "a", "b", "c"}, {"beta = 0", "", "", ""}, {"beta = 1", "", "", ""}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) {
      auto* item = new QTableWidgetItem(QString::fromLatin1(fixed[r][c]));
      // The captions in row 0 and column 0 are enabled but neither selectable nor editable. That
      // leaves rows 1 to 2 and columns 1 to 3, the six coefficients, for typing.
      if (r == 0 || c == 0) item->setFlags(Qt::ItemIsEnabled);
      StringGrid1->setItem(r, c, item);
    }
  // Measured from the first column and the first row alone, so it fits the table exactly as long
  // as columns and rows are of equal size.
  StringGrid1->setFixedSize(4 * StringGrid1->columnWidth(0) + 4, 3 * StringGrid1->rowHeight(0) + 4);
  auto* keys = new NumericKeyFilter(
      [this](char32_t& key) {
        // The key is passed by reference, so the logic can change it before the filter goes on
        // with it.
        logic_.CoefficientKey(key);
        // Smooth data erased: redrawn (and closed when the measured data must
        // be read again) once the key has been handled.
        if (logic_.Pictures.AnyDue()) QTimer::singleShot(0, this, [this] { Run([] {}); });
      },
      this);
  // One object in two roles: as the delegate it also filters the events of the cell editors the
  // table opens, and as an event filter it sees those of the table itself.
  StringGrid1->setItemDelegate(keys);
  StringGrid1->installEventFilter(keys);
  panelLayout->addWidget(StringGrid1);
  OKBtn = CommandButton(CoeffPanel, "OKBtn", QStringLiteral("OK"));
  panelLayout->addWidget(OKBtn, 0, Qt::AlignRight);
  // Sized before it is hidden, because ShowState needs the panel's width to centre it.
  CoeffPanel->adjustSize();
  CoeffPanel->hide();

  LayOutBeside(left, Splitter1);

  CloseBy(CloseBtn);
  auto coefficients = [this] { Run([this] { logic_.CoeffBtnClick(); }); };
  connect(CoeffBtn, &QPushButton::clicked, this, coefficients);
  connect(Coefficients1, &QAction::triggered, this, coefficients);
  connect(OKBtn, &QPushButton::clicked, this, [this] { ApplyCoefficients(); });
  // Coefficients typed and not applied are asked about before the window is
  // left.
  AsksBeforeLosing({[this] { return logic_.CoefficientsTyped(Cells()); }, [this] { return ApplyCoefficients(); }, {}});
  // clicked, unlike toggled, is not emitted by setChecked, so ShowState can set the box without
  // sending a command back to the logic.
  connect(StraightLinesCheckBox, &QCheckBox::clicked, this,
          [this](bool checked) { Run([this, checked] { logic_.StraightLinesCheckBoxClick(checked); }); });
  connect(linear1, &QAction::triggered, this, [this] { Run([this] { logic_.LineTypeClick(true); }); });
  connect(Parabolas1, &QAction::triggered, this, [this] { Run([this] { logic_.LineTypeClick(false); }); });
  auto reset = [this] { Run([this] { logic_.ResetBtnClick(); }); };
  connect(ResetBtn, &QPushButton::clicked, this, reset);
  connect(Reset1, &QAction::triggered, this, reset);
  connect(ZoomInBtn, &QPushButton::clicked, this, &TBetaDefinition::ZoomInBtnClick);
  connect(Zoom1, &QAction::triggered, this, &TBetaDefinition::ZoomInBtnClick);
  connect(showGroup, &QButtonGroup::idClicked, this,
          [this](int shown) { Run([this, shown] { logic_.SetShown(static_cast<BetaLinesShown>(shown)); }); });
  // Each button captures its own copy of the number: 0 for none, 1 for coarse, 2 for fine, the
  // same values ShowState compares with.
  int style = 0;
  for (QPushButton* b : {NoGridBtn, CoarseGridBtn, FineGridBtn}) {
    connect(b, &QPushButton::clicked, this, [this, style] { Run([this, style] { logic_.SetGridStyle(style); }); });
    ++style;
  }
  connect(ShowHLinesCheckBox, &QCheckBox::clicked, this,
          [this](bool on) { Run([this, on] { logic_.SetShowHLines(on); }); });
  // valueChanged is emitted for changes made in code as well as by the arrows, so a setValue in
  // ShowState that alters the number can also arrive here.
  connect(SpinEdit1, &QSpinBox::valueChanged, this,
          [this](int value) { Run([this, value] { logic_.SetBetaLineCount(value); }); });
  SetFormSize(this, 1100, 760);
}

// Reads the table row by row: a, b, c of beta = 0, then those of beta = 1. Index 4, for example,
// gives row 1 + 4 / 3 = 2 and column 1 + 4 % 3 = 2, which is b of beta = 1. An editor still open
// is committed first, or the text being typed would be missing.
std::array<std::string, 6> TBetaDefinition::Cells() const {
  NumericKeyFilter::CommitOpenEditor(*StringGrid1);
  std::array<std::string, 6> cells;
  for (int k = 0; k < 6; ++k)
    cells[static_cast<std::size_t>(k)] = Cp1252FromQString(StringGrid1->item(1 + k / 3, 1 + k % 3)->text());
  return cells;
}

// The cells are read before the step starts. The answer comes back through a captured reference to
// a local, so the step has to run before Run returns; if it does not run at all, the result stays
// false.
bool TBetaDefinition::ApplyCoefficients() {
  const std::array<std::string, 6> cells = Cells();
  bool applied = false;
  Run([this, &cells, &applied] { applied = logic_.OKBtnClick(cells); });
  return applied;
}

void TBetaDefinition::plot_peak_efficiency_line(DrawingSurface& canvas) {
  // The qualification is needed: inside the class the plain name finds this member, which hides
  // the free function.
  cambrel::plot_peak_efficiency_line(canvas, plot_, model_, TLogFont{});
}

void TBetaDefinition::FormActivate() {
  CenterOnScreen();
  Run([this] { logic_.FormActivate(); });
}

void TBetaDefinition::ReadWidgets() {
  // The pictures of the activation are drawn: from now on the handles stand
  // where the mouse leaves them.
  logic_.Redrawn();
}

// Commits a cell still being edited, so that its text is in the table before the logic is asked
// whether the window may close.
bool TBetaDefinition::FormCloseQuery() {
  NumericKeyFilter::CommitOpenEditor(*StringGrid1);
  return logic_.FormCloseQuery();
}

void TBetaDefinition::LayOutPictures() {
  // A redraw that places the handles anew ticks the H/u² box with smooth data.
  const bool shown = logic_.InitializeWindow ? model_.SmoothDataPresent : logic_.WorkPictureShown();
  // value() gives 0 for a missing entry, so a splitter without sizes yields a total of 0 and is
  // left alone below.
  QList<int> sizes = Splitter1->sizes();
  const int total = sizes.value(0) + sizes.value(1);
  const int top = shown ? 250 : 1;
  // With 700 pixels to share, the split is 250 and 450 when the upper picture is shown, 1 and 699
  // when it is not. A divider dragged by hand is put back the next time this runs.
  if (sizes.value(0) != top && total > top) Splitter1->setSizes({top, total - top});
}

void TBetaDefinition::ShowState() {
  // The minimum is set before the value, since the box would clamp a value below its old minimum.
  SpinEdit1->setMinimum(logic_.SpinMinimum);
  SpinEdit1->setValue(logic_.SpinValue);
  StraightLinesCheckBox->setChecked(logic_.LinearBeta);
  ShowHLinesCheckBox->setVisible(logic_.ShowHLinesVisible);
  ShowHLinesCheckBox->setChecked(logic_.ShowHLines);
  NoGridBtn->setChecked(plot_.GridLineStyle == 0);
  CoarseGridBtn->setChecked(plot_.GridLineStyle == 1);
  FineGridBtn->setChecked(plot_.GridLineStyle == 2);
  const std::array<std::string, 6> cells = logic_.CoefficientTexts();
  // While the panel is closed the cells are refilled each time, so it opens with the logic's
  // values. While it is open they are rewritten only if the logic's texts have changed since last
  // shown; then all six are replaced, including typed ones.
  if (!logic_.CoeffPanelVisible || cells != shownCoefficients_) {
    for (int k = 0; k < 6; ++k)
      StringGrid1->item(1 + k / 3, 1 + k % 3)->setText(QStringFromCp1252(cells[static_cast<std::size_t>(k)]));
    shownCoefficients_ = cells;
  }
  CoeffPanel->setVisible(logic_.CoeffPanelVisible);
  // Centred across the map, 10 pixels from its top: a panel 300 wide over a map 800 wide stands at
  // x = 250.
  CoeffPanel->move((PaintBox1->width() - CoeffPanel->width()) / 2, 10);
  SetHelpContext(logic_.CoeffPanelVisible ? HelpTopic::BetaCoefficients : HelpTopic::BetaDefinition);
}

// The scale is changed in the map's own slot, outside Run; ZoomDone then follows unconditionally
// as a step of the window.
void TBetaDefinition::ZoomInBtnClick() {
  ModifyScale(logic_.ScaleSlot(BetaDefinitionLogic::MapBox));
  Run([this] { logic_.ZoomDone(); });
}

}  // namespace cambrel
