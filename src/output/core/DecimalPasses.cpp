/*
 * Turns the decimal choice into replacement marks; forcePoint overrides even a chosen comma.
 */
#include "output/core/DecimalPasses.h"

namespace cambrel {

DecimalMarks WriterDecimalMarks(DecimalChoice choice, bool forcePoint) {
  if (forcePoint || choice == DecimalChoice::Point) return {'.', '.'};
  if (choice == DecimalChoice::Comma) return {',', ','};
  return {};
}

DecimalMarks GeneralDecimalMarks(DecimalChoice choice, char systemSeparator) {
  if (choice == DecimalChoice::Default) return {};
  const char wanted = choice == DecimalChoice::Point ? '.' : ',';
  DecimalMarks marks;
  // Only the system separator's own mark is set: with '.' and Comma, points become commas while
  // existing commas stay.
  if (systemSeparator == '.') marks.Point = wanted;
  if (systemSeparator == ',') marks.Comma = wanted;
  return marks;
}

}  // namespace cambrel
