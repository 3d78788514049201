#pragma once
// The options dialog: how the thermodynamic routines treat the gas while the
// map is smoothed. It opens modally over the main window, fills its edits from
// the gas model and stores them when it closes, by OK or by the system menu;
// it stays open until what was typed can be stored. The choice of the radio
// group is the dialog's own and is kept from one opening to the next.

#include <QDialog>

#include "app/OptionsFormLogic.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace cambrel {

class HelpDesk;

struct MapModel;
class Prompter;

class TOptionsForm : public QDialog {
 public:
  TOptionsForm(MapModel& model, Prompter& prompts, HelpDesk& help);

  int Tag = 0;

  QRadioButton* Item(GasModelChoice choice) const;
  QLineEdit* GammaEdit() const { return gammaEdit_; }
  QLineEdit* REdit() const { return rEdit_; }
  QLineEdit* T1Edit() const { return t1Edit_; }
  QLabel* RLbl() const { return rLbl_; }
  QLabel* T1Lbl() const { return t1Lbl_; }
  QPushButton* OkButton() const { return okBtn_; }

  // Every way of closing comes here; the dialog closes only once the gas model
  // could be stored.
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void RadioGroup1Click();
  void FormActivate();
  bool FormCloseQuery();
  GasModelChoice Choice() const;

  MapModel& m_;
  Prompter& prompts_;
  QRadioButton* constantItem_;
  QRadioButton* airItem_;
  QLabel* gammaLbl_;
  QLineEdit* gammaEdit_;
  QLabel* gasConstantLbl_;
  QLineEdit* rEdit_;
  QLabel* rLbl_;
  QLabel* inlTempLbl_;
  QLineEdit* t1Edit_;
  QLabel* t1Lbl_;
  QPushButton* okBtn_;
};

}  // namespace cambrel
