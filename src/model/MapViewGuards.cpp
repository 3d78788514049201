/*
 * Converts the map in place for one picture or table and writes the saved arrays back when the
 * view goes out of scope. Each view has a MapSnapshot copy what its conversion overwrites, then
 * converts, and its destructor restores from those copies; a view that converted nothing holds no
 * snapshot. A memo carries the inputs and results of the last polytropic conversion from one view
 * to the next. Views that overlap must end in reverse order of construction, since both kinds save
 * GridEfficiency and GridEfficiency2.
 */
#include "model/MapViewGuards.h"

#include <cstring>
#include <utility>
#include <vector>

#include "model/EfficiencyConversion.h"

namespace cambrel {

// Copies of arrays of the model, put back by Restore.
class MapSnapshot {
 public:
  // Room for the twenty matrices SnapshotForRelativizing keeps, so that the vector does not grow
  // and copy whole matrices again on the way.
  MapSnapshot() { matrices_.reserve(20); }
  // Pairs the address with a copy, so the model has to stay alive and in place until Restore.
  void Keep(TMapMatrix& x) { matrices_.emplace_back(&x, x); }
  void Keep(Parameter_Values& x) { arrays_.emplace_back(&x, x); }
  void Keep(double& x) { scalars_.emplace_back(&x, x); }
  void Restore() {
    for (auto& [where, copy] : matrices_) *where = copy;
    for (auto& [where, copy] : arrays_) *where = copy;
    for (auto& [where, copy] : scalars_) *where = copy;
  }

 private:
  std::vector<std::pair<TMapMatrix*, TMapMatrix>> matrices_;
  std::vector<std::pair<Parameter_Values*, Parameter_Values>> arrays_;
  std::vector<std::pair<double*, double>> scalars_;
};

namespace {

// Everything RelativizeMapData writes.
std::unique_ptr<MapSnapshot> SnapshotForRelativizing(MapModel& m) {
  auto s = std::make_unique<MapSnapshot>();
  s->Keep(m.RefWork);
  s->Keep(m.RefWorkPerSpeed);
  for (Parameter_Values* a :
       {&m.GridSpeedValues, &m.SpeedValues, &m.SurgeFlow, &m.SurgeMach, &m.SurgePressureRatio, &m.SurgeEfficiency,
        &m.SurgeWork, &m.SurgePressureRatio2, &m.SurgeEfficiency2, &m.SurgeWork2, &m.CycleMassFlow,
        &m.CyclePressureRatio, &m.CycleEfficiency, &m.CycleSpeed})
    s->Keep(*a);
  for (TMapMatrix* x : {&m.GridMassFlow, &m.GridMach, &m.GridEfficiency, &m.GridPressureRatio, &m.GridSpecificWork,
                        &m.GridTorque, &m.GridEfficiency2, &m.GridPressureRatio2, &m.GridSpecificWork2,
                        &m.GridTorque2, &m.MeasuredMassFlow, &m.MeasuredMach, &m.MeasuredEfficiency,
                        &m.MeasuredPressureRatio, &m.MeasuredSpecificWork, &m.MeasuredTorque, &m.MeasuredEfficiency2,
                        &m.MeasuredPressureRatio2, &m.MeasuredSpecificWork2, &m.MeasuredTorque2})
    s->Keep(*x);
  return s;
}

}  // namespace

RelativizedView::RelativizedView(MapModel& m, bool active, AxisTitleUpdate axisTitles, bool isentropicReference)
    : axisTitles_(std::move(axisTitles)) {
  // An inactive view leaves status_ at Done, so Done alone does not mean converted; GridRelative
  // tells that.
  if (!active) return;
  // Taken while the values are still absolute and handed to the member only on Done; after a
  // refusal it is dropped, and the destructor then neither restores nor touches the titles.
  auto snapshot = SnapshotForRelativizing(m);
  status_ = RelativizeMapData(m, axisTitles_, isentropicReference);
  if (status_ == ReferenceStatus::Done) snapshot_ = std::move(snapshot);
}

RelativizedView::~RelativizedView() {
  if (!snapshot_) return;
  snapshot_->Restore();
  if (axisTitles_) axisTitles_(false);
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
    // Bytes rather than ==, so that a NaN matches itself and 0 does not match -0. The arrays are
    // compared whole: a change past the used counts also leads to a new conversion.
    auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    return Lines == m.NumSpeedLines && Secondary == m.SecondaryDataPresent && IdealGas == m.IdealGasMode &&
           same(GasExponent, m.GasExponent) && same(InletTemperature, m.InletTemperature) &&
           same(Counts, m.GridPointsPerLine) && same(PressureRatio, m.GridPressureRatio) &&
           same(PressureRatio2, m.GridPressureRatio2) && same(Efficiency, m.GridEfficiency) &&
           same(Efficiency2, m.GridEfficiency2);
  }
};

// Defined here, where Conversion is complete, as unique_ptr needs to delete it.
PolytropicMemo::PolytropicMemo() = default;
PolytropicMemo::~PolytropicMemo() = default;

PolytropicView::PolytropicView(MapModel& m, bool active, PolytropicMemo* memo) {
  if (!active) return;
  snapshot_ = std::make_unique<MapSnapshot>();
  snapshot_->Keep(m.GridEfficiency);
  snapshot_->Keep(m.GridEfficiency2);
  // Restored through the references kept in the snapshot.
  if (memo && memo->last_ && memo->last_->Same(m)) {
    m.GridEfficiency = memo->last_->Polytropic;
    m.GridEfficiency2 = memo->last_->Polytropic2;
    return;
  }
  // The inputs are read before the conversion overwrites the isentropic efficiencies; read
  // afterwards, they would not match the restored grid that the next view compares.
  if (memo) {
    if (!memo->last_) memo->last_ = std::make_unique<PolytropicMemo::Conversion>();
    memo->last_->Read(m);
  }
  ConvertToPolytropic(m, m.GridPointsPerLine, m.GridPressureRatio, m.GridPressureRatio2, m.GridEfficiency,
                      m.GridEfficiency2);
  if (memo) {
    memo->last_->Polytropic = m.GridEfficiency;
    memo->last_->Polytropic2 = m.GridEfficiency2;
  }
}

PolytropicView::~PolytropicView() {
  if (snapshot_) snapshot_->Restore();
}

}  // namespace cambrel
