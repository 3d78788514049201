/*
 * A single table describes the six speed-line views, and small accessors read it to pick matrices
 * and titles for a view number. They go through ViewOf, which checks the number, and then apply
 * the view's member pointers to the map passed in. Nothing is stored between calls, so the same
 * view number can be used with different maps.
 */
#include "shaping/core/EfficiencyViews.h"

#include <stdexcept>
#include <string>

namespace cambrel {

namespace {

using V = ViewQuantity;
using Q = SmoothedQuantity;

// Each of these pairs leaves out the quantity its view shows: when efficiency is changed, specific
// work and torque are the ones that may follow.
constexpr std::array<TMapMatrix TBetaGrid::*, 2> EfficiencyDependents{&TBetaGrid::GridSpecificWork,
                                                                      &TBetaGrid::GridTorque};
constexpr std::array<TMapMatrix TBetaGrid::*, 2> WorkDependents{&TBetaGrid::GridEfficiency, &TBetaGrid::GridTorque};
constexpr std::array<TMapMatrix TBetaGrid::*, 2> TorqueDependents{&TBetaGrid::GridSpecificWork,
                                                                  &TBetaGrid::GridEfficiency};

// The position is the view number, so the order must stay. Quantities come in pairs, even numbers
// over flow and odd ones over pressure ratio; ShownView relies on 1 being efficiency over pressure
// ratio.
const std::array<EfficiencyView, ViewCount> Views{{
    {"Eff=f(W)", "show efficiency over mass flow", V::Efficiency, false, Q::Efficiency, &TBetaGrid::GridEfficiency,
     &TMeasuredMap::MeasuredEfficiency, &TMeasuredMap::MeasuredEfficiency2, EfficiencyDependents, " Eff = "},
    {"Eff=f(P/P)", "show efficiency over pressure ratio", V::Efficiency, true, Q::Efficiency,
     &TBetaGrid::GridEfficiency, &TMeasuredMap::MeasuredEfficiency, &TMeasuredMap::MeasuredEfficiency2,
     EfficiencyDependents, " Eff = "},
    {"H=f(W)", "show specific work over mass flow", V::SpecificWork, false, Q::SpecificWork,
     &TBetaGrid::GridSpecificWork, &TMeasuredMap::MeasuredSpecificWork, &TMeasuredMap::MeasuredSpecificWork2,
     WorkDependents, " Sp. work = "},
    {"H=f(P/P)", "show specific work over pressure ratio", V::SpecificWork, true, Q::SpecificWork,
     &TBetaGrid::GridSpecificWork, &TMeasuredMap::MeasuredSpecificWork, &TMeasuredMap::MeasuredSpecificWork2,
     WorkDependents, " Sp. work = "},
    {"Trq=f(W)", "show torque over flow", V::Torque, false, Q::Torque, &TBetaGrid::GridTorque,
     &TMeasuredMap::MeasuredTorque, &TMeasuredMap::MeasuredTorque2, TorqueDependents, " Trq = "},
    {"Trq=f(P/P)", "show torque over pressure ratio", V::Torque, true, Q::Torque, &TBetaGrid::GridTorque,
     &TMeasuredMap::MeasuredTorque, &TMeasuredMap::MeasuredTorque2, TorqueDependents, " Trq = "},
}};

}  // namespace

const std::array<EfficiencyView, ViewCount>& EfficiencyViews() { return Views; }

const EfficiencyView& ViewOf(int plotType) {
  if (plotType < 0 || plotType >= ViewCount) throw std::out_of_range("No view " + std::to_string(plotType));
  return Views[static_cast<std::size_t>(plotType)];
}

// A requested number is passed on unchecked; one outside 0..5 is only rejected when ViewOf sees
// it.
int ShownView(const MapModel& m, int requested) { return m.PropellerMap && m.AdvanceRatioLines ? 1 : requested; }

// The result refers to a matrix inside m, so it must not outlive the map and shows later changes
// to it.
const TMapMatrix& GridX(const MapModel& m, int plotType) {
  return ViewOf(plotType).OverPressureRatio ? m.GridPressureRatio : m.GridMassFlow;
}

const TMapMatrix& MeasuredX(const MapModel& m, int plotType) {
  return ViewOf(plotType).OverPressureRatio ? m.MeasuredPressureRatio : m.MeasuredMassFlow;
}

// The table's pointers name members of the grid and measured-map bases; applying them to m selects
// that matrix in this particular map.
const TMapMatrix& GridY(const MapModel& m, int plotType) { return m.*ViewOf(plotType).Grid; }
const TMapMatrix& MeasuredY(const MapModel& m, int plotType) { return m.*ViewOf(plotType).Measured; }
const TMapMatrix& MeasuredY2(const MapModel& m, int plotType) { return m.*ViewOf(plotType).Measured2; }

std::string XTitle(const TAxisTexts& texts, int plotType) {
  return ViewOf(plotType).OverPressureRatio ? texts.PressureRatioAxisText : texts.FlowAxisText;
}

std::string YTitle(const TAxisTexts& texts, int plotType) {
  switch (ViewOf(plotType).Shows) {
    case V::Efficiency:
      return texts.EfficiencyAxisText;
    case V::SpecificWork:
      return texts.WorkAxisText;
    case V::Torque:
      return "Torque/(W*sqrt(T))";
  }
  // Reached only by a quantity without a case above; a new ViewQuantity needs its own case to get
  // a title.
  return {};
}

}  // namespace cambrel
