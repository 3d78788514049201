/*
 * Writes text lines to a file and shows the user any failure; SaveWrittenLines stops at a writer's
 * fault before SaveLines touches the file.
 */
#include "model/SaveLines.h"

#include <cerrno>
#include <system_error>

#include "model/Prompts.h"
#include "model/TextFile.h"

namespace cambrel {

bool SaveLines(Prompter& prompts, const std::string& fileName, const std::vector<std::string>& lines,
               const WritePermission& permission) {
  // Cleared first, so that a failure that sets no errno isn't given an earlier call's reason.
  errno = 0;
  if (WriteTextLines(fileName, lines, permission)) return true;
  // Copied at once, as building the message may change errno.
  const int error = errno;
  std::string text = "Cannot create file " + fileName;
  if (error != 0) text += '\r' + std::generic_category().message(error);
  prompts.Message(text, MessageKind::Error);
  return false;
}

bool SaveWrittenLines(Prompter& prompts, const std::string& fileName, const std::vector<std::string>& lines,
                      const WriteFault& fault, const std::string& pointWord, const WritePermission& permission) {
  if (fault) {
    prompts.Message(WriteFaultMessage(fault, pointWord), MessageKind::Error);
    return false;
  }
  return SaveLines(prompts, fileName, lines, permission);
}

}  // namespace cambrel
