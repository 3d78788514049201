#pragma once
// The map reference point window "Map Reference Point": the settings and
// readouts on the left, the map to pick from on the right. The form is thin:
// ReferenceInputLogic decides what every event does; the form copies the
// edits into it before and its texts onto the widgets after.

#include <QDialog>

#include "drawing/core/PlotState.h"
#include "model/AxisTexts.h"
#include "model/MapModel.h"
#include "shaping/core/ReferenceInputLogic.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;

namespace cambrel {

class PaintBox;
class Prompter;

class TReferenceInput : public QDialog {
  Q_OBJECT

 public:
  TReferenceInput(MapModel& model, Prompter& prompts, TPlotState& plot, TAxisTexts& axisTexts,
                  QWidget* parent = nullptr);

  int Tag = 0;
  ReferenceInputLogic& Logic() { return logic_; }

  QPushButton *AutomaticBtn, *ReadBtn, *SpeedButton1;
  QLineEdit *RefPressEdit, *RefMassEdit, *RefFlowCoeffEdit, *RefWorkCoeffEdit, *RefMachEdit;
  QLabel *MaxMachValueLbl, *RefSpdValueLbl, *RefBetaValueLbl, *EffLbl, *RefEffValueLbl;
  QCheckBox* FreezeRefPoint;
  PaintBox* PaintBox1;
  QMenuBar* MainMenu;
  QAction* Close1;

 public slots:
  void done(int result) override;
  void setVisible(bool visible) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormActivate();
  // Copies the edits into the logic, runs the command, redraws, shows the
  // logic's texts.
  void Run(const std::function<void()>& command);
  void ReadEdits();
  void Sync();
  bool MapMouse(QEvent* event);

  MapModel& model_;
  Prompter& prompts_;
  TPlotState& plot_;
  ReferenceInputLogic logic_;
  bool syncing_ = false;
};

}  // namespace cambrel
