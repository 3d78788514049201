/*
 * Builds a new beta-line grid in the model and puts the former map back when the build fails or
 * its result is refused. CommitBetaGrid settles the beta line count and limits, then passes the
 * build as a function to BuildGridUnderGuard, which checks the result. With a smooth copy,
 * SmoothLinesAsMeasured lends the smooth lines to the build in place of the measured ones.
 */
#include "model/BetaGridCommit.h"

#include <algorithm>
#include <string>

#include "model/BetaGrid.h"
#include "model/MapFilesLoad.h"
#include "model/MapValueGuard.h"
#include "model/SmoothGrid.h"
#include "model/SurgeLineOnGrid.h"

namespace cambrel {

namespace {

int Lines(const MapModel& m) { return std::min<int>(m.NumSpeedLines, MaxLines); }

}  // namespace

void SaveSmoothArrays(const MapModel& m, SmoothGridCopy& copy) {
  const int nb = std::min<int>(m.NumBetaLines, MaxPoints);
  for (int s = 1; s <= Lines(m); ++s) {
    // SmoothLinesAsMeasured keeps no flags of its own; its destructor takes them from this copy.
    copy.SaveInterpolated_Line[s] = m.SpeedLineInterpolated[s];
    for (int j = 1; j <= nb; ++j) {
      copy.SaveSmoothMass[s][j] = m.GridMassFlow[s][j];
      copy.saveSmoothEff[s][j] = m.GridEfficiency[s][j];
      copy.saveSmoothdH[s][j] = m.GridSpecificWork[s][j];
      copy.saveSmoothPress[s][j] = m.GridPressureRatio[s][j];
    }
  }
  // Count and limits tell which beta lines the copied points lie on; CommitBetaGrid compares both
  // to see whether a new build is needed.
  copy.SaveSmoothPoints = static_cast<std::uint8_t>(nb);
  copy.SaveLimits = m.BetaLineParabola;
}

// The initialisers copy the measured arrays before the body overwrites them, so the destructor can
// put them back.
SmoothLinesAsMeasured::SmoothLinesAsMeasured(MapModel& m, const SmoothGridCopy& copy)
    : m_(m),
      copy_(copy),
      SaveMeasrdPoints(m.PointsPerSpeedLine),
      SaveMeasrdMass(m.MeasuredMassFlow),
      saveMeasrdEff(m.MeasuredEfficiency),
      saveMeasrddH(m.MeasuredSpecificWork),
      saveMeasrdPress(m.MeasuredPressureRatio),
      saveMeasrdBeta(m.MeasuredBeta) {
  for (int s = 1; s <= Lines(m); ++s) {
    m.PointsPerSpeedLine[s] = copy.SaveSmoothPoints;
    m.SpeedLineInterpolated[s] = false;
    for (int j = 1; j <= copy.SaveSmoothPoints; ++j) {
      m.MeasuredMassFlow[s][j] = copy.SaveSmoothMass[s][j];
      m.MeasuredEfficiency[s][j] = copy.saveSmoothEff[s][j];
      m.MeasuredSpecificWork[s][j] = copy.saveSmoothdH[s][j];
      m.MeasuredPressureRatio[s][j] = copy.saveSmoothPress[s][j];
    }
  }
}

// Runs on a normal return and on an exception alike, so the smooth values do not stay in the
// measured arrays.
SmoothLinesAsMeasured::~SmoothLinesAsMeasured() {
  m_.PointsPerSpeedLine = SaveMeasrdPoints;
  m_.MeasuredMassFlow = SaveMeasrdMass;
  m_.MeasuredEfficiency = saveMeasrdEff;
  m_.MeasuredSpecificWork = saveMeasrddH;
  m_.MeasuredPressureRatio = saveMeasrdPress;
  m_.MeasuredBeta = saveMeasrdBeta;
  // The loop uses the present line count, so NumSpeedLines must still be what it was at
  // construction for every cleared flag to come back.
  for (int s = 1; s <= Lines(m_); ++s) m_.SpeedLineInterpolated[s] = copy_.SaveInterpolated_Line[s];
}

BetaGridClose BuildGridUnderGuard(MapModel& m, Prompter& prompts, const std::function<bool()>& build) {
  // Every grid built must open again, whatever the map held before: asked
  // below, with its own message.
  const MapValueGuard guard(m, ReadAgain::NotHeld);
  bool built = false;
  try {
    built = build();
  } catch (...) {
    guard.Restore();
    throw;
  }
  if (!built) {
    guard.Restore();
    return BetaGridClose::BuildFailed;
  }
  if (const auto refusal = guard.KeepOrRestore()) {
    prompts.Message(RefusalText(GridRefusal, *refusal, m), MessageKind::Error);
    return BetaGridClose::Refused;
  }
  // An empty text means that the grid can be read again. Otherwise the map is restored before the
  // message appears.
  if (const std::string problem = GridReadAgainProblem(m); !problem.empty()) {
    guard.Restore();
    prompts.Message(GridNotReadAgainMessage(problem), MessageKind::Error);
    return BetaGridClose::BuildFailed;
  }
  // Reached only when the build and both checks have succeeded, so a refused grid is not marked
  // here as a change.
  m.GridChanged = true;
  m.SmoothDataPresent = true;
  return BetaGridClose::Built;
}

BetaGridClose CommitBetaGrid(MapModel& m, Prompter& prompts, int betaLines, const SmoothGridCopy* smooth) {
  // The lower limit of 2 also keeps the division by nb - 1 below from being one by zero.
  const int nb = std::clamp(betaLines, 2, MaxPoints);
  if (nb > CyclanBetaLineLimit &&
      !prompts.Confirm("Some versions of Cyclan allow only " + std::to_string(CyclanBetaLineLimit) +
                       " beta lines.\rIgnore?"))
    return BetaGridClose::KeepOpen;
  // Built again from its own smooth lines, a grid on the same beta lines
  // would only move in its last digits.
  if (smooth && nb == smooth->SaveSmoothPoints && m.BetaLineParabola == smooth->SaveLimits) {
    m.SmoothDataPresent = true;
    return BetaGridClose::Built;
  }
  // The map as the window found it, on the beta lines of its grid, is what
  // the new grid is held to, and what a grid refused leaves.
  const BetaParabolas chosenLimits = m.BetaLineParabola;
  // The window moves the limit lines of the map as they are drawn.
  if (smooth) {
    // Must precede BuildGridUnderGuard, whose guard is set up on the model as it stands then. The
    // new limits wait in chosenLimits until the build sets them.
    m.NumBetaLines = smooth->SaveSmoothPoints;
    m.BetaLineParabola = smooth->SaveLimits;
  }
  return BuildGridUnderGuard(m, prompts, [&] {
    m.NumBetaLines = static_cast<std::uint8_t>(nb);
    m.BetaLineParabola = chosenLimits;
    // Even steps from 0 to 1: five beta lines get 0, 0.25, 0.5, 0.75 and 1.
    for (int j = 1; j <= nb; ++j) m.BetaValues[j] = static_cast<float>((j - 1) / static_cast<double>(nb - 1));
    if (!smooth) return InitializeSmoothData(m, prompts).Built;
    // Lives only inside this function: the result is taken first, then the measured data return,
    // before the guard judges the map.
    SmoothLinesAsMeasured asMeasured(m, *smooth);
    return InitializeSmoothData(m, prompts).Built;
  });
}

// Call this once BetaLineParabola is settled, since the measured betas are derived from it. Points
// without a finite beta keep their earlier one.
void MeasuredBetasAndSurgeLineOnGrid(MapModel& m) {
  const int lines = Lines(m);
  MeasuredPointBetas(m, lines);
  SurgeLineFromGrid(m, 1, static_cast<std::uint8_t>(lines));
}

}  // namespace cambrel
