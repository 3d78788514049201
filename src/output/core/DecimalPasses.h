#pragma once
// The two passes that give written tables the decimal separator chosen in the
// output window. Both change every such character of a line, table names
// included ("Spec. Work dH/T" becomes "Spec, Work dH/T" with a comma), except
// on the title line, which carries the user's text.

#include <cstddef>
#include <string>
#include <vector>

#include "output/core/TableOutputOptions.h"

namespace cambrel {

// The table writer's own pass: with forcePoint (the cycle program's map file)
// or the choice Point every "," becomes "."; else with Comma every "." becomes
// ",".
void WriterDecimalPass(std::vector<std::string>& lines, std::size_t titleLine, DecimalChoice choice,
                       bool forcePoint);

// The general pass: with Default nothing changes; with Point (Comma) every
// system separator becomes "." (","), unless the system separator already is
// that character. The line keepLine (the title, the first line of a smooth-line
// file) is left alone.
void ApplyDecimalSeparator(std::vector<std::string>& lines, DecimalChoice choice, char systemSeparator,
                           std::size_t keepLine = 0);

}  // namespace cambrel
