/*
 * Builds the find and the replace dialog, which collect what to search for but do no searching. A
 * button calls OnFind or OnReplace, set by the owner, and the owner then fetches the fields with
 * Request(). Closing a dialog only hides it, so its texts and its case setting are still there at
 * the next showing.
 */
#include "app/FindReplaceDialogs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace cambrel {

namespace {

// Both dialogs use the same object names, such as "FindText", so a lookup by name has to start at
// the right dialog.
QLineEdit* NamedEdit(QWidget* parent, const char* name) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setMinimumWidth(260);
  return edit;
}

QPushButton* NamedButton(QDialogButtonBox* box, const QString& caption, const char* name,
                         QDialogButtonBox::ButtonRole role) {
  // The box owns the button and places it by its role. A RejectRole button makes the box emit
  // rejected, but an ActionRole button triggers neither accepted nor rejected, so its click has to
  // be connected by itself.
  QPushButton* b = box->addButton(caption, role);
  b->setObjectName(QString::fromLatin1(name));
  return b;
}

}  // namespace

FindDialog::FindDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FindDialog1"));
  setWindowTitle(QStringLiteral("Find"));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  findEdit_ = NamedEdit(this, "FindText");
  form->addRow(QStringLiteral("Fi&nd what:"), findEdit_);
  layout->addLayout(form);
  matchCase_ = new QCheckBox(QStringLiteral("Match &case"), this);
  matchCase_->setObjectName(QStringLiteral("MatchCase"));
  layout->addWidget(matchCase_);
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* find = NamedButton(buttons, QStringLiteral("&Find Next"), "FindBtn", QDialogButtonBox::ActionRole);
  // Enter in the text field presses this button.
  find->setDefault(true);
  NamedButton(buttons, QStringLiteral("Cancel"), "CancelBtn", QDialogButtonBox::RejectRole);
  layout->addWidget(buttons);
  connect(find, &QPushButton::clicked, this, [this] {
    // Hidden first, so that the dialog does not cover the match or a "not found" message. The
    // fields keep their contents, so Request() still works inside the callback.
    hide();
    if (OnFind) OnFind();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::hide);
}

// replaceText stays empty, as a find does not use it.
SearchRequest FindDialog::Request() const {
  SearchRequest r;
  r.findText = findEdit_->text().toStdU16String();
  r.matchCase = matchCase_->isChecked();
  return r;
}

// The menu's Find Next reads this for its message, also while the dialog is hidden.
std::u16string FindDialog::FindText() const { return findEdit_->text().toStdU16String(); }

ReplaceDialog::ReplaceDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ReplaceDialog1"));
  setWindowTitle(QStringLiteral("Replace"));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  findEdit_ = NamedEdit(this, "FindText");
  replaceEdit_ = NamedEdit(this, "ReplaceText");
  form->addRow(QStringLiteral("Fi&nd what:"), findEdit_);
  form->addRow(QStringLiteral("Re&place with:"), replaceEdit_);
  layout->addLayout(form);
  matchCase_ = new QCheckBox(QStringLiteral("Match &case"), this);
  matchCase_->setObjectName(QStringLiteral("MatchCase"));
  layout->addWidget(matchCase_);
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* find = NamedButton(buttons, QStringLiteral("&Find Next"), "FindBtn", QDialogButtonBox::ActionRole);
  QPushButton* replace = NamedButton(buttons, QStringLiteral("&Replace"), "ReplaceBtn", QDialogButtonBox::ActionRole);
  QPushButton* all = NamedButton(buttons, QStringLiteral("Replace &All"), "ReplaceAllBtn", QDialogButtonBox::ActionRole);
  NamedButton(buttons, QStringLiteral("Cancel"), "CancelBtn", QDialogButtonBox::RejectRole);
  // Enter searches; replacing takes a deliberate click or its own key.
  find->setDefault(true);
  layout->addWidget(buttons);
  // Unlike the find dialog this one stays open after its buttons, so that finding and replacing
  // can alternate.
  connect(find, &QPushButton::clicked, this, [this] {
    if (OnFind) OnFind();
  });
  connect(replace, &QPushButton::clicked, this, [this] {
    // The argument tells one replacement (false) from all of them (true).
    if (OnReplace) OnReplace(false);
  });
  connect(all, &QPushButton::clicked, this, [this] {
    if (OnReplace) OnReplace(true);
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::hide);
}

SearchRequest ReplaceDialog::Request() const {
  SearchRequest r;
  r.findText = findEdit_->text().toStdU16String();
  // An empty field is a valid replacement: the matches are then deleted.
  r.replaceText = replaceEdit_->text().toStdU16String();
  r.matchCase = matchCase_->isChecked();
  return r;
}

}  // namespace cambrel
