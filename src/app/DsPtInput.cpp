/*
 * Shows the design values of the map in four edit fields and hands them back as text when the
 * dialog is about to close. The fields are filled from the model on show, keys are filtered while
 * typing, and done() lets the dialog go only when DesignPointCloseQuery accepts the texts. The
 * checks themselves need no widgets and live in the logic functions.
 */
#include "app/DsPtInput.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "ui/core/HelpTopics.h"
#include "ui/NumericKeyFilter.h"
#include "drawing/qt/QtText.h"

namespace cambrel {

TDsPtInput::TDsPtInput(MapModel& model, Prompter& prompts, QWidget* parent)
    : QDialog(parent), model_(model), prompts_(prompts) {
  setObjectName(QStringLiteral("DsPtInput"));
  setProperty("HelpContext", HelpTopic::DsPtInput);
  setWindowTitle(QStringLiteral("De-relativize the map with ..."));

  // One filter object serves all four fields and belongs to the dialog. It reads the decimal
  // separator from the model at each key, so a later change of the separator takes effect without
  // rebuilding the dialog.
  auto* keys = new NumericKeyFilter(
      [this](char32_t& key) { FilterDesignPointKey(key, model_.DecimalSeparator, prompts_); }, this);
  auto edit = [this, keys](const char* name) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(name));
    e->installEventFilter(keys);
    return e;
  };
  RefPressEdit = edit("RefPressEdit");
  RefMassEdit = edit("RefMassEdit");
  RefEffEdit = edit("RefEffEdit");
  RefSpdEdit = edit("RefSpdEdit");
  EffLbl = new QLabel(QStringLiteral("Isentropic Efficiency"), this);
  EffLbl->setObjectName(QStringLiteral("EffLbl"));
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  OKBtn->setDefault(true);

  auto* fields = new QFormLayout;
  fields->addRow(QStringLiteral("Pressure Ratio"), RefPressEdit);
  fields->addRow(QStringLiteral("Mass Flow"), RefMassEdit);
  fields->addRow(EffLbl, RefEffEdit);
  fields->addRow(QStringLiteral("Speed"), RefSpdEdit);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addLayout(buttons);
  connect(OKBtn, &QPushButton::clicked, this, &TDsPtInput::accept);
}

DesignPointFields TDsPtInput::Fields() const {
  auto text = [](const QLineEdit* e) { return Cp1252FromQString(e->text()); };
  return {text(RefPressEdit), text(RefMassEdit), text(RefEffEdit), text(RefSpdEdit)};
}

// Spontaneous show events come from the window system, for example when a minimized window is
// restored; refilling the fields then would overwrite what the user has typed.
void TDsPtInput::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  const DesignPointFields f = DesignPointFieldsOf(model_);
  auto show = [](QLineEdit* e, const std::string& t) { e->setText(QStringFromCp1252(t)); };
  show(RefPressEdit, f.PressureRatio);
  show(RefMassEdit, f.MassFlow);
  show(RefEffEdit, f.Efficiency);
  show(RefSpdEdit, f.Speed);
  EffLbl->setText(QString::fromStdString(DesignEfficiencyLabel(model_)));
}

// QDialog's accept() and reject() both end here. Returning without the base call keeps the dialog
// visible, and Escape does not undo anything: readable values are stored in the model as with OK.
void TDsPtInput::done(int result) {
  // OK, Escape and the close box: every way out runs the checks.
  if (!DesignPointCloseQuery(Fields(), model_, prompts_)) return;
  QDialog::done(result);
}

}  // namespace cambrel
