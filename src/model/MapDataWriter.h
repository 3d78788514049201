#pragma once
// The writers of measured-data (MEA) and smooth-line (SMO) files. They append
// lines to a list that the save command saves in one go (WriteTextLines).

#include <cstdint>
#include <string>
#include <vector>

#include "model/DecimalMarks.h"
#include "model/MapModel.h"
#include "model/WriteFault.h"

namespace cambrel {

// Appends the body of a measured-data file (SmoothMode false) or a smooth-line
// file (SmoothMode true): the type line (MapType and MapTitle cut to 66
// characters), in smooth mode the two reference lines, the count line, then a
// header and the point lines for each speed line 1..LineCount: in measured
// mode every line not flagged SpeedLineInterpolated, also one without points;
// in smooth mode every line with points, those flagged "interpolated". The count line holds the number of line blocks
// that follow and says "Relativized Map" when Relativized is set, else
// "Non-Relativized Map". ThirdColumn is the surge-point index of measured data
// and the point count again in smooth lines. A missing efficiency is written
// as "*". Fan maps (SecondaryDataPresent) add second pressure ratio, second
// efficiency and bypass ratio; map type 33 adds the core-stream efficiency
// from Efficiency2. MapType 21 writes the pressure ratios in their work form
// 200 (PR^GasExponent - 1), as the reader of that type takes them. The first value that is not a finite number is returned
// (the lines are then not to be saved). Numbers are written with Marks, those
// of a decimal pass over every line but the title line.
WriteFault WriteMapFile(const MapModel& m, bool SmoothMode, std::uint8_t MapType, std::uint8_t LineCount,
                  const Parameter_Values& Speeds, const NumberofPoints& Points, const NumberofPoints& ThirdColumn,
                  const TMapMatrix& PressureRatio, const TMapMatrix& Flow, const TMapMatrix& Efficiency,
                  const TMapMatrix& PressureRatio2, const TMapMatrix& Efficiency2, const TMapMatrix& BypassRatio,
                  bool Relativized, std::vector<std::string>& Lines, const DecimalMarks& Marks = {});

// The measured map (MapTypeIndicator, lines 1..NumSpeedLines with SpeedValues,
// PointsPerSpeedLine, SurgePointIndex and the measured matrices) as the body
// of a measured-data file; a propeller map (type 21) in the work form above.
WriteFault WriteMeasuredMapFile(const MapModel& m, bool Relativized, std::vector<std::string>& Lines);

// Appends the surge-line section of a smooth-line file: "Surge Line", then for
// each speed line 1..NumSpeedLines the speed of its smooth line
// (GridSpeedValues; the reader skips it), SurgePressureRatio,
// SurgeFlow, SurgeEfficiency and, for fan maps, SurgePressureRatio2 and
// SurgeEfficiency2, as they stand (a caller that wants the surge line taken
// from the grid recomputes it first). The first value that is not a finite
// number or is the missing-efficiency mark is returned (Point 0).
WriteFault WriteSurgeLineSection(const MapModel& m, std::vector<std::string>& Lines, const DecimalMarks& Marks = {});

}  // namespace cambrel
