// maptool: a command-line view of the model library for tests and reviewers.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tools/maptool/Commands.h"

int main(int argc, char* argv[]) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) {
    std::fprintf(stderr, "usage: maptool <command> [options]\ncommands: version, thermo, dump, roundtrip, prepare, grid, deviations, write-map, write-syn, write-tcp, write-tpw, write-smo, write-mean\n");
    return 2;
  }
  return maptool::Run(args);
}
