#include "model/SpeedLineReview.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/DerivedValues.h"
#include "model/MapModel.h"
#include "model/NumberFormat.h"
#include "model/Prompts.h"
#include "model/TextUtils.h"
#include "model/Thermodynamics.h"

namespace cambrel {

namespace {

// The name of a map's lines in the questions.
std::string LineKind(const MapModel& m) {
  if (!m.PropellerMap) return "speed";
  return m.AdvanceRatioLines ? "advance ratio" : "pitch";
}

// Line i becomes a one-point line: its grid point 1, at beta 0, as an
// interpolated line's point always is.
void InsertGridLine(MapModel& m, int i) {
  m.SpeedValues[i] = m.GridSpeedValues[i];
  m.FileSpeedValues[i] = m.GridSpeedValues[i];
  m.PointsPerSpeedLine[i] = 1;
  m.SurgePointIndex[i] = 0;
  m.SpeedLineInterpolated[i] = true;
  InterpolatedLinePoint(m, i);
}

// Grid line i and measured line i are one line from here on, and every
// writer puts grid line i under SpeedValues[i]: where a grid line has no
// measured line within the tolerance of its speed in its place, the files do
// not belong together and the grid is refused (with LastErrorCode 1), rather
// than written under another line's speed. A line the smooth-line file marks
// interpolated at the speed of a measured line is the usual cause, named as
// such. False when refused.
bool LinesPairUp(MapModel& m, int n, double tolerance, Prompter& prompts) {
  const int count = std::min<int>(m.FileLineCount, MaxLines);
  const auto text = [&m](double v) { return FormatGeneral(v, 5, m.DecimalSeparator); };
  const auto near = [tolerance](double a, double b) { return std::fabs(a - b) <= tolerance; };
  const std::string kind = LineKind(m);
  for (int i = 1; i <= n; ++i) {
    if (i <= count && near(m.SpeedValues[i], m.GridSpeedValues[i])) continue;
    std::string problem;
    for (int k = 1; k <= count && problem.empty(); ++k)
      for (int l = 1; l <= count && problem.empty(); ++l)
        if (m.SpeedLineInterpolated[k] && !m.SpeedLineInterpolated[l] && near(m.SpeedValues[k], m.SpeedValues[l]))
          problem = "the line of " + kind + " " + text(m.SpeedValues[k]) +
                    " is marked interpolated, but the measured data hold a line of that " + kind + ".";
    if (problem.empty())
      problem = "the line of " + kind + " " + text(m.GridSpeedValues[i]) +
                (i <= count ? " has the measured line of " + kind + " " + text(m.SpeedValues[i]) + " in its place."
                            : " has no measured line.");
    prompts.Message("The smooth lines do not fit the measured data:\r" + problem, MessageKind::Error);
    m.LastErrorCode = 1;
    return false;
  }
  return true;
}

// The smooth lines themselves must make a map: their speeds ascend (a line
// out of order is a mistyped speed: 5.5 for 0.5), and a line marked
// interpolated lies no nearer to a measured line than the interpolation
// dialog lets a new line lie (it would be taken for that line). False, with
// the message shown, where they do not.
bool SmoothLinesInOrder(const MapModel& m, const Parameter_Values& speeds, int n, double tolerance,
                        Prompter& prompts) {
  const auto text = [&m](double v) { return FormatGeneral(v, 5, m.DecimalSeparator); };
  const std::string kind = LineKind(m);
  std::string problem;
  for (int i = 2; i <= n && problem.empty(); ++i)
    if (!(speeds[i] > speeds[i - 1]))
      problem = "the line of " + kind + " " + text(speeds[i - 1]) + " stands before the line of " + kind + " " +
                text(speeds[i]) + ".";
  const int count = std::min<int>(m.FileLineCount, MaxLines);
  for (int i = 1; i <= n && problem.empty(); ++i) {
    if (!m.FileLineInterpolated[i]) continue;
    for (int k = 1; k <= count && problem.empty(); ++k)
      if (speeds[i] != m.SpeedValues[k] && std::fabs(speeds[i] - m.SpeedValues[k]) < tolerance)
        problem = "the line of " + kind + " " + text(speeds[i]) + " is marked interpolated, but the measured data " +
                  "hold the line of " + kind + " " + text(m.SpeedValues[k]) + " next to it.";
  }
  if (problem.empty()) return true;
  prompts.Message("The smooth lines do not fit the measured data:\r" + problem, MessageKind::Error);
  return false;
}

}  // namespace

double SpeedPairingTolerance(double smallest, double largest) { return 0.001 * (largest - smallest); }

void CopyMeasuredLine(MapModel& m, int from, int to) {
  CopyMeasuredLineData(m, from, to);
  m.SurgeBeta[to] = m.SurgeBeta[from];
}

void CopyMeasuredLineData(MapModel& m, int from, int to) {
  m.SpeedValues[to] = m.SpeedValues[from];
  m.FileSpeedValues[to] = m.FileSpeedValues[from];
  m.PointsPerSpeedLine[to] = m.PointsPerSpeedLine[from];
  m.SurgePointIndex[to] = m.SurgePointIndex[from];
  m.SurgePointFlow[to] = m.SurgePointFlow[from];
  m.SurgePointMach[to] = m.SurgePointMach[from];
  m.SurgePointPressureRatio[to] = m.SurgePointPressureRatio[from];
  m.SurgePointPressureRatio2[to] = m.SurgePointPressureRatio2[from];
  m.LineLabels[to] = m.LineLabels[from];
  for (TMapMatrix* matrix :
       {&m.MeasuredMassFlow, &m.MeasuredEfficiency, &m.MeasuredPressureRatio, &m.MeasuredSpecificWork,
        &m.MeasuredTorque, &m.MeasuredMach, &m.MeasuredPressureRatio2, &m.MeasuredEfficiency2,
        &m.MeasuredSpecificWork2, &m.MeasuredTorque2, &m.MeasuredBypassRatio, &m.MeasuredBeta})
    (*matrix)[to] = (*matrix)[from];
}

void RemoveInterpolatedLines(MapModel& m) {
  const int total = std::min<int>(std::max(m.NumSpeedLines, m.FileLineCount), MaxLines);
  int kept = 0;
  for (int i = 1; i <= total; ++i) {
    if (m.SpeedLineInterpolated[i]) continue;
    ++kept;
    if (kept != i) CopyMeasuredLine(m, i, kept);
    const int points = std::min<int>(m.PointsPerSpeedLine[kept], MaxPoints);
    for (int j = 1; j <= points; ++j)
      m.MeasuredMach[kept][j] = static_cast<float>(MachFromCorrectedFlow(m, m.MeasuredMassFlow[kept][j]));
  }
  // The places the packed lines left hold no line.
  for (int i = kept + 1; i <= total; ++i) {
    m.PointsPerSpeedLine[i] = 0;
    m.SurgePointIndex[i] = 0;
  }
  for (int i = 1; i <= total; ++i) m.SpeedLineInterpolated[i] = false;
  m.FileLineCount = static_cast<std::uint8_t>(kept);
  m.NumSpeedLines = static_cast<std::uint8_t>(kept);
}

namespace {

// After the review: the grid keeps the speeds its smooth lines were written
// with (a speed below a thousandth of the top raised, as the rounding raises
// it), so that the lines saved again are saved with the same speeds; a
// measured line that took its grid line's speed in the review takes that
// one.
void KeepWrittenSpeeds(MapModel& m, int n, const Parameter_Values& written, const std::array<bool, MaxLines + 1>& took) {
  const double smallest = SmallestSpeedValue(written, n);
  for (int r = 1; r <= n; ++r) {
    const float speed = written[r] < smallest ? static_cast<float>(smallest) : written[r];
    m.GridSpeedValues[r] = speed;
    if (!took[r]) continue;
    if (m.FileSpeedValues[r] == m.SpeedValues[r]) m.FileSpeedValues[r] = speed;
    m.SpeedValues[r] = speed;
  }
}

}  // namespace

std::int32_t ReviewLineValues(MapModel& m, int gridLineCount, Prompter& prompts, const ReviewTableView& view) {
  const int n = std::clamp(gridLineCount, 0, MaxLines);
  int count = std::min<int>(m.FileLineCount, MaxLines);
  m.LastErrorCode = 0;

  double largest = -1e30, smallest = 1e30;
  for (int i = 1; i <= n; ++i) {
    largest = std::max<double>(largest, m.GridSpeedValues[i]);
    smallest = std::min<double>(smallest, m.GridSpeedValues[i]);
  }
  // The speeds are paired rounded; the lines keep them as they were written.
  const Parameter_Values fileSpeeds = m.GridSpeedValues;
  RoundSpeedValues(m.GridSpeedValues, n);
  std::array<bool, MaxLines + 1> tookGridSpeed{};
  const auto finish = [&] {
    if (m.LastErrorCode == 0) KeepWrittenSpeeds(m, n, fileSpeeds, tookGridSpeed);
    return m.LastErrorCode;
  };
  for (int k = 1; k <= count; ++k) {
    largest = std::max<double>(largest, m.FileSpeedValues[k]);
    smallest = std::min<double>(smallest, m.FileSpeedValues[k]);
  }
  const double tolerance = SpeedPairingTolerance(smallest, largest);
  auto near = [&](double a, double b) { return std::fabs(a - b) < tolerance; };
  if (!SmoothLinesInOrder(m, fileSpeeds, n, tolerance, prompts)) return m.LastErrorCode = 1;
  auto measuredLineAt = [&](double speed) {
    for (int k = 1; k <= count; ++k)
      if (near(m.SpeedValues[k], speed)) return true;
    return false;
  };
  auto gridLineAt = [&](double speed) {
    for (int i = 1; i <= n; ++i)
      if (near(speed, m.GridSpeedValues[i])) return true;
    return false;
  };

  std::array<bool, MaxLines + 1> insert{};
  const bool fileInterpolated =
      std::any_of(m.FileLineInterpolated.begin() + 1, m.FileLineInterpolated.begin() + n + 1, [](bool b) { return b; });
  for (int i = 1; i <= n; ++i) {
    if (fileInterpolated) {
      const double d = std::fabs(m.FileSpeedValues[i] - m.GridSpeedValues[i]);
      insert[i] = m.FileLineInterpolated[i] && !(d < tolerance && d > 1e-6 * largest);
    } else {
      insert[i] = n > count && !measuredLineAt(m.GridSpeedValues[i]);
    }
  }

  bool changed = n != count;
  for (int k = 1; k <= count && !changed; ++k) changed = !gridLineAt(m.SpeedValues[k]);

  for (int i = 1; i <= n; ++i) {
    // No room for a further line: it stays out of the measured data.
    if (!insert[i] || count >= MaxLines) continue;
    const int before = count++;
    if (count > i) {
      const int top = std::min(std::max(n - 1, before), MaxLines - 1);
      for (int k = top; k >= i; --k) CopyMeasuredLine(m, k, k + 1);
    }
    InsertGridLine(m, i);
    tookGridSpeed[i] = true;
  }
  m.FileLineCount = static_cast<std::uint8_t>(count);
  if (!changed) {
    LinesPairUp(m, n, tolerance, prompts);
    return finish();
  }

  // Speeds moved beyond the tolerance are what the smooth lines were saved
  // with (a speed shift, say): employed, the lines get them back as the file
  // keeps them, not rounded, and a read without the review does the same. A
  // measured line within the tolerance keeps the speed its own file gives it.
  auto employFileSpeeds = [&] {
    for (int r = 1; r <= n; ++r)
      if (tookGridSpeed[r] || !near(m.SpeedValues[r], m.GridSpeedValues[r])) {
        m.SpeedValues[r] = fileSpeeds[r];
        tookGridSpeed[r] = true;
      }
  };
  if (m.AutoStartFile) {
    if (n == count) employFileSpeeds();
    LinesPairUp(m, n, tolerance, prompts);
    return finish();
  }

  SpeedReviewTable table;
  table.header = count >= n ? std::array<std::string, 2>{"old", "new"}
                            : std::array<std::string, 2>{"measured", "interpolated"};
  auto text = [&m](double v) { return FormatGeneral(v, 5, m.DecimalSeparator); };
  int differing = 0;
  for (int r = 1; r <= n; ++r) {
    std::array<std::string, 2> row;
    if (n != count) {
      row[insert[r] ? 1 : 0] = text(m.GridSpeedValues[r]);
    } else {
      row[0] = text(m.FileSpeedValues[r]);
      if (std::fabs(m.SpeedValues[r] - m.GridSpeedValues[r]) > tolerance) {
        row[1] = text(m.GridSpeedValues[r]);
        ++differing;
      }
    }
    table.rows.push_back(row);
  }
  if (view) view(&table);

  const std::string kind = LineKind(m);
  if (n != count) {
    if (!prompts.Confirm("Are the " + kind + " values correct?")) m.LastErrorCode = 1;
  } else if (differing > 0) {
    if (prompts.Confirm("Employ the new " + kind + " values?"))
      employFileSpeeds();
    else
      m.LastErrorCode = 1;
  }
  if (m.LastErrorCode == 0) LinesPairUp(m, n, tolerance, prompts);
  m.SurgeLineChecked = m.LastErrorCode == 0;
  if (view) view(nullptr);
  return finish();
}

}  // namespace cambrel
