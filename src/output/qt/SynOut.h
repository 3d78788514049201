#pragma once
// The output window: a panel of commands on the left, the menus, and a
// picture. What the commands do is SynOutLogic's; the form wires the widgets
// to it and shows its state (indicator, menu items) after every command.

#include <QPixmap>

#include "output/core/SynOutLogic.h"
#include "ui/WorkWindow.h"
#include "ui/core/WindowContext.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace cambrel {

class ScalingPanel;

class TSynOut : public LogicWindow<SynOutLogic> {
  Q_OBJECT
 public:
  // The reference window and the Reynolds dialog open through the runner,
  // over this window.
  explicit TSynOut(const WindowContext& context, QWidget* parent = nullptr);

 protected:
  void FormActivate() override;
  // What the user typed into the scaling controls, before every command.
  void ReadWidgets() override;
  void ShowState() override;

 private:
  QAction* Item(QMenu* menu, const char* name, const QString& caption, void (SynOutLogic::*handler)());
  void ShowPicture();
  // The picture at the size of its place.
  void ShowPictureScaled();
  void ShowGlyph();

  QPixmap picture_;

  QAction *Default1 = nullptr, *Point1 = nullptr, *Comma1 = nullptr;
  QAction *RelativizedSmo = nullptr, *Relativized2 = nullptr, *PWRelativized = nullptr;
  QAction *MeanMap1 = nullptr, *OutputPWTables1 = nullptr, *Tecplot1 = nullptr;
  QLabel* RelativizedLbl = nullptr;
  QPushButton* RelativizedBtn = nullptr;
  QLabel* Image1 = nullptr;
  cambrel::ScalingPanel* ScalingPanel = nullptr;
};

}  // namespace cambrel
