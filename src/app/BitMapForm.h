#pragma once
// The bitmap digitizer "Bitmap": a picture of a map chart, three scale markers
// that the user drags onto known points of the chart's axes and gives the
// values of, and then the speed lines read off with clicks into a table of
// points per line. Closing stores the lines into the measured data (Tag 0),
// or leaves them to be discarded (Tag 1).
//
// What every event does is BitMapFormLogic's; the form is the widgets, copies the
// logic's state onto them after every command, attaches the picture's mouse to
// the logic's mode and runs the blinking's timer.

#include <array>
#include <map>

#include "app/BitMapFormLogic.h"
#include "ui/WorkWindow.h"

class QAction;
class QButtonGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;
class QTimer;

namespace cambrel {

class BitMapCanvas;

class TBitMapForm : public LogicWindow<BitMapFormLogic> {
 public:
  explicit TBitMapForm(const WindowContext& context, QWidget* parent = nullptr);

  using Command = BitMapCommand;
  QPushButton* Button(Command c) const { return buttons_.at(c); }
  QAction* MenuItem(Command c) const;
  BitMapCanvas* PaintBox1() const { return canvas_; }
  QTableWidget* StringGrid1() const { return grid_; }
  QLabel* StatusPanel(int i) const { return panels_[static_cast<std::size_t>(i)]; }
  QFrame* Panel2() const { return panel2_; }
  QLabel* Label1() const { return label1_; }
  QLineEdit* Edit1() const { return edits_[0]; }
  QLineEdit* Edit2() const { return edits_[1]; }
  QLabel* XValueLbl() const { return valueLabels_[0]; }
  QLabel* YValueLbl() const { return valueLabels_[1]; }
  QPushButton* OKBtn() const { return okBtn_; }
  QPushButton* CancelBtn() const { return cancelBtn_; }
  QTimer* Timer1() const { return timer1_; }

 protected:
  void FormActivate() override;
  bool FormCloseQuery() override;
  void ReadWidgets() override;
  void ShowState() override;
  // What is typed into the value entry is read in before the state is copied
  // back after a press or a move on the picture, which would else put back
  // the texts the entry had.
  void SyncPictureState() override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildMenus();
  QWidget* BuildToolPanel();
  QWidget* BuildPictureArea();
  QPushButton* MakeButton(Command c, const QString& caption, const char* objectName);
  void ShowCommands();
  void ShowTable();
  void ShowEntry();
  void ShowRequests();

  std::map<Command, QPushButton*> buttons_;
  std::map<Command, QAction*> menuItems_;
  QAction* markMenu_ = nullptr;
  QMenu* speedMenu_ = nullptr;
  QButtonGroup* modeGroup_ = nullptr;
  QButtonGroup* kindGroup_ = nullptr;
  BitMapCanvas* canvas_ = nullptr;
  QTableWidget* grid_ = nullptr;
  std::array<QLabel*, 5> panels_{};
  QFrame* panel2_ = nullptr;
  QLabel* label1_ = nullptr;
  std::array<QLabel*, 2> valueLabels_{};
  std::array<QLineEdit*, 2> edits_{};
  QPushButton* okBtn_ = nullptr;
  QPushButton* cancelBtn_ = nullptr;
  QTimer* timer1_ = nullptr;
};

}  // namespace cambrel
