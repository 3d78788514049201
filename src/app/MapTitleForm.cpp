/*
 * Lets the user describe a map in a dialog and passes the answers on for storing. Description
 * turns the state of the widgets into a plain MapDescription, which both the greying of the groups
 * and OK work from. Storing itself happens in AcceptMapDescription, and OK closes the dialog only
 * when that returns true. Nothing here resets the widgets between openings, so the last choices
 * reappear.
 */
#include "app/MapTitleForm.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "ui/RadioGroup.h"
#include "ui/core/HelpTopics.h"
#include "drawing/qt/QtText.h"

namespace cambrel {

TMapTitleForm::TMapTitleForm(const WindowContext& context, QWidget* parent)
    : QDialog(parent), model_(context.Model), prompts_(context.Prompts), windows_(context.Windows) {
  setObjectName(QStringLiteral("MapTitleForm"));
  setProperty("HelpContext", HelpTopic::MapTitleForm);
  setWindowTitle(QStringLiteral("Map Description"));

  MapTitleEdit = new QLineEdit(this);
  MapTitleEdit->setObjectName(QStringLiteral("MapTitleEdit"));
  MapTitleEdit->setMinimumWidth(360);
  // Each helper call also sets the button group given last. The captions have to stay in the order
  // of the MapDescription enums, because Description casts the checked id straight to them.
  RadioGroup1 = RadioGroup(this, "RadioGroup1", QStringLiteral(" Map type "),
                           {QStringLiteral("Compressor"), QStringLiteral("Fan"), QStringLiteral("Propeller")}, MapTypes);
  RadioGroup3 = RadioGroup(this, "RadioGroup3", QStringLiteral(" Efficiency "),
                           {QStringLiteral("isentropic"), QStringLiteral("polytropic")}, EfficiencyKinds);
  RadioGroup2 = RadioGroup(this, "RadioGroup2", QStringLiteral(" The data are "),
                           {QStringLiteral("non-relativized"), QStringLiteral("relativized PqP/PqP,ref"),
                            QStringLiteral("relativized (PqP-1)/(Pqp,ref-1)")},
                           DataKinds);
  OkBtn = new QPushButton(QStringLiteral("OK"), this);
  OkBtn->setObjectName(QStringLiteral("OkBtn"));
  OkBtn->setDefault(true);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  CancelBtn->setAutoDefault(false);

  auto* title = new QFormLayout;
  title->addRow(QStringLiteral("Title:"), MapTitleEdit);
  auto* groups = new QHBoxLayout;
  groups->addWidget(RadioGroup1);
  groups->addWidget(RadioGroup3);
  groups->addWidget(RadioGroup2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OkBtn);
  buttons->addWidget(CancelBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(title);
  layout->addLayout(groups);
  layout->addLayout(buttons);

  // idClicked comes from a click, not from a button checked by code, which is why showEvent runs
  // the same update itself.
  connect(MapTypes, &QButtonGroup::idClicked, this, [this] { RadioGroup1Click(); });
  connect(OkBtn, &QPushButton::clicked, this, [this] { OkBtnClick(); });
  connect(CancelBtn, &QPushButton::clicked, this, &TMapTitleForm::reject);
}

MapDescription TMapTitleForm::Description() const {
  MapDescription d;
  d.Title = Cp1252FromQString(MapTitleEdit->text());
  // checkedId is -1 when no button is checked; max turns that into 0, the first choice, here
  // Compressor.
  d.Type = static_cast<MapDescription::MapType>(std::max(0, MapTypes->checkedId()));
  d.Efficiency = static_cast<MapDescription::EfficiencyKind>(std::max(0, EfficiencyKinds->checkedId()));
  d.Relative = static_cast<MapDescription::Relativization>(std::max(0, DataKinds->checkedId()));
  return d;
}

void TMapTitleForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous shows come from the window system, such as restoring a minimized window, and are
  // not a new opening.
  if (event->spontaneous()) return;
  Tag = 0;
  RadioGroup1Click();
}

void TMapTitleForm::RadioGroup1Click() {
  const bool enabled = MapDescriptionGroupsEnabled(Description());
  RadioGroup2->setEnabled(enabled);
  RadioGroup3->setEnabled(enabled);
}

void TMapTitleForm::OkBtnClick() {
  // After a refusal the dialog stays open with the typed values, so they can be corrected.
  if (!AcceptMapDescription(Description(), model_, prompts_, windows_)) return;
  Tag = 0;
  accept();
}

void TMapTitleForm::reject() {
  // Cancel, Escape and the close box alike: nothing is stored.
  Tag = 1;
  QDialog::reject();
}

}  // namespace cambrel
