// maptool write-tpw IN.SMO OUT.TPW [--relativized [--ref SPEED BETA]]: the
// FORTRAN tables of a smooth-line file as the output window writes them. Beta
// limit lines that are curved or parallel are refused before anything is
// written, as is a grid of more than 10 DATA blocks.
#include "output/core/TableOutputOptions.h"
#include "tools/maptool/Commands.h"

namespace maptool {

int WriteTpw(const std::vector<std::string>& args) {
  return WriteTableFile(args, cambrel::TableOutputKind::FortranTables, "write-tpw", {"--relativized", "--ref"},
                        "maptool write-tpw IN.SMO OUT.TPW [--relativized [--ref SPEED BETA]]");
}

}  // namespace maptool
