#pragma once
// The prompts and the windows of the main window's commands, with the main
// window brought up to date first: behind a question, and as a window it
// opened returns, the main window shows the map in memory (its commands, its
// status bar), not the state before the command.

#include <functional>
#include <string>

#include "model/Prompts.h"
#include "ui/core/WindowRunner.h"

namespace cambrel {

class PromptsOverMainWindow : public Prompter {
 public:
  PromptsOverMainWindow(Prompter& prompts, const std::function<void()>& show) : prompts_(prompts), show_(show) {}

  void Message(const std::string& text, MessageKind kind = MessageKind::Plain) override {
    show_();
    prompts_.Message(text, kind);
  }
  Answer Ask(const std::string& text, Buttons buttons, MessageKind kind = MessageKind::Confirmation) override {
    show_();
    return prompts_.Ask(text, buttons, kind);
  }
  bool Input(const std::string& caption, const std::string& prompt, std::string& value) override {
    show_();
    return prompts_.Input(caption, prompt, value);
  }
  bool OpenFileName(const FileBoxRequest& request, std::string& path) override {
    show_();
    return prompts_.OpenFileName(request, path);
  }
  bool SaveFileName(const FileBoxRequest& request, std::string& path) override {
    show_();
    return prompts_.SaveFileName(request, path);
  }
  void Beep() override { prompts_.Beep(); }

 private:
  Prompter& prompts_;
  const std::function<void()>& show_;
};

class WindowsOverMainWindow : public WindowRunner {
 public:
  WindowsOverMainWindow(WindowRunner& windows, const std::function<void()>& show) : windows_(windows), show_(show) {}

  int ShowModal(FormId form, Placement placement) override {
    show_();
    const int tag = windows_.ShowModal(form, placement);
    show_();
    return tag;
  }
  bool IsShowing(FormId form) const override { return windows_.IsShowing(form); }

 private:
  WindowRunner& windows_;
  const std::function<void()>& show_;
};

}  // namespace cambrel
