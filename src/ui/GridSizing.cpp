#include "ui/GridSizing.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <algorithm>

namespace cambrel {

namespace {
int GridLineWidth(const QTableWidget& grid) { return grid.showGrid() ? 1 : 0; }

// Shows a table's headers at the table's first resize event, which it gets
// as it is about to be shown or painted into an image, before it lays out
// its viewport and paints; then goes.
class HeadersWhenSeen : public QObject {
 public:
  HeadersWhenSeen(QTableWidget& grid, Qt::Orientations headers) : QObject(&grid), grid_(grid), headers_(headers) {
    grid.installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Resize) {
      grid_.removeEventFilter(this);
      if (headers_ & Qt::Horizontal) grid_.horizontalHeader()->show();
      if (headers_ & Qt::Vertical) grid_.verticalHeader()->show();
      deleteLater();
    }
    return false;
  }

 private:
  QTableWidget& grid_;
  Qt::Orientations headers_;
};

// Whether the table shows its vertical scroll bar once it is laid out: the
// bar's own visibility lags behind a change of the rows or the height until
// then.
bool ShowsVerticalScrollBar(const QTableWidget& grid) {
  switch (grid.verticalScrollBarPolicy()) {
    case Qt::ScrollBarAlwaysOn: return true;
    case Qt::ScrollBarAlwaysOff: return false;
    default: break;
  }
  int inside = grid.height() - 2 * grid.frameWidth();
  if (!grid.horizontalHeader()->isHidden()) inside -= grid.horizontalHeader()->sizeHint().height();
  return grid.verticalHeader()->length() > inside;
}
}  // namespace

void FitLastGridColumn(QTableWidget& grid) {
  const int columns = grid.columnCount();
  if (columns == 0) return;
  int width = grid.width() - 2 * grid.frameWidth();
  for (int c = 0; c < columns - 1; ++c) width -= grid.columnWidth(c) + GridLineWidth(grid);
  if (ShowsVerticalScrollBar(grid)) width -= grid.verticalScrollBar()->sizeHint().width();
  grid.setColumnWidth(columns - 1, std::max(width - 1, 0));
}

QTableWidget* NewGrid(int rows, int columns, Qt::Orientations headers, QWidget* parent) {
  auto* grid = new QTableWidget(parent);
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  if (headers) new HeadersWhenSeen(*grid, headers);
  grid->setColumnCount(columns);
  grid->setRowCount(rows);
  return grid;
}

int GridHeightForRows(const QTableWidget& grid, int rows) {
  const int row = grid.verticalHeader()->defaultSectionSize();
  return (row + GridLineWidth(grid)) * rows + 2 * grid.frameWidth();
}

int FitGridHeightToRows(QTableWidget& grid, int rows) {
  const int height = GridHeightForRows(grid, rows);
  grid.setFixedHeight(height);
  return height;
}

}  // namespace cambrel
