#pragma once
// The secondary map window "Secondary Map" of a fan map: one secondary
// quantity of a speed line over beta with its neighbours, and pictures of the
// whole secondary map. The form is thin: SecMapDefinitionLogic decides what
// every event does, and the form copies its state onto the widgets.

#include <array>
#include <functional>

#include "shaping/core/SecMapDefinitionLogic.h"
#include "shaping/qt/EditorWindow.h"
#include "ui/WorkWindow.h"

class QSplitter;
class QStatusBar;
class QTabWidget;

namespace cambrel {

// The editor's controls without deviations, reset button or line working:
// one "Working Mode" button.
class TSecMapDefinition : public EditorControlsWindow<SecMapDefinitionLogic> {
  Q_OBJECT

 public:
  explicit TSecMapDefinition(const WindowContext& context, QWidget* parent = nullptr);

  // Besides the editor's controls.
  QPushButton *DrawPressBtn, *DrawEffBtn, *DrawdHBtn, *DrawTrqBtn, *DrawBPRBtn;
  QTabWidget* PageControl1;
  QWidget *TabSheet1, *TabSheet2, *TabSheet3, *TabSheet4, *TabSheet5;
  PaintBox *PaintBox1, *PaintBox2, *PaintBox3, *PaintBox4, *PaintBox20, *PaintBox30, *PaintBox40, *PaintBox50;
  // The editing picture, with the tool of the editor's mode.
  PicturePane* EditingPane;
  QSplitter *Splitter1, *Splitter2, *Splitter3;
  QMenu *Task1, *Options1, *LossChar1, *Contours1;
  QAction *PressureRatio1, *Efficiency1, *SpecWork1, *Torque1, *BypassRatio1, *HHisN1, *N1P2P2is1, *TorqueChar1,
      *HNCont1, *EffCont1;
  QStatusBar* StatusBar1;
  std::array<QLabel*, 2> StatusPanels{};

 protected:
  void FormActivate() override;
  void Resized() override;
  void ShowState() override;
  // The plot state keeps the editing picture's scaling between the steps,
  // whichever picture was drawn last.
  void ShowResult() override;

 private:
  void ApplyLayout();
};

}  // namespace cambrel
