#pragma once
// Every operation that writes map values, from one table, for the property
// tests: each runs on a map with seeded random arguments (a line, a point, a
// value or a factor) as its window would run it, and says whether it was done
// or refused with a message for a value. And the grids they run on: random
// measured files gridded, with now and then an edge case.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "SynOutWindow.h"
#include "model/MapModel.h"
#include "tests/model/RandomMapFiles.h"

namespace cambrel::operations {

using randomfiles::Random;

struct Outcome {
  bool done = false;
  std::string refusal;  // the message of a refusal for a value
};

struct Operation {
  const char* name;
  bool (*applies)(const MapModel& m);
  Outcome (*run)(MapModel& m, Random& r);
  bool refusalExpected;  // some grid must see it refused
};

const std::vector<Operation>& Operations();

// A random measured file gridded on 2 to 30 beta lines (now and then one flow
// typed ten times too large); null where the file gives no grid.
std::unique_ptr<MapModel> RandomGrid(Random& r, const test::TempDir& dir, std::uint64_t seed);
// On a random line: a peak efficiency of 0.995, a surge point far off its
// line, or a missing efficiency.
void AddEdgeCase(Random& r, MapModel& m);
// A line added in the interpolation dialog, which is then closed.
Outcome AddLine(MapModel& m, Random& r);

bool NotFan(const MapModel& m);
bool Interpolatable(const MapModel& m);

}  // namespace cambrel::operations
