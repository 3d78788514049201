// The options dialog: what it shows of the gas model in either unit system,
// what it stores when it closes and when it refuses to close.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "app/OptionsForm.h"
#include "ui/core/HelpDesk.h"
#include "model/GasModel.h"
#include "model/MapModel.h"
#include "model/Prompts.h"
#include "model/Thermodynamics.h"

using namespace cambrel;

namespace {

using Texts = std::vector<std::string>;
// Ends every refusal message expected in RefusedInput; the "\r" starts a new line after the error
// itself.
const std::string Rectify = "\rYou can close this window only after rectifying the problem.";

// The form is built on references to the model, the prompts and the help, so it is declared last:
// members are destroyed in reverse order, and the form goes first.
struct Dialog {
  std::unique_ptr<MapModel> m = NewMapModel();
  ScriptedPrompts prompts;
  RecordedHelp help;
  std::unique_ptr<TOptionsForm> form;

  Dialog() {
    SetDefaultGasModel(*m);
    form = std::make_unique<TOptionsForm>(*m, prompts, help);
  }
  // A failed QVERIFY returns from this helper only; the calling test runs on.
  void Open() {
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
  }
  void Choose(GasModelChoice c) { QTest::mouseClick(form->Item(c), Qt::LeftButton); }
  // Clearing first makes the typed text replace the old one. The characters arrive as key events,
  // so the field's key checks see each of them; an empty text just leaves the field empty.
  void Type(QLineEdit* edit, const char* text) {
    edit->clear();
    QTest::keyClicks(edit, QString::fromLatin1(text));
  }
  // OK; true when the dialog closed.
  bool Ok() {
    // Closing is judged by visibility alone, so the dialog must have been opened before; one never
    // shown would count as closed.
    QTest::mouseClick(form->OkButton(), Qt::LeftButton);
    return !form->isVisible();
  }
};

// US units as the unit switch leaves them.
void SwitchToUS(MapModel& m) {
  // Call this before Open, so that the fields are filled in US units. 4184 is the number of
  // J/(kg*K) in one BTU/(lbm*R).
  m.UnitsSI = false;
  m.WorkUnitFactor = 4184.0;
}

}  // namespace

class OptionsFormTest : public QObject {
  Q_OBJECT
 private slots:
  void ConstantExponentAndGasConstant();
  void TrueAirProperties();
  void UnitsOnDisplayAndStored();
  void RefusedInput();
  void KeysThatCannotBelongToANumber();
};

void OptionsFormTest::ConstantExponentAndGasConstant() {
  Dialog d;
  // A measured point, so that its specific work follows the gas model.
  d.m->NumSpeedLines = 1;
  d.m->PointsPerSpeedLine[1] = 1;
  d.m->SpeedValues[1] = 1.0f;
  d.m->MeasuredPressureRatio[1][1] = 2.0f;
  d.m->MeasuredEfficiency[1][1] = 0.8f;
  d.Open();
  QVERIFY(d.form->Item(GasModelChoice::AirProperties)->isChecked());
  QVERIFY(!d.form->GammaEdit()->isEnabled() && d.form->T1Edit()->isEnabled());
  d.Choose(GasModelChoice::ConstantExponent);
  QVERIFY(d.form->GammaEdit()->isEnabled() && d.form->REdit()->isEnabled() && !d.form->T1Edit()->isEnabled());
  d.Type(d.form->GammaEdit(), "1.3");
  d.Type(d.form->REdit(), "287");
  QVERIFY(d.Ok());
  QVERIFY(d.prompts.Log().empty());
  QVERIFY(d.m->IdealGasMode);
  QCOMPARE(d.m->GasGamma, 1.3);
  QCOMPARE(d.m->GasR, 287.0);
  // The exponent is (gamma - 1) / gamma, here about 0.2308, and Cp is gamma / (gamma - 1) * R,
  // about 1243.67.
  QCOMPARE(d.m->GasExponent, 0.3 / 1.3);
  QCOMPARE(d.m->GasCp, 1.3 / 0.3 * 287);
  QCOMPARE(d.m->InletTemperature, 288.15);
  // The expected work is computed from the model as OK left it, so a work still based on the
  // former gas would differ. The cast matches the float the map stores.
  QCOMPARE(d.m->MeasuredSpecificWork[1][1], static_cast<float>(WorkFromPressureRatio(*d.m, 2.0, 0.8)));

  // The next opening keeps the choice and shows the stored values.
  d.Open();
  QVERIFY(d.form->Item(GasModelChoice::ConstantExponent)->isChecked());
  QCOMPARE(d.form->GammaEdit()->text(), QStringLiteral("1.300"));
  QCOMPARE(d.form->REdit()->text(), QStringLiteral("287.00"));
  QCOMPARE(d.form->RLbl()->text(), QStringLiteral("J/(kg*K)"));
}

void OptionsFormTest::TrueAirProperties() {
  Dialog d;
  // The model is put in ideal gas mode directly and no radio button is clicked; OK must still
  // store the air model, with gamma and R back at 1.4 and 287.
  d.m->IdealGasMode = true;
  d.m->GasGamma = 1.3;
  d.m->GasR = 300;
  d.Open();
  d.Type(d.form->T1Edit(), "300");
  QVERIFY(d.Ok());
  QVERIFY(!d.m->IdealGasMode);
  QCOMPARE(d.m->GasGamma, 1.4);
  QCOMPARE(d.m->GasR, 287.0);
  QCOMPARE(d.m->InletTemperature, 300.0);
  // The copy already holds the new 300 K. Deriving its values afresh shows whether OK updated the
  // enthalpy and entropy function along with the temperature.
  TGasModel expected = *d.m;
  UpdateGasModelDerived(expected);
  QCOMPARE(d.m->InletEnthalpy, expected.InletEnthalpy);
  QCOMPARE(d.m->InletEntropyFunction, expected.InletEntropyFunction);
  QCOMPARE(d.m->GasExponent, 0.4 / 1.4);
}

void OptionsFormTest::UnitsOnDisplayAndStored() {
  Dialog d;
  SwitchToUS(*d.m);
  d.Open();
  // 288.15 K * 1.8 = 518.67 R.
  QCOMPARE(d.form->T1Edit()->text(), QStringLiteral("518.67"));
  QCOMPARE(d.form->T1Lbl()->text(), QStringLiteral("R"));
  QCOMPARE(d.form->REdit()->text(), QStringLiteral("0.0685946"));  // 287 / 4184
  QCOMPARE(d.form->RLbl()->text(), QStringLiteral("BTU/(lbm*R)"));
  d.Type(d.form->T1Edit(), "540");
  if (qEnvironmentVariableIsSet("CAMBREL_SHOT_DIR"))  // to look at the dialog
    d.form->grab().save(qEnvironmentVariable("CAMBREL_SHOT_DIR") + "/options-us.png");
  QVERIFY(d.Ok());
  // 540 R / 1.8 = 300 K: the model stays in SI whatever the display shows.
  QCOMPARE(d.m->InletTemperature, 300.0);
  d.Open();
  QCOMPARE(d.form->T1Edit()->text(), QStringLiteral("540.00"));

  d.Choose(GasModelChoice::ConstantExponent);
  d.Type(d.form->REdit(), "0.0625");
  QVERIFY(d.Ok());
  QCOMPARE(d.m->GasR, 0.0625 * 4184);
  // Storing a constant exponent puts the inlet temperature back to 288.15 K, although 300 K was
  // stored just before.
  QCOMPARE(d.m->InletTemperature, 288.15);
}

void OptionsFormTest::RefusedInput() {
  Dialog d;
  d.Open();
  d.Choose(GasModelChoice::ConstantExponent);
  const TGasModel before = *d.m;
  // The second loop below reuses this type with the T1 text in r and gamma left empty.
  struct Case {
    const char* gamma;
    const char* r;
    std::string message;
  };
  // Gamma must exceed 1, since Cp divides by gamma - 1, and R must exceed 0. Numbers out of range
  // give the value error, texts that are no number the format error.
  for (const Case& c : {Case{"1", "287", "Input value error." + Rectify}, Case{"0.9", "287", "Input value error." + Rectify},
                        Case{"1.4", "0", "Input value error." + Rectify}, Case{"1.4", "-287", "Input value error." + Rectify},
                        Case{"1.4", "", "Input format error." + Rectify},
                        Case{"1.4.1", "287", "Input format error." + Rectify}}) {
    // Without this the log would still hold the messages of the previous case.
    d.prompts.ClearLog();
    d.Type(d.form->GammaEdit(), c.gamma);
    d.Type(d.form->REdit(), c.r);
    QVERIFY2(!d.Ok(), c.gamma);
    QCOMPARE(d.prompts.Texts(), Texts{c.message});
    // Nothing is stored until every field is valid, and the texts stay.
    QCOMPARE(d.m->IdealGasMode, before.IdealGasMode);
    QCOMPARE(d.m->GasGamma, before.GasGamma);
    QCOMPARE(d.m->GasR, before.GasR);
    QCOMPARE(d.form->GammaEdit()->text(), QString::fromLatin1(c.gamma));
  }
  // The system menu's close is refused the same way.
  d.prompts.ClearLog();
  // The fields still hold the last case, gamma "1.4.1", hence the format error.
  d.form->close();
  QVERIFY(d.form->isVisible());
  QCOMPARE(d.prompts.Texts(), Texts{"Input format error." + Rectify});

  // Gamma still reads "1.4.1", yet the final OK succeeds: only the fields of the chosen gas model
  // are checked.
  d.Choose(GasModelChoice::AirProperties);
  // An empty T1 has a message of its own, unlike an empty R.
  for (const Case& c : {Case{"", "", "T1 input error." + Rectify}, Case{"", "0", "Input value error." + Rectify},
                        Case{"", "-10", "Input value error." + Rectify}}) {
    d.prompts.ClearLog();
    d.Type(d.form->T1Edit(), c.r);
    QVERIFY(!d.Ok());
    QCOMPARE(d.prompts.Texts(), Texts{c.message});
    QCOMPARE(d.m->InletTemperature, before.InletTemperature);
  }
  d.Type(d.form->T1Edit(), "288,15");  // either separator reads
  QVERIFY(d.Ok());
  QCOMPARE(d.m->InletTemperature, 288.15);
}

void OptionsFormTest::KeysThatCannotBelongToANumber() {
  Dialog d;
  d.Open();
  d.Type(d.form->T1Edit(), "2a9x3");
  // "a" and "x" are dropped with one beep each, which leaves 293 and two beeps.
  QCOMPARE(d.form->T1Edit()->text(), QStringLiteral("293"));
  QCOMPARE(d.prompts.Beeps(), 2);
  // Editing keys must pass the same check: Backspace turns 293 into 29, Left only moves the
  // cursor, and neither beeps.
  QTest::keyClick(d.form->T1Edit(), Qt::Key_Backspace);
  QTest::keyClick(d.form->T1Edit(), Qt::Key_Left);
  QCOMPARE(d.form->T1Edit()->text(), QStringLiteral("29"));
  QCOMPARE(d.prompts.Beeps(), 2);
}

QTEST_MAIN(OptionsFormTest)

#include "OptionsFormTest.moc"
