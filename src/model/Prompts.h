#pragma once
// The one way the program speaks to the user: message boxes, questions, input
// boxes and file boxes. The windows implement it with real dialogs; tests use
// ScriptedPrompts, which records every text verbatim and answers from a script.
//
// Texts are Windows-1252 bytes; a '\r' inside a message is a line break.

#include <stdexcept>
#include <string>
#include <vector>

namespace cambrel {

enum class MessageKind { Information, Warning, Error, Confirmation, Plain };

// Which buttons a question offers.
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, AbortIgnore, AbortRetryIgnore, RetryCancel, OkIgnore };

enum class Answer { Ok, Cancel, Yes, No, Abort, Retry, Ignore };

struct FileBoxRequest {
  std::string Title;
  std::string Filter;  // "Description|*.EXT|All Files (*.*)|*.*"
  std::string DefaultExtension;  // without the dot
  std::string InitialDir;
  std::string FileName;  // suggested name
};

class Prompter {
 public:
  virtual ~Prompter() = default;
  // A message with an OK button.
  virtual void Message(const std::string& text, MessageKind kind = MessageKind::Plain) = 0;
  // A question; the answer is one of the buttons offered.
  virtual Answer Ask(const std::string& text, Buttons buttons, MessageKind kind = MessageKind::Confirmation) = 0;
  // An input box; value holds the default on entry and the typed text on OK.
  virtual bool Input(const std::string& caption, const std::string& prompt, std::string& value) = 0;
  // File boxes; path receives the chosen file.
  virtual bool OpenFileName(const FileBoxRequest& request, std::string& path) = 0;
  virtual bool SaveFileName(const FileBoxRequest& request, std::string& path) = 0;
  // The warning beep for a rejected key.
  virtual void Beep() {}

  // Shorthands.
  void Info(const std::string& text) { Message(text, MessageKind::Information); }
  bool Confirm(const std::string& text) { return Ask(text, Buttons::YesNo) == Answer::Yes; }
};

// Thrown by ScriptedPrompts when a command keeps asking without a scripted
// answer: the command would ask forever.
class UnansweredPrompts : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// A prompter for tests and tools: records what was shown and answers from
// queues. A question or box without a scripted answer gets its default (the
// first button, Cancel for input and file boxes) and is recorded all the same.
// A command that asks again and again (a box that cannot be left without a
// valid text, say) would hang its test: after UnscriptedLimit questions and
// boxes in a row without a scripted answer, the next one throws
// UnansweredPrompts naming it.
class ScriptedPrompts : public Prompter {
 public:
  static constexpr int UnscriptedLimit = 100;

  struct Shown {
    enum Kind { Message, Question, Input, OpenFile, SaveFile, Beep } kind;
    std::string text;
  };

  void Message(const std::string& text, MessageKind kind = MessageKind::Plain) override;
  Answer Ask(const std::string& text, Buttons buttons, MessageKind kind = MessageKind::Confirmation) override;
  bool Input(const std::string& caption, const std::string& prompt, std::string& value) override;
  bool OpenFileName(const FileBoxRequest& request, std::string& path) override;
  bool SaveFileName(const FileBoxRequest& request, std::string& path) override;
  void Beep() override;

  // Script the next answers, in order.
  void AnswerNext(Answer a) { answers_.push_back(a); }
  void InputNext(std::string text) { inputs_.push_back({true, std::move(text)}); }
  void CancelNextInput() { inputs_.push_back({false, {}}); }
  void FileNext(std::string path) { files_.push_back({true, std::move(path)}); }
  void CancelNextFile() { files_.push_back({false, {}}); }

  const std::vector<Shown>& Log() const { return log_; }
  // The texts of every message and question, in order.
  std::vector<std::string> Texts() const;
  int Beeps() const;
  void ClearLog() { log_.clear(); }
  bool AllAnswersUsed() const { return answers_.empty() && inputs_.empty() && files_.empty(); }

 private:
  struct Scripted {
    bool ok;
    std::string text;
  };
  bool NextFile(Shown::Kind kind, const FileBoxRequest& request, std::string& path);
  // Counts a question or box that takes its default; throws past the limit.
  void Unscripted(const std::string& shown);
  int unscriptedInARow_ = 0;
  std::vector<Shown> log_;
  std::vector<Answer> answers_;
  std::vector<Scripted> inputs_;
  std::vector<Scripted> files_;
};

}  // namespace cambrel
