#pragma once
// The axis-text dialog "Edit x and y axis text": the axis titles of all
// pictures as nine numbered lines in a memo, with Reset, reading and writing
// an axis-text file (XYA), OK and Cancel. Shown modally.

#include <QDialog>

#include "drawing/core/EditTextOnAxesLogic.h"
#include "model/AxisTexts.h"
#include "model/MapModel.h"
#include "model/Prompts.h"

class QMenuBar;
class QPlainTextEdit;
class QPushButton;

namespace cambrel {

class TEditTextOnAxes : public QDialog {
  Q_OBJECT

 public:
  TEditTextOnAxes(TAxisTexts& texts, MapModel& model, Prompter& prompter, QWidget* parent = nullptr);

  QPlainTextEdit* Memo1;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
  QPushButton* CloseBtn;
  QPushButton* ResetBtn;
  QPushButton* ReadBtn;
  QPushButton* WriteBtn;
  QMenuBar* MainMenu;
  // What the window leaves for its caller, as every window of the program
  // does; set to 0 whenever it opens.
  int Tag = 0;

  // The memo's lines as Windows-1252 text.
  std::vector<std::string> MemoLines() const;

 public slots:
  // Cancel, the close box and Escape.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormActivate();
  void CloseBtnClick();
  void ResetBtnClick();
  void ReadBtnClick();
  void WriteBtnClick();
  void ShowMemo();

  TAxisTexts& texts_;
  MapModel& model_;
  Prompter& prompter_;
  AxisTextDialogState state_;
};

}  // namespace cambrel
