#pragma once
// Passes the typed characters of number fields through FilterNumericKey:
// characters that cannot belong to a decimal number are dropped with a warning
// beep. Editing and navigation keys (Enter, Escape, Delete, arrows, shortcuts)
// are not characters typed into the number and pass.

#include <QObject>
#include <functional>

namespace cambrel {

class Prompter;

class NumericEditFilter : public QObject {
 public:
  // decimalSeparator gives the system's separator when a key arrives.
  NumericEditFilter(Prompter& prompts, std::function<char()> decimalSeparator, QObject* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Prompter& prompts_;
  std::function<char()> separator_;
};

}  // namespace cambrel
