/*
 * Shows a table of four labelled numbers and moves the entries into the map model when the dialog
 * ends. The constructor fills the cells with defaults, and later showings reuse the same table.
 * The ways out meet in done(), which calls OKBtnClick() to store the cells and then tests the
 * stored values. If the user does not confirm doubtful values, the dialog stays open, with those
 * values already in the model.
 */
#include "output/qt/Reynolds.h"

#include "ui/core/HelpDesk.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "model/Prompts.h"
#include "output/core/ReynoldsLogic.h"
#include "ui/GridSizing.h"
#include "ui/NumericKeyFilter.h"

namespace cambrel {

TReynolds::TReynolds(MapModel& model, Prompter& prompter, HelpDesk& help, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_(model), prompter_(prompter) {
  setObjectName("Reynolds");
  setWindowTitle("Reynolds Correction");
  setModal(true);

  StringGrid1 = NewGrid(4, 2, {}, this);
  StringGrid1->setObjectName("StringGrid1");
  StringGrid1->horizontalHeader()->setStretchLastSection(true);
  StringGrid1->setColumnWidth(0, 120);
  const auto cells = DefaultReynoldsCells(m_.DecimalSeparator);
  for (int row = 0; row < 4; ++row) {
    auto* label = new QTableWidgetItem(QString::fromLatin1(ReynoldsRowLabels[static_cast<std::size_t>(row)]));
    label->setFlags(Qt::ItemIsEnabled);  // the fixed column
    label->setBackground(palette().button());
    StringGrid1->setItem(row, 0, label);
    StringGrid1->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(cells[static_cast<std::size_t>(row)])));
  }
  StringGrid1->setFixedHeight(4 * StringGrid1->rowHeight(0) + 2 * StringGrid1->frameWidth());
  const char separator = m_.DecimalSeparator;
  // The filter is parented to the dialog because a Qt view does not take ownership of its
  // delegate. A refused key beeps and is set to 0.
  auto* filter = new NumericKeyFilter(
      [this, separator](char32_t& key) {
        if (ReynoldsKeyAccepted(key, separator)) return;
        prompter_.Beep();
        key = 0;
      },
      this);
  StringGrid1->setItemDelegate(filter);
  StringGrid1->installEventFilter(filter);

  OKBtn = new QPushButton("OK", this);
  OKBtn->setObjectName("OKBtn");
  OKBtn->setDefault(true);
  BitBtn1 = new QPushButton("Help", this);
  BitBtn1->setObjectName("BitBtn1");
  connect(OKBtn, &QPushButton::clicked, this, &TReynolds::accept);
  // The window's help topic, as F1 shows it.
  connect(BitBtn1, &QPushButton::clicked, this,
          [this, &help] { help.ShowTopic(property("HelpContext").toInt()); });

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKBtn);
  buttons->addWidget(BitBtn1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(StringGrid1);
  layout->addLayout(buttons);
}

void TReynolds::showEvent(QShowEvent* event) {
  Tag = 0;
  QDialog::showEvent(event);
}

void TReynolds::OKBtnClick() {
  // Text in a cell still being edited reaches its item when the editor commits, so this has to
  // come before the cells are read.
  NumericKeyFilter::CommitOpenEditor(*StringGrid1);
  std::array<std::string, 4> cells;
  for (int row = 0; row < 4; ++row) {
    const QTableWidgetItem* item = StringGrid1->item(row, 1);
    cells[static_cast<std::size_t>(row)] = item ? item->text().toStdString() : std::string();
  }
  const TReynoldsCorrection r = ReadReynoldsCells(cells);
  m_.ReynoldsLowRNI = r.ReynoldsLowRNI;
  m_.ReynoldsLowFactor = r.ReynoldsLowFactor;
  m_.ReynoldsHighRNI = r.ReynoldsHighRNI;
  m_.ReynoldsHighFactor = r.ReynoldsHighFactor;
}

void TReynolds::done(int result) {
  OKBtnClick();
  // The test reads the model, so OKBtnClick() must have stored the cells first. Returning without
  // QDialog::done() is what keeps the window open for a correction.
  if (!ReynoldsInputReasonable(m_) && prompter_.Ask(ReynoldsQuestion, Buttons::YesNo) != Answer::Yes) return;
  QDialog::done(result);
}

}  // namespace cambrel
