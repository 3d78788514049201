/*
 * Shows the gas model in a dialog and stores it on closing. On opening, showEvent fills the edits
 * from the model through FormActivate; on closing, done sends the typed texts through
 * FormCloseQuery to StoreGasOptions and keeps the dialog open if that fails. The radio buttons
 * decide which texts are used and which edits are enabled. They are not set from the model, so
 * they show the last choice made in this dialog.
 */
#include "app/OptionsForm.h"

#include "ui/core/HelpDesk.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/core/HelpTopics.h"
#include "ui/NamedWidget.h"
#include "ui/NumericEditFilter.h"
#include "model/MapModel.h"
#include "drawing/qt/QtText.h"

namespace cambrel {

TOptionsForm::TOptionsForm(MapModel& model, Prompter& prompts, HelpDesk& help) : m_(model), prompts_(prompts) {
  setObjectName(QStringLiteral("OptionsForm"));
  setWindowTitle(QStringLiteral("Options"));
  setProperty("HelpContext", HelpTopic::OptionsForm);
  // The system menu only: no minimize, maximize or context help.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

  auto* group = Named(new QGroupBox(QStringLiteral(" While smoothing the map use "), this), "RadioGroup1");
  constantItem_ = new QRadioButton(QStringLiteral("constant isentropic exponent"), group);
  airItem_ = new QRadioButton(QStringLiteral("true gas properties of air"), group);
  airItem_->setChecked(true);  // as the program starts: true air properties
  auto* groupLayout = new QVBoxLayout(group);
  groupLayout->addWidget(constantItem_);
  groupLayout->addWidget(airItem_);
  // setChecked does not emit clicked, so a button checked by code needs its own call of
  // RadioGroup1Click, as at the end of the constructor.
  connect(constantItem_, &QRadioButton::clicked, this, &TOptionsForm::RadioGroup1Click);
  connect(airItem_, &QRadioButton::clicked, this, &TOptionsForm::RadioGroup1Click);

  gammaLbl_ = Named(new QLabel(QStringLiteral("Isentropic Exponent"), this), "GammaLbl");
  // This and the other starting texts last only until the first show, when FormActivate replaces
  // them.
  gammaEdit_ = Named(new QLineEdit(QStringLiteral("1.4"), this), "GammaEdit");
  gasConstantLbl_ = Named(new QLabel(QStringLiteral("Gasconstant"), this), "GasConstantLbl");
  rEdit_ = Named(new QLineEdit(QStringLiteral("287"), this), "REdit");
  rLbl_ = Named(new QLabel(QStringLiteral("J/kg*K"), this), "RLbl");
  inlTempLbl_ = Named(new QLabel(QStringLiteral("Inlet Temperature"), this), "InlTempLbl");
  t1Edit_ = Named(new QLineEdit(QStringLiteral("288.15"), this), "T1Edit");
  t1Lbl_ = Named(new QLabel(QStringLiteral("K"), this), "T1Lbl");
  // The separator is fetched from the model at the time of use, so a later change takes effect;
  // the filter is owned by the dialog.
  auto* keys = new NumericEditFilter(prompts_, [this] { return m_.DecimalSeparator; }, this);
  for (QLineEdit* edit : {gammaEdit_, rEdit_, t1Edit_}) {
    edit->installEventFilter(keys);
    edit->setFixedWidth(110);
  }

  auto* fields = new QGridLayout;
  fields->addWidget(gammaLbl_, 0, 0);
  fields->addWidget(gammaEdit_, 0, 1);
  fields->addWidget(gasConstantLbl_, 1, 0);
  fields->addWidget(rEdit_, 1, 1);
  fields->addWidget(rLbl_, 1, 2);
  fields->addWidget(inlTempLbl_, 2, 0);
  fields->addWidget(t1Edit_, 2, 1);
  fields->addWidget(t1Lbl_, 2, 2);
  fields->setColumnMinimumWidth(2, 80);

  okBtn_ = Named(new QPushButton(QStringLiteral("OK"), this), "BitBtn1");
  okBtn_->setDefault(true);
  auto* helpBtn = Named(new QPushButton(QStringLiteral("Help"), this), "BitBtn2");
  connect(okBtn_, &QPushButton::clicked, this, &QDialog::accept);
  // help is captured by reference, so the help desk has to outlive the dialog.
  connect(helpBtn, &QPushButton::clicked, this,
          [this, &help] { help.ShowTopic(property("HelpContext").toInt()); });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(okBtn_);
  buttons->addWidget(helpBtn);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group);
  layout->addLayout(fields);
  layout->addLayout(buttons);
  RadioGroup1Click();
}

QRadioButton* TOptionsForm::Item(GasModelChoice choice) const {
  return choice == GasModelChoice::ConstantExponent ? constantItem_ : airItem_;
}

GasModelChoice TOptionsForm::Choice() const {
  return constantItem_->isChecked() ? GasModelChoice::ConstantExponent : GasModelChoice::AirProperties;
}

// The inlet temperature fields are enabled exactly when the others are not, matching what
// StoreGasOptions reads for each choice.
void TOptionsForm::RadioGroup1Click() {
  const bool constant = Choice() == GasModelChoice::ConstantExponent;
  for (QWidget* w : std::initializer_list<QWidget*>{gammaLbl_, gammaEdit_, gasConstantLbl_, rEdit_, rLbl_})
    w->setEnabled(constant);
  for (QWidget* w : std::initializer_list<QWidget*>{inlTempLbl_, t1Edit_, t1Lbl_}) w->setEnabled(!constant);
}

void TOptionsForm::FormActivate() {
  const GasOptionTexts t = GasOptionsForDisplay(m_, m_.DecimalSeparator);
  gammaEdit_->setText(QStringFromCp1252(t.Gamma));
  rEdit_->setText(QStringFromCp1252(t.R));
  rLbl_->setText(QStringFromCp1252(t.RUnit));
  t1Edit_->setText(QStringFromCp1252(t.T1));
  t1Lbl_->setText(QStringFromCp1252(t.T1Unit));
}

// The unit labels are not read back: StoreGasOptions takes the texts in the model's current units,
// which FormActivate also used to fill them.
bool TOptionsForm::FormCloseQuery() {
  GasOptionTexts typed;
  typed.Gamma = Cp1252FromQString(gammaEdit_->text());
  typed.R = Cp1252FromQString(rEdit_->text());
  typed.T1 = Cp1252FromQString(t1Edit_->text());
  return StoreGasOptions(m_, Choice(), typed, prompts_);
}

void TOptionsForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Restoring the window must not refill the edits, or typed values would be lost.
  if (!event->spontaneous()) FormActivate();
}

// accept and reject both end here in QDialog, and result is not consulted before storing, so
// Escape and the close box store the input just as OK does.
void TOptionsForm::done(int result) {
  if (!FormCloseQuery()) return;
  QDialog::done(result);
}

}  // namespace cambrel
