#pragma once
// The middle of the output window's save, between its file box and writing the
// file: the map made relative to the reference point when asked (and exactly
// restored afterwards), the writer of the chosen kind, and the general decimal
// pass. maptool writes its files through the same routine, so both give the
// same bytes.

#include <string>

#include "model/MapModel.h"
#include "output/core/TableOutputOptions.h"

namespace cambrel {

struct TableOutputResult {
  bool Ok = false;
  // For the user when not Ok; nothing is to be saved then.
  std::string Error;
  TableFile File;
};

// options.Kind chooses the writer: Tecplot (a fan map gives its primary and its
// secondary set), for a propeller map its synthesis tables or its resampled map
// file, otherwise the synthesis tables or the cycle program's map file.
// options.Relativized applies to the synthesis tables and the Tecplot file;
// the cycle program's map file and the propeller tables are written from
// absolute values. Relativized values are taken against the isentropic
// reference efficiency. The map is unchanged afterwards.
TableOutputResult BuildTableOutput(MapModel& m, const TableOutputOptions& options);

}  // namespace cambrel
