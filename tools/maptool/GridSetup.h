#pragma once
// Steps that the grid and deviations commands share: the measured data read
// and prepared as the main window does, and the beta of every measured point.

#include <string>

#include "model/MapModel.h"

namespace maptool {

// Reads a measured-data file into a fresh model and prepares it (lines in
// canonical order). Messages and refusals go to stderr; false on failure.
bool LoadPreparedMeasuredData(const std::string& path, cambrel::MapModel& m);

// MeasuredBeta of every measured point between the limit lines of
// BetaLineParabola. False when a beta is not a finite number (limit lines that
// meet at a measured flow).
bool ComputeMeasuredBetas(cambrel::MapModel& m);

// A measured-data file read and prepared, and the smooth lines of a
// smooth-line file in its grid, completed as after reading smooth data (beta
// limit lines from the grid, the measured points' betas). Messages go to
// stderr under the command's name; false on failure.
bool LoadMeasuredAndSmoothLines(const std::string& meaPath, const std::string& smoPath, cambrel::MapModel& m,
                                const std::string& command);

// Writes the grid as a smooth-line file with its surge-line section; false
// with a message on stderr.
bool WriteSmoothLineFile(cambrel::MapModel& m, const std::string& path);

}  // namespace maptool
