#pragma once
// The dialog "Interpolate": the speed values of the map in a list, a field for
// a new speed value, and the buttons that add an interpolated line there or
// delete one. It opens modally over the main window; every way of closing
// runs the close step, and the dialog stays open while that is refused.

#include <QDialog>

#include "model/MapModel.h"
#include "shaping/core/InterpolateFormLogic.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStatusBar;

namespace cambrel {

class Prompter;

class TInterpolateForm : public QDialog {
  Q_OBJECT

 public:
  TInterpolateForm(MapModel& model, Prompter& prompts, QWidget* parent = nullptr);

  int Tag = 0;

  QStatusBar* StatusBar1;
  QListWidget* ListBox1;
  QLabel* interpolateLbl;
  QLineEdit* InterpolateEdit;
  QPushButton *AddBtn, *DelBtn, *CloseInterpolateBtn;

  // The entries behind the list box, in its order.
  const SpeedList& Entries() const { return entries_; }

 public slots:
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormActivate();
  void AddBtnClick();
  void DelBtnClick();
  // The list box and the status text from the entries. A list that changed
  // has no selection; otherwise the selection stays on its row.
  void ShowEntries(bool keepSelection);

  MapModel& model_;
  Prompter& prompts_;
  SpeedList entries_;
};

}  // namespace cambrel
