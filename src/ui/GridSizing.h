#pragma once
// Sizing of the small tables the windows show beside their pictures.

class QTableWidget;

namespace cambrel {

// Widens the last column to fill the table: its width minus the other
// columns and their grid lines, minus the vertical scroll bar while one
// shows, minus 1.
void FitLastGridColumn(QTableWidget& grid);

// Makes the table as high as `rows` rows (each row and its grid line), so
// that further rows scroll; returns the height.
int FitGridHeightToRows(QTableWidget& grid, int rows);

}  // namespace cambrel
