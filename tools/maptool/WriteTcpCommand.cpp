// maptool write-tcp IN.SMO OUT.TCP [--relativized [--ref SPEED BETA]]
//                  [--system-separator C]: the Tecplot file of a smooth-line
// file (a fan map: the primary and the secondary set in one file). Numbers
// always carry points.
#include "output/core/TableOutputOptions.h"
#include "tools/maptool/Commands.h"

namespace maptool {

int WriteTcp(const std::vector<std::string>& args) {
  return WriteTableFile(args, cambrel::TableOutputKind::Tecplot, "write-tcp",
                        {"--relativized", "--ref", "--system-separator"},
                        "maptool write-tcp IN.SMO OUT.TCP [--relativized [--ref SPEED BETA]] [--system-separator C]");
}

}  // namespace maptool
