/*
 * Checks the two passes that set the decimal separator in finished table text. The writer's pass
 * runs first and the general pass follows with the system separator, both leaving the title line
 * untouched. A title holding commas or points would otherwise be altered along with the numbers.
 */
#include "LineDecimalPasses.h"

#include <gtest/gtest.h>

using namespace cambrel;

TEST(DecimalPasses, WriterPassThenGeneralPass) {
  // A table written with the system separator, as the writer makes it.
  auto table = [](char sep) {
    // Two numbers share the line, so replacing just the first separator would fail.
    std::string n = std::string("  1") + sep + "500000000";
    return std::vector<std::string>{"99 A,B.C", "Spec. Work dH/T", n + n};
  };
  struct Case {
    DecimalChoice choice;
    char system;
    const char* name;
    // The separator expected in the numbers; name is the expected heading, whose point also turns
    // into a comma under the Comma choice.
    char numbers;
  };
  for (auto c : {Case{DecimalChoice::Default, '.', "Spec. Work dH/T", '.'},
                 Case{DecimalChoice::Point, '.', "Spec. Work dH/T", '.'},
                 Case{DecimalChoice::Comma, '.', "Spec, Work dH/T", ','},
                 Case{DecimalChoice::Default, ',', "Spec. Work dH/T", ','},
                 Case{DecimalChoice::Point, ',', "Spec. Work dH/T", '.'},
                 Case{DecimalChoice::Comma, ',', "Spec, Work dH/T", ','}}) {
    auto lines = table(c.system);
    WriterDecimalPass(lines, 0, c.choice, false);
    ApplyDecimalSeparator(lines, c.choice, c.system);
    EXPECT_EQ(lines, (std::vector<std::string>{"99 A,B.C", c.name, table(c.numbers)[2]}))
        << static_cast<int>(c.choice) << " system " << c.system;

    // The cycle program's map file gets only the writer's pass, forced to points.
    lines = table(c.system);
    WriterDecimalPass(lines, 0, c.choice, true);
    EXPECT_EQ(lines, (std::vector<std::string>{"99 A,B.C", "Spec. Work dH/T", table('.')[2]}));
  }
}

TEST(DecimalPasses, TitleLineAfterAHeaderIsKept) {
  std::vector<std::string> lines = {"Map is relativized with:", "Speed          = 0,500", "99 A,B", "1,5"};
  // The title sits at index 2 here, and the header lines before it are converted as well: 0,500
  // becomes 0.500 while "99 A,B" keeps its comma.
  WriterDecimalPass(lines, 2, DecimalChoice::Point, false);
  EXPECT_EQ(lines, (std::vector<std::string>{"Map is relativized with:", "Speed          = 0.500", "99 A,B", "1.5"}));
  ApplyDecimalSeparator(lines, DecimalChoice::Comma, '.', 2);
  EXPECT_EQ(lines, (std::vector<std::string>{"Map is relativized with:", "Speed          = 0,500", "99 A,B", "1,5"}));
}
