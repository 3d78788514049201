/*
 * Produces the text lines of smooth-line files and of a fan's mean map, leaving the writing of
 * each section to the map writers. Absolute smooth lines go straight from the model to the writer;
 * relative ones are checked against the reference point, scaled in a copy and then written. The
 * mean map is written through the model itself, with its title and stream flag changed for the
 * duration. In both texts a fault empties the lines and fills error, so callers can tell failure
 * by the error text.
 */
#include "output/core/SmoothLineOutput.h"

#include <algorithm>
#include <memory>

#include "diagrams/MeanMap.h"
#include "model/MapDataWriter.h"
#include "model/SmoothLinesSave.h"
#include "output/core/DecimalPasses.h"

namespace cambrel {

namespace {

int GridLines(const MapModel& m) { return std::clamp<int>(m.NumSpeedLines, 0, MaxLines); }

}  // namespace

// Secondary data takes precedence: a map with both flags set gets 13, not 23.
std::uint8_t SmoothLinesMapType(const MapModel& m) { return m.SecondaryDataPresent ? 13 : m.PropellerMap ? 23 : 3; }

std::string SmoothLinesReferenceProblem(const MapModel& m) {
  const char* problem = nullptr;
  if (m.RefSpeed == 0)
    problem = "the reference speed is 0";
  else if (m.RefMassFlow == 0)
    problem = "the reference mass flow is 0";
  else if (m.RefEfficiency == 0)
    problem = "the reference efficiency is 0";
  else if (m.RefPressureRatio == 1 || m.RefPressureRatio == 0)
    problem = m.RefPressureRatio == 0 ? "the reference point is not defined" : "the reference pressure ratio is 1";
  if (!problem) return {};
  return std::string("Error:\rRelativized smooth lines cannot be written: ") + problem + ".\rNothing has been saved.";
}

void RelativizeSmoothLineValues(MapModel& m) {
  // Requires a reference point that SmoothLinesReferenceProblem accepts, since nothing here guards
  // the divisions. With a reference pressure ratio of 3, a ratio of 2 becomes (2 - 1) / 2 = 0.5.
  const double speed = m.RefSpeed, flow = m.RefMassFlow, rise = m.RefPressureRatio - 1, eff = m.RefEfficiency;
  auto pressureRatio = [rise](float& p) { p = static_cast<float>((p - 1.0) / rise); };
  auto efficiency = [eff](float& e) {
    // A missing efficiency keeps its marker; divided, it could pass for a real value.
    if (!IsMissingEfficiency(e)) e = static_cast<float>(e / eff);
  };
  for (int i = 1; i <= GridLines(m); ++i) {
    m.GridSpeedValues[i] = static_cast<float>(m.GridSpeedValues[i] / speed);
    m.SurgeFlow[i] = static_cast<float>(m.SurgeFlow[i] / flow);
    pressureRatio(m.SurgePressureRatio[i]);
    pressureRatio(m.SurgePressureRatio2[i]);
    // Points beyond the line's own count are left unscaled, so they remain absolute in the copy.
    const int points = std::min<int>(m.GridPointsPerLine[i], MaxPoints);
    for (int j = 1; j <= points; ++j) {
      m.GridMassFlow[i][j] = static_cast<float>(m.GridMassFlow[i][j] / flow);
      pressureRatio(m.GridPressureRatio[i][j]);
      pressureRatio(m.GridPressureRatio2[i][j]);
      efficiency(m.GridEfficiency[i][j]);
      efficiency(m.GridEfficiency2[i][j]);
    }
  }
}

std::vector<std::string> SmoothLinesText(const MapModel& m, const SmoothLinesOptions& options, std::string& error) {
  error.clear();
  std::vector<std::string> lines;
  // The decimal pass over every line but the title, folded into the writing.
  const DecimalMarks marks =
      options.DecimalPass ? GeneralDecimalMarks(options.Choice, options.SystemSeparator) : DecimalMarks{};
  WriteFault fault;
  if (!options.Relativized) {
    fault = WriteMapSmoothLines(m, lines, marks);
  } else {
    error = SmoothLinesReferenceProblem(m);
    if (!error.empty()) return lines;
    const auto relative = std::make_unique<MapModel>(m);
    RelativizeSmoothLineValues(*relative);
    const MapModel& v = *relative;
    fault = WriteMapFile(v, true, SmoothLinesMapType(v), v.NumSpeedLines, v.GridSpeedValues, v.GridPointsPerLine,
                         v.GridPointsPerLine, v.GridPressureRatio, v.GridMassFlow, v.GridEfficiency,
                         v.GridPressureRatio2, v.GridEfficiency2, v.GridBypassRatio, true, lines, marks);
    if (v.SurgeLineGiven) NoteFault(fault, WriteSurgeLineSection(v, lines, marks));
  }
  if (fault) {
    error = WriteFaultMessage(fault, "beta line");
    // Drops the lines written before the fault, so that no partial file can be saved.
    lines.clear();
  }
  return lines;
}

NumberofPoints MeanMapSurgeIndices(const MapModel& m) {
  NumberofPoints surge{};
  const int nb = std::clamp<int>(m.NumBetaLines, 0, MaxPoints);
  for (int i = 1; i <= GridLines(m); ++i) {
    // The last beta line is the start value and stays when no beta exceeds SurgeBeta. With betas
    // 0, 0.25, 0.5, 0.75, 1 and a SurgeBeta of 0.5 the result is 4, because the equal value at 3
    // does not count; a SurgeBeta below 0 gives 2.
    surge[i] = static_cast<std::uint8_t>(nb);
    for (int j = 2; j <= nb; ++j)
      if (m.BetaValues[j] > m.SurgeBeta[i]) {
        surge[i] = static_cast<std::uint8_t>(j);
        break;
      }
  }
  return surge;
}

std::vector<std::string> MeanMapText(MapModel& m, const std::string& title, DecimalChoice choice,
                                     char systemSeparator, std::string& error) {
  error.clear();
  // The mean matrices are scratch: the map keeps its two streams.
  const std::unique_ptr<MeanMap> mean = MeanMapOf(m);
  // Restores the title and flag in its destructor, so the model is put back on a normal return and
  // also when an exception leaves the function. It is created after MeanMapOf, which therefore
  // sees the flag as the map has it.
  struct OneStream {
    MapModel& m;
    std::string title;
    bool secondary;
    OneStream(MapModel& model, const std::string& newTitle)
        : m(model), title(model.MapTitle), secondary(model.SecondaryDataPresent) {
      m.MapTitle = newTitle;
      m.SecondaryDataPresent = false;
    }
    ~OneStream() {
      m.MapTitle = title;
      m.SecondaryDataPresent = secondary;
    }
  } oneStream(m, title);

  std::vector<std::string> lines;
  const WriteFault fault =
      WriteMapFile(m, false, 1, m.NumSpeedLines, m.SpeedValues, m.GridPointsPerLine, MeanMapSurgeIndices(m),
                   mean->PressureRatio, m.GridMassFlow, mean->Efficiency, m.GridPressureRatio2, m.GridEfficiency2,
                   m.GridBypassRatio, false, lines, GeneralDecimalMarks(choice, systemSeparator));
  if (fault) {
    error = WriteFaultMessage(fault, "point");
    lines.clear();
  }
  return lines;
}

}  // namespace cambrel
