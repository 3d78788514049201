#pragma once
// The two passes that give written tables the decimal separator chosen in the
// output window. Both change every such character of a line, table names
// included ("Spec. Work dH/T" becomes "Spec, Work dH/T" with a comma), except
// on the title line, which carries the user's text.
//
// The writers do not pass over their finished lines: they ask for the passes'
// combined DecimalMarks first and format every number and name with them,
// which gives the same bytes in one pass.

#include <cstddef>
#include <string>
#include <vector>

#include "model/DecimalMarks.h"
#include "output/core/TableOutputOptions.h"

namespace cambrel {

// The table writer's own pass: with forcePoint (the cycle program's map file)
// or the choice Point every "," becomes "."; else with Comma every "." becomes
// ",".
DecimalMarks WriterDecimalMarks(DecimalChoice choice, bool forcePoint);
// The general pass: with Default nothing changes; with Point (Comma) every
// system separator becomes "." (","), unless the system separator already is
// that character.
DecimalMarks GeneralDecimalMarks(DecimalChoice choice, char systemSeparator);

// The passes over finished lines, for files not written with the marks. The
// line keepLine (the title, the first line of a smooth-line file) is left alone.
void ApplyDecimalMarks(std::vector<std::string>& lines, std::size_t keepLine, const DecimalMarks& marks);
void WriterDecimalPass(std::vector<std::string>& lines, std::size_t titleLine, DecimalChoice choice,
                       bool forcePoint);
void ApplyDecimalSeparator(std::vector<std::string>& lines, DecimalChoice choice, char systemSeparator,
                           std::size_t keepLine = 0);

}  // namespace cambrel
