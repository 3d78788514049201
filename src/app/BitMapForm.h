#pragma once
// The bitmap digitizer "Bitmap": a picture of a map chart, three scale markers
// that the user drags onto known points of the chart's axes and gives the
// values of, and then the speed lines read off with clicks into a table of
// points per line. Closing stores the lines into the measured data (Tag 0),
// or leaves them to be discarded (Tag 1).
//
// The form wires widgets to BitMapScale (the calibration) and BitMapReading
// (the table and the lines); it keeps the marker positions, the drag and the
// blinking, the crosses of the points read and the guide line.

#include <QDialog>
#include <array>
#include <map>
#include <vector>

#include "app/BitMapReading.h"
#include "app/BitMapScale.h"

class QAction;
class QButtonGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollArea;
class QTableWidget;
class QTimer;

namespace cambrel {

class BitMapCanvas;
struct MapModel;
class Prompter;

class TBitMapForm : public QDialog {
 public:
  TBitMapForm(MapModel& model, Prompter& prompts);

  int Tag = 0;

  // The commands, each a button and, where there is one, a menu item.
  enum class Command {
    ReadMeaBtn, keybtn, PiWBtn, EtaWBtn, PiEtaBtn, NextBtn, PrevBtn, NewLineBtn, EditSpdBtn,
    ReadBtn, DeleteBtn, SurgeBtn, CloseBtn,
  };
  QPushButton* Button(Command c) const { return buttons_.at(c); }
  QAction* MenuItem(Command c) const;
  QAction* MenuAction(const char* objectName) const;
  BitMapCanvas* PaintBox1() const { return canvas_; }
  QTableWidget* StringGrid1() const { return grid_; }
  QLabel* StatusPanel(int i) const { return panels_[i]; }
  QFrame* Panel2() const { return panel2_; }
  QLabel* Label1() const { return label1_; }
  QLineEdit* Edit1() const { return edit1_; }
  QLineEdit* Edit2() const { return edit2_; }
  QLabel* XValueLbl() const { return xValueLbl_; }
  QLabel* YValueLbl() const { return yValueLbl_; }
  QPushButton* OKBtn() const { return okBtn_; }
  QPushButton* CancelBtn() const { return cancelBtn_; }
  QTimer* Timer1() const { return timer1_; }

  const ScalePoints& Scale() const { return scale_; }
  const BitMapReading& Reading() const { return reading_; }
  TPoint Marker(int i) const { return markers_[i]; }
  const std::vector<TPoint>& AllPoints() const { return allPoints_; }
  bool InReadingMode() const { return reading_mode_; }
  bool GuideLineVisible() const { return lineVisible_; }
  std::pair<TPoint, TPoint> GuideLineEnds() const { return {guideFrom_, guideTo_}; }

  // The opening: runs on every showing of the window.
  void FormActivate();
  // Every way of closing comes here.
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildMenus();
  QWidget* BuildToolPanel();
  QWidget* BuildPictureArea();
  QPushButton* MakeButton(Command c, const QString& caption, const char* objectName);
  void Enable(Command c, bool on);
  void SetPanel(int i, const std::string& text);
  void ShowTable();
  void SetTableTitles();
  void UpdateLineCommands();

  // Scale setting.
  void ReadMeaBtnClick();
  void keybtnClick();
  void ChartKindClick(ChartKind kind);
  void ScaleMouseDown(int x, int y);
  void ScaleMouseMove(int x, int y);
  void ScaleMouseUp(int x, int y);
  void OKBtnClick();
  void CancelBtnClick();
  void AllScalePointsDefined();
  void StartBlinking();
  void StopBlinking();
  void Timer1Timer();

  // Reading.
  void ReadBtnClick();
  void ReadingMouseDown(int x, int y);
  void ReadingMouseMove(int x, int y);
  void StringGrid1SelectCell(int row);
  void SurgeBtnClick();
  void DeleteBtnClick();
  void NewLineBtnClick();
  void NextBtnClick();
  void PrevBtnClick();
  // The next (+1) or previous (-1) line of the table.
  void StepLine(int direction);
  void EditSpdBtnClick();
  void CellEdited(int row, int column);

  MapModel& m_;
  Prompter& prompts_;
  BitMapReading reading_;
  ScalePoints scale_;
  std::array<TPoint, 4> markers_ = DefaultMarkerPositions;
  std::array<bool, 4> markerShown_{true, true, true, true};  // the blink phase

  int nr_ = 0;        // the marker being dragged
  int PointTBD_ = 0;  // the marker whose true values are being entered
  bool Drawing_ = false;
  TPoint OldPoint_;
  TPoint markerBefore_;  // where the marker stood before it was dragged
  int xos_ = 0, yos_ = 0;
  bool reading_mode_ = false;

  std::vector<TPoint> allPoints_;  // the crosses of every point read on this picture
  bool lineVisible_ = false;
  TPoint guideFrom_, guideTo_;
  bool PrevNextBtnClicked_ = false;
  bool fillingGrid_ = false;

  std::map<Command, QPushButton*> buttons_;
  std::map<Command, QAction*> menuItems_;
  QAction* markMenu_ = nullptr;
  QMenu* speedMenu_ = nullptr;
  QButtonGroup* modeGroup_ = nullptr;
  QButtonGroup* kindGroup_ = nullptr;
  BitMapCanvas* canvas_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  QTableWidget* grid_ = nullptr;
  std::array<QLabel*, 5> panels_{};
  QFrame* panel2_ = nullptr;
  QLabel* label1_ = nullptr;
  QLabel* xValueLbl_ = nullptr;
  QLabel* yValueLbl_ = nullptr;
  QLineEdit* edit1_ = nullptr;
  QLineEdit* edit2_ = nullptr;
  QPushButton* okBtn_ = nullptr;
  QPushButton* cancelBtn_ = nullptr;
  QTimer* timer1_ = nullptr;
  bool activationPending_ = false;
};

}  // namespace cambrel
