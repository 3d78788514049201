#pragma once
// The two rules that give written tables the decimal separator chosen in the
// output window. Both change every such character of a line, table names
// included ("Spec. Work dH/T" becomes "Spec, Work dH/T" with a comma), except
// on the title line, which carries the user's text. The writers ask for the
// rules' combined DecimalMarks first and format every number and name with
// them, so no pass over finished lines is needed.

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

}  // namespace cambrel
