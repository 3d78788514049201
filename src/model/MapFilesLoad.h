#pragma once
// Loading a map without a window: a measured-data file and the smooth-line
// file of the same name, as the program loads a file named at start, and the
// steps the main window's read commands share with that load. Tools and tests
// get the map the program would have after its automatic load.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/MapDataReader.h"
#include "model/MapModel.h"
#include "model/MeasuredDataPreparation.h"
#include "model/MapValueGuard.h"
#include "model/Prompts.h"
#include "model/SpeedLineReview.h"

namespace cambrel {

class Prompter;

// AutoStartFile is a reading mode while a combined read of measured data and
// smooth lines runs: the smooth file's type code decides the fan flag and the
// speed review asks nothing. Set for the life of the guard.
class AutoStartMode {
 public:
  explicit AutoStartMode(MapModel& m);
  ~AutoStartMode();
  AutoStartMode(const AutoStartMode&) = delete;
  AutoStartMode& operator=(const AutoStartMode&) = delete;

 private:
  MapModel& m_;
};

// ReadMapDataFile, with an unexpected failure of the reader turned into the
// error code 1.
MapFileReadResult ReadMapDataFileGuarded(const std::string& file, MapModel& m, Prompter& prompts,
                                         MapDataTarget target);

// The values the main window gives the model when it is created, before any
// file is read: the gas model, the unit system, the cleared flags and data,
// the reference marker.
void SetMainWindowStartValues(MapModel& m);

// What became of measured lines just read.
struct MeasuredLinesCheck {
  // False when fewer than 3 lines were read: "At least 3 ... lines are
  // required" was shown and nothing else was done.
  bool Accepted = false;
  // The preparation's answer on accepted lines: lines it refuses stay as read,
  // and the read that brought them has failed.
  PrepareStatus Status = PrepareStatus::Done;
};

// Every read of a measured-data file ends with this, in the main window and
// without one: NumSpeedLines and SpeedValues from the file; for a relativized
// map the design point (designPoint: the design-point dialog; without one the
// model's design point stands) and the absolute values from it; the
// polytropic conversion, the scaling of small flows and the canonical order.
MeasuredLinesCheck CheckReadMeasuredLines(MapModel& m, Prompter& prompts,
                                          const std::function<void()>& designPoint = {});

// Flows far below 1 (a map in tonnes per second, say) are multiplied by 1000
// until the largest exceeds 0.1; the Mach numbers follow, and the cycle points'
// flows are scaled with them.
void ScaleUpSmallMassFlows(MapModel& m);

// Every point of measured lines 1..lines gets its beta; the surge point's is
// its line's surge beta.
void MeasuredBetas(MapModel& m, int lines);
// Every grid line's surge beta from the surge line's flow and pressure ratio,
// where SurgeLineFromGrid puts that point again (SurgeBetaOnGridLine), and
// there the float that gives back every surge value read where one does
// (SurgeBetaReadingBackAs): a surge line read from a file and saved again
// stays where it was, to the last digit.
// Unless allValues, only the flows and pressure ratios are compared.
void SurgeBetasFromSurgeLine(MapModel& m, bool allValues = true);
// The same for grid line `line`.
void SurgeBetaFromSurgeLine(MapModel& m, int line, bool allValues = true);

// The surge point of grid line `line` of a map with a surge line of its own
// (SurgeLineGiven) where reading its smooth lines puts it: its values as the
// file gives them back (SurgeValuesAsFileGivesThem), the surge beta that
// gives them back (SurgeBetaFromSurgeLine), the surge point the grid gives
// there. Saved and opened again, the map has the surge point it had.
void SurgePointAsFileGivesIt(MapModel& m, int line);

// On a grid of equidistant beta lines the nodes of one beta line share their
// beta between the limit parabolas (within one beta step, and the betas that
// the digits their flows and pressure ratios lose in a smooth-line file
// could add).
bool GridIsEquidistant(const MapModel& m);

// Smooth lines go only over measured data relativized as they are: the
// message that refuses them otherwise ("" when they match).
std::string RelativizedMismatchMessage(bool measuredRelativized, bool smoothRelativized);

// The check of a grid just read at start, on a copy of the model: it must
// complete (lines of one point count) and lie on equidistant beta lines
// (111, with its message). The error code, also left in LastErrorCode.
std::int32_t CheckSmoothGrid(MapModel& m, Prompter& prompts);

// Smooth lines just read (read: what the reader said of them) installed over
// the measured data in m, as every read of the program installs them: their
// relativized form checked against the measured data's, the grid checked
// (CheckSmoothGrid) and installed (InstallSmoothGrid); then SmoothDataPresent,
// GridChanged and SurgeLineChecked. The error code; on failure, with its
// message shown, the grid is cleared.
std::int32_t InstallReadSmoothLines(MapModel& m, const MapFileReadResult& read, Prompter& prompts);

// Why the map, saved as the program saves it (measured data and smooth
// lines), would be refused when read again by that read: the first message
// the read shows; "" when it would open (or when the save itself would refuse
// to write it). What builds a grid refuses such a grid with
// GridNotReadAgainMessage; the guard holds every operation to it.
std::string GridReadAgainProblem(const MapModel& m);

// Measured-data lines written by the program, read back as File > Read >
// Measured Data reads them, into a map of this session's gas model, units and
// design point that holds nothing else (`into`, made here). "" when read and
// prepared; otherwise the read's first message (`unread` where it showed
// none) or the preparation's refusal. The prompts keep what the read showed.
std::string ReadMeasuredLinesAgain(const MapModel& session, const std::vector<std::string>& lines,
                                   const std::string& name, std::unique_ptr<MapModel>& into, ScriptedPrompts& prompts,
                                   const std::string& unread);
std::string GridNotReadAgainMessage(const std::string& problem);

// Where an installed grid's surge line comes from.
enum class GridSurgeLine {
  Crossing,    // the polyline through the measured surge points, laid across the grid lines
  SmoothFile,  // the surge-line section of the smooth-line file just read (SurgeFlow, ...)
  SurgeTable,  // a table map's surge table, its flows and pressure ratios put into SurgeFlow
               // and SurgePressureRatio (GridFromTableMap)
};

// The surge line of a grid just read, from where `surge` says, then its
// values on every grid line (SurgeLineFromGrid). A surge line taken from the
// file counts as checked (SurgeLineChecked) and as given (SurgeLineGiven). A failure of the measured surge
// points (MeasuredSurgePoints) is left in errorCode and the crossing is not
// laid. A surge line that this would make impossible where it was possible
// as read (a surge point far off its line, laid onto the line's extension)
// is refused: the map stays as it was and the refusal is returned, for the
// read to refuse the grid with (SmoothLinesRefusal).
std::optional<ValueRefusal> PlaceSurgeLineOnGrid(MapModel& m, GridSurgeLine surge, std::int32_t& errorCode);

// The first value that placing a grid derives and that is not a finite
// number (a grid whose values lie near the largest single-precision number
// gives such values): the surge line's flow, pressure ratio and efficiency,
// which every save writes; a work of the surge line or a node, or a node's
// torque, where made from a possible pressure ratio and efficiency (and a
// speed above 0): made from impossible ones, they are carried. With
// secondary data the second stream's too.
std::optional<ValueRefusal> FirstDerivedValueNotFinite(const MapModel& m);
// The message that refuses a grid with such a value, or whose surge line
// could not be placed.
std::string SmoothLinesRefusal(const ValueRefusal& v, const MapModel& m);

// The measured lines of a map (with their surge points and betas) as they
// are before a grid read over them is installed. The speed review inserts
// the grid's interpolated lines, and may employ its speeds, before a later
// step refuses the grid: PutBack then leaves the measured data as they were.
class MeasuredLinesKept {
 public:
  explicit MeasuredLinesKept(const MapModel& m);
  void PutBack(MapModel& m) const;

 private:
  std::unique_ptr<TMeasuredMap> measured_;
  std::unique_ptr<TSurgeLine> surge_;
};

// Installs a grid just read: limit parabolas through three grid lines (nearly
// straight ones snapped to straight lines), the beta of every measured point,
// the speed-value review, the surge line, the line peaks and the choke
// points; a grid whose surge line cannot be placed or whose derived values
// are not all finite is refused with SmoothLinesRefusal. Returns the error code (also left in LastErrorCode):
// 0 when the grid is in place; otherwise the measured lines are as they were
// and the caller clears the grid.
std::int32_t InstallSmoothGrid(MapModel& m, GridSurgeLine surge, Prompter& prompts, const ReviewTableView& view);

// A table map read as measured data already lies on beta lines: its lines
// become the grid (NumBetaLines from line 1's points), and a surge table the
// grid's surge line, where the table's surge points are.
void GridFromTableMap(MapModel& m);

struct MapFilesLoad {
  std::int32_t ErrorCode = 0;  // 0: measured data and grid are in place
  std::string FailedFile;      // the file that could not be read or installed
  // The reader's code where the file itself could not be read: the number of
  // its faulty line, or a ReadErrorCode; 0 when it was read.
  std::int32_t ReadError = 0;
};

// The automatic load of `file` (".MEA" or ".SMO", any letter case) and of the
// smooth-line file of the same name, with the model's start values and its
// design point for a relativized map. Messages go to the prompter; no
// question is asked. SmoothDataPresent tells afterwards whether the grid is
// in place.
MapFilesLoad LoadMapFiles(MapModel& m, const std::string& file, Prompter& prompts);

// The two halves of that load. The measured file alone, with the model's
// start values (any smooth data go); then a smooth-line file installed over
// measured data in place.
MapFilesLoad LoadMeasuredFile(MapModel& m, const std::string& file, Prompter& prompts);
MapFilesLoad LoadSmoothFile(MapModel& m, const std::string& smoothFile, Prompter& prompts);

// The smooth-line file of a data file: its last three characters become "SMO".
std::string SmoothFileOf(const std::string& file);

// Seats the reference point at (speed, beta) on the grid, as the reference
// window does: flow, pressure ratio and efficiency interpolated there, work
// from them, the reference Mach number 0.5 unless one is set. False (nothing
// changed) for a speed that is not positive.
bool SeatReference(MapModel& m, double speed, double beta);

}  // namespace cambrel
