// The "Map Description" and design-point dialogs, their logic through the
// scripted prompts and their widgets; and the line store the digitizer shares
// with the data editor.

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "../ui/WindowFixture.h"
#include "app/DsPtInputLogic.h"
#include "app/DsPtInput.h"
#include "app/LineEntry.h"
#include "app/MapTitleFormLogic.h"
#include "app/MapTitleForm.h"
#include "ui/core/WindowRunner.h"
#include "EditorTestMaps.h"
#include "model/NumberText.h"
#include "model/Thermodynamics.h"

using namespace cambrel;
using namespace cambrel::test;

namespace {
using Texts = std::vector<std::string>;
}

// Runs the logic behind two data-entry dialogs against scripted prompts and windows, then drives
// the real widgets through clicks, keys and the close box. The logic tests walk tables: a row
// holds the input and the messages and model fields that must result, and each row gets a new
// model, so no row leans on an earlier one. The last test instead calls StoreMeasuredLine several
// times on one model, and there the order of the calls matters, because later checks rest on what
// earlier calls left behind.
class DataEntryDialogsTest : public QObject {
  Q_OBJECT
 private slots:
  void MapDescriptionStoresTheChoices();
  void MapDescriptionForm();
  void DesignPointChecks();
  void DesignPointForm();
  void StoreMeasuredLineForTheDigitizer();
};

void DataEntryDialogsTest::MapDescriptionStoresTheChoices() {
  using D = MapDescription;
  // The dialog's fields as typed and chosen; the title a plain text, so that
  // the table builds no strings of its own.
  struct Typed {
    const char* title;
    D::MapType type;
    D::EfficiencyKind efficiency;
    D::Relativization relative;
  };
  struct Case {
    Typed d;
    std::vector<Answer> answers;
    // Message and question texts in the order they appear.
    Texts shown;
    bool accepted;
    // The number stored for the map type: 1 for a compressor, 11 for a fan whose bypass question
    // is answered Yes, 21 for a propeller.
    std::uint8_t type;
    // `quotient` counts only where `relativized` is true; in the other rows it is a filler and is
    // not compared.
    bool fan, bypass, propeller, relativized, quotient, polytropic, designPointAsked;
    const char* title;
  };
  // The emptiness check comes before the trimming: "" is refused, while three blanks pass and are
  // stored as "". Trailing blanks are cut from the stored title, so "Fan  " becomes "Fan".
  const std::vector<Case> cases = {
      {{"", D::Compressor, D::Isentropic, D::Absolute}, {}, {"Enter a map title"}, false, 0, false, false, false,
       false, false, false, false, ""},
      {{"   ", D::Compressor, D::Isentropic, D::Absolute}, {}, {}, true, 1, false, false, false, false, false, false,
       false, ""},
      {{"Fan  ", D::Fan, D::Polytropic, D::Absolute}, {Answer::Yes}, {"Do you have bypass ratio for each mesured point?"},
       true, 11, true, true, false, false, false, true, false, "Fan"},
      {{"HP", D::Compressor, D::Polytropic, D::PressureRatioQuotient}, {}, {}, true, 1, false, false, false, true,
       true, true, true, "HP"},
      {{"LP", D::Compressor, D::Isentropic, D::PressureRiseQuotient}, {}, {}, true, 1, false, false, false, true,
       false, false, true, "LP"},
      // The groups mean nothing for a propeller, whatever they show.
      {{"Prop", D::Propeller, D::Polytropic, D::PressureRiseQuotient}, {}, {}, true, 21, false, false, true, false,
       false, false, false, "Prop"},
  };
  for (const Case& c : cases) {
    auto model = NewMapModel();
    MapModel& m = *model;
    // A known old title makes it visible that a refused dialog leaves the model's title alone.
    m.MapTitle = "old";
    ScriptedPrompts prompts;
    for (Answer a : c.answers) prompts.AnswerNext(a);
    ScriptedWindowRunner windows;
    bool polytropicWhenAsked = false;
    // The callback reads the model while the design-point window is being run, so it shows that
    // the efficiency kind is stored before the window opens, not after it closes.
    windows.Script(FormId::DsPtInput, 0, [&] { polytropicWhenAsked = m.PolytropicInput; });
    QCOMPARE(AcceptMapDescription(D{c.d.title, c.d.type, c.d.efficiency, c.d.relative}, m, prompts, windows),
             c.accepted);
    QCOMPARE(prompts.Texts(), c.shown);
    if (!c.accepted) {
      QCOMPARE(m.MapTitle, std::string("old"));
      continue;
    }
    QCOMPARE(m.MapTypeIndicator, c.type);
    QCOMPARE(m.SecondaryDataPresent, c.fan);
    QCOMPARE(m.BypassRatioGiven, c.bypass);
    QCOMPARE(m.PropellerMap, c.propeller);
    QCOMPARE(m.RelativizedMap, c.relativized);
    if (c.relativized) QCOMPARE(m.PressureRatioQuotientInput, c.quotient);
    QCOMPARE(m.PolytropicInput, c.polytropic);
    QCOMPARE(windows.Order().size(), std::size_t(c.designPointAsked ? 1 : 0));
    // The design point is asked for an efficiency of the chosen kind.
    if (c.designPointAsked) QCOMPARE(polytropicWhenAsked, c.polytropic);
    QCOMPARE(m.MapTitle, std::string(c.title));
  }
}

// Follows one form through three openings, ended by OK, the close box and Escape. Tag tells how
// the window ended: 0 for OK, 1 for a cancel.
void DataEntryDialogsTest::MapDescriptionForm() {
  WindowFixture<TMapTitleForm> w;
  TMapTitleForm& form = w.form;
  form.show();
  QCOMPARE(form.windowTitle(), QStringLiteral("Map Description"));
  QVERIFY(form.MapTypes->button(0)->isChecked());
  QVERIFY(form.RadioGroup2->isEnabled());
  // Button 2 disables both groups and button 0 must enable them again, so their state has to
  // follow every change of the map type.
  form.MapTypes->button(2)->click();
  QVERIFY(!form.RadioGroup2->isEnabled());
  QVERIFY(!form.RadioGroup3->isEnabled());
  form.MapTypes->button(0)->click();
  QVERIFY(form.RadioGroup3->isEnabled());

  // The refused OK leaves the window open, and the same form accepts the next click once a title
  // is there.
  form.OkBtn->click();
  QCOMPARE(w.prompts.Texts(), Texts{"Enter a map title"});
  QVERIFY(form.isVisible());
  form.MapTitleEdit->setText(QStringLiteral("Booster"));
  form.OkBtn->click();
  QVERIFY(!form.isVisible());
  QCOMPARE(form.Tag, 0);
  QCOMPARE(w.m.MapTitle, std::string("Booster"));

  // The close box counts as Cancel; the choices stay for the next opening.
  form.show();
  form.MapTitleEdit->setText(QStringLiteral("Other"));
  form.close();
  QCOMPARE(form.Tag, 1);
  QCOMPARE(w.m.MapTitle, std::string("Booster"));
  form.show();
  // Showing the form resets Tag; otherwise the 1 left by the close box would still stand at the
  // next opening. The text "Other" survives although it never reached the model.
  QCOMPARE(form.Tag, 0);
  QCOMPARE(form.MapTitleEdit->text(), QStringLiteral("Other"));
  QTest::keyClick(&form, Qt::Key_Escape);
  QCOMPARE(form.Tag, 1);
}

void DataEntryDialogsTest::DesignPointChecks() {
  struct Case {
    // The texts in the order pressure ratio, mass flow, efficiency, speed.
    DesignPointFields f;
    bool polytropic;
    float measuredEfficiency;  // 0: no measured data
    const char* message;       // empty: closes
  };
  // The pressure-ratio limit excludes 1.0001 itself, while 1.00011 passes. In the row with "x" and
  // "0" the unreadable pressure ratio is not what gets reported; the mass-flow message comes
  // instead. The efficiency is held against the measured data: 0.95 * 1.05 = 0.9975 is over 0.99,
  // but 0.94 * 1.05 = 0.987 is not. Without measured data even an efficiency of 5 closes the
  // dialog.
  const std::vector<Case> cases = {
      {{"2", "1", "0.9", "1"}, false, 0, ""},
      {{"1.0001", "1", "0.9", "1"}, false, 0, "Pressure Ratio is too low."},
      {{"1.00011", "1", "0.9", "1"}, false, 0, ""},
      {{"2", "0", "0.9", "1"}, false, 0, "Mass Flow must be greater than 0"},
      {{"2", "", "0.9", "1"}, false, 0, "Mass Flow format error."},
      {{"x", "0", "0.9", "1"}, false, 0, "Mass Flow must be greater than 0"},
      {{"2", "1", "0", "1"}, false, 0, "Efficiency must be greater than 0"},
      {{"2", "1", "0.95", "1"}, false, 1.05f, "This setting yields efficiency>0.99"},
      {{"2", "1", "0.94", "1"}, false, 1.05f, ""},
      {{"2", "1", "5", "1"}, true, 0, ""},
      {{"2", "1", "0,9", "1"}, false, 0, ""},
      {{"2", "1", "0.9", "0"}, false, 0, "Speed format error."},
      {{"2", "1", "0.9", "-"}, false, 0, "Speed format error."},
      {{"2", "1", "0.9", "1.5"}, false, 0, ""},
  };
  for (const Case& c : cases) {
    auto model = c.measuredEfficiency > 0 ? CompressorMap(3) : NewMapModel();
    MapModel& m = *model;
    if (c.measuredEfficiency > 0) {
      m.MeasuredEfficiency[2][3] = c.measuredEfficiency;
      // The row with 0.94 must still close with this entry in the table, so the limit check has to
      // pass over it.
      m.MeasuredEfficiency[1][1] = MissingEfficiency;  // not an efficiency at all
    }
    m.PolytropicInput = c.polytropic;
    ScriptedPrompts prompts;
    const bool closes = DesignPointCloseQuery(c.f, m, prompts);
    const std::string message = c.message;
    QCOMPARE(closes, message.empty());
    QCOMPARE(prompts.Texts(), message.empty() ? Texts{} : Texts{message});
    if (closes) {
      double eff = 0, speed = 0;
      ParseNumber(c.f.Efficiency, eff);
      ParseNumber(c.f.Speed, speed);
      // The efficiency goes to the field of the chosen kind. The expected numbers come from
      // ParseNumber too, so the row with "0,9" is held against that function's reading of the
      // comma.
      QCOMPARE(c.polytropic ? m.DesignPolytropicEfficiency : m.DesignEfficiency, eff);
      QCOMPARE(m.DesignSpeed, speed);
    }
  }
  // Readable values are stored even when a later check fails.
  auto model = NewMapModel();
  ScriptedPrompts prompts;
  QVERIFY(!DesignPointCloseQuery({"3", "0", "0.8", "1"}, *model, prompts));
  QCOMPARE(model->DesignPressureRatio, 3.0);
  // The refused 0 is itself stored, and so is the efficiency entered after it. A refusal therefore
  // does not mean that the model is unchanged.
  QCOMPARE(model->DesignMassFlow, 0.0);
  QCOMPARE(model->DesignEfficiency, 0.8);

  // The keys: digits, Backspace, Tab and the system's separator only.
  for (char sep : {'.', ','}) {
    for (char32_t key : {U'7', U'\b', U'\t', static_cast<char32_t>(sep)}) {
      // The filter works through the reference: it sets a refused key to 0 and leaves an accepted
      // one as it was, hence the copy.
      char32_t k = key;
      FilterDesignPointKey(k, sep, prompts);
      QCOMPARE(k, key);
    }
    // The separator that is not the system's is refused as well: with '.' in force ',' is dropped,
    // and the other way round.
    for (char32_t key : {U'-', U'e', U'x', static_cast<char32_t>(sep == '.' ? ',' : '.')}) {
      // New prompts for each key, so that the beep count is that key's alone.
      ScriptedPrompts beeps;
      char32_t k = key;
      FilterDesignPointKey(k, sep, beeps);
      QCOMPARE(k, char32_t(0));
      QCOMPARE(beeps.Beeps(), 1);
    }
  }
}

void DataEntryDialogsTest::DesignPointForm() {
  auto model = NewMapModel();
  ClearMeasuredData(*model);
  model->PolytropicInput = true;
  model->DesignPolytropicEfficiency = 0.875;
  ScriptedPrompts prompts;
  TDsPtInput form(*model, prompts);
  form.show();
  QCOMPARE(form.windowTitle(), QStringLiteral("De-relativize the map with ..."));
  // With PolytropicInput set, both the label and the number come from the polytropic side: 0.875
  // is the value stored above.
  QCOMPARE(form.EffLbl->text(), QStringLiteral("Polytropic Efficiency"));
  QCOMPARE(form.RefEffEdit->text(), QStringLiteral("0.875"));
  QCOMPARE(form.RefPressEdit->text(), QStringLiteral("2"));
  QCOMPARE(form.RefSpdEdit->text(), QStringLiteral("1"));
  // A refused key is dropped with a beep.
  form.RefPressEdit->clear();
  // Of these characters '-' and 'e' are refused, which leaves 1.0002 and two beeps. That value
  // lies just over the 1.0001 limit, so it is the mass flow that holds the window open below.
  QTest::keyClicks(form.RefPressEdit, "1-e.0002");
  QCOMPARE(form.RefPressEdit->text(), QStringLiteral("1.0002"));
  QCOMPARE(prompts.Beeps(), 2);
  // The close box runs the checks too.
  form.RefMassEdit->setText(QStringLiteral("0"));
  form.close();
  QVERIFY(form.isVisible());
  QCOMPARE(prompts.Texts(), Texts{"Mass Flow must be greater than 0"});
  form.RefMassEdit->setText(QStringLiteral("1.5"));
  form.OKBtn->click();
  QVERIFY(!form.isVisible());
  QCOMPARE(model->DesignPressureRatio, 1.0002);
  QCOMPARE(model->DesignMassFlow, 1.5);
}

void DataEntryDialogsTest::StoreMeasuredLineForTheDigitizer() {
  auto model = CompressorMap(3);
  MapModel& m = *model;
  m.RefMassFlow = 20;
  m.RefMach = 0.5;
  // Values other than false and 0 make it visible that the empty call below leaves both fields
  // alone.
  m.SpeedLineInterpolated[2] = true;
  m.SurgePointIndex[2] = 3;

  // No points: the count goes to 0, the surge point and the flag stay.
  StoreMeasuredLine(m, 2, {}, false);
  QCOMPARE(m.PointsPerSpeedLine[2], std::uint8_t(0));
  QCOMPARE(m.SurgePointIndex[2], std::uint8_t(3));
  QVERIFY(m.SpeedLineInterpolated[2]);

  std::vector<EnteredPoint> points(3);
  points[0].PressureRatio = 1.5, points[0].MassFlow = 12, points[0].Efficiency = 0.75;
  points[1].Surge = true, points[1].PressureRatio = 1.75, points[1].MassFlow = 11, points[1].Efficiency = 0.8;
  points[2].Surge = true, points[2].PressureRatio = 2, points[2].MassFlow = 10;  // efficiency kept
  StoreMeasuredLine(m, 2, points, false);
  QCOMPARE(m.PointsPerSpeedLine[2], std::uint8_t(3));
  QCOMPARE(m.SurgePointIndex[2], std::uint8_t(3));  // the last mark wins
  QVERIFY(!m.SpeedLineInterpolated[2]);
  // Points are passed from index 0 but stored from 1, so points[1] with its flow of 11 lands at
  // [2][2].
  QCOMPARE(m.MeasuredMassFlow[2][2], 11.0f);
  QCOMPARE(m.MeasuredEfficiency[2][3], 0.84375f);
  // Mach is not entered but derived from the mass flow of 12. The cast gives the expected value
  // the same rounding as the stored float.
  QCOMPARE(m.MeasuredMach[2][1], static_cast<float>(MachFromCorrectedFlow(m, 12)));
  QVERIFY(!m.BypassRatioGiven);

  points.resize(1);
  points[0].Surge = false;
  points[0].BypassRatio = 0;
  // With the last argument true, a ratio of 0 must not raise the flag and 4.5 must. A call with
  // false clears it, although the point still holds 4.5.
  m.BypassRatioGiven = false;
  StoreMeasuredLine(m, 1, points, true);
  QVERIFY(!m.BypassRatioGiven);
  // A line stored with points but without a mark ends with surge index 0, unlike the empty line
  // above, which keeps its old index.
  QCOMPARE(m.SurgePointIndex[1], std::uint8_t(0));
  points[0].BypassRatio = 4.5;
  StoreMeasuredLine(m, 1, points, true);
  QVERIFY(m.BypassRatioGiven);
  StoreMeasuredLine(m, 1, points, false);
  QVERIFY(!m.BypassRatioGiven);
  // Lines outside 1..60 are not touched.
  StoreMeasuredLine(m, 61, points, false);
  StoreMeasuredLine(m, 0, points, false);
  QCOMPARE(m.PointsPerSpeedLine[0], std::uint8_t(0));
}

QTEST_MAIN(DataEntryDialogsTest)
#include "DataEntryDialogsTest.moc"
