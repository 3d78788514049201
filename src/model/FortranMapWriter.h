#pragma once
// The smooth map as FORTRAN source: DIMENSION and EQUIVALENCE statements, DATA
// statements for the speeds, the beta-line slopes, the corrected flows and the
// temperature-rise ratios, and the compressor-map constants, for a cycle
// program that reads its map from DATA statements. The form needs straight
// beta lines that all pass through one point.

#include <string>
#include <vector>

#include "model/MapModel.h"
#include "model/WriteFault.h"

namespace cambrel {

class Prompter;

// Why the beta limit lines do not suit the FORTRAN tables (the message for the
// user), or "" when they are straight and not parallel.
std::string FortranLimitLinesProblem(const BetaParabolas& limits);

// The beta limit lines as the FORTRAN tables need them: both straight and not
// parallel. Otherwise shows why and returns false. On success stores their
// intersection in BetaIntersectionFlow and BetaIntersectionPressureRatio.
bool CheckFortranLimitLines(MapModel& m, Prompter& prompts);

// The first value the FORTRAN tables cannot write, as the other table writers
// name it: a speed or a flow that is no number, a node whose efficiency is
// missing (its temperature rise is then missing too), or a temperature rise
// that is no number. No fault when every value can be written.
WriteFault FortranTablesFault(const MapModel& m);

// The number of DATA blocks the grid's flows take in the FORTRAN tables.
int FortranDataBlockCount(int speedLines, int betaLines);
inline constexpr int FortranMaxDataBlocks = 10;

// Appends the FORTRAN text of the grid to lines. b0, b1: slopes of the lower
// and upper straight limit lines; flowStar, prStar: the point where they meet.
// With relativizedOutput the grid holds values relative to the reference
// point and the temperature-rise ratios are made absolute with RefWork.
// Numbers always use "." as decimal separator. False, with lines unchanged,
// when the grid has fewer than 2 speed or beta lines, needs more than 10
// DATA blocks or holds a speed, flow or work that is not a finite number.
bool WriteFortranMap(const MapModel& m, bool relativizedOutput, std::vector<std::string>& lines, double b0, double b1,
                     double flowStar, double prStar);

enum class FortranTablesResult {
  Written,     // lines hold the tables
  Error,       // the limit lines do not fit; lines hold the single line "Error"
  NotWritten,  // the grid does not fit the tables; lines are empty, save nothing
};

// The text of the FORTRAN table file from a fresh list: the limit-line check,
// then the tables with RelativizedOutput.
FortranTablesResult FortranTablesText(MapModel& m, Prompter& prompts, std::vector<std::string>& lines);

}  // namespace cambrel
