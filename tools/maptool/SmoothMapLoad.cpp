/*
 * Turns command arguments and map files into a filled map model and writes finished lines back to
 * disk. The loaders let the program's readers put their messages into scripted prompts, which go
 * to stderr, and work out the surge line from the grid only once the load has succeeded. Without
 * an explicit pair the reference point comes from the loaded model, so seating it also has to
 * follow a load. Failures come back as exit code 2 or as false.
 */
#include "tools/maptool/SmoothMapLoad.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "model/MapFilesLoad.h"
#include "model/NumberText.h"
#include "model/SmoothLinesSave.h"
#include "model/SurgeLineOnGrid.h"
#include "model/TextFile.h"
#include "tools/maptool/MapFileLoad.h"

namespace maptool {

using namespace cambrel;

namespace {

int Failed(const ScriptedPrompts& prompts, const std::string& what) {
  PrintMessages(prompts);
  std::fprintf(stderr, "maptool: %s\n", what.c_str());
  return 2;
}

}  // namespace

// Changes a copy of each text, so the prompts keep their carriage returns and can be read again.
void PrintMessages(const ScriptedPrompts& prompts) {
  for (std::string text : prompts.Texts()) {
    std::replace(text.begin(), text.end(), '\r', '\n');
    std::fprintf(stderr, "%s\n", text.c_str());
  }
}

void PrintMessagesWithoutQuestions(const ScriptedPrompts& prompts) {
  ScriptedPrompts messages;
  for (const ScriptedPrompts::Shown& shown : prompts.Log())
    if (shown.kind == ScriptedPrompts::Shown::Message) messages.Message(shown.text);
  PrintMessages(messages);
}

void PrintRefusal(const std::string& text) {
  ScriptedPrompts refusal;
  refusal.Message(text);
  PrintMessages(refusal);
}

int UsageFailure(const char* name, const std::string& error, const char* usage) {
  std::fprintf(stderr, "maptool %s: %s\nusage: %s\n", name, error.c_str(), usage);
  return 2;
}

// On success the messages stay in `prompts` for the caller to print; only a failure prints them
// here.
int LoadSmoothMap(const std::string& smoPath, MapModel& m, ScriptedPrompts& prompts) {
  if (KindOfFile(smoPath) != FileKind::Smooth) return Failed(prompts, smoPath + " is not a .SMO file");
  // Relies on the kind check above, since it cuts off exactly three characters: fan.SMO keeps
  // "fan." and becomes fan.MEA.
  const std::string meaPath = smoPath.substr(0, smoPath.size() - 3) + "MEA";
  const MapFilesLoad load = LoadMapFiles(m, meaPath, prompts);
  if (load.ErrorCode != 0) return Failed(prompts, "cannot load " + load.FailedFile);
  // The output window evaluates the surge line on the grid when it opens.
  SurgeLineFromGrid(m, 1, m.NumSpeedLines);
  return 0;
}

int LoadMeasuredAndSmooth(MapModel& m, const std::string& mea, const std::string* smo) {
  ScriptedPrompts prompts;
  MapFilesLoad load = LoadMeasuredFile(m, mea, prompts);
  // The second load runs only after the first succeeded and replaces its result, so FailedFile and
  // ReadError below belong to the load that failed.
  if (load.ErrorCode == 0 && smo) load = LoadSmoothFile(m, *smo, prompts);
  PrintMessages(prompts);
  if (load.ErrorCode != 0) {
    // The faulty line of a file that could not be read, as dump tells it.
    if (load.ReadError != 0) std::printf("error-line %d\n", load.ReadError);
    std::fprintf(stderr, "maptool: cannot load %s\n", load.FailedFile.c_str());
    return 2;
  }
  // With measured data alone there are no smooth lines to evaluate, so the surge line is left as
  // it is.
  if (m.SmoothDataPresent) SurgeLineFromGrid(m, 1, m.NumSpeedLines);
  return 0;
}

bool WriteSmoothLineFile(MapModel& m, const std::string& path) {
  std::vector<std::string> lines;
  const WriteFault fault = WriteSmoothLinesFile(m, lines);
  return SaveWrittenLines("grid", path, lines, fault, "beta line");
}

bool SeatReference(MapModel& m, const std::optional<std::pair<double, double>>& speedBeta, std::string& error) {
  const double speed = speedBeta ? speedBeta->first : m.RefSpeed;
  const double beta = speedBeta ? speedBeta->second : m.RefBeta;
  if (cambrel::SeatReference(m, speed, beta)) return true;
  error = "the smooth lines carry no reference point: give --ref SPEED BETA";
  return false;
}

bool ParseTableCommandArgs(const std::vector<std::string>& args, const std::vector<std::string>& allowed,
                           TableCommandArgs& parsed, std::string& error) {
  auto fail = [&](const std::string& text) {
    error = text;
    return false;
  };
  // Reads the argument after args[k] and moves k onto it, so chained calls take consecutive
  // values: with --reynolds at index 2 the four calls end at k = 6 and the loop goes on at 7. A
  // value taken this way is not looked at again as a file name or flag.
  auto number = [&](std::size_t& k, double& value) {
    if (k + 1 >= args.size() || !ParseNumber(args[k + 1], value)) {
      error = args[k] + " needs a number";
      return false;
    }
    ++k;
    return true;
  };
  for (std::size_t k = 0; k < args.size(); ++k) {
    const std::string& a = args[k];
    // A single dash does not make a flag: -x counts as a file name, and the number of files is
    // left for the caller to check.
    if (a.size() < 2 || a.compare(0, 2, "--") != 0) {
      parsed.Files.push_back(a);
      continue;
    }
    if (std::find(allowed.begin(), allowed.end(), a) == allowed.end()) return fail("unknown flag '" + a + "'");
    if (a == "--relativized") {
      parsed.Relativized = true;
    } else if (a == "--secondary") {
      if (k + 1 >= args.size()) return fail("--secondary needs a file");
      parsed.Secondary = args[++k];
    } else if (a == "--reynolds") {
      TReynoldsCorrection r;
      if (!number(k, r.ReynoldsLowRNI) || !number(k, r.ReynoldsLowFactor) || !number(k, r.ReynoldsHighRNI) ||
          !number(k, r.ReynoldsHighFactor))
        return false;
      parsed.Reynolds = r;
    } else if (a == "--title") {
      if (k + 1 >= args.size()) return fail("--title needs a text");
      parsed.Title = args[++k];
    } else if (a == "--ref") {
      double speed = 0, beta = 0;
      if (!number(k, speed) || !number(k, beta)) return false;
      parsed.Reference = std::make_pair(speed, beta);
    } else if (a == "--separator") {
      const std::string v = k + 1 < args.size() ? args[++k] : "";
      if (v == "default")
        parsed.Choice = DecimalChoice::Default;
      else if (v == "point")
        parsed.Choice = DecimalChoice::Point;
      else if (v == "comma")
        parsed.Choice = DecimalChoice::Comma;
      else
        return fail("--separator takes default, point or comma");
    } else if (a == "--system-separator") {
      const std::string v = k + 1 < args.size() ? args[++k] : "";
      if (v != "." && v != ",") return fail("--system-separator takes . or ,");
      parsed.SystemSeparator = v[0];
    }
  }
  // Checked after the loop, so --ref may stand before --relativized.
  if (parsed.Reference && !parsed.Relativized) return fail("--ref goes with --relativized");
  return true;
}

bool SaveLines(const std::string& path, const std::vector<std::string>& lines) {
  // Cleared so that the message cannot show an error number left by an earlier call.
  errno = 0;
  if (WriteTextLines(path, lines)) return true;
  std::fprintf(stderr, "maptool: cannot write %s: %s\n", path.c_str(), std::strerror(errno));
  return false;
}

int SaveUnlessRefused(const std::string& path, const std::vector<std::string>& lines, const std::string& error) {
  if (!error.empty()) {
    PrintRefusal(error);
    return 2;
  }
  return SaveLines(path, lines) ? 0 : 2;
}

}  // namespace maptool
