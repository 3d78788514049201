/*
 * Builds converted copies of a map and leaves the source as it is. Each view holds a reference to
 * the source and, once converted, an owned copy that Map() returns in its place. The source must
 * therefore outlive the view, and a relative view taken of a polytropic one must not outlive that
 * one. With a memo, the polytropic view reuses the last conversion when its inputs match exactly.
 */
#include "model/MapViews.h"

#include <cstring>
#include <utility>

#include "model/EfficiencyConversion.h"

namespace cambrel {

RelativizedView::RelativizedView(const MapModel& m, bool active, AxisTitleUpdate axisTitles,
                                 bool isentropicReference)
    : map_(m), axisTitles_(std::move(axisTitles)) {
  if (!active) return;
  // A copy of the whole model for RelativizeMapData to overwrite; if that refuses, the copy is
  // dropped and Map() stays with map_.
  auto copy = std::make_unique<MapModel>(m);
  status_ = RelativizeMapData(*copy, axisTitles_, isentropicReference);
  if (status_ == ReferenceStatus::Done) relative_ = std::move(copy);
}

RelativizedView::~RelativizedView() {
  if (relative_ && axisTitles_) axisTitles_(false);
}

// What a conversion of the grid reads, and what it gave.
struct PolytropicMemo::Conversion {
  TMapMatrix PressureRatio{}, PressureRatio2{}, Efficiency{}, Efficiency2{};
  NumberofPoints Counts{};
  std::uint8_t Lines = 0;
  bool Secondary = false, IdealGas = false;
  double GasExponent = 0, InletTemperature = 0;
  TMapMatrix Polytropic{}, Polytropic2{};

  void Read(const MapModel& m) {
    PressureRatio = m.GridPressureRatio, PressureRatio2 = m.GridPressureRatio2;
    Efficiency = m.GridEfficiency, Efficiency2 = m.GridEfficiency2;
    Counts = m.GridPointsPerLine;
    Lines = m.NumSpeedLines;
    Secondary = m.SecondaryDataPresent, IdealGas = m.IdealGasMode;
    GasExponent = m.GasExponent, InletTemperature = m.InletTemperature;
  }
  // The very inputs, bit for bit.
  bool Same(const MapModel& m) const {
    // Compared as bytes: a NaN equals itself, where == would have the same grid converted again
    // for each view.
    auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    return Lines == m.NumSpeedLines && Secondary == m.SecondaryDataPresent && IdealGas == m.IdealGasMode &&
           same(GasExponent, m.GasExponent) && same(InletTemperature, m.InletTemperature) &&
           same(Counts, m.GridPointsPerLine) && same(PressureRatio, m.GridPressureRatio) &&
           same(PressureRatio2, m.GridPressureRatio2) && same(Efficiency, m.GridEfficiency) &&
           same(Efficiency2, m.GridEfficiency2);
  }
};

PolytropicMemo::PolytropicMemo() = default;
PolytropicMemo::~PolytropicMemo() = default;

PolytropicView::PolytropicView(const MapModel& m, bool active, PolytropicMemo* memo) : map_(m) {
  if (!active) return;
  polytropic_ = std::make_unique<MapModel>(m);
  MapModel& p = *polytropic_;
  if (memo && memo->last_ && memo->last_->Same(m)) {
    // Only the two efficiency matrices are replaced; the rest of p is already the map as copied.
    p.GridEfficiency = memo->last_->Polytropic;
    p.GridEfficiency2 = memo->last_->Polytropic2;
    return;
  }
  if (memo) {
    if (!memo->last_) memo->last_ = std::make_unique<PolytropicMemo::Conversion>();
    // Read from m, which keeps its isentropic efficiencies; those in p are about to be converted.
    memo->last_->Read(m);
  }
  ConvertToPolytropic(p, p.GridPointsPerLine, p.GridPressureRatio, p.GridPressureRatio2, p.GridEfficiency,
                      p.GridEfficiency2);
  if (memo) {
    memo->last_->Polytropic = p.GridEfficiency;
    memo->last_->Polytropic2 = p.GridEfficiency2;
  }
}

}  // namespace cambrel
