#pragma once
// The text-file editor: a plain editor for the program's data files. It opens
// with a file that failed to read, its faulty line marked, or empty (Edit >
// File), and offers open, save, the clipboard commands, find and replace.
// What the commands do is EditFileLogic's; this form is the text and menus.

#include <QDialog>
#include <memory>

#include "app/EditFileLogic.h"

class QMenuBar;
class QPlainTextEdit;

namespace cambrel {

class TFindDialog;
class TReplaceDialog;

class TEditFileForm : public QDialog {
 public:
  TEditFileForm(MapModel& model, Prompter& prompts);
  ~TEditFileForm() override;

  // What the window leaves for its caller: always 0.
  int Tag = 0;

  QPlainTextEdit* Memo1() const { return memo_; }
  TFindDialog* FindDialog1() const { return findDialog_; }
  TReplaceDialog* ReplaceDialog1() const { return replaceDialog_; }
  const EditFileLogic& Logic() const { return logic_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  class MemoBuffer;

  void BuildMenus(QMenuBar* bar);
  // Runs a command of the logic and shows the current file in the caption.
  template <class Command>
  void Run(Command command);

  EditFileLogic logic_;
  QPlainTextEdit* memo_;
  std::unique_ptr<MemoBuffer> buffer_;
  TFindDialog* findDialog_;
  TReplaceDialog* replaceDialog_;
};

}  // namespace cambrel
