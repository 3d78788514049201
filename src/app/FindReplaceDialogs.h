#pragma once
// The find and replace dialogs of the text-file editor (Qt has none of its
// own). Both are modeless over the editor and only report their buttons; the
// search itself is EditFileLogic's.

#include <QDialog>
#include <functional>

#include "app/EditFileLogic.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace cambrel {

// "Find what", "Match case"; Find Next closes the dialog, then searches.
class TFindDialog : public QDialog {
 public:
  explicit TFindDialog(QWidget* parent);

  SearchRequest Request() const;
  std::u16string FindText() const;

  std::function<void()> OnFind;

 private:
  QLineEdit* findEdit_;
  QCheckBox* matchCase_;
};

// "Find what", "Replace with", "Match case"; Find Next, Replace, Replace All.
// The dialog stays open while it works.
class TReplaceDialog : public QDialog {
 public:
  explicit TReplaceDialog(QWidget* parent);

  SearchRequest Request() const;

  std::function<void()> OnFind;
  std::function<void(bool all)> OnReplace;

 private:
  QLineEdit* findEdit_;
  QLineEdit* replaceEdit_;
  QCheckBox* matchCase_;
};

}  // namespace cambrel
