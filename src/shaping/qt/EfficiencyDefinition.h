#pragma once
// The efficiency window "Efficiency Definition": the current speed line in
// one of six views of efficiency, specific work or torque, the analysis
// pictures of the map, and the shift of a line's peak efficiency. The form
// is thin: EfficiencyDefinitionLogic decides what every event does, and the
// form copies its state onto the widgets.

#include <array>
#include <functional>
#include <map>

#include "shaping/core/EfficiencyDefinitionLogic.h"
#include "shaping/core/EfficiencyViews.h"
#include "shaping/qt/EditorWindow.h"
#include "ui/PicturePane.h"
#include "ui/WorkWindow.h"

class QComboBox;
class QSlider;
class QSplitter;
class QStatusBar;
class QTabWidget;

namespace cambrel {

class TEfficiencyDefinition : public EditorWindow<EfficiencyDefinitionLogic> {
  Q_OBJECT

 public:
  explicit TEfficiencyDefinition(const WindowContext& context, QWidget* parent = nullptr);

  // Besides the editor's controls.
  QPushButton* MassFlowBtn;
  // The view buttons "Eff=f(W)" .. "Trq=f(P/P)" (SpeedBtn1..SpeedBtn6).
  std::array<QPushButton*, ViewCount> SpeedBtns{};
  QTabWidget* PageControl1;
  std::array<QWidget*, EfficiencyDefinitionLogic::Pages> TabSheets{};
  PaintBox *PaintBox1, *PaintBox30, *PaintBox40, *PaintBox50Top, *PaintBox60, *PaintBox70, *PaintBox80;
  // The peak page's upper picture; its note says why the track bar stopped.
  PicturePane* Pane50Top;
  // The speed-line picture, with the tool of the editor's mode.
  PicturePane* LinePane;
  // The pictures with a list: page 1's side pictures, "Loss Char" and the
  // peak page's lower pictures.
  PicturePane *Pane2, *Pane3, *Pane4, *Pane20, *Pane50Left, *Pane50Right;
  PaintBox *PaintBox2, *PaintBox3, *PaintBox4, *PaintBox20, *PaintBox50BottomLeft, *PaintBox50BottomRight;
  QComboBox *ComboBox2, *ComboBox3, *ComboBox4, *ComboBox20, *ComboBox50Left, *ComboBox50Right;
  QSplitter *VerticalSplitter, *LeftSplitter, *RightSplitter, *Splitter50, *Splitter50Bottom;
  QSlider* TrackBar1;
  QPushButton* ApplyBtn;
  QStatusBar* StatusBar1;
  std::array<QLabel*, 2> StatusPanels{};

  // The paint box of a picture.
  PaintBox* BoxOf(EffPicture picture) const { return boxes_.at(picture); }

 protected:
  void ApplyLayout() override;
  void Resized() override;
  void ShowState() override;
  // The plot state keeps the speed-line picture's scaling between the steps,
  // whichever picture was drawn last.
  void ShowResult() override;

 private:
  // A picture in a pane (list and reset button where the names are given),
  // its band the logic's.
  PicturePane* Pane(EffPicture picture, const char* list, const char* reset, const char* box, QWidget* parent);

  std::map<EffPicture, PaintBox*> boxes_;
};

}  // namespace cambrel
