/*
 * Checks the editable table numbers: the default rows offered for a compressor or a fan, how their
 * texts are stored in the 1-based TableNumbers array, and which keys a cell accepts. Numbers()
 * takes the cell texts out of the rows, as StoreTableNumbers expects them.
 */
#include "output/core/TableNumberCells.h"

#include <gtest/gtest.h>

using namespace cambrel;

namespace {

std::vector<std::string> Numbers(const std::vector<TableNumberRow>& rows) {
  std::vector<std::string> cells;
  for (const auto& r : rows) cells.push_back(r.Number);
  return cells;
}

}  // namespace

TEST(TableNumberCells, DefaultRowsAndStoredNumbers) {
  TTableNumbers n{};
  auto rows = TableNumberRows(false, false);
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(rows[5].Contents, "Torque/(W1*N/sqrt(T1))");
  // A marker behind the eight compressor rows: storing them must leave element 9 alone.
  n.TableNumbers[9] = 5;
  StoreTableNumbers(n, 1, Numbers(rows), false, false);
  EXPECT_EQ(n.TableVersionNumber, 1);
  EXPECT_EQ(std::vector<std::int32_t>(n.TableNumbers.begin() + 1, n.TableNumbers.begin() + 10),
            (std::vector<std::int32_t>{13, 14, 93, 94, 97, 36, 37, 38, 5}));

  rows = TableNumberRows(true, true);
  ASSERT_EQ(rows.size(), 16u);
  // The leading space is part of the cell text and does not disturb storing, which yields 9.
  EXPECT_EQ(rows[0].Number, " 9");
  EXPECT_EQ(rows[13].Contents, "Bypass Ratio");
  StoreTableNumbers(n, 7, Numbers(rows), true, true);
  EXPECT_EQ(n.TableVersionNumber, 7);
  EXPECT_EQ(std::vector<std::int32_t>(n.TableNumbers.begin() + 1, n.TableNumbers.end()),
            (std::vector<std::int32_t>{9, 10, 91, 92, 97, 98, 17, 38, 26, 27, 28, 95, 96, 99, 18, 39}));
}

TEST(TableNumberCells, FanWithoutBypassRatioAndEmptyCells) {
  auto rows = TableNumberRows(true, false);
  EXPECT_EQ(rows[13].Contents, "");
  EXPECT_EQ(rows[13].Number, " ");
  auto cells = Numbers(rows);
  cells[13] = "42";  // row 14 stores 0 whatever it holds
  cells[2] = "";
  TTableNumbers n{};
  StoreTableNumbers(n, 1, cells, true, false);
  EXPECT_EQ(n.TableNumbers[14], 0);
  EXPECT_EQ(n.TableNumbers[3], 0);
  EXPECT_EQ(n.TableNumbers[15], 18);
}

TEST(TableNumberCells, KeyFilter) {
  // Codes 8 and 9 are backspace and tab, needed for editing; separators and signs have no place in
  // whole numbers.
  for (char32_t key : {U'0', U'5', char32_t{8}, char32_t{9}}) EXPECT_TRUE(TableNumberKeyAccepted(key));
  for (char32_t key : {U'.', U',', U'-', U' ', U'a'}) EXPECT_FALSE(TableNumberKeyAccepted(key));
}
