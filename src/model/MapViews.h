#pragma once
// Views of the map for one picture or one table: relative to the reference
// point, and with polytropic instead of isentropic grid efficiencies. A view
// is a copy of the map with the conversion made, or the map itself where
// nothing is converted; the map is never written, so that a painter that
// sees it as const can show it converted. Where both are used the relative
// view is taken of the polytropic one:
//
//   PolytropicView poly(model, model.PolytropicInput);
//   RelativizedView rel(poly.Map(), model.RelativizedOutput, axisTitles);
//   DrawPicture(rel.Map(), ..., rel.GridRelative());

#include <memory>

#include "model/MapModel.h"
#include "model/RelativeValues.h"

namespace cambrel {

// The map relative to the reference point (RelativizeMapData). When active is
// false, or the reference point cannot serve (Status() tells why), nothing is
// converted and Map() is the map itself. The axis titles follow for the
// life of the view: relative on conversion, absolute again at its end.
class RelativizedView {
 public:
  // isentropicReference: efficiencies relative to the isentropic reference
  // efficiency also for a map given with polytropic efficiencies.
  RelativizedView(const MapModel& m, bool active, AxisTitleUpdate axisTitles = {}, bool isentropicReference = false);
  ~RelativizedView();
  RelativizedView(const RelativizedView&) = delete;
  RelativizedView& operator=(const RelativizedView&) = delete;

  const MapModel& Map() const { return relative_ ? *relative_ : map_; }
  // Whether Map() holds relative values: what pictures and peak searches
  // must be told.
  bool GridRelative() const { return relative_ != nullptr; }
  ReferenceStatus Status() const { return status_; }

 private:
  const MapModel& map_;
  AxisTitleUpdate axisTitles_;
  std::unique_ptr<MapModel> relative_;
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

// The map with polytropic grid efficiencies (ConvertToPolytropic on the grid,
// both streams), when active; with a memo, a grid converted before gives the
// same efficiencies bit for bit without the conversion.
class PolytropicView {
 public:
  PolytropicView(const MapModel& m, bool active, PolytropicMemo* memo = nullptr);
  PolytropicView(const PolytropicView&) = delete;
  PolytropicView& operator=(const PolytropicView&) = delete;

  const MapModel& Map() const { return polytropic_ ? *polytropic_ : map_; }
  bool GridPolytropic() const { return polytropic_ != nullptr; }

 private:
  const MapModel& map_;
  std::unique_ptr<MapModel> polytropic_;
};

}  // namespace cambrel
