/*
 * Builds the fixed-size dialog and keeps its list box in step with entries_. Opening the dialog
 * derives entries_ from the model. The Add and Delete handlers pass the model and entries_ to
 * functions that return whether the change was made, and ShowEntries then rebuilds the list and
 * the status text from entries_. That result also decides whether the selection and the typed text
 * survive.
 */
#include "shaping/qt/InterpolateForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QStatusBar>
#include <QVBoxLayout>

#include "drawing/qt/QtText.h"
#include "ui/core/HelpTopics.h"
#include "ui/NamedWidget.h"
#include "ui/NumericEditFilter.h"

namespace cambrel {

TInterpolateForm::TInterpolateForm(MapModel& model, Prompter& prompts, QWidget* parent)
    : QDialog(parent), model_(model), prompts_(prompts) {
  setObjectName(QStringLiteral("InterpolateForm"));
  setWindowTitle(QStringLiteral("Interpolate"));
  setProperty("HelpContext", HelpTopic::InterpolateForm);
  // The system menu only: no minimize, maximize or context help.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFixedSize(268, 328);

  StatusBar1 = Named(new QStatusBar(this), "StatusBar1");
  StatusBar1->setSizeGripEnabled(false);
  ListBox1 = Named(new QListWidget(this), "ListBox1");
  ListBox1->setFixedWidth(87);
  ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  interpolateLbl = Named(new QLabel(QStringLiteral("speed value"), this), "interpolateLbl");
  InterpolateEdit = Named(new QLineEdit(this), "InterpolateEdit");
  // The separator is fetched through the lambda, so a call reads the model's present value and not
  // the one at construction. The dialog is the filter's parent and deletes it.
  InterpolateEdit->installEventFilter(new NumericEditFilter(
      prompts_, [this] { return model_.DecimalSeparator; }, this));
  AddBtn = Named(new QPushButton(QStringLiteral("Add"), this), "AddBtn");
  DelBtn = Named(new QPushButton(QStringLiteral("Delete"), this), "DelBtn");
  CloseInterpolateBtn = Named(new QPushButton(QStringLiteral("&Close"), this), "CloseInterpolateBtn");
  // Enter in the field adds the value typed, rather than closing the dialog.
  AddBtn->setDefault(true);
  connect(AddBtn, &QPushButton::clicked, this, &TInterpolateForm::AddBtnClick);
  connect(DelBtn, &QPushButton::clicked, this, &TInterpolateForm::DelBtnClick);
  connect(CloseInterpolateBtn, &QPushButton::clicked, this, &QDialog::accept);

  auto* controls = new QVBoxLayout;
  controls->addWidget(interpolateLbl);
  controls->addWidget(InterpolateEdit);
  controls->addSpacing(12);
  controls->addWidget(AddBtn);
  controls->addWidget(DelBtn);
  controls->addStretch();
  controls->addWidget(CloseInterpolateBtn);
  auto* body = new QHBoxLayout;
  body->setContentsMargins(0, 0, 8, 8);
  body->setSpacing(16);
  body->addWidget(ListBox1);
  body->addLayout(controls);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(StatusBar1);
  layout->addLayout(body, 1);
}

void TInterpolateForm::ShowEntries(bool keepSelection) {
  // The row has to be read before clear(), which resets the current row to -1.
  const int row = keepSelection ? ListBox1->currentRow() : -1;
  ListBox1->clear();
  for (const SpeedListEntry& e : entries_)
    ListBox1->addItem(QStringFromCp1252(SpeedEntryText(e, model_.DecimalSeparator)));
  // The list may have become shorter: row 4 is restored when there are five entries, but with four
  // it is out of range and nothing is selected.
  if (row >= 0 && row < ListBox1->count()) ListBox1->setCurrentRow(row);
  StatusBar1->showMessage(QStringFromCp1252(SpeedLineCountText(entries_)));
}

void TInterpolateForm::FormActivate() {
  entries_ = SpeedListOf(model_);
  ShowEntries(false);
}

void TInterpolateForm::AddBtnClick() {
  const std::string text = Cp1252FromQString(InterpolateEdit->text());
  const bool added = AddInterpolatedLine(model_, entries_, text, prompts_);
  // A refused value stays in the field so that the user can correct it.
  if (added) InterpolateEdit->clear();
  ShowEntries(!added);
}

void TInterpolateForm::DelBtnClick() {
  // Qt can keep a current row that is not selected, so the selection is tested first; -1 stands
  // for no selection.
  const int selected = ListBox1->selectedItems().isEmpty() ? -1 : ListBox1->currentRow();
  const bool deleted = DeleteInterpolatedLine(model_, entries_, selected, prompts_);
  ShowEntries(!deleted);
}

void TInterpolateForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, for example on restoring a minimized
  // window. Skipping them keeps the selection, which FormActivate would drop.
  if (!event->spontaneous()) FormActivate();
}

void TInterpolateForm::done(int result) {
  // The Close button, Escape and the close box alike.
  if (!CloseSpeedLineInterpolation(model_, prompts_)) return;
  QDialog::done(result);
}

}  // namespace cambrel
