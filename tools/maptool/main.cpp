// maptool: a command-line view of the model library for tests and reviewers.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/maptool/Commands.h"

namespace {

// Each command's own usage line says more when its arguments are wrong.
constexpr const char* Help =
    "usage: maptool COMMAND [ARGUMENTS]   (one command a line: its arguments, then what it does)\n"
    "  version  the tool's version\n"
    "  thermo [--ideal|--real-air] [--gamma G] [--R R] [--T1 T] [--us] (--pr X|--work W) --eff Y  "
    "specific work or pressure ratio of a compression\n"
    "  dump FILE  what the readers make of a MEA, SMO, CYC, MAP or SYN file\n"
    "  roundtrip IN OUT  reads a MEA, SMO or CYC file and writes it back\n"
    "  prepare IN.MEA OUT [--polytropic]  puts the lines of a measured-data file in order\n"
    "  grid IN.MEA OUT.SMO --limits a0 b0 c0 a1 b1 c1 --betas N  builds the smooth lines on N beta lines\n"
    "  default-limits IN.MEA [--straight]  the grid window's default limit lines\n"
    "  smooth-grid IN.MEA OUT.SMO --betas N (--limits a0 b0 c0 a1 b1 c1 | --default [--straight]) [--from OLD.SMO] "
    "[--zero SHARE]  the grid as the grid window commits it on closing\n"
    "  deviations IN.MEA IN.SMO [--threshold PERCENT]  deviations of the measured points from the smooth lines\n"
    "  reference IN.MEA [IN.SMO] [--at W PR] [--freeze]  the map reference point as its window fixes it\n"
    "  surge-drop IN.MEA IN.SMO OUT.SMO --line K --at W PR  a line's surge point dropped as the surge-line window "
    "does\n"
    "  smooth-line IN.MEA IN.SMO OUT.SMO --line K --order N [--quantity flow|efficiency|work|torque|pr2|eff2|work2|"
    "torque2|bpr] [--undo]  a speed line smoothed by a polynomial as the mass-flow window (flow), the efficiency "
    "window (efficiency, work, torque) or the secondary map window does\n"
    "  peak-shift IN.MEA IN.SMO OUT.SMO --line K --shift D  every efficiency of a line shifted by D (at most "
    "0.05 either way) as the efficiency window's Apply does\n"
    "  speed-shift IN.MEA IN.SMO OUT.SMO --line K --track P  the speed value of a line moved as by the mass-flow "
    "window's track bar\n"
    "  move-point IN.MEA IN.SMO OUT.SMO --line K --beta J --to W PR [--steep]  a point dropped on its beta line as "
    "the mass-flow window's mouse drops it (by its flow, or by its pressure ratio with --steep)\n"
    "  constant-flow IN.MEA IN.SMO OUT.SMO --line K --beta J --flow W  points 1..J of a line set to one flow\n"
    "  reshape IN.MEA IN.SMO OUT.SMO --line K --flow W  a line stretched in flow to a last flow of W\n"
    "  interpolate-line IN.MEA IN.SMO OUT.MEA OUT.SMO [--add N | --delete N]...  speed lines added and deleted as "
    "the interpolation dialog does\n"
    "  session IN.MEA IN.SMO OUT.SMO STEP [\";\" STEP]...  map commands (smooth-line, peak-shift, speed-shift, "
    "move-point, constant-flow, reshape, interpolate-line, surge-drop, scale; each with its options, without its "
    "files) run in order on one map in memory as the windows run them; OUT.SMO and OUT.MEA beside it written as the "
    "main window saves them\n"
    "  write-map IN.SMO OUT.MAP [--secondary OUT2.MAP] [--reynolds LO FLO HI FHI] [--system-separator C]  "
    "the cycle program's map file\n"
    "  write-syn IN.SMO OUT.SYN [--relativized [--ref SPEED BETA]] [--separator default|point|comma] "
    "[--system-separator C]  the synthesis tables\n"
    "  write-tcp IN.SMO OUT.TCP [--relativized [--ref SPEED BETA]] [--system-separator C]  the Tecplot file\n"
    "  write-tpw IN.SMO OUT.TPW [--relativized [--ref SPEED BETA]]  the FORTRAN tables\n"
    "  write-smo IN.SMO OUT.SMO [--relativized [--ref SPEED BETA]] [--separator default|point|comma] "
    "[--system-separator C]  the smooth lines as the output window writes them\n"
    "  write-mean IN.SMO OUT.MEA --title T  a fan's mean map\n"
    "  scale IN.SMO OUT.SMO [--speed F] [--flow F] [--eff F] (--pr F | --work F) [--eff-stream primary|secondary|both] "
    "[--pr-stream primary|secondary|both]  the map scaled by the same factors on every line\n"
    "  scale-auto IN.SMO OUT.MEA --target PR (--axial|--radial) [--ref SPEED BETA]  the map scaled to a new design "
    "pressure ratio, as measured data\n"
    "  correlation PR (--axial|--radial)  s, A, B, C and F of the automatic scaling's design correlation\n"
    "  formula 'EXPR' [--var NAME=VALUE ...] [--secondary] [--bypass] [--system-separator C]  a special-plot "
    "formula checked (code N NAME) and evaluated at a point (value V)\n"
    "  characteristics FILE.MEA [--ref-circle N] --dir DIR  the map characteristica's values stored in "
    "DIR/MapCharacteristica.txt as the picture collection's Store does\n"
    "  core-efficiency IN.MEA IN.SMO OUT.SMO [--backbone SPEED BETA1 BETA2] [--bars UPPER LOWER] [--apex K D]  the "
    "core-stream efficiency as its window derives it, with a backbone drop, bar positions and a line's apex shift, "
    "written with map type 33\n"
    "  core-levels IN.SMO [--core]  the contour levels of the core-stream efficiency window's Contours picture "
    "(overall, or core efficiency)\n"
    "  --help  this list\n"
    "The write-... and scale commands read IN.SMO together with the measured-data file of the same name beside it\n"
    "(IN.MEA), as the program loads a file named at start.\n";

}  // namespace

// Settles an empty command line and a help request here and passes everything else to
// maptool::Run, whose result becomes the exit status of the process. The three ways out differ in
// stream and status: usage on stderr with 2, help on stdout with 0, and whatever the command
// itself prints and returns.
int main(int argc, char* argv[]) {
  // The program's own name in argv[0] is left out, so args[0] is the command and its arguments
  // follow. For "maptool grid A.MEA B.SMO" argc is 4 and args holds three strings, "grid" first.
  std::vector<std::string> args(argv + 1, argv + argc);
  // This test has to stand before the first use of args[0], since indexing an empty vector is
  // undefined.
  if (args.empty()) {
    // The list goes to stderr here because nobody asked for it, which leaves a redirected stdout
    // empty. fputs adds no newline, so the text has to bring its own at the end.
    std::fputs(Help, stderr);
    // The same status that WriteTableFile returns for wrong arguments, so a script sees a missing
    // command as a failed call.
    return 2;
  }
  // Only the first argument is compared, whole and with its case. "maptool --help grid" prints the
  // list and ignores the rest, while "maptool grid --help" goes on to Run with --help as an
  // ordinary argument.
  if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    // Help that was asked for is the result of the call, so it goes to stdout, where it can be
    // piped or redirected.
    std::fputs(Help, stdout);
    // Zero, because the request was met; the same text after an empty command line ends with 2.
    return 0;
  }
  // Run gets the whole vector with the command's name still in front, not just the arguments
  // behind it. Its return value is passed on unchanged, so the statuses a command returns are
  // visible to the caller of the tool.
  return maptool::Run(args);
}
