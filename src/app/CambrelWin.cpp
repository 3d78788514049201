/*
 * Turns clicks on menu entries and tool buttons into commands for the logic object and copies the
 * logic's state back into the widgets. The constructor builds the widgets, hands the logic its
 * callbacks and then runs the logic's start-up work, which needs both in place. A click goes
 * through Run to the logic's Dispatch; SyncWithLogic then compares revision counters and updates
 * the switches, status texts or history entries that changed. Activation, resizing and closing are
 * passed to the logic too, and an accepted close ends the message loop.
 */
#include "app/CambrelWin.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "app/Pictures.h"
#include "model/MapModel.h"
#include "model/SpeedLineReview.h"
#include "drawing/qt/QtText.h"
#include "model/TextCodec.h"
#include "ui/GridSizing.h"
#include "ui/WindowPlacement.h"
#include "ui/core/HelpTopics.h"

namespace cambrel {

namespace {

struct ToolButton {
  Cmd cmd;
  const char* caption;
  const char* hint;
};

// Top to bottom; CloseBtn stands apart at the bottom.
constexpr ToolButton ToolButtons[] = {
    {Cmd::ReadMeaBtn, "Read Measured Data", "read measured data with isentropic efficiency"},
    {Cmd::ReadMeaSmoothBtn, "Read Measured+Smooth Data", "read measured and smooth data with isentropic efficiency"},
    {Cmd::EditBtn, "Edit Measured Data", "edit measured data"},
    {Cmd::ConvertToUSBtn, "Employ US Units", "convert to US units"},
    {Cmd::ConvertToSIBtn, "Employ SI Units", "convert to SI units"},
    {Cmd::DefineGridBtn, "Define Beta Line Grid", "define beta line grid"},
    {Cmd::ReadSmoBtn, "Read Smooth Data", "read smooth data"},
    {Cmd::WriteBtn, "Save Smooth Data", "save smooth data"},
    {Cmd::ReferenceBtn, "Reference Point", "Enter Reference Point"},
    {Cmd::DrawSpdBtn, "Work on Mass Flow", "mass flow"},
    {Cmd::DrawEffBtn, "Work on Efficiency", "efficiency"},
    {Cmd::SecondaryBtn, "Go to Secondary Map", "secondary map"},
    {Cmd::InterpolateBtn, "Add Interpolated Line", "interpolate a line"},
    {Cmd::SurgeLnBtn, "Check Surge Line", "check surge line"},
    {Cmd::PlotBtn, "Picture Catalog", "picture collection"},
    {Cmd::OutPutBtn, "Output Map", "output tables"},
};

}  // namespace

// The logic exists before this body runs, but its start-up work waits for FormCreate near the end.
// The widgets come first because SyncWithLogic looks up the unit actions with at(), which throws
// for a command without an entry, and writes to all three status panels.
TCambrelWin::TCambrelWin(MapModel& model, Prompter& prompts, WindowRunner& windows,
                         const std::vector<std::string>& params, const std::string& programDir)
    : prompts_(prompts, showState_), windows_(windows, showState_), logic_(model, prompts_, windows_) {
  setObjectName(QStringLiteral("CambrelWin"));
  setWindowTitle(QStringLiteral("Cambrel 8.3 - Compressor Maps for Performance Calcualtion Programs"));
  setProperty("HelpContext", HelpTopic::MainWindow);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(13);
  setFont(font);
  SetFormSize(this, 1024, 768);

  BuildMenus();
  auto* client = new QWidget(this);
  auto* row = new QHBoxLayout(client);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  row->addWidget(BuildToolPanel());
  // The speed-value review of a smooth-line read shows this grid.
  stringGrid1_ = NewGrid(0, 2, Qt::Horizontal, client);
  stringGrid1_->setObjectName(QStringLiteral("StringGrid1"));
  stringGrid1_->verticalHeader()->setDefaultSectionSize(15);
  stringGrid1_->setColumnWidth(0, 78);
  stringGrid1_->setColumnWidth(1, 78);
  stringGrid1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Two columns of 78 pixels plus 20 for the scroll bar that is always shown make 176; the picture
  // takes the rest of the row.
  stringGrid1_->setFixedWidth(78 * 2 + 20);
  stringGrid1_->hide();
  row->addWidget(stringGrid1_);
  image1_ = new PictureLabel(client);
  image1_->setObjectName(QStringLiteral("Image1"));
  row->addWidget(image1_, 1);
  setCentralWidget(client);
  BuildStatusBar();
  FitToScreen(this);
  // The layouts give the picture its size now, so it is decoded once, at the
  // size it is shown at, while the other windows are being created.
  layout()->activate();
  row->activate();
  image1_->ShowPictureSoon(QString::fromLatin1(DesignTimePictureResource));

  // These callbacks are the logic's way to the picture, the grid and the window. They and
  // showState_ are set before FormCreate, which can already put up a message about a missing data
  // directory.
  logic_.LoadPicture = [this](const std::string& path) { LoadBackground(path); };
  logic_.CloseMainWindow = [this] { close(); };
  logic_.ShowReviewTable = [this](const SpeedReviewTable* table) { ShowReviewTable(table); };
  showState_ = [this] { SyncWithLogic(); };
  logic_.FormCreate(params, programDir);
  SyncWithLogic();
}

QAction* TCambrelWin::Action(Cmd c) const {
  auto it = actions_.find(c);
  return it == actions_.end() ? nullptr : it->second;
}

QPushButton* TCambrelWin::Button(Cmd c) const {
  auto it = buttons_.find(c);
  return it == buttons_.end() ? nullptr : it->second;
}

// Records the action in actions_, which lets SyncWithLogic enable and disable it later. Make one
// action for each command: a second call would replace the map entry and leave the first action
// without updates. The window owns the action, not the menu it is added to.
QAction* TCambrelWin::MakeAction(Cmd c, const QString& caption, bool checkable) {
  auto* a = new QAction(caption, this);
  a->setObjectName(QString::fromLatin1(CmdName(c).data(), static_cast<int>(CmdName(c).size())));
  a->setCheckable(checkable);
  connect(a, &QAction::triggered, this, [this, c] { Run(c); });
  actions_[c] = a;
  return a;
}

QMenu* TCambrelWin::MakeSubmenu(QMenu* parent, const char* name, const QString& caption) {
  QMenu* m = parent->addMenu(caption);
  m->setObjectName(QString::fromLatin1(name));
  m->menuAction()->setObjectName(QString::fromLatin1(name));
  return m;
}

void TCambrelWin::BuildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu1"));

  fileMenu_ = bar->addMenu(QStringLiteral("&File"));
  fileMenu_->setObjectName(QStringLiteral("File1"));
  QMenu* fileNew = MakeSubmenu(fileMenu_, "New1", QStringLiteral("&New"));
  fileNew->addAction(MakeAction(Cmd::NewMeasuredData, QStringLiteral("&Measured Data")));
  fileNew->addAction(MakeAction(Cmd::NewCycleData, QStringLiteral("&Cycle Data")));
  QMenu* read = MakeSubmenu(fileMenu_, "Read1", QStringLiteral("&Read"));
  QMenu* measured = MakeSubmenu(read, "MeasuredData1", QStringLiteral("&Measured Data"));
  measured->addAction(MakeAction(Cmd::isentropicEfficiency1, QStringLiteral("with &Isentropic Efficiency")));
  measured->addAction(MakeAction(Cmd::polytropicEfficiency1, QStringLiteral("with &Polytropic Efficiency")));
  read->addAction(MakeAction(Cmd::MeasuredSmoothData1, QStringLiteral("Measured+&Smooth Data")));
  read->addAction(MakeAction(Cmd::Bitmap1, QStringLiteral("&Bitmap")));
  read->addAction(MakeAction(Cmd::ReadCyclanMap, QStringLiteral("C&yclan Compressor Map")));
  read->addAction(MakeAction(Cmd::ReadSynthesisTables, QStringLiteral("Syn&thesis Tables")));
  read->addAction(MakeAction(Cmd::ReadSmoothLines, QStringLiteral("Smooth &Lines")));
  QMenu* propeller = MakeSubmenu(read, "PropellerMap1", QStringLiteral("&Propeller Map"));
  propeller->addAction(MakeAction(Cmd::MeasuredPropData, QStringLiteral("&Measured Data")));
  propeller->addAction(MakeAction(Cmd::SmoothPropData, QStringLiteral("&Smooth Data")));
  read->addAction(MakeAction(Cmd::CycleData1, QStringLiteral("&Cycle Data")));
  fileMenu_->addSeparator()->setObjectName(QStringLiteral("N1"));
  QMenu* save = MakeSubmenu(fileMenu_, "Save1", QStringLiteral("&Save"));
  save->addAction(MakeAction(Cmd::Measured1, QStringLiteral("&Measured Data")));
  save->addAction(MakeAction(Cmd::SmoothData1, QStringLiteral("&Smooth Data")));
  // The recent files are later inserted between this separator and Exit, with a separator of their
  // own behind them: N2, History1, History2, N_Hist, Exit.
  n2_ = fileMenu_->addSeparator();
  n2_->setObjectName(QStringLiteral("N2"));
  fileMenu_->addAction(MakeAction(Cmd::Exit1, QStringLiteral("E&xit")));

  QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
  edit->setObjectName(QStringLiteral("Edit1"));
  edit->addAction(MakeAction(Cmd::MapTitle1, QStringLiteral("Map &Title")));
  edit->addAction(MakeAction(Cmd::EditMeasuredData, QStringLiteral("&Measured Data")));
  edit->addAction(MakeAction(Cmd::EditCycleData, QStringLiteral("&Cycle Data")));
  edit->addAction(MakeAction(Cmd::EditFile, QStringLiteral("&File")));
  edit->addSeparator();
  edit->addAction(MakeAction(Cmd::DeleteCycleData, QStringLiteral("&Delete Cycle Data")));

  QMenu* units = bar->addMenu(QStringLiteral("&Units"));
  units->setObjectName(QStringLiteral("Units1"));
  units->addAction(MakeAction(Cmd::SI1, QStringLiteral("&SI"), true));
  units->addAction(MakeAction(Cmd::US1, QStringLiteral("&US"), true));

  // Commands on the menu bar itself.
  bar->addAction(MakeAction(Cmd::Reference1, QStringLiteral("&Reference")));
  bar->addAction(MakeAction(Cmd::Grid1, QStringLiteral("&Grid")));
  bar->addAction(MakeAction(Cmd::Interpolate1, QStringLiteral("&Interpolate")));
  QMenu* smooth = bar->addMenu(QStringLiteral("&Smooth"));
  smooth->setObjectName(QStringLiteral("Smooth1"));
  smooth->menuAction()->setObjectName(QStringLiteral("Smooth1"));
  // This action belongs to the menu and does not come from MakeAction, so it is entered by hand
  // and not connected to Run. The entry lets the logic's switch for Smooth1 grey out the whole
  // menu.
  actions_[Cmd::Smooth1] = smooth->menuAction();
  smooth->addAction(MakeAction(Cmd::Speed1, QStringLiteral("&Flow")));
  smooth->addAction(MakeAction(Cmd::Efficiency1, QStringLiteral("&Efficiency")));
  smooth->addAction(MakeAction(Cmd::Secondary1, QStringLiteral("&Secondary Map")));
  bar->addAction(MakeAction(Cmd::SurgeLine1, QStringLiteral("S&urge Line")));
  bar->addAction(MakeAction(Cmd::Pictures1, QStringLiteral("&Pictures")));
  bar->addAction(MakeAction(Cmd::Output1, QStringLiteral("&Output")));
  bar->addAction(MakeAction(Cmd::Options1, QStringLiteral("O&ptions...")));

  QMenu* help = bar->addMenu(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("Help1"));
  help->addAction(MakeAction(Cmd::Help2, QStringLiteral("&Help")));
  help->addSeparator();
  help->addAction(MakeAction(Cmd::About1, QStringLiteral("&About")));
}

QWidget* TCambrelWin::BuildToolPanel() {
  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFixedWidth(CambrelWinLogic::ToolPanelWidth);
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(6, 6, 6, 6);
  column->setSpacing(3);
  auto add = [&](Cmd cmd, const char* caption, const char* hint) {
    auto* b = new QPushButton(QString::fromLatin1(caption), panel);
    b->setObjectName(QString::fromLatin1(CmdName(cmd).data(), static_cast<int>(CmdName(cmd).size())));
    if (hint) b->setToolTip(QString::fromLatin1(hint));
    b->setMinimumHeight(30);
    connect(b, &QPushButton::clicked, this, [this, cmd] { Run(cmd); });
    buttons_[cmd] = b;
    return b;
  };
  for (const ToolButton& t : ToolButtons) column->addWidget(add(t.cmd, t.caption, t.hint));
  column->addStretch(1);
  column->addWidget(add(Cmd::CloseBtn, "Exit Program", nullptr));
  return panel;
}

void TCambrelWin::BuildStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName(QStringLiteral("StatusBar1"));
  bar->setSizeGripEnabled(false);
  // Panels 0 and 1 get stretch 0 and take fixed widths from the logic in SyncWithLogic; panel 2
  // gets stretch 1 and fills what is left.
  for (int i = 0; i < 3; ++i) {
    panels_[i] = new QLabel(bar);
    panels_[i]->setObjectName(QStringLiteral("Panel%1").arg(i));
    panels_[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bar->addWidget(panels_[i], i == 2 ? 1 : 0);
  }
  // A long file name is cut off rather than widening the window.
  panels_[2]->setMinimumWidth(1);
  panels_[2]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void TCambrelWin::LoadBackground(const std::string& path) {
  image1_->ShowPicture(QString::fromStdString(path));
}

void TCambrelWin::ShowReviewTable(const SpeedReviewTable* table) {
  if (!table) {
    stringGrid1_->hide();
    return;
  }
  // clear() drops the header texts along with the cells, so the headers are set again after it. It
  // keeps the row count, which is therefore set anew: 12 rows after a table of 20 must leave 12.
  stringGrid1_->clear();
  stringGrid1_->setRowCount(static_cast<int>(table->rows.size()));
  stringGrid1_->setHorizontalHeaderLabels({QStringFromCp1252(table->header[0]), QStringFromCp1252(table->header[1])});
  for (int r = 0; r < static_cast<int>(table->rows.size()); ++r)
    for (int c = 0; c < 2; ++c) stringGrid1_->setItem(r, c, new QTableWidgetItem(QStringFromCp1252(table->rows[r][c])));
  stringGrid1_->show();
  // Seen while the question about the values is open.
  stringGrid1_->repaint();
}

// Menu entries and tool buttons share this path. Dispatch returns only when the command and the
// modal windows it opened are finished, so the sync at the end shows the final state.
void TCambrelWin::Run(Cmd c) {
  // The widgets follow the logic also when a command fails half-way.
  struct Sync {
    TCambrelWin* w;
    ~Sync() { w->SyncWithLogic(); }
  } sync{this};
  logic_.Dispatch(c);
}

// Each revision-checked block is skipped while the logic's revision equals the one last shown. The
// shown revisions start at the largest unsigned value, so a logic revision of 0 differs on the
// first call and the widgets are filled in. A change in the logic that leaves its revision as it
// was does not reach those widgets.
void TCambrelWin::SyncWithLogic() {
  const CommandSwitches& cmds = logic_.commands;
  if (cmds.Revision() != shownCommands_) {
    shownCommands_ = cmds.Revision();
    for (auto& [c, a] : actions_) a->setEnabled(cmds.IsEnabled(c));
    for (auto& [c, b] : buttons_) b->setEnabled(cmds.IsEnabled(c));
  }
  // A click toggles a check mark by itself; the logic decides what it shows.
  for (Cmd c : {Cmd::SI1, Cmd::US1}) actions_.at(c)->setChecked(cmds.IsChecked(c));
  const StatusPanels& s = logic_.status;
  if (s.revision != shownStatus_) {
    shownStatus_ = s.revision;
    for (int i = 0; i < 3; ++i) {
      panels_[i]->setText(QString::fromStdString(ShownTextToUtf8(s.text[i])));  // panel 2 names the file
      if (i < 2) panels_[i]->setFixedWidth(s.width[i]);
    }
  }
  if (logic_.history.Revision() != shownHistory_) {
    shownHistory_ = logic_.history.Revision();
    RebuildHistoryMenu();
  }
}

// Replaces the whole block: the old entries and their separator go first, then the current ones
// are put in before Exit. With no entries it stops after the removal, and Exit follows N2
// directly.
void TCambrelWin::RebuildHistoryMenu() {
  for (QAction* a : historyItems_) {
    fileMenu_->removeAction(a);
    // This can run inside the triggered handler of one of these very actions, through the sync
    // after opening a history file. Deleting it at once would destroy the sender while its signal
    // is still being delivered, so the deletion waits for the event loop.
    a->deleteLater();
  }
  historyItems_.clear();
  if (nHist_) {
    fileMenu_->removeAction(nHist_);
    nHist_->deleteLater();
    nHist_ = nullptr;
  }
  const auto& entries = logic_.history.HistoryInMenu();
  if (entries.empty()) return;
  QAction* exit = actions_.at(Cmd::Exit1);
  int n = 0;
  for (const HistoryMenuEntry& e : entries) {
    ++n;
    QString text = QString::fromStdString(ShownTextToUtf8(e.text));
    // A single & would mark a shortcut letter and vanish from the caption, so R&D.map is passed as
    // R&&D.map and shows as R&D.map.
    text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // The number is the shortcut: entry 1 starts with &1. The text is filled in last, so a percent
    // sign followed by a digit in a file name is not taken for a placeholder.
    auto* a = new QAction(QStringLiteral("&%1 %2").arg(n).arg(text), this);
    a->setObjectName(QStringLiteral("History%1").arg(n));
    // Copied by value, since the entry e may be gone when the click comes. It is the logic's own
    // index, which need not match the menu number n.
    const std::size_t index = e.historyIndex;
    connect(a, &QAction::triggered, this, [this, index] {
      struct Sync {
        TCambrelWin* w;
        ~Sync() { w->SyncWithLogic(); }
      } sync{this};
      logic_.OpenHistoryFile(index);
    });
    fileMenu_->insertAction(exit, a);
    historyItems_.push_back(a);
  }
  nHist_ = fileMenu_->insertSeparator(exit);
  nHist_->setObjectName(QStringLiteral("N_Hist"));
}

// Runs at each activation of the window; the logic limits the start-up load to the first one. The
// flag is set before the work, so the timer from showEvent finds it set and does not activate a
// second time.
void TCambrelWin::Activate() {
  activated_ = true;
  logic_.FormActivate();
  SyncWithLogic();
  // A file named on the command line that cannot be loaded ends the program.
  if (logic_.TerminateRequested()) QCoreApplication::exit(CambrelWinLogic::HaltExitCode);
}

bool TCambrelWin::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) Activate();
  return QMainWindow::event(e);
}

void TCambrelWin::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  // Without a window manager a window may never be activated; the first
  // activation's work must run all the same.
  if (!activated_)
    QTimer::singleShot(0, this, [this] {
      // Tested again because the real activation may have arrived between the show and the timer.
      if (!activated_) Activate();
    });
}

// The Exit commands end up here too, through the CloseMainWindow callback. If the question is not
// answered with Yes, the event is ignored and the window stays open. After a Yes the history is
// already written, and the explicit exit ends the message loop even if other windows still exist.
void TCambrelWin::closeEvent(QCloseEvent* e) {
  if (!logic_.FormCloseQuery()) {
    e->ignore();
    return;
  }
  SyncWithLogic();
  e->accept();
  QCoreApplication::exit(0);
}

// Hands the status bar's width to the logic, which lays out the panels; the sync then applies the
// resulting widths.
void TCambrelWin::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  logic_.FormResize(statusBar()->width());
  SyncWithLogic();
}

}  // namespace cambrel
