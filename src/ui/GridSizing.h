#pragma once
// Sizing of the small tables the windows show beside their pictures.

#include <QtCore/qnamespace.h>

class QTableWidget;
class QWidget;

namespace cambrel {

// Widens the last column to fill the table: its width minus the other
// columns and their grid lines, minus the vertical scroll bar where the rows
// are higher than the table (whether or not the bar is laid out yet), minus 1.
void FitLastGridColumn(QTableWidget& grid);

// The height of the table at `rows` rows (each row and its grid line).
int GridHeightForRows(const QTableWidget& grid, int rows);

// Makes the table as high as `rows` rows, so that further rows scroll;
// returns the height.
int FitGridHeightToRows(QTableWidget& grid, int rows);

// Creates a table of `rows` by `columns` that shows the `headers` named.
// A header measures its texts in a bold font whenever its sections change,
// which a table nobody has seen yet does not need: the shown headers stay
// hidden until the table is about to be shown (or painted while hidden). A table's size hint does not depend
// on its headers, so its window is laid out as before, and from its first
// show on the table is just as it would have been.
QTableWidget* NewGrid(int rows, int columns, Qt::Orientations headers, QWidget* parent);

}  // namespace cambrel
