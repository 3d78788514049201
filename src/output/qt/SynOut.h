#pragma once
// The output window: a panel of commands on the left, the menus, and a
// picture. What the commands do is SynOutLogic's; the form wires the widgets
// to it and shows its state (indicator, menu items) after every command.

#include <QDialog>
#include <memory>

#include "output/core/SynOutLogic.h"
#include "ui/core/WindowContext.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;

namespace cambrel {

class TScalingPanel;

class TSynOut : public QDialog {
  Q_OBJECT
 public:
  // The reference window and the Reynolds dialog open through the runner,
  // over this window.
  explicit TSynOut(const WindowContext& context, QWidget* parent = nullptr);
  ~TSynOut() override;

  int Tag = 0;
  SynOutLogic& Logic() { return *logic_; }

 protected:
  // Activation, every time the window is shown.
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QAction* Item(QMenu* menu, const char* name, const QString& caption, void (SynOutLogic::*handler)());
  QPushButton* PanelButton(const char* name, const QString& caption, const QString& hint);
  void Run(void (SynOutLogic::*handler)());
  void Exit1Click();
  void Help1Click();
  void ShowState();
  void ShowPicture();
  void ShowGlyph();

  MapModel& m_;
  std::unique_ptr<SynOutLogic> logic_;
  QPixmap picture_;

  QMenuBar* MainMenu = nullptr;
  QAction *Default1 = nullptr, *Point1 = nullptr, *Comma1 = nullptr;
  QAction *RelativizedSmo = nullptr, *Relativized2 = nullptr, *PWRelativized = nullptr;
  QAction *MeanMap1 = nullptr, *OutputPWTables1 = nullptr, *Tecplot1 = nullptr;
  QLabel* RelativizedLbl = nullptr;
  QPushButton* RelativizedBtn = nullptr;
  QLabel* Image1 = nullptr;
  TScalingPanel* ScalingPanel = nullptr;
};

}  // namespace cambrel
