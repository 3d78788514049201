/*
 * Lists deviations in a floating panel that can be dragged about inside its parent. Show fills the
 * grid and stores the wanted row count, which FitIntoWindow trims to the parent's height; the same
 * fitting runs after a drag and, through the event filter, after a resize of the parent. The
 * wanted count is kept apart from the count displayed, so a parent that grows again gets its rows
 * back.
 */
#include "ui/DeviationTablePanel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "drawing/qt/QtText.h"
#include "ui/CommandButtons.h"
#include "ui/GridSizing.h"

namespace cambrel {

DeviationTablePanel::DeviationTablePanel(std::span<const char* const> thresholds, int selected, QWidget* parent)
    : QFrame(parent) {
  setObjectName(QStringLiteral("DeviationsPanel"));
  setFrameShape(QFrame::Panel);
  setAutoFillBackground(true);
  setFixedWidth(330);
  auto* panelLayout = new QVBoxLayout(this);
  auto* thresholdRow = new QHBoxLayout;
  thresholdRow->addWidget(new QLabel(QStringLiteral("Threshold"), this));
  ThresholdComboBox = new QComboBox(this);
  ThresholdComboBox->setObjectName(QStringLiteral("ThresholdComboBox"));
  for (const char* item : thresholds) ThresholdComboBox->addItem(QString::fromLatin1(item));
  ThresholdComboBox->setCurrentIndex(selected);
  thresholdRow->addWidget(ThresholdComboBox);
  thresholdRow->addStretch();
  HidePanelBtn = CommandButton(this, "HidePanelBtn", QStringLiteral("X"), QStringLiteral("hide deviations table"));
  thresholdRow->addWidget(HidePanelBtn);
  panelLayout->addLayout(thresholdRow);
  auto* gridHolder = new QWidget(this);
  auto* holderLayout = new QVBoxLayout(gridHolder);
  holderLayout->setContentsMargins(0, 0, 0, 0);
  Label3 = new QLabel(QStringLiteral("No deviation is bigger than the threshold"), gridHolder);
  Label3->setObjectName(QStringLiteral("Label3"));
  StringGrid1 = NewGrid(0, 3, {}, gridHolder);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The fixed width set above makes width() 330 already, so the grid gets 310.
  StringGrid1->setFixedWidth(width() - 20);
  StringGrid1->setColumnWidth(0, 80);
  StringGrid1->setColumnWidth(1, 100);
  holderLayout->addWidget(Label3);
  holderLayout->addWidget(StringGrid1);
  panelLayout->addWidget(gridHolder);
  hide();
  if (parent) parent->installEventFilter(this);
}

void DeviationTablePanel::Show(bool shown, int thresholdIndex, const DeviationTable& table) {
  // The box follows the logic even while the panel is hidden; the grid keeps its old cells until
  // the next showing.
  ThresholdComboBox->setCurrentIndex(thresholdIndex);
  setVisible(shown);
  if (!shown) return;
  const int rows = static_cast<int>(table.Rows.size());
  StringGrid1->setRowCount(rows + 1);
  const auto cell = [this](int r, int c, const std::string& text) {
    // The table owns its items and deletes the one replaced, so refilling needs no cleanup.
    StringGrid1->setItem(r, c, new QTableWidgetItem(QStringFromCp1252(text)));
  };
  // The header is an ordinary row 0, hence deviation r goes to row r + 1.
  for (int c = 0; c < 3; ++c) cell(0, c, table.Header[static_cast<std::size_t>(c)]);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < 3; ++c)
      cell(r + 1, c, table.Rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
  rowsWanted_ = std::min(rows + 1, DeviationRowsShown);
  StringGrid1->setVisible(rows > 0);
  Label3->setVisible(rows == 0);
  FitIntoWindow();
  if (rows > 0) StringGrid1->setCurrentCell(1, 1);
  raise();
}

void DeviationTablePanel::FitIntoWindow() {
  // The panel is the table and 60 pixels for the threshold row.
  const auto panelHeight = [this](int rows) { return GridHeightForRows(*StringGrid1, rows) + 60; };
  int rows = rowsWanted_;
  if (const QWidget* window = parentWidget()) {
    const int bottom = window->height();
    // Rows are first cut at the present place, down to 5 at most; then the panel moves up, and
    // only then are more cut. Say rows take 30 pixels and panelHeight(5) is 212: with 8 wanted at
    // y 200 in a height of 300, 5 rows stay and top becomes 88. In a height of 150, top is 0 and 2
    // rows remain.
    const int kept = std::min(rows, RowsKeptInView);
    while (rows > kept && y() + panelHeight(rows) > bottom) --rows;
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    const int top = std::clamp(y(), 0, std::max(0, bottom - panelHeight(rows)));
    while (rows > 1 && top + panelHeight(rows) > bottom) --rows;
    move(std::clamp(x(), 0, std::max(0, window->width() - width())), top);
  }
  setFixedHeight(FitGridHeightToRows(*StringGrid1, rows) + 60);
  // This must follow the height change, since the height decides whether a scroll bar takes width
  // from the last column.
  FitLastGridColumn(*StringGrid1);
}

bool DeviationTablePanel::eventFilter(QObject* watched, QEvent* event) {
  // A hidden panel is skipped because Show fits it anyway; returning false lets the parent handle
  // its own event.
  if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible()) FitIntoWindow();
  return false;
}

void DeviationTablePanel::mousePressEvent(QMouseEvent* event) {
  press_ = event->globalPosition().toPoint();
  from_ = pos();
  pressed_ = true;
  setCursor(Qt::PointingHandCursor);
}

void DeviationTablePanel::mouseReleaseEvent(QMouseEvent* event) {
  if (!pressed_) {
    event->ignore();
    return;
  }
  pressed_ = false;
  // Pressed at (500, 400) and released at (530, 390), a panel from (10, 20) lands at (40, 10),
  // before fitting.
  move(from_ + event->globalPosition().toPoint() - press_);
  FitIntoWindow();
  unsetCursor();
  // Sent after the fitting, so a receiver reads the final place.
  emit moved();
}

}  // namespace cambrel
