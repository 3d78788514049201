#pragma once
// The check of the pictures that keep the axial velocities of a map's flows
// from one drawing to the next on the drawing thread: after each change of
// a flow or of what the velocity of a flow depends on, a redraw draws what a
// first drawing does (on a new thread, which starts with nothing kept).

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "model/MapModel.h"

namespace cambrel::testpictures {

struct FlowChange {
  const char* what;
  void (*apply)(MapModel&);
};

inline const FlowChange FlowChanges[] = {
    {"nothing", [](MapModel&) {}},
    {"grid flow", [](MapModel& m) { m.GridMassFlow[2][3] *= 1.0625f; }},
    {"measured flow", [](MapModel& m) { m.MeasuredMassFlow[3][2] *= 0.9375f; }},
    {"reference Mach number", [](MapModel& m) { m.RefMach *= 0.875; }},
    {"reference flow", [](MapModel& m) { m.RefMassFlow *= 1.125; }},
    {"gas constant", [](MapModel& m) { m.GasR *= 1.0625; }},
    {"inlet temperature", [](MapModel& m) { m.InletTemperature = 250; }},
    {"US units", [](MapModel& m) { m.UnitsSI = false; }}};

// draw(change) draws the map, changed by `change` or not (nullptr), and
// returns its plot commands.
template <typename Draw>
void ExpectRedrawsAfterFlowChangesLikeFirstDrawings(Draw&& draw, const std::string& picture) {
  for (const FlowChange& c : FlowChanges) {
    draw(nullptr);
    const std::vector<std::string> redrawn = draw(&c);
    std::vector<std::string> first;
    std::thread([&] { first = draw(&c); }).join();
    ASSERT_GT(first.size(), 100u) << picture << ": " << c.what;
    EXPECT_EQ(redrawn, first) << picture << ": " << c.what;
  }
}

}  // namespace cambrel::testpictures
