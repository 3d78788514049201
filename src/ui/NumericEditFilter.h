#pragma once
// Passes the typed characters of number fields through FilterNumericKey:
// characters that cannot belong to a decimal number are dropped with a warning
// beep. Editing and navigation keys (Enter, Escape, Delete, arrows, shortcuts)
// are not characters typed into the number and pass.

#include <QObject>
#include <functional>

#include "model/Prompts.h"

namespace cambrel {

class Prompter;

class NumericEditFilter : public QObject {
 public:
  // The rule a typed character passes: it sets a refused key to 0.
  using KeyRule = std::function<void(char32_t& key, char decimalSeparator, Prompter& prompts)>;
  // decimalSeparator gives the system's separator when a key arrives; the
  // rule is FilterNumericKey unless a window has its own.
  NumericEditFilter(Prompter& prompts, std::function<char()> decimalSeparator, QObject* parent = nullptr,
                    KeyRule rule = {});

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Prompter& prompts_;
  std::function<char()> separator_;
  KeyRule rule_;
};

}  // namespace cambrel
