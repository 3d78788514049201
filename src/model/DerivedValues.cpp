/*
 * Keeps specific work, torque and surge values in step with the pressure ratios, efficiencies and
 * speeds they follow from. DeriveChangedValues compares the map with a copy taken before an
 * operation and derives again what the differences touch, while RecomputeSpecificWork goes through
 * the lines without comparing. For a line, measured values come first, then the grid row, then the
 * surge point. Torque needs a speed, and a grid row takes it from the measured line that
 * MeasuredLineOfGridLine pairs with it, which may stand at another index.
 */
#include "model/DerivedValues.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "model/MapFilesLoad.h"
#include "model/SameBits.h"
#include "model/SmoothLinesSave.h"
#include "model/SpeedLineReview.h"
#include "model/SurgeLineOnGrid.h"
#include "model/Thermodynamics.h"

namespace cambrel {

namespace {

int Lines(const MapModel& m) { return std::clamp<int>(m.NumSpeedLines, 0, MaxLines); }
int GridPoints(const MapModel& m, int line) { return std::clamp<int>(m.GridPointsPerLine[line], 0, MaxPoints); }
int MeasuredPoints(const MapModel& m, int line) { return std::clamp<int>(m.PointsPerSpeedLine[line], 0, MaxPoints); }

void Derive(const MapModel& m, double pressureRatio, float efficiency, double speed, float& work, float& torque) {
  DerivedWork(m, pressureRatio, efficiency, speed).StoreIn(work, torque);
}

// The work of grid node k1 of a row, where its pressure ratio and efficiency
// say little about it, from the works of its neighbours; a node without an
// efficiency, or beside one, keeps what it has.
void WorkNextToUnity(MapModel& m, int line, int nb, double speed) {
  auto& pr = m.GridPressureRatio[line];
  auto& work = m.GridSpecificWork[line];
  double nearest = 1e30;
  // k1 becomes the node whose pressure ratio is nearest to 1, the lower index on a tie. If it is
  // the last node, the row keeps its works as derived.
  int k1 = 1;
  for (int k = 1; k <= nb; ++k)
    if (std::fabs(pr[k] - 1.0) < nearest) nearest = std::fabs(pr[k] - 1.0), k1 = k;
  const auto given = [&](std::initializer_list<int> nodes) {
    for (int k : nodes)
      if (IsMissingEfficiency(m.GridEfficiency[line][k])) return false;
    return true;
  };
  if (k1 == 1 && nearest < 0.0001 && nb >= 3) {
    if (!given({1, 2, 3})) return;
    // Continues the line through the next two nodes: works 50 and 80 at nodes 2 and 3 give 2 * 50
    // - 80 = 20 at node 1.
    work[1] = 2 * work[2] - work[3];
  } else if (k1 > 1 && k1 < nb) {
    if (!given({k1 - 1, k1, k1 + 1})) return;
    // An inner node gets the mean of its neighbours, so -10 and 30 give 10.
    work[k1] = (work[k1 - 1] + work[k1 + 1]) / 2;
  } else {
    return;
  }
  if (const auto torque = TorqueOfWork(work[k1], speed)) m.GridTorque[line][k1] = *torque;
}

bool SameRows(const MapModel& a, const MapModel& b, int line, std::initializer_list<TMapMatrix MapModel::*> matrices) {
  for (TMapMatrix MapModel::*matrix : matrices)
    if (!SameBits((a.*matrix)[line], (b.*matrix)[line])) return false;
  return true;
}

// Work and torque are compared too, so that a value an operation wrote over them is derived again.
// Flows are left out because DeriveMeasuredWork does not read them.
bool MeasuredLineChanged(const MapModel& m, const MapModel& before, int i) {
  return m.PointsPerSpeedLine[i] != before.PointsPerSpeedLine[i] || !SameBits(m.SpeedValues[i], before.SpeedValues[i]) ||
         m.SpeedLineInterpolated[i] != before.SpeedLineInterpolated[i] ||
         !SameRows(m, before, i,
                   {&MapModel::MeasuredPressureRatio, &MapModel::MeasuredEfficiency, &MapModel::MeasuredSpecificWork,
                    &MapModel::MeasuredTorque, &MapModel::MeasuredPressureRatio2, &MapModel::MeasuredEfficiency2,
                    &MapModel::MeasuredSpecificWork2, &MapModel::MeasuredTorque2});
}

// Flow and bypass ratio count here, unlike in the measured test, because InterpolatedLinePoint
// copies them from the grid row.
bool GridLineChanged(const MapModel& m, const MapModel& before, int i) {
  return m.GridPointsPerLine[i] != before.GridPointsPerLine[i] || !SameBits(m.SpeedValues[i], before.SpeedValues[i]) ||
         !SameBits(m.GridSpeedValues[i], before.GridSpeedValues[i]) ||
         m.SpeedLineInterpolated[i] != before.SpeedLineInterpolated[i] ||
         !SameRows(m, before, i,
                   {&MapModel::GridMassFlow, &MapModel::GridPressureRatio, &MapModel::GridEfficiency,
                    &MapModel::GridSpecificWork, &MapModel::GridTorque, &MapModel::GridPressureRatio2,
                    &MapModel::GridEfficiency2, &MapModel::GridSpecificWork2, &MapModel::GridTorque2,
                    &MapModel::GridBypassRatio});
}

bool SurgePointChanged(const MapModel& m, const MapModel& before, int i) {
  for (const Parameter_Values MapModel::*v :
       {&MapModel::SurgeBeta, &MapModel::SurgeFlow, &MapModel::SurgePressureRatio, &MapModel::SurgeEfficiency,
        &MapModel::SurgeWork, &MapModel::SurgePressureRatio2, &MapModel::SurgeEfficiency2, &MapModel::SurgeWork2})
    if (!SameBits((m.*v)[i], (before.*v)[i])) return true;
  return false;
}

}  // namespace

PointWork DerivedWork(const MapModel& m, double pressureRatio, float efficiency, double speed) {
  PointWork w;
  if (IsMissingEfficiency(efficiency)) {
    w.Work = MissingEfficiency;
    w.Torque = MissingEfficiency;
    return w;
  }
  w.Work = static_cast<float>(WorkFromPressureRatio(m, pressureRatio, efficiency));
  // Torque is taken from the work already rounded to float, so it agrees with the stored value.
  w.Torque = TorqueOfWork(w.Work, speed);
  return w;
}

std::optional<float> TorqueOfWork(float work, double speed) {
  // The missing mark is tested before the speed: missing work gives missing torque even at speed
  // 0, while known work at speed 0 gives no torque value at all.
  if (IsMissingEfficiency(work)) return MissingEfficiency;
  if (speed == 0) return std::nullopt;
  return static_cast<float>(work / speed);
}

void DeriveMeasuredWork(MapModel& m, int line) {
  if (line < 1 || line > MaxLines) return;
  const double speed = m.SpeedValues[line];
  const int count = MeasuredPoints(m, line);
  for (int j = 1; j <= count; ++j) {
    Derive(m, m.MeasuredPressureRatio[line][j], m.MeasuredEfficiency[line][j], speed, m.MeasuredSpecificWork[line][j],
           m.MeasuredTorque[line][j]);
    if (m.SecondaryDataPresent)
      Derive(m, m.MeasuredPressureRatio2[line][j], m.MeasuredEfficiency2[line][j], speed,
             m.MeasuredSpecificWork2[line][j], m.MeasuredTorque2[line][j]);
  }
}

int MeasuredLineOfGridLine(const MapModel& m, int line) {
  const int ns = Lines(m);
  if (line < 1 || line > ns) return 0;
  double smallest = 1e300, largest = -1e300;
  for (int i = 1; i <= ns; ++i)
    for (const double v : {double(m.SpeedValues[i]), double(m.GridSpeedValues[i])})
      if (std::isfinite(v)) smallest = std::min(smallest, v), largest = std::max(largest, v);
  const double tolerance = SpeedPairingTolerance(smallest, largest);
  const auto gap = [&](int measured, int grid) { return std::fabs(m.SpeedValues[measured] - m.GridSpeedValues[grid]); };
  if (gap(line, line) <= tolerance) return line;
  // Where no other grid line claims the measured line in this one's place, it
  // is this one's, whose grid speed has not followed it yet.
  bool claimed = false;
  for (int r = 1; r <= ns && !claimed; ++r) claimed = r != line && gap(line, r) <= tolerance;
  if (!claimed) return line;
  // Lines added stand last until the lines are put in order.
  int nearest = 0;
  for (int k = 1; k <= ns; ++k)
    if (gap(k, line) <= tolerance && (nearest == 0 || gap(k, line) < gap(nearest, line))) nearest = k;
  return nearest;
}

double GridLineSpeed(const MapModel& m, int line) {
  const int k = MeasuredLineOfGridLine(m, line);
  // An unpaired grid line falls back on its own grid speed; the clamp keeps the index inside the
  // array for a line number out of range.
  return k != 0 ? m.SpeedValues[k] : m.GridSpeedValues[std::clamp(line, 0, MaxLines)];
}

void DeriveGridWork(MapModel& m, int line) {
  if (line < 1 || line > MaxLines) return;
  DeriveGridWork(m, line, GridLineSpeed(m, line));
}

void DeriveGridWork(MapModel& m, int line, double speed) {
  if (line < 1 || line > MaxLines) return;
  const int nb = GridPoints(m, line);
  for (int k = 1; k <= nb; ++k) {
    Derive(m, m.GridPressureRatio[line][k], m.GridEfficiency[line][k], speed, m.GridSpecificWork[line][k],
           m.GridTorque[line][k]);
    if (m.SecondaryDataPresent)
      Derive(m, m.GridPressureRatio2[line][k], m.GridEfficiency2[line][k], speed, m.GridSpecificWork2[line][k],
             m.GridTorque2[line][k]);
  }
  // Must follow the loop, since it replaces one node's work by values from its neighbours' fresh
  // works. It touches the primary data only.
  WorkNextToUnity(m, line, nb, speed);
}

void DeriveSurgeWork(MapModel& m, int line) {
  if (line < 1 || line > MaxLines) return;
  // The speed matters to torque alone, which is not used here, so 0 will do.
  m.SurgeWork[line] = DerivedWork(m, m.SurgePressureRatio[line], m.SurgeEfficiency[line], 0).Work;
  if (m.SecondaryDataPresent)
    m.SurgeWork2[line] = DerivedWork(m, m.SurgePressureRatio2[line], m.SurgeEfficiency2[line], 0).Work;
}

void InterpolatedLinePoint(MapModel& m, int line) {
  if (line < 1 || line > MaxLines || !m.SpeedLineInterpolated[line]) return;
  if (m.NumBetaLines < 1 || m.GridPointsPerLine[line] != m.NumBetaLines) return;
  // Only the line's own placeholder, wherever it stands while lines are
  // added; it goes by its grid line's speed, also once a grid build rounded
  // that.
  const int k = MeasuredLineOfGridLine(m, line);
  // A line with more than one point holds more than a placeholder and must not be overwritten.
  if (k == 0 || m.PointsPerSpeedLine[k] != 1) return;
  m.SpeedValues[k] = m.GridSpeedValues[line];
  m.MeasuredMassFlow[k][1] = m.GridMassFlow[line][1];
  m.MeasuredMach[k][1] = static_cast<float>(MachFromCorrectedFlow(m, m.GridMassFlow[line][1]));
  m.MeasuredPressureRatio[k][1] = m.GridPressureRatio[line][1];
  m.MeasuredEfficiency[k][1] = m.GridEfficiency[line][1];
  m.MeasuredPressureRatio2[k][1] = m.GridPressureRatio2[line][1];
  m.MeasuredEfficiency2[k][1] = m.GridEfficiency2[line][1];
  m.MeasuredBypassRatio[k][1] = m.GridBypassRatio[line][1];
  m.MeasuredBeta[k][1] = 0;
  // Comes last because it reads the speed, pressure ratio and efficiency just copied.
  DeriveMeasuredWork(m, k);
}

void RecomputeSpecificWork(MapModel& m) {
  for (int i = 1; i <= Lines(m); ++i) {
    DeriveMeasuredWork(m, i);
    if (GridPoints(m, i) == 0) continue;
    DeriveGridWork(m, i);
    // The surge point stays where it is; just its work follows from its own pressure ratio and
    // efficiency.
    DeriveSurgeWork(m, i);
  }
}

void DeriveChangedValues(MapModel& m, const MapModel& before) {
  // These settings enter the work of the whole map, so a change derives every line, whatever its
  // own data.
  const bool everything = !(WorkSettingsOf(m) == WorkSettingsOf(before)) ||
                          m.SecondaryDataPresent != before.SecondaryDataPresent;
  const bool gridLaidAnew = m.NumBetaLines != before.NumBetaLines || !SameBits(m.BetaValues, before.BetaValues) ||
                            !SameBits(m.BetaLineParabola, before.BetaLineParabola);
  // The map keeps what an operation set as its files give it back: saved and
  // opened again, it is the map as it stands.
  for (int i = 1; i <= Lines(m); ++i) {
    // This pass finishes for all lines before the next begins, because pairing a grid line with
    // its speed looks at the speeds of the other lines too.
    if (!SameBits(m.SpeedValues[i], before.SpeedValues[i])) MeasuredSpeedAsFileGivesIt(m, i);
    if (m.SmoothDataPresent && (everything || gridLaidAnew || GridLineChanged(m, before, i)))
      GridLineAsFileGivesIt(m, i);
  }
  for (int i = 1; i <= Lines(m); ++i) {
    // A grid line whose measured line moved, or changed its speed, has its
    // torques by another speed.
    const bool grid = everything || gridLaidAnew || GridLineChanged(m, before, i) ||
                      !SameBits(GridLineSpeed(m, i), GridLineSpeed(before, i));
    // Done before the grid work, which may take its speed from this placeholder.
    if (grid) InterpolatedLinePoint(m, i);
    if (everything || MeasuredLineChanged(m, before, i)) DeriveMeasuredWork(m, i);
    if (GridPoints(m, i) == 0) continue;
    if (grid) DeriveGridWork(m, i);
    if (grid || !SameBits(m.SurgeBeta[i], before.SurgeBeta[i])) {
      // With a new row or surge beta the surge point is read from the grid again, after the row's
      // works are up to date.
      SurgeLineFromGrid(m, static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i));
      SurgePointAsFileGivesIt(m, i);
    } else if (SurgePointChanged(m, before, i)) {
      // Surge values changed on their own are kept, and their work alone is brought into line.
      DeriveSurgeWork(m, i);
    }
  }
}

}  // namespace cambrel
