#pragma once
// What the commands of maptool share that load a map: the measured data and
// smooth lines read as the program reads them, the reference point seated,
// the smooth lines written, and the flags of the table-output commands.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/MapModel.h"
#include "model/Prompts.h"
#include "output/core/TableOutputOptions.h"

namespace maptool {

// Loads IN.SMO and the measured-data file of the same name beside it with the
// program's automatic load (LoadMapFiles), and recomputes the surge line on the grid as
// the output window does when it opens. 0, or the exit code 2 after the
// messages have gone to stderr.
int LoadSmoothMap(const std::string& smoPath, cambrel::MapModel& m, cambrel::ScriptedPrompts& prompts);

// IN.MEA, then IN.SMO when given, wherever it lies, as the program's
// automatic load reads them (LoadMeasuredFile and LoadSmoothFile: the measured
// lines prepared as every read prepares them, the smooth file's interpolated
// lines joining the measured data), and the surge line on the grid. 0, or the
// exit code 2 after the messages have gone to stderr (and, for a file that
// could not be read, "error-line <n>" to stdout, as dump tells it).
int LoadMeasuredAndSmooth(cambrel::MapModel& m, const std::string& mea, const std::string* smo);

// Writes the grid as a smooth-line file with its surge-line section; false
// with a message on stderr.
bool WriteSmoothLineFile(cambrel::MapModel& m, const std::string& path);

// The reference point at (speed, beta): given, or the one the smooth-line
// file carried; the flow, pressure ratio and efficiency there from the grid,
// as the reference window seats one. False with a message when there is none.
bool SeatReference(cambrel::MapModel& m, const std::optional<std::pair<double, double>>& speedBeta,
                   std::string& error);

// The flags of the table and map-file commands (write-map, write-syn, ...).
struct TableCommandArgs {
  std::vector<std::string> Files;
  std::optional<std::string> Secondary;
  std::optional<cambrel::TReynoldsCorrection> Reynolds;
  bool Relativized = false;
  std::optional<std::pair<double, double>> Reference;
  cambrel::DecimalChoice Choice = cambrel::DecimalChoice::Default;
  char SystemSeparator = '.';
  std::optional<std::string> Title;
};

// Parses args; flags not in `allowed` (e.g. "--secondary") are errors. False
// with the error text.
bool ParseTableCommandArgs(const std::vector<std::string>& args, const std::vector<std::string>& allowed,
                           TableCommandArgs& parsed, std::string& error);

// Prints the prompts' messages to stderr, line breaks as newlines.
void PrintMessages(const cambrel::ScriptedPrompts& prompts);
// The same without the questions, which the command answered itself.
void PrintMessagesWithoutQuestions(const cambrel::ScriptedPrompts& prompts);
// A refusal of the program's own, as PrintMessages prints it.
void PrintRefusal(const std::string& text);
// "maptool NAME: ERROR" and the usage line on stderr; the exit code 2.
int UsageFailure(const char* name, const std::string& error, const char* usage);

// Writes the lines; false with a message on stderr.
bool SaveLines(const std::string& path, const std::vector<std::string>& lines);
// The exit code of a command whose writer left `lines` or a refusal in
// `error`: the refusal is printed and nothing written (2), else the lines are
// saved (0, or 2 when they cannot be).
int SaveUnlessRefused(const std::string& path, const std::vector<std::string>& lines, const std::string& error);

}  // namespace maptool
