/*
 * Checks that tabs are replaced in place, one blank each, without merging neighbours.
 */
#include "model/TabsToBlanks.h"

#include <gtest/gtest.h>

using namespace cambrel;

TEST(TabsToBlanks, EveryTabBecomesOneBlank) {
  std::vector<std::string> lines = {"1\t2", "\t\ta b\t", "", "none"};
  TabsToBlanks(lines);
  EXPECT_EQ(lines, (std::vector<std::string>{"1 2", "  a b ", "", "none"}));
}
