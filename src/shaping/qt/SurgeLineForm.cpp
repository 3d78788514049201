/*
 * Builds the window in which surge points are dragged on a map, and leaves the decisions to the
 * logic object it holds. The map is painted through the callback given to AddPicture, and
 * ShowState copies the readout's texts, place and visibility from the logic's fields onto a panel
 * floating over the map. BeforeShowing readies the logic and the button icons, and closing passes
 * through the logic too.
 */
#include "shaping/qt/SurgeLineForm.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "drawing/qt/PaintBox.h"
#include "drawing/qt/QtText.h"
#include "ui/CommandButtons.h"
#include "ui/PicturePane.h"
#include "ui/core/HelpTopics.h"

namespace cambrel {

TSurgeLineForm::TSurgeLineForm(const WindowContext& context, QWidget* parent)
    : LogicWindow(context, "SurgeLineForm", QStringLiteral("Surge Line"), HelpTopic::SurgeLineForm, parent,
                  context.Model, context.Prompts, context.Plot, context.AxisTexts, context.PlotSettings) {
  // A taskbar button of its own.
  setWindowFlag(Qt::Window, true);

  AddCloseItem();
  AddHelpItem();

  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  auto* top = new QHBoxLayout(Panel1);
  CloseBtn = new QPushButton(Panel1);
  CloseBtn->setObjectName(QStringLiteral("CloseBtn"));
  ScaleBtn = new QPushButton(Panel1);
  ScaleBtn->setObjectName(QStringLiteral("ScaleBtn"));
  ScaleBtn->setToolTip(QStringLiteral("select scales"));
  top->addWidget(CloseBtn);
  top->addWidget(ScaleBtn);
  auto* caption = new QLabel(QStringLiteral("Click on the surge point and move it along the speed line"), Panel1);
  caption->setObjectName(QStringLiteral("Panel1Caption"));
  top->addWidget(caption, 1, Qt::AlignCenter);

  // The callback takes the logic as const, so a repaint can read its state but not change it
  // through that reference.
  Map = AddPicture(
      SurgeLineFormLogic::MapBox, "PaintBox1",
      [](const SurgeLineFormLogic& l, int, DrawingSurface& s, int w, int h) { l.PaintSurgeLinePlot(s, w, h); }, this);
  PaintBox1 = Map->Box;

  Panel2 = new QFrame(this);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  Panel2->setFrameShape(QFrame::Panel);
  // Without the fill the map would show through the readout, as a child widget is transparent by
  // default.
  Panel2->setAutoFillBackground(true);
  Panel2->setBackgroundRole(QPalette::ToolTipBase);
  auto* readout = new QVBoxLayout(Panel2);
  Label1 = new QLabel(QStringLiteral("On the smooth speed line:"), Panel2);
  MassLabel = new QLabel(Panel2);
  MassLabel->setObjectName(QStringLiteral("MassLabel"));
  PressLabel = new QLabel(Panel2);
  PressLabel->setObjectName(QStringLiteral("PressLabel"));
  for (QLabel* l : {Label1, MassLabel, PressLabel}) {
    l->setFont(QFont(QStringLiteral("Courier New")));
    readout->addWidget(l);
  }
  // Panel2 joins no layout, so ShowState has to size and place it; it stays hidden until the logic
  // sets PanelVisible.
  Panel2->hide();

  auto* outer = new QVBoxLayout(this);
  outer->setMenuBar(MainMenu);
  outer->addWidget(Panel1);
  outer->addWidget(Map, 1);

  CloseBy(CloseBtn);
  connect(ScaleBtn, &QPushButton::clicked, this, &TSurgeLineForm::ScaleBtnClick);
  SetFormSize(this, 1024, 768);
}

void TSurgeLineForm::BeforeShowing() {
  // The colour is kept and changed before the first paint of the showing.
  logic_.FormActivate();
  // The icons' pictures are read when the window is first shown.
  if (CloseBtn->icon().isNull()) {
    // The two icons are set together, so the null check on CloseBtn answers for ScaleBtn as well.
    CloseBtn->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    ScaleBtn->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  }
}

void TSurgeLineForm::FormActivate() {
  CenterOverParent();
  Run([] {});
}

bool TSurgeLineForm::FormCloseQuery() {
  // The logic hears of the close first; the answer is then true in every case, so this query never
  // keeps the window open.
  logic_.Close1Click();
  return true;
}

void TSurgeLineForm::ShowState() {
  // A drag calls this on every move: the panel is laid out, placed and
  // raised only when what it shows changes.
  const QString mass = QStringFromCp1252(logic_.MassLabel), press = QStringFromCp1252(logic_.PressLabel);
  if (MassLabel->text() != mass || PressLabel->text() != press) {
    MassLabel->setText(mass);
    PressLabel->setText(press);
    // No layout holds the panel, so it must be refitted here when its texts get longer or shorter.
    Panel2->adjustSize();
  }
  // PanelPlace is in the paint box's coordinates but Panel2 is a child of the form: with the box
  // at (0, 90), a place of (10, 20) becomes (10, 110).
  const QPoint place = PaintBox1->mapTo(this, QPoint(logic_.PanelPlace.x, logic_.PanelPlace.y));
  if (Panel2->pos() != place) Panel2->move(place);
  // isVisibleTo leaves out whether the form itself is on screen. isVisible would be false for
  // every panel of a hidden form, and the comparison would then mislead.
  if (Panel2->isVisibleTo(this) != logic_.PanelVisible) {
    Panel2->setVisible(logic_.PanelVisible);
    if (logic_.PanelVisible) Panel2->raise();
  }
}

void TSurgeLineForm::ScaleBtnClick() {
  // MapBox is the key the picture was added under, so the scales changed are the map's; ScaleDone
  // runs only after ModifyScale has returned.
  ModifyScale(logic_.ScaleSlot(SurgeLineFormLogic::MapBox));
  Run([this] { logic_.ScaleDone(); });
}

}  // namespace cambrel
