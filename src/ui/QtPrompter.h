#pragma once
// The prompts as real dialogs: message boxes, questions, input boxes and file
// boxes. Texts arrive as Windows-1252 with '\r' for a line break.

#include <QString>

#include "model/Prompts.h"

class QWidget;

namespace cambrel {

// A Windows-1252 message text for a Qt widget: UTF-16, '\r' as a line break.
QString MessageText(const std::string& cp1252);
// "Measured Data|*.MEA|All Files|*.*" as a Qt name filter list; the patterns
// match in either letter case, as on the system the files come from.
QString QtFileFilter(const std::string& filter);

class QtPrompter : public Prompter {
 public:
  void Message(const std::string& text, MessageKind kind = MessageKind::Plain) override;
  Answer Ask(const std::string& text, Buttons buttons, MessageKind kind = MessageKind::Confirmation) override;
  bool Input(const std::string& caption, const std::string& prompt, std::string& value) override;
  bool OpenFileName(const FileBoxRequest& request, std::string& path) override;
  bool SaveFileName(const FileBoxRequest& request, std::string& path) override;
  void Beep() override;

 private:
  bool FileName(const FileBoxRequest& request, std::string& path, bool save);
};

}  // namespace cambrel
