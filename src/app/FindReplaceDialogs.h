#pragma once
// The find and replace dialogs of the text-file editor (Qt has none of its
// own). Both are modeless over the editor and only report their buttons; the
// search itself is EditFileFormLogic's.

#include <QDialog>
#include <functional>

#include "app/EditFileFormLogic.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace cambrel {

// "Find what", "Match case"; Find Next closes the dialog, then searches.
class FindDialog : public QDialog {
 public:
  explicit FindDialog(QWidget* parent);

  SearchRequest Request() const;
  std::u16string FindText() const;

  std::function<void()> OnFind;

 private:
  QLineEdit* findEdit_;
  QCheckBox* matchCase_;
};

// "Find what", "Replace with", "Match case"; Find Next, Replace, Replace All.
// The dialog stays open while it works.
class ReplaceDialog : public QDialog {
 public:
  explicit ReplaceDialog(QWidget* parent);

  SearchRequest Request() const;

  std::function<void()> OnFind;
  std::function<void(bool all)> OnReplace;

 private:
  QLineEdit* findEdit_;
  QLineEdit* replaceEdit_;
  QCheckBox* matchCase_;
};

}  // namespace cambrel
