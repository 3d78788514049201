#pragma once
// The table-number dialog: one number per output table in the numbering of the
// numbered table format, and a version number. No command of the program
// shows it; the numbers it stores are handed to the table writers, and no
// written file holds them.

#include <QDialog>

#include "model/MapModel.h"

class QPushButton;
class QSpinBox;
class QTableWidget;

namespace cambrel {

class Prompter;

class TTabNumSynOut : public QDialog {
  Q_OBJECT
 public:
  TTabNumSynOut(MapModel& model, Prompter& prompter, QWidget* parent = nullptr);

  int Tag = 0;

  // Every way of closing stores the numbers.
  void done(int result) override;
  // Activation: the rows and their default numbers for the current map,
  // before the dialog takes its size and place.
  void setVisible(bool visible) override;

 private:
  void ShowRows();

  MapModel& m_;
  QTableWidget* StringGrid1 = nullptr;
  QSpinBox* SpinEdit1 = nullptr;
  QPushButton* BitBtn1 = nullptr;
};

}  // namespace cambrel
