#pragma once
// The main window: menus, the tool panel, the background picture that shows
// whether smooth data exist, the status bar and the recent-files block of the
// File menu. The commands themselves are CambrelWinLogic's; this form turns
// clicks into commands and shows the logic's state.

#include <QMainWindow>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "app/CambrelWinLogic.h"
#include "app/MainWindowShown.h"
#include "app/PictureLabel.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTableWidget;

namespace cambrel {

class TCambrelWin : public QMainWindow {
 public:
  // Runs the form's creation with the command-line parameters (Windows-1252)
  // and the program directory.
  TCambrelWin(MapModel& model, Prompter& prompts, WindowRunner& windows, const std::vector<std::string>& params,
              const std::string& programDir);

  CambrelWinLogic& Logic() { return logic_; }
  QAction* Action(Cmd c) const;
  QPushButton* Button(Cmd c) const;
  // The history block of the File menu, in menu order.
  const std::vector<QAction*>& HistoryItems() const { return historyItems_; }
  QLabel* StatusPanel(int i) const { return panels_[i]; }
  // With its picture in place.
  PictureLabel* Image1() const {
    image1_->WaitForPicture();
    return image1_;
  }
  QTableWidget* StringGrid1() const { return stringGrid1_; }

  // Shows the logic's switches, status bar and history.
  void SyncWithLogic();

 protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  QAction* MakeAction(Cmd c, const QString& caption, bool checkable = false);
  QMenu* MakeSubmenu(QMenu* parent, const char* name, const QString& caption);
  void BuildMenus();
  QWidget* BuildToolPanel();
  void BuildStatusBar();
  void RebuildHistoryMenu();
  void Run(Cmd c);
  void Activate();
  void LoadBackground(const std::string& path);
  void ShowReviewTable(const SpeedReviewTable* table);

  // The logic's prompts and windows show the window up to date behind them.
  std::function<void()> showState_ = [] {};
  PromptsOverMainWindow prompts_;
  WindowsOverMainWindow windows_;
  CambrelWinLogic logic_;
  std::map<Cmd, QAction*> actions_;
  std::map<Cmd, QPushButton*> buttons_;
  QMenu* fileMenu_ = nullptr;
  QAction* n2_ = nullptr;
  QAction* nHist_ = nullptr;  // closes the history block; none until it is first built
  std::vector<QAction*> historyItems_;
  PictureLabel* image1_ = nullptr;
  QTableWidget* stringGrid1_ = nullptr;
  std::array<QLabel*, 3> panels_{};
  unsigned shownCommands_ = ~0u;
  unsigned shownStatus_ = ~0u;
  unsigned shownHistory_ = ~0u;
  bool activated_ = false;
};

}  // namespace cambrel
