#include "app/BitMapForm.h"

#include <QAction>
#include <QButtonGroup>
#include <QCoreApplication>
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
#include <QVBoxLayout>
#include <stdexcept>

#include "app/BitMapCanvas.h"
#include "app/BitMapMarks.h"
#include "app/Pictures.h"
#include "model/MapModel.h"
#include "model/NumberFormat.h"
#include "model/NumberText.h"
#include "model/Prompts.h"
#include "model/TextCodec.h"
#include "ui/GridSizing.h"
#include "ui/NumericEditFilter.h"
#include "ui/SelectCursor.h"
#include "ui/core/HelpTopics.h"

namespace cambrel {

namespace {

constexpr int BlinkInterval = 300;       // ms

QString FromCp1252(const std::string& s) { return QString::fromStdString(Cp1252ToUtf8(s)); }
std::string ToCp1252(const QString& s) { return Utf8ToCp1252(s.toStdString()); }

std::string FileNameOnly(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Cell editors of the point table take number keys only.
class NumberCellDelegate : public QStyledItemDelegate {
 public:
  NumberCellDelegate(QObject* keyFilter, QObject* parent) : QStyledItemDelegate(parent), keyFilter_(keyFilter) {}
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (editor) editor->installEventFilter(keyFilter_);
    return editor;
  }

 private:
  QObject* keyFilter_;
};

}  // namespace

TBitMapForm::TBitMapForm(MapModel& model, Prompter& prompts) : m_(model), prompts_(prompts), reading_(model, prompts) {
  setObjectName(QStringLiteral("BitMapForm"));
  setWindowTitle(QStringLiteral("Bitmap"));
  setProperty("HelpContext", HelpTopic::BitMapForm);
  // A window of its own in the task bar, with minimize and maximize boxes.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                 Qt::WindowCloseButtonHint);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  BuildMenus();
  auto* body = new QHBoxLayout;
  body->addWidget(BuildToolPanel());
  body->addWidget(BuildPictureArea(), 1);
  layout->addLayout(body, 1);

  auto* bar = new QStatusBar(this);
  bar->setSizeGripEnabled(false);
  const int widths[] = {190, 110, 160, 160, 0};
  for (int i = 0; i < 5; ++i) {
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
  connect(timer1_, &QTimer::timeout, this, &TBitMapForm::Timer1Timer);

  canvas_->SetMarks([this](DrawingSurface& s) {
    DrawDigitizerMarks(s, {markers_, markerShown_, allPoints_, lineVisible_, guideFrom_, guideTo_});
  });
  canvas_->OnMouseDown = [this](int x, int y) {
    if (reading_mode_) ReadingMouseDown(x, y);
    else ScaleMouseDown(x, y);
  };
  canvas_->OnMouseMove = [this](int x, int y) {
    if (reading_mode_) ReadingMouseMove(x, y);
    else ScaleMouseMove(x, y);
  };
  canvas_->OnMouseUp = [this](int x, int y) {
    if (!reading_mode_) ScaleMouseUp(x, y);
  };
  resize(1024, 768);
}

QPushButton* TBitMapForm::MakeButton(Command c, const QString& caption, const char* objectName) {
  auto* b = new QPushButton(caption);
  b->setObjectName(QString::fromLatin1(objectName));
  b->setAutoDefault(false);
  b->setFocusPolicy(Qt::TabFocus);
  buttons_[c] = b;
  return b;
}

void TBitMapForm::BuildMenus() {
  auto* bar = new QMenuBar(this);
  layout()->setMenuBar(bar);
  auto item = [this](QMenu* menu, const QString& caption, const char* name, auto slot) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  QMenu* file = bar->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("File1"));
  item(file, QStringLiteral("&Open"), "Open1", [this] { ReadMeaBtnClick(); });
  item(file, QStringLiteral("&Close"), "Close1", [this] { close(); });

  QAction* key = bar->addAction(QStringLiteral("&Key"));
  key->setObjectName(QStringLiteral("Key1"));
  connect(key, &QAction::triggered, this, [this] { buttons_[Command::keybtn]->click(); });

  QMenu* read = bar->addMenu(QStringLiteral("&Read"));
  read->setObjectName(QStringLiteral("Read1"));
  menuItems_[Command::PiWBtn] = item(read, QStringLiteral("P/P over &Flow"), "PiW1", [this] {
    if (buttons_[Command::PiWBtn]->isEnabled()) buttons_[Command::PiWBtn]->click();
  });
  menuItems_[Command::EtaWBtn] = item(read, QStringLiteral("&Eff over Flow"), "EtaW1", [this] {
    if (buttons_[Command::EtaWBtn]->isEnabled()) buttons_[Command::EtaWBtn]->click();
  });
  menuItems_[Command::PiEtaBtn] = item(read, QStringLiteral("&P/P over Eff"), "PiEta1", [this] {
    if (buttons_[Command::PiEtaBtn]->isEnabled()) buttons_[Command::PiEtaBtn]->click();
  });
  for (Command c : {Command::PiWBtn, Command::EtaWBtn, Command::PiEtaBtn}) menuItems_[c]->setCheckable(true);

  markMenu_ = bar->addAction(QStringLiteral("&Mark"));
  markMenu_->setObjectName(QStringLiteral("Mark1"));
  connect(markMenu_, &QAction::triggered, this, [this] { SurgeBtnClick(); });

  speedMenu_ = bar->addMenu(QStringLiteral("&Speed"));
  speedMenu_->setObjectName(QStringLiteral("Speed1"));
  menuItems_[Command::NewLineBtn] = item(speedMenu_, QStringLiteral("New &Line"), "NewLine1", [this] { NewLineBtnClick(); });
  menuItems_[Command::EditSpdBtn] = item(speedMenu_, QStringLiteral("&Edit Value"), "EditValue1", [this] { EditSpdBtnClick(); });
  menuItems_[Command::NextBtn] = item(speedMenu_, QStringLiteral("&Next"), "Next1", [this] { NextBtnClick(); });
  menuItems_[Command::PrevBtn] = item(speedMenu_, QStringLiteral("&Prev"), "Prev1", [this] { PrevBtnClick(); });

  QAction* help = bar->addAction(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("Help1"));
  connect(help, &QAction::triggered, this, [this] {
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(this, &f1);
  });
}

QWidget* TBitMapForm::BuildToolPanel() {
  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("ToolPanel"));
  panel->setFixedWidth(300);
  auto* v = new QVBoxLayout(panel);
  v->setContentsMargins(6, 6, 6, 6);
  v->setSpacing(3);

  connect(MakeButton(Command::ReadMeaBtn, QStringLiteral("Read Bitmap"), "ReadMeaBtn"), &QPushButton::clicked, this,
          &TBitMapForm::ReadMeaBtnClick);
  v->addWidget(buttons_[Command::ReadMeaBtn]);

  modeGroup_ = new QButtonGroup(this);
  QPushButton* key = MakeButton(Command::keybtn, QStringLiteral("Scale Setting Mode"), "keybtn");
  QPushButton* read = MakeButton(Command::ReadBtn, QStringLiteral("Reading Mode"), "ReadBtn");
  for (QPushButton* b : {key, read}) {
    b->setCheckable(true);
    modeGroup_->addButton(b);
  }
  connect(key, &QPushButton::clicked, this, &TBitMapForm::keybtnClick);
  connect(read, &QPushButton::clicked, this, &TBitMapForm::ReadBtnClick);
  v->addWidget(key);

  kindGroup_ = new QButtonGroup(this);
  const std::pair<Command, ChartKind> kinds[] = {{Command::PiWBtn, ChartKind::PressureRatioFlow},
                                                 {Command::EtaWBtn, ChartKind::EfficiencyFlow},
                                                 {Command::PiEtaBtn, ChartKind::PressureRatioEfficiency}};
  const char* kindNames[] = {"PiWBtn", "EtaWBtn", "PiEtaBtn"};
  for (int i = 0; i < 3; ++i) {
    QPushButton* b = MakeButton(kinds[i].first, QString(), kindNames[i]);
    b->setCheckable(true);
    kindGroup_->addButton(b);
    const ChartKind kind = kinds[i].second;
    connect(b, &QPushButton::clicked, this, [this, kind] { ChartKindClick(kind); });
    v->addWidget(b);
  }

  auto* lines = new QGridLayout;
  lines->setSpacing(3);
  const std::tuple<Command, const char*, int, int> lineButtons[] = {{Command::NextBtn, "NextBtn", 0, 0},
                                                                     {Command::PrevBtn, "PrevBtn", 0, 1},
                                                                     {Command::NewLineBtn, "NewLineBtn", 1, 0},
                                                                     {Command::EditSpdBtn, "EditSpdBtn", 1, 1}};
  for (auto [c, name, row, col] : lineButtons) lines->addWidget(MakeButton(c, QString(), name), row, col);
  connect(buttons_[Command::NextBtn], &QPushButton::clicked, this, &TBitMapForm::NextBtnClick);
  connect(buttons_[Command::PrevBtn], &QPushButton::clicked, this, &TBitMapForm::PrevBtnClick);
  connect(buttons_[Command::NewLineBtn], &QPushButton::clicked, this, &TBitMapForm::NewLineBtnClick);
  connect(buttons_[Command::EditSpdBtn], &QPushButton::clicked, this, &TBitMapForm::EditSpdBtnClick);
  v->addLayout(lines);

  v->addWidget(read);
  connect(MakeButton(Command::DeleteBtn, QStringLiteral("Erase Point"), "DeleteBtn"), &QPushButton::clicked, this,
          &TBitMapForm::DeleteBtnClick);
  v->addWidget(buttons_[Command::DeleteBtn]);
  connect(MakeButton(Command::SurgeBtn, QStringLiteral("Mark as Surge Point"), "SurgeBtn"), &QPushButton::clicked,
          this, &TBitMapForm::SurgeBtnClick);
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
  for (int c = 0; c < 3; ++c) grid_->setColumnWidth(c, c == 0 ? 42 : 68);
  auto* keys = new NumericEditFilter(prompts_, [this] { return m_.DecimalSeparator; }, this);
  grid_->setItemDelegate(new NumberCellDelegate(keys, grid_));
  connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
    if (!fillingGrid_ && row >= 0) StringGrid1SelectCell(row + 1);
  });
  connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int) {
    if (!fillingGrid_ && row + 1 == reading_.SelectedRow && !lineVisible_) StringGrid1SelectCell(row + 1);
  });
  connect(grid_, &QTableWidget::cellChanged, this, &TBitMapForm::CellEdited);
  v->addWidget(grid_, 1);

  connect(MakeButton(Command::CloseBtn, QStringLiteral("Exit to Main Window"), "CloseBtn"), &QPushButton::clicked,
          this, [this] { close(); });
  v->addWidget(buttons_[Command::CloseBtn]);
  return panel;
}

QWidget* TBitMapForm::BuildPictureArea() {
  auto* area = new QWidget(this);
  auto* grid = new QGridLayout(area);
  grid->setContentsMargins(0, 0, 0, 0);
  scroll_ = new QScrollArea(area);
  scroll_->setObjectName(QStringLiteral("ScrollBox1"));
  canvas_ = new BitMapCanvas;
  canvas_->setObjectName(QStringLiteral("PaintBox1"));
  scroll_->setWidget(canvas_);
  grid->addWidget(scroll_, 0, 0);

  // The value entry lies over the picture's top left corner.
  panel2_ = new QFrame(area);
  panel2_->setObjectName(QStringLiteral("Panel2"));
  panel2_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel2_->setAutoFillBackground(true);
  auto* entry = new QGridLayout(panel2_);
  label1_ = new QLabel(panel2_);
  label1_->setObjectName(QStringLiteral("Label1"));
  xValueLbl_ = new QLabel(panel2_);
  xValueLbl_->setObjectName(QStringLiteral("x_value_Lbl"));
  yValueLbl_ = new QLabel(panel2_);
  yValueLbl_->setObjectName(QStringLiteral("y_value_Lbl"));
  edit1_ = new QLineEdit(panel2_);
  edit1_->setObjectName(QStringLiteral("Edit1"));
  edit2_ = new QLineEdit(panel2_);
  edit2_->setObjectName(QStringLiteral("Edit2"));
  auto* keys = new NumericEditFilter(prompts_, [this] { return m_.DecimalSeparator; }, this);
  for (QLineEdit* e : {edit1_, edit2_}) {
    e->installEventFilter(keys);
    e->setFixedWidth(120);
    connect(e, &QLineEdit::returnPressed, this, &TBitMapForm::OKBtnClick);
  }
  okBtn_ = new QPushButton(QStringLiteral("OK"), panel2_);
  okBtn_->setObjectName(QStringLiteral("OKBtn"));
  cancelBtn_ = new QPushButton(QStringLiteral("Cancel"), panel2_);
  cancelBtn_->setObjectName(QStringLiteral("CancelBtn"));
  for (QPushButton* b : {okBtn_, cancelBtn_}) b->setAutoDefault(false);
  connect(okBtn_, &QPushButton::clicked, this, &TBitMapForm::OKBtnClick);
  connect(cancelBtn_, &QPushButton::clicked, this, &TBitMapForm::CancelBtnClick);
  entry->addWidget(label1_, 0, 0, 1, 2);
  entry->addWidget(xValueLbl_, 1, 0);
  entry->addWidget(edit1_, 1, 1);
  entry->addWidget(yValueLbl_, 2, 0);
  entry->addWidget(edit2_, 2, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(okBtn_);
  buttons->addWidget(cancelBtn_);
  entry->addLayout(buttons, 3, 0, 1, 2);
  grid->addWidget(panel2_, 0, 0, Qt::AlignTop | Qt::AlignRight);
  panel2_->hide();
  return area;
}

QAction* TBitMapForm::MenuItem(Command c) const {
  auto it = menuItems_.find(c);
  return it == menuItems_.end() ? nullptr : it->second;
}

QAction* TBitMapForm::MenuAction(const char* objectName) const {
  return findChild<QAction*>(QString::fromLatin1(objectName));
}

void TBitMapForm::Enable(Command c, bool on) {
  buttons_.at(c)->setEnabled(on);
  if (QAction* a = MenuItem(c)) a->setEnabled(on);
}

void TBitMapForm::SetPanel(int i, const std::string& text) {
  panels_[i]->setText(QString::fromStdString(ShownTextToUtf8(text)));  // a panel may name the picture's file
}

void TBitMapForm::SetTableTitles() {
  QStringList titles;
  if (m_.PropellerMap) titles << QString() << QStringLiteral("CP") << QStringLiteral("AdvRat");
  else titles << QStringLiteral("Surge") << QStringLiteral("P/P") << QStringLiteral("Flow");
  titles << QStringLiteral("Eff");
  grid_->setHorizontalHeaderLabels(titles);
}

void TBitMapForm::ShowTable() {
  fillingGrid_ = true;
  for (int r = 1; r <= PointTableRows; ++r)
    for (int c = 0; c < 4; ++c) {
      const QString text = FromCp1252(reading_.Table[r][c]);
      QTableWidgetItem* item = grid_->item(r - 1, c);
      if (!item) grid_->setItem(r - 1, c, item = new QTableWidgetItem);
      if (item->text() != text) item->setText(text);
    }
  fillingGrid_ = false;
}

void TBitMapForm::CellEdited(int row, int column) {
  if (fillingGrid_ || row < 0 || row >= PointTableRows || column < 0 || column > 3) return;
  reading_.Table[row + 1][column] = ToCp1252(grid_->item(row, column)->text());
}

void TBitMapForm::UpdateLineCommands() {
  const bool lines = reading_mode_ && reading_.HasLine();
  Enable(Command::NextBtn, lines && m_.EditLine < m_.NumSpeedLines);
  Enable(Command::PrevBtn, lines && m_.EditLine > 1);
  SetPanel(0, reading_.LineValueText());
}

// ---------------------------------------------------------------- opening

void TBitMapForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The cursor's picture, with its lettering, is drawn when first shown.
  if (!canvas_->testAttribute(Qt::WA_SetCursor)) canvas_->setCursor(DrawSelectCursor());
  // The opening asks for the picture: after the window is up.
  if (event->spontaneous() || activationPending_) return;
  activationPending_ = true;
  QTimer::singleShot(0, this, [this] {
    activationPending_ = false;
    if (isVisible()) FormActivate();
  });
}

void TBitMapForm::FormActivate() {
  Tag = 0;
  markers_ = DefaultMarkerPositions;
  scale_ = ScalePoints{};
  markerShown_ = {true, true, true, true};
  nr_ = PointTBD_ = 0;
  Drawing_ = false;
  const bool propeller = m_.PropellerMap;
  if (propeller) m_.AdvanceRatioLines = prompts_.Confirm("Is this propellermap to be used with Cyclan ?");
  const LineWord word = LineWordOf(m_);
  const char* next[] = {"Increase Speed", "Incr Advance Ratio", "Increase Pitch"};
  const char* prev[] = {"Decrease Speed", "Decr Advance Ratio", "Decrease Pitch"};
  const char* newLine[] = {"New Speed Line", "New Adv Ratio", "New Pitch"};
  const char* edit[] = {"Edit Speed Value", "Edit Adv Ratio Value", "Edit Pitch Value"};
  const int w = static_cast<int>(word);
  buttons_[Command::NextBtn]->setText(QString::fromLatin1(next[w]));
  buttons_[Command::PrevBtn]->setText(QString::fromLatin1(prev[w]));
  buttons_[Command::NewLineBtn]->setText(QString::fromLatin1(newLine[w]));
  buttons_[Command::EditSpdBtn]->setText(QString::fromLatin1(edit[w]));
  buttons_[Command::PiWBtn]->setText(propeller ? QStringLiteral("Power Coeff - AdvRat") : QStringLiteral("Press Ratio - Flow"));
  buttons_[Command::EtaWBtn]->setText(propeller ? QStringLiteral("Eff - AdvRat") : QStringLiteral("Efficiency - Flow"));
  buttons_[Command::PiEtaBtn]->setText(propeller ? QStringLiteral("Power Coeff - Eff")
                                                 : QStringLiteral("Press Ratio - Efficiency"));
  SetTableTitles();

  reading_.Reset();
  ShowTable();
  fillingGrid_ = true;
  grid_->setCurrentCell(0, 1);
  fillingGrid_ = false;
  for (int i = 0; i < 5; ++i) SetPanel(i, "");
  panel2_->hide();
  reading_mode_ = false;
  for (Command c : {Command::ReadBtn, Command::DeleteBtn, Command::SurgeBtn, Command::NextBtn, Command::PrevBtn,
                    Command::NewLineBtn, Command::EditSpdBtn})
    Enable(c, false);
  grid_->setEnabled(false);
  markMenu_->setEnabled(false);
  speedMenu_->menuAction()->setEnabled(false);
  Enable(Command::EtaWBtn, false);
  Enable(Command::PiEtaBtn, false);
  Enable(Command::PiWBtn, true);
  buttons_[Command::PiWBtn]->setChecked(true);
  menuItems_[Command::PiWBtn]->setChecked(true);
  reading_.Kind = ChartKind::PressureRatioFlow;
  allPoints_.clear();
  lineVisible_ = false;
  PrevNextBtnClicked_ = false;
  showMaximized();
  ReadMeaBtnClick();
  buttons_[Command::keybtn]->setChecked(true);
  keybtnClick();
  StartBlinking();
}

// ---------------------------------------------------------------- scale setting

void TBitMapForm::ReadMeaBtnClick() {
  FileBoxRequest request;
  request.Filter = "Bitmaps|*.BMP|All Files|*.*";
  request.DefaultExtension = "BMP";
  request.InitialDir = m_.DataDir;
  std::string path;
  m_.BitmapFileName.clear();
  if (!prompts_.OpenFileName(request, path)) return;
  QImage picture;
  try {
    picture = ReadPicture(QString::fromStdString(path));
  } catch (const std::runtime_error& e) {
    prompts_.Message(e.what(), MessageKind::Error);
    return;
  }
  canvas_->SetPicture(picture);
  m_.BitmapFileName = FileNameOnly(path);
  allPoints_.clear();
  lineVisible_ = false;
  if (reading_mode_) SetPanel(4, m_.BitmapFileName);
  canvas_->Redraw();
}

void TBitMapForm::keybtnClick() {
  if (reading_.HasLine() && !reading_.StoreTable()) {
    buttons_[Command::ReadBtn]->setChecked(reading_mode_);
    buttons_[Command::keybtn]->setChecked(!reading_mode_);
    return;
  }
  reading_mode_ = false;
  buttons_[Command::keybtn]->setChecked(true);
  grid_->setEnabled(false);
  for (Command c : {Command::ReadBtn, Command::DeleteBtn, Command::SurgeBtn, Command::NewLineBtn,
                    Command::EditSpdBtn})
    Enable(c, false);
  for (Command c : {Command::PiWBtn, Command::EtaWBtn, Command::PiEtaBtn}) Enable(c, true);
  markMenu_->setEnabled(false);
  speedMenu_->menuAction()->setEnabled(false);
  UpdateLineCommands();
  SetPanel(1, "Set Scales");
  SetPanel(4, "");
  scale_.pDefined = {};
  lineVisible_ = false;
  canvas_->Redraw();
}

void TBitMapForm::ChartKindClick(ChartKind kind) {
  reading_.Kind = kind;
  PrevNextBtnClicked_ = false;
  const Command c = kind == ChartKind::PressureRatioFlow ? Command::PiWBtn
                    : kind == ChartKind::EfficiencyFlow  ? Command::EtaWBtn
                                                         : Command::PiEtaBtn;
  buttons_[c]->setChecked(true);
  menuItems_[c]->setChecked(true);
  const auto labels = ScaleEntryLabels(kind, m_.PropellerMap);
  xValueLbl_->setText(FromCp1252(labels[0]));
  yValueLbl_->setText(FromCp1252(labels[1]));
}

void TBitMapForm::ScaleMouseDown(int x, int y) {
  StopBlinking();
  const int picked = PickScaleMarker(markers_, x, y);
  nr_ = 0;
  if (picked == 0) return;
  if (panel2_->isVisible() && PointTBD_ != picked) {
    prompts_.Message("Enter true values for point " + std::to_string(PointTBD_) + " and click OK");
    return;
  }
  if (!panel2_->isVisible()) markerBefore_ = markers_[picked];
  nr_ = picked;
  Drawing_ = true;
  OldPoint_ = markers_[picked];
}

void TBitMapForm::ScaleMouseMove(int x, int y) {
  if (!Drawing_ || nr_ == 0) return;
  const int which = nr_;
  const TPoint from = OldPoint_, to{x, y};
  canvas_->DrawOver([&](DrawingSurface& s) {
    MarkPen(s);
    s.SetPenMode(PenMode::NotXor);
    DrawMarker(s, which, from);
    DrawMarker(s, which, to);
    s.SetPenMode(PenMode::Copy);
  });
  OldPoint_ = to;
}

void TBitMapForm::ScaleMouseUp(int x, int y) {
  if (!Drawing_ || nr_ == 0) {
    if (!panel2_->isVisible()) StartBlinking();
    return;
  }
  Drawing_ = false;
  const int k = nr_;
  nr_ = 0;
  const std::string refused = ScalePlacementError(scale_, k, x, y);
  if (!refused.empty()) {
    if (panel2_->isVisible()) markers_[k] = {xos_, yos_};
    canvas_->Redraw();
    prompts_.Message(refused);
    if (!panel2_->isVisible()) StartBlinking();
    return;
  }
  markers_[k] = {x, y};
  canvas_->Redraw();
  label1_->setText(FromCp1252(ScaleEntryHeading(k)));
  const auto labels = ScaleEntryLabels(reading_.Kind, m_.PropellerMap);
  xValueLbl_->setText(FromCp1252(labels[0]));
  yValueLbl_->setText(FromCp1252(labels[1]));
  const ScaleEntry entry = ScaleEntryFor(scale_, k);
  auto number = [this](double v) { return FromCp1252(FormatGeneral(v, 15, m_.DecimalSeparator)); };
  edit1_->setText(entry.Edit1Filled ? number(entry.Edit1Value) : QString());
  edit2_->setText(entry.Edit2Filled ? number(entry.Edit2Value) : QString());
  edit1_->setEnabled(entry.Edit1Enabled);
  edit2_->setEnabled(entry.Edit2Enabled);
  xos_ = x;
  yos_ = y;
  panel2_->show();
  panel2_->raise();
  StopBlinking();
  (entry.Edit1Enabled ? edit1_ : edit2_)->setFocus();
  PointTBD_ = k;
}

void TBitMapForm::OKBtnClick() {
  const int k = PointTBD_;
  if (k < 1 || k > 3 || !panel2_->isVisible()) return;
  double x = 0, y = 0;
  if (!ParseNumber(ToCp1252(edit1_->text()), x) || !ParseNumber(ToCp1252(edit2_->text()), y)) return;
  if (!EfficiencyTrueValueValid(reading_.Kind, x, y)) {
    prompts_.Message("Please use relative efficiency (not %)");
    return;
  }
  scale_.xotrue[k] = x;
  scale_.yotrue[k] = y;
  scale_.xoScrn[k] = xos_;
  scale_.yoScrn[k] = yos_;
  scale_.pDefined[k] = true;
  SetPanel(4, DefinedPointsText(scale_));
  panel2_->hide();
  PointTBD_ = 0;
  StartBlinking();
  if (scale_.AllDefined()) AllScalePointsDefined();
}

void TBitMapForm::CancelBtnClick() {
  if (PointTBD_ >= 1 && PointTBD_ <= 3) markers_[PointTBD_] = markerBefore_;
  PointTBD_ = 0;
  panel2_->hide();
  canvas_->Redraw();
  if (!reading_mode_) StartBlinking();
}

void TBitMapForm::AllScalePointsDefined() {
  grid_->setEnabled(true);
  Enable(Command::ReadBtn, true);
  Enable(Command::SurgeBtn, !m_.PropellerMap);
  Enable(Command::NewLineBtn, true);
  Enable(Command::EditSpdBtn, reading_.HasLine());
  markMenu_->setEnabled(!m_.PropellerMap);
  speedMenu_->menuAction()->setEnabled(true);
  for (Command c : {Command::PiWBtn, Command::EtaWBtn, Command::PiEtaBtn}) Enable(c, false);
  reading_mode_ = true;
  buttons_[Command::ReadBtn]->setChecked(true);
  UpdateLineCommands();
  StringGrid1SelectCell(1);
  SetPanel(4, m_.BitmapFileName);
  ReadBtnClick();
}

void TBitMapForm::StartBlinking() { timer1_->start(); }

void TBitMapForm::StopBlinking() {
  timer1_->stop();
  bool hidden = false;
  for (int i = 1; i <= 3; ++i) hidden |= !markerShown_[i];
  if (!hidden) return;
  canvas_->DrawOver([this](DrawingSurface& s) {
    MarkPen(s);
    s.SetPenMode(PenMode::NotXor);
    for (int i = 1; i <= 3; ++i)
      if (!markerShown_[i]) {
        DrawMarker(s, i, markers_[i]);
        markerShown_[i] = true;
      }
    s.SetPenMode(PenMode::Copy);
  });
}

void TBitMapForm::Timer1Timer() {
  if (scale_.AllDefined()) return;
  canvas_->DrawOver([this](DrawingSurface& s) {
    MarkPen(s);
    s.SetPenMode(PenMode::NotXor);
    for (int i = 1; i <= 3; ++i)
      if (!scale_.pDefined[i]) {
        DrawMarker(s, i, markers_[i]);
        markerShown_[i] = !markerShown_[i];
      }
    s.SetPenMode(PenMode::Copy);
  });
}

// ---------------------------------------------------------------- reading

void TBitMapForm::ReadBtnClick() {
  if (!scale_.AllDefined()) return;
  reading_mode_ = true;
  buttons_[Command::ReadBtn]->setChecked(true);
  SetPanel(1, "Read Map");
  if (m_.PropellerMap)
    prompts_.Message(m_.AdvanceRatioLines ? "Read the map along lines of constant advance ratios!"
                                          : "Read the map along lines of constant pitch values!");
  if (!reading_.HasLine()) NewLineBtnClick();
  UpdateLineCommands();
}

void TBitMapForm::ReadingMouseDown(int x, int y) {
  if (!reading_.HasLine()) {
    NewLineBtnClick();
    if (!reading_.HasLine()) return;
  }
  double cx = 0, cy = 0;
  PixelToChart(scale_, x, y, cx, cy);
  if (!reading_.ReadPoint(cx, cy)) return;
  allPoints_.push_back({x, y});
  canvas_->DrawOver([&](DrawingSurface& s) {
    MarkPen(s);
    DrawCross(s, {x, y});
  });
  Enable(Command::DeleteBtn, true);
  if (reading_.Kind == ChartKind::PressureRatioFlow) Enable(Command::NewLineBtn, true);
  ShowTable();
  grid_->scrollToItem(grid_->item(reading_.LastCrossRow - 1, 1));
}

void TBitMapForm::ReadingMouseMove(int x, int y) {
  double cx = 0, cy = 0;
  PixelToChart(scale_, x, y, cx, cy);
  SetPanel(2, "x = " + FormatGeneral(cx, 6, m_.DecimalSeparator));
  SetPanel(3, "y = " + FormatGeneral(cy, 6, m_.DecimalSeparator));
}

void TBitMapForm::StringGrid1SelectCell(int row) {
  reading_.SelectedRow = row;
  lineVisible_ = false;
  double known = 0;
  const int column = reading_.Kind == ChartKind::EfficiencyFlow ? 2 : 1;
  if (!PrevNextBtnClicked_ && reading_.Kind != ChartKind::PressureRatioFlow &&
      reading_.CellValue(row, column, known))
    lineVisible_ = GuideLine(scale_, reading_.Kind, known, guideFrom_, guideTo_);
  PrevNextBtnClicked_ = false;
  if (grid_->currentRow() != row - 1) {
    fillingGrid_ = true;
    grid_->setCurrentCell(row - 1, std::max(grid_->currentColumn(), 0));
    fillingGrid_ = false;
  }
  canvas_->Redraw();
}

void TBitMapForm::SurgeBtnClick() {
  if (m_.PropellerMap || !reading_mode_) return;
  reading_.MarkSurge();
  ShowTable();
}

void TBitMapForm::DeleteBtnClick() {
  if (reading_.LastCrossRow < 1) return;
  reading_.ErasePoint();
  if (!allPoints_.empty()) allPoints_.pop_back();
  Enable(Command::DeleteBtn, false);
  ShowTable();
  canvas_->Redraw();
}

void TBitMapForm::NewLineBtnClick() {
  lineVisible_ = false;
  PrevNextBtnClicked_ = false;
  const bool created = reading_.NewLine();
  ShowTable();
  canvas_->Redraw();
  if (created) {
    Enable(Command::NewLineBtn, false);
    Enable(Command::DeleteBtn, false);
    Enable(Command::EditSpdBtn, true);
  }
  UpdateLineCommands();
}

void TBitMapForm::NextBtnClick() { StepLine(+1); }

void TBitMapForm::PrevBtnClick() { StepLine(-1); }

void TBitMapForm::StepLine(int direction) {
  lineVisible_ = false;
  PrevNextBtnClicked_ = true;
  const bool moved = direction > 0 ? reading_.NextLine() : reading_.PrevLine();
  ShowTable();
  if (moved) {
    Enable(Command::DeleteBtn, false);
    Enable(Command::NewLineBtn, true);
    StringGrid1SelectCell(1);
  } else {
    PrevNextBtnClicked_ = false;
    canvas_->Redraw();
  }
  UpdateLineCommands();
}

void TBitMapForm::EditSpdBtnClick() {
  lineVisible_ = false;
  reading_.EditValue();
  canvas_->Redraw();
  UpdateLineCommands();
}

// ---------------------------------------------------------------- closing

void TBitMapForm::keyPressEvent(QKeyEvent* event) {
  // Escape belongs to the value entry; the window closes by its commands.
  if (event->key() == Qt::Key_Escape) {
    if (panel2_->isVisible()) CancelBtnClick();
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TBitMapForm::done(int result) {
  timer1_->stop();
  int tag = Tag;
  if (!reading_.CloseQuery(tag)) {
    if (!reading_mode_) StartBlinking();
    return;
  }
  Tag = tag;
  QDialog::done(result);
}

}  // namespace cambrel
