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

  QPlainTextEdit* Memo1() const;
  TFindDialog* FindDialog1() const { return findDialog_; }
  TReplaceDialog* ReplaceDialog1() const { return replaceDialog_; }
  const EditFileLogic& Logic() const { return logic_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class MemoBuffer;

  void BuildMenus(QMenuBar* bar);
  // Gives the editor its fixed font. Finding that font and laying out the
  // text in it is work for an editor about to be seen, so it is done at the
  // editor's first resize event (as it is shown or painted into an image) or
  // when the editor is first asked for.
  void UseMemoFont() const;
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
