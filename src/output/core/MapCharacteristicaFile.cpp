/*
 * Adds one semicolon-separated line of characteristic values to a text file. The file is read
 * whole, extended in memory and saved again with all its lines, so a failed read stops the store
 * before anything is written.
 */
#include "output/core/MapCharacteristicaFile.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <vector>

#include "model/NumberFormat.h"
#include "model/SaveLines.h"
#include "model/TextFile.h"

namespace cambrel {

std::string MapCharacteristicaLine(const MapModel& m, const TMapCharacteristics& v) {
  auto number = [&m](double x) { return FormatGeneral(x, 5, m.DecimalSeparator, 2); };
  std::string title = m.MapTitle;
  // A ";" left in the title would split it into further fields of the line.
  std::replace(title.begin(), title.end(), ';', ',');
  return std::filesystem::path(m.MeasuredFileName).stem().string() + ";" + number(v.ReferencePressureRatio) + ";" +
         number(v.RefCircleFactor * v.RelPressureRiseAt50W) + ";" + number(v.RelFlowPerSpeedAt50W) + ";" +
         number(v.FlowRangeAt80N) + ";" + number(v.RelIsentropicWorkAt80N) + ";" + title;
}

bool StoreMapCharacteristics(const MapModel& m, const TMapCharacteristics& values, const std::string& directory,
                             Prompter& prompts) {
  const std::string path =
      directory.empty() ? MapCharacteristicaFileName
                        : (std::filesystem::path(directory) / MapCharacteristicaFileName).string();
  std::vector<std::string> lines;
  std::error_code missing;
  if (std::filesystem::exists(path, missing)) {
    // Cleared first, so that the message cannot name the cause of some earlier failure; if it is
    // still 0 after the read, the message goes without a cause.
    errno = 0;
    if (!ReadTextLines(path, lines)) {
      const int error = errno;
      prompts.Message("Cannot read file " + path + (error != 0 ? '\r' + std::generic_category().message(error) : "") +
                          "\rThe characteristic values are not stored.",
                      MessageKind::Error);
      return false;
    }
  }
  // An existing but empty file gets the header too, just like a new one.
  if (lines.empty()) lines.emplace_back(MapCharacteristicaHeader);
  lines.push_back(MapCharacteristicaLine(m, values));
  return SaveLines(prompts, path, lines);
}

}  // namespace cambrel
