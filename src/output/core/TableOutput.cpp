/*
 * Turns a map and a set of options into the lines of one output file, or into a message why none
 * can be written. BuildTableOutput first refuses grids and limit lines that the chosen kind cannot
 * take, then settles whether relative values apply and, if so, builds a view that holds them.
 * WriteTables hands that map to the writer of the kind and collects its lines and its first fault.
 * A fault or an empty FORTRAN result becomes an error, and Ok is set only at the very end.
 */
#include "output/core/TableOutput.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "model/FortranMapWriter.h"
#include "model/MapViews.h"
#include "output/core/DecimalPasses.h"
#include "output/core/PerformanceTables.h"
#include "output/core/PropellerTables.h"
#include "output/core/TecplotWriter.h"

namespace cambrel {

// The phrases begin in lower case and have no full stop because BuildTableOutput sets them in the
// middle of a sentence. Done and a status without a case of its own end at the last return.
std::string ReferenceProblem(ReferenceStatus status) {
  switch (status) {
    case ReferenceStatus::ZeroRefSpeed: return "the reference speed is 0";
    case ReferenceStatus::ZeroRefMassFlow: return "the reference mass flow is 0";
    case ReferenceStatus::ZeroRefMach: return "the Mach number at the reference point is 0";
    case ReferenceStatus::ZeroRefEfficiency: return "the reference efficiency is 0";
    case ReferenceStatus::ZeroRefWork: return "the specific work at the reference point is 0";
    case ReferenceStatus::UnitRefPressureRatio: return "the reference pressure ratio is 1";
    case ReferenceStatus::Done: break;
  }
  return "the reference point is not defined";
}

namespace {

// Used both by the check before writing and for a writer that gives up, so the user reads the same
// text in either case.
std::string FortranFitError() {
  return "Error:\rThis grid does not fit into PW tables:\rthey take at most " + std::to_string(FortranMaxDataBlocks) +
         " DATA blocks and at least 2 speed and 2 beta lines.\rUse fewer speed or beta lines.";
}

// The first value of a Tecplot zone that cannot be written: a grid value,
// then a line's speed or surge value (the surge line also lays the mask).
WriteFault TecplotFault(const MapModel& m, bool secondary) {
  struct Named {
    const char* name;
    const TMapMatrix& values;
  };
  const Named matrices[] = {{"Mass Flow", m.GridMassFlow},
                            {"Efficiency", secondary ? m.GridEfficiency2 : m.GridEfficiency},
                            {"Pressure Ratio", secondary ? m.GridPressureRatio2 : m.GridPressureRatio}};
  // The same bounds as in the Tecplot writer, so the check covers the grid points that are
  // written. Indices start at 1.
  const int lines = std::min<int>(m.NumSpeedLines, MaxLines), betas = std::min<int>(m.NumBetaLines, MaxPoints);
  for (int i = 1; i <= lines; ++i)
    for (int j = 1; j <= betas; ++j)
      for (const Named& n : matrices)
        if (!IsWritableValue(n.values[i][j])) return UnwritableFault(n.values[i][j], n.name, i, j);
  struct NamedLine {
    const char* name;
    const Parameter_Values& values;
  };
  const NamedLine perLine[] = {{"Speed", m.SpeedValues},
                               {"Surge Line Mass Flow", m.SurgeFlow},
                               {"Surge Line Efficiency", secondary ? m.SurgeEfficiency2 : m.SurgeEfficiency},
                               {"Surge Line Pressure Ratio", secondary ? m.SurgePressureRatio2 : m.SurgePressureRatio}};
  // These values belong to a speed line alone, so the fault carries 0 in place of a beta line.
  for (int i = 1; i <= lines; ++i)
    for (const NamedLine& n : perLine)
      if (!IsWritableValue(n.values[i])) return UnwritableFault(n.values[i], n.name, i, 0);
  return {};
}

TableFile WriteTables(const MapModel& m, const TableOutputOptions& o) {
  switch (o.Kind) {
    case TableOutputKind::Tecplot: {
      TableFile f;
      f.Fault = TecplotFault(m, false);
      if (m.SecondaryDataPresent) {
        // Mass flow, speed and surge flow are common to both maps; the second check adds the
        // secondary efficiencies and pressure ratios.
        NoteFault(f.Fault, TecplotFault(m, true));
        WriteTecplotMap(m, o.Title, " - Primary Map", f.Lines);
        WriteTecplotSecondaryMap(m, o.Title, f.Lines);
      } else {
        WriteTecplotMap(m, o.Title, "", f.Lines);
      }
      return f;
    }
    case TableOutputKind::CycleMap:
      return m.PropellerMap ? WritePropellerCyclanMap(m, o) : WritePerformanceTables(m, o);
    case TableOutputKind::Synthesis: {
      // The general decimal pass follows the writer's own (propeller tables
      // have none), folded into the formatting.
      const DecimalMarks general = GeneralDecimalMarks(o.Choice, o.SystemSeparator);
      if (m.PropellerMap) return WritePropellerTables(m, o, general);
      return WritePerformanceTables(m, o, WriterDecimalMarks(o.Choice, false).Then(general));
    }
    case TableOutputKind::FortranTables: {
      TableFile f;
      f.Fault = FortranTablesFault(m);
      // Leaves Lines empty as well, which is why BuildTableOutput must look at Fault before it
      // takes empty lines for a grid that does not fit.
      if (f.Fault) return f;
      const BetaParabolas& p = m.BetaLineParabola;
      // Lines left empty: the grid does not fit the tables.
      if (!WriteFortranMap(m, o.Relativized, f.Lines, p.b0, p.b1, m.BetaIntersectionFlow,
                           m.BetaIntersectionPressureRatio))
        f.Lines.clear();
      return f;
    }
  }
  return {};
}

}  // namespace

TableOutputResult BuildTableOutput(const MapModel& m, const TableOutputOptions& options) {
  TableOutputResult result;
  if (m.NumSpeedLines < 1 || m.NumSpeedLines > MaxLines || m.NumBetaLines < 1 || m.NumBetaLines > MaxPoints) {
    result.Error = "Error:\rThere is no smoothed map to write.";
    return result;
  }
  if (options.Kind == TableOutputKind::FortranTables) {
    const std::string problem = FortranLimitLinesProblem(m.BetaLineParabola);
    if (!problem.empty()) {
      result.Error = problem;
      return result;
    }
    // The tests for 2 come first, so the block count is only asked for grids with at least two
    // lines each way.
    if (m.NumSpeedLines < 2 || m.NumBetaLines < 2 ||
        FortranDataBlockCount(m.NumSpeedLines, m.NumBetaLines) > FortranMaxDataBlocks) {
      result.Error = FortranFitError();
      return result;
    }
  }
  TableOutputOptions o = options;
  // For a propeller map this covers the FORTRAN kind too. With the flag cleared no view is built,
  // so an unusable reference point does not stop a file of absolute values.
  const bool absoluteOnly = o.Kind == TableOutputKind::CycleMap || (m.PropellerMap && o.Kind != TableOutputKind::Tecplot);
  o.Relativized = o.Relativized && !absoluteOnly;

  std::unique_ptr<RelativizedView> view;
  if (o.Relativized) {
    // The tables state and use the isentropic reference efficiency.
    view = std::make_unique<RelativizedView>(m, true, AxisTitleUpdate{}, true);
    if (!view->GridRelative()) {
      result.Error = "Error:\rRelativized tables cannot be written: " + ReferenceProblem(view->Status()) +
                     ".\rNothing has been saved.";
      return result;
    }
  }
  // The writers get o, whose Relativized flag is settled, and not the caller's options. The view
  // must live until they return, since they read its map.
  result.File = WriteTables(view ? view->Map() : m, o);
  // File keeps the lines written so far even when a fault is found, so callers must go by Ok and
  // not by whether there are lines.
  if (result.File.Fault) {
    result.Error = WriteFaultMessage(result.File.Fault, "beta line");
    return result;
  }
  if (o.Kind == TableOutputKind::FortranTables && result.File.Lines.empty()) {
    result.Error = FortranFitError();
    return result;
  }
  result.Ok = true;
  return result;
}

}  // namespace cambrel
