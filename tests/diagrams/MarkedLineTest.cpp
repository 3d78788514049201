#include "diagrams/MarkedLine.h"

#include <gtest/gtest.h>

#include "tests/model/MapTestMaps.h"

namespace cambrel {
namespace {

TEST(MarkedLineNeighbours, ByThePlaceOfTheMarkedLine) {
  auto m = testmaps::CompressorTestMap();  // 7 lines
  struct Case {
    std::uint8_t first, last, marked, lower, upper;
  };
  for (const Case& c : {Case{4, 6, 1, 2, 3}, Case{1, 7, 1, 2, 3}, Case{3, 7, 7, 3, 6}, Case{2, 5, 7, 2, 6},
                        Case{2, 5, 4, 2, 5}, Case{2, 5, 0, 0, 0}}) {
    const NeighbourLines n = MarkedLineNeighbours(*m, c.first, c.last, c.marked);
    // The cast prints the line as a number; a std::uint8_t would come out as a character.
    EXPECT_EQ(n.Lower, c.lower) << int(c.marked);
    EXPECT_EQ(n.Upper, c.upper) << int(c.marked);
  }
}

}  // namespace
}  // namespace cambrel
