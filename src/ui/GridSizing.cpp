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
}  // namespace

void FitLastGridColumn(QTableWidget& grid) {
  const int columns = grid.columnCount();
  if (columns == 0) return;
  int width = grid.width() - 2 * grid.frameWidth();
  for (int c = 0; c < columns - 1; ++c) width -= grid.columnWidth(c) + GridLineWidth(grid);
  if (grid.verticalScrollBar()->isVisible()) width -= grid.verticalScrollBar()->width();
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

int FitGridHeightToRows(QTableWidget& grid, int rows) {
  const int row = grid.verticalHeader()->defaultSectionSize();
  const int height = (row + GridLineWidth(grid)) * rows + 2 * grid.frameWidth();
  grid.setFixedHeight(height);
  return height;
}

}  // namespace cambrel
