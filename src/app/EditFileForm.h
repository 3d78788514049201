#pragma once
// The text-file editor: a plain editor for the program's data files. It opens
// with a file that failed to read, its faulty line marked, or empty (Edit >
// File), and offers open, save, the clipboard commands, find and replace.
// What the commands do is EditFileFormLogic's; this form is the text and menus.

#include <memory>

#include "app/EditFileFormLogic.h"
#include "ui/WorkWindow.h"

class QPlainTextEdit;

namespace cambrel {

class FindDialog;
class ReplaceDialog;

// Tag: always 0.
class TEditFileForm : public LogicWindow<EditFileFormLogic> {
 public:
  explicit TEditFileForm(const WindowContext& context, QWidget* parent = nullptr);
  ~TEditFileForm() override;

  QPlainTextEdit* Memo1() const;
  FindDialog* FindDialog1() const { return findDialog_; }
  ReplaceDialog* ReplaceDialog1() const { return replaceDialog_; }

 protected:
  void FormActivate() override;
  // The caption shows the current file.
  void ShowState() override;

 private:
  class MemoBuffer;

  void BuildMenus();
  // Gives the editor its fixed font. Finding that font and laying out the
  // text in it is work for an editor about to be seen, so it is done at the
  // editor's first resize event (as it is shown or painted into an image) or
  // when the editor is first asked for.
  void UseMemoFont() const;

  QPlainTextEdit* memo_;
  std::unique_ptr<MemoBuffer> buffer_;
  FindDialog* findDialog_;
  ReplaceDialog* replaceDialog_;
};

}  // namespace cambrel
