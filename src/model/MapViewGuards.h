#pragma once
// Scoped views of the map for one picture or one table: relative to the
// reference point, and with polytropic instead of isentropic grid
// efficiencies. Each guard converts on construction and, on every way out of
// its scope, puts back bit for bit what it converted: viewing never changes
// the map, however often it is repeated. Where both are used the polytropic
// view encloses the relativized one:
//
//   PolytropicView poly(model, model.PolytropicInput);
//   RelativizedView rel(model, model.RelativizedOutput, axisTitles);
//   DrawPicture(..., rel.GridRelative());
//
// Nothing else may change the converted arrays while a guard lives: its
// restore would undo that change.

#include <memory>

#include "model/MapModel.h"
#include "model/RelativeValues.h"

namespace cambrel {

class MapSnapshot;

// The map relative to the reference point (RelativizeMapData) for the life of
// the guard. When active is false, or the reference point cannot serve
// (Status() tells why), nothing is converted and the grid stays absolute. The
// axis titles follow: relative on conversion, absolute on restore.
class RelativizedView {
 public:
  // isentropicReference: efficiencies relative to the isentropic reference
  // efficiency also for a map given with polytropic efficiencies.
  RelativizedView(MapModel& m, bool active, AxisTitleUpdate axisTitles = {}, bool isentropicReference = false);
  ~RelativizedView();
  RelativizedView(const RelativizedView&) = delete;
  RelativizedView& operator=(const RelativizedView&) = delete;

  // Whether the map now holds relative values: what pictures and peak
  // searches must be told.
  bool GridRelative() const { return snapshot_ != nullptr; }
  ReferenceStatus Status() const { return status_; }

 private:
  AxisTitleUpdate axisTitles_;
  std::unique_ptr<MapSnapshot> snapshot_;
  ReferenceStatus status_ = ReferenceStatus::Done;
};

// The polytropic grid efficiencies of a view and the grid and gas model they
// were converted from, so that the next view of the same grid (a window that
// redraws its picture) copies them instead of converting every node again.
class PolytropicMemo {
 public:
  PolytropicMemo();
  ~PolytropicMemo();
  PolytropicMemo(const PolytropicMemo&) = delete;
  PolytropicMemo& operator=(const PolytropicMemo&) = delete;

 private:
  friend class PolytropicView;
  struct Conversion;
  std::unique_ptr<Conversion> last_;
};

// Polytropic grid efficiencies (ConvertToPolytropic on the grid, both streams)
// for the life of the guard, when active; with a memo, a grid converted
// before gives the same efficiencies bit for bit without the conversion.
class PolytropicView {
 public:
  PolytropicView(MapModel& m, bool active, PolytropicMemo* memo = nullptr);
  ~PolytropicView();
  PolytropicView(const PolytropicView&) = delete;
  PolytropicView& operator=(const PolytropicView&) = delete;

  bool GridPolytropic() const { return snapshot_ != nullptr; }

 private:
  std::unique_ptr<MapSnapshot> snapshot_;
};

}  // namespace cambrel
