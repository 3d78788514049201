#pragma once
// The one way an operation writes map values. The guard keeps the map as it
// was, lets the operation run, brings what derives from the values it
// changed up to date (DerivedValues.h), and then holds the result to the
// rule of possible values (PossibleValues.h): a value that was possible
// before is possible after. When the rule holds the result is kept;
// otherwise the map is put back bit for bit and the first value made
// impossible is returned, for the caller to refuse its command with
// (RefusalText).
//
// There are two ways in: GuardMapValues runs an operation (done, or refused
// with the map as it was), TryMapValues tries one and puts the map back in
// any case (a control that moves in steps, StepsWhilePossible.h, tries each
// step before it takes it). MapValueGuard is what both are made of.
//
// What "before" means for each value after the operation:
// - a line the map had before is the same line: by its number while the
//   number of lines stays, otherwise by its speed value;
// - a line the map did not have (an added line) is held where the lines next
//   to it in speed, in the map before, are possible (both neighbours; below
//   the lowest or above the highest line the two nearest);
// - a node on the same beta line as before (same number of beta lines, same
//   limit lines) is held where it was possible; on beta lines laid anew (a
//   grid built again) a line is held wherever its values before were all
//   possible: its grid row, or its measured points while there was no grid;
// - the surge point of a line like the line's nodes, per line: as stored, and
//   as the grid gives it at the line's surge beta (what the windows and the
//   save lay anew from the grid);
// - the core efficiency of a map without secondary data (GridEfficiency2)
//   only where the overall efficiency it is derived from is possible after.
// Only lines with a grid row (the grid is there, or the line has grid
// points) have values to hold. A value the operation did not change is carried, whatever it is. A missing
// efficiency counts as possible and is never computed with.

#include <limits>
#include <type_traits>
#include <memory>
#include <optional>
#include <string>

#include "model/DerivedValues.h"
#include "model/MapModel.h"
#include "model/PossibleValues.h"

namespace cambrel {

// A value an operation would have made impossible.
struct ValueRefusal {
  int BetaLine = 0;  // 0: the line's surge point
  MapQuantity Quantity = MapQuantity::Flow;
  // What the node held (NaN for a node of a line the map did not have) and
  // what the operation would have made of it.
  double Before = std::numeric_limits<double>::quiet_NaN();
  double After = 0;
  // The line's speed value as the map has it (an added line: its own).
  double Speed = 0;
  // For an efficiency: the pressure ratio of its stream at the point after
  // and before, which decides what efficiencies are possible there.
  double PressureRatio = std::numeric_limits<double>::quiet_NaN();
  double PressureRatioBefore = std::numeric_limits<double>::quiet_NaN();
  // Not a value: the map would no longer open again once saved, for this
  // reason (the read's own message).
  std::string ReadAgainProblem;
};

// The first value that was possible in `before` (by the rules above) and is
// impossible in `after`.
std::optional<ValueRefusal> FirstValueMadeImpossible(const MapModel& before, const MapModel& after);

// Whether the guard also holds the map to opening again once saved: where the
// files the map is saved as (measured data and smooth lines) opened before,
// they open after. Held, the map is saved and read back only where those
// files may differ (SavedFilesMayDiffer.h): a step that changes nothing they
// hold, such as the zero-speed line, pays no read-back. Only a build that
// reads back every grid it builds itself, with its own message, holds the
// values alone.
enum class ReadAgain { Held, NotHeld };

// The first reason the map, which opened again once saved before, would not
// after (where the files it is saved as may differ): its refusal, with
// ReadAgainProblem set.
std::optional<ValueRefusal> FirstReadAgainProblem(const MapModel& before, const MapModel& after);

class MapValueGuard {
 public:
  // Keeps a copy of the map as it is now.
  explicit MapValueGuard(MapModel& m, ReadAgain readAgain = ReadAgain::Held);
  ~MapValueGuard();
  MapValueGuard(const MapValueGuard&) = delete;
  MapValueGuard& operator=(const MapValueGuard&) = delete;

  const MapModel& Before() const { return *before_; }
  // What derives from the values changed since the guard was made follows
  // them (DeriveChangedValues).
  void Derive() const { DeriveChangedValues(m_, *before_); }
  // The first value made impossible since the guard was made, else the
  // reason the map would no longer open again once saved; or nothing.
  std::optional<ValueRefusal> Check() const;
  // The map as it was when the guard was made, bit for bit: every part of
  // the model that holds the map (MapValueParts in MapModel.h). The
  // program's state (file names, the error cell) stays.
  void Restore() const;
  // Derive and Check; on a refusal the map is put back.
  std::optional<ValueRefusal> KeepOrRestore() const;

 private:
  MapModel& m_;
  std::unique_ptr<MapModel> before_;
  ReadAgain readAgain_;
};

// What a guarded operation came to: done, or not done with the map as it was
// (Refusal names the value that refused it; without one the operation
// failed by itself).
struct GuardedEdit {
  bool Done = false;
  std::optional<ValueRefusal> Refusal;
  explicit operator bool() const { return Done; }
};

// Runs `edit` (returning whether it was done, or void) under a guard. An edit
// that fails or throws leaves the map as it was; one that makes a possible
// value impossible is refused.
template <class Edit>
GuardedEdit GuardMapValues(MapModel& m, Edit&& edit) {
  MapValueGuard guard(m);
  GuardedEdit result;
  try {
    if constexpr (std::is_void_v<decltype(edit())>) {
      edit();
      result.Done = true;
    } else {
      result.Done = static_cast<bool>(edit());
    }
  } catch (...) {
    guard.Restore();
    throw;
  }
  if (!result.Done) {
    guard.Restore();
    return result;
  }
  try {
    result.Refusal = guard.KeepOrRestore();
  } catch (...) {
    guard.Restore();
    throw;
  }
  result.Done = !result.Refusal;
  return result;
}

// Runs `edit` to see whether the guard would keep it, and puts the map back
// in any case: a control that moves in steps stops at the last step that
// keeps every value possible and the map opening again, the step its command
// then takes.
template <class Edit>
std::optional<ValueRefusal> TryMapValues(MapModel& m, Edit&& edit) {
  MapValueGuard guard(m);
  try {
    edit();
  } catch (...) {
    guard.Restore();
    throw;
  }
  std::optional<ValueRefusal> refusal;
  try {
    guard.Derive();
    refusal = guard.Check();
  } catch (...) {
    guard.Restore();
    throw;
  }
  guard.Restore();
  return refusal;
}

// The part of a message that names the value: "Speed line 0.75, beta line 3:
// the flow would be -2.82 instead of 9.1" (a surge point: "..., surge point:
// ..."; a propeller's "Pitch line" or "Advance ratio line" and its names of
// the quantities; an efficiency whose pressure ratio is or was 1 or below
// (where other efficiencies are possible) with it: "... would be 0.5 at a
// pressure ratio of 0.95 instead of 0.85 at 1.05"; a node that held the missing mark "instead of missing"; a
// missing value an operation would have had to compute with, Before and After
// both the missing mark: "...: the efficiency is missing").
std::string DescribeRefusal(const ValueRefusal& r, const TMeasuredMap& m);
// A refusal for opening again: the read's message, a line break, "Saved as
// smooth lines, this grid could not be read again." The whole message: what
// was refused, a line break, DescribeRefusal.
std::string RefusalText(const std::string& what, const ValueRefusal& r, const TMeasuredMap& m);

}  // namespace cambrel
