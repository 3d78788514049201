/*
 * Lets the user give each output table a number and the whole set a version number, and stores
 * both in the map model. The constructor makes an empty grid; setVisible fills it through ShowRows
 * just before the dialog appears, because the rows depend on the data the map holds at that
 * moment. Closing ends in done, which reads the grid back and hands the numbers to
 * StoreTableNumbers. Rows are matched by position, so their order must not change between filling
 * and storing.
 */
#include "output/qt/TabNumSynOut.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "model/Prompts.h"
#include "output/core/TableNumberCells.h"
#include "ui/GridSizing.h"
#include "ui/NumericKeyFilter.h"

namespace cambrel {

namespace {
// Used for the rows themselves and for the grid's height in ShowRows, which must agree because the
// grid has no scroll bars.
constexpr int RowHeight = 18;
}

// Model and prompter are held by reference, the prompter inside the key filter's lambda, so both
// must outlive the dialog.
TTabNumSynOut::TTabNumSynOut(MapModel& model, Prompter& prompter, QWidget* parent) : QDialog(parent), m_(model) {
  setObjectName("TabNumSynOut");
  setWindowTitle("Numbered Table Output");
  setModal(true);

  StringGrid1 = NewGrid(0, 2, Qt::Horizontal, this);
  StringGrid1->setObjectName("StringGrid1");
  StringGrid1->setHorizontalHeaderLabels({"Contents", "Table No."});
  StringGrid1->horizontalHeader()->setStyleSheet("QHeaderView::section { background-color: aqua; }");
  StringGrid1->horizontalHeader()->setStretchLastSection(true);
  StringGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  StringGrid1->verticalHeader()->setDefaultSectionSize(RowHeight);
  StringGrid1->setColumnWidth(0, 200);
  StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // 200 for the contents column and 80 for the number column, plus the frame on both sides. The
  // last column stretches into any further width.
  StringGrid1->setMinimumWidth(200 + 80 + 2 * StringGrid1->frameWidth());
  // A refused key beeps and is set to 0; an accepted key passes unchanged.
  auto* filter = new NumericKeyFilter(
      [&prompter](char32_t& key) {
        if (TableNumberKeyAccepted(key)) return;
        prompter.Beep();
        key = 0;
      },
      this);
  // The filter serves twice: as delegate for the cell editors and as event filter on the grid
  // itself.
  StringGrid1->setItemDelegate(filter);
  StringGrid1->installEventFilter(filter);

  SpinEdit1 = new QSpinBox(this);
  SpinEdit1->setObjectName("SpinEdit1");
  SpinEdit1->setRange(1, 99);
  SpinEdit1->setValue(1);
  BitBtn1 = new QPushButton("OK", this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  connect(BitBtn1, &QPushButton::clicked, this, &TTabNumSynOut::accept);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(new QLabel("Version No.", this));
  bottom->addWidget(SpinEdit1);
  bottom->addStretch();
  bottom->addWidget(BitBtn1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(StringGrid1);
  layout->addLayout(bottom);
  // Ties the dialog to its layout's size, so it follows when ShowRows changes the height of the
  // grid.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The rows are built only on the change from hidden to shown. Rebuilding them while the dialog is
// open would replace numbers already typed with the defaults.
void TTabNumSynOut::setVisible(bool visible) {
  if (visible && !isVisible()) ShowRows();
  QDialog::setVisible(visible);
}

void TTabNumSynOut::ShowRows() {
  Tag = 0;
  const auto rows = TableNumberRows(m_.SecondaryDataPresent, m_.BypassRatioGiven);
  StringGrid1->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    auto* contents = new QTableWidgetItem(QString::fromStdString(rows[static_cast<std::size_t>(r)].Contents));
    // Without the editable flag the contents column can be selected but not changed; the number
    // items keep Qt's default flags and can be edited.
    contents->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    StringGrid1->setItem(r, 0, contents);
    StringGrid1->setItem(r, 1, new QTableWidgetItem(QString::fromStdString(rows[static_cast<std::size_t>(r)].Number)));
  }
  // Makes all rows fit without scrolling: 10 rows take 180 pixels, plus header and frame.
  StringGrid1->setFixedHeight(StringGrid1->horizontalHeader()->height() + RowHeight * StringGrid1->rowCount() +
                              2 * StringGrid1->frameWidth());
}

void TTabNumSynOut::done(int result) {
  // Must come before the cells are read, since text in an open editor is not yet in its item.
  NumericKeyFilter::CommitOpenEditor(*StringGrid1);
  if (StringGrid1->rowCount() == 0) {  // never shown: nothing was entered
    QDialog::done(result);
    return;
  }
  std::vector<std::string> cells;
  for (int r = 0; r < StringGrid1->rowCount(); ++r) {
    const QTableWidgetItem* item = StringGrid1->item(r, 1);
    cells.push_back(item ? item->text().toStdString() : std::string());
  }
  // Passes the same two flags that chose the rows in ShowRows. Storing before QDialog::done means
  // the numbers are in the model when the caller regains control.
  StoreTableNumbers(m_, SpinEdit1->value(), cells, m_.SecondaryDataPresent, m_.BypassRatioGiven);
  QDialog::done(result);
}

}  // namespace cambrel
