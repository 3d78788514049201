#pragma once
// The table-number dialog without the dialog: its rows with their default
// numbers, storing the cells, and the key filter.

#include <string>
#include <vector>

#include "model/MapModel.h"

namespace cambrel {

struct TableNumberRow {
  std::string Contents;
  std::string Number;  // as shown, e.g. " 9"
};

// Rows 1..8, or 1..16 for a map with secondary data; without a bypass ratio
// row 14 has an empty label and a blank number.
std::vector<TableNumberRow> TableNumberRows(bool secondaryData, bool bypassRatio);

// Stores the version and the cells (row k in cells[k - 1]): rows 1..8, and
// with secondary data rows 9..16, row 14 as 0 without a bypass ratio. A cell
// that holds no whole number (an emptied one) stores 0. Rows that are not
// shown keep their numbers.
void StoreTableNumbers(TTableNumbers& numbers, int version, const std::vector<std::string>& cells,
                       bool secondaryData, bool bypassRatio);

// Digits, Backspace and Tab.
bool TableNumberKeyAccepted(char32_t key);

}  // namespace cambrel
