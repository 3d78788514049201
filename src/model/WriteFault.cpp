/*
 * Words the message for a refused save, with carriage returns as line breaks; an empty table name
 * or a point of 0 is left out.
 */
#include "model/WriteFault.h"

namespace cambrel {

std::string WriteFaultMessage(const WriteFault& fault, const std::string& pointWord) {
  std::string text = "Error:\rThe ";
  if (!fault.Table.empty()) text += fault.Table + " ";
  text += std::string("value of ") + fault.LineWord + " " + std::to_string(fault.Line);
  if (fault.Point > 0) text += " at " + pointWord + " " + std::to_string(fault.Point);
  return text + " cannot be written: " + fault.Reason + ".\rNothing has been saved.";
}

}  // namespace cambrel
