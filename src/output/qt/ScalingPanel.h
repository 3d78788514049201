#pragma once
// The manual scaling controls that lie over the output window's picture: the
// factor table, the four factor edits with their labels and copy buttons, the
// choice of the scaled quantity, the two stream choices and "S&cale it".
// Their state is the logic's (ScalingControls): the panel shows it, hands
// back what the user typed and chose, and runs its commands through the
// window.

#include <QWidget>
#include <array>
#include <functional>

#include "output/core/SynOutLogic.h"
#include "ui/core/WindowContext.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace cambrel {

class ScalingPanel : public QWidget {
  Q_OBJECT
 public:
  using Command = void (SynOutLogic::*)();
  // run: how the window runs a command of its logic (Store, the command,
  // then Show). Keys of the table and the edits pass ScalingFactorKeyAccepted.
  ScalingPanel(const WindowContext& context, std::function<void(Command)> run, QWidget* parent);

  // What the user typed into the table and the edits and chose.
  void Store(ScalingControls& controls) const;
  void Show(const ScalingControls& controls);

 private:
  QLineEdit* FactorEdit(const char* name);
  void ShowTable(const ScalingControls& controls);

  std::function<void(Command)> run_;
  QTableWidget* StringGrid1 = nullptr;
  std::array<QLineEdit*, 4> edits_{};      // Edit1 .. Edit4
  std::array<QLabel*, 4> labels_{};        // Label1 .. Label4
  std::array<QWidget*, 3> copyButtons_{};  // FlowBtn, EffBtn, PqPBtn
  QGroupBox* RadioGroup1 = nullptr;
  QGroupBox* EffRadioGroup = nullptr;
  QGroupBox* PressRadioGroup = nullptr;
  QButtonGroup *quantity_ = nullptr, *effStreams_ = nullptr, *pressStreams_ = nullptr;
  QPushButton* ScaleBtn = nullptr;
};

}  // namespace cambrel
