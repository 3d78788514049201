/*
 * Builds a form of edits, readouts and a map picture around logic_, whose strings hold the texts
 * of the edits. ReadWidgets copies the edits into those strings and ShowState writes the strings
 * back, so a command has to find the typed texts already read in or it would work on old ones.
 * Typing in the pressure or mass flow edit runs a logic step of its own; typing in the other three
 * only stores the texts.
 */
#include "shaping/qt/ReferenceInput.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "drawing/qt/PaintBox.h"
#include "drawing/qt/QtText.h"
#include "model/Prompts.h"
#include "ui/CommandButtons.h"
#include "ui/NumericEditFilter.h"
#include "ui/PicturePane.h"
#include "ui/core/HelpTopics.h"

namespace cambrel {

namespace {

QLineEdit* Edit(QWidget* parent, const char* name) {
  // The parent owns the edit, so the pointer the form keeps needs no delete.
  auto* e = new QLineEdit(parent);
  e->setObjectName(QString::fromLatin1(name));
  return e;
}

QLabel* Label(QWidget* parent, const char* name, const QString& text) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QString::fromLatin1(name));
  return l;
}

}  // namespace

TReferenceInput::TReferenceInput(const WindowContext& context, QWidget* parent)
    : LogicWindow(context, "ReferenceInput", QStringLiteral("Map Reference Point"), HelpTopic::ReferenceInput, parent,
                  context.Model, context.Prompts, context.Plot, context.AxisTexts) {
  AddCloseItem();
  auto* left = new QWidget(this);
  auto* leftLayout = new QVBoxLayout(left);
  AutomaticBtn = CommandButton(left, "AutomaticBtn", QStringLiteral("Automatic Selection"),
                        QStringLiteral("select the reference point automatically"));
  ReadBtn = CommandButton(left, "ReadBtn", QStringLiteral("Pick a Point"), QStringLiteral("click in the map to set the point"));
  ReadBtn->setCheckable(true);
  leftLayout->addWidget(AutomaticBtn);
  leftLayout->addWidget(ReadBtn);
  auto* form = new QFormLayout;
  RefPressEdit = Edit(left, "RefPressEdit");
  RefMassEdit = Edit(left, "RefMassEdit");
  RefFlowCoeffEdit = Edit(left, "RefFlowCoeffEdit");
  RefWorkCoeffEdit = Edit(left, "RefWorkCoeffEdit");
  RefMachEdit = Edit(left, "RefMachEdit");
  form->addRow(QStringLiteral("Pressure Ratio"), RefPressEdit);
  form->addRow(QStringLiteral("Mass Flow"), RefMassEdit);
  form->addRow(QStringLiteral("Flow Coeff @ Ref Pt"), RefFlowCoeffEdit);
  form->addRow(QStringLiteral("Work Coeff @ Ref Pt"), RefWorkCoeffEdit);
  form->addRow(QStringLiteral("Mach @ Ref Pt"), RefMachEdit);
  // The text is a filler; ShowState replaces it, for the first time in the Sync call at the end of
  // the constructor.
  MaxMachValueLbl = Label(left, "MaxMachValueLbl", QStringLiteral("Value"));
  RefSpdValueLbl = Label(left, "RefSpdValueLbl", QStringLiteral("Value"));
  RefBetaValueLbl = Label(left, "RefBetaValueLbl", QStringLiteral("Value"));
  // This caption is a member, unlike those of the other rows, because ShowState rewrites it from
  // EffCaption.
  EffLbl = Label(left, "EffLbl", QStringLiteral("Isentropic Efficiency"));
  RefEffValueLbl = Label(left, "RefEffValueLbl", QStringLiteral("Value"));
  form->addRow(QStringLiteral("Mach @ max Flow"), MaxMachValueLbl);
  form->addRow(QStringLiteral("Speed"), RefSpdValueLbl);
  form->addRow(QStringLiteral("Beta"), RefBetaValueLbl);
  form->addRow(EffLbl, RefEffValueLbl);
  leftLayout->addLayout(form);
  FreezeRefPoint = new QCheckBox(QStringLiteral("Freeze the Reference"), left);
  FreezeRefPoint->setObjectName(QStringLiteral("FreezeRefPoint"));
  leftLayout->addWidget(FreezeRefPoint);
  leftLayout->addStretch();
  SpeedButton1 = CommandButton(left, "SpeedButton1", QStringLiteral("Exit"), QStringLiteral("close this window"));
  leftLayout->addWidget(SpeedButton1);

  Map = AddPicture(
      ReferenceInputLogic::MapBox, "PaintBox1",
      [](const ReferenceInputLogic& l, int, DrawingSurface& s, int w, int h) { l.DrawMap(s, w, h); }, this);
  PaintBox1 = Map->Box;

  // One filter object serves all five edits. It belongs to the form, which deletes it.
  auto* keys = new NumericEditFilter(
      prompts_, [this] { return plot_.DecimalSeparator; }, this, ReferenceEditKey);
  for (QLineEdit* e : {RefPressEdit, RefMassEdit, RefFlowCoeffEdit, RefWorkCoeffEdit, RefMachEdit})
    e->installEventFilter(keys);
  // A pick reads the Mach number and shows every edit between two steps:
  // what is typed goes into the logic at once.
  for (QLineEdit* e : {RefFlowCoeffEdit, RefWorkCoeffEdit, RefMachEdit})
    connect(e, &QLineEdit::textEdited, this, [this] { ReadWidgets(); });

  LayOutBeside(left, Map);

  CloseBy(SpeedButton1);
  OnLogic(AutomaticBtn, &ReferenceInputLogic::AutomaticBtnClick);
  OnLogic(ReadBtn, &ReferenceInputLogic::ReadBtnClick);
  // textEdited is emitted for typing but not for setText, so ShowState can write into the edits
  // without starting these steps again.
  connect(RefPressEdit, &QLineEdit::textEdited, this, [this] { Run([this] { logic_.RefPressEditKeyUp(); }); });
  connect(RefMassEdit, &QLineEdit::textEdited, this, [this] { Run([this] { logic_.RefMassEditKeyUp(); }); });
  connect(FreezeRefPoint, &QCheckBox::clicked, this,
          [this](bool on) { Run([this, on] { logic_.FreezeRefPointClick(on); }); });
  SetFormSize(this, 1024, 768);
  // Has to follow the creation of the widgets, since ShowState uses nearly all of their pointers.
  Sync();  // the edits' defaults
}

void TReferenceInput::FormActivate() {
  CenterOnScreen();
  Run([this] { logic_.FormActivate(); });
}

bool TReferenceInput::FormCloseQuery() {
  // The query below is a direct call on the logic and not a Run, so the texts are read in
  // explicitly here.
  ReadWidgets();
  if (!logic_.FormCloseQuery()) return false;
  // Tag is taken over only once the logic has agreed to close; after a refusal the form keeps its
  // former value.
  Tag = logic_.Tag;
  return true;
}

// Copies all five texts each time, whichever edit changed, so the logic holds one consistent set.
// They are converted from Qt's Unicode to Windows-1252, and ShowState converts them back.
void TReferenceInput::ReadWidgets() {
  logic_.PressText = Cp1252FromQString(RefPressEdit->text());
  logic_.MassText = Cp1252FromQString(RefMassEdit->text());
  logic_.FlowCoeffText = Cp1252FromQString(RefFlowCoeffEdit->text());
  logic_.WorkCoeffText = Cp1252FromQString(RefWorkCoeffEdit->text());
  logic_.MachText = Cp1252FromQString(RefMachEdit->text());
}

void TReferenceInput::ShowState() {
  auto set = [](QLineEdit* e, const std::string& text) {
    const QString t = QStringFromCp1252(text);
    // setText would move the cursor to the end and drop the undo history. With a 5 typed after the
    // 1 of "1.2", the edit and the logic both hold "15.2", so nothing is written and the cursor
    // stays in place.
    if (e->text() != t) e->setText(t);
  };
  set(RefPressEdit, logic_.PressText);
  set(RefMassEdit, logic_.MassText);
  set(RefFlowCoeffEdit, logic_.FlowCoeffText);
  set(RefWorkCoeffEdit, logic_.WorkCoeffText);
  set(RefMachEdit, logic_.MachText);
  // EditsEnabled governs just the pressure and mass flow edits; the three below them on the form
  // are left as they are.
  RefPressEdit->setEnabled(logic_.EditsEnabled);
  RefMassEdit->setEnabled(logic_.EditsEnabled);
  MaxMachValueLbl->setText(QStringFromCp1252(logic_.MaxMachText));
  RefSpdValueLbl->setText(QStringFromCp1252(logic_.SpeedText));
  RefBetaValueLbl->setText(QStringFromCp1252(logic_.BetaText));
  RefEffValueLbl->setText(QStringFromCp1252(logic_.EffText));
  EffLbl->setText(QStringFromCp1252(logic_.EffCaption));
  // Neither setChecked call here emits clicked, so showing the state does not repeat the command.
  FreezeRefPoint->setChecked(logic_.Frozen);
  ReadBtn->setChecked(logic_.Reading);
  // Reading begins and ends with a button too.
  Map->ShowToolCursor();
}

}  // namespace cambrel
