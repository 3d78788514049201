// The operations that set grid values leave the work and torque to the one
// owner of derived values: after each of them, on compressor and fan maps
// with a missing efficiency on a line and at a surge point, every grid work
// and torque of both streams and every surge work is what a fresh derivation
// of the result gives, bit for bit. The operations: a map-plane drop of one
// point and of a line, the constant-flow part, a drop of each quantity the
// windows drag, a smoothing of each, and a manual scaling of the pressure
// rise and of the work. A refused operation leaves the map as it was, which
// holds as well.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DemoMap.h"
#include "model/DerivedValues.h"
#include "model/SameBits.h"
#include "model/SurgeLineOnGrid.h"
#include "output/core/ManualScaling.h"
#include "shaping/core/MapPointMoves.h"
#include "shaping/core/PointValueDrop.h"
#include "shaping/core/PolynomialSmoothing.h"
#include "tests/model/MapTestMaps.h"

namespace cambrel {
namespace {

// Line `want`, or the top line of a map with fewer lines.
std::uint8_t Line(const MapModel& m, int want) { return static_cast<std::uint8_t>(std::min<int>(want, m.NumSpeedLines)); }
// Beta line `want`, or the last but one of a grid with fewer.
int Beta(const MapModel& m, int want) { return std::min<int>(want, m.NumBetaLines - 1); }

// The map as a read leaves it: line 3 has a missing efficiency on a beta line
// inside, and the top line's surge point lies where one is missing; every
// derived value derived.
std::unique_ptr<MapModel> WithMissingEfficiency(std::unique_ptr<MapModel> m) {
  m->GridEfficiency[Line(*m, 3)][Beta(*m, 6)] = MissingEfficiency;
  const std::uint8_t top = m->NumSpeedLines;
  m->GridEfficiency[top][m->NumBetaLines] = MissingEfficiency;
  m->SurgeBeta[top] = 1.0f;
  SurgeLineFromGrid(*m, 1, top);
  RecomputeSpecificWork(*m);
  return m;
}

// The first derived value of `m` that a fresh derivation gives otherwise;
// empty when there is none.
std::string StaleDerivedValue(const MapModel& m) {
  auto fresh = std::make_unique<MapModel>(m);
  RecomputeSpecificWork(*fresh);
  struct Matrix {
    const char* name;
    TMapMatrix TBetaGrid::*values;
  };
  for (int i = 1; i <= m.NumSpeedLines; ++i) {
    for (const Matrix& x : {Matrix{"work", &TBetaGrid::GridSpecificWork}, Matrix{"torque", &TBetaGrid::GridTorque},
                            Matrix{"work 2", &TBetaGrid::GridSpecificWork2},
                            Matrix{"torque 2", &TBetaGrid::GridTorque2}})
      if (!SameBits((m.*x.values)[i], ((*fresh).*x.values)[i])) return std::string(x.name) + " of line " + std::to_string(i);
    if (!SameBits(m.SurgeWork[i], fresh->SurgeWork[i]) || !SameBits(m.SurgeWork2[i], fresh->SurgeWork2[i]))
      return "surge work of line " + std::to_string(i);
  }
  return {};
}

MapScaling Uniform(double flow, double efficiency, double rise, ScaledQuantity quantity) {
  MapScaling s;
  for (LineScaling& l : s.Lines) l = {flow, efficiency, rise};
  s.Quantity = quantity;
  return s;
}

// An operation, true when it was done (not refused).
struct Operation {
  std::string name;
  std::function<bool(MapModel&)> run;
};

std::vector<Operation> Operations() {
  std::vector<Operation> ops = {
      {"map-plane drop of a point",
       [](MapModel& m) {
         const int i = Line(m, 2), j = Beta(m, 4);
         return MovePointOnMap(m, i, j, {1.02 * m.GridMassFlow[i][j], m.GridPressureRatio[i][j]}, m.GridEfficiency)
             .Done;
       }},
      {"map-plane drop of a line",
       [](MapModel& m) {
         const int i = Line(m, 3);
         std::vector<PointMove> moves;
         for (int j = 2; j <= Beta(m, 7); ++j)
           moves.push_back({j, {1.01 * m.GridMassFlow[i][j], m.GridPressureRatio[i][j]}});
         return MovePointsOnMap(m, i, moves, m.GridEfficiency).Done;
       }},
      {"constant-flow part",
       [](MapModel& m) {
         const int nb = 3;
         return ApplyConstantFlow(m, 2, nb, {m.GridMassFlow[2][nb], 1.02 * m.GridPressureRatio[2][nb]}).Done;
       }},
      {"manual scaling of the pressure rise",
       [](MapModel& m) { return ScaleMap(m, Uniform(1.05, 1.01, 1.1, ScaledQuantity::PressureRatio)).empty(); }},
      {"manual scaling of the work",
       [](MapModel& m) { return ScaleMap(m, Uniform(1, 1, 1.2, ScaledQuantity::SpecificWork)).empty(); }},
  };
  struct Dragged {
    const char* name;
    SmoothedQuantity quantity;
    double factor;
  };
  for (const Dragged& d : {Dragged{"efficiency", SmoothedQuantity::Efficiency, 1.01},
                           Dragged{"work", SmoothedQuantity::SpecificWork, 1.02},
                           Dragged{"torque", SmoothedQuantity::Torque, 0.98},
                           Dragged{"flow", SmoothedQuantity::Flow, 1.01}}) {
    for (bool lineWorking : {false, true})
      ops.push_back({std::string("drop of the ") + d.name + (lineWorking ? " in line working" : ""),
                     [d, lineWorking](MapModel& m) {
                       bool done = false;
                       const int j = Beta(m, 4);
                       for (std::uint8_t line : {Line(m, 2), Line(m, 3)})
                         done |= DropPointValue(m, line, j, d.quantity, d.factor * PointValue(m, line, j, d.quantity),
                                                lineWorking, DropRules)
                                     .Done;
                       return done;
                     }});
    ops.push_back({std::string("smoothing of the ") + d.name, [d](MapModel& m) {
                     bool done = false;
                     for (std::uint8_t line : {Line(m, 2), Line(m, 3), Line(m, 5)})
                       done |= SmoothSpeedLine(m, line, d.quantity, 3) == SmoothingStatus::Done;
                     return done;
                   }});
  }
  ops.push_back({"drop and smoothing of the secondary work", [](MapModel& m) {
                   if (!m.SecondaryDataPresent) return false;
                   const std::uint8_t i = Line(m, 4);
                   const int j = Beta(m, 5);
                   const bool dropped = DropPointValue(m, i, j, SmoothedQuantity::SpecificWork2,
                                                       1.02 * PointValue(m, i, j, SmoothedQuantity::SpecificWork2),
                                                       true, SmoothingRules)
                                            .Done;
                   return SmoothSpeedLine(m, i, SmoothedQuantity::Torque2, 3) == SmoothingStatus::Done || dropped;
                 }});
  return ops;
}

TEST(DerivedWork, EveryOperationThatSetsGridValuesLeavesTheWorkToItsOwner) {
  const std::pair<const char*, std::function<std::unique_ptr<MapModel>()>> maps[] = {
      {"compressor", [] { return WithMissingEfficiency(testmaps::CompressorTestMap()); }},
      {"fan", [] { return WithMissingEfficiency(testmaps::FanTestMap(true)); }},
      {"demo compressor", [] { return WithMissingEfficiency(test::DemoMap()); }},
      {"demo fan", [] { return WithMissingEfficiency(test::DemoFanMap()); }},
  };
  for (const Operation& op : Operations()) {
    int done = 0;
    for (const auto& [name, make] : maps) {
      auto m = make();
      ASSERT_EQ(StaleDerivedValue(*m), "") << name;
      const auto before = std::make_unique<MapModel>(*m);
      if (op.run(*m)) {
        ++done;
        EXPECT_FALSE(SameBits(m->GridMassFlow, before->GridMassFlow) &&
                     SameBits(m->GridPressureRatio, before->GridPressureRatio) &&
                     SameBits(m->GridEfficiency, before->GridEfficiency) &&
                     SameBits(m->GridEfficiency2, before->GridEfficiency2))
            << name << ": " << op.name << " changed nothing";
      }
      EXPECT_EQ(StaleDerivedValue(*m), "") << name << ": " << op.name;
    }
    EXPECT_GT(done, 0) << op.name << " was refused on every map";
  }
}

}  // namespace
}  // namespace cambrel
