#pragma once
#include <string>
#include <vector>

namespace cambrel {
enum class TableOutputKind;
}

namespace maptool {

// Runs one subcommand; returns the process exit code.
int Run(const std::vector<std::string>& args);

// Specific work or pressure ratio in a gas model given by flags.
int Thermo(const std::vector<std::string>& args);

// What the program's readers make of a MEA, SMO, CYC, MAP or SYN file.
int Dump(const std::vector<std::string>& args);

// Reads a MEA, SMO or CYC file and writes it back with the program's writer.
int Roundtrip(const std::vector<std::string>& args);

// Reads a MEA file, prepares its lines into canonical order and writes it.
int Prepare(const std::vector<std::string>& args);

// Builds the smooth grid of a MEA file between given limit lines and writes it
// as a SMO file.
int Grid(const std::vector<std::string>& args);

// The default limit lines of a MEA file, as the grid window proposes them.
int DefaultLimits(const std::vector<std::string>& args);

// The grid committed as the grid window commits it on closing, written as a
// SMO file.
int SmoothGrid(const std::vector<std::string>& args);

// The deviation lists of a MEA file against a SMO file.
int Deviations(const std::vector<std::string>& args);
// One speed line smoothed, or its speed value shifted, as the mass-flow
// window does; the grid written back.
int SmoothLine(const std::vector<std::string>& args);
int SpeedShift(const std::vector<std::string>& args);
// The same as the efficiency window does: a line smoothed in efficiency,
// specific work or torque (smooth-line with --quantity), its peak efficiency
// shifted.
bool SmoothsEfficiency(const std::vector<std::string>& args);
int SmoothEfficiencyLine(const std::vector<std::string>& args);
int PeakShift(const std::vector<std::string>& args);
// The same as the secondary map window does: a fan's line smoothed in a
// secondary quantity (smooth-line with --quantity pr2, eff2, work2, torque2
// or bpr).
bool SmoothsSecondary(const std::vector<std::string>& args);
int SmoothSecondaryLine(const std::vector<std::string>& args);
// A point of a line moved along its beta line, a constant-flow part set and
// the line stretched in flow, as the mass-flow window's mouse does.
int MovePoint(const std::vector<std::string>& args);
int ConstantFlow(const std::vector<std::string>& args);
int Reshape(const std::vector<std::string>& args);

// Interpolated speed lines added and deleted as the interpolation dialog
// does; both files written.
int InterpolateLine(const std::vector<std::string>& args);

// Map commands run one after the other on one map in memory, and the pair of
// files written as the main window saves them.
int RunSession(const std::vector<std::string>& args);

// The map reference point as its window fixes it, and a surge point dropped
// as the surge-line window drops it.
int Reference(const std::vector<std::string>& args);
int SurgeDrop(const std::vector<std::string>& args);

// The table files of the output window from a smooth-line file: the cycle
// program's map file, the synthesis tables, the Tecplot file.
int WriteMap(const std::vector<std::string>& args);
int WriteSyn(const std::vector<std::string>& args);
int WriteTcp(const std::vector<std::string>& args);
// The FORTRAN tables (after the check of the limit lines), the smooth lines
// and a fan's mean map as the output window writes them.
int WriteTpw(const std::vector<std::string>& args);
int WriteSmo(const std::vector<std::string>& args);
int WriteMean(const std::vector<std::string>& args);
// The output window's manual and automatic map scaling, and the design
// correlation of the automatic one.
int Scale(const std::vector<std::string>& args);
int ScaleAuto(const std::vector<std::string>& args);
int Correlation(const std::vector<std::string>& args);
// The core-stream efficiency derived and shaped as its window does, written
// as a smooth-line file of map type 33; the contour levels of its Contours
// picture.
int CoreEfficiency(const std::vector<std::string>& args);
int CoreLevels(const std::vector<std::string>& args);
// A special-plot formula checked and evaluated at one point.
int Formula(const std::vector<std::string>& args);
// The map characteristica's values stored as the picture collection's "Store"
// stores them.
int Characteristics(const std::vector<std::string>& args);
// Shared by write-syn, write-tcp and write-tpw: loads, seats the reference when
// relativized, writes; usage names the command's flags.
int WriteTableFile(const std::vector<std::string>& args, cambrel::TableOutputKind kind, const char* name,
                   const std::vector<std::string>& allowed, const char* usage);

}  // namespace maptool
