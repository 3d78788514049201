#pragma once
// The axis-scale dialog "New Scales for X and Y-Axis": the range of the
// diagram last drawn, to be typed anew. Shown modally; ends with
// ModalResultOk (also from the close box, with the range it opened with) or
// ModalResultCancel after invalid input.

#include <QDialog>

#include "drawing/core/ModifyScaleLogic.h"
#include "drawing/core/PlotState.h"
#include "model/Prompts.h"

class QLineEdit;
class QPushButton;

namespace cambrel {

class TModifyScale : public QDialog {
  Q_OBJECT

 public:
  TModifyScale(TPlotState& ps, Prompter& prompter, QWidget* parent = nullptr);

  QLineEdit* Edit1;  // min x
  QLineEdit* Edit2;  // max x
  QLineEdit* Edit3;  // min y
  QLineEdit* Edit4;  // max y
  QPushButton* OKButton;
  QPushButton* Standard;
  // What the window leaves for its caller, as every window of the program
  // does: its modal result, so that a window runner passes it on.
  int Tag = 0;

 public slots:
  // The close box and Escape: the ranges stay as the dialog opened them.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormActivate();
  void OKButtonClick();
  void StandardClick();
  ScaleTexts Texts() const;
  void Show(const ScaleTexts& texts);

  TPlotState& ps_;
  Prompter& prompter_;
};

}  // namespace cambrel
