/*
 * Plays the user's part from three queues: answers, input texts and file paths. Each call is
 * logged first, then takes the front entry of its queue or, when that is empty, falls back to a
 * default. Questions, input boxes and file boxes share one count of unscripted calls, which any
 * scripted reply sets back to 0.
 */
#include "model/Prompts.h"

namespace cambrel {

namespace {
// The default reply to an unscripted question, so Confirm returns true without a script.
Answer FirstButton(Buttons b) {
  switch (b) {
    case Buttons::Ok:
    case Buttons::OkCancel:
    case Buttons::OkIgnore: return Answer::Ok;
    case Buttons::YesNo:
    case Buttons::YesNoCancel: return Answer::Yes;
    case Buttons::AbortIgnore:
    case Buttons::AbortRetryIgnore: return Answer::Abort;
    case Buttons::RetryCancel: return Answer::Retry;
  }
  return Answer::Ok;
}
}  // namespace

void ScriptedPrompts::Message(const std::string& text, MessageKind) { log_.push_back({Shown::Message, text}); }

void ScriptedPrompts::Unscripted(const std::string& shown) {
  // The first 100 unscripted calls in a row return defaults; the 101st throws. Messages and beeps
  // neither raise nor reset the count.
  if (++unscriptedInARow_ <= UnscriptedLimit) return;
  throw UnansweredPrompts("ScriptedPrompts: asked " + std::to_string(unscriptedInARow_) +
                          " times in a row without a scripted answer, last: " + shown);
}

Answer ScriptedPrompts::Ask(const std::string& text, Buttons buttons, MessageKind) {
  log_.push_back({Shown::Question, text});
  if (answers_.empty()) {
    Unscripted(text);
    return FirstButton(buttons);
  }
  // A scripted cancel resets the count too, since only a missing entry counts as unscripted.
  unscriptedInARow_ = 0;
  Answer a = answers_.front();
  answers_.erase(answers_.begin());
  return a;
}

bool ScriptedPrompts::Input(const std::string& caption, const std::string& prompt, std::string& value) {
  log_.push_back({Shown::Input, caption + "|" + prompt});
  if (inputs_.empty()) {
    Unscripted(log_.back().text);
    return false;
  }
  unscriptedInARow_ = 0;
  Scripted s = inputs_.front();
  inputs_.erase(inputs_.begin());
  // On a cancel the caller's default text stays untouched.
  if (s.ok) value = s.text;
  return s.ok;
}

// Open and save boxes draw on the same queue, so paths must be scripted in the order the boxes
// appear.
bool ScriptedPrompts::NextFile(Shown::Kind kind, const FileBoxRequest& request, std::string& path) {
  log_.push_back({kind, request.Title});
  if (files_.empty()) {
    Unscripted(request.Title);
    return false;
  }
  unscriptedInARow_ = 0;
  Scripted s = files_.front();
  files_.erase(files_.begin());
  if (s.ok) path = s.text;
  return s.ok;
}

bool ScriptedPrompts::OpenFileName(const FileBoxRequest& request, std::string& path) {
  return NextFile(Shown::OpenFile, request, path);
}

bool ScriptedPrompts::SaveFileName(const FileBoxRequest& request, std::string& path) {
  return NextFile(Shown::SaveFile, request, path);
}

void ScriptedPrompts::Beep() { log_.push_back({Shown::Beep, {}}); }

std::vector<std::string> ScriptedPrompts::Texts() const {
  std::vector<std::string> out;
  for (const auto& s : log_)
    if (s.kind == Shown::Message || s.kind == Shown::Question) out.push_back(s.text);
  return out;
}

int ScriptedPrompts::Beeps() const {
  int n = 0;
  for (const auto& s : log_) n += s.kind == Shown::Beep;
  return n;
}

}  // namespace cambrel
