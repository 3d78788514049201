/*
 * Drives the performance-table output window with mouse clicks, typed keys and triggered actions,
 * then checks widget texts, written files and the map model behind it. Widgets are found by object
 * name, so a renamed one breaks a test at run time, not at compile time. Replies, file names and
 * inputs are queued first; the command then consumes them, and the logged texts are compared.
 * Every test but the glyph test builds its own Fixture, so map, queues and temporary directory
 * start afresh. The scaling tests open the controls, type factors, copy them into the table and
 * press the scale button.
 */
#include "output/qt/SynOut.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "../core/DemoMap.h"
#include "model/Prompts.h"
#include "model/TextFile.h"
#include "ui/core/ScriptedWindowContext.h"

using namespace cambrel;

// Qt Test finds the test cases through the meta-object, which is why the class needs Q_OBJECT; the
// functions under "private slots" are what it runs.
class SynOutTest : public QObject {
  Q_OBJECT

  struct Fixture : ScriptedWindowContext<> {
    // The directory and its files are removed with the fixture. It is declared before form, so the
    // window is destroyed first and its directory outlasts it.
    QTemporaryDir dir;
    std::unique_ptr<TSynOut> form;
    explicit Fixture(std::unique_ptr<MapModel> map = test::DemoMap()) : ScriptedWindowContext(std::move(map)) {
      m.SmoothFileName = File("demo.SMO");
      // Replaces the reference dialog: when the window asks for it, this lambda writes the
      // reference values straight into the model. It captures this, so a Fixture must stay where
      // it was built.
      windows.Script(FormId::ReferenceInput, 0, [this] {
        m.RefSpeed = 0.5;
        m.RefMassFlow = 5.75;
        m.RefPressureRatio = 1.375;
        m.RefEfficiency = 0.84375;
        m.RefMach = 0.5;
      });
      form = std::make_unique<TSynOut>(Context());
      form->show();
    }
    std::string File(const char* name) const { return (dir.path() + "/" + name).toStdString(); }
    // findChild gives null for an unknown name and the callers use the result directly, so the
    // name must match the objectName set in the window.
    QAction* Action(const char* name) { return form->findChild<QAction*>(name); }
    QPushButton* Button(const char* name) { return form->findChild<QPushButton*>(name); }
    template <class W = QWidget>
    W* Child(const char* name) {
      return form->findChild<W*>(name);
    }
    QTableWidget* Grid() { return Child<QTableWidget>("StringGrid1"); }
    // Row 0 holds the headings as ordinary cells, so speed line n stands in row n, the same index
    // the model's arrays use. Column 0 is the speed; 1, 2 and 3 are the factors on flow,
    // efficiency and pressure ratio.
    QString Cell(int row, int column) { return Grid()->item(row, column)->text(); }
    // Opens the scaling controls without saving first.
    void OpenScaling() {
      // Both replies are queued before the click, because the click handles its prompts before it
      // returns. The log is cleared afterwards so that a test compares only the texts its own
      // steps cause.
      prompts.AnswerNext(Answer::No);
      prompts.AnswerNext(Answer::No);
      QTest::mouseClick(Button("ManuallBtn"), Qt::LeftButton);
      prompts.ClearLog();
    }
    void Type(const char* edit, const char* text) {
      auto* e = Child<QLineEdit>(edit);
      // Selecting everything makes the first accepted key replace the old text. The keys go in one
      // at a time, so the edit's filter judges each character as it would for a user.
      e->selectAll();
      QTest::keyClicks(e, text);
    }
  };

 private slots:
  void layoutMenusAndActivation() {
    Fixture f;
    QCOMPARE(f.form->objectName(), QString("SynOut"));
    QCOMPARE(f.form->windowTitle(), QString("Output of performance tables"));
    QCOMPARE(f.form->size(), QSize(1024, 768));
    QStringList top;
    // Collected in menu bar order, so the comparison fails on a moved menu as well as on a renamed
    // or added one.
    for (QAction* a : f.form->findChild<QMenuBar*>("MainMenu")->actions()) top << a->text();
    QCOMPARE(top, QStringList({"&File", "&Title", "&Reference", "&Scale", "&Help"}));
    struct Item {
      const char* name;
      const char* caption;
    };
    for (Item i : {Item{"Default1", "&Default"}, Item{"Saveasmeasureddata1", "Save as &Measured Data"},
                   Item{"SaveAsCyclan", "Save as &Cyclan Map"}, Item{"Tecplot1", "&Tecplot"},
                   Item{"PWRelativized", "&Relativized"}, Item{"Exit1", "&Close"}})
      QCOMPARE(f.Action(i.name)->text(), QString(i.caption));
    // Hidden and disabled are checked separately: the first two entries must not be seen at all,
    // the next two must be greyed out. Relativized2 becomes enabled once the tables are
    // relativized.
    QVERIFY(!f.Action("Tecplot1")->isVisible());
    QVERIFY(!f.form->findChild<QMenu*>("OutputPWTables1")->menuAction()->isVisible());
    QVERIFY(!f.form->findChild<QMenu*>("MeanMap1")->menuAction()->isEnabled());
    QVERIFY(!f.Action("Relativized2")->isEnabled());
    QVERIFY(f.Action("Default1")->isChecked());
    QCOMPARE(f.Button("CyclanBtn")->text(), QString("Save Cyclan Map"));
    QCOMPARE(f.Button("CloseBtn")->text(), QString("Exit"));
    QCOMPARE(f.Button("RelativizedBtn")->toolTip(), QString("Switch to Relativized Table Output"));
    QVERIFY(!f.form->findChild<QLabel*>("RelativizedLbl")->isVisible());
    QCOMPARE(f.form->Tag, 0);
    QCOMPARE(f.form->property("HelpContext").toInt(), 300);
  }

  // Created hidden, as at start, the window reads no picture file; shown, it
  // has the indicator's glyph from the program directory.
  void theGlyphIsReadWhenTheWindowIsShown() {
    ScriptedWindowContext<> c(test::DemoMap());
    QTemporaryDir dir;
    // The directory and the picture have to be in place before show(), which is when the glyph is
    // read.
    c.m.ProgramDir = dir.path().toStdString();
    QImage glyph(20, 20, QImage::Format_RGB32);
    glyph.fill(Qt::darkYellow);
    QVERIFY(glyph.save(dir.filePath("LOCKOPEN.BMP")));
    TSynOut form(c.Context());
    auto* button = form.findChild<QPushButton*>("RelativizedBtn");
    QVERIFY(button->icon().isNull());
    form.show();
    // BMP stores the colour without loss and the image is filled evenly, so a pixel in the middle
    // of the 20 by 20 icon must match exactly.
    QCOMPARE(button->icon().pixmap(20).toImage().pixelColor(10, 10), QColor(Qt::darkYellow));
  }

  void relativizeShowsTheIndicatorAndTheTablesFollow() {
    Fixture f;
    QTest::mouseClick(f.Button("RelativizedBtn"), Qt::LeftButton);
    // One click opens exactly one window, the reference input, whose script supplies the values to
    // relativize with.
    QCOMPARE(f.windows.Log().size(), std::size_t{1});
    QVERIFY(f.windows.Log()[0].form == FormId::ReferenceInput);
    QVERIFY(f.windows.Log()[0].placement == Placement::OverMainWindow);
    auto* label = f.form->findChild<QLabel*>("RelativizedLbl");
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), QString("Data are Stored Relativized"));
    QCOMPARE(f.Button("RelativizedBtn")->property("Glyph").toString(), QString("LOCKSHUT.BMP"));
    QCOMPARE(f.Button("RelativizedBtn")->toolTip(), QString("Switch to Non-Relativized Table Output"));
    QVERIFY(f.Action("Relativized2")->isEnabled());

    // The file name is queued before the click that asks for it. The first line of the written
    // file then proves that the switch reaches the output and not just the label.
    f.prompts.FileNext(f.File("demo.SYN"));
    QTest::mouseClick(f.Button("SaveSynBtn"), Qt::LeftButton);
    std::vector<std::string> lines;
    QVERIFY(ReadTextLines(f.File("demo.SYN"), lines));
    QCOMPARE(QString::fromStdString(lines[0]), QString("Map is relativized with:"));
  }

  void hiddenCommandsAreReachedByName() {
    Fixture f;
    f.prompts.FileNext(f.File("demo.TCP"));
    // The action is not visible in the menu, yet triggering it still has to write the file and
    // move the check mark from Default1 to Point1.
    f.Action("Tecplot1")->trigger();
    std::vector<std::string> lines;
    QVERIFY(ReadTextLines(f.File("demo.TCP"), lines));
    QVERIFY(f.Action("Point1")->isChecked());
    QVERIFY(!f.Action("Default1")->isChecked());
  }

  void closeButtonClosesTheWindow() {
    Fixture f;
    QTest::mouseClick(f.Button("CloseBtn"), Qt::LeftButton);
    // The fixture's unique_ptr still owns the form, so closing may hide the window but must not
    // delete it; otherwise this call would touch a dead object.
    QVERIFY(!f.form->isVisible());
  }

  void scalingControlsLieAboveThePicture() {
    Fixture f(test::DemoFanMap());
    QVERIFY(!f.Grid()->isVisible());
    QVERIFY(!f.Button("ScaleBtn")->isVisible());
    f.OpenScaling();
    QVERIFY(f.Grid()->isVisible());
    // Above the picture, which keeps the rest of its place: neither hides
    // anything of the other.
    const QWidget* panel = f.form->findChild<QWidget*>("ScalingPanel");
    const QWidget* picture = f.form->findChild<QLabel*>("Image1");
    // geometry() is relative to a widget's parent, so these comparisons mean something only while
    // panel and picture share one.
    QVERIFY(!panel->geometry().intersects(picture->geometry()));
    QVERIFY(panel->geometry().bottom() < picture->geometry().top());
    QVERIFY(picture->height() > 100);
    // One heading row plus the map's three speed lines.
    QCOMPARE(f.Grid()->rowCount(), 4);
    QCOMPARE(f.Cell(0, 1), QString("Corr Flow"));
    QCOMPARE(f.Cell(0, 3), QString("Press Ratio"));
    QCOMPARE(f.Cell(2, 0), QString("0.75"));
    QCOMPARE(f.Cell(3, 2), QString("1"));
    // The speed column only labels the rows, so it must stay read-only; the factors start at 1,
    // which changes nothing.
    QVERIFY(!(f.Grid()->item(2, 0)->flags() & Qt::ItemIsEditable));
    QCOMPARE(f.Grid()->toolTip(), QString("empty fields are not allowed"));
    QCOMPARE(f.Child<QLabel>("Label1")->text(), QString("Factor on speed values"));
    QCOMPARE(f.Child<QToolButton>("FlowBtn")->toolTip(), QString("write to table"));
    QVERIFY(f.Child<QGroupBox>("EffRadioGroup")->isVisible());
    QVERIFY(f.Child<QGroupBox>("PressRadioGroup")->isVisible());

    // Spec Work: the stream choices go, the last column says what it scales.
    QTest::mouseClick(f.Child<QWidget>("RadioGroup1Item1"), Qt::LeftButton);
    QCOMPARE(f.Cell(0, 3), QString("Spec Work"));
    QCOMPARE(f.Child<QLabel>("Label4")->text(), QString("Factor on spec work"));
    QVERIFY(!f.Child<QGroupBox>("EffRadioGroup")->isVisible());

    // Activation hides the controls.
    f.form->hide();
    f.form->show();
    QVERIFY(!f.Grid()->isVisible());
  }

  void typedFactorsAreFilteredCopiedAndScaled() {
    Fixture f;
    f.form->activateWindow();
    // Keyboard focus exists only in an active window, and the hasFocus() check on the cell editor
    // below depends on it.
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    f.OpenScaling();
    // A factor is read whole, exponent and sign included, or refused.
    f.Type("Edit2", "1e-3");
    QCOMPARE(f.Child<QLineEdit>("Edit2")->text(), QString("1e-3"));
    QTest::mouseClick(f.Child<QToolButton>("FlowBtn"), Qt::LeftButton);
    for (int row = 1; row <= 3; ++row) QCOMPARE(f.Cell(row, 1), QString("0.001"));
    // Each character is one a number may contain, so the edit accepts the text; it is the copy
    // button that refuses the whole. The table keeps the 0.001 of the copy before.
    f.Type("Edit2", "1.5-");
    QTest::mouseClick(f.Child<QToolButton>("FlowBtn"), Qt::LeftButton);
    QCOMPARE(f.prompts.Texts(), std::vector<std::string>{"Error in flow scaling factor"});
    QCOMPARE(f.Cell(1, 1), QString("0.001"));
    f.prompts.ClearLog();
    // A letter is no part of a number.
    f.Type("Edit2", "1a.5");
    QCOMPARE(f.Child<QLineEdit>("Edit2")->text(), QString("1.5"));
    // Only the letter is dropped, with one beep, and the remaining keys form 1.5.
    QCOMPARE(f.prompts.Beeps(), 1);
    QTest::mouseClick(f.Child<QToolButton>("FlowBtn"), Qt::LeftButton);
    for (int row = 1; row <= 3; ++row) QCOMPARE(f.Cell(row, 1), QString("1.5"));

    // A cell typed into, its editor still open, counts.
    QTableWidget* grid = f.Grid();
    grid->setFocus();
    grid->setCurrentCell(2, 2);
    // The editor is never confirmed with Enter, so 0,5 must be taken from the open editor when
    // ScaleBtn is clicked.
    grid->editItem(grid->item(2, 2));
    auto* editor = grid->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor && editor->hasFocus());
    editor->selectAll();
    QTest::keyClicks(editor, "0,5");
    QCOMPARE(editor->text(), QString("0,5"));
    // Still the one beep from the letter: the comma added none.
    QCOMPARE(f.prompts.Beeps(), 1);
    f.Type("Edit1", "2");
    QTest::mouseClick(f.Button("ScaleBtn"), Qt::LeftButton);
    QCOMPARE(f.prompts.Texts(), std::vector<std::string>{" Map is scaled "});
    QVERIFY(!f.Grid()->isVisible());
    QCOMPARE(f.m.SpeedValues[2], 1.5f);
    QCOMPARE(f.m.GridMassFlow[1][1], 9.0f);
    QCOMPARE(f.m.GridEfficiency[2][3], 0.4375f);
    QCOMPARE(f.m.GridEfficiency[1][3], 0.84375f);
  }

  // "1,1" typed is a factor of 1.1 whatever the system's separator, in the
  // edits and in the table.
  void aTypedCommaOrPointIsTheDecimalSeparator() {
    // Both settings get the same keys and must give the same map. Only text the window writes
    // itself follows the setting, as the copied 1.25 shows below.
    for (const char separator : {'.', ','}) {
      Fixture f;
      f.m.DecimalSeparator = separator;
      f.form->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
      f.OpenScaling();
      f.Type("Edit1", "1,1");
      f.Type("Edit3", "1.25");
      QCOMPARE(f.Child<QLineEdit>("Edit1")->text(), QString("1,1"));
      QCOMPARE(f.Child<QLineEdit>("Edit3")->text(), QString("1.25"));
      QTableWidget* grid = f.Grid();
      grid->setFocus();
      grid->setCurrentCell(1, 1);
      grid->editItem(grid->item(1, 1));
      auto* editor = grid->viewport()->findChild<QLineEdit*>();
      QVERIFY(editor && editor->hasFocus());
      editor->selectAll();
      QTest::keyClicks(editor, "0,5");
      QCOMPARE(f.prompts.Beeps(), 0);
      // An efficiency of 1.25 times 0.84375 is refused, naming the node,
      // and the map stays.
      QTest::mouseClick(f.Child<QToolButton>("EffBtn"), Qt::LeftButton);
      QCOMPARE(f.Cell(2, 2), separator == '.' ? QString("1.25") : QString("1,25"));
      QTest::mouseClick(f.Button("ScaleBtn"), Qt::LeftButton);
      // For that node 0.8125 * 1.25 = 1.015625, more than 1, printed with six significant digits.
      // One such node stops the whole scaling, so speeds and flows stay unchanged too.
      QCOMPARE(f.prompts.Texts(), std::vector<std::string>{"The map cannot be scaled with these factors.\rSpeed "
                                                           "line 0.5, beta line 2: the efficiency would be 1.01562 "
                                                           "instead of 0.8125"});
      QVERIFY(f.Grid()->isVisible());
      QCOMPARE(f.m.SpeedValues[2], 0.75f);
      QCOMPARE(f.m.GridMassFlow[1][1], 6.0f);
      f.prompts.ClearLog();
      // Only the efficiency factor is corrected. The 1,1 in Edit1 and the 0,5 in the cell must
      // have survived the refusal, since the second attempt uses them.
      f.Type("Edit3", "1");
      QTest::mouseClick(f.Child<QToolButton>("EffBtn"), Qt::LeftButton);
      QTest::mouseClick(f.Button("ScaleBtn"), Qt::LeftButton);
      QCOMPARE(f.prompts.Texts(), std::vector<std::string>{" Map is scaled "});
      QCOMPARE(f.m.SpeedValues[2], static_cast<float>(1.1 * 0.75f));
      QCOMPARE(f.m.GridMassFlow[1][1], 3.0f);
      QCOMPARE(f.m.GridMassFlow[2][1], 9.0f);
    }
  }

  // A pressure-rise factor below 0, typed into a cell or into its copy
  // button's edit, is refused with the window's message: the map stays as
  // it was and the table as typed.
  void aFactorBelowZeroIsRefused() {
    Fixture f;
    f.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    f.OpenScaling();
    // A copy, not a reference, so the later comparison would notice any changed node.
    const TMapMatrix pressureRatios = f.m.GridPressureRatio;
    f.Type("Edit4", "-0.1");
    QCOMPARE(f.Child<QLineEdit>("Edit4")->text(), QString("-0.1"));
    // The edit lets the minus sign through, so the refusal comes from the copy button and the
    // column keeps its 1s. The second half types the same value into a cell, where only ScaleBtn
    // can refuse it, with a different message.
    QTest::mouseClick(f.Child<QToolButton>("PqPBtn"), Qt::LeftButton);
    QCOMPARE(f.prompts.Texts(), std::vector<std::string>{"Error in pressure ratio / spec Work scaling factor"});
    for (int row = 1; row <= 3; ++row) QCOMPARE(f.Cell(row, 3), QString("1"));
    f.prompts.ClearLog();
    QTableWidget* grid = f.Grid();
    grid->setFocus();
    grid->setCurrentCell(2, 3);
    grid->editItem(grid->item(2, 3));
    auto* editor = grid->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor && editor->hasFocus());
    editor->selectAll();
    QTest::keyClicks(editor, "-0.1");
    QTest::mouseClick(f.Button("ScaleBtn"), Qt::LeftButton);
    QCOMPARE(f.prompts.Texts(), std::vector<std::string>{"Error in scaling factors"});
    QCOMPARE(f.m.GridPressureRatio, pressureRatios);
    QVERIFY(f.Grid()->isVisible());
    QCOMPARE(f.Cell(2, 3), QString("-0.1"));
  }

  void automaticScalingLeavesTag1() {
    Fixture f;
    // The reference point on the top line's peak.
    f.windows = ScriptedWindowRunner();
    f.windows.Script(FormId::ReferenceInput, 0, [&f] {
      f.m.RefSpeed = 1;
      f.m.RefMassFlow = 11.75;
      f.m.RefPressureRatio = 2.5;
    });
    f.m.MeasuredFileName = f.File("demo.MEA");
    // The queues must match the command's questions in order: the last Yes answers the axial
    // compressor question, 3 goes to the number input, and the file dialog is cancelled.
    // AllAnswersUsed() fails if a reply is left over.
    for (Answer a : {Answer::No, Answer::No, Answer::Yes}) f.prompts.AnswerNext(a);
    f.prompts.InputNext("3");
    f.prompts.CancelNextFile();
    f.Action("Automatic1")->trigger();
    QVERIFY(f.prompts.AllAnswersUsed());
    QCOMPARE(f.prompts.Texts().back(), std::string("Is your map from an axial compressor\r(i.e. not from a radial compressor)"));
    QCOMPARE(f.form->Tag, 1);
    // The peak node of the top line had pressure ratio 2.5 and must land on the 3 typed in; the
    // tolerance allows for float storage.
    QVERIFY(std::abs(f.m.GridPressureRatio[3][3] - 3.0) < 1e-5);
  }
};

// Supplies main() with an application object. The class is defined in a .cpp file, so the moc file
// has to be included after it.
QTEST_MAIN(SynOutTest)
#include "SynOutTest.moc"
