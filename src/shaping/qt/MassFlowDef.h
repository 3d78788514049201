#pragma once
// The mass-flow window "Mass Flow Definition": the map of the current speed
// line with its neighbours, the speed shift over flow, and the pages of the
// map in similarity form. The form is thin: MassFlowDefLogic decides what
// every event does, and the form copies its state onto the widgets.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "drawing/qt/PaintBox.h"
#include "shaping/core/MassFlowDefLogic.h"
#include "shaping/qt/EditorWindow.h"
#include "ui/PicturePane.h"
#include "ui/WorkWindow.h"

class QComboBox;
class QSlider;
class QSplitter;
class QStatusBar;
class QTabWidget;
class QTableWidget;

namespace cambrel {

class TMassFlowDef : public EditorWindow<MassFlowDefLogic> {
  Q_OBJECT

 public:
  explicit TMassFlowDef(const WindowContext& context, QWidget* parent = nullptr);

  // Besides the editor's controls.
  QPushButton *EfficiencyBtn, *SpeedZeroSpdBtn, *ConstFlowBtn, *ReferenceBtn;
  QSlider* Speed0TrackBar;
  QTabWidget* PageControl1;
  QWidget *TabSheet1, *TabSheet2, *TabSheet3, *TabSheet4, *TabSheet5, *TabSheet6, *TabSheet7;
  PaintBox *PaintBox1, *PaintBox2, *PaintBox3, *PaintBox4, *PaintBox20, *PaintBox20BottomLeft,
      *PaintBox20BottomRight, *PaintBox30, *PaintBox40, *PaintBox50, *PaintBox60, *PaintBox70;
  // The map picture, with the tool of the editor's mode.
  PicturePane* MapPane;
  // The analysis pictures, each with its band: the side pictures of page 1
  // and the lower pictures of page 2 with their lists and reset buttons, the
  // flow over speed and the pictures of pages 3..7 alone.
  std::array<PicturePane*, 3> SidePanes{};
  std::array<PicturePane*, 2> ShiftPagePanes{};
  PicturePane* FlowPane;
  std::array<PicturePane*, 5> PagePanes{};
  QComboBox *ComboBox2, *ComboBox3, *ComboBox4, *ComboBox20Left, *ComboBox20Right;
  QPushButton *ResetScale2Btn, *ResetScale3Btn, *ResetScale4Btn, *ResetScale20BottomLeft, *ResetScale20BottomRight;
  QSplitter *VerticalSplitter, *LeftHoricontalSplitter, *RightHrizontalSplitter, *Splitter1, *Splitter2;
  QSlider* SpeedTrackBar;
  QLabel* SpeedLbl;
  QPushButton* ApplyBtn;
  // The deviations table's parts by their names.
  QComboBox* ThresholdComboBox;
  QTableWidget* StringGrid1;
  QLabel* Label3;
  QPushButton* HidePanelBtn;
  QAction *ConstFlow1, *SetPoint1;
  QStatusBar* StatusBar1;
  std::array<QLabel*, 3> StatusPanels{};

 protected:
  void ApplyLayout() override;
  void Resized() override;
  void ShowState() override;

 private:
  // An analysis picture of box `box` with its list and reset button (null
  // names: the picture alone), its band the logic's.
  PicturePane* AnalysisPane(int box, const char* list, const char* reset, const char* name, int lines,
                            Painter painter);
};

}  // namespace cambrel
