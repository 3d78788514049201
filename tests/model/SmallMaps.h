#pragma once
// Small maps built in code for the model tests.

#include <cstring>
#include <initializer_list>
#include <memory>
#include <span>

#include "model/GasModel.h"
#include "model/MapModel.h"

namespace cambrel::test {

// A model as the main window leaves it after start: cleared, real air.
inline std::unique_ptr<MapModel> NewTestModel() {
  auto m = NewMapModel();
  ClearMeasuredData(*m);
  ClearGridData(*m);
  SetDefaultGasModel(*m);
  return m;
}

struct MeasuredPoint {
  float flow, pressureRatio, efficiency;
};

// Measured line `line` with its speed and points, in the order given.
inline void SetMeasuredLine(MapModel& m, int line, float speed, std::span<const MeasuredPoint> points) {
  m.SpeedValues[line] = speed;
  int j = 0;
  for (const MeasuredPoint& p : points) {
    ++j;
    m.MeasuredMassFlow[line][j] = p.flow;
    m.MeasuredPressureRatio[line][j] = p.pressureRatio;
    m.MeasuredEfficiency[line][j] = p.efficiency;
  }
  m.PointsPerSpeedLine[line] = static_cast<std::uint8_t>(j);
}
inline void SetMeasuredLine(MapModel& m, int line, float speed, std::initializer_list<MeasuredPoint> points) {
  SetMeasuredLine(m, line, speed, std::span<const MeasuredPoint>(points.begin(), points.size()));
}

// Grid line `line` with its speed and one node per beta line.
inline void SetGridLine(MapModel& m, int line, float speed, std::initializer_list<MeasuredPoint> nodes) {
  m.SpeedValues[line] = m.GridSpeedValues[line] = speed;
  int j = 0;
  for (const MeasuredPoint& p : nodes) {
    ++j;
    m.GridMassFlow[line][j] = p.flow;
    m.GridPressureRatio[line][j] = p.pressureRatio;
    m.GridEfficiency[line][j] = p.efficiency;
  }
  m.GridPointsPerLine[line] = static_cast<std::uint8_t>(j);
}

// NumBetaLines evenly spaced beta lines.
inline void SetBetaLines(MapModel& m, int count) {
  m.NumBetaLines = static_cast<std::uint8_t>(count);
  for (int j = 1; j <= count; ++j) m.BetaValues[j] = static_cast<float>(j - 1) / static_cast<float>(count - 1);
}

// Bit-for-bit equality, for values that must come back exactly.
template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace cambrel::test
