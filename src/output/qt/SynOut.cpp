/*
 * Builds the output window's widgets and ties them to methods of SynOutLogic, which holds the
 * state. Menu items, panel buttons and scaling controls lead to the logic; several menu items and
 * buttons share one handler. ReadWidgets carries the typed scaling values into the logic before a
 * command, and ShowState copies the logic's state back onto the widgets afterwards. The picture
 * takes its own path: FormActivate loads it from disk into picture_, and a resize of its label
 * scales it again from there.
 */
#include "output/qt/SynOut.h"

#include <QAction>
#include <QEvent>
#include <QActionGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "drawing/qt/QtText.h"
#include "output/qt/ScalingPanel.h"
#include "ui/CommandButtons.h"
#include "ui/core/HelpTopics.h"

namespace cambrel {

namespace {

// File names are kept as the file system spells them.
QString FromPath(const std::string& path) { return QString::fromStdString(path); }

}  // namespace

// The widgets are made in the order menus, command panel, picture with scaling controls, layout.
// Actions and widgets that ShowState changes later are kept in members; the others need no pointer
// once they are wired.
TSynOut::TSynOut(const WindowContext& context, QWidget* parent)
    : LogicWindow(context, "SynOut", QStringLiteral("Output of performance tables"), HelpTopic::SynOut, parent,
                  context.Model, context.Prompts, context.Windows) {
  // A taskbar button of its own.
  setWindowFlag(Qt::Window, true);
  SetFormSize(this, 1024, 768);

  QMenu* file = MainMenu->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("File1"));
  QMenu* decimal = file->addMenu(QStringLiteral("&Decimal Separator"));
  decimal->setObjectName(QStringLiteral("DecimalSeparator1"));
  Default1 = Item(decimal, "Default1", QStringLiteral("&Default"), &SynOutLogic::Default1Click);
  Point1 = Item(decimal, "Point1", QStringLiteral("&Point"), &SynOutLogic::Point1Click);
  Comma1 = Item(decimal, "Comma1", QStringLiteral("&Comma"), &SynOutLogic::Comma1Click);
  // The group is exclusive, so choosing one separator unchecks the other two. Which one starts out
  // checked comes from the logic's Menus.Decimal in ShowState.
  auto* separators = new QActionGroup(this);
  for (QAction* a : {Default1, Point1, Comma1}) {
    a->setCheckable(true);
    separators->addAction(a);
  }
  QMenu* smooth = file->addMenu(QStringLiteral("S&ave Smooth Lines"));
  smooth->setObjectName(QStringLiteral("SaveSmoothLines1"));
  // The action is not kept because its state never changes here, while its relativized partner is
  // kept so that ShowState can enable or disable it. The synthesis and PW menus below follow the
  // same pattern.
  Item(smooth, "NonRelativizedSmo", QStringLiteral("&Non-Relativized"), &SynOutLogic::NonRelativizedSmoClick);
  RelativizedSmo = Item(smooth, "RelativizedSmo", QStringLiteral("&Relativized"), &SynOutLogic::RelativizedSmoClick);
  QMenu* mean = file->addMenu(QStringLiteral("&Mean Map"));
  mean->setObjectName(QStringLiteral("MeanMap1"));
  // A submenu is greyed out or hidden in its parent through its menu action, so that action is
  // what ShowState needs. The same holds for OutputPWTables1.
  MeanMap1 = mean->menuAction();
  Item(mean, "Saveasmeasureddata1", QStringLiteral("Save as &Measured Data"), &SynOutLogic::Saveasmeasureddata1Click);
  file->addSeparator();
  QMenu* synthesis = file->addMenu(QStringLiteral("Save as &Synthesis Map"));
  synthesis->setObjectName(QStringLiteral("SaveasSynthesisMap1"));
  Item(synthesis, "NonRelativized2", QStringLiteral("&Non-Relativized"), &SynOutLogic::NonRelativized2Click);
  Relativized2 = Item(synthesis, "Relativized2", QStringLiteral("&Relativized"), &SynOutLogic::Relativized2Click);
  Item(file, "SaveAsCyclan", QStringLiteral("Save as &Cyclan Map"), &SynOutLogic::SaveAsCyclanClick);
  QMenu* pw = file->addMenu(QStringLiteral("Output &PW Tables"));
  pw->setObjectName(QStringLiteral("OutputPWTables1"));
  OutputPWTables1 = pw->menuAction();
  Item(pw, "PWNonRelativized", QStringLiteral("&Non-Relativized"), &SynOutLogic::PWNonRelativizedClick);
  PWRelativized = Item(pw, "PWRelativized", QStringLiteral("&Relativized"), &SynOutLogic::PWRelativizedClick);
  Tecplot1 = Item(file, "Tecplot1", QStringLiteral("&Tecplot"), &SynOutLogic::Tecplot1Click);
  file->addSeparator();
  Item(file, "Exit1", QStringLiteral("&Close"), &SynOutLogic::Exit1Click);
  // Title and Reference sit directly on the menu bar and run their commands without a submenu.
  // They use the same handlers as the first two buttons of the panel.
  OnLogic(NamedItem(MainMenu, "Title1", QStringLiteral("&Title")), &SynOutLogic::EditTitleBtnClick);
  OnLogic(NamedItem(MainMenu, "Reference1", QStringLiteral("&Reference")), &SynOutLogic::Reference1Click);
  QMenu* scale = MainMenu->addMenu(QStringLiteral("&Scale"));
  scale->setObjectName(QStringLiteral("Scale2"));
  Item(scale, "Scale1", QStringLiteral("&Manually"), &SynOutLogic::Scale1Click);
  Item(scale, "Automatic1", QStringLiteral("&Automatic"), &SynOutLogic::Automatic1Click);
  AddHelpItem();

  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFixedWidth(205);
  panel->setFrameShape(QFrame::StyledPanel);
  panel->setFont(QFont(QStringLiteral("Arial")));
  auto* column = new QVBoxLayout(panel);
  RelativizedLbl = new QLabel(panel);
  RelativizedLbl->setObjectName(QStringLiteral("RelativizedLbl"));
  RelativizedLbl->setAlignment(Qt::AlignCenter);
  RelativizedLbl->setWordWrap(true);
  // Hidden until the logic's indicator asks for it; ShowState sets both its text and its
  // visibility.
  RelativizedLbl->hide();
  column->addWidget(RelativizedLbl);
  struct Button {
    const char* name;
    const char* caption;
    const char* hint;
    void (SynOutLogic::*handler)();
  };
  // One row per button, in the order they appear from top to bottom. A new command needs a row
  // here and a SynOutLogic method without arguments; the loop below does the wiring.
  const Button buttons[] = {
      {"EditTitleBtn", "Edit Map Title", "edit map title", &SynOutLogic::EditTitleBtnClick},
      {"ReferenceBtn", "Set Map Reference Point", "Define Reference Point", &SynOutLogic::Reference1Click},
      {"RelativizedBtn", "Relativize", "Data are Stored Non-Relativized", &SynOutLogic::RelativizedBtnClick},
      {"SaveSmoothBtn", "Save Smooth Data", "Save Smooth Data", &SynOutLogic::SaveSmoothBtnClick},
      {"SaveSynBtn", "Save Synthesis Data", "Save as Synthesis Tables", &SynOutLogic::SaveSynBtnClick},
      {"CyclanBtn", "Save Cyclan Map", "Store Cyclan Map", &SynOutLogic::SaveAsCyclanClick},
      {"ManuallBtn", "Scale Map Manually", "Scale Manually", &SynOutLogic::Scale1Click},
      {"ScaleAutomaticBtn", "Scale Map Automatically", "Scale Automatically", &SynOutLogic::Automatic1Click},
  };
  for (const Button& b : buttons) {
    QPushButton* button = CommandButton(nullptr, b.name, QString::fromLatin1(b.caption), QString::fromLatin1(b.hint));
    OnLogic(button, b.handler);
    column->addWidget(button);
    // Compared as a string, since == on two char pointers would compare addresses. This button is
    // kept because its hint and glyph change with the indicator; renaming its row without this
    // line would leave RelativizedBtn null, and ShowState uses it unchecked.
    if (std::string(b.name) == "RelativizedBtn") RelativizedBtn = button;
  }
  // The stretch takes the spare height and so holds the Exit button at the bottom of the panel.
  column->addStretch();
  QPushButton* closeBtn = CommandButton(nullptr, "CloseBtn", QStringLiteral("Exit"), QStringLiteral("Close"));
  OnLogic(closeBtn, &SynOutLogic::Exit1Click);
  column->addWidget(closeBtn);

  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setMinimumSize(1, 1);
  // The label must not take its size from its pixmap. With the usual policy a scaled picture would
  // become the label's size hint, and the window could not be made smaller than the picture last
  // shown.
  Image1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  // The picture follows its place, which the scaling controls share while
  // they show.
  HandleEventsOf(Image1, [this](QEvent* event) {
    if (event->type() == QEvent::Resize) ShowPictureScaled();
    return false;
  });
  // The scaling controls above the picture, which keeps the rest: nothing of
  // either is hidden under the other.
  ScalingPanel = new cambrel::ScalingPanel(
      context, [this](cambrel::ScalingPanel::Command c) { Run([this, c] { (logic_.*c)(); }); }, this);
  auto* right = new QVBoxLayout;
  right->setContentsMargins(0, 0, 0, 0);
  right->addWidget(ScalingPanel, 0, Qt::AlignLeft | Qt::AlignTop);
  // Stretch 1 against the controls' 0 gives the picture all the height that the scaling controls
  // leave.
  right->addWidget(Image1, 1);

  auto* body = new QHBoxLayout;
  body->setContentsMargins(0, 0, 0, 0);
  body->setSpacing(0);
  body->addWidget(panel);
  body->addLayout(right, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setMenuBar(MainMenu);
  layout->addLayout(body);
  ClosesOnRequest(logic_.Close);
  // Has to stay last: ShowState uses the actions, the label, the button and the scaling panel
  // without null checks. The window is still hidden here, so the glyph file is not read yet.
  Sync();
}

// Adds a named action to the menu and connects it to the logic. The action is returned for the
// callers that keep it for ShowState.
QAction* TSynOut::Item(QMenu* menu, const char* name, const QString& caption, void (SynOutLogic::*handler)()) {
  QAction* a = NamedItem(menu, name, caption);
  OnLogic(a, handler);
  return a;
}

// The counterpart of ScalingPanel->Show in ShowState. If the state were shown before this ran, the
// values just typed would be overwritten by the old ones.
void TSynOut::ReadWidgets() { ScalingPanel->Store(logic_.Scaling); }

// The logic goes first, so that the picture and the state shown are those after its activation.
// The picture file is read again at each activation.
void TSynOut::FormActivate() {
  logic_.FormActivate();
  ShowPicture();
  Sync();  // visible by now: reads the glyph
}

// Scales from the full picture in picture_ and not from the pixmap on the label, so repeated
// resizing does not add up losses. The aspect ratio is given up to fill the place. Resize events
// can arrive before the first activation, when picture_ is still null and nothing is drawn.
void TSynOut::ShowPictureScaled() {
  if (!picture_.isNull())
    Image1->setPixmap(picture_.scaled(Image1->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

// A file that cannot be read leaves picture_ null: the label is cleared, and later resizes do
// nothing until a load succeeds.
void TSynOut::ShowPicture() {
  picture_.load(FromPath(logic_.PicturePath(OutputPicture)));
  if (picture_.isNull()) {
    Image1->clear();
    return;
  }
  ShowPictureScaled();
}

void TSynOut::ShowState() {
  Tag = logic_.Tag;
  const SynOutMenus& menus = logic_.Menus;
  Tecplot1->setVisible(menus.TecplotVisible);
  OutputPWTables1->setVisible(menus.PWTablesVisible);
  MeanMap1->setEnabled(menus.MeanMapEnabled);
  RelativizedSmo->setEnabled(menus.RelativizedSmoEnabled);
  Relativized2->setEnabled(menus.Relativized2Enabled);
  PWRelativized->setEnabled(menus.PWRelativizedEnabled);
  // The three comparisons test one value against different choices, so at most one item ends up
  // checked.
  Default1->setChecked(menus.Decimal == DecimalChoice::Default);
  Point1->setChecked(menus.Decimal == DecimalChoice::Point);
  Comma1->setChecked(menus.Decimal == DecimalChoice::Comma);

  const RelativizedIndicator& indicator = logic_.Indicator;
  // Caption and hint are Windows-1252 texts and need converting, while the glyph is a file name.
  RelativizedLbl->setText(QStringFromCp1252(indicator.Caption));
  RelativizedLbl->setVisible(indicator.LabelVisible);
  RelativizedBtn->setToolTip(QStringFromCp1252(indicator.Hint));
  // The property records the glyph's name even while the window is hidden; the icon itself follows
  // in ShowGlyph once the window is visible.
  RelativizedBtn->setProperty("Glyph", QString::fromStdString(indicator.Glyph));
  if (isVisible()) ShowGlyph();
  ScalingPanel->Show(logic_.Scaling);
}

// Read from its file only while the window is shown: the window is created
// hidden at start, and reading a picture file loads the image readers.
void TSynOut::ShowGlyph() {
  // A picture that cannot be loaded gives a null icon, and the button then shows its caption
  // alone.
  RelativizedBtn->setIcon(QIcon(QPixmap(FromPath(logic_.PicturePath(logic_.Indicator.Glyph.c_str())))));
}

}  // namespace cambrel
