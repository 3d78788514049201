/*
 * Lays out the scaling table, the factor edits and the choice groups, and carries their contents
 * to and from a ScalingControls. Show() writes the state into the widgets, ShowTable() filling the
 * table, and Store() reads back what the user can change. Clicks do no scaling here: the quantity
 * choice, the arrows and the scale button pass a SynOutLogic method to run_. The table rows and
 * the ids of the radio buttons have to match the indices and enum values of ScalingControls in
 * both directions.
 */
#include "output/qt/ScalingPanel.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "drawing/qt/QtText.h"
#include "output/core/ManualScaling.h"
#include "ui/CommandButtons.h"
#include "ui/GridSizing.h"
#include "ui/NumericKeyFilter.h"
#include "ui/RadioGroup.h"

namespace cambrel {

namespace {

// The table shows at most this many rows (header included) and scrolls the
// others.
constexpr int RowsShown = 21;
constexpr int ColumnWidth = 78;

}  // namespace

ScalingPanel::ScalingPanel(const WindowContext& context, std::function<void(Command)> run, QWidget* parent)
    : QWidget(parent), run_(std::move(run)) {
  setObjectName(QStringLiteral("ScalingPanel"));
  setAutoFillBackground(true);
  Prompter& prompts = context.Prompts;
  // One filter object serves as the table's delegate and as event filter of the table and the four
  // edits, so the same key rule holds in both places. The last function is true just for cells
  // below the header row and right of the first column, which are the cells Store() reads back.
  // The Prompter is captured by reference and must outlive the panel.
  auto* filter = new NumericKeyFilter(
      [&prompts](char32_t& key) {
        if (ScalingFactorKeyAccepted(key)) return;
        prompts.Beep();
        key = 0;
      },
      this, [](const QModelIndex& index) { return index.row() > 0 && index.column() > 0; });

  StringGrid1 = NewGrid(1, 4, {}, this);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  StringGrid1->setToolTip(QStringLiteral("empty fields are not allowed"));
  for (int c = 0; c < 4; ++c) StringGrid1->setColumnWidth(c, ColumnWidth);
  // Four columns of 78 + 1 pixels make 316; with the extra 20 that is 336, plus the frame on both
  // sides.
  StringGrid1->setFixedWidth(4 * (ColumnWidth + 1) + 2 * StringGrid1->frameWidth() + 20);
  StringGrid1->setItemDelegate(filter);
  StringGrid1->installEventFilter(filter);

  // RadioGroup() hands the button group back through its last argument, so quantity_ is set by the
  // time the next line connects it.
  RadioGroup1 = RadioGroup(this, "RadioGroup1", QStringLiteral(" Scale"),
                           {QStringLiteral("Pressure Ratio"), QStringLiteral("Spec Work")}, quantity_);
  connect(quantity_, &QButtonGroup::idClicked, this, [this] { run_(&SynOutLogic::RadioGroup1Click); });

  auto* factors = new QGridLayout;
  const char* const editNames[] = {"Edit1", "Edit2", "Edit3", "Edit4"};
  const char* const labelNames[] = {"Label1", "Label2", "Label3", "Label4"};
  const char* const captions[] = {"Factor on speed values", "Factor on flow", "Factor on efficiency",
                                  "Factor on press ratio - 1"};
  struct Copy {
    const char* name;
    Command command;
  };
  const Copy copies[] = {{"FlowBtn", &SynOutLogic::FlowBtnClick},
                         {"EffBtn", &SynOutLogic::EffBtnClick},
                         {"PqPBtn", &SynOutLogic::PqPBtnClick}};
  // Edit k, its label and its arrow share grid row k. The speed factor at k = 0 has no arrow, so
  // the arrow arrays are shifted by one: k = 1 takes copies[0], FlowBtn, and lands in
  // copyButtons_[0], while k = 3 takes copies[2], PqPBtn. Reordering the captions means reordering
  // copies as well.
  for (int k = 0; k < 4; ++k) {
    const auto index = static_cast<std::size_t>(k);
    edits_[index] = FactorEdit(editNames[k]);
    edits_[index]->installEventFilter(filter);
    labels_[index] = new QLabel(QString::fromLatin1(captions[k]), this);
    labels_[index]->setObjectName(QString::fromLatin1(labelNames[k]));
    factors->addWidget(edits_[index], k, 1);
    factors->addWidget(labels_[index], k, 2);
    if (k == 0) continue;
    // The arrows left of the edits write their factor into the table.
    auto* arrow = new QToolButton(this);
    arrow->setObjectName(QString::fromLatin1(copies[k - 1].name));
    arrow->setArrowType(Qt::LeftArrow);
    arrow->setToolTip(QStringLiteral("write to table"));
    const Command command = copies[k - 1].command;
    connect(arrow, &QToolButton::clicked, this, [this, command] { run_(command); });
    copyButtons_[index - 1] = arrow;
    factors->addWidget(arrow, k, 0);
  }

  // The two stream groups have no click handler; their choice is picked up the next time Store()
  // runs.
  EffRadioGroup =
      RadioGroup(this, "EffRadioGroup", QStringLiteral(" Scale "),
                 {QStringLiteral("primary efficiency"), QStringLiteral("secondary efficiency"), QStringLiteral("both")},
                 effStreams_);
  PressRadioGroup = RadioGroup(
      this, "PressRadioGroup", QStringLiteral(" Scale "),
      {QStringLiteral("primary pressure ratio"), QStringLiteral("secondary pressure ratio"), QStringLiteral("both")},
      pressStreams_);
  ScaleBtn = CommandButton(this, "ScaleBtn", QStringLiteral("S&cale it"));
  connect(ScaleBtn, &QPushButton::clicked, this, [this] { run_(&SynOutLogic::Manually1Click); });

  auto* streams = new QHBoxLayout;
  streams->addWidget(EffRadioGroup);
  streams->addWidget(PressRadioGroup);
  auto* side = new QVBoxLayout;
  side->addWidget(RadioGroup1, 0, Qt::AlignLeft);
  side->addLayout(factors);
  side->addLayout(streams);
  side->addWidget(ScaleBtn, 0, Qt::AlignLeft);
  side->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(StringGrid1, 0, Qt::AlignTop);
  layout->addLayout(side);
}

QLineEdit* ScalingPanel::FactorEdit(const char* name) {
  auto* edit = new QLineEdit(QStringLiteral("1"), this);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setFixedWidth(70);
  return edit;
}

// Reads the widgets into c without changing which controls are shown. The header row and the first
// column are left out, since the user cannot edit them.
void ScalingPanel::Store(ScalingControls& c) const {
  NumericKeyFilter::CommitOpenEditor(*StringGrid1);
  // The smaller count guards both sides: a table not yet filled has just its header, giving 1 - 1
  // = 0 rows to copy, and a table longer than c.Rows does not write past its end.
  const int rows = std::min<int>(StringGrid1->rowCount() - 1, static_cast<int>(c.Rows.size()));
  for (int r = 1; r <= rows; ++r)
    for (int col = 1; col < 4; ++col) {
      const QTableWidgetItem* item = StringGrid1->item(r, col);
      c.Rows[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(col)] =
          item ? Cp1252FromQString(item->text()) : std::string();
    }
  for (std::size_t k = 0; k < 4; ++k) c.Edits[k] = Cp1252FromQString(edits_[k]->text());
  // checkedId() is -1 when no button is checked; the maximum turns that into 0, the first choice,
  // before the cast to the enum.
  c.Quantity = static_cast<ScaledQuantity>(std::max(quantity_->checkedId(), 0));
  c.EfficiencyStreams = static_cast<ScaledStreams>(std::max(effStreams_->checkedId(), 0));
  c.PressureStreams = static_cast<ScaledStreams>(std::max(pressStreams_->checkedId(), 0));
}

// Rebuilds the whole table from c. Table row r holds c.Rows[r - 1] because row 0 is the header.
// setItem() deletes the item it replaces, so no pointer to a cell may be kept across a call.
void ScalingPanel::ShowTable(const ScalingControls& c) {
  const int rows = static_cast<int>(c.Rows.size()) + 1;
  StringGrid1->setRowCount(rows);
  const auto cell = [this](int r, int col, const std::string& text, bool fixed) {
    auto* item = new QTableWidgetItem(QStringFromCp1252(text));
    if (fixed) {
      item->setFlags(Qt::ItemIsEnabled);
      item->setBackground(palette().button());
    }
    StringGrid1->setItem(r, col, item);
  };
  for (int col = 0; col < 4; ++col) cell(0, col, c.Header[static_cast<std::size_t>(col)], true);
  for (int r = 1; r < rows; ++r)
    for (int col = 0; col < 4; ++col)
      cell(r, col, c.Rows[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(col)], col == 0);
  // With 30 data rows there are 31 table rows, and the height is fitted to 21 of them: the header
  // and 20 data rows.
  FitGridHeightToRows(*StringGrid1, std::min(rows, RowsShown));
  FitLastGridColumn(*StringGrid1);
}

void ScalingPanel::Show(const ScalingControls& c) {
  // A hidden parent hides its children, so the panel must be visible when either flag is set, even
  // if just the stream choices are wanted.
  setVisible(c.Shown || c.StreamChoicesShown);
  for (QWidget* w :
       {static_cast<QWidget*>(StringGrid1), static_cast<QWidget*>(RadioGroup1), static_cast<QWidget*>(ScaleBtn)})
    w->setVisible(c.Shown);
  for (std::size_t k = 0; k < 4; ++k) {
    edits_[k]->setVisible(c.Shown);
    labels_[k]->setVisible(c.Shown);
    edits_[k]->setText(QStringFromCp1252(c.Edits[k]));
  }
  for (QWidget* b : copyButtons_) b->setVisible(c.Shown);
  EffRadioGroup->setVisible(c.StreamChoicesShown);
  PressRadioGroup->setVisible(c.StreamChoicesShown);
  labels_[3]->setText(QStringFromCp1252(c.Label4));
  // The enum value is used as button id, the reverse of Store(). setChecked() does not emit
  // idClicked, so showing the state does not run RadioGroup1Click again.
  quantity_->button(static_cast<int>(c.Quantity))->setChecked(true);
  effStreams_->button(static_cast<int>(c.EfficiencyStreams))->setChecked(true);
  pressStreams_->button(static_cast<int>(c.PressureStreams))->setChecked(true);
  ShowTable(c);
  // Comes last because hidden widgets take no room in the layout, so the fitting size is known
  // once visibility and table height are set.
  adjustSize();
}

}  // namespace cambrel
