#include "model/SaveLines.h"

#include <cerrno>
#include <system_error>

#include "model/Prompts.h"
#include "model/TextFile.h"

namespace cambrel {

bool SaveLines(Prompter& prompts, const std::string& fileName, const std::vector<std::string>& lines) {
  errno = 0;
  if (WriteTextLines(fileName, lines)) return true;
  const int error = errno;
  std::string text = "Cannot create file " + fileName;
  if (error != 0) text += "\r" + std::generic_category().message(error);
  prompts.Message(text, MessageKind::Error);
  return false;
}

}  // namespace cambrel
