/*
 * Runs the axis-text dialog around a shared state_, on which the routines of the logic header
 * work, while this class moves text between state_ and the memo. Typed text lives only in the memo
 * until MemoLines fetches it, so a handler that needs the edits fetches them first. After a
 * routine has changed the state, ShowMemo puts it back on screen. Text is Windows-1252 in the
 * state and Unicode in the widgets, converted at that crossing.
 */
#include "drawing/qt/EditTextOnAxes.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include "drawing/qt/QtText.h"

namespace cambrel {

TEditTextOnAxes::TEditTextOnAxes(TAxisTexts& texts, MapModel& model, Prompter& prompter, QWidget* parent)
    : QDialog(parent), texts_(texts), model_(model), prompter_(prompter) {
  setObjectName(QStringLiteral("EditTextOnAxes"));
  setWindowTitle(QStringLiteral("Edit x and y axis text"));

  MainMenu = new QMenuBar(this);
  QMenu* file = MainMenu->addMenu(QStringLiteral("&File"));
  // Open, Save and Save As are there for the look of a file menu only.
  file->addAction(QStringLiteral("&Open..."));
  file->addAction(QStringLiteral("&Save"));
  file->addAction(QStringLiteral("Save &As..."));
  file->addSeparator();
  connect(file->addAction(QStringLiteral("E&xit")), &QAction::triggered, this, &TEditTextOnAxes::CloseBtnClick);
  connect(MainMenu->addAction(QStringLiteral("&Reset")), &QAction::triggered, this, &TEditTextOnAxes::ResetBtnClick);
  MainMenu->addAction(QStringLiteral("&Help"));

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);

  auto button = [this](const char* name, const char* caption, const char* hint) {
    auto* b = new QPushButton(QString::fromLatin1(caption), this);
    b->setObjectName(QString::fromLatin1(name));
    // Push buttons in a dialog are auto-default otherwise, and Enter could then press one of them.
    b->setAutoDefault(false);
    if (hint) b->setToolTip(QString::fromLatin1(hint));
    return b;
  };
  OKBtn = button("OKBtn", "OK", nullptr);
  CancelBtn = button("CancelBtn", "Cancel", nullptr);
  CloseBtn = button("CloseBtn", "&Close", "close this window");
  ResetBtn = button("ResetBtn", "&Reset", "reset to standard");
  ReadBtn = button("ReadBtn", "Read...", "read from file");
  WriteBtn = button("WriteBtn", "Write...", "write to file");
  // OK, Close and the Exit menu item share one handler, so all three accept the edits; only Cancel
  // goes to reject.
  connect(OKBtn, &QPushButton::clicked, this, &TEditTextOnAxes::CloseBtnClick);
  connect(CloseBtn, &QPushButton::clicked, this, &TEditTextOnAxes::CloseBtnClick);
  connect(CancelBtn, &QPushButton::clicked, this, &TEditTextOnAxes::reject);
  connect(ResetBtn, &QPushButton::clicked, this, &TEditTextOnAxes::ResetBtnClick);
  connect(ReadBtn, &QPushButton::clicked, this, &TEditTextOnAxes::ReadBtnClick);
  connect(WriteBtn, &QPushButton::clicked, this, &TEditTextOnAxes::WriteBtnClick);

  auto* tools = new QHBoxLayout;
  for (QPushButton* b : {ReadBtn, WriteBtn, ResetBtn}) tools->addWidget(b);
  tools->addStretch();
  tools->addWidget(CloseBtn);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(MainMenu);
  layout->addLayout(tools);
  layout->addWidget(Memo1);
  layout->addLayout(buttons);
  resize(460, 340);
}

// Empty lines are kept, so line positions hold; an empty memo gives one empty string, not an empty
// list.
std::vector<std::string> TEditTextOnAxes::MemoLines() const {
  std::vector<std::string> lines;
  for (const QString& line : Memo1->toPlainText().split(QLatin1Char('\n'))) lines.push_back(Cp1252FromQString(line));
  return lines;
}

void TEditTextOnAxes::ShowMemo() {
  QStringList lines;
  for (const std::string& line : state_.Memo) lines << QStringFromCp1252(line);
  Memo1->setPlainText(lines.join(QLatin1Char('\n')));
}

void TEditTextOnAxes::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The fixed font is looked up when the window is first shown, not at start.
  if (!Memo1->testAttribute(Qt::WA_SetFont)) Memo1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  FormActivate();
}

// Runs at each show event, so the memo is filled from the axis texts anew and Tag is cleared.
void TEditTextOnAxes::FormActivate() {
  Tag = 0;
  ActivateAxisTextDialog(state_, texts_);
  ShowMemo();
}

void TEditTextOnAxes::CloseBtnClick() {
  // Fetched before accepting, or the edits typed since the last fetch would be lost.
  state_.Memo = MemoLines();
  AcceptAxisTextDialog(state_, texts_, model_);
  accept();
}

void TEditTextOnAxes::reject() {
  // The logic's cancel step runs before the base class closes the window.
  CancelAxisTextDialog(state_, texts_);
  QDialog::reject();
}

// Typed text is not fetched first, as the memo is overwritten with what the reset leaves in
// state_.
void TEditTextOnAxes::ResetBtnClick() {
  ResetAxisTextDialog(state_, texts_, model_);
  ShowMemo();
}

void TEditTextOnAxes::ReadBtnClick() {
  // When the read reports false, the memo is left alone and keeps what was typed.
  if (ReadAxisTextFile(state_, texts_, prompter_)) ShowMemo();
}

void TEditTextOnAxes::WriteBtnClick() {
  // The file gets the text as it stands in the memo; the dialog stays open.
  state_.Memo = MemoLines();
  WriteAxisTextFile(state_, texts_, model_, prompter_);
}

}  // namespace cambrel
