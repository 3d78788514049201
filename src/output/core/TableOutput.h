#pragma once
// The middle of the output window's save, between its file box and writing the
// file: the map made relative to the reference point when asked (and exactly
// restored afterwards), the writer of the chosen kind, and the general decimal
// pass. maptool writes its files through the same routine, so both give the
// same bytes.

#include <string>

#include "model/MapModel.h"
#include "model/RelativeValues.h"
#include "output/core/TableOutputOptions.h"

namespace cambrel {

struct TableOutputResult {
  bool Ok = false;
  // For the user when not Ok; nothing is to be saved then.
  std::string Error;
  TableFile File;
};

// Why the reference point cannot serve, for a message ("the reference speed
// is 0").
std::string ReferenceProblem(ReferenceStatus status);

// options.Kind chooses the writer: Tecplot (a fan map gives its primary and its
// secondary set), for a propeller map its synthesis tables or its resampled map
// file, otherwise the synthesis tables or the cycle program's map file.
// The FORTRAN tables need straight, non-parallel limit lines (the caller runs
// CheckFortranLimitLines first, which stores their intersection) and a grid
// of at most 10 DATA blocks; otherwise they are refused.
// options.Relativized applies to the synthesis tables, the Tecplot file and
// the FORTRAN tables;
// the cycle program's map file and the propeller tables are written from
// absolute values. Relativized values are taken against the isentropic
// reference efficiency. The map is unchanged afterwards.
TableOutputResult BuildTableOutput(const MapModel& m, const TableOutputOptions& options);

}  // namespace cambrel
