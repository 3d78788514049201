#pragma once
// A control that moves the map in steps (a track bar) goes from where it
// stands towards where the user put it one step at a time, and stops at the
// last step that keeps every possible map value possible. Where it stopped
// short, the refusal of the step it did not take says why: the window shows
// it, as a refused command shows its message.

#include <optional>
#include <utility>

#include "model/MapValueGuard.h"

namespace cambrel {

struct SteppedControl {
  int Reached = 0;                    // the position the control stands at
  std::optional<ValueRefusal> Stop;  // why it did not go on; none where it got there
};

// tryStep(position) tries the map at that position (TryMapValues, or an
// operation of its own under the guard that keeps it where it holds) and
// returns its refusal, or nothing.
template <class TryStep>
SteppedControl StepWhilePossible(int from, int to, TryStep&& tryStep) {
  const int step = to > from ? 1 : -1;
  for (; from != to; from += step)
    if (std::optional<ValueRefusal> stop = tryStep(from + step)) return {from, std::move(stop)};
  return {from, std::nullopt};
}

}  // namespace cambrel
