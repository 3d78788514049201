/*
 * Puts the chart-reading logic behind a window of menus, tool buttons, a point table, a picture
 * and a small value entry. Buttons, menu items and table signals pass their commands to logic_,
 * which holds the state; ShowState then copies captions, enabling, check marks, table and entry
 * from the logic back into the widgets. Typed entry texts travel the other way in ReadWidgets, and
 * must do so before the entry is shown again. Table rows count from 1 in the logic and from 0 in
 * the grid, and texts are converted between Cp1252 and QString at this border.
 */
#include "app/BitMapForm.h"

#include <QAction>
#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <utility>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>
#include <string>
#include <tuple>

#include "app/BitMapCanvas.h"
#include "app/Pictures.h"
#include "drawing/qt/QtText.h"
#include "model/MapModel.h"
#include "model/TextCodec.h"
#include "ui/CommandButtons.h"
#include "ui/GridSizing.h"
#include "ui/NumericEditFilter.h"
#include "ui/PictureMouseRoute.h"
#include "ui/core/HelpTopics.h"

namespace cambrel {

namespace {

constexpr int BlinkInterval = 300;  // ms

// Writes a text only where it differs. In a line edit, setText would move the cursor to the end
// and drop the selection and undo history even when the text stays the same.
template <class Widget>
void ShowText(Widget* w, const QString& text) {
  if (w->text() != text) w->setText(text);
}

// Cell editors of the point table take number keys only.
class NumberCellDelegate : public QStyledItemDelegate {
 public:
  NumberCellDelegate(QObject* keyFilter, QObject* parent) : QStyledItemDelegate(parent), keyFilter_(keyFilter) {}
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    // The view makes an editor for each edit, so the filter is installed every time; the base
    // class may return null.
    if (editor) editor->installEventFilter(keyFilter_);
    return editor;
  }

 private:
  QObject* keyFilter_;
};

}  // namespace

TBitMapForm::TBitMapForm(const WindowContext& context, QWidget* parent)
    : LogicWindow(context, "BitMapForm", QStringLiteral("Bitmap"), HelpTopic::BitMapForm, parent, context.Model,
                  context.Prompts) {
  // A window of its own in the task bar, with minimize and maximize boxes.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                 Qt::WindowCloseButtonHint);

  BuildMenus();
  // C++ leaves open which argument is built first, so neither builder may use widgets made by the
  // other. The hooks set further down need canvas_ and therefore come after this line.
  QVBoxLayout* layout = LayOutBeside(BuildToolPanel(), BuildPictureArea());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // Item 0 takes the spare height, so the status bar added below it keeps its own.
  layout->setStretch(0, 1);

  auto* bar = new QStatusBar(this);
  bar->setSizeGripEnabled(false);
  // A width of 0 marks the panel that stretches over the rest of the bar. The loop runs over
  // panels_, which must not have more entries than this list.
  const int widths[] = {190, 110, 160, 160, 0};
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    panels_[i] = new QLabel(bar);
    panels_[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    panels_[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    if (widths[i]) panels_[i]->setFixedWidth(widths[i]);
    bar->addWidget(panels_[i], widths[i] ? 0 : 1);
  }
  layout->addWidget(bar);

  timer1_ = new QTimer(this);
  timer1_->setObjectName(QStringLiteral("Timer1"));
  timer1_->setInterval(BlinkInterval);
  // The timer is created stopped; ShowState starts and stops it. Each tick draws onto the shown
  // image and needs no full redraw.
  connect(timer1_, &QTimer::timeout, this,
          [this] { canvas_->DrawOver([this](DrawingSurface& s) { logic_.Timer1Timer(s); }); });

  // The marks are drawn by the logic as const: they read the map.
  canvas_->SetMarks([&logic = std::as_const(logic_)](DrawingSurface& s) { logic.DrawMarks(s); });
  // An empty result means success, otherwise it is the message of the error. When ReadPicture
  // throws, SetPicture has not been reached and the canvas keeps its former picture. Exceptions
  // other than runtime_error pass through to the caller.
  logic_.LoadPicture = [this](const std::string& path) -> std::string {
    try {
      canvas_->SetPicture(ReadPicture(QString::fromStdString(path)));
    } catch (const std::runtime_error& e) {
      return e.what();
    }
    return {};
  };
  // The size the window returns to when it is restored, since FormActivate shows it maximized.
  SetFormSize(this, 1024, 768);
}

// Enters the button in buttons_, so ShowCommands enables or disables it with the others. It starts
// without a parent and gets one through the panel's layout. With tab focus only, a mouse click
// leaves the keyboard focus where it was.
QPushButton* TBitMapForm::MakeButton(Command c, const QString& caption, const char* objectName) {
  QPushButton* b = CommandButton(nullptr, objectName, caption);
  b->setFocusPolicy(Qt::TabFocus);
  buttons_[c] = b;
  return b;
}

// Gives null for a command that has a button but no entry in menuItems_, such as ReadMeaBtn;
// callers must test for it.
QAction* TBitMapForm::MenuItem(Command c) const {
  auto it = menuItems_.find(c);
  return it == menuItems_.end() ? nullptr : it->second;
}

// Runs before the buttons exist. That works because the handlers look up buttons_ when an item is
// triggered, not while the menus are built.
void TBitMapForm::BuildMenus() {
  QMenu* file = NamedMenu(MainMenu, "File1", QStringLiteral("&File"));
  OnLogic(NamedItem(file, "Open1", QStringLiteral("&Open")), &BitMapFormLogic::ReadMeaBtnClick);
  // The work window's own close item is this window's File > Close.
  AddCloseItem(file);

  connect(NamedItem(MainMenu, "Key1", QStringLiteral("&Key")), &QAction::triggered, this,
          [this] { buttons_[Command::keybtn]->click(); });

  QMenu* read = NamedMenu(MainMenu, "Read1", QStringLiteral("&Read"));
  const std::tuple<Command, const char*, QString> kinds[] = {
      {Command::PiWBtn, "PiW1", QStringLiteral("P/P over &Flow")},
      {Command::EtaWBtn, "EtaW1", QStringLiteral("&Eff over Flow")},
      {Command::PiEtaBtn, "PiEta1", QStringLiteral("&P/P over Eff")}};
  for (const auto& [c, name, caption] : kinds) {
    QAction* a = menuItems_[c] = NamedItem(read, name, caption);
    a->setCheckable(true);
    // Menu and button share one path by pressing the button. Triggering also toggles the item's
    // own check mark, which ShowCommands sets again from the logic's chart kind.
    connect(a, &QAction::triggered, this, [this, c] {
      if (buttons_[c]->isEnabled()) buttons_[c]->click();
    });
  }

  // Kept out of menuItems_ because it is enabled by MarkEnabled, not by the Enabled answer that
  // governs the SurgeBtn button.
  markMenu_ = NamedItem(MainMenu, "Mark1", QStringLiteral("&Mark"));
  OnLogic(markMenu_, &BitMapFormLogic::SurgeBtnClick);

  speedMenu_ = NamedMenu(MainMenu, "Speed1", QStringLiteral("&Speed"));
  const std::tuple<Command, const char*, QString, void (BitMapFormLogic::*)()> lines[] = {
      {Command::NewLineBtn, "NewLine1", QStringLiteral("New &Line"), &BitMapFormLogic::NewLineBtnClick},
      {Command::EditSpdBtn, "EditValue1", QStringLiteral("&Edit Value"), &BitMapFormLogic::EditSpdBtnClick},
      {Command::NextBtn, "Next1", QStringLiteral("&Next"), &BitMapFormLogic::NextBtnClick},
      {Command::PrevBtn, "Prev1", QStringLiteral("&Prev"), &BitMapFormLogic::PrevBtnClick}};
  for (const auto& [c, name, caption, command] : lines)
    OnLogic(menuItems_[c] = NamedItem(speedMenu_, name, caption), command);

  AddHelpItem();
}

QWidget* TBitMapForm::BuildToolPanel() {
  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("ToolPanel"));
  panel->setFixedWidth(300);
  auto* v = new QVBoxLayout(panel);
  v->setContentsMargins(6, 6, 6, 6);
  v->setSpacing(3);

  OnLogic(MakeButton(Command::ReadMeaBtn, QStringLiteral("Read Bitmap"), "ReadMeaBtn"), &BitMapFormLogic::ReadMeaBtnClick);
  v->addWidget(buttons_[Command::ReadMeaBtn]);

  // A button group is exclusive by default: checking one mode button unchecks the other, so
  // ShowCommands needs to check just the current one.
  modeGroup_ = new QButtonGroup(this);
  QPushButton* key = MakeButton(Command::keybtn, QStringLiteral("Scale Setting Mode"), "keybtn");
  QPushButton* read = MakeButton(Command::ReadBtn, QStringLiteral("Reading Mode"), "ReadBtn");
  for (QPushButton* b : {key, read}) {
    b->setCheckable(true);
    modeGroup_->addButton(b);
  }
  OnLogic(key, &BitMapFormLogic::keybtnClick);
  OnLogic(read, &BitMapFormLogic::ReadBtnClick);
  v->addWidget(key);

  kindGroup_ = new QButtonGroup(this);
  const std::tuple<Command, ChartKind, const char*> kinds[] = {
      {Command::PiWBtn, ChartKind::PressureRatioFlow, "PiWBtn"},
      {Command::EtaWBtn, ChartKind::EfficiencyFlow, "EtaWBtn"},
      {Command::PiEtaBtn, ChartKind::PressureRatioEfficiency, "PiEtaBtn"}};
  for (const auto& [c, kind, name] : kinds) {
    // Made without a caption; ShowCommands fills it in from logic_.Captions(), as for the four
    // line buttons below.
    QPushButton* b = MakeButton(c, QString(), name);
    b->setCheckable(true);
    kindGroup_->addButton(b);
    connect(b, &QPushButton::clicked, this, [this, kind] { Run([this, kind] { logic_.ChartKindClick(kind); }); });
    v->addWidget(b);
  }

  auto* lines = new QGridLayout;
  lines->setSpacing(3);
  const std::tuple<Command, const char*, int, int, void (BitMapFormLogic::*)()> lineButtons[] = {
      {Command::NextBtn, "NextBtn", 0, 0, &BitMapFormLogic::NextBtnClick},
      {Command::PrevBtn, "PrevBtn", 0, 1, &BitMapFormLogic::PrevBtnClick},
      {Command::NewLineBtn, "NewLineBtn", 1, 0, &BitMapFormLogic::NewLineBtnClick},
      {Command::EditSpdBtn, "EditSpdBtn", 1, 1, &BitMapFormLogic::EditSpdBtnClick}};
  for (const auto& [c, name, row, col, command] : lineButtons) {
    lines->addWidget(MakeButton(c, QString(), name), row, col);
    OnLogic(buttons_[c], command);
  }
  v->addLayout(lines);

  v->addWidget(read);
  OnLogic(MakeButton(Command::DeleteBtn, QStringLiteral("Erase Point"), "DeleteBtn"), &BitMapFormLogic::DeleteBtnClick);
  v->addWidget(buttons_[Command::DeleteBtn]);
  OnLogic(MakeButton(Command::SurgeBtn, QStringLiteral("Mark as Surge Point"), "SurgeBtn"),
          &BitMapFormLogic::SurgeBtnClick);
  v->addWidget(buttons_[Command::SurgeBtn]);

  // The rows come after the header is set up, so they are laid out once.
  grid_ = NewGrid(0, 4, Qt::Horizontal | Qt::Vertical, panel);
  grid_->setObjectName(QStringLiteral("StringGrid1"));
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setSelectionBehavior(QAbstractItemView::SelectItems);
  grid_->horizontalHeader()->setStretchLastSection(true);
  grid_->verticalHeader()->setDefaultSectionSize(19);
  grid_->verticalHeader()->setMinimumSectionSize(16);
  grid_->setRowCount(PointTableRows);
  // The fourth column stretches over what these three leave: 42 + 68 + 68 = 178 pixels are taken.
  for (int c = 0; c < 3; ++c) grid_->setColumnWidth(c, c == 0 ? 42 : 68);
  auto* keys = new NumericEditFilter(prompts_, [this] { return model_.DecimalSeparator; }, this);
  grid_->setItemDelegate(new NumberCellDelegate(keys, grid_));
  // Grid row 0 is row 1 of the logic. The grid reports row -1 when no cell is current, which must
  // not reach the logic as row 0.
  connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
    if (row >= 0) Run([this, row] { logic_.StringGrid1SelectCell(row + 1); });
  });
  // Also comes for a click on the cell that is already current, where currentCellChanged stays
  // silent. A click on another cell gives both, the selection first.
  connect(grid_, &QTableWidget::cellClicked, this,
          [this](int row, int) { Run([this, row] { logic_.StringGrid1Click(row + 1); }); });
  // Fires for texts set by ShowTable as well as for typed ones. The step holds text by reference,
  // so it has to run before this handler returns.
  connect(grid_, &QTableWidget::cellChanged, this, [this](int row, int column) {
    const std::string text = Cp1252FromQString(grid_->item(row, column)->text());
    Run([this, row, column, &text] { logic_.CellEdited(row + 1, column, text); });
  });
  v->addWidget(grid_, 1);

  CloseBy(MakeButton(Command::CloseBtn, QStringLiteral("Exit to Main Window"), "CloseBtn"), [this] { close(); });
  v->addWidget(buttons_[Command::CloseBtn]);
  return panel;
}

QWidget* TBitMapForm::BuildPictureArea() {
  auto* area = new QWidget(this);
  auto* grid = new QGridLayout(area);
  grid->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new QScrollArea(area);
  scroll->setObjectName(QStringLiteral("ScrollBox1"));
  canvas_ = new BitMapCanvas;
  canvas_->setObjectName(QStringLiteral("PaintBox1"));
  // The first function redraws picture and marks in full; the second lays a tool's feedback over
  // what is shown.
  AddPicture(logic_.Pictures, BitMapFormLogic::Chart, canvas_, [this] { canvas_->Redraw(); },
             [this](const std::function<void(DrawingSurface&)>& draw) { canvas_->DrawFeedback(draw); });
  scroll->setWidget(canvas_);
  grid->addWidget(scroll, 0, 0);

  // The value entry lies over the picture's top left corner.
  panel2_ = new QFrame(area);
  panel2_->setObjectName(QStringLiteral("Panel2"));
  panel2_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel2_->setAutoFillBackground(true);
  auto* entry = new QGridLayout(panel2_);
  label1_ = new QLabel(panel2_);
  label1_->setObjectName(QStringLiteral("Label1"));
  const char* labelNames[] = {"x_value_Lbl", "y_value_Lbl"};
  const char* editNames[] = {"Edit1", "Edit2"};
  auto* keys = new NumericEditFilter(prompts_, [this] { return model_.DecimalSeparator; }, this);
  for (std::size_t i = 0; i < 2; ++i) {
    valueLabels_[i] = new QLabel(panel2_);
    valueLabels_[i]->setObjectName(QString::fromLatin1(labelNames[i]));
    QLineEdit* e = edits_[i] = new QLineEdit(panel2_);
    e->setObjectName(QString::fromLatin1(editNames[i]));
    e->installEventFilter(keys);
    e->setFixedWidth(120);
    connect(e, &QLineEdit::returnPressed, this, [this] { Run([this] { logic_.OKBtnClick(); }); });
  }
  okBtn_ = new QPushButton(QStringLiteral("OK"), panel2_);
  okBtn_->setObjectName(QStringLiteral("OKBtn"));
  cancelBtn_ = new QPushButton(QStringLiteral("Cancel"), panel2_);
  cancelBtn_->setObjectName(QStringLiteral("CancelBtn"));
  // As auto-default buttons of a dialog they could answer Enter too, while returnPressed of the
  // edits already calls OKBtnClick.
  for (QPushButton* b : {okBtn_, cancelBtn_}) b->setAutoDefault(false);
  OnLogic(okBtn_, &BitMapFormLogic::OKBtnClick);
  OnLogic(cancelBtn_, &BitMapFormLogic::CancelBtnClick);
  // Values typed into the entry and not taken are asked about before the
  // window is left (Cancel and Escape drop them by their own choice).
  AsksBeforeLosing({[this] {
                      // Typing in the edits is not connected to the logic, so the current texts
                      // are handed over before it is asked about them.
                      ReadWidgets();
                      return logic_.EntryTyped();
                    },
                    [this] {
                      // The values count as taken when the entry has closed. If it is still shown
                      // after OK, the answer is false.
                      Run([this] { logic_.OKBtnClick(); });
                      return !logic_.Entry().Shown();
                    },
                    [this] { Run([this] { logic_.CancelBtnClick(); }); }});
  entry->addWidget(label1_, 0, 0, 1, 2);
  entry->addWidget(valueLabels_[0], 1, 0);
  entry->addWidget(edits_[0], 1, 1);
  entry->addWidget(valueLabels_[1], 2, 0);
  entry->addWidget(edits_[1], 2, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(okBtn_);
  buttons->addWidget(cancelBtn_);
  entry->addLayout(buttons, 3, 0, 1, 2);
  // Shares cell 0, 0 with the scroll area, so it floats over the top right without taking room
  // from the picture.
  grid->addWidget(panel2_, 0, 0, Qt::AlignTop | Qt::AlignRight);
  panel2_->hide();
  return area;
}

// ---------------------------------------------------------------- the steps

void TBitMapForm::FormActivate() {
  showMaximized();
  Run([this] { logic_.FormActivate(); });
}

bool TBitMapForm::FormCloseQuery() {
  // Stays false, keeping the window open, unless the logic's answer is stored by the step. The
  // answer is read right after Run, so the step must have finished by then.
  bool closes = false;
  Run([this, &closes] { closes = logic_.FormCloseQuery(Tag); });
  return closes;
}

void TBitMapForm::keyPressEvent(QKeyEvent* event) {
  // Escape belongs to the value entry; the window closes by its commands.
  if (event->key() == Qt::Key_Escape) {
    Run([this] { logic_.EscapePressed(); });
    event->accept();
    return;
  }
  LogicWindow::keyPressEvent(event);
}

// Covers the two entry edits; table cells reach the logic one by one through cellChanged.
void TBitMapForm::ReadWidgets() {
  logic_.SetEntryTexts(Cp1252FromQString(edits_[0]->text()), Cp1252FromQString(edits_[1]->text()));
}

// ShowRequests comes after the table and the entry: it scrolls to items that ShowTable creates and
// sets the focus in edits that ShowEntry enables and shows.
void TBitMapForm::ShowState() {
  ShowCommands();
  ShowTable();
  ShowEntry();
  for (std::size_t i = 0; i < panels_.size(); ++i)  // a panel may name the picture's file
    ShowText(panels_[i], QString::fromStdString(ShownTextToUtf8(logic_.Panels()[i])));
  ShowRequests();
  // Touches the timer only on a change. Calling start on a running timer begins its interval anew,
  // so frequent updates would hold back the blinking.
  if (logic_.Blinking() != timer1_->isActive()) logic_.Blinking() ? timer1_->start() : timer1_->stop();
}

void TBitMapForm::SyncPictureState() {
  // Must come before Sync: ShowEntry writes the logic's texts into the edits, and typing not yet
  // handed over would be lost.
  ReadWidgets();
  Sync();
}

void TBitMapForm::ShowCommands() {
  // The pairs below refer to strings inside c, so c has to outlive the loop over them.
  const BitMapCaptions c = logic_.Captions();
  const std::pair<Command, const std::string&> captions[] = {
      {Command::NextBtn, c.NextBtn}, {Command::PrevBtn, c.PrevBtn}, {Command::NewLineBtn, c.NewLineBtn},
      {Command::EditSpdBtn, c.EditSpdBtn}, {Command::PiWBtn, c.PiWBtn}, {Command::EtaWBtn, c.EtaWBtn},
      {Command::PiEtaBtn, c.PiEtaBtn}};
  for (const auto& [command, caption] : captions) ShowText(buttons_[command], QStringFromCp1252(caption));
  for (std::size_t i = 0; i < c.TableTitles.size(); ++i) {
    const QString title = QStringFromCp1252(c.TableTitles[i]);
    const QTableWidgetItem* header = grid_->horizontalHeaderItem(static_cast<int>(i));
    // The grid owns its header items and deletes the old one when it is replaced.
    if (!header || header->text() != title)
      grid_->setHorizontalHeaderItem(static_cast<int>(i), new QTableWidgetItem(title));
  }

  for (const auto& [command, button] : buttons_) {
    button->setEnabled(logic_.Enabled(command));
    if (QAction* a = MenuItem(command)) a->setEnabled(logic_.Enabled(command));
  }
  buttons_[logic_.InReadingMode() ? Command::ReadBtn : Command::keybtn]->setChecked(true);
  const ChartKind kind = logic_.Kind();
  const Command kindCommand = kind == ChartKind::PressureRatioFlow ? Command::PiWBtn
                              : kind == ChartKind::EfficiencyFlow  ? Command::EtaWBtn
                                                                   : Command::PiEtaBtn;
  // setChecked does not emit clicked, so showing the kind does not call ChartKindClick again.
  buttons_[kindCommand]->setChecked(true);
  // The menu items are in no exclusive group, so each of the three is set, the unchecked ones too.
  for (Command k : {Command::PiWBtn, Command::EtaWBtn, Command::PiEtaBtn}) menuItems_[k]->setChecked(k == kindCommand);
  markMenu_->setEnabled(logic_.MarkEnabled());
  speedMenu_->menuAction()->setEnabled(logic_.SpeedEnabled());
  grid_->setEnabled(logic_.GridEnabled());
}

void TBitMapForm::ShowTable() {
  const PointTable& table = logic_.Reading().Table;
  for (int r = 1; r <= PointTableRows; ++r)
    for (int c = 0; c < 4; ++c) {
      const QString text = QStringFromCp1252(table[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
      QTableWidgetItem* item = grid_->item(r - 1, c);
      // Items are created the first time a cell is shown; the grid owns them and later calls reuse
      // them.
      if (!item) grid_->setItem(r - 1, c, item = new QTableWidgetItem);
      ShowText(item, text);
    }
}

void TBitMapForm::ShowEntry() {
  const ScaleValueEntry& e = logic_.Entry();
  ShowText(label1_, QStringFromCp1252(e.Heading));
  for (std::size_t i = 0; i < 2; ++i) {
    ShowText(valueLabels_[i], QStringFromCp1252(e.Labels[i]));
    ShowText(edits_[i], QStringFromCp1252(e.Texts[i]));
    edits_[i]->setEnabled(e.Enabled[i]);
  }
  // isHidden tells the panel's own state even while the window is not on screen, when isVisible
  // would be false. Raising puts it above the scroll area in the same cell.
  if (e.Shown() && panel2_->isHidden()) {
    panel2_->show();
    panel2_->raise();
  } else if (!e.Shown()) {
    panel2_->hide();
  }
}

void TBitMapForm::ShowRequests() {
  // Held as a copy because setCurrentCell can emit currentCellChanged and so start another step in
  // the middle of this method.
  const BitMapRequests r = logic_.TakeRequests();
  // Rows count from 1 with 0 for no request, and a negative column means that any column will do.
  // Row 5 with column -1 does nothing if grid row 4 is current; otherwise it moves there and keeps
  // the present column, or takes column 0 when no cell was current.
  if (r.CurrentRow > 0 && (r.CurrentColumn >= 0 || grid_->currentRow() != r.CurrentRow - 1))
    grid_->setCurrentCell(r.CurrentRow - 1,
                          r.CurrentColumn >= 0 ? r.CurrentColumn : std::max(grid_->currentColumn(), 0));
  if (r.ScrollToRow > 0) grid_->scrollToItem(grid_->item(r.ScrollToRow - 1, 1));
  // 1 stands for the first edit and 2 for the second; 0 leaves the focus alone.
  if (r.FocusEdit > 0) edits_[static_cast<std::size_t>(r.FocusEdit - 1)]->setFocus();
}

}  // namespace cambrel
