#include "model/TextLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace cambrel;

// The lines are places in one buffer: a copy must hold its own, whatever
// becomes of the lines it was made from.
TEST(TextLines, ACopyKeepsItsLinesWhenTheOriginalChangesOrGoes) {
  auto original = std::make_unique<TextLines>(std::string("99 Title\r\n\tMass Flow\r\n4.006 1 2"));
  TextLines copy = *original;
  TextLines assigned;
  assigned = *original;
  original->ReplaceTabsByBlanks();
  EXPECT_EQ((*original)[1], " Mass Flow");
  original.reset();
  const std::vector<std::string> expected = {"99 Title", "\tMass Flow", "4.006 1 2"};
  EXPECT_EQ(copy, expected);
  EXPECT_EQ(assigned, expected);
  EXPECT_EQ(copy.Strings(), expected);
}

TEST(TextLines, TabsBecomeOneBlankEachAndLinesKeepTheirPlaces) {
  TextLines lines(std::string("\t\ta\tb\n\nc\t\r\n\t"));
  lines.ReplaceTabsByBlanks();
  EXPECT_EQ(lines, (std::vector<std::string>{"  a b", "", "c ", " "}));
}

TEST(TextLines, ComparesLineByLine) {
  const TextLines lines = {"a", "", "b"};
  EXPECT_EQ(lines, (std::vector<std::string>{"a", "", "b"}));
  // The same bytes split otherwise are other lines.
  EXPECT_FALSE(lines == (std::vector<std::string>{"a", "b"}));
  EXPECT_FALSE(lines == (TextLines{"a", "", "b", ""}));
  EXPECT_EQ(lines, TextLines(std::vector<std::string>{"a", "", "b"}));
  TextLines cleared = lines;
  cleared.clear();
  EXPECT_TRUE(cleared.empty());
  EXPECT_EQ(cleared, TextLines());
}
