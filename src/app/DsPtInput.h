#pragma once
// The design-point dialog "De-relativize the map with ...": the pressure
// ratio, mass flow, efficiency and speed of the design point. Every close runs
// the checks; the dialog cannot be left while a field is invalid.

#include <QDialog>

#include "app/DsPtInputLogic.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace cambrel {

class TDsPtInput : public QDialog {
  Q_OBJECT

 public:
  TDsPtInput(MapModel& model, Prompter& prompts, QWidget* parent = nullptr);

  int Tag = 0;

  QLineEdit *RefPressEdit, *RefMassEdit, *RefEffEdit, *RefSpdEdit;
  QLabel* EffLbl;
  QPushButton* OKBtn;

  DesignPointFields Fields() const;

 public slots:
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  MapModel& model_;
  Prompter& prompts_;
};

}  // namespace cambrel
