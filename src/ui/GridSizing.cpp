#include "ui/GridSizing.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <algorithm>

namespace cambrel {

namespace {
int GridLineWidth(const QTableWidget& grid) { return grid.showGrid() ? 1 : 0; }
}  // namespace

void FitLastGridColumn(QTableWidget& grid) {
  const int columns = grid.columnCount();
  if (columns == 0) return;
  int width = grid.width() - 2 * grid.frameWidth();
  for (int c = 0; c < columns - 1; ++c) width -= grid.columnWidth(c) + GridLineWidth(grid);
  if (grid.verticalScrollBar()->isVisible()) width -= grid.verticalScrollBar()->width();
  grid.setColumnWidth(columns - 1, std::max(width - 1, 0));
}

int FitGridHeightToRows(QTableWidget& grid, int rows) {
  const int row = grid.verticalHeader()->defaultSectionSize();
  const int height = (row + GridLineWidth(grid)) * rows + 2 * grid.frameWidth();
  grid.setFixedHeight(height);
  return height;
}

}  // namespace cambrel
