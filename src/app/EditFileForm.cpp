#include "app/EditFileForm.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QTextCursor>
#include <QVBoxLayout>

#include "app/FindReplaceDialogs.h"
#include "model/TextCodec.h"

namespace cambrel {

class TEditFileForm::MemoBuffer : public EditBuffer {
 public:
  explicit MemoBuffer(QPlainTextEdit* memo) : memo_(memo) {}

  std::u16string Text() const override { return memo_->toPlainText().toStdU16String(); }
  void SetText(const std::u16string& text) override { memo_->setPlainText(QString::fromStdU16String(text)); }
  void Select(std::size_t start, std::size_t length) override {
    QTextCursor cursor(memo_->document());
    cursor.setPosition(static_cast<int>(start));
    cursor.setPosition(static_cast<int>(start + length), QTextCursor::KeepAnchor);
    memo_->setFocus();
    memo_->setTextCursor(cursor);
    memo_->ensureCursorVisible();
  }
  void ReplaceSelection(const std::u16string& text) override {
    QTextCursor cursor = memo_->textCursor();
    cursor.insertText(QString::fromStdU16String(text));
    memo_->setTextCursor(cursor);
  }
  void SetModified(bool modified) override { memo_->document()->setModified(modified); }

 private:
  QPlainTextEdit* memo_;
};

TEditFileForm::TEditFileForm(MapModel& model, Prompter& prompts) : logic_(model, prompts) {
  setObjectName(QStringLiteral("EditFileForm"));
  setWindowTitle(QStringLiteral("Edit"));
  // A window of its own on the task bar, with the usual frame buttons.
  setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* bar = new QMenuBar(this);
  bar->setObjectName(QStringLiteral("MainMenu1"));
  layout->setMenuBar(bar);
  memo_ = new QPlainTextEdit(this);
  memo_->setObjectName(QStringLiteral("Memo1"));
  memo_->installEventFilter(this);
  memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  layout->addWidget(memo_);
  buffer_ = std::make_unique<MemoBuffer>(memo_);

  findDialog_ = new TFindDialog(this);
  replaceDialog_ = new TReplaceDialog(this);
  findDialog_->OnFind = [this] { Run([this] { logic_.Find(*buffer_, findDialog_->Request()); }); };
  replaceDialog_->OnFind = [this] { Run([this] { logic_.Find(*buffer_, replaceDialog_->Request()); }); };
  replaceDialog_->OnReplace = [this](bool all) {
    Run([this, all] { logic_.Replace(*buffer_, replaceDialog_->Request(), all); });
  };

  BuildMenus(bar);
  resize(1024, 768);
}

TEditFileForm::~TEditFileForm() = default;

template <class Command>
void TEditFileForm::Run(Command command) {
  command();
  setWindowTitle(QString::fromStdString(logic_.CurrentFile()));
}

void TEditFileForm::BuildMenus(QMenuBar* bar) {
  auto add = [this](QMenu* menu, const char* name, const QString& caption, const QKeySequence& keys,
                    auto handler) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    if (!keys.isEmpty()) a->setShortcut(keys);
    connect(a, &QAction::triggered, this, handler);
    return a;
  };
  QMenu* file = bar->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("File1"));
  add(file, "New1", QStringLiteral("&New"), {}, [this] { Run([this] { logic_.New(*buffer_); }); });
  add(file, "Open1", QStringLiteral("&Open"), QKeySequence(QStringLiteral("Ctrl+O")),
      [this] { Run([this] { logic_.Open(*buffer_); }); });
  add(file, "Save1", QStringLiteral("&Save"), QKeySequence(QStringLiteral("Ctrl+S")),
      [this] { Run([this] { logic_.Save(*buffer_, false); }); });
  add(file, "SaveAs1", QStringLiteral("Save &As"), {}, [this] { Run([this] { logic_.Save(*buffer_, true); }); });
  file->addSeparator();
  // Unsaved changes are not asked about.
  add(file, "Exit1", QStringLiteral("E&xit"), {}, [this] { accept(); });

  QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
  edit->setObjectName(QStringLiteral("Edit1"));
  add(edit, "Cut1", QStringLiteral("Cu&t"), QKeySequence(QStringLiteral("Ctrl+X")), [this] { memo_->cut(); });
  add(edit, "Copy1", QStringLiteral("&Copy"), QKeySequence(QStringLiteral("Ctrl+C")), [this] { memo_->copy(); });
  add(edit, "Paste1", QStringLiteral("&Paste"), QKeySequence(QStringLiteral("Ctrl+V")), [this] { memo_->paste(); });
  add(edit, "Delete1", QStringLiteral("&Delete"), QKeySequence(QStringLiteral("Ctrl+Del")),
      [this] { memo_->textCursor().removeSelectedText(); });
  add(edit, "SelectAll1", QStringLiteral("Select &All"), {}, [this] { memo_->selectAll(); });

  QMenu* search = bar->addMenu(QStringLiteral("&Search"));
  search->setObjectName(QStringLiteral("Search1"));
  add(search, "Find1", QStringLiteral("&Find"), {}, [this] {
    findDialog_->show();
    findDialog_->raise();
  });
  add(search, "FindNext1", QStringLiteral("Find &Next"), {},
      [this] { Run([this] { logic_.FindNext(*buffer_, findDialog_->FindText()); }); });
  add(search, "Replace1", QStringLiteral("&Replace"), {}, [this] {
    replaceDialog_->show();
    replaceDialog_->raise();
  });

  // Help opens this window's page, as F1 does.
  QAction* help = bar->addAction(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("Help1"));
  connect(help, &QAction::triggered, this, [this] {
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(this, &f1);
  });
}

QPlainTextEdit* TEditFileForm::Memo1() const {
  UseMemoFont();
  return memo_;
}

void TEditFileForm::UseMemoFont() const {
  if (memo_->testAttribute(Qt::WA_SetFont)) return;
  QFont font(QStringLiteral("Lucida Console"));
  font.setStyleHint(QFont::Monospace);
  font.setPixelSize(13);
  memo_->setFont(font);
}

bool TEditFileForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == memo_ && event->type() == QEvent::Resize) UseMemoFont();
  return QDialog::eventFilter(watched, event);
}

void TEditFileForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Restored from the task bar it keeps the text being edited.
  if (event->spontaneous()) return;
  Tag = 0;
  Run([this] { logic_.Opening(*buffer_); });
}

}  // namespace cambrel
