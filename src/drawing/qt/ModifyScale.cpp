/*
 * Lets the user type new axis limits, handed to the scale logic as four texts in the order min x,
 * max x, min y, max y. Each show event refills the fields from the plot state. OK and Standard
 * each run a logic routine whose result becomes both Tag and the dialog's return value, so a
 * caller can read either. An event filter on the fields limits which characters can be typed.
 */
#include "drawing/qt/ModifyScale.h"

#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "drawing/qt/QtText.h"

namespace cambrel {

TModifyScale::TModifyScale(TPlotState& ps, Prompter& prompter, QWidget* parent)
    : QDialog(parent), ps_(ps), prompter_(prompter) {
  setObjectName(QStringLiteral("ModifyScale"));
  setWindowTitle(QStringLiteral("New Scales for X and Y-Axis"));
  auto* form = new QFormLayout;
  // Addresses of the members, so that the loop can create each field and store it in its own
  // pointer; the labels must keep the same order.
  QLineEdit** edits[] = {&Edit1, &Edit2, &Edit3, &Edit4};
  const char* labels[] = {"min x", "max x", "min y", "max y"};
  for (int i = 0; i < 4; ++i) {
    auto* edit = new QLineEdit(QStringLiteral("0"), this);
    edit->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
    // Sends the field's events through eventFilter before the field sees them.
    edit->installEventFilter(this);
    form->addRow(QString::fromLatin1(labels[i]), edit);
    *edits[i] = edit;
  }
  OKButton = new QPushButton(QStringLiteral("&OK"), this);
  OKButton->setObjectName(QStringLiteral("OKButton"));
  OKButton->setDefault(true);
  Standard = new QPushButton(QStringLiteral("&Standard"), this);
  Standard->setObjectName(QStringLiteral("Standard"));
  connect(OKButton, &QPushButton::clicked, this, &TModifyScale::OKButtonClick);
  connect(Standard, &QPushButton::clicked, this, &TModifyScale::StandardClick);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKButton);
  buttons->addWidget(Standard);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(buttons);
}

// The order must match that of Show and of the labels, because the logic tells the limits apart by
// position.
ScaleTexts TModifyScale::Texts() const {
  return {Cp1252FromQString(Edit1->text()), Cp1252FromQString(Edit2->text()), Cp1252FromQString(Edit3->text()),
          Cp1252FromQString(Edit4->text())};
}

void TModifyScale::Show(const ScaleTexts& texts) {
  QLineEdit* edits[] = {Edit1, Edit2, Edit3, Edit4};
  for (int i = 0; i < 4; ++i) edits[i]->setText(QStringFromCp1252(texts[i]));
}

void TModifyScale::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormActivate();
}

void TModifyScale::FormActivate() {
  Tag = 0;
  Show(ActivateModifyScale(ps_));
  Edit1->setFocus();
  Edit1->selectAll();
}

// The dialog closes whatever the result; one other than ModalResultOk also empties the first
// field.
void TModifyScale::OKButtonClick() {
  const int result = AcceptModifyScale(Texts(), ps_, prompter_);
  if (result != ModalResultOk) Edit1->clear();
  Tag = result;
  done(result);
}

void TModifyScale::StandardClick() {
  ScaleTexts texts;
  const int result = StandardModifyScale(texts, ps_, prompter_);
  // The routine has filled texts, so the fields show the standard limits before the window closes.
  Show(texts);
  Tag = result;
  done(result);
}

// Ends with the same result as a successful OK, but without reading the fields or calling the
// logic.
void TModifyScale::reject() {
  Tag = ModalResultOk;
  done(ModalResultOk);
}

bool TModifyScale::eventFilter(QObject* watched, QEvent* event) {
  auto* edit = qobject_cast<QLineEdit*>(watched);
  if (!edit) return QDialog::eventFilter(watched, event);
  if (event->type() == QEvent::FocusIn) {
    // After the click that gave the focus has placed the cursor.
    QTimer::singleShot(0, edit, &QLineEdit::selectAll);
  } else if (event->type() == QEvent::KeyPress) {
    // Arrows give no text, and Enter gives a control character that is not printable, so neither
    // meets the filter. Returning true swallows a refused key before the field gets it.
    const QString text = static_cast<QKeyEvent*>(event)->text();
    // Keys that type a character are filtered; editing and navigation keys
    // (arrows, Delete, Enter, Tab, shortcuts) work as usual.
    if (text.size() == 1 && text[0].isPrint() &&
        !ModifyScaleKeyAllowed(text[0].unicode(), ps_.DecimalSeparator))
      return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace cambrel
