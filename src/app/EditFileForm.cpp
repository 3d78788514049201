/*
 * Puts a Qt text editor window around EditFileFormLogic: MemoBuffer lets the logic read, replace,
 * select and mark the text without knowing Qt. Menu items and dialog buttons that open, save or
 * search go through Run into the logic with *buffer_, while the clipboard items act on the editor
 * directly. Both dialogs and the menu's Find Next share the one search kept in logic_. The
 * constructor has to create the editor first, then the buffer, and only then hand *buffer_ to
 * logic_.Typed.
 */
#include "app/EditFileForm.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QVBoxLayout>

#include "app/FindReplaceDialogs.h"
#include "ui/CommandButtons.h"
#include "ui/core/HelpTopics.h"

namespace cambrel {

// Positions need no conversion between the two sides: QTextCursor counts UTF-16 units and
// toPlainText gives one '\n' for each paragraph break, so an index found in Text() can go straight
// to Select.
class TEditFileForm::MemoBuffer : public EditBuffer {
 public:
  explicit MemoBuffer(QPlainTextEdit* memo) : memo_(memo) {}

  std::u16string Text() const override { return memo_->toPlainText().toStdU16String(); }
  // setPlainText also resets the undo history, so a text replaced this way can not be brought back
  // with undo.
  void SetText(const std::u16string& text) override { memo_->setPlainText(QString::fromStdU16String(text)); }
  void Select(std::size_t start, std::size_t length) override {
    QTextCursor cursor(memo_->document());
    // The first setPosition drops the anchor and the second, with KeepAnchor, moves only the
    // cursor: start 4 and length 3 leave anchor 4 and position 7, which selects characters 4 to 6.
    cursor.setPosition(static_cast<int>(start));
    cursor.setPosition(static_cast<int>(start + length), QTextCursor::KeepAnchor);
    memo_->setFocus();
    memo_->setTextCursor(cursor);
    memo_->ensureCursorVisible();
  }
  // insertText first removes what the cursor has selected, so this works on the match Select
  // marked last; without a selection it only inserts. It is an edit like typing: it can be undone
  // and it sets the modified flag.
  void ReplaceSelection(const std::u16string& text) override {
    QTextCursor cursor = memo_->textCursor();
    cursor.insertText(QString::fromStdU16String(text));
    memo_->setTextCursor(cursor);
  }
  void SetModified(bool modified) override { memo_->document()->setModified(modified); }
  bool Modified() const override { return memo_->document()->isModified(); }

 private:
  // Not owned. The editor is a child widget of the form and is deleted after the form's own
  // members, so it outlives this buffer.
  QPlainTextEdit* memo_;
};

TEditFileForm::TEditFileForm(const WindowContext& context, QWidget* parent)
    : LogicWindow(context, "EditFileForm", QStringLiteral("Edit"), HelpTopic::EditFileForm, parent, context.Model,
                  context.Prompts) {
  // A window of its own on the task bar, with the usual frame buttons.
  setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  MainMenu->setObjectName(QStringLiteral("MainMenu1"));
  layout->setMenuBar(MainMenu);
  memo_ = new QPlainTextEdit(this);
  memo_->setObjectName(QStringLiteral("Memo1"));
  // After the first resize UseMemoFont returns at once, so later resizes do no font work.
  HandleEventsOf(memo_, [this](QEvent* event) {
    if (event->type() == QEvent::Resize) UseMemoFont();
    return false;
  });
  memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  layout->addWidget(memo_);
  buffer_ = std::make_unique<MemoBuffer>(memo_);

  // The form is the parent of both dialogs and deletes them, so the callbacks below can hold this.
  // Each reads its dialog's fields when a button is pressed, not when the callback is set.
  findDialog_ = new FindDialog(this);
  replaceDialog_ = new ReplaceDialog(this);
  findDialog_->OnFind = [this] { Run([this] { logic_.Find(*buffer_, findDialog_->Request()); }); };
  replaceDialog_->OnFind = [this] { Run([this] { logic_.Find(*buffer_, replaceDialog_->Request()); }); };
  replaceDialog_->OnReplace = [this](bool all) {
    Run([this, all] { logic_.Replace(*buffer_, replaceDialog_->Request(), all); });
  };

  BuildMenus();
  // Every way out asks about typed text first.
  AsksBeforeLosing(logic_.Typed(*buffer_));
  SetFormSize(this, 1024, 768);
}

// Defined here because the unique_ptr can delete a MemoBuffer only where that class is complete.
TEditFileForm::~TEditFileForm() = default;

void TEditFileForm::BuildMenus() {
  auto add = [this](QMenu* menu, const char* name, const QString& caption, const QKeySequence& keys,
                    auto handler) {
    // An empty key sequence, passed as {}, leaves the item without a shortcut.
    QAction* a = NamedItem(menu, name, caption);
    if (!keys.isEmpty()) a->setShortcut(keys);
    connect(a, &QAction::triggered, this, handler);
    return a;
  };
  QMenu* file = NamedMenu(MainMenu, "File1", QStringLiteral("&File"));
  add(file, "New1", QStringLiteral("&New"), {}, [this] { Run([this] { logic_.New(*buffer_); }); });
  add(file, "Open1", QStringLiteral("&Open"), QKeySequence(QStringLiteral("Ctrl+O")),
      [this] { Run([this] { logic_.Open(*buffer_); }); });
  add(file, "Save1", QStringLiteral("&Save"), QKeySequence(QStringLiteral("Ctrl+S")),
      [this] { Run([this] { logic_.Save(*buffer_, false); }); });
  add(file, "SaveAs1", QStringLiteral("Save &As"), {}, [this] { Run([this] { logic_.Save(*buffer_, true); }); });
  file->addSeparator();
  // The work window's own close item is this window's File > Exit.
  AddCloseItem(file);
  Close1->setText(QStringLiteral("E&xit"));
  Close1->setObjectName(QStringLiteral("Exit1"));
  connect(Close1, &QAction::triggered, this, [this] { accept(); });

  QMenu* edit = NamedMenu(MainMenu, "Edit1", QStringLiteral("&Edit"));
  add(edit, "Cut1", QStringLiteral("Cu&t"), QKeySequence(QStringLiteral("Ctrl+X")), [this] { memo_->cut(); });
  add(edit, "Copy1", QStringLiteral("&Copy"), QKeySequence(QStringLiteral("Ctrl+C")), [this] { memo_->copy(); });
  add(edit, "Paste1", QStringLiteral("&Paste"), QKeySequence(QStringLiteral("Ctrl+V")), [this] { memo_->paste(); });
  // Leaves the clipboard alone, unlike Cut. textCursor() returns a copy, but the removal acts on
  // the document they share; with nothing selected it does nothing.
  add(edit, "Delete1", QStringLiteral("&Delete"), QKeySequence(QStringLiteral("Ctrl+Del")),
      [this] { memo_->textCursor().removeSelectedText(); });
  add(edit, "SelectAll1", QStringLiteral("Select &All"), {}, [this] { memo_->selectAll(); });

  QMenu* search = NamedMenu(MainMenu, "Search1", QStringLiteral("&Search"));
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

  AddHelpItem();
}

QPlainTextEdit* TEditFileForm::Memo1() const {
  UseMemoFont();
  return memo_;
}

void TEditFileForm::UseMemoFont() const {
  // setFont sets this attribute, so it serves as the mark that the font has been given and no
  // member is needed for it.
  if (memo_->testAttribute(Qt::WA_SetFont)) return;
  QFont font(QStringLiteral("Lucida Console"));
  // Where Lucida Console is not installed, the hint makes Qt look for another fixed-pitch font,
  // which keeps columns of numbers aligned.
  font.setStyleHint(QFont::Monospace);
  font.setPixelSize(13);
  memo_->setFont(font);
}

void TEditFileForm::FormActivate() {
  // At every showing; restored from the task bar it keeps the text being edited.
  Run([this] { logic_.Opening(*buffer_); });
}

void TEditFileForm::ShowState() { setWindowTitle(QString::fromStdString(logic_.CurrentFile())); }

}  // namespace cambrel
