/*
 * Supplies the rows of table-number cells and turns the edited cells back into stored numbers.
 * TableNumberRows gives captions and default texts in row order, and StoreTableNumbers reads the
 * cells by the same row numbers, so the order of the rows must match the indices of TableNumbers.
 * TableNumberKeyAccepted is a separate test of single characters.
 */
#include "output/core/TableNumberCells.h"

#include <algorithm>
#include <limits>

#include "model/NumberText.h"

namespace cambrel {

std::vector<TableNumberRow> TableNumberRows(bool secondaryData, bool bypassRatio) {
  if (!secondaryData)
    return {{"Mass Flow", "13"},
            {"Efficiency", "14"},
            {"Pressure Ratio", "93"},
            {"Specific Work dH/T", "94"},
            {"Isentr. Sp. Work dH,is/T", "97"},
            {"Torque/(W1*N/sqrt(T1))", "36"},
            {"Surge Line", "37"},
            {"Surge Line with Spec Work", "38"}};
  return {{"Mass Flow", " 9"},
          {"Efficiency", "10"},
          {"Pressure Ratio", "91"},
          {"Specific Work dH/T", "92"},
          {"Isentr. Sp. Work dH,is/T", "97"},
          {"Torque/(W1*N/sqrt(T1))", "98"},
          {"Surge Line", "17"},
          {"Surge Line with Spec Work", "38"},
          {"Second Efficiency", "26"},
          {"Second Pressure Ratio", "27"},
          {"Second Specific Work dH/T", "28"},
          {"Sec Isentr Spec Work dH,is/T", "95"},
          {"Sec Torque/(W1*N/sqrt(T1))", "96"},
          {bypassRatio ? "Bypass Ratio" : "", bypassRatio ? "99" : " "},
          {"Second Surge Line", "18"},
          {"Second Surge Line Spec Work", "39"}};
}

void StoreTableNumbers(TTableNumbers& numbers, int version, const std::vector<std::string>& cells,
                       bool secondaryData, bool bypassRatio) {
  // Rows count from 1 and cells from 0, so a row past the end of a short list gives 0. Numbers
  // beyond 32 bits stop at the limit: 3000000000 becomes 2147483647.
  auto cell = [&](int row) -> std::int32_t {
    long long v = 0;
    if (row - 1 >= static_cast<int>(cells.size()) || !ParseInteger(cells[row - 1], v)) return 0;
    return static_cast<std::int32_t>(
        std::clamp<long long>(v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
  };
  numbers.TableVersionNumber = version;
  for (int row = 1; row <= 8; ++row) numbers.TableNumbers[row] = cell(row);
  if (!secondaryData) return;
  for (int row = 9; row <= 16; ++row) numbers.TableNumbers[row] = cell(row);
  // Must follow the loop, which has already stored whatever text cell 14 held.
  if (!bypassRatio) numbers.TableNumbers[14] = 0;
}

// A minus sign is refused, so typing cannot give a negative number.
bool TableNumberKeyAccepted(char32_t key) { return key == 8 || key == 9 || (key >= U'0' && key <= U'9'); }

}  // namespace cambrel
