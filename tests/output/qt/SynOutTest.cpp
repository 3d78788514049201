#include "output/qt/SynOut.h"

#include <QAction>
#include <QLabel>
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

class SynOutTest : public QObject {
  Q_OBJECT

  struct Fixture : ScriptedWindowContext<> {
    QTemporaryDir dir;
    std::unique_ptr<TSynOut> form;
    explicit Fixture(std::unique_ptr<MapModel> map = test::DemoMap()) : ScriptedWindowContext(std::move(map)) {
      m.SmoothFileName = File("demo.SMO");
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
    QAction* Action(const char* name) { return form->findChild<QAction*>(name); }
    QPushButton* Button(const char* name) { return form->findChild<QPushButton*>(name); }
  };

 private slots:
  void layoutMenusAndActivation() {
    Fixture f;
    QCOMPARE(f.form->objectName(), QString("SynOut"));
    QCOMPARE(f.form->windowTitle(), QString("Output of performance tables"));
    QCOMPARE(f.form->size(), QSize(1024, 768));
    QStringList top;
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

  void relativizeShowsTheIndicatorAndTheTablesFollow() {
    Fixture f;
    QTest::mouseClick(f.Button("RelativizedBtn"), Qt::LeftButton);
    QCOMPARE(f.windows.Log().size(), std::size_t{1});
    QVERIFY(f.windows.Log()[0].form == FormId::ReferenceInput);
    QVERIFY(f.windows.Log()[0].placement == Placement::OverMainWindow);
    auto* label = f.form->findChild<QLabel*>("RelativizedLbl");
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), QString("Data are Stored Relativized"));
    QCOMPARE(f.Button("RelativizedBtn")->property("Glyph").toString(), QString("LOCKSHUT.BMP"));
    QCOMPARE(f.Button("RelativizedBtn")->toolTip(), QString("Switch to Non-Relativized Table Output"));
    QVERIFY(f.Action("Relativized2")->isEnabled());

    f.prompts.FileNext(f.File("demo.SYN"));
    QTest::mouseClick(f.Button("SaveSynBtn"), Qt::LeftButton);
    std::vector<std::string> lines;
    QVERIFY(ReadTextLines(f.File("demo.SYN"), lines));
    QCOMPARE(QString::fromStdString(lines[0]), QString("Map is relativized with:"));
  }

  void hiddenCommandsAreReachedByName() {
    Fixture f;
    f.prompts.FileNext(f.File("demo.TCP"));
    f.Action("Tecplot1")->trigger();
    std::vector<std::string> lines;
    QVERIFY(ReadTextLines(f.File("demo.TCP"), lines));
    QVERIFY(f.Action("Point1")->isChecked());
    QVERIFY(!f.Action("Default1")->isChecked());
  }

  void closeButtonClosesTheWindow() {
    Fixture f;
    QTest::mouseClick(f.Button("CloseBtn"), Qt::LeftButton);
    QVERIFY(!f.form->isVisible());
  }
};

QTEST_MAIN(SynOutTest)
#include "SynOutTest.moc"
