#pragma once
// The Reynolds correction dialog: low and high Reynolds number index with an
// efficiency factor at each, written into the cycle program's map file. The
// window is created once, so the cells keep the user's last entries.
//
// Every way out (OK, Escape, closing) stores the cells and asks the
// plausibility question; the caller writes the stored values whatever the
// dialog's result.

#include <QDialog>

#include "model/MapModel.h"

class QTableWidget;
class QPushButton;

namespace cambrel {

class HelpDesk;

class Prompter;

class TReynolds : public QDialog {
  Q_OBJECT
 public:
  TReynolds(MapModel& model, Prompter& prompter, HelpDesk& help, QWidget* parent = nullptr);

  // 0 after every activation, as every modal window of the program.
  int Tag = 0;

  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void OKBtnClick();

  MapModel& m_;
  Prompter& prompter_;
  QTableWidget* StringGrid1 = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* BitBtn1 = nullptr;
};

}  // namespace cambrel
