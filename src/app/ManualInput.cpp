/*
 * Builds the data editor's window and connects its widgets to ManualInputLogic. Most commands go
 * through Run, which surrounds the logic's work with ReadWidgets and ShowState; a typed cell goes
 * straight to the logic through CellChanged. The logic's grid has titles in row 0 and column 0,
 * while the table widget keeps these in its headers, so indices shift by one wherever the two
 * meet. Filling the table raises the same signals as typing, and fillingGrid_ keeps those from
 * reaching the logic.
 */
#include "app/ManualInput.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/ManualInputPictures.h"
#include "drawing/qt/PaintBox.h"
#include "drawing/qt/QtText.h"
#include "model/Prompts.h"
#include "model/TextUtils.h"
#include "ui/CommandButtons.h"
#include "ui/GridSizing.h"
#include "ui/NumericKeyFilter.h"
#include "ui/core/HelpTopics.h"
#include "ui/core/WindowRunner.h"

namespace cambrel {

// Creates the menus, the grid, the buttons, the plots and the status bar, then connects them, and
// only at the end runs the logic's FormCreate. The order matters: ColumnWidth needs the grid's
// font, the layouts need their widgets, and the logic's callbacks are in place before FormCreate
// runs.
TManualInput::TManualInput(const WindowContext& context, QWidget* parent)
    : LogicWindow(context, "ManualInput", QStringLiteral("Input of Measured Data"), HelpTopic::ManualInput, parent,
                  context.Model, context.Prompts, context.Plot, context.AxisTexts, context.PlotSettings),
      settings_(context.PlotSettings) {
  // A taskbar button of its own.
  setWindowFlag(Qt::Window, true);

  AddCloseItem();
  Close1->setText(QStringLiteral("Close"));
  QMenu* view = NamedMenu(MainMenu, "View1", QStringLiteral("View"));
  OneLine1 = NamedItem(view, "OneLine1", QStringLiteral("One Line"));
  AllLines1 = NamedItem(view, "AllLines1", QStringLiteral("All Lines"));
  Speed1 = NamedMenu(MainMenu, "Speed1", QStringLiteral("Speed"));
  Incr1 = NamedItem(Speed1, "Incr1", QStringLiteral("Incr"));
  Decr1 = NamedItem(Speed1, "Decr1", QStringLiteral("Decr"));
  ClearSurgeMark1 = NamedItem(Speed1, "ClearSurgeMark1", QStringLiteral("Clear Surge Mark"));
  EditSpeedValue1 = NamedItem(Speed1, "EditSpeedValue1", QStringLiteral("Edit Speed Value"));
  New1 = NamedItem(Speed1, "New1", QStringLiteral("New"));
  // The kit's help item, here in a menu of its own.
  Help1 = NamedItem(NamedMenu(MainMenu, "HelpMenu", QStringLiteral("Help")), "Help1", QStringLiteral("Help"));

  // The rows come after the headers are set up, so they are laid out once.
  StringGrid1 = NewGrid(0, 1, Qt::Horizontal | Qt::Vertical, this);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  StringGrid1->setToolTip(QStringLiteral("doubleclick in surge column to mark the surge point, if available"));
  StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
  StringGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                               QAbstractItemView::AnyKeyPressed);
  // The user cannot drag the columns, since SetColumns fits the width of the whole grid to them.
  StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  StringGrid1->horizontalHeader()->setHighlightSections(false);
  StringGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  StringGrid1->verticalHeader()->setDefaultSectionSize(StringGrid1->fontMetrics().height() + 6);
  StringGrid1->verticalHeader()->setFixedWidth(ColumnWidth(27));
  StringGrid1->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // No horizontal bar is needed because the grid is as wide as its visible columns. The vertical
  // bar stays on, and SetColumns reserves its width.
  StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // GridRowCount includes the title row, which the table keeps in its header, hence one row less.
  StringGrid1->setRowCount(GridRowCount - 1);
  // Number cells take what a number can hold, as the cells show it (an
  // exponent where one is needed); the comment of a cycle point takes any
  // text.
  keyFilter_ = new NumericKeyFilter(
      [this](char32_t& key) { FilterNumberTextKey(key, model_.DecimalSeparator, prompts_); },
      this,
      [this](const QModelIndex& index) {
        // Back to the logic's column number: the comment column 5 is column 4 in the table.
        // Outside cycle mode column 5 is filtered like the others.
        const int col = index.column() + 1;
        return !(model_.CycleDataMode && col == 5);
      });
  // The same object serves twice: as delegate it provides the cell editors, and as event filter it
  // sees keys that arrive at the grid itself, where typing can open an editor.
  StringGrid1->setItemDelegate(keyFilter_);
  StringGrid1->installEventFilter(keyFilter_);

  NextBtn = CommandButton(this, "NextBtn", QStringLiteral("Next Speed"));
  PrevBtn = CommandButton(this, "PrevBtn", QStringLiteral("Previous Speed"));
  NewLineBtn = CommandButton(this, "NewLineBtn", QStringLiteral("New Speed Line"));
  EditSpdBtn = CommandButton(this, "EditSpdBtn", QStringLiteral("Edit Speed Value"));
  ClearSurgeBtn = CommandButton(this, "ClearSurgeBtn", QStringLiteral("Clear Surge Mark"));
  ClearLineBtn = CommandButton(this, "ClearLineBtn", QStringLiteral("Clear Speed Line"));
  AbortBtn = CommandButton(this, "AbortBtn", QStringLiteral("Clear All Data"));
  PlotThisLine = CommandButton(this, "PlotThisLine", QStringLiteral("Show One/All Lines"));
  ShowRefBtn = CommandButton(this, "ShowRefBtn", QStringLiteral("Show Reference"));
  NoGridBtn = CommandButton(this, "NoGridBtn", QStringLiteral("No Grid"));
  CoarseGridBtn = CommandButton(this, "CoarseGridBtn", QStringLiteral("Coarse Grid"));
  FineGridBtn = CommandButton(this, "FineGridBtn", QStringLiteral("Fine Grid"));
  CloseBtn = CommandButton(this, "CloseBtn", QStringLiteral("Exit"));
  // Checkable but not exclusive by themselves: SetGridStyle sets the state of all three, so a
  // click on the button already checked, which Qt would uncheck, leaves it checked.
  for (QPushButton* b : {NoGridBtn, CoarseGridBtn, FineGridBtn}) b->setCheckable(true);

  auto* buttons = new QGridLayout;
  buttons->addWidget(PrevBtn, 0, 0);
  buttons->addWidget(NextBtn, 0, 1);
  buttons->addWidget(NewLineBtn, 1, 0);
  buttons->addWidget(EditSpdBtn, 1, 1);
  buttons->addWidget(ClearLineBtn, 2, 0);
  buttons->addWidget(ClearSurgeBtn, 2, 1);
  buttons->addWidget(PlotThisLine, 3, 0);
  buttons->addWidget(ShowRefBtn, 3, 1);
  buttons->addWidget(AbortBtn, 4, 0);
  buttons->addWidget(CloseBtn, 4, 1);
  auto* left = new QVBoxLayout;
  left->addWidget(StringGrid1, 1);
  left->addLayout(buttons);

  // The plot panel: a selector and a reset button above each paint box.
  Splitter1 = new QSplitter(Qt::Vertical, this);
  Splitter1->setObjectName(QStringLiteral("Splitter1"));
  // Object names per slot: selector, reset button, paint box. They follow the names of the public
  // members assigned after the loop.
  const char* const names[2][3] = {{"ComboBox1", "ResetBtn1", "PaintBox1"}, {"ComboBox2", "ResetBtn2", "PaintBox2"}};
  for (int slot = 0; slot < 2; ++slot) {
    const char* const* name = names[slot];
    PicturePane* pane = AddPicture(
        slot, name[2],
        [](const ManualInputLogic& l, int plot, DrawingSurface& s, int w, int h) { l.DrawPlot(plot, s, w, h); },
        nullptr, name[0], name[1]);
    Plots[static_cast<std::size_t>(slot)] = pane;
    pane->Box->setMinimumSize(200, 150);
    // A paint box that changes size shows its plot with automatic scaling.
    HandleEventsOf(pane->Box, [this, slot](QEvent* event) {
      if (event->type() == QEvent::Resize) logic_.Pictures.Reset(slot);
      return false;
    });
    // The slot is captured by value, as the handler runs long after the loop variable is gone.
    connect(pane, &PicturePane::resetRequested, this, [this, slot] { Run([this, slot] { logic_.ResetPlot(slot); }); });
    Splitter1->addWidget(pane);
  }
  // Direct pointers to the widgets inside the panes, valid only once AddPicture has made both.
  ComboBox1 = Plots[0]->List, ResetBtn1 = Plots[0]->ResetBtn, PaintBox1 = Plots[0]->Box;
  ComboBox2 = Plots[1]->List, ResetBtn2 = Plots[1]->ResetBtn, PaintBox2 = Plots[1]->Box;
  // Dragging the splitter cannot shrink either plot to nothing.
  Splitter1->setChildrenCollapsible(false);
  auto* gridStyles = new QHBoxLayout;
  gridStyles->addStretch();
  for (QPushButton* b : {NoGridBtn, CoarseGridBtn, FineGridBtn}) gridStyles->addWidget(b);
  auto* right = new QVBoxLayout;
  right->addWidget(Splitter1, 1);
  right->addLayout(gridStyles);

  auto* status = new QStatusBar(this);
  status->setObjectName(QStringLiteral("StatusBar1"));
  status->setSizeGripEnabled(false);
  for (std::size_t i = 0; i < StatusPanels.size(); ++i) {
    StatusPanels[i] = new QLabel(status);
    StatusPanels[i]->setObjectName(QStringLiteral("Panel%1").arg(i));
    // The first two panels keep a narrow width with no stretch; the last one takes the space that
    // remains.
    StatusPanels[i]->setMinimumWidth(i < 2 ? 160 : 200);
    status->addWidget(StatusPanels[i], i < 2 ? 0 : 1);
  }

  auto* body = new QHBoxLayout;
  body->addLayout(left);
  body->addLayout(right, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(MainMenu);
  layout->addLayout(body, 1);
  layout->addWidget(status);

  // Commands.
  auto command = [this](auto* sender, auto signal, std::function<void()> f) {
    // f is copied into the connection, because the std::function passed in ends with this call
    // while the connection stays. The sender is generic so that buttons and menu actions share one
    // path.
    connect(sender, signal, this, [this, f] { Run(f); });
  };
  // A button and its menu item call the same logic method; ShowState likewise switches both
  // together, so a change to one of them belongs in the other too.
  command(NextBtn, &QPushButton::clicked, [this] { logic_.NextBtnClick(); });
  command(Incr1, &QAction::triggered, [this] { logic_.NextBtnClick(); });
  command(PrevBtn, &QPushButton::clicked, [this] { logic_.PrevBtnClick(); });
  command(Decr1, &QAction::triggered, [this] { logic_.PrevBtnClick(); });
  command(NewLineBtn, &QPushButton::clicked, [this] { logic_.NewLineBtnClick(); });
  command(New1, &QAction::triggered, [this] { logic_.NewLineBtnClick(); });
  command(EditSpdBtn, &QPushButton::clicked, [this] { logic_.EditSpdBtnClick(); });
  command(EditSpeedValue1, &QAction::triggered, [this] { logic_.EditSpdBtnClick(); });
  command(ClearSurgeBtn, &QPushButton::clicked, [this] { logic_.ClearSurgeBtnClick(); });
  command(ClearSurgeMark1, &QAction::triggered, [this] { logic_.ClearSurgeBtnClick(); });
  command(ClearLineBtn, &QPushButton::clicked, [this] { logic_.ClearLineBtnClick(); });
  // Showing one or all lines also forgets the range other diagrams asked for.
  auto showLines = [this](void (ManualInputLogic::*click)()) {
    plot_.min_x = plot_.max_x = plot_.min_y = plot_.max_y = 0;
    (logic_.*click)();
  };
  // The click is passed as a member pointer, so that the three commands share the clearing of the
  // range, which comes before the logic's own work.
  command(PlotThisLine, &QPushButton::clicked, [showLines] { showLines(&ManualInputLogic::PlotThisLineClick); });
  command(OneLine1, &QAction::triggered, [showLines] { showLines(&ManualInputLogic::OneLineClick); });
  command(AllLines1, &QAction::triggered, [showLines] { showLines(&ManualInputLogic::AllLinesClick); });
  command(AbortBtn, &QPushButton::clicked, [this] { logic_.AbortBtnClick(); });
  CloseBy(CloseBtn, [this] { Run([this] { logic_.CloseBtn1Click(); }); });
  connect(ShowRefBtn, &QPushButton::clicked, this,
          [this] { windows_.ShowModal(FormId::ReferenceInput, Placement::OverMainWindow); });
  connect(Help1, &QAction::triggered, this, [this] { ShowHelp(); });

  // Qt sends this signal for changes made by code as well, which is why CellChanged checks
  // fillingGrid_.
  connect(StringGrid1, &QTableWidget::cellChanged, this, &TManualInput::CellChanged);
  connect(StringGrid1, &QTableWidget::cellClicked, this, [this] { logic_.StringGrid1Click(); });
  connect(StringGrid1, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
    // Row before column here, both moved to the logic's numbering: a double click on the table's
    // cell (0, 0) arrives as (1, 1).
    Run([this, row, column] { logic_.StringGrid1DblClick(row + 1, column + 1); });
  });
  // The signal also carries the previous cell; the handler takes only the new one.
  connect(StringGrid1, &QTableWidget::currentCellChanged, this,
          [this](int row, int column) { SelectCell(row, column); });

  connect(NoGridBtn, &QPushButton::clicked, this, [this] { SetGridStyle(0); });
  connect(CoarseGridBtn, &QPushButton::clicked, this, [this] { SetGridStyle(1); });
  connect(FineGridBtn, &QPushButton::clicked, this, [this] { SetGridStyle(2); });

  // The logic reaches the window only through these callbacks: Close ends it, LayoutReady rebuilds
  // selectors and columns, Refresh brings the widgets up to date in the middle of a command.
  ClosesOnRequest(logic_.Close);
  logic_.LayoutReady = [this] { LayOut(); };
  logic_.Refresh = [this] { Sync(); };

  // FormCreate.
  logic_.FormCreate();
  InitEditorPlotSettings(settings_, plot_);
  // Sets only the look of the button. setChecked does not emit clicked, so SetGridStyle does not
  // run and nothing is redrawn here.
  CoarseGridBtn->setChecked(true);
  SetFormSize(this, 1024, 768);
}

TManualInput::~TManualInput() = default;

// Takes the logic's numbering, so (1, 1) is the table's item (0, 0). Row 0 and column 0 are read
// from the headers, with "Point" as a fixed text for the corner. A header or cell without an item
// gives an empty string.
std::string TManualInput::CellText(int row, int col) const {
  if (row == 0) {
    const QTableWidgetItem* h = col == 0 ? nullptr : StringGrid1->horizontalHeaderItem(col - 1);
    return col == 0 ? "Point" : h ? Cp1252FromQString(h->text()) : std::string();
  }
  if (col == 0) {
    const QTableWidgetItem* h = StringGrid1->verticalHeaderItem(row - 1);
    return h ? Cp1252FromQString(h->text()) : std::string();
  }
  const QTableWidgetItem* item = StringGrid1->item(row - 1, col - 1);
  return item ? Cp1252FromQString(item->text()) : std::string();
}

// --- Opening and closing ---------------------------------------------------

// Once the window is on the screen: opening may ask for the first line's value
// over it.
void TManualInput::FormActivate() {
  // The plots shown blank until the first line is drawn.
  for (PaintBox* box : {PaintBox1, PaintBox2}) box->MarkDue();
  Run([this] { logic_.FormActivate(); });
}

void TManualInput::LayOut() {
  // The selectors and the columns follow the mode, the map and the line word.
  const bool cycle = model_.CycleDataMode;
  for (QComboBox* c : {ComboBox1, ComboBox2}) {
    // Clearing and refilling loses the selection, so the indices are set again from PlotKind
    // below, once the items exist.
    c->clear();
    for (const std::string& item : EditorPlotItems(model_, cycle)) c->addItem(QStringFromCp1252(item));
  }
  ComboBox1->setCurrentIndex(logic_.PlotKind[0]);
  ComboBox2->setCurrentIndex(logic_.PlotKind[1]);
  SetColumns();
}

// The open cell editor is committed first, so that its text reaches the logic through CellChanged
// before the logic decides about closing. Tag is copied whatever the answer, for the caller to see
// whether data were changed. If the window stays open, its widgets are synchronised, since the
// question itself may have changed the logic's state.
bool TManualInput::FormCloseQuery() {
  NumericKeyFilter::CommitOpenEditor(*StringGrid1);
  const bool canClose = logic_.FormCloseQuery();
  Tag = logic_.Tag;
  DrawDuePictures();
  if (!canClose) Sync();
  return canClose;
}

// --- The grid --------------------------------------------------------------

void TManualInput::ReadWidgets() {
  // Closing the editor raises cellChanged, which hands the text to CellEdited. Without this, a
  // command started while a cell is being edited would work on the old value.
  NumericKeyFilter::CommitOpenEditor(*StringGrid1);
  // The selectors are the source of PlotKind during normal use; LayOut goes the other way when it
  // refills them.
  logic_.PlotKind = {ComboBox1->currentIndex(), ComboBox2->currentIndex()};
}

int TManualInput::ColumnWidth(int width) const {
  // The widths are those of a font with digits 5 pixels wide; a wider font
  // widens the columns in proportion, so that five digits still fit.
  const double digit = StringGrid1->fontMetrics().horizontalAdvance(QStringLiteral("0123456789")) / 10.0;
  // With digits 7 pixels wide, 27 becomes 27 * 1.4 = 37.8, rounded to 38. Narrower digits do not
  // shrink a column, as the factor is at least 1. A width of 0 stays 0, which SetColumns relies on
  // to hide a column.
  return static_cast<int>(std::lround(width * std::max(1.0, digit / 5.0)));
}

// Takes over titles and widths from the logic's columns and fits the grid to their sum. Entry 0
// stands for the row titles and is skipped. The flag is needed here because changing the column
// count can move the current cell, which would otherwise look like a selection by the user.
void TManualInput::SetColumns() {
  const std::vector<GridColumn>& columns = logic_.Columns;
  fillingGrid_ = true;
  StringGrid1->setColumnCount(static_cast<int>(columns.size()) - 1);
  int width = StringGrid1->verticalHeader()->width();
  for (int c = 1; c < static_cast<int>(columns.size()); ++c) {
    const int w = ColumnWidth(columns[static_cast<std::size_t>(c)].Width);
    // The table owns its header items and deletes the old one when a new one is set.
    StringGrid1->setHorizontalHeaderItem(
        c - 1, new QTableWidgetItem(QStringFromCp1252(columns[static_cast<std::size_t>(c)].Title)));
    // Width 0 means hidden. The column still exists, so the numbering of the columns after it does
    // not change.
    StringGrid1->setColumnHidden(c - 1, w == 0);
    if (w > 0) StringGrid1->setColumnWidth(c - 1, w);
    width += w;
  }
  for (int r = 1; r < GridRowCount; ++r)
    StringGrid1->setVerticalHeaderItem(r - 1, new QTableWidgetItem(QStringLiteral("  %1").arg(r)));
  // Frame and scroll bar lie outside the columns. The size hint is used because the bar may not
  // have its final size before the window is laid out.
  width += 2 * StringGrid1->frameWidth() + StringGrid1->verticalScrollBar()->sizeHint().width();
  StringGrid1->setFixedWidth(width);
  // The flag is a plain bool, not a counter, so filling must not be nested: ShowState lets
  // SetColumns finish before it calls SyncGrid.
  fillingGrid_ = false;
}

// Copies the logic's cells into the table, creating items where none exist yet. Items are reused
// and written only where flags or text differ, which saves signals and repainting when little has
// changed.
void TManualInput::SyncGrid() {
  fillingGrid_ = true;
  const int columns = StringGrid1->columnCount();
  const bool cycle = model_.CycleDataMode;
  for (int r = 1; r < GridRowCount; ++r)
    for (int c = 1; c <= columns; ++c) {
      const QString text = QStringFromCp1252(logic_.Cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
      QTableWidgetItem* item = StringGrid1->item(r - 1, c - 1);
      if (!item) {
        item = new QTableWidgetItem;
        StringGrid1->setItem(r - 1, c - 1, item);
      }
      // The surge mark is set by a double click, not typed.
      Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
      // Column 1 holds the surge mark only for speed lines; with cycle data it can be edited like
      // the rest.
      if (cycle || c != 1) flags |= Qt::ItemIsEditable;
      if (item->flags() != flags) item->setFlags(flags);
      if (item->text() != text) item->setText(text);
    }
  fillingGrid_ = false;
}

void TManualInput::ShowState() {
  // Only the number of columns is compared, with one added for the row titles: 7 table columns
  // match 8 entries. New titles or widths with the same count arrive through LayOut instead. This
  // has to come before SyncGrid, which takes its column range from the table.
  if (logic_.Columns.size() != static_cast<std::size_t>(StringGrid1->columnCount()) + 1) SetColumns();
  SyncGrid();
  const ManualInputTexts& t = logic_.Texts;
  setWindowTitle(QStringFromCp1252(t.Caption));
  Speed1->setTitle(QStringFromCp1252(t.SpeedMenu));
  NextBtn->setText(QStringFromCp1252(t.NextBtn));
  PrevBtn->setText(QStringFromCp1252(t.PrevBtn));
  NewLineBtn->setText(QStringFromCp1252(t.NewLineBtn));
  EditSpdBtn->setText(QStringFromCp1252(t.EditSpdBtn));
  EditSpeedValue1->setText(QStringFromCp1252(t.EditSpdBtn));
  ClearLineBtn->setText(QStringFromCp1252(t.ClearLineBtn));
  for (std::size_t i = 0; i < StatusPanels.size(); ++i) StatusPanels[i]->setText(QStringFromCp1252(logic_.Panels[i]));

  const ManualInputButtons& b = logic_.Buttons;
  for (QPushButton* w : {ClearSurgeBtn, NextBtn, PrevBtn, EditSpdBtn, NewLineBtn, ClearLineBtn, PlotThisLine})
    w->setVisible(b.LineCommandsVisible);
  // A submenu is hidden through its menu action; the QMenu's own visibility concerns only the
  // popup.
  Speed1->menuAction()->setVisible(b.LineCommandsVisible);
  for (QWidget* w : {static_cast<QWidget*>(NextBtn)}) w->setEnabled(b.NextEnabled);
  Incr1->setEnabled(b.NextEnabled);
  PrevBtn->setEnabled(b.PrevEnabled);
  Decr1->setEnabled(b.PrevEnabled);
  NewLineBtn->setEnabled(b.NewLineEnabled);
  New1->setEnabled(b.NewLineEnabled);
  ClearLineBtn->setEnabled(b.ClearLineEnabled);
  ClearSurgeBtn->setEnabled(b.ClearSurgeEnabled);
  ClearSurgeMark1->setEnabled(b.ClearSurgeEnabled);
  PlotThisLine->setEnabled(b.ShowOneAllEnabled);
  ShowRefBtn->setVisible(b.ShowRefVisible);
}

// Hands the text over directly and not through Run, as ReadWidgets itself ends up here when it
// commits an open editor. A cell without an item counts as empty text.
void TManualInput::CellChanged(int row, int column) {
  if (fillingGrid_) return;
  const QTableWidgetItem* item = StringGrid1->item(row, column);
  logic_.CellEdited(row + 1, column + 1, item ? Cp1252FromQString(item->text()) : std::string());
}

void TManualInput::SelectCell(int row, int column) {
  // Qt reports row -1 when there is no current cell any more; that is not a selection.
  if (fillingGrid_ || row < 0) return;
  // Column before row in this call, the reverse of StringGrid1DblClick.
  Run([this, row, column] { logic_.StringGrid1SelectCell(column + 1, row + 1); });
}

// --- Plots -----------------------------------------------------------------

void TManualInput::SetGridStyle(int style) {
  // Style 0 is no grid, 1 coarse and 2 fine. It is stored before the redraw, so that the plots are
  // drawn with the new style.
  plot_.GridLineStyle = static_cast<std::uint16_t>(style);
  NoGridBtn->setChecked(style == 0);
  CoarseGridBtn->setChecked(style == 1);
  FineGridBtn->setChecked(style == 2);
  Run([this] { logic_.Redraw(); });
}

}  // namespace cambrel
