#include "model/MapViewGuards.h"

#include <utility>
#include <vector>

#include "model/EfficiencyConversion.h"

namespace cambrel {

// Copies of arrays of the model, put back by Restore.
class MapSnapshot {
 public:
  MapSnapshot() { matrices_.reserve(20); }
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
  if (!active) return;
  auto snapshot = SnapshotForRelativizing(m);
  status_ = RelativizeMapData(m, axisTitles_, isentropicReference);
  if (status_ == ReferenceStatus::Done) snapshot_ = std::move(snapshot);
}

RelativizedView::~RelativizedView() {
  if (!snapshot_) return;
  snapshot_->Restore();
  if (axisTitles_) axisTitles_(false);
}

PolytropicView::PolytropicView(MapModel& m, bool active) {
  if (!active) return;
  snapshot_ = std::make_unique<MapSnapshot>();
  snapshot_->Keep(m.GridEfficiency);
  snapshot_->Keep(m.GridEfficiency2);
  // Restored through the references kept in the snapshot.
  ConvertToPolytropic(m, m.GridPointsPerLine, m.GridPressureRatio, m.GridPressureRatio2, m.GridEfficiency,
                      m.GridEfficiency2);
}

PolytropicView::~PolytropicView() {
  if (snapshot_) snapshot_->Restore();
}

}  // namespace cambrel
